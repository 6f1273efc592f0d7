/*
 * Shows one annex's changes as read-only, scrollable text in a small dialog. The constructor
 * leaves both labels empty and SetConfig fills them, so SetConfig has to run before the dialog is
 * shown.
 */
#include "frmModificacoes.h"

#include "Arquivos.h"
#include "EstadoTrabalho.h"
#include "platform/ui/Controles.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

frmModificacoes::frmModificacoes(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmModificacoes", QStringLiteral("Modificações do Anexo"));
    lblAnexo = plataforma::ui::criaNomeado<QLabel>("lblAnexo", this);
    lblAnexo->setAlignment(Qt::AlignCenter);
    plataforma::ui::poeNegrito(lblAnexo);
    txtalteracoes = plataforma::ui::criaNomeado<QLabel>("txtalteracoes", this);
    txtalteracoes->setWordWrap(true);
    txtalteracoes->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* rolagem = new QScrollArea(this);
    // The scroll area takes ownership of the label. Being resizable, it keeps the label at its own
    // width, so lines wrap to it and long text scrolls downwards.
    rolagem->setWidget(txtalteracoes);
    rolagem->setWidgetResizable(true);
    cmdOk = plataforma::ui::criaNomeado<QPushButton>("cmdOk", QStringLiteral("&Fechar"), this);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(lblAnexo);
    geral->addWidget(rolagem, 1);
    geral->addWidget(cmdOk, 0, Qt::AlignRight);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 380);
    CentralizaForm(this);
}

void frmModificacoes::SetConfig(const QString& anexo, const QString& alteracoes)
{
    lblAnexo->setText(QStringLiteral("Modificações para o \n") + anexo + QStringLiteral("\n No Ano de " EXERCICIO_ATUAL));
    QString texto = alteracoes;
    // The pair goes first: "a\r\nb\rc" becomes three lines, while replacing the lone \r first
    // would turn the pair into two breaks.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    txtalteracoes->setText(texto);
}
