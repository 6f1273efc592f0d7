#pragma once
// "&Importar do Bimestre Anterior" of a window, with its boxes: nothing to copy says so; a
// window that shows rows asks before they are replaced (or every run asks, for a copy that only
// adds); then the copy (CopiaBimestre.h) runs under the hourglass, the window reloads and says
// it is done. Every question comes before anything is written, and the copy is one transaction:
// a No or a failure leaves the open bimester as it was.
//
//     comum::ImportacaoDoAnterior i{copia};
//     i.recarrega = [this] { GridAnexo->setItemCount(0); PreencheGrid(); };
//     comum::ImportaDoBimestreAnterior(contexto(), i, GridAnexo->itemCount());
#include "CopiaBimestre.h"
#include "core/EstadoTrabalho.h"

#include <QString>
#include <functional>

namespace comum {

struct ImportacaoDoAnterior {
    CopiaDeBimestre copia;
    QString semRegistro = QStringLiteral("Não há Registro no Bimestre Anterior.");
    // Substitui: `pergunta` is asked when the window shows rows, and Yes replaces them; with none
    // shown nothing is asked and the copies are added. Acrescenta: `pergunta` is asked every run
    // and the copies are added beside the rows.
    ModoDaCopia modo = ModoDaCopia::Substitui;
    QString pergunta = QStringLiteral("Todos os atuais Cadastros serão substituidas pelos do Bimestre Anterior.\r"
                                      "Deseja Continuar ?");
    QString lembrete = {};   // a further question, after a Yes to `pergunta` or when it was not asked; empty: none
    // The last check before the copy, after the questions: false stops the run (it says why).
    std::function<bool()> confere = {};
    // Reloads the window after the copy is stored, before the success box.
    std::function<void()> recarrega = {};
};

// Runs the carry-over into the open bimester for a window that shows `linhasNaGrade` rows.
// True when rows were copied.
bool ImportaDoBimestreAnterior(const ContextoOrgao& contexto, const ImportacaoDoAnterior& importacao, int linhasNaGrade);

}  // namespace comum
