#pragma once
// "&Importar do Bimestre Anterior" of the Anexo 27 windows: the rows of the window's table from
// the latest earlier bimester that has any (compared as text, so last year's sixth bimester
// comes before this year's first) become rows of the open bimester. When the window shows rows
// they are replaced, after the question; the payroll first reminds the user to carry its
// registers over. Both questions come before anything is written, and the deletion and the
// copies are one transaction: a No or a failure leaves the open bimester as it was.
#include "core/EstadoTrabalho.h"

#include <QString>
#include <QStringList>
#include <functional>

struct CopiaDoAnterior {
    QString tabela;
    QStringList textos;   // copied as they are, a Null as the empty text
    QStringList datas;    // a value that is no date is copied as Null
    QStringList outros;   // copied as they are (money)
    // A numbered key (the payroll's): the copies take the table's largest plus one onward, in
    // the order of the source rows' keys. Empty: the rows keep their natural keys.
    QString chave;
    bool lembreteDaFolha = false;
};

// Runs the carry-over for a window that shows `linhasNaGrade` rows; `recarrega` reloads the
// window's grid after the copy is stored, before the success box. True when rows were copied.
bool CopiaBimestreAnterior(const ContextoOrgao& contexto, const CopiaDoAnterior& copia, int linhasNaGrade,
                           const std::function<void()>& recarrega);
