// The fiscal target lists (Anexos 35 and 37): each row written as it is committed, keys as each
// table numbers them, the cells a row needs, deletion of exactly the rows selected.
#include "annexes/targets/frmAnexo35.h"
#include "annexes/targets/frmAnexo37.h"
#include "fiscal/FiscalDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/SelecaoDeLinhas.h"

namespace {

class MetasEmLinhas : public FiscalDeTeste {
protected:
    void SetUp() override { abre(QStringLiteral("P001"), QStringLiteral("201204")); }
    // A new row typed cell by cell from column `primeira`, Tab after each; the Tab after the
    // last cell of the row commits it.
    static void novaLinha(plataforma::ui::GradeNaoVinculada* grade, int primeira, const QStringList& celulas)
    {
        teste::DirigeGrade g(grade);
        g.clicar(-1, primeira);
        for (const QString& c : celulas) {
            if (!c.isEmpty()) {
                g.f2();
                for (int i = 0; i < 8; ++i) g.tecla(Qt::Key_Backspace);
                g.digitar(c);
            }
            g.tab();
        }
    }
    static QStringList anexo35()
    {
        return linhas(QStringLiteral("SELECT ID, BIMREFERENCIA, TRIBUTO, MODALIDADE, SETOR, V2007, V2008, V2009, Compensacao "
                                     "FROM tabAnexo35Movimento ORDER BY ID"));
    }
    static QStringList anexo37()
    {
        return linhas(QStringLiteral("SELECT id, bimreferencia, riscos, valor1, Providencias, valor2 FROM tabAnexo37Movimento "
                                     "ORDER BY id"));
    }
};

TEST_F(MetasEmLinhas, Anexo35ChaveDaTabelaInteiraCamposExigidosEAnosDasColunas)
{
    banco().executa(QStringLiteral("INSERT INTO tabAnexo35Movimento VALUES (7, '201202', 'PROG', 'IPTU', 'Isenção', 10000, 20000, 30000, 0)"));
    frmAnexo35 f;
    mostra(f);
    EXPECT_EQ(f.GridAnexo->itemCount(), 0) << "outro bimestre não aparece";
    QStringList titulos;
    for (int c = 4; c <= 7; ++c) titulos << f.GridAnexo->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Ren.Rec.Prevista 2013", "Ren.Rec.Prevista 2014", "Ren.Rec.Prevista 2015", "Compensação"}));

    // Tax and compensation may stay empty; the amounts start at 0,00; the apostrophe never gets in.
    novaLinha(f.GridAnexo, 3, {"Remissão", "Setor d'água", "1500.5"});
    teste::DirigeGrade g(f.GridAnexo);
    if (f.GridAnexo->linhaPendente()) ASSERT_TRUE(f.GridAnexo->gravarLinhaPendente()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(anexo35(), (QStringList{"7|201202|IPTU|Isenção|PROG|1|2|3|0", "8|201204||Remissão|Setor dágua|1500,5|0|0|0"}));
    EXPECT_EQ(g.textoExibido(1, 1), QStringLiteral("8"));

    // An amount emptied: refused, nothing stored.
    novaLinha(f.GridAnexo, 3, {"Anistia", "Comércio"});
    g.clicar(-1, 6);
    g.f2();
    for (int i = 0; i < 6; ++i) g.tecla(Qt::Key_Backspace);
    EXPECT_FALSE(f.GridAnexo->gravarLinhaPendente());
    EXPECT_EQ(dialogos.textos(), QStringList{"Preencha Todos os Campos."});
    EXPECT_EQ(anexo35().size(), 2);
    f.GridAnexo->cancelarLinhaPendente();
    dialogos.limpa();

    // Changing a stored row's sector updates that row.
    g.clicar(1, 4);
    g.f2();
    for (int i = 0; i < 12; ++i) g.tecla(Qt::Key_Backspace);
    g.digitar(QStringLiteral("Indústria"));
    clica(f.cmdgravar);
    EXPECT_EQ(anexo35().at(1), QStringLiteral("8|201204||Remissão|Indústria|1500,5|0|0|0"));
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10035}));
}

