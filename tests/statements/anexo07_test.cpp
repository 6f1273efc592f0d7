// Anexo 07, unpaid commitments by power: the five power grids and their loading, the visible
// tabs, row editing with the "A Pagar" columns, the numbering of new rows, the delete question,
// "&Gravar" and the import of the previous bimester.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/frmAnexo07.h"
#include "platform/ui/ColunaGrade.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/RecusaDeValor.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

using plataforma::ui::GradeNaoVinculada;

namespace {
class Anexo07 : public DemonstrativoDeTeste {
protected:
    void esfera(const char* valor)
    {
        executa(QStringLiteral("INSERT OR REPLACE INTO tabOrgaos (Codigo, TipoMenu, descricao, esfera) VALUES (?, 'A', 'X', ?)"),
                {estado().CodigoOrgao, QString::fromUtf8(valor)});
    }
    // A row of the table: its two "A Pagar" amounts as given.
    static void linha(const char* bim, int poder, int seq, const char* orgao, const char* inscrito = "0",
                      const char* aPagarNP = "0")
    {
        executa(QStringLiteral("INSERT INTO tabAnexo07Movimento (BimReferencia, Codigo_Poder, Seq, Orgao, "
                               "RPPInscritosExercAnt, RPPInscritosExercRef, RPPCancelados, RPPPagos, RPPAPagar, "
                               "RPNPInscritosExercAnt, RPNPInscritos, RPNPCancelados, RPNPPagos, RPNPAPagar) "
                               "VALUES (?, ?, ?, ?, ?, 0, 0, 0, ?, 0, 0, 0, 0, ?)"),
                {QString::fromLatin1(bim), poder, seq, QString::fromUtf8(orgao), reais(inscrito), reais(inscrito),
                 reais(aPagarNP)});
    }
    static QStringList doBimestre(const char* bim)
    {
        return linhas(QStringLiteral("SELECT Codigo_Poder, Seq, Orgao, RPPInscritosExercAnt, RPPAPagar, RPNPAPagar "
                                     "FROM tabAnexo07Movimento WHERE BimReferencia = ? ORDER BY Codigo_Poder, Seq"),
                      {QString::fromLatin1(bim)});
    }
    // Types a row on the grid's new-row line: the body's name and then amounts from column 4 on.
    static void digitaLinha(GradeNaoVinculada* grade, const QString& orgao, const QStringList& valores = {})
    {
        teste::DirigeGrade g(grade);
        g.clicar(-1, 3);
        g.digitar(orgao);
        for (const QString& v : valores) {
            g.tab();
            g.digitar(v);
        }
    }
    QString primeiraCaixa() const { return dialogos.caixas().isEmpty() ? QString() : dialogos.caixas().first().texto; }
};

TEST_F(Anexo07, CadaPoderMostraSoSuasLinhasDoBimestre)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    esfera("E");
    linha("201204", 2, 3, "Câmara Municipal", "10");
    linha("201204", 5, 4, "Fundo Intra", "20");
    linha("201204", 7, 5, "Poder sem catálogo", "30");
    linha("201203", 1, 6, "Bimestre anterior", "40");
    frmAnexo07 f;
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    const int esperado[frmAnexo07::Poderes] = {0, 1, 0, 0, 1};
    for (int p = 1; p <= frmAnexo07::Poderes; ++p) {
        EXPECT_EQ(f.grade(p)->itemCount(), esperado[p - 1]) << "poder " << p;
        EXPECT_EQ(f.Dados(p).linhas(), esperado[p - 1]) << "poder " << p;
    }
    EXPECT_EQ(f.SSTab1->tabText(1), QStringLiteral("Legislativo"));
    teste::DirigeGrade leg(f.GridAnexo7Legislativo);
    EXPECT_EQ(leg.textoExibido(1, 3), QStringLiteral("Câmara Municipal"));
    EXPECT_EQ(leg.textoExibido(1, 4), QStringLiteral("10,00"));
    EXPECT_EQ(teste::DirigeGrade(f.GridAnexo7RPIntraOrcamentaria).textoExibido(1, 3), QStringLiteral("Fundo Intra"));
    for (int c : {5, 10}) EXPECT_TRUE(f.GridAnexo7->definicaoColuna(c).titulo.endsWith(QStringLiteral(" 2011"))) << c;
    EXPECT_FALSE(f.GridAnexo7->definicaoColuna(1).visivel);
    EXPECT_FALSE(f.GridAnexo7->definicaoColuna(2).visivel);
}

