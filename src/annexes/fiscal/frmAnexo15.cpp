#include "frmAnexo15.h"

#include "annexes/comum/CalculoFiscal.h"
#include "LimitesPessoal.h"
#include "ReceitaCorrenteLiquida.h"
#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "annexes/comum/RotuloValor.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using comum::RotuloValor;
using plataforma::db::Valor;

namespace {

constexpr int LarguraValor = 1900;    // twips
constexpr int LarguraLegenda = 5600;

const char* const Legendas15[17] = {
    "DESPESA BRUTA COM PESSOAL (I)",
    "Pessoal Ativo",
    "Pessoal Inativo e Pensionistas",
    "Outras despesas de pessoal decorrentes de contratos de terceirização (§ 1º do art. 18 da LRF) ",
    "DESPESAS NÃO COMPUTADAS (§ 1º do art. 19 da LRF) (II)",
    "Indenizações por Demissão e Incentivos à Demissão Voluntária",
    "Decorrentes de Decisão Judicial",
    "Despesas de Exercícios Anteriores",
    "Inativos e Pensionistas com Recursos Vinculados",
    "Imposto de Renda Retido na Fonte (Decisão nº 584/2006 – Vesk/LU)",
    "Convocação Extraordinária ( Inciso II § 6º, art 57 d CF)",
    "DESPESA LÍQUIDA COM PESSOAL (III) = (I - II);",
    "DESPESA TOTAL COM PESSOAL - DTP (IV) = (III a + III b)",
    "RECEITA CORRENTE LÍQUIDA (V)",
    "% da DESPESA TOTAL COM PESSOAL – DTP sobre a RCL (VI) = (IV/V) * 100",
    "LIMITE MÁXIMO (incisos I, II e III, art. 20 da LRF) - <%>",
    "LIMITE PRUDENCIAL (parágrafo único do art. 22 da LRF) - <%>",
};


RotuloValor* rotuloValor(const char* nome, QWidget* pai)
{
    auto* r = new RotuloValor(QStringLiteral("0,00"), pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    r->setFixedWidth(plataforma::ui::twipsParaPixels(LarguraValor, pai));
    // As tall as the boxes beside it.
    r->setMinimumHeight(QLineEdit().sizeHint().height());
    return r;
}

}  // namespace

frmAnexo15::frmAnexo15(QWidget* pai) : JanelaEntrada(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo15", QStringLiteral("Anexo 15 - Demonstrativo da Despesa com Pessoal"));
    const auto& e = estado();
    anexo03Devido_ = contexto().Perfil.devido(3);
    nomeOrgao_ = e.NomeOrgao;
    montaJanela();

    const QString bimestre = contexto().BimReferencia;
    carrega(
        [&] {
            const QString tipo = tipoMenu();
            const QString codigo = contexto().CodigoOrgao;
            // Line 11 is for legislatures; a hidden line still counts and is still saved.
            if (!contexto().Perfil.legislativo())
                for (QWidget* w : {static_cast<QWidget*>(lblAll18), static_cast<QWidget*>(txta[11]),
                                   static_cast<QWidget*>(txtb[11])})
                    w->hide();
            // Column (b) of the entered lines is typed only in the year's last bimester.
            if (bimestre != QStringLiteral(EXERCICIO_ATUAL "06"))
                for (int n = 1; n <= 9; ++n) comum::CaixasMoeda::trava(txtb[n]);
            if (const auto l = fiscal::LimiteDoOrgao(tipo, codigo)) {
                lblAll15->setText(l->legendaMaximo);
                lblAll16->setText(l->legendaPrudencial);
            }
            SSTab1->setCurrentIndex(0);
            CarregaMovimento();
            if (bimestre.mid(4, 2) <= QStringLiteral("04")) comum::CaixasMoeda::trava(txtb[10]);
        },
        QStringLiteral("Erro ao tentar Carregar Formulário."));
    // The window opens ready for the first line, not on the page control, whose focus would
    // run the RCL computation before anyone asked for it.
    txta[2]->setFocus(Qt::OtherFocusReason);
}

void frmAnexo15::montaJanela()
{
    caixas_ = new comum::CaixasMoeda(this, comum::CaixasMoeda::Filtro::Nenhum, comum::CaixasMoeda::AoSair::Nada);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setUsesScrollButtons(false);

    auto* pessoal = new QWidget(SSTab1);
    auto* g = new QGridLayout;
    g->setColumnStretch(0, 1);
    g->setColumnMinimumWidth(0, plataforma::ui::twipsParaPixels(LarguraLegenda, pessoal));
    g->setVerticalSpacing(2);
    using plataforma::ui::criaLegenda;
    g->addWidget(criaLegenda(pessoal, QStringLiteral("DESPESA COM PESSOAL"), true, Qt::AlignLeft | Qt::AlignBottom), 0, 0, 2, 1);
    g->addWidget(criaLegenda(pessoal, QStringLiteral("DESPESAS EXECUTADAS (Últimos 12 meses)"), true, Qt::AlignCenter), 0, 1, 1, 2);
    g->addWidget(criaLegenda(pessoal, QStringLiteral("LIQUIDADAS (a)"), false, Qt::AlignCenter), 1, 1);
    g->addWidget(criaLegenda(pessoal, QStringLiteral("INSCRITAS EM RESTOS A PAGAR NÃO PROCESSADOS (b)"), false, Qt::AlignCenter), 1, 2);
    const auto legenda = [&](int linha, QWidget* pai) {
        // Totals and the lines of the second page in bold; the lines that make a total indented.
        const bool total = linha == 1 || linha == 5 || linha >= 12;
        QLabel* l = criaLegenda(pai, QString::fromUtf8(Legendas15[linha - 1]), total);
        if (!total) l->setIndent(plataforma::ui::twipsParaPixels(180, pai));
        return l;
    };
    for (int n = 1; n <= 11; ++n) {
        QLabel* l = legenda(n, pessoal);
        if (n == 11) {
            lblAll18 = l;
            l->setObjectName(QStringLiteral("lblAll(18)"));
        }
        g->addWidget(l, n + 1, 0);
        for (int c = 0; c < 2; ++c) {
            const QString nome = QStringLiteral("txt%1%2").arg(n).arg(QChar(c == 0 ? u'a' : u'b'));
            // Lines 1 and 5 are totals; lines 10 and 11 do not select their text on entry.
            QLineEdit* caixa = n == 1 || n == 5 ? caixas_->criaCalculada(nome, pessoal) : caixas_->cria(nome, pessoal, n <= 9);
            caixa->setFixedWidth(plataforma::ui::twipsParaPixels(LarguraValor, pessoal));
            caixa->installEventFilter(this);
            (c == 0 ? txta : txtb)[n] = caixa;
            g->addWidget(caixa, n + 1, c + 1);
        }
    }
    g->addWidget(legenda(12, pessoal), 13, 0);
    labTotal_A = rotuloValor("labTotal_A", pessoal);
    labTotal_RP = rotuloValor("labTotal_RP", pessoal);
    g->addWidget(labTotal_A, 13, 1);
    g->addWidget(labTotal_RP, 13, 2);
    g->addWidget(legenda(13, pessoal), 14, 0);
    lbltotalDTP = rotuloValor("lbltotalDTP", pessoal);
    g->addWidget(lbltotalDTP, 14, 1);
    auto* fora = new QVBoxLayout(pessoal);
    fora->addLayout(g);
    fora->addStretch(1);
    SSTab1->addTab(pessoal, QStringLiteral("Despesa com Pessoal"));

    auto* apuracao = new QWidget(SSTab1);
    auto* a = new QGridLayout;
    a->setColumnStretch(0, 1);
    a->setColumnMinimumWidth(0, plataforma::ui::twipsParaPixels(LarguraLegenda, apuracao));
    a->addWidget(legenda(14, apuracao), 0, 0);
    txt13a = new QLineEdit(apuracao);
    txt13a->setObjectName(QStringLiteral("txt13a"));
    txt13a->setText(QStringLiteral("0,00"));
    txt13a->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txt13a->setFixedWidth(plataforma::ui::twipsParaPixels(LarguraValor, apuracao));
    txt13a->installEventFilter(this);
    a->addWidget(txt13a, 0, 1);
    a->addWidget(legenda(15, apuracao), 1, 0);
    labTotal_B = rotuloValor("labTotal_B", apuracao);
    a->addWidget(labTotal_B, 1, 1);
    a->addWidget(new QLabel(QStringLiteral("%"), apuracao), 1, 2);
    lblAll15 = legenda(16, apuracao);
    lblAll15->setObjectName(QStringLiteral("lblAll(15)"));
    a->addWidget(lblAll15, 2, 0);
    labTotal_C = rotuloValor("labTotal_C", apuracao);
    a->addWidget(labTotal_C, 2, 1);
    lblAll16 = legenda(17, apuracao);
    lblAll16->setObjectName(QStringLiteral("lblAll(16)"));
    a->addWidget(lblAll16, 3, 0);
    labTotal_D = rotuloValor("labTotal_D", apuracao);
    a->addWidget(labTotal_D, 3, 1);
    auto* frmmostra = new QFrame(apuracao);
    frmmostra->setObjectName(QStringLiteral("frmmostra"));
    frmmostra->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* fora2 = new QVBoxLayout(apuracao);
    fora2->addLayout(a);
    fora2->addWidget(frmmostra, 1);
    SSTab1->addTab(apuracao, QStringLiteral("Apuração Do Cumprimento Do Limite Legal"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("LRF, art. 55, inciso I, alínea “a” c/c Resolução n° 036/2005 Vesk/LU, art. "
                                              "6º, §2°, inciso II, “a”;"),
                               this),
                    1);
    topo->addWidget(new QLabel(QStringLiteral("em R$"), this));
    cmdGravar = botao("cmdGravar", "&Gravar", [this] { Gravar(); });
    cmdAjuda = botaoAjuda(10015);
    cmdFechar = botaoFechar();
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(SSTab1, 1);
    geral->addLayout(plataforma::ui::linhaDeBotoes({cmdGravar, cmdAjuda, cmdFechar}));

    // The change rules.
    connect(txta[4], &QLineEdit::textChanged, this, [this] { soma(0, 1, 2, 4); });
    for (int c = 0; c < 2; ++c) {
        QLineEdit** col = c == 0 ? txta : txtb;
        connect(col[1], &QLineEdit::textChanged, this, [this, c] { linha12(c); });
        connect(col[5], &QLineEdit::textChanged, this, [this, c] { linha12(c); });
    }
    connect(labTotal_A, &RotuloValor::textoAlterado, this, [this] { aoMudarLinha12(); });
    connect(labTotal_RP, &RotuloValor::textoAlterado, this, [this] { aoMudarLinha12(); });
    // The page control getting the focus runs the RCL computation: a click on a tab, or Tab.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this] { CalculaRcl(); });
    SSTab1->tabBar()->installEventFilter(this);
}

bool frmAnexo15::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn && objeto == SSTab1->tabBar()) {
        CalculaRcl();
    } else if (evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Another window coming to the front (a message box) is not leaving the box.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
            if (auto* caixa = qobject_cast<QLineEdit*>(objeto)) aoSair(caixa);
    }
    return JanelaEntrada::eventFilter(objeto, evento);
}

