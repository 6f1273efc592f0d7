#pragma once
// The fiscal target statements kept as free lists of rows of the bimester, each row written by
// one statement as it is committed, changed or deleted: the estimate and compensation of revenue
// waivers (frmAnexo35) and the fiscal risks with their provisions (frmAnexo37).
#include "annexes/comum/JanelaLista.h"

// The window both lists share: the statement's two headings, the grid, the legal basis and the
// buttons ("&Gravar" commits the pending row, "E&xcluir" deletes the selected rows, each after
// "Confirma a Exclusão da Linha ?").
class ListaDeMetas : public JanelaLista {
    Q_OBJECT
public:
    plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;
    // cmdgravar, cmdExcluir, cmdAjuda and cmdFechar are the base's.

protected:
    ListaDeMetas(QWidget* pai, const char* nome, const QString& legenda, const QString& titulo, const QString& base,
                 int ajuda);
    // The grid's columns (the text columns named "cinza" are grey only for the executive's
    // bodies) and the load of the bimester's rows in the order `ordem` names.
    void liga(DeclaracaoNivel declaracao, const QString& ordem);
};
