#include "CargaAnexo22a.h"

#include "annexes/comum/LeituraMoeda.h"
#include "platform/db/Recordset.h"

using plataforma::db::Recordset;
using plataforma::db::Valor;

namespace resumo {

namespace {

// A sum over the bimester's rows: no row counted (Null) shows "0,00".
Moeda somaOuZero22a(const Valor& v) { return v.ehNulo() ? Moeda() : v.paraMoeda(); }

// A stored percentage (a floating-point column): an empty one stops the load, as a stored
// amount does.
double percentualGuardado22a(const Valor& v)
{
    if (v.ehNulo()) comum::MoedaGuardada(v);  // throws "Uso inválido de Null"
    return v.paraReal();
}

// Deficit or surplus of one column: revenue realised plus the balance of earlier years against
// the expenditure liquidated; equality is a surplus of 0,00. Only the line that applies is set.
void superavitOuDeficit22a(FolhaAnexo22a& f, QChar coluna)
{
    const auto nome = [coluna](int linha) { return QStringLiteral("lblrreo1%1(%2)").arg(coluna).arg(linha); };
    const Moeda receita = f.valor(nome(3)) + f.valor(QStringLiteral("txt1") + coluna + u'4');
    const Moeda liquidada = f.valor(nome(9));
    if (receita >= liquidada) f.defineValor(nome(10), receita - liquidada);
    else f.defineValor(nome(5), liquidada - receita);
}

// The education lines of Anexo 11 for one row, by line and by the body's kind.
void linhaEducacao22a(FolhaAnexo22a& f, const Recordset& rs, bool municipal)
{
    const qint64 campo = rs.campo(0).paraInteiro();
    const auto ateo = [&rs] { return comum::MoedaGuardada(rs.campo(1)); };
    if (municipal) {
        switch (campo) {
        case 99: f.defineValor(QStringLiteral("lblrreo4a(1)"), ateo()); break;
        case 100: f.define(QStringLiteral("lblrreo4c(1)"), TextoValor(ateo()) + u'%'); break;
        case 66: f.defineValor(QStringLiteral("lblrreo4a(2)"), ateo()); break;
        case 76: f.define(QStringLiteral("lblrreo4c(2)"), TextoValor(ateo()) + u'%'); break;
        default: break;
        }
        return;
    }
    switch (campo) {
    case 31: f.defineValor(QStringLiteral("lblrreo4a(1)"), ateo()); break;
    case 79: {
        // The applied percentage without "%", then the base becomes that share of itself,
        // written as a plain decimal number.
        f.defineValor(QStringLiteral("lblrreo4c(1)"), Moeda::deDouble(percentualGuardado22a(rs.campo(2))));
        const double base = f.valor(QStringLiteral("lblrreo4a(1)")).paraDouble();
        const double percentual = f.valor(QStringLiteral("lblrreo4c(1)")).paraDouble();
        f.define(QStringLiteral("lblrreo4a(1)"), TextoDecimal(percentual / 100 * base));
        break;
    }
    case 52: f.defineValor(QStringLiteral("lblrreo4a(2)"), ateo()); break;
    case 59: f.define(QStringLiteral("lblrreo4c(2)"), TextoValor(ateo()) + u'%'); break;
    case 48: {
        // The Union's complement against its fixed minimum of three million.
        f.defineValor(QStringLiteral("lblrreo4a(3)"), ateo());
        f.define(QStringLiteral("lblrreo4c(3)"),
                 TextoPercentual(100 * f.valor(QStringLiteral("lblrreo4a(3)")).paraDouble() / 3000000.0));
        break;
    }
    default: break;
    }
}

// A result against its goal, as a percentage, when the goal box does not read "0,00".
void razaoDaMeta22a(FolhaAnexo22a& f, const QString& resultado, const QString& meta, const QString& razao)
{
    if (f.texto(meta) == u"0,00") return;
    f.define(razao, TextoPercentual(f.valor(resultado).paraDouble() / f.valor(meta).paraDouble() * 100));
}

}  // namespace

void CarregaLinhasOrcamento22a(FolhaAnexo22a& f, const ContextoOrgao& ctx)
{
    const auto& banco = ctx.BancoOrgao;
    const QList<Valor> bim{ctx.BimReferencia};

    // 1. Revenue of the bimester, deductions (codes beginning with "9") left out.
    {
        const Recordset rs = banco.consulta(
            QStringLiteral("SELECT SUM(ValorPrevistoInicial), SUM(ValorPrevistoAtualizado), SUM(ValorRealizadoBimestre), "
                           "SUM(ValorRealizadoExercicio) FROM tabReceitaMovimento WHERE BimReferencia = ? "
                           "AND substr(Codigo_tabReceitaCodigo, 1, 1) <> '9'"),
            bim);
        f.defineValor(QStringLiteral("lblrreo1b(1)"), somaOuZero22a(rs.campo(0)));
        f.defineValor(QStringLiteral("lblrreo1b(2)"), somaOuZero22a(rs.campo(1)));
        f.defineValor(QStringLiteral("lblrreo1a(3)"), somaOuZero22a(rs.campo(2)));
        f.defineValor(QStringLiteral("lblrreo1b(3)"), somaOuZero22a(rs.campo(3)));
    }
    // 2. The balances of earlier years as last saved.
    {
        const Recordset rs = banco.consulta(QStringLiteral("SELECT SaldoExercicioAnteNoBim, SaldoExercicioAnteAteBim "
                                                           "FROM tabAnexo22aMovimento WHERE BimReferencia = ?"),
                                            bim);
        if (!rs.eof()) {
            f.defineValor(QStringLiteral("txt1a4"), comum::MoedaGuardada(rs.campo(0)));
            f.defineValor(QStringLiteral("txt1b4"), comum::MoedaGuardada(rs.campo(1)));
        }
    }
    // 3. Expenditure of the bimester, read in one pass over its rows: the same sums give the
    // totals of all functions of step 5.
    const Recordset despesa = banco.consulta(
        QStringLiteral("SELECT SUM(ValorDotInicial), SUM(ValorDotAtualizada), SUM(ValorEmpBimestre), "
                       "SUM(ValorEmpExercicio), SUM(ValorLiqBimestre), SUM(ValorLiqExercicio) "
                       "FROM tabDespesaMovimento WHERE BimReferencia = ?"),
        bim);
    {
        const char* const destinos[] = {"lblrreo1b(6)", "lblrreo1b(7)", "lblrreo1a(8)",
                                        "lblrreo1b(8)", "lblrreo1a(9)", "lblrreo1b(9)"};
        for (int i = 0; i < 6; ++i) f.defineValor(QString::fromLatin1(destinos[i]), somaOuZero22a(despesa.campo(i)));
    }
    // 4. Deficit or surplus, each column on its own.
    superavitOuDeficit22a(f, u'a');
    superavitOuDeficit22a(f, u'b');
    // 5. Expenditure by function: the totals of all functions (committed and settled, in the
    // bimester and up to it).
    {
        const struct {
            int campo;
            const char* destino;
        } totais[] = {{2, "lblrreo1a(11)"}, {4, "lblrreo1a(12)"}, {3, "lblrreo1b(11)"}, {5, "lblrreo1b(12)"}};
        for (const auto& t : totais) f.defineValor(QString::fromLatin1(t.destino), somaOuZero22a(despesa.campo(t.campo)));
    }
    // 6. Net current revenue: line 3 of Anexo 03 under the twelve months that end with the
    // bimester (the month text matched without regard to letter case).
    {
        const Recordset rs = banco.consulta(
            QStringLiteral("SELECT Valor FROM tabAnexo03Movimento WHERE Campo = '3' AND AnoMes = ?"),
            {QStringLiteral("tot0") + ctx.BimReferencia.right(1)});
        if (!rs.eof()) f.defineValor(QStringLiteral("lblrreo2c(1)"), comum::MoedaGuardada(rs.campo(0)));
    }
    // 7. Education minimums, in line order (the MDE base is on the sheet before its share).
    {
        Recordset rs = banco.consulta(QStringLiteral("SELECT Campo, ateoBimestre, Percentual FROM tabAnexo11Movimento "
                                                     "WHERE BimReferencia = ? ORDER BY Campo"),
                                      bim);
        for (; !rs.eof(); rs.proximo()) linhaEducacao22a(f, rs, ctx.Perfil.executivoMunicipal());
    }
    // 8. Pension regime, one query per line; a missing line keeps its captions.
    {
        const struct {
            int campo;
            const char* noBimestre;
            const char* ateoBimestre;
        } linhas[] = {{27, "lblrreo2b(3)", "lblrreo2c(3)"}, {45, "lblrreo2b(4)", "lblrreo2c(4)"},
                      {46, "lblrreo2b(5)", "lblrreo2c(5)"}};
        for (const auto& l : linhas) {
            const Recordset rs = banco.consulta(QStringLiteral("SELECT NoBimestre, ateoBimestre FROM tabAnexo04Movimento "
                                                               "WHERE BimReferencia = ? AND Campo = ?"),
                                                {ctx.BimReferencia, l.campo});
            if (rs.eof()) continue;
            f.defineValor(QString::fromLatin1(l.noBimestre), comum::MoedaGuardada(rs.campo(0)));
            f.defineValor(QString::fromLatin1(l.ateoBimestre), comum::MoedaGuardada(rs.campo(1)));
        }
    }
    // 9. Nominal result (line 10) against its goal (line 20).
    {
        Recordset rs = banco.consulta(QStringLiteral("SELECT Campo, BimAtual FROM tabAnexo05Movimento "
                                                     "WHERE BimReferencia = ? AND Campo >= 10 ORDER BY Campo"),
                                      bim);
        for (; !rs.eof(); rs.proximo()) {
            const qint64 campo = rs.campo(0).paraInteiro();
            if (campo == 10) {
                f.defineValor(QStringLiteral("lblrreo2b(6)"), comum::MoedaGuardada(rs.campo(1)));
            } else if (campo == 20) {
                f.defineValor(QStringLiteral("txtrreo5a"), comum::MoedaGuardada(rs.campo(1)));
                razaoDaMeta22a(f, QStringLiteral("lblrreo2b(6)"), QStringLiteral("txtrreo5a"), QStringLiteral("lblrreo2c(6)"));
            }
        }
    }
    // 10. Primary result (line 41) against its goal (line 43); the ratio is worked out once more
    // after the last row, so it holds whatever the order of the rows.
    {
        Recordset rs = banco.consulta(QStringLiteral("SELECT Campo, ateBimAnoAtual FROM tabAnexo06Movimento "
                                                     "WHERE BimReferencia = ? AND Campo >= 37 ORDER BY Campo"),
                                      bim);
        const QString b = QStringLiteral("lblrreo2b(7)"), a = QStringLiteral("txtrreo6a"), r = QStringLiteral("lblrreo2c(7)");
        for (; !rs.eof(); rs.proximo()) {
            const qint64 campo = rs.campo(0).paraInteiro();
            if (campo == 41) {
                f.defineValor(b, comum::MoedaGuardada(rs.campo(1)));
            } else if (campo == 43) {
                f.defineValor(a, comum::MoedaGuardada(rs.campo(1)));
                razaoDaMeta22a(f, b, a, r);
            }
        }
        razaoDaMeta22a(f, b, a, r);
    }
}

void carregadados(FolhaAnexo22a& folha, const ContextoOrgao& contexto)
{
    CarregaLinhasOrcamento22a(folha, contexto);
    CarregaDemaisLinhas22a(folha, contexto);
}

}  // namespace resumo
