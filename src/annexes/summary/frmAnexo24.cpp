/*
 * Builds the window with one hand-made tab for the councillors and one tab per entry of
 * LimitesAnexo24(), then loads the bimester's row. Leaving a box rewrites its text in the pattern
 * of its kind and, in a limit tab, recomputes the legal amount and the share reached. The texts of
 * the controls are the working state: the calculations read percentages and amounts back from
 * labels and boxes, and the save does the same. A percentage label must therefore be set before
 * the amount that depends on it. caixas_ and rotulos_ find the controls by the names in the table.
 */
#include "frmAnexo24.h"

#include "annexes/comum/CaixasMoeda.h"
#include "core/Conversoes.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/TecladoMoeda.h"
#include "platform/ui/LimiteDeTexto.h"
#include "platform/ui/AoSair.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;
using resumo::Limite24;
using resumo::LimitesAnexo24;

namespace {

// Width of the number and amount boxes (twips): room for "999.999.999.999,99".
const int LarguraCaixa24 = 2600;

// The box of the window's traps: the failure's number, " - " and its description.
void erro24(const std::exception& e)
{
    // Turns the exception into the number and description that the message shows.
    const Falha f = Falha::de(e);
    plataforma::servicos().dialogos().mensagem(QString::number(f.numero) + QStringLiteral(" - ") + f.descricao,
                                               QStringLiteral("Erro"), plataforma::Icone::Critico);
}

// A typed number shown as a whole number with thousands points (150.000); any other text "0".
QString inteiro24(const QString& texto)
{
    if (!EhNumerico(texto)) return QStringLiteral("0");
    const auto v = LeValor(texto, LeituraValor::Exibicao);
    return v ? v->formatado(0) : QStringLiteral("0");
}

// A typed number shown with two decimals (1.234,56); any other text "0".
QString duasCasas24(const QString& texto)
{
    if (!EhNumerico(texto)) return QStringLiteral("0");
    const auto v = LeValor(texto, LeituraValor::Exibicao);
    return v ? v->formatado(2) : QStringLiteral("0");
}

// A value of the box for the save: the amount it holds (a blank box is 0). A text that holds
// no amount refuses the save.
Moeda paraGravar24(const QLineEdit* caixa) { return LeValorOuFalha(caixa->text()); }

// A stored amount in the pattern of the window's amount boxes; an empty one shows nothing.
QString guardado24(const Valor& v) { return v.ehNulo() ? QString() : v.paraMoeda().formatado(2); }
// A stored whole number with thousands points; an empty one shows nothing.
QString inteiroGuardado24(const Valor& v)
{
    // The stored number is read as a real and passed through Moeda just to gain the thousands
    // points: 150000 shows as 150.000.
    return v.ehNulo() ? QString() : Moeda::deDouble(v.paraReal()).formatado(0);
}

}  // namespace

frmAnexo24::frmAnexo24(QWidget* pai) : JanelaEntrada(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo24", QStringLiteral("Anexo 24 - Despesas do Poder Legislativo"));
    montaJanela();
    // Needs the controls built by montaJanela, because it writes straight into them.
    CarregaRegistro();
    Tab19->setCurrentIndex(0);
    // The row is written only by "&Gravar": closing with a typed box changed asks first.
    gravacaoExplicita([this] { return Gravar(); }, [this] {
        QList<QLineEdit*> digitadas;
        // Collects the boxes at each call instead of keeping a list, so a box added to a tab later
        // is covered without a change here. Disabled boxes are left out as not typed.
        for (QLineEdit* c : findChildren<QLineEdit*>())
            if (c->isEnabled()) digitadas << c;
        QStringList r = comum::RetratoDasCaixas(digitadas);
        // Sorting makes two snapshots comparable whatever order findChildren returned the boxes
        // in.
        r.sort();
        return r;
    });
}

// Creates a box, ties its leaving to saiuDaCaixa and enters it in caixas_ under its object name,
// the name by which the limits table refers to it. A box created some other way would be neither
// reformatted on leaving nor found by caixa().
QLineEdit* frmAnexo24::novaCaixa(const char* nome, int limite, QWidget* pai, Qt::Alignment alinhamento)
{
    QLineEdit* c = plataforma::ui::criaCaixa(pai, nome, limite);
    c->setAlignment(alinhamento | Qt::AlignVCenter);
    plataforma::ui::AoSair(c, [this, c] { saiuDaCaixa(c); });
    caixas_.insert(c->objectName(), c);
    const QString n = c->objectName();
    // The legal act is free text and the two counts are whole numbers, so these three are not
    // marked as money boxes.
    if (n != u"txtAto_Normativo" && n != u"txtNumero_Habitantes" && n != u"txtNumero_Vereadores")
        plataforma::ui::marcaCaixaDeMoeda(c);
    return c;
}

