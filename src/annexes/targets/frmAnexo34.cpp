#include "frmAnexo34.h"

#include "annexes/comum/GradeImediata.h"
#include "annexes/comum/ListaDeclarada.h"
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

    using C = ColunaNivel;
    const auto valor = [](const char* nome, const char* titulo) {
        return C::moeda(QString::fromLatin1(nome), QString::fromUtf8(titulo), 2000);
    };
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo34MovimentoProjecao")};
    d.colunas = ColunasDoExercicio(2000);
    d.colunas += QList<ColunaNivel>{
        valor("RepasseContPatronal", "Repasse Contribuição Patronal(a)"),
        valor("RecValor", "Receita Previdenciárias(b)"),
        valor("DespValor", "Despesas Previdenciárias(c)"),
        valor("ResultadoValor", "Resultado (d)= (a + b - c)"),
        valor("RepasseDeficit", "SALDO FINANCEIRO DO EXERCICIO"),
    };
    projecao_ = std::make_unique<ListaDeclarada>(GridAnexo, contexto(), std::move(d), TextosImediatos(),
                                                 ListaDeclarada::Gravacao::Imediata);
    projecao_->nivel().defineColunas();
    // The bimester's rows by year.
    projecao_->onde(QStringLiteral("WHERE BimReferencia = ? ORDER BY Exercicio, Seq"));
    projecao_->nivel().antesDeIncluir = [this](BufferLinha& b) { b.setValor(ColBim, contexto().BimReferencia); };
    projecao_->nivel().regraLinha = [this](bool& cancelar) { cancelar = FaltaPreencherCelulas(GridAnexo, ColExercicio, ColSaldo); };
    GridAnexo->CellEdited = [this](int coluna) { calculaResultado(coluna); };
    projecao_->nivel().exclusaoSemFilhos({});
}

void frmAnexo34::aposCarregar()
{
    // The value grids are loaded; now the projection.
    projecao_->preenche();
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