struct CasoAbas {
    const char* esfera;   // nullptr: the body has no tabOrgaos row
    bool escondeJudiciarioEMinPublico;
    bool erroDeCarga;
};
class Anexo07Abas : public Anexo07, public ::testing::WithParamInterface<CasoAbas> {};

TEST_P(Anexo07Abas, SoOMunicipioEscondeJudiciarioEMinPublico)
{
    const CasoAbas caso = GetParam();
    abre(QStringLiteral("X901"), QStringLiteral("201204"));
    if (caso.esfera) esfera(caso.esfera);
    linha("201204", 1, 1, "Prefeitura");
    frmAnexo07 f;
    EXPECT_EQ(f.SSTab1->count(), 5);
    EXPECT_EQ(f.SSTab1->tabText(4), QStringLiteral("R.P.Intra-Orçamentárias"));
    for (int aba = 0; aba < 5; ++aba)
        EXPECT_EQ(f.SSTab1->isTabVisible(aba), !(caso.escondeJudiciarioEMinPublico && (aba == 2 || aba == 3))) << aba;
    if (caso.erroDeCarga) {
        ASSERT_EQ(dialogos.caixas().size(), 1);
        EXPECT_TRUE(primeiraCaixa().startsWith(QStringLiteral("Erro ao tentar carregar formulário.\r"))) << primeiraCaixa().toStdString();
    } else {
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    }
    // The grids were loaded before the tabs were decided.
    EXPECT_EQ(f.GridAnexo7->itemCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Esferas, Anexo07Abas,
                         ::testing::Values(CasoAbas{"M", true, false}, CasoAbas{"E", false, false},
                                           CasoAbas{"m", false, false}, CasoAbas{"", false, false},
                                           CasoAbas{nullptr, false, true}),
                         [](const auto& info) {
                             const char* e = info.param.esfera;
                             if (!e) return std::string("SemOrgao");
                             if (!*e) return std::string("Vazia");
                             return std::string(e) == "m" ? std::string("MMinusculo") : std::string(e);
                         });

TEST_F(Anexo07, ValoresDigitadosCalculamOsAPagarEANovaLinhaTomaOMaiorSeqMaisUm)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    linha("201202", 3, 57, "Outro bimestre");
    frmAnexo07 f;
    mostra(f);
    f.SSTab1->setCurrentIndex(1);
    // "." typed in an amount gives the decimal comma.
    digitaLinha(f.GridAnexo7Legislativo, QStringLiteral("Câmara"),
                {QStringLiteral("100.5"), QStringLiteral("50"), QStringLiteral("10"), QStringLiteral("20"),
                 QStringLiteral("300"), QStringLiteral("25"), QStringLiteral("75"), QStringLiteral("100")});
    teste::DirigeGrade g(f.GridAnexo7Legislativo);
    g.clicar(-1, 3);   // the last amount is taken as the cursor leaves it
    EXPECT_EQ(g.textoExibido(-1, 4), QStringLiteral("100,50"));
    EXPECT_EQ(g.textoExibido(-1, 8), QStringLiteral("120,50"));
    EXPECT_EQ(g.textoExibido(-1, 9), QStringLiteral("300,00"));
    EXPECT_EQ(g.textoExibido(-1, 13), QStringLiteral("150,00"));
    clica(f.cmdgravar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(doBimestre("201204"), QStringList{"2|58|Câmara|100,5|120,5|150"});
    ASSERT_EQ(f.Dados(2).linhas(), 1);
    EXPECT_EQ(f.Dados(2).inteiro(1, 1), 58);
    EXPECT_EQ(f.GridAnexo7Legislativo->itemCount(), 1);

    // A change of a stored amount recomputes and rewrites the row; the name is not reformatted.
    g.clicar(1, 6);
    g.digitar(QStringLiteral("60"));
    g.clicar(1, 3);
    g.digitar(QStringLiteral("Câmara Municipal"));
    ASSERT_TRUE(f.GridAnexo7Legislativo->gravarLinhaPendente());
    EXPECT_EQ(doBimestre("201204"), QStringList{"2|58|Câmara Municipal|100,5|70,5|150"});
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// The two "A Pagar" columns are computed: painted grey, passed over by Tab, and a key typed on
// them is dropped.
TEST_F(Anexo07, ColunasAPagarCinzaEPuladasPeloTeclado)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    linha("201204", 1, 1, "Secretaria", "100", "30");
    frmAnexo07 f;
    f.show();
    teste::DirigeGrade g(f.GridAnexo7);
    const QColor cinza = plataforma::ui::CorSomenteExibicao;
    for (int c : {8, 13}) EXPECT_EQ(g.fundo(1, c), cinza) << "coluna " << c;
    for (int c : {3, 4, 7, 9, 12}) EXPECT_NE(g.fundo(1, c), cinza) << "coluna " << c;
    g.clicar(1, 7);
    g.tab();
    EXPECT_EQ(f.GridAnexo7->coluna(), 9);
    g.clicar(1, 8);
    g.digitar(QStringLiteral("5"));
    EXPECT_FALSE(f.GridAnexo7->linhaPendente());
    EXPECT_EQ(g.textoExibido(1, 8), QStringLiteral("100,00"));
}

TEST_F(Anexo07, SeqQueNaoCabeEm16BitsNaoGravaNada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    linha("201201", 1, 32767, "Último");
    frmAnexo07 f;
    mostra(f);
    digitaLinha(f.GridAnexo7, QStringLiteral("Secretaria"), {QStringLiteral("10")});
    EXPECT_FALSE(f.GridAnexo7->gravarLinhaPendente());
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(primeiraCaixa().startsWith(QStringLiteral("Erro na Inclusão dados no Anexo\r"))) << primeiraCaixa().toStdString();
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Mensagem do Sistema"));
    EXPECT_TRUE(doBimestre("201204").isEmpty());
    EXPECT_EQ(f.GridAnexo7->itemCount(), 0);
    EXPECT_EQ(f.Dados(1).linhas(), f.GridAnexo7->itemCount());
}

TEST_F(Anexo07, ValorColadoQueNaoEDinheiroRecusaAInclusaoENomeComApostrofoFicaComoDigitado)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo07 f;
    mostra(f);
    teste::DirigeGrade g(f.GridAnexo7);
    g.clicar(-1, 3);
    g.digitar(QStringLiteral("Câmara D'Oeste"));   // the apostrophe key types nothing
    colaNaCelula(f.GridAnexo7, -1, 4, QStringLiteral("12,3,4"));
    g.tab();
    dialogos.limpa();   // the sums' conversion box
    EXPECT_FALSE(f.GridAnexo7->gravarLinhaPendente());
    ASSERT_FALSE(dialogos.caixas().isEmpty());
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().last(), QStringLiteral("12,3,4")));
    EXPECT_TRUE(doBimestre("201204").isEmpty());
    EXPECT_EQ(f.Dados(1).linhas(), 0);

    // Put right, the row is stored; a pasted apostrophe stays as it was pasted.
    colaNaCelula(f.GridAnexo7, -1, 4, QStringLiteral("12,34"));
    g.clicar(-1, 3);
    g.f2();
    g.colar(QStringLiteral(" D'Oeste"));
    dialogos.limpa();
    EXPECT_TRUE(f.GridAnexo7->gravarLinhaPendente()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(doBimestre("201204"), QStringList{"1|1|Câmara DOeste D'Oeste|12,34|12,34|0"});
}

