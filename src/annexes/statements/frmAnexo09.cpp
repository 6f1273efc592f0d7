#include "frmAnexo09.h"

#include "annexes/comum/GradeImediata.h"

#include "annexes/comum/LeituraMoeda.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Grades.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <QPushButton>

using plataforma::ui::BufferLinha;

namespace {
// Grid columns.
enum { ColBim = 1, ColSeq, ColExercicio, ColReceita, ColDespesa, ColResultado, ColSaldo };

// The exercise whose row gets no balance of an earlier one: the first of the projection.
const QLatin1String ExercicioSemSaldoAnterior("2011");

// The grid's columns, declared once.
DeclaracaoNivel Projecao()
{
    using C = ColunaNivel;
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo09Movimento")};
    // A new row starts empty: every cell from the exercise on must be filled before it is stored.
    d.colunas = ColunasDoExercicio(900);
    d.colunas += QList<ColunaNivel>{
        C::moeda(QStringLiteral("RecValor"), QStringLiteral("Receitas Previdenciárias (a)"), 2300),
        C::moeda(QStringLiteral("DespValor"), QStringLiteral("Despesas Previdenciárias (b)"), 2500),
        C::moeda(QStringLiteral("ResultadoValor"), QStringLiteral("Resultado Previdenciário (c) = (a - b)"), 1800).soExibicao(),
        C::moeda(QStringLiteral("SaldoFinanceiroExercicio"),
                 QStringLiteral("SALDO FINANCEIRO DO EXERCICIO (d) = (d exercício anterior) + (c)"), 5000)
            .soExibicao(),
    };
    return d;
}
}  // namespace

frmAnexo09::frmAnexo09(QWidget* pai)
    : JanelaLista(pai, "frmAnexo09",
                  QStringLiteral("Anexo 09 - DEMONSTRATIVO DA PROJEÇÃO ATUARIAL DO REGIME PRÓPRIO DE PREVIDÊNCIA "
                                 "SOCIAL DOS SERVIDORES PÚBLICOS"))
{
    GridAnexo = poeNivel(Projecao(), TextosImediatos(), Gravacao::Imediata);
    botoesPadrao(GridAnexo, 10009);
    auto* moeda = new QLabel(QStringLiteral("em R$"), this);
    auto* base = new QLabel(QStringLiteral("LRF, art. 53, § 1º, inciso II c/c Resolução Vesk/LU n° 036/2005, art. 4°, "
                                           "§ 1 °, inciso II"),
                            this);
    base->setWordWrap(true);
    dispoe({moeda, base}, {cmdgravar, cmdExcluir, cmdAjuda, cmdFechar});
    resize(1000, 460);

    nivel().antesDeIncluir = [this](BufferLinha& b) { b.setValor(ColBim, contexto().BimReferencia); };
    listaOnde(QStringLiteral("WHERE BimReferencia = ? ORDER BY Exercicio, Seq"));
    ligaEventos();
    abre();
}

void frmAnexo09::ligaEventos()
{
    auto* g = GridAnexo;
    nivel().regraLinha = [g](bool& cancelar) { cancelar = FaltaPreencherCelulas(g, ColExercicio, ColSaldo); };
    g->CellEdited = [this](int coluna) { calculaCelulas(coluna); };
    nivel().exclusaoSemFilhos({});
}

std::optional<Moeda> frmAnexo09::saldoDoExercicio(qint64 exercicio) const
{
    auto rs = contexto().BancoOrgao.consulta(QStringLiteral("SELECT SaldoFinanceiroExercicio FROM tabAnexo09Movimento "
                                                            "WHERE Exercicio = ? ORDER BY BimReferencia DESC, Seq DESC "
                                                            "LIMIT 1"),
                                             {exercicio});
    if (rs.eof()) return std::nullopt;
    return comum::MoedaGuardada(rs.campo(0));
}

void frmAnexo09::calculaCelulas(int coluna)
{
    auto* g = GridAnexo;
    const auto texto = [g](int c) { return TextoCampo(g->valor(c)).trimmed(); };
    if (coluna >= ColReceita && coluna <= ColSaldo) {
        const QString t = texto(coluna);
        if (t.isEmpty()) {
            g->setValor(coluna, QStringLiteral("0,00"));
        } else if (const auto v = LeValor(t)) {
            g->setValor(coluna, v->formatado(2));
        } else {
            // Refused where it was typed; the text stays, and so do the figures computed from
            // it, for the row's add or update to refuse it in turn (it is never taken as 0).
            MensagemValorIlegivel(t);
            return;
        }
    }
    QString resultado;
    const auto receita = LeValor(texto(ColReceita)), despesa = LeValor(texto(ColDespesa));
    if (!texto(ColReceita).isEmpty() && !texto(ColDespesa).isEmpty() && receita && despesa)
        resultado = (*receita - *despesa).formatado(2);
    g->setValor(ColResultado, resultado);

    // The row of the first exercise keeps the balance it has.
    const QString exercicio = texto(ColExercicio);
    if (exercicio.isEmpty() || exercicio == ExercicioSemSaldoAnterior) return;
    QString saldo = resultado;
    bool ehAno = false;
    const qint64 ano = exercicio.toLongLong(&ehAno);
    if (!resultado.isEmpty() && ehAno) {
        try {
            if (const auto anterior = saldoDoExercicio(ano - 1)) saldo = (*anterior + *LeValor(resultado)).formatado(2);
        } catch (const std::exception& ex) {
            // The balance is left as it was rather than computed without the earlier one.
            MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), ex);
            return;
        }
    }
    g->setValor(ColSaldo, saldo);
}
