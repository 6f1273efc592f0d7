#include "frmMenu.h"

#include "PerfilOrgao.h"

#include "Acesso.h"
#include "Arquivos.h"
#include "EstadoTrabalho.h"
#include "Identify.h"
#include "InformacoesJanelas.h"
#include "Janelas.h"
#include "Menus.h"
#include "Mensagens.h"
#include "PerfilOrgao.h"
#include "Versao.h"
#include "frmAnexosdoBim.h"
#include "frmTutorial.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QAbstractButton>
#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QShortcutEvent>
#include <QKeySequence>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

using plataforma::servicos;

namespace {
// Alt+letter belongs first to the window the user is working in: "&Gravar" of an entry window
// in the work area wins over "Re&gistrar Informações" of the menu bar, which shares the letter.
// Qt sees such a key as ambiguous (both are shortcuts of the main window) and would open the
// menu or only move the focus to the button. When exactly one button, or one label with a
// companion field, of the active window answers the key, it acts as if the key were its alone;
// when none does, the key opens its menu (the menu keeps the letters the window does not use).
//
// One control yields: the window's help button. Nearly every window shows "&Ajuda", so if it
// kept its letter no window would let Alt+A reach "&Arquivo"; help stays a click, or Tab and
// Enter, away.
class AtalhosDaJanelaAtiva : public QObject {
public:
    AtalhosDaJanelaAtiva(frmMenu* menu, QMdiArea* area) : QObject(menu), menu_(menu), area_(area) {}

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::Shortcut) return false;
        const auto* atalho = static_cast<QShortcutEvent*>(evento);
        if (!atalho->isAmbiguous()) return false;
        QMdiSubWindow* sub = area_->activeSubWindow();
        auto* w = qobject_cast<QWidget*>(alvo);
        if (!sub || !sub->widget() || !w || (w != menu_->menuBar() && !sub->isAncestorOf(w))) return false;
        const QKeySequence tecla = atalho->key();
        QAction* doMenu = nullptr;
        for (QAction* a : menu_->menuBar()->actions())
            if (a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == tecla) doMenu = a;
        QWidget* escolhido = nullptr;
        int quantos = 0;
        for (auto* b : sub->widget()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && b->shortcut() == tecla && !(doMenu && b->text() == u"&Ajuda"))
                escolhido = b, ++quantos;
        for (auto* l : sub->widget()->findChildren<QLabel*>())
            if (l->buddy() && l->isVisible() && l->buddy()->isEnabled() && QKeySequence::mnemonic(l->text()) == tecla)
                escolhido = l, ++quantos;
        if (quantos == 0 && doMenu && w != menu_->menuBar()) {
            // Qt handed the key to a control that gives it up: open the menu as its letter would.
            menu_->menuBar()->setActiveAction(doMenu);
            return true;
        }
        if (quantos != 1) return false;
        if (auto* b = qobject_cast<QAbstractButton*>(escolhido)) {
            if (b->focusPolicy() != Qt::NoFocus) b->setFocus(Qt::ShortcutFocusReason);
            b->click();
        } else {
            static_cast<QLabel*>(escolhido)->buddy()->setFocus(Qt::ShortcutFocusReason);
        }
        return true;
    }

private:
    frmMenu* menu_;
    QMdiArea* area_;
};

// Ctrl+Tab and Ctrl+Shift+Tab pressed in a window of the work area change the tab the focus
// sits on, as in any tabbed window; the work area would otherwise take them to cycle through its
// windows, which it still does from a window without tabs.
class AbasDaJanelaAtiva : public QObject {
public:
    AbasDaJanelaAtiva(QObject* dono, QMdiArea* area) : QObject(dono), area_(area) {}

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(evento);
        if ((k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) || !(k->modifiers() & Qt::ControlModifier))
            return false;
        QMdiSubWindow* sub = area_->activeSubWindow();
        auto* w = qobject_cast<QWidget*>(alvo);
        if (!sub || !w || !sub->isAncestorOf(w)) return false;
        QTabWidget* abas = nullptr;
        for (QWidget* p = w; p && p != sub && !abas; p = p->parentWidget()) abas = qobject_cast<QTabWidget*>(p);
        if (!abas || abas->count() < 2) return false;
        const int n = abas->count();
        const int passo = (k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier)) ? -1 : 1;
        for (int i = abas->currentIndex(), vez = 1; vez < n; ++vez) {
            i = (i + passo + n) % n;
            if (abas->isTabEnabled(i)) {
                abas->setCurrentIndex(i);
                break;
            }
        }
        return true;
    }