TEST_F(Anexo07, AlterarEExcluirNumPoderNaoTocaOMesmoSeqDeOutroPoder)
{
    abre(QStringLiteral("E001"), QStringLiteral("201204"));
    esfera("E");
    linha("201204", 1, 9, "Governo", "1");
    linha("201204", 3, 9, "Tribunal", "2");
    linha("201204", 3, 10, "Vara", "3");
    linha("201203", 3, 9, "Tribunal antigo", "4");
    frmAnexo07 f;
    mostra(f);
    teste::DirigeGrade(f.GridAnexo7).clicar(1, 3);
    f.SSTab1->setCurrentIndex(2);
    teste::DirigeGrade g(f.GridAnexo7Judiciario);
    g.clicar(1, 4);
    g.digitar(QStringLiteral("5"));
    ASSERT_TRUE(f.GridAnexo7Judiciario->gravarLinhaPendente());
    EXPECT_EQ(doBimestre("201204"), (QStringList{"1|9|Governo|1|1|0", "3|9|Tribunal|5|5|0", "3|10|Vara|3|3|0"}));
    EXPECT_EQ(doBimestre("201203"), QStringList{"3|9|Tribunal antigo|4|4|0"});

    // Both rows selected: the question comes once per row; No keeps the first, Yes removes the second.
    dialogos.nao().sim();
    g.clicarSeletor(1);
    g.clicarSeletor(2, Qt::ShiftModifier);
    clica(f.cmdExcluir);
    ASSERT_EQ(dialogos.caixas().size(), 2);
    for (const auto& c : dialogos.caixas()) {
        EXPECT_EQ(c.texto, QStringLiteral("Confirma a exclusão do Resto a Pagar ?"));
        EXPECT_EQ(c.titulo, QStringLiteral("Tuvo"));
        EXPECT_EQ(c.botoes, (QStringList{"Sim", "Não"}));
    }
    EXPECT_EQ(doBimestre("201204"), (QStringList{"1|9|Governo|1|1|0", "3|9|Tribunal|5|5|0"}));
    EXPECT_EQ(doBimestre("201203"), QStringList{"3|9|Tribunal antigo|4|4|0"});
    EXPECT_EQ(f.GridAnexo7Judiciario->itemCount(), 1);
    EXPECT_EQ(f.Dados(3).linhas(), 1);
    EXPECT_EQ(f.Dados(3).texto(1, 2), QStringLiteral("Tribunal"));
    // "Governo", current and selected on a tab not in view, is not asked for.
    EXPECT_EQ(f.GridAnexo7->itemCount(), 1);
}

