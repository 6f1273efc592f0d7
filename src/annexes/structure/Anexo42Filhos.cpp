// The children of a management unit in frmAnexo42: its budget units (tab 2) and the managers of
// either kind of unit (tabs 1 and 3). A child takes its parent's key and institutional code
// when it is added, from the parent grid's current row, and keeps them.
#include "frmAnexo42.h"

#include "Anexo42Colunas.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;
using namespace anexo42;


// ---------------------------------------------------------------- budget units

VinculoTabela frmAnexo42::vinculoOrcamentarias() const
{
    const QStringList nomes = {"BimReferencia", "IdUnidadeOrcamentaria", "CodInstitucional", "UnidadeOrcamentaria", "CNPJ",
                               "Situacao", "Norma", "DataNorma", "Logradouro", "Bairro", "Numero", "Complemento", "CEP",
                               "Cidade", "UF"};
    QList<CampoTabela> campos{CampoTabela(OBim, QStringLiteral("BimReferencia"), [this] { return bimestre(); })};
    for (int c = OId; c <= OUf; ++c) campos << CampoTabela(c, nomes.at(c - 1));
    campos[OData - 1].com(transforma::dataOuNulo);
    campos << CampoTabela(QStringLiteral("IdUnidadeGestora"), [this] { return Valor(unidades().chaveAtual(UId)); }).soNaInclusao()
           << CampoTabela(QStringLiteral("CodInstitucionalUG"), [this] { return Valor(unidades().textoAtual(UCod)); }).soNaInclusao();
    VinculoTabela v(contexto(), QStringLiteral("tabAnexo42UnidadeOrcamentaria"), campos);
    v.numera(QStringLiteral("IdUnidadeOrcamentaria"), {.limite16 = true});
    return v;
}

void frmAnexo42::FormataGridOrcamentaria()
{
    DefineColunas(GridOrcamentaria, QList<Colunas::Def>{
        Colunas::texto(QStringLiteral("Bimreferencia"), 1500, 10).oculta().naoEditavel(),
        Colunas::texto(QStringLiteral("IdUnidadeOrcamentaria"), 1500, 10).oculta().naoEditavel(),
        Colunas::texto(QStringLiteral("Classificação Institucional"), 1500, 10),
        Colunas::texto(QStringLiteral("Unidade Orcamentária"), 5000, 100),
        Colunas::texto(QStringLiteral("CNPJ"), 1800, 14),
        Colunas::lista(QStringLiteral("Situação"), 800, ItensIguais({"Ativa", "Inativa"})),
        Colunas::texto(QStringLiteral("Norma de Criação"), 1500, 20),
        Colunas::data(QStringLiteral("Data Norma"), 1000),
    } + ColunasEndereco());
}

void frmAnexo42::ligaOrcamentarias()
{
    auto& n = orcamentarias();
    auto* g = GridOrcamentaria;
    n.teclas = [g](int& tecla) { FiltraTeclaEstrutura(g, tecla, {OCod, OCnpj, ONum, OCep}, {OData}); };
    g->CellEdited = [g](int coluna) {
        if (coluna == OCnpj) ConfereCnpj(g, OCnpj);
    };
    n.regraLinha = [this, g](bool& cancelar) {
        cancelar = RecusaVazia(g, {{OCod, "Digite o Código Institucional."},
                                   {ONome, "Digite o nome da Unidade Gestora."},
                                   {ONorma, "Digite a Norma/Data de regulamentação."},
                                   {OData, "Digite a Norma/Data de regulamentação."}}) ||
                   RecusaDataInvalida(g, OData);
        if (cancelar || g->linha() != -1) return;
        if (unidades().chaveAtual(UId) == 0) {
            Aviso(QStringLiteral("É preciso selecionar a Unidade Gestora Primeiro."));
            cancelar = true;
            return;
        }
        cancelar = codigoRepetido(QStringLiteral("tabAnexo42UnidadeOrcamentaria"), OCod, g);
    };
    g->BeforeRowDelete = [this](bool& cancelar) {
        try {
            if (!contexto()
                     .BancoOrgao
                     .consulta(QStringLiteral("SELECT 1 FROM tabAnexo42ResponsavelGestor WHERE IdUnidadeOrcamentaria = ?"),
                               {Valor(orcamentarias().chaveAtual(OId))})
                     .eof())
                Mensagem(QStringLiteral("Essa exclusão implicará na exclusão dos dados do Responsável por essa unidade!"));
            else
                ConfirmaExclusaoDaLinha(cancelar);
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(QStringLiteral("Erro na Exclusão dados da Unidade orçamentária."), ex);
        }
    };
    n.antesDeExcluir = [this](const VinculoTabela::Celulas& guardadas) {
        contexto().BancoOrgao.executa(QStringLiteral("DELETE FROM tabAnexo42ResponsavelGestor WHERE IdUnidadeOrcamentaria = ?"),
                                      {Valor(TextoCampo(guardadas(OId)).toLongLong())});
    };
}

