#pragma once
// Start-up: the single-instance and date-format gates, the version check, the machine
// catalogue and the body database, the revision check and the main window.
#include <QString>
#include <QWidget>

// The program's entry, run once after the services are installed. When it returns without
// having ended the program, the main window is shown and the program runs on its events.
void Main();
// Opens data.mdb and the chosen body's database. False after a reported failure; it may also
// end the program (no body chosen).
bool AbreBancoDados();

// Today's date as the system writes it in its short format.
QString DataCurtaHoje();
// Whether a short date has the dd/mm/yyyy shape the program needs: characters 1-2 read as a
// number at most 31, characters 4-5 at most 12, and at least ten characters without blanks.
bool FormatoDataValido(const QString& data);

// A plain window shown while start-up opens the databases.
class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(QWidget* pai = nullptr);
};
