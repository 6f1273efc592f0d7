/*
 * Builds the window shared by the bimester's free-row lists and binds its grid to a table. A
 * derived constructor passes the texts to the base, then calls liga with its columns and sort
 * order, which sets up the level and loads the rows.
 */
#include "ListaDeMetas.h"

#include "annexes/comum/GradeImediata.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "core/PerfilOrgao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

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
    // The grid has to exist by now, since the buttons are tied to it; dispoe then lays those
    // buttons out.
    botoesPadrao(GridAnexo, ajuda);
    dispoe({legal}, {cmdgravar, cmdExcluir, cmdAjuda, cmdFechar}, true, topo);
    resize(1100, 480);
}

// Call once, from the derived constructor. The level is set first because the deletion rule and
// the query depend on it; abre comes last.
void ListaDeMetas::liga(DeclaracaoNivel declaracao, const QString& ordem)
{
    poeNivel(GridAnexo, std::move(declaracao), TextosImediatos(), Gravacao::Imediata);
    nivel().exclusaoSemFilhos({});
    listaOnde(QStringLiteral("WHERE BimReferencia = ? ORDER BY ") + ordem);
    abre([this] {
        // Without the style the text columns that name it draw plain.
        if (contexto().Perfil.executivoMunicipal()) DefineEstilos(GridAnexo, {"Cinza"});
    });
}
