#include "Compressao.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <array>
#include <zlib.h>

namespace plataforma {

ErroCompressao::ErroCompressao(int numero, const QString& descricao)
    : std::runtime_error(descricao.toStdString()), numero_(numero), descricao_(descricao)
{
}

namespace {

constexpr qsizetype TamanhoBloco = 64 * 1024;
using Bloco = std::array<unsigned char, TamanhoBloco>;

QString nativo(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

void abreOrigem(QFile& f)
{
    const QString origem = f.fileName();
    if (!f.exists())
        throw ErroCompressao(QFileDevice::OpenError,
                             QStringLiteral("Arquivo não encontrado: %1").arg(nativo(origem)));
    if (!f.open(QIODevice::ReadOnly))
        throw ErroCompressao(f.error(), QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                                            .arg(nativo(origem), f.errorString()));
}

// The temporary file lives beside the destination; destroying the QSaveFile without a
// successful commit() removes it.
void abreDestino(QSaveFile& destino)
{
    if (!destino.open(QIODevice::WriteOnly))
        throw ErroCompressao(destino.error(), QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                                  .arg(nativo(destino.fileName()), destino.errorString()));
}

qint64 le(QFile& f, Bloco& b)
{
    const qint64 n = f.read(reinterpret_cast<char*>(b.data()), qint64(b.size()));
    if (n < 0)
        throw ErroCompressao(f.error(), QStringLiteral("Erro ao ler o arquivo %1: %2")
                                            .arg(nativo(f.fileName()), f.errorString()));
    return n;
}

void grava(QSaveFile& f, const Bloco& b, qint64 n)
{
    if (n > 0 && f.write(reinterpret_cast<const char*>(b.data()), n) != n)
        throw ErroCompressao(f.error(), QStringLiteral("Erro ao gravar o arquivo %1: %2")
                                            .arg(nativo(f.fileName()), f.errorString()));
}

void conclui(QSaveFile& f)
{
    if (!f.commit())
        throw ErroCompressao(f.error(), QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                            .arg(nativo(f.fileName()), f.errorString()));
}

// Owns a z_stream so it is released on every path, exceptions included.
struct Deflate {
    z_stream z{};
    Deflate()
    {
        if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK)
            throw ErroCompressao(Z_MEM_ERROR, QStringLiteral("Memória insuficiente para compactar."));
    }
    ~Deflate() { deflateEnd(&z); }
};

struct Inflate {
    z_stream z{};
    Inflate()
    {
        if (inflateInit(&z) != Z_OK)
            throw ErroCompressao(Z_MEM_ERROR, QStringLiteral("Memória insuficiente para descompactar."));
    }
    ~Inflate() { inflateEnd(&z); }
};

} // namespace

void comprimeArquivo(const QString& origem, const QString& destino)
{
    QFile entrada(origem);
    abreOrigem(entrada);
    QSaveFile saida(destino);
    abreDestino(saida);

    Deflate d;
    Bloco in, out;
    int flush = Z_NO_FLUSH;
    do {
        const qint64 n = le(entrada, in);
        flush = entrada.atEnd() || n == 0 ? Z_FINISH : Z_NO_FLUSH;
        d.z.next_in = in.data();
        d.z.avail_in = uInt(n);
        do {
            d.z.next_out = out.data();
            d.z.avail_out = uInt(out.size());
            const int r = deflate(&d.z, flush);
            if (r == Z_STREAM_ERROR)
                throw ErroCompressao(r, QStringLiteral("Erro interno ao compactar o arquivo %1.").arg(nativo(origem)));
            grava(saida, out, qint64(out.size()) - d.z.avail_out);
        } while (d.z.avail_out == 0);
    } while (flush != Z_FINISH);
    conclui(saida);
}

void expandeArquivo(const QString& origem, const QString& destino)
{
    QFile entrada(origem);
    abreOrigem(entrada);
    QSaveFile saida(destino);
    abreDestino(saida);

    const auto corrompido = [&](int codigo) {
        return ErroCompressao(codigo, QStringLiteral("O arquivo %1 está corrompido ou não é um arquivo compactado.")
                                          .arg(nativo(origem)));
    };

    Inflate d;
    Bloco in, out;
    int r = Z_OK;
    while (r != Z_STREAM_END) {
        const qint64 n = le(entrada, in);
        if (n == 0)
            throw ErroCompressao(Z_BUF_ERROR, QStringLiteral("O arquivo %1 está incompleto.").arg(nativo(origem)));
        d.z.next_in = in.data();
        d.z.avail_in = uInt(n);
        do {
            d.z.next_out = out.data();
            d.z.avail_out = uInt(out.size());
            r = inflate(&d.z, Z_NO_FLUSH);
            if (r == Z_NEED_DICT) throw corrompido(Z_DATA_ERROR);
            if (r == Z_DATA_ERROR || r == Z_STREAM_ERROR || r == Z_MEM_ERROR) throw corrompido(r);
            grava(saida, out, qint64(out.size()) - d.z.avail_out);
        } while (d.z.avail_out == 0 && r != Z_STREAM_END);
        // Bytes after the end of the stream mean this is not a file we (or a zlib tool) wrote.
        if (r == Z_STREAM_END && (d.z.avail_in > 0 || !entrada.atEnd()))
            throw ErroCompressao(Z_DATA_ERROR, QStringLiteral("O arquivo %1 contém dados após o fim da compactação.")
                                                   .arg(nativo(origem)));
    }
    conclui(saida);
}

} // namespace plataforma
