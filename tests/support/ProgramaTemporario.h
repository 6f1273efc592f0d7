#pragma once
// A fresh program folder for one test, made from the staged template whose path is in the
// environment variable TUVO_PROGRAMA_MODELO (data.mdb, data/, Manual/ …). The template is copied
// once per test binary; each test's folder is then copied from that copy, its help pages and import
// layout documents (Manual/, Manuais/, Layouts/, which no test changes in place) linked rather
// than copied, and nothing is flushed to the disk: a test's folder is made in a few milliseconds. The template's
// executables are not copied: tests never run them and they are large.
// A missing template throws, which fails the test with the reason.
#include <QString>
#include <QTemporaryDir>

class ProgramaTemporario {
public:
    ProgramaTemporario();
    ~ProgramaTemporario();
    ProgramaTemporario(const ProgramaTemporario&) = delete;
    ProgramaTemporario& operator=(const ProgramaTemporario&) = delete;
    const QString& caminho() const { return caminho_; }
    // A path inside the program folder ("data/Tuvo.mdb").
    QString arquivo(const QString& relativo) const;
    // Copies the template's report definitions (data/*.rpt) into a body folder, as setting a
    // body up does.
    void copiaRelatorios(const QString& pastaOrgao) const;
    // The template the copy was made from.
    static QString modelo();

private:
    QTemporaryDir dir_;
    QString caminho_;
};
