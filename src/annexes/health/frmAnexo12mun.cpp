#include "frmAnexo12mun.h"

#include "Anexo12munLinhas.h"
#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "annexes/comum/RotuloValor.h"
#include "core/EstadoTrabalho.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;

namespace {
using saude::semestre::Linha;

// A stored value as a box shows it: money with two decimals and thousands points; a missing
// one reads "0,00".
QString textoGuardado(const Valor& v)
{
    if (v.ehNulo()) return QStringLiteral("0,00");
    if (v.tipo() == Valor::Tipo::Real) return Moeda::deDouble(v.paraReal()).formatado(2);
    return v.paraMoeda().formatado(2);
}

// A percentage box or label, read strictly (a text that is no number fails the save).
Valor percentualDe(const QString& texto) { return Valor(LeValorOuFalha(texto, ValorVazio::Ilegivel).paraDouble()); }

QLabel* cabecalho12mun(const QStringList& linhas, QWidget* pai)
{
    return plataforma::ui::criaLegenda(pai, linhas.join(u'\n'), true, Qt::AlignCenter);
}

QLabel* legenda12mun(const QString& texto, QWidget* pai, bool negrito = false)
{
    return plataforma::ui::criaLegenda(pai, texto, negrito);
}
}  // namespace

frmAnexo12mun::frmAnexo12mun(QWidget* pai) : JanelaEntrada(pai)
{
    setObjectName(QStringLiteral("frmAnexo12mun"));
    setWindowTitle(QStringLiteral("Anexo 12 - Demonstrativo da Receita de Impostos e das Despesas com Saúde "));
    montaJanela();
    ligaEventos();
    Load();
}

frmAnexo12mun::~frmAnexo12mun() = default;

