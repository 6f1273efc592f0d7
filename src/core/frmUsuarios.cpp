/*
 * Maintains the users in tabUsuarios through a list, the fields of one user, and save and delete
 * actions. Picking a row copies the stored user into the fields and locks the password; novo
 * empties the fields and unlocks it. txtCod ties the steps together: it is read-only, empty for a
 * new user, and otherwise holds the code that grava, exclui and the password dialog work with.
 * Save and delete reload the list when they succeed.
 */
#include "frmUsuarios.h"

#include "Acesso.h"
#include "Arquivos.h"
#include "Combos.h"
#include "EstadoTrabalho.h"
#include "Janelas.h"
#include "Mensagens.h"
#include "frmAlteraSenha.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/LimiteDeTexto.h"

#include "platform/ui/Controles.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using plataforma::servicos;
using plataforma::db::Valor;

frmUsuarios::frmUsuarios(QWidget* pai) : JanelaCadastro(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmUsuarios", QStringLiteral("Usuários"));
    const auto caixa = [this](const char* nome, int tamanho) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nome));
        plataforma::ui::limitaTexto(c, tamanho);
        return c;
    };
    txtCod = caixa("txtCod", 3);
    txtCod->setReadOnly(true);
    txtNome = caixa("txtNome", 50);
    txtUser = caixa("txtUser", 10);
    txtSenha = caixa("txtSenha", 10);
    txtSenha->setEchoMode(QLineEdit::Password);
    cmdAltSenha = plataforma::ui::criaBotao(this, "cmdAltSenha", "Alterar...");
    cmbGrupo = plataforma::ui::criaNomeado<QComboBox>("cmbGrupo", this);
    cmbGrupo->setToolTip(QStringLiteral("Grupo de Administração onde este usuário está inserido."));
    grdUsuarios = plataforma::ui::criaListaSomenteLeitura(this, "grdUsuarios", {{"Codigo", 1000}, {"Nome", 3000}, {"Username", 1500}});

    auto* campos = new QFormLayout;
    const auto rotulo = [this](const char* texto, QWidget* c) { return plataforma::ui::criaRotulo(this, texto, c); };
    campos->addRow(rotulo("&Código:", txtCod), txtCod);
    campos->addRow(rotulo("No&me:", txtNome), txtNome);
    campos->addRow(rotulo("Identificação do &Usuário:", txtUser), txtUser);
    auto* senha = new QHBoxLayout;
    senha->addWidget(txtSenha);
    senha->addWidget(cmdAltSenha);
    campos->addRow(rotulo("&Senha:", txtSenha), senha);
    campos->addRow(rotulo("&Grupo Relacionado:", cmbGrupo), cmbGrupo);
    montaCadastro(campos, grdUsuarios, 556);
    connect(cmdAltSenha, &QPushButton::clicked, this, &frmUsuarios::alteraSenha);

    PreencheCombo(cmbGrupo, QStringLiteral("SELECT Codigo, Descricao FROM tabGrupos ORDER BY Codigo"));
    // Starting without a selection makes grava refuse the user until a group is picked.
    cmbGrupo->setCurrentIndex(-1);
    carregaGrade();
    resize(560, 420);
    CentralizaForm(this);
}

void frmUsuarios::carregaGrade()
{
    carregaLista(grdUsuarios, QStringLiteral("SELECT Codigo, Nome, Username FROM tabUsuarios ORDER BY Codigo"));
}

// Reads the user again by code, because the list carries only code, name and login and not the
// group.
void frmUsuarios::escolheLinha(int linha)
{
    const QTableWidgetItem* celula = grdUsuarios->item(linha, 0);
    if (!celula) return;
    try {
        auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabUsuarios WHERE Codigo = ?"),
                                               {celula->text()});
        // The list can be older than the table: a user deleted since it was loaded gives no row,
        // and the fields stay as they were.
        if (rs.eof()) return;
        txtCod->setText(rs.campo(QStringLiteral("Codigo")).paraTexto());
        txtNome->setText(rs.campo(QStringLiteral("Nome")).paraTexto());
        txtUser->setText(rs.campo(QStringLiteral("Username")).paraTexto());
        SelecionaCombo(cmbGrupo, rs.campo(QStringLiteral("Codigo_tabGrupos")).paraTexto(), false);
        // The stored password is never shown: a picked user's password changes only through
        // "Alterar...".
        txtSenha->setText(QString(10, u' '));
        txtSenha->setReadOnly(true);
        txtNome->setFocus();
    } catch (const std::exception& ex) {
        avisaFalha(ex);
    }
}

// An empty txtCod marks the user as new: grava then treats a login name already in the table as
// someone else's. The password field is unlocked because escolheLinha may have locked it.
void frmUsuarios::novo()
{
    txtCod->clear();
    txtNome->clear();
    txtUser->clear();
    txtSenha->clear();
    cmbGrupo->setCurrentIndex(-1);
    txtSenha->setReadOnly(false);
    txtNome->setFocus();
}

