// The revenue summary by code (tab "Balanço Orçamentário") and the carry-over of the
// previous bimester's revenue rows.
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "frmAnexo1R.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;

namespace {
constexpr int ColunasResumo = 8;

bool analitica(const QVariant& indicador) { return indicador.toBool(); }

Moeda moeda(const QVariant& v) { return v.metaType() == QMetaType::fromType<Moeda>() ? v.value<Moeda>() : Moeda(); }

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
    GridServicos->RowRead = [this](int r, BufferLinha& b) {
        for (int c = 1; c <= b.numeroColunas() && c <= MatrizServicos.size(); ++c)
            b.setValor(c, MatrizServicos[c - 1].value(r));
    };
    GridServicos->RowPaint = [](BufferLinha& b) {
        if (!analitica(b.valor(2))) b.setEstilo(QStringLiteral("Cinza"));
    };
}

void frmAnexo1R::PreencheGrid()
{
    try {
        auto rs = banco_.consulta(
            QStringLiteral("SELECT c.codigo, c.IndRecebeMovimento, c.Descricao, SUM(m.ValorPrevistoInicial), "
                           "SUM(m.ValorPrevistoAtualizado), SUM(m.ValorRealizadoBimestre), "
                           "SUM(m.ValorRealizadoExercicio), c.grupo_stn "
                           "FROM tabReceitaCodigoNovo c LEFT JOIN tabReceitaMovimento m "
                           "ON m.Codigo_tabReceitaCodigo = c.codigo AND m.BimReferencia = ? "
                           "WHERE c.competencia = 'EM' OR c.competencia = ? "
                           "GROUP BY c.codigo, c.IndRecebeMovimento, c.Descricao, c.grupo_stn ORDER BY c.codigo"),
            {bim_, codigoOrgao_.startsWith(u'P') ? QStringLiteral("M") : QStringLiteral("E")});
        plataforma::ui::Ampulheta a;
        const int n = rs.contaRegistros();
        const bool primeiro = bim_.mid(4, 2) == u"01";
        MatrizServicos = MatrizGrade(ColunasResumo, QList<QVariant>(n + 1));
        MatrizExercicio = QList<Moeda>(n + 1);
        for (int r = 1; !rs.eof(); rs.proximo(), ++r) {
            for (int f = 0; f < ColunasResumo; ++f) {
                const Valor& v = rs.campo(f);
                if (f >= 3 && f <= 6)
                    MatrizServicos[f][r] = QVariant::fromValue(v.ehNulo() ? Moeda() : v.paraMoeda());
                else if (f == 7)
                    MatrizServicos[f][r] = v.paraTexto();   // an empty prefix totals nothing
                else
                    MatrizServicos[f][r] = v.ehNulo() ? QVariant(0) : v.paraQVariant();
            }
            // Deductions (codes beginning with 9) reduce the revenue: shown negative, the
            // year-to-date sum included, so a line's four columns always share one sign.
            if (MatrizServicos[0][r].toString().startsWith(u'9'))
                for (int f = 3; f <= 6; ++f) {
                    const Moeda m = moeda(MatrizServicos[f][r]);
                    MatrizServicos[f][r] = QVariant::fromValue(m < Moeda() ? m : -m);
                }
            MatrizExercicio[r] = primeiro ? Moeda() : moeda(MatrizServicos[6][r]);
        }
        somavalor();
        GridServicos->setItemCount(n);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados"), ex);
    }
}

void frmAnexo1R::somavalor()
{
    try {
        if (MatrizServicos.size() != ColunasResumo) return;
        const int n = int(MatrizServicos[0].size()) - 1;
        const auto codigo = [this](int r) { return MatrizServicos[0][r].toString(); };
        const auto grupo = [this](int r) { return MatrizServicos[7][r].toString().trimmed(); };
        const auto totaliza = [&](int primeiro, int ultimo) {
            for (int s = 1; s <= n; ++s) {
                if (analitica(MatrizServicos[1][s])) continue;
                for (int f = primeiro; f <= ultimo; ++f) {
                    Moeda total;
                    // Every total line adds the analytic lines directly, never other totals.
                    for (int a = 1; a <= n; ++a)
                        if (analitica(MatrizServicos[1][a]) && pertence(codigo(a), grupo(s)))
                            total += moeda(MatrizServicos[f][a]);
                    MatrizServicos[f][s] = QVariant::fromValue(total);
                }
            }
        };
        totaliza(3, 6);
        const bool primeiro = bim_.mid(4, 2) == u"01";
        for (int r = 1; r <= n; ++r)
            MatrizServicos[6][r] = primeiro ? MatrizServicos[5][r] : QVariant::fromValue(MatrizExercicio.value(r));
        totaliza(6, 6);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar soma valores."), ex);
    }
}

void frmAnexo1R::importadados()
{
    plataforma::ui::Ampulheta a;
    try {
        // The numeric predecessor, without a year wrap: bimester 01 finds bimester 00.
        const QString anterior = QString::number(bim_.toLongLong() - 1);
        plataforma::db::Transacao t(banco_);
        auto previas = banco_.consulta(QStringLiteral("SELECT Codigo_tabReceitaCodigo, FonteRecursos, "
                                                      "ValorPrevistoInicial, ValorPrevistoAtualizado "
                                                      "FROM tabReceitaMovimento WHERE BimReferencia = ? "
                                                      "ORDER BY Codigo_tabReceitaCodigo"),
                                       {anterior});
        for (; !previas.eof(); previas.proximo()) {
            const Valor& codigo = previas.campo(0);
            const Valor& fonte = previas.campo(1);
            const bool existe = !banco_
                                     .consulta(QStringLiteral("SELECT 1 FROM tabReceitaMovimento WHERE BimReferencia = ? "
                                                              "AND Codigo_tabReceitaCodigo = ? AND FonteRecursos = ?"),
                                               {bim_, codigo, fonte})
                                     .eof();
            // Realised so far in this exercise, the open bimester included.
            auto soma = banco_.consulta(QStringLiteral("SELECT SUM(ValorRealizadoBimestre) FROM tabReceitaMovimento "
                                                       "WHERE Codigo_tabReceitaCodigo = ? AND FonteRecursos = ? "
                                                       "AND BimReferencia <= ? AND substr(BimReferencia, 1, 4) = ?"),
                                        {codigo, fonte, bim_, bim_.left(4)});
            const Moeda ateAgora = soma.campo(0).ehNulo() ? Moeda() : soma.campo(0).paraMoeda();
            if (!existe)
                banco_.executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
                                              "FonteRecursos, ValorPrevistoInicial, ValorPrevistoAtualizado, "
                                              "ValorRealizadoBimestre, ValorRealizadoExercicio) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                               {bim_, codigo, fonte, previas.campo(2), previas.campo(3), Moeda(), ateAgora});
            else
                banco_.executa(QStringLiteral("UPDATE tabReceitaMovimento SET ValorPrevistoInicial = ?, "
                                              "ValorRealizadoExercicio = ? WHERE BimReferencia = ? "
                                              "AND Codigo_tabReceitaCodigo = ? AND FonteRecursos = ?"),
                               {previas.campo(2), ateAgora, bim_, codigo, fonte});
        }
        t.confirma();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar importar dados."), ex);
    }
}
