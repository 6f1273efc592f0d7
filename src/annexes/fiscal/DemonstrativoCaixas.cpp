/*
 * Builds a statement's grid of money boxes, runs computations over it and moves its amounts to and
 * from the bimester's rows. A derived window adds pages and lines, which fill one flat array of
 * box pointers, then builds the footer; loading, computing and saving reach the boxes through that
 * array by line and column. Computation steps run inside calcula(), which turns an unreadable box
 * into a remembered text, and fimCalculo() must close the recomputation to tell it.
 */
#include "DemonstrativoCaixas.h"

#include "core/Conversoes.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;

namespace fiscal {

namespace {
// What a computation step meets when a box it reads holds no amount.
struct SemValor {
    // It does not derive from std::exception, so calcula() can tell an unreadable box from an
    // arithmetic failure.
    QString texto;
};

constexpr int LarguraCaixa = 1700;  // twips
}  // namespace

// Leaves the tab control without pages and the array full of nulls: poeLinha() puts the boxes in,
// so caixa() gives null for a line not yet laid out.
DemonstrativoCaixas::DemonstrativoCaixas(QWidget* pai, int linhas, int colunas, comum::CaixasMoeda::Filtro filtro,
                                         comum::CaixasMoeda::AoSair aoSair)
    : JanelaEntrada(pai), linhas_(linhas), colunas_(colunas), caixa_(linhas * colunas, nullptr)
{
    caixas_ = new comum::CaixasMoeda(this, filtro, aoSair);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Every tab's caption in view: the window is as wide as its tabs need.
    SSTab1->setUsesScrollButtons(false);
}

QWidget* DemonstrativoCaixas::ControleAtual() const { return caixas_->ControleAtual(); }

QLineEdit* DemonstrativoCaixas::caixa(int linha, int coluna) const
{
    // Lines count from 1 and columns from 0. The column needs its own test, because one past the
    // end would otherwise land on the first box of the next line.
    if (linha < 1 || linha > linhas_ || coluna < 0 || coluna >= colunas_) return nullptr;
    return caixa_.at((linha - 1) * colunas_ + coluna);
}

// The page comes back by value with its own row counter, so the caller must pass that same object
// to the calls that add rows. The stretches give spare width to the captions and keep the rows at
// the top.
DemonstrativoCaixas::Pagina DemonstrativoCaixas::novaPagina(const QString& aba)
{
    Pagina p;
    p.widget = new QWidget(SSTab1);
    p.grade = new QGridLayout;
    p.grade->setHorizontalSpacing(4);
    p.grade->setVerticalSpacing(2);
    p.grade->setColumnStretch(0, 1);
    auto* fora = new QVBoxLayout(p.widget);
    fora->addLayout(p.grade);
    fora->addStretch(1);
    SSTab1->addTab(p.widget, aba);
    return p;
}

QLabel* DemonstrativoCaixas::titulo(Pagina& p, const QString& texto, int colunaGrade, int extensao, bool negrito)
{
    QLabel* l = plataforma::ui::criaLegenda(p.widget, texto, negrito,
                                            colunaGrade == 0 ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignCenter);
    // The row counter does not move, so several headings can share a row; pulaLinha() must follow
    // before the first line is placed.
    p.grade->addWidget(l, p.proximaLinha, colunaGrade, 1, extensao);
    return l;
}

QLabel* DemonstrativoCaixas::poeLinha(Pagina& p, int linha, const QString& legenda, const QList<DefCaixa>& caixas,
                                     bool negrito, int recuo)
{
    QLabel* l = plataforma::ui::criaLegenda(p.widget, legenda, negrito);
    if (recuo > 0) l->setIndent(recuo * plataforma::ui::twipsParaPixels(180, this));
    p.grade->addWidget(l, p.proximaLinha, 0);
    // Definitions beyond the statement's columns are ignored, and a short list leaves the
    // remaining columns without boxes.
    for (int coluna = 0; coluna < caixas.size() && coluna < colunas_; ++coluna) {
        const DefCaixa& d = caixas.at(coluna);
        if (d.nome.isEmpty()) continue;
        QLineEdit* c = d.tipo == Tipo::Calculada ? caixas_->criaCalculada(d.nome, p.widget)
                                                 : caixas_->cria(d.nome, p.widget, d.selecionaAoEntrar);
        c->setFixedWidth(plataforma::ui::twipsParaPixels(LarguraCaixa, this));
        if (d.tipo == Tipo::Clicavel) {
            // The box stays enabled so that a click can focus it, but Tab passes over it. The
            // button colour as its base gives it a grey background without disabling it.
            c->setFocusPolicy(Qt::ClickFocus);
            QPalette pal = c->palette();
            pal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
            c->setPalette(pal);
        }
        // The place in the array comes from the line number, not from the grid row, so headings
        // and gaps do not shift the numbering. `linha` must be between 1 and linhas_.
        caixa_[(linha - 1) * colunas_ + coluna] = c;
        p.grade->addWidget(c, p.proximaLinha, coluna + 1);
    }
    ++p.proximaLinha;
    return l;
}

void DemonstrativoCaixas::caixasEmNegrito(int linha)
{
    for (int c = 0; c < colunas_; ++c)
        if (QLineEdit* cx = caixa(linha, c)) {
            QFont f = cx->font();
            f.setBold(true);
            cx->setFont(f);
        }
}

void DemonstrativoCaixas::montaRodape(const QString& baseLegal, int contextoAjuda, const std::function<void()>& grava)
{
    auto* topo = new QHBoxLayout;
    auto* base = new QLabel(baseLegal, this);
    base->setObjectName(QStringLiteral("lblAll(0)"));
    topo->addWidget(base, 1);
    auto* emReais = new QLabel(QStringLiteral("em R$"), this);
    emReais->setObjectName(QStringLiteral("lblAll(1)"));
    emReais->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    topo->addWidget(emReais);

    cmdGravar = botao("cmdGravar", "&Gravar", grava);
    cmdAjuda = botaoAjuda(contextoAjuda);
    cmdFechar = botaoFechar();
    // This installs the window's own layout, and a QWidget takes only one, so the footer is built
    // once per window.
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(SSTab1, 1);
    geral->addLayout(plataforma::ui::linhaDeBotoes({cmdGravar, cmdAjuda, cmdFechar}));
}

Moeda DemonstrativoCaixas::valor(int linha, int coluna) const
{
    // The cell must have a box: unlike the loops that test for null, this reads through the
    // pointer directly. The same holds for both forms of escreve().
    const QString t = caixa(linha, coluna)->text();
    if (const auto v = LeValor(t)) return *v;
    throw SemValor{t};
}

void DemonstrativoCaixas::escreve(int linha, int coluna, Moeda v) { caixa(linha, coluna)->setText(v.formatado(2)); }

void DemonstrativoCaixas::escreve(int linha, int coluna, const QString& texto) { caixa(linha, coluna)->setText(texto); }

// What the step wrote before it stopped stays in the boxes. An amount beyond the range also gives
// false, but leaves nothing for fimCalculo() to tell.
bool DemonstrativoCaixas::calcula(const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (const SemValor& s) {
        // A flag, not the text, marks that something was found; later unreadable boxes do not
        // replace the first.
        if (!temIlegivel_) ilegivel_ = s.texto;
        temIlegivel_ = true;
    } catch (const std::exception&) {
        // An amount beyond the money range: the step's line keeps its text.
    }
    return false;
}

bool DemonstrativoCaixas::calculaFormulas(const comum::TabelaFormulas& formulas, int coluna)
{
    // An unreadable box ends the run for this column only; another column is a separate call and
    // step.
    return calcula([&] {
        comum::AplicaFormulas(formulas, [&](int linha) { return valor(linha, coluna); },
                              [&](int linha, Moeda v) { escreve(linha, coluna, v); });
    });
}

void DemonstrativoCaixas::fimCalculo()
{
    if (!temIlegivel_) return;
    // Cleared before the message, so a call arriving while it is shown does not tell the same text
    // twice.
    temIlegivel_ = false;
    MensagemValorIlegivel(ilegivel_);
}

// Boxes are not reset first, so a line without a row keeps its present text, and a second row for
// a line overwrites the first.
void DemonstrativoCaixas::carregaLinhas(const QString& sql, const QList<Valor>& valores, const QList<int>& colunas)
{
    for (auto rs = contexto().BancoOrgao.consulta(sql, valores); !rs.eof(); rs.proximo()) {
        const qint64 linha = rs.campo(0).paraInteiro();
        if (linha < 1 || linha > linhas_) continue;
        // Field 0 is the line, so values start at field 1: with `colunas` {0, 2}, field 1 goes to
        // column 0 and field 2 to column 2.
        for (int i = 0; i < colunas.size(); ++i)
            if (QLineEdit* c = caixa(int(linha), colunas.at(i))) c->setText(rs.campo(i + 1).paraMoeda().formatado(2));
    }
}

Moeda DemonstrativoCaixas::paraGravar(int linha, int coluna) const { return comum::MoedaDaCaixa(caixa(linha, coluna)); }

void DemonstrativoCaixas::gravaLinhas(const comum::MovimentoBimestre& movimento,
                                      const std::function<QList<Valor>(int linha)>& linha)
{
    // The writer counts rows from 0 and the statement counts lines from 1, hence k + 1.
    comum::GravaBimestre(contexto().BancoOrgao, movimento, contexto().BimReferencia, linhas_,
                         [&linha](int k) { return linha(k + 1); });
}

}  // namespace fiscal
