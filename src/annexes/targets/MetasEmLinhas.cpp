/*
 * Runs the two lists of free rows, revenue waivers and fiscal risks, on one shared window. Each
 * derived constructor declares its columns, hands them to liga, which binds the grid, filters by
 * the current bimester and opens the window, and then adds its own row hook. Rows are written one
 * at a time, and the two lists differ in how a new row gets its key.
 */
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

// The headings and the grid share one panel, where the grid's stretch of 1 gives it the spare
// height; the legal basis and the buttons are laid out apart from it.
ListaDeMetas::ListaDeMetas(QWidget* pai, const char* nome, const QString& legenda, const QString& titulo,
                           const QString& base, int ajuda)
    : JanelaLista(pai, nome, legenda)
{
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
    dispoe({legal}, {cmdgravar, cmdExcluir, cmdAjuda, cmdFechar}, true, topo);
    resize(1100, 480);
}

// Takes over the declaration, so the caller must finish it before the call. The hooks a list adds
// through nivel() come after this, once poeNivel has given the grid its level.
void ListaDeMetas::liga(DeclaracaoNivel declaracao, const QString& ordem)
{
    poeNivel(GridAnexo, std::move(declaracao), TextosImediatos(), Gravacao::Imediata);
    GridAnexo->BeforeRowDelete = ConfirmaExclusaoDaLinha;
    // The bimester stays a parameter, but ordem is joined to the SQL as text, so it must be a
    // column name fixed in the code: "ID" gives "ORDER BY ID".
    listaOnde(QStringLiteral("WHERE BimReferencia = ? ORDER BY ") + ordem);
    abre([this] {
        // Without the style the text columns that name it draw plain.
        if (contexto().Perfil.executivoMunicipal()) DefineEstilos(GridAnexo, {"Cinza"});
    });
}

namespace {
// Year n after the current exercise, for column titles: with an exercise of 2006, anoSeguinte(1)
// gives "2007". The macro must be a string literal holding a whole number, as text that is not a
// number converts to 0 and the title would show just n.
QString anoSeguinte(int n) { return QString::number(QStringLiteral(EXERCICIO_ATUAL).toInt() + n); }
}  // namespace

frmAnexo35::frmAnexo35(QWidget* pai)
    : ListaDeMetas(pai, "frmAnexo35", QStringLiteral("Anexo 35 - Estimativa E Compensação Da Renúncia Da Receita"),
                   QStringLiteral(" ESTIMATIVA E COMPENSAÇÃO DA RENÚNCIA DA RECEITA"),
                   QStringLiteral("LRF, art. 4°, § 2°, inciso V c/c Resolução Vesk/LU n° 036/2005, art. 2°, inciso II, "
                                  "alínea “a”, 7"),
                   10035)
{
    // Grid positions count from 1 and must follow the order of d.colunas below, internal key
    // included. A column inserted in one and not the other would make the row rule check the wrong
    // cells.
    enum { ColId = 1, ColTributo, ColModalidade, ColSetor, ColAno1, ColAno2, ColAno3, ColCompensacao };
    using C = ColunaNivel;
    // The titles move with the exercise, while the stored fields keep the names V2007, V2008 and
    // V2009 and so mean first, second and third year ahead.
    const QString prevista = QStringLiteral("Ren.Rec.Prevista ");
    const QVariant zero = QStringLiteral("0,00");
    const auto valor = [&](const char* nome, const QString& titulo) {
        return C::moeda(QString::fromLatin1(nome), titulo, 2000).comPadrao(zero);
    };
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo35Movimento")};
    // The largest key of any bimester plus one; the key is a 16-bit number, so 32767 is the last.
    d.colunas = {
        C::interna(QStringLiteral("ID"), {}, 500).como(MatrizLinhas::Campo::Inteiro).numerada({.limite16 = true}),
        C::texto(QStringLiteral("TRIBUTO"), QStringLiteral("TRIBUTO"), 3000, 50).comEstilo(QStringLiteral("Cinza")),
        C::texto(QStringLiteral("MODALIDADE"), QStringLiteral("MODALIDADE"), 2000, 20),
        C::texto(QStringLiteral("SETOR"), QStringLiteral("Setor Programa / Beneficiário"), 2000, 20),
        valor("V2007", prevista + anoSeguinte(1)),
        valor("V2008", prevista + anoSeguinte(2)),
        valor("V2009", prevista + anoSeguinte(3)),
        valor("Compensacao", QStringLiteral("Compensação")),
    };
    // The bimester is no grid column here: it is added to the row's insert alone, so a later edit
    // leaves the row in its bimester. The lambda reads it from the context when called, not when
    // the window is built.
    d.fixos = {CampoTabela("BIMREFERENCIA", [this] { return plataforma::db::Valor(contexto().BimReferencia); }).soNaInclusao()};
    liga(std::move(d), QStringLiteral("ID"));
    // The tax and the compensation may stay empty; the rest must be filled.
    nivel().regraLinha = [this](bool& cancelar) { cancelar = FaltaPreencherCelulas(GridAnexo, ColModalidade, ColAno3); };
}

frmAnexo37::frmAnexo37(QWidget* pai)
    : ListaDeMetas(pai, "frmAnexo37", QStringLiteral("Anexo 37 - Demonstrativo De Riscos Fiscais E Providências"),
                   QStringLiteral("DEMONSTRATIVO DE RISCOS FISCAIS E PROVIDÊNCIAS"),
                   QStringLiteral("LRF, art. 4°, § 3° c/c Resolução Vesk/LU n° 036/2005, art. 2°, inciso II, alínea “b”. "),
                   10037)
{
    // Same rule as in the other list: these positions follow d.colunas, with the two internal
    // columns first. ColId is the one the hook below relies on.
    enum { ColId = 1, ColBim, ColRiscos, ColValor1, ColProvidencias, ColValor2 };
    using C = ColunaNivel;
    const QVariant zero = QStringLiteral("0,00");
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo37Movimento")};
    d.colunas = {
        // The database numbers a new row: the insert leaves the id out and the row takes the one given.
        C::interna(QStringLiteral("id"), {}, 500).como(MatrizLinhas::Campo::Inteiro).soNaAtualizacao(),
        C::interna(QStringLiteral("BimReferencia"), {}, 500).guardadaEm(QStringLiteral("bimreferencia"))
            .fixo([this] { return plataforma::db::Valor(contexto().BimReferencia); }).soNaInclusao(),
        C::texto(QStringLiteral("riscos"), QStringLiteral("RISCOS FISCAIS"), 3000, 15).comEstilo(QStringLiteral("Cinza")),
        C::moeda(QStringLiteral("valor1"), QStringLiteral("VALOR"), 2000).comPadrao(zero),
        C::texto(QStringLiteral("Providencias"), QStringLiteral("PROVIDÊNCIAS"), 3000, 15).comEstilo(QStringLiteral("Cinza")),
        C::moeda(QStringLiteral("valor2"), QStringLiteral("VALOR"), 2000).comPadrao(zero),
    };
    liga(std::move(d), QStringLiteral("id"));
    // A row that already has its id keeps it. An empty id marks a row just inserted, which takes
    // the last id of the same database connection; without it, a later change or deletion would
    // have no key to find the row by. Nothing else may insert through that connection before this
    // reads the id.
    nivel().aposGravar = [this](BufferLinha& b) {
        if (b.valor(ColId).toString().isEmpty()) b.setValor(ColId, contexto().BancoOrgao.ultimoId());
    };
}