void frmAnexo12mun::montaJanela()
{
    // Step K: every key typed on the form goes first through the two-decimal money filter and
    // makes its control ControleAtual. Leaving a box is handled per box (ligaEventos).
    caixas_ = new comum::CaixasMoeda(this, comum::CaixasMoeda::Filtro::DuasCasas, comum::CaixasMoeda::AoSair::Nada);

    SSTab1 = plataforma::ui::criaNomeado<QTabWidget>("SSTab1", this);
    const int largura = plataforma::ui::twipsParaPixels(1500, this);

    const auto registra = [this](QWidget* w) { porNome_.insert(w->objectName().toLower(), w); };
    const auto novaCaixa = [&](const QString& nome, bool calculada, QWidget* pai) {
        QLineEdit* c = calculada ? caixas_->criaCalculada(nome, pai) : new QLineEdit(pai);
        if (!calculada) {
            // Entry selection is a rule of some boxes only (ligaEventos adds them to the set).
            c->setObjectName(nome);
            c->setText(QStringLiteral("0,00"));
            c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        c->setFixedWidth(largura);
        registra(c);
        return c;
    };
    const auto novoRotulo = [&](const QString& nome, QWidget* pai) {
        auto* r = new comum::RotuloValor(QStringLiteral("0,00"), pai);
        r->setObjectName(nome);
        r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r->setFrameShape(QFrame::StyledPanel);
        r->setFrameShadow(QFrame::Sunken);
        r->setFixedWidth(largura);
        r->setMinimumHeight(QLineEdit().sizeHint().height());
        registra(r);
        return r;
    };

    struct Aba {
        QWidget* pagina;
        QGridLayout* grade;
        int linha;
    };
    std::array<Aba, 5> abas{};
    for (int t = 0; t < 5; ++t) {
        auto* w = new QWidget(SSTab1);
        auto* g = new QGridLayout;
        g->setColumnStretch(0, 1);
        g->setVerticalSpacing(2);
        abas[size_t(t)] = {w, g, 0};
        SSTab1->addTab(w, saude::semestre::TituloAba(t));
    }

    // Tab 3 opens with the constitutional limit.
    {
        Aba& a = abas[3];
        a.grade->addWidget(legenda12mun(QStringLiteral("PARTICIPAÇÃO DAS DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE "
                                                       "SAÚDE NA RECEITA DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS "
                                                       "LEGAIS - LIMITE CONSTITUCIONAL <%> (V - VI/I)"),
                                        a.pagina, true),
                           a.linha, 0, 1, 4);
        lbllimite = novoRotulo(QStringLiteral("lbllimite"), a.pagina);
        a.grade->addWidget(lbllimite, a.linha++, 4);
        a.grade->setRowMinimumHeight(a.linha++, 8);
    }

    // Column headings of each tab; the realised column carries the period heading.
    const std::array<QLabel**, 5> periodos{&lblateosem1, &lblateosem2, &lblateosem3, &lblateosem4, &Label67};
    const std::array<const char*, 5> nomesPeriodo{"lblateosem1", "lblateosem2", "lblateosem3", "lblateosem4", "Label67"};
    for (int t = 0; t < 5; ++t) {
        Aba& a = abas[size_t(t)];
        const saude::semestre::Cabecalho& c = saude::semestre::CabecalhoAba(t);
        a.grade->addWidget(cabecalho12mun(c.linha, a.pagina), a.linha, 0);
        a.grade->addWidget(cabecalho12mun(c.inicial, a.pagina), a.linha, 1);
        a.grade->addWidget(cabecalho12mun(c.atualizada, a.pagina), a.linha, 2);
        auto* realizada = new QWidget(a.pagina);
        auto* v = new QVBoxLayout(realizada);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        v->addWidget(cabecalho12mun({c.realizada}, realizada));
        QLabel* periodo = cabecalho12mun({QStringLiteral("<ate o sem. atual>")}, realizada);
        periodo->setObjectName(QString::fromLatin1(nomesPeriodo[size_t(t)]));
        *periodos[size_t(t)] = periodo;
        v->addWidget(periodo);
        v->addWidget(cabecalho12mun({c.letraRealizada}, realizada));
        a.grade->addWidget(realizada, a.linha, 3);
        a.grade->addWidget(cabecalho12mun(c.percentual, a.pagina), a.linha, 4);
        ++a.linha;
    }

    // A total row: its caption and four value labels, made under their names.
    using Rotulo = std::pair<comum::RotuloValor**, const char*>;
    const auto totais = [&](Aba& a, const QString& legenda, std::array<Rotulo, 4> rotulos) {
        a.grade->addWidget(legenda12mun(legenda, a.pagina, true), a.linha, 0);
        for (int k = 0; k < 4; ++k) {
            auto [membro, nome] = rotulos[size_t(k)];
            *membro = novoRotulo(QString::fromLatin1(nome), a.pagina);
            a.grade->addWidget(*membro, a.linha, k + 1);
        }
        ++a.linha;
    };

    for (const Linha& l : saude::semestre::Linhas()) {
        Aba& a = abas[size_t(l.aba)];
        if (l.numero == 30) {
            // Total V closes the own-expenditure lines; the payables control follows on its own.
            totais(a, QStringLiteral("TOTAL DAS DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (V)"),
                   {Rotulo{&lbldescomSaude_i, "lbldescomSaude_i"}, Rotulo{&lbldescomSaude_a[1], "lbldescomSaude_a(1)"},
                    Rotulo{&lbltotaldespropia, "lbltotaldespropia"}, Rotulo{&lblporcentpropia, "lblporcentpropia"}});
            a.grade->setRowMinimumHeight(a.linha++, 8);
            a.grade->addWidget(cabecalho12mun({QStringLiteral("CONTROLE DE RESTOS A PAGAR VINC. A SAUDE"),
                                               QStringLiteral("INSCRITOS EM EXERCÍCIOS ANTERIORES")},
                                              a.pagina),
                               a.linha++, 0, 1, 5);
            a.grade->addWidget(cabecalho12mun({QStringLiteral("Aplicação minima em 2005(f)")}, a.pagina), a.linha, 1);
            a.grade->addWidget(cabecalho12mun({QStringLiteral("Aplçicação apurada em 2005(g)")}, a.pagina), a.linha, 2);
            a.grade->addWidget(cabecalho12mun({QStringLiteral("RESTOS A PAGAR"),
                                               QStringLiteral("Inscritos em 31 de dezembro de 2005")},
                                              a.pagina),
                               a.linha, 3);
            a.grade->addWidget(cabecalho12mun({QStringLiteral("Cancelados em 2006(h)")}, a.pagina), a.linha, 4);
            ++a.linha;
        }
        // Headings and computed lines in bold.
        a.grade->addWidget(legenda12mun(l.legenda, a.pagina, l.sombreada(saude::semestre::Coluna::I)), a.linha, 0);
        const QString n = QString::number(l.numero);
        using saude::semestre::Coluna;
        txti[size_t(l.numero)] = novaCaixa(QStringLiteral("txti(%1)").arg(n), l.sombreada(Coluna::I), a.pagina);
        QLineEdit* caixaA = novaCaixa(l.numero >= 23 && l.numero <= 30 ? QStringLiteral("txta(%1)").arg(n)
                                                                        : saude::semestre::NomeCaixa(l.numero, u'a'),
                                      l.sombreada(Coluna::A), a.pagina);
        if (l.numero >= 23 && l.numero <= 30) txta[size_t(l.numero)] = caixaA;
        a_[size_t(l.numero)] = caixaA;
        b_[size_t(l.numero)] = novaCaixa(saude::semestre::NomeCaixa(l.numero, u'b'), l.sombreada(Coluna::B), a.pagina);
        c_[size_t(l.numero)] = novaCaixa(saude::semestre::NomeCaixa(l.numero, u'c'), l.sombreada(Coluna::C), a.pagina);
        a.grade->addWidget(txti[size_t(l.numero)], a.linha, 1);
        a.grade->addWidget(caixaA, a.linha, 2);
        a.grade->addWidget(b_[size_t(l.numero)], a.linha, 3);
        a.grade->addWidget(c_[size_t(l.numero)], a.linha, 4);
        ++a.linha;

        switch (l.numero) {
        case 14:
            totais(a, QStringLiteral("TOTAL"),
                   {Rotulo{&lblprevinicrec, "lblprevinicrec"}, Rotulo{&lbltotalrec_a, "lbltotalrec_a"},
                    Rotulo{&lbltotalrec_b, "lbltotalrec_b"}, Rotulo{&lbltotalrec_c, "lbltotalrec_c"}});
            break;
        case 22:
            totais(a, QStringLiteral("TOTAL(IV)"),
                   {Rotulo{&lblprevinicdesp, "lblprevinicdesp"}, Rotulo{&lbldescomSaude_a[0], "lbldescomSaude_a(0)"},
                    Rotulo{&lbldescomSaude_b, "lbldescomSaude_b"}, Rotulo{&lbldescomSaude_c, "lbldescomSaude_c"}});
            break;
        case 30:
            a.grade->addWidget(
                legenda12mun(QStringLiteral("COMPENSAÇÃO DE RESTOS A PAGAR CANCELADOS EM 2006 (VI)"), a.pagina, true),
                a.linha, 0, 1, 4);
            txtCompensacao = novaCaixa(QStringLiteral("txtCompensacao"), true, a.pagina);
            a.grade->addWidget(txtCompensacao, a.linha++, 4);
            break;
        case 37:
            totais(a, QStringLiteral("TOTAL"),
                   {Rotulo{&lbltotali, "lbltotali"}, Rotulo{&lbltotal_c, "lbltotal_c"}, Rotulo{&lbltotal_e, "lbltotal_e"},
                    Rotulo{&lblpercent_e, "lblpercent_e"}});
            break;
        case 44:
            totais(a, QStringLiteral("DESPESAS COM  AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"),
                   {Rotulo{&lbltotalDespPropia_i, "lbltotalDespPropia_i"}, Rotulo{&lbltotalDespPropia_a, "lbltotalDespPropia_a"},
                    Rotulo{&lbltotalDespPropia_b, "lbltotalDespPropia_b"}, Rotulo{&lbltotalDespPropia_c, "lbltotalDespPropia_c"}});
            break;
        default:
            break;
        }
    }
    for (Aba& a : abas) {
        a.grade->setRowStretch(a.linha, 1);
        a.pagina->setLayout(a.grade);
    }

    Label34 = plataforma::ui::criaNomeado<QLabel>(
        "Label34", QStringLiteral("OBS AO DESENVOLVIMENTO: ESTE FORM NÃO ESTÁ SENDO UTILIZADO"), this);
    cmdGravar = botao("cmdGravar", "&Gravar", [this] { gravar(); });
    cmdAjuda = botaoAjuda(1200);
    cmdFechar = botaoFechar();
    auto* rodape = plataforma::ui::linhaDeRodape({Label34}, {cmdGravar, cmdAjuda, cmdFechar});
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(SSTab1, 1);
    geral->addLayout(rodape);
    resize(1100, 600);   // the five tab titles side by side
}

QWidget* frmAnexo12mun::controle(const QString& nome) const { return porNome_.value(nome.toLower()); }

QWidget* frmAnexo12mun::ControleAtual() const { return caixas_->ControleAtual(); }

void frmAnexo12mun::FormataCampoAtual()
{
    caixas_->FormataControleAtual();
    if (auto* caixa = qobject_cast<QLineEdit*>(ControleAtual()); caixa && caixa->text().isEmpty())
        caixa->setText(QStringLiteral("0,00"));
}

void frmAnexo12mun::protege(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar somar valores."), e);
    }
}

