// The window around the grids: the drill-down (keys, labels, ChaveSelecionada, a level opened
// straight from tab 0), the buttons acting on the visible tab's grid, the check box reaching the
// child lists, and closing with pending rows.
#include "Anexo13DeTeste.h"

#include "annexes/procurement/frmAnexo13_Empresas.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <iterator>

namespace {

class Abas : public Anexo13DeTeste {
protected:
    // One chain: tender 5, participant 8, contract 3, amendment 4. The ids differ at each level,
    // so a key taken from the wrong level shows up in the checks. Participant 9 belongs to the
    // same tender but to bimester 201202, and is there for the check box.
    void cadeia()
    {
        licitacao(5, "201204", "PA-10/2012");
        participante(8, "201204", 5, 2, "52998224725", "Maria");
        participante(9, "201202", 5, 3, "RG-1", "Antigo");
        contrato(3, "201204", 8, "CT-40");
        aditivo(4, "201204", 3, "TA-1");
    }
};

// Each double-click opens the next tab on the row clicked and records that row's id in the window.
// The test goes down to the amendments, then back up, to see which lists are emptied and which
// keys remain.
TEST_F(Abas, DescidaPorDuploCliqueGuardaChavesRotulosEChaveSelecionada)
{
    cadeia();
    abreJanela();
    teste::DirigeGrade(j->GridLicitacao).duploClique(1, 4);
    EXPECT_EQ(j->SSTab1->currentIndex(), 1);
    EXPECT_EQ(j->lblEmpresa->text(), "Licitação : PA-10/2012  - Objeto antigo");
    EXPECT_EQ(estado().ChaveSelecionada, "PA-10/2012");
    EXPECT_EQ(j->LicitacaoSelecionada, 5);
    // Participants 8 and 9 both hang on tender 5; 9 is left out because its bimester is 201202 and
    // the box is not ticked.
    EXPECT_EQ(j->GridEmpresa->itemCount(), 1) << "só os participantes do bimestre aberto";

    teste::DirigeGrade(j->GridEmpresa).duploClique(1, 4);
    EXPECT_EQ(j->SSTab1->currentIndex(), 2);
    EXPECT_EQ(estado().ChaveSelecionada, "PA-10/2012");
    EXPECT_EQ(j->ParticipanteSelecionado, 8);
    EXPECT_EQ(j->GridContrato->itemCount(), 1);

    teste::DirigeGrade(j->GridContrato).duploClique(1, 3);
    EXPECT_EQ(j->SSTab1->currentIndex(), 3);
    // The meaning of ChaveSelecionada changes with the level: the process number on tabs 1 and 2,
    // the tender's id on tab 3. Code reading it must know which tab was opened last.
    EXPECT_EQ(estado().ChaveSelecionada, "5") << "a chave da licitação, como texto";
    EXPECT_EQ(j->ContratoSelecionado, 3);
    // The label gathers all the levels above the amendments, and the CPF stored as digits is shown
    // with its punctuation.
    EXPECT_EQ(j->lblAditivo->text(), "Licitação: PA-10/2012  - Objeto antigo\nParticipante: 529.982.247-25 - Maria\nContrato: CT-40");
    EXPECT_EQ(j->GridAditivo->itemCount(), 1);

    // Back to tab 1: participants reloaded, contracts and amendments emptied.
    aba(1);
    EXPECT_EQ(j->GridEmpresa->itemCount(), 1);
    EXPECT_EQ(j->GridContrato->itemCount(), 0);
    EXPECT_EQ(j->GridAditivo->itemCount(), 0);
    // With the box ticked, the participants of earlier bimesters come with the next opening.
    aba(0);
    EXPECT_EQ(j->GridEmpresa->itemCount(), 0);
    // Tab 3 had left "5" here; the return to tab 1 put the process number back, and tab 0 then
    // kept it.
    EXPECT_EQ(estado().ChaveSelecionada, "PA-10/2012") << "a aba 0 não mexe nas chaves";
    // The box is ticked while tab 0 is showing, so the new count is read after tab 1 opens:
    // participants 8 and 9.
    clica(j->chkBim);
    aba(1);
    EXPECT_EQ(j->GridEmpresa->itemCount(), 2);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// Jumping from tab 0 to tab 2 skips the choice of a participant. The window must cope with a
// selected id of 0: an empty list, blank participant fields in the label, and no message until a
// row is saved.
TEST_F(Abas, NivelAbertoDiretoDaAbaZeroNaoListaNadaESemErro)
{
    cadeia();
    abreJanela();
    seleciona(j->GridLicitacao, 1);
    aba(2);
    EXPECT_EQ(j->GridContrato->itemCount(), 0);
    EXPECT_EQ(j->ParticipanteSelecionado, 0);
    EXPECT_EQ(j->lblContrato->text(), "Licitação: PA-10/2012  - Objeto antigo\nParticipante:  - ");
    aba(3);
    EXPECT_EQ(j->GridAditivo->itemCount(), 0);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // A contract typed there is refused: no participant is selected.
    aba(2);
    digitaLinhaNova(j->GridContrato, {{2, "CT-1"}, {3, "10"}});
    grava();
    // value(0) yields an empty string when no box appeared, so a missing message fails the
    // comparison instead of reading outside the list.
    EXPECT_EQ(dialogos.textos().value(0),
              "Selecione um Participante da Licitação ou Salve os dados do Participante que estava sendo digitado.");
    // The one contract left is the CT-40 put in by cadeia.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo13Contratos"), QStringList{"1"});
}

// Two grids hold pending rows at once, and the buttons must touch just the one on the visible tab.
// Saving is tried first, then deleting.
TEST_F(Abas, GravarEExcluirAgemNaGradeDaAbaVisivel)
{
    cadeia();
    abreJanela();
    teste::DirigeGrade(j->GridLicitacao).duploClique(1, 4);
    teste::DirigeGrade(j->GridEmpresa).duploClique(1, 4);
    // A pending tender edit and a new contract: "&Gravar" on tab 2 stores only the contract.
    {
        // With its signals blocked, the tab widget moves to 0 and back to 2 without the window's
        // tab-change work running, which could otherwise store or reload the pending tender row.
        // The block ends with tab 2 showing again.
        const QSignalBlocker semTroca(j->SSTab1);
        j->SSTab1->setCurrentIndex(0);
        // The last argument, 1, edits the existing row 1 instead of the new-row line.
        digitaLinhaNova(j->GridLicitacao, {{4, "Objeto pendente"}}, 1);
        j->SSTab1->setCurrentIndex(2);
    }
    digitaLinhaNova(j->GridContrato, {{2, "CT-41"}, {3, "10"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT NumeroContrato FROM tabAnexo13Contratos ORDER BY idContrato"), (QStringList{"CT-40", "CT-41"}));
    // The tender edit is still waiting after the save, and the table keeps its old text.
    EXPECT_TRUE(j->GridLicitacao->linhaPendente());
    EXPECT_EQ(linhas("SELECT Objeto FROM tabAnexo13Movimento"), QStringList{"Objeto antigo"});
    seleciona(j->GridContrato, 2, 3);
    // The answer is set before the click because the confirmation comes up while the click is
    // being handled.
    dialogos.sim();
    exclui();
    EXPECT_EQ(linhas("SELECT NumeroContrato FROM tabAnexo13Contratos"), QStringList{"CT-40"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo13Movimento"), QStringList{"1"});
}

// Closing must store what is still being typed on more than one level. The test leaves a tender
// edit on tab 0 and a new participant on tab 1, then presses the close button.
TEST_F(Abas, FecharGravaAsLinhasPendentesDoNivelMaisFundoAoPrimeiro)
{
    cadeia();
    abreJanela();
    teste::DirigeGrade(j->GridLicitacao).duploClique(1, 4);
    {
        // A tender edit left pending on tab 0 and a participant typed on tab 1.
        const QSignalBlocker semTroca(j->SSTab1);
        j->SSTab1->setCurrentIndex(0);
        digitaLinhaNova(j->GridLicitacao, {{4, "Objeto novo"}}, 1);
        j->SSTab1->setCurrentIndex(1);
    }
    digitaLinhaNova(j->GridEmpresa, {{2, "=RG"}, {3, "RG-77"}, {4, "Novo"}, {6, "3"}});
    clica(j->cmdFechar);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_FALSE(j->isVisible());
    // No bimester filter here, so the earlier participant RG-1 is listed between the one of the
    // open bimester and the one just stored.
    EXPECT_EQ(linhas("SELECT NumeroDocumento FROM tabAnexo13ItensMovimento ORDER BY idParticipante"),
              (QStringList{"52998224725", "RG-1", "RG-77"}));
    EXPECT_EQ(linhas("SELECT Objeto FROM tabAnexo13Movimento"), QStringList{"Objeto novo"});
}

// The older participants form: its routines over the former columns, called as its grid events
// would call them.
class EmpresasAntigas : public Anexo13DeTeste {
protected:
    void SetUp() override
    {
        Anexo13DeTeste::SetUp();
        // The key is set before the form exists, as the window would leave it. Its apostrophe is
        // deliberate: the form's rows are filed under "PA-´9", with the apostrophe replaced, and
        // the queries below look for that spelling.
        estado().ChaveSelecionada = QStringLiteral("PA-'9");
        f = std::make_unique<frmAnexo13_Empresas>();
        f->FormataGridEmpresa();
    }
    void TearDown() override
    {
        f.reset();
        Anexo13DeTeste::TearDown();
    }
    std::unique_ptr<frmAnexo13_Empresas> f;
};

// Length alone decides the check: 14 digits are taken as a CNPJ, 10, 11 or 13 as a CPF. A right
// number gets its punctuation; a wrong one brings a message and stays as typed.
TEST_F(EmpresasAntigas, DocumentoConferidoPeloComprimentoENumeroErradoMantido)
{
    struct Caso {
        const char* digitado;
        const char* caixa;
        const char* fica;
    };
    const Caso casos[] = {
        {"11444777000161", "", "11.444.777/0001-61"},
        {"11444777000162", "Informe o CNPJ Correto.", "11444777000162"},
        {"52998224725", "", "529.982.247-25"},
        {"5299822472", "Informe o CPF Correto.", "5299822472"},      // any length but 14 is a CPF
        {"1144477700016", "Informe o CPF Correto.", "1144477700016"},
    };
    auto* g = f->GridEmpresa();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        dialogos.limpa();
        // Drops the row left pending by the previous case, so each number starts from a clean
        // line.
        g->cancelarLinhaPendente();
        g->setValor(1, QString::fromLatin1(c.digitado));
        f->ValidaDocumentoEmpresa(1);
        EXPECT_EQ(dialogos.textos().join(u'|'), QString::fromUtf8(c.caixa));
        EXPECT_EQ(g->valor(1).toString(), QString::fromLatin1(c.fica));
    }
    // Entering the cell again shows the digits.
    g->setValor(1, QStringLiteral("529.982.247-25"));
    bool cancelar = false;
    f->DesformataDocumentoEmpresa(1, cancelar);
    EXPECT_EQ(g->valor(1).toString(), "52998224725");
}

// The five columns of the form with their captions, widths and lengths; text typed past a
// column's length is refused key by key, and what is stored is what the cell shows.
TEST_F(EmpresasAntigas, ColunasEOTextoDigitadoCortadoNoTamanho)
{
    const struct {
        const char* titulo;
        int largura, tamanho;
    } casos[] = {
        {"CNPJ", 2500, 18},
        {"Empresa", 5200, 100},
        {"Itens Venc", 2500, 50},
        {"Valor Total", 2000, 50},
        {"Data Publicação", 1500, 50},
    };
    auto* g = f->GridEmpresa();
    // An ASSERT, because the loop takes casos[c - 1] for each grid column: with more columns than
    // entries it would read past the array.
    ASSERT_EQ(g->numeroColunas(), int(std::size(casos)));
    for (int c = 1; c <= g->numeroColunas(); ++c) {
        const auto& esperado = casos[c - 1];
        const auto& d = g->definicaoColuna(c);
        SCOPED_TRACE(esperado.titulo);
        EXPECT_EQ(d.titulo, QString::fromUtf8(esperado.titulo));
        EXPECT_EQ(d.larguraTwips, esperado.largura);
        EXPECT_EQ(d.tamanhoMaximo, esperado.tamanho);
        EXPECT_TRUE(d.visivel);
    }

    g->show();
    teste::DirigeGrade grade(g);
    // 12 characters plus 100 make 112, cut to 100; the next text has 7 plus 60, 67 in all, cut to
    // 50.
    const QString nome = QStringLiteral("Construtora ") + QString(100, u'x');
    const QString itens = QStringLiteral("1 a 3, ") + QString(60, u'7');
    grade.clicar(-1, 1);
    grade.digitar(QStringLiteral("11444777000161"));
    grade.tab();
    grade.digitar(nome);
    grade.tab();
    grade.digitar(itens);
    grade.tab();
    // Stores the row directly, without a button, and stops the test if the row is refused, since
    // the query below needs it.
    ASSERT_TRUE(g->gravarLinhaPendente()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT CGC_Empresa_Participante || '|' || Razao_Social_Participante || '|' || Venceu_Itens "
                     "FROM tabAnexo13ItensMovimento WHERE Numero_Processo = 'PA-´9'"),
              QStringList{QStringLiteral("11444777000161|") + nome.left(100) + u'|' + itens.left(50)});
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

TEST_F(EmpresasAntigas, InsereEExcluiAchamALinhaPorProcessoBimestreEDocumento)
{
    // Two decoys with the same document: one differs in the bimester, the other in the process. An
    // insert or delete that ignored either part of the key would touch one of them.
    executa({"INSERT INTO tabAnexo13ItensMovimento (BimReferencia, Numero_Processo, CGC_Empresa_Participante, "
             "Razao_Social_Participante) VALUES ('201202', 'PA-´9', '11444777000161', 'Outro bimestre'), "
             "('201204', 'PA-8', '11444777000161', 'Outro processo')"});
    plataforma::ui::BufferLinha b(-1, 5);
    b.setValor(1, QStringLiteral("11.444.777/0001-61"));
    b.setValor(2, QStringLiteral("Firma d'Oeste"));
    b.setValor(3, QStringLiteral("1 a 3"));
    b.setValor(4, QStringLiteral("1.234,56"));
    b.setValor(5, QStringLiteral("05/04/2012"));
    bool cancelar = false;
    f->InsereEmpresa(b, cancelar);
    EXPECT_FALSE(cancelar);
    // What is stored differs from the buffer: the document loses its punctuation, the apostrophe
    // becomes "´", and 1.234,56 loses its thousands point but keeps the comma. The date stays as
    // typed.
    EXPECT_EQ(linhas("SELECT BimReferencia, Numero_Processo, CGC_Empresa_Participante, Razao_Social_Participante, Venceu_Itens, "
                     "Valor_Total_Itens_Vencidos, Data_Publicacao FROM tabAnexo13ItensMovimento WHERE BimReferencia = '201204' "
                     "AND Numero_Processo <> 'PA-8'"),
              QStringList{"201204|PA-´9|11444777000161|Firma d´Oeste|1 a 3|1234,56|05/04/2012"});

    f->PreencheGridEmpresa();
    // One row of the three in the table: the decoys are kept out by their bimester and process.
    ASSERT_EQ(f->GridEmpresa()->itemCount(), 1);
    EXPECT_EQ(f->GridEmpresa()->valorNaLinha(1, 1).toString(), "11.444.777/0001-61");
    f->GridEmpresa()->setLinha(1);
    f->ExcluiEmpresa(1, cancelar);
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(linhas("SELECT Razao_Social_Participante FROM tabAnexo13ItensMovimento ORDER BY Razao_Social_Participante"),
              (QStringList{"Outro bimestre", "Outro processo"}));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

}  // namespace
