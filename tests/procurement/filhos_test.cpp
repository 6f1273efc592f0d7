// The child grids of the Anexo 13 window: participants (documents checked, masked and unique per
// tender and bimester), contracts (copy of the participant's number, unique number per
// participant, dates that are no date stored as null) and amendments (legal bases from "56").
#include "Anexo13DeTeste.h"

#include "registries/frmConsultaGeral.h"
#include "support/CaixasDoPasso.h"

#include <QApplication>

namespace {

// The three fixtures of this file form a chain, Participantes, Contratos and Aditivos: each
// reaches its own tab through the opener of the one before, by a double click on row 1 of the
// parent grid. The rows must therefore be in the tables before an opener is called. The openers
// return void because ASSERT_EQ leaves the function with a plain return.
class Participantes : public Anexo13DeTeste {
protected:
    // Tender 1 of the open bimester current, its participants tab open.
    void abreParticipantes()
    {
        abreJanela();
        teste::DirigeGrade(j->GridLicitacao).duploClique(1, 4);
        ASSERT_EQ(j->SSTab1->currentIndex(), int(frmAnexo13::AbaParticipantes));
    }
};

// Column numbers of GridEmpresa, counted on from 2, so PNumero is 3 and PValor is 6. The order has
// to follow the grid's columns; a column put in between shifts all the names after it.
enum { PTipo = 2, PNumero, PNome, PItens, PValor };

TEST_F(Participantes, DocumentoVerificadoMascaradoEUnicoPorLicitacaoEBimestre)
{
    // Two tenders in the same bimester, so that the end of the test can change the tender alone
    // and show that the uniqueness of a document stops there.
    licitacao(1, "201204", "PA-10/2012");
    licitacao(2, "201204", "PA-11/2012");
    abreParticipantes();
    teste::DirigeGrade g(j->GridEmpresa);

    struct Caso {
        const char* tipo;
        const char* digitado;
        const char* caixa;     // "" : accepted
        const char* mostrado;
    };
    // The first and third numbers have a wrong last check digit (the CNPJ ends in 61, the CPF in
    // 25). The second is a valid CPF typed under the type CNPJ, and the fourth is the same number
    // under its own type. The accepted CNPJ must stay last: the rounds retype one pending row, and
    // what it holds after the loop is what gets stored below.
    const Caso casos[] = {
        {"CNPJ", "11444777000162", "Informe o CNPJ Correto.", ""},
        {"CNPJ", "52998224725", "Informe o CNPJ Correto.", ""},
        {"CPF", "52998224726", "Informe o CPF Correto.", ""},
        {"CPF", "52998224725", "", "529.982.247-25"},
        {"CNPJ", "11444777000161", "", "11.444.777/0001-61"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.digitado);
        dialogos.limpa();
        // The type is given before the number because the number is judged by it: 52998224725 is
        // refused as CNPJ and accepted as CPF.
        digitaLinhaNova(j->GridEmpresa, {{PTipo, QStringLiteral("=") + c.tipo}, {PNumero, c.digitado}});
        EXPECT_EQ(dialogos.textos().join(u'|'), QString::fromUtf8(c.caixa));
        // Row -1 is the new row still being typed; once stored it is read as row 1. A refused
        // number leaves the cell empty, an accepted one shows its mask.
        EXPECT_EQ(g.textoExibido(-1, PNumero), QString::fromUtf8(c.mostrado));
    }
    // Tab out of the last column stores the row, as "&Gravar" would.
    dialogos.limpa();
    digitaLinhaNova(j->GridEmpresa, {{PNome, "Alimentos Ltda"}, {PValor, "1234,5"}});
    EXPECT_EQ(g.textoExibido(1, PValor), "1.234,50");
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // The table keeps the bare digits and the plain amount, while the grid shows
    // "11.444.777/0001-61" and "1.234,50". The empty field between the bars is VenceuItens, which
    // was not typed, and NumeroProcesso is copied from the tender.
    EXPECT_EQ(linhas("SELECT idParticipante, BimReferencia, idLicitacao, TipoDocumento, NumeroDocumento, NomeParticipante, "
                     "VenceuItens, ValorTotalItensVencidos, NumeroProcesso FROM tabAnexo13ItensMovimento"),
              QStringList{"1|201204|1|1|11444777000161|Alimentos Ltda||1234,5|PA-10/2012"});
    EXPECT_EQ(g.textoExibido(1, PNumero), "11.444.777/0001-61");

    // The same CNPJ again on this tender and bimester; then on another tender it is accepted.
    dialogos.limpa();
    digitaLinhaNova(j->GridEmpresa, {{PTipo, "=CNPJ"}, {PNumero, "11444777000161"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"CNPJ já Cadastrado no Processo."});
    EXPECT_EQ(g.textoExibido(-1, PNumero), QString());
    // The refused row still has its type filled in, so it is dropped before the tab changes and
    // nothing stays pending for tender 1.
    j->GridEmpresa->cancelarLinhaPendente();
    aba(frmAnexo13::AbaLicitacoes);
    seleciona(j->GridLicitacao, 2);
    aba(frmAnexo13::AbaParticipantes);
    // The table has one participant by now, but it belongs to tender 1, so the grid of tender 2
    // starts empty.
    EXPECT_EQ(j->GridEmpresa->itemCount(), 0);
    dialogos.limpa();
    digitaLinhaNova(j->GridEmpresa, {{PTipo, "=CNPJ"}, {PNumero, "11444777000161"}, {PNome, "Alimentos Ltda"}, {PValor, "1"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT idLicitacao FROM tabAnexo13ItensMovimento ORDER BY idParticipante"), (QStringList{"1", "2"}));
}

TEST_F(Participantes, RgAceitaQualquerTextoEOTipoEObrigatorio)
{
    licitacao(1, "201204", "PA-10/2012");
    abreParticipantes();
    digitaLinhaNova(j->GridEmpresa, {{PNumero, "123"}, {PNome, "Sem Tipo"}, {PValor, "5"}});
    // Cleared after the typing, so that the box expected below can only come from saving the row
    // without a type.
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o Tipo do Documento da Contratada."});
    j->GridEmpresa->cancelarLinhaPendente();

    digitaLinhaNova(j->GridEmpresa, {{PTipo, "=RG"}, {PNumero, "MG-12.345"}, {PNome, "José"}, {PValor, "5"}});
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // An RG is stored just as typed, letters and punctuation included, under type 3.
    EXPECT_EQ(linhas("SELECT TipoDocumento, NumeroDocumento FROM tabAnexo13ItensMovimento"), QStringList{"3|MG-12.345"});
    // A repeated RG of the tender and bimester, and the saved row's number that cannot change.
    digitaLinhaNova(j->GridEmpresa, {{PTipo, "=RG"}, {PNumero, "MG-12.345"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"RG já Cadastrado no Processo."});
    j->GridEmpresa->cancelarLinhaPendente();
    // The last argument aims the typing at stored row 1 instead of a new row. Of the two values
    // typed only the name is taken; "999" is dropped and the number stays.
    digitaLinhaNova(j->GridEmpresa, {{PNumero, "999"}, {PNome, "José Souza"}}, 1);
    dialogos.limpa();
    grava();
    EXPECT_EQ(linhas("SELECT NumeroDocumento, NomeParticipante FROM tabAnexo13ItensMovimento"), QStringList{"MG-12.345|José Souza"});
    EXPECT_EQ(teste::DirigeGrade(j->GridEmpresa).textoExibido(1, PNumero), "MG-12.345");
}

TEST_F(Participantes, ExclusaoRecusadaComContratoDeQualquerBimestre)
{
    licitacao(1, "201204", "PA-10/2012");
    participante(1, "201204", 1, 1, "11444777000161");
    participante(2, "201204", 1, 2, "52998224725");
    // The contract is of 201206 while the open bimester is 201204: it blocks the deletion of
    // participant 1 all the same.
    contrato(1, "201206", 1, "CT-1");
    abreParticipantes();
    seleciona(j->GridEmpresa, 1, PNome);
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Não é Possível Excluir Participante,Existe(m) Contrato(s) Relacionado(s)"});
    seleciona(j->GridEmpresa, 2, PNome);
    dialogos.limpa();
    // The answer has to be set before exclui(), because the question opens and is answered during
    // that call. Participant 1 above was refused without any question.
    dialogos.sim();
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Confirma exclusão da Linha ?"});
    EXPECT_EQ(linhas("SELECT idParticipante FROM tabAnexo13ItensMovimento"), QStringList{"1"});
}

class Contratos : public Participantes {
protected:
    // Tender 1, participant 1 current, contracts tab open.
    void abreContratos()
    {
        abreParticipantes();
        teste::DirigeGrade(j->GridEmpresa).duploClique(1, PNome);
        ASSERT_EQ(j->SSTab1->currentIndex(), int(frmAnexo13::AbaContratos));
    }
};

// Column numbers of GridContrato, again from 2: CInicio is 4 and CAssinatura is 6.
enum { CNumero = 2, CValor, CInicio, CTermino, CAssinatura, CPublicacao };

TEST_F(Contratos, NumeroDoParticipanteMascaradoNumeroUnicoEDataInvalidaNula)
{
    licitacao(1, "201204", "PA-10/2012");
    participante(1, "201204", 1, 1, "11444777000161", "Alimentos Ltda");
    participante(2, "201204", 1, 2, "52998224725");
    // CT-5 belongs to participant 1 but to another bimester, and CT-9 is of this bimester but of
    // participant 2. The first must be refused and the second accepted, which shows that a number
    // is unique per participant, whatever the bimester.
    contrato(1, "201202", 1, "CT-5");
    contrato(2, "201204", 2, "CT-9");
    abreContratos();
    EXPECT_EQ(j->lblContrato->text(),
              "Licitação: PA-10/2012  - Objeto antigo\nParticipante: 11.444.777/0001-61 - Alimentos Ltda");
    EXPECT_EQ(j->GridContrato->itemCount(), 0) << "o contrato de outro bimestre só com a caixa marcada";

    // Refused although the grid is empty: the check also finds contracts that the grid does not
    // show.
    digitaLinhaNova(j->GridContrato, {{CNumero, "CT-5"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Contrato Já Existente Para O Participante Selecionado"});
    EXPECT_EQ(j->GridContrato->valor(CNumero).toString(), QString());
    dialogos.limpa();
    // "31022012" is 31 February 2012, typed in two date columns. Only the one in CInicio brings up
    // a box; the one in CAssinatura passes silently and becomes null when saved.
    digitaLinhaNova(j->GridContrato, {{CNumero, "CT-9"}, {CValor, "100"}, {CInicio, "31022012"}, {CAssinatura, "31022012"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Data Inválida."}) << "só o início da vigência é conferido ao editar";
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // Both date tests must give 1: the start of validity is not null, the signature date is null.
    // NumeroDocumento is copied here with its mask, unlike the bare digits in the participant's
    // own row.
    EXPECT_EQ(linhas("SELECT idContrato, idParticipante, BimReferencia, NumeroContrato, ValorContrato, InicioVigencia IS NOT NULL, "
                     "DataAssinatura IS NULL, NumeroDocumento FROM tabAnexo13Contratos WHERE idContrato = 3"),
              QStringList{"3|1|201204|CT-9|100|1|1|11.444.777/0001-61"});
}

TEST_F(Contratos, ExclusaoRecusadaComAditivosEConfirmadaSemEles)
{
    licitacao(1, "201204", "PA-10/2012");
    participante(1, "201204", 1, 1, "11444777000161");
    contrato(1, "201204", 1, "CT-1");
    contrato(2, "201204", 1, "CT-2");
    // An amendment of a later bimester than the contract's is enough to refuse the deletion of
    // contract 1.
    aditivo(1, "201206", 1, "TA-1");
    abreContratos();
    seleciona(j->GridContrato, 1, CValor);
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Não é possível excluir contrato,Existe(m) Aditivo(s) Relacionado(s)"});
    seleciona(j->GridContrato, 2, CValor);
    dialogos.limpa();
    // With "no" as the answer the question is still asked, but contract 2 must remain in the
    // table.
    dialogos.nao();
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Confirma exclusão da Linha ?"});
    EXPECT_EQ(linhas("SELECT idContrato FROM tabAnexo13Contratos"), (QStringList{"1", "2"}));
}

class Aditivos : public Contratos {
protected:
    // Runs the whole chain, so it needs a tender, a participant and a contract that are each row 1
    // of their grid.
    void abreAditivos()
    {
        abreContratos();
        teste::DirigeGrade(j->GridContrato).duploClique(1, CValor);
        ASSERT_EQ(j->SSTab1->currentIndex(), int(frmAnexo13::AbaAditivos));
    }
};

// Column numbers of GridAditivo, from 2: AFundamento is 4 and AValor is 5.
enum { ANumero = 2, AObjeto, AFundamento, AValor, AInicio };

TEST_F(Aditivos, BaseLegalDaConsultaDoCinquentaESeisEmDianteECodigoDigitadoConferido)
{
    licitacao(1, "201204", "PA-10/2012");
    participante(1, "201204", 1, 1, "11444777000161");
    contrato(1, "201204", 1, "CT-1");
    aditivo(1, "201204", 1, "TA-1");
    abreAditivos();
    EXPECT_EQ(j->GridAditivo->itemCount(), 1);

    // The lookup button lists only the amendment bases.
    QStringList codigos;
    // Registered before the button is clicked, since the handler runs while the lookup is open. It
    // notes the first column of each row, then chooses row 1 to close the lookup. If another
    // window opened, the ASSERT_NE would leave only the lambda; codigos would stay empty and the
    // check after the click would fail the test.
    auto modal = aoAbrirModal([&codigos](QWidget* w) {
        auto* consulta = qobject_cast<frmConsultaGeral*>(w);
        ASSERT_NE(consulta, nullptr);
        for (int r = 1; r <= consulta->GridConsulta->itemCount(); ++r)
            codigos << consulta->GridConsulta->valorNaLinha(r, 1).toString();
        consulta->GridConsulta->setLinha(1);
        consulta->Escolhe();
    });
    teste::DirigeGrade g(j->GridAditivo);
    g.clicar(-1, AFundamento);
    g.clicarBotao();
    ASSERT_FALSE(codigos.isEmpty());
    // The codes are compared as text, which puts two-digit codes in the same order as their
    // numbers.
    for (const QString& c : std::as_const(codigos)) EXPECT_GE(c, QStringLiteral("56"));
    // The chosen row fills the cell with its code followed by a hyphen, hence the prefix test on
    // the first code listed.
    EXPECT_TRUE(j->GridAditivo->valor(AFundamento).toString().startsWith(codigos.first() + u'-'));

    dialogos.limpa();
    digitaLinhaNova(j->GridAditivo, {{AFundamento, "99"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Base Legal inexistente !"});
    EXPECT_EQ(j->GridAditivo->valor(AFundamento).toString(), QString());
    // A tender legal basis typed by hand is accepted.
    dialogos.limpa();
    // "24" is below the "56" where the lookup's list begins, so this code can only be typed. "99"
    // above was refused because it does not exist.
    digitaLinhaNova(j->GridAditivo, {{ANumero, "TA-2"}, {AObjeto, "Prazo"}, {AFundamento, "24"}, {AValor, "10"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // Only the code goes to FundamentoLegal, and NumeroContrato is copied from the contract.
    EXPECT_EQ(linhas("SELECT idAditivo, idContrato, NumeroAditivo, FundamentoLegal, Valor, NumeroContrato FROM tabAnexo13Aditivos "
                     "WHERE idAditivo = 2"),
              QStringList{"2|1|TA-2|24|10|CT-1"});

    seleciona(j->GridAditivo, 1, AObjeto);
    dialogos.limpa();
    dialogos.nao();
    exclui();
    // value(0) gives an empty box when none was shown, so a missing question fails the comparison
    // instead of reading outside the list. This text has no space before the question mark, unlike
    // that of the other two grids.
    EXPECT_EQ(dialogos.caixas().value(0).texto, QStringLiteral("Confirma exclusão da Linha?"));
    EXPECT_EQ(dialogos.caixas().value(0).titulo, QStringLiteral("Excluir"));
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo13Aditivos"), QStringList{"2"});
}

// A stored contract's or amendment's amount retyped with thousands points ("1.234,5": the point
// key types a comma) and left by the Down arrow, which leaves the row too: the cell's box is the
// only one, the cursor stays on the cell, and the correction typed next is what is stored.
TEST_F(Aditivos, ValorRecusadoAoSairDaLinhaMostraUmaCaixaSoEFicaNaCelula)
{
    enum Grade { DosContratos, DosAditivos, DosParticipantes };
    struct Caso {
        const char* grade;
        Grade qual;
        int coluna;
        const char* consulta;
    };
    const Caso casos[] = {
        {"contratos", DosContratos, CValor, "SELECT ValorContrato FROM tabAnexo13Contratos WHERE idContrato = 1"},
        {"aditivos", DosAditivos, AValor, "SELECT Valor FROM tabAnexo13Aditivos WHERE idAditivo = 1"},
        {"participantes", DosParticipantes, PValor,
         "SELECT ValorTotalItensVencidos FROM tabAnexo13ItensMovimento WHERE idParticipante = 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grade);
        // Each round starts from the same rows with id 1. The tables are emptied from the
        // amendments up to the tenders, so that no row is left pointing to a deleted parent.
        executa({"DELETE FROM tabAnexo13Aditivos", "DELETE FROM tabAnexo13Contratos", "DELETE FROM tabAnexo13ItensMovimento",
                 "DELETE FROM tabAnexo13Movimento"});
        licitacao(1, "201204", "PA-10/2012");
        participante(1, "201204", 1, 1, "11444777000161");
        contrato(1, "201204", 1, "CT-1");
        aditivo(1, "201204", 1, "TA-1");
        if (c.qual == DosAditivos) abreAditivos();
        else if (c.qual == DosContratos) abreContratos();
        else abreParticipantes();
        plataforma::ui::GradeNaoVinculada* grade =
            c.qual == DosAditivos ? j->GridAditivo : c.qual == DosContratos ? j->GridContrato : j->GridEmpresa;
        const QStringList antes = linhas(QString::fromLatin1(c.consulta));
        teste::DirigeGrade g(grade);
        g.clicar(1, c.coluna);
        // With the point typing a comma the cell receives "1,234,5", whose two commas make it no
        // number.
        g.digitar(QStringLiteral("1.234,5"));
        teste::SoAsCaixasDe(dialogos, [&] { g.tecla(Qt::Key_Down); });
        // Fatal on purpose: at(0) below needs a box to exist.
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
        EXPECT_TRUE(dialogos.caixas().at(0).texto.startsWith(QStringLiteral("Valor Inválido.")))
            << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(grade->linha(), 1);
        EXPECT_EQ(grade->coluna(), c.coluna);
        EXPECT_EQ(linhas(QString::fromLatin1(c.consulta)), antes);
        // Typed without clicking again, which works only because the cursor stayed on the refused
        // cell.
        g.digitar(QStringLiteral("2345,6"));
        teste::SoAsCaixasDe(dialogos, [&] { g.tecla(Qt::Key_Down); });
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(linhas(QString::fromLatin1(c.consulta)), QStringList{"2345,6"});
        // Closes this round's window, so that the next one clears the tables with no grid open and
        // loads the new rows.
        j.reset();
    }
}

}  // namespace
