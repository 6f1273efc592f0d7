// The Anexo 23 window as a frame: its tabs, the look of each grid, the headings that say whose
// children a tab shows, and the buttons that act on the grid in front.
#include "Anexo23DeTeste.h"

#include <QApplication>
#include <QColor>
#include <QTabBar>
#include <QTest>

namespace {

class Janela : public Anexo23DeTeste {
protected:
    void SetUp() override
    {
        Anexo23DeTeste::SetUp();
        obra(1, "201204", "Creche");
        obra(2, "201204", "Ponte");
        servico(7, 1, "201204", "Fundação");
        aditivo(3, 7);
        acompanhamento(9, 7);
        estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo23Fotos VALUES (4, 9, '201204', 'Vista', ?)"),
                                    {QByteArray("\xFF\xD8", 2)});
    }
    // The shown columns that paint row 1 in a colour of their own, as "col:#rrggbb" (a cell
    // with none reads as the plain brush's black).
    static QStringList cores(plataforma::ui::GradeNaoVinculada* g)
    {
        QStringList l;
        const teste::DirigeGrade d(g);
        for (int c = 1; c <= g->numeroColunas(); ++c) {
            if (!g->definicaoColuna(c).visivel) continue;
            const QColor fundo = d.fundo(1, c);
            if (fundo != QColor(Qt::black)) l << QStringLiteral("%1:%2").arg(c).arg(fundo.name());
        }
        return l;
    }
};

TEST_F(Janela, AbreNasObrasComOsFilhosVaziosEAjudaDoAnexo)
{
    abreJanela();
    EXPECT_EQ(j->windowTitle(), "Anexo 23 - Relatório Sobre Projetos em Execução e a Executar");
    QStringList abas;
    for (int i = 0; i < j->SSTab1->count(); ++i) abas << j->SSTab1->tabText(i);
    EXPECT_EQ(abas, (QStringList{"Obras", "Contratadas da Obra", "Aditivos do Contrato", "Acompanhamento", "Fotos "}));
    EXPECT_EQ(j->SSTab1->currentIndex(), int(frmAnexo23::AbaObras));
    EXPECT_EQ(j->GridAnexo->itemCount(), 2);
    for (auto* g : {j->GridServicos, j->GridAditivos, j->GridAcompanha, j->GridFotos}) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_GT(g->numeroColunas(), 0);
        EXPECT_EQ(g->itemCount(), 0);
    }
    EXPECT_EQ((QStringList{j->cmdOutroBim->text(), j->cmdgravar->text(), j->cmdExcluir->text(), j->cmdFechar->text(),
                           j->cmdAjuda->text()}),
              (QStringList{"&Importar do Bimestre Anterior", "&Gravar", "E&xcluir", "&Fechar", "&Ajuda"}));
    clica(j->cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, QList<std::optional<int>>{10023});
}

