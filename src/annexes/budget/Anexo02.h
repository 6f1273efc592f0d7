#pragma once
// Anexo 02 (expenditure by function and sub-function) is never typed: it is rebuilt from the
// bimester's Anexo 01 expenditure rows, and frmAnexo02 shows it read-only.
#include "annexes/comum/JanelaLista.h"
#include "core/NivelGrade.h"
#include "platform/db/Banco.h"

#include <QString>

class QLabel;
namespace plataforma::ui { class GradeNaoVinculada; }

// Replaces the bimester's rows of tabDespFuncMovimento by the grouped sums of its expenditure
// rows (comum::ReescreveAnexo02: type "1" for every modality but "91", type "2" for "91"). All
// or nothing: a failure is reported ("Erro ao tentar carregar formulário.") and leaves the
// previous rows as they were. Returns whether the rebuild was written.
bool RecriaAnexo02(const plataforma::db::Banco& banco, const QString& bimReferencia);

// A list window of one level that only shows rows (FormataGrid, PreencheGrid are the base's).
class frmAnexo02 : public JanelaLista {
    Q_OBJECT
public:
    explicit frmAnexo02(QWidget* pai = nullptr);

    plataforma::ui::GradeNaoVinculada* GridDespesas = nullptr;
    QLabel* Label1 = nullptr;

protected:
    // The declared columns, and a grid that takes no input.
    void formataColunas() override;

private:
    DeclaracaoNivel declaracao() const;   // 18 fields by rows
};
