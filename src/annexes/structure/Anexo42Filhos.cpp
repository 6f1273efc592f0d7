// The children of a management unit in frmAnexo42: its budget units (tab 2) and the managers of
// either kind of unit (tabs 1 and 3). A child takes its parent's key and institutional code
// when it is added, from the parent grid's current row, and keeps them.
#include "frmAnexo42.h"

#include "Anexo42Colunas.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Mensagens.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;
using namespace anexo42;


// ---------------------------------------------------------------- budget units

DeclaracaoNivel frmAnexo42::declaracaoOrcamentarias() const
{
    DeclaracaoNivel d{.nome = QStringLiteral("GridOrcamentaria"), .tabela = QStringLiteral("tabAnexo42UnidadeOrcamentaria")};
    // The budget unit's id is numbered under the 16-bit limit, which the managers' declaration
    // below does not ask for.
    d.colunas = BimestreEId(QStringLiteral("Bimreferencia"), QStringLiteral("IdUnidadeOrcamentaria"), [this] { return bimestre(); },
                            {.limite16 = true});
    d.colunas += CodigoNomeECnpj(1500, QStringLiteral("Digite o Código Institucional."), QStringLiteral("UnidadeOrcamentaria"),
                                 QStringLiteral("Unidade Orcamentária"));
    d.colunas += SituacaoENorma();
    d.colunas += ColunasEndereco();
    // Both values are read from the management unit grid's current row when a budget unit is
    // inserted. Being soNaInclusao, they stay out of updates, so moving to another management unit
    // and then editing a budget unit does not relink it. The import later finds the copied parent
    // through CodInstitucionalUG.
    d.fixos = {
        CampoTabela(QStringLiteral("IdUnidadeGestora"), [this] { return Valor(unidades().chaveAtual(UId)); }).soNaInclusao(),
        CampoTabela(QStringLiteral("CodInstitucionalUG"), [this] { return Valor(unidades().textoAtual(UCod)); }).soNaInclusao()};
    return d;
}

void frmAnexo42::FormataGridOrcamentaria() { orcamentarias().defineColunas(); }

void frmAnexo42::ligaOrcamentarias()
{
    auto& n = orcamentarias();
    auto* g = GridOrcamentaria;
    // Code, CNPJ, number and postal code take digits; the norm's date has its own filter, and the
    // other columns lose only the apostrophe.
    n.teclas = [g](int& tecla) { FiltraTeclaEstrutura(g, tecla, {OCod, OCnpj, ONum, OCep}, {OData}); };
    g->CellEdited = [g](int coluna) {
        if (coluna == OCnpj) ConfereCnpj(g, OCnpj);
    };
    // Decides whether the row may be stored. The date is tested on each row, new or stored; the
    // parent and the repeated code only on a new one.
    n.regraLinha = [this, g](bool& cancelar) {
        // The declared cells first: code, name, norm and its date.
        cancelar = RecusaDataInvalida(g, OData);
        // A current row of -1 is the row being added. A stored row already has its parent, so it
        // leaves here once its date has passed.
        if (cancelar || g->linha() != -1) return;
        // Key 0 means the management unit grid has no stored unit to hang this one on; without
        // this stop the row would be written with parent 0.
        if (unidades().chaveAtual(UId) == 0) {
            Aviso(QStringLiteral("É preciso selecionar a Unidade Gestora Primeiro."));
            cancelar = true;
            return;
        }
        cancelar = codigoRepetido(QStringLiteral("tabAnexo42UnidadeOrcamentaria"), OCod, g);
    };
    // A unit with managers goes with them (told, not asked).
    n.exclusaoSemFilhos(
        {.ordem = GradeTabela::RegraExclusao::Ordem::ChecaAntes,
         .filhos = {{.consulta = QStringLiteral("SELECT 1 FROM tabAnexo42ResponsavelGestor WHERE IdUnidadeOrcamentaria = ?"),
                     .coluna = OId,
                     .aviso = AvisoResponsaveisJuntos(),
                     .soInforma = true}},
         .textoErro = QStringLiteral("Erro na Exclusão dados da Unidade orçamentária.")});
    // Removes the managers before their budget unit, so none is left pointing at a unit that is
    // gone. The id comes from the stored cells handed to the hook, not from the grid's current
    // row.
    n.antesDeExcluir = [this](const VinculoTabela::Celulas& guardadas) {
        contexto().BancoOrgao.executa(QStringLiteral("DELETE FROM tabAnexo42ResponsavelGestor WHERE IdUnidadeOrcamentaria = ?"),
                                      {Valor(TextoCampo(guardadas(OId)).toLongLong())});
    };
}

// ---------------------------------------------------------------- managers

