// The per-bimester registries of sources and institutional codes.
#include "CadastroDeTeste.h"
#include "core/Janelas.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/CadastroBimestral.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/SelecaoDeLinhas.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {
// An expenditure row of the open bimester with source "3" and institutional code "0201".
const char* const DespesaComFonte3Institucional0201 =
    "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Funcao, "
    "Codigo_SubFuncao, Codigo_Programa, Codigo_Atividade, Codigo_tabDespesaCategoriaEconomica, "
    "Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa) "
    "VALUES ('201203', '3', '0201', '04', '122', '0010', '2001', '3', '3', '90', '39')";
// The test compares this with the box's text character for character, so the \r in the middle is
// part of it. The accented letters are why the comparison goes through fromUtf8.
const char* const Substitui = "Todos os atuais Cadastros serão substituidas pelos do Bimestre Anterior.\rDeseja Continuar ?";

// The tests read each registry from two sides: with SQL straight from the table, and from the
// cells of the grid. Both sides give "code=description" strings, so a row that was stored but not
// shown, or shown but not stored, turns up as a difference between two lists.
class Cadastros : public CadastroDeTeste {
protected:
    // The codes sort as text, so 10 and 12 come before 2. Expected lists have to be written in
    // that order.
    QStringList fontes(const char* bim = "201203")
    {
        return linhas(QStringLiteral("SELECT Fonte || '=' || Descricao FROM tabFonte WHERE BimReferencia = '%1' "
                                     "ORDER BY Fonte")
                          .arg(QLatin1String(bim)));
    }
    QStringList institucionais(const char* bim = "201203")
    {
        return linhas(QStringLiteral("SELECT Codigo || '=' || Descricao FROM tabInstitucional WHERE BimReferencia = '%1' "
                                     "ORDER BY Codigo")
                          .arg(QLatin1String(bim)));
    }
    // Row -1 is the new-row line. An empty argument leaves its cell untouched instead of typing
    // nothing into it, and the Tab moves on to the description in both cases. The click on
    // cmdgravar is what tries to commit the row, so this also serves the tests in which the row is
    // refused.
    static void digitaLinhaNova(CadastroBimestral& f, const QString& codigo, const QString& descricao)
    {
        teste::DirigeGrade g(f.GridAnexo);
        g.clicar(-1, 1);
        if (!codigo.isEmpty()) g.digitar(codigo);
        g.tab();
        if (!descricao.isEmpty()) g.digitar(descricao);
        clica(f.cmdgravar);
    }
    // Rows count from 1 to itemCount, in the order the grid shows them and with no sorting here. A
    // row still pending on the new-row line is not among them.
    static QStringList mostradas(CadastroBimestral& f)
    {
        QStringList r;
        for (int l = 1; l <= f.GridAnexo->itemCount(); ++l)
            r << f.GridAnexo->valorNaLinha(l, 1).toString() + u'=' + f.GridAnexo->valorNaLinha(l, 2).toString();
        return r;
    }
};

