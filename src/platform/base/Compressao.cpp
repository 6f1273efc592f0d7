#include "Compressao.h"

#include "ArquivosDuraveis.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <deque>
#include <future>
#include <libdeflate.h>
#include <memory>
#include <vector>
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

// The new file is written under a temporary name beside the destination and takes its name
// whole at the end; a failure on the way removes it (ArquivoNovo).
std::unique_ptr<ArquivoNovo> abreDestino(const QString& destino)
{
    try {
        return std::make_unique<ArquivoNovo>(destino);
    } catch (const ErroArquivo& e) {
        throw ErroCompressao(QFileDevice::OpenError, QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                                         .arg(nativo(destino), e.descricao()));
    }
}

void conclui(ArquivoNovo& f)
{
    try {
        f.confirma();
    } catch (const ErroArquivo& e) {
        throw ErroCompressao(QFileDevice::WriteError, QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                                          .arg(nativo(f.destino()), e.descricao()));
    }
}

// Owns a z_stream so it is released on every path, exceptions included.
struct Inflate {
    z_stream z{};
    Inflate()
    {
        if (inflateInit(&z) != Z_OK)
            throw ErroCompressao(Z_MEM_ERROR, QStringLiteral("Memória insuficiente para descompactar."));
    }
    ~Inflate() { inflateEnd(&z); }
};

qint64 leBytes(QFile& f, unsigned char* destino, qint64 maximo)
{
    qint64 total = 0;
    while (total < maximo) {
        const qint64 n = f.read(reinterpret_cast<char*>(destino) + total, maximo - total);
        if (n < 0)
            throw ErroCompressao(f.error(), QStringLiteral("Erro ao ler o arquivo %1: %2")
                                                .arg(nativo(f.fileName()), f.errorString()));
        if (n == 0) break;
        total += n;
    }
    return total;
}

void gravaBytes(ArquivoNovo& novo, const void* dados, qint64 n)
{
    QFile& f = novo.arquivo();
    if (n > 0 && f.write(static_cast<const char*>(dados), n) != n)
        throw ErroCompressao(f.error(), QStringLiteral("Erro ao gravar o arquivo %1: %2")
                                            .arg(nativo(novo.destino()), f.errorString()));
}

[[noreturn]] void falhaInterna(const char* onde)
{
    throw ErroCompressao(Z_STREAM_ERROR, QStringLiteral("Erro interno ao compactar (%1).").arg(QLatin1String(onde)));
}

// One part of the input, deflated on its own by libdeflate on a worker thread into raw
// deflate blocks that continue the stream: every part but the last has the "last block" flag
// of its final block cleared and ends on an empty stored block, so it stops on a byte
// boundary (what zlib writes on a sync flush) and the next part's blocks follow it. Parts
// never refer back into an earlier part, so each one is deflated with nothing before it.
struct Parte {
    std::vector<unsigned char> entrada, saida;
    bool ultima = false;
    int nivel = 0;
    quint32 adler = 0;
    std::promise<void> promessa;
    std::future<void> pronta;

    void comprime()
    {
        try {
            adler = libdeflate_adler32(1, entrada.data(), entrada.size());
            comprimeBlocos();
            if (!ultima) continuaFluxo();
            promessa.set_value();
        } catch (...) {
            promessa.set_exception(std::current_exception());
        }
    }

private:
    void comprimeBlocos()
    {
        std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> c(
            libdeflate_alloc_compressor(nivel), &libdeflate_free_compressor);
        if (!c) throw ErroCompressao(Z_MEM_ERROR, QStringLiteral("Memória insuficiente para compactar."));
        // Room for the blocks and for the 5 bytes of the empty stored block added after them.
        saida.resize(libdeflate_deflate_compress_bound(c.get(), entrada.size()) + 5);
        const size_t n = libdeflate_deflate_compress(c.get(), entrada.data(), entrada.size(), saida.data(), saida.size());
        if (n == 0) falhaInterna("libdeflate");
        saida.resize(n);
    }

