#pragma once
// The one import window of 32 annexes. The menu hands it the annex number (setAnexo) and may
// set its caption; the user picks a text file, the window tests its header against the annex,
// the open bimester and body, counts its lines, and its import button runs the annex's layout.
#include "core/Janelas.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmImpAnexoGenerico : public QDialog, public ImportadorDeAnexo {
    Q_OBJECT
public:
    explicit frmImpAnexoGenerico(QWidget* pai = nullptr);

    QLineEdit* txtLinhas = nullptr;
    QPushButton *cmdAbrir = nullptr, *cmdOk = nullptr, *cmdFechar = nullptr, *cmdAjuda = nullptr;
    QLabel *lblNomeArquivo = nullptr, *lblParcial = nullptr, *Label2 = nullptr, *lblTotal = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The annex; the menu hands its number as text.
    int Tag = 0;
    void setAnexo(const QString& anexo) override { Tag = anexo.toInt(); }

    void cmdAbrir_Click();
    void cmdOk_Click();
    // The kind test: the header's positions 2-11 against "ANEXO" and the annex in two digits.
    bool CriticaAnexo() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // While a file is counted or imported no button acts and the window does not close.
    void ocupa(bool sim);
    void progresso(int linha, int total);
    void repinta(bool agoraMesmo);
    QString palavra() const;

    bool ocupado_ = false;
    int totalLinhas_ = 0;
    QString linhaCabecalho_;
    qint64 ultimaPintura_ = 0;
};
