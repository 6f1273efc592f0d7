#pragma once
// Whole-file compression. The output is one plain zlib stream (RFC 1950, no header of ours),
// so any zlib tool reads what we write and we read what it writes. Both routines stream
// through bounded buffers, write into a temporary file beside the destination and put it in
// place only when everything went well: an old destination stays untouched on failure and no
// partial output is ever left behind.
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

// How comprimeArquivo works; the defaults suit a body database. The input is cut into parts
// deflated on their own on several threads and joined into the one stream.
struct OpcoesCompressao {
    // Chosen with the backup benchmark (bench/backup_bench.cpp): on a body database this
    // level gives a file a little smaller than zlib's default level in about 60 % of the
    // time pigz takes on the same cores; the levels above it cost several times more for
    // under 1 % less.
    static constexpr int NivelPadrao = 6;
    int nivel = NivelPadrao;           // 1 (fastest) to 12 (smallest)
    qsizetype tamanhoParte = 1 << 20;  // bytes of input per part
    int tarefas = 0;                   // threads; 0: one per processor core
};

// Compresses `origem` into `destino`. Throws ErroCompressao.
void comprimeArquivo(const QString& origem, const QString& destino, const OpcoesCompressao& opcoes = {});

// Expands the zlib stream in `origem` into `destino`. A corrupt or truncated stream, bytes
// after the end of the stream, a missing input or an unwritable destination throw
// ErroCompressao.
void expandeArquivo(const QString& origem, const QString& destino);

} // namespace plataforma
