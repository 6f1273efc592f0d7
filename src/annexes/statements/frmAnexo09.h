#pragma once
// Anexo 09, actuarial projection of the body's own pension regime: a free list of yearly rows of
// the open bimester, one statement per row added, changed or deleted. Editing a row computes
// its result (c) = (a - b) and its financial balance (d): the balance stored for the exercise
// before it, from any bimester, plus (c).
#include "annexes/comum/JanelaLista.h"
#include "platform/base/Moeda.h"

#include <optional>

class frmAnexo09 : public JanelaLista {
    Q_OBJECT
public:
    explicit frmAnexo09(QWidget* pai = nullptr);

    plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;
    // cmdgravar, cmdExcluir, cmdAjuda and cmdFechar are the base's.

private:
    void ligaEventos();
    void calculaCelulas(int coluna);
    // The balance stored for `exercicio`: of the latest bimester that holds one, and there of
    // the highest Seq. Nothing when no row of that exercise exists.
    std::optional<Moeda> saldoDoExercicio(qint64 exercicio) const;
};
