// The expenditure row's rules: descriptions looked up after a code is typed, the derived
// amounts, the appropriation carried from bimester 01, and the check before a commit.
#include "Celulas.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "frmAnexo1D.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;

namespace {
// The two amounts of the query's first row (0 for no row or a Null), under the hourglass. A
// failure shows the error box with `textoErro` and leaves them as they were.
void leDuasQuantias(const ContextoOrgao& contexto, const QString& sql, const QList<Valor>& valores, Moeda& primeira,
                    Moeda& segunda, const char* textoErro)
{
    plataforma::ui::Ampulheta a;
    try {
        auto rs = contexto.BancoOrgao.consulta(sql, valores);
        const auto quantia = [&rs](int f) { return rs.eof() || rs.campo(f).ehNulo() ? Moeda() : rs.campo(f).paraMoeda(); };
        primeira = quantia(0);
        segunda = quantia(1);
    } catch (const std::exception& ex) {
        MensagemErro(QString::fromUtf8(textoErro), ex);
    }
}
}  // namespace

void frmAnexo1D::calculaacumulado()
{
    // Earlier bimesters of this exercise only: rows of a previous year carried into the table
    // never count.
    const QString& bim = contexto().BimReferencia;
    leDuasQuantias(contexto(),
                   QStringLiteral("SELECT SUM(ValorEmpBimestre), SUM(ValorLiqBimestre) FROM tabDespesaMovimento "
                                  "WHERE BimReferencia < ? AND substr(BimReferencia, 1, 4) = ? AND ") +
                       nivel().vinculo.filtroChave(),
                   QList<Valor>{bim, bim.left(4)} + chaveAtual(), ValorEmpAnterior, ValorLiqAnterior,
                   "Erro ao tentar calcular acumulado.");
}

void frmAnexo1D::verificainicial()
{
    // The appropriation belongs to the row's whole classification, so bimester 01's row with the
    // same eleven-part key supplies it (and never an unrelated row that merely shares the nature
    // code).
    leDuasQuantias(contexto(),
                   QStringLiteral("SELECT ValorDotInicial, ValorDotAtualizada FROM tabDespesaMovimento "
                                  "WHERE BimReferencia = ? AND ") +
                       nivel().vinculo.filtroChave(),
                   QList<Valor>{contexto().BimReferencia.left(4) + QStringLiteral("01")} + chaveAtual(),
                   ValorDotInicialBim01, ValorDotAtualizadaBim01, "Erro ao tentar realizar veirifcação inicial.");
}

