#pragma once
// The submission window: the annexes due in the open bimester, the folder that receives the
// file, and "&Gravar Informações", which runs the court's checks and, when they find nothing,
// builds the submission (GeracaoSubmissao) and shows its receipt; "&Recibo" shows the receipt
// of the file made again, without making the file again.
#include "GeracaoSubmissao.h"
#include "platform/report/ControleRelatorio.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

class frmGerarDisquete : public QDialog, public PainelGeracao {
    Q_OBJECT
public:
    explicit frmGerarDisquete(QWidget* pai = nullptr);
    ~frmGerarDisquete() override;

    QLabel* Label1 = nullptr;
    QLineEdit* txtArquivo = nullptr;  // the destination folder, always ending in a separator
    QPushButton* cmdArquivo = nullptr;
    QTableWidget* grd = nullptr;      // the annexes due; after a build, the rows written for each
    QLabel* lblStatus = nullptr;
    QPushButton* Command1 = nullptr;  // "&Gravar Informações"
    QPushButton* cmdRecibo = nullptr; // "&Recibo", shown once the file is at its destination
    QPushButton *cmdAjuda = nullptr, *cmdFechar = nullptr;
    QProgressBar* zlComp = nullptr;   // busy while the submission file is compressed
    std::unique_ptr<plataforma::relatorio::ControleRelatorio> rpt;
    GeracaoSubmissao geracao{*this};

    // "...": proposes the bimester's file name in the save dialog; the box takes the folder.
    void cmdArquivo_Click();
    // "&Gravar Informações": the checks, then the build when they found nothing.
    void Command1_Click();
    // "&Recibo": the receipt of the file already made and copied, produced again.
    void cmdRecibo_Click();

    // What the build shows and reads here.
    void status(const QString& texto) override;
    void MarcaAnexoGravado(int numero, qint32 quantidade) override;
    void mostraCompressao(bool visivel) override;
    QString destino() const override;
    plataforma::relatorio::ControleRelatorio& relatorio() override { return *rpt; }
    void arquivoCopiado() override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void CarregaListaAnexos();
    // While a run is under way neither button acts and the window does not close.
    void emExecucao(bool sim);

    bool executando_ = false;
    QString destinoDoArquivo_;  // where the file of this window's build was copied
};
