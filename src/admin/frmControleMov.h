#pragma once
// Bimester control: open the next bimester of the exercise, close the open one, reopen a
// closed one with a motive. The grid only displays: nothing typed into it is stored.
#include <QDialog>
#include <QList>
#include <QStringList>

class QLineEdit;
class QPushButton;
namespace plataforma::ui {
class GradeNaoVinculada;
}

class frmControleMov : public QDialog {
    Q_OBJECT
public:
    explicit frmControleMov(QWidget* pai = nullptr);

    plataforma::ui::GradeNaoVinculada* GridMovimento = nullptr;
    QPushButton *cmdNovo = nullptr, *cmdFecharMov = nullptr, *cmdReabrir = nullptr, *cmdAjuda = nullptr,
                *cmdFechar = nullptr;
    QLineEdit *txtDtAbertura = nullptr, *txtDtFechamento = nullptr, *txtDtReabertura = nullptr, *txtMotivo = nullptr;

    void done(int r) override;

private:
    void FormataColuna();
    void CarregaMovimentos();
    void Clique();
    void NovoMovimento();
    void FecharMovimento();
    void ReabrirMovimento();
    // The bimester of the grid's current row as stored (YYYYBB), or empty without a row.
    QString bimestreDaLinha() const;

    QList<QStringList> linhas_;  // per grid row (from 0 here): the five shown values
    QString BimReferenciaInicial;
};
