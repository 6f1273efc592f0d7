#pragma once
// The problem list of a refused submission: one row per problem the checks found, in the
// order they found them, with the annex, the problem and how to solve it.
#include "Criticas.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTableWidget;

class frmProblemas : public QDialog {
    Q_OBJECT
public:
    explicit frmProblemas(QWidget* pai = nullptr);

    QTableWidget* Grid = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdFechar = nullptr;

    // Lists the rows below those already listed; rows are never changed or sorted.
    void adicionaProblemas(const QList<LinhaProblema>& linhas);
    const QList<LinhaProblema>& problemas() const { return problemas_; }

private:
    QList<LinhaProblema> problemas_;
};

// Shows the rows of a refused run in the problem window, modally over `pai`.
void MostraProblemas(const QList<LinhaProblema>& problemas, QWidget* pai);
