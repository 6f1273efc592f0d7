#include "frmAnexo12.h"

#include "platform/ui/AoSair.h"
#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "annexes/comum/LinhasAnexo12.h"
#include "annexes/comum/LinhasFixas.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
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

using plataforma::ui::GradeNaoVinculada;

namespace {
constexpr int ColunaRPNP = 6;
constexpr int ColunaPercentual = 7;

QLabel* negrito12(const QString& texto, QWidget* pai, Qt::Alignment alinhamento = Qt::AlignCenter)
{
    return plataforma::ui::criaLegenda(pai, texto, true, alinhamento);
}
}  // namespace

frmAnexo12::frmAnexo12(QWidget* pai) : JanelaEntrada(pai)
{
    setObjectName(QStringLiteral("frmAnexo12"));
    setWindowTitle(QStringLiteral("Anexo 12 - Demonstrativo da Receita de Impostos e das Despesas com Saúde "));
    municipal_ = contexto().Perfil.executivoMunicipal();
    using Campo = MatrizLinhas::Campo;
    for (MatrizLinhas* m : {&MatrizRecSaude, &Matrizdesp, &MatrizdespPropia, &MatrizDespFuncao})
        *m = MatrizLinhas({Campo::Qualquer, Campo::Texto, Campo::Moeda, Campo::Moeda, Campo::Moeda, Campo::Moeda,
                           Campo::Qualquer, Campo::Inteiro});
    montaJanela();
    Load();
}

void frmAnexo12::montaJanela()
{
    SSTab1 = plataforma::ui::criaNomeado<QTabWidget>("SSTab1", this);
    GridRecSaude = criaGrade("GridRecSaude");
    Griddesp = criaGrade("Griddesp");
    GriddespPropia = criaGrade("GriddespPropia");
    GridDespFuncao = criaGrade("GridDespFuncao");
    grades_ = {{GridRecSaude, &MatrizRecSaude, 1, linhasReceita(), 99},
               {Griddesp, &Matrizdesp, 2, 9, ColunaRPNP},
               {GriddespPropia, &MatrizdespPropia, 3, 8, ColunaPercentual},
               {GridDespFuncao, &MatrizDespFuncao, 6, 8, ColunaPercentual}};

    // The restos-a-pagar boxes take the money keys and are formatted when left; the
    // participation box is written only by the program.
    caixas_ = new comum::CaixasMoeda(this, comum::CaixasMoeda::Filtro::TeclaValor, comum::CaixasMoeda::AoSair::Nada);

    auto* receitas = new QWidget(SSTab1);
    auto* v1 = new QVBoxLayout(receitas);
    v1->addWidget(negrito12(QStringLiteral("RECEITAS"), receitas));
    GridRecSaude->setParent(receitas);
    v1->addWidget(GridRecSaude, 1);
    SSTab1->addTab(receitas, QStringLiteral("Receitas"));

    auto* despesas = new QWidget(SSTab1);
    auto* v2 = new QVBoxLayout(despesas);
    Griddesp->setParent(despesas);
    GriddespPropia->setParent(despesas);
    v2->addWidget(Griddesp, 1);
    v2->addWidget(GriddespPropia, 1);
    SSTab1->addTab(despesas, QStringLiteral("Despesas"));

    auto* participacao = new QWidget(SSTab1);
    auto* v3 = new QVBoxLayout(participacao);
    auto* restos = new QGridLayout;
    const int largura = plataforma::ui::twipsParaPixels(2000, this);
    restos->addWidget(negrito12(QStringLiteral("CONTROLE DE RESTOS A PAGAR VINCULADOS A SAÚDE"), participacao), 0, 0, 1, 3);
    restos->addWidget(negrito12(QStringLiteral("INSCRITOS EM EXERCÍCIOS ANTERIORES"), participacao), 1, 0, 2, 1);
    restos->addWidget(negrito12(QStringLiteral("RESTOS A PAGAR"), participacao), 1, 1, 1, 2);
    lblrpa = negrito12(QString(), participacao);
    lblrpa->setObjectName(QStringLiteral("lblrpa"));
    lblrpb = negrito12(QString(), participacao);
    lblrpb->setObjectName(QStringLiteral("lblrpb"));
    restos->addWidget(lblrpa, 2, 1);
    restos->addWidget(lblrpb, 2, 2);
    restos->addWidget(new QLabel(QStringLiteral("RP DE DESPESAS PRÓPIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (VII)"),
                                 participacao),
                      3, 0);
    txtrpa = caixas_->cria(QStringLiteral("txtrpa"), participacao);
    txtrpb = caixas_->cria(QStringLiteral("txtrpb"), participacao);
    for (QLineEdit* c : {txtrpa, txtrpb}) c->setFixedWidth(largura);
    restos->addWidget(txtrpa, 3, 1);
    restos->addWidget(txtrpb, 3, 2);
    auto* percentual = new QLabel(
        QStringLiteral("PARTICIPAÇÃO DAS DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE NA RECEITA DE IMPOSTOS LÍQUIDA E "
                       "TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS - LIMITE CONSTITUCIONAL <%>  [(VI - VII f) / I]"),
        participacao);
    percentual->setWordWrap(true);
    restos->addWidget(percentual, 4, 0, 1, 2);
    txtpocentagem = caixas_->criaCalculada(QStringLiteral("txtpocentagem"), participacao);
    txtpocentagem->setFixedWidth(largura);
    txtpocentagem->setFocusPolicy(Qt::NoFocus);
    plataforma::ui::poeNegrito(txtpocentagem);
    restos->addWidget(txtpocentagem, 4, 2);
    restos->setColumnStretch(0, 1);
    v3->addLayout(restos);
    GridDespFuncao->setParent(participacao);
    v3->addWidget(GridDespFuncao, 1);
    SSTab1->addTab(participacao, QStringLiteral("Cálculo da Participação e Despesa por Função"));

    auto* emReais = new QLabel(QStringLiteral("em R$"), this);
    emReais->setAlignment(Qt::AlignRight);
    auto* emReais2 = new QLabel(QStringLiteral("em R$"), this);
    auto* base = new QLabel(QStringLiteral("ADCT. art. 77  - anexo 12"), this);
    cmdgravar = botao("cmdgravar", "&Gravar", [this] { gravar(); });
    cmdAjuda = botaoAjuda(10012);
    cmdFechar = botaoFechar();
    auto* rodape = plataforma::ui::linhaDeRodape({base, emReais2}, {cmdgravar, cmdAjuda, cmdFechar});
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(emReais);
    geral->addWidget(SSTab1, 1);
    geral->addLayout(rodape);
    resize(1120, 620);

    // The captions over the two restos-a-pagar boxes.
    lblrpa->setText(QStringLiteral("Inscritos em  Exercícios Anteriores"));
    lblrpb->setText(QStringLiteral("Cancelados em " EXERCICIO_ATUAL " (f)"));

    // Tab follows the page: the own-expenditure grid, then the two restos boxes above the grid
    // by subfunction, then that grid.
    setTabOrder(GriddespPropia, txtrpa);
    setTabOrder(txtrpa, txtrpb);
    setTabOrder(txtrpb, GridDespFuncao);

    for (const Grade& g : grades_) ligaEventos(g);
    plataforma::ui::AoSair(txtrpa, [this] { saiDeRestos(txtrpa); });
    plataforma::ui::AoSair(txtrpb, [this] { saiDeRestos(txtrpb); });
}

