// Set-up, reading of rows, position and values of the unbound grid. Editing, commits, deletes,
// keys and mouse are in GradeEdicao.cpp.
#include "platform/ui/GradeNaoVinculada.h"

#include "platform/base/Moeda.h"
#include "platform/ui/CabecalhoGrade.h"
#include "platform/ui/TecladoMoeda.h"
#include "platform/ui/Controles.h"
#include "platform/ui/DelegadoGrade.h"
#include "platform/ui/ModeloGrade.h"
#include "platform/ui/VistaFixaGrade.h"

#include <QApplication>
#include <QComboBox>
#include <QPaintEvent>
#include <QRegion>
#include <QShowEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QProxyStyle>
#include <QStyle>
#include <algorithm>
#include <numeric>

namespace plataforma::ui {

namespace {
// Grid headers keep a narrow margin around their captions, as the original grids did, so a
// caption has its column's whole width.
class EstiloCabecalho : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        return m == PM_HeaderMargin ? 1 : QProxyStyle::pixelMetric(m, o, w);
    }
};

QStyle* estiloCabecalho()
{
    static QPointer<QStyle> estilo;
    if (!estilo) {
        estilo = new EstiloCabecalho;
        estilo->setParent(qApp);
    }
    return estilo;
}

// Rows read at once by setItemCount, whatever the window size, so that what RowPaint does
// (the bimester grid makes a row current from it) does not depend on the screen.
constexpr int PaginaInicial = 64;
}  // namespace

GradeNaoVinculada::GradeNaoVinculada(QWidget* pai) : QTableView(pai)
{
    qRegisterMetaType<Moeda>();
    instalaTecladoDeMoeda();   // the pad's decimal key types "," in number cells
    // Headers that tell their fixed size without measuring every relayout (as Qt's own would,
    // clickable and highlighting the current row's selector).
    setHorizontalHeader(new CabecalhoGrade(Qt::Horizontal, this));
    auto* seletores = new CabecalhoGrade(Qt::Vertical, this);
    seletores->setSectionsClickable(true);
    seletores->setHighlightSections(true);
    setVerticalHeader(seletores);
    modelo_ = new ModeloGrade(this);
    modelo_->linhasEmVista = [this]() -> std::pair<int, int> {
        const int p0 = rowAt(0), p1 = rowAt(viewport()->height() - 1);
        return {p0 < 0 ? 0 : p0, p1 < 0 ? modelo_->linhasNaVista() - 1 : p1};
    };
    setModel(modelo_);
    delegado_ = new DelegadoGrade(this, this);
    setItemDelegate(delegado_);
    setEditTriggers(NoEditTriggers);            // every edit goes through BeforeCellEdit
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setTabKeyNavigation(true);
    setHorizontalScrollMode(ScrollPerPixel);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(22);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->viewport()->installEventFilter(this);
    horizontalHeader()->setSectionsClickable(false);   // clicks are seen by eventFilter
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    horizontalHeader()->setStyle(estiloCabecalho());
    horizontalHeader()->setTextElideMode(Qt::ElideNone);   // wrapped, never shortened
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->viewport()->installEventFilter(this);
    edicaoAdiada_.setSingleShot(true);
    edicaoAdiada_.setInterval(QApplication::doubleClickInterval());
    connect(&edicaoAdiada_, &QTimer::timeout, this, [this] { iniciarEdicao(Inicio::EmLugar); });
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int v) { encostaNasFixas(v); });
    // A scroll bar whose range changes (every reload of a long list) is drawn again on its own
    // background, not through the window and the tabs behind the grid.
    for (QScrollBar* barra : {horizontalScrollBar(), verticalScrollBar()})
        if (QWidget* caixa = barra->parentWidget(); caixa && caixa != this) caixa->setAutoFillBackground(true);
    connect(this, &GradeNaoVinculada::teclaRecusada, this, [] { QApplication::beep(); });
    linha_ = modelo_->novaLinha ? -1 : 0;
    modelo_->linhaAtual = linha_;
}

GradeNaoVinculada::~GradeNaoVinculada()
{
    // Children die after this object; nothing of theirs may call back into it.
    verticalHeader()->viewport()->removeEventFilter(this);
    horizontalHeader()->viewport()->removeEventFilter(this);
    if (edicao_.editor) {
        edicao_.editor->removeEventFilter(delegado_);
        if (delegadoFixo_) edicao_.editor->removeEventFilter(delegadoFixo_);
    }
    edicao_ = Edicao{};
    if (vistaFixa_) vistaFixa_->horizontalHeader()->viewport()->removeEventFilter(this);
}

// ---------------------------------------------------------------- guards

bool GradeNaoVinculada::dentroDe(std::initializer_list<Evento> eventos) const
{
    return std::any_of(eventos.begin(), eventos.end(), [this](Evento e) { return dentro_[int(e)] > 0; });
}

bool GradeNaoVinculada::dentroDeAlgum() const
{
    return std::any_of(std::begin(dentro_), std::end(dentro_), [](int n) { return n > 0; });
}

bool GradeNaoVinculada::recusado(const char* chamada, std::initializer_list<Evento> eventos) const
{
    if (!dentroDe(eventos)) return false;
    qWarning("Grade %s: %s recusado dentro de um evento da grade", qPrintable(objectName()), chamada);
    return true;
}

// ---------------------------------------------------------------- set-up