void frmUsuarios::alteraSenha()
{
    // The code goes into the shared state before the dialog is created; it is empty when no user
    // was picked. The dialog receives the password field itself, not its text, and exec holds this
    // method until it closes.
    estado().CodigoUsuarioEdicao = txtCod->text();
    frmAlteraSenha dlg(txtSenha, this);
    dlg.exec();
}

void frmUsuarios::recusa(const QString& motivo, QWidget* foco)
{
    servicos().dialogos().mensagem(QStringLiteral("Impossível gravar: \r") + motivo, QStringLiteral("Erro"),
                                   plataforma::Icone::Informacao);
    if (foco) foco->setFocus();
}

void frmUsuarios::grava()
{
    // The fields are checked before the database is touched, and the first failure ends the save
    // with one box and the focus on that field. Blanks count as empty, including the ten that
    // escolheLinha puts into the password field.
    if (txtNome->text().trimmed().isEmpty())
        return recusa(QStringLiteral("O campo 'Nome' não pode estar vazio."), txtNome);
    if (txtUser->text().trimmed().isEmpty())
        return recusa(QStringLiteral("O campo 'Identificação do Usuário' não pode estar vazio."), txtUser);
    if (txtSenha->text().trimmed().isEmpty())
        return recusa(QStringLiteral("O campo 'Senha' não pode estar vazio."), txtSenha);
    if (cmbGrupo->currentIndex() < 0)
        return recusa(QStringLiteral("O Usuário deve ser inserido em algum Grupo."), cmbGrupo);

    auto& banco = estado().BancoOrgao;
    const QString login = txtUser->text().toUpper();
    // The name is stored in upper case and typed so at the login, whose box takes ten
    // characters: a name longer than that in upper case ("ß" becomes "SS") could never log in.
    if (plataforma::ui::contaCaracteres(login) > 10)
        return recusa(QStringLiteral("O campo 'Identificação do Usuário' passa de 10 caracteres quando escrito em "
                                     "maiúsculas (") +
                          login + QStringLiteral(")."),
                      txtUser);
    // The group code is written as text padded to two digits: 3 becomes "03" and 12 stays "12".
    const QString grupo = QStringLiteral("%1").arg(cmbGrupo->currentData().toInt(), 2, 10, QLatin1Char('0'));
    try {
        // The login name chooses the statement. With no row under it, a user is inserted with a
        // new code; a row whose code equals txtCod is updated; a row with another code is refused.
        // The search uses the upper-case form because that is what gets stored: "ana" is looked up
        // as "ANA".
        auto rs = banco.consulta(QStringLiteral("SELECT Codigo FROM tabUsuarios WHERE Username = ?"), {login});
        if (rs.eof()) {
            banco.executa(QStringLiteral("INSERT INTO tabUsuarios (Codigo, Nome, Username, Senha, Codigo_tabGrupos) "
                                         "VALUES (?, ?, ?, ?, ?)"),
                          {proximoCodigo(QStringLiteral("tabUsuarios"), 3), txtNome->text(), login,
                           CodificaSenha(txtSenha->text()), grupo});
        } else if (txtCod->text().isEmpty() || rs.campo(0).paraTexto() != txtCod->text()) {
            // A login name belongs to one user only, also when another user is renamed to it.
            return recusa(QStringLiteral("Já existe um Usuário com a identificação '") + txtUser->text() +
                              QStringLiteral("'."),
                          txtUser);
        } else {
            banco.executa(QStringLiteral("UPDATE tabUsuarios SET Nome = ?, Username = ?, Senha = ?, "
                                         "Codigo_tabGrupos = ? WHERE Codigo = ?"),
                          {txtNome->text(), login, CodificaSenha(txtSenha->text()), grupo, txtCod->text()});
        }
    } catch (const std::exception& ex) {
        avisaFalha(ex);
        // A failed save shows no success box and does not reload the list; the fields keep what
        // was typed.
        return;
    }
    servicos().dialogos().mensagem(QStringLiteral("Informações registradas com sucesso."), TituloComExercicio(),
                                   plataforma::Icone::Informacao);
    carregaGrade();
}

void frmUsuarios::exclui()
{
    const QString codigo = txtCod->text();
    if (codigo.trimmed().isEmpty()) return;
    // A false result leaves both the list and the fields untouched.
    if (!excluiRegistro(codigo, QStringLiteral("DELETE FROM tabUsuarios WHERE Codigo = ?"))) return;
    carregaGrade();
    // novo unlocks the password field, so its state is read before that call and put back after
    // it.
    const bool travada = txtSenha->isReadOnly();
    novo();
    txtSenha->setReadOnly(travada);
}
