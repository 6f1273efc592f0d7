#include "frmAnexo34.h"

#include "annexes/comum/GradeImediata.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Grades.h"
#include "core/LeituraValor.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

using plataforma::ui::BufferLinha;

namespace {
// Projection grid columns.
enum { ColBim = 1, ColSeq, ColExercicio, ColPatronal, ColReceita, ColDespesa, ColResultado, ColSaldo };
}  // namespace

frmAnexo34::frmAnexo34(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo34"))
{
    // The caption column of each value grid names what its lines are.
    GridMeta1()->setTituloColuna(1, QStringLiteral("RECEITA"));
    GridMeta2()->setTituloColuna(1, QStringLiteral("DESPESAS"));
    GridMeta3()->setTituloColuna(1, QStringLiteral("APORTES DE RECURSOS PARA O RPPS"));
    montaProjecao();
    abre();
}

frmAnexo34::~frmAnexo34() = default;

void frmAnexo34::montaProjecao()
{
    GridAnexo = acrescentaPaginaComGrade(QStringLiteral("PROJEÇÃO ATUARIAL DO RPPS"), "GridAnexo",
                                         [this](QWidget* aba, plataforma::ui::GradeNaoVinculada* grade) {
        cmdExcluir = botaoExcluir(grade, "cmdExcluir", "E&xcluir", aba);
        auto* base = plataforma::ui::criaNomeado<QLabel>(
            "Label7", QStringLiteral("LRF, art. 4°, § 2°, alínea “a” c/c Resolução n° 036/2005, art. 2° “a”, “6”;"), aba);
        base->setWordWrap(true);
        return RodapeDaGrade{{base}, {cmdExcluir}};
    });
    GridAnexo->aplicarAparenciaPadrao();

    DefineColunas(GridAnexo, {Colunas::interna(QStringLiteral("Bim."), 500, 6),
                              Colunas::interna(QStringLiteral("Seq."), 500, 10),
                              Colunas::texto(QStringLiteral("Exercício"), 2000, 10),
                              Colunas::moeda(QStringLiteral("Repasse Contribuição Patronal(a)"), 2000).comPadrao(QVariant()),
                              Colunas::moeda(QStringLiteral("Receita Previdenciárias(b)"), 2000).comPadrao(QVariant()),
                              Colunas::moeda(QStringLiteral("Despesas Previdenciárias(c)"), 2000).comPadrao(QVariant()),
                              Colunas::moeda(QStringLiteral("Resultado (d)= (a + b - c)"), 2000).comPadrao(QVariant()),
                              Colunas::moeda(QStringLiteral("SALDO FINANCEIRO DO EXERCICIO"), 2000).comPadrao(QVariant())});
    VinculoTabela vinculo(contexto(), QStringLiteral("tabAnexo34MovimentoProjecao"),
                          {{ColSeq, "Seq"},
                           {ColExercicio, "Exercicio"},
                           {ColPatronal, "RepasseContPatronal"},
                           {ColReceita, "RecValor"},
                           {ColDespesa, "DespValor"},
                           {ColResultado, "ResultadoValor"},
                           {ColSaldo, "RepasseDeficit"}});
    // A new row is numbered after the bimester's largest Seq; the number of a deleted last row
    // is given again.
    vinculo.numera(QStringLiteral("Seq"), {.limite16 = true, .porBimestre = true});
    projecao_ = LigaGradeImediata(GridAnexo, std::move(vinculo),
                                  QList{MatrizLinhas::Campo::Texto, MatrizLinhas::Campo::Inteiro, MatrizLinhas::Campo::Inteiro,
                                        MatrizLinhas::Campo::Moeda, MatrizLinhas::Campo::Moeda, MatrizLinhas::Campo::Moeda,
                                        MatrizLinhas::Campo::Moeda, MatrizLinhas::Campo::Moeda});
    projecao_->antesDeIncluir = [this](BufferLinha& b) { b.setValor(ColBim, contexto().BimReferencia); };
    projecao_->regraLinha = [this](bool& cancelar) { cancelar = FaltaPreencherCelulas(GridAnexo, ColExercicio, ColSaldo); };
    GridAnexo->CellEdited = [this](int coluna) { calculaResultado(coluna); };
    GridAnexo->BeforeRowDelete = ConfirmaExclusaoDaLinha;
}

void frmAnexo34::aposCarregar()
{
    // The value grids are loaded; the projection lists the bimester's rows by year.
    projecao_->carrega(QStringLiteral("SELECT BimReferencia, Seq, Exercicio, RepasseContPatronal, RecValor, DespValor, "
                                      "ResultadoValor, RepasseDeficit FROM tabAnexo34MovimentoProjecao "
                                      "WHERE BimReferencia = ? ORDER BY Exercicio, Seq"),
                       {contexto().BimReferencia});
}

void frmAnexo34::calculaResultado(int coluna)
{
    auto* g = GridAnexo;
    const auto texto = [g](int c) { return TextoCampo(g->valor(c)).trimmed(); };
    if (coluna >= ColPatronal && coluna <= ColResultado && !texto(coluna).isEmpty()) {
        if (const auto v = LeValor(texto(coluna))) {
            g->setValor(coluna, v->formatado(2));
        } else {
            // Refused where it was typed; the text stays for the row's add or update to refuse
            // in turn (it is never taken as 0).
            MensagemValorIlegivel(texto(coluna));
            return;
        }
    }
    // The result follows (a) + (b) - (c) whenever (b) and (c) are filled, whatever was typed in
    // it; an empty (a) counts as 0.
    QString resultado;
    const auto a = LeValor(texto(ColPatronal)), b = LeValor(texto(ColReceita)), c = LeValor(texto(ColDespesa));
    if (!texto(ColReceita).isEmpty() && !texto(ColDespesa).isEmpty() && a && b && c) resultado = (*a + *b - *c).formatado(2);
    g->setValor(ColResultado, resultado);
}

bool frmAnexo34::Gravar()
{
    const bool gravou = Demonstrativo::Gravar();
    // The projection's rows are written as they are committed: the one in edit is committed now.
    GridAnexo->gravarLinhaPendente();
    return gravou;
}