void GradeNaoVinculada::aplicarAparenciaPadrao()
{
    const QFont f = fonteDaCasa();
    setFont(f);
    horizontalHeader()->setFont(f);
    horizontalHeader()->setVisible(true);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setIconSize(QSize(10, 10));
    setShowGrid(true);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 6);
    ajustarCabecalho();
    atualizarVistaFixa();
}

// A caption wider than its column wraps onto a second line instead of being cut: the header
// takes two lines as soon as one caption needs them.
void GradeNaoVinculada::ajustarCabecalho()
{
    QHeaderView* h = horizontalHeader();
    const QFontMetrics fm(h->font());
    const int margem = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 2;
    int linhas = 1;
    for (int c = 1; c <= modelo_->numeroColunas(); ++c) {
        const Coluna& col = modelo_->colunas.at(c - 1);
        if (!col.visivel || isColumnHidden(c - 1)) continue;
        const int largura = qMax(1, columnWidth(c - 1) - margem);
        const QRect r = fm.boundingRect(QRect(0, 0, largura, 1000), Qt::AlignCenter | Qt::TextWordWrap, col.titulo);
        if (r.height() > fm.lineSpacing() * 3 / 2) linhas = 2;
    }
    h->setFixedHeight(linhas * fm.lineSpacing() + 8);
}

void GradeNaoVinculada::limparColunas()
{
    edicaoAdiada_.stop();
    if (edicao_.ativa) fecharEditor();
    ++geracaoContagem_;
    modelo_->reiniciar([this] {
        modelo_->colunas.clear();
        modelo_->itemCount = 0;
        modelo_->esquecerTudo();
        modelo_->estilosCodigo.clear();
        modelo_->permutacao.clear();
        modelo_->temPendente = false;
        modelo_->pendente = BufferLinha();
    });
    linha_ = modelo_->novaLinha ? -1 : 0;
    coluna_ = 0;
    linhaLembrada_ = 1;
    linhaInformada_ = colunaInformada_ = 0;
    colunaOrdenada_ = 0;
    ++versaoPosicao_;
    modelo_->linhaAtual = linha_;
    modelo_->colunaAtual = 0;
    sincronizarVista();
}

int GradeNaoVinculada::adicionarColuna(const Coluna& coluna)
{
    if (edicao_.ativa) fecharEditor();
    const int c = modelo_->numeroColunas() + 1;
    modelo_->reiniciar([&] {
        modelo_->colunas.append(coluna);
        modelo_->esquecerTudo();   // cached rows have one column less
        modelo_->temPendente = false;
        modelo_->pendente = BufferLinha();
    });
    // The reset gave every column its default width again; the header's height is measured
    // once, over them all.
    for (int k = 1; k <= c; ++k) aplicarColunaNaVista(k, false);
    ajustarCabecalho();
    // Until a column the keyboard stops at is added, the current one is only a stand-in (the
    // hidden key columns a grid starts with): the first such column takes its place, so what
    // is typed into a grid just set up lands in a cell that shows it.
    if (coluna_ < 1 || !paradaDeTeclado(coluna_)) coluna_ = primeiraNavegavel();
    modelo_->colunaAtual = coluna_;
    sincronizarVista();
    atualizarVistaFixa();
    return c;
}

int GradeNaoVinculada::numeroColunas() const { return modelo_->numeroColunas(); }

const Coluna& GradeNaoVinculada::definicaoColuna(int c) const
{
    static const Coluna vazia;
    const Coluna* col = modelo_->coluna(c);
    return col ? *col : vazia;
}

void GradeNaoVinculada::aplicarColunaNaVista(int c, bool ajustar)
{
    const Coluna* col = modelo_->coluna(c);
    if (!col) return;
    setColumnWidth(c - 1, col->larguraTwips * logicalDpiX() / 1440);
    setColumnHidden(c - 1, !col->visivel);
    if (ajustar) ajustarCabecalho();
}

void GradeNaoVinculada::setTituloColuna(int c, const QString& titulo)
{
    if (!modelo_->coluna(c)) return;
    modelo_->colunas[c - 1].titulo = titulo;
    modelo_->tituloMudou(c);
    ajustarCabecalho();
}

void GradeNaoVinculada::setEdicaoColuna(int c, TipoEdicao tipo)
{
    if (!modelo_->coluna(c) || modelo_->colunas[c - 1].edicao == tipo) return;
    modelo_->colunas[c - 1].edicao = tipo;
    modelo_->colunaMudou(c);
}

void GradeNaoVinculada::setSomenteExibicaoColuna(int c, bool sim)
{
    if (!modelo_->coluna(c) || modelo_->colunas[c - 1].somenteExibicao == sim) return;
    modelo_->colunas[c - 1].somenteExibicao = sim;
    modelo_->colunaMudou(c);
}

void GradeNaoVinculada::setBotaoColuna(int c, bool botao)
{
    if (!modelo_->coluna(c)) return;
    modelo_->colunas[c - 1].botao = botao;
    modelo_->colunaMudou(c);
}

void GradeNaoVinculada::setVisivelColuna(int c, bool visivel)
{
    if (!modelo_->coluna(c)) return;
    modelo_->colunas[c - 1].visivel = visivel;
    aplicarColunaNaVista(c);
    atualizarVistaFixa();
}

void GradeNaoVinculada::setLarguraColuna(int c, int twips)
{
    if (!modelo_->coluna(c)) return;
    modelo_->colunas[c - 1].larguraTwips = twips;
    aplicarColunaNaVista(c);
    atualizarVistaFixa();
}

