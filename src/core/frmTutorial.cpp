/*
 * Lists the annexes whose changes text is filled in and, on a double-click, shows the text of one
 * of them. The list window reads the topics once, in its constructor, and keeps each line's annex
 * key in the label's Tag property. Its event filter turns a double-click into abreTopico, which
 * reads the row again by that key and fills the topic window's public fields. The topic window
 * keeps the annex number in tag, and ContextoAjudaTopico maps it to a help context when the button
 * is clicked.
 */
#include "frmTutorial.h"

#include "frmAviso.h"

#include "Arquivos.h"
#include "EstadoTrabalho.h"
#include "PerfilOrgao.h"
#include "Janelas.h"
#include "Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::servicos;

// Annexes 38 and 41 have no context, so the numbers close up after each gap: "37" gives 10037,
// "39" gives 10038, "40" gives 10039 and "42" gives 10040.
int ContextoAjudaTopico(const QString& tag)
{
    static const QStringList umDigito{"01", "02", "03", "04", "05", "06", "07", "08", "09"};
    // One-digit annexes count only with their leading zero: "03" is at index 2 and gives 10003,
    // while "3" goes on to the range test below, is under 10 and gives 0.
    if (const int i = int(umDigito.indexOf(tag)); i >= 0) return 10001 + i;
    bool ok = false;
    const int n = tag.trimmed().toInt(&ok);
    if (!ok) return 0;
    if (n >= 10 && n <= 37) return 10000 + n;
    if (n == 39) return 10038;
    if (n == 40) return 10039;
    if (n == 42) return 10040;
    return 0;
}

frmTutorial::frmTutorial(QWidget* pai) : QWidget(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmTutorial", QStringLiteral("Tutorial Mudanças " EXERCICIO_ATUAL));
    lblTopico = plataforma::ui::criaNomeado<QLabel>("lblTopico", this);
    plataforma::ui::poeNegrito(lblTopico);
    lblTopico->setWordWrap(true);
    list = plataforma::ui::criaNomeado<QPlainTextEdit>("list", this);
    list->setReadOnly(true);
    cmdmaisinformacao =
        plataforma::ui::criaNomeado<QPushButton>("cmdmaisinformacao", QStringLiteral("Mais informações"), this);
    Command1 = plataforma::ui::criaNomeado<QPushButton>("Command1", QStringLiteral("&Voltar"), this);
    auto* botoes = plataforma::ui::linhaDeBotoes({cmdmaisinformacao, Command1});
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(lblTopico);
    geral->addWidget(list, 1);
    geral->addLayout(botoes);
    connect(cmdmaisinformacao, &QPushButton::clicked, this, [this] {
        // tag is read at the click, because abreTopico sets it after construction and changes it
        // when the window is reused for another topic. A context of 0 opens no help.
        if (const int c = ContextoAjudaTopico(tag)) MostraAjuda(c);
    });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    resize(620, 420);
    CentralizaForm(this);
}

