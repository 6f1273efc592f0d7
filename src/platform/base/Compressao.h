#pragma once
// Whole-file compression with zlib. The output is one plain zlib stream (RFC 1950, no header
// of ours), so any zlib tool reads what we write and we read what it writes. Both routines
// stream through fixed buffers, write into a temporary file beside the destination and put it
// in place only when everything went well: an old destination stays untouched on failure and
// no partial output is ever left behind.
#include <QString>
#include <stdexcept>

namespace plataforma {

// Failure of a compression routine. descricao() is the Portuguese text for the user;
// numero() is zlib's return code when the stream was at fault (negative, e.g. Z_DATA_ERROR),
// otherwise the QFileDevice::FileError of the file operation that failed (positive).
class ErroCompressao : public std::runtime_error {
public:
    ErroCompressao(int numero, const QString& descricao);
    int numero() const { return numero_; }
    const QString& descricao() const { return descricao_; }

private:
    int numero_;
    QString descricao_;
};

// Compresses `origem` into `destino` (zlib's default level). Throws ErroCompressao.
void comprimeArquivo(const QString& origem, const QString& destino);

// Expands the zlib stream in `origem` into `destino`. A corrupt or truncated stream, bytes
// after the end of the stream, a missing input or an unwritable destination throw
// ErroCompressao.
void expandeArquivo(const QString& origem, const QString& destino);

} // namespace plataforma
