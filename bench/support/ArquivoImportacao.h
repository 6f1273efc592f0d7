#pragma once
// Import files of any volume for the import benchmarks, and the physical-limit twin of an
// import: the same file read line by line, its fields cut by position and trimmed on the bytes,
// texts decoded from Windows-1252 to UTF-8 into reused buffers, money read and checked by a
// digit loop, and the rows written by one prepared statement in one transaction.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace bancada {

// A header of the convention (kind word, bimester, body code; 160 characters).
QByteArray CabecalhoImportacao(const QString& palavra, const QString& bimestre, const QString& orgao);

// Writes header, `linhas` detail lines made by `linha(i)` (i from 0) and the trailer, CR LF
// ended. Throws std::runtime_error when the file cannot be written.
void GravaArquivoImportacao(const QString& caminho, const QByteArray& cabecalho, int linhas,
                            const std::function<QByteArray(int)>& linha);

// One column of the twin's insert: the field at 1-based positions, trimmed, bound as text;
// or, with `centavos`, the money field bound as an integer of ten-thousandths; or a constant.
struct ColunaDireta {
    int inicio = 0, fim = 0;
    bool centavos = false;
    QVariant constante;     // used when inicio is 0: text or integer
    bool contador = false;  // the line's number from `primeiroContador` (a key the twin numbers)

    static ColunaDireta texto(int de, int ate) { return {de, ate, false, {}, false}; }
    static ColunaDireta moeda(int de, int ate) { return {de, ate, true, {}, false}; }
    static ColunaDireta fixa(const QVariant& v) { return {0, 0, false, v, false}; }
    static ColunaDireta numerada() { return {0, 0, false, {}, true}; }
};

// Reads the file's detail lines and inserts one row per line into the database file with
// `sqlInsert` (one "?" per column). Gives the number of rows written.
int InsereDireto(const QString& banco, const QString& arquivo, const QString& sqlInsert, const QList<ColunaDireta>& colunas,
                 qint64 primeiroContador = 1);

// The twin of the Anexo 01 expenditure import: the same file's registries (records 1 to 3)
// written or described again by their key, each expenditure line (record 4) decoded, its codes
// checked against the registries read once into hash sets (and against the lines before it),
// its amounts read and checked, and its row inserted; then the bimester's Anexo 02 rebuilt by
// one grouped insert. Throws std::runtime_error at a line that fails a check. Gives the number
// of expenditure rows written.
int ImportaDespesaDireto(const QString& banco, const QString& arquivo, const QString& bimestre);

// The twin of the Anexo 27 payroll import: posts, workplaces, levels, persons and payroll rows,
// each line's checks as the importer makes them (the registries and persons read once into hash
// sets, with those the file adds), its texts trimmed with apostrophes made "´", its rows
// inserted by one prepared statement per kind. Throws std::runtime_error at a line that fails a
// check. Gives the number of payroll rows written.
int ImportaPessoalDireto(const QString& banco, const QString& arquivo, const QString& bimestre);

// The twin of the Anexo 13 tenders import of a file of new tenders, each with its participants
// (a CPF each), a contract and an amendment: each line's checks and look-ups by the same
// queries as the importer's, on the same indexes, and its row inserted under the next key, all
// in the one transaction of the run (a line that fails fails the whole run).
// Throws std::runtime_error at a line that fails a check or finds a row to update. Gives the
// number of tenders written.
int ImportaLicitacaoDireto(const QString& banco, const QString& arquivo, const QString& bimestre);

// The twin of the Anexo 14 commitments import of a file of new commitments (a CPF creditor
// each), their payments and payment annulments: each line's checks and look-ups by the same
// queries as the importer's, on the same indexes, the payment orders numbered in memory, and its
// row inserted under the next key. Throws std::runtime_error at a line that fails a check or
// finds a row to update. Gives the number of commitments written.
int ImportaEmpenhoDireto(const QString& banco, const QString& arquivo, const QString& bimestre);

// The twin of the Anexo 25 cash-advance import of a file of new advances, each followed by its
// accounting: each line's checks and look-ups by the same queries as the importer's (the
// commitment, the legal basis, the process), the advance's update tried first and its row then
// inserted under the next key, the accounting inserted under its own. Throws
// std::runtime_error at a line that fails a check. Gives the number of advances written.
int ImportaSuprimentoDireto(const QString& banco, const QString& arquivo, const QString& bimestre);

// The twin of the Anexo 18 personnel import of a file of persons (a CPF each), each followed by
// its movement row: each line's checks and look-ups by the same queries as the importer's (the
// person's update tried first, the movement's key, its post, workplace and level), its texts
// trimmed and its row inserted. Throws std::runtime_error at a line that fails a check. Gives
// the number of movement rows written.
int ImportaPessoal18Direto(const QString& banco, const QString& arquivo, const QString& bimestre);

// The twin of the Anexo 23 works import of a file of works, their contracted services, their
// follow-ups and amendments, each by the file's own key: each line's fields converted as the
// importer converts them (texts trimmed with apostrophes made "´", hundredths as money or as
// their text, whole numbers as money, dates), the row of its key in the bimester updated, or
// else inserted. Throws std::runtime_error at a line that fails. Gives the number of works
// lines read.
int ImportaObrasDireto(const QString& banco, const QString& arquivo, const QString& bimestre);

}  // namespace bancada
