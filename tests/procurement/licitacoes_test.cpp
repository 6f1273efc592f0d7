// The tenders grid: the checks of a new row in their order, the insert with a new key and null
// publication date, the process and tender numbers typed on the new-row line only, the refusals
// of a delete, and the grey rows of earlier bimesters that cannot be changed.
#include "Anexo13DeTeste.h"

namespace {

// Drives the tenders grid as a user would and compares both the dialogs shown and the rows stored.
// Each test seeds tenders and linked rows first, then opens the window, so that the grid loads
// them. Cells are typed through digitaLinhaNova(), and grava() or exclui() then runs the checks.
// The recorded dialogs pile up between steps, so limpa() has to run just before the action under
// test. The open bimester is 201204; rows seeded in 201202, 201203 and 201206 show which rules
// look at the bimester and which do not.
class Licitacoes : public Anexo13DeTeste {};

// Grid column numbers, counted on from 2: Numero is 3, Objeto 4, up to Rdc at 12. A name inserted
// in the middle shifts the ones after it, so the order must follow the grid's columns.
enum { Processo = 2, Numero, Objeto, Modalidade, Fundamento, Emissao, Publicacao, Bimestre, Recibo, Valor, Rdc };

// One attempt to store a new row. An empty caixas list means the row must be stored; the loop
// takes any other list as a refusal and compares it whole, so an extra dialog also fails the case.
struct CasoLicitacao {
    const char* nome;
    QList<std::pair<int, QString>> celulas;   // typed after the process and tender numbers
    QStringList caixas;                       // "" : the row is stored
};

// The complete row comes last because the refused cases look for PA-10/2012 in the table and must
// not find it. That also leaves exactly one insert, whose key is checked after the loop.
TEST_F(Licitacoes, NovaLinhaRecusadaPelaPrimeiraVerificacaoOuGravadaComChaveNova)
{
    licitacao(7, "201202", "PA-01/2012");   // the largest key, of another bimester
    // Publicacao and Rdc are left out, which is what makes their stored defaults visible at the
    // end.
    const QList<std::pair<int, QString>> completa{{Objeto, "Merenda"}, {Modalidade, "01"}, {Fundamento, "01"},
                                                  {Emissao, "02072012"}, {Recibo, "R-9"}, {Valor, "1500.5"}};
    // Copies the complete row without one column: sem(Recibo) gives five of the six cells. The
    // omitted cell is not touched at all, which differs from typing a blank; the blank-amount case
    // therefore adds an empty Valor again.
    const auto sem = [&](int coluna) {
        QList<std::pair<int, QString>> r;
        for (const auto& c : completa)
            if (c.first != coluna) r << c;
        return r;
    };
    // The first case lacks both Objeto and Modalidade yet expects one message, so the checks stop
    // at the first failure.
    const CasoLicitacao casos[] = {
        {"objeto e modalidade em branco", {{Fundamento, "01"}, {Emissao, "02072012"}, {Recibo, "R-9"}},
         {"Objeto não pode ser em Branco."}},
        {"data de emissão vazia", sem(Emissao), {"Data de Emissão não foi digitada corretamente."}},
        {"valor em branco", sem(Valor) << std::pair<int, QString>{Valor, ""}, {"Valor de Licitação não pode ser em Branco."}},
        {"recibo vazio fora da modalidade 13", sem(Recibo), {"Número do recibo é um campo obrigatório"}},
        {"completa", completa, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        abreJanela();
        digitaLinhaNova(j->GridLicitacao, QList<std::pair<int, QString>>{{Processo, "PA-10/2012"}, {Numero, "CC-3"}} + c.celulas);
        // Cleared after the typing, so that only what grava() raises is compared.
        dialogos.limpa();
        grava();
        EXPECT_EQ(dialogos.textos(), c.caixas);
        if (!c.caixas.isEmpty()) {
            // A refusal keeps the typed line pending, so that it can be corrected, and writes
            // nothing to the table.
            EXPECT_TRUE(j->GridLicitacao->linhaPendente());
            EXPECT_TRUE(linhas("SELECT 1 FROM tabAnexo13Movimento WHERE NumeroProcesso = 'PA-10/2012'").isEmpty());
        }
        // The refused line goes with its window; the next case starts on an empty new-row line.
        j.reset();
    }
    // Key = largest of the whole table + 1; no publication date is Null; RDC never set is "0".
    EXPECT_EQ(linhas("SELECT idLicitacao, BimReferencia, NumeroLicitacao, Objeto, Modalidade, FundamentoLegal, DataEmissaoAto, "
                     "DataPublicacao IS NULL, NumeroRecibo, ValorLicitacao, RDC FROM tabAnexo13Movimento WHERE idLicitacao <> 7"),
              QStringList{"8|201204|CC-3|Merenda|01|01|02/07/2012|1|R-9|1500,5|0"});
}

// Counterpart of the refused empty receipt: with code 13 the same gap is accepted. The amount is
// not typed either, and both end up stored as 0.
TEST_F(Licitacoes, ModalidadeTrezeDispensaORecibo)
{
    abreJanela();
    // The issue date is typed with slashes here and as bare digits in the test above; both forms
    // are accepted. "=SIM" in Rdc is stored as 1.
    digitaLinhaNova(j->GridLicitacao, {{Processo, "PA-1"}, {Numero, "DL-1"}, {Objeto, "Pneus"}, {Modalidade, "13"},
                                       {Fundamento, "24"}, {Emissao, "01/08/2012"}, {Rdc, "=SIM"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT Modalidade, NumeroRecibo, ValorLicitacao, RDC FROM tabAnexo13Movimento"), QStringList{"13|0|0|1"});
    // The grid shows the code with its description once typed: "-" after an edit, " - " as loaded.
    EXPECT_TRUE(teste::DirigeGrade(j->GridLicitacao).textoExibido(1, Modalidade).startsWith(u"13-Dispensa"));
    // Only a fresh window reads the row back from the database, which is where the second form of
    // the text comes from.
    j.reset();
    abreJanela();
    EXPECT_TRUE(teste::DirigeGrade(j->GridLicitacao).textoExibido(1, Modalidade).startsWith(u"13 - Dispensa"));
}

// The tender PA-77/2012 belongs to 201202 and is not listed, yet its numbers still count as taken
// in 201204.
TEST_F(Licitacoes, NumerosRepetidosNaLinhaNovaEProcessoFixoNaLinhaGravada)
{
    licitacao(1, "201202", "PA-77/2012", "CC-77");
    licitacao(2, "201204", "PA-80/2012", "CC-80");
    abreJanela();
    // The refusal comes while typing, without grava(), and empties the cell.
    digitaLinhaNova(j->GridLicitacao, {{Processo, "PA-77/2012"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Processo já Cadastrado!"});
    EXPECT_EQ(j->GridLicitacao->valor(Processo).toString(), QString());
    dialogos.limpa();
    digitaLinhaNova(j->GridLicitacao, {{Numero, "CC-77"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Número da Licitação Já Cadastrado!"});
    EXPECT_EQ(j->GridLicitacao->valor(Numero).toString(), QString());
    j->GridLicitacao->cancelarLinhaPendente();

    // On the saved row the process number cannot be typed; the tender number can, also to one
    // another tender has.
    dialogos.limpa();
    // Row 1 is tender 2, the only one listed for 201204. The "X" is dropped without a message, so
    // the stored process number stays PA-80/2012.
    digitaLinhaNova(j->GridLicitacao, {{Processo, "X"}, {Numero, "CC-77"}}, 1);
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT NumeroProcesso, NumeroLicitacao FROM tabAnexo13Movimento WHERE idLicitacao = 2"),
              QStringList{"PA-80/2012|CC-77"});
}

// The cases with two linked rows fix the order of the checks: participants, then works, then
// commitments. Only the first refusal is shown.
TEST_F(Licitacoes, ExclusaoRecusadaNaOrdemDaVerificacaoOuConfirmada)
{
    struct Caso {
        const char* nome;
        QList<const char*> vinculos;
        const char* caixa;      // the refusal; nullptr: the question is asked
    };
    // Participants block from whatever bimester (201206 here), while the commitment of 201203 does
    // not block the delete in 201204.
    const Caso casos[] = {
        {"empenho de bimestre anterior não impede",
         {"INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, ProcessoLicitacao) VALUES (1, '201203', 'PA-77/2012')"}, nullptr},
        {"participante de qualquer bimestre, antes de obras e empenhos",
         {"INSERT INTO tabAnexo13ItensMovimento (idParticipante, BimReferencia, idLicitacao) VALUES (1, '201206', 1)",
          "INSERT INTO tabAnexo23Contratadas (idServico, BimReferencia, ProcessoLicitacao) VALUES (1, '201204', 'PA-77/2012')"},
         "Não é possível excluir o processo, existem empresas participantes cadastradas."},
        {"obra do bimestre, antes de empenhos",
         {"INSERT INTO tabAnexo23Contratadas (idServico, BimReferencia, ProcessoLicitacao) VALUES (1, '201204', 'PA-77/2012')",
          "INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, ProcessoLicitacao) VALUES (1, '201204', 'PA-77/2012')"},
         "Não é possível excluir o processo, existe(m) Empresa(s) Contrada(s) para Obras (Anexo 23) relacionado(s)."},
        {"empenho do bimestre",
         {"INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, ProcessoLicitacao) VALUES (1, '201204', 'PA-77/2012')"},
         "Não é possível excluir o processo, existe(m) Empenho(s) relacionado(s)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases reuse the same keys, so the tender and its three linked tables are emptied
        // before each one.
        executa({"DELETE FROM tabAnexo13Movimento", "DELETE FROM tabAnexo13ItensMovimento", "DELETE FROM tabAnexo14Movimento",
                 "DELETE FROM tabAnexo23Contratadas"});
        licitacao(1, "201204", "PA-77/2012");
        executa(c.vinculos);
        abreJanela();
        seleciona(j->GridLicitacao, 1);
        dialogos.limpa();
        // An answer is queued only where the question is expected. With No, the tender must remain
        // just as after a refusal, so the checks below serve both outcomes.
        if (!c.caixa) dialogos.nao();
        exclui();
        if (c.caixa) {
            EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.caixa)});
        } else {
            ASSERT_EQ(dialogos.caixas().size(), 1);
            EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Confirma exclusão do Processo Nº PA-77/2012 ?"));
            EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Excluir"));
        }
        EXPECT_EQ(linhas("SELECT NumeroProcesso FROM tabAnexo13Movimento"), QStringList{"PA-77/2012"});
        EXPECT_EQ(j->GridLicitacao->itemCount(), 1);
        j.reset();
    }
    // Yes deletes it.
    executa({"DELETE FROM tabAnexo14Movimento"});
    // The tender of the last case is still stored, and its blocking commitment has just been
    // removed.
    abreJanela();
    seleciona(j->GridLicitacao, 1);
    dialogos.sim();
    exclui();
    EXPECT_TRUE(linhas("SELECT 1 FROM tabAnexo13Movimento").isEmpty());
    EXPECT_EQ(j->GridLicitacao->itemCount(), 0);
}

// One tender lies before the open bimester, one in it and one after it; 201206 stays out of the
// list even with the box ticked.
TEST_F(Licitacoes, BimestresAnterioresCinzaENaoModificaveis)
{
    licitacao(1, "201202", "PA-02/2012");
    licitacao(2, "201204", "PA-04/2012");
    licitacao(3, "201206", "PA-06/2012");
    abreJanela();
    EXPECT_EQ(j->GridLicitacao->itemCount(), 1);
    clica(j->chkBim);
    ASSERT_EQ(j->GridLicitacao->itemCount(), 2) << "até o bimestre aberto, ordenadas por bimestre";
    teste::DirigeGrade g(j->GridLicitacao);
    EXPECT_EQ(g.textoExibido(1, Processo), "PA-02/2012");
    EXPECT_EQ(j->GridLicitacao->estiloDaCelula(1, Objeto).toLower(), "bimanterior");
    EXPECT_NE(j->GridLicitacao->estiloDaCelula(2, Objeto).toLower(), "bimanterior");

    // The grey row still takes typing; the refusal comes only at grava(), and the stored text
    // stays as seeded.
    digitaLinhaNova(j->GridLicitacao, {{Objeto, "Mudado"}}, 1);
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Licitação Não Pode Ser Modificada,Pertence a Outro Bimestre"});
    EXPECT_EQ(linhas("SELECT Objeto FROM tabAnexo13Movimento WHERE idLicitacao = 1"), QStringList{"Objeto antigo"});

    // A tender of the open bimester changes at once; unticking lists only it again.
    j->GridLicitacao->cancelarLinhaPendente();
    digitaLinhaNova(j->GridLicitacao, {{Objeto, "Novo objeto"}}, 2);
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT Objeto FROM tabAnexo13Movimento WHERE idLicitacao = 2"), QStringList{"Novo objeto"});
    clica(j->chkBim);
    EXPECT_EQ(j->GridLicitacao->itemCount(), 1);
}

}  // namespace
