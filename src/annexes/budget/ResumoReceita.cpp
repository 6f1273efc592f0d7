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
    // Without the length test, left() would hand back a short code whole: code 1 against group 01
    // would compare as 1 == 1 and match.
    if (grupo.isEmpty() || codigo.size() < grupo.size()) return false;
    bool ok1 = false, ok2 = false;
    const qlonglong a = codigo.left(grupo.size()).toLongLong(&ok1);
    const qlonglong g = grupo.toLongLong(&ok2);
    // Group 11 takes code 1112, whose first two digits read as 11, and leaves out 1210, which
    // reads as 12. If either side does not parse as a number, the code does not match.
    return ok1 && ok2 && a == g;
}

// The summary's array fields, found by their declared names.
struct CamposResumo {
    // Indexes into the row matrix, one less than the column numbers coluna() gives. The range from
    // inicial to exercicio spans four adjacent money columns; the updated forecast lies inside it
    // without a field of its own.
    int codigo, analitica, inicial, bimestre, exercicio, grupo;
    explicit CamposResumo(const GradeTabela& g)
        : codigo(g.coluna(QStringLiteral("codigo")) - 1), analitica(g.coluna(QStringLiteral("IndRecebeMovimento")) - 1),
          inicial(g.coluna(QStringLiteral("ValorPrevistoInicial")) - 1),
          bimestre(g.coluna(QStringLiteral("ValorRealizadoBimestre")) - 1),
          exercicio(g.coluna(QStringLiteral("ValorRealizadoExercicio")) - 1), grupo(g.coluna(QStringLiteral("grupo_stn")) - 1)
    {
    }
};
}  // namespace

// The bimester test sits in the ON clause because in a WHERE it would drop the codes without
// movement and undo the LEFT JOIN. Its ? is also the first in the statement, so the values given
// with resumo_->onde must start with the bimester. The GROUP BY that the sums need comes from that
// same onde text.
DeclaracaoNivel frmAnexo1R::declaracaoResumo()
{
    using C = ColunaNivel;
    // Every code of the chart, with the bimester's sums of its detail rows (none: empty).
    DeclaracaoNivel d{.nome = QStringLiteral("GridServicos"), .tabela = {},
                      .origem = QStringLiteral("tabReceitaCodigoNovo c LEFT JOIN tabReceitaMovimento m "
                                               "ON m.Codigo_tabReceitaCodigo = c.codigo AND m.BimReferencia = ?"),
                      .alias = QStringLiteral("c"), .colunasFixas = 3};
    // A code may have several rows in the bimester, one per funding source, so the cell is their
    // sum and matches no single stored row; hence it is not editable.
    const auto soma = [](const char* nome, const char* titulo) {
        return C::moeda(QString::fromLatin1(nome), QString::fromUtf8(titulo)).naoEditavel()
            .exibe(QStringLiteral("SUM(m.%1)").arg(QString::fromLatin1(nome)));
    };
    // Keep the four money columns adjacent and in this order: PreencheGrid and somavalor run an
    // index from the initial forecast to the year to date, and a column placed between them would
    // be handled as money.
    d.colunas = {
        C::texto(QStringLiteral("codigo"), QStringLiteral("Código"), 1200, 15).naoEditavel().cinza(),
        C::texto(QStringLiteral("IndRecebeMovimento"), QStringLiteral("indice"), 1500, 15).naoEditavel().oculta()
            .como(MatrizLinhas::Campo::Inteiro),
        C::texto(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 4000, 100).naoEditavel().cinza(),
        soma("ValorPrevistoInicial", "Inicial"),
        soma("ValorPrevistoAtualizado", "Atualizada"),
        soma("ValorRealizadoBimestre", "No Bimestre"),
        soma("ValorRealizadoExercicio", "Até o Bimestre"),
        C::texto(QStringLiteral("grupo_stn"), QStringLiteral("grupo"), 1500, 15).naoEditavel().oculta(),
    };
    return d;
}

