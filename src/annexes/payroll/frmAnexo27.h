#pragma once
// The education-fund payroll of the open bimester: one row per employment (registration number,
// CPF and link number), with its dates, the codes of the bimester's registers and five amounts
// accumulated up to the bimester.
#include "annexes/comum/JanelaLista.h"

class QLabel;
class QPushButton;
namespace plataforma::ui { class GradeNaoVinculada; }

class frmAnexo27 : public JanelaLista {
    Q_OBJECT
public:
    explicit frmAnexo27(QWidget* pai = nullptr);

    enum Coluna {
        ColId = 1, ColBimestre, ColMatricula, ColCpf, ColNome, ColVinculo, ColAdmissao, ColAfastamento, ColCodCargo,
        ColCargo, ColNivel, ColCodLotacao, ColLotacao, ColIngresso, ColSaida, ColSituacao, ColVencimento, ColVantagens,
        ColInss, ColIrrf, ColDescontos
    };

    plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;
    QPushButton* cmdImportar = nullptr;
    QLabel* Label2 = nullptr;

protected:
    // The two hidden key columns and the registration number stay when the grid scrolls.
    void formataColunas() override;
    // Read a page at a time.
    void listaLinhas() override;

private:
    // The grid's columns, declared once in the order of Coluna.
    static DeclaracaoNivel declaracao();
    void ligaEventos();
    // False when a code typed in the cell was refused (its box said so, the cell emptied).
    bool celulaEditada(int coluna);
    void cpfEditado();
    // A code typed in `coluna` looked up by `sql` (bound to the code and, for the bimester's
    // registers, the bimester): found, the query's fields go into `destinos`; missing, `aviso`
    // and every cell of `destinos` is emptied.
    bool confereCodigo(int coluna, const QString& codigo, const QString& sql, bool doBimestre, const QString& aviso,
                       const QList<int>& destinos);
    void botaoDaCelula(int coluna);
    void antesDeGravar(bool& cancelar);
    bool ExisteMatricula();
    static comum::ImportacaoDoAnterior importacao();
};