TEST_F(Anexo07, GravarExigeONomeNaLinhaAtualDaAbaAtual)
{
    abre(QStringLiteral("E001"), QStringLiteral("201204"));
    esfera("E");
    frmAnexo07 f;
    mostra(f);
    // A complete pending row on "Executivo" is not committed when the current tab's row lacks a name.
    digitaLinha(f.GridAnexo7, QStringLiteral("Secretaria"), {QStringLiteral("10")});
    f.SSTab1->setCurrentIndex(3);
    teste::DirigeGrade mp(f.GridAnexo7MinPublico);
    mp.clicar(-1, 4);
    mp.digitar(QStringLiteral("7"));
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().first().texto, QStringLiteral("Informe algum Orgão"));
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(dialogos.caixas().first().botoes, QStringList{"OK"});
    EXPECT_TRUE(doBimestre("201204").isEmpty());
    EXPECT_TRUE(f.GridAnexo7->linhaPendente());

    // Named, every grid commits its pending row.
    dialogos.limpa();
    mp.clicar(-1, 3);
    mp.digitar(QStringLiteral("Promotoria"));
    clica(f.cmdgravar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(doBimestre("201204"), (QStringList{"1|1|Secretaria|10|10|0", "4|2|Promotoria|7|7|0"}));

    // On the empty new-row line of a tab, "&Gravar" asks for the body too, and the complete
    // pending row of another tab stays pending.
    for (int aba : {3, 1}) {
        SCOPED_TRACE(aba);
        dialogos.limpa();
        f.SSTab1->setCurrentIndex(0);
        digitaLinha(f.GridAnexo7, QStringLiteral("Fundo"), {QStringLiteral("3")});
        f.SSTab1->setCurrentIndex(aba);
        teste::DirigeGrade(f.grade(aba + 1)).clicar(-1, 4);
        clica(f.cmdgravar);
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_EQ(dialogos.caixas().first().texto, QStringLiteral("Informe algum Orgão"));
        EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Tuvo"));
        EXPECT_EQ(dialogos.caixas().first().icone, plataforma::Icone::Nenhum);
        EXPECT_EQ(dialogos.caixas().first().botoes, QStringList{"OK"});
        EXPECT_EQ(doBimestre("201204").size(), 2);
        EXPECT_TRUE(f.GridAnexo7->linhaPendente());
    }
}

