// The tenders importer: four linked record types, each child under its parent of the open
// bimester, the checks logged line by line.
#include "DedicadoDeTeste.h"
#include "import/frmImpAnexo13.h"

namespace {

class Licitacao : public DedicadoDeTeste {
public:
    static QByteArray tender(const char* processo, const QString& objeto = QStringLiteral("AQUISICAO DE MATERIAL"))
    {
        return linha(268, {{1, "1"}, {8, QString::fromLatin1(processo)}, {39, "LIC-01"}, {69, objeto}, {219, "01"}, {221, "01"},
                           {223, "10/04/2012"}, {243, "REC1"}, {254, centavos(500000)}, {268, "1"}});
    }
    static QByteArray participante(const char* processo, const char* tipo, const char* documento)
    {
        return linha(167, {{1, "2"}, {8, QString::fromLatin1(processo)}, {39, QString::fromLatin1(tipo)},
                           {40, QString::fromLatin1(documento)}, {54, "EMPRESA A"}, {104, "ITENS 1 A 3"}, {154, centavos(250000)}});
    }
    static QByteArray contrato(const char* documento, const char* processo, const char* numero, qint64 valor = 240000)
    {
        return linha(136, {{1, "3"}, {8, QString::fromLatin1(documento)}, {22, QString::fromLatin1(processo)},
                           {53, QString::fromLatin1(numero)}, {83, centavos(valor)}, {97, "01/05/2012"}, {107, "31/12/2012"}});
    }
    static QByteArray aditivo(const char* contratoNumero, const char* numero, qint64 valor = 1000)
    {
        return linha(260, {{1, "4"}, {8, QString::fromLatin1(contratoNumero)}, {39, QString::fromLatin1(numero)}, {55, "PRAZO"},
                           {205, "01"}, {207, centavos(valor)}, {221, "01/06/2012"}, {231, "30/06/2013"}});
    }
};

}  // namespace

TEST_F(Licitacao, QuatroRegistrosLigadosComChavesDepoisDaMaior)
{
    executa(QStringLiteral("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (7, '201201', 'ANTIGO')"));
    executa(QStringLiteral("INSERT INTO tabAnexo13ItensMovimento (idParticipante, BimReferencia, idLicitacao) VALUES (4, '201201', 7)"));
    frmImpAnexo13 j;
    j.show();
    importa(j, arquivoDe(QStringLiteral("LICITACAO"),
                         {tender("P-1", QStringLiteral("COMPRA D'AGUA")), participante("P-1", "1", "60701190000104"),
                          contrato("60701190000104", "P-1", "C-1"), aditivo("C-1", "A-1")}));
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    EXPECT_EQ(linhas("SELECT idLicitacao, Objeto, ValorLicitacao, RDC, DataEmissaoAto || '', DataPublicacao FROM tabAnexo13Movimento "
                     "WHERE BimReferencia = '201204'"),
              QStringList{"8|COMPRA D´AGUA|5000|1|2012-04-10|"});
    EXPECT_EQ(linhas("SELECT idParticipante, idLicitacao, TipoDocumento, ValorTotalItensVencidos FROM tabAnexo13ItensMovimento "
                     "WHERE BimReferencia = '201204'"),
              QStringList{"5|8|1|2500"});
    EXPECT_EQ(linhas("SELECT idContrato, idParticipante, InicioVigencia || '', DataAssinatura FROM tabAnexo13Contratos"),
              QStringList{"1|5|2012-05-01|"});
    EXPECT_EQ(linhas("SELECT idAditivo, idContrato, NumeroContrato, Valor FROM tabAnexo13Aditivos"), QStringList{"1|1|C-1|10"});
}

