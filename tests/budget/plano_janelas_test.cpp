// The revenue chart choice, and the windows the menus open by name.
#include "OrcamentoDeTeste.h"
#include "annexes/budget/Anexo02.h"
#include "registries/CodigosDespesa.h"
#include "annexes/budget/JanelasOrcamento.h"
#include "annexes/budget/frmAnexo1D.h"
#include "annexes/budget/frmAnexo1R.h"
#include "annexes/budget/frmAnexo1R_Plano.h"
#include "core/Janelas.h"
#include "support/Interacao.h"

#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {
// Drives the revenue chart dialog through its buttons and reads the stored choice back from
// tabChave, then creates each budget window from its name. The fixture opens body P001 at bimester
// 201203 before each test. The dialog tests empty and refill tabChave themselves, so their results
// depend only on the rows they insert.
class Plano : public OrcamentoDeTeste {
protected:
    void SetUp() override
    {
        OrcamentoDeTeste::SetUp();
        abre(QStringLiteral("P001"), QStringLiteral("201203"));
    }
    // One entry per row of tabChave: an empty list means no row, while a row with no choice stored
    // reads as a single "".
    QStringList planos() { return linhas(QStringLiteral("SELECT PlanoContas_1R FROM tabChave")); }
};

TEST_F(Plano, OkGravaAEscolhaEmTodasAsLinhas)
{
    struct Caso {
        const char* nome;
        int linhasChave;
        QList<int> cliques;   // option buttons clicked, in order
        QStringList esperado;
    };
    // OK updates the rows that exist and adds none: two rows both become "A", no row stays no row.
    // The last option clicked wins, so 1 then 2 stores "N".
    const QList<Caso> casos = {
        {"nenhuma escolha", 1, {}, {""}},
        {"primeira", 2, {1}, {"A", "A"}},
        {"primeira e depois segunda", 1, {1, 2}, {"N"}},
        {"sem registro do órgão", 0, {2}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executa({"DELETE FROM tabChave"});
        for (int i = 0; i < c.linhasChave; ++i) executa({"INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P001')"});
        frmAnexo1R_Plano d;
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Plano de Contas do Anexo I - Receita"));
        for (int o : c.cliques) clica(o == 1 ? d.Option1 : d.Option2);
        clica(d.cmdOk);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(planos(), c.esperado);
    }
    // The boxes are not cleared between cases, so this covers all of them, including OK with no
    // row to update.
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Plano, CancelarNaoGravaEFalhaMantemAJanela)
{
    executa({"DELETE FROM tabChave", "INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P001')"});
    {
        frmAnexo1R_Plano d;
        d.show();
        clica(d.Option1);
        clica(d.cmdAjuda);
        EXPECT_EQ(ajuda.aberturas, QList<std::optional<int>>{10001});
        clica(d.cmdFechar);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(planos(), QStringList{""});
    }
    // Renaming the table makes the write on OK fail while keeping its rows; the name is put back
    // at the end.
    executa({"ALTER TABLE tabChave RENAME TO semChave"});
    frmAnexo1R_Plano d;
    d.show();
    clica(d.Option2);
    clica(d.cmdOk);
    EXPECT_TRUE(d.isVisible());
    // This counts the boxes of the whole test, so cancelling and opening the dialog must have
    // shown none.
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Critico);
    EXPECT_TRUE(dialogos.textos()[0].contains(QStringLiteral(" - ")));
    EXPECT_TRUE(dialogos.textos()[0].contains(QStringLiteral("tabChave")));
    executa({"ALTER TABLE semChave RENAME TO tabChave"});
}

TEST_F(Plano, JanelasRegistradasComOsNomesDosMenus)
{
    RegistraJanelasOrcamento();
    // The null pointer only carries the expected type into the cast. A failed ASSERT leaves just
    // this lambda, so the remaining names are still checked.
    const auto confere = [](const char* nome, auto* tipo) {
        SCOPED_TRACE(nome);
        std::unique_ptr<QWidget> w(CriaJanela(QString::fromLatin1(nome), nullptr));
        ASSERT_TRUE(w);
        EXPECT_TRUE(dynamic_cast<decltype(tipo)>(w.get()));
        EXPECT_EQ(w->objectName(), QString::fromLatin1(nome));
    };
    confere("frmAnexo1D", static_cast<frmAnexo1D*>(nullptr));
    confere("frmAnexo1R", static_cast<frmAnexo1R*>(nullptr));
    confere("frmAnexo02", static_cast<frmAnexo02*>(nullptr));
    confere("frmAnexo1D_Codigo", static_cast<frmAnexo1D_Codigo*>(nullptr));
    confere("frmAnexo02_Codigo", static_cast<frmAnexo02_Codigo*>(nullptr));
    confere("frmAnexo1R_Plano", static_cast<frmAnexo1R_Plano*>(nullptr));
}
}  // namespace