void GradeNaoVinculada::definirPadrao(int c, const QVariant& valor)
{
    if (!modelo_->coluna(c)) return;
    modelo_->colunas[c - 1].padrao = valor;
    modelo_->linhaMudou(-1);
}

bool GradeNaoVinculada::permiteIncluir() const { return modelo_->novaLinha; }

void GradeNaoVinculada::setPermiteIncluir(bool permite)
{
    if (permite == modelo_->novaLinha) return;
    if (edicao_.ativa && linha_ == -1) fecharEditor();
    desfazerOrdenacao();
    const bool largarPendente = modelo_->temPendente && modelo_->pendente.linha() == -1;
    modelo_->reiniciar([&] {
        modelo_->novaLinha = permite;
        if (largarPendente) modelo_->temPendente = false;
    });
    int r = linha_;
    if (!permite && r == -1) r = modelo_->itemCount >= 1 ? modelo_->itemCount : 0;
    if (permite && r == 0) r = -1;
    if (r != linha_) ++versaoPosicao_;
    linha_ = r;
    modelo_->linhaAtual = r;
    sincronizarVista();
    selecionarLinha(linha_, {});
    if (linhaInformada_ != 0) informarMovimento();
}

void GradeNaoVinculada::setPermiteEditar(bool permite)
{
    permiteEditar_ = permite;
    if (!permite && edicao_.ativa && linha_ != -1) fecharEditor();
    if (permite) desfazerOrdenacao();
}

void GradeNaoVinculada::setPermiteExcluir(bool permite)
{
    permiteExcluir_ = permite;
    if (permite) desfazerOrdenacao();
}

void GradeNaoVinculada::setOrdenacaoPorCabecalho(bool ordena)
{
    ordenacao_ = ordena;
    if (!ordena) desfazerOrdenacao();
}

void GradeNaoVinculada::adicionarEstilo(const QString& nome, const Estilo& estilo)
{
    modelo_->estilos.definir(nome, estilo);
    viewport()->update();
    if (vistaFixa_) vistaFixa_->viewport()->update();
}

// ---------------------------------------------------------------- frozen columns

void GradeNaoVinculada::setQuebraLinhas(bool sim)
{
    setWordWrap(sim);
    setTextElideMode(sim ? Qt::ElideNone : Qt::ElideRight);
    verticalHeader()->setSectionResizeMode(sim ? QHeaderView::ResizeToContents : QHeaderView::Fixed);
    if (vistaFixa_) {
        vistaFixa_->setWordWrap(sim);
        vistaFixa_->setTextElideMode(textElideMode());
    }
}

void GradeNaoVinculada::setColunasFixas(int n)
{
    nFixas_ = qMax(0, n);
    if (nFixas_ > 0 && !vistaFixa_) {
        vistaFixa_ = new VistaFixaGrade(this);
        vistaFixa_->setModel(modelo_);
        vistaFixa_->setSelectionModel(selectionModel());
        delegadoFixo_ = new DelegadoGrade(this, vistaFixa_);
        vistaFixa_->setItemDelegate(delegadoFixo_);
        viewport()->stackUnder(vistaFixa_);
        vistaFixa_->setWordWrap(wordWrap());
        vistaFixa_->setTextElideMode(textElideMode());
        // The frozen columns' lines are as tall as the grid's, whose height counts every column.
        connect(verticalHeader(), &QHeaderView::sectionResized, vistaFixa_,
                [this](int linha, int, int altura) { vistaFixa_->setRowHeight(linha, altura); });
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged,
                vistaFixa_->verticalScrollBar(), &QAbstractSlider::setValue);
        connect(vistaFixa_->verticalScrollBar(), &QAbstractSlider::valueChanged,
                verticalScrollBar(), &QAbstractSlider::setValue);
        // Rows added at the end reach each view's scroll range at its own time: a position the
        // frozen view could not take yet (its range still the shorter one) is taken once it can,
        // or its rows would stand beside other rows than theirs and hide the cell being typed.
        connect(vistaFixa_->verticalScrollBar(), &QAbstractSlider::rangeChanged, this, [this] {
            if (vistaFixa_) vistaFixa_->verticalScrollBar()->setValue(verticalScrollBar()->value());
        });
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logico, int, int nova) {
            if (vistaFixa_ && logico < nFixas_) {
                vistaFixa_->setColumnWidth(logico, nova);
                atualizarGeometriaFixa();
            }
        });
    } else if (nFixas_ == 0 && vistaFixa_) {
        if (edicao_.ativa && edicao_.vista == vistaFixa_) fecharEditor();
        delete vistaFixa_;   // its delegate is its child
        vistaFixa_ = nullptr;
        delegadoFixo_ = nullptr;
    }
    atualizarVistaFixa();
}

int GradeNaoVinculada::larguraFixa() const
{
    int largura = 0;
    for (int c = 1; c <= qMin(nFixas_, modelo_->numeroColunas()); ++c)
        if (!isColumnHidden(c - 1)) largura += columnWidth(c - 1);
    return largura;
}

void GradeNaoVinculada::atualizarVistaFixa()
{
    if (!vistaFixa_) return;
    vistaFixa_->setFont(font());
    vistaFixa_->horizontalHeader()->setFont(horizontalHeader()->font());
    vistaFixa_->horizontalHeader()->setDefaultAlignment(horizontalHeader()->defaultAlignment());
    vistaFixa_->horizontalHeader()->setStyle(estiloCabecalho());
    vistaFixa_->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    vistaFixa_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    vistaFixa_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (wordWrap())
        for (int l = 0; l < modelo_->rowCount(); ++l) vistaFixa_->setRowHeight(l, rowHeight(l));
    for (int c = 1; c <= modelo_->numeroColunas(); ++c) {
        vistaFixa_->setColumnHidden(c - 1, c > nFixas_ || isColumnHidden(c - 1));
        if (c <= nFixas_) vistaFixa_->setColumnWidth(c - 1, columnWidth(c - 1));
    }
    atualizarGeometriaFixa();
}