DeclaracaoNivel frmAnexo42::declaracaoResponsaveis(bool daOrcamentaria) const
{
    using C = ColunaNivel;
    // Both manager grids write to the same table. The flag picks the grid's name and which pair of
    // parent columns a row fills: IdUnidadeOrcamentaria with CodInstitucionalUO, or
    // IdUnidadeGestora with CodInstitucionalUG.
    DeclaracaoNivel d{.nome = daOrcamentaria ? QStringLiteral("GridResponsavelUO") : QStringLiteral("GridResponsavel"),
                      .tabela = QStringLiteral("tabAnexo42ResponsavelGestor")};
    d.colunas = BimestreEId(QStringLiteral("BimReferencia"), QStringLiteral("IdResponsavelGestor"), [this] { return bimestre(); }, {});
    // The CPF takes 14 characters here because ConfereCpf leaves it masked: 11 digits, two dots
    // and a dash. The end date is the one column of this group that may stay empty, as for a
    // manager still in office.
    d.colunas += {
        C::texto(QStringLiteral("CPF"), QStringLiteral("CPF"), 1500, 14).obrigatoria(QStringLiteral("Digite o CPF do responsável.")),
        C::texto(QStringLiteral("Nome"), QStringLiteral("Nome"), 5000, 100).obrigatoria(QStringLiteral("Digite o nome do responsável.")),
        C::texto(QStringLiteral("Cargo"), QStringLiteral("Cargo"), 1500, 100)
            .obrigatoria(QStringLiteral("Digite o cargo do responsável.")),
        C::lista(QStringLiteral("Funcao"), QStringLiteral("Função"), 3000,
                 ItensIguais({"Gestor", "Gestor e Ordenador", "Ordenador de despesa"}))
            .obrigatoria(QStringLiteral("Escolha qual a função realizada pelo responsável.")),
        C::data(QStringLiteral("DataInicio"), QStringLiteral("Início"), 2000).com(transforma::dataOuNulo)
            .obrigatoria(QStringLiteral("Digite a data de início da gestão.")),
        C::data(QStringLiteral("DataFim"), QStringLiteral("Final"), 2000).com(transforma::dataOuNulo),
    };
    d.colunas += ColunasEndereco();
    // The parent, as the grid of the tab before shows it when the manager is added.
    const int nivelPai = daOrcamentaria ? AbaOrcamentarias : AbaUnidades;
    // One pair of functions serves both parents because their enums agree: column 2 is the id
    // (UId, OId) and column 3 the institutional code (UCod, OCod). Moving either column in one of
    // those grids would link managers to the wrong value.
    d.fixos = {CampoTabela(daOrcamentaria ? QStringLiteral("IdUnidadeOrcamentaria") : QStringLiteral("IdUnidadeGestora"),
                           [this, nivelPai] { return Valor(nivel(nivelPai).chaveAtual(2)); })
                   .soNaInclusao(),
               CampoTabela(daOrcamentaria ? QStringLiteral("CodInstitucionalUO") : QStringLiteral("CodInstitucionalUG"),
                           [this, nivelPai] { return Valor(nivel(nivelPai).textoAtual(3)); })
                   .soNaInclusao()};
    return d;
}

void frmAnexo42::FormataGridResponsavel() { responsaveis().defineColunas(); }
void frmAnexo42::FormataGridResponsavelUO() { responsaveisUO().defineColunas(); }

// Wires either manager grid; the two differ only in the parent they ask for and in the notice
// shown when there is none.
void frmAnexo42::ligaResponsaveis(bool daOrcamentaria)
{
    auto& n = daOrcamentaria ? responsaveisUO() : responsaveis();
    auto* g = n.grade();
    n.teclas = [g](int& tecla) { FiltraTeclaEstrutura(g, tecla, {RCpf, RNum, RCep}, {RInicio, RFim}); };
    // The CPF is masked or emptied once its edit ends. A start or end date is rewritten by
    // FormataData only while its column is still the current one.
    g->CellEdited = [g](int coluna) {
        if (coluna == RCpf)
            ConfereCpf(g, RCpf);
        else if ((coluna == RInicio || coluna == RFim) && coluna == g->coluna())
            g->setValor(coluna, FormataData(TextoCampo(g->valor(coluna))));
    };
    // The row's check is the declaration's: CPF, name, office, function and start date.
    const int nivelPai = daOrcamentaria ? AbaOrcamentarias : AbaUnidades;
    const QString semPai = daOrcamentaria ? QStringLiteral("É preciso selecionar a Unidade Orçamentária Primeiro.")
                                          : QStringLiteral("É preciso selecionar a Unidade Gestora Primeiro.");
    // This hook receives no cancel flag, unlike regraLinha, so it stops the insertion by throwing
    // once the notice has been shown. The parent level and the text are captured by value because
    // the hook outlives this call.
    n.antesDeIncluir = [this, nivelPai, semPai](plataforma::ui::BufferLinha&) {
        if (nivel(nivelPai).chaveAtual(2) != 0) return;
        Aviso(semPai);
        throw FalhaJaInformada();
    };
    // Managers have no children, so the deletion rule is empty.
    n.exclusaoSemFilhos({});
}
