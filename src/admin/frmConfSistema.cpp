/*
 * Shows the configuration of the open body (address, three responsible persons, tax integration,
 * backup reminder) and lets the user change it or switch to another body. CarregaConfiguracao
 * fills the fields from the body's database at construction, after an import and after a change of
 * body. Choosing a body alters the shared working state at once, not on closing. Leaving goes
 * through done(), which checks the fields, may offer to delete a body created from this window,
 * and otherwise saves. It then compares the body with the one noted at opening and, when they
 * differ, shows the bimester's annexes and refreshes the menus.
 */
#include "frmConfSistema.h"

#include "RegistroOrgao.h"
#include "frmConfSistema_Responsavel.h"
#include "frmOrgaos.h"
#include "core/AnexosObrigatorios.h"
#include "core/Arquivos.h"
#include "core/Combos.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/frmAnexosdoBim.h"
#include "core/Menus.h"
#include "core/Mensagens.h"
#include "core/frmMenu.h"
#include "import/BancoAnterior.h"
#include "import/ImportaConfiguracao.h"
#include "platform/base/Caminhos.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/LimiteDeTexto.h"
#include "platform/ui/VoltaDeOutraJanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

using plataforma::Icone;
using plataforma::servicos;
using plataforma::ui::criaNomeado;

namespace {

// The federal units; "LU" is the court's own state.
const QStringList UnidadesFederativas = {
    QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
    QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("LU"),
    QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"),
    QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"),
    QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
    QStringLiteral("SE"), QStringLiteral("TO")};

// A limit of 0 sets no limit; it is used for the boxes that hold a body's name or a file path.
QLineEdit* caixa(QWidget* pai, const char* nome, int limite)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(QString::fromLatin1(nome));
    if (limite > 0) plataforma::ui::limitaTexto(c, limite);
    return c;
}

QComboBox* lista(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    // addItems selects the first entry of an empty list by itself; -1 undoes that, so no entry
    // looks chosen before one has been loaded.
    c->setCurrentIndex(-1);
    return c;
}

// The buddy makes the letter marked with & in the label move the focus to the field. The label
// gets the field's own parent, so both live and die with the tab page.
void linha(QFormLayout* f, const QString& rotulo, QWidget* campo)
{
    auto* l = new QLabel(rotulo, campo->parentWidget());
    l->setBuddy(campo);
    f->addRow(l, campo);
}

QString texto(const plataforma::db::Recordset& rs, const char* coluna)
{
    return rs.campo(QString::fromLatin1(coluna)).paraTexto();
}

// The digits put back into 00.000.000/0000-00 from the right; missing places stay blank.
QString mascaraCgc(const QString& digitos)
{
    const QString modelo = QStringLiteral("00.000.000/0000-00");
    QString r = modelo;
    // Digits are used up from the last one back: "12345678000195" gives "12.345.678/0001-95",
    // while "5678000195" leaves the first four places blank. Beyond fourteen digits, the leftmost
    // are dropped. With no digits d starts at -1 and every place becomes a space.
    int d = int(digitos.size()) - 1;
    for (int i = int(modelo.size()) - 1; i >= 0; --i)
        if (modelo.at(i) == u'0') r[i] = d >= 0 ? digitos.at(d--) : QChar(u' ');
    return r;
}
}  // namespace