// A window just opened on an empty bimester: "&Gravar" on the empty Legislativo tab, with
// nothing typed anywhere, says the body is missing.
TEST_F(Anexo07, GravarNaAbaVaziaPedeOOrgao)
{
    abre(QStringLiteral("E001"), QStringLiteral("201204"));
    esfera("E");
    frmAnexo07 f;
    mostra(f);
    f.SSTab1->setCurrentIndex(1);
    clica(f.cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe algum Orgão"});
    EXPECT_TRUE(doBimestre("201204").isEmpty());
}

TEST_F(Anexo07, AJanelaGuardaOBimestreQueCarregouMesmoSeOEstadoMudar)
{
    abre(QStringLiteral("E001"), QStringLiteral("201204"));
    esfera("E");
    linha("201203", 2, 1, "Anterior", "5");
    frmAnexo07 f;
    mostra(f);
    // The working state moves on; the window still writes and imports into 201204.
    estado().BimReferencia = QStringLiteral("201205");
    digitaLinha(f.GridAnexo7, QStringLiteral("Secretaria"), {QStringLiteral("10")});
    ASSERT_TRUE(f.GridAnexo7->gravarLinhaPendente());
    dialogos.sim();
    clica(f.cmdImportar);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Importação realizada com Sucesso."));
    EXPECT_EQ(doBimestre("201204"), QStringList{"2|1|Anterior|5|5|0"});
    EXPECT_TRUE(doBimestre("201205").isEmpty());
    EXPECT_EQ(doBimestre("201203"), QStringList{"2|1|Anterior|5|5|0"});
}

// Closing the window with a pending row runs the same row checks as "&Gravar": a row without
// its body is refused, nothing is stored, and the window stays open.
TEST_F(Anexo07, FecharComLinhaSemOrgaoRecusaENaoGravaNada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo07 f;
    mostra(f);
    teste::DirigeGrade g(f.GridAnexo7);
    g.clicar(-1, 4);
    g.digitar(QStringLiteral("10"));
    g.tab();
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(dialogos.caixas().first().texto, QStringLiteral("Informe algum Orgão"));
    EXPECT_TRUE(doBimestre("201204").isEmpty());
    EXPECT_TRUE(f.GridAnexo7->linhaPendente());

    // Named, the row is stored as the window closes.
    dialogos.limpa();
    g.clicar(-1, 3);
    g.digitar(QStringLiteral("Secretaria"));
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(doBimestre("201204"), QStringList{"1|1|Secretaria|10|10|0"});
}

// Closing stores the pending rows of the powers page by page, from the page shown longest ago to
// the one in view, each page shown while its row is stored. Each new row takes the largest Seq
// plus one, so the order shows in the Seqs; a refused row stops the pages after it, whose rows
// stay pending.
TEST_F(Anexo07, FecharGravaAsLinhasPendentesDaAbaVistaHaMaisTempoAteADaVista)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo07 f;
    mostra(f);
    f.SSTab1->setCurrentIndex(4);
    digitaLinha(f.GridAnexo7RPIntraOrcamentaria, QStringLiteral("Fundo"), {QStringLiteral("3")});
    f.SSTab1->setCurrentIndex(1);
    digitaLinha(f.GridAnexo7Legislativo, QStringLiteral("Câmara"), {QStringLiteral("2")});
    f.SSTab1->setCurrentIndex(0);
    teste::DirigeGrade g(f.GridAnexo7);
    g.clicar(-1, 4);
    g.digitar(QStringLiteral("1"));
    g.tab();
    for (auto* grade : {f.GridAnexo7, f.GridAnexo7Legislativo, f.GridAnexo7RPIntraOrcamentaria})
        ASSERT_TRUE(grade->linhaPendente()) << grade->objectName().toStdString();
    // Shown last: Intra-Orçamentárias, Executivo, then Legislativo in view. The Executivo row
    // has no body: the Intra-Orçamentárias row is stored, the Legislativo one waits.
    f.SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(f.close());
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(dialogos.caixas().first().texto, QStringLiteral("Informe algum Orgão"));
    EXPECT_EQ(f.SSTab1->currentIndex(), 0) << "the refused row's page is shown";
    EXPECT_EQ(doBimestre("201204"), QStringList{"5|1|Fundo|3|3|0"});
    EXPECT_TRUE(f.GridAnexo7Legislativo->linhaPendente());

    // Shown last now: Legislativo, Executivo, then Intra-Orçamentárias in view.
    dialogos.limpa();
    g.clicar(-1, 3);
    g.digitar(QStringLiteral("Secretaria"));
    f.SSTab1->setCurrentIndex(4);
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(doBimestre("201204"), (QStringList{"1|3|Secretaria|1|1|0", "2|2|Câmara|2|2|0", "5|1|Fundo|3|3|0"}));
}

class Anexo07Importacao : public Anexo07 {
protected:
    void SetUp() override
    {
        Anexo07::SetUp();
        abre(QStringLiteral("E001"), QStringLiteral("201205"));
        esfera("E");
    }
    static const QString& pergunta()
    {
        static const QString t = QStringLiteral("Todas os atuais Demostrativos de Resto à Pagar serão substituidas pelas "
                                                "do Bimestre Anterior.\rDeseja Continuar ?");
        return t;
    }
};

