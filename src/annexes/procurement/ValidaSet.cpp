/*
 * Checks the authentication code of one invoice typed in by hand. The constructor builds six boxes
 * and installs eventFilter on them, so keys and focus changes pass through it; leaving a box runs
 * saiDe, which may call the focus back. Validar refuses boxes still empty, reads the amount as a
 * number and hands the six values to the validator, whose answer shows one of two labels. A label
 * shown stays up until a box gains the focus or LimparTela runs.
 */
#include "ValidaSet.h"

#include "core/Arquivos.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/Janelas.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/base/Moeda.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EstilosGrade.h"
#include "platform/ui/Posicionamento.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShowEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// What the date box shows while nothing is typed under its mask. It must be compared with
// displayText, because text() drops the blanks and returns only "//".
const QString DataVazia = QStringLiteral("__/__/____");
}  // namespace

ValidaSet::ValidaSet(QWidget* pai) : QWidget(pai)
{
    plataforma::ui::nomeiaJanela(this, "ValidaSet", QStringLiteral("Validar código autenticador da nota fiscal"));
    txtnumeronf = plataforma::ui::criaCaixa(this, "txtnumeronf");
    txtserienf = plataforma::ui::criaCaixa(this, "txtserienf");
    txtdataemissaonf = plataforma::ui::criaCaixa(this, "txtdataemissaonf");
    // Each 9 accepts a digit only and "_" marks a position still blank, so an incomplete date
    // keeps some "_" in displayText and saiDe cannot read it as a date.
    txtdataemissaonf->setInputMask(QStringLiteral("99/99/9999;_"));
    txtvalornf = plataforma::ui::criaCaixa(this, "txtvalornf");
    txtvalornf->setText(QStringLiteral("0,00"));
    txtvalornf->setAlignment(Qt::AlignRight);
    txtcnpjemitentenf = plataforma::ui::criaCaixa(this, "txtcnpjemitentenf");
    txtcodigovalidacaonf = plataforma::ui::criaCaixa(this, "txtcodigovalidacaonf");
    Label8 =
        plataforma::ui::criaNomeado<QLabel>("Label8", QStringLiteral("(Apenas Números. Ex: 11222333000181)"), this);

    auto* campos = new QGridLayout;
    const struct {
        const char* rotulo;
        QLineEdit* caixa;
    } linhas[] = {
        {"Número da Nota Fiscal:", txtnumeronf},
        {"Série da Nota Fiscal:", txtserienf},
        {"Data de Emissão da Nota Fiscal:", txtdataemissaonf},
        {"Valor Total da Nota Fiscal:", txtvalornf},
        {"CNPJ do Emitente da Nota Fiscal:", txtcnpjemitentenf},
        {"Código de Validação da Nota Fiscal:", txtcodigovalidacaonf},
    };
    int linha = 0;
    for (const auto& l : linhas) {
        campos->addWidget(plataforma::ui::criaRotulo(this, l.rotulo, l.caixa), linha, 0);
        campos->addWidget(l.caixa, linha, 1);
        // The window sees the events of these boxes before they do. A box added outside this table
        // would get neither the key filter nor the check on leaving.
        l.caixa->installEventFilter(this);
        ++linha;
    }
    // Row 4, counted from 0, is the CNPJ line of the table above; moving that line means changing
    // this number too.
    campos->addWidget(Label8, 4, 2);
    campos->setColumnStretch(1, 1);

    lblErrado = plataforma::ui::criaNomeado<QLabel>("lblErrado", QStringLiteral("Código não é válido"), this);
    plataforma::ui::corDoTexto(lblErrado, 0xFF);
    lblCerto = plataforma::ui::criaNomeado<QLabel>("lblCerto", QStringLiteral("Código validado com sucesso"), this);
    plataforma::ui::corDoTexto(lblCerto, 0xFF0000);
    for (auto* l : {lblErrado, lblCerto}) {
        plataforma::ui::poeNegrito(l);
        l->hide();
    }

    cmdlimpar = plataforma::ui::criaBotao(this, "cmdlimpar", "&Limpar Tela");
    cmdValidar = plataforma::ui::criaBotao(this, "cmdValidar", "&Validar");
    cmdSair = plataforma::ui::criaBotao(this, "cmdSair", "&Sair");
    connect(cmdlimpar, &QPushButton::clicked, this, [this] { LimparTela(); });
    connect(cmdValidar, &QPushButton::clicked, this, [this] { Validar(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { FechaComMoldura(this); });
    // Closing deletes the window, so a pointer kept by whoever opened it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* geral = new QVBoxLayout(this);
    geral->addLayout(campos);
    geral->addWidget(lblErrado);
    geral->addWidget(lblCerto);
    geral->addStretch();
    geral->addLayout(plataforma::ui::linhaDeBotoes({cmdlimpar, cmdValidar, cmdSair}, false));
    resize(620, 300);
    CentralizaForm(this);
    txtnumeronf->setFocus();
}

void ValidaSet::recusa(QWidget* caixa, const QString& texto)
{
    Aviso(texto);
    caixa->setFocus();
}

void ValidaSet::Validar()
{
    struct Exigido {
        QLineEdit* caixa;
        QString vazio;
        const char* aviso;
    };
    // The order counts: the first box still at its empty text is the one reported and focused. An
    // amount of "0,00" means not given, and a typed "0" is refused as well once saiDe has
    // rewritten it as money.
    const Exigido exigidos[] = {
        {txtnumeronf, QString(), "Informe o número da Nota Fiscal"},
        {txtserienf, QString(), "Informe a série da Nota Fiscal"},
        {txtdataemissaonf, DataVazia, "Informe a data de emissão da Nota Fiscal"},
        {txtvalornf, QStringLiteral("0,00"), "Informe o valor da Nota Fiscal"},
        {txtcnpjemitentenf, QString(), "Informe o CNPJ do emitente da Nota Fiscal"},
        {txtcodigovalidacaonf, QString(), "Informe o código de validação da Nota Fiscal"},
    };
    // Each box as it stands, blanks included; the date box as it reads, with its prompt.
    const auto texto = [this](QLineEdit* c) { return c == txtdataemissaonf ? c->displayText() : c->text(); };
    for (const auto& e : exigidos)
        if (texto(e.caixa) == e.vazio) return recusa(e.caixa, QString::fromUtf8(e.aviso));
    // A value the validator could not take as a number is asked for again.
    const auto valor = LeValor(txtvalornf->text(), LeituraValor::Estrita, ValorVazio::Ilegivel);
    // An amount box cleared by hand gets this far, since "" differs from "0,00" in the loop above;
    // ValorVazio::Ilegivel makes it unreadable instead of zero.
    if (!valor) return recusa(txtvalornf, QStringLiteral("Informe o valor da Nota Fiscal"));
    plataforma::VerificacaoNotaFiscal resposta;
    try {
        // Outer blanks are cut only for the call, the boxes keep theirs. The date goes as
        // displayed, slashes included, and the amount comes from the value parsed above, not from
        // the text.
        resposta = plataforma::servicos().validadorNotaFiscal().ValidaCodigoAutenticador(
            txtnumeronf->text().trimmed(), txtserienf->text().trimmed(), txtdataemissaonf->displayText().trimmed(),
            valor->paraDouble(), txtcnpjemitentenf->text().trimmed(), txtcodigovalidacaonf->text().trimmed());
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao validar o código da nota fiscal."), ex);
        return;
    }
    // NaoVerificada says nothing about the code itself, so it shows neither label, only a message.
    switch (resposta) {
    case plataforma::VerificacaoNotaFiscal::Valida: lblCerto->show(); break;
    case plataforma::VerificacaoNotaFiscal::Invalida: lblErrado->show(); break;
    case plataforma::VerificacaoNotaFiscal::NaoVerificada:
        Mensagem(QStringLiteral("Não foi possível verificar o código: o validador de notas fiscais não está disponível "
                                "neste computador."));
        break;
    }
}

// Brings the boxes back to the state the constructor gave them. Clearing the date box leaves its
// bare prompt, equal to DataVazia, while the amount returns to "0,00", the text Validar takes as
// not given.
void ValidaSet::LimparTela()
{
    txtnumeronf->clear();
    txtserienf->clear();
    txtdataemissaonf->clear();
    txtvalornf->setText(QStringLiteral("0,00"));
    txtcnpjemitentenf->clear();
    txtcodigovalidacaonf->clear();
    // Needed although FocusIn hides the labels too: when the number box already has the focus,
    // setFocus sends no event.
    lblCerto->hide();
    lblErrado->hide();
    txtnumeronf->setFocus();
}

void ValidaSet::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Only the first showing centres the window; hidden and shown again, it stays where the user
    // left it.
    if (centrada_) return;
    centrada_ = true;
    // In the work area the window was centred before it had a frame there: its frame is
    // centred in the area once it is placed.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Runs later, from the event loop; with this window as context, Qt drops the call if
            // the window is destroyed first. Outside a work area the parent is no QMdiSubWindow
            // and nothing is moved.
            auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget());
            QMdiArea* area = moldura ? moldura->mdiArea() : nullptr;
            if (!area) return;
            const QRect visivel = area->viewport()->rect();
            QRect g = moldura->geometry();
            g.moveCenter(visivel.center());
            // Centring alone could hide the title bar: a frame 700 high in an area 500 high would
            // start at about -100.
            moldura->setGeometry(plataforma::ui::retanguloDentro(g, visivel));
        },
        Qt::QueuedConnection);
}

