// What is particular to the single-record annexes: Anexo 03's periods, the numbers handed as
// text (Anexos 10 and 39), percentages, the wide Anexo 16 field, rows numbered in the
// bimester (20, 35, 39), the one row of Anexo 24 and the rows always added (37, 38).
#include "ImportacaoDeTeste.h"

using importacao::Desfecho;

namespace {
// Builds detail lines by byte position, runs them through an annex's layout and compares the
// stored rows, read back as text with columns joined by "|". The answer to an expected question
// box is queued with `dialogos.nao()` or `dialogos.sim()` before the run that raises it, so those
// calls must stay ahead of their import. Within a test the runs share one database: rows left by
// one import are the starting point of the next, and the expected lists and counts depend on that
// order.
class Anexos : public ImportacaoDeTeste {
protected:
    // Starts from 200 blanks with record type "1" at position 1 and the code at `inicioCampo`,
    // then overwrites the bytes at each given position. Positions are 1-based, as in `linha`,
    // hence the `pos - 1`. Values are applied in order, so a later one that overlaps an earlier
    // one wins.
    static QByteArray fixa(const QString& campo, std::initializer_list<std::pair<int, QString>> valores, int inicioCampo = 3)
    {
        QByteArray l = linha(200, {{1, QStringLiteral("1")}, {inicioCampo, campo}});
        for (const auto& [pos, v] : valores) l.replace(pos - 1, v.size(), v.toLatin1());
        return l;
    }
};
}  // namespace

// The codes are text, trimmed as the window and the catalogue write them ("1", "TOT03"); a
// row an earlier import stored with blanks around its codes is replaced by the line of its key.
TEST_F(Anexos, Anexo03SemPerguntaPorPeriodoECodigoComoTextoAparado)
{
    // Four rows of different fates: "0007" of 012012 and the blank-padded "1" are replaced, "0001"
    // belongs to another period and stays, and "11  " shows that "1" is matched as a whole code
    // and not as a prefix.
    executa(QStringLiteral("INSERT INTO tabAnexo03Movimento VALUES ('0007', '012012', ?), ('0001', '022012', ?), "
                           "('1   ', '012012 ', ?), ('11  ', '012012', ?)"),
            {Moeda::deCentavos(100), Moeda::deCentavos(500), Moeda::deCentavos(7700), Moeda::deCentavos(8800)});
    // Code at 3-6, period at 7-12 and a 14-byte amount from 26: 900 cents is written
    // "00000000000900" and read back as 9.
    const auto l03 = [](const QString& campo, const QString& periodo, qint64 valor) {
        return linha(160, {{1, QStringLiteral("1")}, {3, campo}, {7, periodo}, {26, centavos(valor)}});
    };
    // An "R" in the header and rows stored: still no question, nothing else deleted.
    EXPECT_EQ(importa(3, {l03(QStringLiteral("0007"), QStringLiteral("012012"), 900), l03(QStringLiteral("7   "), QStringLiteral("012012"), 300),
                          l03(QStringLiteral("0007"), QStringLiteral("TOT03 "), 1200), l03(QStringLiteral("1   "), QStringLiteral("012012"), 400)},
                      u'R'),
              Desfecho::Sucesso);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    // Four seeded rows plus two new ones, since two of the four lines replace. "0007" and "7" stay
    // separate rows because the codes are compared as text; the order is by period and then by
    // code, also as text, which puts "11  " before "7".
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, AnoMes, Valor FROM tabAnexo03Movimento ORDER BY 2, 1")),
              (QStringList{"0007|012012|9", "1|012012|4", "11  |012012|88", "7|012012|3", "0001|022012|5", "0007|TOT03|12"}));
}