TEST_F(Anexo07Importacao, SimSubstituiOBimestrePelasLinhasDoUltimoBimestreAnteriorComSeusSeq)
{
    linha("201201", 2, 1, "Muito antigo");
    linha("201202", 4, 12, "Promotoria", "7,5", "3");
    linha("201202", 1, 12, "Câmara D'Oeste", "100", "40,25");
    linha("201205", 1, 30, "Atual", "1");
    linha("201206", 1, 31, "Depois", "1");
    frmAnexo07 f;
    mostra(f);
    dialogos.sim();
    clica(f.cmdImportar);
    ASSERT_EQ(dialogos.caixas().size(), 2) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(dialogos.caixas()[0].texto, pergunta());
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Pergunta);
    EXPECT_EQ(dialogos.caixas()[1].texto, QStringLiteral("Importação realizada com Sucesso."));
    EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Mensagem do Sistema"));
    const QStringList copia{"1|12|Câmara D'Oeste|100|100|40,25", "4|12|Promotoria|7,5|7,5|3"};
    EXPECT_EQ(doBimestre("201205"), copia);
    EXPECT_EQ(doBimestre("201202"), copia);
    EXPECT_EQ(doBimestre("201206"), QStringList{"1|31|Depois|1|1|0"});
    EXPECT_EQ(f.GridAnexo7->itemCount(), 1);
    EXPECT_EQ(f.GridAnexo7MinPublico->itemCount(), 1);
    EXPECT_EQ(f.GridAnexo7Legislativo->itemCount(), 0);
    EXPECT_EQ(teste::DirigeGrade(f.GridAnexo7).textoExibido(1, 3), QStringLiteral("Câmara D'Oeste"));

    // A row added next takes the largest Seq of the whole table plus one.
    digitaLinha(f.GridAnexo7Legislativo, QStringLiteral("Câmara"));
    dialogos.limpa();
    ASSERT_TRUE(f.GridAnexo7Legislativo->gravarLinhaPendente());
    EXPECT_EQ(linhas(QStringLiteral("SELECT Seq FROM tabAnexo07Movimento WHERE BimReferencia = '201205' AND Codigo_Poder = 2")),
              QStringList{"32"});
}

TEST_F(Anexo07Importacao, NaoDeixaTudoComoEstava)
{
    linha("201202", 1, 12, "Origem");
    linha("201205", 2, 30, "Atual", "1");
    frmAnexo07 f;
    mostra(f);
    dialogos.nao();
    clica(f.cmdImportar);
    EXPECT_EQ(dialogos.textos(), QStringList{pergunta()});
    EXPECT_EQ(doBimestre("201205"), QStringList{"2|30|Atual|1|1|0"});
}

TEST_F(Anexo07Importacao, GradesVaziasCopiamSemPerguntar)
{
    linha("201204", 5, 3, "Intra", "9");
    frmAnexo07 f;
    mostra(f);
    clica(f.cmdImportar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Importação realizada com Sucesso."});
    EXPECT_EQ(doBimestre("201205"), QStringList{"5|3|Intra|9|9|0"});
    EXPECT_EQ(f.GridAnexo7RPIntraOrcamentaria->itemCount(), 1);
}

TEST_F(Anexo07Importacao, SemBimestreAnteriorAvisaENadaMuda)
{
    linha("201205", 2, 30, "Atual", "1");
    frmAnexo07 f;
    mostra(f);
    clica(f.cmdImportar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Não há Registro de Demostrativos de Resto à Pagar no Bimestre Anterior."});
    EXPECT_EQ(doBimestre("201205"), QStringList{"2|30|Atual|1|1|0"});
}

TEST_F(Anexo07Importacao, FalhaNaSegundaInclusaoDeixaOBimestreComoEstava)
{
    linha("201111", 1, 1, "A");
    linha("201202", 1, 1, "B");
    linha("201202", 2, 2, "C");
    linha("201205", 3, 30, "Atual", "1");
    // The second row copied into the open bimester fails.
    executa(QStringLiteral("CREATE TRIGGER falha07 BEFORE INSERT ON tabAnexo07Movimento "
                           "WHEN NEW.BimReferencia = '201205' AND NEW.Codigo_Poder = 2 "
                           "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"));
    frmAnexo07 f;
    mostra(f);
    dialogos.sim();
    clica(f.cmdImportar);
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_TRUE(dialogos.caixas()[1].texto.startsWith(QStringLiteral("Erro ao tentar Importar Dados.\r")))
        << dialogos.caixas()[1].texto.toStdString();
    EXPECT_EQ(doBimestre("201205"), QStringList{"3|30|Atual|1|1|0"});
    EXPECT_EQ(f.GridAnexo7Judiciario->itemCount(), 1);
}
}  // namespace
