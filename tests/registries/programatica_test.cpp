// Programmes and their projects, per bimester.
#include "CadastroDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/FrmClassProgramatica.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {
// The window has two grids, programmes on the first tab and projects on the second. The selected
// programme links them, and it is kept in estado(), not in the window.
class Programatica : public CadastroDeTeste {
protected:
    void SetUp() override
    {
        CadastroDeTeste::SetUp();
        // The selection outlives the windows, so it is cleared before and after each test.
        // Otherwise a programme chosen in one test would still be selected in the next, and the
        // refusal without a programme could not be tested.
        estado().ProgramaSelecionado.clear();
    }
    void TearDown() override
    {
        estado().ProgramaSelecionado.clear();
        CadastroDeTeste::TearDown();
    }
    QStringList programas(const char* b = "201203")
    {
        return linhas(QStringLiteral("SELECT Programa || '=' || Descricao FROM tabPrograma WHERE bimreferencia = '%1' "
                                     "ORDER BY Programa")
                          .arg(QLatin1String(b)));
    }
    // The programme comes first in each string, so a project stored under the wrong programme
    // shows up as a difference.
    QStringList projetos(const char* b = "201203")
    {
        return linhas(QStringLiteral("SELECT Programa || '/' || Projeto || '=' || Descricao FROM tabProjeto "
                                     "WHERE bimreferencia = '%1' ORDER BY Programa, Projeto")
                          .arg(QLatin1String(b)));
    }
    // Each grid has its own save button, cmdgravar for programmes and Command4 for projects, so
    // the two must be passed as a matching pair. Row -1 is the new-row line.
    static void novaLinha(plataforma::ui::GradeNaoVinculada* grade, QPushButton* gravar, const QString& codigo,
                          const QString& descricao)
    {
        teste::DirigeGrade g(grade);
        g.clicar(-1, 1);
        g.digitar(codigo);
        g.tab();
        g.digitar(descricao);
        clica(gravar);
    }
};

TEST_F(Programatica, ProgramaNovoEProjetosDoProgramaClicado)
{
    // In tabProjeto the project code comes before its programme: 2001 is the project and 0010 the
    // programme. Programme 0020 is inserted first so that finding 0010 on row 1 shows that the
    // grid sorts by code.
    executa({"INSERT INTO tabPrograma VALUES ('201203', '0020', 'Educação'), ('201203', '0010', 'Saúde')",
             "INSERT INTO tabProjeto VALUES ('201203', '2001', '0010', 'Posto'), ('201202', '2002', '0010', 'Antigo')"});
    FrmClassProgramatica f;
    f.show();
    teste::DirigeGrade g(f.GridAnexo);
    EXPECT_EQ(g.textoExibido(1, 1), QStringLiteral("0010"));
    g.duploClique(1, 1);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(f.lblPrograma->text(), QStringLiteral("0010  -  Saúde"));
    // Project 2002 belongs to the same programme but to 201202, so it is not listed.
    EXPECT_EQ(f.GridProjeto->itemCount(), 1);
    // The letter is dropped and the project is stored as 3003.
    novaLinha(f.GridProjeto, f.Command4, QStringLiteral("3x003"), QStringLiteral("Hospital"));
    EXPECT_EQ(projetos(), (QStringList{"0010/2001=Posto", "0010/3003=Hospital"}));

    // Back on tab 0 the project grid empties; the selection outlives the window.
    f.SSTab1->setCurrentIndex(0);
    EXPECT_EQ(f.GridProjeto->itemCount(), 0);
    f.close();
    FrmClassProgramatica outra;
    outra.show();
    // No programme is clicked in this second window. The new project still goes under 0010,
    // because the selection is read from the shared state.
    outra.SSTab1->setCurrentIndex(1);
    novaLinha(outra.GridProjeto, outra.Command4, QStringLiteral("4004"), QStringLiteral("Clínica"));
    EXPECT_TRUE(projetos().contains(QStringLiteral("0010/4004=Clínica")));
}

TEST_F(Programatica, ProjetoSemProgramaSelecionadoRecusa)
{
    FrmClassProgramatica f;
    f.show();
    // The project tab opens even without a programme; it is the new project that gets refused.
    f.SSTab1->setCurrentIndex(1);
    novaLinha(f.GridProjeto, f.Command4, QStringLiteral("1"), QStringLiteral("Solto"));
    EXPECT_EQ(dialogos.textos(), QStringList{"É preciso selecionar um Programa primeiro."});
    EXPECT_TRUE(projetos().isEmpty());
}