TEST_F(Anexos, Anexo10ValoresEmTextoParaAsColunasNumericas)
{
    // The "X" at 40 and the "Y" at 55 sit in the single bytes between the 14-byte numbers at
    // 26-39, 41-54 and from 56. A field read one byte too wide would take in a letter and stop
    // being a number.
    const auto l10 = [](const QString& campo, const QString& ace, const QString& saldo) {
        return linha(160, {{1, QStringLiteral("1")}, {2, campo}, {12, ace}, {26, QStringLiteral("00000000000000")},
                           {40, QStringLiteral("X")}, {41, saldo}, {55, QStringLiteral("Y")}, {56, QStringLiteral("-1.234,56")}});
    };
    // These numbers are plain text and not cents: "00000000012345" gives 12345, where a money
    // field would give 123,45. The codes "01" and " 2" are stored as 1 and 2.
    EXPECT_EQ(importa(10, {l10(QStringLiteral("01"), QStringLiteral("00000000012345"), QStringLiteral("000001234,56")),
                           l10(QStringLiteral(" 2"), QStringLiteral("   12345      "), QStringLiteral("0"))}),
              Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, ACE, BDF, Saldo, efg FROM tabAnexo10Movimento ORDER BY 1")),
              (QStringList{"1|12345|0|1234,56|-1234,56", "2|12345|0|0|-1234,56"}));
    // A blank field, a letter among the digits and a second comma each make the whole run fail.
    // The recorded boxes are cleared on each pass, and just the last one is compared, so a
    // question shown earlier in the run does not disturb the check.
    for (const char* ruim : {"              ", "12A45", "1,2,3"}) {
        dialogos.limpa();
        dialogos.nao();
        EXPECT_EQ(importa(10, {l10(QStringLiteral("03"), QString::fromLatin1(ruim), QStringLiteral("1"))}), Desfecho::Falha) << ruim;
        EXPECT_EQ(semDetalhes(dialogos.textos().last()), fatal());
    }
    // Still the two rows of the first import: none of the failed runs left a row for code 3.
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo10Movimento")), QStringList{"2"});
}

