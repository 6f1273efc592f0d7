#include "Anexo02.h"

#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::db::Valor;
using plataforma::ui::Alinhamento;
using plataforma::ui::BufferLinha;
using plataforma::ui::Coluna;
using plataforma::ui::GradeNaoVinculada;
using plataforma::ui::TipoEdicao;

namespace {

// The rebuild as one statement: the grouped sums of the bimester's expenditure rows, budget
// type "1" for every modality but "91" and "2" for "91" (a row without a modality belongs to
// neither), written straight into the table. A sum that is not a whole number of
// ten-thousandths (a value stored as a real by another tool) is rounded as money is.
const QString& insercaoAgrupada()
{
    static const QString sql = [] {
        const QStringList valores = {QStringLiteral("ValorDotInicial"),  QStringLiteral("ValorDotAtualizada"),
                                     QStringLiteral("ValorEmpBimestre"), QStringLiteral("ValorEmpExercicio"),
                                     QStringLiteral("ValorLiqBimestre"), QStringLiteral("ValorLiqExercicio"),
                                     QStringLiteral("ValorRPNP")};
        QStringList somas, acumula;
        for (const QString& c : valores) {
            somas << QStringLiteral("CASE WHEN typeof(SUM(%1)) = 'real' THEN CAST(round(SUM(%1)) AS INTEGER) "
                                    "ELSE SUM(%1) END")
                         .arg(c);
            // Groups that land on one key are added together instead of failing on it.
            acumula << QStringLiteral("%1 = COALESCE(%1, 0) + COALESCE(excluded.%1, 0)").arg(c);
        }
        return QStringLiteral(
                   "INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
                   "Codigo_Programa, Codigo_Atividade, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
                   "Codigo_TipoOrcamento, %1) "
                   "SELECT ?1, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, "
                   "Codigo_Funcao, Codigo_SubFuncao, "
                   "CASE WHEN Codigo_tabDespesaModalidadeAplicacao = '91' THEN '2' ELSE '1' END AS tipo, %2 "
                   "FROM tabDespesaMovimento WHERE BimReferencia = ?1 "
                   "AND Codigo_tabDespesaModalidadeAplicacao IS NOT NULL "
                   "GROUP BY Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, "
                   "Codigo_Funcao, Codigo_SubFuncao, tipo "
                   "ON CONFLICT (BimReferencia, Codigo_TipoOrcamento, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
                   "Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, Codigo_Programa, Codigo_Atividade) "
                   "DO UPDATE SET %3")
            .arg(valores.join(QStringLiteral(", ")), somas.join(QStringLiteral(", ")), acumula.join(QStringLiteral(", ")));
    }();
    return sql;
}

}  // namespace

bool RecriaAnexo02(const plataforma::db::Banco& banco, const QString& bim)
{
    plataforma::ui::Ampulheta a;
    try {
        plataforma::db::Transacao t(banco);
        banco.executa(QStringLiteral("DELETE FROM tabDespFuncMovimento WHERE BimReferencia = ?"), {bim});
        banco.executa(insercaoAgrupada(), {bim});
        t.confirma();
        return true;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
        return false;
    }
}

