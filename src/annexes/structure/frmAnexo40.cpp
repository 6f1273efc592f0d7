/*
 * Builds a two-tab window and moves its contents between the controls and the body's database. The
 * Sim/Não option steers it all: which frame tab 0 shows, whether Gravar runs gravaLei or
 * gravaConsideracao, and whether tab 1 may be entered. The law is read without regard to the
 * bimester, while the measures and the members belong to the open one. The two save helpers refuse
 * bad input by returning false and let exceptions through to Gravar, which shows them. Each save
 * or deletion is followed by valoresGravados, so that closing the window compares against what is
 * now stored.
 */
#include "frmAnexo40.h"

#include "core/Conversoes.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "core/Titulos.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;

namespace {
// What displayText() gives for the date box when nothing is typed. It must stay in step with the
// box's input mask, "99/99/9999;_": another blank character or layout there would make an empty
// date pass for a filled one.
const QString DataVazia = QStringLiteral("__/__/____");
}  // namespace

// Creates the controls first, connects them next and loads the data last, so the load finds the
// frames, the grid and the members' hooks in place.
frmAnexo40::frmAnexo40(QWidget* pai) : JanelaEntrada(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo40", QStringLiteral("Anexo 40 - Situação do Controle Interno Municipal"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* situacao = new QWidget;
    Frame2 = new QGroupBox(QStringLiteral("O Orgão tem Controle Interno Implantado?"), situacao);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    optInforma = new QRadioButton(QStringLiteral("Sim"), Frame2);
    optInforma->setObjectName(QStringLiteral("optInforma"));
    optNaoInforma = new QRadioButton(QStringLiteral("Não"), Frame2);
    optNaoInforma->setObjectName(QStringLiteral("optNaoInforma"));
    // Sim is the starting choice; CarregaInformacao moves it to Não when no law is stored, and
    // never sets Sim itself.
    optInforma->setChecked(true);
    auto* opcoes = new QHBoxLayout(Frame2);
    opcoes->addWidget(optInforma);
    opcoes->addWidget(optNaoInforma);
    opcoes->addStretch();

    Frame1 = new QGroupBox(QStringLiteral("Informe a Lei de criação do Controle Interno"), situacao);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtDescricaoLei = plataforma::ui::criaCaixa(Frame1, "txtDescricaoLei", 50);
    txtDataPublicacaoDiarioOficial = plataforma::ui::criaCaixa(Frame1, "txtDataPublicacaoDiarioOficial");
    // With a mask, text() drops the blanks and an untouched box reads "//". The code here
    // therefore reads the date with displayText(), which keeps the underscores and shows which
    // digits are missing.
    txtDataPublicacaoDiarioOficial->setInputMask(QStringLiteral("99/99/9999;_"));
    txtDataPublicacaoDiarioOficial->setMaximumWidth(plataforma::ui::twipsParaPixels(1300, this));
    txtArquivoLei = plataforma::ui::criaCaixa(Frame1, "txtArquivoLei");
    // The path cannot be typed: it comes from Busca, which filters the extension, or from the
    // stored row.
    txtArquivoLei->setEnabled(false);
    cmdBusca = plataforma::ui::criaBotao(Frame1, "cmdBusca", "...");
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(txtArquivoLei, 1);
    arquivo->addWidget(cmdBusca);
    auto* lei = new QFormLayout(Frame1);
    plataforma::ui::linhaFormulario(lei, QStringLiteral("Descrição:"), txtDescricaoLei);
    plataforma::ui::linhaFormulario(lei, QStringLiteral("Data Publicação Diário Oficial:"), txtDataPublicacaoDiarioOficial);
    lei->addRow(new QLabel(QStringLiteral("Arquivo Contendo a Lei de criação do Controle Interno:"), Frame1));
    lei->addRow(arquivo);

    Frame3 = new QGroupBox(QStringLiteral("Informe as providências que o Orgão vem realizando ou realizará para a efetiva "
                                          "implantação do Controle Interno"),
                           situacao);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    txtConsideracao = new QPlainTextEdit(Frame3);
    txtConsideracao->setObjectName(QStringLiteral("txtConsideracao"));
    (new QVBoxLayout(Frame3))->addWidget(txtConsideracao);

    auto* pagina0 = new QVBoxLayout(situacao);
    pagina0->addWidget(Frame2);
    pagina0->addWidget(Frame1);
    pagina0->addWidget(Frame3);
    pagina0->addStretch();
    SSTab1->addTab(situacao, QStringLiteral("Situação do Controle Interno "));

    auto* componentes = new QWidget;
    Label5 = new QLabel(QStringLiteral("Informe os dados pessoais de cada componente do Controle Interno"), componentes);
    Label5->setObjectName(QStringLiteral("Label5"));
    GridAnexo = criaGrade("GridAnexo", componentes);
    cmdImportar = botao("cmdImportar", "&Importar do Bim.Anterior", [this] { Importar(); }, componentes);
    auto* pagina1 = new QVBoxLayout(componentes);
    pagina1->addWidget(Label5);
    pagina1->addWidget(GridAnexo, 1);
    pagina1->addLayout(plataforma::ui::linhaDeBotoes({cmdImportar}, false));
    SSTab1->addTab(componentes, QStringLiteral("Componentes do Controle Interno        "));

    cmdgravar = botao("cmdGravar", "&Gravar", [this] { Gravar(); });
    cmdExcluir = botao("cmdExcluir", "E&xcluir", [this] { Excluir(); });
    cmdAjuda = botaoAjuda(10039);
    cmdFechar = botaoFechar();
    plataforma::ui::dispoeGrade(this, SSTab1, {}, {cmdgravar, cmdExcluir, cmdAjuda, cmdFechar});
    resize(900, 560);

    // clicked fires for the user's clicks and not for setChecked(), so code that changes the
    // option must call mostraQuadros() itself, as CarregaInformacao does.
    connect(optInforma, &QRadioButton::clicked, this, [this] { mostraQuadros(); });
    connect(optNaoInforma, &QRadioButton::clicked, this, [this] { mostraQuadros(); });
    connect(cmdBusca, &QPushButton::clicked, this, [this] { Busca(); });
    // Connected after both tabs were added, so the change of current tab that adding the first one
    // causes does not reach the handler.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int aba) { aoMudarAba(aba); });
    ligaMembros();

    carrega([this] {
        // A reference ending in 01 is the first bimester of its year, so the one before it lies in
        // the previous year and the button's caption says so.
        if (contexto().BimReferencia.right(2) == QLatin1String("01")) cmdImportar->setText(QStringLiteral("Import.Ano Ant."));
        SSTab1->setCurrentIndex(0);
        CarregaInformacao();
        FormataGrid();
        FormataGrids(this);
        PreencheGrid();
    });
    // The law or the measures reach the database only through "&Gravar" (the members are stored
    // row by row): closing with one of them changed asks first.
    gravacaoExplicita([this] { return Gravar(); }, [this] {
        // The option is part of the list, so switching between Sim and Não counts as a change even
        // when no text was touched.
        return QStringList{optInforma->isChecked() ? QStringLiteral("Sim") : QStringLiteral("Não"),
                           txtDescricaoLei->text(), txtDataPublicacaoDiarioOficial->displayText(),
                           txtArquivoLei->text(), txtConsideracao->toPlainText()};
    });
}

