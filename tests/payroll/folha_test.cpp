// The payroll of the bimester: rows typed against the bimester's staff and registers.
#include "FolhaDeTeste.h"
#include "annexes/payroll/frmAnexo27.h"
#include "core/Conversoes.h"
#include "registries/frmConsultaGeral.h"
#include "support/DirigeGrade.h"

#include <QApplication>

#include <algorithm>

namespace {
using F = frmAnexo27;
// Compared through fromUtf8, since the text carries accents; fromLatin1 would garble them and the
// comparison would fail. It has to match the box's text character for character.
const char* const Repetido =
    "Existe um Registro, no Bimestre Referente, com Matrícula, CPF e Vínculo Iguais. Altere uns desses campos!";

// Seeds the registers that the payroll rows are checked against. The tests work on bimester
// 201204. 201203 holds decoys, a person and a cargo that exist there alone, so a lookup that
// forgot to filter by bimester would accept what these tests expect to be refused.
class Folha : public FolhaDeTeste {
protected:
    // The seeds go in after the base SetUp and before a test builds its form. Carla Dias
    // (52998224725) and the cargo DIR belong to 201203 and are missing from 201204; several tests
    // depend on that gap, so adding either to 201204 would make their refusals disappear.
    void SetUp() override
    {
        // The tables must be there before the inserts below, so the base class goes first.
        FolhaDeTeste::SetUp();
        executa({"INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome) VALUES ('201204', '86288366757', 'Ana Souza'), "
                 "('201204', '11144477735', 'Bruno Lima'), ('201203', '52998224725', 'Carla Dias')",
                 "INSERT INTO tabAnexo27Cargo VALUES ('PROF', 'Professor', '01', '201204'), ('DIR', 'Diretor', '02', '201203')",
                 "INSERT INTO tabAnexo27NivelFuncional VALUES ('0001', 'Inicial', '201204')",
                 "INSERT INTO tabAnexo27Lotacao VALUES ('ESC1', 'Escola Um', '201204')"});
    }
    // Reads the table itself, not the grid, so it tells what was really saved. Each row comes back
    // as one text with its columns joined by '|': dates as dd/mm/yyyy and money in units, so a
    // stored 32107000 reads 3210,7. A null and an empty text look the same here; a test that must
    // tell them apart needs its own query, as LinhaCompletaComOsCodigosDoBimestre has.
    QStringList folha(const char* bim = "201204")
    {
        return linhas(QStringLiteral("SELECT idAnexo27, Matricula, CPF, Vinculo, DataAdmissao, DataAfastamento, CodCargo, "
                                     "CodNivelFuncional, CodLotacao, CodFormaIngresso, CodFormaAfastamento, SituacaoFuncional, "
                                     "VencimentoBase, TotalOutrasVantagens, INSS, IRRF, TotalOutrosDescontos "
                                     "FROM tabAnexo27Movimento WHERE BimReferencia = ? ORDER BY idAnexo27"),
                      {QString::fromLatin1(bim)});
    }
    // Every required cell of a new row, typed; `trocas` replace or add cells, and an empty text
    // leaves its cell untouched. The functional situation is picked unless `situacao` is false.
    static void digitaLinhaCompleta(F& j, const QList<QPair<int, QString>>& trocas = {}, bool situacao = true)
    {
        // The codes here must exist in the registers filled by SetUp for 201204, or typing them
        // would bring up a box and empty the cell. The functional situation is left out because it
        // is handled apart, at the end.
        QList<QPair<int, QString>> celulas = {{F::ColMatricula, "M1"},   {F::ColCpf, "86288366757"}, {F::ColVinculo, "1"},
                                              {F::ColAdmissao, "01021999"}, {F::ColCodCargo, "PROF"},  {F::ColNivel, "0001"},
                                              {F::ColCodLotacao, "ESC1"}, {F::ColIngresso, "01"},     {F::ColVencimento, "3210,7"}};
        // A replacement takes the place of the default, so the typing order stays the same; a
        // column without a default goes to the end. With {ColVantagens, "1234.5"} the nine
        // defaults become ten cells, with the extra one typed last.
        for (const auto& t : trocas) {
            auto it = std::find_if(celulas.begin(), celulas.end(), [&t](const auto& c) { return c.first == t.first; });
            if (it == celulas.end())
                celulas.append(t);
            else
                it->second = t.second;
        }
        // Has to come after the merge: an empty replacement first overwrites its default and is
        // then dropped here, which is how a test leaves one required cell out. {ColCpf, ""} thus
        // yields eight typed cells and no CPF.
        celulas.removeIf([](const auto& c) { return c.second.isEmpty(); });
        digitaLinhaNova(j.GridAnexo, celulas);
        // A second call goes on with the same pending row, so both calls together make up one row.
        // The text after '=' names the item to pick; Ativo is stored as 1.
        if (situacao) digitaLinhaNova(j.GridAnexo, {{F::ColSituacao, QStringLiteral("=Ativo")}});
    }
};

// Follows one row through its whole life: typed, shown with descriptions while still pending,
// saved, then read back by a second form.
TEST_F(Folha, LinhaCompletaComOsCodigosDoBimestre)
{
    // This row of another bimester must not be listed in the grid, yet its key counts: the largest
    // key in the table is 10, so the row saved below gets 11.
    executa({"INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, Matricula, CPF, Vinculo) VALUES "
             "(10, '201203', 'X', '52998224725', '1')"});
    F j;
    j.show();
    ASSERT_EQ(j.GridAnexo->itemCount(), 0);
    // Both decimal signs are accepted: this cell is typed with a point and the base salary with a
    // comma, and they show as 1.234,50 and 3.210,70.
    digitaLinhaCompleta(j, {{F::ColVantagens, "1234.5"}});
    // The name was never typed; it comes from the staff register through the CPF. The cargo and
    // lotação descriptions below are filled in the same way from their codes, while the level and
    // the form of entry keep code and description in one cell.
    EXPECT_EQ(j.GridAnexo->valor(F::ColNome).toString(), QStringLiteral("Ana Souza"));
    EXPECT_EQ(j.GridAnexo->valor(F::ColCpf).toString(), QStringLiteral("862.883.667-57"));
    EXPECT_EQ(j.GridAnexo->valor(F::ColAdmissao).toString(), QStringLiteral("01/02/1999"));
    EXPECT_EQ(j.GridAnexo->valor(F::ColCargo).toString(), QStringLiteral("Professor"));
    EXPECT_EQ(j.GridAnexo->valor(F::ColNivel).toString(), QStringLiteral("0001-Inicial"));
    EXPECT_EQ(j.GridAnexo->valor(F::ColLotacao).toString(), QStringLiteral("Escola Um"));
    EXPECT_EQ(j.GridAnexo->valor(F::ColIngresso).toString(), QStringLiteral("01-Concurso Público"));
    EXPECT_EQ(j.GridAnexo->valor(F::ColVencimento).toString(), QStringLiteral("3.210,70"));
    EXPECT_EQ(j.GridAnexo->valor(F::ColVantagens).toString(), QStringLiteral("1.234,50"));
    clica(j.cmdgravar);
    // The boxes' texts are streamed so that a failure tells which refusal came up.
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // The key runs over every bimester; the form of leave and the date of leave left empty.
    EXPECT_EQ(folha(), QStringList{"11|M1|86288366757|1|01/02/1999||PROF|0001|ESC1|01||1|3210,7|1234,5|0|0|0"});
    // folha() prints null and empty text alike, so this count settles which is which: a missing
    // date is stored as NULL, a missing form of leave as ''.
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo27Movimento WHERE DataAfastamento IS NULL AND "
                                    "CodFormaAfastamento = '' AND idAnexo27 = 11")),
              QStringList{"1"});
    // Ready for the next row.
    EXPECT_EQ(j.GridAnexo->coluna(), F::ColMatricula);

    // Loaded again, the row shows as it was typed.
    F outra;
    outra.show();
    // The second form shares nothing typed with the first, so these texts can only come from the
    // stored codes: '01' turns back into 01-Concurso Público and 1 into Ativo.
    EXPECT_EQ(mostradas(outra.GridAnexo, {F::ColId, F::ColMatricula, F::ColCpf, F::ColNome, F::ColCargo, F::ColNivel,
                                          F::ColLotacao, F::ColIngresso, F::ColSituacao, F::ColVencimento}),
              QStringList{"11|M1|862.883.667-57|Ana Souza|Professor|0001-Inicial|Escola Um|01-Concurso Público|Ativo|3.210,70"});
}

