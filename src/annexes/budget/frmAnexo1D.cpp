/*
 * Edits a bimester's expenditure rows in a grid whose columns are declared once and drive listing,
 * input and storage. The constructor builds the grid from that declaration, sets filter and order,
 * wires the handlers and then opens the list. Typed codes and codes picked in a dialog meet in
 * celulaEditada, while antesDeGravar can refuse a row before it is stored. Handlers address cells
 * by column number, so the order of the declaration is part of their contract. When the window
 * closes, the bimester's Anexo 02 is rebuilt from the stored rows.
 */
#include "frmAnexo1D.h"

#include "Anexo02.h"
#include "Celulas.h"
#include "registries/CodigosDespesa.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

#include <QPushButton>

using plataforma::ui::BufferLinha;
using plataforma::ui::TipoEdicao;

// The grid has to exist before the buttons and handlers that receive it, and the filter and
// handlers are in place before abre opens the window.
frmAnexo1D::frmAnexo1D(QWidget* pai) : JanelaLista(pai, "frmAnexo1D", QStringLiteral("Anexo 01 - Despesa"))
{
    GridDespesas = poeNivel(declaracao(), TextosGrade{"Erro ao tentar Incluir dados.", "Erro ao tentar Atualizar dados.",
                                                      "Erro na Exclusão", "Erro na exibição dos Dados"});
    botoesPadrao(GridDespesas, 10001);
    dispoe({}, {cmdgravar, cmdExcluir, cmdFechar, cmdAjuda});
    resize(1100, 520);

    // natureza is the declared column's name, not a stored field: rows sort by the joined nature
    // code first, then by the remaining classification parts, which keeps rows of one nature
    // together in a stable order.
    listaOnde(QStringLiteral("WHERE d.BimReferencia = ? ORDER BY natureza, d.Codigo_FontedeRecursos, "
                             "d.Codigo_ClassInstitucional, d.Codigo_Funcao, d.Codigo_SubFuncao, d.Codigo_Programa, "
                             "d.Codigo_Atividade"));
    ligaEventos();
    abre([this] { DefineEstilos(GridDespesas, {"Cinza"}); });
}

