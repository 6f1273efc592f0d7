#pragma once
// Anexo 10, revenue from the sale of assets and the application of it: twelve fixed lines of
// the open bimester in money boxes on three tabs (revenue, its application, the balance still to
// apply). Every opening adds the bimester's Anexo 01 asset-sale revenue and investment
// expenditure onto the boxes, then shows the saved rows over them; leaving a box holds each
// liquidated value to its appropriation and recomputes the sums and balances (TotalizaDados);
// "&Gravar" stores the twelve lines as one whole-bimester save.
#include "core/JanelaEntrada.h"

#include <QHash>

class QLabel;
class QLineEdit;
class QTabWidget;
namespace comum { class CaixasMoeda; }

class frmAnexo10 : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo10(QWidget* pai = nullptr);

    QTabWidget* SSTab1 = nullptr;
    // The TOTAL rows of the first two tabs (not stored).
    QLabel *labTotal_A = nullptr, *labTotal_B = nullptr, *labTotal_Saldo1 = nullptr;
    QLabel *labTotal_C = nullptr, *labTotal_D = nullptr, *lbltotalf = nullptr, *labTotal_Saldo2 = nullptr;
    // cmdgravar, cmdAjuda and cmdFechar are the base's.

    // A box by its name ("txt1ace2", "txtefg6", "txtsaldo12"); null when the form has none.
    QLineEdit* caixa(const QString& nome) const { return caixas10_.value(nome); }
    QWidget* ControleAtual() const;

    void importaanexo1();
    void CarregaRegistros();
    void TotalizaDados();
    void FormataControleAtual();

private:
    void montaJanela();
    QWidget* controle(int id) const;
    // "&Gravar"; true when the save completed.
    bool gravar();

    comum::CaixasMoeda* caixas_ = nullptr;
    QHash<QString, QLineEdit*> caixas10_;
    // The window works on the body, database and bimester it opened with (contexto()).
    const plataforma::db::Banco& banco_;
    const QString& bim_;
};