// Both grids show a code of at most 10 characters and a description of at most 255, with the
// captions and widths of the form; a longer code typed is cut, and what is stored is what shows.
TEST_F(Programatica, ColunasDasDuasGradesEOCodigoCortadoNoTamanho)
{
    FrmClassProgramatica f;
    f.show();
    const struct {
        plataforma::ui::GradeNaoVinculada* grade;
        int coluna;
        const char* titulo;
        int largura, tamanho;
    } casos[] = {
        {f.GridAnexo, 1, "Programa", 700, 10},
        {f.GridAnexo, 2, "Descrição", 8000, 255},
        {f.GridProjeto, 1, "Projeto", 700, 10},
        {f.GridProjeto, 2, "Descrição", 8000, 255},
    };
    for (const auto& c : casos) {
        const auto& d = c.grade->definicaoColuna(c.coluna);
        // Both grids have a second column called Descrição, so the failure message needs the
        // grid's name as well as the column number.
        const std::string onde = c.grade->objectName().toStdString() + " " + std::to_string(c.coluna);
        EXPECT_EQ(c.grade->numeroColunas(), 2) << onde;
        EXPECT_EQ(d.titulo, QString::fromUtf8(c.titulo)) << onde;
        EXPECT_EQ(d.larguraTwips, c.largura) << onde;
        EXPECT_EQ(d.tamanhoMaximo, c.tamanho) << onde;
        EXPECT_TRUE(d.visivel) << onde;
    }
    // Twelve digits are typed and the first ten are kept.
    novaLinha(f.GridAnexo, f.cmdgravar, QStringLiteral("123456789012"), QStringLiteral("Longo"));
    EXPECT_EQ(programas(), QStringList{"1234567890=Longo"});
    teste::DirigeGrade g(f.GridAnexo);
    g.duploClique(1, 1);
    // The project below needs a selected programme, so there is no point in going on if the double
    // click did not open the tab.
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);
    novaLinha(f.GridProjeto, f.Command4, QStringLiteral("98765432109"), QStringLiteral("Projeto longo"));
    // The project goes under 1234567890, the code as it was cut and stored, not the twelve digits
    // typed.
    EXPECT_EQ(projetos(), QStringList{"1234567890/9876543210=Projeto longo"});
}

