#pragma once
// One statement compiled once and run many times with other values, for loops that write a row
// per line of a long file: the values are bound one by one (text may be handed already in
// UTF-8), with nothing built per row. The rules of Banco::executa hold: a CURRENCY column
// takes only money or Null.
#include "Banco.h"
#include "Valor.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace plataforma::db {

class Instrucao;

class InstrucaoPreparada {
public:
    // Takes the connection's kept statement for `sql` (compiled now when none is kept) and puts
    // it back when this goes away. The database must stay open meanwhile.
    InstrucaoPreparada(const Banco& banco, const QString& sql);
    ~InstrucaoPreparada();
    InstrucaoPreparada(const InstrucaoPreparada&) = delete;
    InstrucaoPreparada& operator=(const InstrucaoPreparada&) = delete;

    // The value of the n-th "?" (1-based) for the next run.
    void vincula(int n, const Valor& v);
    // Text already in UTF-8. The bytes are not copied: they must stay as they are until the
    // statement has run.
    void vinculaUtf8(int n, QByteArrayView utf8);
    // An amount, as vincula binds it (any column takes money).
    void vinculaMoeda(int n, const ::Moeda& m);
    // Runs it to the end; gives the number of rows changed. The values are then forgotten.
    int executa();
    // The same, the values left bound: for a loop that binds every "?" before each run, which
    // then pays for no clearing it does not need. A text bound without copying must then not be
    // read again before it is bound anew; the values go when this goes away, as always.
    int executaMantendoValores();
    // Runs a query; gives the first column of its first row as an integer (none: no row, or a
    // Null there). The values are then forgotten.
    std::optional<qint64> primeiroInteiro();

private:
    void confereMoeda(int n, const Valor& v) const;
    int roda();

    std::shared_ptr<void> conexao_;  // keeps the connection alive while the statement is out
    std::unique_ptr<Instrucao> st_;
    QStringList moeda_;  // per "?": the CURRENCY column it is written into, or empty
};

}  // namespace plataforma::db