void frmAnexo12mun::Load()
{
    SSTab1->setCurrentIndex(0);
    const QString periodo = (contexto().BimReferencia.mid(5, 1) == u"3" ? QStringLiteral("Jan a Jun/")
                                                                         : QStringLiteral("Jan a Dez/")) +
                            QStringLiteral(EXERCICIO_ATUAL);
    for (QLabel* l : {lblateosem1, lblateosem2, lblateosem3, lblateosem4}) l->setText(periodo);
    PreencheCampos();
}

void frmAnexo12mun::PreencheCampos()
{
    try {
        // Rows are placed by their campo: for the rows this window stores that is their
        // position too. A campo it does not know is passed over; a missing one leaves "0,00".
        auto rs = contexto().BancoOrgao.consulta(
            QStringLiteral("SELECT Campo, Inicial, previsao, ateoBimestre, porcentagem FROM tabAnexo12Movimento "
                           "WHERE BimReferencia = ? ORDER BY Campo"),
            {contexto().BimReferencia});
        for (; !rs.eof(); rs.proximo()) {
            const qint64 campo = rs.campo(0).paraInteiro();
            if (campo >= 1 && campo <= 44) {
                const int n = int(campo);
                // Box b before box c: a percentage its change computes gives way to the stored one.
                caixaI(n)->setText(textoGuardado(rs.campo(1)));
                caixaA(n)->setText(textoGuardado(rs.campo(2)));
                caixaB(n)->setText(textoGuardado(rs.campo(3)));
                caixaC(n)->setText(textoGuardado(rs.campo(4)));
            } else if (campo == 47) {
                txtCompensacao->setText(textoGuardado(rs.campo(3)));
            }
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados."), e);
    }
    protege([this] { SomaCampos(); });
}

void frmAnexo12mun::gravaLinhas()
{
    static const comum::MovimentoBimestre movimento{
        QStringLiteral("tabAnexo12Movimento"),
        {QStringLiteral("Campo"), QStringLiteral("Inicial"), QStringLiteral("previsao"), QStringLiteral("ateoBimestre"),
         QStringLiteral("porcentagem")}};
    const plataforma::db::Banco& banco = contexto().BancoOrgao;
    const QString& bim = contexto().BimReferencia;
    plataforma::db::Transacao t(banco);
    banco.executa(QStringLiteral("DELETE FROM tabAnexo12EvolucaoMovimento WHERE BimReferencia = ?"), {bim});
    comum::GravaBimestre(banco, movimento, bim, 46, [this](int k) -> QList<Valor> {
        if (k < 44) {
            const int n = k + 1;
            return {n, comum::MoedaDaCaixa(caixaI(n)), comum::MoedaDaCaixa(caixaA(n)), comum::MoedaDaCaixa(caixaB(n)),
                    percentualDe(caixaC(n)->text())};
        }
        // The fifth tab's total, then the compensation; no row 45.
        if (k == 44)
            return {46, Valor(), LeValorOuFalha(lbltotalDespPropia_a->text(), ValorVazio::Ilegivel),
                    LeValorOuFalha(lbltotalDespPropia_b->text(), ValorVazio::Ilegivel), percentualDe(lbltotalDespPropia_c->text())};
        return {47, Valor(), Valor(), comum::MoedaDaCaixa(txtCompensacao), Valor()};
    });
    t.confirma();
}

bool frmAnexo12mun::gravar()
{
    return comum::GravaInformando([this] { gravaLinhas(); }, QStringLiteral("Erro ao tentar gravar dados."));
}