bool ValidaSet::saiDe(QLineEdit* caixa)
{
    if (caixa == txtserienf) {
        // A notice only: the text stays and the focus goes on.
        if (caixa->text() == u"(Ver Serie)") Aviso(QStringLiteral("Apenas a série  TAL pode ser validade"));
        return true;
    }
    if (caixa == txtdataemissaonf) {
        // An empty or half-typed date fails just as an impossible one such as 31/02/2012 does.
        const QDate data = QDate::fromString(caixa->displayText(), QStringLiteral("dd/MM/yyyy"));
        if (data.isValid()) return true;
        Aviso(QStringLiteral("Data inválida"));
        return false;
    }
    if (caixa == txtvalornf) {
        // A number is shown as money; anything else is left as it is.
        if (const auto v = LeValor(caixa->text(), LeituraValor::Estrita, ValorVazio::Ilegivel)) caixa->setText(v->formatado(2));
        return true;
    }
    if (caixa == txtcnpjemitentenf) {
        const QString t = caixa->text();
        // Characters 13 and 14 as typed are compared with what ValidaCNPJ returns: for
        // 11222333000181 they are "81". Positions count from the first character, so only the bare
        // digits fit; in 11.222.333/0001-81 the same positions hold "00".
        if (t.mid(12, 2) == ValidaCNPJ(t)) return true;
        Aviso(QStringLiteral("O número ") + t.trimmed() + QStringLiteral(" não é um CNPJ válido"));
        return false;
    }
    return true;
}

