#pragma once
// The import layouts window: the user picks an annex and its layout document opens, read-only,
// with the desktop's application for it. No menu opens it (the menu item shows a notice).
#include <QDialog>
#include <QList>

class QGroupBox;
class QPushButton;
class QRadioButton;

class frmLayoutArquivos : public QDialog {
    Q_OBJECT
public:
    explicit frmLayoutArquivos(QWidget* pai = nullptr);

    QGroupBox* Frame1 = nullptr;
    QList<QRadioButton*> opcoes;  // optAnexo1R … optAnexo42, in the order of DocumentosLayout()
    QPushButton* cmdExibir = nullptr;
    QPushButton* cmdFechar = nullptr;

    void cmdExibir_Click();
    // The documents no option names, each opened on its own.
    void AbreLayoutAnexo1Receita();
    void AbreLayoutAnexo1Despesa();
    void AbreLayoutAnexo2();
    void AbreLayoutAnexo13();
    void AbreLayoutAnexo14();
    void AbreLayoutAnexo23();
    void AbreLayoutAnexo25();
    void AbreLayoutAnexo27();
    void AbreLayoutAnexo38();

private:
    void abreAvulso(int indice);
};
