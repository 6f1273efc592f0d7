// The revenue summary by code (tab "Balanço Orçamentário") and the carry-over of the
// previous bimester's revenue rows.
#include "core/Mensagens.h"
#include "frmAnexo1R.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;

namespace {
// Whether an analytic code lies below a synthetic line's group prefix: its first n digits,
// read as a number, equal the prefix read as a number. An empty prefix totals nothing.
bool pertence(const QString& codigo, const QString& grupo)
{
    if (grupo.isEmpty() || codigo.size() < grupo.size()) return false;
    bool ok1 = false, ok2 = false;
    const qlonglong a = codigo.left(grupo.size()).toLongLong(&ok1);
    const qlonglong g = grupo.toLongLong(&ok2);
    return ok1 && ok2 && a == g;
}
}  // namespace

void frmAnexo1R::ligaEventosResumo()
{
    GridServicos->RowPaint = [](BufferLinha& b) {
        if (!b.valor(2).toBool()) b.setEstilo(QStringLiteral("Cinza"));
    };
}

void frmAnexo1R::PreencheGrid()
{
    auto& m = resumo_->linhas;
    const auto& bim = contexto().BimReferencia;
    const bool carregou = resumo_->carrega(
        QStringLiteral("SELECT c.codigo, c.IndRecebeMovimento, c.Descricao, SUM(m.ValorPrevistoInicial), "
                       "SUM(m.ValorPrevistoAtualizado), SUM(m.ValorRealizadoBimestre), "
                       "SUM(m.ValorRealizadoExercicio), c.grupo_stn "
                       "FROM tabReceitaCodigoNovo c LEFT JOIN tabReceitaMovimento m "
                       "ON m.Codigo_tabReceitaCodigo = c.codigo AND m.BimReferencia = ? "
                       "WHERE c.competencia = 'EM' OR c.competencia = ? "
                       "GROUP BY c.codigo, c.IndRecebeMovimento, c.Descricao, c.grupo_stn ORDER BY c.codigo"),
        {bim, municipal() ? QStringLiteral("M") : QStringLiteral("E")});
    if (!carregou) return;
    const bool primeiro = bim.mid(4, 2) == u"01";
    MatrizExercicio = QList<Moeda>(m.linhas() + 1);
    for (int r = 1; r <= m.linhas(); ++r) {
        // Deductions (codes beginning with 9) reduce the revenue: shown negative, the
        // year-to-date sum included, so a line's four columns always share one sign.
        if (m.texto(r, 0).startsWith(u'9'))
            for (int f = 3; f <= 6; ++f) {
                const Moeda v = m.moeda(r, f);
                m.setMoeda(r, f, v < Moeda() ? v : -v);
            }
        MatrizExercicio[r] = primeiro ? Moeda() : m.moeda(r, 6);
    }
    somavalor();
    GridServicos->setItemCount(m.linhas());
}

void frmAnexo1R::somavalor()
{
    try {
        auto& m = resumo_->linhas;
        const int n = m.linhas();
        const auto analitica = [&m](int r) { return m.inteiro(r, 1) != 0; };
        const auto totaliza = [&](int primeiro, int ultimo) {
            for (int s = 1; s <= n; ++s) {
                if (analitica(s)) continue;
                const QString grupo = m.texto(s, 7).trimmed();
                for (int f = primeiro; f <= ultimo; ++f) {
                    Moeda total;
                    // Every total line adds the analytic lines directly, never other totals.
                    for (int a = 1; a <= n; ++a)
                        if (analitica(a) && pertence(m.texto(a, 0), grupo)) total += m.moeda(a, f);
                    m.setMoeda(s, f, total);
                }
            }
        };
        totaliza(3, 6);
        const bool primeiro = contexto().BimReferencia.mid(4, 2) == u"01";
        for (int r = 1; r <= n; ++r) m.setMoeda(r, 6, primeiro ? m.moeda(r, 5) : MatrizExercicio.value(r));
        totaliza(6, 6);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar soma valores."), ex);
    }
}

void frmAnexo1R::importadados()
{
    plataforma::ui::Ampulheta a;
    try {
        const auto& banco = contexto().BancoOrgao;
        const auto& bim = contexto().BimReferencia;
        // The numeric predecessor, without a year wrap: bimester 01 finds bimester 00.
        const QString anterior = QString::number(bim.toLongLong() - 1);
        plataforma::db::Transacao t(banco);
        auto previas = banco.consulta(QStringLiteral("SELECT Codigo_tabReceitaCodigo, FonteRecursos, "
                                                      "ValorPrevistoInicial, ValorPrevistoAtualizado "
                                                      "FROM tabReceitaMovimento WHERE BimReferencia = ? "
                                                      "ORDER BY Codigo_tabReceitaCodigo"),
                                       {anterior});
        for (; !previas.eof(); previas.proximo()) {
            const Valor& codigo = previas.campo(0);
            const Valor& fonte = previas.campo(1);
            const bool existe = !banco
                                     .consulta(QStringLiteral("SELECT 1 FROM tabReceitaMovimento WHERE BimReferencia = ? "
                                                              "AND Codigo_tabReceitaCodigo = ? AND FonteRecursos = ?"),
                                               {bim, codigo, fonte})
                                     .eof();
            // Realised so far in this exercise, the open bimester included.
            auto soma = banco.consulta(QStringLiteral("SELECT SUM(ValorRealizadoBimestre) FROM tabReceitaMovimento "
                                                       "WHERE Codigo_tabReceitaCodigo = ? AND FonteRecursos = ? "
                                                       "AND BimReferencia <= ? AND substr(BimReferencia, 1, 4) = ?"),
                                        {codigo, fonte, bim, bim.left(4)});
            const Moeda ateAgora = soma.campo(0).ehNulo() ? Moeda() : soma.campo(0).paraMoeda();
            if (!existe)
                banco.executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
                                              "FonteRecursos, ValorPrevistoInicial, ValorPrevistoAtualizado, "
                                              "ValorRealizadoBimestre, ValorRealizadoExercicio) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                               {bim, codigo, fonte, previas.campo(2), previas.campo(3), Moeda(), ateAgora});
            else
                banco.executa(QStringLiteral("UPDATE tabReceitaMovimento SET ValorPrevistoInicial = ?, "
                                              "ValorRealizadoExercicio = ? WHERE BimReferencia = ? "
                                              "AND Codigo_tabReceitaCodigo = ? AND FonteRecursos = ?"),
                               {previas.campo(2), ateAgora, bim, codigo, fonte});
        }
        t.confirma();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar importar dados."), ex);
    }
}