private:
    QMdiArea* area_;
};

QPointer<frmMenu>& instancia()
{
    static QPointer<frmMenu> m;
    return m;
}
}  // namespace

frmMenu::frmMenu(QWidget* pai) : QMainWindow(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmMenu", QStringLiteral("Tuvo Ruvovi 20XX"));
    area_ = plataforma::ui::criaNomeado<QMdiArea>("areaTrabalho", this);
    area_->setBackground(QColor(0x80, 0x80, 0x80));
    // A window whose layout needs more than the area shows can still be scrolled into view.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    qApp->installEventFilter(new AtalhosDaJanelaAtiva(this, area_));
    qApp->installEventFilter(new AbasDaJanelaAtiva(this, area_));
    montaMenus();
    montaBarraStatus();
    resize(1024, 700);
    instancia() = this;
}

frmMenu::~frmMenu() = default;

frmMenu* frmMenu::atual() { return instancia().data(); }

frmMenu* frmMenu::principal()
{
    if (frmMenu* m = atual()) return m;
    auto* m = new frmMenu;
    m->setAttribute(Qt::WA_DeleteOnClose);
    if (!m->Form_Load()) {
        delete m;
        return nullptr;
    }
    m->show();
    m->Form_Activate();
    return m;
}

void frmMenu::montaMenus()
{
    const auto& tabela = TabelaMenus();
    for (const auto& it : tabela)
        if (it.acao == AcaoMenu::Submenu) pais_.insert(it.janela, {it.arranjo, it.indice});

    // Fills a menu with the items of one array, in table order, sub-menus included.
    std::function<void(QMenu*, const QString&)> preenche = [&](QMenu* menu, const QString& arranjo) {
        for (const auto& it : tabela) {
            if (it.arranjo != arranjo) continue;
            QAction* a = nullptr;
            if (it.legenda == u"-" && it.acao == AcaoMenu::Separador) {
                a = menu->addSeparator();
            } else if (it.acao == AcaoMenu::Submenu) {
                QMenu* sub = menu->addMenu(it.legenda);
                sub->setObjectName(it.janela);
                submenus_.insert(it.janela, sub);
                a = sub->menuAction();
                const QString arr = it.arranjo;
                const int idx = it.indice;
                // Opening the sub-menu is a click on its parent item: the parent's check runs.
                connect(sub, &QMenu::aboutToShow, this, [this, arr, idx] { abreSubmenu(arr, idx); });
                preenche(sub, it.janela);
            } else {
                a = menu->addAction(it.legenda);
                if (!it.atalho.isEmpty()) a->setShortcut(it.atalho);
                const QString arr = it.arranjo;
                const int idx = it.indice;
                connect(a, &QAction::triggered, this, [this, arr, idx] { aciona(arr, idx); });
            }
            a->setObjectName(QStringLiteral("%1_%2").arg(it.arranjo).arg(it.indice));
            if (it.desligado) a->setEnabled(false);
            itens_.insert({it.arranjo, it.indice}, a);
        }
    };
    for (const auto& m : MenusPrincipais()) {
        QMenu* menu = menuBar()->addMenu(m.legenda);
        menu->setObjectName(m.nome);
        preenche(menu, m.arranjo);
    }
}

void frmMenu::montaBarraStatus()
{
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("StatusBar1"));
    barra->setSizeGripEnabled(false);
    const int larguras[] = {260, 200, 90, 60, 50, 50, 50};
    for (int n = 1; n <= 7; ++n) {
        auto* l = new QLabel(barra);
        l->setObjectName(QStringLiteral("Painel%1").arg(n));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setMinimumWidth(larguras[n - 1]);
        // Panel 1 takes the room that is left.
        barra->addPermanentWidget(l, n == 1 ? 1 : 0);
        paineis_ << l;
    }
    // Panels 5 to 7 (Caps Lock, Num Lock, Insert) stay empty: the keyboard's lock states
    // cannot be read portably.
    relogio_ = new QTimer(this);
    connect(relogio_, &QTimer::timeout, this, &frmMenu::atualizaRelogio);
    relogio_->start(1000);
    atualizaRelogio();
}

