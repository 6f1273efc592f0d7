// The budget detail list (Anexo 38), opened directly since no menu reaches it: rows keyed after
// the whole table's largest key, the function and nature codes from the pickers or typed, the
// two codes of one cell stored apart, every cell required, deletion of exactly the rows chosen.
#include "annexes/targets/frmAnexo38.h"
#include "fiscal/FiscalDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/CodigosDespesa.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/SelecaoDeLinhas.h"
#include "support/SeletoresDeCodigo.h"

#include <QComboBox>
#include <QPushButton>

namespace {

class Anexo38 : public FiscalDeTeste {
protected:
    void SetUp() override { abre(QStringLiteral("P001"), QStringLiteral("201204")); }

    static QStringList gravadas()
    {
        return linhas(QStringLiteral("SELECT id, BimReferencia, orgao, Unidade, Funcao, SubFuncao, programa, projeto, fonte, "
                                     "natureza, anexo, valor FROM tabAnexo38Movimento ORDER BY id"));
    }
    // Types `texto` into cell (linha, coluna) in place of what it holds.
    static void escreve(teste::DirigeGrade& g, int linha, int coluna, const QString& texto)
    {
        g.clicar(linha, coluna);
        g.f2();
        for (int i = 0; i < 12; ++i) g.tecla(Qt::Key_Backspace);
        g.digitar(texto);
    }
    // A new row typed cell by cell from column 2 to 10 (an empty text leaves that cell as it is).
    static void novaLinha(plataforma::ui::GradeNaoVinculada* grade, const QStringList& celulas)
    {
        teste::DirigeGrade g(grade);
        for (int i = 0; i < celulas.size(); ++i)
            if (!celulas[i].isEmpty()) escreve(g, -1, 2 + i, celulas[i]);
    }
};

TEST_F(Anexo38, CodigosDosSeletoresGravadosEmDuasColunasComAChaveDaTabelaInteira)
{
    banco().executa(QStringLiteral("INSERT INTO tabAnexo38Movimento VALUES (7, '201203', 'Pref', 'Gab', '04', '122', "
                                   "'0001', '2001', '100', '319011', 'II', 50000)"));
    frmAnexo38 f;
    mostra(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Anexo 38 - QDD"));
    EXPECT_EQ(f.GridDespesas->itemCount(), 0) << "outro bimestre não aparece";

    teste::DirigeGrade g(f.GridDespesas);
    novaLinha(f.GridDespesas, {"Prefeitura", "Secretaria de Saúde"});
    g.clicar(-1, 4);
    teste::escolheFuncao(g, QStringLiteral("10 - Saúde"), QStringLiteral("301 - Atenção Básica"));
    EXPECT_EQ(g.textoExibido(-1, 4), QStringLiteral("10301"));
    // The picker closed without a choice leaves the code that was there.
    teste::fechaSeletor<frmAnexo02_Codigo>(g);
    EXPECT_EQ(g.textoExibido(-1, 4), QStringLiteral("10301"));
    novaLinha(f.GridDespesas, {"", "", "", "0010", "2015", "1.02"});
    g.clicar(-1, 8);
    teste::escolheNatureza(g, QStringLiteral("3 - Despesas Correntes"), QStringLiteral("3 - Outras Despesas Correntes"),
                           QStringLiteral("90 - Aplicações Diretas"), QStringLiteral("30 - Material de Consumo"));
    EXPECT_EQ(g.textoExibido(-1, 8), QStringLiteral("339030"));
    // The apostrophe never gets into a text; "." types the decimal comma in the amount.
    novaLinha(f.GridDespesas, {"", "", "", "", "", "", "", "Anexo d'A", "1500.75"});
    clica(f.cmdgravar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    ASSERT_EQ(gravadas().size(), 2);
    EXPECT_EQ(gravadas().at(1),
              QStringLiteral("8|201204|Prefeitura|Secretaria de Saúde|10|301|0010|2015|1.02|339030|Anexo dA|1500,75"));
    EXPECT_EQ(g.textoExibido(1, 1), QStringLiteral("8"));
    EXPECT_EQ(g.textoExibido(1, 10), QStringLiteral("1.500,75"));

    // Changing the saved row keeps the two codes as the cell shows them, and touches that row only.
    escreve(g, 1, 4, QStringLiteral("04122"));
    clica(f.cmdgravar);
    EXPECT_EQ(gravadas().at(1).section(u'|', 4, 5), QStringLiteral("04|122"));
    EXPECT_EQ(gravadas().at(0).section(u'|', 4, 5), QStringLiteral("04|122"));
    EXPECT_EQ(gravadas().at(0).section(u'|', 1, 1), QStringLiteral("201203"));

    // This window has no help topic.
    clica(f.cmdAjuda);
    EXPECT_TRUE(ajuda.aberturas.isEmpty());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Anexo38, CelulasVaziasCodigoCurtoEExclusao)
{
    frmAnexo38 f;
    mostra(f);
    teste::DirigeGrade g(f.GridDespesas);

    // Each required cell left empty refuses the row, the amount included (it has no default).
    struct Caso {
        int vazia;
        const char* por;
    };
    const QStringList cheia{"Pref", "Gab", "041", "0001", "2001", "100", "319011", "II", "10"};
    for (const Caso c : {Caso{2, "órgão"}, Caso{4, "função"}, Caso{9, "anexo"}, Caso{10, "valor"}}) {
        QStringList celulas = cheia;
        celulas[c.vazia - 2] = QString();
        novaLinha(f.GridDespesas, celulas);
        EXPECT_FALSE(f.GridDespesas->gravarLinhaPendente()) << c.por;
        EXPECT_EQ(dialogos.textos(), QStringList{"Preencha Todos os Campos."}) << c.por;
        EXPECT_TRUE(gravadas().isEmpty()) << c.por;
        f.GridDespesas->cancelarLinhaPendente();
        dialogos.limpa();
    }

    // A code typed short is split the same way: two characters, then what follows.
    novaLinha(f.GridDespesas, cheia);
    ASSERT_TRUE(f.GridDespesas->gravarLinhaPendente()) << dialogos.textos().join(u'\n').toStdString();
    novaLinha(f.GridDespesas, {"Pref", "Gab", "12361", "0002", "2002", "100", "339030", "III", "20"});
    ASSERT_TRUE(f.GridDespesas->gravarLinhaPendente()) << dialogos.textos().join(u'\n').toStdString();
    novaLinha(f.GridDespesas, {"Câmara", "Plenário", "01031", "0003", "2003", "100", "339039", "IV", "30"});
    ASSERT_TRUE(f.GridDespesas->gravarLinhaPendente()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(gravadas().at(0).section(u'|', 4, 5), QStringLiteral("04|1"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();

    // "Não" keeps the row; "Sim" to both deletes exactly the two selected.
    dialogos.nao();
    g.clicarSeletor(1);
    clica(f.cmdExcluir);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().at(0).texto, QStringLiteral("Deseja realmente excluir a linha?"));
    EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Excluir"));
    EXPECT_EQ(gravadas().size(), 3);
    dialogos.limpa();
    dialogos.sim().sim();
    teste::selecionaLinhas(g, {1, 3});
    clica(f.cmdExcluir);
    ASSERT_EQ(gravadas().size(), 1);
    EXPECT_EQ(gravadas().at(0).section(u'|', 2, 2), QStringLiteral("Pref"));
    EXPECT_EQ(gravadas().at(0).section(u'|', 4, 5), QStringLiteral("12|361"));
    EXPECT_EQ(f.GridDespesas->itemCount(), 1);
}

TEST_F(Anexo38, LinhasPorCodigoFuncionalEOQueFaltaNaoViraTexto)
{
    // Rows written by the importer or by hand, one missing its sub-function and its body.
    banco().executa(QStringLiteral("INSERT INTO tabAnexo38Movimento VALUES (1, '201204', 'A', 'U', '12', '361', 'P', 'J', "
                                   "'F', '339030', 'X', 10000)"));
    banco().executa(QStringLiteral("INSERT INTO tabAnexo38Movimento VALUES (2, '201204', 'B', 'U', '04', '122', 'P', 'J', "
                                   "'F', '319011', 'X', 20000)"));
    banco().executa(QStringLiteral("INSERT INTO tabAnexo38Movimento VALUES (3, '201204', NULL, 'U', '10', NULL, 'P', 'J', "
                                   "'F', '339039', 'X', NULL)"));
    frmAnexo38 f;
    mostra(f);
    teste::DirigeGrade g(f.GridDespesas);
    ASSERT_EQ(f.GridDespesas->itemCount(), 3);
    QStringList vistas;
    for (int l = 1; l <= 3; ++l) vistas << g.textoExibido(l, 1) + u'|' + g.textoExibido(l, 2) + u'|' + g.textoExibido(l, 4);
    EXPECT_EQ(vistas, (QStringList{"2|B|04122", "3||10", "1|A|12361"}));

    // The row with an empty cell is asked to be filled before it is stored again.
    escreve(g, 2, 9, QStringLiteral("Y"));
    EXPECT_FALSE(f.GridDespesas->gravarLinhaPendente());
    EXPECT_EQ(dialogos.textos(), QStringList{"Preencha Todos os Campos."});
    EXPECT_EQ(linhas(QStringLiteral("SELECT anexo FROM tabAnexo38Movimento WHERE id = 3")), QStringList{"X"});
}

}  // namespace
