#pragma once
// What the check files share: the shapes built from tables of parameters and the way a
// column's value is written into a problem row. Internal to the checks.
#include "BuscaTrecho.h"
#include "Criticas.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/Recordset.h"
#include "platform/db/Valor.h"

// A column of the current row as a problem row writes it: empty when it holds nothing,
// numbers with a decimal comma, dates dd/mm/yyyy.
inline QString textoColuna(const plataforma::db::Recordset& rs, const QString& coluna)
{
    return TextoCampo(rs.campo(coluna).paraQVariant());
}

// A row text whose "{Coluna}" parts take the current row's columns (UTF-8 model).
QString preencheModelo(const char* modelo, const plataforma::db::Recordset& rs);

// Every child row of the open bimester that finds no parent row is reported once. A child
// whose link holds no value finds none.
struct RegraOrfao {
    const char* filho;     // child table (alias c)
    const char* pai;       // parent table (alias p)
    const char* ligacao;   // what makes p the parent of c
    bool mesmoBimestre;    // only a parent of the open bimester counts
    const char* anexo;     // the row's texts
    const char* item;
    const char* problema;
    const char* solucao;
};

// A statement made of numbered lines (catalogue rule) or of rows (presence or question rule).
struct Demonstrativo {
    enum Ausencia { Presenca, Pergunta };
    const char* anexo;      // "04", "22A" ...
    const char* movimento;  // movement table
    const char* catalogo;   // catalogue of its lines; nullptr when the check has none
    const char* rotulo;     // annex label of its rows
    Ausencia ausencia;
};

// "Erro ao Criticar Anexo 4" for "04": the annex number without its leading zero.
QString textoErroAnexo(const QString& anexo);

// Every tender's process number (Anexo 13, all bimesters), for the tender tests of Anexos 14
// and 23.
BuscaTrecho processosLicitacao();
// The tender text of a commitment or a contracted firm: its process trimmed of blanks, or
// "XYZ" when it holds none (which only a tender naming "XYZ" satisfies).
QString textoLicitacao(const plataforma::db::Valor& processo);

// An SQL condition true for every value of a date column that may not read as a date (a few
// that do, perhaps): anything but a valid 'YYYY-MM-DD'. SQLite's date() alone takes
// '2012-02-30'; moving it by no days rolls it over, so only a real date stays the same.
QString dataSuspeita(const QString& coluna);
