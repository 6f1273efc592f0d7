#include "Anexo02.h"

#include "annexes/comum/ReconstrucaoAnexo02.h"
#include "core/ColunasGrade.h"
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
        comum::ReescreveAnexo02(banco, bim);
        t.confirma();
        return true;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
        return false;
    }
}

frmAnexo02::frmAnexo02(QWidget* pai) : JanelaEntrada(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo02", QStringLiteral("Anexo 02 - Despesas por Função"));
    GridDespesas = criaGrade("GridDespesas");
    // The view takes no input: "&Gravar" and "E&xcluir" find nothing to do.
    botoesPadrao(GridDespesas, 10002);
    Label1 = plataforma::ui::criaNomeado<QLabel>(
        "Label1",
        QStringLiteral("LRF, art. 52, inciso II, alínea “c”          c/c Resolução Vesk/LU n° 036/2005, "
                       "art. 3°, § 2°, inciso II"),
        this);
    plataforma::ui::dispoeGrade(this, GridDespesas, {}, {Label1, cmdgravar, cmdExcluir, cmdFechar, cmdAjuda}, false);
    resize(1100, 520);

    QList<MatrizLinhas::Campo> campos(11, MatrizLinhas::Campo::Texto);
    campos += QList<MatrizLinhas::Campo>(7, MatrizLinhas::Campo::Moeda);
    anexo02_ = std::make_unique<GradeTabela>(GridDespesas, contexto(), campos, QStringLiteral("Erro na exibição dos Dados"));
    carrega([this] {
        DefineEstilos(GridDespesas, {"Cinza"});
        FormataGrids(this);
        FormataGrid();
        PreencheGrid();
    });
}

void frmAnexo02::FormataGrid()
{
    using Colunas::moeda;
    const auto codigo = [](const char* titulo, int largura) { return Colunas::texto(titulo, largura).naoEditavel().cinza(); };
    DefineColunas(GridDespesas, {
        codigo("Código Fonte", 1500), codigo("Descrição", 4000), codigo("Código Institucional", 1500),
        codigo("Descrição", 4000), codigo("Código Programa", 1500), codigo("Descrição", 4000),
        codigo("Código Projeto\\Atividade", 1500), codigo("Descrição", 4000), codigo("Codigo", 1500),
        codigo("Descrição", 4000),
        Colunas::lista("Tipo Orçamento", 1500, {{QStringLiteral("1"), QStringLiteral("1-Orçamentária")},
                                                 {QStringLiteral("2"), QStringLiteral("2-Intra-Orçamentária")}}),
        moeda("Dot. Inicial").naoEditavel(), moeda("Dot. Atualizada").naoEditavel(),
        moeda("Emp. No Bimestre").naoEditavel(), moeda("Emp. Até o Bimestre").naoEditavel(),
        moeda("Liq. Bimestre").naoEditavel(), moeda("Liq. Exercício").naoEditavel(),
        moeda("Inscrita em Resto a Pagar Não Processado", contexto().BimReferencia == u"201106" ? 1500 : 10).naoEditavel(),
    });
    GridDespesas->setPermiteIncluir(false);
    GridDespesas->setPermiteEditar(false);
    GridDespesas->setPermiteExcluir(false);
    GridDespesas->setColunasFixas(2);
}

void frmAnexo02::PreencheGrid()
{
    // A description whose registry entry is missing shows 0.
    anexo02_->carrega(
        QStringLiteral("SELECT m.Codigo_FontedeRecursos, "
                       "COALESCE((SELECT f.Descricao FROM tabFonte f WHERE f.Fonte = m.Codigo_FontedeRecursos "
                       "AND f.BimReferencia = m.BimReferencia), 0), "
                       "m.Codigo_ClassInstitucional, "
                       "COALESCE((SELECT i.Descricao FROM tabInstitucional i WHERE i.Codigo = m.Codigo_ClassInstitucional "
                       "AND i.BimReferencia = m.BimReferencia), 0), "
                       "m.Codigo_Programa, "
                       "COALESCE((SELECT p.Descricao FROM tabPrograma p WHERE p.Programa = m.Codigo_Programa "
                       "AND p.bimreferencia = m.BimReferencia), 0), "
                       "m.Codigo_Atividade, "
                       "COALESCE((SELECT j.Descricao FROM tabProjeto j WHERE j.Projeto = m.Codigo_Atividade "
                       "AND j.Programa = m.Codigo_Programa AND j.bimreferencia = m.BimReferencia), 0), "
                       "m.Codigo_tabDespFuncFuncao || m.Codigo_tabDespFuncSubFuncao, "
                       "COALESCE((SELECT s.Descricao FROM tabDespFuncSubFuncao s WHERE s.Codigo = m.Codigo_tabDespFuncSubFuncao), 0), "
                       "m.Codigo_TipoOrcamento, m.ValorDotInicial, m.ValorDotAtualizada, m.ValorEmpBimestre, "
                       "m.ValorEmpExercicio, m.ValorLiqBimestre, m.ValorLiqExercicio, m.ValorRPNP "
                       "FROM tabDespFuncMovimento m WHERE m.BimReferencia = ? "
                       "ORDER BY m.Codigo_FontedeRecursos, m.Codigo_tabDespFuncSubFuncao, m.Codigo_TipoOrcamento"),
        {contexto().BimReferencia});
}
