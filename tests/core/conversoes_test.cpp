#include "core/Bimestres.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "support/RecusaDeValor.h"
#include "support/TesteComServicos.h"

#include <QLineEdit>

namespace {
class Conversoes : public TesteComServicos {
protected:
    void SetUp() override
    {
        EstadoTrabalho::reinicia();
        relogio.defineData(QDate(2012, 3, 15));
    }
};
}  // namespace

TEST_F(Conversoes, ConverteValorLeDigitosVirgulaEPontoESinalEmQualquerLugar)
{
    struct Caso { QString texto; qint64 dezMilesimos; };
    const Caso casos[] = {
        {"", 0}, {"   ", 0}, {"1.234,56", 12345600}, {"R$ -1.234,56", -12345600}, {"12-3", -1230000},
        {"1.5", 150000}, {"0,00005", 1}, {" 7 ", 70000}, {"1,2.3", 12300},
    };
    for (const auto& c : casos) EXPECT_EQ(ConverteValor(c.texto).dezMilesimos(), c.dezMilesimos) << c.texto.toStdString();
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

// The one refusal of money that does not read, whatever the path that met it.
static void confereRecusa(const DialogosRoteirizado& dialogos, const QString& texto)
{
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], texto));
}

// ConverteValor's own box: "Erro ao formatar valor." in the error box's form, the refusal as
// its description; 0, and the caller is told it failed. One refusal is counted, so the control
// just left takes the user back.
TEST_F(Conversoes, ConverteValorIlegivelMostraSeuErroEDaZero)
{
    for (const QString& texto : {QStringLiteral("-"), QStringLiteral("abc"), QStringLiteral("1,2,3")}) {
        SCOPED_TRACE(texto.toStdString());
        dialogos.limpa();
        const int recusas = RecusasDeValorMostradas();
        bool valido = true;
        EXPECT_TRUE(ConverteValor(texto, &valido).zero());
        EXPECT_FALSE(valido);
        EXPECT_EQ(RecusasDeValorMostradas(), recusas + 1);
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_TRUE(EhErroDeValor(dialogos.caixas()[0], "Erro ao formatar valor.", texto));
    }
    bool valido = false;
    EXPECT_EQ(ConverteValor(QStringLiteral("1.234,56"), &valido).dezMilesimos(), 12345600);
    EXPECT_TRUE(valido);
}

// What is stored reads pt-BR money exactly: thousands points only where they belong, at most
// two decimals; nothing is picked out of a text that is not money.
TEST_F(Conversoes, LeValorEstritoDistingueIlegivelDeZero)
{
    const std::pair<QString, std::optional<qint64>> casos[] = {
        {"", 0}, {"  ", 0}, {"0", 0}, {"1.234,56", 12345600}, {" -1.234,56 ", -12345600}, {"1234567,8", 12345678000},
        {"1.234.567", 12345670000}, {",5", 5000}, {"7,", 70000}, {"-0,05", -500}, {"- 3", -30000},
        {"99999999999999,99", 999999999999999900},
        // Not money: the lenient reading would have made digits of each.
        {"R$ -1.234,56", std::nullopt}, {"1.5", std::nullopt}, {"12.34", std::nullopt}, {"1234.567", std::nullopt},
        {"1.234,567", std::nullopt}, {"1,234", std::nullopt}, {"12a34", std::nullopt}, {"1 234", std::nullopt},
        {"12,3,4", std::nullopt}, {"600,000,00", std::nullopt}, {".5", std::nullopt}, {"1.", std::nullopt},
        {"+5", std::nullopt}, {"-", std::nullopt}, {"--5", std::nullopt}, {"5-", std::nullopt}, {",", std::nullopt},
        {"999999999999999,99", std::nullopt},
    };
    for (const auto& [texto, esperado] : casos) {
        const auto lido = LeValor(texto);
        EXPECT_EQ(lido.has_value(), esperado.has_value()) << texto.toStdString();
        if (lido && esperado) EXPECT_EQ(lido->dezMilesimos(), *esperado) << texto.toStdString();
    }
    // A box that must hold an amount: blank is not money.
    EXPECT_FALSE(LeValor(QStringLiteral(" "), LeituraValor::Estrita, ValorVazio::Ilegivel));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    EXPECT_FALSE(LeValorOuAvisa(QStringLiteral("12,3,4")));
    EXPECT_EQ(LeValorOuAvisa(QStringLiteral("7")), *Moeda::deTexto(u"7"));
    confereRecusa(dialogos, QStringLiteral("12,3,4"));

    // A grid cell: money as it is (four places kept), numbers as amounts, text read strictly.
    EXPECT_EQ(LeValorCelula(QVariant::fromValue(*Moeda::deTexto(u"2,5678"))), *Moeda::deTexto(u"2,5678"));
    EXPECT_EQ(LeValorCelula(QVariant(3)), *Moeda::deTexto(u"3"));
    EXPECT_EQ(LeValorCelula(QVariant(2.25)), *Moeda::deTexto(u"2,25"));
    EXPECT_EQ(LeValorCelula(QVariant()), Moeda());
    EXPECT_FALSE(LeValorCelula(QVariant(), LeituraValor::Estrita, ValorVazio::Ilegivel));
    EXPECT_FALSE(LeValorCelula(QVariant(QStringLiteral("1,2,3"))));
    EXPECT_EQ(LeValorCelula(QVariant(QStringLiteral("1.5")), LeituraValor::Exibicao), *Moeda::deTexto(u"15"));
}