frmAnexo40::~frmAnexo40() = default;

// Shows the law's frame for Sim and the measures' frame for Não, never both. The hidden frame
// keeps its contents, so switching back loses nothing typed.
void frmAnexo40::mostraQuadros()
{
    Frame1->setVisible(optInforma->isChecked());
    Frame3->setVisible(!optInforma->isChecked());
}

// Fills tab 0 from the database. Boxes are written only when a row is found and are not emptied
// otherwise, so a caller that reloads after a deletion has to clear them first.
void frmAnexo40::CarregaInformacao()
{
    try {
        // There is no bimester filter: the first row returned supplies the law, even one recorded
        // in another bimester. The form can thus show a law for which the open bimester has no row
        // yet, a case gravaLei meets by inserting one.
        auto lei = contexto().BancoOrgao.consulta(
            QStringLiteral("SELECT Lei, DataPublicacaoDiarioOficial, CaminhoArquivo FROM tabAnexo40LeiCriacaoCI"));
        if (lei.eof()) {
            optNaoInforma->setChecked(true);
        } else {
            txtDescricaoLei->setText(lei.campo(0).paraTexto());
            // A null date leaves the mask blank, which gravaLei later refuses as a missing date.
            if (!lei.campo(1).ehNulo()) txtDataPublicacaoDiarioOficial->setText(TextoCampo(lei.campo(1).paraQVariant()));
            txtArquivoLei->setText(lei.campo(2).paraTexto());
        }
        // Called on both paths, since setChecked() above does not fire the clicked handlers.
        mostraQuadros();
        auto c = contexto().BancoOrgao.consulta(
            QStringLiteral("SELECT Consideracao FROM tabAnexo40ConsideracaoCI WHERE BimReferencia = ?"), {contexto().BimReferencia});
        if (!c.eof()) txtConsideracao->setPlainText(c.campo(0).paraTexto());
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
    }
}