// The functional code (5) and the nature code (10) each hold several stored key parts. The
// descriptions come from the registries of the window's bimester, each read once per load (a
// code a registry lacks, or a Null description, shows 0); a row whose element is not in the
// chart is not listed.
DeclaracaoNivel frmAnexo1D::declaracao() const
{
    using C = ColunaNivel;
    using plataforma::db::Valor;
    // The bimester is copied into the lambda, so the registry queries do not depend on this
    // function's local variables after it returns.
    const QString bim = contexto().BimReferencia;
    const auto doBimestre = [bim] { return QList<Valor>{bim}; };
    // Builds a description column that is looked up, not typed. The registry query must return its
    // key columns first, in the same order as chaves, and the description last: the activity
    // registry returns Programa and Projeto, matched with d.Codigo_Programa and
    // d.Codigo_Atividade.
    const auto descricao = [](const char* nome, const char* registro, std::function<QList<Valor>()> valores,
                              const QStringList& chaves) {
        return C::texto(QString::fromLatin1(nome), QStringLiteral("Descrição"), 4000, 100).cinza().soExibicao()
            .doRegistro(QString::fromLatin1(registro), std::move(valores), chaves, QStringLiteral("0"));
    };
    // Cuts one stored key part out of a joined code by position. For the nature code 319011 the
    // four cuts give category 3, group 1, modality 90 and element 11.
    const auto parte = [](int inicio, int tamanho) {
        return [inicio, tamanho](const QString& t) { return t.mid(inicio, tamanho); };
    };
    const auto valor = [](const char* nome, const char* titulo, int largura = 1500) {
        return C::moeda(QString::fromLatin1(nome), QString::fromUtf8(titulo), largura).zeroNaLinhaNova();
    };
    // Column 19 takes input only in the last bimester of the previous exercise.
    const bool rpnp = bim == u"201106";
    // Outside that bimester the column is squeezed to width 10 and made display-only instead of
    // being left out, so the declaration has the same 19 columns in every bimester.
    auto restos = valor("ValorRPNP", "Inscrita em Resto a Pagar Não Processado", rpnp ? 1500 : 10);
    if (!rpnp) restos.soExibicao();

    DeclaracaoNivel d{.nome = QStringLiteral("GridDespesas"), .tabela = QStringLiteral("tabDespesaMovimento"),
                      .origem = QStringLiteral("tabDespesaMovimento d INNER JOIN tabDespesaElementoDespesa e "
                                               "ON e.Codigo = d.Codigo_tabDespesaElementoDespesa"),
                      .alias = QStringLiteral("d"), .colunasFixas = 2};
    // Handlers use these positions: buttons on 1, 3, 5, 8 and 10, the initial appropriation on 12.
    // Inserting or moving a column means changing those numbers too. The functional code is split
    // by left(2) and right(3), so 12361 is stored as function 12 and subfunction 361; the display
    // expression joins them again and relies on both parts keeping their width.
    d.colunas = {
        C::texto(QStringLiteral("Codigo_FontedeRecursos"), QStringLiteral("Código Fonte"), 1000, 3).cinza().comBotao(),
        descricao("DescricaoFonte", "SELECT Fonte, COALESCE(Descricao, 0) FROM tabFonte WHERE BimReferencia = ?", doBimestre,
                  {QStringLiteral("d.Codigo_FontedeRecursos")}),
        C::texto(QStringLiteral("Codigo_ClassInstitucional"), QStringLiteral("Classificação Institucional"), 1500, 15).cinza()
            .comBotao(),
        descricao("DescricaoInstitucional", "SELECT Codigo, COALESCE(Descricao, 0) FROM tabInstitucional WHERE BimReferencia = ?",
                  doBimestre, {QStringLiteral("d.Codigo_ClassInstitucional")}),
        C::texto(QStringLiteral("Funcional"), QStringLiteral("Código Funcional"), 1500, 5).cinza().comBotao()
            .guardadaEm(QStringLiteral("Codigo_Funcao")).parte([](const QString& t) { return t.left(2); })
            .tambemEm(QStringLiteral("Codigo_SubFuncao")).parte([](const QString& t) { return t.right(3); })
            .exibe(QStringLiteral("d.Codigo_Funcao || d.Codigo_SubFuncao")),
        descricao("DescricaoSubFuncao", "SELECT Codigo, COALESCE(Descricao, 0) FROM tabDespFuncSubFuncao", {},
                  {QStringLiteral("d.Codigo_SubFuncao")}),
        C::texto(QStringLiteral("Codigo_Programa"), QStringLiteral("Código Programa"), 1500, 10).cinza(),
        C::texto(QStringLiteral("Codigo_Atividade"), QStringLiteral("Código Projeto\\Atividade"), 1500, 10).cinza().comBotao(),
        descricao("DescricaoAtividade", "SELECT Programa, Projeto, COALESCE(Descricao, 0) FROM tabProjeto WHERE bimreferencia = ?",
                  doBimestre, {QStringLiteral("d.Codigo_Programa"), QStringLiteral("d.Codigo_Atividade")}),
        // CellMove opens it on the new-row line.
        C::texto(QStringLiteral("natureza"), QStringLiteral("Código"), 1500, 6).cinza().naoEditavel()
            .guardadaEm(QStringLiteral("Codigo_tabDespesaCategoriaEconomica")).parte(parte(0, 1))
            .tambemEm(QStringLiteral("Codigo_tabDespesaGrupoDespesa")).parte(parte(1, 1))
            .tambemEm(QStringLiteral("Codigo_tabDespesaModalidadeAplicacao")).parte(parte(2, 2))
            .tambemEm(QStringLiteral("Codigo_tabDespesaElementoDespesa")).parte(parte(4, 2))
            .exibe(QStringLiteral("d.Codigo_tabDespesaCategoriaEconomica || d.Codigo_tabDespesaGrupoDespesa || "
                                  "d.Codigo_tabDespesaModalidadeAplicacao || d.Codigo_tabDespesaElementoDespesa")),
        C::texto(QStringLiteral("DescricaoElemento"), QStringLiteral("Descrição"), 4000, 100).cinza().soExibicao().naoGuardada()
            .exibe(QStringLiteral("COALESCE(e.Descricao, 0)")),
        valor("ValorDotInicial", "Dot. Inicial"),
        valor("ValorCredAdcionais", "Créditos Adicionais"),
        valor("ValorDotAtualizada", "Dot. Atualizada").soExibicao(),
        valor("ValorEmpBimestre", "Emp. No Bimestre"),
        valor("ValorEmpExercicio", "Emp. Até o Bimestre").soExibicao(),
        valor("ValorLiqBimestre", "Liq. Bimestre"),
        valor("ValorLiqExercicio", "Liq. Exercício").soExibicao(),
        restos,
    };
    return d;
}

