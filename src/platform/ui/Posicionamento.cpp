/*
 * Fits top-level windows into the usable part of their screen. All the geometry is worked out on
 * the rectangle with the frame included; aplica then takes the frame off the size, because
 * QWidget::resize sets the inside while move places the frame's corner. The filter set by
 * instalaAjusteDeJanelas calls ajustaNaTela whenever a window or dialog is shown.
 */
#include "platform/ui/Posicionamento.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace plataforma::ui {

QRect retanguloDentro(QRect r, const QRect& area)
{
    r.setSize(r.size().boundedTo(area.size()));
    // The size was cut first, so the later moves to the left and top cannot push the other edge
    // out. In an area 100 wide starting at 0, a rectangle at 80 and 50 wide is moved to 50.
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}

QRect areaUtilDaTela(const QWidget* janela)
{
    const QScreen* tela = janela && janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins molduraDaJanela(const QWidget* janela)
{
    if (janela && janela->windowHandle()) {
        const QMargins m = janela->windowHandle()->frameMargins();
        // Null margins are taken as "not framed yet", not as a window without a frame.
        if (!m.isNull()) return m;
    }
    // Unknown until the window system has framed the window once.
    if (janela && (janela->windowFlags() & Qt::FramelessWindowHint)) return {};
    return QMargins(4, 30, 4, 4);
}

namespace {
// The size the window will have when shown: what it was given, or what its layout needs.
QSize tamanhoAoMostrar(const QWidget* janela)
{
    QSize s = janela->size();
    // Until the window is visible with a size of its own, its layout may still enlarge it, so that
    // need is counted in.
    if (!janela->testAttribute(Qt::WA_Resized) || !janela->isVisible()) s = s.expandedTo(janela->minimumSizeHint());
    return s.expandedTo(janela->minimumSize());
}

QSize molduraTotal(const QMargins& m) { return QSize(m.left() + m.right(), m.top() + m.bottom()); }

void aplica(QWidget* janela, const QRect& comMoldura, const QMargins& m)
{
    const QSize interno = comMoldura.size() - molduraTotal(m);
    if (interno != janela->size()) janela->resize(interno);
    janela->move(comMoldura.topLeft());
}

class AjusteDeJanelas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && objeto->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objeto);
            // Popups, tooltips and tool windows have other types and keep their place.
            const Qt::WindowType tipo = w->windowType();
            if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog)) ajustaNaTela(w);
        }
        // The event is only watched; the window still receives it.
        return false;
    }
};
}  // namespace

void ajustaNaTela(QWidget* janela)
{
    if (!janela) return;
    const QRect area = areaUtilDaTela(janela);
    const QMargins m = molduraDaJanela(janela);
    const QRect atual(janela->pos(), tamanhoAoMostrar(janela) + molduraTotal(m));
    const QRect dentro = retanguloDentro(atual, area);
    if (dentro != atual) aplica(janela, dentro, m);
}

void centralizaEm(QWidget* janela, const QRect& referencia)
{
    if (!janela) return;
    const QRect area = areaUtilDaTela(janela);
    const QMargins m = molduraDaJanela(janela);
    // Cut to the area before centring, otherwise the centre would be that of the larger size.
    QRect r(QPoint(0, 0), (tamanhoAoMostrar(janela) + molduraTotal(m)).boundedTo(area.size()));
    r.moveCenter(referencia.isValid() ? referencia.center() : area.center());
    aplica(janela, retanguloDentro(r, area), m);
}

QObject* instalaAjusteDeJanelas()
{
    const QString nome = QStringLiteral("ajusteDeJanelas");
    if (!qApp) return nullptr;
    // The object's name is what makes a second call find the first filter.
    if (QObject* ja = qApp->findChild<QObject*>(nome, Qt::FindDirectChildrenOnly)) return ja;
    auto* ajuste = new AjusteDeJanelas(qApp);
    ajuste->setObjectName(nome);
    qApp->installEventFilter(ajuste);
    return ajuste;
}

}  // namespace plataforma::ui
