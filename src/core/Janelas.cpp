#include "Janelas.h"

#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/ui/Posicionamento.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <memory>

// The windows of the core itself (JanelasNucleo.cpp).
QList<QPair<QString, FabricaJanela>> JanelasDoNucleo();

namespace {
QHash<QString, FabricaJanela>& registro()
{
    static QHash<QString, FabricaJanela> r = [] {
        QHash<QString, FabricaJanela> h;
        for (auto& [nome, fabrica] : JanelasDoNucleo()) h.insert(nome, fabrica);
        return h;
    }();
    return r;
}

// The windows AbreNaoModal showed, by name, while they are open.
QHash<QString, QPointer<QWidget>>& abertas()
{
    static QHash<QString, QPointer<QWidget>> a;
    return a;
}

// The work area of a main window: its central widget when that is one.
QMdiArea* areaDeTrabalho(QWidget* pai)
{
    auto* principal = qobject_cast<QMainWindow*>(pai);
    return principal ? qobject_cast<QMdiArea*>(principal->centralWidget()) : nullptr;
}

// Neither the window itself nor its tabs take what is typed: the work area gives the focus to
// one of them when it activates a window whose controls sit on tabs (Anexos 05, 40), and the
// first amount typed was lost.
bool naoRecebeODigitado(const QWidget* janela, const QWidget* w) { return w == janela || EhAbas(w); }

// The window just opened or brought forward takes the keyboard, also when the menu bar held it
// (an item chosen with Alt and the arrows): the keys typed next go into the window, and its
// own Alt letters act. Queued, so that it comes after the menu has closed and given the focus
// back; a window that placed the focus itself keeps its choice.
void daOTecladoAJanela(QWidget* janela)
{
    QTimer::singleShot(0, janela, [janela] {
        if (!janela->isVisible()) return;
        const QWidget* atual = QApplication::focusWidget();
        if (atual && janela->isAncestorOf(atual) && !naoRecebeODigitado(janela, atual)) return;
        QWidget* alvo = janela->focusWidget();
        // The first control that takes keys; the tabs themselves only when the window has no
        // other (Ctrl+Tab then still changes the tab).
        if (!alvo || naoRecebeODigitado(janela, alvo)) alvo = PrimeiraParadaDeTab(janela, true);
        if (!alvo) alvo = PrimeiraParadaDeTab(janela, false);
        (alvo ? alvo : janela)->setFocus(Qt::OtherFocusReason);
    });
}

void trazParaFrente(QWidget* janela)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget())) {
        if (sub->isMinimized()) sub->showNormal();
        sub->show();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        sub->raise();
        daOTecladoAJanela(janela);
    } else {
        if (janela->isMinimized()) janela->showNormal();
        janela->show();
        janela->raise();
        janela->activateWindow();
    }
}

// Puts the window in the work area, inside what the area shows: a window that chose its own
// size keeps it as far as the area allows (the frame is added around it).
void mostraNaArea(QMdiArea* area, QWidget* janela)
{
    const bool temTamanho = janela->testAttribute(Qt::WA_Resized);
    const QSize tamanho = janela->size();
    QMdiSubWindow* sub = area->addSubWindow(janela);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The window's own close ("&Fechar") destroys it; its frame goes with it. Queued, so the
    // frame closes once the window is gone and never asks a half-destroyed window anything.
    QObject::connect(janela, &QObject::destroyed, sub, [sub] { sub->close(); }, Qt::QueuedConnection);
    sub->show();
    QRect g = sub->geometry();
    if (temTamanho) g.setSize(tamanho + (sub->size() - janela->size()));
    // The frame is as wide as its caption needs, beside its icon and buttons, in the bold face
    // title bars use: a narrow statement read "Anexo 36 - Margem De Expansão Das Despesa
    // Obrigatórias De ..." in its title bar.
    QFont negrito = sub->font();
    negrito.setBold(true);
    g.setWidth(qMax(g.width(), qMin(QFontMetrics(negrito).horizontalAdvance(janela->windowTitle()) + 120,
                                    sub->maximumWidth())));
    g = plataforma::ui::retanguloDentro(g, QRect(QPoint(0, 0), area->viewport()->size()));
    sub->setGeometry(g);
    daOTecladoAJanela(janela);
}
}  // namespace

