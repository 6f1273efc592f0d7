#include "ArquivoImportacao.h"

#include "ConversaoCampos.h"
#include "platform/base/Cp1252.h"

#include <stdexcept>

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
    arquivo_.setFileName(caminho);
    // The reader keeps its own blocks: the device's buffer would only copy them once more.
    return arquivo_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool LeitorLinhas::fim() const { return !arquivo_.isOpen() || (inicio_ >= bloco_.size() && arquivo_.atEnd()); }

QByteArrayView LeitorLinhas::linha()
{
    if (fim()) throw std::runtime_error("Entrada após o final do arquivo.");
    constexpr qsizetype Bloco = 1 << 20;
    qsizetype fimLinha = -1, proxima = 0;
    for (qsizetype procurado = inicio_;;) {
        const qsizetype lf = bloco_.indexOf('\n', procurado);
        if (lf >= 0) {
            fimLinha = lf;
            proxima = lf + 1;
            break;
        }
        procurado = bloco_.size();
        if (!arquivo_.atEnd()) {
            // The part not handed out moves to the front and the next block follows it.
            bloco_.remove(0, inicio_);
            procurado -= inicio_;
            inicio_ = 0;
            const qsizetype tinha = bloco_.size();
            bloco_.resize(tinha + Bloco);
            const qint64 lidos = arquivo_.read(bloco_.data() + tinha, Bloco);
            bloco_.resize(tinha + qMax<qint64>(lidos, 0));
            if (lidos > 0) continue;
        }
        // The last line, without a line end.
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
