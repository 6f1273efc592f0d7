#include "frmAnexo18.h"

#include "CalculoFiscal.h"
#include "ReceitaCorrenteLiquida.h"
#include "core/Mensagens.h"
#include "platform/ui/Controles.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using plataforma::db::Valor;

namespace {

constexpr int LinhasAnexo18 = 33;
constexpr int LinhaRcl18 = 27;

struct Linha18 {
    int nivel;  // indentation of the caption
    const char* legenda;
    bool calculada;
};

const Linha18 Linhas18[26] = {
    {0, "SUJEITAS AO LIMITE PARA FINS DE CONTRATAÇÃO (I)", true},
    {1, " Mobiliária", true},
    {2, "Interna", false},
    {2, "Externa", false},
    {1, "Contratual", true},
    {2, "Interna", true},
    {3, "Abertura de Crédito", false},
    {3, "Aquisição Financiada de Bens e Arrendamento Mercantil Financeiro", true},
    {4, "Derivadas de PPP", false},
    {4, "Demais Aquisições Financiadas", false},
    {3, "Antecipação de Receita", true},
    {4, " Pela Venda a Termo de Bens e Serviços", false},
    {4, "Demais Antecipações de Receita", false},
    {3, "Assunção, Reconhecimento e Confissão de Dívidas (LRF, art. 29, § 1º)", false},
    {3, " Outras Operações de Crédito", false},
    {2, "Externa", false},
    {0, "NÃO SUJEITAS AO LIMITE PARA FINS DE CONTRATAÇÃO (II)", true},
    {1, "Parcelamentos de Dívidas", true},
    {2, "De Tributos", false},
    {2, "De Contribuições Sociais", true},
    {3, "Previdenciárias", false},
    {3, "Demais Contribuições Sociais", false},
    {2, "Do FGTS", false},
    {1, "Melhoria da Administração de Receitas e da Gestão Fiscal, Financeira e Patrimonial ", false},
    {1, " Programa de Iluminação Pública – RELUZ", false},
    {1, "Amparadas pelo art. 9-N da Resolução nº 2.827/01, do CMN", false},
};

const char* const Limites18[7] = {
    "RECEITA CORRENTE LÍQUIDA",
    "OPERAÇÕES VEDADAS (III)",
    "TOTAL CONSIDERADO PARA FINS DA APURAÇÃO DO CUMPRIMENTO DO LIMITE (IV)=(Ia+III)",
    "LIMITE GERAL DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL PARA AS OPERAÇÕES DE CRÉDITO INTERNAS E EXTERNAS",
    "OPERAÇÕES DE CRÉDITO POR ANTECIPAÇÃO DA RECEITA ORÇAMENTÁRIA",
    "LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL PARA AS OPERAÇÕES DE CRÉDITO POR ANTECIPAÇÃO DA RECEITA "
    "ORÇAMENTÁRIA",
    "TOTAL CONSIDERADO PARA CONTRATAÇÃO DE NOVAS OPERAÇÕES DE CRÉDITO (V) = (IV+IIa)",
};

// The sums of the first two tabs, each part before its total.
const comum::TabelaFormulas Formulas18 = {
    {2, {3, 4}},  {8, {9, 10}},         {11, {12, 13}},         {6, {7, 8, 11, 14, 15}}, {5, {6, 16}},
    {1, {2, 5}},  {20, {21, 22}},       {18, {19, 20, 23}},     {17, {18, 24, 25, 26}},
};

}  // namespace

frmAnexo18::frmAnexo18(QWidget* pai)
    : DemonstrativoCaixas(pai, LinhasAnexo18, 2, comum::CaixasMoeda::Filtro::DuasCasas,
                          comum::CaixasMoeda::AoSair::FormataControleAtual)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo18", QStringLiteral("Anexo 18 - Demonstrativo das Operações de Crédito"));
    montaJanela();
    caixas()->recalcula = [this] { CalculaTotais(); };
    CarregaMovimento();
    SSTab1->setCurrentIndex(2);
    cmdGravar->setFocus(Qt::OtherFocusReason);
}

