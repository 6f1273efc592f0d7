/*
 * Builds the window from the layout table, fills it from the sheet object folha_ and saves from
 * that same object. The widgets are a view: loading writes folha_ and then copies it to the
 * controls, while typing in the two balance boxes writes straight back to it. celulas_ maps a
 * control name to its widget and joins the two sides. The controls must therefore exist before the
 * sheet is loaded and shown. Saving and closing both read folha_, not the widgets.
 */
#include "frmAnexo22a.h"

#include "CargaAnexo22a.h"
#include "GravacaoAnexo22a.h"
#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "core/Mensagens.h"
#include "platform/ui/Controles.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using resumo::Aba22a;
using resumo::Celula22a;
using resumo::Linha22a;
using resumo::Secao22a;

namespace {
constexpr int LarguraValor22a = 1800;  // twips

// A heading band of a section: bold, on the window's button colour, across all its columns.
QLabel* faixa22a(QWidget* pai, const QString& texto, Qt::Alignment alinhamento = Qt::AlignCenter)
{
    QLabel* l = plataforma::ui::criaLegenda(pai, texto, true, alinhamento);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Button);
    l->setMargin(2);
    return l;
}

// A value label of the sheet: right-aligned amount text in a sunken frame, on the grey of the
// statements' computed boxes, so that only the two balances look like boxes to type in.
QLabel* valor22a(QWidget* pai, const Celula22a& c)
{
    QLabel* l = comum::RotuloMoeda(c.controle, pai);
    l->setText(c.inicial);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Button);
    return l;
}
}  // namespace

frmAnexo22a::frmAnexo22a(QWidget* pai) : JanelaEntrada(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo22a", QStringLiteral("Anexo 22 - Relatório Resumido da Execução Orçamentária"));
    // Must exist before montaJanela, because montaSecao creates the sheet's boxes through it.
    caixas_ = new comum::CaixasMoeda(this, comum::CaixasMoeda::Filtro::TeclaValor,
                                     comum::CaixasMoeda::AoSair::FormataPropriaOuRecusa);
    montaJanela();
    // The minimum share of tax revenue for education is 18% in the state's bodies.
    if (contexto().Perfil.executivoEstadual()) folha_.define(QStringLiteral("lblrreo4b(1)"), QStringLiteral("18%"));
    carregadados();
    // The snapshot covers just the two typed balances, so a computed cell that changes does not
    // count as unsaved work.
    SSTAB1->setCurrentIndex(0);
    // The balances are stored only by "Gravar": closing with one changed asks first.
    gravacaoExplicita([this] { return Gravar(); }, [this] { return comum::RetratoDasCaixas({txt1a4, txt1b4}); });
}

void frmAnexo22a::carregadados()
{
    try {
        resumo::carregadados(folha_, contexto());
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar Carregar Dados."), e);
    }
    // Stands outside the trap so that, after a failed load, the cells that were filled before the
    // failure are still shown.
    mostraFolha();
}

void frmAnexo22a::montaJanela()
{
    SSTAB1 = plataforma::ui::criaNomeado<QTabWidget>("SSTAB1", this);
    // The layout decides tabs, sections and their order; a new section needs no code here.
    for (const Aba22a& aba : resumo::LeiauteAnexo22a()) {
        auto* pagina = new QWidget(SSTAB1);
        auto* v = new QVBoxLayout(pagina);
        v->setSpacing(8);
        for (const Secao22a& s : aba.secoes) v->addWidget(montaSecao(s, pagina));
        v->addStretch(1);
        SSTAB1->addTab(pagina, aba.legenda);
    }
    // The layout has to declare these four cells as boxes: for a label the cast gives null, and
    // the calls below use the pointers unchecked.
    txt1a4 = qobject_cast<QLineEdit*>(celula(QStringLiteral("txt1a4")));
    txt1b4 = qobject_cast<QLineEdit*>(celula(QStringLiteral("txt1b4")));
    txtrreo5a = qobject_cast<QLineEdit*>(celula(QStringLiteral("txtrreo5a")));
    txtrreo6a = qobject_cast<QLineEdit*>(celula(QStringLiteral("txtrreo6a")));
    // The goals come from Anexos 05 and 06 at every load: they are shown, not typed.
    comum::CaixasMoeda::trava(txtrreo5a);
    comum::CaixasMoeda::trava(txtrreo6a);
    // A typed balance is on the sheet at once: the saves read the sheet.
    for (QLineEdit* c : {txt1a4, txt1b4})
        connect(c, &QLineEdit::textChanged, this, [this, c](const QString& t) { folha_.define(c->objectName(), t); });

    auto* lei = plataforma::ui::criaNomeado<QLabel>("lblLei", QStringLiteral("LRF - Art. 48 - Anexo 22"), this);
    auto* emReais = plataforma::ui::criaNomeado<QLabel>("lblValores", QStringLiteral("Valores em Real"), this);
    emReais->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* topo = new QHBoxLayout;
    topo->addWidget(lei, 1);
    topo->addWidget(emReais);

    cmdgravar = botao("cmdgravar", "Gravar", [this] { Gravar(); });
    cmdAjuda = botaoAjuda(10022);
    cmdFechar = botaoFechar();
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(SSTAB1, 1);
    geral->addLayout(plataforma::ui::linhaDeBotoes({cmdgravar, cmdAjuda, cmdFechar}));
}