int frmAnexo12::ultimaEditavel(const Grade& g) const
{
    // The RPNP column takes typing where it is shown: never in the revenue grid, and in the
    // others only in bimester 201006.
    return g.grade != GridRecSaude && contexto().BimReferencia == u"201006" ? ColunaRPNP : 5;
}

int frmAnexo12::linhasReceita() const { return comum::LinhasReceitaAnexo12(contexto().Perfil); }

void frmAnexo12::ligaEventos(const Grade& g)
{
    comum::RegrasLinhasFixas regras;
    regras.colunasValor = {3, 4, 5, 6};
    MatrizLinhas* tabela = g.tabela;
    regras.linhaFechada = [tabela](int r) { return r >= 1 && r <= tabela->linhas() && tabela->valor(r, 0).toBool(); };
    regras.recalcula = [this] {
        somavalor();
        // A total held in another grid (own expenditure's line 1) shows its new value there too.
        for (const Grade& outra : grades_) outra.grade->reler();
    };
    regras.erroAtualizacao = QStringLiteral("Erro na Atualização");
    GradeNaoVinculada* grade = g.grade;
    const int reformataAte = g.reformataAte;
    regras.zeraVazia = false;
    regras.aposEditar = [grade, reformataAte, ultima = ultimaEditavel(g)](int coluna) {
        if (coluna >= 3 && coluna <= qMin(reformataAte, 6)) {
            // An emptied cell reads 0,00; a typed amount is shown in the money form.
            if (const auto v = LeValor(TextoCampo(grade->valor(coluna))))
                grade->setValor(coluna, QVariant::fromValue(*v));
        }
        // Typing goes on at the first value of the next line.
        const int r = grade->linha();
        if (coluna == ultima && r >= 1 && r < grade->itemCount()) {
            grade->setLinha(r + 1);
            grade->setColuna(3);
        }
    };
    comum::LigaLinhasFixas(grade, *g.tabela, regras);

    grade->KeyPress = [grade](int& tecla) {
        if (tecla != 8 && grade->coluna() >= 3) TeclaValor(tecla);
    };
    // A typed value that is no amount is refused where it was typed.
    grade->BeforeCellCommit = [grade](int coluna, const QVariant&, bool& cancelar) {
        if (coluna < 3 || coluna > 6) return;
        const QString texto = TextoCampo(grade->valor(coluna));
        if (LeValor(texto)) return;
        cancelar = true;
        MensagemValorIlegivel(texto);
    };
}

