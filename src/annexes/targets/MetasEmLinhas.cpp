#include "MetasEmLinhas.h"

#include "annexes/comum/GradeImediata.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "core/PerfilOrgao.h"
#include "platform/db/Banco.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

using plataforma::ui::BufferLinha;

ListaDeMetas::ListaDeMetas(QWidget* pai, const char* nome, const QString& legenda, const QString& titulo,
                           const QString& base, int ajuda)
    : JanelaEntrada(pai)
{
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle(legenda);
    auto* topo = new QWidget(this);
    auto* v = new QVBoxLayout(topo);
    v->setContentsMargins(0, 0, 0, 0);
    for (const QString& t : {QStringLiteral("LEI DE DIRETRIZES ORÇAMENTÁRIAS"), titulo}) {
        auto* l = new QLabel(t, topo);
        plataforma::ui::poeNegrito(l);
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    }
    GridAnexo = criaGrade("GridAnexo", topo);
    v->addWidget(GridAnexo, 1);
    auto* legal = new QLabel(base, this);
    legal->setWordWrap(true);
    botoesPadrao(GridAnexo, ajuda);
    plataforma::ui::dispoeGrade(this, topo, {legal}, {cmdgravar, cmdExcluir, cmdAjuda, cmdFechar});
    resize(1100, 480);
}

ListaDeMetas::~ListaDeMetas() = default;

void ListaDeMetas::liga(const QList<Colunas::Def>& colunas, VinculoTabela vinculo, const QList<MatrizLinhas::Campo>& campos,
                        const QString& consulta)
{
    linhas_ = LigaGradeImediata(GridAnexo, std::move(vinculo), campos);
    GridAnexo->BeforeRowDelete = ConfirmaExclusaoDaLinha;
    carrega([this, colunas, consulta] {
        // Without the style the text columns that name it draw plain.
        if (contexto().Perfil.executivoMunicipal()) DefineEstilos(GridAnexo, {"Cinza"});
        FormataGrids(this);
        carrega([&] { DefineColunas(GridAnexo, colunas); }, QStringLiteral("Erro ao tentar Formatar o Grid."));
        linhas_->carrega(consulta, {contexto().BimReferencia});
    });
}

namespace {
QString anoSeguinte(int n) { return QString::number(QStringLiteral(EXERCICIO_ATUAL).toInt() + n); }
}  // namespace

frmAnexo35::frmAnexo35(QWidget* pai)
    : ListaDeMetas(pai, "frmAnexo35", QStringLiteral("Anexo 35 - Estimativa E Compensação Da Renúncia Da Receita"),
                   QStringLiteral(" ESTIMATIVA E COMPENSAÇÃO DA RENÚNCIA DA RECEITA"),
                   QStringLiteral("LRF, art. 4°, § 2°, inciso V c/c Resolução Vesk/LU n° 036/2005, art. 2°, inciso II, "
                                  "alínea “a”, 7"),
                   10035)
{
    enum { ColId = 1, ColTributo, ColModalidade, ColSetor, ColAno1, ColAno2, ColAno3, ColCompensacao };
    const QString prevista = QStringLiteral("Ren.Rec.Prevista ");
    VinculoTabela v(contexto(), QStringLiteral("tabAnexo35Movimento"),
                    {{ColId, "ID"},
                     CampoTabela("BIMREFERENCIA", [this] { return plataforma::db::Valor(contexto().BimReferencia); })
                         .soNaInclusao(),
                     {ColSetor, "SETOR"},
                     {ColTributo, "TRIBUTO"},
                     {ColModalidade, "MODALIDADE"},
                     {ColAno1, "V2007"},
                     {ColAno2, "V2008"},
                     {ColAno3, "V2009"},
                     {ColCompensacao, "Compensacao"}});
    // The largest key of any bimester plus one; the key is a 16-bit number, so 32767 is the last.
    v.numera(QStringLiteral("ID"), {.limite16 = true});
    const QVariant zero = QStringLiteral("0,00");
    liga({Colunas::interna(QString(), 500),
          Colunas::texto(QStringLiteral("TRIBUTO"), 3000, 50).comEstilo(QStringLiteral("Cinza")),
          Colunas::texto(QStringLiteral("MODALIDADE"), 2000, 20),
          Colunas::texto(QStringLiteral("Setor Programa / Beneficiário"), 2000, 20),
          Colunas::moeda(prevista + anoSeguinte(1), 2000).comPadrao(zero),
          Colunas::moeda(prevista + anoSeguinte(2), 2000).comPadrao(zero),
          Colunas::moeda(prevista + anoSeguinte(3), 2000).comPadrao(zero),
          Colunas::moeda(QStringLiteral("Compensação"), 2000).comPadrao(zero)},
         std::move(v),
         {MatrizLinhas::Campo::Inteiro, MatrizLinhas::Campo::Texto, MatrizLinhas::Campo::Texto, MatrizLinhas::Campo::Texto,
          MatrizLinhas::Campo::Moeda, MatrizLinhas::Campo::Moeda, MatrizLinhas::Campo::Moeda, MatrizLinhas::Campo::Moeda},
         QStringLiteral("SELECT ID, TRIBUTO, MODALIDADE, SETOR, V2007, V2008, V2009, Compensacao FROM tabAnexo35Movimento "
                        "WHERE BimReferencia = ? ORDER BY ID"));
    // The tax and the compensation may stay empty; the rest must be filled.
    linhas_->regraLinha = [this](bool& cancelar) { cancelar = FaltaPreencherCelulas(GridAnexo, ColModalidade, ColAno3); };
}

