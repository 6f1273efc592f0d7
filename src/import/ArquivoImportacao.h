#pragma once
// The import file convention shared by every importer: a header line, detail lines with the
// record type at position 1, a trailer line beginning with "9". Lines are read as bytes
// (ended by CR LF, or by LF alone) and fields cut by byte position, decoded as Windows-1252.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <functional>

namespace importacao {

// The text at positions `inicio`..`fim` (1-based, inclusive) of a line; a line that ends
// inside the field gives what is there, one that ends before it an empty text.
QString CampoDaLinha(const QByteArray& linha, int inicio, int fim);

// Reads an import file line by line, in large blocks: a line is handed out as a view of the
// reader's own buffer, with nothing copied or allocated per line.
class LeitorLinhas {
public:
    // False when the file cannot be opened.
    bool abre(const QString& caminho);
    bool fim() const;
    // The next line without its line end, valid until the next line is read. Reading past the
    // end throws std::runtime_error, as a file without its trailer makes a run do.
    QByteArrayView linha();
    // The same, as bytes of its own.
    QByteArray proxima() { return linha().toByteArray(); }
    qint64 tamanho() const { return arquivo_.size(); }
    // Where the line last read holds its first control character (a byte below 0x20, or 0x7F)
    // other than its line end, from 0; -1 when it holds none. Found by the same pass over the
    // bytes that finds the line end.
    qsizetype controle() const { return controle_; }

private:
    QFile arquivo_;
    QByteArray bloco_;     // what was read of the file and not yet handed out, from inicio_
    qsizetype inicio_ = 0;
    qsizetype controle_ = -1;
};

// The tests a file passes before it can be imported, in their order.
enum class ResultadoTeste {
    Valido,
    Curto,           // shorter than the minimum size
    Bimestre,        // positions 12-17 are not the open bimester (or none is open)
    Orgao,           // positions 37-40 are not the open body
    Tipo,            // positions 2-11, trimmed, are not the importer's kind word
};

struct TesteArquivo {
    ResultadoTeste resultado = ResultadoTeste::Valido;
    bool cabecalhoLido = false;
    QString cabecalho;  // the header line, decoded
};

struct ParametrosTeste {
    QString palavra;        // kind word: "ANEXO05", "DESPESA" … (empty: not tested here)
    QString bimestre;       // the open bimester, YYYYBB (empty: none open)
    QString orgao;          // the open body's code
    qint64 tamanhoMinimo = 160;
};

// Tests a file's header. Throws std::runtime_error when the file cannot be read.
TesteArquivo TestaArquivo(const QString& caminho, const ParametrosTeste& p);

// The lines after the header up to and including the trailer (to the end of the file when
// there is none). `progresso` receives the count after each line.
int ContaLinhas(const QString& caminho, const std::function<void(int)>& progresso = {});

}  // namespace importacao
