/*
 * Stores the sheet through one shared helper that deletes the bimester's scratch row and inserts a
 * new one. The caller hands that helper a function giving the text of a column, so the two entry
 * points differ in how a cell becomes text: as shown on the sheet, or as a plain number. The save
 * also stores the two balances, which it reads as money before the first write.
 */
#include "GravacaoAnexo22a.h"

#include "core/Conversoes.h"
#include "core/LeituraValor.h"
#include "platform/db/Transacao.h"

#include <functional>

using plataforma::db::Valor;

namespace resumo {

namespace {

// Replaces the bimester's scratch row: the texts of the 111 cells in the columns' order.
void reescreveTemp22a(const ContextoOrgao& ctx, const std::function<QString(const ColunaTemp22a&)>& texto)
{
    static const QString insere = [] {
        // BimReferencia leads both this column list and the value list below, and both loops walk
        // ColunasTemp22a(); that shared order is what pairs a placeholder with its text.
        QStringList colunas{QStringLiteral("BimReferencia")}, marcas{QStringLiteral("?")};
        for (const ColunaTemp22a& c : ColunasTemp22a()) {
            colunas << u'"' + c.coluna + u'"';
            marcas << QStringLiteral("?");
        }
        return QStringLiteral("INSERT INTO tabAnexo22aTemp (%1) VALUES (%2)")
            .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    }();
    QList<Valor> valores{ctx.BimReferencia};
    for (const ColunaTemp22a& c : ColunasTemp22a()) valores << texto(c);
    ctx.BancoOrgao.executa(QStringLiteral("DELETE FROM tabAnexo22aTemp WHERE BimReferencia = ?"), {ctx.BimReferencia});
    ctx.BancoOrgao.executa(insere, valores);
}

// Tells boxes from labels by the control name's prefix, so the locked boxes txtrreo5a and
// txtrreo6a count as boxes too.
bool ehCaixa22a(const QString& controle) { return controle.startsWith(u"txt"); }

}  // namespace

void GravaAnexo22a(const FolhaAnexo22a& f, const ContextoOrgao& ctx)
{
    // A blank balance counts as unreadable here, so it stops the save before the scratch row is
    // touched.
    const Moeda noBimestre = LeValorOuFalha(f.texto(QStringLiteral("txt1a4")), ValorVazio::Ilegivel);
    const Moeda ateBimestre = LeValorOuFalha(f.texto(QStringLiteral("txt1b4")), ValorVazio::Ilegivel);

    // The scratch row as the sheet shows it; what a user typed has its apostrophes turned.
    reescreveTemp22a(ctx, [&f](const ColunaTemp22a& c) {
        const QString t = f.texto(c.controle);
        return ehCaixa22a(c.controle) ? TrocaApostrofo(t) : t;
    });

    // Opened after the scratch row is rewritten, so that row stays replaced even when the balances
    // fail.
    plataforma::db::Transacao t(ctx.BancoOrgao);
    ctx.BancoOrgao.executa(QStringLiteral("DELETE FROM tabAnexo22aMovimento WHERE BimReferencia = ?"), {ctx.BimReferencia});
    ctx.BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo22aMovimento (BimReferencia, SaldoExercicioAnteNoBim, "
                                          "SaldoExercicioAnteAteBim) VALUES (?, ?, ?)"),
                           {ctx.BimReferencia, noBimestre, ateBimestre});
    t.confirma();
}

void ReescreveTemp22a(const FolhaAnexo22a& f, const ContextoOrgao& ctx)
{
    reescreveTemp22a(ctx, [&f](const ColunaTemp22a& c) {
        const QString t = f.texto(c.controle);
        // An unreadable cell does not stop the rewrite: the columns after it are still converted.
        if (const auto v = LeValor(t, LeituraValor::Exibicao)) return FormaNumerica(*v);
        // The report then prints what the sheet showed rather than an amount nobody typed.
        MensagemValorIlegivel(t);
        return t;
    });
}

}  // namespace resumo
