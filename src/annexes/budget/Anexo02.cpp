/*
 * Rebuilds the bimester's expenditure by function and sub-function and shows the result in a
 * read-only grid. The rebuild runs in one transaction, apart from the window, which does not start
 * it but lists the rows already in tabDespFuncMovimento. The window's constructor hands the column
 * declaration to the base class, sets the filter and order of the rows, and only then opens the
 * list. Descriptions are not read from the movement rows but looked up in the registries by the
 * query itself.
 */
#include "Anexo02.h"

#include "annexes/comum/ReconstrucaoAnexo02.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <QPushButton>

using plataforma::db::Valor;

bool RecriaAnexo02(const plataforma::db::Banco& banco, const QString& bim)
{
    plataforma::ui::Ampulheta a;
    try {
        plataforma::db::Transacao t(banco);
        // An exception here jumps past the confirmation, so the caller gets false and the bimester
        // keeps its previous rows.
        comum::ReescreveAnexo02(banco, bim);
        t.confirma();
        return true;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
        return false;
    }
}

frmAnexo02::frmAnexo02(QWidget* pai) : JanelaLista(pai, "frmAnexo02", QStringLiteral("Anexo 02 - Despesas por Função"))
{
    GridDespesas = poeNivel(declaracao(), TextosGrade{.exibicao = QStringLiteral("Erro na exibição dos Dados")},
                            Gravacao::Leitura);
    // The view takes no input: "&Gravar" and "E&xcluir" find nothing to do.
    botoesPadrao(GridDespesas, 10002);
    Label1 = plataforma::ui::criaNomeado<QLabel>(
        "Label1",
        QStringLiteral("LRF, art. 52, inciso II, alínea “c”          c/c Resolução Vesk/LU n° 036/2005, "
                       "art. 3°, § 2°, inciso II"),
        this);
    dispoe({}, {Label1, cmdgravar, cmdExcluir, cmdFechar, cmdAjuda}, false);
    resize(1100, 520);

    // The prefix m is the alias set in declaracao(), so the two must change together. The
    // placeholder stands for the bimester.
    listaOnde(QStringLiteral("WHERE m.BimReferencia = ? "
                             "ORDER BY m.Codigo_FontedeRecursos, m.Codigo_tabDespFuncSubFuncao, m.Codigo_TipoOrcamento"));
    abre([this] { DefineEstilos(GridDespesas, {"Cinza"}); });
}

DeclaracaoNivel frmAnexo02::declaracao() const
{
    using C = ColunaNivel;
    const auto codigo = [](const char* nome, const char* titulo) {
        return C::texto(QString::fromUtf8(nome), QString::fromUtf8(titulo), 1500).naoEditavel().cinza();
    };
    // A description whose registry entry is missing shows 0.
    const auto descricao = [](const char* nome, const char* registro) {
        // The lookup is wrapped in parentheses to act as a single value inside COALESCE; one that
        // finds no row yields Null, which becomes 0. The column is marked as not stored because
        // its text comes from a registry.
        return C::texto(QString::fromUtf8(nome), QStringLiteral("Descrição"), 4000).naoEditavel().cinza().naoGuardada()
            .exibe(QStringLiteral("COALESCE((%1), 0)").arg(QString::fromUtf8(registro)));
    };
    const auto valor = [](const char* nome, const char* titulo, int largura = 1500) {
        return C::moeda(QString::fromUtf8(nome), QString::fromUtf8(titulo), largura).naoEditavel();
    };
    // The alias m is what ties each description lookup to its own row. The two fixed columns are
    // the source code and its description, so moving the first entries of the list changes what
    // stays fixed.
    DeclaracaoNivel d{.nome = QStringLiteral("GridDespesas"), .tabela = {}, .origem = QStringLiteral("tabDespFuncMovimento m"),
                      .alias = QStringLiteral("m"), .colunasFixas = 2};
    // Funcional joins two stored codes into one cell: function "12" and sub-function "361" show as
    // "12361". The project lookup matches the programme as well as the project code, and the
    // sub-function lookup is the one registry query that does not filter by bimester.
    d.colunas = {
        codigo("Codigo_FontedeRecursos", "Código Fonte"),
        descricao("DescricaoFonte", "SELECT f.Descricao FROM tabFonte f WHERE f.Fonte = m.Codigo_FontedeRecursos "
                                    "AND f.BimReferencia = m.BimReferencia"),
        codigo("Codigo_ClassInstitucional", "Código Institucional"),
        descricao("DescricaoInstitucional", "SELECT i.Descricao FROM tabInstitucional i WHERE i.Codigo = m.Codigo_ClassInstitucional "
                                            "AND i.BimReferencia = m.BimReferencia"),
        codigo("Codigo_Programa", "Código Programa"),
        descricao("DescricaoPrograma", "SELECT p.Descricao FROM tabPrograma p WHERE p.Programa = m.Codigo_Programa "
                                       "AND p.bimreferencia = m.BimReferencia"),
        codigo("Codigo_Atividade", "Código Projeto\\Atividade"),
        descricao("DescricaoAtividade", "SELECT j.Descricao FROM tabProjeto j WHERE j.Projeto = m.Codigo_Atividade "
                                        "AND j.Programa = m.Codigo_Programa AND j.bimreferencia = m.BimReferencia"),
        codigo("Funcional", "Codigo").exibe(QStringLiteral("m.Codigo_tabDespFuncFuncao || m.Codigo_tabDespFuncSubFuncao")),
        descricao("DescricaoSubFuncao", "SELECT s.Descricao FROM tabDespFuncSubFuncao s WHERE s.Codigo = m.Codigo_tabDespFuncSubFuncao"),
        C::lista(QStringLiteral("Codigo_TipoOrcamento"), QStringLiteral("Tipo Orçamento"), 1500,
                 {{QStringLiteral("1"), QStringLiteral("1-Orçamentária")}, {QStringLiteral("2"), QStringLiteral("2-Intra-Orçamentária")}}),
        valor("ValorDotInicial", "Dot. Inicial"),
        valor("ValorDotAtualizada", "Dot. Atualizada"),
        valor("ValorEmpBimestre", "Emp. No Bimestre"),
        valor("ValorEmpExercicio", "Emp. Até o Bimestre"),
        valor("ValorLiqBimestre", "Liq. Bimestre"),
        valor("ValorLiqExercicio", "Liq. Exercício"),
        valor("ValorRPNP", "Inscrita em Resto a Pagar Não Processado", contexto().BimReferencia == u"201106" ? 1500 : 10),
    };
    return d;
}

void frmAnexo02::formataColunas()
{
    // The base formats the columns first, then the grid is closed to adding, editing and deleting.
    // GridDespesas must already be assigned when this runs.
    JanelaLista::formataColunas();
    GridDespesas->setPermiteIncluir(false);
    GridDespesas->setPermiteEditar(false);
    GridDespesas->setPermiteExcluir(false);
}