// A save that meets money that does not read fails with ValorIlegivel, and whatever handler
// reports it shows the refusal, not the technical lines of an error box.
TEST_F(Conversoes, FalhaDeValorIlegivelMostraARecusaEmQualquerCaixaDeErro)
{
    try {
        LeValorOuFalha(QVariant(QStringLiteral("1.234,567")));
        FAIL() << "a text with three decimals was read";
    } catch (const plataforma::db::ErroBanco& e) {
        EXPECT_EQ(e.numero(), ErroValorIlegivel);
        MensagemErro(QStringLiteral("Erro ao gravar."), e);
    }
    confereRecusa(dialogos, QStringLiteral("1.234,567"));
    dialogos.limpa();
    EXPECT_THROW(LeValorOuFalha(QVariant(QStringLiteral(" ")), ValorVazio::Ilegivel), ValorIlegivel);
    EXPECT_EQ(LeValorOuFalha(QVariant(QStringLiteral(" "))), Moeda());
    MensagemValorIlegivel(QString());
    confereRecusa(dialogos, QString());
}

TEST_F(Conversoes, FormataValor)
{
    const std::pair<QString, QString> casos[] = {
        {"1234,5", "1.234,50"}, {"-0,5", "-0,50"}, {"1234567", "1.234.567,00"}, {"   ", ""}, {"0", "0,00"},
    };
    for (const auto& [entrada, saida] : casos) EXPECT_EQ(FormataValor(entrada), saida) << entrada.toStdString();
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    bool valido = false;
    EXPECT_EQ(FormataValor(QStringLiteral("7"), &valido), QStringLiteral("7,00"));
    EXPECT_TRUE(valido);
    // A text that is not money gets FormataValor's box ("Valor Inválido.", then the source, the
    // number and the refusal as description), is given back as it was, never as "0,00" or
    // rounded, and the caller is told it failed.
    for (const QString& texto : {QStringLiteral("abc"), QStringLiteral("1.234,567")}) {
        SCOPED_TRACE(texto.toStdString());
        dialogos.limpa();
        valido = true;
        EXPECT_EQ(FormataValor(texto, &valido), texto);
        EXPECT_FALSE(valido);
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_TRUE(EhErroDeValor(dialogos.caixas()[0], "Valor Inválido.", texto));
        EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Valor Inválido.\rOrigem.: ")));
    }
}

