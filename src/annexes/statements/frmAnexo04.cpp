#include "frmAnexo04.h"

#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/LinhasFixas.h"
#include "core/ColunasGrade.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;
using plataforma::ui::GradeNaoVinculada;

namespace {
const QList<int> ColunasValorAnexo04{3, 4, 5, 6, 7};

QLabel* titulo04(const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    plataforma::ui::poeNegrito(l);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
}  // namespace

frmAnexo04::frmAnexo04(QWidget* pai) : JanelaEntrada(pai), banco_(contexto().BancoOrgao), bim_(contexto().BimReferencia)
{
    setObjectName(QStringLiteral("frmAnexo04"));
    setWindowTitle(QStringLiteral("Anexo 04 - Demonst. Rec. e Desp. Previdênciárias do Regime Próprio de Prev. dos Servidores"));
    using Campo = MatrizLinhas::Campo;
    for (MatrizLinhas* m : {&MatrizRecPrev, &MatrizReceitaIntra, &MatrizDespPrev, &MatrizDespPrevIntra, &MatrizAporte})
        *m = MatrizLinhas({Campo::Qualquer, Campo::Texto, Campo::Moeda, Campo::Moeda, Campo::Moeda, Campo::Moeda,
                           Campo::Moeda});
    montaJanela();

    plataforma::ui::Ampulheta a;
    EqualizaRegistros();
    const bool montada = carrega(
        [this] {
            for (const Grade& g : grades_) DefineEstilos(g.grade, {"Cinza"});
            FormataGrids(this);
            FormataGrid();
        },
        QStringLiteral("Erro ao tentar carregar Formulário."));
    if (!montada) return;
    PreencheGrid();
    PreencheSaldos();
    SSTab1->setCurrentIndex(0);
    gravacaoExplicita([this] { return gravar(); });
}

void frmAnexo04::montaJanela()
{
    SSTab1 = plataforma::ui::criaNomeado<QTabWidget>("SSTab1", this);
    GridRecPrev = criaGrade("GridRecPrev");
    GridReceitaIntra = criaGrade("GridReceitaIntra");
    GridDespPrev = criaGrade("GridDespPrev");
    GridDespPrevIntra = criaGrade("GridDespPrevIntra");
    GridAporte = criaGrade("GridAporte");
    grades_ = {{GridRecPrev, &MatrizRecPrev, 1, 1, 27},
               {GridReceitaIntra, &MatrizReceitaIntra, 5, 60, 81},
               {GridDespPrev, &MatrizDespPrev, 2, 28, 46},
               {GridDespPrevIntra, &MatrizDespPrevIntra, 6, 82, 85},
               {GridAporte, &MatrizAporte, 3, 47, 55}};

    const auto aba = [this](const QString& caption, std::initializer_list<QWidget*> conteudo) {
        auto* w = new QWidget(SSTab1);
        auto* l = new QVBoxLayout(w);
        for (QWidget* c : conteudo) {
            c->setParent(w);
            // The four intra-budget expenditure lines need less room than the nine contributions.
            l->addWidget(c, c == GridDespPrevIntra ? 1 : qobject_cast<GradeNaoVinculada*>(c) ? 2 : 0);
        }
        SSTab1->addTab(w, caption);
    };
    aba(QStringLiteral("Receitas"), {titulo04(QStringLiteral("RECEITAS REALIZADAS"), this), GridRecPrev});
    aba(QStringLiteral("Receita Intra-Orçamentárias"), {titulo04(QStringLiteral("RECEITAS REALIZADAS"), this), GridReceitaIntra});
    aba(QStringLiteral("Despesas"), {titulo04(QStringLiteral("DESPESAS LIQUIDADAS"), this), GridDespPrev});
    aba(QStringLiteral("Despesas Intra-Orçamentárias"),
        {titulo04(QStringLiteral("DESPESAS LIQUIDADAS"), this), GridDespPrevIntra,
         titulo04(QStringLiteral("APORTES DE RECURSOS PARA O REGIME PRÓPRIO DE PREVIDÊNCA DO SERVIDOR"), this), GridAporte});

    // The regime's assets and budget reserve: money boxes, filtered to two decimals, formatted
    // when left (the box last typed in). They take part in no total.
    caixas_ = new comum::CaixasMoeda(this, comum::CaixasMoeda::Filtro::DuasCasas,
                                     comum::CaixasMoeda::AoSair::FormataControleAtual);
    auto* saldos = new QWidget(SSTab1);
    auto* grade = new QGridLayout;
    const auto caixa = [this, saldos](const QString& nome) {
        QLineEdit* c = caixas_->cria(nome, saldos);
        c->setFixedWidth(plataforma::ui::twipsParaPixels(2200, saldos));
        return c;
    };
    grade->addWidget(titulo04(QStringLiteral("RESERVA ORÇAMENTÁRIA  DO RPPS"), saldos), 0, 0, 1, 2, Qt::AlignLeft);
    grade->addWidget(new QLabel(QStringLiteral("VALOR"), saldos), 1, 0);
    txt86 = caixa(QStringLiteral("txt86"));
    grade->addWidget(txt86, 1, 1);
    grade->setRowMinimumHeight(2, 24);
    grade->addWidget(titulo04(QStringLiteral("BENS DIREITOS DO RPPS"), saldos), 3, 0, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    grade->addWidget(titulo04(QStringLiteral("<MÊS ANT.>"), saldos), 3, 1, 2, 1, Qt::AlignBottom | Qt::AlignHCenter);
    grade->addWidget(titulo04(QStringLiteral("PERIODO DE REFERÊNCIA"), saldos), 3, 2, 1, 2);
    grade->addWidget(titulo04(QStringLiteral(EXERCICIO_ATUAL), saldos), 4, 2);
    grade->addWidget(titulo04(QStringLiteral(EXERCICIO_ANTERIOR), saldos), 4, 3);
    QLineEdit** caixas[4][3] = {{&txt56a, &txt56b, &txt56c},
                                {&txt57a, &txt57b, &txt57c},
                                {&txt58a, &txt58b, &txt58c},
                                {&txt59a, &txt59b, &txt59c}};
    const char* rotulos[] = {"Caixa", "Bancos Conta Movimento", "Investimentos", "Outos Bens e Direito"};
    for (int l = 0; l < 4; ++l) {
        grade->addWidget(new QLabel(QString::fromUtf8(rotulos[l]), saldos), l + 5, 0);
        for (int c = 0; c < 3; ++c) {
            *caixas[l][c] = caixa(QStringLiteral("txt%1%2").arg(56 + l).arg(QChar(u'a' + c)));
            grade->addWidget(*caixas[l][c], l + 5, c + 1);
        }
    }
    grade->setColumnStretch(4, 1);
    grade->setRowStretch(9, 1);
    saldos->setLayout(grade);
    SSTab1->addTab(saldos, QStringLiteral("Saldo das Disponibilidades Financeiras e Investimentos do RPPS"));

    auto* base = new QLabel(QStringLiteral("LRF, art. 53, inciso II, c/c Resolução Vesk/LU n° 036/2005, art. 4°, inciso II"), this);
    cmdgravar = botao("cmdgravar", "&Gravar", [this] { gravar(); });
    cmdAjuda = botaoAjuda(10004);
    cmdFechar = botaoFechar();
    auto* rodape = plataforma::ui::linhaDeRodape({base}, {cmdgravar, cmdAjuda, cmdFechar});
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(SSTab1, 1);
    geral->addLayout(rodape);
    resize(1000, 620);

    for (const Grade& g : grades_) {
        comum::RegrasLinhasFixas regras;
        regras.colunasValor = ColunasValorAnexo04;
        MatrizLinhas* tabela = g.tabela;
        // A line whose Grupo is zero or empty is a heading or total.
        regras.linhaFechada = [tabela](int r) {
            return r >= 1 && r <= tabela->linhas() && !tabela->valor(r, 0).toBool();
        };
        regras.recalcula = [this, grade = g.grade] {
            somavalor();
            // A total held in another grid shows its new value there too.
            for (const Grade& outra : grades_)
                if (outra.grade != grade) outra.grade->reler();
        };
        regras.erroAtualizacao =
            g.grade == GridRecPrev ? QStringLiteral("Erro na Atualização") : QStringLiteral("Erro na Atualização.");
        comum::LigaLinhasFixas(g.grade, *g.tabela, regras);
    }
}

QWidget* frmAnexo04::ControleAtual() const { return caixas_->ControleAtual(); }

void frmAnexo04::EqualizaRegistros()
{
    try {
        plataforma::db::Transacao t(banco_);
        for (int campo = 1; campo <= 85; ++campo)
            banco_.executa(QStringLiteral("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo, Inicial, Atualizada, "
                                          "NoBimestre, ateoBimestre, ateoBimestreAnterior) "
                                          "SELECT ?, ?, 0, 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM tabAnexo04Movimento "
                                          "WHERE BimReferencia = ? AND Campo = ?)"),
                           {bim_, campo, bim_, campo});
        t.confirma();
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro Ajustando Anexo 04"), e);
    }
}

void frmAnexo04::FormataGrid()
{
    for (const Grade& g : grades_) {
        const bool receita = g.grade == GridRecPrev || g.grade == GridReceitaIntra;
        const bool intra = g.grade == GridReceitaIntra;
        QString descricao;
        if (g.grade == GridRecPrev) descricao = QStringLiteral("Receitas Previdenciárias");
        else if (g.grade == GridReceitaIntra) descricao = QStringLiteral("Receitas Previdenciárias Intra-Orçamentárias - RPPS");
        else if (g.grade == GridDespPrev) descricao = QStringLiteral("Despesas Previdenciárias");
        else if (g.grade == GridDespPrevIntra) descricao = QStringLiteral("Despesas Previdenciárias Intra-Orçamentárias - RPPS");
        else descricao = QStringLiteral("APORTES");
        DefineColunas(
            g.grade,
            {Colunas::interna(QStringLiteral("grupo"), intra ? 0 : 500, 6),
             Colunas::texto(descricao, intra ? 5500 : 4000, 100).soExibicao().cinza(),
             Colunas::moeda(receita ? QStringLiteral("Previsão Inicial") : QStringLiteral("Dotação Inicial"))
                 .comTamanho(receita ? 10 : 15),
             Colunas::moeda(receita ? QStringLiteral("Previsão Atualizada") : QStringLiteral("Dotação Atualizada")).comTamanho(15),
             Colunas::moeda(QStringLiteral("No Bimestre")).comTamanho(15),
             Colunas::moeda(QStringLiteral("Até o Bimestre " EXERCICIO_ATUAL)).comTamanho(15),
             Colunas::moeda(QStringLiteral("Até o Bimestre " EXERCICIO_ANTERIOR)).comTamanho(15)});
        g.grade->setPermiteIncluir(false);
        g.grade->setPermiteExcluir(false);
    }
}

void frmAnexo04::PreencheGrid()
{
    try {
        for (const Grade& g : grades_) {
            auto rs = banco_.consulta(
                QStringLiteral("SELECT c.Grupo, c.Descricao, m.Inicial, m.Atualizada, m.NoBimestre, m.ateoBimestre, "
                               "m.ateoBimestreAnterior FROM tabAnexo04Campos c LEFT JOIN tabAnexo04Movimento m "
                               "ON m.Campo = c.Campo AND m.BimReferencia = ? WHERE c.tipocampo = ? ORDER BY c.Campo"),
                {bim_, g.tipo});
            if (rs.eof()) continue;
            plataforma::ui::Ampulheta a;
            MatrizLinhas tabela = *g.tabela;
            tabela.limpa();
            for (; !rs.eof(); rs.proximo()) {
                // An empty Grupo counts as zero: a grey line.
                QList<QVariant> e{rs.campo(0).paraBool(), rs.campo(1).paraTexto()};
                for (int i = 2; i < tabela.campos(); ++i) e.append(QVariant::fromValue(rs.campo(i).paraMoeda()));
                tabela.acrescentaValores(e, true);
            }
            *g.tabela = tabela;
            g.grade->setItemCount(g.tabela->linhas());
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados."), e);
    }
}

QLineEdit* frmAnexo04::caixaSaldo(int linha, int coluna) const
{
    QLineEdit* const caixas[4][3] = {{txt56a, txt56b, txt56c},
                                     {txt57a, txt57b, txt57c},
                                     {txt58a, txt58b, txt58c},
                                     {txt59a, txt59b, txt59c}};
    return caixas[linha - 56][coluna];
}

void frmAnexo04::PreencheSaldos()
{
    try {
        auto rs = banco_.consulta(QStringLiteral("SELECT Campo, NoBimestre, ateoBimestre, ateoBimestreAnterior "
                                                 "FROM tabAnexo04Movimento WHERE BimReferencia = ? "
                                                 "AND Campo IN (56, 57, 58, 59, 86) ORDER BY Campo"),
                                  {bim_});
        for (; !rs.eof(); rs.proximo()) {
            const int campo = int(rs.campo(0).paraInteiro());
            if (campo == 86) {
                txt86->setText(rs.campo(3).paraMoeda().formatado(2));
                continue;
            }
            for (int c = 0; c < 3; ++c) caixaSaldo(campo, c)->setText(rs.campo(c + 1).paraMoeda().formatado(2));
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao Tentar Carregar Registro."), e);
    }
}

void frmAnexo04::FormataControleAtual() { caixas_->FormataControleAtual(); }

bool frmAnexo04::gravaPendentes()
{
    // A grid whose row holds a change commits it, which recomputes the totals. A row refused
    // (its box said why) stops here.
    return gravaLinhasPendentes({GridDespPrev, GridDespPrevIntra, GridRecPrev, GridReceitaIntra, GridAporte}, AbaDaGrade::Fica);
}