bool ValidaSet::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (!caixa) return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
        lblCerto->hide();
        lblErrado->hide();
        break;
    case QEvent::FocusOut: {
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Another window, a menu, or the box's own refusal taking the focus back: not a leave.
        if (verificando_ || motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) break;
        // Going to "&Sair" or "&Limpar Tela" leaves the box without its check, so a wrong
        // value never keeps the user from closing or clearing the window.
        const QWidget* destino = QApplication::focusWidget();
        // Qt already reports the new holder as focusWidget when FocusOut arrives, which is why the
        // destination can be known here.
        if (destino == cmdSair || destino == cmdlimpar) break;
        // The warning and the setFocus below can cause further FocusOut events, even from the box
        // just reached. Without this flag that box would run its own check, and two wrong boxes
        // could send the focus back and forth.
        verificando_ = true;
        if (!saiDe(caixa)) caixa->setFocus();
        verificando_ = false;
        break;
    }
    case QEvent::KeyPress: {
        if (caixa != txtvalornf && caixa != txtcnpjemitentenf) break;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->text().size() != 1 || !tecla->text().at(0).isPrint()) break;   // navigation and editing keys
        int codigo = tecla->text().at(0).unicode();
        const int original = codigo;
        // TeclaValor changes the code in place: 0 drops the key, another value replaces it, the
        // same value lets it through. Pasted text does not come this way, so the checks on the
        // whole content are still needed.
        TeclaValor(codigo);
        if (codigo == 0) return true;
        if (codigo != original) {
            // The replacement goes in at the cursor, over any selection, as typing would;
            // returning true then keeps the original key from being added as well.
            caixa->insert(QString(QChar(codigo)));
            return true;
        }
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(objeto, evento);
}