TEST_F(Anexos, PercentuaisECampoLargoDoAnexo16)
{
    // Six amounts of 14 bytes follow one another from 12 to 95, the percentage being the last:
    // 2500 is read with two decimals, as 25.
    EXPECT_EQ(importa(11, {fixa(QStringLiteral("105"), {{12, centavos(1)}, {26, centavos(2)}, {40, centavos(3)}, {54, centavos(4)},
                                                        {68, centavos(5)}, {82, centavos(2500)}})}),
              Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, Inicial, RPNP, Percentual FROM tabAnexo11Movimento")), QStringList{"105|0,01|0,05|25"});
    EXPECT_EQ(importa(12, {fixa(QStringLiteral("7  "), {{12, centavos(0)}, {26, centavos(0)}, {40, centavos(0)}, {54, centavos(0)},
                                                        {68, centavos(1250)}})}),
              Desfecho::Sucesso);
    // 1250 becomes 12.5, expected here with a decimal point, while the money columns come back
    // with a comma. The code "7  " loses its trailing blanks.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, porcentagem FROM tabAnexo12Movimento")), QStringList{"7|12.5"});
    // The last Anexo 16 amount is read from 54 to 136: blanks after the digits make no difference.
    EXPECT_EQ(importa(16, {fixa(QStringLiteral("01"), {{12, centavos(1)}, {26, centavos(2)}, {40, centavos(3)}, {54, centavos(12345)}})}),
              Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT SaldoAte3Quad FROM tabAnexo16Movimento")), QStringList{"123,45"});
    dialogos.sim();
    // The "7" at 100 falls inside the field 54-136, after the amount's digits and a run of blanks.
    // Digits split by blanks are not a number, so the run fails even though 54-67 alone would read
    // as 0,01.
    EXPECT_EQ(importa(16, {fixa(QStringLiteral("01"), {{12, centavos(1)}, {26, centavos(2)}, {40, centavos(3)}, {54, centavos(1)},
                                                       {100, QStringLiteral("7")}})}),
              Desfecho::Falha);
}

TEST_F(Anexos, Anexo09E19LinhasAchadasPeloNumeroDoArquivo)
{
    // Row 1 has no line in the file and must come out untouched, with its year and empty amounts;
    // row 2 is the one the line "02" must find and fill.
    executa(QStringLiteral("INSERT INTO tabAnexo09Movimento (BimReferencia, Seq, Exercicio) VALUES ('201203', 1, 2011), ('201203', 2, 2011)"));
    const auto l09 = [](const QString& seq, const QString& ano) {
        // The year takes 5-8, right after the two-digit number. The last amount, -5 cents, is
        // written "-0000000000005", the sign taking one of the 14 positions, and reads as -0,05.
        return fixa(seq, {{5, ano}, {12, centavos(100)}, {26, centavos(40)}, {40, centavos(70)}, {54, centavos(-5)}});
    };
    dialogos.nao();
    // After "No" the stored rows stay, so "02" updates row 2 and "06", which matches none, is
    // added.
    EXPECT_EQ(importa(9, {l09(QStringLiteral("02"), QStringLiteral("2012")), l09(QStringLiteral("06"), QStringLiteral("2016"))}),
              Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Seq, Exercicio, RecValor, DespValor, ResultadoValor, SaldoFinanceiroExercicio "
                                    "FROM tabAnexo09Movimento ORDER BY 1")),
              (QStringList{"1|2011||||", "2|2012|1|0,4|0,7|-0,05", "6|2016|1|0,4|0,7|-0,05"}));

    const auto l19 = [](const QString& id, const QString& tipo) {
        return linha(310, {{1, QStringLiteral("1")}, {2, id}, {13, tipo}, {14, QStringLiteral("  Vinculados  ")},
                           {269, centavos(500)}, {283, centavos(200)}, {297, centavos(300)}});
    };
    // "00012" and "   12" are the same number, so the second line replaces the row the first one
    // wrote in the same run, leaving type 3. The description loses the blanks at both ends.
    EXPECT_EQ(importa(19, {l19(QStringLiteral("00012"), QStringLiteral("1")), l19(QStringLiteral("   12"), QStringLiteral("3"))}),
              Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT ID, tipo, descricao, saldo FROM tabAnexo19Movimento")), QStringList{"12|3|Vinculados|3"});
    dialogos.nao();
    EXPECT_EQ(importa(19, {l19(QStringLiteral("00013"), QStringLiteral(" "))}), Desfecho::Falha);  // no destination
}

TEST_F(Anexos, LinhasNumeradasNoBimestreDosAnexos20E35)
{
    // The 9 belongs to another bimester and must not count: the next number in 201203 is 6, not
    // 10.
    executa(QStringLiteral("INSERT INTO tabAnexo20Movimento (ID, bimreferencia) VALUES (5, '201203'), (9, '201202')"));
    const QByteArray l20 = [] {
        QByteArray l = linha(360, {{1, QStringLiteral("1")}, {3, QStringLiteral("2")}, {4, QStringLiteral("Recursos")}});
        // The offset here is 0-based, so the first amount starts at position 259 and the sixth
        // ends at 342.
        for (int i = 0; i < 6; ++i) l.replace(258 + 14 * i, 14, centavos(i).toLatin1());
        return l;
    }();
    dialogos.nao();
    // The same line given twice makes two rows, 6 and 7, because each line takes a new number
    // instead of looking for a stored one.
    EXPECT_EQ(importa(20, {l20, l20}), Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT ID FROM tabAnexo20Movimento WHERE bimreferencia = '201203' ORDER BY 1")),
              (QStringList{"5", "6", "7"}));
    // Numbers below 1 start again at 1.
    executa(QStringLiteral("UPDATE tabAnexo20Movimento SET ID = ID - 10 WHERE bimreferencia = '201203'"));
    dialogos.nao();
    EXPECT_EQ(importa(20, {l20}), Desfecho::Sucesso);
    // The largest number is now 7 - 10 = -3, so simply adding one would give -2.
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ID FROM tabAnexo20Movimento WHERE bimreferencia = '201203'")).contains(QStringLiteral("1")));

    executa(QStringLiteral("INSERT INTO tabAnexo35Movimento (ID, BIMREFERENCIA) VALUES (1, '201203'), (2, '201203'), (3, '201203'), "
                           "(40, '201202')"));
    // `linha` writes Windows-1252, one byte for each accented letter, so "Indústria" and "Isenção"
    // do not shift the fields after them.
    const QByteArray l35 = linha(218, {{1, QStringLiteral("1")}, {3, QStringLiteral("Indústria")}, {53, QStringLiteral("ICMS")},
                                       {103, QStringLiteral("Isenção")}, {153, centavos(1)}, {167, centavos(2)}, {181, centavos(3)},
                                       {195, centavos(4)}});
    dialogos.nao();
    EXPECT_EQ(importa(35, {l35, l35}), Desfecho::Sucesso);
    // `ID > 3` leaves out the three seeded rows. The 40 of the other bimester does not count, so
    // numbering goes on at 4.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ID, SETOR, TRIBUTO, MODALIDADE, Compensacao FROM tabAnexo35Movimento "
                                    "WHERE BIMREFERENCIA = '201203' AND ID > 3 ORDER BY 1")),
              (QStringList{"4|Indústria|ICMS|Isenção|0,04", "5|Indústria|ICMS|Isenção|0,04"}));
    // A bimester whose largest ID is 32767: the next one does not fit, nothing is written.
    executa(QStringLiteral("UPDATE tabAnexo35Movimento SET ID = 32767 WHERE ID = 5"));
    dialogos.nao();
    EXPECT_EQ(importa(35, {l35}), Desfecho::Falha);
    // Four seeded rows and two imported ones; the refused line added nothing.
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo35Movimento")), QStringList{"6"});
}

