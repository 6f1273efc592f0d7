// Closing a target statement: those whose values reach the database only through "&Gravar"
// (Anexos 29 to 34 and 36, in grids or boxes) ask before values typed and not saved are lost;
// the lists whose rows are written as they are committed (Anexos 35 and 37) store the row being
// typed and close without a question.
#include "annexes/targets/DemonstrativosMetas.h"
#include "annexes/targets/MetasEmGrade.h"
#include "annexes/targets/frmAnexo34.h"
#include "annexes/targets/frmAnexo35.h"
#include "annexes/targets/frmAnexo37.h"
#include "fiscal/FiscalDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/FechamentoComPergunta.h"

#include <memory>

namespace {

class FechamentoDasMetas : public FiscalDeTeste {
protected:
    void SetUp() override
    {
        FiscalDeTeste::SetUp();
        abre(QStringLiteral("P001"), QStringLiteral("201204"));
    }
    static QStringList doBimestre(const char* tabela)
    {
        return linhas(QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = '201204' ORDER BY 1, 2, 3").arg(QLatin1String(tabela)));
    }
    template <class T>
    static std::function<std::unique_ptr<JanelaEntrada>()> cria()
    {
        return [] { return std::make_unique<T>(); };
    }
    // A value typed into a cell of a grid, the cell left in edit: closing commits it first.
    static void naGrade(plataforma::ui::GradeNaoVinculada* grade, int linha, int coluna)
    {
        teste::DirigeGrade g(grade);
        g.clicar(linha, coluna);
        g.digitar(QStringLiteral("123"));
    }
    // A window whose value is typed into line `linha`, column 2, of a grid and saved, with the
    // whole bimester, to `tabela`.
    template <class T>
    static teste::CasoDeFechamento pelaGrade(const char* anexo, plataforma::ui::GradeNaoVinculada* (T::*grade)() const,
                                             int linha, const char* tabela)
    {
        return {anexo, cria<T>(), [grade, linha](JanelaEntrada& j) { naGrade((static_cast<T&>(j).*grade)(), linha, 2); },
                [tabela] { return doBimestre(tabela); }, QStringLiteral("Valores Incluidos Com Sucesso")};
    }
};

TEST_F(FechamentoDasMetas, ValoresNaoGravadosPerguntamAntesDeFechar)
{
    const QString incluidos = QStringLiteral("Valores Incluidos Com Sucesso");
    const teste::CasoDeFechamento casos[] = {
        pelaGrade<frmAnexo29>("Anexo 29", &frmAnexo29::GridMeta, 1, "tabAnexo29Movimento"),
        pelaGrade<frmAnexo30>("Anexo 30", &frmAnexo30::GridMeta, 1, "tabAnexo30Movimento"),
        pelaGrade<frmAnexo31>("Anexo 31", &frmAnexo31::GridMeta1, 1, "tabAnexo31Movimento"),
        {"Anexo 32", cria<frmAnexo32>(),
         [](JanelaEntrada& j) { digita(static_cast<frmAnexo32&>(j).txt2005(1), QStringLiteral("123"), j.cmdFechar); },
         [] { return doBimestre("tabAnexo32Movimento"); }, incluidos},
        {"Anexo 33", cria<frmAnexo33>(),
         [](JanelaEntrada& j) { digita(static_cast<frmAnexo33&>(j).txt2004(12), QStringLiteral("80"), j.cmdFechar); },
         [] { return doBimestre("tabAnexo33Movimento"); }, incluidos},
        pelaGrade<frmAnexo34>("Anexo 34", &frmAnexo34::GridMeta1, 4, "tabAnexo34Movimento"),
        {"Anexo 36", cria<frmAnexo36>(),
         [](JanelaEntrada& j) { digita(static_cast<frmAnexo36&>(j).txtvalor(1), QStringLiteral("123"), j.cmdFechar); },
         [] { return doBimestre("tabAnexo36Movimento"); }, incluidos},
    };
    for (const auto& c : casos) teste::ConfereFechamento(dialogos, c);
}

TEST_F(FechamentoDasMetas, ListasGuardamALinhaEmDigitacaoSemPerguntar)
{
    {
        frmAnexo35 f;
        mostra(f);
        // The row as far as its last amount, not yet left.
        teste::DirigeGrade g(f.GridAnexo);
        g.clicar(-1, 3);
        g.digitar(QStringLiteral("123"));
        g.tab();
        g.digitar(QStringLiteral("Setor"));
        g.tab();
        g.digitar(QStringLiteral("1500"));
        ASSERT_TRUE(f.GridAnexo->linhaPendente());
        clica(f.cmdFechar);
        EXPECT_FALSE(f.isVisible());
    }
    {
        frmAnexo37 f;
        mostra(f);
        naGrade(f.GridAnexo, -1, 3);
        clica(f.cmdFechar);
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT MODALIDADE FROM tabAnexo35Movimento")), QStringList{"123"}) << "a modalidade";
    EXPECT_EQ(linhas(QStringLiteral("SELECT riscos FROM tabAnexo37Movimento")), QStringList{"123"});
}

}  // namespace