// ---------------------------------------------------------------- managers

VinculoTabela frmAnexo42::vinculoResponsaveis(bool daOrcamentaria) const
{
    const QStringList nomes = {"BimReferencia", "IdResponsavelGestor", "CPF", "Nome", "Cargo", "Funcao", "DataInicio",
                               "DataFim", "Logradouro", "Bairro", "Numero", "Complemento", "CEP", "Cidade", "UF"};
    QList<CampoTabela> campos{CampoTabela(RBim, QStringLiteral("BimReferencia"), [this] { return bimestre(); })};
    for (int c = RId; c <= RUf; ++c) campos << CampoTabela(c, nomes.at(c - 1));
    campos[RInicio - 1].com(transforma::dataOuNulo);
    campos[RFim - 1].com(transforma::dataOuNulo);
    // The parent, as the grid of the tab before shows it when the manager is added.
    const int nivelPai = daOrcamentaria ? AbaOrcamentarias : AbaUnidades;
    campos << CampoTabela(daOrcamentaria ? QStringLiteral("IdUnidadeOrcamentaria") : QStringLiteral("IdUnidadeGestora"),
                          [this, nivelPai] { return Valor(nivel(nivelPai).chaveAtual(2)); })
                  .soNaInclusao()
           << CampoTabela(daOrcamentaria ? QStringLiteral("CodInstitucionalUO") : QStringLiteral("CodInstitucionalUG"),
                          [this, nivelPai] { return Valor(nivel(nivelPai).textoAtual(3)); })
                  .soNaInclusao();
    VinculoTabela v(contexto(), QStringLiteral("tabAnexo42ResponsavelGestor"), campos);
    v.numera(QStringLiteral("IdResponsavelGestor"));
    return v;
}

void frmAnexo42::defineColunasResponsavel(plataforma::ui::GradeNaoVinculada* grade)
{
    DefineColunas(grade, QList<Colunas::Def>{
        Colunas::texto(QStringLiteral("BimReferencia"), 1500, 10).oculta().naoEditavel(),
        Colunas::texto(QStringLiteral("IdResposavelGestor"), 1500, 10).oculta().naoEditavel(),
        Colunas::texto(QStringLiteral("CPF"), 1500, 14),
        Colunas::texto(QStringLiteral("Nome"), 5000, 100),
        Colunas::texto(QStringLiteral("Cargo"), 1500, 100),
        Colunas::lista(QStringLiteral("Função"), 3000, ItensIguais({"Gestor", "Gestor e Ordenador", "Ordenador de despesa"})),
        Colunas::data(QStringLiteral("Início"), 2000),
        Colunas::data(QStringLiteral("Final"), 2000),
    } + ColunasEndereco());
}

void frmAnexo42::FormataGridResponsavel() { defineColunasResponsavel(GridResponsavel); }
void frmAnexo42::FormataGridResponsavelUO() { defineColunasResponsavel(GridResponsavelUO); }

void frmAnexo42::ligaResponsaveis(bool daOrcamentaria)
{
    auto& n = daOrcamentaria ? responsaveisUO() : responsaveis();
    auto* g = n.grade();
    n.teclas = [g](int& tecla) { FiltraTeclaEstrutura(g, tecla, {RCpf, RNum, RCep}, {RInicio, RFim}); };
    g->CellEdited = [g](int coluna) {
        if (coluna == RCpf)
            ConfereCpf(g, RCpf);
        else if ((coluna == RInicio || coluna == RFim) && coluna == g->coluna())
            g->setValor(coluna, FormataData(TextoCampo(g->valor(coluna))));
    };
    n.regraLinha = [g](bool& cancelar) {
        cancelar = RecusaVazia(g, {{RCpf, "Digite o CPF do responsável."},
                                   {RNome, "Digite o nome do responsável."},
                                   {RCargo, "Digite o cargo do responsável."},
                                   {RFuncao, "Escolha qual a função realizada pelo responsável."},
                                   {RInicio, "Digite a data de início da gestão."}});
    };
    const int nivelPai = daOrcamentaria ? AbaOrcamentarias : AbaUnidades;
    const QString semPai = daOrcamentaria ? QStringLiteral("É preciso selecionar a Unidade Orçamentária Primeiro.")
                                          : QStringLiteral("É preciso selecionar a Unidade Gestora Primeiro.");
    n.antesDeIncluir = [this, nivelPai, semPai](plataforma::ui::BufferLinha&) {
        if (nivel(nivelPai).chaveAtual(2) != 0) return;
        Aviso(semPai);
        throw FalhaJaInformada();
    };
    g->BeforeRowDelete = [](bool& cancelar) { ConfirmaExclusaoDaLinha(cancelar); };
}
