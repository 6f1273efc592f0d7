#pragma once
// The frozen leading columns of GradeNaoVinculada: a second view laid over the left edge of
// the grid, sharing its model and selection, that does not scroll sideways. It takes no
// keyboard focus; its mouse events go to the grid.
#include <QTableView>

namespace plataforma::ui {

class GradeNaoVinculada;

class VistaFixaGrade : public QTableView {
    Q_OBJECT
public:
    explicit VistaFixaGrade(GradeNaoVinculada* grade);
    bool abrir(const QModelIndex& indice);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento) override;
    void scrollTo(const QModelIndex& indice, ScrollHint dica = EnsureVisible) override;

private:
    GradeNaoVinculada* grade_;
    bool abrindo_ = false;
};

}  // namespace plataforma::ui
