/*
 * Builds the named controls, fonts, lists and layouts that windows are assembled from. Controls
 * are created as children of the widget passed in, which then owns them, while the row helpers
 * return a layout without a parent that the caller has to place. The dispoe functions go last:
 * they install the window's main layout around controls that already exist. Application-wide setup
 * hangs on nomeiaJanela and criaBotao, so a window gets it without asking.
 */
#include "Controles.h"

#include "AtalhosDeAbas.h"
#include "EnterNoBotao.h"
#include "LimiteDeTexto.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace plataforma::ui {

QPushButton* criaBotao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Inside a dialog Qt turns autoDefault on for push buttons, and Enter typed in a box could
    // then press one of them.
    b->setAutoDefault(false);
    // Asked for with each button, so Enter works even in a window that never went through
    // preparaJanelas.
    instalaEnterNoBotao();
    return b;
}

QPushButton* criaBotao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    instalaEnterNoBotao();
    return b;
}

QLabel* criaRotulo(QWidget* pai, const char* texto, QWidget* companheiro)
{
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    if (companheiro) l->setBuddy(companheiro);
    return l;
}

QLabel* criaLegenda(QWidget* pai, const QString& texto, bool negrito, Qt::Alignment alinhamento)
{
    auto* l = new QLabel(texto, pai);
    l->setWordWrap(true);
    l->setAlignment(alinhamento);
    if (negrito) poeNegrito(l);
    return l;
}

void poeNegrito(QWidget* controle)
{
    // Works on a copy of the current font, so the family and size the control already has are
    // kept.
    QFont f = controle->font();
    f.setBold(true);
    controle->setFont(f);
}

QIcon IconePrograma()
{
    QIcon icone;
    // One drawing per size, with the corners at a sixth and the letter at three quarters of the
    // side (a 32 pixel icon has a 24 pixel letter), so small icons are not scaled down from a big
    // one.
    for (int lado : {16, 24, 32, 48, 64}) {
        QPixmap p(lado, lado);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(0x1f, 0x4e, 0x79));
        pintor.drawRoundedRect(QRectF(0, 0, lado, lado), lado / 6.0, lado / 6.0);
        QFont f = QApplication::font();
        f.setBold(true);
        f.setPixelSize(lado * 3 / 4);
        pintor.setFont(f);
        pintor.setPen(Qt::white);
        pintor.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("T"));
        // The painter must let go of the pixmap before addPixmap reads it.
        pintor.end();
        icone.addPixmap(p);
    }
    return icone;
}

void preparaJanelas()
{
    static bool preparado = false;
    // Without an application object the flag stays unset, so a call that comes too early does not
    // use up the only setup.
    if (preparado || !qApp) return;
    preparado = true;
    QApplication::setWindowIcon(IconePrograma());
    instalaAtalhosDeAbas();
    instalaEnterNoBotao();
}

void nomeiaJanela(QWidget* janela, const char* nome, const QString& titulo)
{
    preparaJanelas();
    janela->setObjectName(QString::fromLatin1(nome));
    janela->setWindowTitle(titulo);
}

QLineEdit* criaCaixa(QWidget* pai, const char* nome, int limite)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(QString::fromLatin1(nome));
    if (limite > 0) limitaTexto(c, limite);
    return c;
}

void mostraSomenteLeitura(QLineEdit* caixa)
{
    caixa->setReadOnly(true);
    QPalette p = caixa->palette();
    // The disabled group is left alone, so a disabled box keeps its usual look.
    for (auto grupo : {QPalette::Active, QPalette::Inactive})
        p.setColor(grupo, QPalette::Base, QApplication::palette().color(grupo, QPalette::Button));
    caixa->setPalette(p);
}

void linhaFormulario(QFormLayout* formulario, const QString& rotulo, QWidget* campo)
{
    // The field must already have its parent, since the label is created beside it.
    auto* l = new QLabel(rotulo, campo->parentWidget());
    l->setBuddy(campo);
    formulario->addRow(l, campo);
}

QHBoxLayout* linhaDeBotoes(std::initializer_list<QWidget*> botoes, bool aDireita)
{
    auto* linha = new QHBoxLayout;
    // The stretch goes in first and takes the spare width, which pushes the buttons to the right.
    if (aDireita) linha->addStretch(1);
    for (auto* b : botoes)
        if (b) linha->addWidget(b);
    return linha;
}

