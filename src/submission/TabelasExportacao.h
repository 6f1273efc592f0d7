#pragma once
// What the submission database receives: the tables it holds, which of them each annex due
// fills and with which rows, and the months of Anexo 03 that travel.
#include <QList>
#include <QString>
#include <QStringList>

// Which rows of a table travel.
enum class LinhasCopiadas {
    DoBimestre,  // those whose BimReferencia is the open bimester
    Todas,       // every row, of every bimester
    MesesAnexo03 // those whose AnoMes is one of MesesAnexo03()
};

struct TabelaCopiada {
    QString nome;
    LinhasCopiadas linhas = LinhasCopiadas::DoBimestre;
    bool contada = true;  // its rows count towards the annex's figure in the list
};

// The copies of one annex due, in the order they run.
struct CopiaAnexo {
    int indice;   // its flag in AnexosObrigatorios
    int numero;   // the number the list of annexes shows for it (22 for both parts of Anexo 22)
    QList<TabelaCopiada> tabelas;
};

// Every annex that sends rows, in ascending flag order.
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
