/*
 * Asks which of two revenue charts of accounts the body uses and stores the answer as a letter in
 * PlanoContas_1R of tabChave. The constructor builds the controls and wires the buttons; the Ok
 * button leads to confirma, which writes through the body's database and closes with accept.
 * Cancel rejects without writing, so the dialog result tells the two outcomes apart.
 */
#include "frmAnexo1R_Plano.h"

#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmAnexo1R_Plano::frmAnexo1R_Plano(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo1R_Plano", QStringLiteral("Plano de Contas do Anexo I - Receita"));
    Label1 = plataforma::ui::criaNomeado<QLabel>(
        "Label1",
        QStringLiteral("Ainda não foi configurado o plano de contas que o órgão irá utilizar para "
                       "preenchimento do Anexo I - Receita:"),
        this);
    Label1->setWordWrap(true);
    Frame1 = plataforma::ui::criaNomeado<QGroupBox>("Frame1", this);
    // Both options have Frame1 as parent, which makes them mutually exclusive; neither is checked
    // here.
    Option1 = plataforma::ui::criaNomeado<QRadioButton>(
        "Option1", QStringLiteral("Portaria SOF/SEPLAN nº 472 (utilizada pelo Tuvo 2001)"), Frame1);
    Option2 = plataforma::ui::criaNomeado<QRadioButton>(
        "Option2", QStringLiteral("Portaria STN nº 163, de 4 de maio de 2001, e alterações"), Frame1);
    auto* opcoes = new QVBoxLayout(Frame1);
    opcoes->addWidget(Option1);
    opcoes->addWidget(Option2);
    cmdOk = plataforma::ui::criaBotao(this, "cmdOk", "&Ok");
    cmdFechar = plataforma::ui::criaBotao(this, "cmdFechar", "&Cancelar");
    cmdAjuda = plataforma::ui::criaBotao(this, "cmdAjuda", "&Ajuda");
    // Created without a parent; geral takes ownership in addLayout.
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (auto* b : {cmdOk, cmdFechar, cmdAjuda}) botoes->addWidget(b);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(Label1);
    geral->addWidget(Frame1);
    geral->addLayout(botoes);

    connect(cmdOk, &QPushButton::clicked, this, &frmAnexo1R_Plano::confirma);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(10001); });
}

void frmAnexo1R_Plano::showEvent(QShowEvent* e)
{
    // Centred at each show rather than in the constructor, where the layout has not yet sized the
    // dialog.
    QDialog::showEvent(e);
    CentralizaForm(this);
}

void frmAnexo1R_Plano::confirma()
{
    try {
        auto& banco = estado().BancoOrgao;
        if (!banco.consulta(QStringLiteral("SELECT PlanoContas_1R FROM tabChave")).eof()) {
            // Option1 is stored as 'A', Option2 as 'N'. The UPDATE has no WHERE, so it sets every
            // row of tabChave.
            if (Option1->isChecked())
                banco.executa(QStringLiteral("UPDATE tabChave SET PlanoContas_1R = 'A'"));
            else if (Option2->isChecked())
                banco.executa(QStringLiteral("UPDATE tabChave SET PlanoContas_1R = 'N'"));
        }
        accept();
    } catch (const std::exception& ex) {
        // Caught here because an exception must not escape a slot into Qt's event loop. A failed
        // query or update skips accept, so the dialog stays open with the choice still marked.
        const Falha f = Falha::de(ex);
        plataforma::servicos().dialogos().mensagem(QString::number(f.numero) + QStringLiteral(" - ") + f.descricao,
                                                   QStringLiteral("Erro"), plataforma::Icone::Critico);
    }
}