void frmAnexo24::montaJanela()
{
    Tab19 = plataforma::ui::criaNomeado<QTabWidget>("Tab19", this);
    // Every tab's caption in view: the window is as wide as its tabs need.
    Tab19->setUsesScrollButtons(false);

    auto* vereadores = new QWidget(Tab19);
    auto* g = new QGridLayout(vereadores);
    g->addWidget(plataforma::ui::criaLegenda(vereadores, QStringLiteral("(Art. 29, Inciso VI, 'a' a 'f' CF)"), true), 0, 0, 1, 2);
    txtNumero_Habitantes = novaCaixa("txtNumero_Habitantes", 100, vereadores);
    txtNumero_Vereadores = novaCaixa("txtNumero_Vereadores", 30, vereadores);
    txtRemun_Vereadores = novaCaixa("txtRemun_Vereadores", 30, vereadores);
    txtRemun_Presidente = novaCaixa("txtRemun_Presidente", 30, vereadores);
    txtAto_Normativo = novaCaixa("txtAto_Normativo", 30, vereadores, Qt::AlignLeft);
    const std::pair<const char*, QLineEdit*> linhas[] = {
        {"Nº de Habitantes do Município", txtNumero_Habitantes},
        {"Nº de Vereadores", txtNumero_Vereadores},
        {"Remuneração Individual dos Vereadores (R$)", txtRemun_Vereadores},
        {"Remuneração Presidente da Câmara (R$)", txtRemun_Presidente},
        {"Ato Normativo:", txtAto_Normativo},
    };
    // Numbers and amounts in boxes of one width, as in the limit tabs; the legal act's text takes
    // the whole row.
    const int largura = plataforma::ui::twipsParaPixels(LarguraCaixa24, this);
    int r = 1;
    for (const auto& [legenda, caixa] : linhas) {
        auto* l = new QLabel(QString::fromUtf8(legenda), vereadores);
        l->setBuddy(caixa);
        g->addWidget(l, r, 0);
        // The text box spans columns 1 and 2; column 2 takes the spare width, which the
        // fixed-width boxes leave empty.
        if (caixa == txtAto_Normativo) {
            g->addWidget(caixa, r++, 1, 1, 2);
        } else {
            caixa->setFixedWidth(largura);
            g->addWidget(caixa, r++, 1);
        }
    }
    g->setColumnStretch(2, 1);
    // r now points below the last line, and stretching that empty row keeps the lines at the top.
    g->setRowStretch(r, 1);
    Tab19->addTab(vereadores, QStringLiteral("1 - Remuneração Individual dos Vereadores"));
    // The table's order gives tabs 2 to 5, matching the numbers already written in their captions.
    for (const Limite24& l : LimitesAnexo24()) Tab19->addTab(montaAbaLimite(l), l.aba);

    // This box is reformatted while it is being typed in, so it needs its own signal; saiuDaCaixa
    // does no formatting for it.
    connect(txtNumero_Vereadores, &QLineEdit::textChanged, this, [this] { mudouVereadores(); });

    cmdGravar = botao("cmdGravar", "&Gravar", [this] { Gravar(); });
    cmdgravar = cmdGravar;
    cmdAjuda = botaoAjuda(10024);
    cmdFechar = botaoFechar();
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(Tab19, 1);
    geral->addLayout(plataforma::ui::linhaDeBotoes({cmdGravar, cmdAjuda, cmdFechar}));
}