TEST_F(MetasEmLinhas, Anexo35ChaveAlemDe32767NaoGrava)
{
    banco().executa(QStringLiteral("INSERT INTO tabAnexo35Movimento VALUES (32767, '201201', 'S', 'T', 'M', 0, 0, 0, 0)"));
    frmAnexo35 f;
    mostra(f);
    novaLinha(f.GridAnexo, 3, {"Remissão", "Setor"});
    if (f.GridAnexo->linhaPendente()) f.GridAnexo->gravarLinhaPendente();
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(QStringLiteral("Erro na Inclusão dados no Anexo"))) << dialogos.textos().at(0).toStdString();
    EXPECT_EQ(anexo35().size(), 1);
}

TEST_F(MetasEmLinhas, Anexo37GuardaALinhaVaziaComAChaveDoBancoEExcluiAsSelecionadas)
{
    frmAnexo37 f;
    mostra(f);
    // A row is stored with what it holds (texts left empty, amounts at 0,00); the key the
    // database gave shows in the row.
    teste::DirigeGrade g(f.GridAnexo);
    g.clicar(-1, 3);
    g.digitar(QStringLiteral("Frustração"));
    clica(f.cmdgravar);
    novaLinha(f.GridAnexo, 3, {"Demandas", "250", "Reserva", "100"});
    novaLinha(f.GridAnexo, 3, {"Demandas", "250", "Reserva", "100"});
    if (f.GridAnexo->linhaPendente()) ASSERT_TRUE(f.GridAnexo->gravarLinhaPendente());
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(anexo37(), (QStringList{"1|201204|Frustração|0||0", "2|201204|Demandas|250|Reserva|100", "3|201204|Demandas|250|Reserva|100"}));
    EXPECT_EQ(g.textoExibido(2, 1), QStringLiteral("2"));

    // Changing the new row updates that row only.
    g.clicar(3, 4);
    g.f2();
    for (int i = 0; i < 8; ++i) g.tecla(Qt::Key_Backspace);
    g.digitar(QStringLiteral("75"));
    clica(f.cmdgravar);
    EXPECT_EQ(anexo37().at(2), QStringLiteral("3|201204|Demandas|75|Reserva|100"));
    EXPECT_EQ(anexo37().at(1), QStringLiteral("2|201204|Demandas|250|Reserva|100"));

    // No keeps the rows; yes to both deletes exactly the two selected.
    dialogos.nao();
    g.clicarSeletor(1);
    clica(f.cmdExcluir);
    EXPECT_EQ(anexo37().size(), 3);
    dialogos.limpa();
    dialogos.sim().sim();
    teste::selecionaLinhas(g, {1, 3});
    clica(f.cmdExcluir);
    EXPECT_EQ(dialogos.textos(), (QStringList{"Confirma a Exclusão da Linha ?", "Confirma a Exclusão da Linha ?"}));
    EXPECT_EQ(anexo37(), QStringList{"2|201204|Demandas|250|Reserva|100"});
    EXPECT_EQ(f.GridAnexo->itemCount(), 1);
}

TEST_F(MetasEmLinhas, TextoAlemDoLimiteNaoEntraECinzaSoParaOrgaoP)
{
    for (const char* orgao : {"P001", "C001"}) {
        if (orgao[0] == 'C') abre(QString::fromLatin1(orgao), QStringLiteral("201204"));
        frmAnexo37 f;
        mostra(f);
        novaLinha(f.GridAnexo, 3, {"RISCO COM MAIS DE QUINZE", "1"});
        if (f.GridAnexo->linhaPendente()) ASSERT_TRUE(f.GridAnexo->gravarLinhaPendente());
        EXPECT_EQ(anexo37().last().section(u'|', 2, 2), QStringLiteral("RISCO COM MAIS ")) << orgao;
        teste::DirigeGrade g(f.GridAnexo);
        g.pintar();
        const QColor fundo =
            f.GridAnexo->model()->data(f.GridAnexo->model()->index(0, 2), Qt::BackgroundRole).value<QBrush>().color();
        EXPECT_EQ(fundo == QColor(0xE0, 0xE0, 0xE0), orgao[0] == 'P') << orgao;
    }
}

}  // namespace