// Tells whether the path leads to an ordinary visible file; a folder, a hidden file or a path that
// no longer exists gives false. The path is trimmed here, and again where gravaLei opens the file,
// so both look at the same one.
bool frmAnexo40::VerificaArquivo() const
{
    const QFileInfo f(txtArquivoLei->text().trimmed());
    return f.exists() && f.isFile() && !f.isHidden();
}

// Guards the way into tab 1: the members can be listed only with Sim chosen and the law's
// description, file and date filled in. It looks at the boxes, not at the database, so a law not
// yet saved is enough to enter. A date typed in part also passes here and is caught by gravaLei.
void frmAnexo40::aoMudarAba(int aba)
{
    // Going back to tab 0 from here runs this handler again: that second run has nothing to do.
    if (mudandoAba_ || aba != 1) return;
    mudandoAba_ = true;
    if (optInforma->isChecked()) {
        if (txtDescricaoLei->text().isEmpty() || txtArquivoLei->text().isEmpty() ||
            txtDataPublicacaoDiarioOficial->displayText() == DataVazia) {
            Aviso(QStringLiteral("Informe todos os dados necessários da Lei na primeira aba "));
            SSTab1->setCurrentIndex(0);
        }
    } else {
        SSTab1->setCurrentIndex(0);
        Aviso(QStringLiteral("Para informar a composição do Controle Interno, é necessário que o Controle Interno esteja "
                             "implantado, para isto selecione a opção Sim no quadro Orgão tem Controle Interno Implantado? "));
    }
    // Must be reached on both branches: left true, the guard would make later changes of tab go
    // unchecked.
    mudandoAba_ = false;
}

// Puts the chosen file's path in the box; the document itself is not read until gravaLei.
// Cancelling the dialog keeps the earlier path, while a refused type leaves the box empty.
void frmAnexo40::Busca()
{
    const QString caminho = plataforma::servicos().dialogos().abreArquivo(QString(), QString());
    if (caminho.isEmpty()) return;
    txtArquivoLei->setText(caminho);
    static const QStringList aceitas = {"doc", "DOC", "pdf", "PDF"};
    // Compares the last three characters, in all-lower or all-upper case: "lei.PDF" passes,
    // "lei.docx" ends in "ocx" and is refused.
    if (!aceitas.contains(caminho.right(3))) {
        Aviso(QStringLiteral("O arquivo da Lei só é aceito nos seguintes formatos (DOC,PDF)"));
        txtArquivoLei->clear();
    }
}

// Shows the message and brings the user to the control at fault. Tab 0 is selected before the
// focus is set, as the save can be started from tab 1, where that control is not visible. It
// returns nothing, so the callers write "return recusa(...), false", where the comma operator
// yields the false.
void frmAnexo40::recusa(const char* texto, QWidget* foco)
{
    Aviso(QString::fromUtf8(texto));
    SSTab1->setCurrentIndex(0);
    foco->setFocus();
}

