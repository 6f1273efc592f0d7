#pragma once
// Failure of the database layer. Callers turn it into the error box
// "Origem.: / Número.: / Descrição.: " with origem(), numero() and descricao().
#include <QByteArray>
#include <QString>
#include <exception>

namespace plataforma::db {

class ErroBanco : public std::exception {
public:
    // Our own failures use the numbers the old engine gave the same conditions, so the
    // numbers in an error box look familiar. None collides with an SQLite extended code
    // (those carry a primary code 0..28, 100 or 101 in their low byte).
    enum Codigo : int {
        SemRegistroAtual = 3021,      // a field read at end of file
        ArquivoNaoEncontrado = 3024,  // opening or attaching a missing file
        ParametrosIncorretos = 3061,  // the count of values differs from the count of "?"
        TextoAposInstrucao = 3142,    // more than one statement given to one call
        ArquivoJaExiste = 3204,       // creating or compacting into an existing file
        UsoInvalido = 3219,           // a call the layer refuses (empty SQL, bad alias ...)
        ItemNaoEncontrado = 3265,     // a field name the recordset does not have
        FormatoInvalido = 3274,       // a schema or reference file that cannot be used
        BancoFechado = 3420,          // a call on a closed database
        ConversaoInvalida = 3421,     // a value that does not convert to the type asked for
    };

    static constexpr const char* OrigemPlataforma = "plataforma::db";
    static constexpr const char* OrigemSQLite = "SQLite";

    ErroBanco(int numero, QString descricao, QString origem = QString::fromLatin1(OrigemPlataforma));

    int numero() const { return numero_; }
    const QString& descricao() const { return descricao_; }
    const QString& origem() const { return origem_; }
    // "<origem> <número>: <descrição>" in UTF-8, for logs and command-line tools.
    const char* what() const noexcept override { return what_.constData(); }

private:
    int numero_;
    QString descricao_;
    QString origem_;
    QByteArray what_;
};

}  // namespace plataforma::db
