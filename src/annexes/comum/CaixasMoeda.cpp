#include "CaixasMoeda.h"

#include "RotuloValor.h"
#include "core/Conversoes.h"
#include "core/LeituraValor.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "platform/ui/TecladoMoeda.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

namespace comum {

namespace {
// The character code of a key as a key-press handler of the old platform received it; 0 for
// keys that type nothing (Tab, arrows, function keys), which raise no key press there.
int codigoDaTecla(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString t = e->text();
    if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127) return 0;
    return t.at(0).unicode();
}
}  // namespace

CaixasMoeda::CaixasMoeda(QWidget* janela, Filtro filtro, AoSair aoSair)
    : QObject(janela), janela_(janela), filtro_(filtro), aoSair_(aoSair)
{
    qApp->installEventFilter(this);
}

CaixasMoeda::~CaixasMoeda()
{
    if (qApp) qApp->removeEventFilter(this);
}

QLineEdit* CaixasMoeda::cria(const QString& nome, QWidget* pai, bool selecionaAoEntrar)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    adiciona(c, selecionaAoEntrar);
    return c;
}

QLineEdit* CaixasMoeda::criaCalculada(const QString& nome, QWidget* pai)
{
    auto* c = cria(nome, pai);
    trava(c);
    return c;
}

void CaixasMoeda::trava(QLineEdit* caixa)
{
    caixa->setEnabled(false);
    QPalette p = caixa->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, QApplication::palette().color(QPalette::Button));
    p.setColor(QPalette::Disabled, QPalette::Text, QApplication::palette().color(QPalette::Active, QPalette::Text));
    caixa->setPalette(p);
}

void CaixasMoeda::adiciona(QLineEdit* caixa, bool selecionaAoEntrar)
{
    caixa->setText(QStringLiteral("0,00"));
    caixa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caixas_.append(caixa);
    plataforma::ui::marcaCaixaDeMoeda(caixa);
    if (!selecionaAoEntrar) semSelecao_.append(caixa);
}

void CaixasMoeda::defineAoSair(QLineEdit* caixa, AoSair aoSair) { aoSairProprio_.insert(caixa, aoSair); }

void CaixasMoeda::defineSelecaoAoEntrar(QLineEdit* caixa, bool seleciona)
{
    semSelecao_.removeAll(caixa);
    if (!seleciona) semSelecao_.append(caixa);
}

bool CaixasMoeda::contem(const QObject* controle) const
{
    for (const auto& c : caixas_)
        if (c == controle) return true;
    return false;
}

QWidget* CaixasMoeda::controleDe(QWidget* alvo) const
{
    // A key typed into a grid cell is typed into the grid: its cell editor is not a text box of
    // the form.
    for (QWidget* w = alvo; w && w != janela_; w = w->parentWidget())
        if (auto* g = qobject_cast<plataforma::ui::GradeNaoVinculada*>(w)) return g;
    return alvo;
}

void CaixasMoeda::FormataCaixa(QLineEdit* caixa)
{
    if (!caixa) return;
    if (const auto m = LeValor(caixa->text(), LeituraValor::Estrita, ValorVazio::Ilegivel)) caixa->setText(m->formatado(2));
}

void CaixasMoeda::FormataControleAtual()
{
    auto* caixa = qobject_cast<QLineEdit*>(atual_.data());
    if (caixa && controleDe(caixa) == caixa) FormataCaixa(caixa);
}

bool CaixasMoeda::teclaDigitada(QWidget* alvo, QEvent* evento)
{
    auto* e = static_cast<QKeyEvent*>(evento);
    // The pad's decimal key comes back as the comma key, which is then filtered as typed.
    if (plataforma::ui::trocaDecimalDoTeclado(alvo, evento)) return true;
    if (evento == ultimaTecla_ && receptorUltima_ && alvo != receptorUltima_ && alvo->isAncestorOf(receptorUltima_))
        return false;
    ultimaTecla_ = evento;
    receptorUltima_ = alvo;
    const int codigo = codigoDaTecla(e);
    if (codigo == 0) return false;
    QWidget* controle = controleDe(alvo);
    atual_ = controle;
    auto* caixa = qobject_cast<QLineEdit*>(controle);
    if (!caixa) return false;
    int tecla = codigo;
    if (filtro_ == Filtro::TeclaValor) TeclaValor(tecla);
    // The two-decimal filter has no place for a point; in an amount box it is kept rather
    // than dropped (a dropped point turns 15.25 into 1.525,00), and leaving the box refuses it
    // unless it stands where pt-BR puts its thousands points.
    else if (filtro_ == Filtro::DuasCasas && !(codigo == '.' && contem(caixa))) tecla = FiltraTeclaValor(tecla, caixa, 2);
    if (aCadaTecla && aCadaTecla()) return true;
    if (tecla == codigo) return false;
    if (tecla != 0) caixa->insert(QString(QChar(tecla)));
    return true;  // the original key is dropped
}

