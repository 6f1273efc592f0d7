// The works grid GridAnexo (tab 0 of frmAnexo23) over tabAnexo23Obras: the works of the open
// bimester, and the carry-over of the previous bimester's works.
#include "CopiaObras.h"
#include "frmAnexo23.h"

#include "annexes/comum/ImportacaoDoAnterior.h"
#include "core/ColunasGrade.h"
#include "core/Mensagens.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

using plataforma::db::Valor;

namespace {
enum ColObra {
    ObChave = 1, ObBimestre, ObNome, ObObjetivo, ObLocalizacao, ObLatitude, ObLongitude, ObCodCidade, ObCidade, ObFonte1,
    ObValor1, ObFonte2, ObValor2, ObFonte3, ObValor3, ObOrcamento, ObProjetos, ObObs, ObRDC
};
}  // namespace

VinculoTabela frmAnexo23::vinculoObras() const
{
    VinculoTabela v(contexto(), QStringLiteral("tabAnexo23Obras"),
                    {CampoTabela(ObChave, QStringLiteral("idObra")).numerada({.limite16 = true}),
                     CampoTabela(ObBimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
                     {ObNome, QStringLiteral("Obra")},
                     {ObObjetivo, QStringLiteral("Objetivo")},
                     {ObLocalizacao, QStringLiteral("Localizacao")},
                     {ObLatitude, QStringLiteral("Latitude")},
                     {ObLongitude, QStringLiteral("Longitude")},
                     {ObCodCidade, QStringLiteral("idCidade")},
                     {ObFonte1, QStringLiteral("Fonte_1")},
                     {ObValor1, QStringLiteral("Valor_1")},
                     {ObFonte2, QStringLiteral("Fonte_2")},
                     {ObValor2, QStringLiteral("Valor_2")},
                     {ObFonte3, QStringLiteral("Fonte_3")},
                     {ObValor3, QStringLiteral("Valor_3")},
                     {ObOrcamento, QStringLiteral("OrcamentoBase")},
                     {ObProjetos, QStringLiteral("ProjetosExistentes")},
                     {ObObs, QStringLiteral("Obs")},
                     // Bound as text: a work whose mark was never chosen is changed like any other.
                     {ObRDC, QStringLiteral("RDC")}});
    return v;
}

void frmAnexo23::FormataGrid()
{
    carrega([&] {
        const auto texto = [](const char* t, int largura, int tamanho) { return Colunas::texto(QString::fromUtf8(t), largura, tamanho); };
        const auto moeda = [](const char* t) { return Colunas::moeda(QString::fromUtf8(t), 2000).comPadrao(QVariant()); };
        DefineColunas(GridAnexo, {
            texto("Código Obra", 700, 10).oculta().naoEditavel(),
            texto("BimReferencia", 500, 6).oculta().naoEditavel(),
            texto("Obra", 3500, 150).comEstilo(QStringLiteral("Amarelo")),
            texto("Objetivo", 3000, 50),
            texto("Localização", 3000, 50),
            texto("Latitude", 1500, 20),
            texto("Longitude", 1500, 20),
            texto("Cód Cidade", 1500, 0).naoEditavel().comBotao(),
            texto("Cidade", 2500, 0).soExibicao(),
            texto("Fonte(1)", 1500, 3),
            moeda("Valor(1)"),
            texto("Fonte(2)", 1500, 3),
            moeda("Valor(2)"),
            texto("Fonte(3)", 1500, 3),
            moeda("Valor(3)"),
            moeda("Orçamento Base"),
            texto("Projetos Existentes", 4000, 150),
            texto("Observações", 4000, 150),
            Colunas::lista(QStringLiteral("RDC"), 1000, {{QStringLiteral("1"), QStringLiteral("SIM")}, {QStringLiteral("0"), QStringLiteral("NÃO")}}),
        });
        GridAnexo->setColunasFixas(3);
    }, QStringLiteral("Erro ao tentar Formatar o Grid."));
}

void frmAnexo23::PreencheGrid()
{
    obras().carrega(QStringLiteral("SELECT o.idObra, o.BimReferencia, o.Obra, o.Objetivo, o.Localizacao, o.Latitude, o.Longitude, "
                                   "o.idCidade, c.Nome, o.Fonte_1, o.Valor_1, o.Fonte_2, o.Valor_2, o.Fonte_3, o.Valor_3, "
                                   "o.OrcamentoBase, o.ProjetosExistentes, o.Obs, o.RDC "
                                   "FROM tabAnexo23Obras o LEFT JOIN Cidades c ON c.IdCidade = o.idCidade "
                                   "WHERE o.BimReferencia = ?"),
                    {bimestre()});
}

void frmAnexo23::ligaObras()
{
    auto& nivel = obras();
    auto* g = GridAnexo;
    anexo23::LigaDigitacao(nivel, {.moedas = {ObValor1, ObValor2, ObValor3, ObOrcamento}});
    g->CellButtonClick = [this, g](int coluna) {
        if (coluna != ObCodCidade) return;
        AlvoGrade alvo(g);
        frmLocalizaCidade busca(this);
        busca.alvo = &alvo;
        busca.exec();
    };
    nivel.regraLinha = [g](bool& cancelar) {
        try {
            cancelar = anexo23::RecusaVazia(g, {{ObNome, "Digite o Nome da Obra."},
                                                {ObLocalizacao, "Digite a Localização."},
                                                {ObLatitude, "Digite a Latitude."},
                                                {ObLongitude, "Digite a Longitude."},
                                                {ObCidade, "Selecione a Cidade"},
                                                {ObFonte1, "Digite a Fonte(1)."},
                                                {ObValor1, "Digite o Valor da Fonte(1)."}});
        } catch (const std::exception& ex) {
            // A check that cannot run lets nothing through.
            MensagemErro(QStringLiteral("Erro ao Tentar Realizar críticas dos Dados"), ex);
            cancelar = true;
        }
    };
    anexo23::ExclusaoSemFilhos(nivel, {{QStringLiteral("SELECT idServico FROM tabAnexo23Contratadas WHERE idObra = ?"),
                                        QStringLiteral("Exitem registros de empresas contratadas para a Obra.")}});
}

void frmAnexo23::ImportaBimestreAnterior()
{
    comum::ImportacaoDoAnterior importacao{anexo23::CopiaDasObras(contexto().BimReferencia)};
    importacao.modo = comum::ModoDaCopia::Acrescenta;
    importacao.pergunta = QStringLiteral("As obras do Bimestre Anterior serão adicionadas.\rDeseja Continuar ?");
    importacao.recarrega = [this] { PreencheGrid(); };
    comum::ImportaDoBimestreAnterior(contexto(), importacao, GridAnexo->itemCount());
}