// Builds the pages, then connects the signals, then loads. The load must come last because it
// writes into boxes that the pages and the three person panels have to create first. anterior_
// lives as long as the window and is handed to each import.
frmConfSistema::frmConfSistema(QWidget* pai)
    : QDialog(pai), anterior_(std::make_unique<BancoAnterior>(PerfilConfiguracao()))
{
    plataforma::ui::nomeiaJanela(this, "frmConfSistema", QStringLiteral("Configuração do Sistema"));

    auto* orgao = new QGroupBox(QStringLiteral("Órgão"), this);
    txtCod = caixa(orgao, "txtCod", 4);
    txtCod->setReadOnly(true);
    txtOrgao = caixa(orgao, "txtOrgao", 0);
    txtOrgao->setReadOnly(true);
    cmdLoc = criaNomeado<QPushButton>("cmdLoc", QStringLiteral("..."), orgao);
    auto* lo = new QHBoxLayout(orgao);
    auto* rotCod = new QLabel(QStringLiteral("&Código:"), orgao);
    rotCod->setBuddy(txtCod);
    lo->addWidget(rotCod);
    lo->addWidget(txtCod);
    lo->addWidget(cmdLoc);
    lo->addWidget(txtOrgao, 1);
    // Tab goes as the row reads: code, body button, name (the name box is made before the button).
    QWidget::setTabOrder(txtCod, cmdLoc);
    QWidget::setTabOrder(cmdLoc, txtOrgao);

    TabConf = criaNomeado<QTabWidget>("TabConf", this);

    auto* t0 = new QWidget(TabConf);
    auto* f0 = new QFormLayout(t0);
    // The member is assigned inside the call. The box must be a child of this page, because
    // LimpaConfiguracao finds the line edits to clear by searching the page.
    linha(f0, QStringLiteral("C&GC:(*)"), txtCGC = caixa(t0, "txtCGC", 20));
    linha(f0, QStringLiteral("&Endereço:"), txtEndereco = caixa(t0, "txtEndereco", 100));
    linha(f0, QStringLiteral("C&omplemento:"), txtComplemento = caixa(t0, "txtComplemento", 30));
    linha(f0, QStringLiteral("&Bairro:"), txtBairro = caixa(t0, "txtBairro", 30));
    linha(f0, QStringLiteral("Ci&dade:"), txtCidade = caixa(t0, "txtCidade", 50));
    linha(f0, QStringLiteral("CE&P:"), txtCEP = caixa(t0, "txtCEP", 10));
    linha(f0, QStringLiteral("&U.F.:"), cmbUF = lista(t0, "cmbUF", UnidadesFederativas));
    TabConf->addTab(t0, QStringLiteral("Dados do Órgão"));

    const QStringList funcoes = {QStringLiteral("GOVERNADOR"),          QStringLiteral("PREFEITO"),
                                 QStringLiteral("PRESIDENTE DE CÂMARA"), QStringLiteral("SECRETÁRIO"),
                                 QStringLiteral("PRESIDENTE DE ÓRGÃO"),  QStringLiteral("DIRETOR DE ÓRGÃO")};
    const QStringList estadosCivis = {QStringLiteral("Casado (a)"), QStringLiteral("Divorciado (a)"),
                                      QStringLiteral("Separado (a) Judicialmente"), QStringLiteral("Viúvo (a)"),
                                      QStringLiteral("Solteiro (a)")};
    using C = CampoPessoa;
    // Each row starts with the address of a member pointer, through which the rest of this class
    // reaches the panel's box, followed by object name, label, field name and length limit, which
    // is 0 for lists. Kind and list entries come last where needed. A row dropped here would leave
    // its member without a box for ConfiguracaoValida to read.
    pessoaInformacao_ = new PainelResponsavel(
        QStringLiteral("tabResponsavelInformacao"),
        {{&txtINome, "txtINome", "Nome:(*)", "Nome", 100},
         {&cmbFuncao, "cmbFuncao", "F&unção:", "Funcao", 0, C::Texto, funcoes},
         {&txtICPF, "txtICPF", "C&PF:(*)", "CPF", 14, C::Cpf},
         {&txtIRG, "txtIRG", "R&G:", "ID", 10},
         {&txtIEmail, "txtIEmail", "E-&Mail:", "Email", 60},
         {&txtITelefone, "txtITelefone", "&Telefone:(*)", "Telefone", 10},
         {&txtICelular, "txtICelular", "Ce&lular:", "Celular", 10},
         {&txtILogradouro, "txtILogradouro", "Ende&reço:", "Logradouro", 100},
         {&txtIComplemento, "txtIComplemento", "C&omplemento:", "Complemento", 30},
         {&txtIBairro, "txtIBairro", "&Bairro:", "Bairro", 30},
         {&txtICidade, "txtICidade", "Ci&dade:", "Cidade", 50},
         {&txtICEP, "txtICEP", "C&EP:", "CEP", 10},
         {&txtIUF, "txtIUF", "U.F.:", "UF", 0, C::Texto, UnidadesFederativas}},
        TabConf);
    TabConf->addTab(pessoaInformacao_, QStringLiteral("Dirigente do Orgão"));
    // The function is typed freely here, up to 50 characters, whereas the previous panel offers
    // the fixed list.
    pessoaPreenchimento_ = new PainelResponsavel(
        QStringLiteral("tabResponsavelPreenchimento"),
        {{&txtPNome, "txtPNome", "Nome:(*)", "Nome", 100},
         {&txtPFuncao, "txtPFuncao", "F&unção:", "Funcao", 50},
         {&txtPCPF, "txtPCPF", "C&PF:(*)", "CPF", 14, C::Cpf},
         {&txtPRG, "txtPRG", "R&G:", "ID", 10},
         {&txtPEmail, "txtPEmail", "E-&Mail:", "Email", 60},
         {&txtPTelefone, "txtPTelefone", "&Telefone:(*)", "Telefone", 10},
         {&txtPCelular, "txtPCelular", "Ce&lular:", "Celular", 10},
         {&txtPLogradouro, "txtPLogradouro", "Ende&reço:", "Logradouro", 100},
         {&txtPComplemento, "txtPComplemento", "C&omplemento:", "Complemento", 30},
         {&txtPBairro, "txtPBairro", "&Bairro:", "Bairro", 30},
         {&txtPCidade, "txtPCidade", "Ci&dade:", "Cidade", 50},
         {&txtPCEP, "txtPCEP", "C&EP:", "CEP", 10},
         {&txtPUF, "txtPUF", "U.F.:", "UF", 0, C::Texto, UnidadesFederativas}},
        TabConf);
    TabConf->addTab(pessoaPreenchimento_, QStringLiteral("Resp. pelo Preenchimento"));
    // Rows cannot be copied blindly between panels: the R&G box uses the field name "RG" here and
    // "ID" in the other two. The birth date and the marital status exist only in this panel.
    pessoaContabilidade_ = new PainelResponsavel(
        QStringLiteral("tabResponsavelContabilidade"),
        {{&txtcNome, "txtcNome", "Nome:(*)", "Nome", 100},
         {&txtCProfissao, "txtCProfissao", "&Profissão", "Profissao", 50},
         {&txtCCpf, "txtCCpf", "CPF:(*)", "CPF", 14, C::Cpf},
         {&txtCRG, "txtCRG", "R&G:", "RG", 10},
         {&txtCData_Nascimento, "txtCData_Nascimento", "&Data Nascimento:(*)", "Data_Nascimento", 0, C::Data},
         {&cmbEstadoCivil, "cmbEstadoCivil", "Estado Ci&vil(*)", "Estado_Civil", 0, C::Texto, estadosCivis},
         {&txtCEmail, "txtCEmail", "E-&Mail:", "Email", 60},
         {&txtCTelefone, "txtCTelefone", "&Telefone:(*)", "Telefone", 10},
         {&txtCCelular, "txtCCelular", "Celular:", "Celular", 10},
         {&txtCLogradouro, "txtCLogradouro", "Ende&reço:(*)", "Logradouro", 100},
         {&txtCComplemento, "txtCComplemento", "C&omplemento:", "Complemento", 30},
         {&txtCBairro, "txtCBairro", "&Bairro:(*)", "Bairro", 30},
         {&txtCCidade, "txtCCidade", "Cidad&e:(*)", "Cidade", 50},
         {&txtCCEP, "txtCCEP", "CEP:(*)", "CEP", 10},
         {&txtCUF, "txtCUF", "&U.F.:(*)", "UF", 0, C::Texto, UnidadesFederativas}},
        TabConf);
    TabConf->addTab(pessoaContabilidade_, QStringLiteral("Resp. pela Contabilidade"));

    auto* t4 = new QWidget(TabConf);
    auto* v4 = new QVBoxLayout(t4);
    chkSet = criaNomeado<QCheckBox>(
        "chkSet",
        QStringLiteral("Desejo integrar o Tuvo ao sistema de autenticação de notas fiscais da "
                       "Secretaria da Fazenda do Estado."),
        t4);
    v4->addWidget(chkSet);
    v4->addWidget(new QLabel(QStringLiteral("Entenda a integração:"), t4));
    for (const QString& p :
         {QStringLiteral("1) A integração permite que o Tuvo busque automaticamente o código autenticador das notas "
                         "fiscais de venda durante a digitação ou a importação do Anexo 14, conforme decreto "
                         "estadual."),
          QStringLiteral("2) Para esta integração é necessário que o usuário tenha conexão de internet durante a "
                         "importação e/ou digitação dos dados."),
          QStringLiteral("3) A busca do código autenticador funcionará apenas para os registros que ainda não tenham "
                         "esta informação, se for necessário alguma alteração o usuário terá que executá-la da mesma "
                         "forma que altera os outros campos do registro.")}) {
        auto* l = new QLabel(p, t4);
        l->setWordWrap(true);
        v4->addWidget(l);
    }
    v4->addStretch();
    TabConf->addTab(t4, QStringLiteral("Integração SEFAZ"));

    auto* t5 = new QWidget(TabConf);
    // The object name is used by the code: CarregaResponsaveis looks the group up by it and uses
    // the result directly, so both places must change together.
    auto* quadro = criaNomeado<QGroupBox>(
        "fraComprovacao", QStringLiteral("Tipos de arquivos possíveis (DOC,PDF,JPG,JPEG):"), t5);
    auto* g5 = new QGridLayout(quadro);
    txtArquivoComprovacaoREL = caixa(quadro, "txtArquivoComprovacaoREL", 0);
    txtArquivoComprovacaoRGF = caixa(quadro, "txtArquivoComprovacaoRGF", 0);
    cmdArquivoREL = criaNomeado<QPushButton>("cmdArquivoREL", QStringLiteral("..."), quadro);
    cmdArquivoRGF = criaNomeado<QPushButton>("cmdArquivoRGF", QStringLiteral("..."), quadro);
    lblCaminhoREL = new QLabel(QStringLiteral("Caminho Arq.RREO:"), quadro);
    lblCaminhoRGF = new QLabel(QStringLiteral("Caminho Arq.RGF:"), quadro);
    lblExisteREL =
        criaNomeado<QLabel>("lblExisteREL", QStringLiteral("Existe um arquivo gravado"), quadro);
    lblExisteRGF =
        criaNomeado<QLabel>("lblExisteRGF", QStringLiteral("Existe um arquivo gravado"), quadro);
    // Both notes stay hidden until CarregaResponsaveis finds stored file contents.
    lblExisteREL->hide();
    lblExisteRGF->hide();
    g5->addWidget(lblCaminhoREL, 0, 0);
    g5->addWidget(txtArquivoComprovacaoREL, 0, 1);
    g5->addWidget(cmdArquivoREL, 0, 2);
    g5->addWidget(lblExisteREL, 1, 1);
    g5->addWidget(lblCaminhoRGF, 2, 0);
    g5->addWidget(txtArquivoComprovacaoRGF, 2, 1);
    g5->addWidget(cmdArquivoRGF, 2, 2);
    g5->addWidget(lblExisteRGF, 3, 1);
    (new QVBoxLayout(t5))->addWidget(quadro);
    // The order of the tabs is part of the logic. This one must keep index 5, which is written out
    // wherever it is hidden, and ConfiguracaoValida sends the user to tabs 0 to 3 by number.
    TabConf->addTab(t5, QStringLiteral("RREO / RGF"));

    chkBackup = criaNomeado<QCheckBox>(
        "chkBackup", QStringLiteral("Ao sair do Tuvo perguntar se Backup deve ser feito"), this);
    // The starting value when nothing is loaded over it: CarregaConfiguracao returns before
    // setting this box if no database is open or the body's record has just been created.
    chkBackup->setChecked(true);
    cmdImportar =
        criaNomeado<QPushButton>("cmdImportar", QStringLiteral("&Importar dados de configuração do Tuvo 2010"), this);
    // Alt+N is the save's on every tab: the name boxes of the three responsible persons give up
    // the letter they would share with it.
    cmdAplicarConf = criaNomeado<QPushButton>("cmdAplicarConf", QStringLiteral("Salvar Co&nfiguração"), this);
    cmdFechar = criaNomeado<QPushButton>("cmdFechar", QStringLiteral("&Fechar"), this);
    cmdAjuda = criaNomeado<QPushButton>("cmdAjuda", QStringLiteral("&Ajuda"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(new QLabel(QStringLiteral("(*) Campos Obrigatórios"), this));
    botoes->addStretch();
    for (auto* b : {cmdImportar, cmdAplicarConf, cmdFechar, cmdAjuda}) botoes->addWidget(b);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(orgao);
    geral->addWidget(TabConf, 1);
    geral->addWidget(chkBackup);
    geral->addLayout(botoes);

    connect(cmdLoc, &QPushButton::clicked, this, [this] { cmdLoc_Click(); });
    connect(cmdAplicarConf, &QPushButton::clicked, this, [this] { cmdAplicarConf_Click(); });
    connect(cmdImportar, &QPushButton::clicked, this, [this] { cmdImportar_Click(); });
    // QDialog turns close() into reject(), and that calls the done() override, so this button also
    // checks and saves.
    connect(cmdFechar, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(10001); });
    connect(cmdArquivoREL, &QPushButton::clicked, this, [this] { escolheArquivo(txtArquivoComprovacaoREL); });
    connect(cmdArquivoRGF, &QPushButton::clicked, this, [this] { escolheArquivo(txtArquivoComprovacaoRGF); });
    // editingFinished comes when Enter is pressed or the focus leaves, not at each key, so the
    // mask does not disturb the typing.
    connect(txtCGC, &QLineEdit::editingFinished, this, [this] { saiCgc(); });
    // Connected after the last addTab, since adding the first page already changes the current
    // tab, and after the panel that creates txtPNome.
    connect(TabConf, &QTabWidget::currentChanged, this, [this](int t) {
        if (t == 5 && txtPNome->text().isEmpty())
            servicos().dialogos().mensagem(
                QStringLiteral(" Para informar RREO e ou RGF o Resp. pelo preenchimento tem que ter sido informado, se "
                               "você acabou de fazer isso feche a tela e entre novamente."),
                TituloPrograma(), Icone::Nenhum);
    });

    // Load.
    CentralizaForm(this);
    // Must precede the load: CarregaResponsaveis enables the group again when it finds a record of
    // the person who fills in.
    quadro->setEnabled(false);
    // done() compares the working state with this code to learn whether the user moved to another
    // body.
    CodigoOrgaoAoAbrir = estado().CodigoOrgao;
    CarregaConfiguracao();
    LabelsVisiveis();
    // Tested after the load, because CarregaConfiguracao may itself set BimReferencia for a new
    // body. Only the exact value "201101" enables the import.
    cmdImportar->setEnabled(estado().BimReferencia == QStringLiteral("201101"));
    TabConf->setTabVisible(5, false);
}

// Defined here, where the full type BancoAnterior is known, because the unique_ptr needs it to
// delete the object.
frmConfSistema::~frmConfSistema() = default;

void frmConfSistema::cmdImportar_Click()
{
    // The callback lets the import refresh the fields, so that values it has written to the
    // database appear without reopening the window.
    ImportaConfiguracaoAnterior(*anterior_, [this] { CarregaConfiguracao(); });
}

void frmConfSistema::showEvent(QShowEvent* e)
{
    // Every showing starts on the first tab with the receipts tab hidden, whatever tab was current
    // when the window was last hidden.
    TabConf->setCurrentIndex(0);
    TabConf->setTabVisible(5, false);
    QDialog::showEvent(e);
}

void frmConfSistema::changeEvent(QEvent* e)
{
    // ActivationChange is sent on losing the activation as well as on gaining it.
    // VoltouDeOutraJanela tells the real return apart, with voltaDeOutraJanela_ as its memory
    // between events, and the tabs are then reset as in showEvent.
    if (e->type() == QEvent::ActivationChange && plataforma::ui::VoltouDeOutraJanela(this, voltaDeOutraJanela_)) {
        TabConf->setCurrentIndex(0);
        TabConf->setTabVisible(5, false);
    }
    QDialog::changeEvent(e);
}

void frmConfSistema::LabelsVisiveis()
{
    // The receipts tab is left out of the loop because CarregaConfiguracao has already decided
    // there, by the bimester, whether the RGF label shows. Showing all its labels would undo that
    // choice.
    for (int t = 0; t <= 3; ++t)
        for (auto* l : TabConf->widget(t)->findChildren<QLabel*>()) l->setVisible(true);
    lblCaminhoREL->setVisible(true);
}

void frmConfSistema::LimpaConfiguracao()
{
    // The search reaches every line edit of the first page, so a box added there is cleared
    // without a change here. The state list is not a line edit and is set on its own below.
    for (auto* c : TabConf->widget(0)->findChildren<QLineEdit*>()) c->clear();
    for (auto* pessoa : {pessoaInformacao_, pessoaPreenchimento_, pessoaContabilidade_}) pessoa->limpa();
    txtArquivoComprovacaoREL->clear();
    txtArquivoComprovacaoRGF->clear();
    // "LU" is at index 9 of the list. It works as the default: the load leaves it in place when
    // the body has no state stored.
    cmbUF->setCurrentIndex(int(UnidadesFederativas.indexOf(QStringLiteral("LU"))));
}

// Can be called again at any time. The fields are emptied before they are filled, so that a value
// of the body shown before does not remain where the new body has none. An exception ends the load
// with a message and leaves the window usable.
void frmConfSistema::CarregaConfiguracao()
{
    auto& e = estado();
    if (!e.BancoOrgao.aberto()) return;  // a first run before any body exists
    const auto& b = e.BancoOrgao;
    try {
        auto mov = b.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento WHERE Situacao = 'ABERTO' "
                                             "OR Situacao = 'REABERTO' ORDER BY BimReferencia"));
        // Rows come in ascending order and only the first is read, so with "201102" and "201103"
        // both open the title says "2º Bimestre". With no open bimester, the title and semRgf_
        // keep what they had.
        if (!mov.eof()) {
            const QString bim = mov.campo(0).paraTexto();
            setWindowTitle(QStringLiteral("Configuração do Sistema ") + bim.right(1) + QStringLiteral("º Bimestre"));
            // Only the last digit counts: "201101" and "201105" hide the RGF fields, "201102"
            // shows them. The result is kept in semRgf_ because CarregaResponsaveis needs it
            // later.
            semRgf_ = bim.right(1) == u'1' || bim.right(1) == u'5';
            txtArquivoComprovacaoRGF->setVisible(!semRgf_);
            cmdArquivoRGF->setVisible(!semRgf_);
            lblCaminhoRGF->setVisible(!semRgf_);
            if (semRgf_) lblExisteRGF->hide();
        }
        LimpaConfiguracao();
        // True is handled as a body with nothing configured yet: the working state goes to the
        // first bimester, and only code and name are shown. The return skips the reading of
        // tabChave and of the persons.
        if (CriaRegistroOrgao(b, e.CodigoOrgao)) {
            // EXERCICIO_ATUAL must be a string literal, as it is joined to "01" at compile time;
            // "2011" would give "201101".
            e.BimReferencia = QStringLiteral(EXERCICIO_ATUAL "01");
            auto o = b.consulta(QStringLiteral("SELECT descricao FROM tabOrgaos WHERE Codigo = ?"), {e.CodigoOrgao});
            if (!o.eof()) e.NomeOrgao = o.campo(0).paraTexto();
            e.PrimeiraExecucao = false;
            txtCod->setText(e.CodigoOrgao);
            txtOrgao->setText(e.NomeOrgao);
            return;
        }
        auto rs = b.consulta(QStringLiteral("SELECT * FROM tabChave"));
        // A null column counts as "not integrated", so it is tested before the conversion.
        const auto& integrado = rs.campo(QStringLiteral("IntegradoSet"));
        chkSet->setChecked(!integrado.ehNulo() && integrado.paraBool());
        auto o = b.consulta(QStringLiteral("SELECT Codigo, descricao FROM tabOrgaos WHERE Codigo = ?"), {e.CodigoOrgao});
        // A body missing from tabOrgaos still shows the code of the working state, with an empty
        // name.
        txtCod->setText(o.eof() ? e.CodigoOrgao : o.campo(0).paraTexto());
        txtOrgao->setText(o.eof() ? QString() : o.campo(1).paraTexto());
        const QString cgc = texto(rs, "CGC");
        txtCGC->setText(cgc.isEmpty() ? QString() : FormataCpfCnpj(cgc, true));
        txtEndereco->setText(texto(rs, "Logradouro"));
        txtComplemento->setText(texto(rs, "Complemento"));
        txtCEP->setText(texto(rs, "CEP"));
        txtBairro->setText(texto(rs, "Bairro"));
        txtCidade->setText(texto(rs, "Cidade"));
        // Skipped when empty, so the default chosen by LimpaConfiguracao stands.
        if (!texto(rs, "UF").isEmpty()) SelecionaPorTexto(cmbUF, texto(rs, "UF"));
        chkBackup->setChecked(frmMenu::BackupAtivo());
        // Uses the bimester of the working state, not the one read above for the title. That is
        // why cmdLoc_Click calls CarregaPeriodoAtual before it loads.
        CarregaResponsaveis(e.BimReferencia);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Localizar Dados do Responsável pela Informação."), ex);
    }
}

