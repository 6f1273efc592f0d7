#pragma once
// Second page of the set-up wizard: finds the previous year's installation, lists the bodies
// set up there and lets the user tick those to bring over, or choose to register another
// body instead.
#include "core/Grades.h"
#include "platform/db/Banco.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
namespace plataforma::ui { class GradeNaoVinculada; }

class frmImportaConfiguracao : public QDialog {
    Q_OBJECT
public:
    explicit frmImportaConfiguracao(QWidget* pai = nullptr);

    QPushButton *cmdOk = nullptr, *cmdSair = nullptr, *cmdVoltar = nullptr;
    QRadioButton* optImporta = nullptr;
    QRadioButton* optRegistra = nullptr;
    plataforma::ui::GradeNaoVinculada* grdOrgaos = nullptr;

    // Rows from 1, columns from 1: [1] ticked (true) or empty, [2] code, [3] name, [4] folder.
    QList<QList<QVariant>> Matriz;
    QString CaminhoBanco;  // the previous installation's catalogue, empty when none was found

    void FormataGrid();
    void VerificaInstalacao();
    bool AbreBanco2006(const QString& caminho);
    void carregaGridOrgaos();
    void Seleciona();

private:
    QString SelecionaBancoDados();
    void cmdOk_Click();

    plataforma::db::Banco banco2006_;
};