TEST_F(Anexos, Anexo24UmaLinhaPorBimestre)
{
    const auto l24 = [](const QString& habitantes, const QString& ato) {
        QByteArray l = linha(570, {{1, QStringLiteral("1")}, {13, habitantes}, {24, QStringLiteral("9")}, {35, centavos(100)},
                                   {50, centavos(200)}, {65, ato}});
        // Sixteen amounts of 14 bytes set 15 apart, leaving one blank between neighbours. Each
        // holds its own index in cents, so a value read back tells which field it came from: 0.03
        // is index 3 and 0.15 is index 15.
        for (int i = 0; i < 16; ++i) l.replace(320 + 15 * i, 14, centavos(i).toLatin1());
        return l;
    };
    // Three lines, one row: each overwrites the row of the bimester, so the values of the last
    // line remain.
    EXPECT_EQ(importa(24, {l24(QStringLiteral("     10000"), QStringLiteral("Lei 1")), l24(QStringLiteral("     12000"), QStringLiteral("Lei 2")),
                           l24(QStringLiteral("     15000"), QStringLiteral("Lei Municipal nº 1.234/2011"))}),
              Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia, Numero_Habitantes, Numero_Vereadores, Remun_Presidente, Ato_Normativo, "
                                    "DG_Limite_Atingido, DTP_Limite_Atingido FROM tabAnexo24Movimento")),
              QStringList{"201203|15000|9|2|Lei Municipal nº 1.234/2011|0.03|0.15"});
    dialogos.nao();
    EXPECT_EQ(importa(24, {l24(QStringLiteral("          "), QStringLiteral("Lei"))}), Desfecho::Falha);  // no inhabitants
}

