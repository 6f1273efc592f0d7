#include "ArquivoImportacao.h"

#include "ConversaoCampos.h"
#include "platform/base/Cp1252.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace importacao {

QString CampoDaLinha(const QByteArray& linha, int inicio, int fim)
{
    if (inicio < 1 || fim < inicio || inicio > linha.size()) return QString();
    return plataforma::deCp1252(QByteArrayView(linha).sliced(inicio - 1, qMin<qsizetype>(fim, linha.size()) - inicio + 1));
}

bool LeitorLinhas::abre(const QString& caminho)
{
    arquivo_.close();
    bloco_.clear();
    inicio_ = 0;
    controle_ = -1;
    arquivo_.setFileName(caminho);
    // The reader keeps its own blocks: the device's buffer would only copy them once more.
    return arquivo_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool LeitorLinhas::fim() const { return !arquivo_.isOpen() || (inicio_ >= bloco_.size() && arquivo_.atEnd()); }

namespace {

// The first byte of [i, f) that is a control character (below 0x20, or 0x7F), or f. Sixteen
// bytes are tested at once where the processor has the instructions for it; otherwise eight,
// a high bit set where a byte is below 0x20 or equal to 0x7F; the first such byte of those is
// then found one by one.
const char* primeiroControle(const char* i, const char* const f)
{
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i ultimoControle = _mm_set1_epi8(0x1F), del = _mm_set1_epi8(0x7F);
    for (; f - i >= 16; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(i));
        // A byte is at most 0x1F where the smaller of it and 0x1F is itself.
        const __m128i controle = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(x, ultimoControle), x), _mm_cmpeq_epi8(x, del));
        if (const int m = _mm_movemask_epi8(controle)) return i + std::countr_zero(unsigned(m));
    }
#endif
    constexpr std::uint64_t Uns = 0x0101010101010101u, Altos = 0x8080808080808080u;
    for (; f - i >= 8; i += 8) {
        std::uint64_t x;
        std::memcpy(&x, i, sizeof x);
        const std::uint64_t del = x ^ (0x7F * Uns);
        if ((((x - 0x20 * Uns) & ~x) | ((del - Uns) & ~del)) & Altos) break;
    }
    for (; i < f; ++i) {
        const auto c = static_cast<unsigned char>(*i);
        if (c < 0x20 || c == 0x7F) return i;
    }
    return f;
}

}  // namespace

QByteArrayView LeitorLinhas::linha()
{
    if (fim()) throw std::runtime_error("Entrada após o final do arquivo.");
    constexpr qsizetype Bloco = 1 << 20;
    controle_ = -1;
    qsizetype fimLinha = -1, proxima = 0;
    for (qsizetype procurado = inicio_;;) {
        // One pass finds the line end and, on the way, the line's first control character; once
        // one is found only the line end is looked for.
        const char* const b = bloco_.constData();
        const char* const f = b + bloco_.size();
        const char* p = b + procurado;
        while (p < f) {
            if (controle_ < 0) {
                p = primeiroControle(p, f);
            } else {
                const void* lf = std::memchr(p, '\n', size_t(f - p));
                p = lf ? static_cast<const char*>(lf) : f;
            }
            if (p == f) break;
            if (*p == '\n') {
                fimLinha = p - b;
                break;
            }
            if (*p == '\r') {
                // A CR before the LF is the line end; the bytes after the last one read decide.
                if (p + 1 == f) break;
                if (p[1] == '\n') {
                    fimLinha = p + 1 - b;
                    break;
                }
            }
            controle_ = p - (b + inicio_);
            ++p;
        }
        if (fimLinha >= 0) {
            proxima = fimLinha + 1;
            break;
        }
        procurado = p - b;
        if (!arquivo_.atEnd()) {
            // The part not handed out moves to the front of the same buffer and the next block
            // follows it: the buffer grows only for a line longer than a block.
            const qsizetype tinha = bloco_.size() - inicio_;
            if (inicio_ > 0) std::memmove(bloco_.data(), bloco_.constData() + inicio_, size_t(tinha));
            procurado -= inicio_;
            inicio_ = 0;
            if (bloco_.capacity() < tinha + Bloco) bloco_.reserve(tinha + 2 * Bloco);
            bloco_.resize(tinha + Bloco);
            const qint64 lidos = arquivo_.read(bloco_.data() + tinha, Bloco);
            bloco_.resize(tinha + qMax<qint64>(lidos, 0));
            if (lidos > 0) continue;
        }
        // The last line, without a line end (a lone CR ending it is its line end).
        fimLinha = proxima = bloco_.size();
        break;
    }
    QByteArrayView l(bloco_.constData() + inicio_, fimLinha - inicio_);
    inicio_ = proxima;
    if (l.endsWith('\r')) l.chop(1);
    return l;
}

TesteArquivo TestaArquivo(const QString& caminho, const ParametrosTeste& p)
{
    LeitorLinhas leitor;
    if (!leitor.abre(caminho))
        throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(caminho).toStdString());
    TesteArquivo t;
    if (leitor.tamanho() < p.tamanhoMinimo) {
        t.resultado = ResultadoTeste::Curto;
        return t;
    }
    const QByteArray linha = leitor.proxima();
    t.cabecalhoLido = true;
    t.cabecalho = plataforma::deCp1252(linha);
    if (p.bimestre.isEmpty() || CampoDaLinha(linha, 12, 17) != p.bimestre)
        t.resultado = ResultadoTeste::Bimestre;
    else if (p.orgao.isEmpty() || CampoDaLinha(linha, 37, 40) != p.orgao)
        t.resultado = ResultadoTeste::Orgao;
    else if (!p.palavra.isEmpty() && Apara(CampoDaLinha(linha, 2, 11)) != p.palavra)
        t.resultado = ResultadoTeste::Tipo;
    return t;
}

int ContaLinhas(const QString& caminho, const std::function<void(int)>& progresso)
{
    LeitorLinhas leitor;
    if (!leitor.abre(caminho))
        throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(caminho).toStdString());
    leitor.proxima();
    int n = 0;
    while (!leitor.fim()) {
        const QByteArrayView linha = leitor.linha();
        ++n;
        if (progresso) progresso(n);
        if (linha.startsWith('9')) break;
    }
    return n;
}

}  // namespace importacao
