// The expenditure code pickers: cascading lists, the reserves' 99 rules and the refusals.
#include "OrcamentoDeTeste.h"
#include "registries/CodigosDespesa.h"
#include "support/Interacao.h"

#include <QComboBox>
#include <QPushButton>

namespace {
// Keeps the list's own order, so comparing the result checks the order as well as the contents.
QStringList itens(QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

// The dialogs read their lists from the database, so a period is opened before any test builds
// one.
class Codigos : public OrcamentoDeTeste {
protected:
    void SetUp() override
    {
        OrcamentoDeTeste::SetUp();
        abre(QStringLiteral("P001"), QStringLiteral("201203"));
    }
};

TEST_F(Codigos, NaturezaEmCascataComAsReservas)
{
    frmAnexo1D_Codigo d;
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Selecionar Código de Despesa"));
    EXPECT_EQ(d.cmbCatEconom->currentIndex(), -1);
    // Until a category is chosen the group list is empty, and its tooltip tells the user what to
    // pick first.
    EXPECT_EQ(d.cmbGrupoDesp->count(), 0);
    EXPECT_EQ(d.cmbGrupoDesp->toolTip(),
              QStringLiteral("Antes de selecionar o Grupo de Despesa, indique a Categoria Econômica."));

    // Contingency reserve: modality and element 99 only.
    escolheNaLista(d.cmbCatEconom, QStringLiteral("9 "));
    // Choosing the category alone fills all three lists below it; no group has been picked yet at
    // this point.
    EXPECT_EQ(itens(d.cmbGrupoDesp), QStringList{"9 - Reserva de Contingência"});
    EXPECT_EQ(itens(d.cmbModalAplic), QStringList{"99 - A Definir"});
    EXPECT_EQ(itens(d.cmbElemDesp), QStringList{"99 - A Classificar"});
    // Every list gets a choice here so that the change of category that follows has something to
    // clear.
    escolheNaLista(d.cmbGrupoDesp, QStringLiteral("9"));
    escolheNaLista(d.cmbModalAplic, QStringLiteral("99"));
    escolheNaLista(d.cmbElemDesp, QStringLiteral("99"));

    // Another category empties the choices below it and offers every element but 99.
    escolheNaLista(d.cmbCatEconom, QStringLiteral("3 "));
    EXPECT_EQ(d.cmbGrupoDesp->currentIndex(), -1);
    EXPECT_EQ(d.cmbElemDesp->currentIndex(), -1);
    EXPECT_EQ(itens(d.cmbGrupoDesp).size(), 3);
    EXPECT_GT(d.cmbModalAplic->count(), 10);
    // Modality 99 stays on offer for an ordinary category; only element 99 is kept for the
    // reserve.
    EXPECT_TRUE(itens(d.cmbModalAplic).contains(QStringLiteral("99 - A Definir")));
    EXPECT_FALSE(itens(d.cmbElemDesp).contains(QStringLiteral("99 - A Classificar")));
    EXPECT_TRUE(itens(d.cmbElemDesp).first().startsWith(QStringLiteral("01 ")));

    // "&Ok" stops at the first list without a choice, and the dialog stays open.
    clica(d.cmdOk);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.nCod.isEmpty());
    // Each press of Ok reports just the first list lacking a choice, so filling one list between
    // presses brings up the next message: three presses, three messages.
    escolheNaLista(d.cmbGrupoDesp, QStringLiteral("1"));
    clica(d.cmdOk);
    escolheNaLista(d.cmbModalAplic, QStringLiteral("90"));
    clica(d.cmdOk);
    EXPECT_EQ(dialogos.textos(), (QStringList{"Por selecione um código no campo Grupo de Despesa.",
                                              "Por selecione um código no campo Modalidade Aplicação.",
                                              "Por selecione um código no campo Elemento de Despesa."}));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Alerta"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Critico);
    escolheNaLista(d.cmbElemDesp, QStringLiteral("11"));
    clica(d.cmdOk);
    EXPECT_FALSE(d.isVisible());
    // The code joins the four choices from top to bottom: 3, 1, 90 and 11 give 319011.
    EXPECT_EQ(d.nCod, QStringLiteral("319011"));

    // Opened again and closed with "&Fechar": no code.
    d.show();
    // The same dialog object is shown again, so showing it must drop both the earlier 319011 and
    // the earlier choices; otherwise a caller could take an old code for a new one.
    EXPECT_TRUE(d.nCod.isEmpty());
    EXPECT_EQ(d.cmbCatEconom->currentIndex(), -1);
    // Forgets the three earlier messages, so the next comparison sees only the one about the
    // category.
    dialogos.limpa();
    clica(d.cmdOk);
    EXPECT_EQ(dialogos.textos(), QStringList{"Por selecione um código no campo Categoria Econômica."});
    clica(d.cmdFechar);
    EXPECT_TRUE(d.nCod.isEmpty());
    // Besides the empty code, the result tells the caller that the dialog was dismissed.
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(Codigos, CategoriaSemGruposParaNoGrupo)
{
    // The category is added before the dialog is built so that it appears in the list; it has no
    // groups registered under it.
    executa({"INSERT INTO tabDespesaCategoriaEconomica VALUES ('5', 'Sem grupos')"});
    frmAnexo1D_Codigo d;
    d.show();
    escolheNaLista(d.cmbCatEconom, QStringLiteral("5 "));
    EXPECT_EQ(d.cmbGrupoDesp->count(), 0);
    // With nothing to choose, the group can never be filled, so Ok stops there every time and no
    // partial code such as "5" leaks out.
    clica(d.cmdOk);
    EXPECT_EQ(dialogos.textos(), QStringList{"Por selecione um código no campo Grupo de Despesa."});
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.nCod.isEmpty());
    clica(d.cmdAjuda);
    // Help is opened exactly once, at topic 10001.
    EXPECT_EQ(ajuda.aberturas, QList<std::optional<int>>{10001});
}

TEST_F(Codigos, FuncionalAceitaQualquerPar)
{
    frmAnexo02_Codigo d;
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Selecionar código de Despesa por Função"));
    // With both lists empty only the function is reported; the sub-function gets its message on
    // the next press, once a function is chosen.
    clica(d.cmdOk);
    escolheNaLista(d.cmbFuncao, QStringLiteral("04 "));
    clica(d.cmdOk);
    EXPECT_EQ(dialogos.textos(), (QStringList{"Por selecione um código no campo Função.",
                                              "Por selecione um código no campo Sub-Função."}));
    // A sub-function of another function's range is accepted.
    escolheNaLista(d.cmbSubFuncao, QStringLiteral("301 "));
    clica(d.cmdAjuda);
    // Unlike the nature picker, this dialog opens no help from its button.
    EXPECT_TRUE(ajuda.aberturas.isEmpty());
    clica(d.cmdOk);
    // Function 04 followed by sub-function 301 gives the five characters 04301; the two parts are
    // not checked against each other.
    EXPECT_EQ(d.nCod, QStringLiteral("04301"));
}
}  // namespace