void frmAnexo18::montaJanela()
{
    const auto cabecalhos = [this](Pagina& p, const QString& primeiro, const QString& a, const QString& b) {
        titulo(p, primeiro, 0);
        titulo(p, a, 1);
        titulo(p, b, 2);
        pulaLinha(p);
    };
    const auto duas = [](int n, Tipo a, Tipo b) {
        return QList<DefCaixa>{{QStringLiteral("txta(%1)").arg(n), a}, {QStringLiteral("txtb(%1)").arg(n), b}};
    };
    for (int aba = 0; aba < 2; ++aba) {
        Pagina p = novaPagina(aba == 0 ? QStringLiteral("OPERAÇÃO DE CRÉDITO (I)") : QStringLiteral("OPERAÇÃO DE CRÉDITO (II)"));
        cabecalhos(p, QStringLiteral("OPERAÇÕES DE CRÉDITO"), QStringLiteral("No Quadrimestre"),
                   QStringLiteral("Até o Quadrimestre"));
        for (int n = aba == 0 ? 1 : 17; n <= (aba == 0 ? 16 : 26); ++n) {
            const Linha18& l = Linhas18[n - 1];
            const Tipo t = l.calculada ? Tipo::Calculada : Tipo::Digitada;
            const bool total = n == 1 || n == 17;
            poeLinha(p, n, QString::fromUtf8(l.legenda), duas(n, t, t), total, l.nivel);
            if (total) caixasEmNegrito(n);
        }
    }
    Pagina p = novaPagina(QStringLiteral("APURAÇÃO DO CUMPRIMENTO DOS LIMITES"));
    cabecalhos(p, QStringLiteral("APURAÇÃO DO CUMPRIMENTO DOS LIMITES"), QStringLiteral("Valor"), QStringLiteral("%/RCL"));
    // Only lines 28 and 31 are typed, in their first column. The shares of lines 30 to 32
    // take a click but are written again by the next recomputation.
    const Tipo C = Tipo::Calculada, D = Tipo::Digitada, K = Tipo::Clicavel;
    const Tipo tipos[7][2] = {{C, C}, {D, C}, {C, C}, {C, K}, {D, K}, {C, K}, {C, C}};
    const int linhaDaRcl = p.proximaLinha;
    for (int n = LinhaRcl18; n <= LinhasAnexo18; ++n)
        poeLinha(p, n, QString::fromUtf8(Limites18[n - LinhaRcl18]), duas(n, tipos[n - LinhaRcl18][0], tipos[n - LinhaRcl18][1]),
                 true);
    // The revenue has no share: its second box keeps what was loaded, out of sight, behind a dash.
    QLineEdit* semParte = txtb(LinhaRcl18);
    semParte->hide();
    auto* traco = new QLabel(QStringLiteral("-"), p.widget);
    traco->setAlignment(Qt::AlignCenter);
    p.grade->addWidget(traco, linhaDaRcl, 2);

    montaRodape(QStringLiteral("LRF, art. 55, inciso I, alínea \"d\" e inciso III alínea \"c\" -Resolução n° 036/2005 "
                               "Vesk/LU, art. 6º, §2°, inciso II, alínea \"d\""),
                10018, [this] { Gravar(); });
    // Tab goes from the buttons to the tab control and then along the lines.
    setTabOrder(cmdGravar, cmdAjuda);
    setTabOrder(cmdAjuda, cmdFechar);
    setTabOrder(cmdFechar, SSTab1);
    QWidget* anterior = SSTab1;
    for (int n = 1; n <= LinhasAnexo18; ++n)
        for (int c = 0; c < 2; ++c) {
            setTabOrder(anterior, caixa(n, c));
            anterior = caixa(n, c);
        }
}

void frmAnexo18::CarregaMovimento()
{
    carrega(
        [this] {
            carregaLinhas(QStringLiteral("SELECT Campo, NoQuadrimestre, AteQuadrimestre FROM tabAnexo18Movimento "
                                         "WHERE BimReferencia = ? ORDER BY Campo"),
                          {contexto().BimReferencia}, {0, 1});
            if (const auto v = fiscal::RclDoBimestre(contexto().BancoOrgao, contexto().BimReferencia))
                escreve(LinhaRcl18, 0, *v);
        },
        QStringLiteral("Erro ao tentar Carregar Registro."));
    CalculaTotais();
}

void frmAnexo18::CalculaTotais()
{
    using fiscal::Fracao;
    using fiscal::Percentual;
    for (int c = 0; c < 2; ++c) calculaFormulas(Formulas18, c);
    calcula([&] { escreve(29, 0, valor(1, 1) + valor(28, 0)); });
    // Each share and limit is a step of its own: one that cannot be made leaves the others.
    std::optional<Moeda> rcl;
    calcula([&] { rcl = valor(LinhaRcl18, 0); });
    const auto parte = [&](int linha) {
        calcula([&] { escreve(linha, 1, Percentual(valor(linha, 0), *rcl).formatado(2)); });
    };
    if (rcl && !rcl->zero()) {
        parte(29);
        parte(28);
        escreve(30, 1, QStringLiteral("16,00"));
        calcula([&] { escreve(30, 0, Fracao(*rcl, 16, 100)); });
        parte(31);
        calcula([&] { escreve(32, 0, Fracao(*rcl, 7, 100)); });
        escreve(32, 1, QStringLiteral("7,00"));
    } else if (rcl) {
        // No revenue: no limit, and the shares keep what they showed.
        escreve(30, 0, Moeda());
        escreve(32, 0, Moeda());
        escreve(30, 1, QStringLiteral("16,00"));
        escreve(32, 1, QStringLiteral("7,00"));
    }
    calcula([&] { escreve(33, 0, valor(17, 1) + valor(29, 0)); });
    if (rcl && !rcl->zero()) parte(33);
    fimCalculo();
}

void frmAnexo18::FormataControleAtual() { caixas()->FormataControleAtual(); }

void frmAnexo18::Gravar()
{
    try {
        plataforma::ui::Ampulheta a;
        gravaLinhas({QStringLiteral("tabAnexo18Movimento"),
                     {QStringLiteral("Campo"), QStringLiteral("NoQuadrimestre"), QStringLiteral("AteQuadrimestre")}},
                    [this](int n) -> QList<Valor> { return {n, paraGravar(n, 0), paraGravar(n, 1)}; });
    } catch (const std::exception& e) {
        // The statement's own plain box: the error's description alone.
        Aviso(Falha::de(e).descricao);
        return;
    }
    CarregaMovimento();
    Aviso(QStringLiteral("Valores gravados com sucesso!"));
}