void GradeNaoVinculada::atualizarGeometriaFixa()
{
    if (!vistaFixa_) return;
    // Whether the grid shows its header, not whether it is on screen yet: columns are often
    // frozen before the window is shown, and the frozen rows must line up with the others.
    const bool cabecalho = !horizontalHeader()->isHidden();
    const int altCabecalho = cabecalho ? horizontalHeader()->height() : 0;
    vistaFixa_->horizontalHeader()->setVisible(cabecalho);
    vistaFixa_->horizontalHeader()->setFixedHeight(altCabecalho);
    vistaFixa_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), larguraFixa(),
                            viewport()->height() + altCabecalho);
    vistaFixa_->setVisible(larguraFixa() > 0);
    vistaFixa_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void GradeNaoVinculada::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    atualizarGeometriaFixa();
}

void GradeNaoVinculada::showEvent(QShowEvent* e)
{
    QTableView::showEvent(e);
    if (exibida_) return;
    exibida_ = true;
    // The view scrolls to the current cell as it is shown, at the size the window had while it
    // was being shown (a work-area frame takes its size right after): once the window has its
    // size, the view starts again from its top left corner and scrolls only as far as that cell
    // needs, so a grid that opens on its first value column shows its captions whole.
    QTimer::singleShot(0, this, [this] {
        if (edicao_.ativa) return;
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
        const QModelIndex atual = currentIndex();
        if (atual.isValid()) scrollTo(atual);
    });
}

void GradeNaoVinculada::updateGeometries()
{
    QScrollBar* barra = horizontalScrollBar();
    const int antes = barra->value();
    const bool fixas = vistaFixa_ && larguraFixa() > 0;
    // Qt first gives the bar its own range, which ends short of the column edge this grid
    // scrolls to: a position past it is cut back meanwhile and must not be taken for a move of
    // the user's (it would step back a column and cut the last one).
    const bool encostava = encostando_;
    if (fixas) encostando_ = true;
    QTableView::updateGeometries();
    encostando_ = encostava;
    atualizarGeometriaFixa();
    // With frozen columns the view scrolls a whole column at a time, and as far as a position
    // at which the last column shows whole and the first scrolled one starts at the frozen edge.
    if (!vistaFixa_ || larguraFixa() == 0) return;
    if (barra->maximum() <= 0) return;
    for (const int borda : bordasRolaveis())
        if (borda >= barra->maximum()) {
            if (borda != barra->maximum()) barra->setMaximum(borda);
            break;
        }
    if (fixas && barra->value() != antes && antes <= barra->maximum()) {
        rolagemAnterior_ = antes;
        barra->setValue(antes);
    }
    encostaNasFixas(barra->value());
}

QList<int> GradeNaoVinculada::bordasRolaveis() const
{
    QList<int> bordas{0};
    int x = 0;
    for (int c = nFixas_ + 1; c <= modelo_->numeroColunas(); ++c) {
        if (isColumnHidden(c - 1) || columnWidth(c - 1) <= 0) continue;
        x += columnWidth(c - 1);
        bordas << x;
    }
    return bordas;
}

void GradeNaoVinculada::encostaNasFixas(int valor)
{
    if (encostando_ || !vistaFixa_ || larguraFixa() == 0) {
        rolagemAnterior_ = valor;
        return;
    }
    const QList<int> bordas = bordasRolaveis();
    // Moving right goes on to the next column edge, moving left back to the one before.
    int alvo = valor;
    if (!bordas.contains(valor)) {
        if (valor > rolagemAnterior_) {
            alvo = bordas.last();
            for (const int b : bordas)
                if (b >= valor) {
                    alvo = b;
                    break;
                }
        } else {
            alvo = 0;
            for (const int b : bordas)
                if (b <= valor) alvo = b;
        }
    }
    QScrollBar* barra = horizontalScrollBar();
    alvo = qBound(barra->minimum(), alvo, barra->maximum());
    rolagemAnterior_ = alvo;
    if (alvo == valor) return;
    encostando_ = true;
    barra->setValue(alvo);
    encostando_ = false;
}

void GradeNaoVinculada::mostrarInicioDaLinha()
{
    // A frozen cell never scrolls the view by itself (a click on one leaves the view where it
    // is); reaching the start of a row by the keyboard shows the row from its start, the first
    // scrolled column beside the frozen ones.
    if (vistaFixa_ && coluna_ >= 1 && coluna_ <= nFixas_) horizontalScrollBar()->setValue(0);
}

void GradeNaoVinculada::scrollTo(const QModelIndex& indice, ScrollHint dica)
{
    if (!vistaFixa_ || !indice.isValid()) {
        QTableView::scrollTo(indice, dica);
        return;
    }
    // Frozen cells never scroll sideways; other cells must not end up under them.
    const int h = horizontalScrollBar()->value();
    QTableView::scrollTo(indice, dica);
    if (indice.column() < nFixas_) {
        horizontalScrollBar()->setValue(h);
        return;
    }
    const QRect r = visualRect(indice);
    const int fixa = larguraFixa();
    if (r.left() < fixa) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (fixa - r.left()));
}

