/*
 * Drives the notice window against a body's database: its button must set NaoMostraAviso in
 * tabChave and show one message. Opening the ordinance must give an error box while the document
 * is absent and pass its path to the shell once it exists. Boxes accumulate through the test, so
 * the later counts depend on the order of the steps.
 */
#include "core/frmAviso.h"
#include "support/OrgaoDeTeste.h"

#include <QPushButton>

namespace {
class Aviso : public OrgaoDeTeste {};
}  // namespace

TEST_F(Aviso, NaoExibirGravaNoRegistroDoOrgaoEAvisa)
{
    preparaOrgao("P001", "AURORA");
    estado().BancoOrgao.executa("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P001')");
    frmAviso janela;
    EXPECT_EQ(janela.windowTitle(), "Aviso");
    EXPECT_TRUE(janela.Text1->toPlainText().startsWith("Caro usuário,"));
    EXPECT_TRUE(janela.Text1->toPlainText().endsWith("Maiores informações em anexo:"));
    janela.cmdNaoExibir->click();
    EXPECT_TRUE(estado().BancoOrgao.consulta("SELECT NaoMostraAviso FROM tabChave").campo(0).paraBool());
    EXPECT_EQ(dialogos.textos(),
              QStringList{"Na próxima vez que o sistema for iniciado está tela não será mais exibida (para acessá-la "
                          "vá no menu Utilitários -> Aviso sobre Zentaro)"});

    // The document of the ordinance is looked for in the "Manuais" folder; without it the user is told.
    janela.abrePortaria();
    // Two boxes in all: the button's message at index 0, this failure at index 1.
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_TRUE(dialogos.textos()[1].startsWith("Erro ao tentar Abrir Documento.\r"));
    QDir(programa.caminho()).mkpath("Manuais");
    QFile doc(programa.arquivo("Manuais/PORTARIA__Nº_2732006GPVESK__ZENTARO.doc"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    // An empty file is enough, as only the path handed to the shell is checked.
    doc.close();
    janela.abrePortaria();
    ASSERT_EQ(shell.chamadas.size(), 1);
    EXPECT_TRUE(shell.chamadas[0].argumentos.value(0).endsWith("Manuais/PORTARIA__Nº_2732006GPVESK__ZENTARO.doc"));
}
