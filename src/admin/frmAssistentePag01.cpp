/*
 * Builds the wizard's opening page in code and links its three buttons to their outcomes. Two of
 * them hand over to another window through VaiParaPagina, and the third ends the dialog. The page
 * itself reads and writes no data.
 */
#include "frmAssistentePag01.h"

#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "platform/ui/Controles.h"
#include "frmImportaConfiguracao.h"
#include "frmConfSistema.h"
#include "PaginasAssistente.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAssistentePag01::frmAssistentePag01(QWidget* pai) : QDialog(pai)
{
    // The year macros are joined to the neighbouring text at compile time, so they must stay
    // string literals.
    plataforma::ui::nomeiaJanela(this, "frmAssistentePag01",
                                 QStringLiteral("Assistente Para Importação do dados do Tuvo " EXERCICIO_ANTERIOR));
    auto* texto = new QLabel(
        QStringLiteral("Bem-vindo ao Tuvo " EXERCICIO_ATUAL ".\n\nEscolha como configurar o programa neste computador: "
                       "cadastrar um novo órgão ou importar os órgãos e os dados da instalação do Tuvo ") +
            QStringLiteral(EXERCICIO_ANTERIOR "."),
        this);
    texto->setWordWrap(true);
    cmdCriarNovoOrgao =
        plataforma::ui::criaNomeado<QPushButton>("cmdCriarNovoOrgao", QStringLiteral("Cadastrar um novo órgão"), this);
    cmdOk =
        plataforma::ui::criaNomeado<QPushButton>("cmdOk", QStringLiteral("Importar do Tuvo " EXERCICIO_ANTERIOR), this);
    cmdSair = plataforma::ui::criaNomeado<QPushButton>("cmdSair", QStringLiteral("Sair"), this);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(texto);
    // The list order is the order on screen, from top to bottom.
    for (auto* b : {cmdCriarNovoOrgao, cmdOk, cmdSair}) geral->addWidget(b);
    CentralizaForm(this);

    // Each road closes this page first and then shows the next window, as a wizard does.
    connect(cmdCriarNovoOrgao, &QPushButton::clicked, this, [this] {
        VaiParaPagina<frmConfSistema>(this, QStringLiteral("Configuração do Sistema"));
    });
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        VaiParaPagina<frmImportaConfiguracao>(
            this, QStringLiteral("Importação das Informações do Tuvo " EXERCICIO_ANTERIOR));
    });
    // Leaving closes the dialog with the Rejected result, which is also what Escape gives in a
    // QDialog.
    connect(cmdSair, &QPushButton::clicked, this, [this] { reject(); });
}
