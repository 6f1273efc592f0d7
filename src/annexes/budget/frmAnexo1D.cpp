#include "frmAnexo1D.h"

#include "Anexo02.h"
#include "Celulas.h"
#include "registries/CodigosDespesa.h"
#include "core/ColunasGrade.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

#include <QPushButton>

using plataforma::ui::BufferLinha;
using plataforma::ui::TipoEdicao;

namespace {
using Campo = MatrizLinhas::Campo;

// Grid column c of a row is stored in these table columns; the functional code (5) and the
// nature code (10) each hold several key parts.
QList<CampoTabela> camposDespesa()
{
    const auto parte = [](int inicio, int tamanho) {
        return [inicio, tamanho](const QString& t) { return t.mid(inicio, tamanho); };
    };
    return {{1, "Codigo_FontedeRecursos"},
            {3, "Codigo_ClassInstitucional"},
            {5, "Codigo_Funcao", [](const QString& t) { return t.left(2); }},
            {5, "Codigo_SubFuncao", [](const QString& t) { return t.right(3); }},
            {7, "Codigo_Programa"},
            {8, "Codigo_Atividade"},
            {10, "Codigo_tabDespesaCategoriaEconomica", parte(0, 1)},
            {10, "Codigo_tabDespesaGrupoDespesa", parte(1, 1)},
            {10, "Codigo_tabDespesaModalidadeAplicacao", parte(2, 2)},
            {10, "Codigo_tabDespesaElementoDespesa", parte(4, 2)},
            {12, "ValorDotInicial"},
            {13, "ValorCredAdcionais"},
            {14, "ValorDotAtualizada"},
            {15, "ValorEmpBimestre"},
            {16, "ValorEmpExercicio"},
            {17, "ValorLiqBimestre"},
            {18, "ValorLiqExercicio"},
            {19, "ValorRPNP"}};
}
}  // namespace

frmAnexo1D::frmAnexo1D(QWidget* pai) : JanelaEntrada(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo1D", QStringLiteral("Anexo 01 - Despesa"));
    GridDespesas = criaGrade("GridDespesas");
    botoesPadrao(GridDespesas, 10001);
    plataforma::ui::dispoeGrade(this, GridDespesas, {}, {cmdgravar, cmdExcluir, cmdFechar, cmdAjuda});
    resize(1100, 520);

    QList<Campo> campos(11, Campo::Texto);
    campos += QList<Campo>(8, Campo::Moeda);
    despesas_ = std::make_unique<GradeTabela>(
        GridDespesas, VinculoTabela(contexto(), "tabDespesaMovimento", camposDespesa()), campos,
        TextosGrade{"Erro ao tentar Incluir dados.", "Erro ao tentar Atualizar dados.", "Erro na Exclusão",
                    "Erro na exibição dos Dados"});
    ligaEventos();
    carrega([this] {
        DefineEstilos(GridDespesas, {"Cinza"});
        FormataGrids(this);
        FormataGrid();
        PreencheGrid();
    });
}

void frmAnexo1D::FormataGrid()
{
    using Colunas::moeda;
    using Colunas::texto;
    // Column 19 takes input only in the last bimester of the previous exercise.
    const bool rpnp = contexto().BimReferencia == u"201106";
    DefineColunas(GridDespesas, {
        texto("Código Fonte", 1000, 3).cinza().comBotao(),
        texto("Descrição", 4000, 100).cinza().soExibicao(),
        texto("Classificação Institucional", 1500, 15).cinza().comBotao(),
        texto("Descrição", 4000, 100).cinza().soExibicao(),
        texto("Código Funcional", 1500, 5).cinza().comBotao(),
        texto("Descrição", 4000, 100).cinza().soExibicao(),
        texto("Código Programa", 1500, 10).cinza(),
        texto("Código Projeto\\Atividade", 1500, 10).cinza().comBotao(),
        texto("Descrição", 4000, 100).cinza().soExibicao(),
        texto("Código", 1500, 6).cinza().naoEditavel(),   // CellMove opens it on the new-row line
        texto("Descrição", 4000, 100).cinza().soExibicao(),
        moeda("Dot. Inicial").comPadraoZero(),
        moeda("Créditos Adicionais").comPadraoZero(),
        moeda("Dot. Atualizada").comPadraoZero().soExibicao(),
        moeda("Emp. No Bimestre").comPadraoZero(),
        moeda("Emp. Até o Bimestre").comPadraoZero().soExibicao(),
        moeda("Liq. Bimestre").comPadraoZero(),
        moeda("Liq. Exercício").comPadraoZero().soExibicao(),
        rpnp ? moeda("Inscrita em Resto a Pagar Não Processado").comPadraoZero()
             : moeda("Inscrita em Resto a Pagar Não Processado", 10).comPadraoZero().soExibicao(),
    });
    GridDespesas->setPermiteIncluir(true);
    GridDespesas->setPermiteEditar(true);
    GridDespesas->setPermiteExcluir(true);
    GridDespesas->setColunasFixas(2);
}

