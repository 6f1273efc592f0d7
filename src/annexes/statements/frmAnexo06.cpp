#include "frmAnexo06.h"

#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/LinhasFixas.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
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
const QList<int> ColunasValorReceita06{3, 4, 5, 6};
const QList<int> ColunasValorDespesa06{3, 4, 5, 6, 7};
constexpr int GrupoReceita06 = 6;
constexpr int GrupoDespesa06 = 7;

QLabel* rotulo06(const QString& texto, QWidget* pai, bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    auto* l = plataforma::ui::criaLegenda(pai, texto, negrito, alinhamento | Qt::AlignVCenter);
    l->setWordWrap(false);
    return l;
}
}  // namespace

frmAnexo06::frmAnexo06(QWidget* pai) : JanelaEntrada(pai), banco_(contexto().BancoOrgao), bim_(contexto().BimReferencia)
{
    setObjectName(QStringLiteral("frmAnexo06"));
    setWindowTitle(QStringLiteral("Anexo 06 - Demonstrativo do Resultado Primário"));
    using Campo = MatrizLinhas::Campo;
    LinhasReceita = MatrizLinhas({Campo::Inteiro, Campo::Texto, Campo::Moeda, Campo::Moeda, Campo::Moeda, Campo::Moeda,
                                  Campo::Inteiro});
    LinhasDespesa = MatrizLinhas({Campo::Inteiro, Campo::Texto, Campo::Moeda, Campo::Moeda, Campo::Moeda, Campo::Moeda,
                                  Campo::Moeda, Campo::Inteiro, Campo::Moeda});
    montaJanela();

    plataforma::ui::Ampulheta a;
    // Nothing is recomputed at opening: totals and the result show what is stored until the
    // first edit.
    carrega(
        [this] {
            DefineEstilos(Grid, {"Cinza"});
            DefineEstilos(Griddesp, {"Cinza"});
            completaLinhas();
            FormataGrids(this);
            FormataGrid();
            PreencheGrid();
            txt43->setEnabled(metaAberta());
        },
        QStringLiteral("Erro ao carregar formulário."));
    SSTab1->setCurrentIndex(0);
    gravacaoExplicita([this] { return gravar(); });
}

void frmAnexo06::montaJanela()
{
    SSTab1 = plataforma::ui::criaNomeado<QTabWidget>("SSTab1", this);
    Grid = criaGrade("Grid");
    Griddesp = criaGrade("Griddesp");
    for (auto [grade, titulo] : {std::pair{Grid, "Receitas Fiscais "}, {Griddesp, "Despesas  Fiscais "}}) {
        auto* pagina = new QWidget(SSTab1);
        auto* l = new QVBoxLayout(pagina);
        grade->setParent(pagina);
        l->addWidget(grade);
        SSTab1->addTab(pagina, QString::fromUtf8(titulo));
    }

    // The result block. txt42 and txt43 format their own text when left; nothing else.
    caixas_ = new comum::CaixasMoeda(this, comum::CaixasMoeda::Filtro::Nenhum, comum::CaixasMoeda::AoSair::FormataPropria);
    auto* pagina = new QWidget(SSTab1);
    auto* g = new QGridLayout(pagina);
    const int largura = plataforma::ui::twipsParaPixels(1800, pagina);
    const char* cabecalhos[] = {"SALDO ATUALIZADO", "No Bimestre", "<ate o bim. atual>", "<ate o bim. ant.>"};
    for (int c = 0; c < 4; ++c) g->addWidget(rotulo06(QString::fromUtf8(cabecalhos[c]), pagina, true, Qt::AlignHCenter), 0, c + 1);
    g->addWidget(rotulo06(QStringLiteral("RESULTADO PRIMÁRIO (XIX) = (VII - XVIII)"), pagina, true), 1, 0);
    QLineEdit** resultado[] = {&txta, &txtb, &txtc, &txtd};
    for (int c = 0; c < 4; ++c) {
        *resultado[c] = caixas_->criaCalculada(QStringLiteral("txt%1").arg(QChar(u'a' + c)), pagina);
        plataforma::ui::poeNegrito(*resultado[c]);
        g->addWidget(*resultado[c], 1, c + 1);
    }
    g->addWidget(rotulo06(QStringLiteral("SALDO DE EXERCÍCIOS ANTERIORES"), pagina), 2, 0);
    txt42 = caixas_->cria(QStringLiteral("txt42"), pagina);
    g->addWidget(txt42, 2, 3);
    g->setRowMinimumHeight(3, 24);
    g->addWidget(rotulo06(QStringLiteral("DESCRIMINAÇÃO DA META FISCAL"), pagina, true), 4, 0);
    g->addWidget(rotulo06(QStringLiteral("VALOR CORRENTE"), pagina, true, Qt::AlignHCenter), 4, 3);
    auto* meta = rotulo06(QStringLiteral("META DE RESULTADO PRIMÁRIO FIXADA NO ANEXO DE METAS FISCAIS DA LDO P/ O "
                                         "EXERCICIO DE REFERÊNCIA"),
                          pagina);
    meta->setWordWrap(true);
    g->addWidget(meta, 5, 0, 1, 3);
    txt43 = caixas_->cria(QStringLiteral("txt43"), pagina);
    txt43->setEnabled(false);
    g->addWidget(txt43, 5, 3);
    for (auto* c : {txta, txtb, txtc, txtd, txt42, txt43}) c->setFixedWidth(largura);
    g->setColumnStretch(0, 1);
    g->setRowStretch(6, 1);
    SSTab1->addTab(pagina, QStringLiteral("Resultado Primário"));

    cmdgravar = botao("cmdgravar", "&Gravar", [this] { gravar(); });
    cmdAjuda = botaoAjuda(10006);
    cmdFechar = botaoFechar();
    auto* topo = new QHBoxLayout;
    topo->addStretch(1);
    topo->addWidget(rotulo06(QStringLiteral("em R$"), this));
    auto* base = rotulo06(
        QStringLiteral("LRF, art. 53, inciso III c/c Resolução Vesk/LU n° 036/2005, art. 4°, inciso III"), this);
    auto* rodape = plataforma::ui::linhaDeRodape({base}, {cmdgravar, cmdAjuda, cmdFechar});
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(SSTab1, 1);
    geral->addLayout(rodape);
    resize(1040, 600);
    ligaGrades();
}

