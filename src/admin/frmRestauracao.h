#pragma once
// Restore of the open body's database from a backup file "BackupTuvo.lrf". The current
// database stays in place until the backup has been expanded and found to be a readable
// database of this body and of this exercise.
#include <QDialog>

class QLabel;
class QPushButton;

class frmRestauracao : public QDialog {
    Q_OBJECT
public:
    explicit frmRestauracao(QWidget* pai = nullptr);

    QPushButton* cmdProcurar = nullptr;
    QLabel* lblStatus = nullptr;

    // Asks for the backup file and runs the whole restore.
    void cmdProcurar_Click();

private:
    void status(const QString& texto);
    // Why the expanded file cannot replace the database, or empty when it can.
    QString motivoRecusa(const QString& arquivo) const;
};
