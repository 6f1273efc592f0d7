// Fund advances (fields as they stand, accountings under the advance of any bimester) and works
// (records written by the file's own ids, every record accepted).
#include "DedicadoDeTeste.h"
#include "import/frmImpAnexo23.h"
#include "import/frmImpAnexo25.h"

namespace {

// Two builders lay out the lines of the file by column. Column 1 tells the kind, "1" for an
// advance and "2" for an accounting. An accounting line carries no advance id: the process number
// at column 8 ties it to its advance.
class Suprimento : public DedicadoDeTeste {
public:
    // The default commitment is the one the tests insert beforehand, so a case varies just the
    // process and the legal basis. Amounts go in as cents: 30000 is read back as 300.
    static QByteArray adiantamento(const char* processo, const char* base, const char* empenho = "2012NE0001")
    {
        return linha(287, {{1, "1"}, {8, QString::fromLatin1(processo)}, {29, "SECRETARIA"}, {79, "VIAGEM"},
                           {129, QString::fromLatin1(base)}, {131, "FULANO"}, {181, "11144477735"}, {192, "M1"},
                           {212, "MOTORISTA"}, {252, "10/04/2012"}, {262, QString::fromLatin1(empenho)}, {274, centavos(30000)}});
    }
    static QByteArray prestacao(const char* processo)
    {
        return linha(96, {{1, "2"}, {8, QString::fromLatin1(processo)}, {29, "12/04/2012"}, {39, "30"}, {49, centavos(20000)},
                          {63, centavos(10000)}});
    }
};

// Four record kinds, "1" to "4" in column 1, with their own id at column 2. From kind "2" on,
// column 6 holds the parent's id: a contracted service points at its work, a follow-up or an
// addition at its service.
class Obras : public DedicadoDeTeste {
public:
    // Digit fields of the same shape are read in different units: 98765 at column 267 comes back
    // as 987,65, while 12345 at column 315 stays 12345. The latitude -1234 becomes -12,34.
    static QByteArray obra(int id, const QString& nome)
    {
        return linha(738, {{1, "1"}, {2, QString::number(id)}, {8, nome}, {264, "001"}, {267, QStringLiteral("00000000098765")},
                           {315, QStringLiteral("00000000012345")}, {684, QStringLiteral("-1234")}});
    }
    static QByteArray contratada(int id, int obraId)
    {
        return linha(795, {{1, "2"}, {2, QString::number(id)}, {6, QString::number(obraId)}, {12, "PAVIMENTACAO"},
                           {277, "EMPRESA"}, {391, centavos(500000)}, {433, "01/04/2012"}, {443, "31/12/2012"},
                           {503, QStringLiteral("00000000000250")}});
    }
    static QByteArray acompanhamento(int id, int servico)
    {
        return linha(530, {{1, "3"}, {2, QString::number(id)}, {6, QString::number(servico)}, {10, "20/04/2012"},
                           {20, "ENGENHEIRO"}, {275, "3"}});
    }
    static QByteArray aditivo(int id, int servico)
    {
        return linha(562, {{1, "4"}, {2, QString::number(id)}, {6, QString::number(servico)}, {10, "AD1"}, {20, "01/05/2012"},
                           {230, QStringLiteral("00000000000777")}, {244, centavos(1000)}});
    }
};

}  // namespace