void frmAnexo06::ligaGrades()
{
    const auto liga = [this](GradeNaoVinculada* g, MatrizLinhas& tabela, const QList<int>& valores, int grupo) {
        comum::RegrasLinhasFixas regras;
        regras.colunasValor = valores;
        regras.linhaFechada = [&tabela, grupo](int r) {
            return r >= 1 && r <= tabela.linhas() && tabela.inteiro(r, grupo) != 0;
        };
        regras.recalcula = [this] { somavalor(); };
        regras.erroAtualizacao = QStringLiteral("Erro na Atualização");
        // An emptied money cell becomes zero, and the totals are recomputed on the tables as
        // they stand (the row being edited reaches its entry when it is committed).
        regras.aposEditar = [this](int) {
            try {
                somavalor();
            } catch (const std::exception& e) {
                MensagemErro(QStringLiteral("Erro ao tentar verifcar dados da célula."), e);
            }
        };
        comum::LigaLinhasFixas(g, tabela, regras);
        g->KeyPress = [g, valores](int& tecla) {
            if (tecla == 8) return;
            BloqueiaApostrofo(tecla);
            if (valores.contains(g->coluna())) TeclaValor(tecla);
        };
        g->AfterRowCommit = [g] { g->reler(); };
    };
    liga(Grid, LinhasReceita, ColunasValorReceita06, GrupoReceita06);
    liga(Griddesp, LinhasDespesa, ColunasValorDespesa06, GrupoDespesa06);
}

void frmAnexo06::completaLinhas()
{
    // A new bimester gets its 43 lines, and a bimester an import left with only some of them
    // gets the others, so every line stands in its place; all or nothing.
    plataforma::db::Transacao t(banco_);
    for (int campo = 1; campo <= 43; ++campo)
        banco_.executa(QStringLiteral("INSERT INTO tabAnexo06Movimento (BimReferencia, Campo, Atualizada, NoBimestre, "
                                      "ateBimAnoAtual, ateBimAnoAtualRPNP, ateBimAnoAnterior, ateBimAnoAnteriorRPNP) "
                                      "SELECT ?, ?, 0, 0, 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM tabAnexo06Movimento "
                                      "WHERE BimReferencia = ? AND Campo = ?)"),
                       {bim_, campo, bim_, campo});
    t.confirma();
}