// A contract or an amendment the bimester already holds takes the values of the later line
// instead of a second row; a new one after it is numbered after the stored ones.
TEST_F(Licitacao, ContratoEAditivoRepetidosAtualizamSuaLinha)
{
    frmImpAnexo13 j;
    j.show();
    importa(j, arquivoDe(QStringLiteral("LICITACAO"),
                         {tender("P-1"), participante("P-1", "1", "60701190000104"),
                          contrato("60701190000104", "P-1", "C-1"), aditivo("C-1", "A-1"),
                          contrato("60701190000104", "P-1", "C-1", 300000), aditivo("C-1", "A-1", 2000),
                          aditivo("C-1", "A-2", 3000)}));
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    EXPECT_EQ(linhas("SELECT idContrato, NumeroContrato, ValorContrato FROM tabAnexo13Contratos"), QStringList{"1|C-1|3000"});
    EXPECT_EQ(linhas("SELECT idAditivo, NumeroAditivo, Valor FROM tabAnexo13Aditivos ORDER BY 1"),
              (QStringList{"1|A-1|20", "2|A-2|30"}));
}

// An optional date that does not read is stored as none, and the log names the line and the
// field; the run then offers the log instead of its success box.
TEST_F(Licitacao, DataOpcionalQueNaoEDataFicaNulaENoLog)
{
    frmImpAnexo13 j;
    j.show();
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    QByteArray semData = tender("P-1");
    semData.replace(222, 10, "31/02/2012");
    semData.replace(232, 10, "15/04/2012");
    QByteArray assinatura = contrato("60701190000104", "P-1", "C-1");
    assinatura.replace(116, 10, "AMANHA    ");
    dialogos.nao();
    importa(j, arquivoDe(QStringLiteral("LICITACAO"), {semData, participante("P-1", "1", "60701190000104"), assinatura}));
    const QString log = QDir(programa.caminho()).filePath(QStringLiteral("LI210612081542.LOG"));
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{perguntaLog(log)});
    QStringList vistos;
    for (const QString& l : this->log(QStringLiteral("LI210612081542.LOG"))) vistos << l.section(QStringLiteral(" - Arquivo : "), 1);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("LICITACAO - Num. Linha : 2 - Erro : campo DataEmissaoAto, valor \"31/02/2012\": "
                                                  "não é uma data no formato dd/mm/aaaa; gravado sem a data"),
                                   QStringLiteral("LICITACAO - Num. Linha : 4 - Erro : campo DataAssinatura, valor \"AMANHA\": "
                                                  "não é uma data no formato dd/mm/aaaa; gravado sem a data")}));
    EXPECT_EQ(linhas("SELECT NumeroProcesso, DataEmissaoAto IS NULL, DataPublicacao || '' FROM tabAnexo13Movimento"),
              QStringList{"P-1|1|2012-04-15"});
    EXPECT_EQ(linhas("SELECT NumeroContrato, DataAssinatura IS NULL FROM tabAnexo13Contratos"), QStringList{"C-1|1"});
}

TEST_F(Licitacao, ParticipanteRecusadoNaoEGravadoEOsOutrosSim)
{
    executa(QStringLiteral("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (1, '201203', 'P-9')"));
    frmImpAnexo13 j;
    j.show();
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    dialogos.nao();
    importa(j, arquivoDe(QStringLiteral("LICITACAO"),
                         {tender("P-1"), participante("P-1", "2", "86288366758"), participante("P-9", "1", "60701190000104"),
                          participante("P-1", "1", "60701190000104")}));
    QStringList codigos;
    for (const QString& l : log(QStringLiteral("LI210612081542.LOG")))
        codigos << l.section(QStringLiteral(" - Arquivo : "), 1).section(QStringLiteral(" - "), 0, 2);
    EXPECT_EQ(codigos, (QStringList{"LICITACAO - Num. Linha : 3 - Erro : 631", "LICITACAO - Num. Linha : 4 - Erro : 636"}));
    EXPECT_EQ(linhas("SELECT NumeroDocumento, idLicitacao FROM tabAnexo13ItensMovimento"), QStringList{"60701190000104|2"});
}