QAbstractItemView* GradeNaoVinculada::vistaDaColuna(int c) const
{
    if (vistaFixa_ && c >= 1 && c <= nFixas_) return vistaFixa_;
    return const_cast<GradeNaoVinculada*>(this);
}

DelegadoGrade* GradeNaoVinculada::delegadoDe(QAbstractItemView* vista) const
{
    return vista == vistaFixa_ && vistaFixa_ ? delegadoFixo_ : delegado_;
}

// ---------------------------------------------------------------- rows

int GradeNaoVinculada::itemCount() const { return modelo_->itemCount; }

void GradeNaoVinculada::setItemCount(int n)
{
    if (recusado("setItemCount", {Evento::RowRead})) return;
    n = qMax(0, n);
    edicaoAdiada_.stop();
    if (edicao_.ativa) fecharEditor();
    ++geracaoContagem_;

    // The position survives a reload when still valid. The "0 then N" idiom keeps it too:
    // the row left by the 0 is remembered and restored by the N.
    int r = linha_;
    if (n == 0) {
        if (r > 0) linhaLembrada_ = r;
        r = modelo_->novaLinha ? -1 : 0;
    } else {
        if (r <= 0 && linhaLembrada_ > 0) r = qMin(linhaLembrada_, n);
        else if (r == 0) r = 1;
        else if (r > n) r = n;
        linhaLembrada_ = 0;
    }
    if (coluna_ < 1 && modelo_->numeroColunas() > 0) coluna_ = primeiraNavegavel();

    modelo_->reiniciar([&] {
        modelo_->itemCount = n;
        modelo_->permutacao.clear();
        modelo_->esquecerTudo();
        modelo_->estilosCodigo.clear();
        modelo_->temPendente = false;   // pending edits are dropped, without events
        modelo_->pendente = BufferLinha();
        modelo_->linhaAtual = r;
        modelo_->colunaAtual = coluna_;
    });
    if (r != linha_) ++versaoPosicao_;
    linha_ = r;
    colunaOrdenada_ = 0;
    sincronizarVista();
    selecionarLinha(linha_, {});

    // The reset has the views draw every row anew: the rows read now need no signal each.
    reiniciada_ = true;
    lerPrimeiraPagina();
    reiniciada_ = false;
    aplicarFila();
    // A delete handler that reloads gets no CellMove: the delete reports one when it is done.
    if (n > 0 && linhaInformada_ != 0 && !excluindo_) informarMovimento();
}

void GradeNaoVinculada::acrescentarLinhas(int n)
{
    if (n <= 0 || recusado("acrescentarLinhas", {Evento::RowRead})) return;
    // The rows are read as they come into view, as any row is.
    modelo_->inserirAoFinal(n);
    modelo_->marcadoresMudaram();
}

void GradeNaoVinculada::lerLinha(int r, bool forcar)
{
    if (r < 1 || r > modelo_->itemCount || modelo_->numeroColunas() == 0) return;
    if (!forcar && modelo_->linhaLida(r)) return;
    if (lendo_.contains(r)) return;
    lendo_.append(r);
    ++lotes_;
    const quint64 geracao = geracaoContagem_;
    BufferLinha b(r, modelo_->numeroColunas());
    // A RowRead that fails leaves the row as filled so far.
    disparar(Evento::RowRead, RowRead, r, b);
    b.limparEstilos();
    disparar(Evento::RowPaint, RowPaint, b);   // greying is decided afresh on every read
    lendo_.removeOne(r);
    --lotes_;
    if (geracao == geracaoContagem_ && r <= modelo_->itemCount) {
        b.setLinha(r);
        modelo_->guardarLinha(b);
        if (!pintando_ && !reiniciada_) modelo_->linhaMudou(r);
    }
    if (lotes_ == 0 && !pintando_) aplicarFila();
}

int GradeNaoVinculada::lerVisiveis()
{
    if (!isVisible() || modelo_->itemCount == 0 || viewport()->height() <= 0) return 0;
    const int p0 = rowAt(0);
    if (p0 < 0) return 0;
    int p1 = rowAt(viewport()->height() - 1);
    if (p1 < 0) p1 = modelo_->linhasNaVista() - 1;
    int lidas = 0;
    for (int p = p0; p <= p1; ++p) {
        const int r = modelo_->linhaDaVista(p);
        if (r >= 1 && !modelo_->linhaLida(r)) {
            lerLinha(r);
            ++lidas;
        }
    }
    return lidas;
}

void GradeNaoVinculada::lerPrimeiraPagina()
{
    ++lotes_;
    const int n = qMin(modelo_->itemCount, PaginaInicial);
    for (int r = 1; r <= n; ++r) lerLinha(r);
    lerVisiveis();
    --lotes_;
}

void GradeNaoVinculada::garantirLinhasVisiveis()
{
    // Rows coming into view are read before they are drawn, never from the model's data().
    if (pintando_ || !lendo_.isEmpty() || dentroDe({Evento::RowRead, Evento::RowPaint})) return;
    pintando_ = true;
    ++lotes_;
    const int lidas = lerVisiveis();
    --lotes_;
    pintando_ = false;
    // Wrapped lines are as tall as their text, but rows read only now for painting were measured
    // while still unread (empty, one line tall): measure them again once this paint is over.
    if (lidas > 0 && verticalHeader()->sectionResizeMode(0) == QHeaderView::ResizeToContents)
        QTimer::singleShot(0, this, [this] { verticalHeader()->resizeSections(QHeaderView::ResizeToContents); });
    if (linhaEmFila_ != 0 || colunaEmFila_ != 0)
        QTimer::singleShot(0, this, [this] { aplicarFila(); });
}