TEST_F(Suprimento, BaseInexistenteVaiAoLogEPrestacaoSegueOAdiantamentoDeOutroBimestre)
{
    executa(QStringLiteral("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho) VALUES (1, '201202', '2012NE0001')"));
    // Advance 9 serves twice: it is the parent the accounting must find outside the current
    // bimester, and it makes the next id 10, since ids run across bimesters.
    executa(QStringLiteral("INSERT INTO tabAnexo25Movimento (idMovimento, NumeroProcesso, BimReferencia) VALUES "
                           "(9, 'ANTIGO', '201202')"));
    frmImpAnexo25 j;
    j.show();
    // The fixed clock makes the log predictable: 21/06/2012 08:15:42 gives 210612081542 in its
    // name and 08:15, without seconds, in the entry.
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    dialogos.nao();
    // The second record has the unknown basis "99"; the log numbers it 3, one past its place in
    // this list. Its refusal does not stop the run, as the accounting after it is still taken in.
    importa(j, arquivoDe(QStringLiteral("SUPFUNDOS"), {adiantamento("NOVO", "01"), adiantamento("RUIM", "99"), prestacao("ANTIGO")}));
    EXPECT_EQ(log(QStringLiteral("SP210612081542.LOG")),
              QStringList{QStringLiteral("[21/06/2012 08:15] - Arquivo : SUP. FUNDOS - Num. Linha : 3 - Erro : 706 - "
                                         "Fundamento legal do suprimento de fundos inexistente.")});
    // The process number without the blanks that pad it in the file; the accounting goes under
    // advance 9.
    EXPECT_EQ(linhas("SELECT idMovimento, '[' || NumeroProcesso || ']', ValorSuprimento FROM tabAnexo25Movimento "
                     "WHERE BimReferencia = '201204'"),
              QStringList{"10|[NOVO]|300"});
    EXPECT_EQ(linhas("SELECT idMovimento, dataprazo, valor, dataRecolhimento FROM tabAnexo25PrestacaoContas"),
              QStringList{"9|30|200|"});
}

TEST_F(Obras, RegistrosPorIdAtualizadosOuSubstituidosSemTocarAsFotos)
{
    frmImpAnexo23 j;
    j.show();
    // Parents come ahead of their children: 11, then 21, then 31 and 41. The apostrophe in the
    // name is stored as an acute accent.
    const QString caminho = arquivoDe(QStringLiteral("OBRAS"), {obra(11, QStringLiteral("ESCOLA D'AVILA")), contratada(21, 11),
                                                               acompanhamento(31, 21), aditivo(41, 21)});
    importa(j, caminho);
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    EXPECT_EQ(linhas("SELECT idObra, Obra, Valor_1, OrcamentoBase, Latitude FROM tabAnexo23Obras"),
              QStringList{"11|ESCOLA D´AVILA|987,65|12345|-12,34"});
    EXPECT_EQ(linhas("SELECT idServico, idObra, ValorContrato, ISS, InicioContrato || '' FROM tabAnexo23Contratadas"),
              QStringList{"21|11|5000|250|2012-04-01"});
    EXPECT_EQ(linhas("SELECT idAcompanhamento, idServico, SituacaoObra FROM tabAnexo23Acompanhamentos"), QStringList{"31|21|3"});
    EXPECT_EQ(linhas("SELECT idAditivo, Valor, ValorAditado FROM tabAnexo23Aditivos"), QStringList{"41|777|10"});

    // Again with "Não": the same rows, changed in place.
    executa(QStringLiteral("UPDATE tabAnexo23Obras SET Obra = 'MUDADA'"));
    executa(QStringLiteral("INSERT INTO tabAnexo23Fotos (idfoto, idAcompanhamento, BimReferencia) VALUES (1, 31, '201204')"));
    dialogos.limpa();
    dialogos.nao();
    importa(j, caminho);
    // MUDADA is overwritten from the file and one row remains: an id already present is updated,
    // not added again.
    EXPECT_EQ(linhas("SELECT idObra, Obra FROM tabAnexo23Obras"), QStringList{"11|ESCOLA D´AVILA"});
    // With "Sim": replaced; the photos stay.
    dialogos.limpa();
    dialogos.sim();
    importa(j, arquivoDe(QStringLiteral("OBRAS"), {obra(12, QStringLiteral("POSTO"))}));
    // UNION ALL puts an id and a count in one list: work 12 alone, and no contracted service left
    // from work 11.
    EXPECT_EQ(linhas("SELECT idObra FROM tabAnexo23Obras UNION ALL SELECT count(*) FROM tabAnexo23Contratadas"),
              (QStringList{"12", "0"}));
    EXPECT_EQ(linhas("SELECT count(*) FROM tabAnexo23Fotos"), QStringList{"1"});
}

