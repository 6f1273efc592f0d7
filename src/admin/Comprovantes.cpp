#include "Comprovantes.h"

#include "core/Janelas.h"
#include "platform/servicos/Servicos.h"

#include <QFileInfo>
#include <QLineEdit>

bool ConfereComprovantes(const QList<QLineEdit*>& caixas)
{
    for (QLineEdit* caixa : caixas) {
        const QString caminho = caixa->text().trimmed();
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
