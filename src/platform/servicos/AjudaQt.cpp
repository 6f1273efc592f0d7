#include "AjudaQt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>

#include <algorithm>

namespace plataforma {
namespace {

QString paginaDoContexto(const QString& mapa, int contexto)
{
    QFile f(mapa);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    const QString id = QString::number(contexto);
    QString linha;
    while (in.readLineInto(&linha)) {
        if (linha.startsWith(u'#')) continue;
        const qsizetype tab = linha.indexOf(u'\t');
        if (tab > 0 && QStringView(linha).left(tab).trimmed() == id) return linha.mid(tab + 1).trimmed();
    }
    return {};
}

// The window the user asked from: the modal one when one is open, else the window of the work
// area that holds the focus, else the active window, else the main window.
QWidget* janelaQuePediu(const QWidget* visor)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != visor) return modal;
    for (QWidget* w = QApplication::focusWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w)) return w;
    if (QWidget* ativa = QApplication::activeWindow(); ativa && ativa != visor) return ativa;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

// A viewer that opens places itself over the middle of the window that asked, frame and all
// on that window's screen (left alone, the desktop puts a new window at the screen's corner,
// away from what the user was looking at). Its frame is not known before it is first shown:
// the asking window's frame, drawn by the same desktop, stands for it.
void centraNaJanelaQuePediu(QWidget* visor)
{
    const QWidget* pediu = janelaQuePediu(visor);
    QScreen* tela = pediu ? pediu->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    QMargins moldura;
    QRect sobre = area;
    if (pediu) {
        const QWidget* janela = pediu->window();
        const QRect g = janela->geometry(), f = janela->frameGeometry();
        moldura = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
        sobre = pediu->isWindow() ? f : QRect(pediu->mapToGlobal(QPoint(0, 0)), pediu->size());
    }
    // On a small screen the viewer leaves a margin of the desktop around it.
    const QSize tamanho = visor->size().boundedTo(QSize(area.width() * 4 / 5, area.height() * 4 / 5));
    QRect r(QPoint(0, 0), tamanho.grownBy(moldura));
    r.moveCenter(sobre.center());
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
    visor->setGeometry(r.marginsRemoved(moldura));
}

} // namespace

AjudaQt::AjudaQt(QString pastaManual) : pastaManual_(std::move(pastaManual)) {}

AjudaQt::~AjudaQt() { delete navegador_.data(); }

QString AjudaQt::pasta() const
{
    return pastaManual_.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Manual") : pastaManual_;
}

QTextBrowser* AjudaQt::visualizador()
{
    if (!navegador_) {
        navegador_ = new QTextBrowser;
        navegador_->setObjectName(QStringLiteral("visualizadorAjuda"));
        navegador_->setAttribute(Qt::WA_DeleteOnClose);
        navegador_->setWindowTitle(QStringLiteral("Ajuda"));
        navegador_->resize(800, 600);
        // Esc closes the viewer, as it closes the program's other small windows.
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), navegador_);
        QObject::connect(esc, &QShortcut::activated, navegador_, &QWidget::close);
    }
    return navegador_;
}

void AjudaQt::mostraPagina(const QString& pagina, const QString& faltando)
{
    QTextBrowser* v = visualizador();
    const QString arquivo = pagina.isEmpty() ? QString() : QDir(pasta()).filePath(pagina);
    if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile()) {
        v->setSource(QUrl::fromLocalFile(arquivo));
    } else {
        v->setHtml(QStringLiteral("<h2>Tópico de ajuda não encontrado</h2><p>%1</p>").arg(faltando.toHtmlEscaped()));
    }
    colocaAcimaDoModal(v);
    if (!v->isVisible()) centraNaJanelaQuePediu(v);
    v->show();
    v->raise();
    v->activateWindow();
}

// A modal window blocks every window except its own: while one is open the viewer becomes a
// window of it (on top of it and usable), and goes back to being a window of its own, still
// open, when that modal window closes.
void AjudaQt::colocaAcimaDoModal(QTextBrowser* v)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == v || v->parentWidget() == modal) return;
    const QRect geometria = v->geometry();
    const bool visivel = v->isVisible();
    v->setParent(modal, Qt::Window);
    v->setGeometry(geometria);
    if (visivel) v->show();
    if (auto* dialogo = qobject_cast<QDialog*>(modal)) {
        QObject::connect(dialogo, &QDialog::finished, v, [this, v, dialogo] {
            if (v->parentWidget() != dialogo) return;
            QObject::disconnect(dialogo, &QDialog::finished, v, nullptr);
            const bool aberto = v->isVisible();
            v->setParent(nullptr, Qt::Window);
            if (aberto) {
                colocaAcimaDoModal(v);   // an outer modal window may still be open
                v->show();
            }
        });
    }
}

void AjudaQt::mostraContexto(int contexto)
{
    mostraPagina(paginaDoContexto(QDir(pasta()).filePath(QStringLiteral("contextos.tsv")), contexto),
                 QStringLiteral("Não há página de ajuda para o contexto %1.").arg(contexto));
}

void AjudaQt::mostraIndice()
{
    mostraPagina(QStringLiteral("index.html"), QStringLiteral("A página inicial da ajuda não foi encontrada."));
}

} // namespace plataforma