TEST_F(Cadastros, FonteNovaFicaSoNoBimestreAbertoComCodigoSoDeDigitos)
{
    // Code 12 already exists in 201202. Adding it to 201203 must succeed and leave the older row
    // as it is, since a code has to be unique only within its bimester.
    executa({"INSERT INTO tabFonte VALUES ('201203', '2', 'Saúde'), ('201203', '10', 'Convênios'), "
             "('201202', '12', 'Outra')"});
    frmCadFontes f;
    f.show();
    EXPECT_EQ(mostradas(f), (QStringList{"10=Convênios", "2=Saúde"}));
    // The letter is dropped as the code is typed, so 1a2 becomes 12.
    digitaLinhaNova(f, QStringLiteral("1a2"), QStringLiteral("Recursos próprios"));
    EXPECT_EQ(fontes(), (QStringList{"10=Convênios", "12=Recursos próprios", "2=Saúde"}));
    EXPECT_EQ(fontes("201202"), QStringList{"12=Outra"});
    // The new row stays at the end until the list is loaded again.
    EXPECT_EQ(mostradas(f).last(), QStringLiteral("12=Recursos próprios"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

TEST_F(Cadastros, CelulaEmBrancoRecusaALinha)
{
    // In the second case no character of abc is a digit, so the code ends up as empty as in the
    // first. In the third, a description of three spaces counts as blank.
    const QList<QPair<QString, QString>> casos = {{"", "Descrição"}, {"abc", "Descrição"}, {"5", "   "}};
    for (const auto& [codigo, descricao] : casos) {
        SCOPED_TRACE((codigo + u'|' + descricao).toStdString());
        dialogos.limpa();
        frmCadFontes f;
        f.show();
        digitaLinhaNova(f, codigo, descricao);
        EXPECT_EQ(dialogos.textos(), QStringList{"Preencha Todos os Campos."});
        // The refused row stays pending in the grid, so what was typed can still be completed.
        EXPECT_TRUE(f.GridAnexo->linhaPendente());
        EXPECT_TRUE(fontes().isEmpty());
    }
}

TEST_F(Cadastros, CodigoNaoPassaDoTamanhoDaColuna)
{
    {
        frmCadFontes f;
        f.show();
        // A source code holds three characters: 1234 is stored as 123, without a refusal.
        digitaLinhaNova(f, QStringLiteral("1234"), QStringLiteral("Quatro dígitos"));
    }
    {
        frmCadInstitucional i;
        i.show();
        // An institutional code holds ten characters, so the eleventh digit is lost and 1234567890
        // is stored.
        digitaLinhaNova(i, QStringLiteral("12345678901"), QStringLiteral("Onze dígitos"));
    }
    EXPECT_EQ(fontes(), QStringList{"123=Quatro dígitos"});
    EXPECT_EQ(institucionais(), QStringList{"1234567890=Onze dígitos"});
}

TEST_F(Cadastros, CodigoRepetidoSoAvisa)
{
    executa({"INSERT INTO tabFonte VALUES ('201203', '1', 'Tesouro')",
             "INSERT INTO tabInstitucional VALUES ('201203', '0201', 'Gabinete')"});
    frmCadFontes f;
    f.show();
    teste::DirigeGrade g(f.GridAnexo);
    g.clicar(-1, 1);
    g.digitar(QStringLiteral("1"));
    // Leaving the code cell is enough to bring the warning; nothing is saved in this test.
    g.tab();
    // The warning does not clear the cell: the repeated code stays there for the user to change.
    EXPECT_EQ(f.GridAnexo->valor(1).toString(), QStringLiteral("1"));
    frmCadInstitucional i;
    i.show();
    teste::DirigeGrade gi(i.GridAnexo);
    gi.clicar(-1, 1);
    gi.digitar(QStringLiteral("0201"));
    gi.tab();
    // One box from each window, in the order the windows were used. Each registry has its own
    // wording.
    EXPECT_EQ(dialogos.textos(), (QStringList{"A fonte já existe", "A classificacao institucional já existe"}));
}

// The warning as the code is typed, then the same warning refusing the commit: the table's key
// is never broken, so the engine's own text never reaches the user, and the row waits to be
// corrected or abandoned.
TEST_F(Cadastros, CodigoRepetidoRecusadoAntesDoBanco)
{
    executa({"INSERT INTO tabFonte VALUES ('201203', '1', 'Tesouro')",
             "INSERT INTO tabInstitucional VALUES ('201203', '0201', 'Gabinete')"});
    frmCadFontes fontesJanela;
    frmCadInstitucional institucionalJanela;
    // Each pair holds a window and two strings: c[0] is the code that already exists, c[1] the
    // warning that window gives for it.
    const std::pair<CadastroBimestral*, QStringList> casos[] = {
        {&fontesJanela, {"1", "A fonte já existe"}},
        {&institucionalJanela, {"0201", "A classificacao institucional já existe"}},
    };
    for (const auto& [f, c] : casos) {
        SCOPED_TRACE(c[1].toStdString());
        dialogos.limpa();
        f->show();
        digitaLinhaNova(*f, c[0], QStringLiteral("Outra"));
        EXPECT_EQ(dialogos.textos(), (QStringList{c[1], c[1]}));
        for (const auto& caixa : dialogos.caixas()) EXPECT_EQ(caixa.titulo, TituloPrograma());
        EXPECT_TRUE(f->GridAnexo->linhaPendente());
        // The cursor is still on the new-row line and the count is still 1, because a pending row
        // is not counted until it is stored.
        EXPECT_EQ(f->GridAnexo->linha(), -1);
        EXPECT_EQ(f->GridAnexo->itemCount(), 1);
        // Corrected, the row goes in.
        dialogos.limpa();
        teste::DirigeGrade g(f->GridAnexo);
        g.clicar(-1, 1);
        // Only the code is typed again, and it replaces the old one instead of adding to it. The
        // description Outra is still in the pending row from the first attempt, which is why
        // 7=Outra is stored at the end.
        g.digitar(QStringLiteral("7"));
        clica(f->cmdgravar);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_EQ(f->GridAnexo->itemCount(), 2);
    }
    EXPECT_EQ(fontes(), (QStringList{"1=Tesouro", "7=Outra"}));
    EXPECT_EQ(institucionais(), (QStringList{"0201=Gabinete", "7=Outra"}));
}

TEST_F(Cadastros, CodigoSalvoNaoSeEditaEDescricaoMudaSoNoBimestre)
{
    // The same code and description exist in two bimesters, so an update that matched on the code
    // alone would show up in 201202.
    executa({"INSERT INTO tabFonte VALUES ('201203', '1', 'Tesouro'), ('201202', '1', 'Tesouro')"});
    frmCadFontes f;
    f.show();
    teste::DirigeGrade g(f.GridAnexo);
    g.clicar(1, 1);
    g.digitar(QStringLiteral("9"));
    // The code of a saved row ignores typing. Only a row not yet stored accepts one.
    EXPECT_EQ(g.textoExibido(1, 1), QStringLiteral("1"));
    g.clicar(1, 2);
    g.digitar(QStringLiteral("Tesouro Municipal"));
    clica(f.cmdgravar);
    EXPECT_EQ(fontes(), QStringList{"1=Tesouro Municipal"});
    EXPECT_EQ(fontes("201202"), QStringList{"1=Tesouro"});
}

TEST_F(Cadastros, ExcluirFonteUsadaPelaReceitaDoBimestreRecusa)
{
    // Each source stands for one case: 1 is used by revenue of the open bimester, 2 by revenue of
    // 201202 only, and 3 by an expenditure row only. Just the first of these blocks a deletion.
    executa({"INSERT INTO tabFonte VALUES ('201203', '1', 'Tesouro'), ('201203', '2', 'Saúde'), ('201203', '3', 'Outra')",
             "INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos) VALUES "
             "('201203', '1112', '1'), ('201202', '1112', '2')",
             DespesaComFonte3Institucional0201});
    frmCadFontes f;
    f.show();
    f.GridAnexo->setLinha(1);
    clica(f.cmdExcluir);
    EXPECT_EQ(dialogos.textos(), QStringList{"Impossível excluir, fonte já utilizada no cadastro de receita"});
    EXPECT_EQ(fontes().size(), 3);

    // Revenue of another bimester or expenditure only: deleted after the confirmation; No keeps.
    dialogos.limpa();
    // The answers are queued before the clicks and used in order: No for the first attempt on
    // source 2, Yes for the second, and Yes for source 3.
    dialogos.nao().sim().sim();
    f.GridAnexo->setLinha(2);
    clica(f.cmdExcluir);
    EXPECT_EQ(fontes().size(), 3);
    // After the No, row 2 is still current, so the same click asks again about source 2.
    clica(f.cmdExcluir);
    // With source 2 gone the rows close up, and source 3 is now the one on row 2.
    f.GridAnexo->setLinha(2);
    clica(f.cmdExcluir);
    EXPECT_EQ(fontes(), QStringList{"1=Tesouro"});
    EXPECT_EQ(mostradas(f), QStringList{"1=Tesouro"});
    EXPECT_EQ(dialogos.textos(), QStringList(3, "Confirma a Exclusão da Linha ?"));
}

TEST_F(Cadastros, ExcluirVariasFontesTestaCadaUmaSelecionada)
{
    // Source 2 is in use and source 1 is not. A check of the current row alone would find source 1
    // free and let the deletion go on.
    executa({"INSERT INTO tabFonte VALUES ('201203', '1', 'Tesouro'), ('201203', '2', 'Saúde'), ('201203', '3', 'Outra')",
             "INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos) VALUES "
             "('201203', '1112', '2')"});
    frmCadFontes f;
    f.show();
    teste::DirigeGrade g(f.GridAnexo);
    // Source 2 (in use) selected beside source 1, which is the current row.
    teste::selecionaLinhas(g, {2, 1});
    ASSERT_EQ(f.GridAnexo->linha(), 1);
    // The selected rows come back in ascending order, although row 2 was selected first.
    ASSERT_EQ(f.GridAnexo->linhasSelecionadas(), (QList<int>{1, 2}));
    clica(f.cmdExcluir);
    EXPECT_EQ(dialogos.textos(), QStringList{"Impossível excluir, fonte já utilizada no cadastro de receita"});
    // One source in use refuses the whole selection: source 1, which nothing uses, is kept as
    // well, and no confirmation is asked.
    EXPECT_EQ(fontes().size(), 3);
    EXPECT_EQ(f.GridAnexo->itemCount(), 3);

    // Sources that nothing uses go together, each after its confirmation.
    dialogos.limpa();
    dialogos.sim().sim();
    // Rows 1 and 3 are not adjacent. Removing row 1 first would move source 3 up to row 2, so the
    // deletion must still hit the sources that were selected and spare source 2.
    teste::selecionaLinhas(g, {1, 3});
    clica(f.cmdExcluir);
    EXPECT_EQ(fontes(), QStringList{"2=Saúde"});
    EXPECT_EQ(mostradas(f), QStringList{"2=Saúde"});
}

TEST_F(Cadastros, ImportarFontesComGradeVaziaNaoApagaNada)
{
    executa({"INSERT INTO tabFonte VALUES ('201202', '1', 'Tesouro')"});
    frmCadFontes f;
    f.show();
    ASSERT_EQ(f.GridAnexo->itemCount(), 0);
    // A row that reached the bimester after the window loaded: nothing was asked, so it stays.
    executa({"INSERT INTO tabFonte VALUES ('201203', '9', 'Importada')"});
    // The window decides whether to ask by its grid, which was empty when loaded. Since there is
    // no question, the import may add rows but must not clear the bimester first, or source 9
    // would be lost.
    clica(f.Command1);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(fontes(), (QStringList{"1=Tesouro", "9=Importada"}));
    // The grid is loaded again after the import: source 9, unknown to it when the window opened,
    // now appears.
    EXPECT_EQ(mostradas(f), (QStringList{"1=Tesouro", "9=Importada"}));
}

TEST_F(Cadastros, ExcluirInstitucionalNaoConsultaADespesa)
{
    // The expenditure row uses code 0201, the very one being deleted. The deletion still goes
    // through after a single Yes, unlike a source that revenue uses.
    executa({"INSERT INTO tabInstitucional VALUES ('201203', '0201', 'Gabinete')",
             DespesaComFonte3Institucional0201});
    frmCadInstitucional f;
    f.show();
    dialogos.sim();
    f.GridAnexo->setLinha(1);
    clica(f.cmdExcluir);
    EXPECT_TRUE(institucionais().isEmpty());
}

// One import case. The statements in dados run in order on an emptied table, and esperado must
// match both the table and the grid afterwards.
struct ImportacaoCadastro {
    const char* nome;
    QList<const char*> dados;
    int respostas;   // -1 no question expected, 0 No, 1 Yes
    QStringList esperado;
};

TEST_F(Cadastros, ImportarFontesSubstituiAposAPergunta)
{
    // Only the bimester just before the open one is a source of rows: 1=Velha of 201201 is not
    // fetched. In the last case the trigger refuses source 5 after the Yes, so the removal of
    // source 9 and whatever was already copied must be undone together.
    const QList<ImportacaoCadastro> casos = {
        {"sim substitui", {"INSERT INTO tabFonte VALUES ('201202','1','Tesouro'),('201202','2','Saúde'),('201203','9','Só agora')"},
         1, {"1=Tesouro", "2=Saúde"}},
        {"não mantém", {"INSERT INTO tabFonte VALUES ('201202','1','Tesouro'),('201203','9','Só agora')"}, 0, {"9=Só agora"}},
        {"grade vazia copia sem perguntar", {"INSERT INTO tabFonte VALUES ('201202','1','Tesouro')"}, -1, {"1=Tesouro"}},
        {"anterior vazio não muda", {"INSERT INTO tabFonte VALUES ('201203','9','Só agora'),('201201','1','Velha')"}, -1,
         {"9=Só agora"}},
        {"falha no meio deixa o bimestre como estava",
         {"INSERT INTO tabFonte VALUES ('201202','1','Tesouro'),('201202','5','Ruim'),('201203','9','Só agora')",
          "CREATE TRIGGER recusa BEFORE INSERT ON tabFonte WHEN NEW.Fonte = '5' BEGIN SELECT RAISE(ABORT, 'recusada'); END"},
         1, {"9=Só agora"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from an empty table without the trigger. IF EXISTS is needed because
        // the earlier cases have no trigger to drop.
        executa({"DELETE FROM tabFonte", "DROP TRIGGER IF EXISTS recusa"});
        executa(c.dados);
        dialogos.limpa();
        // The answer must be waiting before the button is clicked. A case with -1 queues none,
        // since no question may appear.
        if (c.respostas == 1) dialogos.sim();
        if (c.respostas == 0) dialogos.nao();
        frmCadFontes f;
        f.show();
        clica(f.Command1);
        EXPECT_EQ(fontes(), c.esperado);
        EXPECT_EQ(mostradas(f), c.esperado);
        if (c.respostas >= 0) {
            ASSERT_FALSE(dialogos.caixas().isEmpty());
            // Only the first box is compared, because the failing case brings a second one after
            // the question.
            EXPECT_EQ(dialogos.caixas()[0].texto, QString::fromUtf8(Substitui));
            EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Atenção"));
        } else {
            EXPECT_TRUE(dialogos.caixas().isEmpty());
        }
    }
    // The boxes are cleared at the start of each turn, so this counts those of the last case: the
    // question and the error report. The failing case must therefore stay last in the list.
    EXPECT_EQ(dialogos.caixas().size(), 2);   // the failure was reported
}

TEST_F(Cadastros, ImportarFontesDesligadoEm201101)
{
    // The bimester has to be set before the windows are built. Neither is shown here, so the state
    // of the button is already settled by construction.
    estado().BimReferencia = QStringLiteral("201101");
    frmCadFontes f;
    EXPECT_FALSE(f.Command1->isEnabled());
    frmCadInstitucional i;
    // The same bimester does not turn off the institutional import.
    EXPECT_TRUE(i.Command1->isEnabled());
}

TEST_F(Cadastros, ImportarInstitucionalSoAcrescentaEDuasVezesNaoMuda)
{
    // Code 0201 exists in both bimesters with different descriptions, and the current one,
    // Gabinete, must win. 0301 is missing and gets copied, 0999 stays, and 0401 of 201201 is too
    // old to be fetched.
    executa({"INSERT INTO tabInstitucional VALUES ('201202','0201','Gabinete antigo'),('201202','0301','Saúde'),"
             "('201203','0201','Gabinete'),('201203','0999','Só agora'),('201201','0401','Velha')"});
    frmCadInstitucional f;
    f.show();
    const QStringList esperado{"0201=Gabinete", "0301=Saúde", "0999=Só agora"};
    clica(f.Command1);
    EXPECT_EQ(institucionais(), esperado);
    EXPECT_EQ(mostradas(f), esperado);
    // The second import finds every code of the previous bimester already present, so nothing is
    // added or overwritten.
    clica(f.Command1);
    EXPECT_EQ(institucionais(), esperado);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}
}  // namespace

// The cell in the frame is the one the key goes to: on the locked code of a saved source, a
// typed "7" is refused with a beep, and the Enter that follows does not let it reach the
// description.
TEST_F(Cadastros, TeclaNoCodigoTravadoNaoVaiParaADescricao)
{
    executa({"INSERT INTO tabFonte VALUES ('201203', '1', 'FUNDEB 60%'), ('201203', '2', 'Saúde')"});
    frmCadFontes f;
    f.show();
    teste::DirigeGrade g(f.GridAnexo);
    QSignalSpy bipes(f.GridAnexo, &plataforma::ui::GradeNaoVinculada::teclaRecusada);
    // The description is clicked first and the code after it. If the grid still sent keys to the
    // earlier cell, the 7 would land in the description.
    g.clicar(1, 2);
    g.clicar(1, 1);
    EXPECT_TRUE(g.emMoldura(1, 1));
    EXPECT_FALSE(g.emMoldura(1, 2));
    g.digitar(QStringLiteral("7"));
    EXPECT_EQ(bipes.size(), 1);
    EXPECT_EQ(g.textoExibido(1, 1), QStringLiteral("1"));
    // Enter moves the frame to the description, the moment at which a key held back could still be
    // delivered there.
    g.enter();
    EXPECT_TRUE(g.emMoldura(1, 2));
    clica(f.cmdgravar);
    // Typing on a cell replaces its text, so a stray 7 would have been saved in place of FUNDEB
    // 60%.
    EXPECT_EQ(fontes(), (QStringList{"1=FUNDEB 60%", "2=Saúde"}));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}
