/*
 * Creates the cell editors, draws the cells and passes an open editor's events to the grid. An
 * editor starts out blank, because the hooks with which Qt would load and store its value are
 * empty; ultimoEditor lets the grid reach the widget just made. Painting asks the model which cell
 * is current and the view which index is, the first for the frame and the second for the button.
 * Model columns start at 0 and grid columns at 1, hence the +1 and -1 throughout.
 */
#include "platform/ui/DelegadoGrade.h"
#include "platform/ui/LimiteDeTexto.h"

#include "platform/ui/GradeNaoVinculada.h"
#include "platform/ui/ModeloGrade.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace plataforma::ui {

DelegadoGrade::DelegadoGrade(GradeNaoVinculada* grade, QAbstractItemView* vista)
    : QStyledItemDelegate(vista), grade_(grade), vista_(vista)
{
}

QWidget* DelegadoGrade::createEditor(QWidget* pai, const QStyleOptionViewItem&,
                                     const QModelIndex& indice) const
{
    const Coluna& col = grade_->definicaoColuna(indice.column() + 1);
    QWidget* editor = nullptr;
    if (col.edicao == TipoEdicao::Lista) {
        auto* combo = new QComboBox(pai);
        // Each entry carries the code the cell stores, or the text itself when the item has none,
        // the same rule indiceNaLista uses to match.
        for (const ItemLista& item : col.lista)
            combo->addItem(item.texto, item.codigo.isValid() ? item.codigo : QVariant(item.texto));
        // Qt selects the first item as soon as one is added to an empty combo; clearing it keeps
        // an untouched editor from looking like a choice of that item.
        combo->setCurrentIndex(-1);
        editor = combo;
    } else {
        auto* linha = new QLineEdit(pai);
        linha->setFrame(false);
        if (col.tamanhoMaximo > 0) limitaTexto(linha, col.tamanhoMaximo);
        linha->setAlignment(alinhamentoQt(col.alinhamento));
        editor = linha;
    }
    editor->setFont(vista_->font());
    // Held in a QPointer, so it turns null by itself once Qt deletes the editor.
    ultimo_ = editor;
    return editor;
}

void DelegadoGrade::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opcao,
                                         const QModelIndex& indice) const
{
    QRect r = opcao.rect;
    if (grade_->definicaoColuna(indice.column() + 1).botao)
        r.setRight(retanguloBotao(opcao.rect).left() - 1);   // leave the button clickable
    editor->setGeometry(r);
}

QRect DelegadoGrade::retanguloBotao(const QRect& celula)
{
    const int lado = qMin(celula.height(), 18);
    // QRect::right() is the last pixel inside, hence the + 1. A cell from x 0 to 99 and 24 high
    // gives a side of 18 and a button from 82 to 99, and the editor then ends at 81.
    return QRect(celula.right() - lado + 1, celula.top(), lado, celula.height());
}

void DelegadoGrade::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const
{
    QStyledItemDelegate::initStyleOption(opcao, indice);
    // Must follow the base call, which fills in the font from the model and would overwrite the
    // underline.
    if (indice.data(ModeloGrade::PapelSublinhado).toBool()) opcao->font.setUnderline(true);
}

QColor DelegadoGrade::corCelulaAtual() { return QColor(0, 0, 128); }

bool DelegadoGrade::celulaAtual(const QModelIndex& indice) const
{
    const auto* modelo = qobject_cast<const ModeloGrade*>(indice.model());
    // A linhaAtual of 0 means no current row. Otherwise it is a grid row number, which
    // vistaDaLinha turns into the view's row before comparing.
    return modelo && modelo->linhaAtual != 0 && indice.row() == modelo->vistaDaLinha(modelo->linhaAtual) &&
           indice.column() == modelo->colunaAtual - 1;
}

void DelegadoGrade::paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    if (celulaAtual(indice)) {
        // The current cell stands out of its highlighted row: drawn as an ordinary cell, in a
        // dark frame, whether or not the grid has the focus.
        QStyleOptionViewItem o = opcao;
        // With the selected state left on, the base paint would draw the highlight again over the
        // background filled below.
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        p->fillRect(opcao.rect, opcao.palette.brush(QPalette::Base));   // the view filled the row's highlight
        QStyledItemDelegate::paint(p, o, indice);
        p->save();
        p->setPen(QPen(corCelulaAtual(), 2));
        p->setBrush(Qt::NoBrush);
        // A pen 2 pixels wide reaches 1 pixel to each side of its line, so the inset of 1 keeps
        // the frame within the cell and off its neighbours.
        p->drawRect(QRectF(opcao.rect).adjusted(1, 1, -1, -1));
        p->restore();
    } else {
        QStyleOptionViewItem o = opcao;
        o.state &= ~QStyle::State_HasFocus;   // Qt's own focus mark would be a second, fainter one
        QStyledItemDelegate::paint(p, o, indice);
    }
    const int c = indice.column() + 1;
    // Drawn after the cell so that it lies on top of text and frame, and only at the view's
    // current index.
    if (!grade_->definicaoColuna(c).botao || indice != vista_->currentIndex()) return;
    QStyleOptionButton botao;
    botao.rect = retanguloBotao(opcao.rect);
    botao.text = QStringLiteral("...");
    botao.state = QStyle::State_Enabled | QStyle::State_Raised;
    botao.palette = opcao.palette;
    QStyle* estilo = opcao.widget ? opcao.widget->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_PushButton, &botao, p, opcao.widget);
}

// Takes the place of the base class filter and does not call it, so Qt's own handling of Tab,
// Enter and Esc in editors does not run and the grid decides. A true result stops the event before
// the editor sees it; FocusOut is reported but still reaches the editor.
bool DelegadoGrade::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* editor = qobject_cast<QWidget*>(objeto);
    if (!editor) return false;
    switch (evento->type()) {
    case QEvent::KeyPress:
        return grade_->teclaNoEditor(editor, static_cast<QKeyEvent*>(evento));
    case QEvent::InputMethod:
        return grade_->composicaoNoEditor(editor, static_cast<QInputMethodEvent*>(evento));
    case QEvent::FocusOut:
        grade_->editorPerdeuFoco(editor, static_cast<QFocusEvent*>(evento));
        return false;
    default:
        return false;
    }
}

}  // namespace plataforma::ui
