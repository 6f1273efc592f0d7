#pragma once
// The codes a run's checks look up, read once per run and kept in memory: a file of many lines
// asks the same few codes again and again, and the registries it fills itself are added as the
// run writes them. Codes compare as the body's text columns do: without regard to letter case,
// and (as the import files pad their codes with blanks) without trailing blanks.
//
// A line's codes are looked up as the file holds them (Windows-1252 bytes, views of the line):
// their key (the codes lowered, in UTF-8) is made in a buffer the set keeps, so a lookup
// allocates nothing.
#include "platform/db/Banco.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <span>

namespace importacao {

class CodigosDaExecucao {
public:
    // The values of the columns (joined) of every row the query gives.
    void carrega(const plataforma::db::Banco& banco, const QString& sql, const QList<plataforma::db::Valor>& valores = {});
    // A code of one part or of several (a project: its programme and its own code).
    bool contem(std::span<const QByteArrayView> partes) const;
    bool contem(QByteArrayView codigo) const { return contem(std::span(&codigo, 1)); }
    void acrescenta(std::span<const QByteArrayView> partes);
    void acrescenta(QByteArrayView codigo) { acrescenta(std::span(&codigo, 1)); }

private:
    const QByteArray& chaveDe(std::span<const QByteArrayView> partes) const;

    QSet<QByteArray> codigos_;
    mutable QByteArray apoio_;  // the key of the last lookup
};

// The text without its trailing blanks.
QString SemBrancosAFinal(const QString& texto);

}  // namespace importacao
