#pragma once
// "Copy the previous bimester": rows of a table in one bimester become copies of the rows of an
// earlier one (unpaid commitments, works, bank accounts, payroll, fleet, structure…), with the
// rows that hang from each copied row, in one transaction: either the whole copy is in the
// bimester, or the bimester is exactly as it was. The values travel inside the database (an
// INSERT … SELECT per row), so a copy holds exactly what its source row holds.
//
//     comum::CopiaDeBimestre copia{"tabAnexo07Movimento", {"Codigo_Poder", "Seq", "Orgao", …}};
//     const QString de = comum::BimestreDeOrigem(banco, copia, bim);
//     if (de.isEmpty()) { /* nothing to copy: the form says so */ }
//     comum::CopiaLinhasDoBimestre(banco, copia, de, bim);   // the bimester's rows are replaced
//
// With an id column the copies are numbered afresh and each child table's rows of a copied row
// are copied too, pointing at the new id:
//
//     comum::CopiaDeBimestre obras{"tabObras", {"Descricao", "Valor"}, "idObra"};
//     obras.filhos = {{"tabObrasMedicoes", "idObra", {"Data", "Valor"}, "idMedicao"}};
//
// Where annexes differ, the difference is an option below: which bimester is the source, whether
// the target's rows are replaced or kept, when the fresh ids are counted from, ids of 16 bits,
// how a column is read, and how children are found (by the parent's id or by a code, in any
// bimester or only in the source's, filtered by a fixed value).
#include "platform/db/Banco.h"
#include "platform/db/Valor.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <utility>

namespace comum {

// The bimester a copy reads.
enum class Origem {
    // The latest bimester before the target that holds rows of the table, compared as text (last
    // year's sixth bimester comes before this year's first; a bimester without rows is passed over).
    UltimoComLinhas,
    // The numeric predecessor with the year's wrap: "201204" reads "201203", "201201" reads "201106".
    Anterior,
};

// What becomes of the rows the target bimester holds.
enum class ModoDaCopia {
    Substitui,    // they go (with their children) and the copies take their place
    Acrescenta,   // they stay, and the copies are added beside them: copying twice copies twice
};

// Where a table's fresh ids start.
enum class Numeracao {
    // After the largest id the table held before the target's rows went: a replaced row's id is
    // never given again, so nothing that still names it (a printed list, an export) can be taken
    // for the copy.
    AntesDaRemocao,
    // After the largest id the table holds once the target's rows went: the ids of the replaced
    // rows may be given again.
    DepoisDaRemocao,
};

// How a copied column is read from its source row.
enum class Leitura {
    TextoSemNulo,   // a Null becomes the empty text
    DataOuNulo,     // a value that is no date becomes Null
};

struct CopiaDeBimestre {
    // A table whose rows hang from the copied ones. Its rows are copied after every row of the
    // parent, table by table in the order listed; a child's own children come after all the
    // tables listed beside it.
    struct Filho {
        QString tabela;
        QString colunaPai;          // holds the parent row's id; the copy holds the new one
        QStringList colunas = {};   // copied as they are
        QString chave = {};         // the child's own id, numbered afresh; empty: none (then it has no children)
        QString colunaBimestre = {};   // the child's bimester column, set to the target's; empty: none

        // How a parent's rows are found. Empty: the rows whose `colunaPai` holds the parent's old
        // id. {parent column, child column}: the rows whose child column holds the parent's code,
        // and then every row of the parent table in the target bimester (the copies and any the
        // target kept) is a parent, each getting its own copy of the rows of its code.
        std::pair<QString, QString> ligacao = {};
        // Child columns that take a value of the parent row instead of their own: {child column,
        // parent column}.
        QList<std::pair<QString, QString>> doPai = {};
        // Only the rows of the source bimester (`colunaBimestre` = the source) are copied, and a
        // replacement removes the target bimester's rows of the table. Otherwise the rows of any
        // bimester hanging from a copied parent are copied, and a replacement removes the rows
        // hanging from the target's parents.
        bool soDaOrigem = false;
        QList<std::pair<QString, plataforma::db::Valor>> filtros = {};   // only rows whose column holds the value
        Numeracao numeracao = Numeracao::AntesDaRemocao;
        bool chave16Bits = false;   // ids past 32767 stop the copy (ErroBanco 6)
        QList<Filho> filhos = {};
        // Called when the query of a parent's rows fails, before the failure goes on up (for a
        // box of its own ahead of the caller's).
        std::function<void(const std::exception&)> aoFalharLeitura = {};
    };

    QString tabela;
    QStringList colunas = {};       // copied as they are (neither the bimester nor the id)
    QString chave = {};             // integer id numbered afresh; empty: the rows have none
    QString colunaBimestre = QStringLiteral("BimReferencia");
    QList<Filho> filhos = {};

    Origem origem = Origem::UltimoComLinhas;
    QHash<QString, Leitura> leituras = {};   // columns of `colunas` read other than as they are
    Numeracao numeracao = Numeracao::AntesDaRemocao;
    bool chave16Bits = false;
};

// The latest bimester before `bimestre` that holds rows of the table; empty when none does.
QString UltimoBimestreComLinhas(const plataforma::db::Banco& banco, const CopiaDeBimestre& copia, const QString& bimestre);

// The bimester a copy into `bimestre` reads, as `copia.origem` says; empty when it holds no row
// of the table (or `bimestre` is no bimester): there is nothing to copy.
QString BimestreDeOrigem(const plataforma::db::Banco& banco, const CopiaDeBimestre& copia, const QString& bimestre);

// In one transaction: with Substitui the rows of bimester `para` (and their children) go; the
// rows of `de` (and their children) are copied into `para`. Throws on a failure, leaving `para`
// as it was. Returns the number of rows copied into the table itself.
int CopiaLinhasDoBimestre(const plataforma::db::Banco& banco, const CopiaDeBimestre& copia, const QString& de,
                          const QString& para, ModoDaCopia modo = ModoDaCopia::Substitui);

}  // namespace comum
