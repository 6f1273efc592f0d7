#include "frmAnexo10.h"

#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/Formulas.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "annexes/comum/LeituraMoeda.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/ui/Controles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;

namespace {
// A value is addressed as 100 * line + column: 1 ACE, 2 BDF, 3 efg, 4 Saldo. The TOTAL labels
// are 2001 to 2007.
enum { Ace = 1, Bdf, Efg, Saldo };
enum { TotalA = 2001, TotalB, TotalSaldo1, TotalC, TotalD, TotalF, TotalSaldo2 };
constexpr int id(int linha, int coluna) { return 100 * linha + coluna; }

// Part I: lines 2 and 3 into line 1, ahead of the check of Part II.
const comum::TabelaFormulas FormulasReceita{
    {id(1, Ace), {id(2, Ace), id(3, Ace)}},
    {TotalA, {id(1, Ace)}},
    {id(1, Bdf), {id(2, Bdf), id(3, Bdf)}},
    {TotalB, {id(1, Bdf)}},
};

comum::TabelaFormulas formulasAplicacao()
{
    comum::TabelaFormulas f;
    // Part II's sums, column by column: lines 6 to 8 into 5, 10 and 11 into 9, 5 and 9 into 4.
    const int totais[] = {TotalC, TotalD, TotalF};
    for (int c = Ace; c <= Efg; ++c) {
        f.append(comum::Formula{id(5, c), {id(6, c), id(7, c), id(8, c)}});
        f.append(comum::Formula{id(9, c), {id(10, c), id(11, c)}});
        f.append(comum::Formula{id(4, c), {id(5, c), id(9, c)}});
        f.append(comum::Formula{totais[c - Ace], {id(4, c)}});
    }
    for (int l = 1; l <= 3; ++l) f.append(comum::Formula{id(l, Saldo), {id(l, Ace), -id(l, Bdf)}});
    for (int l = 4; l <= 11; ++l) f.append(comum::Formula{id(l, Saldo), {id(l, Ace), -id(l, Bdf), -id(l, Efg)}});
    f.append(comum::Formula{TotalSaldo1, {TotalA, -TotalB}});
    f.append(comum::Formula{TotalSaldo2, {TotalC, -TotalD, -TotalF}});
    // Part III: this exercise's balance is the revenue realised less what was applied of it.
    f.append(comum::Formula{id(12, Bdf), {id(1, Bdf), -id(4, Bdf), -id(4, Efg)}});
    f.append(comum::Formula{id(12, Saldo), {id(12, Ace), id(12, Bdf)}});
    return f;
}
const comum::TabelaFormulas FormulasAplicacao = formulasAplicacao();

const comum::MovimentoBimestre MovimentoAnexo10{
    QStringLiteral("tabAnexo10Movimento"),
    {QStringLiteral("Campo"), QStringLiteral("ACE"), QStringLiteral("BDF"), QStringLiteral("efg"), QStringLiteral("Saldo")}};

// The part of the statement a line belongs to, as the catalogue's TipoCampo gives it.
int tipoCampo(int linha) { return linha <= 3 ? 1 : linha <= 11 ? 2 : 3; }
QString nomeCaixa(int linha, int coluna)
{
    switch (coluna) {
    case Ace: return QStringLiteral("txt%1ace%2").arg(tipoCampo(linha)).arg(linha);
    case Bdf: return QStringLiteral("txt%1bdf%2").arg(tipoCampo(linha)).arg(linha);
    case Efg: return QStringLiteral("txtefg%1").arg(linha);
    default: return QStringLiteral("txtsaldo%1").arg(linha);
    }
}

QLabel* rotulo10(const QString& texto, QWidget* pai, bool negrito = true, Qt::Alignment alinhamento = Qt::AlignHCenter)
{
    auto* l = plataforma::ui::criaLegenda(pai, texto, negrito, alinhamento | Qt::AlignVCenter);
    return l;
}
}  // namespace

frmAnexo10::frmAnexo10(QWidget* pai) : JanelaEntrada(pai), banco_(contexto().BancoOrgao), bim_(contexto().BimReferencia)
{
    setObjectName(QStringLiteral("frmAnexo10"));
    setWindowTitle(QStringLiteral("Anexo 10 - Demonstrativo da Receita de Alienação de Ativos e Aplicação dos Recursos"));
    montaJanela();
    SSTab1->setCurrentIndex(0);
    importaanexo1();
    CarregaRegistros();
    gravacaoExplicita([this] { return gravar(); });
}

