// The grids under a work: contracted services (document checked and masked, the tender rule,
// deletes refused while amendments or follow-ups exist), amendments (no service chosen sends the
// user back) and follow-ups (justification of a slow or stopped work).
#include "Anexo23DeTeste.h"

#include "registries/frmLocalizarFigura.h"

#include <QDir>
#include <QFile>

namespace {

// Column numbers of the services grid, counted on from 4, so SDocumento is 7, SValor 9 and SInicio
// 12. The order has to follow the grid's own columns; the later ones, 14 to 16, are written as
// plain numbers below.
enum { SServico = 4, SProcesso, SEmpresa, SDocumento, SContrato, SValor, SExecutado, SAExecutar, SInicio, SFim };

// Shared start for the tests of what hangs under a work. Each test inserts its rows first and
// opens the window afterwards, so that the grids list them.
class Servicos : public Anexo23DeTeste {
protected:
    // Work 1 of the open bimester current, its services tab opened by a double-click.
    void abreServicos()
    {
        abreJanela();
        teste::DirigeGrade(j->GridAnexo).duploClique(1, 3);
        // A fatal assertion in a helper returns from the helper only; the calling test still goes
        // on if the services tab did not open.
        ASSERT_EQ(j->SSTab1->currentIndex(), int(frmAnexo23::AbaServicos));
    }
};

// Types one document after another into the same new row, checking the box and the cell each time,
// then completes that row and saves it. A refused document leaves the cell empty.
TEST_F(Servicos, DocumentoVerificadoMascaradoEGuardadoSoComDigitos)
{
    obra(1, "201204", "Creche");
    abreServicos();
    EXPECT_EQ(j->lblObraS->text(), "Obra : CRECHE");
    teste::DirigeGrade g(j->GridServicos);
    struct Caso {
        const char* digitado;
        const char* caixa;      // "" : accepted
        const char* mostrado;
    };
    // Order matters at the end: the valid CNPJ comes last because it stays in the row for the save
    // below. In the first case only the last check digit is wrong, 5 where the number needs 4.
    // Eleven zeros would satisfy the CPF arithmetic and are refused all the same. "5299822472-"
    // read with a final 0 fails because its last check digit should be 5.
    const Caso casos[] = {
        {"60701190000105", "Informe o CNPJ Correto.", ""},
        {"7142879386", "Informe o CPF Correto.", ""},
        {"00000000000", "Informe o CPF Correto.", ""},
        // A character other than a digit fails a CNPJ; in a CPF it counts as 0.
        {"1122233300018-", "Informe o CNPJ Correto.", ""},
        {"-1122233300018", "Informe o CNPJ Correto.", ""},
        {"5299822472-", "Informe o CPF Correto.", ""},
        {"71428793860", "", "714.287.938-60"},
        {"60701190000104", "", "60.701.190/0001-04"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        dialogos.limpa();
        digitaLinhaNova(j->GridServicos, {{SDocumento, c.digitado}});
        EXPECT_EQ(dialogos.textos().join(u'|'), QString::fromUtf8(c.caixa));
        EXPECT_EQ(g.textoExibido(-1, SDocumento), QString::fromUtf8(c.mostrado));
    }
    // 9800 keeps the contract under 15.000,00, so the missing tender number does not stop the
    // save.
    digitaLinhaNova(j->GridServicos, {{SServico, "Fundação"}, {SEmpresa, "Construtora Sol"}, {SValor, "9800"}, {SInicio, "01032012"}});
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // The columns left untouched show their defaults: 0 for the executed amount and nothing for
    // the end date. The start typed as 01032012 reads back as 01/03/2012.
    EXPECT_EQ(linhas("SELECT idServico, idObra, BimReferencia, Servico, CNPJ, ValorContrato, ExecutadoExercicio, InicioContrato, "
                     "FimContrato FROM tabAnexo23Contratadas"),
              QStringList{"1|1|201204|Fundação|60701190000104|9800|0|01/03/2012|"});
    // Once saved, the line is row 1 and no longer the new row, -1, and its stored digits are
    // masked again for display.
    EXPECT_EQ(g.textoExibido(1, SDocumento), "60.701.190/0001-04");
}

// A document is stored as typed or refused: a minus sign that the CPF check reads as 0 stays
// where it was typed, and a refused one leaves the row without its document.
TEST_F(Servicos, DocumentoComSinalGuardadoComoDigitadoOuRecusado)
{
    obra(1, "201204", "Creche");
    abreServicos();
    teste::DirigeGrade g(j->GridServicos);
    // The service and the company are filled in, so that the document is the one thing missing
    // when the row is saved.
    digitaLinhaNova(j->GridServicos, {{SServico, "Muro"}, {SEmpresa, "Sol"}, {SDocumento, "5299822472-"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o CPF Correto."});
    dialogos.limpa();
    grava();
    // The refused text was removed from the cell, so the save complains of a missing document
    // instead of repeating the CPF box.
    EXPECT_EQ(dialogos.textos(), QStringList{"Digite o CNPJ/CPF."});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo23Contratadas"), QStringList{"0"});

    dialogos.limpa();
    // Here the sign read as 0 fits. For 100000002 the first sum is 10 + 4 = 14, remainder 3 by 11,
    // giving digit 8; the second is 11 + 6 + 16 = 33, remainder 0, giving digit 0. The check
    // passes, yet the sign itself is what gets stored.
    digitaLinhaNova(j->GridServicos, {{SDocumento, "1000000028-"}});
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(g.textoExibido(-1, SDocumento), "100.000.002-8-");
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT Servico, CNPJ FROM tabAnexo23Contratadas"), QStringList{"Muro|1000000028-"});
    // Shown again with its mask, and edited as it was typed.
    abreServicos();
    // A new driver is taken from the window just reopened, instead of reusing the one made for the
    // earlier opening.
    teste::DirigeGrade h(j->GridServicos);
    EXPECT_EQ(h.textoExibido(1, SDocumento), "100.000.002-8-");
    h.clicar(1, SDocumento);
    // Opening the editor swaps the masked text for the stored one, so the mask's points and dash
    // never become part of the value being edited.
    h.f2();
    EXPECT_EQ(TextoCampo(j->GridServicos->valor(SDocumento)), "1000000028-");
}

// Runs values and tender numbers through the save, counting the stored services after each one, so
// a refusal is proved to write nothing as well as to show its box.
TEST_F(Servicos, ContratoAPartirDe15MilPedeLicitacaoDoAnexo13DeQualquerBimestre)
{
    obra(1, "201204", "Creche");
    // The first tender is of an earlier bimester, which must still count. The second has an
    // underscore in its number: if the lookup treated it as a pattern, "77/2012" would match
    // '7_/2012'. The typed "%" below tries the same from the other side.
    executa({"INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (1, '201202', '12/2012')",
             "INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (2, '201204', '7_/2012')"});
    abreServicos();
    digitaLinhaNova(j->GridServicos, {{SServico, "Fundação"}, {SEmpresa, "Sol"}, {SDocumento, "71428793860"}});
    struct Caso {
        const char* valor;
        const char* processo;
        const char* caixa;   // "" : stored
    };
    // 15000 is refused and 14999,99 accepted, which places the limit at 15.000,00 inclusive. Below
    // it the number is not looked up: "55/2099" is in no tender and still passes.
    const Caso casos[] = {
        {"22500", "", "Para valor do Contrato a partir de R$15.000,00 o Nº do Processo de Licitações é Obrigatório."},
        {"15000", "", "Para valor do Contrato a partir de R$15.000,00 o Nº do Processo de Licitações é Obrigatório."},
        {"22500", "77/2012", "Nº do Processo de Licitação Inexistente no Cadastro de Licitações (Anexo 13)."},
        {"22500", "%", "Nº do Processo de Licitação Inexistente no Cadastro de Licitações (Anexo 13)."},
        {"22500", "12/2012", ""},
        {"9800", "", ""},
        {"14999,99", "55/2099", ""},
    };
    int guardados = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " " + c.processo);
        // A refused row stays in the grid with its service, company and document, so only the
        // value and the number are retyped. After a stored one the new row is blank and those
        // three have to be typed again. Before the first success they come from the line typed
        // above the loop.
        if (guardados > 0) digitaLinhaNova(j->GridServicos, {{SServico, "Fundação"}, {SEmpresa, "Sol"}, {SDocumento, "71428793860"}});
        digitaLinhaNova(j->GridServicos, {{SValor, c.valor}, {SProcesso, c.processo}});
        dialogos.limpa();
        grava();
        EXPECT_EQ(dialogos.textos().join(u'|'), QString::fromUtf8(c.caixa));
        if (!*c.caixa) ++guardados;
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo23Contratadas"), QStringList{QString::number(guardados)});
    }
}

// A tender register that cannot be read lets no contract of 15.000,00 or more through.
TEST_F(Servicos, ConsultaDeLicitacaoQueFalhaRecusaOServico)
{
    obra(1, "201204", "Creche");
    // Renaming the table makes the lookup itself fail, which is different from a lookup that finds
    // nothing.
    executa({"ALTER TABLE tabAnexo13Movimento RENAME TO tabAnexo13Fora"});
    abreServicos();
    // The value is over the limit and the tender number is filled in, so the row passes the check
    // for a missing number and reaches the lookup.
    digitaLinhaNova(j->GridServicos, {{SServico, "Fundação"}, {SEmpresa, "Sol"}, {SDocumento, "71428793860"}, {SValor, "22500"},
                                      {SProcesso, "12/2012"}});
    dialogos.limpa();
    grava();
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the heading up to the carriage return is compared; what follows it is left open.
    EXPECT_TRUE(dialogos.textos().at(0).startsWith("Erro ao Tentar Realizar críticas dos Dados\r")) << dialogos.textos().at(0).toStdString();
    EXPECT_TRUE(linhas("SELECT idServico FROM tabAnexo23Contratadas").isEmpty());
    EXPECT_TRUE(j->GridServicos->linhaPendente());
}

// Service 1 has both kinds of children, service 2 only a follow-up and service 3 none, so one grid
// covers both refusals and the delete that goes through.
TEST_F(Servicos, ExclusaoRecusadaComAditivoOuAcompanhamento)
{
    obra(1, "201204", "Creche");
    servico(1, 1, "201203", "Com ambos");
    servico(2, 1, "201204", "Com acompanhamento");
    servico(3, 1, "201204", "Sem filhos");
    aditivo(1, 1);
    acompanhamento(1, 1);
    acompanhamento(2, 2);
    abreServicos();
    ASSERT_EQ(j->GridServicos->itemCount(), 3);   // services of every bimester
    const QStringList recusas{"Exitem registros de Aditivos para a Contratada da Obra.",
                              "Exitem registros de Acompanhamentos para o Serviço da Contratada da Obra."};
    // Row 1 must show the amendments' text alone, although it has a follow-up too: the amendments
    // are looked at first and one refusal is enough. The exact list also proves that no
    // confirmation is asked before refusing.
    for (int linha : {1, 2}) {
        dialogos.limpa();
        seleciona(j->GridServicos, linha, SServico);
        exclui();
        EXPECT_EQ(dialogos.textos(), QStringList{recusas[linha - 1]});
    }
    dialogos.limpa();
    // The yes is prepared before the delete, since the confirmation box opens inside it.
    dialogos.sim();
    seleciona(j->GridServicos, 3, SServico);
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Confirma a Exclusão da Linha ?"});
    EXPECT_EQ(linhas("SELECT idServico FROM tabAnexo23Contratadas ORDER BY 1"), (QStringList{"1", "2"}));
}

// The work is current but has no service, so the amendments tab has no parent to list for. One box
// tells the user so, and the window ends up on the services tab with its work heading intact.
TEST_F(Servicos, AditivosSemServicoVoltamParaContratadas)
{
    obra(1, "201204", "Creche");
    abreServicos();
    dialogos.limpa();
    aba(frmAnexo23::AbaAditivos);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().at(0).texto, "Selecione um serviço na aba Contratadas da Obra");
    EXPECT_EQ(dialogos.caixas().at(0).icone, plataforma::Icone::Nenhum);
    EXPECT_EQ(dialogos.caixas().at(0).titulo, TituloPrograma());
    EXPECT_EQ(j->SSTab1->currentIndex(), int(frmAnexo23::AbaServicos));
    EXPECT_EQ(j->lblObraS->text(), "Obra : CRECHE");
}

// Follows one service into its amendments: the headings, a change to an old amendment, then a new
// one refused until its required cells are filled.
TEST_F(Servicos, AditivosDoServicoDeTodosOsBimestresComCabecalho)
{
    obra(1, "201204", "Creche");
    servico(7, 1, "201204", "Fundação");
    // Dated 201202 while the open bimester is 201204, so the list is shown not to filter by
    // bimester.
    aditivo(1, 7, "201202");
    abreServicos();
    teste::DirigeGrade(j->GridServicos).duploClique(1, SServico);
    ASSERT_EQ(j->SSTab1->currentIndex(), int(frmAnexo23::AbaAditivos));
    EXPECT_EQ(j->lblObraAd->text(), "Obra : CRECHE");
    // The label reads as the work, but its tag carries the key of the service, 7, not that of the
    // work, 1.
    EXPECT_EQ(frmAnexo23::Tag(j->lblObraAd), "7");
    EXPECT_EQ(j->lblServicoAd->text(), "Serviço : FUNDAÇÃO");
    EXPECT_EQ(j->lblContratadaAd->text(), "Contratada : CONSTRUTORA SOL");
    EXPECT_EQ(j->lblLicitacaoAd->text(), "Nº do Processo de Licitação : 77/2011");
    EXPECT_EQ(j->GridAditivos->itemCount(), 1);
    // An amendment of an earlier bimester is changed like any other, keeping its bimester.
    digitaLinhaNova(j->GridAditivos, {{6, "120 dias"}}, 1);
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT Prazo, BimReferencia FROM tabAnexo23Aditivos WHERE idAditivo = 1"), QStringList{"120 dias|201202"});

    // Number, date and justification are required; the date is typed as digits.
    digitaLinhaNova(j->GridAditivos, {{4, "2"}, {8, "1500.5"}});
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Digite a Data."});
    // The refused row is still there, so each step types just the cell the last box asked for.
    digitaLinhaNova(j->GridAditivos, {{5, "15082012"}});
    EXPECT_EQ(teste::DirigeGrade(j->GridAditivos).textoExibido(-1, 5), "15/08/2012");
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Digite a Justificativa Técnica."});
    digitaLinhaNova(j->GridAditivos, {{11, "Chuvas"}});
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // The new amendment takes key 2, after the 1 already in the table, and the open bimester,
    // unlike the old row that kept its own. The value typed as 1500.5 is stored as 1500,5, and the
    // added value left blank as 0.
    EXPECT_EQ(linhas("SELECT idAditivo, idServico, BimReferencia, NumeroAditivo, DataAditivo, Valor, ValorAditado FROM "
                     "tabAnexo23Aditivos WHERE idAditivo = 2"),
              QStringList{"2|7|201204|2|15/08/2012|1500,5|0"});
}

// Tries three situations on one row with a blank justification. The two refused ones leave the row
// waiting, so the last one is what finally gets stored.
TEST_F(Servicos, AcompanhamentoParalisadoOuLentoPedeJustificativa)
{
    obra(1, "201204", "Creche");
    servico(7, 1, "201204", "Fundação");
    abreServicos();
    // Selecting the row makes service 7 current before the tab changes; the follow-ups take their
    // parent from it.
    seleciona(j->GridServicos, 1, SServico);
    aba(frmAnexo23::AbaAcompanhamento);
    EXPECT_EQ(frmAnexo23::Tag(j->lblObraA), "7");
    struct Caso {
        const char* situacao;
        const char* caixa;
    };
    const Caso casos[] = {
        {"Paralisada", "Digite a Justificativa pelo qual o Serviço está :  Paralisado"},
        {"Em andamento lento", "Digite a Justificativa pelo qual o Serviço está :  Em Andamento Lento"},
        {"Em andamento normal", ""},
    };
    // Three spaces stand in for the justification: they must count as blank and not satisfy the
    // rule.
    digitaLinhaNova(j->GridAcompanha, {{4, "10072012"}, {5, "Eng. Ana"}, {7, "   "}});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        digitaLinhaNova(j->GridAcompanha, {{6, QStringLiteral("=") + QString::fromUtf8(c.situacao)}});
        dialogos.limpa();
        grava();
        EXPECT_EQ(dialogos.textos().join(u'|'), QString::fromUtf8(c.caixa));
    }
    // A single row with key 1 shows that the refusals stored nothing. The situation is kept as a
    // code, 3 for "Em andamento normal", and not as its text.
    EXPECT_EQ(linhas("SELECT idAcompanhamento, idServico, BimReferencia, DataEvento, SituacaoObra FROM tabAnexo23Acompanhamentos"),
              QStringList{"1|7|201204|10/07/2012|3"});
}

// With no work in the database, each child tab opened here accepts typing but refuses the save for
// want of a parent. Unlike the amendments tab, these tabs do open without one.
TEST_F(Servicos, FilhosSemPaiEscolhidoSaoRecusados)
{
    abreJanela();
    aba(frmAnexo23::AbaServicos);
    EXPECT_EQ(j->lblObraS->text(), "Obra : ");
    digitaLinhaNova(j->GridServicos, {{SServico, "Fundação"}});
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Selecione uma Obra."});
    // The refused row would otherwise stay pending while the test moves on to the next tab.
    j->GridServicos->cancelarLinhaPendente();
    aba(frmAnexo23::AbaAcompanhamento);
    digitaLinhaNova(j->GridAcompanha, {{5, "Eng. Ana"}});
    dialogos.limpa();
    grava();
    // The follow-ups name the work and not the service as missing, the same text as in the
    // services tab.
    EXPECT_EQ(dialogos.textos(), QStringList{"Selecione uma Obra."});
    j->GridAcompanha->cancelarLinhaPendente();
    aba(frmAnexo23::AbaFotos);
    digitaLinhaNova(j->GridFotos, {{4, "Vista"}});
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Selecione um Acompanhamento de uma Obra."});
    EXPECT_TRUE(linhas("SELECT 1 FROM tabAnexo23Contratadas UNION ALL SELECT 1 FROM tabAnexo23Acompanhamentos UNION ALL "
                       "SELECT 1 FROM tabAnexo23Fotos").isEmpty());
}

// Below a work every level numbers its rows after the largest key of its whole table; services,
// amendments and photos stop at 32767 (the add fails with its box, nothing is written and the new
// row keeps no key), follow-ups go past it.
TEST_F(Servicos, ChavesDeCadaNivelAposAMaiorAte16BitsMenosNosAcompanhamentos)
{
    obra(1, "201204", "Creche");
    obra(2, "201203", "Outra");
    servico(7, 1, "201204", "Fundação");
    // The largest service key and the largest follow-up key belong to the other work and another
    // bimester, or hang from it. Neither is listed under work 1, yet both must count when the next
    // key is chosen.
    servico(32767, 2, "201203", "Última");
    aditivo(32767, 7);
    acompanhamento(9, 7);
    acompanhamento(32767, 2);
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo23Fotos VALUES (32767, 9, '201204', 'Última', ?)"),
                                {QByteArray("\xFF\xD8", 2)});
    // The picture is written in a block of its own so that the file is flushed and closed before
    // the photo dialog gets its path. The seven bytes are the two escaped ones plus " nova"; the
    // space also ends the second hexadecimal escape.
    const QString figura = QDir(programa.caminho()).filePath(QStringLiteral("nova.jpg"));
    {
        QFile f(figura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xFF\xD8 nova", 7);
    }
    abreServicos();
    // The cases depend on their order: each one starts from the tab and the pending row that the
    // one before left behind.
    const struct {
        const char* tabela;
        plataforma::ui::GradeNaoVinculada* grade;
        std::function<void()> abreEPreenche;   // from the tab before, as a user goes down
        const char* erro;                       // nullptr: stored after the largest key
    } casos[] = {
        {"tabAnexo23Contratadas", j->GridServicos,
         [this] { digitaLinhaNova(j->GridServicos, {{SServico, "Telhado"}, {SEmpresa, "Sol"}, {SDocumento, "71428793860"}}); grava(); },
         "Erro na Inclusão dados no Anexo\r"},
        {"tabAnexo23Aditivos", j->GridAditivos,
         [this] {
             // The service refused in the case before is still pending. It is dropped so that the
             // double-click on row 1 opens the amendments of service 7.
             j->GridServicos->cancelarLinhaPendente();
             teste::DirigeGrade(j->GridServicos).duploClique(1, SServico);
             digitaLinhaNova(j->GridAditivos, {{4, "2"}, {5, "15082012"}, {11, "Chuvas"}}, -1, FimDaLinha::Pendente);
             grava();
         },
         "Erro na Inclusão dados no Anexo\r"},
        {"tabAnexo23Acompanhamentos", j->GridAcompanha,
         [this] {
             aba(frmAnexo23::AbaAcompanhamento);
             digitaLinhaNova(j->GridAcompanha, {{4, "10082012"}, {5, "Eng. Ana"}, {6, "=Em andamento normal"}});
             grava();
         },
         nullptr},
        {"tabAnexo23Fotos", j->GridFotos,
         [this, figura] {
             teste::DirigeGrade(j->GridAcompanha).duploClique(1, 5);
             digitaLinhaNova(j->GridFotos, {{4, "Vista"}});
             // The handler is set up before the button is clicked, because a modal dialog holds
             // the click until it closes. It fills in the path and confirms from inside the
             // dialog.
             auto modal = aoAbrirModal([figura](QWidget* w) {
                 auto* d = qobject_cast<frmLocalizarFigura*>(w);
                 ASSERT_NE(d, nullptr);
                 d->txtFigura->setText(figura);
                 clica(d->cmdOK);
             });
             teste::DirigeGrade g(j->GridFotos);
             g.clicar(-1, 5);
             // There is no separate save in this case: choosing the picture is enough to start the
             // insert, and so to bring up its error box.
             g.clicarBotao();
         },
         "Erro na Inclusão dos Dados no Anexo\r"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        const QString conta = QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(c.tabela);
        const QString antes = linhas(conta).value(0);
        dialogos.limpa();
        c.abreEPreenche();
        // The follow-ups are the one level that goes on: after 32767 comes 32768, and with keys 9
        // and 32767 already there the table holds three rows.
        if (!c.erro) {
            EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
            EXPECT_EQ(linhas("SELECT MAX(idAcompanhamento), COUNT(*) FROM tabAnexo23Acompanhamentos"), QStringList{"32768|3"});
            continue;
        }
        ASSERT_EQ(dialogos.textos().size(), 1) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_TRUE(dialogos.textos().at(0).startsWith(QString::fromUtf8(c.erro))) << dialogos.textos().at(0).toStdString();
        EXPECT_EQ(linhas(conta).value(0), antes);
        EXPECT_TRUE(c.grade->linhaPendente());
        // Column 1 is the key. It has to be blank again after the failure, or the pending row
        // would carry a number that was never stored.
        EXPECT_EQ(TextoCampo(c.grade->valor(1)), QString());
    }
}

// Each column takes the keys of its kind, the apostrophe dropped everywhere, and a money or date
// cell is formatted when it is left: the services' and the amendments' columns alike.
TEST_F(Servicos, CadaColunaTomaAsTeclasDoSeuTipoEFormataAoSair)
{
    obra(1, "201204", "Creche");
    servico(7, 1, "201204", "Fundação");
    abreServicos();
    // Each case gives the typed keys, the cell while still being edited, and the cell after
    // leaving it. "1234.5x'" loses the x and the apostrophe and its point becomes a comma, giving
    // 1234,5 and then 1.234,50. Column 15 also turns the point into a comma but is not padded on
    // leaving: 7,25 stays 7,25. Column 16 keeps digits and the hyphen only.
    const struct {
        plataforma::ui::GradeNaoVinculada* grade;
        int coluna;
        const char* digitado;
        const char* enquantoDigita;
        const char* aoSair;
    } casos[] = {
        {j->GridServicos, SServico, "Mu'ro 1.5b", "Muro 1.5b", "Muro 1.5b"},
        {j->GridServicos, SValor, "1234.5x'", "1234,5", "1.234,50"},
        {j->GridServicos, SInicio, "2512a2012", "25/12/2012", "25/12/2012"},
        {j->GridServicos, 14, "A'R.T-9", "AR.T-9", "AR.T-9"},
        {j->GridServicos, 15, "7.25", "7,25", "7,25"},
        {j->GridServicos, 16, "1a2.-'", "12-", "12-"},
        {j->GridAditivos, 4, "3b.'4", "34", "34"},
        {j->GridAditivos, 5, "0106x2012", "01/06/2012", "01/06/2012"},
        {j->GridAditivos, 8, "10.5", "10,5", "10,50"},
        {j->GridAditivos, 6, "90' dias.", "90 dias.", "90 dias."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.coluna) + " " + c.digitado);
        // The amendments' cases come after the services' ones, so this switch happens once, at the
        // first of them.
        if (c.grade == j->GridAditivos && j->SSTab1->currentIndex() != int(frmAnexo23::AbaAditivos)) {
            // The services' line typed so far is no service: it goes before the amendments open.
            j->GridServicos->cancelarLinhaPendente();
            teste::DirigeGrade(j->GridServicos).duploClique(1, SServico);
        }
        // Guards against driving a grid on a page that is not in front.
        ASSERT_TRUE(j->SSTab1->currentWidget()->isAncestorOf(c.grade));
        teste::DirigeGrade g(c.grade);
        g.clicar(-1, c.coluna);
        g.digitar(QString::fromUtf8(c.digitado));
        EXPECT_EQ(TextoCampo(c.grade->valor(c.coluna)), QString::fromUtf8(c.enquantoDigita));
        // Tab leaves the cell, which is what triggers the formatting; the value is read before and
        // after it to tell key filtering from formatting.
        g.tab();
        EXPECT_EQ(TextoCampo(c.grade->valor(c.coluna)), QString::fromUtf8(c.aoSair));
    }
}

}  // namespace
