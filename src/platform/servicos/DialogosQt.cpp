#include "DialogosQt.h"

#include "LarguraTitulo.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QPushButton>
#include <QSpacerItem>

namespace plataforma {
namespace {

QMessageBox::Icon iconeQt(Icone i)
{
    switch (i) {
    case Icone::Nenhum: return QMessageBox::NoIcon;
    case Icone::Informacao: return QMessageBox::Information;
    case Icone::Exclamacao: return QMessageBox::Warning;
    case Icone::Critico: return QMessageBox::Critical;
    case Icone::Pergunta: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Boxes belong to the window the user is working in, so they stay on top of it and open
// centred on it. When no window is active (a window system without a window manager gives
// the keyboard to none), the window in front stands for it: a box without a window would open
// at the screen's corner.
QWidget* pai()
{
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::focusWidget()) return w->window();
    QWidget* frente = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType tipo = w->windowType();
        if (w->isVisible() && !w->isMinimized() && (tipo == Qt::Window || tipo == Qt::Dialog)) frente = w;
    }
    return frente;
}

// A box with the given buttons, captioned in Portuguese. Texts are plain: a "<" typed by a
// user must not turn into markup.
int mostraCaixa(const QString& texto, const QString& titulo, Icone icone, QMessageBox::StandardButtons botoes,
                QMessageBox::StandardButton padrao)
{
    QMessageBox caixa(iconeQt(icone), titulo, DialogosQt::paraExibicao(texto), botoes, pai());
    caixa.setTextFormat(Qt::PlainText);
    const std::pair<QMessageBox::StandardButton, const char16_t*> legendas[] = {
        {QMessageBox::Ok, u"OK"}, {QMessageBox::Yes, u"&Sim"}, {QMessageBox::No, u"&Não"}, {QMessageBox::Cancel, u"&Cancelar"}};
    for (const auto& [botao, legenda] : legendas)
        if (QAbstractButton* b = caixa.button(botao)) b->setText(QString::fromUtf16(legenda));
    if (padrao != QMessageBox::NoButton) caixa.setDefaultButton(padrao);
    // A short text makes a narrow box whose frame cuts the title ("Mensage… Sistema", "Anexo 22 -
    // Relatório Re… Execução Orçamentária"): the box is at least as wide as its title, as the
    // window manager draws it, and the frame's icon and buttons need.
    if (auto* grade = qobject_cast<QGridLayout*>(caixa.layout())) {
        const int largura = LarguraDoTitulo(caixa, titulo) + 140;
        grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grade->rowCount(), 0, 1,
                       grade->columnCount());
    }
    // The box takes its final size as it is shown, after the toolkit placed it: it is centred
    // again on its window once shown, within the screen.
    QTimer::singleShot(0, &caixa, [&caixa] {
        QWidget* dono = caixa.parentWidget();
        if (!dono || !caixa.isVisible()) return;
        QRect r = caixa.frameGeometry();
        r.moveCenter(dono->window()->frameGeometry().center());
        if (const QScreen* tela = caixa.screen()) {
            const QRect area = tela->availableGeometry();
            if (r.right() > area.right()) r.moveRight(area.right());
            if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
            if (r.left() < area.left()) r.moveLeft(area.left());
            if (r.top() < area.top()) r.moveTop(area.top());
        }
        caixa.move(r.topLeft());
    });
    const int resposta = caixa.exec();
    // The window under the box gets the keyboard back, with or without a window manager to
    // give it: the user goes on typing where the box interrupted.
    if (QWidget* dono = caixa.parentWidget(); dono && dono->isVisible()) dono->activateWindow();
    return resposta;
}

} // namespace

QString DialogosQt::paraExibicao(const QString& texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void DialogosQt::mensagem(const QString& texto, const QString& titulo, Icone icone)
{
    mostraCaixa(texto, titulo, icone, QMessageBox::Ok, QMessageBox::Ok);
}

bool DialogosQt::pergunta(const QString& texto, const QString& titulo, Icone icone, bool padraoSim)
{
    return mostraCaixa(texto, titulo, icone, QMessageBox::Yes | QMessageBox::No,
                       padraoSim ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

Resposta DialogosQt::perguntaComCancelar(const QString& texto, const QString& titulo, Icone icone, Resposta padrao)
{
    const QMessageBox::StandardButton botaoPadrao = padrao == Resposta::Sim ? QMessageBox::Yes
                                                    : padrao == Resposta::Nao ? QMessageBox::No
                                                                              : QMessageBox::Cancel;
    switch (mostraCaixa(texto, titulo, icone, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, botaoPadrao)) {
    case QMessageBox::Yes: return Resposta::Sim;
    case QMessageBox::No: return Resposta::Nao;
    default: return Resposta::Cancelar;
    }
}

std::optional<QString> DialogosQt::entradaTexto(const QString& pergunta, const QString& titulo, const QString& padrao)
{
    QInputDialog dlg(pai());
    dlg.setWindowTitle(titulo);
    dlg.setLabelText(paraExibicao(pergunta));
    dlg.setTextValue(padrao);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.textValue();
}

QString DialogosQt::abreArquivo(const QString& titulo, const QString& filtro, const QString& inicial)
{
    return QFileDialog::getOpenFileName(pai(), titulo, inicial, filtro);
}

QString DialogosQt::salvaArquivo(const QString& titulo, const QString& filtro, const QString& inicial,
                                 bool confirmaSubstituicao)
{
    return QFileDialog::getSaveFileName(pai(), titulo, inicial, filtro, nullptr,
                                        confirmaSubstituicao ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
}

QString DialogosQt::escolhePasta(const QString& titulo, const QString& inicial)
{
    return QFileDialog::getExistingDirectory(pai(), titulo, inicial);
}

} // namespace plataforma
