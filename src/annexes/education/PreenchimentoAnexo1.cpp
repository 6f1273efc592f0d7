#include "PreenchimentoAnexo1.h"

#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"

#include <array>
#include <initializer_list>

using plataforma::db::Banco;
using plataforma::db::ErroBanco;
using plataforma::db::Recordset;
using plataforma::db::Valor;

namespace educacao {

namespace {

// The revenue rules, tried in this order; the first that matches the code takes the row. A
// prefix rule compares the first characters; any other compares the whole code as stored, so
// a longer code, or one with a blank before it, matches none. The transfers of rules 5 to 8
// go 85 % to their own campo and 15 % to campo 12.
struct RegraReceita {
    bool prefixo;
    std::initializer_list<const char*> codigos;
    int campo;
    bool quinzeParaDoze;
};
const RegraReceita RegrasReceitaEducacao[] = {
    {true, {"111"}, 3, false},
    {true, {"1911"}, 4, false},
    {true, {"1931"}, 5, false},
    {true, {"1913"}, 6, false},
    {false, {"17210102"}, 8, true},
    {false, {"17210901"}, 9, true},
    {false, {"17220101"}, 10, true},
    {false, {"17220104", "17210112"}, 11, true},
    {false, {"17210105"}, 13, false},
    {false, {"17210132"}, 14, false},
    {false, {"17220102"}, 15, false},
    {false, {"17240100"}, 18, false},
    {false, {"17240200"}, 19, false},
    {false, {"17213500"}, 21, false},
    {false, {"17610200", "17620200"}, 23, false},
    {false, {"21140100", "21230100", "21230200"}, 24, false},
};

// The fill's own totals of the revenue campos, in order; a negative term subtracts.
struct TotalPreenchimento {
    int alvo;
    std::initializer_list<int> termos;
};
const TotalPreenchimento TotaisPreenchimento[] = {
    {2, {3, 4, 5, 6}},
    {7, {8, 9, 10, 11, 12, 13, 14, 15}},
    {1, {2, 7}},
    {17, {18, 19}},
    {16, {17, 20, 21, 23, 24, 25}},
    {26, {1, 16, -12}},
};

// Inicial, Atualizada, NoBimestre, ateoBimestre of one campo.
using Valores = std::array<Moeda, 4>;

const RegraReceita* regraDoCodigo(const Valor& codigo)
{
    if (codigo.ehNulo()) return nullptr;
    const QString c = codigo.paraTexto();
    for (const RegraReceita& r : RegrasReceitaEducacao)
        for (const char* alvo : r.codigos) {
            const QString a = QString::fromLatin1(alvo);
            if (r.prefixo ? c.startsWith(a) : c == a) return &r;
        }
    return nullptr;
}

// The campo an education expenditure row of this subfunction goes to (0: none): "361" to
// "367" to 52 to 58, any code that does not begin with "36" to 59.
int campoDaSubfuncao(const Valor& subfuncao)
{
    if (subfuncao.ehNulo()) return 0;
    const QString s = subfuncao.paraTexto();
    for (int i = 1; i <= 7; ++i)
        if (s == QStringLiteral("36%1").arg(i)) return 51 + i;
    return s.left(2) != u"36" ? 59 : 0;
}

// The four amounts of a row that joins a campo: an empty amount cannot be added.
Valores valoresDaLinha(const Recordset& rs, std::initializer_list<const char*> colunas)
{
    Valores v;
    int i = 0;
    for (const char* coluna : colunas) {
        const Valor& campo = rs.campo(QString::fromLatin1(coluna));
        if (campo.ehNulo())
            throw ErroBanco(94, QStringLiteral("Uso inválido de Nulo (%1)").arg(QString::fromLatin1(coluna)),
                            QStringLiteral("Tuvo"));
        v[size_t(i++)] = campo.paraMoeda();
    }
    return v;
}

void adiciona(Valores& celula, const Valores& valor, int porCento)
{
    for (size_t i = 0; i < celula.size(); ++i) celula[i] = SomaParcela(celula[i], valor[i], porCento);
}

void gravaCampo(const Banco& banco, const QString& bimestre, int campo, const Valores& v)
{
    banco.executa(QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, Inicial, Atualizada, "
                                 "NoBimestre, ateoBimestre, Percentual) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {bimestre, campo, v[0], v[1], v[2], v[3], Valor(PercentualArredondado(v[3], v[1]))});
}

// Rounds a count of millionths half away from zero to a count of cents.
qint64 centavosDeMilionesimos(__int128 milionesimos)
{
    const __int128 q = milionesimos / 10000, r = milionesimos % 10000;
    const __int128 dobro = r < 0 ? -2 * r : 2 * r;
    return qint64(dobro >= 10000 ? q + (milionesimos < 0 ? -1 : 1) : q);
}

}  // namespace

Moeda SomaParcela(Moeda celula, Moeda valor, int porCento)
{
    // Ten-thousandths times 100 and times the share in per cent are both millionths.
    const __int128 milionesimos = __int128(celula.dezMilesimos()) * 100 + __int128(valor.dezMilesimos()) * porCento;
    return Moeda::deCentavos(centavosDeMilionesimos(milionesimos));
}

double PercentualArredondado(Moeda ate, Moeda atualizada)
{
    if (atualizada.zero()) return 0.0;
    // The percentage in hundredths: ate × 10000 ÷ atualizada, rounded half away from zero.
    const __int128 n = __int128(ate.dezMilesimos()) * 10000, d = atualizada.dezMilesimos();
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 dobro = r < 0 ? -2 * r : 2 * r, base = d < 0 ? -d : d;
    if (dobro >= base) q += ((n < 0) != (d < 0)) ? -1 : 1;
    return double(q) / 100.0;
}

void PreencheDoAnexo1(const Banco& banco, const QString& bimestre)
{
    std::array<Valores, 60> linhas{};

    const Recordset receitas = banco.consulta(
        QStringLiteral("SELECT Codigo_tabReceitaCodigo, ValorPrevistoInicial, ValorPrevistoAtualizado, "
                       "ValorRealizadoBimestre, ValorRealizadoExercicio FROM tabReceitaMovimento WHERE BimReferencia = ?"),
        {bimestre});
    for (Recordset rs = receitas; !rs.eof(); rs.proximo()) {
        const RegraReceita* regra = regraDoCodigo(rs.campo(0));
        if (!regra) continue;
        const Valores v = valoresDaLinha(rs, {"ValorPrevistoInicial", "ValorPrevistoAtualizado",
                                              "ValorRealizadoBimestre", "ValorRealizadoExercicio"});
        if (regra->quinzeParaDoze) {
            adiciona(linhas[size_t(regra->campo)], v, 85);
            adiciona(linhas[12], v, 15);
        } else {
            adiciona(linhas[size_t(regra->campo)], v, 100);
        }
    }
    for (const TotalPreenchimento& t : TotaisPreenchimento) {
        Valores soma{};
        for (int termo : t.termos)
            for (size_t i = 0; i < soma.size(); ++i)
                soma[i] += termo < 0 ? -linhas[size_t(-termo)][i] : linhas[size_t(termo)][i];
        linhas[size_t(t.alvo)] = soma;
    }

    const Recordset despesas = banco.consulta(
        QStringLiteral("SELECT Codigo_tabDespFuncSubFuncao, ValorDotInicial, ValorDotAtualizada, ValorLiqBimestre, "
                       "ValorLiqExercicio FROM tabDespFuncMovimento WHERE BimReferencia = ? "
                       "AND Codigo_tabDespFuncFuncao = '12'"),
        {bimestre});
    for (Recordset rs = despesas; !rs.eof(); rs.proximo()) {
        const int campo = campoDaSubfuncao(rs.campo(0));
        if (campo == 0) continue;
        adiciona(linhas[size_t(campo)], valoresDaLinha(rs, {"ValorDotInicial", "ValorDotAtualizada", "ValorLiqBimestre",
                                                            "ValorLiqExercicio"}),
                 100);
    }

    plataforma::db::Transacao t(banco);
    banco.executa(QStringLiteral("DELETE FROM tabAnexo11Movimento WHERE BimReferencia = ? AND Campo <= 26"), {bimestre});
    for (int campo = 1; campo <= 26; ++campo) gravaCampo(banco, bimestre, campo, linhas[size_t(campo)]);
    banco.executa(QStringLiteral("DELETE FROM tabAnexo11Movimento WHERE BimReferencia = ? AND Campo >= 52 AND Campo <= 59"),
                  {bimestre});
    for (int campo = 52; campo <= 59; ++campo) gravaCampo(banco, bimestre, campo, linhas[size_t(campo)]);
    t.confirma();
}

}  // namespace educacao