// Each grid, reached as a user goes down the chain: its key and name columns frozen, its
// required columns yellow (&HC0FFFF), the city the lookup fills grey; the photos none of these.
TEST_F(Janela, CadaGradeComSuasColunasFixasEObrigatoriasEmAmarelo)
{
    abreJanela();
    const struct {
        plataforma::ui::GradeNaoVinculada* grade;
        std::function<void()> abre;
        QStringList titulos;   // the shown columns, in order
        int fixas;
        QStringList cores;
    } casos[] = {
        {j->GridAnexo, [] {},
         {"Obra", "Objetivo", "Localização", "Latitude", "Longitude", "Cód Cidade", "Cidade", "Fonte(1)", "Valor(1)", "Fonte(2)",
          "Valor(2)", "Fonte(3)", "Valor(3)", "Orçamento Base", "Projetos Existentes", "Observações", "RDC"},
         3, {"3:#ffffc0", "9:#e0e0e0"}},
        {j->GridServicos, [this] { teste::DirigeGrade(j->GridAnexo).duploClique(1, 3); },
         {"Serviço", "Nº Processo Licitação", "Contratada", "CNPJ/CPF", "Nº Contrato", "Valor Contrato", "Valor Executado",
          "Valor a Executar", "Início Contrato", "Fim Contrato", "ART", "ISS", "CMA", "INSS", "Fiscal Contrato"},
         4, {"4:#ffffc0"}},
        {j->GridAditivos, [this] { teste::DirigeGrade(j->GridServicos).duploClique(1, 4); },
         {"Nº", "Data Aditivo", "Prazo", "Prazo Aditado", "Valor", "Valor Aditado", "ART", "Justificativa Técnica"},
         5, {"4:#ffffc0", "5:#ffffc0"}},
        {j->GridAcompanha, [this] { clicaAba(j->SSTab1, frmAnexo23::AbaAcompanhamento); },
         {"Data Evento", "Responsáveis Evento", "Situação do Serviço", "Justificativa"}, 4, {"4:#ffffc0"}},
        {j->GridFotos, [this] { teste::DirigeGrade(j->GridAcompanha).duploClique(1, 4); }, {"Descrição", "Foto"}, 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grade->objectName().toStdString());
        c.abre();
        ASSERT_GE(c.grade->itemCount(), 1);
        QStringList titulos;
        for (int k = 1; k <= c.grade->numeroColunas(); ++k)
            if (c.grade->definicaoColuna(k).visivel) titulos << c.grade->definicaoColuna(k).titulo;
        EXPECT_EQ(titulos, c.titulos);
        EXPECT_EQ(c.grade->colunasFixas(), c.fixas);
        EXPECT_EQ(cores(c.grade), c.cores);
    }
}

// The headings show the parent rows current when the tab was chosen; the amendments and
// follow-ups repeat the work heading of the services tab as it was last set.
TEST_F(Janela, CabecalhosDizemOPaiDeCadaAba)
{
    abreJanela();
    teste::DirigeGrade(j->GridAnexo).duploClique(1, 3);
    EXPECT_EQ(j->lblObraS->text(), "Obra : CRECHE");
    EXPECT_EQ(frmAnexo23::Tag(j->lblObraS), "1");
    clicaAba(j->SSTab1, frmAnexo23::AbaAcompanhamento);
    EXPECT_EQ((QStringList{j->lblObraA->text(), j->lblServicoAc->text(), j->lblContratadaAc->text(), j->lblLicitacaoAc->text()}),
              (QStringList{"Obra : CRECHE", "Serviço : FUNDAÇÃO", "Contratada : CONSTRUTORA SOL",
                           "Nº do Processo de Licitação : 77/2011"}));
    EXPECT_EQ(frmAnexo23::Tag(j->lblObraA), "7");
    teste::DirigeGrade(j->GridAcompanha).duploClique(1, 4);
    ASSERT_EQ(j->SSTab1->currentIndex(), int(frmAnexo23::AbaFotos));
    EXPECT_EQ(j->lblObraF->text(), "Obra : CRECHE");
    EXPECT_EQ(j->lblAcompanhamento->text(), "Acompanhamento : 10/07/2012");
    EXPECT_EQ(frmAnexo23::Tag(j->lblAcompanhamento), "9");
    EXPECT_EQ(j->GridFotos->itemCount(), 1);

    // Back on the works every child list is emptied; another work, then the follow-ups tab
    // straight away: no service is current, the work heading is still the services tab's.
    clicaAba(j->SSTab1, frmAnexo23::AbaObras);
    for (auto* g : {j->GridServicos, j->GridAditivos, j->GridAcompanha, j->GridFotos}) EXPECT_EQ(g->itemCount(), 0);
    seleciona(j->GridAnexo, 2, 3);
    clicaAba(j->SSTab1, frmAnexo23::AbaAcompanhamento);
    EXPECT_EQ(j->lblObraA->text(), "Obra : CRECHE");
    EXPECT_EQ(frmAnexo23::Tag(j->lblObraA), "");
    EXPECT_EQ(j->lblServicoAc->text(), "Serviço : ");
    EXPECT_EQ(j->GridAcompanha->itemCount(), 0);
    clicaAba(j->SSTab1, frmAnexo23::AbaFotos);
    EXPECT_EQ(j->lblObraF->text(), "Obra : PONTE");
    EXPECT_EQ(j->lblAcompanhamento->text(), "Acompanhamento : ");
    EXPECT_EQ(frmAnexo23::Tag(j->lblAcompanhamento), "");
    clicaAba(j->SSTab1, frmAnexo23::AbaServicos);
    EXPECT_EQ(j->lblObraS->text(), "Obra : PONTE");
    EXPECT_EQ(frmAnexo23::Tag(j->lblObraS), "2");
    EXPECT_EQ(j->GridServicos->itemCount(), 0);

    // The user clicking the amendments tab with no service is sent back from inside the switch,
    // which then lists that tab once.
    dialogos.limpa();
    clicaAba(j->SSTab1, frmAnexo23::AbaAditivos);
    EXPECT_EQ(dialogos.textos(), QStringList{"Selecione um serviço na aba Contratadas da Obra"});
    EXPECT_EQ(j->SSTab1->currentIndex(), int(frmAnexo23::AbaServicos));
    EXPECT_EQ(j->lblObraS->text(), "Obra : PONTE");
    EXPECT_EQ(j->GridAditivos->itemCount(), 0);
}

