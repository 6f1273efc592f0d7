#pragma once
// The carry-over of the previous year's vehicle fleet (Anexo 28): the four tables of
// acquisitions, cessions, leases and vehicles as they stood in the last bimester of the
// previous exercise become the rows of the first bimester of this one. The configuration
// window opens it after the first body of the machine is set up.
//
// The window also holds the per-annex carry-overs and the keyed-register carry-overs, which
// its button does not run and nothing in the program calls; they are built and can be called
// on their own, each with the path in txtArquivo.
#include "BancoAnterior.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmImpDados2003 : public QDialog {
    Q_OBJECT
public:
    explicit frmImpDados2003(QWidget* pai = nullptr);

    QLabel* lblNomeArquivo = nullptr;
    QLineEdit* txtArquivo = nullptr;
    QPushButton* cmdImportar = nullptr;
    QPushButton* cmdSair = nullptr;
    QListWidget* lstProgresso = nullptr;  // the success lines of the carry-overs

    // The previous installation's database of the open body (its default folder can be pointed
    // elsewhere before the window shows).
    BancoAnterior& bancoAnterior() { return anterior_; }
    bool AbreBanco2005();

    // Activation: the path is looked up again.
    void Form_Activate();
    void cmdImportar_Click();
    // The vehicle-fleet carry-over (its name keeps the number 27; it carries Anexo 28).
    void ImportaDados_Anexo27();
    // The tender of that process number, 0 when there is none (or after the error box).
    long BuscaIdLicitacao(const QString& numeroProcesso);
    // Only the file chooser.
    void SelecionaBanco();

    // The per-annex carry-overs.
    void ImportaDados_Anexo01();
    void ImportaDados_Anexo02();
    void ImportaDados_Anexo03();
    void ImportaDados_Anexo04();
    void ImportaDados_Anexo05();
    void ImportaDados_Anexo06();
    void ImportaDados_Anexo07();
    void ImportaDados_Anexo09();
    void ImportaDados_Anexo11();
    void ImportaDados_Anexo12Evolucao();
    void ImportaDados_Anexo14();
    void ImportaDados_Anexo15();
    void ImportaDados_Anexo16();
    void ImportaDados_Anexo17();
    void ImportaDados_Anexo18();
    void ImportaDados_Anexo21();
    void ImportaDados_Anexo22B();
    void ImportaDados_Anexo23();
    void ImportaDados_Anexo24();
    // Row by row, with new keys.
    void ImportaDados_Anexo13();
    void ImportaDados_Anexo25();
    void ImportaDados_Anexo26();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void executaMembro(const char* procedimento);
    void adicionaLinha(const QString& linha);
    void recarregaVeiculos();

    BancoAnterior anterior_;
    bool ativada_ = false;
    bool voltaDeOutraJanela_ = false;
};
