#pragma once
// The changes of one annex in this exercise.
#include <QDialog>

class QLabel;
class QPushButton;

class frmModificacoes : public QDialog {
    Q_OBJECT
public:
    explicit frmModificacoes(QWidget* pai = nullptr);
    void SetConfig(const QString& anexo, const QString& alteracoes);

    QLabel* lblAnexo = nullptr;
    QLabel* txtalteracoes = nullptr;
    QPushButton* cmdOk = nullptr;
};
