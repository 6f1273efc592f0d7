#pragma once
// The keys a run's checks look up in tables of the body database, read once when the run starts
// and kept in memory with those the run writes itself: a query per line over a table that grows
// with every bimester would make a long file cost the square of its length.
//
// A key matches as the column's "=" does: the body's text columns ignore the case of ASCII
// letters (and only of those). Everything else counts, save what the set's form says:
//  - Exata: blanks count, and a Null never matches;
//  - Codigo: a code of the import files, which pad their codes with blanks: trailing blanks
//    count on neither side, a Null is the empty code, and the case of accented letters does not
//    count either (an accented code is lowered as text).
// A key may have several parts (a project: its programme and its own code), one per column.
//
// Nothing is allocated for a lookup: the key is made in a buffer the set keeps, from the text,
// from its UTF-8, or from a line's Windows-1252 bytes.
#include "platform/db/Banco.h"
#include "platform/db/Valor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <span>
#include <string>

namespace importacao {

class ChavesDaExecucao {
public:
    enum class Forma { Exata, Codigo };
    explicit ChavesDaExecucao(Forma forma = Forma::Exata) : forma_(forma) {}

    // Every row the query gives, its columns the parts of one key.
    void carrega(const plataforma::db::Banco& banco, const QString& sql, const QList<plataforma::db::Valor>& valores = {});
    bool contem(const QString& chave) const;
    void acrescenta(const QString& chave);
    // The same with the key in UTF-8 (a field of the line made UTF-8 once for its lookup and its
    // write).
    bool contemUtf8(QByteArrayView chave) const;
    void acrescentaUtf8(QByteArrayView chave);
    // A key of one part or of several as a line holds it (Windows-1252 bytes, views of the line).
    bool contemCp1252(std::span<const QByteArrayView> partes) const;
    bool contemCp1252(QByteArrayView parte) const { return contemCp1252(std::span(&parte, 1)); }
    void acrescentaCp1252(std::span<const QByteArrayView> partes);
    void acrescentaCp1252(QByteArrayView parte) { acrescentaCp1252(std::span(&parte, 1)); }
    // Forgets every key (the form stays).
    void limpa() { chaves_.clear(); }

    // The text as the set compares it: ASCII capitals lowered.
    static QString Normaliza(const QString& texto);

private:
    // Appends one part, in UTF-8, as the set keeps it.
    void juntaParte(QByteArray& k, QByteArrayView utf8) const;
    const QByteArray& chaveUtf8(QByteArrayView utf8) const;

    Forma forma_;
    QSet<QByteArray> chaves_;     // each part in UTF-8, ASCII capitals lowered, closed by 0x1F
    mutable QByteArray apoio_;    // the key of the last lookup
    mutable std::string utf8_;    // a part of a line's bytes in UTF-8
};

// The text without its trailing blanks.
QString SemBrancosAFinal(const QString& texto);

}  // namespace importacao