bool CaixasMoeda::eventFilter(QObject* objeto, QEvent* evento)
{
    if (!janela_ || !objeto->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(objeto);
    switch (evento->type()) {
    case QEvent::KeyPress:
        if (w == janela_ || janela_->isAncestorOf(w)) return teclaDigitada(w, evento);
        return false;
    case QEvent::FocusIn:
        if (contem(w)) {
            auto* caixa = static_cast<QLineEdit*>(w);
            if (atualAoEntrar) atual_ = caixa;
            if (semSelecao_.contains(caixa)) {
                // The line edit selects its text itself when tabbed into: undo that once it has.
                QTimer::singleShot(0, caixa, [caixa] { caixa->deselect(); });
                return false;
            }
            SelecionaTexto(caixa);
            // A click places the caret after the focus arrived: select again once it has.
            QTimer::singleShot(0, caixa, [caixa] { SelecionaTexto(caixa); });
        }
        return false;
    case QEvent::FocusOut: {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Another window coming to the front (a message box) is not leaving the box.
        if (!contem(w) || razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason) return false;
        auto* caixa = static_cast<QLineEdit*>(w);
        // The box the focus only passed through on its way back to a refused one was not left.
        if (voltando_ && voltando_ != caixa) return false;
        if (filtro_ == Filtro::DuasCasas && PontoForaDoLugar(caixa->text()) && contem(caixa)) {
            deixada_ = nullptr;
            voltando_ = caixa;   // already while the box is up
            MensagemValorIlegivel(caixa->text());
            VoltaParaRecusada(this, voltando_, caixa);
            return false;
        }
        const AoSair aoSair = aoSairProprio_.value(caixa, aoSair_);
        if (aoSair == AoSair::FormataControleAtual) FormataControleAtual();
        else if (aoSair == AoSair::FormataPropria) FormataCaixa(caixa);
        else if (aoSair == AoSair::FormataPropriaOuZero) {
            const auto m = LeValor(caixa->text(), LeituraValor::Estrita, ValorVazio::Ilegivel);
            caixa->setText(m ? m->formatado(2) : QStringLiteral("0,00"));
        } else if (aoSair == AoSair::FormataPropriaOuMantem || aoSair == AoSair::FormataPropriaOuRecusa) {
            if (caixa->text().trimmed().isEmpty()) caixa->setText(QStringLiteral("0,00"));
            else FormataCaixa(caixa);
        }
        deixada_ = caixa;
        const int recusas = RecusasDeValorMostradas();
        if (aoSair == AoSair::FormataPropriaOuRecusa && !LeValor(caixa->text(), LeituraValor::Estrita, ValorVazio::Ilegivel))
            MensagemValorIlegivel(caixa->text());
        else if (recalcula)
            recalcula();
        deixada_ = nullptr;
        // The recompute refused the text this box holds: the user goes back to it, its text
        // selected, so what is typed after the box corrects it instead of landing in the next one.
        if (RecusasDeValorMostradas() != recusas && !caixa->text().trimmed().isEmpty() &&
            !LeValor(caixa->text(), LeituraValor::Estrita, ValorVazio::Ilegivel))
            VoltaParaRecusada(this, voltando_, caixa);
        return false;
    }
    default:
        return false;
    }
}

void VoltaParaRecusada(QObject* dono, QPointer<QLineEdit>& voltando, QLineEdit* caixa)
{
    voltando = caixa;
    QTimer::singleShot(0, dono, [&voltando] {
        QPointer<QLineEdit> volta = voltando;
        if (volta && volta->isVisible()) {
            volta->setFocus(Qt::OtherFocusReason);
            volta->selectAll();
        }
        voltando = nullptr;
    });
}

QLabel* RotuloMoeda(const QString& nome, QWidget* pai)
{
    // Its changes are told (RotuloValor): a form may follow what the computation writes there.
    auto* l = new RotuloValor(QStringLiteral("0,00"), pai);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMargin(2);
    return l;
}

QString TextoDe(const QWidget* controle)
{
    if (auto* c = qobject_cast<const QLineEdit*>(controle)) return c->text();
    if (auto* l = qobject_cast<const QLabel*>(controle)) return l->text();
    return QString();
}

Moeda ValorDe(const QWidget* controle) { return ConverteValor(TextoDe(controle)); }

void MostraValor(QWidget* controle, Moeda valor)
{
    const QString t = valor.formatado(2);
    if (auto* c = qobject_cast<QLineEdit*>(controle)) c->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(controle)) l->setText(t);
}

void SomaNoControle(QWidget* controle, Moeda valor) { MostraValor(controle, ValorDe(controle) + valor); }

QStringList RetratoDasCaixas(const QList<QLineEdit*>& caixas)
{
    QStringList r;
    for (const QLineEdit* c : caixas) {
        if (!c) continue;
        const auto v = LeValor(c->text());
        r << c->objectName() + u'=' + (v ? QString::number(v->dezMilesimos()) : u'"' + c->text() + u'"');
    }
    return r;
}

}  // namespace comum
