#include "frmAnexo16.h"

#include "CalculoFiscal.h"
#include "core/EstadoTrabalho.h"
#include "platform/ui/Controles.h"

#include <QLineEdit>
#include <QTabWidget>

using plataforma::db::Valor;

namespace fiscal {

namespace {

constexpr int LinhasAnexo16 = 39;

struct Linha16 {
    const char* legenda;
    bool calculada;
};

// The lines in the quadrimester layout; the semester layout computes line 17 and locks 26 to 28.
const Linha16 Linhas16[LinhasAnexo16] = {
    {"DÍVIDA CONSOLIDADA - DC - I", true},
    {"Dívida Mobiliária", false},
    {"Dívida Contratual", true},
    {"Interna", false},
    {"Externa", false},
    {"Precatórios Posteriores a 05/05/2000(inclusive)", false},
    {"Demais Dívidas", false},
    {"DEDUÇÕES (II)", true},
    {"Disponibilidades de Caixa Bruto", false},
    {"Demais Haveres Financeiros", false},
    {"(-) Restos a Pagar Processados", false},
    {"DÍVIDA CONSOLIDADA LÍQUIDA (DCL) (III) = ( I - II)", true},
    {"RECEITA CORRENTE LÍQUIDA", false},
    {"% da DC sobre a RCL (I/RCL);", true},
    {"% da DCL sobre a RCL (III/RCL)", true},
    {"LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL: ", true},
    {"DÍVIDA DE PPP", false},
    {"PARCELAMENTO DE DÍVIDAS", true},
    {"De tributo", false},
    {"De Contribuições Sociais", true},
    {"Previdenciárias", false},
    {"Previdenciárias", false},
    {"Do FGTS", false},
    {"DEMAIS DÍVIDAS CONTRATUAIS", false},
    {"PRECATÓRIOS ANTERIORES A 05/05/2000", false},
    {"INSUFICIÊNCIA FINANCEIRA", false},
    {"DEPÓSITOS", false},
    {"RP NÃO-PROCESSADOS DE EXERC  ANTERIORES", false},
    {"ANTECIPAÇÕES DE RECEITA ORÇAMENTÁRIA-ARO", false},
    {"DÍVIDA CONSOLIDADA PREVIDENCIÁRIA (IV)", true},
    {"Passivo Atuarial", false},
    {"Demais Dívidas", false},
    {"DEDUÇÕES (V)", true},
    {"Ativo Disponível", false},
    {"Investimentos", false},
    {"Haveres Financeiros", false},
    {" (-) Restos a Pagar Processados", false},
    {"OBRIGAÇÕES NÃO INTEGRANTES DA DC", false},
    {"DÍVIDA CONSOLIDADA LÍQUIDA PREVIDENCIÁRIA (VI) = (IV - V)", true},
};

// Each column's totals, parts before their total. The semester layout adds line 17.
const comum::TabelaFormulas FormulasQuadrimestre16 = {
    {3, {4, 5}},          {8, {9, 10, -11}}, {1, {2, 3, 6, 7}}, {12, {1, -8}},          {20, {21, 22}},
    {18, {19, 20, 23}},   {30, {31, 32}},    {33, {34, 35, 36, -37}}, {39, {30, -33}},
};
const comum::TabelaFormulas FormulasSemestre16 = {
    {3, {4, 5}},        {8, {9, 10, -11}}, {1, {2, 3, 6, 7}}, {12, {1, -8}},          {20, {21, 22}},
    {18, {19, 20, 23}}, {17, {18, 24}},    {30, {31, 32}},    {33, {34, 35, 36, -37}}, {39, {30, -33}},
};

}  // namespace

JanelaAnexo16::JanelaAnexo16(QWidget* pai, bool semestral)
    : DemonstrativoCaixas(pai, LinhasAnexo16, semestral ? 3 : 4, comum::CaixasMoeda::Filtro::DuasCasas,
                          comum::CaixasMoeda::AoSair::FormataControleAtual),
      semestral_(semestral)
{
    montaJanela();
    caixas()->recalcula = [this] { CalculaTotais(); };
    SSTab1->setCurrentIndex(0);
    carrega([this] { CarregaMovimento(); });
}

void JanelaAnexo16::montaJanela()
{
    const QStringList periodos = semestral_ ? QStringList{QStringLiteral("Até o 1º Semestre"), QStringLiteral("Até o 2º Semestre")}
                                            : QStringList{QStringLiteral("Até o 1º Quadrimestre"),
                                                          QStringLiteral("Até o 2º Quadrimestre"),
                                                          QStringLiteral("Até o 3º Quadrimestre")};
    const QString letras = QStringLiteral("abcd");
    const auto pagina = [&](const QString& aba, int primeira, int ultima) {
        Pagina p = novaPagina(aba);
        titulo(p, QStringLiteral("ESPECIFICAÇÃO"), 0);
        titulo(p, QStringLiteral("SALDO DO EXERCICIO ANTERIOR"), 1);
        titulo(p, QStringLiteral("SALDO DO EXERCÍCIO DE " EXERCICIO_ATUAL), 2, int(periodos.size()));
        pulaLinha(p);
        for (int i = 0; i < periodos.size(); ++i) titulo(p, periodos.at(i), 2 + i, 1, false);
        pulaLinha(p);
        for (int n = primeira; n <= ultima; ++n) {
            if (n == 17) {
                titulo(p, QStringLiteral("DETALHAMENTO DA DÍVIDA CONTRATUAL"), 0, 1 + colunas_);
                pulaLinha(p);
            } else if (n == 25 && !semestral_) {
                titulo(p, QStringLiteral("OUTROS VALORES NÃO INTREGANTES DA DC"), 0, 1 + colunas_);
                pulaLinha(p);
            }
            const bool calculada = Linhas16[n - 1].calculada || (semestral_ && n == 17);
            const bool travada = semestral_ && n >= 26 && n <= 28;
            QList<DefCaixa> caixas;
            for (int c = 0; c < colunas_; ++c) {
                DefCaixa d;
                d.nome = QStringLiteral("txt%1(%2)").arg(letras.at(c)).arg(n);
                d.tipo = n == 12 ? Tipo::Clicavel : (calculada || travada) ? Tipo::Calculada : Tipo::Digitada;
                // By semester, the second period's boxes keep their text unselected on entry.
                d.selecionaAoEntrar = !(semestral_ && c == 2);
                caixas << d;
            }
            poeLinha(p, n, QString::fromUtf8(Linhas16[n - 1].legenda), caixas, n == 1);
            if (n == 1) caixasEmNegrito(1);
        }
    };
    pagina(QStringLiteral("Dívida Consolidada - DC (I)"), 1, 11);
    pagina(QStringLiteral("Deduções (II)"), 12, 16);
    pagina(QStringLiteral("Demonstrações"), 17, 29);
    pagina(QStringLiteral("REGIME PREVIDENCIÁRIO"), 30, 39);
    montaRodape(QStringLiteral("LRF, art. 55, inciso I, alínea \"b\" - Anexo 16"), 10016, [this] { Gravar(); });
}

void JanelaAnexo16::CarregaMovimento()
{
    const QString colunasBanco = semestral_ ? QStringLiteral("SaldoExercAnt, SaldoAte1Quad, SaldoAte2Quad")
                                            : QStringLiteral("SaldoExercAnt, SaldoAte1Quad, SaldoAte2Quad, SaldoAte3Quad");
    carregaLinhas(QStringLiteral("SELECT Campo, %1 FROM tabAnexo16Movimento WHERE BimReferencia = ? ORDER BY Campo")
                      .arg(colunasBanco),
                  {contexto().BimReferencia}, semestral_ ? QList<int>{0, 1, 2} : QList<int>{0, 1, 2, 3});
}

void JanelaAnexo16::CalculaTotais()
{
    const comum::TabelaFormulas& formulas = semestral_ ? FormulasSemestre16 : FormulasQuadrimestre16;
    for (int c = 0; c < colunas_; ++c) {
        calculaFormulas(formulas, c);
        // The Senate's limit, 120 % of the net current revenue; the two ratios only while the
        // revenue is above zero (they keep their text otherwise).
        calcula([&] { escreve(16, c, Fracao(valor(13, c), 120, 100)); });
        calcula([&] {
            const Moeda rcl = valor(13, c);
            if (rcl <= Moeda()) return;
            escreve(14, c, Percentual(valor(1, c), rcl).formatadoFixo(2));
            escreve(15, c, Percentual(valor(12, c), rcl).formatadoFixo(2));
        });
    }
    fimCalculo();
}

void JanelaAnexo16::FormataControleAtual() { caixas()->FormataControleAtual(); }

void JanelaAnexo16::Gravar()
{
    comum::GravaInformando(
        [this] {
            gravaLinhas({QStringLiteral("tabAnexo16Movimento"),
                         {QStringLiteral("Campo"), QStringLiteral("SaldoExercAnt"), QStringLiteral("SaldoAte1Quad"),
                          QStringLiteral("SaldoAte2Quad"), QStringLiteral("SaldoAte3Quad")}},
                        [this](int n) -> QList<Valor> {
                            // By semester there is no third balance: it is stored as 0.
                            return {n, paraGravar(n, 0), paraGravar(n, 1), paraGravar(n, 2),
                                    semestral_ ? Moeda() : paraGravar(n, 3)};
                        });
        },
        QStringLiteral("Erro ao tentar Gravar Dados."));
}

}  // namespace fiscal

frmAnexo16::frmAnexo16(QWidget* pai) : fiscal::JanelaAnexo16(pai, false)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo16", QStringLiteral("Anexo 16 -  Demonstrativo da Dívida Consolidada Líquida"));
}

frmAnexo16mn::frmAnexo16mn(QWidget* pai) : fiscal::JanelaAnexo16(pai, true)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo16mn", QStringLiteral("Anexo 16  -  Demonstrativo da Dívida Consolidada Líquida"));
}