void frmConfSistema::CarregaResponsaveis(const QString& bim)
{
    const auto& b = estado().BancoOrgao;
    const std::pair<PainelResponsavel*, const char*> pessoas[] = {
        {pessoaInformacao_, "Erro ao tentar Localizar Dados do Responsável pela Informação."},
        {pessoaPreenchimento_, "Erro ao tentar Localizar Dados do Responsável pelo Preenchimento."},
        {pessoaContabilidade_, "Erro ao tentar Localizar Dados do Responsável pela Contabilidade."}};
    for (const auto& [pessoa, textoErro] : pessoas) {
        // The try stands inside the loop: one person who cannot be read brings up that person's
        // message, and the remaining panels are still loaded.
        try {
            const auto rs = pessoa->carrega(b, bim);
            // No record leaves the panel as LimpaConfiguracao left it. The first and third persons
            // are finished at this point.
            if (!rs || pessoa != pessoaPreenchimento_) continue;
            // The person who fills in also carries the receipts' paths and whether they are stored.
            txtArquivoComprovacaoREL->setText(rs->campo(QStringLiteral("CaminhoArquivoComprovacaoRel")).paraTexto());
            txtArquivoComprovacaoRGF->setText(rs->campo(QStringLiteral("CaminhoArquivoComprovacaoRgf")).paraTexto());
            findChild<QGroupBox*>(QStringLiteral("fraComprovacao"))->setEnabled(true);
            // The note depends on stored contents, not on the path: a path may be present while no
            // file has been stored.
            lblExisteREL->setVisible(!rs->campo(QStringLiteral("ArquivoComprovacaoRel")).paraBytes().isEmpty());
            // Asked of the bimester, not of the box: the receipt tab is never on screen, so the
            // box never counts as visible.
            lblExisteRGF->setVisible(!rs->campo(QStringLiteral("ArquivoComprovacaoRgf")).paraBytes().isEmpty() && !semRgf_);
        } catch (const std::exception& ex) {
            MensagemErro(QString::fromUtf8(textoErro), ex);
        }
    }
}