TEST_F(Anexos, LinhasSempreAcrescentadasDosAnexos37E38)
{
    executa(QStringLiteral("INSERT INTO tabAnexo37Movimento (bimreferencia, riscos) VALUES ('201202', 'outro')"));
    const QByteArray l37 = linha(200, {{1, QStringLiteral("1")}, {3, QStringLiteral("  Demandas judiciais")}, {53, centavos(1000)},
                                       {67, QStringLiteral("Reserva")}, {117, centavos(500)}});
    // Identical lines are not merged: three lines give three rows, and the row of the other
    // bimester stays.
    EXPECT_EQ(importa(37, {l37, l37, l37}), Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT bimreferencia, riscos, valor1, Providencias, valor2 FROM tabAnexo37Movimento ORDER BY id")),
              (QStringList{"201202|outro|||", "201203|Demandas judiciais|10|Reserva|5", "201203|Demandas judiciais|10|Reserva|5",
                           "201203|Demandas judiciais|10|Reserva|5"}));

    // Anexo 38: one row per line, numbered after the table's largest id.
    executa(QStringLiteral("INSERT INTO tabAnexo38Movimento (id, BimReferencia) VALUES (10, '201202')"));
    // Function, source and similar codes are written with leading zeros, and "04" and "001" must
    // come back with them, as text.
    const QByteArray l38 = linha(641, {{1, QStringLiteral("1")}, {3, QStringLiteral("Prefeitura")}, {103, QStringLiteral("Gabinete")},
                                       {203, QStringLiteral("04")}, {205, QStringLiteral("122")}, {208, QStringLiteral("Gestão")},
                                       {308, QStringLiteral("Manutenção")}, {408, QStringLiteral("001")}, {508, QStringLiteral("319011")},
                                       {518, QStringLiteral("Anexo")}, {618, centavos(123456)}, {632, QStringLiteral("0000000001")}});
    EXPECT_EQ(importa(38, {l38, l38}), Desfecho::Sucesso);
    // Numbering here spans the whole table: the 10 of bimester 201202 leads to 11 and 12, unlike
    // Anexos 20 and 35, which count within the bimester.
    EXPECT_EQ(linhas(QStringLiteral("SELECT id, orgao, Unidade, Funcao, SubFuncao, programa, projeto, fonte, natureza, anexo, valor "
                                    "FROM tabAnexo38Movimento WHERE BimReferencia = '201203' ORDER BY 1")),
              (QStringList{"11|Prefeitura|Gabinete|04|122|Gestão|Manutenção|001|319011|Anexo|1234,56",
                           "12|Prefeitura|Gabinete|04|122|Gestão|Manutenção|001|319011|Anexo|1234,56"}));
}

TEST_F(Anexos, Anexo39NumeradoNoBimestreEAnosComoNumeros)
{
    // Row 0 is in the open bimester, so the first imported row gets 1; the 7 of the other bimester
    // has no effect.
    executa(QStringLiteral("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, despesa) VALUES (0, '201203', 'RCL'), "
                           "(7, '201202', 'outro')"));
    executa(QStringLiteral("INSERT INTO tabAnexo39MovimentoAtivo (BimReferencia, Campo) VALUES ('201203', 1)"));
    const auto l39 = [](const QString& despesa) {
        QByteArray l = linha(422, {{1, QStringLiteral("1")}, {3, despesa}});
        // Eleven year fields of 14 bytes from offset 257, holding 12345 to 12355 as whole numbers
        // and not cents. The last is then overwritten with a comma number, "000001,50" after
        // blanks, which reads as 1,5.
        for (int i = 0; i < 11; ++i) l.replace(257 + 14 * i, 14, QString::number(12345 + i).rightJustified(14, u'0').toLatin1());
        l.replace(257 + 14 * 10, 14, "     000001,50");
        return l;
    };
    dialogos.nao();
    EXPECT_EQ(importa(39, {l39(QStringLiteral("Contraprestação")), l39(QStringLiteral("Aporte"))}), Desfecho::Sucesso);
    // The length is checked beside the trimmed text because `trim` alone would hide stored
    // padding: "Contraprestação" must measure exactly 15.
    EXPECT_EQ(linhas(QStringLiteral("SELECT idDespesa, trim(despesa), length(despesa), Ano0, Ano9, Ano10 FROM tabAnexo39Movimento "
                                    "WHERE BimReferencia = '201203' ORDER BY 1")),
              (QStringList{"0|RCL|3|||", "1|Contraprestação|15|12345|12354|1,5", "2|Aporte|6|12345|12354|1,5"}));
    // "Sim" deletes every row of the bimester, the net current revenue row 0 included, and
    // leaves the asset lines; numbering starts at 1 again.
    dialogos.sim();
    EXPECT_EQ(importa(39, {l39(QStringLiteral("Nova"))}), Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT idDespesa, trim(despesa) FROM tabAnexo39Movimento WHERE BimReferencia = '201203'")),
              QStringList{"1|Nova"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo39MovimentoAtivo")), QStringList{"1"});
    // A blank year field is not a number.
    QByteArray ruim = l39(QStringLiteral("X"));
    // Blanks just the first year field; the other ten stay valid, so one bad field is enough to
    // fail the run.
    ruim.replace(257, 14, QByteArray(14, ' '));
    dialogos.nao();
    EXPECT_EQ(importa(39, {ruim}), Desfecho::Falha);
}