void frmAnexo12::Load()
{
    plataforma::ui::Ampulheta a;
    const bool montada = carrega(
        [this] {
            for (const Grade& g : grades_) DefineEstilos(g.grade, {"Cinza"});
            FormataGrids(this);
            FormataGrid();
        },
        QStringLiteral("Erro ao tentar carregar Formulário."));
    if (!montada) return;
    if (PreencheGrid()) {
        somavalor();
        // The grids show the computed lines, not the stored ones they read first.
        for (const Grade& g : grades_) {
            g.grade->reler();
            // Each grid opens on the first amount of its first line that takes typing.
            int r = 1;
            while (r < g.tabela->linhas() && g.tabela->valor(r, 0).toBool()) ++r;
            if (r <= g.tabela->linhas()) {
                g.grade->setLinha(r);
                g.grade->setColuna(3);
            }
        }
    }
    SSTab1->setCurrentIndex(0);
    GridRecSaude->setFocus();
}

void frmAnexo12::FormataGrid()
{
    struct Titulos {
        const char* texto;
        const char* realizado;
        const char* rpnp;
        const char* percentual;
    };
    const bool rpnpVisivel = contexto().BimReferencia == u"201006";
    for (const Grade& g : grades_) {
        Titulos t{};
        bool receita = false;
        if (g.grade == GridRecSaude) {
            t = {"Receitas", "Receitas Realizadas até o Semestre(b)", "INSCRITAS EMRESTOS A PAGAR NÃO PROCESSADOS(e)",
                 " % (b/a)x100"};
            receita = true;
        } else if (g.grade == Griddesp) {
            t = {"Despesas com Saúde (Por Grupo de Natureza da Despesa)", "Despesa Liq. Até o Semestre(d)",
                 "INSCRITAS EMRESTOS A PAGAR NÃO PROCESSADOS(e)", " % (d/c)x100"};
        } else if (g.grade == GriddespPropia) {
            t = {"Despesas Próprias Com Ações e Serviços Públicos de Saúde", "Despesa Liq. Até o Semestre(e)",
                 "INSCRITAS EMRESTOS A PAGAR NÃO PROCESSADOS(e)", " % (e / V) x 100"};
        } else {
            t = {"Despesas com Saúde (Por subfunção)", "Despesa Liq. Até o Semestre(g)",
                 "INSCRITAS EMRESTOS A PAGAR NÃO PROCESSADOS(i)", " % (g / total g) x 100"};
        }
        const QString inicial = receita ? QStringLiteral("Previsão Inicial") : QStringLiteral("Dotação Inicial");
        QString atualizada = receita ? QStringLiteral("Previsão Atualizada(a)") : QStringLiteral("Dotação Atualizada");
        if (g.grade == Griddesp) atualizada = QStringLiteral("Dotação Atualizada(c)");
        const auto valor = [](const QString& titulo) {
            Colunas::Def c = Colunas::moeda(titulo, 2000);
            c.tamanhoMaximo = 15;
            return c;
        };
        Colunas::Def rpnp = valor(QString::fromUtf8(t.rpnp));
        if (receita || !rpnpVisivel) rpnp.oculta();
        Colunas::Def percentual = Colunas::texto(QString::fromUtf8(t.percentual), 850, 15).soExibicao();
        percentual.formato = QStringLiteral("fixed");
        percentual.alinhamento = plataforma::ui::Alinhamento::Direita;
        DefineColunas(g.grade, {Colunas::texto(QStringLiteral("grupo"), 500, 6).soExibicao().oculta(),
                                Colunas::texto(QString::fromUtf8(t.texto), 4000, 100).soExibicao().cinza(),
                                valor(inicial), valor(atualizada), valor(QString::fromUtf8(t.realizado)), rpnp,
                                percentual, Colunas::texto(QStringLiteral("campo"), 0, 2).soExibicao().oculta()});
        g.grade->setPermiteIncluir(false);
        g.grade->setPermiteExcluir(false);
        g.grade->setColunasFixas(2);
        g.grade->setItemCount(0);
    }
}

