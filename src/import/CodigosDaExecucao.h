#pragma once
// The codes a run's checks look up, read once per run and kept in memory: a file of many lines
// asks the same few codes again and again, and the registries it fills itself are added as the
// run writes them. Codes compare as the body's text columns do: without regard to letter case,
// and (as the import files pad their codes with blanks) without trailing blanks.
#include "platform/db/Banco.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace importacao {

class CodigosDaExecucao {
public:
    // The values of the columns (joined) of every row the query gives.
    void carrega(const plataforma::db::Banco& banco, const QString& sql, const QList<plataforma::db::Valor>& valores = {});
    bool contem(const QStringList& partes) const { return codigos_.contains(chave(partes)); }
    bool contem(const QString& codigo) const { return contem(QStringList{codigo}); }
    void acrescenta(const QStringList& partes) { codigos_.insert(chave(partes)); }
    void acrescenta(const QString& codigo) { acrescenta(QStringList{codigo}); }

    static QString chave(const QStringList& partes);

private:
    QSet<QString> codigos_;
};

// The text without its trailing blanks.
QString SemBrancosAFinal(const QString& texto);

}  // namespace importacao
