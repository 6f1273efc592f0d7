#include "CodigosDaExecucao.h"

#include "platform/db/LinhaConsulta.h"
#include "platform/db/Valor.h"

namespace importacao {

QString SemBrancosAFinal(const QString& texto)
{
    qsizetype f = texto.size();
    while (f > 0 && texto.at(f - 1) == u' ') --f;
    return texto.left(f);
}

QString CodigosDaExecucao::chave(const QStringList& partes)
{
    QString k;
    for (const QString& p : partes) {
        k += SemBrancosAFinal(p).toLower();
        k += QChar(0x1f);
    }
    return k;
}

void CodigosDaExecucao::carrega(const plataforma::db::Banco& banco, const QString& sql,
                                const QList<plataforma::db::Valor>& valores)
{
    banco.percorre(sql, valores, [this](const plataforma::db::LinhaConsulta& l) {
        QStringList partes;
        for (int i = 0; i < l.numeroCampos(); ++i) partes << l.texto(i);
        codigos_.insert(chave(partes));
    });
}

}  // namespace importacao