void frmAnexo1D::PreencheGrid()
{
    // Descriptions come from the registries of the window's bimester, each read once (a code a
    // registry lacks, or a Null description, shows 0); a row whose element is not in the chart
    // is not listed.
    const auto& bim = contexto().BimReferencia;
    const auto registro = [](const char* sql, QList<plataforma::db::Valor> valores, QList<int> chave) {
        return MatrizLinhas::Origem(QString::fromUtf8(sql), std::move(valores), std::move(chave), QStringLiteral("0"));
    };
    despesas_->carrega(
        QStringLiteral("SELECT d.Codigo_FontedeRecursos, d.Codigo_ClassInstitucional, d.Codigo_Funcao || d.Codigo_SubFuncao, "
                       "d.Codigo_SubFuncao, d.Codigo_Programa, d.Codigo_Atividade, "
                       "d.Codigo_tabDespesaCategoriaEconomica || d.Codigo_tabDespesaGrupoDespesa || "
                       "d.Codigo_tabDespesaModalidadeAplicacao || d.Codigo_tabDespesaElementoDespesa AS natureza, "
                       "COALESCE(e.Descricao, 0), d.ValorDotInicial, d.ValorCredAdcionais, d.ValorDotAtualizada, "
                       "d.ValorEmpBimestre, d.ValorEmpExercicio, d.ValorLiqBimestre, d.ValorLiqExercicio, d.ValorRPNP "
                       "FROM tabDespesaMovimento d INNER JOIN tabDespesaElementoDespesa e "
                       "ON e.Codigo = d.Codigo_tabDespesaElementoDespesa "
                       "WHERE d.BimReferencia = ? ORDER BY natureza, d.Codigo_FontedeRecursos, "
                       "d.Codigo_ClassInstitucional, d.Codigo_Funcao, d.Codigo_SubFuncao, d.Codigo_Programa, "
                       "d.Codigo_Atividade"),
        {bim}, true,
        {0,
         registro("SELECT Fonte, COALESCE(Descricao, 0) FROM tabFonte WHERE BimReferencia = ?", {bim}, {0}),
         1,
         registro("SELECT Codigo, COALESCE(Descricao, 0) FROM tabInstitucional WHERE BimReferencia = ?", {bim}, {1}),
         2,
         registro("SELECT Codigo, COALESCE(Descricao, 0) FROM tabDespFuncSubFuncao", {}, {3}),
         4,
         5,
         registro("SELECT Programa, Projeto, COALESCE(Descricao, 0) FROM tabProjeto WHERE bimreferencia = ?", {bim}, {4, 5}),
         6,
         7,
         8, 9, 10, 11, 12, 13, 14, 15});
}

void frmAnexo1D::ligaEventos()
{
    auto* g = GridDespesas;
    // The nature code is typed or picked on the new-row line only: a saved row keeps its own.
    g->CellMove = [g](int, int) {
        const bool nova = g->linha() < 0;
        g->setEdicaoColuna(10, nova ? TipoEdicao::Texto : TipoEdicao::Nenhuma);
        g->setBotaoColuna(10, nova);
    };
    // The initial appropriation is typed in bimester 01 only; later it comes from bimester 01.
    g->BeforeCellEdit = [this, g](int coluna, bool& cancelar) {
        if (coluna == 12 && contexto().BimReferencia.mid(5, 1) != u"1") {
            cancelar = true;
            g->setEdicaoColuna(12, TipoEdicao::Nenhuma);
        }
    };
    g->CellButtonClick = [this](int coluna) { botaoCelula(coluna); };
    g->CellEdited = [this](int coluna) { celulaEditada(coluna); };
    despesas_->regraLinha = [this](bool& cancelar) { antesDeGravar(cancelar); };
    g->BeforeRowDelete = [g](bool& cancelar) {
        const QString texto = QStringLiteral("Deseja realmente excluir o Elemento Despesa: ") +
                              orcamento::texto(g->valor(10)) + QStringLiteral(" ?");
        cancelar = !plataforma::servicos().dialogos().pergunta(texto, QStringLiteral("Excluir"));
    };
}

QList<plataforma::db::Valor> frmAnexo1D::chaveAtual() const
{
    return despesas_->vinculo.valoresChave([this](int c) { return GridDespesas->valor(c); });
}

void frmAnexo1D::botaoCelula(int coluna)
{
    auto* g = GridDespesas;
    try {
        AlvoGrade alvo(g);
        const auto busca = [&](DialogoBusca& d) {
            d.setChamador(DialogoBusca::Chamador::Despesa);
            d.alvo = &alvo;
            d.exec();
        };
        switch (coluna) {
        case 1: {
            frmAnexo01_Fonte d(this);
            busca(d);
            break;
        }
        case 3: {
            frmAnexo01_institucional d(this);
            busca(d);
            break;
        }
        case 8: {
            frmAnexo01_Programatica d(this);
            busca(d);
            break;
        }
        case 5:
        case 10: {
            // A picked code counts as typed: the description and the derived cells follow it
            // exactly as they follow a code typed into the cell.
            QString codigo;
            if (coluna == 5) {
                frmAnexo02_Codigo d(this);
                d.exec();
                codigo = d.nCod;
            } else {
                frmAnexo1D_Codigo d(this);
                d.exec();
                codigo = d.nCod;
            }
            if (!codigo.isEmpty()) g->setValorComoDigitado(coluna, codigo);
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao clicar no botão."), ex);
    }
}

void frmAnexo1D::aoFechar()
{
    // Anexo 02 of the bimester the window worked on is rebuilt, after its pending row was
    // stored; a failure is reported and never keeps the window open.
    RecriaAnexo02(contexto().BancoOrgao, contexto().BimReferencia);
}