void frmMenu::atualizaRelogio()
{
    const QDateTime agora = servicos().relogio().agora();
    painel(3)->setText(QLocale().toString(agora.date(), QLocale::ShortFormat));
    painel(4)->setText(agora.time().toString(QStringLiteral("HH:mm")));
}

QLabel* frmMenu::painel(int n) const { return paineis_.value(n - 1); }

QAction* frmMenu::item(const QString& arranjo, int indice) const { return itens_.value({arranjo, indice}); }

QMenu* frmMenu::submenu(const QString& arranjo) const { return submenus_.value(arranjo); }

bool frmMenu::Form_Load()
{
    auto& e = estado();
    if (!e.InicioConcluido) {
        // Only on a first run: the configuration window made this window while the wizard
        // was still on screen.
        Mensagem(QStringLiteral("Sucesso na Configuração.O Sistema será fechado. Inicie novamente."));
        servicos().encerramento().encerra(0);
        return false;
    }
    if (!MostraLogin()) return false;
    try {
        auto rs = e.BancoOrgao.consulta(
            QStringLiteral("SELECT NaoMostraTutorial FROM tabChave WHERE Codigo_taborgaos = ?"), {e.CodigoOrgao});
        if (!rs.eof()) {
            const auto& v = rs.campo(0);
            if (!v.ehNulo() && !v.paraBool()) MostraTutorial(false);
        }
        IniciaAjuda();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar Tela de Identificação."), ex);
    }
    return true;
}

void frmMenu::Form_Activate()
{
    const auto& e = estado();
    setWindowTitle(QStringLiteral("Tuvo Ruvovi " EXERCICIO_ATUAL " - Versão : ") + VersaoPrograma() +
                   QStringLiteral(" - ") + e.NomeOrgao + QStringLiteral(" - ") + e.BimReferencia.mid(4, 2) +
                   QStringLiteral("/" EXERCICIO_ATUAL));
}

void frmMenu::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

bool frmMenu::BackupAtivo()
{
    try {
        auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT backup FROM tabChave"));
        if (rs.eof()) return true;
        const auto& v = rs.campo(0);
        return v.ehNulo() || v.paraBool();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Ativando Opção de Backup."), ex);
        return false;
    }
}

void frmMenu::closeEvent(QCloseEvent* e)
{
    if (!servicos().dialogos().pergunta(QStringLiteral("Deseja realmente sair do programa ?"), QStringLiteral("Sair"),
                                        plataforma::Icone::Pergunta)) {
        e->ignore();
        return;
    }
    if (BackupAtivo()) {
        // Until a version has the reminder, the program simply ends, as when it is declined.
        bool fazBackup = false;
        if (JanelaDisponivel(JanelaLembreteBackup()))
            AbreModal<LembreteBackup>(JanelaLembreteBackup(), this, {}, {},
                                      [&](LembreteBackup& l) { fazBackup = l.querBackup(); });
        if (fazBackup) {
            // The backup window ends the program itself once its backup is made.
            e->ignore();
            AbreBackup(true);
            return;
        }
    }
    servicos().encerramento().encerra(0);
    e->accept();
}

bool frmMenu::MostraLogin()
{
    auto& e = estado();
    logado_ = false;
    {
        Identify login(this);
        if (login.exec() != QDialog::Accepted) {
            servicos().encerramento().encerra(0);
            return false;
        }
    }
    logado_ = true;
    painel(2)->setText(QStringLiteral("Usuário: ") + e.UsuarioAtual);
    painel(1)->setText(e.PastaPrograma);
    AbreModal<frmAnexosdoBim>(this, QStringLiteral("Anexos Obrigatórios no Bimestre"));
    HabilitaMenus();
    HabilitaMenusImportacao();
    // Bodies that deliver no personnel statement in this bimester send no RREO/RGF receipt,
    // except the municipal ones (folders "PM...") and folders with short names.
    if (!item(QStringLiteral("G"), 14)->isEnabled() && e.PastaOrgao.size() > 2 &&
        !e.PastaOrgao.startsWith(QStringLiteral("PM")))
        item(QStringLiteral("a"), 9)->setEnabled(false);
    return true;
}

