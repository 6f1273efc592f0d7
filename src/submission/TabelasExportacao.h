#pragma once
// What the submission database receives: the tables it holds, which of them each annex due
// fills and with which rows, and the months of Anexo 03 that travel.
#include "core/CatalogoAnexos.h"

#include <QList>
#include <QString>
#include <QStringList>

// A table that travels, and which of its rows (the annex catalogue's movement tables).
using TabelaCopiada = TabelaMovimento;

// The copies of one annex due, in the order they run.
struct CopiaAnexo {
    int indice;   // its flag in AnexosObrigatorios
    int numero;   // the number the list of annexes shows for it (22 for both parts of Anexo 22)
    QList<TabelaCopiada> tabelas;
};

// Every annex that sends rows, in ascending flag order (the annex catalogue's).
const QList<CopiaAnexo>& CopiasPorAnexo();

// The body record's columns that travel, in order (its other columns stay out).
const QStringList& ColunasChave();

// The responsible persons' tables, copied on every submission whatever annexes are due.
const QStringList& TabelasResponsaveis();

// Every table of the submission database, in the order they are emptied.
const QStringList& TabelasExportacao();

// The AnoMes codes of the Anexo 03 rows that travel for a body of menu kind `tipoMenu` in the
// open bimester `bimReferencia` (YYYYBB); empty when none does (kinds other than A, C and F).
QStringList MesesAnexo03(const QString& tipoMenu, const QString& bimReferencia);
