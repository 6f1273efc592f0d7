#pragma once
// Anexo 05, nominal result: 22 fixed lines of the open bimester with three balances each (31
// December 2010, the end of the previous bimester, the end of the open one), on two tabs of
// money boxes and labels. Leaving a box recomputes the computed lines (TotalizaDivida);
// "&Gravar" stores the 22 lines as one whole-bimester save.
#include "core/JanelaEntrada.h"

class QLabel;
class QLineEdit;
class QTabWidget;
namespace comum { class CaixasMoeda; }

class frmAnexo05 : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo05(QWidget* pai = nullptr);

    QTabWidget* SSTab1 = nullptr;
    // Column titles: (a), (b), (c) on the first tab and on the pension tab.
    QLabel *labTitulo_A = nullptr, *labTitulo_B = nullptr, *labTitulo_C = nullptr;
    QLabel *Label10 = nullptr, *Label5 = nullptr, *Label7 = nullptr;
    QLabel* lblesp = nullptr;   // over "(c - a)"
    // Line 9, line 21 and line 10 (the nominal result in the bimester and since January).
    QLabel *labTotal_A = nullptr, *labTotal_B = nullptr, *labTotal_C = nullptr;
    QLabel *labTotal_D = nullptr, *labTotal_E = nullptr, *labTotal_F = nullptr;
    QLabel *labResultado_Nominal_1 = nullptr, *labResultado_Nominal_2 = nullptr;
    QLineEdit* txt9c = nullptr;   // the goal, line 22
    // cmdgravar, cmdAjuda and cmdFechar are the base's.

    // The box or label that shows line `linha` (1 to 22) in column 0 (a), 1 (b) or 2 (c);
    // null where the line has none. Boxes are named txt<line><a|b|c>, on the pension tab with
    // the line number plus one (Txt12a holds line 11).
    QWidget* controle(int linha, int coluna) const;
    QWidget* ControleAtual() const;

    void CarregaValores();
    void TotalizaDivida();
    void FormataControleAtual();

private:
    void montaJanela();
    void defineTitulos();
    bool metaAberta();
    // "&Gravar"; true when the save completed.
    bool gravar();

    comum::CaixasMoeda* caixas_ = nullptr;
    QWidget* controles_[23][3] = {};
    // The window works on the body, database and bimester it opened with (contexto()).
    const plataforma::db::Banco& banco_;
    const QString& bim_;
};
