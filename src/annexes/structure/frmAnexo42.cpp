/*
 * Sets up four linked grids, one per tab, and implements the first of them, the management units.
 * The constructor registers the levels, hooks up their rules and loads the units alone; the other
 * three grids are filled by aoMudarAba from the row current in their parent grid. Reads are
 * limited to the open bimester. Because a child grid shows the children of one parent, it is
 * emptied when the user goes back to a tab where another parent can be chosen.
 */
#include "frmAnexo42.h"

#include "Anexo42Colunas.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using Campo = MatrizLinhas::Campo;
using plataforma::db::Valor;
using namespace anexo42;

// Order matters here: the levels are registered first, the grid pointers are taken from them, the
// liga methods then attach rules through those pointers, and the load comes last.
frmAnexo42::frmAnexo42(QWidget* pai) : RegistroEmAbas(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo42", QStringLiteral("Anexo 42 - Unidades Administrativas - Estrutura/Dirigentes"));
    // Stands in the labels until aoMudarAba replaces it with the name and code of the current
    // unit.
    const QString ug = QStringLiteral("Unidade Gestora/Administrativa:");
    Label2 = criaRotulo("Label2", ug);
    Label4 = criaRotulo("Label4", ug);
    Label5 = criaRotulo("Label5", QStringLiteral("Unidade Orçamentária:"));

    // The four levels must be added in the order of the Aba enum: unidades(), responsaveis() and
    // the others fetch their level by that number, so swapping two calls would hand each the
    // other's grid. The texts are the error messages for showing, reading, inserting, updating and
    // deleting, in that order.
    acrescentaNivel(QStringLiteral("Unidade Gestora/Administrativa") + QString(10, u' '), declaracaoUnidades(),
                    {QStringLiteral("Erro na Exibição dos Dados da Unidade Gestora."),
                     QStringLiteral("Erro na Exibição dos Dados do Anexo (Read GridAnexo)"),
                     QStringLiteral("Erro na Inclusão dados da Unidade Gestora."), QStringLiteral("Erro na Atualização."),
                     QStringLiteral("Erro na Exclusão da Unidade Gestora.")});
    // The false asks for the managers of a management unit; the same declaration with true,
    // further down, serves those of a budget unit. The label passed last is the one that names the
    // parent.
    acrescentaNivel(QStringLiteral("Responsável - Unidade Gestora/Administrativa"), declaracaoResponsaveis(false),
                    {QStringLiteral("Erro na Exibição dos Dados do Responsável."),
                     QStringLiteral("Erro na Exibição dos Dados (read GridResponsavel)"),
                     QStringLiteral("Erro na Inclusão dados do Responsável da Unidade Gestora."),
                     QStringLiteral("Erro na Atualização do Gestor Responsável."),
                     QStringLiteral("Erro na Exclusão do Gestor Responsável da Unidade Gestora.")},
                    Label2);
    acrescentaNivel(QStringLiteral("Unidade Orçamentária"), declaracaoOrcamentarias(),
                    {QStringLiteral("Erro na Exibição dos Dados da Unidade orçamentária."),
                     QStringLiteral("Erro na Exibição dos Dados da Unidade Orçamentária (Readdata)."),
                     QStringLiteral("Erro na Inclusão dados da Unidade Orçamentária."),
                     QStringLiteral("Erro na Atualização da Unidade Orcamentária."),
                     QStringLiteral("Erro na Exclusão da Unidade Orçamentária.")},
                    Label4);
    acrescentaNivel(QStringLiteral("Responsável -  Unidade Orçamentária"), declaracaoResponsaveis(true),
                    {QStringLiteral("Erro na Exibição dos Dados do Responsável UO."),
                     QStringLiteral("Erro na Exibição dos Dados (read GridResponsavelUO)"),
                     QStringLiteral("Erro na Inclusão dados do Responsável UO."),
                     QStringLiteral("Erro na Atualização do Gestor Responsável UO."),
                     QStringLiteral("Erro na Exclusão do Gestor Responsável UO.")},
                    Label5);
    // Shortcuts to the levels' own grids, null until now; ligaUnidades captures GridAnexo by
    // value, so it has to run after this.
    GridAnexo = unidades().grade();
    GridResponsavel = responsaveis().grade();
    GridOrcamentaria = orcamentarias().grade();
    GridResponsavelUO = responsaveisUO().grade();

    Label6 = new QLabel(QStringLiteral("OBS: Deverão ser preenchidos os dados dos Ordenadores de Despesa e dos Gestores."), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Command4 = botao("Command4", "&Importar do Bimestre Anterior", [this] { ImportaBimestreAnterior(); });
    cmdExcluir = botao("cmdExcluir", "E&xcluir", [this] { Excluir(); });
    cmdFechar = botaoFechar();
    cmdAjuda = botaoAjuda(10040);
    cmdgravar = botao("cmdGravar", "&Gravar", [this] { Gravar(); });
    plataforma::ui::dispoeGrade(this, SSTab1, {Label6}, {Command4, cmdExcluir, cmdFechar, cmdAjuda, cmdgravar});
    resize(1100, 560);

    ligaUnidades();
    ligaOrcamentarias();
    ligaResponsaveis(false);
    ligaResponsaveis(true);

    // Columns are defined for the four grids before rows are read. The three child grids stay
    // empty until their tab is opened.
    carrega([this] {
        SSTab1->setCurrentIndex(AbaUnidades);
        FormataGrids(this);
        FormataGridAnexo();
        FormataGridResponsavel();
        FormataGridOrcamentaria();
        FormataGridResponsavelUO();
        PreenchegridAnexo();
    });
}

// Declares the columns of the units' grid and the table behind them. The blocks are appended in
// grid order, and the rest of the code addresses cells by position through constants such as UCod,
// UNat and UId, so a column inserted or moved here has to be matched there.
DeclaracaoNivel frmAnexo42::declaracaoUnidades() const
{
    using C = ColunaNivel;
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo42UnidadeGestora")};
    d.colunas = BimestreEId(QStringLiteral("BimReferencia"), QStringLiteral("IdUnidadeGestora"), [this] { return bimestre(); },
                            {.limite16 = true});
    d.colunas += CodigoNomeECnpj(2500, QStringLiteral("Digite o código Institucional."), QStringLiteral("UnidadeGestora"),
                                 QStringLiteral("Unidade Gestora"));
    d.colunas += {
        C::lista(QStringLiteral("Personalidade"), QStringLiteral("Personalidade Jurídica"), 2500,
                 ItensIguais({"Direito Público", "Direito Privado"})),
        C::lista(QStringLiteral("Administracao"), QStringLiteral("Administração"), 1200, ItensIguais({"Direta", "Indireta"})),
        // Its items are the natures of the body's table, read when the grid is formatted.
        C::lista(QStringLiteral("IdNatureza"), QStringLiteral("Natureza"), 1200, {}).como(Campo::Qualquer).com(InteiroOuNulo),
    };
    d.colunas += SituacaoENorma();
    d.colunas += ColunasEndereco();
    return d;
}

// Completes the declared columns with the list of natures and applies them to the grid. The list
// is queried on each call, so calling this again picks up changes in that table.
void frmAnexo42::FormataGridAnexo()
{
    QList<plataforma::ui::ItemLista> naturezas;
    carrega([&] {
        for (auto rs = contexto().BancoOrgao.consulta(
                 QStringLiteral("SELECT IdNatureza, Natureza FROM tabAnexo42Natureza ORDER BY Natureza"));
             !rs.eof(); rs.proximo())
            naturezas << plataforma::ui::ItemLista{rs.campo(0).paraInteiro(), rs.campo(1).paraTexto()};
    }, QStringLiteral("Erro ao tentar Formatar o Grid."));
    // A copy: the declaration itself keeps its empty list of natures.
    auto colunas = unidades().declaracao().definicoes();
    // Column constants count from 1 and the list from 0, hence the subtraction: column 5, say, is
    // element 4.
    colunas[UNat - 1].lista = naturezas;
    DefineColunas(GridAnexo, colunas);
}

// Loads the units of the open bimester; it expects the columns to be defined already.
void frmAnexo42::PreenchegridAnexo() { unidades().carregaOnde(QStringLiteral("WHERE BimReferencia = ?"), {bimestre()}); }

// Looks for the code in the database, not among the rows on screen, and within the open bimester,
// so the same code may appear in different bimesters. The table's name goes in through arg()
// because SQL does not take an identifier as a bound parameter; the bimester and the code are
// bound.
bool frmAnexo42::codigoRepetido(const QString& tabela, int coluna, plataforma::ui::GradeNaoVinculada* grade) const
{
    try {
        // `tabela` is one of this window's two unit tables, never typed text.
        if (contexto()
                .BancoOrgao
                .consulta(QStringLiteral("SELECT 1 FROM %1 WHERE BimReferencia = ? AND CodInstitucional = ?").arg(tabela),
                          {bimestre(), TrocaApostrofo(TextoCampo(grade->valor(coluna)))})
                .eof())
            return false;
    } catch (const std::exception& ex) {
        // A check that cannot run lets nothing through.
        MensagemErro(QStringLiteral("Erro ao Verificar Chave."), ex);
        // The typed code stays in the cell, unlike in the duplicate case below, since nothing was
        // found against it and the user can try again.
        return true;
    }
    // A duplicate empties the cell, so the row cannot be stored until another code is typed.
    Mensagem(QStringLiteral("Código Institucional já existente."));
    grade->setFocus();
    grade->setValor(coluna, QString());
    return true;
}

// Attaches the units' rules to their grid: which keys a column takes, the check of the CNPJ once
// its cell is edited, the checks before a row is stored and those before it is deleted. In the row
// rule the date is tested first and the duplicate query is skipped when it fails, so the user gets
// one message at a time. Line -1 stands for the row being added.
void frmAnexo42::ligaUnidades()
{
    auto& n = unidades();
    auto* g = GridAnexo;
    n.teclas = [g](int& tecla) { FiltraTeclaEstrutura(g, tecla, {UCod, UCnpj, UNum, UCep}, {UData}); };
    g->CellEdited = [g](int coluna) {
        if (coluna == UCnpj) ConfereCnpj(g, UCnpj);
    };
    // A new unit's code must be new in the bimester; a stored unit may take any code.
    n.regraLinha = [this, g](bool& cancelar) {
        // The declared cells first: code, name, norm and its date.
        cancelar = RecusaDataInvalida(g, UData) || (g->linha() == -1 && codigoRepetido(QStringLiteral("tabAnexo42UnidadeGestora"), UCod, g));
    };
    // A unit with budget units stays; one with managers goes with them (told, not asked).
    n.exclusaoSemFilhos(
        {.ordem = GradeTabela::RegraExclusao::Ordem::ChecaAntes,
         .filhos = {{.consulta = QStringLiteral("SELECT 1 FROM tabAnexo42UnidadeOrcamentaria WHERE IdUnidadeGestora = ?"),
                     .coluna = UId,
                     .aviso = QStringLiteral("Existem Unidades orçamentárias vinculadas a essa Unidade Gestora!")},
                    {.consulta = QStringLiteral("SELECT 1 FROM tabAnexo42ResponsavelGestor WHERE IdUnidadeGestora = ?"),
                     .coluna = UId,
                     .aviso = AvisoResponsaveisJuntos(),
                     .soInforma = true}},
         .textoErro = QStringLiteral("Erro na Exclusão dados da Unidade Gestora.")});
    // The unit and its managers leave together or not at all.
    n.antesDeExcluir = [this](const VinculoTabela::Celulas& guardadas) {
        // Takes the id from the cells handed to the hook, not from the grid's current row. It
        // filters by the unit's id alone, as the two child checks above do, so what is deleted is
        // what the user was told about.
        contexto().BancoOrgao.executa(QStringLiteral("DELETE FROM tabAnexo42ResponsavelGestor WHERE IdUnidadeGestora = ?"),
                                      {Valor(TextoCampo(guardadas(UId)).toLongLong())});
    };
}

// Loads the grid of the tab being opened from its parent's current row and empties the grids that
// no longer match. For example, with unit 7 current, the budget units tab loads the rows whose
// IdUnidadeGestora is 7; with budget unit 12 then current, the last tab loads the managers whose
// IdUnidadeOrcamentaria is 12.
void frmAnexo42::aoMudarAba(int aba)
{
    auto& u = unidades();
    auto& o = orcamentarias();
    switch (aba) {
    case AbaUnidades:
        // Back on the units another one may be picked, so nothing belonging to the earlier choice
        // is kept.
        responsaveis().esvazia();
        o.esvazia();
        responsaveisUO().esvazia();
        break;
    case AbaResponsaveis:
        // A key of zero means there is no stored unit to list children for; the tab opens without
        // a query and its label keeps its earlier text.
        if (u.chaveAtual(UId) == 0) break;
        responsaveisUO().esvazia();
        // Emptying the budget units here means the last tab has no parent row until the budget
        // units tab is opened again.
        o.esvazia();
        Label2->setText(QStringLiteral("Unidade Gestora: ") + u.textoAtual(UNome) + QStringLiteral("  -  ") + u.textoAtual(UCod));
        FormataGridResponsavel();
        responsaveis().carregaOnde(QStringLiteral("WHERE IdUnidadeGestora = ? AND BimReferencia = ? ORDER BY Nome"),
                                   {Valor(u.chaveAtual(UId)), bimestre()});
        break;
    case AbaOrcamentarias:
        if (u.chaveAtual(UId) == 0) break;
        // The managers shown belonged to a budget unit of the list about to be reloaded, so they
        // go before it does.
        responsaveisUO().esvazia();
        Label4->setText(QStringLiteral("Unidade Gestora: ") + u.textoAtual(UNome) + QStringLiteral(" - ") + u.textoAtual(UCod));
        FormataGridOrcamentaria();
        o.carregaOnde(QStringLiteral("WHERE IdUnidadeGestora = ? AND BimReferencia = ? ORDER BY UnidadeOrcamentaria"),
                      {Valor(u.chaveAtual(UId)), bimestre()});
        break;
    case AbaResponsaveisUO:
        // The parent here is the budget unit, not the management unit: without a current one there
        // is nothing to load. No grid is emptied on this tab, as the budget units must stay to
        // supply the key.
        if (o.chaveAtual(OId) == 0) break;
        Label5->setText(QStringLiteral("Unidade Orçamentária: ") + o.textoAtual(ONome) + QStringLiteral("  -  ") +
                        o.textoAtual(OCod));
        FormataGridResponsavelUO();
        responsaveisUO().carregaOnde(QStringLiteral("WHERE IdUnidadeOrcamentaria = ? AND BimReferencia = ? ORDER BY Nome"),
                                     {Valor(o.chaveAtual(OId)), bimestre()});
        break;
    default: break;
    }
}
