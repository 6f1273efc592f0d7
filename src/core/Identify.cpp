#include "Identify.h"

#include "Acesso.h"
#include "Arquivos.h"
#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/LimiteDeTexto.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>

using plataforma::servicos;

namespace {
// Passwords are accepted up to this length everywhere one is typed, so a password that was
// set can always be typed again at the login.
constexpr int TamanhoSenha = 10;
constexpr int TamanhoNome = 10;
}

Identify::Identify(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("Identify"));
    setWindowTitle(QStringLiteral("Identificação"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* figura = new QLabel(this);
    figura->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(48, 48));
    txtUser = plataforma::ui::criaNomeado<QLineEdit>("txtUser", QStringLiteral("ADMIN"), this);
    // Names are held in upper case as they are stored, and the limit counts them so: a
    // name the users window saved always fits here.
    plataforma::ui::limitaTexto(txtUser, TamanhoNome, true);
    txtSenha = plataforma::ui::criaCaixa(this, "txtSenha");
    plataforma::ui::limitaTexto(txtSenha, TamanhoSenha);
    txtSenha->setEchoMode(QLineEdit::Password);
    Command1 = plataforma::ui::criaBotao(this, QStringLiteral("Command1"), QStringLiteral("&Ok"));
    Command2 = plataforma::ui::criaBotao(this, QStringLiteral("Command2"), QStringLiteral("&Fechar"));

    auto* campos = new QFormLayout;
    auto* lUser = new QLabel(QStringLiteral("&Nome do Usuário:"), this);
    lUser->setBuddy(txtUser);
    auto* lSenha = new QLabel(QStringLiteral("&Senha:"), this);
    lSenha->setBuddy(txtSenha);
    campos->addRow(lUser, txtUser);
    campos->addRow(lSenha, txtSenha);
    auto* topo = new QHBoxLayout;
    topo->addWidget(figura, 0, Qt::AlignTop);
    topo->addLayout(campos);
    auto* botoes = plataforma::ui::linhaDeBotoes({Command1, Command2});
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addLayout(botoes);

    txtUser->installEventFilter(this);
    txtSenha->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &Identify::Entra);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
    CentralizaForm(this);
}

bool Identify::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn) {
        // Entering a box selects its whole text.
        if (auto* caixa = qobject_cast<QLineEdit*>(objeto)) QTimer::singleShot(0, caixa, &QLineEdit::selectAll);
    } else if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (objeto == txtUser) {
            if (enter) {
                txtSenha->setFocus();
                return true;
            }
        } else if (objeto == txtSenha && enter) {
            Entra();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void Identify::Entra()
{
    auto& dlg = servicos().dialogos();
    if (txtUser->text().trimmed().isEmpty()) {
        dlg.mensagem(QStringLiteral("Por favor informe sua identificação de usuário."), QStringLiteral("Erro"),
                     plataforma::Icone::Informacao);
        txtUser->setFocus();
        return;
    }
    if (txtSenha->text().trimmed().isEmpty()) {
        dlg.mensagem(QStringLiteral("Por favor informe sua senha."), QStringLiteral("Erro"),
                     plataforma::Icone::Informacao);
        txtSenha->setFocus();
        return;
    }
    bool achou = false;
    QString armazenada;
    try {
        auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT Senha FROM tabUsuarios WHERE Username = ?"),
                                               {txtUser->text()});
        for (; !rs.eof() && !achou; rs.proximo()) {
            armazenada = rs.campo(0).paraTexto();
            achou = SenhaConfere(txtSenha->text(), armazenada);
        }
    } catch (const std::exception& ex) {
        dlg.mensagem(Falha::de(ex).descricao, QStringLiteral("Erro"), plataforma::Icone::Exclamacao);
        return;
    }
    if (!achou) {
        dlg.mensagem(QStringLiteral("Identificação de Usuário ou Senha não reconhecido(s)."), QStringLiteral("Erro"),
                     plataforma::Icone::Exclamacao);
        txtUser->setFocus();
        return;
    }
    if (SenhaPrecisaRecodificar(armazenada)) recodificaSenha(armazenada);
    estado().UsuarioAtual = txtUser->text();
    accept();
}

void Identify::recodificaSenha(const QString& armazenada)
{
    // A digest made with fewer iterations than today's is replaced, now that the password is
    // known. The user is in either way: a database that cannot take the new digest keeps the
    // old one, and the next login tries again.
    try {
        estado().BancoOrgao.executa(QStringLiteral("UPDATE tabUsuarios SET Senha = ? WHERE Username = ? AND Senha = ?"),
                                    {CodificaSenha(txtSenha->text()), txtUser->text(), armazenada});
    } catch (const std::exception&) {
    }
}
