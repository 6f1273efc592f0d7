// An Anexo 12 import while the window is open: the window closes first (its close stores what
// it holds), and the window opened after the run shows the imported figures, never the old ones.
#include "SaudeDeTeste.h"
#include "annexes/health/JanelasSaude.h"
#include "annexes/health/frmAnexo12.h"
#include "core/Janelas.h"
#include "import/frmImpAnexoGenerico.h"
#include "platform/base/Cp1252.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/ArquivosDeTeste.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {
class ImportacaoAnexo12 : public SaudeDeTeste {
protected:
    // A line of 160 blanks with the texts at their 1-based positions.
    static QByteArray linha(std::initializer_list<std::pair<int, QString>> campos)
    {
        QByteArray l(160, ' ');
        for (const auto& [pos, texto] : campos) {
            const QByteArray b = plataforma::paraCp1252(texto);
            l.replace(pos - 1, b.size(), b);
        }
        return l;
    }
    static QString centavos(qint64 c) { return QString::number(c).rightJustified(14, u'0'); }
};

TEST_F(ImportacaoAnexo12, AJanelaAbertaGravaAoFecharEAReabertaMostraOImportado)
{
    const QString bim = QStringLiteral("201204");
    abre(QStringLiteral("P001"), bim);
    RegistraJanelasSaude();
    auto* aberta = AbreNaoModal<frmAnexo12>(nullptr, QStringLiteral("Anexo 12"));
    ASSERT_TRUE(aberta);
    // Followed by a guard: the window is destroyed by the import, and its address may then be
    // given to the next window made.
    const QPointer<frmAnexo12> antiga(aberta);
    mostra(*aberta);
    // A value still being typed when the import starts.
    teste::DirigeGrade g(aberta->GridRecSaude);
    g.clicar(2, 5);
    g.digitar(QStringLiteral("700"));

    // Line 2 realised 1.234,56 and line 3 realised 10,00.
    QByteArray dados = linha({{2, QStringLiteral("ANEXO12")}, {12, bim}, {37, QStringLiteral("P001")}}) + "\r\n";
    dados += linha({{1, QStringLiteral("1")}, {3, QStringLiteral("002")}, {12, centavos(0)}, {26, centavos(0)},
                    {40, centavos(123456)}, {54, centavos(0)}, {68, centavos(0)}, {151, QStringLiteral("0000000001")}}) +
             "\r\n";
    dados += linha({{1, QStringLiteral("1")}, {3, QStringLiteral("003")}, {12, centavos(0)}, {26, centavos(0)},
                    {40, centavos(1000)}, {54, centavos(0)}, {68, centavos(0)}, {151, QStringLiteral("0000000002")}}) +
             "\r\n";
    dados += linha({{1, QStringLiteral("9")}}) + "\r\n";
    const QString caminho = QDir(programa.caminho()).filePath(QStringLiteral("anexo12.txt"));
    gravaArquivo(caminho, dados);

    frmImpAnexoGenerico importa;
    importa.setAnexo(QStringLiteral("12"));
    importa.show();
    dialogos.escolhe(caminho);
    clica(importa.cmdAbrir);
    dialogos.limpa();
    dialogos.sim();   // the bimester holds the rows the window stored as it closed
    clica(importa.cmdOk);
    ASSERT_GE(dialogos.textos().size(), 3) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(dialogos.textos().first(), QStringLiteral("Valores gravados com sucesso!"));
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Importação efetuada com sucesso."));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, ateoBimestre FROM tabAnexo12Movimento WHERE BimReferencia = ? "
                                    "ORDER BY Campo"),
                     {bim}),
              (QStringList{"2|1234,56", "3|10"}));

    auto* nova = qobject_cast<frmAnexo12*>(JanelaAberta(QStringLiteral("frmAnexo12")));
    ASSERT_TRUE(nova);
    EXPECT_TRUE(antiga.isNull() || antiga.data() != nova);
    EXPECT_EQ(teste::DirigeGrade(nova->GridRecSaude).textoExibido(2, 5), QStringLiteral("1.234,56"));
    EXPECT_EQ(teste::DirigeGrade(nova->GridRecSaude).textoExibido(1, 5), QStringLiteral("1.244,56"));
    nova->hide();
    delete nova;
}
}  // namespace
