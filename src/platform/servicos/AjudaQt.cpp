#include "AjudaQt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>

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