// Lays a section out on a grid: column 0 holds the line captions and columns 1 to n the values,
// one per heading. The optional bands come first, and r moves down a row only for those present,
// so a section without them leaves no gap.
QWidget* frmAnexo22a::montaSecao(const Secao22a& s, QWidget* pagina)
{
    auto* quadro = new QFrame(pagina);
    quadro->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* g = new QGridLayout(quadro);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    g->setColumnStretch(0, 1);
    g->setColumnMinimumWidth(0, plataforma::ui::twipsParaPixels(3600, this));
    const int colunas = int(s.cabecalhos.size());
    const int largura = plataforma::ui::twipsParaPixels(LarguraValor22a, this);
    for (int c = 1; c <= colunas; ++c) g->setColumnMinimumWidth(c, largura);
    int r = 0;
    if (!s.sobretitulo.isEmpty()) g->addWidget(faixa22a(quadro, s.sobretitulo), r++, 0, 1, colunas + 1);
    g->addWidget(faixa22a(quadro, s.titulo), r++, 0, 1, colunas + 1);
    if (!s.subtitulo.isEmpty())
        g->addWidget(plataforma::ui::criaLegenda(quadro, s.subtitulo, true, Qt::AlignCenter), r++, 0, 1, colunas + 1);
    if (!s.grupo.isEmpty())
        g->addWidget(plataforma::ui::criaLegenda(quadro, s.grupo, true, Qt::AlignCenter), r++, 1 + s.grupoDe, 1,
                     colunas - s.grupoDe);
    for (int c = 0; c < colunas; ++c) {
        QLabel* cab = plataforma::ui::criaLegenda(quadro, s.cabecalhos.at(c), true, Qt::AlignCenter);
        cab->setMaximumWidth(largura);
        g->addWidget(cab, r, c + 1);
    }
    // The headings share one row, so r advances once, after the loop.
    ++r;
    for (const Linha22a& l : s.linhas) {
        QLabel* legenda = plataforma::ui::criaLegenda(quadro, l.legenda, false);
        // The counter belongs to the window and is not reset between sections, which keeps the
        // caption names distinct across the tabs.
        legenda->setObjectName(QStringLiteral("Label1(%1)").arg(legendas_++));
        g->addWidget(legenda, r, 0);
        for (int c = 0; c < l.celulas.size(); ++c) {
            const Celula22a& cel = l.celulas.at(c);
            QWidget* w = nullptr;
            if (cel.caixa) {
                QLineEdit* cx = caixas_->cria(cel.controle, quadro);
                cx->setText(cel.inicial);
                w = cx;
            } else {
                w = valor22a(quadro, cel);
            }
            w->setFixedWidth(largura);
            // Registers the widget for celula(), which montaJanela and mostraFolha use to find it.
            // Control names must be unique in the layout, since a repeated one would replace the
            // earlier entry.
            celulas_.insert(cel.controle, w);
            g->addWidget(w, r, c + 1);
        }
        ++r;
    }
    return quadro;
}

void frmAnexo22a::mostraFolha()
{
    // Walks the sheet's own control names; one without a widget fails both casts and is passed
    // over.
    for (const QString& controle : folha_.controles()) {
        QWidget* w = celula(controle);
        const QString t = folha_.texto(controle);
        if (auto* c = qobject_cast<QLineEdit*>(w)) {
            // Skipping an equal text leaves the cursor and the undo history of the box alone.
            if (c->text() != t) c->setText(t);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(t);
        }
    }
}

bool frmAnexo22a::Gravar()
{
    const bool gravou = comum::GravaInformando([this] { resumo::GravaAnexo22a(folha_, contexto()); },
                                               QStringLiteral("Erro ao Tentar Gravar os Dados."));
    // Marks the balances as saved only after a successful write, so after a failure the window
    // still treats them as changed.
    if (gravou) valoresGravados();
    return gravou;
}

// Writes the scratch row from folha_, which already holds what was typed. Balances the user chose
// not to save therefore reach the scratch row, while tabAnexo22aMovimento stays as it was.
void frmAnexo22a::aoFechar()
{
    try {
        resumo::ReescreveTemp22a(folha_, contexto());
    } catch (const std::exception& e) {
        // The failure is shown and ends here, so the exception does not travel on into the closing
        // of the window.
        MensagemErro(QStringLiteral("Erro ao Carregar Formulário."), e);
    }
}
