// The fill of campos 1 to 26 from the Anexo 01 revenue and 52 to 59 from the Anexo 02
// education expenditure.
#include "EducacaoDeTeste.h"
#include "annexes/education/PreenchimentoAnexo1.h"

using educacao::PreencheDoAnexo1;

namespace {

// Opens the body G001 on 201203 for each test, the bimester that preenche() fills. The tests write
// revenue and expenditure rows, run the fill and compare the stored lines.
class Preenchimento : public EducacaoDeTeste {
protected:
    void SetUp() override
    {
        // The override replaces the base version, so the base has to be called, and before abre(),
        // which relies on what it sets up.
        EducacaoDeTeste::SetUp();
        abre("G001", "201203");
    }
    static void preenche() { PreencheDoAnexo1(estado().BancoOrgao, QStringLiteral("201203")); }
    // The Atualizada of a campo as stored.
    static QString atualizada(int campo) { return gravada("201203", campo).section(u'|', 1, 1); }
};

TEST_F(Preenchimento, CadaCodigoDeReceitaVaiParaSuaLinhaComAsParcelasDe85E15PorCento)
{
    // Apart from the prefix 111, a code must match whole. The 7777 of the code with one digit more
    // and of the one with a leading space would show up in campo 8, and the 5000 of the last code
    // in the totals.
    const struct {
        const char* codigo;
        const char* fonte;
        const char* valor;
    } receitas[] = {
        {"1112", "001", "1"},          {"1113050000", "001", "2"},   // any code beginning with 111
        {"19110000", "001", "10"},     {"19310101", "001", "20"},     {"19130000", "001", "40"},
        {"17210102", "001", "100"},    {"17210102", "002", "100"},   // two sources add up
        {"172101020", "001", "7777"},  {" 17210102", "001", "7777"}, // no whole-code match
        {"17220101", "001", "2.000"},  {"17210901", "001", "1.000"},  {"17220104", "001", "200"},
        {"17210112", "001", "400"},    {"17210105", "001", "5"},      {"17210132", "001", "6"},
        {"17220102", "001", "7"},      {"17240100", "001", "8"},      {"17240200", "001", "9"},
        {"17213500", "001", "11"},     {"17610200", "001", "12"},     {"17620200", "001", "13"},
        {"21140100", "001", "1"},      {"21230100", "001", "2"},      {"21230200", "001", "3"},
        {"99999999", "001", "5000"},
    };
    for (const auto& r : receitas) receita("201203", r.codigo, r.fonte, "0", r.valor, "0", "0");
    receita("201202", "1112", "001", "0", "999", "0", "0");   // another bimester: not read
    linha("201203", 20, "0", "55");   // a typed value on a line no code feeds
    preenche();

    // Transfers are split 85/15: campo 8 is 85 % of 200 = 170, campo 11 is 85 % of 200 + 400 =
    // 510, and campo 12 gathers the 15 % of 3.800 = 570. Campo 7 adds 8 to 15, campo 1 is 73 +
    // 3818, and campo 26 is 3891 - 570 + 59 = 3380. Campo 20 loses its typed 55, since the fill
    // also zeroes lines without a code.
    const struct {
        int campo;
        const char* esperado;
    } casos[] = {
        {3, "3"},     {4, "10"},    {5, "20"},   {6, "40"},  {2, "73"},
        {8, "170"},   {9, "850"},   {10, "1700"}, {11, "510"}, {12, "570"}, {13, "5"}, {14, "6"}, {15, "7"},
        {7, "3818"},  {1, "3891"},  {18, "8"},    {19, "9"},   {17, "17"},  {21, "11"}, {23, "25"}, {24, "6"},
        {20, "0"},    {22, "0"},    {25, "0"},    {16, "59"},  {26, "3380"},
    };
    for (const auto& c : casos) EXPECT_EQ(atualizada(c.campo), QString::fromLatin1(c.esperado)) << "campo " << c.campo;
    // Exactly these 34 lines exist afterwards; nothing is created for campos 27 to 51.
    EXPECT_EQ(campos("201203"), faixa(1, 26) + faixa(52, 59));
}

TEST_F(Preenchimento, TransferenciaDe2000VaiDividida)
{
    receita("201203", "17220101", "001", "0", "2.000,00", "0", "0");
    preenche();
    // 85 % of 2.000 is 1.700 and the remaining 300 goes to campo 12. The percentage is 0 because
    // nothing was collected up to the bimester.
    EXPECT_EQ(gravada("201203", 10), "0|1700|0|0|0|0");
    EXPECT_EQ(gravada("201203", 12), "0|300|0|0|0|0");
}

TEST_F(Preenchimento, CadaSomaArredondaAoCentavoEOPercentualADuasCasas)
{
    // 85 % and 15 % of 10,01 are 8,5085 and 1,5015.
    receita("201203", "17210102", "001", "10,01", "10,01", "10,01", "10,01");
    despesa("201203", "12", "361", "001", "0,004", "0,126", "0", "0");
    despesa("201203", "12", "361", "002", "0,004", "0", "0", "0");
    despesa("201203", "12", "361", "003", "0,004", "0", "0", "0");
    despesa("201203", "12", "362", "001", "0", "800", "0", "123,45");
    despesa("201203", "12", "363", "001", "-10", "-200", "0", "50");
    preenche();
    // 8,5085 rounds to 8,51 and 1,5015 to 1,50, which still add up to the original 10,01 in campos
    // 7 and 1. Campo 26 is 10,01 - 1,50 = 8,51.
    EXPECT_EQ(gravada("201203", 8), "8,51|8,51|8,51|8,51|0|100");
    EXPECT_EQ(gravada("201203", 12), "1,5|1,5|1,5|1,5|0|100");
    EXPECT_EQ(gravada("201203", 7), "10,01|10,01|10,01|10,01|0|100");
    EXPECT_EQ(gravada("201203", 1), "10,01|10,01|10,01|10,01|0|100");
    EXPECT_EQ(gravada("201203", 26), "8,51|8,51|8,51|8,51|0|100");
    // Three additions of 0,004 each round to 0; one of 0,126 to 0,13.
    EXPECT_EQ(gravada("201203", 52), "0|0,13|0|0|0|0");
    // 123,45 / 800 is 15,43125 %, kept with two decimals. In campo 54 the negative base gives 50 /
    // -200 = -25 %, so the sign is preserved.
    EXPECT_EQ(gravada("201203", 53), "0|800|0|123,45|0|15.43");
    EXPECT_EQ(gravada("201203", 54), "-10|-200|0|50|0|-25");
}

TEST_F(Preenchimento, DespesasDaFuncao12PorSubfuncao)
{
    const struct {
        const char* funcao;
        const char* subfuncao;
        const char* valor;
        int campo;   // 0: no campo takes it
    } casos[] = {
        {"12", "361", "1", 52}, {"12", "362", "2", 53}, {"12", "363", "3", 54}, {"12", "364", "4", 55},
        {"12", "365", "5", 56}, {"12", "366", "6", 57}, {"12", "367", "7", 58}, {"12", "122", "9", 59},
        {"12", "368", "100", 0}, {"12", "360", "200", 0}, {"10", "361", "300", 0},
    };
    // The last three rows belong to no line: two subfunctions that no line takes and a 361 under
    // another function. Their 100, 200 and 300 would be plain to see in any sum that let them in.
    for (const auto& c : casos) despesa("201203", c.funcao, c.subfuncao, "001", "0", c.valor, "0", "0");
    despesa("201203", "12", "361", "002", "0", "10", "0", "0");   // summed with the first 361
    preenche();
    const char* esperado[] = {"11", "2", "3", "4", "5", "6", "7", "9"};
    for (int campo = 52; campo <= 59; ++campo)
        EXPECT_EQ(atualizada(campo), QString::fromLatin1(esperado[campo - 52])) << "campo " << campo;
}

TEST_F(Preenchimento, SubstituiSoAsLinhasQuePreencheEDuasVezesDaOMesmo)
{
    bimestre("201203", 108, "7");
    linha("201202", 3, "1", "1", "1", "1");
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabAnexo11Movimento SET RPNP = 90000, Percentual = 33 "
                                               "WHERE BimReferencia = '201203'"));
    receita("201203", "1112", "001", "1", "2", "3", "4");
    despesa("201203", "12", "365", "001", "5", "6", "7", "8");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        preenche();
        EXPECT_EQ(contaLinhas("201203"), 108);
        EXPECT_EQ(gravada("201203", 3), "1|2|3|4|0|200");
        EXPECT_EQ(gravada("201203", 25), "0|0|0|0|0|0");   // RPNP back to its default
        EXPECT_EQ(gravada("201203", 56), "5|6|7|8|0|133.33");
        // Campos 27, 51 and 60 border the two filled ranges and must keep their values. The raw
        // 90000 set above reads as 9 because money is stored in ten-thousandths.
        EXPECT_EQ(gravada("201203", 27), "7|0|0|0|9|33");
        EXPECT_EQ(gravada("201203", 51), "7|0|0|0|9|33");
        EXPECT_EQ(gravada("201203", 60), "7|0|0|0|9|33");
        EXPECT_EQ(gravada("201202", 3), "1|1|1|1|0|0");
    }
}