void frmAnexo1D::formataColunas()
{
    // The base formats first, so these three permissions stand whatever it sets.
    JanelaLista::formataColunas();
    GridDespesas->setPermiteIncluir(true);
    GridDespesas->setPermiteEditar(true);
    GridDespesas->setPermiteExcluir(true);
}

void frmAnexo1D::ligaEventos()
{
    auto* g = GridDespesas;
    // The nature code is typed or picked on the new-row line only: a saved row keeps its own.
    g->CellMove = [g](int, int) {
        // A negative line number marks the new-row line. Typing and the picker button are switched
        // together, so a stored row offers neither way to change its nature code.
        const bool nova = g->linha() < 0;
        g->setEdicaoColuna(10, nova ? TipoEdicao::Texto : TipoEdicao::Nenhuma);
        g->setBotaoColuna(10, nova);
    };
    // The initial appropriation is typed in bimester 01 only; later it comes from bimester 01.
    g->BeforeCellEdit = [this, g](int coluna, bool& cancelar) {
        // Position 5 is the last digit of the reference: 201101 gives 1 and lets the edit go on,
        // 201103 gives 3 and cancels it. Column 12 is then also set to take no input.
        if (coluna == 12 && contexto().BimReferencia.mid(5, 1) != u"1") {
            cancelar = true;
            g->setEdicaoColuna(12, TipoEdicao::Nenhuma);
        }
    };
    g->CellButtonClick = [this](int coluna) { botaoCelula(coluna); };
    g->CellEdited = [this](int coluna) { celulaEditada(coluna); };
    // Setting cancelar in the row rule keeps the row from being stored.
    nivel().regraLinha = [this](bool& cancelar) { antesDeGravar(cancelar); };
    // The question names the row's nature code.
    nivel().exclusaoSemFilhos({.titulo = QStringLiteral("Excluir"), .perguntaDaLinha = [g] {
                                      return QStringLiteral("Deseja realmente excluir o Elemento Despesa: ") +
                                             orcamento::texto(g->valor(10)) + QStringLiteral(" ?");
                                  }});
}

// Hands the level's key binding a reader of grid cells, so the split of columns 5 and 10 into key
// parts stays defined in one place, the declaration. The values are those of the grid's current
// row.
QList<plataforma::db::Valor> frmAnexo1D::chaveAtual() const
{
    return nivel().vinculo.valoresChave([this](int c) { return GridDespesas->valor(c); });
}

// Two kinds of dialog are served. The searches of columns 1, 3 and 8 receive the grid as their
// target, while the pickers of columns 5 and 10 return a code in nCod, which this method places
// itself.
void frmAnexo1D::botaoCelula(int coluna)
{
    auto* g = GridDespesas;
    try {
        // The dialogs get a pointer to this local object. It must outlive them, which holds
        // because each dialog is created later, in an inner scope, and exec() returns before that
        // scope ends.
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
            // An empty code means nothing was picked, and the cell keeps its value.
            // setValorComoDigitado is used instead of setValor so that the edit handling runs.
            if (!codigo.isEmpty()) g->setValorComoDigitado(coluna, codigo);
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& ex) {
        // Errors from a dialog or its queries end here as a message instead of leaving the event
        // handler.
        MensagemErro(QStringLiteral("Erro ao clicar no botão."), ex);
    }
}

void frmAnexo1D::aoFechar()
{
    // Anexo 02 of the bimester the window worked on is rebuilt, after its pending row was
    // stored; a failure is reported and never keeps the window open.
    RecriaAnexo02(contexto().BancoOrgao, contexto().BimReferencia);
}
