#pragma once
// The key of an expenditure row: its ten classification parts (source, institutional code,
// function, sub-function, programme, project, and the four parts of the nature code) and
// the SQL that names them, in one order.
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace orcamento {

// "Codigo_FontedeRecursos, Codigo_ClassInstitucional, ..." (the ten key columns).
const QString& ColunasChave();
// "Codigo_FontedeRecursos = ? AND ..." over the ten key columns (no bimester).
const QString& CondicaoChave();

// The ten parts of a row whose cells `celula` gives (grid columns 1, 3, 5, 7, 8 and 10).
QStringList ChaveDaLinha(const std::function<QVariant(int)>& celula);
QList<plataforma::db::Valor> ComoValores(const QStringList& partes);

}  // namespace orcamento
