#pragma once
// Anexo 12, tax revenue and health expenditure (layout data/statements/anexo12.json): the
// catalogue's lines in four fixed-line grids and three boxes, with the participation of own
// health expenditure in net tax revenue. Bodies whose code begins with a capital "P" use the
// municipal catalogue (15 revenue lines), the others the general one (14, the layout's variant
// "outrosOrgaos"), every later line numbered one lower. Editing changes only the window's
// figures; "&Gravar" and every close store the whole bimester in one transaction.
//
// The form's own rules: the first opening of a bimester stores its zero lines before anything is
// shown; each line's percentage and the participation percentage (saude::PercentuaisAnexo12, on
// the model); a typed value is shown as money and typing goes on at the next line's first
// value; each grid opens on its first line that takes typing.
#include "annexes/comum/Demonstrativo.h"
#include "annexes/comum/LinhasAnexo12.h"

class QLabel;
class QLineEdit;

namespace saude {
// The percentage column of every line and the participation percentage, on the statement's
// figures (value columns Inicial, previsao, ateoBimestre, RPNP and porcentagem, 0 to 4):
// revenue lines realised over the updated forecast, lines by nature realised plus RPNP over the
// updated appropriation, own expenditure over its line 1 and lines by subfunction over their
// total line 8 (each only while the realised amount of that line is not zero), 0 otherwise.
// Then, while the net tax revenue is above zero, the participation: own expenditure (realised
// plus RPNP of line 8) less the restos cancelled, over that revenue. A divisor that sums to zero
// throws, and so does a cancelled amount that is no money.
void PercentuaisAnexo12(comum::ModeloDemonstrativo& m, const comum::NumeracaoAnexo12& l);
}  // namespace saude

class frmAnexo12 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo12(QWidget* pai = nullptr);

    // Revenue, expenditure by nature, own expenditure, expenditure by subfunction.
    plataforma::ui::GradeNaoVinculada *GridRecSaude = nullptr, *Griddesp = nullptr, *GriddespPropia = nullptr,
                                      *GridDespFuncao = nullptr;
    // Restos a pagar of own health expenditure: inscribed in earlier exercises, cancelled in
    // the year (f), with their captions; and the participation percentage, written only by the
    // program.
    QLineEdit *txtrpa = nullptr, *txtrpb = nullptr;
    QLabel *lblrpa = nullptr, *lblrpb = nullptr;
    QLineEdit* txtpocentagem = nullptr;

    // The table behind each grid: entry k is grid row k, holding grupo, descricao, Inicial,
    // previsao, ateoBimestre, RPNP, porcentagem and campo.
    const MatrizLinhas &MatrizRecSaude, &Matrizdesp, &MatrizdespPropia, &MatrizDespFuncao;

    // Whether the body uses the municipal catalogue: its code begins with a capital "P".
    bool municipal() const { return linhas_.receita == 15; }
    // "&Gravar": commits the grids' pending rows, then stores the whole bimester. True when stored.
    bool gravar() { return Gravar(); }

protected:
    void carregaLinhas() override;
    bool regra(const QString& nome) override;
    void aposEditar(plataforma::ui::GradeNaoVinculada* grade, int coluna) override;

private:
    void abreNaPrimeiraDigitavel();

    comum::NumeracaoAnexo12 linhas_;
};
