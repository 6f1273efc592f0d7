#pragma once
// The headers of the grid's views. A header whose thickness is fixed (the row selectors' width,
// the captions' height, which the grid measures once itself) tells its size without measuring
// its sections: Qt would measure the first and the last hundred sections, and with them the
// selectors' texts, at every relayout of the view (each reload of a long list).
#include <QHeaderView>

namespace plataforma::ui {

class CabecalhoGrade : public QHeaderView {
public:
    explicit CabecalhoGrade(Qt::Orientation orientacao, QWidget* pai = nullptr);
    QSize sizeHint() const override;
};

}  // namespace plataforma::ui
