#pragma once
// Reader of the reference-row files (data/reference/<db>/<table>.tsv): UTF-8, the first line
// holds the column names, fields are separated by tabs, lines end in LF (CR LF accepted).
// A field that is exactly \N is Null; inside a field \t, \n, \r and \\ stand for a tab, a
// line feed, a carriage return and a backslash. Any other backslash sequence, a line with
// another number of fields than the header, or bytes that are not UTF-8 are errors that
// name the file and the line.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace plataforma::db {

struct ArquivoTsv {
    struct Linha {
        int numero = 0;                           // line in the file, the header being line 1
        QList<std::optional<QString>> campos;     // nullopt = Null
    };
    QString caminho;
    QStringList colunas;
    QList<Linha> linhas;
};

// Throws ErroBanco: ArquivoNaoEncontrado, or FormatoInvalido with "<file>, linha <n>: ...".
ArquivoTsv leArquivoTsv(const QString& caminho);

}  // namespace plataforma::db
