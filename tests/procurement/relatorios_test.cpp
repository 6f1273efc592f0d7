// The Anexo 13 reports as the report dialog prints them: the bimester's tenders with their
// participants, and the contracts with their amendments, written to PDF and read back.
#include "reports/RelatoriosDeTeste.h"

#include <QRegularExpression>

namespace {

// Fixture whose licitacoes() puts in the rows both tests share. Each test opens body P001 at
// bimester 201204, loads its rows, asks a dialog for "04/2012" and searches the text read back
// from the print. The rows are chosen so that a wrong join or a wrong bimester filter leaves a
// name or an amount that a test looks for.
class RelatoriosAnexo13 : public RelatoriosDeTeste {
protected:
    // Tenders of the open bimester and of an earlier one, each with participants of its own
    // bimester, and a participant recorded later on a tender of this bimester.
    void licitacoes()
    {
        // The placeholders take the amounts in tender order. Tenders 1 and 2 are of 201204 and add
        // up to 150.000,00 + 7.000,50 = 157.000,50, the total the tender report must show. Tender
        // 3 is of 201202 and only enters a report through its contracts.
        executa("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso, NumeroLicitacao, Objeto, "
                "Modalidade, FundamentoLegal, DataEmissaoAto, DataPublicacao, NumeroRecibo, ValorLicitacao, RDC) VALUES "
                "(1, '201204', 'PA-10/2012', 'CC-3/2012', 'Merenda escolar', '01', '01', '2012-07-02', NULL, 'R-55', ?, '1'),"
                "(2, '201204', 'PA-11/2012', 'DL-1/2012', 'Material de limpeza', '13', '24', '2012-08-10', '2012-08-12', '0', ?, '0'),"
                "(3, '201202', 'PA-02/2012', 'CV-1/2012', 'Pneus usados', '03', '03', '2012-03-05', NULL, 'R-1', ?, '0')",
                {reais("150.000,00"), reais("7.000,50"), reais("999,99")});
        // Participant 4 hangs on tender 1 but carries bimester 201206, so a join on idLicitacao
        // alone would bring it in. Tender 2 has no participant at all. Participants 1 and 5 are
        // the ones the contracts point at, which ties those contracts to tenders 1 and 3.
        executa("INSERT INTO tabAnexo13ItensMovimento (idParticipante, BimReferencia, idLicitacao, TipoDocumento, "
                "NumeroDocumento, NomeParticipante, VenceuItens, ValorTotalItensVencidos, NumeroProcesso) VALUES "
                "(1, '201204', 1, 1, '11444777000161', 'Alimentos Ltda', '1 a 4', ?, 'PA-10/2012'),"
                "(2, '201204', 1, 2, '52998224725', 'Maria da Silva', '5', ?, 'PA-10/2012'),"
                "(3, '201204', 1, 3, 'MG-12.345', 'José Souza', NULL, ?, 'PA-10/2012'),"
                "(4, '201206', 1, 1, '11222333000181', 'Chegou Depois SA', '6', ?, 'PA-10/2012'),"
                "(5, '201202', 3, 1, '11222333000181', 'Borracharia Velha', '1', ?, 'PA-02/2012')",
                {reais("120.000,00"), reais("30.000,00"), reais("0,00"), reais("1,00"), reais("999,99")});
    }
};

TEST_F(RelatoriosAnexo13, LicitacoesDoBimestreComSeusParticipantesENadaDeOutroBimestre)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    licitacoes();
    auto j = dialogo(QStringLiteral("Anexo 13 (Licitações)"));
    pede(*j, QStringLiteral("04/2012"));
    // Stops the test before texto() when nothing was printed; the message then carries the dialog
    // texts, which show what the user was told instead.
    ASSERT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
    const QString t = impressao.texto();
    // Stored codes and raw values must come out in their printed form: '01' with its name,
    // 2012-07-02 as 02/07/2012, 11444777000161 as 11.444.777/0001-61. The third document,
    // MG-12.345, prints as it was recorded.
    for (const char* esperado : {"PA-10/2012", "Merenda escolar", "01 - Concorrência", "Art. 22, I, da Lei nº 8.666/93",
                                 "02/07/2012", "150.000,00", "SIM", "PA-11/2012", "12/08/2012", "NÃO",
                                 "Participantes do processo PA-10/2012", "11.444.777/0001-61", "Alimentos Ltda",
                                 "529.982.247-25", "Maria da Silva", "MG-12.345", "José Souza", "120.000,00", "157.000,50"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    // 999,99 is the amount of both tender 3 and its participant, so one string catches either.
    // PA-11/2012 itself prints, but without a participants heading, as it has none.
    for (const char* ausente : {"PA-02/2012", "Pneus usados", "Borracharia Velha", "Chegou Depois SA", "999,99",
                                "Participantes do processo PA-11/2012"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente << "\n" << t.toStdString();
    // Each participant prints under its own tender.
    EXPECT_LT(t.indexOf(u"Maria da Silva"), t.indexOf(u"PA-11/2012"));
}

// A contract gets in by its own bimester or by having an amendment of the requested one; an
// amendment gets in by its own bimester only.
TEST_F(RelatoriosAnexo13, ContratosDoBimestreEAditivosDoBimestreComSeusContratos)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    licitacoes();
    // Contract 1 is of the requested bimester. Contracts 2 and 3 are both of 201202 and of
    // participant 5, and differ in that only contract 2 has an amendment in 201204.
    executa("INSERT INTO tabAnexo13Contratos (idContrato, idParticipante, BimReferencia, NumeroContrato, ValorContrato, "
            "InicioVigencia, TerminoVigencia, DataAssinatura, DataPublicacao, NumeroDocumento) VALUES "
            "(1, 1, '201204', 'CT-40/2012', ?, '2012-07-10', '2012-12-31', '2012-07-09', NULL, '11.444.777/0001-61'),"
            "(2, 5, '201202', 'CT-05/2012', ?, '2012-03-10', '2012-09-30', NULL, NULL, '11.222.333/0001-81'),"
            "(3, 5, '201202', 'CT-06/2012', ?, NULL, NULL, NULL, NULL, '11.222.333/0001-81')",
            {reais("100.000,00"), reais("500,00"), reais("321,00")});
    // TA-2 belongs to 201204 although its contract is of 201202, so it must pull that contract
    // into the report. TA-9 sits on the same contract but is of 201202 and must stay out.
    executa("INSERT INTO tabAnexo13Aditivos (idAditivo, idContrato, BimReferencia, NumeroAditivo, Objeto, FundamentoLegal, "
            "Valor, DataInicio, DataTermino, DataAssinatura, DataPublicacao, NumeroContrato) VALUES "
            "(1, 1, '201204', 'TA-1', 'Acréscimo de 10%', '56', ?, NULL, NULL, '2012-08-01', NULL, 'CT-40/2012'),"
            "(2, 2, '201204', 'TA-2', 'Prorrogação de prazo', '57', ?, '2012-10-01', '2012-12-31', NULL, NULL, 'CT-05/2012'),"
            "(3, 2, '201202', 'TA-9', 'Aditivo antigo', '56', ?, NULL, NULL, NULL, NULL, 'CT-05/2012')",
            {reais("10.000,00"), reais("0,00"), reais("77,77")});
    auto j = dialogo(QStringLiteral("Anexo 13 (Contratos e Termos Aditivos)"));
    pede(*j, QStringLiteral("04/2012"));
    ASSERT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
    const QString t = impressao.texto();
    // The tender heading is reached from the contract through its participant: CT-05/2012,
    // participant 5, tender 3, PA-02/2012. That tender prints here even though its own bimester is
    // 201202.
    for (const char* esperado : {"Licitação: PA-10/2012 - Merenda escolar", "Contrato nº CT-40/2012", "Alimentos Ltda",
                                 "100.000,00", "10/07/2012 a 31/12/2012", "TA-1", "Acréscimo de 10%", "01/08/2012",
                                 "Licitação: PA-02/2012", "Contrato nº CT-05/2012", "TA-2", "Prorrogação de prazo",
                                 "01/10/2012", "10.000,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    // CT-06/2012 shows that an old contract with no amendment in the bimester is left out, even
    // when another contract of the same participant prints.
    for (const char* ausente : {"TA-9", "Aditivo antigo", "77,77", "CT-06/2012"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(ausente))) << ausente << "\n" << t.toStdString();
    // Each amendment under its own contract, the tenders in process-number order.
    EXPECT_LT(t.indexOf(u"Contrato nº CT-05/2012"), t.indexOf(u"TA-2"));
    // PA-02/2012 sorts before PA-10/2012, so the older contract and its amendment come first:
    // CT-05, TA-2, CT-40, TA-1.
    EXPECT_LT(t.indexOf(u"TA-2"), t.indexOf(u"Contrato nº CT-40/2012"));
    // indexOf gives -1 for a missing text, which would pass as the smaller side, so these order
    // checks lean on the presence checks above.
    EXPECT_LT(t.indexOf(u"Contrato nº CT-40/2012"), t.indexOf(u"TA-1"));
}

}  // namespace