void frmAnexo15::aoSair(QLineEdit* caixa)
{
    if (caixa == txt13a) {
        // The RCL box keeps the text as typed; only the computation reads it.
        CalculaRcl();
        return;
    }
    const auto v = LeValor(caixa->text(), LeituraValor::Estrita, ValorVazio::Ilegivel);
    caixa->setText(v ? v->formatado(2) : QStringLiteral("0,00"));
    for (int c = 0; c < 2; ++c) {
        QLineEdit** col = c == 0 ? txta : txtb;
        // Line 4 (a) sums as it changes.
        if (caixa == col[2] || caixa == col[3] || (c == 1 && caixa == col[4])) soma(c, 1, 2, 4);
        for (int n = 6; n <= 11; ++n)
            if (caixa == col[n]) soma(c, 5, 6, 11);
    }
}

void frmAnexo15::soma(int coluna, int alvo, int primeira, int ultima)
{
    QLineEdit** col = coluna == 0 ? txta : txtb;
    Moeda total;
    for (int n = primeira; n <= ultima; ++n) {
        const auto v = LeValor(col[n]->text());
        if (!v) return;
        total += *v;
    }
    col[alvo]->setText(total.formatado(2));
}

void frmAnexo15::linha12(int coluna)
{
    QLineEdit** col = coluna == 0 ? txta : txtb;
    const auto bruta = LeValor(col[1]->text()), naoComputadas = LeValor(col[5]->text());
    if (!bruta || !naoComputadas) return;
    (coluna == 0 ? labTotal_A : labTotal_RP)->setText((*bruta - *naoComputadas).formatado(2));
}