void frmAnexo06::FormataGrid()
{
    const QString anterior = QString::number(bim_.left(4).toInt() - 1);
    DefineColunas(Grid, {Colunas::texto(QStringLiteral("Campo"), 0).oculta().soExibicao().cinza(),
                         Colunas::texto(QStringLiteral("Descrição"), 4000).soExibicao().cinza(),
                         Colunas::moeda(QStringLiteral("Prev. Atualizada ")),
                         Colunas::moeda(QStringLiteral("Receita Realizada no Bimestre")),
                         Colunas::moeda(QStringLiteral("Receita Realizada até o Bimestre " EXERCICIO_ATUAL)),
                         Colunas::moeda(QStringLiteral("Receita Realizada até o Bimestre ") + anterior),
                         Colunas::interna(QStringLiteral("grupo"), 1000)});
    auto rpnp = Colunas::moeda(QStringLiteral("Inscrita em Restos a Pagar Não Processados"));
    // The RPNP column is shown and typed only in the bimester whose statement asked for it.
    if (bim_ != u"200906") rpnp.oculta();
    DefineColunas(Griddesp, {Colunas::texto(QStringLiteral("Campo"), 0).oculta().soExibicao().cinza(),
                             Colunas::texto(QStringLiteral("Descrição"), 4000).soExibicao().cinza(),
                             Colunas::moeda(QStringLiteral("Dotação. Atualizada ")),
                             Colunas::moeda(QStringLiteral("Despesas Liquidadas no Bimestre")),
                             Colunas::moeda(QStringLiteral("Despesas Liquidadas até o Bimestre " EXERCICIO_ATUAL)), rpnp,
                             Colunas::moeda(QStringLiteral("Despesas Liquidadas até o Bimestre ") + anterior),
                             Colunas::interna(QStringLiteral("grupo"), 1000),
                             Colunas::moeda(QStringLiteral("ateBimAnoAnteriorRPNP")).oculta().naoEditavel()});
    for (auto* g : {Grid, Griddesp}) {
        g->setPermiteIncluir(false);
        g->setPermiteExcluir(false);
    }
}

void frmAnexo06::PreencheGrid()
{
    const auto caixa = [](QLineEdit* c, const plataforma::db::Valor& v) { comum::MostraValor(c, v.paraMoeda()); };
    try {
        {
            plataforma::ui::Ampulheta a;
            const QString linhas = QStringLiteral("SELECT m.Campo, c.descricao, %1, c.grupo%2 FROM tabAnexo06Movimento m "
                                                  "INNER JOIN tabAnexo06Campos c ON c.campo = m.Campo "
                                                  "WHERE m.BimReferencia = ? AND c.tipomovimento = ? ORDER BY m.Campo");
            LinhasReceita.carrega(banco_.consulta(
                linhas.arg(QStringLiteral("m.Atualizada, m.NoBimestre, m.ateBimAnoAtual, m.ateBimAnoAnterior"), QString()),
                {bim_, 1}));
            Grid->setItemCount(LinhasReceita.linhas());
            LinhasDespesa.carrega(banco_.consulta(
                linhas.arg(QStringLiteral("m.Atualizada, m.NoBimestre, m.ateBimAnoAtual, m.ateBimAnoAtualRPNP, "
                                          "m.ateBimAnoAnterior"),
                           QStringLiteral(", m.ateBimAnoAnteriorRPNP")),
                {bim_, 2}));
            Griddesp->setItemCount(LinhasDespesa.linhas());
        }
        const QString resultado = QStringLiteral("SELECT Campo, Atualizada, NoBimestre, ateBimAnoAtual, ateBimAnoAnterior "
                                                 "FROM tabAnexo06Movimento WHERE BimReferencia = ? AND Campo %1 ORDER BY Campo");
        const bool em201101 = bim_ == u"201101";
        for (auto rs = banco_.consulta(resultado.arg(QStringLiteral("> 40")), {bim_}); !rs.eof(); rs.proximo()) {
            const qint64 campo = rs.campo(0).paraInteiro();
            if (campo == 41) {
                QLineEdit* caixas[] = {txta, txtb, txtc, txtd};
                for (int c = 0; c < 4; ++c) caixa(caixas[c], rs.campo(c + 1));
            } else if (campo == 42) {
                caixa(txt42, rs.campo(3));
            } else if (campo == 43 && em201101) {
                caixa(txt43, rs.campo(3));
            }
        }
        // The target of the exercise is the one typed in its first bimester, or in its third
        // (the bimesters in which the box is open).
        if (!em201101)
            for (const char* origem : {"201101", "201103"}) {
                auto rs = banco_.consulta(resultado.arg(QStringLiteral("= 43")), {QString::fromLatin1(origem)});
                if (rs.eof()) continue;
                caixa(txt43, rs.campo(3));
                break;
            }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados"), e);
    }
}

bool frmAnexo06::metaAberta()
{
    const PerfilOrgao& perfil = contexto().Perfil;
    perfil.exigeLeitura();
    if (!perfil.cadastrado())
        throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::SemRegistroAtual, QStringLiteral("Nenhum registro atual."),
                                        QStringLiteral("Tuvo"));
    const QString digitos = bim_.mid(4, 2);
    return (digitos == u"01" && perfil.tipoMenu().value_or(QString()) != u"C") || digitos == u"03";
}