// Builds one limit's tab from its table entry: the two typed boxes above, then the legal
// percentage and amount beside the share reached. The names given to the controls here are the
// ones the calculations, the load and the save look up later.
QWidget* frmAnexo24::montaAbaLimite(const Limite24& l)
{
    auto* aba = new QWidget(Tab19);
    auto* v = new QVBoxLayout(aba);
    v->addWidget(plataforma::ui::criaLegenda(aba, l.baseLegal, true));
    auto* campos = new QGridLayout;
    const std::pair<QString, QString> caixas[] = {{l.legendaBase, l.base}, {l.legendaMedido, l.medido}};
    int r = 0;
    for (const auto& [legenda, nome] : caixas) {
        // The three revenue boxes named here accept 100 characters; the others,
        // txtReceita_Municipio included, accept 30.
        QLineEdit* c = novaCaixa(nome.toLatin1().constData(), nome == u"txtReceitas_Efetivas" || nome == u"txtReceita_Legislativo" ||
                                                                     nome == u"txtTotal_Receita" ? 100 : 30,
                                 aba);
        c->setFixedWidth(plataforma::ui::twipsParaPixels(LarguraCaixa24, this));
        auto* rot = new QLabel(legenda, aba);
        rot->setBuddy(c);
        campos->addWidget(rot, r, 0);
        campos->addWidget(c, r++, 1);
    }
    campos->setColumnStretch(2, 1);
    v->addLayout(campos);

    // Creates a result label and enters it in rotulos_, from which rotulo() fetches it by name.
    const auto valor = [&](const QString& nome, const QString& texto) {
        auto* lb = new QLabel(texto, aba);
        lb->setObjectName(nome);
        lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lb->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        lb->setMargin(2);
        rotulos_.insert(nome, lb);
        return lb;
    };
    auto* grupos = new QHBoxLayout;
    auto* legal = new QGroupBox(l.codigo == u"DP" ? QStringLiteral("Limite Legal:") : QStringLiteral("Limite Legal"), aba);
    auto* gl = new QGridLayout(legal);
    gl->addWidget(plataforma::ui::criaLegenda(legal, QStringLiteral("Percentual"), false, Qt::AlignCenter), 0, 0);
    gl->addWidget(plataforma::ui::criaLegenda(legal, QStringLiteral("Valor (R$)"), false, Qt::AlignCenter), 0, 1);
    gl->addWidget(valor(l.rotuloPercentual(), QStringLiteral("0")), 1, 0);
    // The initial text has to be a readable amount: Gravar reads this label and refuses a blank
    // one, so a tab that was never filled in is saved with a limit of zero.
    gl->addWidget(valor(l.rotuloLimite(), QStringLiteral("0,00")), 1, 1);
    gl->setColumnStretch(1, 2);
    gl->setColumnStretch(0, 1);
    grupos->addWidget(legal, 2);
    auto* atingido = new QGroupBox(QStringLiteral("Limite Atingido"), aba);
    auto* ga = new QGridLayout(atingido);
    ga->addWidget(plataforma::ui::criaLegenda(atingido, QStringLiteral("Percentual"), false, Qt::AlignCenter), 0, 0);
    // The share is computed, so its box is locked and out of the Tab order. It still goes through
    // novaCaixa, because CalculaPercentual finds it in caixas_.
    QLineEdit* reached = novaCaixa(l.caixaAtingido().toLatin1().constData(), 0, atingido);
    reached->setText(QStringLiteral("0"));
    comum::CaixasMoeda::trava(reached);
    reached->setFocusPolicy(Qt::NoFocus);
    ga->addWidget(reached, 1, 0);
    grupos->addWidget(atingido, 1);
    v->addLayout(grupos);
    v->addStretch(1);
    return aba;
}

// Gives the member that holds a limit's percentage. A code other than the first three falls
// through to DTP, so a fifth entry in the table would need its own line here.
int& frmAnexo24::percentual(const QString& codigo)
{
    if (codigo == u"DG") return DG_Limite_Legal_Perc;
    if (codigo == u"DP") return DP_Limite_Legal_Perc;
    if (codigo == u"RTV") return RTV_Limite_Legal_Perc;
    return DTP_Limite_Legal_Perc;
}

void frmAnexo24::DefineLimites()
{
    // A number of inhabitants outside the bands, such as 0, gives no percentage and leaves the
    // previous one in place. With 150.000 inhabitants the result is 7.
    if (const auto dg = resumo::PercentualDG(ConverteValor(txtNumero_Habitantes->text()))) DG_Limite_Legal_Perc = *dg;
    DP_Limite_Legal_Perc = 70;
    RTV_Limite_Legal_Perc = 5;
    DTP_Limite_Legal_Perc = 6;
    for (const Limite24& l : LimitesAnexo24())
        rotulo(l.rotuloPercentual())->setText(QString::number(percentual(l.codigo)) + u'%');
}

// Recomputes the share for one code; a code that is not in the table does nothing. With 350.000,00
// measured against a base of 5.000.000,00 the box shows 7,00%.
void frmAnexo24::CalculaPercentual(const QString& codigo)
{
    for (const Limite24& l : LimitesAnexo24()) {
        if (l.codigo != codigo) continue;
        try {
            const Moeda r = resumo::ParticipacaoAtingida(ConverteValor(caixa(l.medido)->text()),
                                                         ConverteValor(caixa(l.base)->text()));
            caixa(l.caixaAtingido())->setText(r.formatadoFixo(2) + u'%');
        } catch (const std::exception& e) {
            // Trapped here, so that when CarregaRegistro runs through the four codes one failure
            // does not keep the others from being computed.
            erro24(e);
        }
    }
}

