#include "frmAnexo38.h"

#include "annexes/comum/GradeImediata.h"
#include "core/ColunasGrade.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/db/Banco.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/CodigosDespesa.h"

#include <QPushButton>
#include <exception>

namespace {
enum { ColId = 1, ColOrgao, ColUnidade, ColFuncional, ColPrograma, ColProjeto, ColFonte, ColNatureza, ColAnexo, ColValor };
}  // namespace

frmAnexo38::frmAnexo38(QWidget* pai)
    : JanelaEntrada(pai)
{
    setObjectName(QStringLiteral("frmAnexo38"));
    setWindowTitle(QStringLiteral("Anexo 38 - QDD"));
    GridDespesas = criaGrade("GridDespesas");
    cmdgravar = botaoGravar(GridDespesas);
    cmdExcluir = botaoExcluir(GridDespesas);
    // This window has no help topic: its button answers nothing.
    cmdAjuda = botao("cmdAjuda", "&Ajuda", [] {});
    cmdFechar = botaoFechar();
    plataforma::ui::dispoeGrade(this, GridDespesas, {}, {cmdgravar, cmdExcluir, cmdAjuda, cmdFechar});
    resize(1100, 480);

    // The function and sub-function share one cell: its first two characters are the function,
    // the next three the sub-function, also when typed by hand with fewer.
    VinculoTabela v(contexto(), QStringLiteral("tabAnexo38Movimento"),
                    {{ColId, "id"},
                     {ColOrgao, "orgao"},
                     {ColUnidade, "Unidade"},
                     CampoTabela(ColFuncional, "Funcao", [](const QString& s) { return s.left(2); }),
                     CampoTabela(ColFuncional, "SubFuncao", [](const QString& s) { return s.mid(2, 3); }),
                     {ColPrograma, "programa"},
                     {ColProjeto, "projeto"},
                     {ColFonte, "fonte"},
                     {ColNatureza, "natureza"},
                     {ColAnexo, "anexo"},
                     {ColValor, "valor"}},
                    {QStringLiteral("id"), QStringLiteral("BimReferencia")});
    v.numera(QStringLiteral("id"));
    using C = MatrizLinhas::Campo;
    linhas_ = LigaGradeImediata(GridDespesas, std::move(v),
                                {C::Inteiro, C::Texto, C::Texto, C::Texto, C::Texto, C::Texto, C::Texto, C::Texto, C::Texto, C::Moeda},
                                TextosGrade{QStringLiteral("Erro ao tentar inserir dados."), QStringLiteral("Erro na Atualização."),
                                            QStringLiteral("Erro na Exclusão"), QStringLiteral("Erro na exibição dos Dados"),
                                            QStringLiteral("Erro na Exibição dos Dados")});
    // Every cell but the key is required; only then is the value read as money, so an empty
    // row asks to be filled before anything speaks of its amount.
    linhas_->regraLinha = [this](bool& cancelar) { cancelar = FaltaPreencherCelulas(GridDespesas, ColOrgao, ColValor); };
    linhas_->recusaMoedaAntes = true;
    linhas_->ordem = GradeTabela::Ordem::RegraAntesDaMoeda;
    GridDespesas->BeforeRowDelete = [](bool& cancelar) {
        cancelar = !plataforma::servicos().dialogos().pergunta(QStringLiteral("Deseja realmente excluir a linha?"),
                                                               QStringLiteral("Excluir"));
    };
    GridDespesas->CellButtonClick = [this](int coluna) { botaoCelula(coluna); };

    carrega([this] {
        DefineEstilos(GridDespesas, {"Cinza"});
        FormataGrids(this);
        const QString cinza = QStringLiteral("Cinza");
        DefineColunas(GridDespesas,
                      {Colunas::interna(QString(), 500),
                       Colunas::texto(QStringLiteral("Órgão"), 2000, 100).comEstilo(cinza),
                       Colunas::texto(QStringLiteral("Unidade Orçamentária"), 2000, 100).comEstilo(cinza),
                       Colunas::texto(QStringLiteral("Função/Subprograma"), 1250, 5).comEstilo(cinza).comBotao(),
                       Colunas::texto(QStringLiteral("Programa"), 2000, 100).comEstilo(cinza),
                       Colunas::texto(QStringLiteral("Projeto Atividade/Op. Especial"), 2000, 100).comEstilo(cinza),
                       Colunas::texto(QStringLiteral("Fonte de Recurso"), 1000, 100),
                       Colunas::texto(QStringLiteral("Natureza da Despesa"), 1000, 10).comBotao(),
                       Colunas::texto(QStringLiteral("Anexo"), 1000, 100),
                       Colunas::moeda(QStringLiteral("Valor"), 1500).comPadrao(QVariant())});
        // A row missing one of the two codes still shows the other.
        linhas_->carrega(QStringLiteral("SELECT id, orgao, Unidade, IFNULL(Funcao, '') || IFNULL(SubFuncao, ''), programa, "
                                        "projeto, fonte, natureza, anexo, valor FROM tabAnexo38Movimento "
                                        "WHERE BimReferencia = ? ORDER BY IFNULL(Funcao, '') || IFNULL(SubFuncao, ''), id"),
                         {contexto().BimReferencia});
    });
}

frmAnexo38::~frmAnexo38() = default;

void frmAnexo38::botaoCelula(int coluna)
{
    try {
        // A picker closed without a choice leaves the cell as it was.
        QString codigo;
        if (coluna == ColFuncional) {
            frmAnexo02_Codigo d(this);
            d.exec();
            codigo = d.nCod;
        } else if (coluna == ColNatureza) {
            frmAnexo1D_Codigo d(this);
            d.exec();
            codigo = d.nCod;
        }
        if (!codigo.isEmpty()) GridDespesas->setValor(coluna, codigo);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao clicar no botão."), ex);
    }
}