TEST_F(Preenchimento, UmaFalhaNoMeioDeixaOBimestreComoEstava)
{
    bimestre("201203", 108, "7");
    receita("201203", "1112", "001", "1", "2", "3", "4");
    despesa("201203", "12", "361", "001", "5", "6", "7", "8");
    // Campo 55 lies inside the second range, so the fill fails with other lines already due for
    // writing. The campos checked lie on both sides of it, and all must still show the 7 they had:
    // the fill is undone as a whole.
    recusaCampo(55);
    EXPECT_THROW(preenche(), std::exception);
    EXPECT_EQ(contaLinhas("201203"), 108);
    for (int campo : {1, 3, 26, 52, 55, 59}) EXPECT_EQ(gravada("201203", campo), "7|0|0|0|0|0") << "campo " << campo;
}

TEST_F(Preenchimento, BimestreSemDadosGravaAsLinhasZeradas)
{
    preenche();
    EXPECT_EQ(campos("201203"), faixa(1, 26) + faixa(52, 59));
    // With no revenue or expenditure the lines are still created, and a percentage over an updated
    // value of zero is stored as 0.
    for (int campo : {1, 12, 26, 52, 59}) EXPECT_EQ(gravada("201203", campo), "0|0|0|0|0|0") << "campo " << campo;
}

}  // namespace