void GradeNaoVinculada::paintEvent(QPaintEvent* e)
{
    garantirLinhasVisiveis();
    // The frozen columns' view stands over the left of this one and draws them: the cells under
    // it are not drawn a second time.
    const int fixa = vistaFixa_ && vistaFixa_->isVisible() && !isRightToLeft() ? larguraFixa() : 0;
    if (fixa > 0) {
        const QRegion resto = e->region().subtracted(QRect(0, 0, fixa, viewport()->height()));
        if (!resto.isEmpty()) {
            QPaintEvent parcial(resto);
            QTableView::paintEvent(&parcial);
        }
    } else {
        QTableView::paintEvent(e);
    }
}

void GradeNaoVinculada::aplicarFila()
{
    if (linhaEmFila_ == 0 && colunaEmFila_ == 0) return;
    const int r = linhaEmFila_ != 0 ? linhaEmFila_ : linha_;
    const int c = colunaEmFila_ != 0 ? colunaEmFila_ : coluna_;
    linhaEmFila_ = colunaEmFila_ = 0;
    moverPara(r, c, Origem::Codigo);
}

void GradeNaoVinculada::reler()
{
    if (recusado("reler", {Evento::RowRead, Evento::RowPaint})) return;
    // The pending row shows the user's edits and is re-read when it is stored or abandoned;
    // reading it now would only raise RowRead and RowPaint for a row the user is changing.
    const int pendente = modelo_->temPendente ? modelo_->pendente.linha() : 0;
    const BufferLinha* lida = pendente >= 1 ? modelo_->linhaLida(pendente) : nullptr;
    const BufferLinha guardada = lida ? *lida : BufferLinha();
    modelo_->esquecerTudo();
    if (lida) modelo_->guardarLinha(guardada);
    ++lotes_;
    lerVisiveis();
    --lotes_;
    aplicarFila();
    viewport()->update();
    if (vistaFixa_) vistaFixa_->viewport()->update();
}

const BufferLinha* GradeNaoVinculada::linhaParaLeitura(int r) const
{
    if (r == 0) return nullptr;
    const bool pendente = modelo_->temPendente && modelo_->pendente.linha() == r;
    if (r >= 1 && !pendente && !modelo_->linhaLida(r)) const_cast<GradeNaoVinculada*>(this)->lerLinha(r);
    return modelo_->bufferExibido(r);
}

void GradeNaoVinculada::setEstiloLinha(int r, const QString& nome)
{
    if (r < 1 || r > modelo_->itemCount) return;
    if (nome.isEmpty()) modelo_->estilosCodigo.remove(r);
    else modelo_->estilosCodigo.insert(r, nome);
    modelo_->linhaMudou(r);
}

QString GradeNaoVinculada::estiloDaCelula(int r, int c) const
{
    if (r >= 1) linhaParaLeitura(r);
    return modelo_->estiloEfetivo(r, c).nome;
}

// ---------------------------------------------------------------- values

QVariant GradeNaoVinculada::valor(int c) const
{
    if (edicao_.ativa && edicao_.coluna == c) return valorDoEditor();
    if (bufferCommit_) return bufferCommit_->valor(c);   // the row being stored
    const BufferLinha* b = linhaParaLeitura(linha_);
    return b ? b->valor(c) : QVariant();
}

QString GradeNaoVinculada::texto(int c) const
{
    const Coluna* col = modelo_->coluna(c);
    if (!col) return {};
    if (edicao_.ativa && edicao_.coluna == c) {
        if (auto* le = qobject_cast<QLineEdit*>(edicao_.editor.data())) return le->text();
        if (auto* combo = qobject_cast<QComboBox*>(edicao_.editor.data()); combo && combo->currentIndex() >= 0)
            return combo->currentText();
    }
    return textoExibido(*col, valor(c));
}

QVariant GradeNaoVinculada::valorNaLinha(int r, int c) const
{
    if (r == linha_) return valor(c);
    const BufferLinha* b = linhaParaLeitura(r);
    return b ? b->valor(c) : QVariant();
}

void GradeNaoVinculada::setValor(int c, const QVariant& v)
{
    if (!modelo_->coluna(c)) {
        qWarning("Grade %s: setValor na coluna %d inexistente", qPrintable(objectName()), c);
        return;
    }
    if (edicao_.ativa && edicao_.coluna == c) {
        escreverNoEditor(v);
        return;
    }
    if (bufferCommit_) {
        bufferCommit_->setValor(c, v);
        if (modelo_->temPendente) modelo_->pendente.setValor(c, v);
        return;
    }
    if (linha_ == 0) return;
    if (!modelo_->temPendente) {
        const BufferLinha* atual = linhaParaLeitura(linha_);
        if (atual && atual->valor(c) == v && atual->valor(c).typeId() == v.typeId()) return;
    }
    escreverNaLinha(c, v);
}

bool GradeNaoVinculada::linhaPendente() const
{
    return modelo_->temPendente || (edicao_.ativa && editorMudou());
}

QList<int> GradeNaoVinculada::linhasSelecionadas() const
{
    QSet<int> linhas;
    const QItemSelection selecao = selectionModel()->selection();
    for (const QItemSelectionRange& faixa : selecao)
        for (int p = faixa.top(); p <= faixa.bottom(); ++p) {
            const int r = modelo_->linhaDaVista(p);
            if (r >= 1) linhas.insert(r);
        }
    QList<int> lista(linhas.begin(), linhas.end());
    std::sort(lista.begin(), lista.end());
    return lista;
}

