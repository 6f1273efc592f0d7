/*
 * Shows a read-only notice with two links and two buttons. The constructor creates the controls,
 * lays them out and ties each link or button to its action. naoExibir turns the caption of its
 * button into a yes or no and hands it to GravaNaoMostrarTela, a free function that writes one
 * column of tabChave and then tells the user the outcome.
 */
#include "frmAviso.h"

#include "Arquivos.h"
#include "EstadoTrabalho.h"
#include "InformacoesJanelas.h"
#include "Janelas.h"
#include "Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::servicos;

namespace {
const char* const TextoAviso =
    "Caro usuário,\n\n"
    "A Portaria nº 273/2006 do Vesk aprovou as instruções de uso do Portal dos Gestores (Zentaro), área do site do "
    "Vesk em que os órgãos fiscalizados consultam as informações a seu respeito, enviam suas prestações de contas "
    "bimestrais, acompanham cursos sobre a despesa pública e informam os editais de licitação que publicam.\n\n"
    "O acesso ao portal depende de cadastro prévio no site e do comparecimento ao Vesk com os documentos relacionados "
    "na portaria.\n\n"
    "Maiores informações em anexo:";

QLabel* ligacao(QWidget* pai, const char* nome, const QString& texto)
{
    // The "#" target leads nowhere: the label only reports the click through linkActivated, and
    // the constructor's connections do the work. Escaping keeps a character such as & or < in the
    // configured address from being read as HTML.
    auto* l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(texto.toHtmlEscaped()), pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return l;
}
}  // namespace

frmAviso::frmAviso(QWidget* pai) : QWidget(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAviso", QStringLiteral("Aviso"));
    Text1 = plataforma::ui::criaNomeado<QPlainTextEdit>("Text1", QString::fromUtf8(TextoAviso), this);
    Text1->setReadOnly(true);
    Label2 = ligacao(this, "Label2", QStringLiteral("na Portaria nº 273/2006 "));
    Label3 = plataforma::ui::criaNomeado<QLabel>("Label3", QStringLiteral("ou no site"), this);
    Label1 = ligacao(this, "Label1", ConfiguradoOuNaoInformado(TUVO_SITE_TRIBUNAL));
    cmdNaoExibir = plataforma::ui::criaBotao(this, "cmdNaoExibir", "&Não Mostrar mais essa tela ao iniciar o programa");
    cmdSair = plataforma::ui::criaBotao(this, "cmdSair", "&Sair");

    auto* links = new QHBoxLayout;
    links->addWidget(Label2);
    links->addWidget(Label3);
    links->addWidget(Label1);
    links->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdNaoExibir);
    botoes->addStretch();
    botoes->addWidget(cmdSair);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(Text1, 1);
    geral->addLayout(links);
    geral->addLayout(botoes);

    connect(Label2, &QLabel::linkActivated, this, [this] { abrePortaria(); });
    connect(Label1, &QLabel::linkActivated, this, [] { AbreSiteTribunal(); });
    connect(cmdNaoExibir, &QPushButton::clicked, this, [this] { naoExibir(); });
    connect(cmdSair, &QPushButton::clicked, this, &QWidget::close);

    const int px = plataforma::ui::twipsParaPixels(400, this);
    setGeometry(px, px, plataforma::ui::twipsParaPixels(11250, this), plataforma::ui::twipsParaPixels(6990, this));
}

void frmAviso::abrePortaria()
{
    AbreDocumento(CaminhoPrograma(QStringLiteral("\\Manuais\\PORTARIA__Nº_2732006GPVESK__ZENTARO.doc")), true);
}

void GravaNaoMostrarTela(const char* coluna, bool naoMostrar, const QString& textoNao, const QString& textoSim)
{
    try {
        // A column name cannot be a bound parameter, so it is pasted into the SQL: pass only names
        // fixed in the code, not user input. With no WHERE clause, the value goes to every row of
        // tabChave.
        estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET %1 = ?").arg(QLatin1String(coluna)),
                                    {naoMostrar});
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar gravar configuração."), ex);
        // Leaves before the message below, so the user is not told of a choice that was not
        // stored.
        return;
    }
    servicos().dialogos().mensagem(naoMostrar ? textoNao : textoSim, TituloPrograma(), plataforma::Icone::Nenhum);
}

void frmAviso::naoExibir()
{
    // The caption itself carries the choice, through the character after the &. "&Não Mostrar"
    // gives N, so true is stored; a caption starting with "&Mostrar" would give M and store false.
    // Rewording the button can therefore change what is saved.
    GravaNaoMostrarTela(
        "NaoMostraAviso", cmdNaoExibir->text().mid(1, 1) == u"N",
        QStringLiteral("Na próxima vez que o sistema for iniciado está tela não será mais exibida (para acessá-la vá "
                       "no menu Utilitários -> Aviso sobre Zentaro)"),
        QStringLiteral("Na próxima vez que o sistema for iniciado está tela será exibida"));
}