// What a user types goes to the grid of the tab in view: at opening (into the work's name, the
// key columns before it being hidden), and after a tab is clicked while the focus was on a
// button; the tab bar keeps the focus while the user steps through the tabs on it.
TEST_F(Janela, DigitacaoVaiParaAGradeDaAbaEmVista)
{
    abreJanela();
    ASSERT_EQ(QApplication::focusWidget(), j->GridAnexo);
    QTest::keyClicks(j->GridAnexo, QStringLiteral("Escola"));
    EXPECT_EQ(TextoCampo(j->GridAnexo->valor(3)), "Escola");
    j->GridAnexo->cancelarLinhaPendente();
    seleciona(j->GridAnexo, 1, 3);
    clica(j->cmdgravar);
    ASSERT_NE(QApplication::focusWidget(), j->GridAnexo);
    clicaAba(j->SSTab1, frmAnexo23::AbaServicos);
    ASSERT_EQ(QApplication::focusWidget(), j->GridServicos);
    teste::DirigeGrade(j->GridServicos).clicar(-1, 4);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Telhado"));
    EXPECT_EQ(TextoCampo(j->GridServicos->valor(4)), "Telhado");
    j->GridServicos->cancelarLinhaPendente();
    // From a cell of the page being left open in its editor, too.
    seleciona(j->GridServicos, 1, 4);
    teste::DirigeGrade(j->GridServicos).f2();
    clicaAba(j->SSTab1, frmAnexo23::AbaAcompanhamento);
    ASSERT_EQ(QApplication::focusWidget(), j->GridAcompanha);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10072012"));
    EXPECT_EQ(TextoCampo(j->GridAcompanha->valor(4)), "10/07/2012");
    j->GridAcompanha->cancelarLinhaPendente();

    j->SSTab1->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(j->SSTab1->tabBar(), Qt::Key_Left);
    EXPECT_EQ(j->SSTab1->currentIndex(), int(frmAnexo23::AbaAditivos));
    EXPECT_EQ(QApplication::focusWidget(), j->SSTab1->tabBar());
}

// "&Gravar" and "E&xcluir" act on the grid of the tab in front only.
TEST_F(Janela, GravarEExcluirSoNaGradeDaAbaDaFrente)
{
    abreJanela();
    digitaLinhaNova(j->GridAnexo, {{3, "Creche Nova"}}, 1);
    ASSERT_TRUE(j->GridAnexo->linhaPendente());
    clicaAba(j->SSTab1, frmAnexo23::AbaServicos);
    EXPECT_EQ(j->lblObraS->text(), "Obra : CRECHE NOVA");
    seleciona(j->GridServicos, 1, 4);
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT Obra FROM tabAnexo23Obras WHERE idObra = 1"), QStringList{"Creche"});
    EXPECT_TRUE(j->GridAnexo->linhaPendente());
    // The service has children: its own refusal shows, the work is not asked about.
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Exitem registros de Aditivos para a Contratada da Obra."});
    clicaAba(j->SSTab1, frmAnexo23::AbaObras);
    dialogos.limpa();
    grava();
    EXPECT_EQ(linhas("SELECT Obra FROM tabAnexo23Obras WHERE idObra = 1"), QStringList{"Creche Nova"});
}

}  // namespace