void frmAnexo10::montaJanela()
{
    // Money keys only, two decimals. Leaving a box formats the box last typed in and recomputes.
    caixas_ = new comum::CaixasMoeda(this, comum::CaixasMoeda::Filtro::DuasCasas,
                                     comum::CaixasMoeda::AoSair::FormataControleAtual);
    caixas_->recalcula = [this] { TotalizaDados(); };

    const int largura = plataforma::ui::twipsParaPixels(1700, this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const auto aba = [&](const QString& titulo) {
        auto* pagina = new QWidget;
        auto* g = new QGridLayout(pagina);
        g->setColumnStretch(0, 1);
        SSTab1->addTab(pagina, titulo);
        return std::pair{pagina, g};
    };
    // The heading of a value column, no wider than the boxes under it, so the columns line up.
    const auto cabecalho = [&](const QString& texto, QWidget* pagina) {
        QLabel* l = rotulo10(texto, pagina);
        l->setFixedWidth(largura);
        return l;
    };
    // One row of boxes: `entradas` are the columns typed in; the others are computed.
    const auto linha = [&](QWidget* pagina, QGridLayout* g, int r, int campo, const QString& legenda,
                           QList<int> colunas, QList<int> entradas) {
        g->addWidget(rotulo10(legenda, pagina, campo == 1 || campo == 4 || campo == 12, Qt::AlignLeft), r, 0);
        for (int k = 0; k < colunas.size(); ++k) {
            const QString nome = nomeCaixa(campo, colunas[k]);
            QLineEdit* c = entradas.contains(colunas[k]) ? caixas_->cria(nome, pagina) : caixas_->criaCalculada(nome, pagina);
            c->setFixedWidth(largura);
            caixas10_.insert(nome, c);
            g->addWidget(c, r, k + 1);
        }
    };
    const auto total = [&](QWidget* pagina, QGridLayout* g, int r, QList<QLabel**> rotulos, QStringList nomes) {
        g->addWidget(rotulo10(QStringLiteral("TOTAL"), pagina, true, Qt::AlignLeft), r, 0);
        for (int k = 0; k < rotulos.size(); ++k) {
            *rotulos[k] = comum::RotuloMoeda(nomes[k], pagina);
            (*rotulos[k])->setFixedWidth(largura);
            g->addWidget(*rotulos[k], r, k + 1);
        }
    };

    {
        auto [p, g] = aba(QStringLiteral("Receitas"));
        g->addWidget(rotulo10(QStringLiteral("RECEITAS"), p, true, Qt::AlignLeft), 0, 0);
        g->addWidget(cabecalho(QStringLiteral("PREVISÃO ATUALIZADA (a)"), p), 0, 1);
        g->addWidget(cabecalho(QStringLiteral("RECEITAS REALIZADAS (b)"), p), 0, 2);
        g->addWidget(cabecalho(QStringLiteral("SALDO A REALIZAR c = (a - b)"), p), 0, 3);
        linha(p, g, 1, 1, QStringLiteral("DESPESA DE CAPITAL ALIENAÇÃO DE ATIVOS I"), {Ace, Bdf, Saldo}, {});
        linha(p, g, 2, 2, QStringLiteral("Alienação de Bens Móveis"), {Ace, Bdf, Saldo}, {Ace, Bdf});
        linha(p, g, 3, 3, QStringLiteral("Alienação de Bens Imóveis"), {Ace, Bdf, Saldo}, {Ace, Bdf});
        total(p, g, 4, {&labTotal_A, &labTotal_B, &labTotal_Saldo1},
              {QStringLiteral("labTotal_A"), QStringLiteral("labTotal_B"), QStringLiteral("labTotal_Saldo1")});
        g->setRowStretch(5, 1);
    }
    {
        auto [p, g] = aba(QStringLiteral("Despesas"));
        g->addWidget(rotulo10(QStringLiteral("DESPESAS"), p, true, Qt::AlignLeft), 0, 0, 2, 1);
        g->addWidget(cabecalho(QStringLiteral("DOTAÇÃO ATUALIZADA  (d)"), p), 0, 1, 2, 1);
        g->addWidget(rotulo10(QStringLiteral("DESPESAS EXECUTADAS ATÉ O BIMESTRE"), p), 0, 2, 1, 2);
        g->addWidget(cabecalho(QStringLiteral("LIQUIDADAS (e)"), p), 1, 2);
        g->addWidget(cabecalho(QStringLiteral("INSCRITAS EM RESTOS A PAGAR  NÃO PROCESSADOS (f)"), p), 1, 3);
        g->addWidget(cabecalho(QStringLiteral("SALDO A EXECUTAR (g) = (d-(e+f))"), p), 0, 4, 2, 1);
        const QList<int> todas{Ace, Bdf, Efg, Saldo};
        const QList<int> digitadas{Ace, Bdf, Efg};
        linha(p, g, 2, 4, QStringLiteral("APLICAÇÃO DOS RECURSOS DA ALIENAÇÃO DE ATIVOS II"), todas, {});
        linha(p, g, 3, 5, QStringLiteral("Despesas de Capital"), todas, {});
        linha(p, g, 4, 6, QStringLiteral("Investimentos"), todas, digitadas);
        linha(p, g, 5, 7, QStringLiteral("Inversões Financeiras"), todas, digitadas);
        linha(p, g, 6, 8, QStringLiteral("Amortização da Dívida"), todas, digitadas);
        linha(p, g, 7, 9, QStringLiteral("Despesas Correntes dos Regimes de Previdência"), todas, {});
        linha(p, g, 8, 10, QStringLiteral("Regime Geral da Previdência Social"), todas, digitadas);
        linha(p, g, 9, 11, QStringLiteral("Regime Próprio dos Servidores Públicos"), todas, digitadas);
        total(p, g, 10, {&labTotal_C, &labTotal_D, &lbltotalf, &labTotal_Saldo2},
              {QStringLiteral("labTotal_C"), QStringLiteral("labTotal_D"), QStringLiteral("lbltotalf"),
               QStringLiteral("labTotal_Saldo2")});
        g->setRowStretch(11, 1);
    }
    {
        auto [p, g] = aba(QStringLiteral("Saldo"));
        g->addWidget(cabecalho(QStringLiteral("2011  (h)"), p), 0, 1);
        g->addWidget(cabecalho(QStringLiteral("2012(i) = (Ib - (IIe+ IIf))"), p), 0, 2);
        g->addWidget(cabecalho(QStringLiteral("SALDO ATUAL (j) =(IIIh + IIIi)"), p), 0, 3);
        linha(p, g, 1, 12, QStringLiteral("SALDO FINANCEIRO A APLICAR VALOR (III)"), {Ace, Bdf, Saldo}, {Ace});
        g->setRowStretch(2, 1);
    }

    cmdgravar = botao("cmdgravar", "&Gravar", [this] { gravar(); });
    cmdAjuda = botaoAjuda(10010);
    cmdFechar = botaoFechar();
    auto* topo = new QHBoxLayout;
    topo->addWidget(rotulo10(QStringLiteral("LRF, art. 53, § 1º, inciso III c/c Resolução Vesk/LU n° 036/2005, art. 4°, "
                                            "§ 1 °, inciso III"),
                             this, false, Qt::AlignLeft),
                    1);
    topo->addWidget(rotulo10(QStringLiteral("em R$"), this, false));
    auto* rodape = plataforma::ui::linhaDeBotoes({cmdgravar, cmdAjuda, cmdFechar});
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(SSTab1, 1);
    geral->addLayout(rodape);
    resize(980, 500);
}

QWidget* frmAnexo10::controle(int valor) const
{
    switch (valor) {
    case TotalA: return labTotal_A;
    case TotalB: return labTotal_B;
    case TotalSaldo1: return labTotal_Saldo1;
    case TotalC: return labTotal_C;
    case TotalD: return labTotal_D;
    case TotalF: return lbltotalf;
    case TotalSaldo2: return labTotal_Saldo2;
    default: break;
    }
    QLineEdit* c = caixa(nomeCaixa(valor / 100, valor % 100));
    if (!c) throw std::logic_error("Anexo 10: valor sem caixa");
    return c;
}

QWidget* frmAnexo10::ControleAtual() const { return caixas_->ControleAtual(); }

void frmAnexo10::FormataControleAtual() { caixas_->FormataControleAtual(); }

void frmAnexo10::importaanexo1()
{
    try {
        // Asset sales: movable goods under "221", real estate under "222"; other "22" codes
        // add nothing.
        for (auto rs = banco_.consulta(QStringLiteral("SELECT Codigo_tabReceitaCodigo, ValorPrevistoAtualizado, "
                                                      "ValorRealizadoExercicio FROM tabReceitaMovimento "
                                                      "WHERE BimReferencia = ? AND substr(Codigo_tabReceitaCodigo, 1, 2) = '22'"),
                                       {bim_});
             !rs.eof(); rs.proximo()) {
            const QString codigo = rs.campo(0).paraTexto();
            const int linha = codigo.startsWith(u"221") ? 2 : codigo.startsWith(u"222") ? 3 : 0;
            if (linha == 0) continue;
            comum::SomaNoControle(caixa(nomeCaixa(linha, Ace)), comum::MoedaGuardada(rs.campo(1)));
            comum::SomaNoControle(caixa(nomeCaixa(linha, Bdf)), comum::MoedaGuardada(rs.campo(2)));
        }
        // Their application in capital expenditure, each group on its own line: investments
        // (group 4), financial inversions (5) and debt amortisation (6).
        for (auto rs = banco_.consulta(QStringLiteral("SELECT Codigo_tabDespesaGrupoDespesa, ValorDotAtualizada, "
                                                      "ValorLiqExercicio FROM tabDespesaMovimento WHERE BimReferencia = ? "
                                                      "AND Codigo_tabDespesaGrupoDespesa IN ('4', '5', '6')"),
                                       {bim_});
             !rs.eof(); rs.proximo()) {
            const int linha = 2 + rs.campo(0).paraTexto().trimmed().toInt();
            comum::SomaNoControle(caixa(nomeCaixa(linha, Ace)), comum::MoedaGuardada(rs.campo(1)));
            comum::SomaNoControle(caixa(nomeCaixa(linha, Bdf)), comum::MoedaGuardada(rs.campo(2)));
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao Tentar Importar Dados do Anexo I"), e);
    }
}

void frmAnexo10::CarregaRegistros()
{
    try {
        // The catalogue names the box of each stored line; line 13 is never shown.
        auto rs = banco_.consulta(
            QStringLiteral("SELECT c.TipoCampo, m.Campo, m.ACE, m.BDF, m.efg, m.Saldo FROM tabAnexo10Movimento m "
                           "INNER JOIN tabAnexo10Campos c ON c.Campo = m.Campo WHERE m.BimReferencia = ? AND m.Campo <> 13 "
                           "ORDER BY c.TipoCampo, m.Campo"),
            {bim_});
        for (; !rs.eof(); rs.proximo()) {
            const QString tipo = rs.campo(0).paraTexto();
            const int campo = int(rs.campo(1).paraInteiro());
            const auto mostra = [&](const QString& nome, int coluna) {
                QLineEdit* c = caixa(nome);
                if (!c)
                    throw plataforma::db::ErroBanco(730, QStringLiteral("Controle '%1' não encontrado.").arg(nome),
                                                    QStringLiteral("Tuvo"));
                comum::MostraValor(c, comum::MoedaGuardada(rs.campo(coluna)));
            };
            mostra(QStringLiteral("txt%1ace%2").arg(tipo).arg(campo), 2);
            mostra(QStringLiteral("txt%1bdf%2").arg(tipo).arg(campo), 3);
            mostra(QStringLiteral("txtsaldo%1").arg(campo), 5);
            if (campo > 3 && campo < 12) mostra(QStringLiteral("txtefg%1").arg(campo), 4);
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao Tentar Carregar Registro"), e);
        return;
    }
    TotalizaDados();
}

void frmAnexo10::TotalizaDados()
{
    const auto le = [this](int v) { return comum::ValorDe(controle(v)); };
    const auto escreve = [this](int v, Moeda m) { comum::MostraValor(controle(v), m); };
    try {
        comum::AplicaFormulas(FormulasReceita, le, escreve);
        // Part II: no liquidated value above its appropriation; the first such line goes back to
        // zero and nothing more is recomputed in this run.
        for (int l = 4; l <= 11; ++l) {
            if (le(id(l, Bdf)) <= le(id(l, Ace))) continue;
            Aviso(QStringLiteral(" Valor Liquidado não pode ser maior que o previsto."));
            QLineEdit* c = caixa(nomeCaixa(l, Bdf));
            c->setText(QStringLiteral("0,00"));
            // A computed line's box, or a window not on screen yet (the check at opening),
            // cannot take the focus.
            if (!c->isEnabled() || !isVisible())
                throw plataforma::db::ErroBanco(5, QStringLiteral("Chamada de procedimento ou argumento inválido."),
                                                QStringLiteral("Tuvo"));
            SSTab1->setCurrentIndex(1);
            c->setFocus(Qt::OtherFocusReason);
            return;
        }
        comum::AplicaFormulas(FormulasAplicacao, le, escreve);
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao Tentar Totalizar os Dados"), e);
    }
}

bool frmAnexo10::gravar()
{
    // The boxes as they show: the save neither recomputes nor checks.
    const bool gravou = comum::GravaInformando(
        [this] {
            comum::GravaBimestre(banco_, MovimentoAnexo10, bim_, 12, [this](int k) {
                const int campo = k + 1;
                const auto valor = [&](int coluna) { return Valor(comum::MoedaDaCaixa(caixa(nomeCaixa(campo, coluna)))); };
                return QList<Valor>{campo, valor(Ace), valor(Bdf), campo > 3 && campo < 12 ? valor(Efg) : Valor(),
                                    valor(Saldo)};
            });
            CarregaRegistros();
        },
        QStringLiteral("Erro ao Tentar Gravar Dados"));
    if (gravou) valoresGravados();
    return gravou;
}