void frmAnexo1D::celulaEditada(int coluna)
{
    auto* g = GridDespesas;
    const QString& bim = contexto().BimReferencia;
    const auto t = [g](int c) { return orcamento::texto(g->valor(c)); };
    const auto v = [g](int c) { return orcamento::valor(g->valor(c)); };
    // The first description of a code, when there is one; otherwise the cell keeps its text.
    const auto descreve = [&](int destino, const QString& sql, const QList<Valor>& valores) {
        auto rs = contexto().BancoOrgao.consulta(sql, valores);
        if (!rs.eof()) g->setValor(destino, rs.campo(0).paraQVariant());
    };
    try {
        calculaacumulado();
        switch (coluna) {
        case 1:
            if (!t(1).isEmpty())
                // A source is described from any bimester that registered it.
                descreve(2,
                         QStringLiteral("SELECT Descricao FROM tabFonte WHERE Fonte = ? "
                                        "ORDER BY BimReferencia = ? DESC, BimReferencia DESC LIMIT 1"),
                         {TrocaApostrofo(t(1)), bim});
            break;
        case 3:
            if (!t(3).isEmpty())
                descreve(4, QStringLiteral("SELECT Descricao FROM tabInstitucional WHERE Codigo = ? AND BimReferencia = ?"),
                         {TrocaApostrofo(t(3)), bim});
            break;
        case 5:
            if (!t(5).isEmpty())
                descreve(6, QStringLiteral("SELECT Descricao FROM tabDespFuncSubFuncao WHERE Codigo = ?"),
                         {TrocaApostrofo(t(5).right(3))});
            break;
        case 8:
            if (!t(7).isEmpty() && !t(8).isEmpty())
                descreve(9,
                         QStringLiteral("SELECT Descricao FROM tabProjeto WHERE Programa = ? AND Projeto = ? "
                                        "AND bimreferencia = ?"),
                         {TrocaApostrofo(t(7)), TrocaApostrofo(t(8)), bim});
            break;
        case 10:
            if (!t(10).isEmpty())
                descreve(11, QStringLiteral("SELECT Descricao FROM tabDespesaElementoDespesa WHERE Codigo = ?"),
                         {TrocaApostrofo(t(10).mid(4, 2))});
            g->setValor(16, orcamento::duasCasas(ValorEmpAnterior));
            g->setValor(18, orcamento::duasCasas(ValorLiqAnterior));
            if (bim.mid(5, 1) != u"1") {
                verificainicial();
                g->setValor(12, QVariant::fromValue(ValorDotInicialBim01));
                g->setValor(14, QVariant::fromValue(ValorDotAtualizadaBim01));
            }
            break;
        case 12:
        case 13:
            g->setValor(14, orcamento::duasCasas(orcamento::soma(v(12), v(13))));
            break;
        case 15:
            g->setValor(16, orcamento::duasCasas(orcamento::soma(v(15), ValorEmpAnterior)));
            break;
        case 17:
            g->setValor(18, orcamento::duasCasas(orcamento::soma(v(17), ValorLiqAnterior)));
            break;
        default:
            break;
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar verificar célula."), ex);
    }
}

QString frmAnexo1D::Valida()
{
    auto* g = GridDespesas;
    const QString natureza = orcamento::texto(g->valor(10));
    // The row's money cells all read: the commit checked them before these rules run.
    const auto v = [g](int c) { return orcamento::valor(g->valor(c)).value_or(Moeda()); };
    const QString quebra = QStringLiteral("\r\n");
    QString msg;
    falhaValidacao_ = false;
    plataforma::ui::Ampulheta a;
    try {
        const auto existe = [&](const char* tabela, const QString& codigo) {
            return !contexto().BancoOrgao
                        .consulta(QStringLiteral("SELECT Codigo FROM %1 WHERE Codigo = ?").arg(QLatin1String(tabela)),
                                  {TrocaApostrofo(codigo)})
                        .eof();
        };
        // Each failing rule replaces the message: the last one that fails is shown.
        if (!existe("tabDespesaCategoriaEconomica", natureza.mid(0, 1)))
            msg = QStringLiteral("Código da Categoria Econômica inválido.") + quebra;
        if (!existe("tabDespesaGrupoDespesa", natureza.mid(1, 1)))
            msg = QStringLiteral("Código do Grupo de Despesa inválido.") + quebra;
        if (!existe("tabDespesaModalidadeAplicacao", natureza.mid(2, 2)))
            msg = QStringLiteral("Código da Modalidade de Aplicação inválido.") + quebra;
        if (!existe("tabDespesaElementoDespesa", natureza.mid(4, 2)))
            msg = QStringLiteral("Código do Elemento de Despesa inválido.") + quebra;

        const bool reserva = natureza.left(1) == u"9";
        const Moeda empBim = v(15), empAte = v(16), liqBim = v(17), liqAte = v(18), atualizada = v(14);
        if (empAte < empBim)
            msg = QStringLiteral("O valor Empenhado no Exercício não pode ser inferior ao do Bimestre.") + quebra;
        if (reserva && !empBim.zero())
            msg = QStringLiteral("Em Reserva de Contingência, o valor emp. no bimestre não pode ser diferente de zero.") +
                  quebra;
        if (reserva && !empAte.zero())
            msg = QStringLiteral("Em Reserva de Contingência, o valor emp. no exercício não pode ser diferente de zero.") +
                  quebra;
        if (liqAte < liqBim)
            msg = QStringLiteral("O valor Liquidado no Exercício não pode ser inferior ao do Bimestre.") + quebra;
        if (reserva && !liqBim.zero())
            msg = QStringLiteral("Em Reserva de Contingência, o valor liq. no bimestre não pode ser diferente de zero.") +
                  quebra;
        if (reserva && !liqAte.zero())
            msg = QStringLiteral("Em Reserva de Contingência, o valor liq. no exercício não pode ser diferente de Zero.") +
                  quebra;
        // One chain: only its first failing rule speaks.
        if (liqAte > empAte)
            msg = QStringLiteral("Valor Liquidado no Exercício não pode ser maior que Valor Empenhado no Exercício.");
        else if (liqAte > atualizada)
            msg = QStringLiteral("Valor Liquidado no Exercício não pode ser maior que Valor Atualizado.");
        else if (empAte > atualizada)
            msg = QStringLiteral("Valor Empenhado no Exercício não pode ser maior que Valor Atualizado.");

        if (!msg.isEmpty()) msg += quebra + QStringLiteral(" Pressione 'Esc' para cancelar!");
        return msg;
    } catch (const std::exception& ex) {
        // A check that could not run must not let the row through.
        falhaValidacao_ = true;
        MensagemErro(QStringLiteral("Erro ao tentar validar dados."), ex);
        return msg;
    }
}

void frmAnexo1D::antesDeGravar(bool& cancelar)
{
    auto* g = GridDespesas;
    if (FaltaPreencherCelulas(g, 1, 11)) {
        cancelar = true;
        return;
    }
    const QString msg = Valida();
    if (falhaValidacao_) {
        g->setFocus();
        cancelar = true;
        return;
    }
    if (!msg.isEmpty()) {
        Mensagem(msg);
        cancelar = true;
        g->setFocus();
    }
}