void RegistraJanela(const QString& nome, FabricaJanela fabrica) { registro().insert(nome, std::move(fabrica)); }

bool JanelaDisponivel(const QString& nome) { return registro().contains(nome); }

QStringList JanelasRegistradas() { return registro().keys(); }

QWidget* CriaJanela(const QString& nome, QWidget* pai)
{
    const auto it = registro().constFind(nome);
    return it == registro().constEnd() ? nullptr : (*it)(pai);
}

void MensagemJanelaIndisponivel(const QString& descricao)
{
    QString texto = descricao;
    texto.remove(u'&');
    Mensagem(QStringLiteral("A janela \"%1\" não está disponível nesta versão do programa.").arg(texto.trimmed()));
}

QWidget* JanelaAberta(const QString& nome)
{
    const auto it = abertas().constFind(nome);
    QWidget* janela = it == abertas().constEnd() ? nullptr : it->data();
    if (!janela) return nullptr;
    // A window closed a moment ago waits for its deletion hidden; it is not open any more (a
    // minimised one is).
    auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    if (janela->isHidden() && !(sub && sub->isMinimized())) return nullptr;
    return janela;
}

bool AbreModal(const QString& nome, QWidget* pai, const QString& descricao,
               const std::function<void(QWidget*)>& prepara, const std::function<void(QWidget*)>& depois)
{
    std::unique_ptr<QWidget> janela(CriaJanela(nome, pai));
    auto* dialogo = qobject_cast<QDialog*>(janela.get());
    if (!dialogo) {
        MensagemJanelaIndisponivel(descricao);
        return false;
    }
    if (prepara) prepara(dialogo);
    dialogo->exec();
    if (depois) depois(dialogo);
    return true;
}

QWidget* AbreNaoModal(const QString& nome, QWidget* pai, const QString& descricao,
                      const std::function<void(QWidget*)>& prepara)
{
    if (QWidget* aberta = JanelaAberta(nome)) {
        if (prepara) prepara(aberta);
        trazParaFrente(aberta);
        return aberta;
    }
    QWidget* janela = CriaJanela(nome, nullptr);
    if (!janela) {
        MensagemJanelaIndisponivel(descricao);
        return nullptr;
    }
    janela->setAttribute(Qt::WA_DeleteOnClose);
    abertas().insert(nome, janela);
    if (prepara) prepara(janela);
    if (QMdiArea* area = areaDeTrabalho(pai)) {
        mostraNaArea(area, janela);
    } else {
        janela->setParent(pai, Qt::Window);
        janela->show();
    }
    return janela;
}

void FechaComMoldura(QWidget* janela)
{
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        moldura->close();
    else
        janela->close();
}

bool EhAbas(const QWidget* w) { return qobject_cast<const QTabBar*>(w) || qobject_cast<const QTabWidget*>(w); }

QWidget* PrimeiraParadaDeTab(QWidget* janela, bool passaAbas)
{
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(janela) && w->isEnabled() && !(passaAbas && EhAbas(w)))
            return w;
    return nullptr;
}

bool FechaJanelasDaArea(QMdiArea* area)
{
    area->closeAllSubWindows();
    const auto abertas = area->subWindowList();
    return std::none_of(abertas.begin(), abertas.end(), [](const QMdiSubWindow* j) { return !j->isHidden(); });
}

bool FechaJanelasAbertas()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QMdiArea* area = areaDeTrabalho(w); area && !FechaJanelasDaArea(area)) return false;
    return true;
}