void frmAnexo12::CriaLinhasDoBimestre()
{
    const auto& ctx = contexto();
    auto rs = ctx.BancoOrgao.consulta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo12Movimento WHERE BimReferencia = ?"),
                                      {ctx.BimReferencia});
    if (rs.campo(0).paraInteiro() > 0) return;
    // The first opening of a bimester stores its zero lines at once, all or none.
    plataforma::db::Transacao t(ctx.BancoOrgao);
    const int campos = municipal_ ? 42 : 43;
    for (int campo = 1; campo <= campos; ++campo)
        ctx.BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, Inicial, previsao, "
                                              "ateoBimestre, RPNP, porcentagem) VALUES (?, ?, 0, 0, 0, 0, 0)"),
                               {ctx.BimReferencia, campo});
    t.confirma();
}

bool frmAnexo12::PreencheGrid()
{
    const auto& ctx = contexto();
    const QString catalogo = municipal_ ? QStringLiteral("tabAnexo12CamposMun") : QStringLiteral("tabAnexo12Campos");
    try {
        CriaLinhasDoBimestre();
        const QString sql = QStringLiteral("SELECT c.grupo, c.descricao, m.Inicial, m.previsao, m.ateoBimestre, m.RPNP, "
                                           "m.porcentagem, c.campo FROM %1 c LEFT JOIN tabAnexo12Movimento m "
                                           "ON m.Campo = c.campo AND m.BimReferencia = ? WHERE c.tipocampo = ? "
                                           "ORDER BY c.campo")
                                .arg(catalogo);
        for (const Grade& g : grades_) {
            MatrizLinhas tabela = *g.tabela;
            tabela.limpa();
            for (auto rs = ctx.BancoOrgao.consulta(sql, {ctx.BimReferencia, g.tipo}); !rs.eof(); rs.proximo()) {
                // A value the bimester does not hold reads 0.
                QList<QVariant> e{rs.campo(0).paraBool(), rs.campo(1).paraTexto()};
                for (int i = 2; i <= 5; ++i) e.append(QVariant::fromValue(rs.campo(i).paraMoeda()));
                e.append(rs.campo(6).paraReal());
                e.append(rs.campo(7).paraInteiro());
                tabela.acrescentaValores(e, true);
            }
            *g.tabela = tabela;
            g.grade->setItemCount(g.tabela->linhas());
        }
        // The restos-a-pagar line follows the own-expenditure lines; the other line of the two
        // box kinds is the participation percentage.
        const int restos = comum::LinhaRestosAnexo12(contexto().Perfil);
        for (auto rs = ctx.BancoOrgao.consulta(
                 QStringLiteral("SELECT c.campo, m.previsao, m.ateoBimestre, m.porcentagem FROM %1 c "
                                "LEFT JOIN tabAnexo12Movimento m ON m.Campo = c.campo AND m.BimReferencia = ? "
                                "WHERE c.tipocampo IN (4, 5) ORDER BY c.campo")
                     .arg(catalogo),
                 {ctx.BimReferencia});
             !rs.eof(); rs.proximo()) {
            if (rs.campo(0).paraInteiro() == restos) {
                txtrpa->setText(rs.campo(1).paraMoeda().formatado(2));
                txtrpb->setText(rs.campo(2).paraMoeda().formatado(2));
            } else {
                txtpocentagem->setText(Moeda::deDouble(rs.campo(3).paraReal()).formatado(2));
            }
        }
        return true;
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados."), e);
        return false;
    }
}

void frmAnexo12::saiDeRestos(QLineEdit* caixa)
{
    // An emptied box reads 0,00; an amount is shown with two decimals and thousands points. A
    // text that is no amount stays as typed: the recomputation and the save say why they refuse it.
    if (caixa->text().trimmed().isEmpty()) caixa->setText(QStringLiteral("0,00"));
    else if (const auto v = LeValor(caixa->text())) caixa->setText(v->formatado(2));
    if (caixa == txtrpb) somavalor();
}

bool frmAnexo12::gravar()
{
    // A value typed just before is in its line's table before the save reads the tables.
    QList<GradeNaoVinculada*> grades;
    for (const Grade& g : grades_) grades << g.grade;
    if (!gravaLinhasPendentes(grades)) return false;
    return comum::GravaInformando([this] { gravaLinhas(); }, QStringLiteral("Erro ao tentar gravar dados."));
}

bool frmAnexo12::podeFechar()
{
    // Every close stores the bimester; a save that failed keeps the window, and what it holds, open.
    return gravar();
}
