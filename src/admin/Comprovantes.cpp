/*
 * Checks the receipt paths typed in the boxes, then stores the files' bytes. The check has to come
 * first: a box it clears is what makes the later store skip that file. Both trim the path and take
 * a blank one as nothing to do.
 */
#include "Comprovantes.h"

#include "core/Janelas.h"
#include "platform/db/Banco.h"
#include "platform/servicos/Servicos.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <stdexcept>

bool ConfereComprovantes(const QList<QLineEdit*>& caixas)
{
    for (QLineEdit* caixa : caixas) {
        const QString caminho = caixa->text().trimmed();
        // A folder's path counts as not found too, since isFile is false for it.
        if (caminho.isEmpty() || QFileInfo(caminho).isFile()) continue;
        if (!plataforma::servicos().dialogos().pergunta(
                QStringLiteral("O arquivo de comprovação não foi encontrado:\r%1\r\rDeseja gravar sem ele? O caminho do "
                               "arquivo será apagado.")
                    .arg(caminho),
                TituloPrograma(), plataforma::Icone::Pergunta))
            return false;
        caixa->clear();
    }
    return true;
}

bool GravaComprovantes(const plataforma::db::Banco& banco, const QString& bim, const QLineEdit* rel,
                       const QLineEdit* rgf)
{
    const std::pair<const QLineEdit*, const char*> arquivos[] = {{rel, "ArquivoComprovacaoRel"},
                                                                  {rgf, "ArquivoComprovacaoRgf"}};
    // The first file may already be written when the second one is refused, so only the caller's
    // rollback takes it back.
    for (const auto& [caixa, coluna] : arquivos) {
        const QString caminho = caixa->text().trimmed();
        if (caminho.isEmpty()) continue;
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(
                QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, f.errorString()).toStdString());
        const QByteArray bytes = f.readAll();
        if (bytes.isEmpty()) {
            plataforma::servicos().dialogos().mensagem(
                QStringLiteral("O arquivo que você está tentando inserir está vazio !!"), TituloPrograma(),
                plataforma::Icone::Nenhum);
            return false;
        }
        // Only the column name goes into the SQL text, from the fixed pairs above; the bytes and
        // the bimester are bound.
        banco.executa(QStringLiteral("UPDATE tabResponsavelPreenchimento SET %1 = ? WHERE BimReferencia = ?")
                          .arg(QLatin1String(coluna)),
                      {bytes, bim});
    }
    return true;
}
