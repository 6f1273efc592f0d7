#include "JanelaEntrada.h"

#include "Arquivos.h"
#include "GradeTabela.h"
#include "Janelas.h"
#include "Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

using plataforma::ui::GradeNaoVinculada;

JanelaEntrada::JanelaEntrada(QWidget* pai) : QWidget(pai), contexto_(ContextoOrgao::atual())
{
    plataforma::ui::preparaJanelas();
}

GradeNaoVinculada* JanelaEntrada::criaGrade(const char* nome, QWidget* pai)
{
    auto* g = new GradeNaoVinculada(pai ? pai : this);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

QPushButton* JanelaEntrada::botao(const char* nome, const char* legenda, std::function<void()> acao, QWidget* pai)
{
    auto* b = plataforma::ui::criaBotao(pai ? pai : this, nome, legenda);
    connect(b, &QPushButton::clicked, this, std::move(acao));
    return b;
}

QPushButton* JanelaEntrada::botaoGravar(GradeNaoVinculada* grade, const char* nome, QWidget* pai)
{
    return botao(nome, "&Gravar", [grade] { grade->gravarLinhaPendente(); }, pai);
}

QPushButton* JanelaEntrada::botaoExcluir(GradeNaoVinculada* grade, const char* nome, const char* legenda, QWidget* pai)
{
    return botao(nome, legenda, [grade] { grade->excluirSelecionadas(); }, pai);
}

QPushButton* JanelaEntrada::botaoFechar(const char* nome, QWidget* pai)
{
    return botao(nome, "&Fechar", [this] { fecha(); }, pai);
}

QPushButton* JanelaEntrada::botaoAjuda(int contextoAjuda, const char* nome, QWidget* pai)
{
    return botao(nome, "&Ajuda", [contextoAjuda] { MostraAjuda(contextoAjuda); }, pai);
}

void JanelaEntrada::botoesPadrao(GradeNaoVinculada* grade, int contextoAjuda)
{
    cmdgravar = botaoGravar(grade);
    cmdExcluir = botaoExcluir(grade);
    cmdFechar = botaoFechar();
    cmdAjuda = botaoAjuda(contextoAjuda);
}

bool JanelaEntrada::carrega(const std::function<void()>& passos, const QString& textoErro)
{
    try {
        passos();
        return true;
    } catch (const std::exception& ex) {
        MensagemErro(textoErro, ex);
        return false;
    }
}

bool JanelaEntrada::formataGrade(GradeTabela& grade, const QString& textoErro)
{
    return carrega(
        [&] {
            grade.defineColunas();
            grade.linhas.limpa();
        },
        textoErro);
}

void JanelaEntrada::fecha() { FechaComMoldura(this); }

bool JanelaEntrada::gravaLinhasPendentes(const QList<GradeNaoVinculada*>& grades, AbaDaGrade aba)
{
    for (auto* g : grades.isEmpty() ? findChildren<GradeNaoVinculada*>() : grades) {
        if (!g->linhaPendente() && !g->editorAtual()) continue;
        if (aba != AbaDaGrade::Fica) {
            // The page that holds the grid, on each tab control around it.
            for (QWidget* w = g; w && w != this; w = w->parentWidget()) {
                auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
                if (!abas || abas->indexOf(w) < 0) continue;
                const QSignalBlocker bloqueio(aba == AbaDaGrade::MostraSemTroca ? abas : nullptr);
                abas->setCurrentWidget(w);
            }
        }
        if (!g->gravarLinhaPendente()) return false;
    }
    return true;
}

void JanelaEntrada::gravacaoExplicita(std::function<bool()> grava, std::function<QStringList()> retrato)
{
    grava_ = std::move(grava);
    retrato_ = std::move(retrato);
    valoresGravados();
}

void JanelaEntrada::valoresGravados() { gravado_ = retratoDosValores(); }

QStringList JanelaEntrada::retratoDosValores() const
{
    if (retrato_) return retrato_();
    QStringList r;
    // The window's own boxes; a grid's cell editor is the grid's business.
    for (const auto* c : findChildren<QLineEdit*>()) {
        bool daGrade = false;
        for (const QWidget* p = c->parentWidget(); p && p != this && !daGrade; p = p->parentWidget())
            daGrade = qobject_cast<const GradeNaoVinculada*>(p) != nullptr;
        if (!daGrade) r << c->objectName() + u'=' + c->text();
    }
    for (const auto* g : findChildren<GradeNaoVinculada*>()) {
        const QAbstractItemModel* m = g->model();
        if (!m) continue;
        QString grade = g->objectName();
        for (int l = 0; l < m->rowCount(); ++l)
            for (int c = 0; c < m->columnCount(); ++c)
                grade += (c == 0 ? u'\x1e' : u'\x1f') + m->data(m->index(l, c)).toString();
        r << grade;
    }
    // One entry per control, in a fixed order: showing a tab raises its page among its siblings,
    // which changes the order in which the controls are found but no value.
    r.sort();
    return r;
}

bool JanelaEntrada::confirmaDescarte()
{
    if (!grava_ || retratoDosValores() == gravado_) return true;
    const auto resposta = plataforma::servicos().dialogos().perguntaComCancelar(
        QStringLiteral("Há valores alterados que não foram gravados. Deseja gravá-los antes de fechar?"),
        windowTitle().isEmpty() ? TituloPrograma() : windowTitle(), plataforma::Icone::Pergunta,
        plataforma::Resposta::Sim);
    switch (resposta) {
    case plataforma::Resposta::Sim: return grava_();
    case plataforma::Resposta::Nao: return true;
    case plataforma::Resposta::Cancelar: return false;
    }
    return false;
}

void JanelaEntrada::closeEvent(QCloseEvent* e)
{
    if (!fechada_) {
        // As leaving the row would: a refused row keeps the window open, and so does the
        // window's own refusal, or the user who did not let unsaved values go.
        if (!gravaLinhasPendentes() || !confirmaDescarte() || !podeFechar()) {
            e->ignore();
            return;
        }
        fechada_ = true;
        aoFechar();
    }
    e->accept();
}

namespace {
// The first grid under `raiz` that is in view and enabled in `janela`; null when none.
GradeNaoVinculada* primeiraGrade(const QWidget* raiz, const QWidget* janela)
{
    for (auto* g : raiz->findChildren<GradeNaoVinculada*>())
        if (g->isVisibleTo(janela) && g->isEnabled()) return g;
    return nullptr;
}
}  // namespace

void JanelaEntrada::focoNaAba(QTabWidget* abas)
{
    QWidget* pagina = abas->currentWidget();
    QWidget* foco = QApplication::focusWidget();
    if (!pagina) return;
    if (foco) {
        // The window itself and its frame count as outside the page: a cell editor closed as its
        // page was hidden leaves the focus there, where typing goes nowhere.
        const bool nestaJanela = foco == this || isAncestorOf(foco) || foco->isAncestorOf(this);
        if (!nestaJanela || pagina->isAncestorOf(foco) || qobject_cast<QTabBar*>(foco)) return;
    }
    if (auto* g = primeiraGrade(pagina, this)) g->setFocus(Qt::OtherFocusReason);
}

void JanelaEntrada::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (mostrada_ || e->spontaneous()) return;
    mostrada_ = true;
    // What the window shows when the user first sees it counts as saved, whatever the form did
    // after its load (a box locked, a list filled) before it came into view.
    if (grava_) valoresGravados();
    // After the form's own handlers: the page is filled when its grid takes the focus.
    for (auto* abas : findChildren<QTabWidget*>())
        connect(abas, &QTabWidget::currentChanged, this, [this, abas] { focoNaAba(abas); });
    if (focusWidget() && !EhAbas(focusWidget())) return;   // the form chose
    // Only when the first control Tab would reach is a tab.
    QWidget* primeiro = PrimeiraParadaDeTab(this, false);
    if (!primeiro || !EhAbas(primeiro)) return;
    if (auto* g = primeiraGrade(this, this)) {
        g->setFocus();
        return;
    }
    // No grid in view: the first control Tab reaches past the tabs (the first box of the page),
    // so the amount typed first is not lost on the tab bar.
    if (QWidget* w = PrimeiraParadaDeTab(this, true)) w->setFocus();
}