void frmConfSistema::saiCgc()
{
    // Everything but the digits is dropped before the mask is put back, so typing with or without
    // punctuation gives the same text. An empty box is left alone, because the mask alone would
    // fill it with separators and ConfiguracaoValida would no longer see it as empty.
    if (!txtCGC->text().isEmpty()) txtCGC->setText(mascaraCgc(SoNumeros(txtCGC->text())));
}

// Stops at the first problem, so the user sees one message at a time, in the order of the tabs. It
// changes the window as it goes: it may switch tabs, move the focus and clear the CGC.
bool frmConfSistema::ConfiguracaoValida()
{
    // Always returns false, so that each check can report and leave in one statement. An aba of -1
    // keeps the current tab, and a null foco leaves the focus where it is.
    auto falha = [this](const QString& texto, int aba, QWidget* foco) {
        servicos().dialogos().mensagem(texto, QStringLiteral("Erro"), Icone::Informacao);
        if (aba >= 0) TabConf->setCurrentIndex(aba);
        if (foco) foco->setFocus();
        return false;
    };
    // The focus goes to the button because the code box is read-only.
    if (txtCod->text().isEmpty())
        return falha(QStringLiteral("Impossível gravar: \rUm órgão deve ser selecionado."), -1, cmdLoc);
    if (txtCGC->text().isEmpty())
        return falha(QStringLiteral("Campo Obrigatório do cadastro do órgão deve ser informado."), 0, txtCGC);
    // The mask is taken off first, since the check works on digits; an empty result means the
    // number was refused. The box is then cleared, so the next check stops at the mandatory field
    // above until a number is typed again.
    if (ValidaCNPJ(SoNumeros(txtCGC->text())).isEmpty()) {
        txtCGC->clear();
        return falha(QStringLiteral("O número de CGC é inválido."), -1, nullptr);
    }
    if (txtINome->text().isEmpty() || txtICPF->text().isEmpty() || txtITelefone->text().isEmpty())
        return falha(QStringLiteral("Campos Obrigatórios do responsável pelas informações devem ser informados."), 1,
                     txtINome);
    if (txtPNome->text().isEmpty() || txtPCPF->text().isEmpty() || txtPTelefone->text().isEmpty())
        return falha(QStringLiteral("Campos Obrigatórios do responsável pelo preenchimento devem ser informados."), 2,
                     txtPNome);
    // Only digits count, so a date box holding nothing but separators is still missing. The result
    // is gathered over all the fields and gives one message for the whole tab.
    bool faltaContador = SoNumeros(txtCData_Nascimento->text()).isEmpty();
    for (QLineEdit* c : {txtcNome, txtCCpf, txtCTelefone, txtCLogradouro, txtCBairro, txtCCidade, txtCCEP})
        faltaContador = faltaContador || c->text().trimmed().isEmpty();
    // These two are lists, not line edits, so they cannot join the loop above and are tested by
    // their current text.
    faltaContador = faltaContador || cmbEstadoCivil->currentText().trimmed().isEmpty() ||
                    txtCUF->currentText().trimmed().isEmpty();
    if (faltaContador)
        return falha(QStringLiteral("Campos Obrigatórios do responsável pela contabilidade devem ser informados."), 3,
                     txtcNome);
    return true;
}