// A child whose parent only another bimester holds is refused (never written under a key of an
// earlier line or a zero key); the first detail line may be of any type; a line that cannot be
// written fails the whole run, and the bimester stays as it was.
TEST_F(Licitacao, FilhoDePaiDeOutroBimestreRecusadoELinhaQueFalhaFalhaAExecucao)
{
    executa(QStringLiteral("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (1, '201203', 'P-9')"));
    executa(QStringLiteral("INSERT INTO tabAnexo13ItensMovimento (idParticipante, idLicitacao, BimReferencia, NumeroDocumento, "
                           "NumeroProcesso) VALUES (1, 1, '201203', '60701190000104', 'P-9')"));
    executa(QStringLiteral("INSERT INTO tabAnexo13Contratos (idContrato, idParticipante, BimReferencia, NumeroContrato) "
                           "VALUES (1, 1, '201203', 'C-9')"));
    const auto deOutroBimestre = [] {
        return linhas("SELECT * FROM tabAnexo13ItensMovimento WHERE BimReferencia = '201203'") +
               linhas("SELECT * FROM tabAnexo13Contratos WHERE BimReferencia = '201203'");
    };
    const QStringList antes = deOutroBimestre();
    frmImpAnexo13 j;
    j.show();
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    dialogos.nao();
    importa(j, arquivoDe(QStringLiteral("LICITACAO"),
                         {participante("P-9", "1", "60701190000104"), tender("P-1"), contrato("60701190000104", "P-9", "C-5"),
                          aditivo("C-9", "A-1"), participante("P-1", "1", "60701190000104"), tender("P-2")}));
    ASSERT_EQ(dialogos.caixas().size(), 2) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(dialogos.caixas()[1].texto, perguntaLog(QDir(programa.caminho()).filePath(QStringLiteral("LI210612081542.LOG"))));
    QStringList codigos;
    for (const QString& l : log(QStringLiteral("LI210612081542.LOG")))
        codigos << l.section(QStringLiteral(" - Arquivo : "), 1).section(QStringLiteral(" - "), 0, 2);
    EXPECT_EQ(codigos, (QStringList{"LICITACAO - Num. Linha : 2 - Erro : 636", "LICITACAO - Num. Linha : 4 - Erro : 641",
                                    "LICITACAO - Num. Linha : 5 - Erro : 666"}));
    EXPECT_EQ(linhas("SELECT idLicitacao, NumeroProcesso FROM tabAnexo13Movimento WHERE BimReferencia = '201204' ORDER BY 1"),
              (QStringList{"2|P-1", "3|P-2"}));
    EXPECT_EQ(linhas("SELECT idParticipante, idLicitacao FROM tabAnexo13ItensMovimento WHERE BimReferencia = '201204'"),
              QStringList{"2|2"});
    EXPECT_EQ(linhas("SELECT count(*) FROM tabAnexo13Contratos WHERE BimReferencia = '201204' UNION ALL "
                     "SELECT count(*) FROM tabAnexo13Aditivos"),
              (QStringList{"0", "0"}));
    EXPECT_EQ(deOutroBimestre(), antes);

    // A contract without its value, after lines that would be written: the run fails, with its
    // box and no success, and nothing of it stays — not even the deletions of a "Sim".
    const QStringList bimestre = linhas("SELECT * FROM tabAnexo13Movimento ORDER BY 1") +
                                 linhas("SELECT * FROM tabAnexo13ItensMovimento ORDER BY 1");
    QByteArray semValor = contrato("60701190000104", "P-7", "C-1");
    semValor.replace(82, 14, QByteArray(14, ' '));
    dialogos.limpa();
    dialogos.sim();
    importa(j, arquivoDe(QStringLiteral("LICITACAO"),
                         {tender("P-7"), participante("P-7", "1", "60701190000104"), semValor, tender("P-8")}));
    ASSERT_EQ(dialogos.caixas().size(), 3) << dialogos.textos().join(u'|').toStdString();
    const auto& falha = dialogos.caixas()[2];
    EXPECT_TRUE(falha.texto.startsWith(QStringLiteral("Ocorreu um erro na importação dos registros.\r"
                                                      "Verifique o arquivo de importação e confira se os dados estão de acordo "
                                                      "com o layout.")))
        << falha.texto.toStdString();
    EXPECT_EQ(falha.icone, plataforma::Icone::Critico);
    EXPECT_FALSE(dialogos.textos().contains(sucesso()));
    EXPECT_EQ(linhas("SELECT * FROM tabAnexo13Movimento ORDER BY 1") + linhas("SELECT * FROM tabAnexo13ItensMovimento ORDER BY 1"),
              bimestre);
    EXPECT_EQ(linhas("SELECT count(*) FROM tabAnexo13Contratos WHERE BimReferencia = '201204'"), QStringList{"0"});

    // A file that ends without its trailer: the box once, and nothing of that run stays.
    dialogos.limpa();
    dialogos.nao();
    importa(j, arquivoDe(QStringLiteral("LICITACAO"), {tender("P-3")}, u' ', false));
    ASSERT_EQ(dialogos.caixas().size(), 3) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(dialogos.caixas()[1].texto, pergunta());
    EXPECT_TRUE(dialogos.caixas()[2].texto.startsWith(QStringLiteral("Ocorreu um erro na importação dos registros.\r")));
    EXPECT_EQ(linhas("SELECT NumeroProcesso FROM tabAnexo13Movimento WHERE BimReferencia = '201204' ORDER BY 1"),
              (QStringList{"P-1", "P-2"}));
}

