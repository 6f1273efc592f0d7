#pragma once
// Cell editors and cell drawing of GradeNaoVinculada. The delegate never writes into the
// model: the grid reads the editor itself, so each value goes through the grid's events.
// Keys and focus changes of an open editor are handed to the grid first.
#include <QPointer>
#include <QStyledItemDelegate>

namespace plataforma::ui {

class GradeNaoVinculada;

class DelegadoGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegadoGrade(GradeNaoVinculada* grade, QAbstractItemView* vista);

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opcao,
                              const QModelIndex& indice) const override;
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override { return false; }

    QWidget* ultimoEditor() const { return ultimo_; }
    void fechar(QWidget* editor) { emit closeEditor(editor, NoHint); }

    // Where the button of a button column sits inside a cell.
    static QRect retanguloBotao(const QRect& celula);
    // The frame drawn around the current cell: the cell that receives what is typed.
    static QColor corCelulaAtual();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
    bool celulaAtual(const QModelIndex& indice) const;

private:
    GradeNaoVinculada* grade_;
    QAbstractItemView* vista_;
    mutable QPointer<QWidget> ultimo_;
};

}  // namespace plataforma::ui
