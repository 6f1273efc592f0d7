/*
 * Shows a bimester's PPP expenses over eleven years, followed by three extra lines: the total, the
 * net current revenue and the percentage of one over the other. PreencheGrid loads the expenses,
 * and the load's hook appends the extra lines to the rows behind the grid. From then on a line's
 * kind is known only by its position, worked out from nDespesas_ and linhasCarregadas_, and the
 * paint, edit and delete handlers depend on it. A change of the grid reloads everything, so the
 * sums are never adjusted in place.
 */
#include "frmAnexo39.h"

#include "annexes/comum/RegistroEmAbas.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "core/Titulos.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <array>

using Campo = MatrizLinhas::Campo;
using plataforma::db::Valor;
using plataforma::ui::BufferLinha;

namespace {
// The number of years is also written out in kAnosSql and in the placeholders of the revenue row's
// INSERT; all three must change together.
constexpr int kAnos = 11;
// The grid counts columns from 1 and the rows behind it from 0: Ano0 is column 3 in the grid and
// ColAno0 - 1, that is 2, in linhas.
constexpr int ColId = 1, ColDespesa = 2, ColAno0 = 3;
const QString kAnosSql = QStringLiteral("Ano0, Ano1, Ano2, Ano3, Ano4, Ano5, Ano6, Ano7, Ano8, Ano9, Ano10");

QString Percentual(Moeda total, Moeda rcl)
{
    // A year without revenue shows zero instead of dividing by it. Otherwise a total of 50 over a
    // revenue of 2000 gives 0.025, shown as 2.5 percent with two decimals.
    if (rcl == Moeda()) return QStringLiteral("0,00%");
    return Moeda::deDouble(Moeda::razao(total, rcl) * 100).formatado(2) + u'%';
}
}  // namespace

QString frmAnexo39::DescricaoRcl() { return QStringLiteral("Receita Corrente Liquida(RCL)"); }

