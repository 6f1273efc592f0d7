// Commitments and payments (Anexo 14): complete records, balanced commitments, commitments
// above the tender-free limit covered by a tender, invoice numbers on payments, and
// commitments in the bimester.
#include "CriticasComum.h"

#include "core/Validacoes.h"
#include "core/PerfilOrgao.h"

#include <QRegularExpression>

using plataforma::db::Valor;

namespace {
// Rules 1 to 4: each record of the bimester handed, as texts, to its validation rule. The body
// database keeps, in a partial index per table, the records that the rule could refuse; the
// check asks with that index's own condition and so reads only those (the rule then decides).
struct RegraCampos {
    const char* tabela;
    const char* colunas;  // in the order the validation rule takes them
    const char* indice;   // partial index of the records the rule could refuse
    const char* anexo;
    const char* item;
    const char* solucao;
    bool (*valida)(const QStringList& v);
};
// clang-format off
const RegraCampos RegrasCampos14[] = {
    {"tabAnexo14Movimento",
     "NumeroEmpenho, NumeroProcesso, Tipo, ElementoDespesa, FonteRecurso, TipoDocumento, NumeroDocumento, "
     "NomeCredor, DataEmpenho, ValorEmpenhado", "idxAnexo14MovimentoSuspeitos",
     "XIV - Empenhos", "Empenho: {NumeroEmpenho}", "Preencha os Dados do Empenho Corretamente ",
     [](const QStringList& v) { return ValidaEmpenho(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]); }},
    {"tabAnexo14Pagamentos",
     "NumeroEmpenho, NumeroOBCheque, DataPagamento, SerieNotaFiscal, NumeroNotaFiscal, DataEmissaoNFiscal, "
     "CodValidacaoNotaFiscal, ValorPago, DocCredor, idContaCorrente", "idxAnexo14PagamentosSuspeitos",
     "XIV - Pagamentos", "Pagamento: {NumeroOBCheque}", "Preencha os Dados do Pagamento Corretamente ",
     [](const QStringList& v) { return ValidaPagamento(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]); }},
    {"tabAnexo14Anulacoes", "NumeroEmpenho, NotaAnulacao, ValorAnulado, DataAnulacao", "idxAnexo14AnulacoesSuspeitas",
     "XIV - Anulação de Empenhos", "Anulação: {NotaAnulacao}", "Preencha os Dados da Anulação Corretamente ",
     [](const QStringList& v) { return ValidaAnulacaoEmpenho(v[0], v[1], v[2], v[3]); }},
    {"tabAnexo14AnulacaoPagamento", "NumeroOBCheque, NotaAnulacao, ValorAnulacao, DataAnulacao",
     "idxAnexo14AnulacaoPagamentoSuspeitas",
     "XIV - Anulação de Pagamentos", "Anulação: {NotaAnulacao}", "Preencha os Dados da Anulação Corretamente ",
     [](const QStringList& v) { return ValidaAnulacaoPagamento(v[0], v[1], v[2], v[3]); }},
};
// clang-format on

// The condition of a partial index, as the body database holds it; empty when the database
// lacks the index (every record is then read).
QString condicaoDoIndice(const char* indice)
{
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"),
                                           {Valor(QString::fromLatin1(indice))});
    if (rs.eof()) return {};
    static const QRegularExpression onde(QStringLiteral("\\bWHERE\\b"), QRegularExpression::CaseInsensitiveOption);
    const QString sql = rs.campo(0).paraTexto();
    const auto m = onde.match(sql);
    return m.hasMatch() ? sql.mid(m.capturedEnd()).trimmed() : QString();
}
}  // namespace