void frmConfSistema::escolheArquivo(QLineEdit* caixaArquivo)
{
    const QString caminho = servicos().dialogos().abreArquivo({}, QStringLiteral("Todos os arquivos (*.*)"),
                                                              QStringLiteral("C:\\"));
    // Nothing chosen: the path already in the box stays.
    if (caminho.isEmpty()) return;
    caixaArquivo->setText(caminho);
    // The last three letters of "jpeg" are "peg", hence the separate test with four.
    const bool aceito = caminho.right(3) == QStringLiteral("doc") || caminho.right(3) == QStringLiteral("pdf") ||
                        caminho.right(3) == QStringLiteral("jpg") || caminho.right(4) == QStringLiteral("jpeg");
    if (!aceito) {
        servicos().dialogos().mensagem(QStringLiteral("O arquivo só é aceito nos seguintes formatos (DOC,PDF,JPG,JPEG)"),
                                       TituloPrograma(), Icone::Nenhum);
        // A refused file leaves the box empty; the path it held before is not restored.
        caixaArquivo->clear();
    }
}

// Switches the window to another body, or to one registered in the course of the visit, and notes
// what was created so that done() can offer to remove it. The order is fixed: lists of what
// exists, choice, closing of windows, opening of the database, current bimester, reload.
void frmConfSistema::cmdLoc_Click()
{
    auto& e = estado();
    const QString programa = e.PastaPrograma;
    // Taken before the choice. Afterwards a folder made by the registration could no longer be
    // told from one that was already there.
    const QStringList pastasAntes = QDir(programa).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    try {
        const QStringList cadastradosAntes = OrgaosCadastrados();
        // On the first run the command is called directly, without showing the list with exec();
        // later the user picks from the list.
        if (e.PrimeiraExecucao) {
            frmOrgaos lista(this);
            lista.Command2_Click();
        } else {
            frmOrgaos lista(this);
            lista.exec();
        }
        // Without a data folder in the working state there is no database to open, and the window
        // keeps what it shows.
        if (e.PastaDados.trimmed().isEmpty()) return;
        // A code absent from the earlier list was registered during this visit.
        if (!cadastradosAntes.contains(e.CodigoOrgao)) cadastradoAqui_ = e.CodigoOrgao;
        if (!FechaJanelasAbertas()) return;  // a window refused its pending row: the body stays
        AbreBancoOrgao();
        // The persons shown (and saved on closing) are those of the chosen body's own open
        // bimester, not of the bimester the previous body had open.
        CarregaPeriodoAtual();
        // Separators are removed to match the bare names that entryList gives: "\Saude\" becomes
        // "Saude". The comparison ignores letter case, as Windows does for folder names.
        const QString pasta = e.PastaDados.trimmed().remove(u'\\');
        bool existia = false;
        for (const QString& p : pastasAntes) existia = existia || p.compare(pasta, Qt::CaseInsensitive) == 0;
        if (!existia) {
            // Folder and code are set together and form a pair. A later visit that picks an
            // existing body leaves both as they are, and done() then notices that the code no
            // longer matches.
            pastaCriadaAqui_ = plataforma::resolveCaminho(CaminhoPrograma(u'\\' + pasta));
            codigoCriadoAqui_ = e.CodigoOrgao;
        }
        CarregaConfiguracao();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar localizar órgão."), ex);
    }
}