// ---------------------------------------------------------------- position

bool GradeNaoVinculada::navegavel(int c) const
{
    const Coluna* col = modelo_->coluna(c);
    return col && col->visivel && col->larguraTwips >= 30;
}

// Where the keyboard stops: a visible column that is not display only.
bool GradeNaoVinculada::paradaDeTeclado(int c) const
{
    return navegavel(c) && !modelo_->colunas.at(c - 1).somenteExibicao;
}

// The first and last stops; a grid whose columns are all display only still has a place for
// the cursor: its first (or last) visible column.
int GradeNaoVinculada::primeiraNavegavel() const
{
    for (int c = 1; c <= modelo_->numeroColunas(); ++c)
        if (paradaDeTeclado(c)) return c;
    for (int c = 1; c <= modelo_->numeroColunas(); ++c)
        if (navegavel(c)) return c;
    return modelo_->numeroColunas() > 0 ? 1 : 0;
}

int GradeNaoVinculada::ultimaNavegavel() const
{
    for (int c = modelo_->numeroColunas(); c >= 1; --c)
        if (paradaDeTeclado(c)) return c;
    for (int c = modelo_->numeroColunas(); c >= 1; --c)
        if (navegavel(c)) return c;
    return modelo_->numeroColunas();
}

int GradeNaoVinculada::proximaNavegavel(int c, int passo) const
{
    for (int k = c + passo; k >= 1 && k <= modelo_->numeroColunas(); k += passo)
        if (paradaDeTeclado(k)) return k;
    return 0;
}

int GradeNaoVinculada::limitarLinha(int r) const
{
    const int n = modelo_->itemCount;
    const int vazia = modelo_->novaLinha ? -1 : 0;
    if (r == -1) return modelo_->novaLinha ? -1 : (n >= 1 ? n : 0);
    if (r > n) return n >= 1 ? n : vazia;
    if (r < 1) return n >= 1 ? 1 : vazia;
    return r;
}

bool GradeNaoVinculada::setLinha(int r)
{
    if (recusado("setLinha", {Evento::BeforeRowCommit, Evento::RowAdd, Evento::RowUpdate,
                              Evento::RowDelete, Evento::BeforeRowDelete, Evento::RowRead}))
        return false;
    if (r == 0 || r < -1 || (r == -1 && !modelo_->novaLinha)) return false;
    if (dentroDe({Evento::RowPaint})) {   // applied once the rows being read are done
        linhaEmFila_ = r;
        return true;
    }
    return moverPara(r, coluna_, Origem::Codigo);
}

bool GradeNaoVinculada::setColuna(int c)
{
    if (recusado("setColuna", {Evento::RowRead})) return false;
    if (!modelo_->coluna(c)) return false;
    if (dentroDe({Evento::RowPaint})) {
        colunaEmFila_ = c;
        return true;
    }
    return moverPara(linha_, c, Origem::Codigo);
}

bool GradeNaoVinculada::moverPara(int r, int c, Origem origem)
{
    if (modelo_->numeroColunas() == 0) return false;
    if (!modelo_->coluna(c)) c = coluna_ >= 1 ? coluna_ : primeiraNavegavel();
    if (r == linha_ && c == coluna_) return true;
    const Posicao antes = posicaoAtual();
    if (edicao_.ativa) {
        if (!aceitarCelula()) return false;
        // A handler that moved the cursor while the cell was accepted wins over the user's move.
        if (origem == Origem::Usuario && moveuDesde(antes)) return true;
    }
    if (r != linha_ && modelo_->temPendente) {
        if (!gravarLinha()) return false;
    }
    definirPosicao(limitarLinha(r), c);   // clamped to the count the handlers left
    informarMovimento();
    return true;
}

GradeNaoVinculada::Posicao GradeNaoVinculada::posicaoAtual() const { return {versaoPosicao_, linha_, coluna_}; }

bool GradeNaoVinculada::moveuDesde(const Posicao& antes) const
{
    // A handler that reloads the rows ("0 then N") puts the cursor back where it was: that is
    // no move of its own, and the user's Enter or Tab still goes on from there.
    return versaoPosicao_ != antes.versao && (linha_ != antes.linha || coluna_ != antes.coluna);
}

void GradeNaoVinculada::definirPosicao(int r, int c)
{
    if (r == linha_ && c == coluna_) return;
    linha_ = r;
    coluna_ = c;
    ++versaoPosicao_;
    linhaLembrada_ = 0;
    modelo_->linhaAtual = r;
    modelo_->colunaAtual = c;
    sincronizarVista();
    if (!excluindo_) selecionarLinha(r, modsSelecao_);
    modelo_->marcadoresMudaram();
}

void GradeNaoVinculada::informarMovimento()
{
    // Also called lazily before an edit starts, so locks set up in CellMove already hold for
    // the first edit after a load.
    if (linha_ == linhaInformada_ && coluna_ == colunaInformada_) return;
    const int linhaAnterior = linhaInformada_;
    const int colunaAnterior = colunaInformada_;
    linhaInformada_ = linha_;
    colunaInformada_ = coluna_;
    disparar(Evento::CellMove, CellMove, linhaAnterior, colunaAnterior);
}