bool frmMenu::checa(int checagem, bool avisa)
{
    const auto verifica = [avisa](const char* codigo) {
        return avisa ? VerificaAcesso(QString::fromLatin1(codigo)) : TemAcesso(QString::fromLatin1(codigo));
    };
    switch (static_cast<Checagem>(checagem)) {
    case Checagem::Nenhuma: return true;
    case Checagem::P01: return verifica("P01");
    case Checagem::P02: return verifica("P02");
    case Checagem::P03: return verifica("P03");
    case Checagem::P03eP04: return verifica("P03") && verifica("P04");
    case Checagem::P05: return verifica("P05");
    case Checagem::P06: return verifica("P06");
    }
    return false;
}

void frmMenu::abreSubmenu(const QString& arranjo, int indice)
{
    const ItemMenu* it = ItemDaTabela(arranjo, indice);
    if (!it || it->acao != AcaoMenu::Submenu) return;
    // The menu is opening: a box now would run its own event loop under the popup Qt is
    // still setting up, and closing the menus from there pulls that popup from under it (the
    // program died when the box was answered). A granted check lets the sub-menu open; a
    // refusal closes the menus first and then runs the parent's click, whose check shows the
    // box, once.
    if (logado_ && !it->desligado && (!pais_.contains(arranjo) || liberados_.value(arranjo)) &&
        checa(int(it->checagem), false)) {
        liberados_[it->janela] = true;
        return;
    }
    liberados_[it->janela] = false;
    if (recusasPendentes_.contains(it->janela)) return;
    recusasPendentes_.insert(it->janela);
    QTimer::singleShot(0, this, [this, arranjo, indice, sub = it->janela] {
        recusasPendentes_.remove(sub);
        // Every open menu closes, the innermost first.
        for (int n = 0; n < 16; ++n) {
            QWidget* aberto = QApplication::activePopupWidget();
            if (!aberto) break;
            aberto->close();
        }
        aciona(arranjo, indice);
    });
}

void frmMenu::aciona(const QString& arranjo, int indice)
{
    const ItemMenu* it = ItemDaTabela(arranjo, indice);
    if (!it || it->desligado || !logado_ || it->acao == AcaoMenu::Separador) return;
    // Items of a sub-menu act only while the last check of its parent item was granted.
    if (pais_.contains(arranjo) && !liberados_.value(arranjo)) return;
    if (arranjo == u"G") {
        acionaEntrada(*it);
        return;
    }
    const bool concedido = checa(int(it->checagem), true);
    if (it->acao == AcaoMenu::Submenu) {
        liberados_[it->janela] = concedido;
        return;
    }
    if (concedido) executa(*it, it->janela);
}

void frmMenu::acionaEntrada(const ItemMenu& it)
{
    try {
        // The entry items read the body's record first; a database failure stops here.
        const PerfilOrgao perfil = PerfilOrgao::atual();
        perfil.exigeLeitura();
        const bool concedido = checa(int(it.checagem), true);
        if (it.acao == AcaoMenu::Submenu) {
            liberados_[it.janela] = concedido;
            return;
        }
        if (!concedido) return;
        // Some annexes have two layouts; the table says which one this body gets.
        executa(it, it.janelaDoOrgao(perfil));
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar abrir formulário."), ex);
    }
}

void frmMenu::executa(const ItemMenu& it, const QString& janela)
{
    switch (it.acao) {
    case AcaoMenu::Modal:
        AbreModal(janela, this, it.legenda);
        break;
    case AcaoMenu::NaoModal:
        AbreNaoModal(janela, this, it.legenda);
        break;
    case AcaoMenu::Relatorio:
        AbreModal(janela, this, it.legenda, [&](QWidget* w) { w->setWindowTitle(it.parametro); });
        break;
    case AcaoMenu::Importador:
        AbreModal(janela, this, it.legenda, [&](QWidget* w) {
            if (auto* importador = dynamic_cast<ImportadorDeAnexo*>(w)) importador->setAnexo(it.parametro);
            if (!it.titulo.isEmpty()) w->setWindowTitle(it.titulo);
        });
        break;
    case AcaoMenu::Especial:
        executaRotina(int(it.rotina));
        break;
    case AcaoMenu::Separador:
    case AcaoMenu::Submenu:
        break;
    }
    // The body or the bimester may have changed meanwhile (configuration, bimester control, a
    // logon): the caption shows it at once, not only when the window is next activated.
    if (isVisible()) Form_Activate();
}