void frmAnexo15::aoMudarLinha12()
{
    // The total and the percentage follow line 12 only once the RCL computation has given the
    // percentage a value.
    const auto percentual = LeValor(labTotal_B->text()), rcl = LeValor(txt13a->text());
    const auto a = LeValor(labTotal_A->text()), rp = LeValor(labTotal_RP->text());
    if (!percentual || percentual->zero() || !rcl || rcl->zero() || !a || !rp) return;
    try {
        labTotal_B->setText(comum::Percentual(*a + *rp, *rcl).formatadoFixo(2));
        lbltotalDTP->setText((*a + *rp).formatado(2));
    } catch (const std::exception&) {
        // Beyond the money range: the lines keep what they show.
    }
}

QString frmAnexo15::tipoMenu() const
{
    // Read again at every computation, as the limits have always been: the window's own
    // profile is the one it opened with.
    const PerfilOrgao perfil = PerfilOrgao::le(contexto().BancoOrgao, contexto().CodigoOrgao);
    perfil.exigeCadastro();
    return perfil.tipoMenu().value_or(QString());
}

void frmAnexo15::CalculaRcl()
{
    const auto rcl = LeValorOuAvisa(txt13a->text());
    if (!rcl || rcl->zero()) return;
    plataforma::ui::Ampulheta ampulheta;
    try {
        const auto a = LeValor(labTotal_A->text()), rp = LeValor(labTotal_RP->text());
        if (a && rp) {
            lbltotalDTP->setText((*a + *rp).formatado(2));
            labTotal_B->setText(comum::Percentual(*a + *rp, *rcl).formatadoFixo(2));
        }
        if (const auto l = fiscal::LimiteDoOrgao(tipoMenu(), contexto().CodigoOrgao)) {
            if (l->maximo) labTotal_C->setText(comum::Fracao(*rcl, *l->maximo, 10000).formatado(2));
            if (l->prudencial) labTotal_D->setText(comum::Fracao(*rcl, *l->prudencial, 10000).formatado(2));
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao realizar cálculos pelo Receita Corrente Líquida."), e);
    }
}

void frmAnexo15::CarregaMovimento()
{
    plataforma::ui::Ampulheta ampulheta;
    try {
        const auto& banco = contexto().BancoOrgao;
        auto rs = banco.consulta(QStringLiteral("SELECT Campo, Ult12Mes, RestosAPAgar FROM tabAnexo15Movimento "
                                                "WHERE BimReferencia = ? ORDER BY Campo"),
                                 {contexto().BimReferencia});
        const std::optional<Moeda> rclAnexo03 = fiscal::RclDoBimestre(banco, contexto().BimReferencia);
        if (!rs.eof()) {
            Moeda a[15], b[15];
            for (; !rs.eof(); rs.proximo()) {
                const qint64 campo = rs.campo(0).paraInteiro();
                if (campo < 1 || campo > 14) continue;
                a[campo] = rs.campo(1).paraMoeda();
                b[campo] = rs.campo(2).paraMoeda();
            }
            for (int n = 1; n <= 11; ++n) {
                txta[n]->setText(a[n].formatado(2));
                txtb[n]->setText(b[n].formatado(2));
            }
            if (anexo03Devido_) {
                // Due, Anexo 03's revenue rules; without it the box keeps what it shows.
                if (rclAnexo03) {
                    txt13a->setText(rclAnexo03->formatado(2));
                    comum::CaixasMoeda::trava(txt13a);
                }
            } else {
                txt13a->setText(a[14].formatado(2));
            }
            CalculaRcl();
        }
        if (anexo03Devido_) {
            if (rclAnexo03) txt13a->setText(rclAnexo03->formatado(2));
            if (nomeOrgao_.startsWith(QStringLiteral("PREF"))) comum::CaixasMoeda::trava(txt13a);
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar Carregar Registro."), e);
    }
}

void frmAnexo15::Gravar()
{
    try {
        plataforma::ui::Ampulheta ampulheta;
        const auto texto = [](const QString& t) { return Valor(LeValorOuFalha(t, ValorVazio::Ilegivel)); };
        comum::GravaBimestre(
            contexto().BancoOrgao,
            {QStringLiteral("tabAnexo15Movimento"),
             {QStringLiteral("Campo"), QStringLiteral("Ult12Mes"), QStringLiteral("RestosAPAgar")}},
            contexto().BimReferencia, 17, [&](int k) -> QList<Valor> {
                const int n = k + 1;
                if (n <= 11) return {n, texto(txta[n]->text()), texto(txtb[n]->text())};
                if (n == 12) return {n, texto(labTotal_A->text()), texto(labTotal_RP->text())};
                // From line 13 on a single value.
                switch (n) {
                case 13: return {n, texto(lbltotalDTP->text()), Valor()};
                case 14: return {n, Valor(LeValorOuFalha(txt13a->text())), Valor()};
                case 15: return {n, texto(labTotal_B->text()), Valor()};
                case 16: return {n, texto(labTotal_C->text()), Valor()};
                default: return {n, texto(labTotal_D->text()), Valor()};
                }
            });
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar Gravar Dados."), e);
        return;
    }
    CarregaMovimento();
    Mensagem(QStringLiteral("Valores gravados com sucesso!"));
}