void GradeNaoVinculada::sincronizarVista()
{
    const int p = modelo_->vistaDaLinha(linha_);
    const QModelIndex indice = (p >= 0 && modelo_->coluna(coluna_)) ? modelo_->index(p, coluna_ - 1) : QModelIndex();
    if (selectionModel()->currentIndex() != indice)
        selectionModel()->setCurrentIndex(indice, QItemSelectionModel::NoUpdate);
    modelo_->marcadoresMudaram();
}

void GradeNaoVinculada::selecionarLinha(int r, Qt::KeyboardModifiers mods)
{
    QItemSelectionModel* sm = selectionModel();
    const int p = modelo_->vistaDaLinha(r);
    const int nc = modelo_->numeroColunas();
    if (p < 0 || nc == 0) {
        if (!(mods & (Qt::ControlModifier | Qt::ShiftModifier))) sm->clearSelection();
        return;
    }
    const QItemSelection linhaToda(modelo_->index(p, 0), modelo_->index(p, nc - 1));
    if ((mods & Qt::ShiftModifier) && modelo_->vistaDaLinha(ancora_) >= 0) {
        const int pa = modelo_->vistaDaLinha(ancora_);
        sm->select(QItemSelection(modelo_->index(qMin(p, pa), 0), modelo_->index(qMax(p, pa), nc - 1)),
                   QItemSelectionModel::ClearAndSelect);
        return;
    }
    sm->select(linhaToda, (mods & Qt::ControlModifier) ? QItemSelectionModel::Toggle
                                                       : QItemSelectionModel::ClearAndSelect);
    ancora_ = r;
}

int GradeNaoVinculada::linhasPorPagina() const
{
    return qMax(1, viewport()->height() / qMax(1, verticalHeader()->defaultSectionSize()) - 1);
}

void GradeNaoVinculada::moverLinha(int delta)
{
    if (linha_ == -1 && delta < 0) {
        // Up from the new-row line lands on the row just added: commit before counting.
        const Posicao antes = posicaoAtual();
        if (edicao_.ativa) {
            if (!aceitarCelula()) return;
            if (moveuDesde(antes)) return;
        }
        if (modelo_->temPendente && !gravarLinha()) return;
    }
    const int n = modelo_->itemCount;
    int r = linha_;
    if (delta < 0) {
        if (r == -1) r = n >= 1 ? qMax(1, n + 1 + delta) : -1;
        else if (r >= 1) r = qMax(1, r + delta);
    } else if (r >= 1) {
        r += delta;
        if (r > n) r = modelo_->novaLinha ? -1 : n;
    }
    if (r == 0 || r == linha_) {
        // Nowhere to go, but an open cell is still accepted as with any arrow.
        if (r == linha_ && edicao_.ativa) aceitarCelula();
        return;
    }
    moverPara(r, coluna_, Origem::Usuario);
}

void GradeNaoVinculada::navegar(Direcao d)
{
    const Posicao antes = posicaoAtual();
    if (edicao_.ativa) {
        if (!aceitarCelula()) return;
        if (moveuDesde(antes)) return;   // a handler moved the cursor: its move stands
    }
    if (modelo_->numeroColunas() == 0 || linha_ == 0) return;
    const int c = proximaNavegavel(coluna_, d == Direcao::Frente ? 1 : -1);
    if (c != 0) {
        moverPara(linha_, c, Origem::Usuario);
        return;
    }
    if (d == Direcao::Frente) {
        if (linha_ == -1) {
            // Past the last column of the new-row line: add the row, then a fresh line.
            if (modelo_->temPendente && !gravarLinha()) return;
            if (moverPara(-1, primeiraNavegavel(), Origem::Usuario)) mostrarInicioDaLinha();
            return;
        }
        const int r = linha_ < modelo_->itemCount ? linha_ + 1 : (modelo_->novaLinha ? -1 : 0);
        if (r != 0 && moverPara(r, primeiraNavegavel(), Origem::Usuario)) mostrarInicioDaLinha();
        return;
    }
    const int r = linha_ == -1 ? modelo_->itemCount : linha_ - 1;
    if (r >= 1) moverPara(r, ultimaNavegavel(), Origem::Usuario);
}

// ---------------------------------------------------------------- sorting (read-only grids)

void GradeNaoVinculada::ordenarPor(int c)
{
    const Coluna* col = modelo_->coluna(c);
    const int n = modelo_->itemCount;
    if (!col || n == 0) return;
    QVector<QVariant> chaves(n + 1);
    ++lotes_;
    for (int r = 1; r <= n; ++r) {
        lerLinha(r);
        if (const BufferLinha* b = modelo_->linhaLida(r)) chaves[r] = b->valor(c);
    }
    --lotes_;
    const bool ascendente = !(colunaOrdenada_ == c && ascendente_);
    QVector<int> ordem(n);
    std::iota(ordem.begin(), ordem.end(), 1);
    const Coluna definicao = *col;
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        const int k = compararCelulas(definicao, chaves.at(a), chaves.at(b));
        return ascendente ? k < 0 : k > 0;
    });
    modelo_->reiniciar([&] { modelo_->permutacao = ordem; });
    colunaOrdenada_ = c;
    ascendente_ = ascendente;
    sincronizarVista();
    selecionarLinha(linha_, {});
}

void GradeNaoVinculada::desfazerOrdenacao()
{
    colunaOrdenada_ = 0;
    if (modelo_->permutacao.isEmpty()) return;
    modelo_->reiniciar([this] { modelo_->permutacao.clear(); });
    sincronizarVista();
    selecionarLinha(linha_, {});
}

}  // namespace plataforma::ui
