#pragma once
// The configuration window: the open body's record and its three responsible persons of the
// open bimester, the choice of another body, and the first record of a new body.
#include <QDialog>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class PainelResponsavel;
class BancoAnterior;

class frmConfSistema : public QDialog {
    Q_OBJECT
public:
    explicit frmConfSistema(QWidget* pai = nullptr);
    ~frmConfSistema() override;

    // Outside the tabs.
    QLineEdit *txtCod = nullptr, *txtOrgao = nullptr;   // the body's code and name
    QPushButton* cmdLoc = nullptr;
    QCheckBox* chkBackup = nullptr;
    QPushButton *cmdImportar = nullptr, *cmdAplicarConf = nullptr, *cmdFechar = nullptr, *cmdAjuda = nullptr;
    QTabWidget* TabConf = nullptr;
    // Tab 0: the body.
    QLineEdit *txtCGC, *txtEndereco, *txtComplemento, *txtBairro, *txtCidade, *txtCEP;
    QComboBox* cmbUF;
    // Tab 1: the head of the body.
    QLineEdit *txtINome, *txtICPF, *txtIRG, *txtIEmail, *txtITelefone, *txtICelular, *txtILogradouro,
        *txtIComplemento, *txtIBairro, *txtICidade, *txtICEP;
    QComboBox *cmbFuncao, *txtIUF;
    // Tab 2: the person who fills in the data.
    QLineEdit *txtPNome, *txtPFuncao, *txtPCPF, *txtPRG, *txtPEmail, *txtPTelefone, *txtPCelular, *txtPLogradouro,
        *txtPComplemento, *txtPBairro, *txtPCidade, *txtPCEP;
    QComboBox* txtPUF;
    // Tab 3: the accountant.
    QLineEdit *txtcNome, *txtCProfissao, *txtCCpf, *txtCRG, *txtCData_Nascimento, *txtCEmail, *txtCTelefone,
        *txtCCelular, *txtCLogradouro, *txtCComplemento, *txtCBairro, *txtCCidade, *txtCCEP;
    QComboBox *cmbEstadoCivil, *txtCUF;
    // Tab 4: invoice integration.
    QCheckBox* chkSet = nullptr;
    // Tab 5: RREO / RGF receipt paths (hidden from the user).
    QLineEdit *txtArquivoComprovacaoREL, *txtArquivoComprovacaoRGF;
    QPushButton *cmdArquivoREL, *cmdArquivoRGF;
    QLabel *lblExisteREL, *lblExisteRGF, *lblCaminhoREL, *lblCaminhoRGF;

    void LabelsVisiveis();
    // Runs the checks; false (after its box) when something is missing or wrong.
    bool ConfiguracaoValida();
    // Writes the record and the open bimester's persons in one transaction; false when
    // nothing was written (the box says why).
    // With `comIntegracao` (the save button) the invoice-integration switch is written in the
    // same transaction; closing the window does not store it.
    bool GravaConfiguracao(bool comIntegracao = false);
    void cmdAplicarConf_Click();
    void cmdLoc_Click();
    // The import of the previous installation's record and responsible persons.
    void cmdImportar_Click();
    // The previous installation's database as this window finds it (its default folder can be
    // pointed elsewhere).
    BancoAnterior& bancoAnterior() { return *anterior_; }

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void CarregaConfiguracao();
    void LimpaConfiguracao();
    // The three persons of the bimester, one tab each (CarregaResponsavelInformacao,
    // …Preenchimento, …Contabilidade of the Parts, one routine).
    void CarregaResponsaveis(const QString& bim);
    void escolheArquivo(QLineEdit* caixa);
    void saiCgc();
    void removeOrgaoCriado();
    // The codes of the bodies set up on this machine (the catalogue's OrgaosCad).
    static QStringList OrgaosCadastrados();

    std::unique_ptr<BancoAnterior> anterior_;
    PainelResponsavel *pessoaInformacao_ = nullptr, *pessoaPreenchimento_ = nullptr, *pessoaContabilidade_ = nullptr;
    QString CodigoOrgaoAoAbrir;
    // The body folder this window made for a body it set up, so that abandoning that set-up
    // removes only what the window itself created.
    QString pastaCriadaAqui_;
    QString codigoCriadoAqui_;
    // The body this window registered in the machine's catalogue (through the body list), so
    // that the first body set up on the machine is told apart from one added beside others.
    QString cadastradoAqui_;
    // The open bimester is the first or the fifth, which carry no RGF receipt.
    bool semRgf_ = false;
    // The window last lost the activation to a window that is not one of its own boxes.
    bool voltaDeOutraJanela_ = false;
};
