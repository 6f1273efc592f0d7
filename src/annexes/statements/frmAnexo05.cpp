#include "frmAnexo05.h"

#include "annexes/comum/CaixasMoeda.h"
#include "core/Bimestres.h"
#include "annexes/comum/Formulas.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "annexes/comum/LeituraMoeda.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/ui/Controles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;

namespace {
struct Linha05 {
    int campo;
    const char* legenda;
    bool calculada;
};
const Linha05 Demonstrativo05[] = {
    {1, "DÍVIDA CONSOLIDADA (I)", false},
    {2, "DEDUÇÕES (II)", true},
    {3, "Disponibilidade de Caixa bruta", false},
    {4, " Demais Haveres Financeiros", false},
    {5, "(-) RP  Processados(Exceto Precatórios)", false},
    {6, "DÍVIDA CONSOLIDADA LÍQUIDA (III) = (I - II)", true},
    {7, "RECEITA DE PRIVATIZAÇÕES (IV)", false},
    {8, "PASSIVOS RECONHECIDOS (V)", false},
    {9, "DÍVIDA FISCAL LÍQUIDA (VI) = (III + IV - V)", true},
};
const Linha05 Previdencia05[] = {
    {11, "DÍVIDA CONSOLIDADA PREVIDENCIÁRIA(VII)", true},
    {12, "Passivo Atuarial", false},
    {13, "Demais Dívidas", false},
    {14, "DEDUÇÕES (VIII)", true},
    {15, " Disponibilidade de Caixa Bruta", false},
    {16, "Investimentos", false},
    {17, "Haveres Financeiros", false},
    {18, "(-) Restos a Pagar Processados", false},
    {19, "DÍVIDA CONSOLIDADA LÍQUIDA PREVIDENCIÁRIA (IX) = (VII - VIII)", true},
    {20, "PASSIVOS RECONHECIDOS (X)", false},
    {21, "DÍVIDA FISCAL LÍQUIDA PREVIDENCIÁRIA (XI) = (IX - X)", true},
};

// The computed lines, in the order they are computed; line 2 never goes below zero.
const comum::TabelaFormulas FormulasAnexo05{
    {2, {3, 4, -5}}, {6, {1, -2}}, {11, {12, 13}}, {14, {15, 16, 17, -18}}, {19, {11, -14}}, {9, {6, 7, -8}}, {21, {19, -20}},
};

const comum::MovimentoBimestre MovimentoAnexo05{
    QStringLiteral("tabAnexo05Movimento"),
    {QStringLiteral("Campo"), QStringLiteral("Em31DezAnoAnterior"), QStringLiteral("BimAnterior"), QStringLiteral("BimAtual")}};
// The lines in the order the save writes them.
const int OrdemGravacao05[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

QLabel* rotulo05(const QString& texto, QWidget* pai, bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    auto* l = plataforma::ui::criaLegenda(pai, texto, negrito, alinhamento | Qt::AlignVCenter);
    l->setWordWrap(false);
    return l;
}

QLabel* titulo05(const char* nome, const QString& texto, QWidget* pai)
{
    auto* l = rotulo05(texto, pai, true, Qt::AlignHCenter);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}
}  // namespace

frmAnexo05::frmAnexo05(QWidget* pai) : JanelaEntrada(pai), banco_(contexto().BancoOrgao), bim_(contexto().BimReferencia)
{
    setObjectName(QStringLiteral("frmAnexo05"));
    setWindowTitle(QStringLiteral("Anexo 05 - Demonstrativo do Resultado Nominal"));
    montaJanela();

    defineTitulos();
    const bool meta = metaAberta();
    CarregaValores();
    TotalizaDivida();
    txt9c->setEnabled(meta);
    gravacaoExplicita([this] { return gravar(); });
}

void frmAnexo05::montaJanela()
{
    // Any character can be typed; leaving a box formats the box last typed in and recomputes
    // (leaving the goal box only formats).
    caixas_ = new comum::CaixasMoeda(this, comum::CaixasMoeda::Filtro::Nenhum,
                                     comum::CaixasMoeda::AoSair::FormataControleAtual);
    caixas_->recalcula = [this] {
        if (caixas_->CaixaDeixada() != txt9c) TotalizaDivida();
    };
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const int largura = plataforma::ui::twipsParaPixels(1800, this);

    const auto valor = [this, largura](QGridLayout* g, int linha, int campo, bool calculada, int numeroCaixa, QWidget* pagina) {
        for (int c = 0; c < 3; ++c) {
            const QChar letra(u'a' + c);
            QString nome = QStringLiteral("txt%1%2").arg(numeroCaixa).arg(letra);
            if (numeroCaixa == 12) nome[0] = u'T';   // Txt12a, Txt12b, Txt12c
            QLineEdit* caixa = calculada ? caixas_->criaCalculada(nome, pagina) : caixas_->cria(nome, pagina);
            caixa->setFixedWidth(largura);
            controles_[campo][c] = caixa;
            g->addWidget(caixa, linha, c + 1);
        }
    };
    const auto totais = [this, largura](QGridLayout* g, int linha, int campo, std::initializer_list<QLabel**> rotulos,
                                        std::initializer_list<const char*> nomes, QWidget* pagina) {
        auto nome = nomes.begin();
        int c = 0;
        for (QLabel** r : rotulos) {
            *r = comum::RotuloMoeda(QString::fromLatin1(*nome++), pagina);
            (*r)->setFixedWidth(largura);
            controles_[campo][c] = *r;
            g->addWidget(*r, linha, ++c);
        }
    };
    const auto cabecalho = [](QGridLayout* g, QWidget* pagina, const QString& titulo, QLabel* a, QLabel* b, QLabel* c) {
        g->addWidget(rotulo05(titulo, pagina, true), 0, 0, 3, 1);
        g->addWidget(rotulo05(QStringLiteral("SALDO"), pagina, true, Qt::AlignHCenter), 0, 1, 1, 3);
        g->addWidget(a, 1, 1);
        g->addWidget(b, 1, 2);
        g->addWidget(c, 1, 3);
        for (int k = 0; k < 3; ++k)
            g->addWidget(rotulo05(QStringLiteral("(%1)").arg(QChar(u'a' + k)), pagina, true, Qt::AlignHCenter), 2, k + 1);
    };

    // Tab 1: lines 1 to 9, the nominal result and the goal.
    auto* p1 = new QWidget(SSTab1);
    auto* g1 = new QGridLayout(p1);
    labTitulo_A = titulo05("labTitulo_A", QStringLiteral("Em 31 Dez 2010"), p1);
    labTitulo_B = titulo05("labTitulo_B", QString(), p1);
    labTitulo_C = titulo05("labTitulo_C", QString(), p1);
    cabecalho(g1, p1, QStringLiteral("DÍVIDA FISCAL LÍQUIDA"), labTitulo_A, labTitulo_B, labTitulo_C);
    int r = 3;
    for (const Linha05& l : Demonstrativo05) {
        g1->addWidget(rotulo05(QString::fromUtf8(l.legenda), p1, l.calculada), r, 0);
        if (l.campo == 9)
            totais(g1, r, 9, {&labTotal_A, &labTotal_B, &labTotal_C}, {"labTotal_A", "labTotal_B", "labTotal_C"}, p1);
        else
            valor(g1, r, l.campo, l.calculada, l.campo, p1);
        ++r;
    }
    g1->setRowMinimumHeight(r++, 12);
    g1->addWidget(rotulo05(QStringLiteral("RESULTADO NOMINAL"), p1, true), r, 0, 3, 1);
    g1->addWidget(rotulo05(QStringLiteral("PERÍODO DE REFERÊNCIA"), p1, true, Qt::AlignHCenter), r, 1, 1, 2);
    g1->addWidget(rotulo05(QStringLiteral("No Bimestre"), p1, true, Qt::AlignHCenter), r + 1, 1);
    lblesp = titulo05("lblesp", QStringLiteral("Jan a <até o bim.>"), p1);
    g1->addWidget(lblesp, r + 1, 2);
    g1->addWidget(rotulo05(QStringLiteral("(c - b)"), p1, true, Qt::AlignHCenter), r + 2, 1);
    g1->addWidget(rotulo05(QStringLiteral("(c - a)"), p1, true, Qt::AlignHCenter), r + 2, 2);
    r += 3;
    g1->addWidget(rotulo05(QStringLiteral("RESULTADO NOMINAL"), p1), r, 0);
    labResultado_Nominal_1 = comum::RotuloMoeda(QStringLiteral("labResultado_Nominal_1"), p1);
    labResultado_Nominal_2 = comum::RotuloMoeda(QStringLiteral("labResultado_Nominal_2"), p1);
    for (auto* l : {labResultado_Nominal_1, labResultado_Nominal_2}) l->setFixedWidth(largura);
    g1->addWidget(labResultado_Nominal_1, r, 1);
    g1->addWidget(labResultado_Nominal_2, r, 2);
    controles_[10][1] = labResultado_Nominal_1;
    controles_[10][2] = labResultado_Nominal_2;
    g1->setRowMinimumHeight(++r, 12);
    ++r;
    g1->addWidget(rotulo05(QStringLiteral("DISCRIMINAÇÃO DA META FISCAL"), p1, true), r, 0);
    g1->addWidget(rotulo05(QStringLiteral("VALOR CORRENTE"), p1, true, Qt::AlignHCenter), r, 3);
    ++r;
    auto* legendaMeta = rotulo05(QStringLiteral("Meta de Resultado Nominal Fixada no Anexo de Metas Fiscais da LDO p/ o  "
                                                "Exercício de  Referência"),
                                 p1);
    legendaMeta->setWordWrap(true);
    g1->addWidget(legendaMeta, r, 0, 1, 3);
    txt9c = caixas_->cria(QStringLiteral("txt9c"), p1);
    txt9c->setFixedWidth(largura);
    txt9c->setEnabled(false);
    controles_[22][2] = txt9c;
    g1->addWidget(txt9c, r, 3);
    g1->setColumnStretch(0, 1);
    g1->setRowStretch(r + 1, 1);
    SSTab1->addTab(p1, QStringLiteral("DEMONSTRATIVO"));

    // Tab 2: lines 11 to 21, the pension regime.
    auto* p2 = new QWidget(SSTab1);
    auto* g2 = new QGridLayout(p2);
    Label10 = titulo05("Label10", QStringLiteral("Em 31 Dez 2010"), p2);
    Label5 = titulo05("Label5", QString(), p2);
    Label7 = titulo05("Label7", QString(), p2);
    cabecalho(g2, p2, QStringLiteral("DÍVIDA FISCAL LÍQUIDA PREVIDENCIÁRIA"), Label10, Label5, Label7);
    r = 3;
    for (const Linha05& l : Previdencia05) {
        g2->addWidget(rotulo05(QString::fromUtf8(l.legenda), p2, l.calculada), r, 0);
        if (l.campo == 21)
            totais(g2, r, 21, {&labTotal_D, &labTotal_E, &labTotal_F}, {"labTotal_D", "labTotal_E", "labTotal_F"}, p2);
        else
            valor(g2, r, l.campo, l.calculada, l.campo + 1, p2);
        ++r;
    }
    g2->setColumnStretch(0, 1);
    g2->setRowStretch(r, 1);
    SSTab1->addTab(p2, QStringLiteral("REGIME PREVIDENCIÁRIO"));

    cmdgravar = botao("cmdgravar", "&Gravar", [this] { gravar(); });
    cmdAjuda = botaoAjuda(10005);
    cmdFechar = botaoFechar();
    auto* topo = new QHBoxLayout;
    topo->addWidget(rotulo05(QStringLiteral("LRF, art 53, inciso III"), this, true));
    topo->addStretch(1);
    auto* base = rotulo05(
        QStringLiteral("LRF, art. 53, inciso III c/c Resolução Vesk/LU n° 036/2005, art. 4°, inciso III"), this);
    auto* rodape = plataforma::ui::linhaDeRodape({base}, {cmdgravar, cmdAjuda, cmdFechar});
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(SSTab1, 1);
    geral->addLayout(rodape);
    resize(820, 560);
}

QWidget* frmAnexo05::controle(int linha, int coluna) const
{
    if (linha < 1 || linha > 22 || coluna < 0 || coluna > 2) return nullptr;
    return controles_[linha][coluna];
}

QWidget* frmAnexo05::ControleAtual() const { return caixas_->ControleAtual(); }

void frmAnexo05::FormataControleAtual() { caixas_->FormataControleAtual(); }

void frmAnexo05::defineTitulos()
{
    // The codes of the previous and the open bimester (bimester 01 follows bimester 06 of the
    // year before); the 2012 bimesters get their dates in CarregaValores.
    const QString digitos = bim_.mid(4, 2);
    const QString anterior = digitos == u"01" ? QString::number(bim_.left(4).toInt() - 1) + QStringLiteral("06")
                                               : QString::number(bim_.toLongLong() - 1);
    for (QLabel* l : {labTitulo_B, Label5}) l->setText(anterior);
    for (QLabel* l : {labTitulo_C, Label7}) l->setText(bim_);
    static const QStringList bimestres{"01", "02", "03", "04", "05", "06"};
    if (bimestres.contains(digitos)) lblesp->setText(QStringLiteral("Até o Bimestre"));
}

bool frmAnexo05::metaAberta()
{
    // A body without its row in tabOrgaos opens with the goal box closed.
    bool aberta = false;
    carrega([this, &aberta] {
        const PerfilOrgao& perfil = contexto().Perfil;
        perfil.exigeLeitura();
        if (!perfil.cadastrado()) return;
        const QString digitos = bim_.mid(4, 2);
        aberta = (digitos == u"01" && perfil.tipoMenu().value_or(QString()) != u"C") || digitos == u"03";
    });
    return aberta;
}

void frmAnexo05::CarregaValores()
{
    const int b = bim_.mid(4, 2).toInt();
    if (bim_.left(4) == u"2012" && b >= 1 && b <= 6) {
        // The same headings as the annex's report.
        const QString tituloB = DataDoFimDoBimestre(BimestreAnterior(bim_));
        const QString tituloC = DataDoFimDoBimestre(bim_);
        for (QLabel* l : {labTitulo_B, Label5}) l->setText(tituloB);
        for (QLabel* l : {labTitulo_C, Label7}) l->setText(tituloC);
        lblesp->setText(QStringLiteral("Até o Bimestre"));
    }
    try {
        const QString sql = QStringLiteral("SELECT Campo, Em31DezAnoAnterior, BimAnterior, BimAtual FROM tabAnexo05Movimento "
                                           "WHERE BimReferencia = ? %1 ORDER BY Campo");
        auto rs = banco_.consulta(sql.arg(QString()), {bim_});
        if (rs.eof()) return;
        // Lines 1 to 8 by their rank among the bimester's rows.
        for (int linha = 1; linha <= 8; ++linha, rs.proximo()) {
            if (rs.eof())
                throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::SemRegistroAtual,
                                                QStringLiteral("Nenhum registro atual."), QStringLiteral("Tuvo"));
            for (int c = 0; c < 3; ++c) comum::MostraValor(controle(linha, c), comum::MoedaGuardada(rs.campo(c + 1)));
        }
        auto meta = banco_.consulta(sql.arg(QStringLiteral("AND Campo = 22")), {bim_});
        if (meta.eof()) txt9c->setText(QStringLiteral("0,00"));
        else comum::MostraValor(txt9c, comum::MoedaGuardada(meta.campo(3)));
        // Lines 9 to 21 by their number; line 19 is computed.
        for (auto porCampo = banco_.consulta(sql.arg(QStringLiteral("AND Campo <= 22")), {bim_}); !porCampo.eof();
             porCampo.proximo()) {
            const int campo = int(porCampo.campo(0).paraInteiro());
            if (campo < 9 || campo == 19 || campo > 21) continue;
            for (int c = campo == 10 ? 1 : 0; c < 3; ++c)
                comum::MostraValor(controle(campo, c), comum::MoedaGuardada(porCampo.campo(c + 1)));
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar registro."), e);
    }
}

void frmAnexo05::TotalizaDivida()
{
    try {
        // Line by line, and within a line column (a), (b), (c); later lines read the texts
        // just written.
        for (const comum::Formula& f : FormulasAnexo05)
            for (int c = 0; c < 3; ++c)
                comum::AplicaFormulas(
                    {f}, [&](int linha) { return comum::ValorDe(controle(linha, c)); },
                    [&](int linha, Moeda v) { comum::MostraValor(controle(linha, c), linha == 2 ? std::max(v, Moeda()) : v); });
        const Moeda b = comum::ValorDe(labTotal_B), c = comum::ValorDe(labTotal_C);
        comum::MostraValor(labResultado_Nominal_1, c - b);
        comum::MostraValor(labResultado_Nominal_2, c - comum::ValorDe(labTotal_A));
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar Totalizar divida consolidada."), e);
    }
}

bool frmAnexo05::gravar()
{
    // Nothing is recomputed first: the boxes and labels are stored as they show.
    const bool gravou = comum::GravaInformando(
        [this] {
            comum::GravaBimestre(banco_, MovimentoAnexo05, bim_, 22, [this](int k) {
                const int campo = OrdemGravacao05[k];
                QList<Valor> v{campo};
                for (int c = 0; c < 3; ++c) {
                    const QWidget* w = controle(campo, c);
                    v << (w ? comum::MoedaDaCaixa(w) : Moeda());
                }
                return v;
            });
            CarregaValores();
        },
        QStringLiteral("Erro ao Tentar Gravar os Dados"));
    if (gravou) valoresGravados();
    return gravou;
}
