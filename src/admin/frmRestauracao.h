#pragma once
// Restore of the open body's database from a backup file "BackupTuvo.lrf". The backup is
// expanded beside the database and checked (a sound database holding every table of a body
// database, with this body's record alone, of this exercise's bimesters alone) and the user
// confirms it, naming its body and bimester, before anything changes; the current
// database is then copied aside as "tuvoOri.mdb" and the checked file renamed over it in one
// step, so a crash at any moment leaves the old database or the restored one.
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
    // Whose backup it is and its latest bimester, read once it passed the checks.
    struct Conteudo {
        QString codigo, nome, bimestre;
    };
    // Expands and checks the backup into `expandido`; the reason it cannot replace the
    // database, or empty when it can (it is then brought up to date with the template).
    QString preparaBackup(const QString& origem, const QString& expandido, Conteudo& conteudo) const;
    // Why the expanded file cannot replace the database, or empty when it can.
    QString motivoRecusa(const QString& arquivo, Conteudo& conteudo) const;
};
