#pragma once
// Third page of the set-up wizard: sets up, one after the other, every body ticked on the
// second page from the previous year's installation, and carries its data over. Each row
// turns green or red by the outcome.
#include "platform/db/Banco.h"

#include <QDialog>
#include <QList>
#include <QVariant>

class QLabel;
class QPushButton;
namespace plataforma::ui { class GradeNaoVinculada; }

class frmAssistentePag3 : public QDialog {
    Q_OBJECT
public:
    explicit frmAssistentePag3(QWidget* pai = nullptr);

    QPushButton *cmdConcluir = nullptr, *cmdVoltar = nullptr;
    QLabel* lblCopiando = nullptr;
    plataforma::ui::GradeNaoVinculada* grdOrgaos = nullptr;

    // Rows from 1: [1] code, [2] name, [3] folder.
    QList<QList<QVariant>> Matriz;

    void FormataGrid();
    // Takes the ticked rows of the second page's list.
    void CopiaMatriz(const QList<QList<QVariant>>& orgaos);
    void setFile(const QString& caminho);
    // Sets one body up from the previous installation; True when it was set up and its
    // data were carried over.
    bool ImportarDados(const QString& codigo, const QString& pasta);
    bool AbreBancoAtual(const QString& caminho, plataforma::db::Banco& banco);
    void DoImport();
    bool concluido() const { return concluido_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool montaOrgaoNovo(const QString& anterior, const QString& novo);
    // The name the page lists for a body code (the code when it lists none).
    QString nomeDoOrgao(const QString& codigo) const;

    QString caminhoCadastro_;
    bool iniciado_ = false;
    bool concluido_ = false;
};

// The body list of the import pages: the house look, the "Selecionar" check box column when
// asked, "Sigla" and "Orgão", no new-row line, and the styles "OK" (green) and "Error" (red)
// that tell a body's outcome.
void FormataGradeOrgaos(plataforma::ui::GradeNaoVinculada* grade, bool comSelecao, int larguraSigla);
