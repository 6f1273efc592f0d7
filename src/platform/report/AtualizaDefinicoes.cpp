#include "AtualizaDefinicoes.h"

#include "DefinicaoRelatorio.h"
#include "platform/base/ArquivosDuraveis.h"

#include <QDir>
#include <QFile>

namespace plataforma::relatorio {

namespace {
bool carrega(const QString& caminho)
{
    try {
        DefinicaoRelatorio::le(caminho);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

QStringList AtualizaDefinicoes(const QString& pastaModelo, const QString& pastaOrgao)
{
    QStringList gravados;
    const QDir modelo(pastaModelo);
    const QDir orgao(pastaOrgao);
    if (!modelo.exists() || !orgao.exists()) return gravados;
    const QStringList existentes = orgao.entryList(QDir::Files);
    for (const QString& nome : modelo.entryList({QStringLiteral("*.rpt")}, QDir::Files | QDir::CaseSensitive)) {
        QString destino = orgao.filePath(nome);
        for (const QString& e : existentes)
            if (e.compare(nome, Qt::CaseInsensitive) == 0) destino = orgao.filePath(e);
        const QString origem = modelo.filePath(nome);
        try {
            if (QFile::exists(destino)) {
                if (carrega(destino)) {
                    if (DefinicaoRelatorio::versaoDoArquivo(destino) >= DefinicaoRelatorio::versaoDoArquivo(origem)) continue;
                } else {
                    // A definition of the body's own that does not load (edited by hand, cut
                    // short), whatever its "versao", is replaced by the template's; the broken one
                    // is kept beside it, renamed.
                    substituiArquivo(destino, destino + QStringLiteral(".invalido"));
                }
            }
            // A new file renamed over the old one: never a half-written definition.
            copiaArquivoDuravel(origem, destino);
            gravados << nome;
        } catch (const ErroArquivo&) {
        }
    }
    return gravados;
}

}  // namespace plataforma::relatorio