// Three CPFs give three outcomes: one registered in 201204 is accepted, one well formed but
// registered only in 201203 is refused as unknown, and one with a wrong check digit is refused as
// incorrect.
TEST_F(Folha, CpfSoDoPessoalDoBimestre)
{
    F j;
    j.show();
    digitaLinhaNova(j.GridAnexo, {{F::ColCpf, QStringLiteral("86288366757")}});
    EXPECT_EQ(j.GridAnexo->valor(F::ColNome).toString(), QStringLiteral("Ana Souza"));
    // Typed over the accepted CPF in the same pending row. The refusal must also wipe the name Ana
    // Souza that the first CPF brought, or the row would show a name without its CPF.
    digitaLinhaNova(j.GridAnexo, {{F::ColCpf, QStringLiteral("52998224725")}});
    EXPECT_EQ(dialogos.textos(), QStringList{"CPF Inexistente no Cadastro de Pessoal no Bimestre Atual."});
    EXPECT_EQ(j.GridAnexo->valor(F::ColCpf).toString(), QString());
    EXPECT_EQ(j.GridAnexo->valor(F::ColNome).toString(), QString());
    dialogos.limpa();
    // Bruno's CPF ends in 35; with 36 the last check digit no longer fits. The single box expected
    // is the one about a wrong CPF, so the staff lookup's message must not appear as well.
    digitaLinhaNova(j.GridAnexo, {{F::ColCpf, QStringLiteral("11144477736")}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o CPF Correto."});
}

TEST_F(Folha, CodigosQueOBimestreNaoTemEsvaziamAsCelulas)
{
    // `vazias` lists the cells a refusal must leave empty: two where code and description sit in
    // separate columns, one where a single cell shows both.
    struct Caso {
        int coluna;
        const char* codigo;
        const char* aviso;
        QList<int> vazias;
    };
    // DIR does exist, but in 201203, so it tests the bimester filter; the other codes exist in no
    // register seeded here. The forms of entry and leave have messages that name no bimester.
    const QList<Caso> casos = {
        {F::ColCodCargo, "DIR", "Código do Cargo Inexistente no Bimestre Atual!", {F::ColCodCargo, F::ColCargo}},
        {F::ColNivel, "0002", "Código do Nivel Funcional Inexistente no Bimestre Atual!", {F::ColNivel}},
        {F::ColCodLotacao, "ESC9", "Código da Lotação Inexistente no Bimestre Atual!", {F::ColCodLotacao, F::ColLotacao}},
        {F::ColIngresso, "99", "Código da Forma de Ingresso Inexistente!", {F::ColIngresso}},
        {F::ColSaida, "99", "Código da Forma de Afastamento Inexistente!", {F::ColSaida}},
    };
    F j;
    j.show();
    // Cells filled first, so that the refusal is seen to empty them.
    digitaLinhaNova(j.GridAnexo, {{F::ColCodCargo, "PROF"}, {F::ColCodLotacao, "ESC1"}});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        dialogos.limpa();
        // The codes are plain ASCII, so fromLatin1 is enough; the messages have accents and go
        // through fromUtf8 in the next check.
        digitaLinhaNova(j.GridAnexo, {{c.coluna, QString::fromLatin1(c.codigo)}});
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.aviso)});
        for (int v : c.vazias) EXPECT_EQ(j.GridAnexo->valor(v).toString(), QString()) << v;
        // The first case empties the cargo; typing PROF again gives the remaining cases a row
        // whose cargo is filled, as it was at the start.
        if (c.coluna == F::ColCodCargo) digitaLinhaNova(j.GridAnexo, {{F::ColCodCargo, "PROF"}});
    }
}