void Criticas::Critica14()
{
    protege(textoErroAnexo(QStringLiteral("14")), [this] {
        auto& e = estado();
        const Valor bimestre(e.BimReferencia);
        qint64 encontrados = 0;

        for (const RegraCampos& r : RegrasCampos14) {
            QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ?")
                              .arg(QLatin1String(r.colunas), QLatin1String(r.tabela));
            if (const QString suspeitos = condicaoDoIndice(r.indice); !suspeitos.isEmpty())
                sql += QStringLiteral(" AND (") + suspeitos + u')';
            encontrados += regraValidacao(sql, r.valida, QString::fromUtf8(r.anexo), r.item, QString::fromUtf8(r.solucao));
        }

        // Rule 5: paid plus annulled never above committed plus payments annulled, counting the
        // children of this exercise up to the open bimester (a child may come after its
        // commitment). Earlier exercises' rows belong to other commitments that share the number.
        const QList<Valor> periodo{Valor(e.BimReferencia.left(4) + QStringLiteral("01")), bimestre};
        for (auto rs = e.BancoOrgao.consulta(
                 QStringLiteral(
                     "SELECT NumeroEmpenho FROM (SELECT m.NumeroEmpenho, m.ValorEmpenhado AS TotalEmpenhado, "
                     "(SELECT SUM(p.ValorPago) FROM tabAnexo14Pagamentos p WHERE p.NumeroEmpenho = m.NumeroEmpenho "
                     "AND p.BimReferencia BETWEEN ?1 AND ?2) AS TotalPago, "
                     "(SELECT SUM(a.ValorAnulado) FROM tabAnexo14Anulacoes a WHERE a.NumeroEmpenho = m.NumeroEmpenho "
                     "AND a.BimReferencia BETWEEN ?1 AND ?2) AS TotalAnulado, "
                     "(SELECT SUM(ap.ValorAnulacao) FROM tabAnexo14AnulacaoPagamento ap "
                     "JOIN tabAnexo14Pagamentos p ON p.idPagamento = ap.idPagamento "
                     "WHERE p.NumeroEmpenho = m.NumeroEmpenho AND substr(p.BimReferencia, 1, 4) = substr(?1, 1, 4) "
                     "AND ap.BimReferencia BETWEEN ?1 AND ?2) AS TotalAnuladoPagto "
                     "FROM tabAnexo14Movimento m WHERE m.BimReferencia = ?2) "
                     "WHERE COALESCE(TotalPago, 0) + COALESCE(TotalAnulado, 0) > "
                     "COALESCE(TotalEmpenhado, 0) + COALESCE(TotalAnuladoPagto, 0)"),
                 periodo);
             !rs.eof(); rs.proximo()) {
            ++encontrados;
            adiciona(QStringLiteral("XIV - Empenhos/Pagamentos/Anulações"),
                     QStringLiteral("Empenho: ") + textoColuna(rs, QStringLiteral("NumeroEmpenho")),
                     QStringLiteral(" - Soma de pagamentos e anulações maior que o valor empenhado."),
                     QStringLiteral("Corriga o valor pago ou o valor anulado no bimestre."));
        }

        // Rule 6: above the limit, on an element that needs a tender, and no tender's process
        // contains the commitment's.
        const bool indireta = PerfilOrgao::atual().administracaoIndireta();
        const Moeda limite = Moeda::deCentavos(indireta ? 1600000 : 800000);
        const BuscaTrecho licitacoes = processosLicitacao();
        for (auto rs = e.BancoOrgao.consulta(
                 QStringLiteral("SELECT NumeroEmpenho, ValorEmpenhado, ProcessoLicitacao FROM tabAnexo14Movimento "
                                "WHERE BimReferencia = ? AND ValorEmpenhado > ? AND ElementoDespesa IS NOT NULL "
                                "AND substr(ElementoDespesa, 1, 2) NOT IN ('31', '32', '33', '36', '37', '38', '39') "
                                "AND substr(ElementoDespesa, 5, 2) NOT IN ('14', '51', '71', '77', '91')"),
                 {bimestre, Valor(limite)});
             !rs.eof(); rs.proximo()) {
            if (licitacoes.contem(textoLicitacao(rs.campo(QStringLiteral("ProcessoLicitacao"))))) continue;
            ++encontrados;
            adiciona(QStringLiteral("XIII - Licitações / XIV - Empenhos"),
                     QStringLiteral("Empenho: ") + textoColuna(rs, QStringLiteral("NumeroEmpenho")),
                     QStringLiteral(" - Valor do empenho (") +
                         rs.campo(QStringLiteral("ValorEmpenhado")).paraMoeda().formatado(2) +
                         QStringLiteral(") maior que R$") + limite.formatadoFixo(2) +
                         QStringLiteral(" s/ processo de licitação"),
                     QStringLiteral("Verif. empenhos e cadastrar licitação destes."));
        }

        // Rule 7: a payment without invoice number, on an element that needs one (the condition on
        // the invoice number is written as the index of such payments has it).
        for (auto rs = e.BancoOrgao.consulta(
                 QStringLiteral("SELECT m.NumeroEmpenho FROM tabAnexo14Pagamentos p "
                                "JOIN tabAnexo14Movimento m ON m.NumeroEmpenho = p.NumeroEmpenho "
                                "WHERE p.BimReferencia = ? AND (p.NumeroNotaFiscal IS NULL OR p.NumeroNotaFiscal = '') "
                                "AND m.ElementoDespesa IS NOT NULL AND substr(m.ElementoDespesa, 2, 1) NOT IN ('5', '6') "
                                "AND substr(m.ElementoDespesa, 1, 2) NOT IN ('31', '32', '99') "
                                "AND substr(m.ElementoDespesa, 5, 2) IN ('30', '32', '37', '39', '51', '52', '62')"),
                 {bimestre});
             !rs.eof(); rs.proximo()) {
            ++encontrados;
            adiciona(QStringLiteral("XIV - Empenhos"),
                     QStringLiteral("Empenho: ") + textoColuna(rs, QStringLiteral("NumeroEmpenho")),
                     QStringLiteral(" - Pagamento sem número de nota fiscal"),
                     QStringLiteral("Verif. pagamentos e registrar o nº da nota fiscal."));
        }

        // Rule 8: only commitments count as the annex's data.
        if (encontrados == 0 && !temMovimento(QStringLiteral("tabAnexo14Movimento")) &&
            !prossegueSemMovimento(QStringLiteral("14")))
            adiciona(QStringLiteral("XIV - Licitações"), {}, QStringLiteral("Movimento do Anexo 14 não informado."),
                     QStringLiteral("Digitar informações do Anexo XIV."));
    });
}
