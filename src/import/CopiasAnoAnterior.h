#pragma once
// The per-annex carry-overs of the previous installation's rows: one member per annex (or
// annex group), each a row of data — the table whose rows prompt the question, the question,
// the delete, the copies and period rewrites in their order, the success lines — run by one
// routine, each run one transaction. Nothing in the program runs them; they are ready to be
// called on their own (the carry-over window offers each under its procedure's name).
//
// The periods are fixed: the members select and write the literal bimesters of the previous
// installation's exercise, whatever bimester is open.
#include "core/CopiaTabelas.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// One step of a member, in order: a copy from the previous database, a rewrite of the
// destination's rows, or a success line added to the progress list at that point.
struct PassoCopia {
    enum class Tipo { Copia, Reescrita, Linha };
    Tipo tipo = Tipo::Copia;
    CopiaDeTabela copia;
    QString sql;
    QList<plataforma::db::Valor> valores;
    QString linha;
};

struct MembroCopia {
    QString procedimento;      // "ImportaDados_Anexo05"
    QString tabelaConferida;   // rows here prompt the question
    QString pergunta;          // its text
    // A second question, asked when the destination holds rows the copy replaces (Anexo 03).
    struct SegundaPergunta {
        QString condicao;
        QList<plataforma::db::Valor> valores;
        QString texto;
    };
    std::optional<SegundaPergunta> segunda;
    QString exclusao;          // the delete on the destination (empty: none)
    QList<plataforma::db::Valor> valoresExclusao;
    QList<PassoCopia> passos;
    QString linhaFinal;        // the success line added after the commit (empty: none)
    QString erroProprio;       // the text of the member's own error box (empty: the description alone)
};

// Every member, in the order of the annexes.
const QList<MembroCopia>& MembrosCopia();
// The member of that procedure name; throws std::logic_error for an unknown one.
const MembroCopia& MembroCopiaDe(const QString& procedimento);

// Runs a member against the previous database at `caminho`, which is only read: asks first
// when the destination holds rows, then deletes, copies and rewrites in one transaction of the
// open body database. `linha` receives each success line. An error shows its box and leaves
// the body database as it was.
void ExecutaMembroCopia(const MembroCopia& membro, const QString& caminho, const std::function<void(const QString&)>& linha);

// The question every carry-over asks when `tabela` already holds rows; true to go on (also when
// it holds none).
bool ConfirmaCopiaSeHouverLinhas(const QString& tabela, const QString& pergunta);
// The box of a carry-over's error: the description alone, in a plain box.
void MensagemErroCopia(const std::exception& ex);
