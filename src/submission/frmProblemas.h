#pragma once
// The problem list of a refused submission: one row per problem the checks found, in the
// order they found them, with the annex, the problem and how to solve it.
#include "Criticas.h"
#include "platform/report/ControleRelatorio.h"

#include <QDialog>
#include <QList>
#include <memory>

class QPushButton;
class QShowEvent;
class QTableWidget;

class frmProblemas : public QDialog {
    Q_OBJECT
public:
    explicit frmProblemas(QWidget* pai = nullptr);
    ~frmProblemas() override;

    QTableWidget* Grid = nullptr;
    QPushButton *cmdOk = nullptr, *cmdFechar = nullptr;
    std::unique_ptr<plataforma::relatorio::ControleRelatorio> rpt;

    // Lists the rows below those already listed; rows are never changed or sorted.
    void adicionaProblemas(const QList<LinhaProblema>& linhas);
    const QList<LinhaProblema>& problemas() const { return problemas_; }

    // "&Imprimir": rewrites tabProblemas with the listed rows and prints problemas.rpt with the
    // bimester and the body's name. A failure shows its box; the window stays open.
    void ImprimeProblemas();
    // Prints a text on the printer in a fixed-width font, 105 characters to a line.
    void Say(const QString& texto);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void ajustaTamanho();
    void ajustaAlturas();

    QList<LinhaProblema> problemas_;
};

// Shows the rows of a refused run in the problem window, modally over `pai`.
void MostraProblemas(const QList<LinhaProblema>& problemas, QWidget* pai);