QStringList frmConfSistema::OrgaosCadastrados()
{
    QStringList codigos;
    // The codes are kept as text so that they can be compared directly with the code in the
    // working state.
    for (auto rs = estado().BancoCadastro.consulta(QStringLiteral("SELECT Codigo_Lrf FROM OrgaosCad")); !rs.eof();
         rs.proximo())
        codigos << rs.campo(0).paraTexto();
    return codigos;
}

// Call only with pastaCriadaAqui_ filled: QDir takes an empty path as the current folder, and that
// folder would be deleted with all it holds. done() ensures this through criadoAqui.
void frmConfSistema::removeOrgaoCriado()
{
    auto& e = estado();
    // Must come before the deletion, as Windows does not delete a file that is still open.
    e.BancoOrgao.fecha();
    QDir(pastaCriadaAqui_).removeRecursively();
    try {
        e.BancoCadastro.executa(QStringLiteral("DELETE FROM OrgaosCad WHERE Codigo_Lrf = ?"), {codigoCriadoAqui_});
    } catch (const std::exception& ex) {
        // The folder is already gone by now, so a failure here leaves the body listed in OrgaosCad
        // without its data.
        MensagemErro(QStringLiteral("Erro ao tentar excluir."), ex);
    }
}

// Every way of closing the window ends here. A return without QDialog::done keeps it open.
void frmConfSistema::done(int r)
{
    auto& e = estado();
    // Without a body there is nothing to configure or save, so the program is asked to end.
    if (e.CodigoOrgao.trimmed().isEmpty()) {
        servicos().encerramento().encerra(0);
        QDialog::done(r);
        return;
    }
    auto& dlg = servicos().dialogos();
    bool salvar = true;
    if (!ConfiguracaoValida()) {
        // "Yes" means going on with the typing: the window stays open on the tab where
        // ConfiguracaoValida left it.
        if (dlg.pergunta(QStringLiteral("Foram encontrados erros na configuração do órgão.\rDeseja continuar com a "
                                        "digitação dos dados ?"),
                         TituloComExercicio(), Icone::Pergunta))
            return;
        // Only a body this window set up itself may be dropped here: an existing body's folder
        // holds its own data and is never deleted by closing a window.
        const bool criadoAqui = !pastaCriadaAqui_.isEmpty() && codigoCriadoAqui_ == e.CodigoOrgao;
        // Example: the user creates body A here and then picks existing body B. The codes differ,
        // criadoAqui is false, and no deletion is offered.
        if (criadoAqui &&
            dlg.pergunta(QStringLiteral("Você optou por não digitar os dados agora. Deseja excluir o órgão cadastrado "
                                        "?\r\rEsta operação irá apagar qualquer informação que tenha sido cadastrada."),
                         TituloComExercicio(), Icone::Pergunta)) {
            removeOrgaoCriado();
            // The body is gone: the working state no longer names it.
            e.CodigoOrgao.clear();
            e.PastaDados.clear();
            e.PastaOrgao.clear();
            e.NomeOrgao.clear();
            // The body's database is closed and its folder removed, so there is no longer anywhere
            // to save to.
            salvar = false;
        }
    }
    // Done before the window closes and before the annexes open, so that those already find the
    // saved configuration.
    if (salvar) GravaConfiguracao();
    QDialog::done(r);
    // An empty code means the body was removed just above. Otherwise the code is compared with the
    // one noted in the constructor, and a window closed on the same body opens nothing.
    if (!e.CodigoOrgao.isEmpty() && e.CodigoOrgao != CodigoOrgaoAoAbrir) {
        // The parent is the window behind this one, because QDialog::done has already hidden this
        // dialog.
        AbreModal<frmAnexosdoBim>(parentWidget(), QStringLiteral("Anexos do Bimestre"));
        HabilitaMenus();
    }
}
