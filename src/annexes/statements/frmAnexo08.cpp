#include "frmAnexo08.h"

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
#include <QVBoxLayout>

using plataforma::db::Valor;

namespace {
// A value of the statement is addressed as 10 * line + column (1 a, 2 b, 3 c, 4 d); line 6's
// labels are 61, 63 and 64.
const comum::TabelaFormulas FormulasAnexo08{
    {14, {11, -13}},      {24, {21, -22, -23}}, {34, {31, -32, -33}}, {44, {41, -42, -43}},
    {51, {21, -31, -41}}, {52, {22, -32, -42}}, {53, {23, -33, -43}}, {54, {24, -34, -44}},
    {61, {11, -51}},      {63, {13, -53, -52}}, {64, {14, -54}},
};

const comum::MovimentoBimestre MovimentoAnexo08{
    QStringLiteral("tabAnexo08Movimento"),
    {QStringLiteral("Campo"), QStringLiteral("atualizada"), QStringLiteral("nobimestre"), QStringLiteral("ateBimAtual"),
     QStringLiteral("Saldo")}};

QLabel* rotulo08(const QString& texto, QWidget* pai, bool negrito = true, Qt::Alignment alinhamento = Qt::AlignHCenter)
{
    auto* l = plataforma::ui::criaLegenda(pai, texto, negrito, alinhamento | Qt::AlignVCenter);
    return l;
}
}  // namespace

frmAnexo08::frmAnexo08(QWidget* pai) : JanelaEntrada(pai), banco_(contexto().BancoOrgao), bim_(contexto().BimReferencia)
{
    setObjectName(QStringLiteral("frmAnexo08"));
    setWindowTitle(QStringLiteral("Anexo 08 - Demonstrativo das Receitas de Operações de Crédito e Despesas de Capital"));
    montaJanela();

    carrega(
        [this] {
            // The period labels name the months only in the exercise 2005.
            static const char* const periodos[] = {"Jan a Fev/2005", "Jan a Abr/2005", "Jan a Jun/2005",
                                                   "Jan a Ago/2005", "Jan a Out/2005", "Jan a Dez/2005"};
            const int b = bim_.mid(4, 2).toInt();
            if (bim_.left(4) == u"2005" && b >= 1 && b <= 6)
                for (QLabel* l : {lblateobim1, lblateobim2}) l->setText(QString::fromUtf8(periodos[b - 1]));
        },
        QStringLiteral("Erro ao Tentar Carregar Formulário"));
    importaanexo1();
    CarregaRegistros();
    gravacaoExplicita([this] { return gravar(); });
}

