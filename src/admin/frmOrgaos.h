#pragma once
// The bodies set up on this computer: choose the one to work with, or set up a new one
// picked from the court's catalogue. Choosing sets PastaOrgao, PastaDados and CodigoOrgao.
#include <QDialog>

class QListWidget;
class QPushButton;

class frmOrgaos : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its load (which opens the body lookup at once when no body
    // is set up yet).
    explicit frmOrgaos(QWidget* pai = nullptr);

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;  // "&Novo"
    QPushButton* Command2 = nullptr;  // "&OK"
    QPushButton* Command3 = nullptr;  // "&Excluir"

    // Sets up the pending body, if any, and chooses the selected one.
    void Command2_Click();
    // Adds the catalogue body whose Orgaos.Codigo is `codigo` as the pending new body.
    void AbreRegistro(const QString& codigo, const QString& nome, const QString& sigla, const QString& extra);
    bool pendente() const { return pendente_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    void Novo();
    void Excluir();
    // The catalogue row of a set-up body, by its name; false when the name is not set up.
    bool orgaoConfigurado(const QString& nome, QString* codigo = nullptr, QString* pasta = nullptr) const;
    void configuraPendentes();

    bool pendente_ = false;
};
