#include "FolhaAnexo22a.h"

#include "core/Conversoes.h"
#include "core/LeituraValor.h"
#include "platform/db/ErroBanco.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace resumo {

namespace {

// A label cell saved in `coluna`.
Celula22a rotulo22a(const char* controle, const char* coluna)
{
    return {QString::fromLatin1(controle), QString::fromLatin1(coluna)};
}
// A text box saved in `coluna`.
Celula22a caixa22a(const char* controle, const char* coluna)
{
    return {QString::fromLatin1(controle), QString::fromLatin1(coluna), QStringLiteral("0,00"), true};
}
// A fixed caption that no step changes and nothing saves.
Celula22a fixo22a(const char* controle, const char* inicial)
{
    return {QString::fromLatin1(controle), QString(), QString::fromUtf8(inicial)};
}

Linha22a linha22a(const char* legenda, QList<Celula22a> celulas) { return {QString::fromUtf8(legenda), std::move(celulas)}; }

QStringList cabecalhos22a(std::initializer_list<const char*> textos)
{
    QStringList r;
    for (const char* t : textos) r << QString::fromUtf8(t);
    return r;
}

// The unpaid-commitments table: row k of the four arrays is cell 4 × (k − 1) + column of block 7.
QList<Linha22a> restosAPagar22a()
{
    static const char* const legendas[] = {
        "POR PODER E MINISTÉRIO PÚBLICO", "RESTOS A PAGAR PROCESSADOS", "Poder Executivo", "Poder Legislativo",
        "Poder Judiciário", "Ministério Publico", "RESTOS A PAGAR NÃO PROCESSADOS", "Poder Executivo",
        "Poder Legislativo", "Poder Judiciário", "Ministério Publico"};
    QList<Linha22a> r;
    for (int k = 1; k <= 11; ++k) {
        Linha22a l{QString::fromUtf8(legendas[k - 1]), {}};
        for (int c = 1; c <= 4; ++c)
            l.celulas << Celula22a{QStringLiteral("lblrreo3%1(%2)").arg(QChar(u'a' + c - 1)).arg(k),
                                   QStringLiteral("7%1").arg(4 * (k - 1) + c)};
        r << l;
    }
    return r;
}

// The actuarial projection: row k of the three columns is cell 3 × (k − 1) + column of block 10.
QList<Linha22a> projecaoAtuarial22a()
{
    static const char* const legendas[] = {"Repasse da Contribuição Patronal (III)", "Receitas  Previdenciárias(IV)",
                                           "Despesas Previdenciárias(V)", "Resultado Previdenciário(IV-V)",
                                           "Repasse Recebido pra Cobertura de Déficit dp RPPS(VI)"};
    QList<Linha22a> r;
    for (int k = 1; k <= 5; ++k) {
        Linha22a l{QString::fromUtf8(legendas[k - 1]), {}};
        for (int c = 1; c <= 3; ++c)
            l.celulas << Celula22a{QStringLiteral("lblrreo5%1(%2)").arg(QChar(u'a' + c - 1)).arg(k),
                                   QStringLiteral("10%1").arg(3 * (k - 1) + c)};
        r << l;
    }
    return r;
}

QList<Aba22a> montaLeiaute22a()
{
    const QStringList bimestre = cabecalhos22a({"No Bimestre", "Até o Bimestre"});
    const QStringList apuradoSaldo = cabecalhos22a({"Valor Apurado até o  Bimestre", "Saldo a Realizar"});
    QList<Aba22a> abas;

    abas << Aba22a{QStringLiteral("RREO(1)"),
                   {
                       {QStringLiteral("BALANÇO ORÇAMENTÁRIO - RECEITAS"), {}, bimestre,
                        {
                            linha22a("Previsão Inicial da Receita", {fixo22a("lblbo01(0)", "-"), rotulo22a("lblrreo1b(1)", "11")}),
                            linha22a("Previsão Atualizada da Receita",
                                     {fixo22a("lblbo01(1)", "-"), rotulo22a("lblrreo1b(2)", "12")}),
                            linha22a("Receitas Realizadas", {rotulo22a("lblrreo1a(3)", "13"), rotulo22a("lblrreo1b(3)", "14")}),
                            linha22a("Déficit Orçamentário", {rotulo22a("lblrreo1a(5)", "17"), rotulo22a("lblrreo1b(5)", "18")}),
                            linha22a("Saldo de Exercicios Anteriores", {caixa22a("txt1a4", "15"), caixa22a("txt1b4", "16")}),
                        }},
                       {QStringLiteral("BALANÇO ORÇAMENTÁRIO - DESPESAS"), {}, bimestre,
                        {
                            linha22a("Dotação Inicial", {fixo22a("lblbo01(2)", "-"), rotulo22a("lblrreo1b(6)", "21")}),
                            linha22a("Dotação Atualizada", {fixo22a("lblbo01(3)", "-"), rotulo22a("lblrreo1b(7)", "22")}),
                            linha22a("Despesas Empenhadas", {rotulo22a("lblrreo1a(8)", "23"), rotulo22a("lblrreo1b(8)", "24")}),
                            linha22a("Despesas Liquidadas", {rotulo22a("lblrreo1a(9)", "25"), rotulo22a("lblrreo1b(9)", "26")}),
                            linha22a("Superávit Orçamentário",
                                     {rotulo22a("lblrreo1a(10)", "27"), rotulo22a("lblrreo1b(10)", "28")}),
                        }},
                       {QStringLiteral("DESPESA POR FUNÇÃO/SUBFUNÇÃO"), {}, bimestre,
                        {
                            linha22a("Despesas Empenhadas", {rotulo22a("lblrreo1a(11)", "31"), rotulo22a("lblrreo1b(11)", "32")}),
                            linha22a("Despesas Liquidadas", {rotulo22a("lblrreo1a(12)", "33"), rotulo22a("lblrreo1b(12)", "34")}),
                        }},
                   }};

    abas << Aba22a{
        QStringLiteral("RREO(2)"),
        {
            {QStringLiteral("RECEITA CORRENTE LIQUIDA - RCL"), {}, cabecalhos22a({"Até o Bimestre"}),
             {linha22a("Receita Corrente Liquida", {rotulo22a("lblrreo2c(1)", "41")})}},
            {QStringLiteral("RECEITA/DESPESA DOS REGIMES DE PREVIDÊNCIA"),
             QStringLiteral("Regime Própio de Previdência Social dos Servidores Públicos"), bimestre,
             {
                 linha22a("Receitas Previdenciárias (IV)", {rotulo22a("lblrreo2b(3)", "51"), rotulo22a("lblrreo2c(3)", "52")}),
                 linha22a("Despesas Previdenciárias(V)", {rotulo22a("lblrreo2b(4)", "53"), rotulo22a("lblrreo2c(4)", "54")}),
                 linha22a("Resultado Previdenciário(VI)=(IV-V)",
                          {rotulo22a("lblrreo2b(5)", "55"), rotulo22a("lblrreo2c(5)", "56")}),
             }},
            {QStringLiteral("RESULTADO NOMINAL E PRIMÁRIO"), {},
             cabecalhos22a({"Meta Fixada no Anexo de Metas Fiscais da LDO   (a)", "Resultado Apurado até o Bimestre ( b)",
                            "% em Relação à Meta (b/a)"}),
             {
                 linha22a("Resultado Nominal",
                          {caixa22a("txtrreo5a", "61"), rotulo22a("lblrreo2b(6)", "62"), rotulo22a("lblrreo2c(6)", "63")}),
                 linha22a("Resultado Primário",
                          {caixa22a("txtrreo6a", "64"), rotulo22a("lblrreo2b(7)", "65"), rotulo22a("lblrreo2c(7)", "66")}),
             }},
        }};

    abas << Aba22a{QStringLiteral("RREO(3)"),
                   {{QStringLiteral("MOVIMENTAÇÃO DOS RESTOS A PAGAR"), {},
                     cabecalhos22a({"Inscrição", "Cancelamento até o bimestre", "Pagamento até o bimestre", "Saldo"}),
                     restosAPagar22a()}}};

    abas << Aba22a{
        QStringLiteral("RREO(4)"),
        {
            {QStringLiteral("DESPESAS COM AÇÕES TÍPICAS DE  - MDE"), {},
             cabecalhos22a({"Valor Apurado até o Bimestre", "% Minimo a Aplicar no Exercício", "% Aplicado até o Bimestre"}),
             {
                 linha22a("Mínimo Anual de <18% / 25%> das Receitas de Impostos na Manutenção e Desenvolvimento do Ensino",
                          {rotulo22a("lblrreo4a(1)", "81"), fixo22a("lblrreo4b(1)", "25%"), rotulo22a("lblrreo4c(1)", "82")}),
                 linha22a("Mínimo Anual de 60% do FUNDEB na Remuneração do Magistério com Ensino Fundamental e Médio",
                          {rotulo22a("lblrreo4a(2)", "83"), fixo22a("lblrreo4b(2)", "60%"), rotulo22a("lblrreo4c(2)", "84")}),
                 linha22a("Complementação da União ao FUNDEB", {rotulo22a("lblrreo4a(3)", "85"),
                                                                 fixo22a("lblrreo4b(0)", "3.000.000,00"),
                                                                 rotulo22a("lblrreo4c(3)", "86")}),
             },
             QStringLiteral("Limites Constitucionais Anuais")},
            {QStringLiteral("RECEITAS DE OPERAÇÕES DE CRÉDITO E DESPEAS DE CAPITAL"), {}, apuradoSaldo,
             {
                 linha22a("Receita de Operação de Crédito", {rotulo22a("lblrreo4b(4)", "91"), rotulo22a("lblrreo4c(4)", "92")}),
                 linha22a("Despesa de Capital Líquida", {rotulo22a("lblrreo4b(5)", "93"), rotulo22a("lblrreo4c(5)", "94")}),
             }},
        }};

    abas << Aba22a{
        QStringLiteral("RREO(5)"),
        {
            {QStringLiteral("PROJEÇÃO ATUARIAL DOS REGIMES DE PREVIDÊNCIA"), QStringLiteral("Regime Próprio de Previdência Social"),
             cabecalhos22a({"Exercício em Referência", "10º Exercício", "20º Exercício"}), projecaoAtuarial22a()},
            {QStringLiteral("RECEITA DE ALIENAÇÃO DE ATIVOS E APLICAÇÃO DE RECURSOS"), {}, apuradoSaldo,
             {
                 linha22a("Receita de Capital  Resultante da Alienação de Ativos",
                          {rotulo22a("lblrreo5b(6)", "111"), rotulo22a("lblrreo5c(6)", "112")}),
                 linha22a("Aplicação de Recursos da Alienação de Ativos",
                          {rotulo22a("lblrreo5b(7)", "113"), rotulo22a("lblrreo5c(7)", "114")}),
             }},
            {QStringLiteral("DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"), {},
             cabecalhos22a({"Valor Apurado até o Bimestre", "% Minimo a Aplicar no Exercício", "% Aplicado até o Bimestre"}),
             {linha22a("Despesas Próprias em Ações e Serviços Públicos de Saúde",
                       {rotulo22a("lblrreo5a(8)", "121"), rotulo22a("lblrreo5b(8)", "122"), rotulo22a("lblrreo5c(8)", "123")})},
             {},
             QStringLiteral("Limites Constitucionais Anuais"),
             1},
            {QStringLiteral("DESPESAS DE CARÁTER CONTINUADO DERIVADAS DE PPP´S"), {}, cabecalhos22a({"% RCL", "Valor Exercício"}),
             {linha22a("DESPESAS DE CARÁTER CONTINUADO DERIVADAS DE PPP´S",
                       {rotulo22a("lblrreo5b(9)", "131"), rotulo22a("lblrreo5c(9)", "132")})}},
        }};
    return abas;
}

// A column's block and cell: "710" is block 7, cell 10. Block 1 has eight cells and every
// other block starts a new digit, so the first digit is the block except for blocks 10 to 13.
std::pair<int, int> blocoECelula(const QString& coluna)
{
    // Blocks 10 to 13 are the only ones with two digits; their cells have at most two.
    if (coluna.size() >= 3 && coluna.at(0) == u'1') {
        const int bloco = QStringView(coluna).left(2).toInt();
        if (bloco >= 10 && bloco <= 13) return {bloco, QStringView(coluna).mid(2).toInt()};
    }
    return {QStringView(coluna).left(1).toInt(), QStringView(coluna).mid(1).toInt()};
}

}  // namespace