frmAnexo02::frmAnexo02(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmAnexo02"));
    setWindowTitle(QStringLiteral("Anexo 02 - Despesas por Função"));
    GridDespesas = new GradeNaoVinculada(this);
    GridDespesas->setObjectName(QStringLiteral("GridDespesas"));
    cmdgravar = plataforma::ui::criaBotao(this, "cmdgravar", "&Gravar");
    cmdExcluir = plataforma::ui::criaBotao(this, "cmdExcluir", "E&xcluir");
    cmdFechar = plataforma::ui::criaBotao(this, "cmdFechar", "&Fechar");
    cmdAjuda = plataforma::ui::criaBotao(this, "cmdAjuda", "&Ajuda");
    Label1 = new QLabel(QStringLiteral("LRF, art. 52, inciso II, alínea “c”          c/c Resolução Vesk/LU n° 036/2005, "
                                       "art. 3°, § 2°, inciso II"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(Label1, 1);
    for (auto* b : {cmdgravar, cmdExcluir, cmdFechar, cmdAjuda}) botoes->addWidget(b);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(GridDespesas, 1);
    geral->addLayout(botoes);
    resize(1100, 520);

    // The view takes no input: both commands find nothing to do.
    connect(cmdgravar, &QPushButton::clicked, this, [this] { GridDespesas->gravarLinhaPendente(); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { GridDespesas->excluirSelecionadas(); });
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(10002); });
    GridDespesas->RowRead = [this](int r, BufferLinha& b) {
        for (int c = 1; c <= b.numeroColunas() && c <= MatrizAnexo02.size(); ++c)
            b.setValor(c, MatrizAnexo02[c - 1].value(r));
    };

    try {
        GridDespesas->adicionarEstilo(QStringLiteral("Cinza"), {plataforma::ui::corBGR(0xE0E0E0), {}, false, true});
        FormataGrids(this);
        FormataGrid();
        PreencheGrid();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
    }
}

void frmAnexo02::FormataGrid()
{
    struct Def {
        const char* titulo;
        int largura;
    };
    const Def defs[18] = {
        {"Código Fonte", 1500},        {"Descrição", 4000},           {"Código Institucional", 1500},
        {"Descrição", 4000},           {"Código Programa", 1500},     {"Descrição", 4000},
        {"Código Projeto\\Atividade", 1500}, {"Descrição", 4000},     {"Codigo", 1500},
        {"Descrição", 4000},           {"Tipo Orçamento", 1500},      {"Dot. Inicial", 1500},
        {"Dot. Atualizada", 1500},     {"Emp. No Bimestre", 1500},    {"Emp. Até o Bimestre", 1500},
        {"Liq. Bimestre", 1500},       {"Liq. Exercício", 1500},
        {"Inscrita em Resto a Pagar Não Processado", estado().BimReferencia == u"201106" ? 1500 : 10},
    };
    GridDespesas->limparColunas();
    for (int i = 0; i < 18; ++i) {
        Coluna c;
        c.titulo = QString::fromUtf8(defs[i].titulo);
        c.larguraTwips = defs[i].largura;
        c.edicao = TipoEdicao::Nenhuma;
        if (i < 10) c.estilo = QStringLiteral("Cinza");
        if (i == 10) {
            c.edicao = TipoEdicao::Lista;
            c.lista = {{QStringLiteral("1"), QStringLiteral("1-Orçamentária")},
                       {QStringLiteral("2"), QStringLiteral("2-Intra-Orçamentária")}};
        }
        if (i >= 11) {
            c.formato = QStringLiteral("standard");
            c.alinhamento = Alinhamento::Direita;
        }
        GridDespesas->adicionarColuna(c);
    }
    GridDespesas->setPermiteIncluir(false);
    GridDespesas->setPermiteEditar(false);
    GridDespesas->setPermiteExcluir(false);
    GridDespesas->setItemCount(0);
    GridDespesas->setColunasFixas(2);
}

void frmAnexo02::PreencheGrid()
{
    plataforma::ui::Ampulheta a;
    try {
        auto rs = estado().BancoOrgao.consulta(
            QStringLiteral(
                "SELECT m.Codigo_FontedeRecursos, "
                "(SELECT f.Descricao FROM tabFonte f WHERE f.Fonte = m.Codigo_FontedeRecursos "
                "AND f.BimReferencia = m.BimReferencia), "
                "m.Codigo_ClassInstitucional, "
                "(SELECT i.Descricao FROM tabInstitucional i WHERE i.Codigo = m.Codigo_ClassInstitucional "
                "AND i.BimReferencia = m.BimReferencia), "
                "m.Codigo_Programa, "
                "(SELECT p.Descricao FROM tabPrograma p WHERE p.Programa = m.Codigo_Programa "
                "AND p.bimreferencia = m.BimReferencia), "
                "m.Codigo_Atividade, "
                "(SELECT j.Descricao FROM tabProjeto j WHERE j.Projeto = m.Codigo_Atividade "
                "AND j.Programa = m.Codigo_Programa AND j.bimreferencia = m.BimReferencia), "
                "m.Codigo_tabDespFuncFuncao || m.Codigo_tabDespFuncSubFuncao, "
                "(SELECT s.Descricao FROM tabDespFuncSubFuncao s WHERE s.Codigo = m.Codigo_tabDespFuncSubFuncao), "
                "m.Codigo_TipoOrcamento, m.ValorDotInicial, m.ValorDotAtualizada, m.ValorEmpBimestre, "
                "m.ValorEmpExercicio, m.ValorLiqBimestre, m.ValorLiqExercicio, m.ValorRPNP "
                "FROM tabDespFuncMovimento m WHERE m.BimReferencia = ? "
                "ORDER BY m.Codigo_FontedeRecursos, m.Codigo_tabDespFuncSubFuncao, m.Codigo_TipoOrcamento"),
            {estado().BimReferencia});
        const int n = rs.contaRegistros();
        MatrizAnexo02 = MatrizGrade(18, QList<QVariant>(n + 1));
        for (int r = 1; !rs.eof(); rs.proximo(), ++r)
            for (int f = 0; f < 18; ++f) {
                const Valor& v = rs.campo(f);
                MatrizAnexo02[f][r] = v.ehNulo() ? QVariant(0) : v.paraQVariant();
            }
        GridDespesas->setItemCount(n);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados"), ex);
    }
}
