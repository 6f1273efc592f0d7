// The staff register of the payroll: persons by CPF, per bimester.
#include "FolhaDeTeste.h"
#include "annexes/payroll/frmAnexo27Pessoal.h"
#include "registries/frmConsultaGeral.h"

namespace {
using P = frmAnexo27Pessoal;

// Starts with no persons of its own; each test inserts what it needs, in 201204 or in an earlier
// bimester.
class Pessoal : public FolhaDeTeste {
protected:
    // Sorted by CPF, so the order differs from the grid's when persons were entered in another
    // order. Null and empty text both read as nothing, hence the run of bars after a person with
    // just a name.
    QStringList pessoas(const char* bim = "201204")
    {
        return linhas(QStringLiteral("SELECT CPF, Nome, id, TituloEleitor, DataNascimento, Sexo, CodGrauInstrucao "
                                     "FROM tabAnexo27Pessoal WHERE BimReferencia = ? ORDER BY CPF"),
                      {QString::fromLatin1(bim)});
    }
};

TEST_F(Pessoal, CpfMostradoComMascaraGuardadoComOnzeDigitosEUmaVezPorBimestre)
{
    // Same CPF, earlier bimester: it must not count as a repetition when typed in 201204 below.
    executa({"INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome) VALUES ('201203', '11144477735', 'Bruno')"});
    P j;
    j.show();
    digitaLinhaNova(j.GridAnexo, {{P::ColCpf, QStringLiteral("86288366757")}});
    EXPECT_EQ(j.GridAnexo->valor(P::ColCpf).toString(), QStringLiteral("862.883.667-57"));
    // Continues the pending row begun with the CPF; the mask seen above belongs to the display and
    // must not reach the table.
    digitaLinhaNova(j.GridAnexo, {{P::ColNome, QStringLiteral("Ana Souza")}});
    clica(j.cmdgravar);
    EXPECT_EQ(pessoas(), QStringList{"86288366757|Ana Souza|||||"});

    // The same CPF again in the bimester; a CPF registered only in 201203 is new here.
    digitaLinhaNova(j.GridAnexo, {{P::ColCpf, QStringLiteral("86288366757")}});
    EXPECT_EQ(dialogos.textos(), QStringList{"CPF já Cadastrado."});
    // The repetition is caught on leaving the cell, before any save, and the cell is emptied for
    // another CPF.
    EXPECT_EQ(j.GridAnexo->valor(P::ColCpf).toString(), QString());
    dialogos.limpa();
    digitaLinhaNova(j.GridAnexo, {{P::ColCpf, QStringLiteral("11144477735")}, {P::ColNome, QStringLiteral("Bruno")}});
    clica(j.cmdgravar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(pessoas(), (QStringList{"11144477735|Bruno|||||", "86288366757|Ana Souza|||||"}));
    // The grid keeps the order of entry, with Ana first, while the table read above is sorted by
    // CPF and starts with Bruno.
    EXPECT_EQ(mostradas(j.GridAnexo, {P::ColCpf}), (QStringList{"862.883.667-57", "111.444.777-35"}));

    // A saved CPF is locked.
    teste::DirigeGrade g(j.GridAnexo);
    g.clicar(1, P::ColCpf);
    g.digitar(QStringLiteral("5"));
    // Reads the text on display, where a digit accepted by a locked cell would show even before
    // being confirmed.
    EXPECT_EQ(g.textoExibido(1, P::ColCpf), QStringLiteral("862.883.667-57"));
}

TEST_F(Pessoal, CpfErradoEsvaziaACelula)
{
    // One repeated digit, which satisfies the check digit arithmetic and needs a rule of its own;
    // ten digits instead of eleven; and a valid CPF with its last digit changed from 5 to 6.
    const QStringList casos = {"00000000000", "1234567890", "11144477736"};
    P j;
    j.show();
    for (const QString& cpf : casos) {
        SCOPED_TRACE(cpf.toStdString());
        dialogos.limpa();
        digitaLinhaNova(j.GridAnexo, {{P::ColCpf, cpf}});
        EXPECT_EQ(dialogos.textos(), QStringList{"Informe o CPF Correto."});
        EXPECT_EQ(j.GridAnexo->valor(P::ColCpf).toString(), QString());
    }
}

// Only digits reach the CPF cell, typed or pasted; a CPF pasted with its mask is read as its
// digits.
TEST_F(Pessoal, CelulaDoCpfSoTemDigitos)
{
    P j;
    j.show();
    teste::DirigeGrade g(j.GridAnexo);
    g.clicar(-1, P::ColCpf);
    // Dropping the dash, letter, point, slash and quote leaves 529 98 2 24 7 25, which is
    // 52998224725. The cell has not been left yet, so it shows no mask.
    g.digitar(QStringLiteral("529-98a2.24/7'25"));
    EXPECT_EQ(j.GridAnexo->valor(P::ColCpf).toString(), QStringLiteral("52998224725"));
    g.esc();
    g.esc();

    g.clicar(-1, P::ColCpf);
    g.f2();
    // The dash goes and five digits remain, too few for a CPF, so Tab brings up the box.
    g.colar(QStringLiteral("123-45"));
    g.tab();
    EXPECT_FALSE(j.GridAnexo->valor(P::ColCpf).toString().contains(QRegularExpression(QStringLiteral("[^0-9]"))));
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o CPF Correto."});

    g.clicar(-1, P::ColCpf);
    g.f2();
    // The masked text has 14 characters for 11 digits. The punctuation must be dropped before the
    // length counts, or the last digits would be cut off.
    g.colar(QStringLiteral("529.982.247-25"));
    g.tab();
    EXPECT_EQ(j.GridAnexo->valor(P::ColCpf).toString(), QStringLiteral("529.982.247-25"));
    digitaLinhaNova(j.GridAnexo, {{P::ColNome, QStringLiteral("Carla")}});
    clica(j.cmdgravar);
    // The mask shown came back on leaving the cell; the table still gets the bare digits.
    EXPECT_EQ(pessoas(), QStringList{"52998224725|Carla|||||"});
}

TEST_F(Pessoal, CpfENomeSaoExigidos)
{
    // Not used by the cases in the loop; it is the saved person whose name is emptied at the end.
    executa({"INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome) VALUES ('201204', '11144477735', 'Bruno')"});
    // A name made of blanks counts as missing, just like one never typed. In the last case the
    // name is there and the CPF is not.
    const QList<QPair<QList<QPair<int, QString>>, QString>> casos = {
        {{{P::ColCpf, "86288366757"}}, "Informe o Nome."},
        {{{P::ColCpf, "86288366757"}, {P::ColNome, "   "}}, "Informe o Nome."},
        {{{P::ColNome, "Ana"}}, "Informe o CPF."},
    };
    for (const auto& [celulas, aviso] : casos) {
        SCOPED_TRACE(aviso.toStdString());
        dialogos.limpa();
        P j;
        j.show();
        digitaLinhaNova(j.GridAnexo, celulas);
        clica(j.cmdgravar);
        EXPECT_EQ(dialogos.textos(), QStringList{aviso});
        // A refused row stays pending, so the user can complete it without typing everything
        // again.
        EXPECT_TRUE(j.GridAnexo->linhaPendente());
    }
    // A saved person's name emptied.
    dialogos.limpa();
    P j;
    j.show();
    teste::DirigeGrade g(j.GridAnexo);
    g.clicar(1, P::ColNome);
    // A blank typed over the old name empties it, and the save must refuse that too, leaving Bruno
    // in the table.
    g.digitar(QStringLiteral(" "));
    g.tab();
    clica(j.cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o Nome."});
    EXPECT_EQ(pessoas(), QStringList{"11144477735|Bruno|||||"});
}

TEST_F(Pessoal, DemaisColunasComoOUsuarioEspera)
{
    // Fixes today's date before the form exists, because a refused birth date is replaced by
    // today's and the test has to know which day that is.
    relogio.defineData(QDate(2012, 7, 20));
    P j;
    j.show();
    // The apostrophe in the name and the x in the RG are not accepted, which the saved row below
    // shows as dÁvila and 12.345-6, while the slash of the voter's title is kept. The row is left
    // pending because the sex, picked from a list, is still to come.
    digitaLinhaNova(j.GridAnexo, {{P::ColCpf, QStringLiteral("86288366757")},
                                  {P::ColNome, QStringLiteral("Ana d'Ávila")},
                                  {P::ColRg, QStringLiteral("12.345-6x")},
                                  {P::ColTitulo, QStringLiteral("0123/45")},
                                  {P::ColNascimento, QStringLiteral("12031975")},
                                  {P::ColGrau, QStringLiteral("09")}},
                    -1, FimDaLinha::Pendente);
    EXPECT_EQ(j.GridAnexo->valor(P::ColNascimento).toString(), QStringLiteral("12/03/1975"));
    EXPECT_EQ(j.GridAnexo->valor(P::ColGrau).toString(), QStringLiteral("09-Ensino Superior Completo - Licenciatura"));
    digitaLinhaNova(j.GridAnexo, {{P::ColSexo, QStringLiteral("=Feminino")}});
    clica(j.cmdgravar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // The sex is stored as the letter F and the schooling as its code 09, not as the texts shown
    // in the grid.
    EXPECT_EQ(pessoas(), QStringList{"86288366757|Ana dÁvila|12.345-6|0123/45|12/03/1975|F|09"});

    // Dates that are none, or before 1900, become today's after their box; a code the
    // schooling table lacks empties its cell.
    const QList<QPair<QString, QString>> datas = {{"31/02/1975", "Data Inválida."},
                                                  {"31/12/1899", "A Data não pode ser Antes de 1900."}};
    // 31/02 is no day of any year; 31/12/1899 is a real day, but one short of the limit. Each has
    // its own message, and both are typed into the saved row 1.
    for (const auto& [data, aviso] : datas) {
        dialogos.limpa();
        digitaLinhaNova(j.GridAnexo, {{P::ColNascimento, data}}, 1);
        EXPECT_EQ(dialogos.textos(), QStringList{aviso});
        EXPECT_EQ(j.GridAnexo->valor(P::ColNascimento).toString(), QStringLiteral("20/07/2012"));
    }
    dialogos.limpa();
    digitaLinhaNova(j.GridAnexo, {{P::ColGrau, QStringLiteral("99")}}, 1, FimDaLinha::Pendente);
    // Unlike a wrong date, a wrong code gets no substitute: the cell is left empty.
    EXPECT_EQ(dialogos.textos(), QStringList{"Código do Grau de Instrução Inexistente!"});
    EXPECT_EQ(j.GridAnexo->valor(P::ColGrau).toString(), QString());
}

TEST_F(Pessoal, GrauEscolhidoNaConsulta)
{
    P j;
    j.show();
    QString titulo;
    // Set before the button is clicked; it keeps the title and picks the fifth row, whose code is
    // 05, so the cell shows which row was chosen.
    auto modal = aoAbrirModal([&titulo](QWidget* w) {
        auto* consulta = qobject_cast<frmConsultaGeral*>(w);
        ASSERT_NE(consulta, nullptr);
        titulo = consulta->windowTitle();
        consulta->GridConsulta->setLinha(5);
        consulta->Escolhe();
    });
    teste::DirigeGrade g(j.GridAnexo);
    g.clicar(-1, P::ColGrau);
    g.clicarBotao();
    EXPECT_EQ(titulo, QStringLiteral("Consulta - Grau de Instrução"));
    EXPECT_EQ(j.GridAnexo->valor(P::ColGrau).toString(), QStringLiteral("05-Ensino Médio Completo"));
}

TEST_F(Pessoal, PessoaNaFolhaDoBimestreNaoSeExclui)
{
    // Ana is in the payroll of 201204, Bruno only in that of 201203. Just the first may block a
    // deletion, so Bruno shows that the check is limited to the open bimester.
    executa({"INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome) VALUES ('201204', '86288366757', 'Ana'), "
             "('201204', '11144477735', 'Bruno')",
             "INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, Matricula, CPF, Vinculo) VALUES "
             "(1, '201204', 'M1', '86288366757', '1'), (2, '201203', 'M2', '11144477735', '1')"});
    P j;
    j.show();
    ASSERT_EQ(mostradas(j.GridAnexo, {P::ColNome}), (QStringList{"Ana", "Bruno"}));
    // No answer is queued: the refusal comes as a plain notice, without the question about
    // deleting.
    j.GridAnexo->setLinha(1);
    clica(j.cmdExcluir);
    EXPECT_EQ(dialogos.textos(), QStringList{"Não é possível excluir a Pessoa, existe(m) dado(s) relacionado(s) na Folha de "
                                             "Pagamento do FUNDEF."});
    EXPECT_EQ(pessoas().size(), 2);

    dialogos.limpa();
    // Bruno can go, so this time the question is asked and needs its Yes.
    dialogos.sim();
    j.GridAnexo->setLinha(2);
    clica(j.cmdExcluir);
    EXPECT_EQ(dialogos.textos(), QStringList{"Confirma a Exclusão da Linha ?"});
    EXPECT_EQ(pessoas(), QStringList{"86288366757|Ana|||||"});
    EXPECT_EQ(mostradas(j.GridAnexo, {P::ColNome}), QStringList{"Ana"});
}

TEST_F(Pessoal, ImportarCopiaDataESemValorComoTextoVazio)
{
    // There is no column list, so the values follow the table's order, with the RG in fourth
    // place. Ana has no RG; Bruno lacks the title, the sex and the schooling, and his birth date
    // is not a date.
    executa({"INSERT INTO tabAnexo27Pessoal VALUES ('201203', '86288366757', 'Ana d''Ávila', NULL, '1', '1975-03-12', 'F', "
             "'09'), ('201203', '11144477735', 'Bruno', '22', NULL, 'sem data', NULL, NULL)"});
    P j;
    j.show();
    // Unlike the payroll's import, this one asks nothing when the bimester is empty, so no answer
    // is queued.
    clica(j.cmdImportar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Importação realizada com Sucesso."});
    EXPECT_EQ(pessoas(), (QStringList{"11144477735|Bruno|22||||", "86288366757|Ana d'Ávila||1|12/03/1975|F|09"}));
    // Only Bruno can match: his null title and sex must have become empty texts, while the
    // unreadable date becomes NULL.
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo27Pessoal WHERE BimReferencia = '201204' AND "
                                    "TituloEleitor IS NOT NULL AND Sexo IS NOT NULL AND DataNascimento IS NULL")),
              QStringList{"1"});
    // Ana comes first here and second in pessoas(), which sorts by CPF. Bruno's missing schooling
    // shows as an empty cell, without a box.
    EXPECT_EQ(mostradas(j.GridAnexo, {P::ColNome, P::ColGrau}),
              (QStringList{"Ana d'Ávila|09-Ensino Superior Completo - Licenciatura", "Bruno|"}));
}
}  // namespace