frmAnexo39::frmAnexo39(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo39"))
{
    GridAnexo = acrescentaPaginaComGrade(QStringLiteral("Despesas PPP"), "GridAnexo");

    // "E&xcluir" beside "&Gravar"; "&Ajuda" has nothing to show here.
    cmdExcluir = botao("cmdExcluir", "E&xcluir", [this] { GridAnexo->excluirSelecionadas(); });
    acrescentaBotao(cmdExcluir);
    cmdAjuda->disconnect();

    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo39Movimento")};
    d.colunas = {ColunaNivel::texto(QStringLiteral("idDespesa"), QString(), 0).oculta().naoEditavel()
                     .como(Campo::Inteiro).numerada(),
                 ColunaNivel::texto(QStringLiteral("despesa"), QStringLiteral("Despesas Contratadas"), 3500, 255)};
    // The headings run from 2011 for Ano0 to 2021 for Ano10.
    for (int k = 0; k < kAnos; ++k)
        d.colunas << ColunaNivel::moeda(QStringLiteral("Ano%1").arg(k), QStringLiteral("Ano %1").arg(2011 + k), 1500);
    despesas_ = std::make_unique<GradeTabela>(
        GridAnexo, contexto(), std::move(d),
        TextosGrade{QStringLiteral("Erro Adicionando Dados no Grid"), QStringLiteral("Erro Adicionando Dados no Grid"),
                    QStringLiteral("Erro Deletando Item"), QStringLiteral("Erro Preenchendo Grid"),
                    QStringLiteral("Erro Preenchendo Dados")});
    auto* g = GridAnexo;
    despesas_->teclas = [](int& tecla) {
        if (tecla != 8) BloqueiaApostrofo(tecla);
    };
    // A row needs a description to be stored; its years may stay empty.
    despesas_->regraLinha = [g](bool& cancelar) {
        if (!CelulaVazia(g->valor(ColDespesa))) return;
        Mensagem(QStringLiteral("Informe a Descrição da Despesa Corretamente"));
        cancelar = true;
    };
    // The computed lines follow the expenses: total, net current revenue, percentage.
    despesas_->aoCarregar = [this] { acrescentaLinhasCalculadas(); };
    // Fills the percentage line as the grid reads it. With n expenses the total is line n + 1, the
    // revenue n + 2 and the percentage n + 3, so other lines leave at once.
    despesas_->aoLer = [this](int linha, BufferLinha& b) {
        const int n = nDespesas();
        if (linha != n + 3) return;
        for (int k = 0; k < kAnos; ++k)
            b.setValor(ColAno0 + k, Percentual(despesas_->linhas.moeda(n + 1, ColAno0 - 1 + k),
                                               despesas_->linhas.moeda(n + 2, ColAno0 - 1 + k)));
    };
    // Rows outside the loaded ones, such as one being added, have no kind and keep the plain
    // style. The percentage line counts as Total and is grey too.
    g->RowPaint = [this](BufferLinha& b) {
        const int r = b.linha();
        if (r <= 0 || r > despesas_->linhas.linhas()) return;
        const Tipo t = tipoDaLinha(r);
        if (t == Tipo::Total) b.setEstilo(QStringLiteral("Cinza"));
        // The revenue row's description is fixed; only its years are typed.
        else if (t == Tipo::Rcl) b.setEstiloCelula(ColDespesa, QStringLiteral("Cinza"));
    };
    g->BeforeCellEdit = [this, g](int coluna, bool& cancelar) {
        const int r = g->linha();
        if (r <= 0) return;
        const Tipo t = tipoDaLinha(r);
        cancelar = t == Tipo::Total || (t == Tipo::Rcl && coluna == ColDespesa);
    };
    // Only expenses can be deleted: the extra lines are refused without a question, and
    // nDespesas() relies on that.
    g->BeforeRowDelete = [this, g](bool& cancelar) {
        const int r = g->linha();
        if (r > 0 && tipoDaLinha(r) != Tipo::Despesa) {
            cancelar = true;
            return;
        }
        cancelar = !plataforma::servicos().dialogos().pergunta(QStringLiteral("Deseja Realmente Excluir?"), TituloPrograma());
    };
    // Totals and percentages always show what the table holds: after a row is stored and after
    // rows are deleted (the grid tells both as a change of the grid).
    g->AfterGridChange = [this] { PreencheGrid(); };

    abre();
    SSTab1->setCurrentIndex(AbaAtivos);
    FormataGrid();
    FormataGrids(this);
    PreencheGrid();
}

frmAnexo39::~frmAnexo39() = default;

int frmAnexo39::nDespesas() const
{
    // Only expense rows are ever deleted, and the rows behind the grid lose each one as it goes:
    // while a delete runs, before the reload, the computed lines have moved up by as many.
    return nDespesas_ - std::max(0, linhasCarregadas_ - despesas_->linhas.linhas());
}

frmAnexo39::Tipo frmAnexo39::tipoDaLinha(int linha) const
{
    const int n = nDespesas();
    if (linha <= n) return Tipo::Despesa;
    return linha == n + 2 ? Tipo::Rcl : Tipo::Total;
}

void frmAnexo39::FormataGrid()
{
    despesas_->defineColunas();
    DefineEstilos(GridAnexo, {"Cinza"});
    GridAnexo->setColunasFixas(2);
}

void frmAnexo39::PreencheGrid()
{
    // AfterGridChange calls this method, so a change raised by the load itself would start another
    // load; the flag ends that nested call.
    if (recarregando_) return;
    recarregando_ = true;
    // The row with idDespesa 0 is the revenue. It is left out here, so that it is not summed as an
    // expense, and appended after the total.
    despesas_->carregaOnde(QStringLiteral("WHERE BimReferencia = ? AND idDespesa <> 0"), {contexto().BimReferencia});
    recarregando_ = false;
}

void frmAnexo39::acrescentaLinhasCalculadas()
{
    auto& m = despesas_->linhas;
    // Both counts start equal, so nDespesas() stays right while the lines below are being
    // appended.
    nDespesas_ = linhasCarregadas_ = m.linhas();
    std::array<Moeda, kAnos> soma{};
    for (int r = 1; r <= nDespesas_; ++r)
        for (int k = 0; k < kAnos; ++k) soma[size_t(k)] = soma[size_t(k)] + m.moeda(r, ColAno0 - 1 + k);
    QList<QVariant> total{QVariant(), QStringLiteral("Total das Despesas")};
    for (const Moeda& v : soma) total << QVariant::fromValue(v);
    m.acrescentaValores(total, false);

    // The bimester's net current revenue row is stored as soon as the bimester is shown.
    const auto& banco = contexto().BancoOrgao;
    const Valor bim = contexto().BimReferencia;
    auto rs = banco.consulta(QStringLiteral("SELECT idDespesa, despesa, ") + kAnosSql +
                                 QStringLiteral(" FROM tabAnexo39Movimento WHERE BimReferencia = ? AND idDespesa = 0"),
                             {bim});
    QList<QVariant> rcl{0, DescricaoRcl()};
    // A bimester without the revenue row gets one filled with zeros, and the same zeros are shown.
    // The values are bound in the INSERT's order: bimester, description, then the years.
    if (rs.eof()) {
        QList<Valor> zeros{bim, DescricaoRcl()};
        for (int k = 0; k < kAnos; ++k) {
            zeros << Moeda();
            rcl << QVariant::fromValue(Moeda());
        }
        banco.executa(QStringLiteral("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, despesa, ") + kAnosSql +
                          QStringLiteral(") VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      zeros);
    } else {
        // The stored description is shown in place of the default one. Fields are read by
        // position, the years starting at 2, so the SELECT's order matters.
        rcl[1] = rs.campo(1).paraTexto();
        for (int k = 0; k < kAnos; ++k) rcl << QVariant::fromValue(rs.campo(2 + k).paraMoeda());
    }
    m.acrescentaValores(rcl, true);
    // The zeros only hold the places; the aoLer hook puts the real percentages in when the line is
    // read.
    QList<QVariant> percentual{QVariant(), QStringLiteral("Total das Despesas/RCL(%)")};
    for (int k = 0; k < kAnos; ++k) percentual << QVariant::fromValue(Moeda());
    m.acrescentaValores(percentual, false);
    // Taken after the last append, so it includes the three extra lines; nDespesas() measures
    // deletions against it.
    linhasCarregadas_ = m.linhas();
}

// Saves the form's lines first and then the grid's pending row, whose result is the answer. If the
// first step fails, the error is shown and the pending row is not attempted.
bool frmAnexo39::Gravar()
{
    try {
        gravaLinhas();
    } catch (const std::exception& ex) {
        MensagemErro(leiaute().erroGravacao, ex);
        return false;
    }
    return GridAnexo->gravarLinhaPendente();
}
