/*
 * Lists the bodies already set up and makes the selected one current for the rest of the program
 * through the shared estado(). A new body passes through three steps: Novo opens the lookup,
 * AbreRegistro adds the pick to the list as pending, and Command2_Click has configuraPendentes
 * create its folder and catalogue row. Until that last step nothing is written, so Excluir can
 * drop the pending body from the list alone. The list holds names and nothing else, so the queries
 * find a body again by its name.
 */
#include "frmOrgaos.h"

#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "registries/BuscasLocaliza.h"
#include "core/Mensagens.h"
#include "platform/base/Caminhos.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QModelIndex>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::Icone;
using plataforma::servicos;

namespace {
// Shows the failure as number and description, so an error numbered 75 reads "75 - " followed by
// its text.
void mensagemErroSimples(const std::exception& ex)
{
    const Falha f = Falha::de(ex);
    servicos().dialogos().mensagem(QString::number(f.numero) + QStringLiteral(" - ") + f.descricao,
                                   QStringLiteral("Erro"), Icone::Critico);
}
}  // namespace

frmOrgaos::frmOrgaos(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmOrgaos"));
    List1 = plataforma::ui::criaNomeado<QListWidget>("List1", this);
    Command1 = plataforma::ui::criaNomeado<QPushButton>("Command1", QStringLiteral("&Novo"), this);
    Command2 = plataforma::ui::criaNomeado<QPushButton>("Command2", QStringLiteral("&OK"), this);
    Command3 = plataforma::ui::criaNomeado<QPushButton>("Command3", QStringLiteral("&Excluir"), this);
    // Enter confirms the choice, as a double click on a row does.
    Command2->setDefault(true);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(Command1);
    botoes->addWidget(Command3);
    botoes->addStretch();
    botoes->addWidget(Command2);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(List1);
    geral->addLayout(botoes);
    resize(420, 300);

    connect(Command1, &QPushButton::clicked, this, [this] { Novo(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Excluir(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command2_Click(); });

    // Has to be last: it fills the list, sets the buttons and may open the lookup, so the widgets
    // must exist by then.
    Form_Load();
}

void frmOrgaos::showEvent(QShowEvent* e)
{
    // Set at each showing, so it replaces a title given to the window between construction and
    // display.
    setWindowTitle(QStringLiteral("Órgãos Cadastrados no Tuvo Ruvovi " EXERCICIO_ATUAL));
    QDialog::showEvent(e);
}

void frmOrgaos::Form_Load()
{
    CentralizaForm(this);
    try {
        // The inner join leaves out bodies that are in the court's list but not set up here.
        auto rs = estado().BancoCadastro.consulta(
            QStringLiteral("SELECT * FROM Orgaos INNER JOIN OrgaosCad ON Orgaos.sigla_lrf = OrgaosCad.Codigo_Lrf "
                           "ORDER BY Orgaos.Codigo"));
        for (; !rs.eof(); rs.proximo()) List1->addItem(rs.campo(QStringLiteral("Nome")).paraTexto().trimmed());
        // No body is chosen yet, and none is outlined as the next one either: the first Down
        // picks the first body, where the list would otherwise take the focus on the first row
        // unselected and go on to the second.
        List1->setCurrentIndex(QModelIndex());
        pendente_ = false;
        // A non-blank PastaDados means a body is already open. With bodies listed and none open,
        // as when two are set up and the user has yet to choose, Novo and Excluir are disabled and
        // the window serves for choosing alone.
        const bool orgaoAtual = !estado().PastaDados.trimmed().isEmpty();
        Command1->setEnabled(List1->count() == 0 || orgaoAtual);
        Command3->setEnabled(List1->count() == 0 || orgaoAtual);
        // Runs after pendente_ is cleared, since Novo refuses to open the lookup while a body is
        // pending and a pick made there sets the flag again.
        if (List1->count() == 0) Novo();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
    }
}

void frmOrgaos::Novo()
{
    try {
        if (pendente_) {
            servicos().dialogos().mensagem(
                QStringLiteral("Apenas um órgão pode ser configurado por vez.\r"
                               "Após salvar os dados do novo órgão, retorne à tela atual para adicionar outro, se "
                               "necessário."),
                QStringLiteral("Tuvo Ruvovi " EXERCICIO_ATUAL), Icone::Informacao);
            return;
        }
        auto& e = estado();
        // The flag is shared state that outlives the lookup window. Without this reset, closing
        // the lookup with no pick could pass for a confirmation left by an earlier search.
        e.BuscaConfirmada = false;
        AbreModal<frmLocalizaOrgaos>(this, QStringLiteral("Localizar Órgãos"));
        if (e.BuscaConfirmada) AbreRegistro(e.ResultadoBusca1, e.ResultadoBusca2, e.ResultadoBusca3, e.ResultadoBusca4);
    } catch (const std::exception& ex) {
        servicos().dialogos().mensagem(QString::fromUtf8(ex.what()), QStringLiteral("Erro"), Icone::Exclamacao);
    }
}

void frmOrgaos::AbreRegistro(const QString& codigo, const QString&, const QString&, const QString&)
{
    try {
        // The row is read again by its code; the other values handed over by the lookup are not
        // used. An unknown code adds nothing and leaves pendente_ as it was.
        auto rs = estado().BancoCadastro.consulta(QStringLiteral("SELECT * FROM Orgaos WHERE Codigo = ?"), {codigo});
        if (rs.eof()) return;
        List1->addItem(rs.campo(QStringLiteral("Nome")).paraTexto().trimmed());
        // Selects the row just appended, so OK acts on the new body with no further click.
        List1->setCurrentRow(List1->count() - 1);
        pendente_ = true;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao abrir registro."), ex);
    }
}

bool frmOrgaos::orgaoConfigurado(const QString& nome, QString* codigo, QString* pasta) const
{
    // OrgaosCad.Codigo_Lrf matches Orgaos.sigla_lrf, not Orgaos.Codigo. When no row is found the
    // output arguments keep their values, so callers must test the result before using them. A
    // database error is not caught here and goes on to the caller's handler.
    auto rs = estado().BancoCadastro.consulta(
        QStringLiteral("SELECT OrgaosCad.Codigo_Lrf, OrgaosCad.Pasta_Dados FROM OrgaosCad INNER JOIN Orgaos ON "
                       "OrgaosCad.codigo_lrf = Orgaos.sigla_lrf WHERE Orgaos.nome = ?"),
        {nome});
    if (rs.eof()) return false;
    if (codigo) *codigo = rs.campo(0).paraTexto();
    if (pasta) *pasta = rs.campo(1).paraTexto();
    return true;
}

// Every listed body not yet set up gets its folder with the template files and then its
// catalogue row. A folder that exists already keeps what it holds (it may be a body's own
// data).
void frmOrgaos::configuraPendentes()
{
    auto& dlg = servicos().dialogos();
    const auto& cadastro = estado().BancoCadastro;
    for (int i = 0; i < List1->count(); ++i) {
        const QString nome = List1->item(i)->text();
        // The loop covers the whole list, so bodies from the catalogue are passed over here and
        // what remains is the pending one.
        if (orgaoConfigurado(nome)) continue;
        auto rs = cadastro.consulta(QStringLiteral("SELECT * FROM Orgaos WHERE nome = ?"), {nome});
        if (rs.eof()) continue;
        const QString pasta = rs.campo(QStringLiteral("Codigo")).paraTexto().trimmed();
        // The body's folder is named after its code in the court's list, which comes from
        // outside: a code that is not a plain folder name would put the folder elsewhere.
        const QString destino = plataforma::PastaDoOrgao(estado().PastaPrograma, pasta);
        if (destino.isEmpty()) {
            // The wait cursor set by Command2_Click is lifted so the message does not appear under
            // it. The second restore there does no harm, as Qt ignores one with no override cursor
            // left.
            QApplication::restoreOverrideCursor();
            dlg.mensagem(QStringLiteral("O órgão %1 não foi configurado: seu código (\"%2\") não é o nome de uma pasta "
                                        "dentro da pasta do programa.")
                             .arg(nome, pasta),
                         QStringLiteral("Erro"), Icone::Critico);
            // The body stays listed and pending, so Novo keeps refusing another until Excluir
            // removes it.
            continue;
        }
        // The order matters: mkdir is tried just when nothing has that name, and its success leads
        // to the branch that copies the template files. That way templates are not copied over a
        // folder that was already there.
        if (QFileInfo::exists(destino) || !QDir().mkdir(destino)) {
            QApplication::restoreOverrideCursor();
            dlg.mensagem(QStringLiteral("75 - Erro de acesso à arquivo ou pasta.\r"
                                        "Informações para órgão possivelmente já existentes."),
                         QStringLiteral("Erro"), Icone::Critico);
        } else {
            (void)CopiaArquivo(CaminhoPrograma(QStringLiteral("\\data\\*.*")), destino);
            dlg.mensagem(QStringLiteral("O programa Tuvo criou uma pasta para armazenar as informações do órgão ") +
                             nome +
                             QStringLiteral(". Para concluir a configuração, informe os dados referente ao "
                                            "responsável pelo órgão, responsável pela contabilidade e responsável "
                                            "pelo preenchimento das informações."),
                         TituloPrograma(), Icone::Informacao);
        }
        // Registered once its folder holds the template files: a body listed on this machine
        // always has a database to open.
        cadastro.executa(QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"),
                         {rs.campo(QStringLiteral("sigla_lrf")).paraTexto(), pasta});
        // Reached once the catalogue row is in, so Novo accepts another body and orgaoConfigurado
        // now finds this one.
        pendente_ = false;
    }
}

void frmOrgaos::Command2_Click()
{
    if (List1->count() == 0) {
        // With no body to work with, OK ends the program instead of closing the window.
        servicos().encerramento().encerra(0);
        return;
    }
    // Both tests are needed: Qt keeps the current row apart from the selection, so a row can be
    // current without being selected.
    if (!List1->currentItem() || !List1->currentItem()->isSelected()) {
        servicos().dialogos().mensagem(QStringLiteral("Selecione o órgão a ser mostrado no sistema."),
                                       QStringLiteral("Erro"), Icone::Exclamacao);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // When Form_Load disabled Novo no body can have been added from this window, so there is
        // nothing to set up.
        if (Command1->isEnabled()) configuraPendentes();
        QString codigo, pasta;
        // Asked after the set-up, so a body just registered is found. If its set-up was refused
        // the test fails, the shared state is untouched and the window stays open for another
        // choice.
        if (orgaoConfigurado(List1->currentItem()->text(), &codigo, &pasta)) {
            auto& e = estado();
            e.PastaOrgao = pasta;
            // PastaDados is the folder name between backslashes: a Pasta_Dados of "0123" gives
            // "\0123\". PastaOrgao keeps the value as stored.
            e.PastaDados = u'\\' + pasta.trimmed() + u'\\';
            e.CodigoOrgao = codigo;
            QApplication::restoreOverrideCursor();
            accept();
            return;
        }
    } catch (const std::exception& ex) {
        // Restored before the message; the window stays open, so the user can choose again.
        QApplication::restoreOverrideCursor();
        mensagemErroSimples(ex);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void frmOrgaos::Excluir()
{
    try {
        // Thrown inside the try so that it is reported by the handler below, like a database
        // failure.
        if (!List1->currentItem()) throw std::runtime_error("Nenhum órgão selecionado.");
        if (!orgaoConfigurado(List1->currentItem()->text())) {
            // takeItem gives up the list's ownership of the item, so it has to be deleted here. No
            // folder or catalogue row exists for it yet, and clearing the flag lets Novo work
            // again.
            delete List1->takeItem(List1->currentRow());
            pendente_ = false;
            return;
        }
        servicos().dialogos().mensagem(QStringLiteral("Órgão não pode ser removido pois já existem dados para ele."),
                                       QStringLiteral("Erro"), Icone::Critico);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar excluir."), ex);
    }
}
