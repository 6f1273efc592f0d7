/*
 * Answers money questions with queries on the context's body database, binding every value it
 * compares. SomaReceita matches one exact bimester, while the other two totals stay within the
 * current exercise by testing the first four characters of BimReferencia. SUM over no rows gives
 * Null, which becomes a default Moeda. SomaReceita lets a database failure reach its caller; the
 * other two hand it to MensagemErro and give a default Moeda.
 */
#include "Somas.h"

#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/db/ErroBanco.h"

#include <QRegularExpression>

using plataforma::db::ErroBanco;
using plataforma::db::Valor;

namespace {
// A LIKE pattern that matches every text beginning with `prefixo`, whatever it holds.
QString padraoPrefixo(const QString& prefixo)
{
    // The backslash goes first, otherwise the ones added for % and _ would be doubled. The prefix
    // "1_2" becomes "1\_2%", and the query must name the backslash in ESCAPE for this to work.
    QString p = prefixo;
    p.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return p + u'%';
}

// The number value of a text, or an error like the old platform's type mismatch.
double numero(const QString& t)
{
    // Whole numbers only, with an optional sign and blanks around: " 01 " gives 1, while "1.5" or
    // a text without digits throws.
    static const QRegularExpression re(QStringLiteral(R"(^\s*[+-]?\d+\s*$)"));
    if (!re.match(t).hasMatch())
        throw ErroBanco(13, QStringLiteral("Tipo incompatível: '%1'").arg(t), QStringLiteral("Tuvo"));
    return t.trimmed().toDouble();
}
}  // namespace

Moeda SomaReceita(const ContextoOrgao& contexto, const QString& bimReferencia, const QString& prefixo, int coluna)
{
    static const char* const colunas[] = {"ValorPrevistoInicial", "ValorPrevistoAtualizado", "ValorRealizadoBimestre",
                                          "ValorRealizadoExercicio"};
    // Columns count from 1, so 3 reads ValorRealizadoBimestre. A column name cannot be bound as a
    // value, so it is pasted in from this fixed list.
    if (coluna < 1 || coluna > 4) return Moeda();
    auto rs = contexto.BancoOrgao.consulta(
        QStringLiteral("SELECT SUM(%1) AS s FROM tabReceitaMovimento "
                       "WHERE BimReferencia = ? AND Codigo_tabReceitaCodigo LIKE ? ESCAPE '\\'")
            .arg(QString::fromLatin1(colunas[coluna - 1])),
        {Valor(bimReferencia), Valor(padraoPrefixo(prefixo))});
    const auto& v = rs.campo(0);
    return v.ehNulo() ? Moeda() : v.paraMoeda();
}

Moeda SaldoEmpenho(const ContextoOrgao& contexto, const QString& numeroEmpenho)
{
    try {
        const auto& banco = contexto.BancoOrgao;
        // Every bimester of this exercise counts; rows of earlier exercises that sit in the same
        // tables belong to other commitments that happen to share the number.
        const Valor exercicio(QStringLiteral(EXERCICIO_ATUAL));
        auto rs = banco.consulta(QStringLiteral("SELECT ValorEmpenhado FROM tabAnexo14Movimento "
                                                "WHERE NumeroEmpenho = ? AND substr(BimReferencia, 1, 4) = ?"),
                                 {Valor(numeroEmpenho), exercicio});
        // A commitment without a row in this exercise gives a default Moeda and no message; a Null
        // value goes to the handler below.
        if (rs.eof()) return Moeda();
        if (rs.campo(0).ehNulo())
            throw ErroBanco(94, QStringLiteral("Uso inválido de Nulo"), QStringLiteral("Tuvo"));
        const Moeda empenhado = rs.campo(0).paraMoeda();
        // An aggregate without GROUP BY gives exactly one row, so eof() is not tested. Each
        // statement must take the number first and the exercise second.
        const auto soma = [&](const QString& sql) {
            auto r = banco.consulta(sql, {Valor(numeroEmpenho), exercicio});
            return r.campo(0).ehNulo() ? Moeda() : r.campo(0).paraMoeda();
        };
        const Moeda pago = soma(QStringLiteral("SELECT SUM(ValorPago) AS totalpago FROM tabAnexo14Pagamentos "
                                               "WHERE NumeroEmpenho = ? AND substr(BimReferencia, 1, 4) = ?"));
        const Moeda anulado = soma(QStringLiteral("SELECT SUM(ValorAnulado) AS totalanul FROM tabAnexo14Anulacoes "
                                                  "WHERE NumeroEmpenho = ? AND substr(BimReferencia, 1, 4) = ?"));
        // An annulled payment counts when the payment it annuls does.
        const Moeda pagamentoAnulado = soma(QStringLiteral(
            "SELECT SUM(ap.ValorAnulacao) AS TotalAnulacao FROM tabAnexo14AnulacaoPagamento ap "
            "INNER JOIN tabAnexo14Pagamentos p ON ap.idPagamento = p.idPagamento "
            "WHERE p.NumeroEmpenho = ? AND substr(p.BimReferencia, 1, 4) = ?"));
        // With 1000 committed, 600 paid, 100 annulled and 50 of payments annulled: 1000 - 700 + 50
        // = 350.
        return empenhado - (pago + anulado) + pagamentoAnulado;
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao Tentar Obter Saldo."), e);
        return Moeda();
    }
}

Moeda SomaBimestresAnteriores(const ContextoOrgao& e, const QString& codigoLinha, const QString& fonte,
                              const QString& anexo)
{
    try {
        // Rows carried over from earlier exercises can sit in the same tables; only this
        // exercise's earlier bimesters count.
        const QString exercicio = QStringLiteral(EXERCICIO_ATUAL);
        // Compared as a number, so "01" also selects this branch; a text that is not a whole
        // number throws and ends in the handler.
        if (numero(anexo) == 1) {
            auto rs = e.BancoOrgao.consulta(
                QStringLiteral("SELECT SUM(ValorRealizadoBimestre) AS soma FROM tabReceitaMovimento "
                               "WHERE BimReferencia < ? AND substr(BimReferencia, 1, 4) = ? "
                               "AND Codigo_tabReceitaCodigo = ? AND Fonterecursos = ?"),
                {Valor(e.BimReferencia), Valor(exercicio), Valor(codigoLinha), Valor(fonte)});
            return rs.campo(0).ehNulo() ? Moeda() : rs.campo(0).paraMoeda();
        }
        if (anexo == u"11") {
            // The line code must be a whole number here, because campo is compared with an
            // integer; fonte plays no part.
            const qint64 campo = qint64(numero(codigoLinha));
            auto rs = e.BancoOrgao.consulta(
                QStringLiteral("SELECT SUM(nobimestre) AS soma FROM tabanexo11movimento "
                               "WHERE BimReferencia < ? AND substr(BimReferencia, 1, 4) = ? AND campo = ?"),
                {Valor(e.BimReferencia), Valor(exercicio), Valor(campo)});
            return rs.campo(0).ehNulo() ? Moeda() : rs.campo(0).paraMoeda();
        }
        // Any other whole number, such as "12", gives a default Moeda without a message.
        return Moeda();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao formatar valor."), ex);
        return Moeda();
    }
}