// The works' coordinates are amounts stored as their text (a comma, no trailing zeros), and their
// dates ISO text or nothing, whatever the line before held.
TEST_F(Obras, CoordenadasComoTextoDoValorEDatasIsoOuNulas)
{
    // The order of the cases counts: in both date columns a filled date is followed by a blank
    // one, so a value left over from the line before would show. The last two digits of a
    // coordinate are its decimals: 00150 gives 1,5 and -0005 gives -0,05. A blank coordinate gives
    // 0, but a blank date gives NULL.
    const struct {
        const char *latitude, *longitude, *inicio, *fim;
        const char* esperado;
    } casos[] = {
        {"00000", "0", "01/04/2012", "29/02/2012", "0|0|'2012-04-01'|'2012-02-29'"},
        {"00150", "100", "", "31/12/2012", "1,5|1|NULL|'2012-12-31'"},
        {"-0005", "123456789", "05/01/0999", "", "-0,05|1234567,89|'0999-01-05'|NULL"},
        {"00007", "", "", "", "0,07|0|NULL|NULL"},
        {"-1000", "120", "31/01/2012", "01/02/2012", "-10|1,2|'2012-01-31'|'2012-02-01'"},
    };
    QList<QByteArray> linhasDoArquivo;
    QStringList esperadas;
    int id = 0;
    for (const auto& c : casos) {
        ++id;
        // The latitude takes columns 684 to 688, sign included, so the longitude starts right
        // after it at 689.
        linhasDoArquivo << linha(738, {{1, "1"}, {2, QString::number(id)}, {8, QStringLiteral("OBRA")},
                                       {684, QString::fromLatin1(c.latitude)}, {689, QString::fromLatin1(c.longitude)}});
        linhasDoArquivo << linha(795, {{1, "2"}, {2, QString::number(id)}, {6, QString::number(id)}, {12, "SERVICO"},
                                       {433, QString::fromLatin1(c.inicio)}, {443, QString::fromLatin1(c.fim)}});
        esperadas << QString::number(id) + u'|' + QString::fromLatin1(c.esperado);
    }
    frmImpAnexo23 j;
    j.show();
    importa(j, arquivoDe(QStringLiteral("OBRAS"), linhasDoArquivo));
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    // quote() tells NULL from an empty string. The join works because a case uses one number for
    // both its work and its service.
    EXPECT_EQ(linhas("SELECT o.idObra, o.Latitude, o.Longitude, quote(c.InicioContrato), quote(c.FimContrato) "
                     "FROM tabAnexo23Obras o JOIN tabAnexo23Contratadas c ON c.idServico = o.idObra ORDER BY o.idObra"),
              esperadas);
}

// A window imports again: the second run numbers its rows after those the body holds by then
// (rows written between the runs included), not after the first run's own.
TEST_F(Suprimento, SegundaImportacaoDaMesmaJanelaNumeraDepoisDoQueOBancoTemEntao)
{
    executa(QStringLiteral("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho) VALUES (1, '201202', '2012NE0001')"));
    frmImpAnexo25 j;
    j.show();
    importa(j, arquivoDe(QStringLiteral("SUPFUNDOS"), {adiantamento("PRIMEIRO", "01"), prestacao("PRIMEIRO")}));
    // Ids 50 and 70 leave a gap after the first run's 1 and 1, so a count kept from that run would
    // give 2 instead of 51 and 71.
    executa(QStringLiteral("INSERT INTO tabAnexo25Movimento (idMovimento, NumeroProcesso, BimReferencia) VALUES (50, 'OUTRO', '201202')"));
    executa(QStringLiteral("INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, idMovimento, BimReferencia) VALUES (70, 50, '201202')"));
    // Keeps what the bimester holds.
    dialogos.nao();
    importa(j, arquivoDe(QStringLiteral("SUPFUNDOS"), {adiantamento("SEGUNDO", "01"), prestacao("SEGUNDO"), prestacao("PRIMEIRO")}));
    EXPECT_EQ(linhas("SELECT idMovimento, NumeroProcesso FROM tabAnexo25Movimento ORDER BY idMovimento"),
              (QStringList{"1|PRIMEIRO", "50|OUTRO", "51|SEGUNDO"}));
    // Accounting 72 hangs from advance 1: the second run finds the parent written by the first as
    // well as its own advance 51.
    EXPECT_EQ(linhas("SELECT idPrestacao, idMovimento FROM tabAnexo25PrestacaoContas ORDER BY idPrestacao"),
              (QStringList{"1|1", "70|50", "71|51", "72|1"}));
}
