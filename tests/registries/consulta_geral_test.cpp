// The generic code lookup: fixed code tables, the two legal-basis filters, sorting, hand-back.
#include "CadastroDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/frmConsultaGeral.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QPushButton>

namespace {
// The fixture fills the code tables with known rows, and each test drives the lookup as a caller
// would: set the public fields, show the window, then read selecionado.
class ConsultaGeral : public CadastroDeTeste {
protected:
    void SetUp() override
    {
        CadastroDeTeste::SetUp();
        // The two tables are emptied first so that the lists hold exactly these rows. The
        // modalities go in as 2, 1, 3, an order that neither sort direction gives, so an unsorted
        // list can be told from a sorted one.
        executa({"DELETE FROM tabAnexo13BaseLegal", "DELETE FROM tabAnexo13Modalidade",
                 "INSERT INTO tabAnexo13BaseLegal VALUES ('01', 'Lei A'), ('55', 'Lei B'), ('56', 'Lei C'), "
                 "('76', 'Lei D'), ('80', 'Lei E')",
                 "INSERT INTO tabAnexo13Modalidade VALUES ('2', 'Convite'), ('1', 'Concorrência'), ('3', 'Pregão')",
                 "INSERT INTO tabAnexo27Cargo (Codigo, Descricao, BimReferencia) VALUES ('10', 'Professor', '201203'), "
                 "('11', 'Médico', '201202')"});
    }
    // This reads the text displayed in column 1, row by row, so after a sort it follows what the
    // user sees and not the order of loading.
    static QStringList codigos(frmConsultaGeral& d)
    {
        QStringList r;
        for (int l = 1; l <= d.GridConsulta->itemCount(); ++l) r << teste::DirigeGrade(d.GridConsulta).textoExibido(l, 1);
        return r;
    }
};

TEST_F(ConsultaGeral, ListaATabelaComOFiltroPedido)
{
    struct Caso {
        const char* tabela;
        const char* bimestre;
        const char* anexo;
        QStringList esperado;
    };
    // Code 76 belongs to both legal-basis filters, and an empty anexo lists all five codes. For
    // tabAnexo27Cargo the bimester does the filtering: 10 is of 201203 and is listed, 11 is of
    // 201202 and is not.
    const QList<Caso> casos = {
        {"tabAnexo13BaseLegal", "", "13A", {"01", "55", "76"}},
        {"tabAnexo13BaseLegal", "", "13B", {"56", "76", "80"}},
        {"tabAnexo13BaseLegal", "", "", {"01", "55", "56", "76", "80"}},
        {"tabAnexo27Cargo", "201203", "", {"10"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.anexo);
        frmConsultaGeral d;
        // The fields must be set before show, because showing the window is what loads the list.
        d.tabela = QString::fromLatin1(c.tabela);
        d.bimestre = QString::fromLatin1(c.bimestre);
        d.anexo = QString::fromLatin1(c.anexo);
        d.show();
        EXPECT_EQ(codigos(d), c.esperado);
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(ConsultaGeral, FiltroValeSoParaUmaAbertura)
{
    frmConsultaGeral d;
    d.tabela = QStringLiteral("tabAnexo13BaseLegal");
    d.anexo = QStringLiteral("13A");
    d.show();
    clica(d.cmdFechar);
    // Closing clears the filter, so a later caller that sets none gets the full list.
    EXPECT_TRUE(d.anexo.isEmpty());
}

TEST_F(ConsultaGeral, TabelaForaDaListaNaoEConsultada)
{
    // The last two strings begin with a table name that is accepted. They are refused all the
    // same, so the whole string has to match a known name, not just its start.
    for (const char* t : {"tabUsuarios", "tabAnexo13BaseLegal WHERE 1=1", "tabAnexo13BaseLegal; DROP TABLE tabFonte"}) {
        SCOPED_TRACE(t);
        dialogos.limpa();
        frmConsultaGeral d;
        d.tabela = QString::fromLatin1(t);
        d.show();
        EXPECT_EQ(d.GridConsulta->itemCount(), 0);
        ASSERT_EQ(dialogos.caixas().size(), 1);
        EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro na Exibição dos Dados")));
        // With no row to choose, OK leaves the window open and hands nothing back.
        clica(d.cmdOk);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.selecionado.isEmpty());
    }
}

TEST_F(ConsultaGeral, CabecalhoOrdenaAscendenteDepoisDescendente)
{
    frmConsultaGeral d;
    d.tabela = QStringLiteral("tabAnexo13Modalidade");
    d.show();
    teste::DirigeGrade g(d.GridConsulta);
    // Before any header is clicked the rows keep the order in which they were inserted.
    EXPECT_EQ(codigos(d), (QStringList{"2", "1", "3"}));
    g.clicarCabecalho(1);
    EXPECT_EQ(codigos(d), (QStringList{"1", "2", "3"}));
    g.clicarCabecalho(1);
    EXPECT_EQ(codigos(d), (QStringList{"3", "2", "1"}));
    // Column 2 starts ascending although column 1 was left descending: the direction belongs to
    // the column clicked.
    g.clicarCabecalho(2);   // Concorrência, Convite, Pregão
    EXPECT_EQ(codigos(d), (QStringList{"1", "2", "3"}));
    g.clicarCabecalho(2);
    EXPECT_EQ(codigos(d), (QStringList{"3", "2", "1"}));
    // The choice is the row shown where the user clicked, not the row loaded there.
    g.duploClique(1, 1);
    // Row 1 now shows code 3, while the row loaded first was 2-Convite. Reading by loaded position
    // would hand back the wrong one.
    EXPECT_EQ(d.selecionado, QStringLiteral("3-Pregão"));
}

TEST_F(ConsultaGeral, EscolhaDevolveCodigoEDescricaoEFecharEsvazia)
{
    frmConsultaGeral d;
    d.tabela = QStringLiteral("tabAnexo13Modalidade");
    d.setWindowTitle(QStringLiteral("Consulta - Modalidade"));
    d.show();
    // A double click on the description column chooses the row just as one on the code does.
    teste::DirigeGrade(d.GridConsulta).duploClique(3, 2);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.selecionado, QStringLiteral("3-Pregão"));
    EXPECT_EQ(d.codigo, QStringLiteral("3"));
    EXPECT_EQ(d.descricao, QStringLiteral("Pregão"));

    frmConsultaGeral outra;
    outra.tabela = QStringLiteral("tabAnexo13Modalidade");
    // A value left from before must not survive a close, since an empty selecionado is how the
    // caller learns that nothing was chosen.
    outra.selecionado = QStringLiteral("velho");
    outra.show();
    clica(outra.cmdFechar);
    EXPECT_TRUE(outra.selecionado.isEmpty());
}

TEST_F(ConsultaGeral, MesmaJanelaMostradaDeNovoCarregaOutraTabela)
{
    frmConsultaGeral d;
    d.tabela = QStringLiteral("tabAnexo13BaseLegal");
    d.anexo = QStringLiteral("13B");
    d.setWindowTitle(QStringLiteral("Consulta - Base Legal"));
    d.show();
    teste::DirigeGrade(d.GridConsulta).duploClique(1, 1);
    // The 13B filter leaves 56, 76 and 80, so row 1 is code 56.
    ASSERT_EQ(d.selecionado, QStringLiteral("56-Lei C"));

    // The next caller sets another table, no selector and no caption: the whole new list under
    // "Consulta", no old choice.
    d.tabela = QStringLiteral("tabAnexo13Modalidade");
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Consulta"));
    EXPECT_TRUE(d.selecionado.isEmpty());
    // All three modalities appear in their loaded order, so neither the old filter nor the old
    // rows carry over to the second opening.
    EXPECT_EQ(codigos(d), (QStringList{"2", "1", "3"}));
    clica(d.cmdFechar);
    EXPECT_TRUE(d.selecionado.isEmpty());
    EXPECT_EQ(d.codigo, QStringLiteral("56"));   // kept, but meaningless without selecionado

    // With a selector again: filtered anew.
    d.tabela = QStringLiteral("tabAnexo13BaseLegal");
    d.anexo = QStringLiteral("13A");
    d.show();
    EXPECT_EQ(codigos(d), (QStringList{"01", "55", "76"}));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(ConsultaGeral, TabelaVaziaOkNaoFazNada)
{
    executa({"DELETE FROM tabAnexo13Modalidade"});
    frmConsultaGeral d;
    d.tabela = QStringLiteral("tabAnexo13Modalidade");
    d.show();
    // An accepted table without rows leaves OK with nothing to return, so the window stays open.
    clica(d.cmdOk);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.selecionado.isEmpty());
}
}  // namespace
