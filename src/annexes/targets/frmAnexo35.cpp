/*
 * Declares a list grid over tabAnexo35Movimento and hands it to the base class; the constructor
 * holds the rules particular to this window. The column list drives display and storage alike, a
 * fixed value ties new rows to the open bimester, and the row rule installed last refuses
 * incomplete rows.
 */
#include "frmAnexo35.h"

#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "platform/ui/GradeNaoVinculada.h"

namespace {
// The year n after the current exercise, for column titles: an exercise of 2010 gives 2011 for n =
// 1.
QString anoSeguinte(int n) { return QString::number(QStringLiteral(EXERCICIO_ATUAL).toInt() + n); }
}  // namespace

frmAnexo35::frmAnexo35(QWidget* pai)
    : ListaDeMetas(pai, "frmAnexo35", QStringLiteral("Anexo 35 - Estimativa E Compensação Da Renúncia Da Receita"),
                   QStringLiteral(" ESTIMATIVA E COMPENSAÇÃO DA RENÚNCIA DA RECEITA"),
                   QStringLiteral("LRF, art. 4°, § 2°, inciso V c/c Resolução Vesk/LU n° 036/2005, art. 2°, inciso II, "
                                  "alínea “a”, 7"),
                   10035)
{
    // Grid columns count from 1 in the order of d.colunas; a column added there must be added here
    // too, or the row rule checks the wrong cells.
    enum { ColId = 1, ColTributo, ColModalidade, ColSetor, ColAno1, ColAno2, ColAno3, ColCompensacao };
    using C = ColunaNivel;
    const QString prevista = QStringLiteral("Ren.Rec.Prevista ");
    const QVariant zero = QStringLiteral("0,00");
    const auto valor = [&](const char* nome, const QString& titulo) {
        return C::moeda(QString::fromLatin1(nome), titulo, 2000).comPadrao(zero);
    };
    // The names V2007 to V2009 are fixed storage names; only the titles follow the exercise.
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo35Movimento")};
    // The largest key of any bimester plus one; the key is a 16-bit number, so 32767 is the last.
    d.colunas = {
        C::interna(QStringLiteral("ID"), {}, 500).como(MatrizLinhas::Campo::Inteiro).numerada({.limite16 = true}),
        C::texto(QStringLiteral("TRIBUTO"), QStringLiteral("TRIBUTO"), 3000, 50).comEstilo(QStringLiteral("Cinza")),
        C::texto(QStringLiteral("MODALIDADE"), QStringLiteral("MODALIDADE"), 2000, 20),
        C::texto(QStringLiteral("SETOR"), QStringLiteral("Setor Programa / Beneficiário"), 2000, 20),
        valor("V2007", prevista + anoSeguinte(1)),
        valor("V2008", prevista + anoSeguinte(2)),
        valor("V2009", prevista + anoSeguinte(3)),
        valor("Compensacao", QStringLiteral("Compensação")),
    };
    d.fixos = {CampoTabela("BIMREFERENCIA", [this] { return plataforma::db::Valor(contexto().BimReferencia); }).soNaInclusao()};
    // The declaration is moved away here, so it must be complete before this call.
    liga(std::move(d), QStringLiteral("ID"));
    // The tax and the compensation may stay empty; the rest must be filled.
    nivel().regraLinha = [this](bool& cancelar) { cancelar = FaltaPreencherCelulas(GridAnexo, ColModalidade, ColAno3); };
}
