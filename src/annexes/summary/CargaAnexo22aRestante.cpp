#include "CargaAnexo22a.h"

#include "annexes/comum/LeituraMoeda.h"
#include "annexes/comum/LinhasAnexo12.h"
#include "platform/db/Recordset.h"

using plataforma::db::Recordset;
using plataforma::db::Valor;

namespace resumo {

namespace {

QString celula22a(const char* arranjo, int indice) { return QStringLiteral("%1(%2)").arg(QLatin1String(arranjo)).arg(indice); }

// The four columns of the unpaid-commitments tab: inscription, cancellation, payment, balance.
const char* const ColunasRestos22a[] = {"lblrreo3a", "lblrreo3b", "lblrreo3c", "lblrreo3d"};

// Unpaid commitments by power: processed values in rows 2 to 6, non-processed in 7 to 11, the
// power's own rows for powers 1 to 4 only (the intra-budget ones count in the totals alone),
// row 1 the sum of rows 2 and 7.
void restosAPagar22a(FolhaAnexo22a& f, const ContextoOrgao& ctx)
{
    Recordset rs = ctx.BancoOrgao.consulta(
        QStringLiteral("SELECT Codigo_Poder, SUM(RPPInscritosExercRef) + SUM(RPPInscritosExercAnt), SUM(RPPCancelados), "
                       "SUM(RPPPagos), SUM(RPPAPagar), SUM(RPNPInscritos), SUM(RPNPCancelados), SUM(RPNPPagos), "
                       "SUM(RPNPAPagar) FROM tabAnexo07Movimento WHERE BimReferencia = ? GROUP BY Codigo_Poder"),
        {ctx.BimReferencia});
    if (rs.eof()) return;
    for (const char* coluna : ColunasRestos22a) {
        f.defineValor(celula22a(coluna, 2), Moeda());
        f.defineValor(celula22a(coluna, 7), Moeda());
    }
    for (; !rs.eof(); rs.proximo()) {
        Moeda valores[8];
        for (int i = 0; i < 8; ++i) {
            valores[i] = comum::MoedaGuardada(rs.campo(i + 1));
            const QString total = celula22a(ColunasRestos22a[i % 4], i < 4 ? 2 : 7);
            f.defineValor(total, f.valor(total) + valores[i]);
        }
        const QString poder = rs.campo(0).paraTexto();
        static const QStringList poderes{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        const int p = int(poderes.indexOf(poder));
        if (p < 0) continue;
        for (int i = 0; i < 8; ++i) f.defineValor(celula22a(ColunasRestos22a[i % 4], (i < 4 ? 3 : 8) + p), valores[i]);
    }
    for (const char* coluna : ColunasRestos22a)
        f.defineValor(celula22a(coluna, 1), f.valor(celula22a(coluna, 2)) + f.valor(celula22a(coluna, 7)));
}

// Credit operations (Anexo 08 line 1) and capital expenditure (line 2, the line headed
// "DESPESA DE CAPITAL").
void operacoesDeCredito22a(FolhaAnexo22a& f, const ContextoOrgao& ctx)
{
    const struct {
        int campo;
        const char* apurado;
        const char* saldo;
    } linhas[] = {{1, "lblrreo4b(4)", "lblrreo4c(4)"}, {2, "lblrreo4b(5)", "lblrreo4c(5)"}};
    for (const auto& l : linhas) {
        const Recordset rs = ctx.BancoOrgao.consulta(QStringLiteral("SELECT SUM(AteBimAtual), SUM(Saldo) FROM tabAnexo08Movimento "
                                                                    "WHERE BimReferencia = ? AND Campo = ?"),
                                                     {ctx.BimReferencia, l.campo});
        for (int i = 0; i < 2; ++i) {
            const Valor& v = rs.campo(i);
            f.defineValor(QString::fromLatin1(i == 0 ? l.apurado : l.saldo), v.ehNulo() ? Moeda() : v.paraMoeda());
        }
    }
}

// The actuarial projection of the reference year, the tenth and the twentieth after it.
void projecaoAtuarial22a(FolhaAnexo22a& f, const ContextoOrgao& ctx)
{
    const int ano = ctx.BimReferencia.left(4).toInt();
    Recordset rs = ctx.BancoOrgao.consulta(
        QStringLiteral("SELECT Exercicio, RecValor, DespValor, RecValor - DespValor FROM tabAnexo09Movimento "
                       "WHERE BimReferencia = ? AND Exercicio IN (?, ?, ?) ORDER BY Seq"),
        {ctx.BimReferencia, ano, ano + 10, ano + 20});
    for (; !rs.eof(); rs.proximo()) {
        const qint64 exercicio = rs.campo(0).paraInteiro();
        const char* coluna = exercicio == ano ? "lblrreo5a" : exercicio == ano + 10 ? "lblrreo5b" : "lblrreo5c";
        for (int linha = 2; linha <= 4; ++linha)
            f.defineValor(celula22a(coluna, linha), comum::MoedaGuardada(rs.campo(linha - 1)));
    }
}

// Sale of assets: Anexo 10 lines 2 and 5.
void alienacaoDeAtivos22a(FolhaAnexo22a& f, const ContextoOrgao& ctx)
{
    Recordset rs = ctx.BancoOrgao.consulta(QStringLiteral("SELECT Campo, BDF, Saldo FROM tabAnexo10Movimento "
                                                          "WHERE BimReferencia = ? AND Campo IN (2, 5) ORDER BY Campo"),
                                           {ctx.BimReferencia});
    for (; !rs.eof(); rs.proximo()) {
        const int linha = rs.campo(0).paraInteiro() == 2 ? 6 : 7;
        f.defineValor(celula22a("lblrreo5b", linha), comum::MoedaGuardada(rs.campo(1)));
        f.defineValor(celula22a("lblrreo5c", linha), comum::MoedaGuardada(rs.campo(2)));
    }
}

// The health minimum: the state government reads Anexo 12 lines 28 and 30, every other body
// lines 31 and 33. The minimum of 15 is written only with the applied percentage.
void saude22a(FolhaAnexo22a& f, const ContextoOrgao& ctx)
{
    // The own-expenditure total and the participation line, where the Anexo 12 window stores
    // them for this body's catalogue: 32 and 34 for a municipal executive, 31 and 33 for any
    // other body (the state government included).
    const int linhaValor = comum::LinhaTotalDespesasPropriasAnexo12(ctx.Perfil);
    const int linhaPercentual = comum::LinhaParticipacaoAnexo12(ctx.Perfil);
    Recordset rs = ctx.BancoOrgao.consulta(QStringLiteral("SELECT Campo, ateoBimestre, porcentagem FROM tabAnexo12Movimento "
                                                          "WHERE BimReferencia = ? AND Campo >= 24 ORDER BY Campo"),
                                           {ctx.BimReferencia});
    for (; !rs.eof(); rs.proximo()) {
        const qint64 campo = rs.campo(0).paraInteiro();
        if (campo == linhaPercentual) {
            f.define(QStringLiteral("lblrreo5b(8)"), QStringLiteral("15,00"));
            if (rs.campo(2).ehNulo()) comum::MoedaGuardada(rs.campo(2));  // an empty percentage stops the load
            f.defineValor(QStringLiteral("lblrreo5c(8)"), Moeda::deDouble(rs.campo(2).paraReal()));
        } else if (campo == linhaValor) {
            f.defineValor(QStringLiteral("lblrreo5a(8)"), comum::MoedaGuardada(rs.campo(1)));
        }
    }
}

// Continued expenditure from public-private partnerships: the first year column of Anexo 39,
// without the row that holds the net current revenue, and its share of that revenue.
void parceriasPublicoPrivadas22a(FolhaAnexo22a& f, const ContextoOrgao& ctx)
{
    const Recordset rs = ctx.BancoOrgao.consulta(QStringLiteral("SELECT SUM(Ano0) FROM tabAnexo39Movimento WHERE BimReferencia = ? "
                                                                "AND despesa <> 'Receita Corrente Liquida(RCL)'"),
                                                 {ctx.BimReferencia});
    f.defineValor(QStringLiteral("lblrreo5c(9)"), rs.campo(0).ehNulo() ? Moeda() : rs.campo(0).paraMoeda());
    const Moeda rcl = f.valor(QStringLiteral("lblrreo2c(1)"));
    if (rcl.zero()) return;
    f.defineValor(QStringLiteral("lblrreo5b(9)"),
                  Moeda::deDouble(100 * f.valor(QStringLiteral("lblrreo5c(9)")).paraDouble() / rcl.paraDouble()));
}

}  // namespace

void CarregaDemaisLinhas22a(FolhaAnexo22a& f, const ContextoOrgao& ctx)
{
    restosAPagar22a(f, ctx);
    operacoesDeCredito22a(f, ctx);
    projecaoAtuarial22a(f, ctx);
    alienacaoDeAtivos22a(f, ctx);
    saude22a(f, ctx);
    parceriasPublicoPrivadas22a(f, ctx);
}

}  // namespace resumo
