#pragma once
// Backup of the open body's database into one compressed file "BackupTuvo.lrf" at a place
// the user chooses, and the reminder that offers it when the program ends.
#include "core/Janelas.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmBackup : public QDialog, public JanelaBackup {
    Q_OBJECT
public:
    explicit frmBackup(QWidget* pai = nullptr);

    QLineEdit* txtLocal = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdLocal = nullptr;

    // True (set by the caller) ends the program once the backup has run.
    bool fechar = false;
    void setEncerraAposBackup(bool encerra) override { fechar = encerra; }

    // Asks for the place and runs the whole backup.
    void cmdLocal_Click();

private:
    void status(const QString& texto);
};

class frmDlgBackup : public QDialog, public LembreteBackup {
    Q_OBJECT
public:
    explicit frmDlgBackup(QWidget* pai = nullptr);

    QLabel* lblQuestion = nullptr;
    QCheckBox* chkBackup = nullptr;  // "Não fazer esta pergunta novamente."
    QPushButton *cmdSim = nullptr, *cmdNao = nullptr;

    // True when the user answered "Sim".
    bool fMark = false;
    bool querBackup() const override { return fMark; }

    // Switches the reminder off in the body record.
    void AlterarBackup();
    void done(int r) override;
};
