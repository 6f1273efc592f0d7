#include "support/Interacao.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QTabBar>
#include <QWindow>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace interacao_detalhe {

void faltaControle(const QObject* janela, const QString& nome, const char* tipo)
{
    const QString onde = !janela                         ? QStringLiteral("(janela nula)")
                         : janela->objectName().isEmpty() ? QString::fromLatin1(janela->metaObject()->className())
                                                          : janela->objectName();
    throw std::runtime_error(QStringLiteral("controle \"%1\" (%2) não encontrado em %3")
                                 .arg(nome, QString::fromLatin1(tipo), onde)
                                 .toStdString());
}

} // namespace interacao_detalhe

void digita(QWidget* controle, const QString& texto)
{
    if (!controle) throw std::runtime_error("digita: controle nulo");
    controle->setFocus(Qt::MouseFocusReason);
    // Letters beyond ASCII (accents, "ß", emoji) have no key of their own in QTest: they are
    // sent as the text of a key press, as an input method would.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(controle, c.toLatin1());
            continue;
        }
        const qsizetype n = c.isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, controle, Qt::Key_unknown, texto.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

void escolheNaLista(QComboBox* lista, const QString& texto)
{
    if (!lista) throw std::runtime_error("escolheNaLista: lista nula");
    int i = lista->findText(texto);
    for (int j = 0; i < 0 && j < lista->count(); ++j)
        if (lista->itemText(j).startsWith(texto)) i = j;
    if (i < 0) {
        ADD_FAILURE() << "escolheNaLista: nenhum item \"" << texto.toStdString() << "\" em "
                      << lista->objectName().toStdString();
        return;
    }
    lista->setCurrentIndex(i);
}

void clica(QAbstractButton* botao)
{
    if (!botao) throw std::runtime_error("clica: botão nulo");
    if (!botao->isVisible()) {
        ADD_FAILURE() << "clica: o botão \"" << botao->objectName().toStdString()
                      << "\" não está visível (mostre a janela antes)";
        return;
    }
    if (!botao->isEnabled()) {
        ADD_FAILURE() << "clica: o botão \"" << botao->objectName().toStdString() << "\" está desabilitado";
        return;
    }
    QTest::mouseClick(botao, Qt::LeftButton);
}

void clicaAba(QTabWidget* abas, int indice)
{
    if (!abas) throw std::runtime_error("clicaAba: abas nulas");
    if (!abas->isVisible()) {
        ADD_FAILURE() << "clicaAba: \"" << abas->objectName().toStdString() << "\" não está visível (mostre a janela antes)";
        return;
    }
    // Through the window, as the platform delivers a click: the focus moves as a real click
    // moves it (a tab bar takes none itself).
    QTabBar* barra = abas->tabBar();
    QWidget* janela = barra->window();
    const QPoint ponto = barra->mapTo(janela, barra->tabRect(indice).center());
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, ponto);
}

struct ModalEsperado::Pedido {
    std::function<void(QWidget*)> acao;
    int limiteMs = 0;
    bool atendido = false;
    QPointer<QWidget> janela;
    QDeadlineTimer prazo; // for the window to close after the action
};

namespace {

void fecha(QWidget* w)
{
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

// Polls for modal windows and serves the pending actions in order. Lives in the test kit
// only; one test runs at a time.
class Roteiro {
public:
    static Roteiro& instancia()
    {
        static Roteiro r;
        return r;
    }

    void arma(const std::shared_ptr<ModalEsperado::Pedido>& p)
    {
        pendentes_.append(p);
        if (!timer_.isActive()) timer_.start();
    }

    void desarma(const std::shared_ptr<ModalEsperado::Pedido>& p)
    {
        pendentes_.removeAll(p);
        atendidos_.removeAll(p);
    }

private:
    Roteiro()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { verifica(); });
    }

    bool jaAtendida(QWidget* w) const
    {
        for (const auto& p : atendidos_)
            if (p->janela == w) return true;
        return false;
    }

    void verifica()
    {
        // Windows that outlived their action are closed, so the test does not hang in exec().
        for (qsizetype i = atendidos_.size() - 1; i >= 0; --i) {
            const auto p = atendidos_[i];
            if (!p->janela || !p->janela->isVisible()) {
                atendidos_.removeAt(i);
            } else if (p->prazo.hasExpired()) {
                ADD_FAILURE() << "aoAbrirModal: a janela \"" << p->janela->windowTitle().toStdString()
                              << "\" continuou aberta depois da ação; fechada pelo teste";
                atendidos_.removeAt(i);
                fecha(p->janela);
            }
        }
        QWidget* modal = QApplication::activeModalWidget();
        // A progress window (a copy that takes longer than its half second on a loaded
        // machine) is not a window the test waits for: it closes by itself, and answering it
        // would leave the awaited window with no answer.
        if (qobject_cast<QProgressDialog*>(modal)) modal = nullptr;
        if (modal && !pendentes_.isEmpty() && !jaAtendida(modal)) {
            const auto p = pendentes_.takeFirst();
            p->atendido = true;
            p->janela = modal;
            p->prazo = QDeadlineTimer(p->limiteMs);
            atendidos_.append(p);
            // Run the action from a posted call, not from inside this timer: an action that
            // opens another modal window blocks, and the timer must go on serving.
            QMetaObject::invokeMethod(
                qApp,
                [p] {
                    if (!p->janela) return;
                    try {
                        p->acao(p->janela);
                    } catch (const std::exception& e) {
                        ADD_FAILURE() << "aoAbrirModal: a ação falhou: " << e.what();
                        if (p->janela) fecha(p->janela);
                    }
                },
                Qt::QueuedConnection);
        }
        if (pendentes_.isEmpty() && atendidos_.isEmpty()) timer_.stop();
    }

    QTimer timer_;
    QList<std::shared_ptr<ModalEsperado::Pedido>> pendentes_;
    QList<std::shared_ptr<ModalEsperado::Pedido>> atendidos_;
};

} // namespace

ModalEsperado aoAbrirModal(std::function<void(QWidget*)> acao, int limiteMs)
{
    auto p = std::make_shared<ModalEsperado::Pedido>();
    p->acao = std::move(acao);
    p->limiteMs = limiteMs;
    Roteiro::instancia().arma(p);
    return ModalEsperado(p);
}

ModalEsperado::~ModalEsperado()
{
    if (!pedido_) return;
    if (!pedido_->atendido) ADD_FAILURE() << "aoAbrirModal: nenhuma janela modal abriu";
    Roteiro::instancia().desarma(pedido_);
}

bool ModalEsperado::atendido() const { return pedido_ && pedido_->atendido; }