// The functional level is read as its register writes it: "58" typed is the level "0058". The
// keys typed after a refused code's box go into the cell it emptied.
TEST_F(Folha, NivelDigitadoSemZerosEOQueSeDigitaDepoisDaRecusa)
{
    // Added beside the 0001 of SetUp, so that short codes have two different levels to resolve to.
    executa({"INSERT INTO tabAnexo27NivelFuncional VALUES ('0058', 'Nível A', '201204')"});
    F j;
    j.show();
    digitaLinhaNova(j.GridAnexo, {{F::ColNivel, "58"}});
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(j.GridAnexo->valor(F::ColNivel).toString(), QStringLiteral("0058-Nível A"));
    // A leading blank does not count as part of the code: " 1" is read as 1 and finds 0001.
    digitaLinhaNova(j.GridAnexo, {{F::ColNivel, " 1"}});
    EXPECT_EQ(j.GridAnexo->valor(F::ColNivel).toString(), QStringLiteral("0001-Inicial"));

    // From here on single keys are driven through the grid, because the point is where the focus
    // stays after the box, which a helper that goes to each cell by itself would hide.
    teste::DirigeGrade g(j.GridAnexo);
    g.clicar(-1, F::ColNivel);
    // No level 0007 is registered, so leaving the cell with Tab brings up the box.
    g.digitar(QStringLiteral("7"));
    g.tab();
    EXPECT_EQ(dialogos.textos(), QStringList{"Código do Nivel Funcional Inexistente no Bimestre Atual!"});
    // The refusal must also hold back the move that Tab asked for. Had the focus gone on, the 58
    // typed next without a click would land in the neighbouring cell.
    EXPECT_EQ(j.GridAnexo->coluna(), F::ColNivel);
    g.digitar(QStringLiteral("58"));
    g.tab();
    EXPECT_EQ(j.GridAnexo->valor(F::ColNivel).toString(), QStringLiteral("0058-Nível A"));
    // Still the one box raised by the 7: the corrected code passes without another.
    EXPECT_EQ(dialogos.caixas().size(), 1);
}

