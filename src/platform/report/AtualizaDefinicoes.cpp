#include "AtualizaDefinicoes.h"

#include "DefinicaoRelatorio.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace plataforma::relatorio {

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
        if (QFile::exists(destino) &&
            DefinicaoRelatorio::versaoDoArquivo(destino) >= DefinicaoRelatorio::versaoDoArquivo(origem))
            continue;
        QFile entrada(origem);
        if (!entrada.open(QIODevice::ReadOnly)) continue;
        // A new file renamed over the old one: never a half-written definition.
        QSaveFile saida(destino);
        if (!saida.open(QIODevice::WriteOnly)) continue;
        saida.write(entrada.readAll());
        if (saida.commit()) gravados << nome;
    }
    return gravados;
}

}  // namespace plataforma::relatorio