TEST_F(Conversoes, FormataDataAceitaDe1900EmDianteEDaHojeNoResto)
{
    EXPECT_EQ(FormataData(QStringLiteral("5/3/2012")), QStringLiteral("05/03/2012"));
    EXPECT_EQ(FormataData(QStringLiteral("01/01/1900")), QStringLiteral("01/01/1900"));
    EXPECT_EQ(FormataData(QStringLiteral("  ")), QString());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    EXPECT_EQ(FormataData(QStringLiteral("31/12/1899")), QStringLiteral("15/03/2012"));
    EXPECT_EQ(FormataData(QStringLiteral("abc")), QStringLiteral("15/03/2012"));
    EXPECT_EQ(FormataData(QStringLiteral("31/02/2012")), QStringLiteral("15/03/2012"));
    EXPECT_EQ(dialogos.textos(), (QStringList{QStringLiteral("A Data não pode ser Antes de 1900."),
                                              QStringLiteral("Data Inválida."), QStringLiteral("Data Inválida.")}));
}

TEST_F(Conversoes, TextosDePeriodoEAuxiliares)
{
    EXPECT_EQ(MesAno("201201"), "012012");
    EXPECT_EQ(InverteAnoMes("012012"), "201201");
    EXPECT_EQ(MesAno("2012"), "2012");
    for (const QString t : {"1", "123", "1234", "1234567"}) EXPECT_EQ(IncluiBarraData(t), QString()) << t.toStdString();
    EXPECT_EQ(IncluiBarraData("12"), "12/");
    EXPECT_EQ(IncluiBarraData("12/03"), "12/03/");
    EXPECT_EQ(SoNumeros("12.345.678/0001-95"), "12345678000195");
    EXPECT_EQ(SoNumeros("abc"), "");
    EXPECT_EQ(TrocaApostrofo("  D'Ávila '  "), QString::fromUtf8("  D´Ávila ´  "));
    EXPECT_EQ(SeVazio("   ", "x"), "   ");
    EXPECT_EQ(SeVazio("", "x"), "x");
    EXPECT_EQ(TextoCampo(QVariant()), "");
    EXPECT_EQ(TextoCampo(QVariant::fromValue(*Moeda::deTexto(u"1234,50"))), "1234,5");
    EXPECT_EQ(TextoCampo(QDate(2012, 3, 5)), "05/03/2012");
}

TEST_F(Conversoes, FiltrosDeTecla)
{
    struct Caso { void (*filtro)(int&); int tecla; int resultado; };
    const Caso casos[] = {
        {TeclaValor, '.', ','}, {TeclaValor, ',', ','}, {TeclaValor, '7', '7'}, {TeclaValor, '-', '-'},
        {TeclaValor, 8, 8}, {TeclaValor, 13, 13}, {TeclaValor, 127, 127}, {TeclaValor, 'a', 0}, {TeclaValor, ' ', 0},
        {TeclaNumero, '5', '5'}, {TeclaNumero, '-', '-'}, {TeclaNumero, ',', 0}, {TeclaNumero, '.', 0},
        {TeclaData, '/', '/'}, {TeclaData, '.', '.'}, {TeclaData, '-', '-'}, {TeclaData, 'x', 0}, {TeclaData, 9, 0},
        {BloqueiaApostrofo, '\'', 0}, {BloqueiaApostrofo, 'a', 'a'}, {BloqueiaApostrofo, 9, 9},
    };
    for (const auto& c : casos) {
        int t = c.tecla;
        c.filtro(t);
        EXPECT_EQ(t, c.resultado) << "tecla " << c.tecla;
    }
}

TEST_F(Conversoes, FiltraTeclaValorComDuasCasas)
{
    struct Caso { QString texto; int cursor; int selInicio; int selTam; int tecla; bool aceita; QString depois; };
    const Caso casos[] = {
        {"12,3", 4, -1, 0, '5', true, "12,3"},
        {"12,34", 5, -1, 0, '5', false, "12,34"},
        {"12,34", 2, -1, 0, '5', true, "12,34"},
        {"", 0, -1, 0, ',', true, "0"},
        {"1234", 4, -1, 0, ',', true, "1234"},
        {"1234", 1, -1, 0, ',', false, "1234"},
        {"12", 0, -1, 0, ',', true, "012"},
        {"12,34", 0, 0, 5, ',', true, "0"},
        {"12,34", 0, 0, 3, ',', true, "034"},
        {"12,34", 0, 3, 2, ',', false, "12,34"},
        {"12,34", 5, 3, 2, '9', true, "12,34"},
        {"12", 2, -1, 0, '.', false, "12"},
        {"12", 2, -1, 0, 8, true, "12"},
    };
    for (const auto& c : casos) {
        QLineEdit caixa;
        caixa.setText(c.texto);
        if (c.selInicio >= 0) caixa.setSelection(c.selInicio, c.selTam);
        else caixa.setCursorPosition(c.cursor);
        const int r = FiltraTeclaValor(c.tecla, &caixa, 2);
        EXPECT_EQ(r != 0, c.aceita) << c.texto.toStdString() << " tecla " << c.tecla;
        EXPECT_EQ(caixa.text(), c.depois) << c.texto.toStdString() << " tecla " << c.tecla;
    }
}