// The look-ups find what they always found, the indexes they now run on notwithstanding: a
// participant the other bimesters hold twice (in whatever letter case) is the earliest row
// stored, which takes the line's values; a tender of the bimester is found by its process in any
// letter case.
TEST_F(Licitacao, ParticipanteDeOutrosBimestresEOPrimeiroGravadoEChavesSemCaixa)
{
    for (const char* sql :
         {"INSERT INTO tabAnexo13ItensMovimento (idParticipante, BimReferencia, idLicitacao, NumeroProcesso, NumeroDocumento, "
          "NomeParticipante) VALUES (3, '201203', 1, 'p-1', '60701190000104', 'ANTIGA 3')",
          "INSERT INTO tabAnexo13ItensMovimento (idParticipante, BimReferencia, idLicitacao, NumeroProcesso, NumeroDocumento, "
          "NomeParticipante) VALUES (8, '201201', 1, 'P-1', '60701190000104', 'ANTIGA 8')"})
        executa(QString::fromLatin1(sql));
    frmImpAnexo13 j;
    j.show();
    importa(j, arquivoDe(QStringLiteral("LICITACAO"),
                         {tender("P-1"), tender("p-1", QStringLiteral("OBJETO NOVO")),
                          participante("P-1", "1", "60701190000104")}));
    EXPECT_EQ(linhas("SELECT idLicitacao, NumeroProcesso, Objeto FROM tabAnexo13Movimento"), QStringList{"1|P-1|OBJETO NOVO"});
    EXPECT_EQ(linhas("SELECT idParticipante, BimReferencia, NomeParticipante FROM tabAnexo13ItensMovimento ORDER BY 1"),
              (QStringList{"3|201203|EMPRESA A", "8|201201|ANTIGA 8"}));
}

// The modality and legal basis are checked against their catalogues, which the run reads once:
// a code they do not hold is logged (both, each with its own code), one they hold passes.
TEST_F(Licitacao, ModalidadeEBaseLegalForaDoCatalogoSaoRegistradas)
{
    QByteArray fora = tender("P-2");
    fora.replace(218, 4, "9988");
    frmImpAnexo13 janela;
    janela.show();
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    dialogos.nao();
    importa(janela, arquivoDe(QStringLiteral("LICITACAO"), {tender("P-1"), fora}));
    QStringList codigos;
    for (const QString& l : log(QStringLiteral("LI210612081542.LOG")))
        codigos << l.section(QStringLiteral(" - Arquivo : "), 1).section(QStringLiteral(" - "), 0, 2);
    EXPECT_EQ(codigos, (QStringList{"LICITACAO - Num. Linha : 3 - Erro : 606", "LICITACAO - Num. Linha : 3 - Erro : 607"}));
    EXPECT_EQ(linhas("SELECT NumeroProcesso FROM tabAnexo13Movimento"), QStringList{"P-1"});
}
