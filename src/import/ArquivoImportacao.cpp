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
    arquivo_.setFileName(caminho);
    return arquivo_.open(QIODevice::ReadOnly);
}

bool LeitorLinhas::fim() const { return !arquivo_.isOpen() || arquivo_.atEnd(); }

QByteArray LeitorLinhas::proxima()
{
    if (fim()) throw std::runtime_error("Entrada após o final do arquivo.");
    QByteArray linha = arquivo_.readLine();
    if (linha.endsWith('\n')) linha.chop(1);
    if (linha.endsWith('\r')) linha.chop(1);
    return linha;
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
        const QByteArray linha = leitor.proxima();
        ++n;
        if (progresso) progresso(n);
        if (linha.startsWith('9')) break;
    }
    return n;
}

}  // namespace importacao