// Leaves out one required cell at a time and expects its message alone, with nothing written to
// the table.
TEST_F(Folha, PrimeiroCampoQueFaltaRecusaALinha)
{
    const QList<QPair<int, QString>> casos = {
        {F::ColMatricula, "Informe a Matrícula."},     {F::ColCpf, "Informe o CPF."},
        {F::ColVinculo, "Informe o Vínculo."},         {F::ColAdmissao, "Informe a Data de Admissão."},
        {F::ColCodCargo, "Informe o Cargo."},          {F::ColNivel, "Informe o Nível Funcional."},
        {F::ColCodLotacao, "Informe a Lotação."},      {F::ColIngresso, "Informe a Forma de Ingresso."},
        {F::ColVencimento, "Informe o Vencimento Base."},
    };
    for (const auto& [coluna, aviso] : casos) {
        SCOPED_TRACE(aviso.toStdString());
        // A new form for each case, so that no cell typed in the previous one remains. The refused
        // rows never reach the table, which is why folha() can be expected empty every time.
        F j;
        j.show();
        // The empty text makes digitaLinhaCompleta drop this cell, so it is never touched; typing
        // a blank into it is a separate case further down.
        digitaLinhaCompleta(j, {{coluna, QString()}});
        // Cleared after the typing and before the click, so that the boxes counted are those of
        // the save.
        dialogos.limpa();
        clica(j.cmdgravar);
        EXPECT_EQ(dialogos.textos(), QStringList{aviso});
        EXPECT_TRUE(folha().isEmpty());
    }
    // A blank typed over a required cell empties it as well.
    {
        F j;
        j.show();
        digitaLinhaCompleta(j);
        digitaLinhaNova(j.GridAnexo, {{F::ColCodLotacao, QStringLiteral(" ")}});
        dialogos.limpa();
        clica(j.cmdgravar);
        EXPECT_EQ(dialogos.textos(), QStringList{"Informe a Lotação."});
    }
    // The functional situation, never chosen.
    F j;
    j.show();
    // With `situacao` false the other required cells are filled, so the situation is the one thing
    // the save can complain about.
    digitaLinhaCompleta(j, {}, false);
    dialogos.limpa();
    clica(j.cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe Situação Funcional."});
    EXPECT_TRUE(folha().isEmpty());
}

// The three fields together identify an employment within the bimester; changing any one of them
// is enough to make the row acceptable, shown here with the link number.
TEST_F(Folha, MatriculaCpfEVinculoRepetidosNaoGravam)
{
    F j;
    j.show();
    digitaLinhaCompleta(j);
    clica(j.cmdgravar);
    // An assert, since without a first saved row nothing that follows would be a repetition.
    ASSERT_EQ(folha().size(), 1);

    digitaLinhaCompleta(j);
    dialogos.limpa();
    clica(j.cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(Repetido)});
    EXPECT_EQ(folha().size(), 1);
    // A missing admission date is told too, after the repetition.
    j.GridAnexo->cancelarLinhaPendente();
    // The refused row had to be cancelled first: it already held an admission date, and typing
    // that merely skips the cell would have kept it.
    digitaLinhaCompleta(j, {{F::ColAdmissao, QString()}});
    dialogos.limpa();
    clica(j.cmdgravar);
    // The repetition does not end the checks: both boxes come up from a single click, and the
    // order in the list is part of what is tested.
    EXPECT_EQ(dialogos.textos(), (QStringList{QString::fromUtf8(Repetido), "Informe a Data de Admissão."}));
    // Another link number is another employment.
    digitaLinhaNova(j.GridAnexo, {{F::ColAdmissao, QStringLiteral("01021999")}, {F::ColVinculo, QStringLiteral("2")}});
    // The pending row was completed in place, with the date it lacked and link 2 instead of 1, so
    // this click saves the same row that was refused above.
    dialogos.limpa();
    clica(j.cmdgravar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // M1|86288366757|1 and M1|86288366757|2 now stand side by side.
    EXPECT_EQ(folha().size(), 2);
}

// Once saved, a row keeps its identifying cells for good, while the others can still be edited and
// the whole row deleted.
TEST_F(Folha, LinhaGuardadaMantemMatriculaCpfEVinculo)
{
    // Inserted directly, so the money is in the stored scale of ten-thousandths: 32107000 is
    // 3210,7.
    executa({"INSERT INTO tabAnexo27Movimento VALUES (5, '201204', 'M1', '86288366757', '1', '1999-02-01', NULL, 'PROF', "
             "'0001', 'ESC1', '01', '', '1', 32107000, 0, 0, 0, 0)"});
    F j;
    j.show();
    teste::DirigeGrade g(j.GridAnexo);
    // Typing in a locked cell must change nothing and must not even mark the row as pending, or
    // moving away would try to save a row nobody changed.
    for (int coluna : {int(F::ColMatricula), int(F::ColCpf), int(F::ColVinculo)}) {
        SCOPED_TRACE(coluna);
        g.clicar(1, coluna);
        g.digitar(QStringLiteral("9"));
        EXPECT_FALSE(j.GridAnexo->linhaPendente());
    }
    EXPECT_EQ(mostradas(j.GridAnexo, {F::ColMatricula, F::ColCpf, F::ColVinculo}), QStringList{"M1|862.883.667-57|1"});

    // The rest changes, the key stays.
    digitaLinhaNova(j.GridAnexo, {{F::ColSaida, QStringLiteral("04")}, {F::ColAfastamento, QStringLiteral("30062012")},
                                  {F::ColInss, QStringLiteral("100")}},
                    1);
    // Given row 1, digitaLinhaNova edits the saved row despite its name. The save has to update
    // key 5 in place; an insert would show up below as a second row or another key.
    clica(j.cmdgravar);
    EXPECT_EQ(folha(), QStringList{"5|M1|86288366757|1|01/02/1999|30/06/2012|PROF|0001|ESC1|01|04|1|3210,7|0|100|0|0"});

    // Deleted by its key, after the question.
    dialogos.nao().sim();
    // The two answers were queued in advance: this click receives the No and must leave the row,
    // the next one receives the Yes and deletes it.
    clica(j.cmdExcluir);
    EXPECT_EQ(folha().size(), 1);
    clica(j.cmdExcluir);
    EXPECT_TRUE(folha().isEmpty());
    // The same question is expected twice, once for each click.
    EXPECT_EQ(dialogos.textos(), QStringList(2, "Confirma a Exclusão da Linha ?"));
}

// A stored code may lose its register entry. Such a row still loads without a box, but it cannot
// be saved again until a valid level is given.
TEST_F(Folha, NivelQueORegistroPerdeuApareceVazioEPedeOutro)
{
    // Level 0009 is missing from the register, which holds just 0001 for 201204; the row's other
    // codes are valid.
    executa({"INSERT INTO tabAnexo27Movimento VALUES (5, '201204', 'M1', '86288366757', '1', '1999-02-01', NULL, 'PROF', "
             "'0009', 'ESC1', '01', '', '1', 32107000, 0, 0, 0, 0)"});
    F j;
    j.show();
    EXPECT_EQ(mostradas(j.GridAnexo, {F::ColNivel, F::ColIngresso, F::ColSaida}), QStringList{"|01-Concurso Público|"});
    // An unrelated cell is edited to make the row pending. The save then checks the whole row and
    // stops at the level, although nobody touched it.
    digitaLinhaNova(j.GridAnexo, {{F::ColIrrf, QStringLiteral("5")}}, 1);
    clica(j.cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o Nível Funcional."});
}

// Opens the lookup window from each code cell's button, checks what it lists and picks a code as a
// user would.
TEST_F(Folha, ConsultasDoBimestre)
{
    // Gives the cargo list two entries for 201204; DIR, of 201203, must stay off it.
    executa({"INSERT INTO tabAnexo27Cargo VALUES ('COORD', 'Coordenador', '03', '201204')"});
    F j;
    j.show();
    // `celula` is what the code cell shows after the choice and `descricao` what the column to its
    // right shows; it stays empty for the level, which has both in one cell.
    struct Escolha {
        int coluna;
        QString titulo;
        QStringList listados;   // only the open bimester's codes
        QString escolhido, celula, descricao;
    };
    const QList<Escolha> escolhas = {
        {F::ColCodCargo, "Consulta - Cargos", {"COORD", "PROF"}, "COORD", "COORD", "Coordenador"},
        {F::ColNivel, "Consulta - Nível Funcional", {"0001"}, "0001", "0001-Inicial", {}},
        {F::ColCodLotacao, "Consulta - Lotação", {"ESC1"}, "ESC1", "ESC1", "Escola Um"},
    };
    for (const auto& e : escolhas) {
        SCOPED_TRACE(e.titulo.toStdString());
        QString titulo;
        QStringList listados;
        // Has to be set before the button is clicked, since the checks after the click rely on the
        // window having been answered and closed already.
        auto modal = aoAbrirModal([&](QWidget* w) {
            auto* consulta = qobject_cast<frmConsultaGeral*>(w);
            // This assert leaves the lambda, not the test; the test goes on and fails again on the
            // title, which stays empty.
            ASSERT_NE(consulta, nullptr);
            titulo = consulta->windowTitle();
            for (int r = 1; r <= consulta->GridConsulta->itemCount(); ++r) {
                listados << consulta->GridConsulta->valorNaLinha(r, 1).toString();
                // Only moves the selection; the loop goes on to collect every code, and the choice
                // is confirmed once, after it.
                if (listados.last() == e.escolhido) consulta->GridConsulta->setLinha(r);
            }
            consulta->Escolhe();
        });
        teste::DirigeGrade g(j.GridAnexo);
        g.clicar(-1, e.coluna);
        g.clicarBotao();
        EXPECT_EQ(titulo, e.titulo);
        // The window's own order is not under test, so both sides are compared sorted.
        listados.sort();
        EXPECT_EQ(listados, e.listados);
        EXPECT_EQ(j.GridAnexo->valor(e.coluna).toString(), e.celula);
        if (!e.descricao.isEmpty()) {
            // Relies on the description column coming right after its code column, as ColCargo
            // after ColCodCargo; reordering the columns would break this check.
            EXPECT_EQ(j.GridAnexo->valor(e.coluna + 1).toString(), e.descricao);
        }
    }
    // The forms of entry are a fixed table: the code picked is stored.
    auto modal = aoAbrirModal([](QWidget* w) {
        auto* consulta = qobject_cast<frmConsultaGeral*>(w);
        EXPECT_EQ(consulta->windowTitle(), QStringLiteral("Consulta - Forma Ingresso"));
        // The first row holds code 01, the one expected in the cell below.
        consulta->GridConsulta->setLinha(1);
        consulta->Escolhe();
    });
    teste::DirigeGrade g(j.GridAnexo);
    g.clicar(-1, F::ColIngresso);
    g.clicarBotao();
    EXPECT_EQ(j.GridAnexo->valor(F::ColIngresso).toString(), QStringLiteral("01-Concurso Público"));
}
}  // namespace

namespace {
// A long payroll opens with the first rows counted and read a page at a time as the grid shows
// them: the count to the bound first, the rest once the grid was painted; every row, however
// far down, shows its own registers' descriptions.
TEST_F(Folha, FolhaLongaAbreContandoEPaginaSobDemanda)
{
    // Row i gets key i and matrícula 'M' plus i. Even numbers carry Ana's CPF and odd ones
    // Bruno's; multiples of 3 are PROF and the rest DIR, so the expected texts of any row follow
    // from its number. The extra row of 201203 would make the count 25001 if the bimester were
    // ignored.
    executa({"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25000) "
             "INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, Matricula, CPF, Vinculo, CodCargo, CodNivelFuncional, "
             "CodLotacao) SELECT i, '201204', 'M' || i, CASE WHEN i % 2 = 0 THEN '86288366757' ELSE '11144477735' END, '1', "
             "CASE WHEN i % 3 = 0 THEN 'PROF' ELSE 'DIR' END, '0001', 'ESC1' FROM n",
             "INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, Matricula, CPF, Vinculo) VALUES "
             "(30000, '201203', 'OUTRO', '52998224725', '1')"});
    F j;
    // Checked before show(), while nothing has been painted, so the count still stands at the
    // bound.
    EXPECT_EQ(j.GridAnexo->itemCount(), 10000) << "a abertura conta só até o limite";
    j.show();
    teste::DirigeGrade(j.GridAnexo).pintar();
    // The rest of the count arrives through the event loop, so events are processed until it is
    // complete. The limit of 500 turns, each given up to 10 ms, lets a count that never finishes
    // fail at the next line instead of hanging.
    for (int i = 0; i < 500 && j.GridAnexo->itemCount() < 25000; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    // An assert, because the rows read below go as far as the last one.
    ASSERT_EQ(j.GridAnexo->itemCount(), 25000);
    struct Linha {
        int r;
        QString matricula, nome, cargo, nivel;
    };
    // Row 25000 is 'DIR' of 201204: the 201203 row of that code gives no description.
    for (const Linha& l : {Linha{1, "M1", "Bruno Lima", "", "0001-Inicial"}, Linha{12345, "M12345", "Bruno Lima", "Professor", "0001-Inicial"},
                           Linha{24000, "M24000", "Ana Souza", "Professor", "0001-Inicial"},
                           Linha{25000, "M25000", "Ana Souza", "", "0001-Inicial"}}) {
        // 12345 is odd and 3 x 4115, hence Bruno and Professor; 24000 is even and 3 x 8000, hence
        // Ana and Professor; 1 and 25000 are not multiples of 3, so they are DIR and show no
        // cargo.
        SCOPED_TRACE(l.r);
        EXPECT_EQ(j.GridAnexo->valorNaLinha(l.r, F::ColMatricula).toString(), l.matricula);
        EXPECT_EQ(j.GridAnexo->valorNaLinha(l.r, F::ColNome).toString(), l.nome);
        // Of the four cells checked, this is the one that may have no description to show.
        EXPECT_EQ(TextoCampo(j.GridAnexo->valorNaLinha(l.r, F::ColCargo)), l.cargo);
        EXPECT_EQ(j.GridAnexo->valorNaLinha(l.r, F::ColNivel).toString(), l.nivel);
    }
}
}  // namespace