// The row's checks run when the row is committed: typing the code and then the description
// brings no box (a box there took the focus and the first word typed after it), and a saved
// row is never its own duplicate.
TEST_F(Programatica, ChecagensDoProgramaSoAoGravarALinha)
{
    executa({"INSERT INTO tabPrograma VALUES ('201203', '0010', 'Saúde')"});
    FrmClassProgramatica f;
    f.show();
    teste::DirigeGrade g(f.GridAnexo);
    g.clicar(-1, 1);
    // The letter is dropped, so the code becomes 01.
    g.digitar(QStringLiteral("0a1"));
    g.tab();
    // Leaving the code cell brings no box here, unlike in the registry of sources, which warns at
    // this point about a repeated code.
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    g.digitar(QStringLiteral("Obras Públicas"));
    g.tab();   // past the last column: the row is committed
    EXPECT_EQ(programas(), (QStringList{"0010=Saúde", "01=Obras Públicas"}));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();

    // A saved description edited, twice: stored each time, without a word.
    for (const char* descricao : {"Saúde Pública", "Saúde e Bem-Estar"}) {
        g.clicar(1, 2);
        g.digitar(QString::fromUtf8(descricao));
        // This Tab leaves the last column and commits the row, so the click on cmdgravar comes
        // after the row is stored. It must neither bring a box nor change anything.
        g.tab();
        clica(f.cmdgravar);
        EXPECT_EQ(programas().first(), QStringLiteral("0010=") + QString::fromUtf8(descricao));
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();

    // At the commit: a new row without its description, and a new row of a code that exists.
    g.clicar(-1, 1);
    g.digitar(QStringLiteral("0030"));
    // The description cell was never entered, so it is the commit that finds it empty.
    clica(f.cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Preencha o programa e a descrição"});
    g.clicar(-1, 1);
    // Escape abandons the refused row 0030. Otherwise it would still be pending when the next new
    // row is typed.
    g.tecla(Qt::Key_Escape);
    dialogos.limpa();
    novaLinha(f.GridAnexo, f.cmdgravar, QStringLiteral("0010"), QStringLiteral("Outra"));
    // One box only, from the commit. A second would mean that the code is also checked on leaving
    // its cell.
    EXPECT_EQ(dialogos.textos(), QStringList{"Este programa já existe"});
    EXPECT_EQ(programas(), (QStringList{"0010=Saúde e Bem-Estar", "01=Obras Públicas"}));
}

TEST_F(Programatica, CtrlTabTrocaDeAbaComOFocoNaGrade)
{
    // A keyboard user changes tabs from inside a grid, with or without a cell open.
    executa({"INSERT INTO tabPrograma VALUES ('201203', '0010', 'Saúde')"});
    FrmClassProgramatica f;
    f.show();
    teste::DirigeGrade g(f.GridAnexo);
    g.clicar(1, 2);
    g.tecla(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    // The click on the description cell had already selected the programme, so the project tab
    // opens with its name.
    EXPECT_EQ(f.lblPrograma->text(), QStringLiteral("0010  -  Saúde"));
    EXPECT_EQ(f.GridProjeto->itemCount(), 0);
    teste::DirigeGrade p(f.GridProjeto);
    p.clicar(-1, 2);
    // Typing opens an editor in the cell, so the way back tests the shortcut with a cell open,
    // while the way out tested it with none.
    p.digitar(QStringLiteral("Posto"));
    ASSERT_NE(f.GridProjeto->editorAtual(), nullptr);
    // Qt reports Tab with Shift as Key_Backtab, so Ctrl+Shift+Tab has to be sent this way.
    p.tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.GridAnexo->linha(), 1);   // a plain Tab still runs through the cells
    g.clicar(1, 1);
    g.tab();
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.GridAnexo->coluna(), 2);
}

// By keyboard alone: the programme the arrows reach is the one the project tab lists and stores
// under, as a click on it would make it.
TEST_F(Programatica, ProgramaAlcancadoPelasSetasESelecionado)
{
    executa({"INSERT INTO tabPrograma VALUES ('201203', '0010', 'Saúde'), ('201203', '0020', 'Educação')",
             "INSERT INTO tabProjeto VALUES ('201203', '2001', '0020', 'Escola')"});
    FrmClassProgramatica f;
    f.show();
    teste::DirigeGrade g(f.GridAnexo);
    f.GridAnexo->setFocus();
    // Row 1 is already current on opening, yet no programme is selected. Being the current row is
    // not enough; the user has to move or click.
    EXPECT_EQ(f.GridAnexo->linha(), 1);
    EXPECT_EQ(f.lblPrograma->text(), QString()) << "opening selects nothing";
    // Down moves from row 1 to row 2, programme 0020, and that move selects it.
    g.tecla(Qt::Key_Down);
    g.tecla(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(f.lblPrograma->text(), QStringLiteral("0020  -  Educação"));
    EXPECT_EQ(f.GridProjeto->itemCount(), 1);
    teste::DirigeGrade p(f.GridProjeto);
    p.tecla(Qt::Key_Down);   // onto the new-row line
    p.digitar(QStringLiteral("3003"));
    p.tab();
    p.digitar(QStringLiteral("Creche"));
    // The Tab leaves the last column and commits the project, so no button is needed.
    p.tab();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(projetos(), (QStringList{"0020/2001=Escola", "0020/3003=Creche"}));

    // Back on the programmes, Up reaches the other one.
    p.tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    g.tecla(Qt::Key_Up);
    g.tecla(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.lblPrograma->text(), QStringLiteral("0010  -  Saúde"));
    // The only projects are those of 0020, so the grid must have been loaded again for 0010 and be
    // empty.
    EXPECT_EQ(f.GridProjeto->itemCount(), 0);
}

TEST_F(Programatica, ProjetoAlteradoOuExcluidoSoNoProgramaSelecionado)
{
    // The same project code under two programmes, and in an earlier bimester.
    executa({"INSERT INTO tabPrograma VALUES ('201203', '0010', 'Saúde'), ('201203', '0020', 'Educação')",
             "INSERT INTO tabProjeto VALUES ('201203', '2001', '0010', 'Posto'), ('201203', '2001', '0020', 'Escola'), "
             "('201203', '2002', '0010', 'Clínica'), ('201202', '2001', '0010', 'Posto')"});
    FrmClassProgramatica f;
    f.show();
    teste::DirigeGrade(f.GridAnexo).duploClique(1, 1);   // 0010
    // Of the four projects, two are listed. The 2001 of programme 0020 and the one of 201202 are
    // left out.
    ASSERT_EQ(f.GridProjeto->itemCount(), 2);
    teste::DirigeGrade g(f.GridProjeto);
    g.clicar(1, 1);
    g.digitar(QStringLiteral("9"));   // a saved project's code cannot change
    g.clicar(1, 2);
    g.digitar(QStringLiteral("Posto Central"));
    clica(f.Command4);
    // Project code 2001 exists three times. An update without the programme in its condition would
    // have renamed Escola too, and one without the bimester would have changed the row of 201202.
    EXPECT_EQ(projetos(), (QStringList{"0010/2001=Posto Central", "0010/2002=Clínica", "0020/2001=Escola"}));
    EXPECT_EQ(projetos("201202"), QStringList{"0010/2001=Posto"});

    // The project grid deletes without a confirmation, and only under the selected programme.
    f.GridProjeto->setLinha(1);
    clica(f.Command1);
    EXPECT_EQ(projetos(), (QStringList{"0010/2002=Clínica", "0020/2001=Escola"}));
    EXPECT_EQ(f.GridProjeto->itemCount(), 1);
    // The rows close up after the deletion, so 2002 is now on row 1.
    EXPECT_EQ(g.textoExibido(1, 1), QStringLiteral("2002"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

TEST_F(Programatica, ExcluirProgramaMantemSeusProjetos)
{
    executa({"INSERT INTO tabPrograma VALUES ('201203', '0010', 'Saúde')",
             "INSERT INTO tabProjeto VALUES ('201203', '2001', '0010', 'Posto')"});
    FrmClassProgramatica f;
    f.show();
    // Deleting a programme asks for confirmation, so a Yes must be waiting before the click.
    dialogos.sim();
    f.GridAnexo->setLinha(1);
    clica(f.cmdExcluir);
    EXPECT_TRUE(programas().isEmpty());
    // The project keeps its programme code although that programme is gone from the bimester.
    EXPECT_EQ(projetos(), QStringList{"0010/2001=Posto"});
}

// One import case. The statements in dados run in order on two emptied tables, and the last two
// lists are what each table must hold afterwards.
struct ImportacaoProgramatica {
    const char* nome;
    QList<const char*> dados;
    int resposta;   // -1 no question, 0 No, 1 Yes
    QStringList programas;
    QStringList projetos;
};

TEST_F(Programatica, ImportarDoBimestreAnterior)
{
    const char* anterior = "INSERT INTO tabPrograma VALUES ('201202', '0010', 'Saúde'), ('201202', '0020', 'Educação')";
    const char* projAnt = "INSERT INTO tabProjeto VALUES ('201202', '2001', '0010', 'Posto'), ('201202', '1001', '0020', 'Escola')";
    // In the empty-grid case project 0010/2001 keeps its own description, 0020/1001 is added and
    // 0070/7 stays. With only projects in the previous bimester no question is asked although the
    // grid has a row: 0099 stays and the projects are added. In the last case the trigger refuses
    // project 1001, so the changes to both tables must be undone.
    const QList<ImportacaoProgramatica> casos = {
        {"sim substitui tudo",
         {anterior, projAnt, "INSERT INTO tabPrograma VALUES ('201203', '0099', 'Só agora')",
          "INSERT INTO tabProjeto VALUES ('201203', '9', '0099', 'Só agora')"},
         1, {"0010=Saúde", "0020=Educação"}, {"0010/2001=Posto", "0020/1001=Escola"}},
        {"não mantém tudo",
         {anterior, projAnt, "INSERT INTO tabPrograma VALUES ('201203', '0099', 'Só agora')"}, 0, {"0099=Só agora"}, {}},
        {"grade vazia acrescenta sem apagar projetos, sem duplicar",
         {anterior, projAnt,
          "INSERT INTO tabProjeto VALUES ('201203', '2001', '0010', 'Posto novo'), ('201203', '7', '0070', 'Meu')"},
         -1, {"0010=Saúde", "0020=Educação"}, {"0010/2001=Posto novo", "0020/1001=Escola", "0070/7=Meu"}},
        {"só projetos no anterior", {projAnt, "INSERT INTO tabPrograma VALUES ('201203', '0099', 'Só agora')"}, -1,
         {"0099=Só agora"}, {"0010/2001=Posto", "0020/1001=Escola"}},
        {"falha no meio deixa como estava",
         {anterior, projAnt, "INSERT INTO tabPrograma VALUES ('201203', '0099', 'Só agora')",
          "CREATE TRIGGER recusa BEFORE INSERT ON tabProjeto WHEN NEW.Projeto = '1001' BEGIN SELECT RAISE(ABORT, 'x'); END"},
         1, {"0099=Só agora"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The trigger of the failing case blocks inserts into tabProjeto, so it is dropped along
        // with the old rows before the data of each case goes in.
        executa({"DELETE FROM tabPrograma", "DELETE FROM tabProjeto", "DROP TRIGGER IF EXISTS recusa"});
        executa(c.dados);
        dialogos.limpa();
        if (c.resposta == 1) dialogos.sim();
        if (c.resposta == 0) dialogos.nao();
        FrmClassProgramatica f;
        // The window is shown after the data is in place, because the import looks at the loaded
        // grid to decide whether to ask.
        f.show();
        clica(f.ImportarPrograma);
        EXPECT_EQ(programas(), c.programas);
        EXPECT_EQ(projetos(), c.projetos);
        // The grid must agree with the table after a refusal or a failure as well, not just after
        // a successful import.
        EXPECT_EQ(f.GridAnexo->itemCount(), c.programas.size());
        // Only the silent cases check the boxes. In the others, the resulting tables show whether
        // the answer was obeyed.
        if (c.resposta < 0) {
            EXPECT_TRUE(dialogos.caixas().isEmpty());
        }
    }
}
}  // namespace
