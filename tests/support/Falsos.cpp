/*
 * Scripted answers for the shell, HTTP and invoice-validation doubles. Each service call first
 * appends its request to a public list and only then picks its answer, so a call that fails or
 * throws is on record too. Answers come from public fields or from the list filled by responde, so
 * a test sets them before it runs the code that asks.
 */
#include "support/Falsos.h"

#include "platform/servicos/ShellQt.h"

#include <stdexcept>

bool ShellFalso::abreDocumento(const QString& caminhoOuEndereco)
{
    chamadas.append({QStringLiteral("abreDocumento"), {caminhoOuEndereco}});
    return resultadoAbre;
}

plataforma::ResultadoExecucao ShellFalso::executaPrograma(const QString& programa, const QStringList& argumentos)
{
    chamadas.append({QStringLiteral("executaPrograma"), QStringList{programa} + argumentos});
    return resultadoExecuta;
}

bool ShellFalso::criaPasta(const QString& caminho)
{
    chamadas.append({QStringLiteral("criaPasta"), {caminho}});
    // Presence decides, not the value: a stored false is returned as false with the disk
    // untouched.
    return resultadoArquivos ? *resultadoArquivos : plataforma::ShellQt().criaPasta(caminho);
}

bool ShellFalso::removePasta(const QString& caminho)
{
    chamadas.append({QStringLiteral("removePasta"), {caminho}});
    return resultadoArquivos ? *resultadoArquivos : plataforma::ShellQt().removePasta(caminho);
}

bool ShellFalso::apagaArquivo(const QString& caminho)
{
    chamadas.append({QStringLiteral("apagaArquivo"), {caminho}});
    return resultadoArquivos ? *resultadoArquivos : plataforma::ShellQt().apagaArquivo(caminho);
}

void HttpFalso::responde(const QUrl& endereco, const plataforma::RespostaHttp& resposta)
{
    // Earlier entries stay, and envia takes the first match, so the first answer given for an
    // address remains in force.
    respostas_.append({endereco, resposta});
}

plataforma::RespostaHttp HttpFalso::envia(const plataforma::RequisicaoHttp& requisicao)
{
    requisicoes.append(requisicao);
    // The whole QUrl is compared, query included; nothing else in the request affects the choice.
    for (const auto& [endereco, resposta] : respostas_)
        if (endereco == requisicao.endereco) return resposta;
    plataforma::RespostaHttp semRede;
    // Only the host enters the text: host "exemplo" gives "Host exemplo not found", whatever the
    // path.
    semRede.erro = QStringLiteral("Host %1 not found").arg(requisicao.endereco.host());
    return semRede;
}

plataforma::VerificacaoNotaFiscal ValidadorFalso::ValidaCodigoAutenticador(const QString& numero, const QString& serie,
                                                                          const QString& dataEmissao, double valor,
                                                                          const QString& cnpj, const QString& codigo)
{
    chamadas.append({numero, serie, dataEmissao, valor, cnpj, codigo});
    if (falha) throw std::runtime_error("O componente de validação de notas fiscais falhou.");
    return resposta;
}
