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
    lblAnexo = new QLabel(this);
    lblAnexo->setObjectName(QStringLiteral("lblAnexo"));
    lblAnexo->setAlignment(Qt::AlignCenter);
    QFont f = lblAnexo->font();
    f.setBold(true);
    lblAnexo->setFont(f);
    txtalteracoes = new QLabel(this);
    txtalteracoes->setObjectName(QStringLiteral("txtalteracoes"));
    txtalteracoes->setWordWrap(true);
    txtalteracoes->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidget(txtalteracoes);
    rolagem->setWidgetResizable(true);
    cmdOk = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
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
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    txtalteracoes->setText(texto);
}