TEST_F(Conversoes, SelecionaTextoMarcaTudo)
{
    QLineEdit caixa;
    caixa.setText("1.234,56");
    caixa.setCursorPosition(3);
    SelecionaTexto(&caixa);
    EXPECT_EQ(caixa.selectedText(), "1.234,56");
}

TEST_F(Conversoes, FormataDataDescartaAHora)
{
    EXPECT_EQ(FormataData(QStringLiteral("05/03/2012 10:30")), QStringLiteral("05/03/2012"));
    EXPECT_EQ(FormataData(QStringLiteral(" 1/1/1900 ")), QStringLiteral("01/01/1900"));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

// The bimester before another and the date that ends a bimester, as the statements head their
// columns: bimester 01 follows the year before's 06, February has 29 days in 2012.
TEST(Bimestres, AnteriorEDataDoFim)
{
    const struct {
        const char* bimestre;
        const char* anterior;
        const char* fim;
    } casos[] = {{"201201", "201106", "Em 29 de Fev 2012"}, {"201202", "201201", "Em 30 de Abr 2012"},
                 {"201106", "201105", "Em 31 de Dez 2011"}, {"201304", "201303", "Em 31 de Ago 2013"},
                 {"201207", "", ""},                       {"ABCD03", "", ""}};
    for (const auto& c : casos) {
        EXPECT_EQ(BimestreAnterior(QString::fromLatin1(c.bimestre)), QString::fromLatin1(c.anterior)) << c.bimestre;
        EXPECT_EQ(DataDoFimDoBimestre(QString::fromLatin1(c.bimestre)), QString::fromLatin1(c.fim)) << c.bimestre;
    }
}

// The twelve months that end with a bimester's last month, oldest first, as MMYYYY: the window
// crosses into the year before for every bimester but the sixth.
TEST(Bimestres, MesesDaJanelaTerminamNoUltimoMesDoBimestre)
{
    const struct {
        const char* bimestre;
        const char* primeiro;
        const char* ultimo;
    } casos[] = {{"201201", "032011", "022012"}, {"201202", "052011", "042012"}, {"201203", "072011", "062012"},
                 {"201204", "092011", "082012"}, {"201205", "112011", "102012"}, {"201206", "012012", "122012"},
                 {"200001", "031999", "022000"}};
    for (const auto& c : casos) {
        const QStringList meses = MesesDaJanela(QString::fromLatin1(c.bimestre));
        ASSERT_EQ(meses.size(), 12) << c.bimestre;
        EXPECT_EQ(meses.first(), QString::fromLatin1(c.primeiro)) << c.bimestre;
        EXPECT_EQ(meses.last(), QString::fromLatin1(c.ultimo)) << c.bimestre;
        // Consecutive months: each one the month after the one before it.
        for (int i = 1; i < 12; ++i) {
            const int antes = meses[i - 1].left(2).toInt(), agora = meses[i].left(2).toInt();
            EXPECT_EQ(agora, antes == 12 ? 1 : antes + 1) << c.bimestre << " " << meses[i].toStdString();
            EXPECT_EQ(meses[i].mid(2).toInt(), meses[i - 1].mid(2).toInt() + (antes == 12 ? 1 : 0)) << c.bimestre;
        }
    }
    for (const char* invalido : {"201207", "201200", "ABCD03", "20120", ""})
        EXPECT_TRUE(MesesDaJanela(QString::fromLatin1(invalido)).isEmpty()) << invalido;
}