// Stores the measures of the open bimester. Deleting and then inserting leaves one row whether or
// not there was one before, and the transaction keeps the old text from being lost if the insert
// fails.
bool frmAnexo40::gravaConsideracao()
{
    const QString texto = txtConsideracao->toPlainText();
    if (texto.isEmpty()) {
        Aviso(QStringLiteral("Informe as providências que o Orgão vem realizando ou realizará para a efetiva implantação do "
                             "Controle Interno"));
        txtConsideracao->setFocus();
        return false;
    }
    const auto& banco = contexto().BancoOrgao;
    const Valor bim = contexto().BimReferencia;
    plataforma::db::Transacao t(banco);
    banco.executa(QStringLiteral("DELETE FROM tabAnexo40ConsideracaoCI WHERE BimReferencia = ?"), {bim});
    banco.executa(QStringLiteral("INSERT INTO tabAnexo40ConsideracaoCI (BimReferencia, Consideracao) VALUES (?, ?)"),
                  {bim, TrocaApostrofo(texto)});
    t.confirma();
    return true;
}

// Checks run from the boxes to the file to the database, and the first that fails stops the save
// with its own message. Exceptions are left to Gravar.
bool frmAnexo40::gravaLei()
{
    const QString descricao = txtDescricaoLei->text();
    const QString data = txtDataPublicacaoDiarioOficial->displayText();
    const QString caminho = txtArquivoLei->text();
    if (descricao.isEmpty()) return recusa("Informe a descrição da Lei", txtDescricaoLei), false;
    if (data == DataVazia) return recusa("Informe a data da publicação no Diário Oficial", txtDataPublicacaoDiarioOficial), false;
    const auto dia = LeDataDigitada(data);
    // A date half typed is refused here as well: "12/__/2024" differs from the empty mask but
    // still holds underscores. Past this test dia has a value, which the dereference below depends
    // on.
    if (!dia || data.contains(u'_'))
        return recusa("Data da publicação no Diário Oficial inválida", txtDataPublicacaoDiarioOficial), false;
    if (caminho.isEmpty()) return recusa("Informe o arquivo da Lei", cmdBusca), false;

    const auto& banco = contexto().BancoOrgao;
    const Valor bim = contexto().BimReferencia;
    // Decided by the open bimester alone. If the law on screen came from another bimester's row,
    // this is true and the open one gets a row of its own.
    const bool insere =
        banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo40LeiCriacaoCI WHERE BimReferencia = ?"), {bim}).eof();
    if (!VerificaArquivo()) {
        Aviso(insere ? QStringLiteral("O arquivo que contêm a lei de criação do Controle Interno não existe no local especificado")
                     : QStringLiteral("O arquivo que contêm a lei de criação do Controle Interno não existe no local "
                                      "especificado. Especifique o local correto"));
        return false;
    }
    // The document is read before anything is written: an empty or unreadable file writes nothing.
    QFile arquivo(caminho.trimmed());
    // Lands in Gravar's catch, which shows the system's reason and makes the save return false.
    if (!arquivo.open(QIODevice::ReadOnly)) throw std::runtime_error(arquivo.errorString().toStdString());
    const QByteArray bytes = arquivo.readAll();
    if (bytes.isEmpty()) {
        Aviso(QStringLiteral("O arquivo que você está tentando inserir está vazio !!"));
        return false;
    }
    // The row and its document in one transaction: no row keeps an old document beside a new path.
    plataforma::db::Transacao t(banco);
    // In the order of the placeholders shared by the statements below; the bimester is appended as
    // the fourth value where a statement needs it.
    const QList<Valor> lei{TrocaApostrofo(descricao), Valor(*dia), caminho};
    if (insere) {
        banco.executa(QStringLiteral("INSERT INTO tabAnexo40LeiCriacaoCI (Lei, DataPublicacaoDiarioOficial, CaminhoArquivo, "
                                     "BimReferencia) VALUES (?, ?, ?, ?)"),
                      lei + QList<Valor>{bim});
        // Has no WHERE, so the rows of other bimesters take the same description, date and path,
        // and the unfiltered read in CarregaInformacao finds the same law text whichever row comes
        // first.
        banco.executa(QStringLiteral("UPDATE tabAnexo40LeiCriacaoCI SET Lei = ?, DataPublicacaoDiarioOficial = ?, CaminhoArquivo = ?"),
                      lei);
    } else {
        banco.executa(QStringLiteral("UPDATE tabAnexo40LeiCriacaoCI SET Lei = ?, DataPublicacaoDiarioOficial = ?, "
                                     "CaminhoArquivo = ?, BimReferencia = ?"),
                      lei + QList<Valor>{bim});
    }
    banco.executa(QStringLiteral("UPDATE tabAnexo40LeiCriacaoCI SET ArquivoLei = ? WHERE rowid = "
                                 "(SELECT rowid FROM tabAnexo40LeiCriacaoCI WHERE BimReferencia = ? LIMIT 1)"),
                  {bytes, bim});
    t.confirma();
    return true;
}

