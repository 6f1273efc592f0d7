// The scratch tables the Anexo 03 and Anexo 22B reports read: filled in one transaction, the
// previous rows kept when a fill fails, and then no report is run.
#include "RelatoriosDeTeste.h"

namespace {

// Fixture for the scratch table fills: tests store movements, start a fill and check the table
// left behind, along with the recorded calls where a report is asked for.
class Temporarias : public RelatoriosDeTeste {
protected:
    // anoMes carries two kinds of key: month and year as in 112011, or PA plus the bimester number
    // as in PA05 for a forecast.
    void movimento03(const char* campo, const char* anoMes, const char* valor)
    {
        executa("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES (?, ?, ?)",
                {QString::fromLatin1(campo), QString::fromLatin1(anoMes), reais(valor)});
    }
    static QStringList formulasDosMeses(const QStringList& chamadas)
    {
        QStringList r;
        // Skipping the 8 characters of "formula " leaves the index before the colon, so "formula
        // 11: ..." is kept and "formula 13: ..." dropped; indexes 0 to 11 are the month headings.
        for (const QString& c : chamadas)
            if (c.startsWith(QStringLiteral("formula ")) && c.section(u':', 0, 0).mid(8).toInt() < 12) r << c;
        return r;
    }
};

TEST_F(Temporarias, Anexo03TrazAsLinhasDaEsferaOsDozeMesesEAPrevisaoERoda)
{
    abre(QStringLiteral("G001"));  // sphere "E"
    // Line 1 in every month of the window (value = month number of the window), and out of it.
    const QStringList janela{"112011", "122011", "012012", "022012", "032012", "042012",
                             "052012", "062012", "072012", "082012", "092012", "102012"};
    // Bimester 05/2012 ends in month 10, so the twelve months run from 11/2011 to 10/2012. Each
    // gets its own amount, from 1000,25 to 1011,25, so that a value landing in the wrong column
    // shows.
    for (int i = 0; i < 12; ++i)
        movimento03("1", janela[i].toLatin1().constData(), QByteArray::number(1000 + i).append(",25").constData());
    movimento03("1", "102011", "777,77");  // a month before the window
    movimento03("1", "PA05", "15.000,00");
    movimento03("1", "PA04", "888,88");  // another bimester's forecast
    movimento03("116", "102012", "42,10");
    movimento03("111", "102012", "9,99");  // a municipal line
    auto j = dialogo(QStringLiteral("Anexo 03"));
    pede(*j, QStringLiteral("05/2012"));

    QStringList esperadas{QStringLiteral("arquivo: ") + arquivoOrgao(QStringLiteral("Anexo03.rpt"))};
    // Formula i names month i + 1: i = 0 gives for_m1='11/2011'. After the months the expected
    // numbering continues at 13, not 12.
    for (int i = 0; i < 12; ++i)
        esperadas << QStringLiteral("formula %1: for_m%2='%3/%4'").arg(i).arg(i + 1).arg(janela[i].left(2), janela[i].mid(2));
    esperadas << "formula 13: for_periodo = '05/2012'" << "formula 14: for_orgao = 'CÂMARA D'OESTE'"
              << "exibicao: true" << "janela: 2" << "executa: 1" << "aposExecucao";
    EXPECT_EQ(chamadas(), esperadas);

    QStringList esperadasLinhas;
    // The expected lines come from the catalogue itself, those marked EM or E for a body of sphere
    // E. Comparing the whole list also shows that lines without movements still get a row.
    for (auto rs = estado().BancoOrgao.consulta(
             QStringLiteral("SELECT campo FROM tabAnexo03Campos WHERE esfera IN ('EM', 'E') ORDER BY campo"));
         !rs.eof(); rs.proximo())
        esperadasLinhas << rs.campo(0).paraTexto();
    EXPECT_EQ(linhas("SELECT Campo FROM tabAnexo03Temp ORDER BY Campo"), esperadasLinhas);
    EXPECT_FALSE(esperadasLinhas.contains(QStringLiteral("111")));
    EXPECT_TRUE(esperadasLinhas.contains(QStringLiteral("116")));
    EXPECT_EQ(linhas("SELECT m1, m2, m11, m12, PA FROM tabAnexo03Temp WHERE Campo = '1'"),
              (QStringList{"1000,25|1001,25|1010,25|1011,25|15000"}));
    // Months without a movement hold 0 and not null, and so does the missing forecast.
    EXPECT_EQ(linhas("SELECT m1, m11, m12, PA FROM tabAnexo03Temp WHERE Campo = '116'"), (QStringList{"0|0|42,1|0"}));
    EXPECT_EQ(linhas("SELECT count(*) FROM tabAnexo03Temp WHERE m1 IS NULL OR m12 IS NULL OR PA IS NULL"),
              (QStringList{"0"}));

    // The shipped definition prints it: months in the headings, the line's values and total.
    ASSERT_EQ(impressao.saidas.size(), 1);
    const QString t = impressao.texto();
    for (const char* s : {"CÂMARA D'OESTE", "Demonstrativo da Receita Corrente Líquida", "05/2012", "11/2011", "10/2012",
                          "RECEITAS CORRENTES (I)", "1.000,25", "1.011,25", "12.069,00", "15.000,00", "42,10", "ICMS"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(u"IPTU"));
    EXPECT_FALSE(t.contains(u"777,77"));
}

TEST_F(Temporarias, JanelaDeMesesDoBimestre)
{
    soGrava();
    abre(QStringLiteral("P001"));
    auto j = dialogo(QStringLiteral("Anexo 03"));
    // A bimester ends in the month of twice its number, and the window starts eleven months
    // earlier: 01/2012 ends in 02/2012 and starts in 03/2011, while 06/2012 fits within one year,
    // 01/2012 to 12/2012.
    const QList<std::tuple<const char*, const char*, const char*>> casos{
        {"01/2012", "formula 0: for_m1='03/2011'", "formula 11: for_m12='02/2012'"},
        {"02/2012", "formula 0: for_m1='05/2011'", "formula 11: for_m12='04/2012'"},
        {"06/2012", "formula 0: for_m1='01/2012'", "formula 11: for_m12='12/2012'"},
        {"03/2011", "formula 0: for_m1='07/2010'", "formula 11: for_m12='06/2011'"},
    };
    for (const auto& [bim, primeira, ultima] : casos) {
        gravados->limpa();
        pede(*j, QString::fromLatin1(bim));
        const QStringList f = formulasDosMeses(chamadas());
        ASSERT_EQ(f.size(), 12) << bim;
        EXPECT_EQ(f.first(), QString::fromLatin1(primeira));
        EXPECT_EQ(f.last(), QString::fromLatin1(ultima));
    }
    // A municipal body gets the lines of its own sphere.
    EXPECT_EQ(linhas("SELECT count(*) FROM tabAnexo03Temp t JOIN tabAnexo03Campos c ON c.campo = t.Campo "
                     "WHERE c.esfera NOT IN ('EM', 'M')"),
              (QStringList{"0"}));
    EXPECT_EQ(linhas("SELECT count(*) FROM tabAnexo03Temp WHERE Campo = '111'"), (QStringList{"1"}));
}

TEST_F(Temporarias, Anexo03QueFalhaGuardaAsLinhasAnterioresENaoRoda)
{
    abre(QStringLiteral("G001"));
    movimento03("1", "102012", "500,00");
    auto j = dialogo(QStringLiteral("Anexo 03"));
    pede(*j, QStringLiteral("05/2012"));
    ASSERT_EQ(impressao.saidas.size(), 1);
    const QStringList antes = linhas("SELECT * FROM tabAnexo03Temp ORDER BY Campo");
    ASSERT_FALSE(antes.isEmpty());

    // The cases run in order on one database and build on each other, because what prepara changes
    // stays changed: the trigger of one case is dropped by the next, and the body loses first its
    // sphere and then its row.
    struct Caso {
        const char* bimestre;
        std::function<void()> prepara;
        const char* descricao;
    };
    const QList<Caso> casos{
        {"", [] {}, "Descrição.: Tipo incompatível: bimestre ''"},
        {"07/2012", [] {}, "Descrição.: Tipo incompatível: bimestre '201207'"},
        // A failure after the old rows were deleted and new ones written.
        {"05/2012",
         [this] {
             // The trigger fires on UPDATE, so the fill has already put rows in when it aborts;
             // keeping the earlier rows then needs the whole transaction undone.
             executa("CREATE TRIGGER falha BEFORE UPDATE ON tabAnexo03Temp BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
         },
         "Descrição.: disco cheio"},
        {"05/2012",
         [this] {
             executa("DROP TRIGGER falha");
             executa("UPDATE tabOrgaos SET esfera = NULL WHERE Codigo = 'G001'");
         },
         "Descrição.: Uso inválido de Nulo"},
        {"05/2012", [this] { executa("DELETE FROM tabOrgaos WHERE Codigo = 'G001'"); }, "Descrição.: Nenhum registro atual."},
    };
    for (const auto& c : casos) {
        c.prepara();
        dialogos.limpa();
        gravados->limpa();
        pede(*j, QString::fromLatin1(c.bimestre));
        ASSERT_EQ(dialogos.textos().size(), 1) << c.descricao;
        EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar Carregar temp. anexo 03.\rOrigem.: ")));
        EXPECT_TRUE(dialogos.textos()[0].endsWith(QString::fromUtf8(c.descricao))) << dialogos.textos()[0].toStdString();
        // antes was taken once, before the first case, so every failure must leave the rows of the
        // one successful run.
        EXPECT_EQ(linhas("SELECT * FROM tabAnexo03Temp ORDER BY Campo"), antes) << c.descricao;
        EXPECT_FALSE(chamadas().join(u'|').contains(u"executa")) << c.descricao;
        EXPECT_EQ(impressao.saidas.size(), 1) << "nenhum relatório de outro bimestre sob este título";
    }
}

TEST_F(Temporarias, Anexo22bCopiaAsLinhasDoBimestreComRecuoEOsTitulos)
{
    abre(QStringLiteral("P001"));
    // Puts field 3 in group 1 to cover a title row.
    executa("UPDATE tabAnexo22bCampos SET Grupo = 1 WHERE Campo = 3");
    const auto mov = [this](const char* bim, int campo, const char* valor, const char* perc) {
        executa("INSERT INTO tabAnexo22bMovimento (BimReferencia, Campo, Valor, Percent) VALUES (?, ?, ?, ?)",
                {QString::fromLatin1(bim), campo, reais(valor), reais(perc)});
    };
    mov("201204", 1, "1.000.000,00", "100");
    mov("201204", 2, "450.000,50", "45,0001");
    // A line of another bimester for the same field, which must neither add to nor replace the
    // 201204 amount.
    mov("201203", 2, "1,00", "1");
    frmRelatorios j;
    // The box is given the digits alone, bimester then year; the rows filled from 042012 carry the
    // key 201204.
    j.txtBimReferencia->setText(QStringLiteral("042012"));
    // Called directly rather than through pede, so the fill is tested apart from a report run; its
    // result tells whether it succeeded.
    ASSERT_TRUE(j.CarregaTempAnexo22b());
    // Field 2 is indented by four spaces, 1 and 3 are not. Field 3 gets a row though it has no
    // movement, its amount and percentage left empty.
    EXPECT_EQ(linhas("SELECT BimReferencia, Campo_Numero, Campo_Descricao, Valor, Perc_Sobre_RCL FROM tabAnexo22bTemp "
                     "ORDER BY Campo_Numero"),
              (QStringList{"201204|1|RECEITA CORRENTE LÍQUIDA|1000000|100",
                           "201204|2|    Despesa Total com Pessoal - DTP|450000,5|45,0001",
                           "201204|3|Limite Máximo (incisos I, II e III, art. 20 da LRF) - %||"}));
    EXPECT_TRUE(dialogos.caixas().isEmpty());

    const QStringList antes = linhas("SELECT * FROM tabAnexo22bTemp ORDER BY Campo_Numero");
    // Fails at field 3 alone, so the old rows are already deleted and others may be written; the
    // comparison with antes shows that all of it is undone.
    executa("CREATE TRIGGER falha BEFORE INSERT ON tabAnexo22bTemp WHEN NEW.Campo_Numero = 3 "
            "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    EXPECT_FALSE(j.CarregaTempAnexo22b());
    EXPECT_EQ(dialogos.textos(),
              (QStringList{"Erro ao tentar Carregar temp. anexo 22.\rOrigem.: SQLite\rNúmero.: 1811\rDescrição.: disco cheio"}));
    EXPECT_EQ(linhas("SELECT * FROM tabAnexo22bTemp ORDER BY Campo_Numero"), antes);
}

}  // namespace
