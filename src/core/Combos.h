#pragma once
// Combo filling and selection, and the next integer key of a table.
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <QVariant>

class QComboBox;
namespace plataforma::db { class Banco; }

// One item per row: text = second field, item data = first field as a 32-bit integer.
void PreencheCombo(QComboBox* combo, const QString& sql);
// As PreencheCombo, with the text "<first field> - <second field>".
void PreencheComboCodigo(QComboBox* combo, const QString& sql);
// The same, for a query whose "?" take the given values in order.
void PreencheComboCodigo(QComboBox* combo, const QString& sql, const QList<QVariant>& valores);
// porTexto: the first item whose text contains the search text; otherwise the first item
// whose data equals the search text's number value. Empty text clears the selection.
void SelecionaCombo(QComboBox* combo, const QString& busca, bool porTexto);
// Largest key of the column plus one (1 for an empty table). A failure is reported and
// then raised again, so the caller never inserts a row with key 0.
int ProximoCodigo(const QString& tabela, const QString& coluna);
// The same on a window's own database.
int ProximoCodigo(const plataforma::db::Banco& banco, const QString& tabela, const QString& coluna);
// The next number of a sequence: `sqlMaximo` gives one field, the largest number in use (Null,
// or no row, when there is none); the next is that plus one. Nothing is shown: a failure throws.
qint64 ProximoNumero(const plataforma::db::Banco& banco, const QString& sqlMaximo,
                     const QList<plataforma::db::Valor>& valores = {});
// The same for row numbers held as 16-bit whole numbers. Throws ErroBanco 6 ("Estouro de
// capacidade") when it does not fit 16 bits, so that nothing is stored under a number that the
// table's readers cannot hold. Nothing is shown: the caller's box reports it.
int ProximoNumero16(const plataforma::db::Banco& banco, const QString& sqlMaximo,
                    const QList<plataforma::db::Valor>& valores = {});
// `numero` as a 16-bit whole number; throws the same ErroBanco 6 when it does not fit.
int Numero16(qint64 numero);
