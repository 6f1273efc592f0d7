/*
 * Builds three information dialogs (about, phone contacts, support instructions) and opens the
 * institution's site. Names, phones, e-mail and address are string literals fixed at compile time
 * through the TUVO_ macros, and blank ones are shown as "não informado" wording instead of an
 * empty label. The two dialogs with a single close button hand their finished column of lines to
 * dispoeInformacao, while About arranges itself because it has two buttons and a clickable
 * address. A click on that address passes through About's event filter to AbreSiteTribunal.
 */
#include "InformacoesJanelas.h"

#include "Arquivos.h"
#include "EstadoTrabalho.h"
#include "Janelas.h"
#include "platform/servicos/Servicos.h"

#include "platform/ui/Controles.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>


using plataforma::servicos;

namespace {
// The label belongs to `pai`, so callers never delete it. Word wrap lets long sentences fold to
// the width of the window instead of forcing it wider.
QLabel* texto(QWidget* pai, const char* nome, const QString& t, bool negrito = false)
{
    auto* l = new QLabel(t, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setWordWrap(true);
    if (negrito) {
        plataforma::ui::poeNegrito(l);
    }
    return l;
}

QLabel* figura(QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setPixmap(pai->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    // Keeps the icon level with the first line when the text beside it is taller.
    l->setAlignment(Qt::AlignTop);
    return l;
}

// The layout of the information windows: the figure, the lines beside it, "&Fechar" below.
QPushButton* dispoeInformacao(QDialog* janela, QVBoxLayout* linhas, QSize tamanho)
{
    // `linhas` arrives without a parent and is taken over by the layouts built here. The outer
    // layout is installed on `janela` itself, and a widget holds only one, so call this once per
    // window, after the lines are added and with no other layout set.
    auto* fechar = plataforma::ui::criaBotao(janela, "cmdFechar", "&Fechar");
    fechar->setDefault(true);
    auto* topo = new QHBoxLayout;
    topo->addWidget(figura(janela));
    // The stretch of 1 gives spare width to the text; the figure keeps its own.
    topo->addLayout(linhas, 1);
    auto* geral = new QVBoxLayout(janela);
    geral->addLayout(topo);
    geral->addWidget(fechar, 0, Qt::AlignRight);
    QObject::connect(fechar, &QPushButton::clicked, janela, &QDialog::accept);
    janela->resize(tamanho);
    CentralizaForm(janela);
    return fechar;
}
}  // namespace

// Expects UTF-8. The value is trimmed before the test, so "  " gives "não informado" and " 123 "
// gives "123".
QString ConfiguradoOuNaoInformado(const char* valor)
{
    const QString v = QString::fromUtf8(valor).trimmed();
    return v.isEmpty() ? QStringLiteral("não informado") : v;
}

void AbreSiteTribunal()
{
    const QUrl site(QStringLiteral(TUVO_SITE_TRIBUNAL));
    // The tests run left to right and stop at the first failure, so the shell is asked to open
    // only a valid http or https address that has a host. An address written without its scheme
    // fails the second test. A refusal here and a failure reported by the shell end in the same
    // message.
    if (!site.isValid() || (site.scheme() != u"http" && site.scheme() != u"https") || site.host().isEmpty() ||
        !servicos().shell().abreDocumento(site.toString()))
        servicos().dialogos().mensagem(QStringLiteral("Não foi possível abrir o endereço do site do Vesk."),
                                       QStringLiteral("Erro"), plataforma::Icone::Exclamacao);
}

About::About(QWidget* pai) : QDialog(pai)
{
    // The caption is joined from adjacent literals, so EXERCICIO_ATUAL must be a string literal; a
    // number or a variable would not compile.
    plataforma::ui::nomeiaJanela(this, "About", QStringLiteral("Sobre o Tuvo Ruvovi " EXERCICIO_ATUAL));
    lblTitle = texto(this, "lblTitle",
                     QStringLiteral("Tuvo - " TUVO_NOME_COMPLETO " Módulo Ruvovi - Versão " EXERCICIO_ATUAL), true);
    lblDescription = texto(this, "lblDescription",
                           QStringLiteral("Programa destinado à coleta de dados dos órgãos supervisionados pelo "
                                          "Pravelis do Estado do Lunaresta."));
    auto* suporte = new QGroupBox(QStringLiteral("Suporte:"), this);
    auto* ls = new QVBoxLayout(suporte);
    // These two lines have no caption in front of them, so their fallback texts name what is
    // missing, unlike the plain "não informado" of ConfiguradoOuNaoInformado.
    const QString telefone = QStringLiteral(TUVO_SUPORTE_TELEFONE).trimmed();
    const QString email = QStringLiteral(TUVO_SUPORTE_EMAIL).trimmed();
    ls->addWidget(texto(suporte, "lblTelefone", telefone.isEmpty() ? QStringLiteral("Telefone não informado") : telefone));
    ls->addWidget(texto(suporte, "lblEmail", email.isEmpty() ? QStringLiteral("E-mail não informado") : email));
    auto* label8 = texto(this, "Label8", QStringLiteral("Informações:"));
    lblSite = texto(this, "lblSite", ConfiguradoOuNaoInformado(TUVO_SITE_TRIBUNAL));
    // The link look and the event filter go together: with a blank address the label reads "não
    // informado", stays plain and does not react to clicks.
    if (!QStringLiteral(TUVO_SITE_TRIBUNAL).trimmed().isEmpty()) {
        lblSite->setStyleSheet(QStringLiteral("color: #0000FF; text-decoration: underline"));
        lblSite->setCursor(Qt::PointingHandCursor);
        lblSite->installEventFilter(this);
    }
    cmdOK = plataforma::ui::criaBotao(this, "cmdOK", "&Ok");
    cmdOK->setDefault(true);
    cmdSysInfo = plataforma::ui::criaBotao(this, "cmdSysInfo", "Info do &Sistema...");
    auto* site = new QHBoxLayout;
    site->addWidget(label8);
    site->addWidget(lblSite, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(lblTitle);
    direita->addWidget(lblDescription);
    direita->addWidget(suporte);
    direita->addLayout(site);
    auto* topo = new QHBoxLayout;
    topo->addWidget(figura(this));
    topo->addLayout(direita, 1);
    auto* botoes = plataforma::ui::linhaDeBotoes({cmdOK, cmdSysInfo});
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addLayout(botoes);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &About::StartSysInfo);
    resize(520, 300);
    CentralizaForm(this);
}

// QLabel has no clicked signal, so the mouse release is caught here, whichever button it was.
// Returning true ends the event at this point; the rest goes on to QDialog.
bool About::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lblSite && evento->type() == QEvent::MouseButtonRelease) {
        AbreSiteTribunal();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Shows a notice and leaves the About window open.
void About::StartSysInfo()
{
    // This platform has no system-information tool the program could start.
    servicos().dialogos().mensagem(QStringLiteral("System Information Is Unavailable At This Time"), TituloPrograma(),
                                   plataforma::Icone::Nenhum);
}

// Each phone has its own macro and its own fallback, so all the lines appear even when nothing is
// configured.
frmFaleVesk::frmFaleVesk(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmFaleVesk", QStringLiteral("Fale com o Vesk"));
    auto* linhas = new QVBoxLayout;
    linhas->addWidget(texto(this, "Label1", QStringLiteral("SUPORTE AO USUÁRIO"), true));
    linhas->addWidget(texto(this, "Label2", QStringLiteral("Para entrar em contato com o Pravelis ligue para um dos "
                                                           "nossos telefones:")));
    linhas->addWidget(texto(this, "Label3", QStringLiteral("Esfera Municipal: ") +
                                                ConfiguradoOuNaoInformado(TUVO_SUPORTE_TELEFONE_MUNICIPAL)));
    linhas->addWidget(texto(this, "Label4", QStringLiteral("Esfera Estadual Órgãos da Administração Direta: ") +
                                                ConfiguradoOuNaoInformado(TUVO_SUPORTE_TELEFONE_DIRETA)));
    linhas->addWidget(texto(this, "Label5", QStringLiteral("Esfera Estadual Órgãos da Administração Indireta: ") +
                                                ConfiguradoOuNaoInformado(TUVO_SUPORTE_TELEFONE_INDIRETA)));
    // Without the department's name the line starts at "Suporte ao Tuvo".
    const QString setor = QStringLiteral(TUVO_SUPORTE_SETOR_TI).trimmed();
    // The parentheses around the conditional are needed: `+` binds tighter than `?:`, so without
    // them a blank department would drop the whole line. With department "Setor X" and no phone it
    // reads "Setor X - Suporte ao Tuvo: não informado".
    linhas->addWidget(texto(this, "Label6", (setor.isEmpty() ? QString() : setor + QStringLiteral(" - ")) +
                                                QStringLiteral("Suporte ao Tuvo: ") +
                                                ConfiguradoOuNaoInformado(TUVO_SUPORTE_TELEFONE)));
    // Comes last because it places the finished `linhas` in the window.
    cmdFechar = dispoeInformacao(this, linhas, QSize(560, 260));
}

frmInformacoesSuporte::frmInformacoesSuporte(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmInformacoesSuporte", QStringLiteral("Informações de Suporte"));
    auto* linhas = new QVBoxLayout;
    linhas->addWidget(texto(this, "Label1", QStringLiteral("COMO OBTER SUPORTE TÉCNICO DO VESK:"), true));
    auto* email = new QHBoxLayout;
    // The sentence takes the spare width, which leaves the bold address at its right on the same
    // row.
    email->addWidget(texto(this, "Label2", QStringLiteral("Em caso de falha do sistema envie e-mail com a descrição "
                                                          "do erro para: ")), 1);
    email->addWidget(texto(this, "lblEmail", ConfiguradoOuNaoInformado(TUVO_SUPORTE_EMAIL), true));
    linhas->addLayout(email);
    linhas->addWidget(texto(this, "Label3", QStringLiteral(
        ":: 1- A descrição do erro  pode ser facilmente adquirida pressionando a tecla PRINT SCREEN, no momento do "
        "erro,  e colando (CTRL+V) a imagem da tela em qualquer editor de texto. Salve o arquivo e  anexe-o ao e-mail.")));
    // The folder and the example under it are fixed text, not read from the working state, so they
    // must be edited by hand if the database location changes.
    linhas->addWidget(texto(this, "Label4", QStringLiteral(
        ":: 2- Se solicitado pelo pessoal técnico do Vesk, envie o banco de dados  C:/tuvo2011/Nome do Orgão/tuvo.mdb "
        "como anexo. ")));
    linhas->addWidget(texto(this, "Label5", QStringLiteral("Ex.:C:/tuvo2011/DIZUVADOZ/tuvo.mdb")));
    linhas->addWidget(texto(this, "Label7", QStringLiteral("IMPORTANTE:"), true));
    linhas->addWidget(texto(this, "Label8", QStringLiteral("Colocar, no e-mail, nome e telefone para contato.")));
    cmdFechar = dispoeInformacao(this, linhas, QSize(600, 360));
}