frmAnexo37::frmAnexo37(QWidget* pai)
    : ListaDeMetas(pai, "frmAnexo37", QStringLiteral("Anexo 37 - Demonstrativo De Riscos Fiscais E Providências"),
                   QStringLiteral("DEMONSTRATIVO DE RISCOS FISCAIS E PROVIDÊNCIAS"),
                   QStringLiteral("LRF, art. 4°, § 3° c/c Resolução Vesk/LU n° 036/2005, art. 2°, inciso II, alínea “b”. "),
                   10037)
{
    enum { ColId = 1, ColBim, ColRiscos, ColValor1, ColProvidencias, ColValor2 };
    // The database numbers a new row: the insert leaves the id out and the row takes the one given.
    VinculoTabela v(contexto(), QStringLiteral("tabAnexo37Movimento"),
                    {CampoTabela(ColId, "id").soNaAtualizacao(),
                     CampoTabela(ColBim, "bimreferencia", [this] { return plataforma::db::Valor(contexto().BimReferencia); })
                         .soNaInclusao(),
                     {ColRiscos, "riscos"},
                     {ColValor1, "valor1"},
                     {ColProvidencias, "Providencias"},
                     {ColValor2, "valor2"}});
    const QVariant zero = QStringLiteral("0,00");
    liga({Colunas::interna(QString(), 500), Colunas::interna(QString(), 500),
          Colunas::texto(QStringLiteral("RISCOS FISCAIS"), 3000, 15).comEstilo(QStringLiteral("Cinza")),
          Colunas::moeda(QStringLiteral("VALOR"), 2000).comPadrao(zero),
          Colunas::texto(QStringLiteral("PROVIDÊNCIAS"), 3000, 15).comEstilo(QStringLiteral("Cinza")),
          Colunas::moeda(QStringLiteral("VALOR"), 2000).comPadrao(zero)},
         std::move(v),
         {MatrizLinhas::Campo::Inteiro, MatrizLinhas::Campo::Texto, MatrizLinhas::Campo::Texto, MatrizLinhas::Campo::Moeda,
          MatrizLinhas::Campo::Texto, MatrizLinhas::Campo::Moeda},
         QStringLiteral("SELECT id, BimReferencia, riscos, valor1, providencias, valor2 FROM tabAnexo37Movimento "
                        "WHERE BimReferencia = ? ORDER BY id"));
    linhas_->aposGravar = [this](BufferLinha& b) {
        if (b.valor(ColId).toString().isEmpty()) b.setValor(ColId, contexto().BancoOrgao.ultimoId());
    };
}