void frmAnexo08::montaJanela()
{
    // Money keys only, two decimals; every key checks and recomputes on the texts as they are
    // before it, and so does leaving a box (after formatting the box last typed in).
    caixas_ = new comum::CaixasMoeda(this, comum::CaixasMoeda::Filtro::DuasCasas,
                                     comum::CaixasMoeda::AoSair::FormataControleAtual);
    caixas_->recalcula = [this] { TotalizaColunas(); };
    caixas_->aCadaTecla = [this] { return !TotalizaColunas(); };

    auto* g = new QGridLayout;
    const int largura = plataforma::ui::twipsParaPixels(1700, this);
    // Screen columns 1 to 4 hold the letters a, c, b, d.
    const char letras[] = {'a', 'c', 'b', 'd'};
    const auto linha = [&](int r, int campo, const QString& legenda) {
        g->addWidget(rotulo08(legenda, this, campo == 1 || campo == 5, Qt::AlignLeft), r, 0);
        for (int k = 0; k < 4; ++k) {
            const char l = letras[k];
            if (campo == 1 && l == 'b') continue;
            const bool calculada = l == 'd' || campo == 5;
            const QString nome = QStringLiteral("txt%1%2").arg(campo).arg(QLatin1Char(l));
            QLineEdit* c = calculada ? caixas_->criaCalculada(nome, this) : caixas_->cria(nome, this);
            c->setFixedWidth(largura);
            caixas08_[campo][l - 'a'] = c;
            g->addWidget(c, r, k + 1);
        }
    };
    g->addWidget(rotulo08(QStringLiteral("RECEITAS "), this, true, Qt::AlignLeft), 0, 0, 3, 1);
    g->addWidget(rotulo08(QStringLiteral("PREVISÃO"), this), 0, 1);
    g->addWidget(rotulo08(QStringLiteral("ATUALIZADA"), this), 1, 1);
    g->addWidget(rotulo08(QStringLiteral("(a)"), this), 2, 1);
    g->addWidget(rotulo08(QStringLiteral("RECEITAS REALIZADAS"), this), 0, 2);
    lblateobim1 = rotulo08(QStringLiteral("<ate o bim. atual>"), this);
    lblateobim1->setObjectName(QStringLiteral("lblateobim1"));
    g->addWidget(lblateobim1, 1, 2);
    g->addWidget(rotulo08(QStringLiteral("(b)"), this), 2, 2);
    g->addWidget(rotulo08(QStringLiteral("SALDO NÃO REALIZADO    c = (a - b)"), this), 0, 4, 3, 1);
    linha(3, 1, QStringLiteral("RECEITAS DE OPERAÇÕES DE CRÉDITO (I)"));
    g->setRowMinimumHeight(4, 16);

    g->addWidget(rotulo08(QStringLiteral("DESPESAS"), this, true, Qt::AlignLeft), 5, 0, 3, 1);
    g->addWidget(rotulo08(QStringLiteral("DOTAÇÃO"), this), 5, 1);
    g->addWidget(rotulo08(QStringLiteral("ATUALIZADA"), this), 6, 1);
    g->addWidget(rotulo08(QStringLiteral("(d)"), this), 7, 1);
    g->addWidget(rotulo08(QStringLiteral("DESPESAS EXECUTADAS Até o Bimestre"), this), 5, 2, 1, 2);
    lblateobim2 = rotulo08(QStringLiteral("LIQUIDADAS"), this);
    lblateobim2->setObjectName(QStringLiteral("lblateobim2"));
    g->addWidget(lblateobim2, 6, 2);
    g->addWidget(rotulo08(QStringLiteral("(e)"), this), 7, 2);
    g->addWidget(rotulo08(QStringLiteral("Inscritas em Restos a Pagar não Processados"), this), 6, 3);
    g->addWidget(rotulo08(QStringLiteral("(f)"), this), 7, 3);
    g->addWidget(rotulo08(QStringLiteral("SALDO NÃO EXECUTADO   (g) = (d-(e+f))"), this), 5, 4, 3, 1);
    linha(8, 2, QStringLiteral("DESPESA DE CAPITAL"));
    linha(9, 3, QStringLiteral("(-)Incentivos Fiscais a Contribuinte"));
    linha(10, 4, QStringLiteral("(-)Incentivos Fiscais a Contribuinte por        Instituições Financeiras"));
    linha(11, 5, QStringLiteral("DESPESAS DE CAPITAL LÍQUIDA(II)"));
    g->setRowMinimumHeight(12, 16);
    g->addWidget(rotulo08(QStringLiteral("RESULTADO PARA APURAÇÃO DA REGRA DE OURO (III) = (I - II)"), this, true, Qt::AlignLeft),
                 13, 0);
    lbltotal_a = comum::RotuloMoeda(QStringLiteral("lbltotal_a"), this);
    lbltotal_c = comum::RotuloMoeda(QStringLiteral("lbltotal_c"), this);
    lbltotal_d = comum::RotuloMoeda(QStringLiteral("lbltotal_d"), this);
    g->addWidget(lbltotal_a, 13, 1);
    g->addWidget(lbltotal_c, 13, 2);
    g->addWidget(lbltotal_d, 13, 4);
    for (auto* l : {lbltotal_a, lbltotal_c, lbltotal_d}) l->setFixedWidth(largura);
    g->setColumnStretch(0, 1);

    cmdgravar = botao("cmdgravar", "&Gravar", [this] { gravar(); });
    cmdAjuda = botaoAjuda(10008);
    cmdFechar = botaoFechar();
    auto* topo = new QHBoxLayout;
    topo->addStretch(1);
    topo->addWidget(rotulo08(QStringLiteral("em R$"), this, false));
    auto* base = rotulo08(QStringLiteral("LRF. art. 53,§ 1º, inciso II - anexo 08"), this, false, Qt::AlignLeft);
    base->setWordWrap(false);
    auto* rodape = plataforma::ui::linhaDeRodape({base}, {cmdgravar, cmdAjuda, cmdFechar});
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addLayout(g);
    geral->addStretch(1);
    geral->addLayout(rodape);
    resize(900, 480);
}

QLineEdit* frmAnexo08::caixa(int linha, char letra) const
{
    if (linha < 1 || linha > 5 || letra < 'a' || letra > 'd') return nullptr;
    return caixas08_[linha][letra - 'a'];
}

QWidget* frmAnexo08::ControleAtual() const { return caixas_->ControleAtual(); }

void frmAnexo08::FormataControleAtual() { caixas_->FormataControleAtual(); }

void frmAnexo08::mousePressEvent(QMouseEvent* e)
{
    caixas_->setControleAtual(focusWidget());
    JanelaEntrada::mousePressEvent(e);
}

void frmAnexo08::mouseReleaseEvent(QMouseEvent* e)
{
    caixas_->setControleAtual(focusWidget());
    JanelaEntrada::mouseReleaseEvent(e);
}

