#pragma once
// First page of the set-up wizard: create a new body, bring over the previous year's
// installation, or leave.
#include <QDialog>

class QPushButton;

class frmAssistentePag01 : public QDialog {
    Q_OBJECT
public:
    explicit frmAssistentePag01(QWidget* pai = nullptr);

    QPushButton *cmdCriarNovoOrgao = nullptr, *cmdOk = nullptr, *cmdSair = nullptr;
};