// Applies the percentage shown to the base shown: 1.000.000,00 at 7 gives 70.000,00. It has no
// trap of its own; the one in saiuDaCaixa catches a failure.
void frmAnexo24::calculaLimiteLegal(const Limite24& l)
{
    const Moeda v = resumo::LimiteLegal(ConverteValor(caixa(l.base)->text()),
                                        ConverteValor(rotulo(l.rotuloPercentual())->text()));
    rotulo(l.rotuloLimite())->setText(v.formatado(2));
}

// Runs when the focus leaves a box. A misplaced point is refused first, before reformatting could
// turn the text into another amount. After that the box decides the path: the inhabitants set the
// percentages, the two pay boxes are just reformatted, and a box of a limit tab recomputes that
// tab.
void frmAnexo24::saiuDaCaixa(QLineEdit* c)
{
    // The box the focus only passed through on its way back to a refused one was not left.
    if (voltando_) return;
    if (c != txtAto_Normativo && PontoForaDoLugar(c->text())) {
        // An amount with a point where pt-BR writes none ("9000.5") would read as another
        // amount (90.005,00): it is refused, and the user goes back to correct it.
        voltando_ = c;   // already while the box is up
        MensagemValorIlegivel(c->text());
        comum::VoltaParaRecusada(this, voltando_, c);
        return;
    }
    if (c == txtNumero_Habitantes) {
        c->setText(inteiro24(c->text()));
        DefineLimites();
        return;
    }
    if (c == txtRemun_Vereadores || c == txtRemun_Presidente) {
        c->setText(duasCasas24(c->text()));
        return;
    }
    // The number of councillors and the legal act match no entry, so leaving them ends here
    // without a change.
    for (const Limite24& l : LimitesAnexo24()) {
        if (c->objectName() != l.base && c->objectName() != l.medido) continue;
        try {
            // A text that is no number becomes 0 before the calculations read it.
            c->setText(duasCasas24(c->text()));
            const auto noPadrao = [](QLineEdit* x) { x->setText(ConverteValor(x->text()).formatado(2)); };
            // In the DG tab the box just left is put in the amount pattern; in the other tabs it
            // is the base box, whichever of the two was left. A measured box there that received 0
            // from the line above keeps it without decimals.
            if (l.codigo == u"DG") noPadrao(c);
            else noPadrao(caixa(l.base));
            // The two results do not depend on each other, but the order matters on failure:
            // calculaLimiteLegal can throw out of this block. For RTV the share is already updated
            // by then; for the others it is not.
            if (l.codigo == u"RTV") {
                CalculaPercentual(l.codigo);
                calculaLimiteLegal(l);
            } else {
                calculaLimiteLegal(l);
                CalculaPercentual(l.codigo);
            }
        } catch (const std::exception& e) {
            erro24(e);
        }
        return;
    }
}

// Runs at each change of the text and puts the thousands points in while the user types, so 1500
// becomes 1.500 at its last digit.
void frmAnexo24::mudouVereadores()
{
    // Reformatting changes the text again: the change that follows is ours.
    if (formatandoVereadores_) return;
    const QString novo = inteiro24(txtNumero_Vereadores->text());
    // A text already in the pattern is left alone, so the cursor stays where the user put it; a
    // rewritten text gets the cursor at its end.
    if (novo == txtNumero_Vereadores->text()) return;
    formatandoVereadores_ = true;
    txtNumero_Vereadores->setText(novo);
    txtNumero_Vereadores->setCursorPosition(int(novo.size()));
    formatandoVereadores_ = false;
}

