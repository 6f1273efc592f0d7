// The registers of positions, workplaces and functional levels of the payroll.
#include "FolhaDeTeste.h"
#include "annexes/payroll/CadastrosFolha.h"
#include "registries/frmConsultaGeral.h"

#include <memory>

namespace {

// The helpers read a register back from its table as rows of text, fields joined by bars and
// sorted by code, so that a test can set what is stored beside what the grid shows.
class Cadastros : public FolhaDeTeste {
protected:
    // The type comes back as its bare code, "02", where the grid shows "02-Cargo em Comissão".
    QStringList cargos(const char* bim = "201204")
    {
        return linhas(QStringLiteral("SELECT Codigo, Descricao, CodTipoCargo FROM tabAnexo27Cargo WHERE BimReferencia = ? "
                                     "ORDER BY Codigo"),
                      {QString::fromLatin1(bim)});
    }
    QStringList lotacoes(const char* bim = "201204")
    {
        return linhas(QStringLiteral("SELECT Codigo, Descricao FROM tabAnexo27Lotacao WHERE BimReferencia = ? ORDER BY Codigo"),
                      {QString::fromLatin1(bim)});
    }
    QStringList niveis(const char* bim = "201204")
    {
        return linhas(
            QStringLiteral("SELECT Codigo, Descricao FROM tabAnexo27NivelFuncional WHERE BimReferencia = ? ORDER BY Codigo"),
            {QString::fromLatin1(bim)});
    }
};

TEST_F(Cadastros, NivelFuncionalGuardaQuatroCaracteres)
{
    // Outer blanks go first; then a short code gets zeros on the left and a long one keeps its
    // last four characters: "7" gives 0007 and "12345" gives 2345. The results must all differ,
    // since a repeated code would empty the cell.
    const QList<QPair<QString, QString>> casos = {{"58", "0058"}, {"7", "0007"}, {"123", "0123"}, {"12345", "2345"},
                                                  {" 9 ", "0009"}, {"A1", "00A1"}};
    frmAnexo27NivelFuncional j;
    j.show();
    QStringList esperado;
    for (const auto& [digitado, guardado] : casos) {
        SCOPED_TRACE(digitado.toStdString());
        // The code is typed by itself first: the cell must show its final form before anything is
        // saved.
        digitaLinhaNova(j.GridAnexo, {{1, digitado}});
        EXPECT_EQ(j.GridAnexo->valor(1).toString(), guardado);
        digitaLinhaNova(j.GridAnexo, {{2, QStringLiteral("Nível ") + guardado}}, -1, FimDaLinha::Pendente);
        clica(j.cmdgravar);
        esperado << guardado + QStringLiteral("|Nível ") + guardado;
    }
    esperado.sort();
    EXPECT_EQ(niveis(), esperado);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();

    // Six characters are the most the cell takes.
    digitaLinhaNova(j.GridAnexo, {{1, QStringLiteral("1234567")}});
    // The seventh character is not taken: 123456 remains and its last four are 3456. Without the
    // limit the cell would show 4567.
    EXPECT_EQ(j.GridAnexo->valor(1).toString(), QStringLiteral("3456"));
}

TEST_F(Cadastros, CodigoRepetidoNoBimestreEsvaziaACelula)
{
    executa({"INSERT INTO tabAnexo27NivelFuncional VALUES ('0058', 'Nível A', '201204'), ('0007', 'Outro', '201203')",
             "INSERT INTO tabAnexo27Lotacao VALUES ('ESC1', 'Escola 1', '201204')"});
    frmAnexo27NivelFuncional niveisJanela;
    niveisJanela.show();
    frmAnexo27Lotacao lotacaoJanela;
    lotacaoJanela.show();
    // Both windows are driven through their common base. "58" and "0058" must clash alike, so the
    // search for a repetition has to use the padded code.
    const std::pair<CadastroBimestral*, QString> casos[] = {
        {&niveisJanela, QStringLiteral("58")}, {&niveisJanela, QStringLiteral("0058")}, {&lotacaoJanela, QStringLiteral("ESC1")}};
    for (const auto& [j, codigo] : casos) {
        SCOPED_TRACE(codigo.toStdString());
        dialogos.limpa();
        digitaLinhaNova(j->GridAnexo, {{1, codigo}, {2, QStringLiteral("Repetido")}}, -1, FimDaLinha::Pendente);
        EXPECT_EQ(dialogos.textos(), QStringList{"Código Existente."});
        EXPECT_EQ(dialogos.caixas().value(0).titulo, QStringLiteral("Mensagem do Sistema"));
        EXPECT_EQ(j->GridAnexo->valor(1).toString(), QString());
        // With the cell emptied, saving stops at the missing code and the line stays pending.
        clica(j->cmdgravar);
        EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Informe o Código."));
        EXPECT_TRUE(j->GridAnexo->linhaPendente());
        // Dropped here, or the next case in the same window would begin with this line still
        // pending.
        j->GridAnexo->cancelarLinhaPendente();
    }
    // A code of another bimester is no repetition.
    dialogos.limpa();
    // "7" becomes 0007, which the table holds under 201203 alone.
    digitaLinhaNova(niveisJanela.GridAnexo, {{1, QStringLiteral("7")}, {2, QStringLiteral("Nível B")}}, -1, FimDaLinha::Pendente);
    clica(niveisJanela.cmdgravar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(niveis(), (QStringList{"0007|Nível B", "0058|Nível A"}));
    EXPECT_EQ(lotacoes(), QStringList{"ESC1|Escola 1"});
}

TEST_F(Cadastros, CargoDigitadoComBrancosGuardaSemElesEPodeMudarESair)
{
    frmAnexo27Cargo j;
    j.show();
    // Row -1 is the new-row line, where a positive number, as further down, edits a saved row.
    // Pendente leaves the line unsaved, so that cmdgravar does the saving.
    digitaLinhaNova(j.GridAnexo, {{1, QStringLiteral(" DIR ")}, {2, QStringLiteral("Diretor")}, {3, QStringLiteral("02")}}, -1,
                    FimDaLinha::Pendente);
    EXPECT_EQ(j.GridAnexo->valor(1).toString(), QStringLiteral("DIR"));
    EXPECT_EQ(j.GridAnexo->valor(3).toString(), QStringLiteral("02-Cargo em Comissão"));
    clica(j.cmdgravar);
    EXPECT_EQ(cargos(), QStringList{"DIR|Diretor|02"});
    EXPECT_EQ(mostradas(j.GridAnexo, {1, 2, 3}), QStringList{"DIR|Diretor|02-Cargo em Comissão"});

    // The saved code is locked; the description and the type change.
    teste::DirigeGrade g(j.GridAnexo);
    g.clicar(1, 1);
    g.digitar(QStringLiteral("X"));
    EXPECT_EQ(g.textoExibido(1, 1), QStringLiteral("DIR"));
    digitaLinhaNova(j.GridAnexo, {{2, QStringLiteral("Diretor Escolar")}, {3, QStringLiteral("01")}}, 1, FimDaLinha::Pendente);
    clica(j.cmdgravar);
    EXPECT_EQ(cargos(), QStringList{"DIR|Diretor Escolar|01"});

    dialogos.sim();
    // The deletion acts on the current row, so row 1 is made current before the click; the "Sim"
    // it needs is already lined up.
    j.GridAnexo->setLinha(1);
    clica(j.cmdExcluir);
    EXPECT_TRUE(cargos().isEmpty());
    EXPECT_EQ(j.GridAnexo->itemCount(), 0);
    EXPECT_EQ(dialogos.textos(), QStringList{"Confirma a Exclusão da Linha ?"});
}

TEST_F(Cadastros, TipoDeCargoInexistenteEsvaziaACelula)
{
    frmAnexo27Cargo j;
    j.show();
    // There is no type 77: the cell is emptied at once, and saving then stops as if no type had
    // been given.
    digitaLinhaNova(j.GridAnexo, {{1, QStringLiteral("PROF")}, {2, QStringLiteral("Professor")}, {3, QStringLiteral("77")}}, -1,
                    FimDaLinha::Pendente);
    EXPECT_EQ(dialogos.textos(), QStringList{"Código do Tipo de Cargo Inexistente!"});
    EXPECT_EQ(j.GridAnexo->valor(3).toString(), QString());
    clica(j.cmdgravar);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Informe o Tipo de Cargo."));
    EXPECT_TRUE(cargos().isEmpty());

    // Chosen in the lookup: the list of types under its caption, the choice in the cell.
    QString titulo;
    // Set up before the button is clicked, because the lookup is modal and holds the click until
    // it closes. The title is copied out while the window still exists.
    auto modal = aoAbrirModal([&titulo](QWidget* w) {
        auto* consulta = qobject_cast<frmConsultaGeral*>(w);
        ASSERT_NE(consulta, nullptr);
        titulo = consulta->windowTitle();
        consulta->GridConsulta->setLinha(4);
        consulta->Escolhe();
    });
    teste::DirigeGrade g(j.GridAnexo);
    // The pending line still has PROF and Professor, so just the type is filled in here; row 4 of
    // the lookup gives type 04.
    g.clicar(-1, 3);
    g.clicarBotao();
    EXPECT_EQ(titulo, QStringLiteral("Consulta - Tipo de Cargo"));
    EXPECT_EQ(j.GridAnexo->valor(3).toString(), QStringLiteral("04-Contrato Temporário"));
    clica(j.cmdgravar);
    EXPECT_EQ(cargos(), QStringList{"PROF|Professor|04"});
}

TEST_F(Cadastros, PrimeiroCampoVazioRecusaALinha)
{
    // aviso is the first lack found, in the order code, description, type: with "D1" and a blank
    // description, the missing type is not mentioned yet.
    struct Caso {
        QString codigo, descricao, tipo, aviso;
    };
    // Only what is not empty is typed; blanks count as empty. A line left with nothing but
    // blanks in it shows what a clean new-row line shows: it is no row, and nothing is said.
    const QList<Caso> casos = {{"   ", "", "", ""},
                               {"   ", "Diretor", "01", "Informe o Código."},
                               {"D1", "  ", "", "Informe a Descrição."},
                               {"D1", "Diretor", "", "Informe o Tipo de Cargo."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso.toStdString());
        frmAnexo27Cargo j;
        j.show();
        QList<QPair<int, QString>> celulas;
        for (const auto& [coluna, texto] : {QPair<int, QString>{1, c.codigo}, {2, c.descricao}, {3, c.tipo}})
            if (!texto.isEmpty()) celulas.append({coluna, texto});
        digitaLinhaNova(j.GridAnexo, celulas, -1, FimDaLinha::Pendente);
        dialogos.limpa();
        clica(j.cmdgravar);
        EXPECT_EQ(dialogos.textos(), c.aviso.isEmpty() ? QStringList{} : QStringList{c.aviso});
        EXPECT_TRUE(cargos().isEmpty());
        // The line stays pending exactly when a notice was given; the all-blank one is no longer
        // pending after the save.
        EXPECT_EQ(j.GridAnexo->linhaPendente(), !c.aviso.isEmpty());
    }
}

TEST_F(Cadastros, TipoQueATabelaNaoTemApareceVazio)
{
    // Type 99 does not exist: the row is still listed, with just that cell blank.
    executa({"INSERT INTO tabAnexo27Cargo VALUES ('10', 'Professor', '02', '201204'), ('9', 'Vigia', '99', '201204')"});
    frmAnexo27Cargo j;
    j.show();
    // Codes in their text order.
    EXPECT_EQ(mostradas(j.GridAnexo, {1, 2, 3}), (QStringList{"10|Professor|02-Cargo em Comissão", "9|Vigia|"}));
}

// The carry-over of each register.

TEST_F(Cadastros, ImportarCargosDoUltimoBimestreComLinhas)
{
    // The search goes back from 201204 to the nearest bimester with rows: 201203 has none, so
    // 201202 is taken. OLD, of 201201, and NOVO, of the later 201205, stay out. The doubled
    // apostrophe is SQL for a single one, which must survive the copy.
    executa({"INSERT INTO tabAnexo27Cargo VALUES ('DIR', 'Diretor d''Escola', '02', '201202'), "
             "('PROF', 'Professor', '01', '201202'), ('OLD', 'Antigo', '01', '201201'), ('NOVO', 'Futuro', '01', '201205')"});
    frmAnexo27Cargo j;
    j.show();
    // With nothing shown there is nothing to replace, so no question comes before the success box.
    ASSERT_EQ(j.GridAnexo->itemCount(), 0);
    clica(j.cmdImportar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Importação realizada com Sucesso."});
    EXPECT_EQ(cargos(), (QStringList{"DIR|Diretor d'Escola|02", "PROF|Professor|01"}));
    EXPECT_EQ(mostradas(j.GridAnexo, {1, 2, 3}),
              (QStringList{"DIR|Diretor d'Escola|02-Cargo em Comissão", "PROF|Professor|01-Cargo Efetivo"}));
    // The source bimester keeps its two rows: the carry-over copies and does not move.
    EXPECT_EQ(cargos("201202").size(), 2);
}

// dados are the statements that set the case up; esperado is compared with both the table and the
// grid. ultimaCaixa is the start of the last box, not its full text.
struct CasoImportacao {
    const char* nome;
    QList<const char*> dados;
    int resposta;   // -1 no question, 0 No, 1 Yes
    QStringList esperado;
    QString ultimaCaixa;
};

TEST_F(Cadastros, ImportarLotacoesSubstituiTudoOuNada)
{
    // In the first case E5 is of a later bimester and does not count as previous, so nothing is
    // asked although E9 is there. In the second, 201201 looks back across the year to 201106. In
    // the last, the trigger refuses E3: E9 survives and neither E1 nor E2 appears, so deletion and
    // copies stand or fall together.
    const QList<CasoImportacao> casos = {
        {"sem anterior nada muda",
         {"INSERT INTO tabAnexo27Lotacao VALUES ('E9', 'Só agora', '201204'), ('E5', 'Depois', '201205')"}, -1,
         {"E9|Só agora"}, "Não há Registro no Bimestre Anterior."},
        {"do ano anterior",
         {"UPDATE tabControleMovimento SET BimReferencia = '201201'",
          "INSERT INTO tabAnexo27Lotacao VALUES ('E1', 'Escola', '201106')"},
         -1, {"E1|Escola"}, "Importação realizada com Sucesso."},
        {"sim substitui",
         {"INSERT INTO tabAnexo27Lotacao VALUES ('E1', 'Escola', '201202'), ('E9', 'Só agora', '201204')"}, 1,
         {"E1|Escola"}, "Importação realizada com Sucesso."},
        {"não mantém", {"INSERT INTO tabAnexo27Lotacao VALUES ('E1', 'Escola', '201202'), ('E9', 'Só agora', '201204')"}, 0,
         {"E9|Só agora"}, PerguntaSubstitui},
        {"falha na última cópia deixa o bimestre como estava",
         {"INSERT INTO tabAnexo27Lotacao VALUES ('E1', 'Escola', '201202'), ('E2', 'Creche', '201202'), "
          "('E3', 'Última', '201202'), ('E9', 'Só agora', '201204')",
          "CREATE TRIGGER recusa BEFORE INSERT ON tabAnexo27Lotacao WHEN NEW.Codigo = 'E3' "
          "BEGIN SELECT RAISE(ABORT, 'recusada'); END"},
         1, {"E9|Só agora"}, "Erro ao tentar Importar Dados."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share the database, so the rows and the trigger of the one before must go
        // first.
        executa({"DELETE FROM tabAnexo27Lotacao", "DROP TRIGGER IF EXISTS recusa"});
        executa(c.dados);
        // A case may have moved the control table to another bimester; the state in memory has to
        // follow before the window opens.
        const QString bim = linhas(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento")).value(0);
        estado().BimReferencia = bim;
        dialogos.limpa();
        if (c.resposta == 1) dialogos.sim();
        if (c.resposta == 0) dialogos.nao();
        frmAnexo27Lotacao j;
        j.show();
        clica(j.cmdImportar);
        EXPECT_EQ(lotacoes(bim.toLatin1().constData()), c.esperado);
        EXPECT_EQ(mostradas(j.GridAnexo, {1, 2}), c.esperado);
        ASSERT_FALSE(dialogos.caixas().isEmpty());
        if (c.resposta >= 0) {
            EXPECT_EQ(dialogos.caixas()[0].texto, QString::fromUtf8(PerguntaSubstitui));
            EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Atenção"));
        }
        EXPECT_TRUE(dialogos.caixas().last().texto.startsWith(c.ultimaCaixa)) << dialogos.caixas().last().texto.toStdString();
        executa({"UPDATE tabControleMovimento SET BimReferencia = '201204'"});
    }
}

TEST_F(Cadastros, ImportarNiveisDuasVezesNaoDuplica)
{
    executa({"INSERT INTO tabAnexo27NivelFuncional VALUES ('0001', 'Inicial', '201203'), ('0002', 'Pleno', '201203')"});
    frmAnexo27NivelFuncional j;
    j.show();
    // The first run meets an empty register and asks nothing, so the "Sim" is lined up after it,
    // for the second run, which replaces the two rows instead of adding to them.
    clica(j.cmdImportar);
    dialogos.sim();
    clica(j.cmdImportar);
    EXPECT_EQ(niveis(), (QStringList{"0001|Inicial", "0002|Pleno"}));
    EXPECT_EQ(dialogos.textos(), (QStringList{"Importação realizada com Sucesso.", QString::fromUtf8(PerguntaSubstitui),
                                              "Importação realizada com Sucesso."}));
}
}  // namespace