frmTutorialTopicos::frmTutorialTopicos(QWidget* pai) : QWidget(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmTutorialTopicos",
                                 QStringLiteral("Tutorial mudanças " EXERCICIO_ATUAL " - Tópicos"));
    Label1 = plataforma::ui::criaNomeado<QLabel>("Label1", QStringLiteral("Alterações Tuvo " EXERCICIO_ATUAL), this);
    QFont grande = Label1->font();
    grande.setPointSize(grande.pointSize() + 4);
    grande.setBold(true);
    Label1->setFont(grande);
    auto* quadro = new QGroupBox(QStringLiteral("Anexos que sofreram mudanças em " EXERCICIO_ATUAL
                                                " (Dê um duplo click no tópico do anexo para visualizá-lo):"),
                                 this);
    auto* linhas = new QVBoxLayout(quadro);
    for (int n = 1; n <= 10; ++n) {
        lbl[n] = new QLabel(quadro);
        lbl[n]->setObjectName(QStringLiteral("lbl%1").arg(n));
        plataforma::ui::poeNegrito(lbl[n]);
        lbl[n]->setStyleSheet(QStringLiteral("color: #0000FF"));
        lbl[n]->setCursor(Qt::PointingHandCursor);
        // Hidden lines keep their place, so a topic that does not apply leaves a gap.
        QSizePolicy p = lbl[n]->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        lbl[n]->setSizePolicy(p);
        lbl[n]->hide();
        lbl[n]->installEventFilter(this);
        linhas->addWidget(lbl[n]);
    }
    linhas->addStretch();
    cmdMostraTela = plataforma::ui::criaNomeado<QPushButton>(
        "cmdMostraTela", QStringLiteral("&Não Mostrar mais essa tela ao iniciar o programa"), this);
    Command1 = plataforma::ui::criaNomeado<QPushButton>("Command1", QStringLiteral("&Sair"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdMostraTela);
    botoes->addStretch();
    botoes->addWidget(Command1);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(Label1);
    geral->addWidget(quadro, 1);
    geral->addLayout(botoes);
    connect(cmdMostraTela, &QPushButton::clicked, this, &frmTutorialTopicos::mostraTela);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // 11205 x 6030 twips, 400 twips from the left and 800 from the top.
    resize(747, 402);
    // At 15 twips to the pixel, 400 / 15 = 26.7 rounds to 27 and 800 / 15 = 53.3 rounds to 53; the
    // size above divides evenly.
    move(27, 53);

    const auto& e = estado();
    try {
        auto topicos = e.BancoOrgao.consulta(QStringLiteral(
            "SELECT * FROM tabIndice WHERE alteracoes IS NOT NULL AND alteracoes <> '' ORDER BY Anexo"));
        const PerfilOrgao perfil = PerfilOrgao::atual();
        perfil.exigeLeitura();
        const QString tipo = perfil.tipoMenu().value_or(QString());
        // n advances for each topic read, shown or not, so an annex that does not apply still uses
        // up one of the ten lines. Topics past the tenth are not listed.
        for (int n = 1; !topicos.eof() && n <= 10; topicos.proximo(), ++n) {
            const QString descricao = topicos.campo(QStringLiteral("descricao")).paraTexto();
            lbl[n]->setText(descricao);
            lbl[n]->setProperty("Tag", topicos.campo(QStringLiteral("Anexo")).paraTexto());
            // The annex number is cut from the description: in "Anexo 38" the six characters
            // "Anexo " are skipped and "38" is left. The line appears only when tabMENU has a row
            // for this menu type and annex whose bimestre is not null.
            auto menu = e.BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabMENU WHERE tipomenu = ? AND anexo = ?"),
                                              {tipo, descricao.mid(6, 2)});
            if (!menu.eof() && !menu.campo(QStringLiteral("bimestre")).ehNulo()) lbl[n]->show();
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
    }
}

bool frmTutorialTopicos::eventFilter(QObject* objeto, QEvent* evento)
{
    // QLabel has no double-click signal, so the filter installed on each line catches the event.
    // Returning true stops it there; other events go on to the base class.
    if (evento->type() == QEvent::MouseButtonDblClick)
        for (int n = 1; n <= 10; ++n)
            if (objeto == lbl[n]) {
                abreTopico(n);
                return true;
            }
    return QWidget::eventFilter(objeto, evento);
}

void frmTutorialTopicos::abreTopico(int n)
{
    // One topic window: double-clicking another topic shows it in the same window.
    try {
        auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabindice WHERE anexo = ?"),
                                               {lbl[n]->property("Tag").toString()});
        if (rs.eof()) return;
        frmTutorial* janela = AbreNaoModal<frmTutorial>(window(), QStringLiteral("Tutorial"));
        if (!janela) return;
        const QString descricao = rs.campo(QStringLiteral("descricao")).paraTexto();
        janela->lblTopico->setText(descricao);
        janela->list->clear();
        janela->list->setPlainText(rs.campo(QStringLiteral("alteracoes")).paraTexto());
        janela->tag = descricao.mid(6, 2);
        // These are the two annexes in the range that ContextoAjudaTopico answers with 0. The
        // visibility is set both ways because a reused window may still have the button hidden
        // from the topic before.
        janela->cmdmaisinformacao->setVisible(!descricao.startsWith(QStringLiteral("Anexo 38")) &&
                                              !descricao.startsWith(QStringLiteral("Anexo 41")));
        janela->show();
        janela->raise();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
    }
}

void frmTutorialTopicos::mostraTela()
{
    // The caption carries the choice: in "&Não Mostrar..." position 0 is the ampersand and
    // position 1 is "N", which passes true. Rewording the caption or moving its mnemonic changes
    // what is saved.
    GravaNaoMostrarTela(
        "NaoMostraTutorial", cmdMostraTela->text().mid(1, 1) == u"N",
        QStringLiteral("Na próxima vez que o sistema for iniciado esta tela não será mais exibida (para acessá-la vá "
                       "no menu Utilitários -> Tutorial mudanças " EXERCICIO_ATUAL ")"),
        QStringLiteral("Na próxima vez que o sistema for iniciado esta tela será exibida"));
}
