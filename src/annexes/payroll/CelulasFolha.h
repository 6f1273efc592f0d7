#pragma once
// Cell rules the staff register and the payroll share: the CPF cell (digits only, shown with its
// mask, stored as its eleven digits) and the dd/mm/yyyy typing aid.
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class GradeTabela;
class QWidget;
struct ContextoOrgao;
namespace plataforma::ui { class GradeNaoVinculada; }

// KeyPress of a CPF cell: Backspace, Enter and the digits; nothing else.
void TeclaCpf(int& tecla);
// BeforeCellCommit of a CPF cell: whatever was pasted keeps only its digits (a CPF pasted with
// its mask becomes the eleven digits).
void SoDigitosNaCelula(plataforma::ui::GradeNaoVinculada* grade, int coluna);
// The CPF as it is stored: the digits of a masked CPF; anything else as it stands.
QString CpfGuardado(const QString& celula);
// SQL giving column `coluna`'s CPF with the mask when it holds eleven digits, and as it is
// stored otherwise (so a row with an odd CPF can still be found and deleted).
QString CpfComMascaraSql(const QString& coluna);

// A code typed in cell `coluna` of the current row, looked up by `sql` with `valores` bound:
// found, the query's fields go into the cells `destinos` in order; missing, the information box
// `aviso`, every cell of `destinos` is emptied and the cell keeps the cursor. A failure shows
// MensagemErro with `erro`. False when the code was missing.
bool ConfereCodigo(const ContextoOrgao& contexto, plataforma::ui::GradeNaoVinculada* grade, int coluna, const QString& sql,
                   const QList<plataforma::db::Valor>& valores, const QString& aviso, const QList<int>& destinos,
                   const QString& erro);

// The lookup of a code table (narrowed to `bimestre` when given) under `titulo`, as its cell button
// opens it: the row chosen, or nothing when it was closed without a choice.
struct Escolhido {
    QString codigo, descricao, selecionado;
};
std::optional<Escolhido> EscolheNaConsulta(QWidget* pai, const QString& tabela, const QString& titulo,
                                           const QString& bimestre = {});

// KeyPress of a date cell typed as dd/mm/yyyy: the apostrophe and all but digits, "-", Enter and
// Delete are dropped, and when the cell holds 2 or 5 characters "/" is appended first.
void TeclaDataDigitada(plataforma::ui::GradeNaoVinculada* grade, int& tecla);

// How a payroll cell filters its keys.
enum class TeclasDaCelula {
    Cpf,            // TeclaCpf
    Numero,         // TeclaNumero
    Data,           // TeclaData
    DataDigitada,   // TeclaDataDigitada
};
// KeyPress of a payroll grid: Backspace passes; each listed column filters its keys as given,
// every other column drops only the apostrophe.
std::function<void(int& tecla)> TeclasDaFolha(plataforma::ui::GradeNaoVinculada* grade,
                                              const QList<std::pair<int, TeclasDaCelula>>& colunas);

// The payroll windows' grid as declared, with the styles they paint ("Cinza", "Amarelo") and the
// first `colunasFixas` columns kept in view when it scrolls.
void FormataGradeDaFolha(GradeTabela& folha, int colunasFixas);