const QList<Aba22a>& LeiauteAnexo22a()
{
    static const QList<Aba22a> leiaute = montaLeiaute22a();
    return leiaute;
}

const QList<ColunaTemp22a>& ColunasTemp22a()
{
    static const QList<ColunaTemp22a> colunas = [] {
        QList<ColunaTemp22a> r;
        for (const Aba22a& a : LeiauteAnexo22a())
            for (const Secao22a& s : a.secoes)
                for (const Linha22a& l : s.linhas)
                    for (const Celula22a& c : l.celulas)
                        if (!c.coluna.isEmpty()) r << ColunaTemp22a{c.coluna, c.controle};
        std::stable_sort(r.begin(), r.end(), [](const ColunaTemp22a& x, const ColunaTemp22a& y) {
            return blocoECelula(x.coluna) < blocoECelula(y.coluna);
        });
        return r;
    }();
    return colunas;
}

FolhaAnexo22a::FolhaAnexo22a()
{
    for (const Aba22a& a : LeiauteAnexo22a())
        for (const Secao22a& s : a.secoes)
            for (const Linha22a& l : s.linhas)
                for (const Celula22a& c : l.celulas) {
                    textos_.insert(c.controle, c.inicial);
                    ordem_ << c.controle;
                }
}

QString FolhaAnexo22a::texto(const QString& controle) const
{
    Q_ASSERT_X(textos_.contains(controle), "FolhaAnexo22a", qPrintable(controle));
    return textos_.value(controle);
}