    // libdeflate always ends with a final block. zlib's inflate, told to stop at each block
    // boundary, says where the final block begins (its first bit is the "last block" flag) and
    // exactly where the data ends within the last byte.
    void continuaFluxo()
    {
        z_stream z{};
        if (inflateInit2(&z, -15) != Z_OK) throw ErroCompressao(Z_MEM_ERROR, QStringLiteral("Memória insuficiente para compactar."));
        std::unique_ptr<z_stream, decltype(&inflateEnd)> fim(&z, &inflateEnd);
        std::vector<unsigned char> descarte(entrada.size() + 1);
        z.next_in = saida.data();
        z.avail_in = uInt(saida.size());
        z.next_out = descarte.data();
        z.avail_out = uInt(descarte.size());
        // Stopped at the end of a block, inflate reports the unused bits of the last byte it
        // took and whether that block was the final one.
        quint64 inicioBloco = 0;  // bit where the block being decoded starts
        quint64 fimDados = 0;
        for (;;) {
            const int r = inflate(&z, Z_BLOCK);
            if (r != Z_OK) falhaInterna("inflate");
            if (!(z.data_type & 128)) continue;
            const quint64 bit = quint64(z.total_in) * 8 - quint64(z.data_type & 7);
            if (z.data_type & 64) {
                fimDados = bit;
                break;
            }
            inicioBloco = bit;
        }
        if (z.total_out != entrada.size() || z.total_in != saida.size()) falhaInterna("tamanho");
        unsigned char& flag = saida[size_t(inicioBloco / 8)];
        const auto mascara = (unsigned char)(1u << (inicioBloco % 8));
        if (!(flag & mascara)) falhaInterna("bloco final");
        flag &= (unsigned char)~mascara;
        // The empty stored block: three zero header bits, zeros up to the byte boundary, then
        // LEN 0000 and NLEN FFFF. The bits after the data in its last byte are zero; when
        // fewer than three are left (or none) the header needs one more byte.
        const unsigned usados = unsigned(fimDados % 8);
        if (usados) saida.back() &= (unsigned char)((1u << usados) - 1);
        if (usados == 0 || usados > 5) saida.push_back(0x00);
        for (unsigned char b : {0x00, 0x00, 0xFF, 0xFF}) saida.push_back(b);
    }
};

} // namespace

void comprimeArquivo(const QString& origem, const QString& destino, const OpcoesCompressao& opcoes)
{
    QFile entrada(origem);
    abreOrigem(entrada);
    const auto novo = abreDestino(destino);
    ArquivoNovo& saida = *novo;

    const int nivel = std::clamp(opcoes.nivel, 1, 12);
    // A part's sizes must fit zlib's 32-bit counters on every platform.
    const qsizetype tamanhoParte = std::clamp<qsizetype>(opcoes.tamanhoParte, 1024, 64 << 20);
    QThreadPool tarefas;
    tarefas.setMaxThreadCount(opcoes.tarefas > 0 ? opcoes.tarefas : std::max(1, QThread::idealThreadCount()));
    // Parts read ahead of the one being written: enough to keep every thread busy, few
    // enough that memory stays a small multiple of a part.
    const qsizetype emVooMaximo = 2 * qsizetype(tarefas.maxThreadCount());

    const quint8 cabecalho[2] = {0x78, 0x9C};  // deflate, 32 KiB window, default level
    gravaBytes(saida, cabecalho, 2);
    std::deque<std::shared_ptr<Parte>> emVoo;
    uLong adler = adler32(0, nullptr, 0);
    const auto gravaPrimeira = [&] {
        const std::shared_ptr<Parte> p = emVoo.front();
        emVoo.pop_front();
        p->pronta.get();  // rethrows the part's failure
        gravaBytes(saida, p->saida.data(), qint64(p->saida.size()));
        adler = adler32_combine(adler, p->adler, z_off_t(p->entrada.size()));
    };
    bool ultima = false;
    while (!ultima) {
        auto p = std::make_shared<Parte>();
        p->entrada.resize(size_t(tamanhoParte));
        const qint64 n = leBytes(entrada, p->entrada.data(), tamanhoParte);
        p->entrada.resize(size_t(n));
        ultima = n == 0 || entrada.atEnd();
        p->ultima = ultima;
        p->nivel = nivel;
        p->pronta = p->promessa.get_future();
        tarefas.start([p] { p->comprime(); });
        emVoo.push_back(std::move(p));
        if (qsizetype(emVoo.size()) >= emVooMaximo) gravaPrimeira();
    }
    while (!emVoo.empty()) gravaPrimeira();

    const quint8 soma[4] = {quint8(adler >> 24), quint8(adler >> 16), quint8(adler >> 8), quint8(adler)};
    gravaBytes(saida, soma, 4);
    conclui(saida);
}

void expandeArquivo(const QString& origem, const QString& destino)
{
    QFile entrada(origem);
    abreOrigem(entrada);
    const auto novo = abreDestino(destino);
    ArquivoNovo& saida = *novo;

    const auto corrompido = [&](int codigo) {
        return ErroCompressao(codigo, QStringLiteral("O arquivo %1 está corrompido ou não é um arquivo compactado.")
                                          .arg(nativo(origem)));
    };

    Inflate d;
    Bloco in, out;
    int r = Z_OK;
    while (r != Z_STREAM_END) {
        const qint64 n = leBytes(entrada, in.data(), qint64(in.size()));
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
            gravaBytes(saida, out.data(), qint64(out.size()) - d.z.avail_out);
        } while (d.z.avail_out == 0 && r != Z_STREAM_END);
        // Bytes after the end of the stream mean this is not a file we (or a zlib tool) wrote.
        if (r == Z_STREAM_END && (d.z.avail_in > 0 || !entrada.atEnd()))
            throw ErroCompressao(Z_DATA_ERROR, QStringLiteral("O arquivo %1 contém dados após o fim da compactação.")
                                                   .arg(nativo(origem)));
    }
    conclui(saida);
}

} // namespace plataforma