void frmAnexo08::importaanexo1()
{
    try {
        // Credit operations: the revenue codes of the bimester that begin with "21".
        for (auto rs = banco_.consulta(QStringLiteral("SELECT ValorPrevistoAtualizado, ValorRealizadoExercicio "
                                                      "FROM tabReceitaMovimento WHERE BimReferencia = ? "
                                                      "AND substr(Codigo_tabReceitaCodigo, 1, 2) = '21'"),
                                       {bim_});
             !rs.eof(); rs.proximo()) {
            comum::SomaNoControle(caixa(1, 'a'), comum::MoedaGuardada(rs.campo(0)));
            comum::SomaNoControle(caixa(1, 'c'), comum::MoedaGuardada(rs.campo(1)));
        }
        // Capital expenditure: economic category 4 (category 3 is current spending, which the
        // golden rule does not weigh against credit operations).
        for (auto rs = banco_.consulta(QStringLiteral("SELECT ValorDotAtualizada, ValorLiqExercicio FROM tabDespesaMovimento "
                                                      "WHERE BimReferencia = ? AND Codigo_tabDespesaCategoriaEconomica = '4'"),
                                       {bim_});
             !rs.eof(); rs.proximo()) {
            comum::SomaNoControle(caixa(2, 'a'), comum::MoedaGuardada(rs.campo(0)));
            comum::SomaNoControle(caixa(2, 'c'), comum::MoedaGuardada(rs.campo(1)));
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao Importar dados do Anexo I."), e);
    }
}

void frmAnexo08::CarregaRegistros()
{
    try {
        auto rs = banco_.consulta(QStringLiteral("SELECT atualizada, nobimestre, ateBimAtual, Saldo FROM tabAnexo08Movimento "
                                                 "WHERE BimReferencia = ? ORDER BY Campo"),
                                  {bim_});
        // Lines 1 to 5 by their rank among the bimester's rows; line 6 is recomputed.
        if (!rs.eof())
            for (int linha = 1; linha <= 5; ++linha, rs.proximo()) {
                if (rs.eof())
                    throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::SemRegistroAtual,
                                                    QStringLiteral("Nenhum registro atual."), QStringLiteral("Tuvo"));
                for (char l : {'a', 'b', 'c', 'd'})
                    if (QLineEdit* c = caixa(linha, l)) comum::MostraValor(c, comum::MoedaGuardada(rs.campo(l - 'a')));
            }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao Tentar Carregar Registros."), e);
        return;
    }
    TotalizaColunas();
}

bool frmAnexo08::TotalizaColunas()
{
    try {
        // (b)/(e) above (a)/(d) on lines 1 to 4: the first such box goes back to zero and takes
        // the focus, and nothing is recomputed.
        for (int linha = 1; linha <= 4; ++linha) {
            QLineEdit* c = caixa(linha, 'c');
            if (comum::ValorDe(c) <= comum::ValorDe(caixa(linha, 'a'))) continue;
            Aviso(QStringLiteral("Valor no Bimestre não pode ser superior ao Atualizado."));
            c->setText(QStringLiteral("0,00"));
            c->setFocus(Qt::OtherFocusReason);
            return false;
        }
        const auto controle = [this](int id) -> QWidget* {
            if (id == 61) return lbltotal_a;
            if (id == 63) return lbltotal_c;
            if (id == 64) return lbltotal_d;
            return caixa(id / 10, char('a' + id % 10 - 1));
        };
        comum::AplicaFormulas(
            FormulasAnexo08, [&](int id) { return comum::ValorDe(controle(id)); },
            [&](int id, Moeda v) { comum::MostraValor(controle(id), v); });
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao Tentar Totalizar Colunas"), e);
    }
    return true;
}

bool frmAnexo08::gravar()
{
    // The boxes as they show: nothing is recomputed first.
    const bool gravou = comum::GravaInformando(
        [this] {
            comum::GravaBimestre(banco_, MovimentoAnexo08, bim_, 6, [this](int k) {
                const int campo = k + 1;
                if (campo == 6)
                    return QList<Valor>{6, comum::MoedaDaCaixa(lbltotal_a), Valor(), comum::MoedaDaCaixa(lbltotal_c),
                                        comum::MoedaDaCaixa(lbltotal_d)};
                QList<Valor> v{campo};
                for (char l : {'a', 'b', 'c', 'd'}) {
                    QLineEdit* c = caixa(campo, l);
                    v << (c ? Valor(comum::MoedaDaCaixa(c)) : Valor());
                }
                return v;
            });
        },
        QStringLiteral("Erro ao Tentar Gravar os Dados"), QStringLiteral("Valores Gravados com Sucesso!"));
    if (gravou) valoresGravados();
    return gravou;
}