void FolhaAnexo22a::define(const QString& controle, const QString& texto)
{
    Q_ASSERT_X(textos_.contains(controle), "FolhaAnexo22a", qPrintable(controle));
    textos_.insert(controle, texto);
}

Moeda FolhaAnexo22a::valor(const QString& controle) const
{
    // The sheet's own texts ("12,30%", a figure of more decimals) read as they are shown.
    const QString t = texto(controle);
    if (const auto v = LeValor(t, LeituraValor::Exibicao)) return *v;
    return LeValorOuFalha(t);
}

void FolhaAnexo22a::defineValor(const QString& controle, Moeda v) { define(controle, TextoValor(v)); }

QString TextoValor(Moeda v) { return v.formatado(2); }

QString TextoPercentual(double v) { return Moeda::deDouble(v).formatado(2) + u'%'; }

QString TextoDecimal(double v)
{
    if (!std::isfinite(v)) throw std::overflow_error("valor fora do intervalo");
    // Fifteen significant digits, as a floating-point number is written out as text; no
    // exponent, whatever its size.
    QString t = QString::number(v, 'g', 15);
    if (t.contains(u'e')) {
        const int digitosInteiros = v == 0 ? 1 : int(std::floor(std::log10(std::fabs(v)))) + 1;
        t = QString::number(v, 'f', std::clamp(15 - digitosInteiros, 0, 20));
        if (t.contains(u'.')) {
            while (t.endsWith(u'0')) t.chop(1);
            if (t.endsWith(u'.')) t.chop(1);
        }
    }
    t.replace(u'.', u',');
    return t;
}

QString FormaNumerica(Moeda v)
{
    QString t = v.formatadoFixo(4);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u',')) t.chop(1);
    return t == u"-0" ? QStringLiteral("0") : t;
}

}  // namespace resumo