// Saves tab 0 first and the member being edited after it. False tells the caller that something
// was not stored; true is also returned when the law is stored but no member has been entered yet.
bool frmAnexo40::Gravar()
{
    try {
        if (!(optInforma->isChecked() ? gravaLei() : gravaConsideracao())) return false;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Gravar Dados."), ex);
        return false;
    }
    valoresGravados();
    // The law or the measures are already committed at this point: a refused member row makes the
    // result false but does not undo them.
    if (!GridAnexo->gravarLinhaPendente()) return false;
    if (optNaoInforma->isChecked() || GridAnexo->itemCount() > 0) {
        Aviso(QStringLiteral("Gravação efetuada com sucesso"));
        return true;
    }
    // The law is stored; the members are asked for, and a window being closed closes all the same.
    Aviso(QStringLiteral("Informe os componentes do Controle Interno"));
    // aoMudarAba lets this change through, because gravaLei has just required the description, the
    // date and the file it asks for.
    SSTab1->setCurrentIndex(1);
    return true;
}

// Removes the law with the members, or the members alone when no description is on screen, and
// then the measures under a question of their own. What is offered for deletion depends on the
// boxes, not on a query.
void frmAnexo40::Excluir()
{
    auto& dialogos = plataforma::servicos().dialogos();
    const auto& banco = contexto().BancoOrgao;
    const Valor bim = contexto().BimReferencia;
    try {
        if (!txtDescricaoLei->text().isEmpty()) {
            if (dialogos.pergunta(QStringLiteral("Deseja realmente excluir a Lei e os responsáveis?"), TituloPrograma(),
                                  plataforma::Icone::Nenhum)) {
                plataforma::db::Transacao t(banco);
                // Goes without a bimester, like the read in CarregaInformacao, so no other row can
                // bring the law back on reload. The members deleted next are those of the open
                // bimester.
                banco.executa(QStringLiteral("DELETE FROM tabAnexo40LeiCriacaoCI"));
                banco.executa(QStringLiteral("DELETE FROM tabAnexo40ResponsavelCI WHERE BimReferencia = ?"), {bim});
                t.confirma();
                // The reload below writes these boxes only if it finds a row; uncleared, the
                // deleted law would remain on screen.
                txtDescricaoLei->clear();
                txtArquivoLei->clear();
                txtDataPublicacaoDiarioOficial->clear();
            }
        } else if (GridAnexo->itemCount() > 0) {
            banco.executa(QStringLiteral("DELETE FROM tabAnexo40ResponsavelCI WHERE BimReferencia = ?"), {bim});
        }
        if (!txtConsideracao->toPlainText().isEmpty() &&
            dialogos.pergunta(QStringLiteral("Deseja excluir o informativo das providências de criação do controle interno?"),
                              TituloPrograma(), plataforma::Icone::Nenhum)) {
            banco.executa(QStringLiteral("DELETE FROM tabAnexo40ConsideracaoCI WHERE BimReferencia = ?"), {bim});
            // Cleared for the same reason as the law's boxes: the reload does not empty it.
            txtConsideracao->clear();
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Excluir Dados."), ex);
        return;
    }
    Aviso(QStringLiteral("Exclusão efetuada com sucesso"));
    // Also sets the option again: with no law left it falls to Não and the measures' frame
    // appears.
    CarregaInformacao();
    PreencheGrid();
    SSTab1->setCurrentIndex(0);
    // Comes after the reload, so that the values taken as stored are the ones now on screen.
    valoresGravados();
}
