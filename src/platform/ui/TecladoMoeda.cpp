/*
 * Replaces the keypad's decimal key by a comma key press in money fields. The application-wide
 * filter passes events to trocaDecimalDoTeclado, which tests the key before the field, so that
 * ordinary keys cost little.
 */
#include "platform/ui/TecladoMoeda.h"

#include "platform/ui/FiltroDaAplicacao.h"

#include "platform/ui/GradeNaoVinculada.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace plataforma::ui {
namespace {

const char* const propriedadeMoeda = "tuvoCaixaDeMoeda";

class TecladoMoeda : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* evento) override { return trocaDecimalDoTeclado(alvo, evento); }
};

bool colunaNumerica(const GradeNaoVinculada* g)
{
    const int c = g->coluna();
    // Without a current cell the column is out of range and has no definition to read.
    if (c < 1 || c > g->numeroColunas()) return false;
    const Coluna& col = g->definicaoColuna(c);
    if (col.edicao != TipoEdicao::Texto) return false;
    const QString f = col.formato.trimmed().toLower();
    return f == u"standard" || f == u"fixed";
}

}  // namespace

void marcaCaixaDeMoeda(QWidget* caixa)
{
    if (!caixa) return;
    caixa->setProperty(propriedadeMoeda, true);
    // Marking a box is enough: the filter comes with it.
    instalaTecladoDeMoeda();
}

bool ehCampoDeMoeda(const QObject* alvo)
{
    if (!alvo || !alvo->isWidgetType()) return false;
    if (alvo->property(propriedadeMoeda).toBool()) return true;
    // Climbing the parents lets a cell editor find its grid; stopping at the window keeps a dialog
    // opened over a grid from counting as one of its cells.
    for (auto* w = static_cast<const QWidget*>(alvo); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* g = qobject_cast<const GradeNaoVinculada*>(w)) return colunaNumerica(g);
    return false;
}

bool ehDecimalDoTeclado(const QKeyEvent* tecla)
{
    if (!(tecla->modifiers() & Qt::KeypadModifier)) return false;
    return tecla->key() == Qt::Key_Period || tecla->key() == Qt::Key_Comma || tecla->text() == u"." ||
           tecla->text() == u",";
}

bool trocaDecimalDoTeclado(QObject* alvo, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(evento);
    // Also ends the recursion: the comma sent below passes through the application's filter again
    // and is let through here.
    if (!ehDecimalDoTeclado(k) || k->text() == u"," || !ehCampoDeMoeda(alvo)) return false;
    QKeyEvent virgula(QEvent::KeyPress, Qt::Key_Comma, k->modifiers(), QStringLiteral(","), k->isAutoRepeat(),
                      ushort(k->count()));
    QCoreApplication::sendEvent(alvo, &virgula);
    return true;
}

void instalaTecladoDeMoeda()
{
    instalaFiltroDaAplicacao<TecladoMoeda>();
}

}  // namespace plataforma::ui
