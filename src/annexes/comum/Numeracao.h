#pragma once
// Row numbers held as 16-bit whole numbers: the next one is the largest the query finds plus
// one (1 when it finds none), and it must fit (up to 32767).
#include "platform/db/Banco.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>

namespace comum {

// `sqlMaximo` gives one field, the largest number in use (Null when there is none). Throws
// ErroBanco 6 ("Estouro de capacidade") when the next number does not fit 16 bits, so that
// nothing is stored under a number that the table's readers cannot hold.
int ProximoNumero16(const plataforma::db::Banco& banco, const QString& sqlMaximo,
                    const QList<plataforma::db::Valor>& valores = {});

}  // namespace comum
