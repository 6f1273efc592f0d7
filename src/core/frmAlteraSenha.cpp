/*
 * Confirms the user's current password and hands a new one, typed twice, to a box of the window
 * that opened it. The constructor only builds the form; Ok runs confirma, which checks the stored
 * password, then that both new texts match, then the length. The first check that fails shows its
 * message and leaves the dialog open with the typed text kept; only when all pass is destino_
 * filled and the dialog accepted.
 */
#include "frmAlteraSenha.h"

#include "Acesso.h"
#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/LimiteDeTexto.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::servicos;

frmAlteraSenha::frmAlteraSenha(QLineEdit* destino, QWidget* pai) : QDialog(pai), destino_(destino)
{
    setObjectName(QStringLiteral("frmAlteraSenha"));
    setWindowTitle(QStringLiteral("Alterar Senha"));
    const auto caixa = [this](const char* nome) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->setEchoMode(QLineEdit::Password);
        plataforma::ui::limitaTexto(c, 10);  // the length the login accepts
        return c;
    };
    txtSenhaAnt = caixa("txtSenhaAnt");
    txtSenhaNova = caixa("txtSenhaNova");
    txtSenhaNova->setToolTip(QStringLiteral("Use números e caracteres para compor sua nova senha."));
    txtConSenha = caixa("txtConSenha");
    txtConSenha->setToolTip(QStringLiteral("Redigite a senha nova que você escolheu."));
    cmdOk = plataforma::ui::criaNomeado<QPushButton>("cmdOk", QStringLiteral("&Ok"), this);
    cmdFechar = plataforma::ui::criaNomeado<QPushButton>("cmdFechar", QStringLiteral("&Fechar"), this);

    auto* campos = new QFormLayout;
    const auto rotulo = [this](const char* texto, QLineEdit* c) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        // The buddy makes the letter after & in the label a shortcut to its box: Alt+S goes to the
        // old password.
        l->setBuddy(c);
        return l;
    };
    campos->addRow(rotulo("Digite sua &Senha Antiga:", txtSenhaAnt), txtSenhaAnt);
    campos->addRow(rotulo("Digite a &Nova Senha:", txtSenhaNova), txtSenhaNova);
    campos->addRow(rotulo("&Confirme a Nova Senha:", txtConSenha), txtConSenha);
    auto* botoes = plataforma::ui::linhaDeBotoes({cmdOk, cmdFechar});
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(campos);
    geral->addLayout(botoes);
    connect(cmdOk, &QPushButton::clicked, this, &frmAlteraSenha::confirma);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAlteraSenha::confirma()
{
    auto& dlg = servicos().dialogos();
    try {
        bool confere = false;
        auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT Senha FROM tabUsuarios WHERE Codigo = ?"),
                                               {estado().CodigoUsuarioEdicao});
        // confere starts false and changes only here, so an empty user code, an unknown user and a
        // wrong password end in the same message. eof() is tested before the first field is read.
        if (!estado().CodigoUsuarioEdicao.isEmpty() && !rs.eof())
            confere = SenhaConfere(txtSenhaAnt->text(), rs.campo(0).paraTexto());
        if (!confere) {
            dlg.mensagem(QStringLiteral("A Senha digitada não confere com a atual.\r"
                                        "Favor verifique se a senha atual foi digitada corretamente."),
                         QStringLiteral("Erro"), plataforma::Icone::Informacao);
            txtSenhaAnt->setFocus();
            return;
        }
    } catch (const std::exception& ex) {
        dlg.mensagem(Falha::de(ex).descricao, QStringLiteral("Erro"), plataforma::Icone::Exclamacao);
        return;
    }
    if (txtSenhaNova->text() != txtConSenha->text()) {
        dlg.mensagem(QStringLiteral("A Senha nova não confere com sua confirmação.\r"
                                    "Favor verifique se a senha nova foi digitada corretamente."),
                     QStringLiteral("Erro"), plataforma::Icone::Informacao);
        txtSenhaNova->setFocus();
        return;
    }
    // The length counts characters of any kind, not just digits: "abc" is refused, "abcd" passes.
    // With the boxes' limit of 10, a new password has 4 to 10 characters.
    if (txtSenhaNova->text().size() < 4) {
        dlg.mensagem(QStringLiteral("Impossível alterar: \rA Senha deve conter no mínimo 4 dígitos."),
                     QStringLiteral("Erro"), plataforma::Icone::Informacao);
        txtSenhaNova->setFocus();
        return;
    }
    // The text is set before accept(), so the box already holds it when the dialog's exec()
    // returns.
    if (destino_) destino_->setText(txtSenhaNova->text());
    accept();
}