QHBoxLayout* linhaDeRodape(std::initializer_list<QWidget*> legendas, std::initializer_list<QWidget*> botoes)
{
    auto* linha = linhaDeBotoes(botoes);
    // Counts only the captions really inserted, so they keep their order ahead of the stretch that
    // linhaDeBotoes put at position 0: caption, caption, stretch, button, button.
    int i = 0;
    for (auto* l : legendas)
        if (l) linha->insertWidget(i++, l);
    return linha;
}

QFont fonteDaCasa()
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    // 7.5 points (10 pixels on a 96 dpi screen) draws as wide as the original platform's
    // 8-point system font: the captions fit the widths the forms give in twips.
    f.setPointSizeF(7.5);
    return f;
}

void aplicaFonteDaCasa() { QApplication::setFont(fonteDaCasa()); }

int twipsParaPixels(int twips, const QWidget* referencia)
{
    const int dpi = referencia ? referencia->logicalDpiX() : 96;
    // Multiplies before dividing, as integers: 1500 twips at 96 dpi give 144000 / 1440 = 100
    // pixels. Fractions are dropped, so 10 twips give 0.
    return twips * dpi / 1440;
}

void configuraListaSomenteLeitura(QTableWidget* lista)
{
    lista->verticalHeader()->hide();
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
}

QTableWidget* criaListaSomenteLeitura(QWidget* pai, const char* nome, std::initializer_list<ColunaLista> colunas)
{
    auto* lista = new QTableWidget(0, int(colunas.size()), pai);
    lista->setObjectName(QString::fromLatin1(nome));
    QStringList titulos;
    int i = 0;
    for (const auto& c : colunas) {
        titulos << QString::fromUtf8(c.titulo);
        // No reference widget is passed, so these widths are worked out at 96 dpi.
        lista->setColumnWidth(i++, twipsParaPixels(c.largura));
    }
    lista->setHorizontalHeaderLabels(titulos);
    configuraListaSomenteLeitura(lista);
    return lista;
}

BotoesCadastro criaBotoesCadastro(QWidget* janela)
{
    // The order must match the fields of BotoesCadastro, which are filled by position. It is also
    // the order of creation, which Qt takes as the initial Tab order.
    return {criaBotao(janela, "cmdNovo", "&Novo"), criaBotao(janela, "cmdOk", "&Ok"),
            criaBotao(janela, "cmdExcluir", "E&xcluir"), criaBotao(janela, "cmdFechar", "&Fechar"),
            criaBotao(janela, "cmdAjuda", "&Ajuda")};
}

// Qt keeps override cursors on a stack, so nested hourglasses work: the pointer returns only when
// the outermost one is destroyed.
Ampulheta::Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Ampulheta::~Ampulheta() { QApplication::restoreOverrideCursor(); }

void dispoeCadastro(QWidget* janela, QLayout* campos, std::initializer_list<QPushButton*> botoes, QWidget* lista)
{
    auto* coluna = new QVBoxLayout;
    // Null buttons are not skipped here, unlike in linhaDeBotoes; pass only existing ones.
    for (auto* b : botoes) coluna->addWidget(b);
    coluna->addStretch();
    auto* cima = new QHBoxLayout;
    cima->addLayout(campos, 1);
    cima->addLayout(coluna);
    // Installing the layout on the window also makes the window the parent of the fields and
    // buttons placed in it. The window must not have a layout yet, as Qt refuses a second one.
    auto* geral = new QVBoxLayout(janela);
    geral->addLayout(cima);
    geral->addWidget(lista, 1);
}

void dispoeCadastro(QWidget* janela, QLayout* campos, const BotoesCadastro& b, QWidget* lista)
{
    dispoeCadastro(janela, campos, {b.novo, b.ok, b.exclui, b.fecha, b.ajuda}, lista);
}

void dispoeGrade(QWidget* janela, QWidget* principal, std::initializer_list<QWidget*> abaixo,
                 std::initializer_list<QWidget*> botoes, bool aDireita)
{
    auto* geral = new QVBoxLayout(janela);
    // Only the main widget has a stretch factor, so it takes the extra height when the window
    // grows.
    geral->addWidget(principal, 1);
    for (auto* w : abaixo)
        if (w) geral->addWidget(w);
    geral->addLayout(linhaDeBotoes(botoes, aDireita));
}

}  // namespace plataforma::ui
