#pragma once
// Anexo 22A, the summary of the bimonthly budget execution report: a read-only sheet on five
// tabs, computed from the other annexes each time the window opens, in which the user types
// only the two balances of earlier years. "Gravar" stores the sheet for its report and the
// balances for the submission; closing the window stores the sheet once more, as plain
// numbers, after asking whether to save balances typed and not saved.
#include "FolhaAnexo22a.h"
#include "core/JanelaEntrada.h"

#include <QHash>

class QLineEdit;
class QTabWidget;
namespace comum { class CaixasMoeda; }

class frmAnexo22a : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo22a(QWidget* pai = nullptr);

    QTabWidget* SSTAB1 = nullptr;
    // Boxes of the sheet: the earlier exercises' balance (in the bimester, up to it) and the two
    // locked boxes of lines 61 and 64.
    QLineEdit *txt1a4 = nullptr, *txt1b4 = nullptr, *txtrreo5a = nullptr, *txtrreo6a = nullptr;

    // Fills the whole sheet from the tables, under one trap: a failure shows its box and
    // leaves the lines after it as they were.
    void carregadados();
    // The control that shows a cell of the sheet ("lblrreo1b(3)", "txt1a4").
    QWidget* celula(const QString& controle) const { return celulas_.value(controle); }
    const resumo::FolhaAnexo22a& folha() const { return folha_; }

protected:
    void aoFechar() override;

private:
    void montaJanela();
    QWidget* montaSecao(const resumo::Secao22a& secao, QWidget* pagina);
    void mostraFolha();
    // True when both tables were written.
    bool Gravar();

    resumo::FolhaAnexo22a folha_;
    QHash<QString, QWidget*> celulas_;
    comum::CaixasMoeda* caixas_ = nullptr;
    int legendas_ = 0;
};
