#pragma once
// Anexo 02 (expenditure by function and sub-function) is never typed: it is rebuilt from the
// bimester's Anexo 01 expenditure rows, and frmAnexo02 shows it read-only.
#include "core/GradeTabela.h"
#include "core/JanelaEntrada.h"
#include "platform/db/Banco.h"

#include <QString>
#include <memory>

class QLabel;
namespace plataforma::ui { class GradeNaoVinculada; }

// Replaces the bimester's rows of tabDespFuncMovimento by the grouped sums of its expenditure
// rows (comum::ReescreveAnexo02: type "1" for every modality but "91", type "2" for "91"). All
// or nothing: a failure is reported ("Erro ao tentar carregar formulário.") and leaves the
// previous rows as they were. Returns whether the rebuild was written.
bool RecriaAnexo02(const plataforma::db::Banco& banco, const QString& bimReferencia);

class frmAnexo02 : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo02(QWidget* pai = nullptr);

    plataforma::ui::GradeNaoVinculada* GridDespesas = nullptr;
    QLabel* Label1 = nullptr;

    void FormataGrid();
    void PreencheGrid();

private:
    DeclaracaoNivel declaracao() const;

    std::unique_ptr<GradeTabela> anexo02_;   // MatrizAnexo02: 18 fields by rows
};