bool frmMenu::FechaJanelasDaAreaDeTrabalho() { return FechaJanelasDaArea(area_); }

void frmMenu::executaRotina(int rotina)
{
    switch (static_cast<RotinaMenu>(rotina)) {
    case RotinaMenu::Nenhuma: break;
    case RotinaMenu::Logoff: EfetuaLogoff(); break;
    case RotinaMenu::Sair: close(); break;
    case RotinaMenu::Layouts: MostraLayouts(); break;
    case RotinaMenu::Backup: AbreBackup(false); break;
    case RotinaMenu::Atualiza: Atualiza(); break;
    case RotinaMenu::Tutorial: MostraTutorial(true); break;
    case RotinaMenu::Ajuda: MostraAjudaPrograma(); break;
    case RotinaMenu::Manual: AbreManual(); break;
    case RotinaMenu::AnexosObrigatorios: MostraAnexosObrigatorios(); break;
    }
}

void frmMenu::EfetuaLogoff()
{
    // Nothing the user left open may serve the next user, who may hold fewer rights: every
    // window closes first, saving what its own closing saves. A window that refuses to close
    // (a pending row refused with its box) keeps this user logged in.
    if (!FechaJanelasDaAreaDeTrabalho()) return;
    painel(2)->clear();
    estado().UsuarioAtual.clear();
    MostraLogin();
}

void frmMenu::MostraLayouts()
{
    servicos().dialogos().mensagem(QStringLiteral("Os layouts de importação estão disponíveis no site do Vesk - ") +
                                       ConfiguradoOuNaoInformado(TUVO_SITE_TRIBUNAL),
                                   TituloPrograma(), plataforma::Icone::Nenhum);
}

void frmMenu::AbreBackup(bool fechar)
{
    AbreModal<JanelaBackup>(ItemDaTabela(QStringLiteral("T"), 2)->janela, this,
                            QStringLiteral("Backup do Banco de Dados"),
                            [fechar](JanelaBackup& j) { j.setEncerraAposBackup(fechar); });
}

void frmMenu::Atualiza()
{
    // Returns only when the updater's file is missing; otherwise the program has ended.
    (void)ExecutaAtualizacao();
}

void frmMenu::MostraTutorial(bool peloMenu)
{
    AbreNaoModal<frmTutorialTopicos>(this, QStringLiteral("Tutorial"), [peloMenu](frmTutorialTopicos& w) {
        if (peloMenu) w.cmdMostraTela->setText(QStringLiteral("&Mostrar essa tela ao iniciar o programa"));
    });
}

void frmMenu::MostraAjudaPrograma()
{
    try {
        MostraAjudaIndice();
    } catch (const std::exception& ex) {
        const Falha f = Falha::de(ex);
        servicos().dialogos().erro(QString::number(f.numero) + QStringLiteral(" - ") + f.descricao,
                                   QStringLiteral("Erro"));
    }
}

void frmMenu::AbreManual()
{
    // Our own manual, made from the help pages when the program is built.
    AbreDocumento(CaminhoPrograma(QStringLiteral("\\Manuais\\Manual Tuvo " EXERCICIO_ATUAL ".pdf")), true);
}

void frmMenu::MostraAnexosObrigatorios()
{
    AbreModal<frmAnexosdoBim>(this, QStringLiteral("Anexos Obrigatórios no Bimestre"));
}

void ReleEstadoDoOrgao(QWidget* pai)
{
    AbreModal<frmAnexosdoBim>(pai, QStringLiteral("Anexos do Bimestre"));
    // The menus are the main window's; a window opened on its own (tests) has none to follow.
    if (frmMenu* m = frmMenu::atual()) {
        HabilitaMenus();
        HabilitaMenusImportacao();
        m->Form_Activate();
    }
}
