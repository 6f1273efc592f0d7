#pragma once
// Backup of the open body's database into one compressed file "BackupTuvo.lrf" at a place
// the user chooses, and the reminder that offers it when the program ends.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmBackup : public QDialog {
    Q_OBJECT
public:
    explicit frmBackup(QWidget* pai = nullptr);

    QLineEdit* txtLocal = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdLocal = nullptr;

    // True (property "fechar" set by the caller) ends the program once the backup has run.
    bool fechar = false;

    // Asks for the place and runs the whole backup.
    void cmdLocal_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void status(const QString& texto);
};

class frmDlgBackup : public QDialog {
    Q_OBJECT
public:
    explicit frmDlgBackup(QWidget* pai = nullptr);

    QLabel* lblQuestion = nullptr;
    QCheckBox* chkBackup = nullptr;  // "Não fazer esta pergunta novamente."
    QPushButton* cmdSim = nullptr;
    QPushButton* cmdNao = nullptr;

    // True when the user answered "Sim" (also published as property "fMark").
    bool fMark = false;

    // Switches the reminder off in the body record.
    void AlterarBackup();
    void done(int r) override;
};