// The column number is looked up once, when the handler is attached, and goes without the - 1 of
// CamposResumo because the row buffer is addressed by the grid's own numbering.
void frmAnexo1R::ligaEventosResumo()
{
    // Total lines (codes that take no rows of their own) are grey.
    GridServicos->RowPaint = [analitica = resumo().coluna(QStringLiteral("IndRecebeMovimento"))](BufferLinha& b) {
        if (!b.valor(analitica).toBool()) b.setEstilo(QStringLiteral("Cinza"));
    };
}

// The order of steps matters: deductions get their sign before somavalor adds them into the
// totals, and the year-to-date values are set aside in MatrizExercicio because somavalor reads
// them back. The item count is set last, once the rows are complete.
void frmAnexo1R::PreencheGrid()
{
    auto& m = resumo().linhas;
    const CamposResumo f(resumo());
    const auto& bim = contexto().BimReferencia;
    // After a failed load the item count and MatrizExercicio stay as they were.
    if (!resumo_->preenche()) return;
    const bool primeiro = bim.mid(4, 2) == u"01";
    // One element more than there are rows, so a row number counted from 1 serves as the index;
    // element 0 is unused.
    MatrizExercicio = QList<Moeda>(m.linhas() + 1);
    for (int r = 1; r <= m.linhas(); ++r) {
        // Deductions (codes beginning with 9) reduce the revenue: shown negative, the
        // year-to-date sum included, so a line's four columns always share one sign.
        if (m.texto(r, f.codigo).startsWith(u'9'))
            for (int k = f.inicial; k <= f.exercicio; ++k) {
                const Moeda v = m.moeda(r, k);
                // A value of 150.00 becomes -150.00, while one already stored as -150.00 is kept
                // and does not turn positive.
                m.setMoeda(r, k, v < Moeda() ? v : -v);
            }
        // Zero will do in bimester 01, because somavalor then takes the year to date from the
        // bimester column.
        MatrizExercicio[r] = primeiro ? Moeda() : m.moeda(r, f.exercicio);
    }
    somavalor();
    GridServicos->setItemCount(m.linhas());
}

void frmAnexo1R::somavalor()
{
    try {
        auto& m = resumo().linhas;
        const CamposResumo f(resumo());
        const int n = m.linhas();
        const auto analitica = [&](int r) { return m.inteiro(r, f.analitica) != 0; };
        const auto totaliza = [&](int primeiro, int ultimo) {
            for (int s = 1; s <= n; ++s) {
                // Analytic lines keep their own values; a total line with a blank group matches no
                // code and gets zero.
                if (analitica(s)) continue;
                const QString grupo = m.texto(s, f.grupo).trimmed();
                for (int k = primeiro; k <= ultimo; ++k) {
                    Moeda total;
                    // Every total line adds the analytic lines directly, never other totals.
                    for (int a = 1; a <= n; ++a)
                        if (analitica(a) && pertence(m.texto(a, f.codigo), grupo)) total += m.moeda(a, k);
                    m.setMoeda(s, k, total);
                }
            }
        };
        totaliza(f.inicial, f.exercicio);
        const bool primeiro = contexto().BimReferencia.mid(4, 2) == u"01";
        // This writes the year to date on total lines too, over what the first pass put there, so
        // the column has to be totalled again afterwards. value(r) gives zero for a row
        // MatrizExercicio does not hold.
        for (int r = 1; r <= n; ++r) m.setMoeda(r, f.exercicio, primeiro ? m.moeda(r, f.bimestre) : MatrizExercicio.value(r));
        totaliza(f.exercicio, f.exercicio);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar soma valores."), ex);
    }
}

// Walks the previous bimester's rows and makes sure the open bimester has a row for each code and
// source. It can be repeated: a row that exists is updated, not inserted twice. All rows share one
// transaction, and an exception skips its confirmation.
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
            // SUM over no values is Null, which counts as zero here. In 201103 the sum covers
            // 201101 to 201103; the year test keeps out earlier exercises.
            const Moeda ateAgora = soma.campo(0).ehNulo() ? Moeda() : soma.campo(0).paraMoeda();
            // A new row inherits both forecasts and starts with nothing realised in the bimester.
            // An existing row keeps its updated forecast and bimester amount as typed; its initial
            // forecast and year to date are refreshed.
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
