#pragma once
// "Copy the latest earlier bimester": a bimester's rows of a table become a copy of the rows of
// the latest earlier bimester that has any (unpaid commitments, works, bank accounts, payroll…),
// with the children that hang from each copied row, in one transaction: either the whole copy
// is in the bimester, or the bimester is exactly as it was.
//
//     comum::CopiaDeBimestre copia{"tabAnexo07Movimento", {"Codigo_Poder", "Seq", "Orgao", …}};
//     const QString de = comum::UltimoBimestreComLinhas(banco, copia, bim);
//     if (de.isEmpty()) { /* nothing to copy: the form says so */ }
//     comum::CopiaLinhasDoBimestre(banco, copia, de, bim);   // the bimester's rows are replaced
//
// With an id column the copies are numbered afresh (after the largest id the table holds before the copy, row by row)
// and each child table's rows of a copied row are copied too, pointing at the new id:
//
//     comum::CopiaDeBimestre obras{"tabObras", {"Descricao", "Valor"}, "idObra"};
//     obras.filhos = {{"tabObrasMedicoes", "idObra", {"Data", "Valor"}, "idMedicao"}};
#include "platform/db/Banco.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace comum {

struct CopiaDeBimestre {
    // A table whose rows hang from the copied ones by the parent's id.
    struct Filho {
        QString tabela;
        QString colunaPai;          // holds the parent row's id
        QStringList colunas;        // copied as they are
        QString chave;              // the child's own id, numbered afresh; empty: none
        QString colunaBimestre;     // the child's bimester column, set to the target's; empty: none
    };

    QString tabela;
    QStringList colunas;            // copied as they are (neither the bimester nor the id)
    QString chave;                  // integer id numbered afresh; empty: the rows have none
    QString colunaBimestre = QStringLiteral("BimReferencia");
    QList<Filho> filhos;
};

// The latest bimester before `bimestre` that holds rows of the table; empty when none does.
QString UltimoBimestreComLinhas(const plataforma::db::Banco& banco, const CopiaDeBimestre& copia, const QString& bimestre);

// In one transaction: the rows of bimester `para` (and their children) go, and the rows of `de`
// (and their children) are copied into `para`. Throws on a failure, leaving `para` as it was.
// Returns the number of rows copied into the table itself.
int CopiaLinhasDoBimestre(const plataforma::db::Banco& banco, const CopiaDeBimestre& copia, const QString& de,
                          const QString& para);

// "INSERT INTO t (c1, c2, …) VALUES (?, ?, …)", every value bound: the statement of a copy that
// writes its rows itself. Table and column names are the program's own; one that is not a plain
// identifier throws.
QString InsercaoComMarcas(const QString& tabela, const QStringList& colunas);

}  // namespace comum
