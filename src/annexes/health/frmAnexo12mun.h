#pragma once
// The older, semester layout of the Anexo 12 health statement (layout
// data/statements/anexo12mun.json): 44 numbered lines of four money boxes each (initial, updated,
// realised up to the semester, percentage) on five tabs, with the totals in value labels. It
// stores into tabAnexo12Movimento under its own numbering: campos 1 to 44, 46 (the fifth tab's
// total) and 47 (the compensation of cancelled payables). No menu opens it; its values reach the
// database only through "&Gravar" (closing with values not saved asks first).
//
// Leaving a typed box formats the box last typed in (ControleAtual) and recomputes every total
// (SomaCampos: the layout's formulas, then the main percentages); some boxes and labels also
// recompute a percentage whenever their text changes. A change is raised only when a text really
// changes, which ends the nested recomputations.
#include "annexes/comum/Demonstrativo.h"

#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
namespace comum { class RotuloValor; }

class frmAnexo12mun : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo12mun(QWidget* pai = nullptr);
    ~frmAnexo12mun() override;

    QLabel* Label34 = nullptr;   // SSTab1 and cmdGravar are the base's

    // The control arrays: txti(n) for lines 1 to 44 and txta(n) for lines 23 to 30 (the a box
    // of those lines); other indexes hold null.
    std::array<QLineEdit*, 45> txti{};
    std::array<QLineEdit*, 31> txta{};
    QLineEdit* txtCompensacao = nullptr;

    // The boxes of line n (1 to 44), named "txt", n and the column letter (txt5a, Txt10b,
    // txt30c…); the a box of lines 23 to 30 is txta(n).
    QLineEdit* caixaI(int n) const { return txti.at(size_t(n)); }
    QLineEdit* caixaA(int n) const { return a_.at(size_t(n)); }
    QLineEdit* caixaB(int n) const { return b_.at(size_t(n)); }
    QLineEdit* caixaC(int n) const { return c_.at(size_t(n)); }
    // A box or value label by its name, without regard to letter case; null when there is none.
    QWidget* controle(const QString& nome) const;
    using Demonstrativo::controle;

    // Period headings of the realised columns.
    QLabel *lblateosem1 = nullptr, *lblateosem2 = nullptr, *lblateosem3 = nullptr, *lblateosem4 = nullptr,
           *Label67 = nullptr;
    // Totals and percentages, shown only (but for row 46, the fifth tab's total).
    comum::RotuloValor *lblprevinicrec = nullptr, *lbltotalrec_a = nullptr, *lbltotalrec_b = nullptr,
                       *lbltotalrec_c = nullptr;
    comum::RotuloValor *lblprevinicdesp = nullptr, *lbldescomSaude_b = nullptr, *lbldescomSaude_c = nullptr;
    std::array<comum::RotuloValor*, 2> lbldescomSaude_a{};
    comum::RotuloValor *lbldescomSaude_i = nullptr, *lbltotaldespropia = nullptr, *lblporcentpropia = nullptr;
    comum::RotuloValor *lbltotali = nullptr, *lbltotal_c = nullptr, *lbltotal_e = nullptr, *lblpercent_e = nullptr,
                       *lbllimite = nullptr;
    comum::RotuloValor *lbltotalDespPropia_i = nullptr, *lbltotalDespPropia_a = nullptr,
                       *lbltotalDespPropia_b = nullptr, *lbltotalDespPropia_c = nullptr;

    // The control in which a key was last typed on the form; null before the first key.
    QWidget* ControleAtual() const;
    // Formats the text of ControleAtual as money ("1234,5" -> "1.234,50"); an empty text
    // becomes "0,00", a text that is no number stays.
    void FormataCampoAtual();
    // Recomputes every computed line, total and main percentage from the boxes as they stand.
    void SomaCampos();
    // Loads the open bimester's rows into the boxes, then SomaCampos.
    void PreencheCampos();
    // What leaving the box does (also run directly when the subfunction total changes).
    void saiDe(QLineEdit* caixa);
    // "&Gravar": the whole bimester in one transaction; true when it was stored.
    bool gravar() { return Gravar(); }
    bool Gravar() override;

protected:
    // The main percentages of the recomputation, after the layout's formulas.
    bool regra(const QString& nome) override;

private:
    struct Regras;
    void pegaControles();
    void ligaEventos();
    // Runs a handler of the form; a failure (a sum beyond the money range) shows its box and
    // ends the handler, never the program.
    void protege(const std::function<void()>& passo);

    std::array<QLineEdit*, 45> a_{}, b_{}, c_{};
    QHash<QString, QWidget*> porNome_;            // lower-case name -> box or value label
    QHash<const QLineEdit*, std::shared_ptr<Regras>> regras_;
};