void frmAnexo24::CarregaRegistro()
{
    try {
        const auto rs = contexto().BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabAnexo24Movimento WHERE BimReferencia = ?"),
                                                       {contexto().BimReferencia});
        // Without a row for the bimester the controls keep the texts montaJanela gave them.
        if (rs.eof()) return;
        txtAto_Normativo->setText(rs.campo(QStringLiteral("Ato_Normativo")).paraTexto());
        txtNumero_Habitantes->setText(inteiroGuardado24(rs.campo(QStringLiteral("Numero_Habitantes"))));
        txtNumero_Vereadores->setText(inteiroGuardado24(rs.campo(QStringLiteral("Numero_Vereadores"))));
        txtRemun_Vereadores->setText(guardado24(rs.campo(QStringLiteral("Remun_Vereadores"))));
        txtRemun_Presidente->setText(guardado24(rs.campo(QStringLiteral("Remun_Presidente"))));
        // Must follow the inhabitants' box, which it reads to choose the DG percentage.
        DefineLimites();
        for (const Limite24& l : LimitesAnexo24()) {
            caixa(l.base)->setText(guardado24(rs.campo(l.colunaBase)));
            caixa(l.medido)->setText(guardado24(rs.campo(l.colunaMedido)));
            // The legal amount is shown as it was stored, not recomputed from the base and the
            // percentage.
            rotulo(l.rotuloLimite())->setText(rs.campo(l.colunaLimite).paraMoeda().formatado(2));
        }
        // The shares are not columns of the row, so they are computed here, once the base and
        // measured boxes are filled.
        for (const char* codigo : {"DG", "RTV", "DTP", "DP"}) CalculaPercentual(QString::fromLatin1(codigo));
    } catch (const std::exception& e) {
        erro24(e);
    }
}

// Saves the window as the bimester's single row: first the check on the DG limit, then the texts
// read as values, then one UPDATE or INSERT. As the values are read before the statement runs, an
// unreadable box refuses the save with nothing written.
bool frmAnexo24::Gravar()
{
    if (ConverteValor(rotulo(QStringLiteral("lbDG_Limite_Legal"))->text()).zero()) {
        Aviso(QStringLiteral("Valor do Limite Legal em Despesas Gerais está zerado!"));
        return false;
    }
    try {
        QStringList colunas{QStringLiteral("Numero_Habitantes"), QStringLiteral("Numero_Vereadores"),
                            QStringLiteral("Remun_Vereadores"), QStringLiteral("Remun_Presidente"),
                            QStringLiteral("Ato_Normativo")};
        // Rounds to a whole number first, so the integer division has no fraction to cut off:
        // 150.000 is held as 1,500,000,000 ten-thousandths and becomes 150000.
        const auto inteiroDe = [](const QLineEdit* c) { return paraGravar24(c).arredondado(0).dezMilesimos() / Moeda::Escala; };
        const QString ato = txtAto_Normativo->text();
        // Values are bound by position, so this list must follow the order of colunas above.
        QList<Valor> valores{inteiroDe(txtNumero_Habitantes), inteiroDe(txtNumero_Vereadores), paraGravar24(txtRemun_Vereadores),
                             paraGravar24(txtRemun_Presidente),
                             ato.trimmed().isEmpty() ? QStringLiteral("Não Informado") : ato};
        for (const Limite24& l : LimitesAnexo24()) {
            // Three columns and three values are added per limit in the same order; a column added
            // to one list needs its value at the same place in the other.
            colunas << l.colunaBase << l.colunaMedido << l.colunaLimite;
            valores << paraGravar24(caixa(l.base)) << paraGravar24(caixa(l.medido))
                    << LeValorOuFalha(rotulo(l.rotuloLimite())->text(), ValorVazio::Ilegivel);
        }
        const auto& banco = contexto().BancoOrgao;
        // Decides between UPDATE and INSERT, so that saving again replaces the bimester's row
        // instead of adding a second one.
        const bool existe =
            !banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo24Movimento WHERE BimReferencia = ?"), {contexto().BimReferencia})
                 .eof();
        // Goes last because it serves both statements: in the UPDATE it fills the WHERE
        // placeholder, and in the INSERT it matches the column appended at the end of the list.
        valores << contexto().BimReferencia;
        if (existe) {
            // The separator supplies the placeholder of each column but the last, whose own stands
            // in the template: columns A and B give A = ?, B = ? before the WHERE.
            banco.executa(QStringLiteral("UPDATE tabAnexo24Movimento SET %1 = ? WHERE BimReferencia = ?")
                              .arg(colunas.join(QStringLiteral(" = ?, "))),
                          valores);
        } else {
            colunas << QStringLiteral("BimReferencia");
            // The number of placeholders is taken after BimReferencia joined the list, so it
            // equals the number of values.
            banco.executa(QStringLiteral("INSERT INTO tabAnexo24Movimento (%1) VALUES (%2)")
                              .arg(colunas.join(QStringLiteral(", ")), QStringList(colunas.size(), QStringLiteral("?")).join(u',')),
                          valores);
        }
    } catch (const std::exception& e) {
        erro24(e);
        return false;
    }
    // Reached only after the statement succeeded; on a failure the typed boxes still count as
    // unsaved.
    valoresGravados();
    Aviso(QStringLiteral("Registro gravado com sucesso!"));
    return true;
}
