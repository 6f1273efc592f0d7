// The file convention: lines and fields by byte position, the header tests, the line count,
// and the readers of field values.
#include "core/EstadoTrabalho.h"
#include "import/ArquivoImportacao.h"
#include "import/ChavesDaExecucao.h"
#include "import/ConversaoCampos.h"
#include "import/Importador.h"
#include "import/Layout.h"
#include "platform/base/Cp1252.h"
#include "platform/db/Banco.h"
#include "support/ArquivosDeTeste.h"
#include "support/TesteComServicos.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

using namespace importacao;

namespace {
class Arquivo : public TesteComServicos {
protected:
    QTemporaryDir dir;
    QString grava(const QByteArray& dados)
    {
        const QString c = dir.filePath(QStringLiteral("a.txt"));
        gravaArquivo(c, dados);
        return c;
    }
    static QByteArray cabecalho(const QByteArray& tipo, const QByteArray& bim, const QByteArray& orgao)
    {
        QByteArray l(160, ' ');
        l.replace(1, tipo.size(), tipo);
        l.replace(11, 6, bim);
        l.replace(36, 4, orgao);
        return l;
    }
};
}  // namespace

TEST(CamposDaLinha, PosicoesEmBytesDecodificadasComoWindows1252)
{
    const QByteArray l = QByteArray("1 ") + char(0xD3) + "RG" + char(0xC3) + "O";  // "ÓRGÃO" at 3-7
    EXPECT_EQ(CampoDaLinha(l, 3, 7), QStringLiteral("ÓRGÃO"));
    EXPECT_EQ(CampoDaLinha(l, 6, 20), QStringLiteral("ÃO"));  // the line ends inside the field
    EXPECT_EQ(CampoDaLinha(l, 8, 20), QString());           // and before it
    EXPECT_EQ(CampoDaLinha(l, 1, 1), QStringLiteral("1"));
}

TEST(CamposDaLinha, AparadosSoNosBrancosDasPontas)
{
    // A trimmed field loses the blanks at its ends, however long their runs, and keeps those
    // inside and every other byte; an untrimmed one keeps its leading blanks, never its trailing ones.
    RegistroLayout r;
    const auto campo = [&](int de, int ate, bool apara) {
        CampoLayout c;
        c.inicio = de;
        c.fim = ate;
        c.apara = apara;
        r.campos << c;
    };
    campo(1, 20, true);
    campo(21, 40, true);
    campo(41, 60, false);
    campo(61, 90, true);  // the line ends inside it
    const QByteArray linha = QByteArray("        a b        c") + "  \x09\xa0x" + QByteArray(15, ' ') + "   cru   " +
                             QByteArray(11, ' ') + QByteArray(16, ' ') + "fim" + QByteArray(8, ' ');
    ASSERT_EQ(linha.size(), 87);
    EXPECT_EQ(CamposDaLinha(r, linha),
              (QStringList{QStringLiteral("a b        c"), QStringLiteral("\t\u00a0x"), QStringLiteral("   cru"),
                           QStringLiteral("fim")}));
    const QByteArray branca(90, ' ');
    EXPECT_EQ(CamposDaLinha(r, branca), (QStringList{QString(), QString(), QString(), QString()}));
}

TEST_F(Arquivo, LinhasTerminadasPorCrLfOuSoLf)
{
    LeitorLinhas l;
    ASSERT_TRUE(l.abre(grava("cab\r\n1 primeira\n2 segunda\r\n9")));
    EXPECT_EQ(l.proxima(), QByteArray("cab"));
    EXPECT_EQ(l.proxima(), QByteArray("1 primeira"));
    EXPECT_EQ(l.proxima(), QByteArray("2 segunda"));
    EXPECT_EQ(l.proxima(), QByteArray("9"));
    EXPECT_TRUE(l.fim());
    EXPECT_THROW(l.proxima(), std::runtime_error);  // a run that reads past the end fails
}

TEST_F(Arquivo, LinhasQueAtravessamOsBlocosDeLeitura)
{
    // Lines of every length around the reader's blocks, one longer than a block, and a last line
    // ending in a lone CR: each comes back whole, in order.
    QList<QByteArray> escritas;
    QByteArray dados;
    for (int i = 0; i < 30000; ++i) {
        QByteArray l = QByteArray::number(i) + QByteArray(i % 251, char('a' + i % 26));
        if (i == 12345) l += QByteArray(3 << 20, 'x');
        escritas << l;
        dados += l + (i % 3 ? "\r\n" : "\n");
    }
    escritas << "9 fim";
    dados += "9 fim\r";
    LeitorLinhas l;
    ASSERT_TRUE(l.abre(grava(dados)));
    for (const QByteArray& esperada : escritas) {
        ASSERT_FALSE(l.fim());
        ASSERT_TRUE(l.linha() == QByteArrayView(esperada)) << "linha " << escritas.indexOf(esperada);
    }
    EXPECT_TRUE(l.fim());
    EXPECT_THROW(l.linha(), std::runtime_error);
}

TEST_F(Arquivo, PrimeiroCaractereDeControleDeCadaLinha)
{
    // Each line gives the place of its first byte below 0x20 or 0x7F other than its line end
    // (CR LF, LF, or a lone CR ending the file), wherever the reader's 1 MiB blocks cut the file.
    constexpr qsizetype Bloco = 1 << 20;
    const QByteArray longa(Bloco - 1, 'a');
    struct Esperada {
        QByteArray linha;
        qsizetype controle;
    };
    const struct {
        const char* caso;
        QByteArray dados;
        QList<Esperada> linhas;
    } casos[] = {
        {"curtas",
         QByteArray("limpa\r\na\tb\r\n", 12) + QByteArray("\0ab\n", 4) + "ab\x7f\r\n" + "a\rb\r\n" + "a\r\r\n" + "a\x1b\x01\n" +
             "\x80\x9f\xff\xa0\x80\x9f\xff\xa0 \xe9\xe7\xc3\x93\x94\x96\x20\r\n" + "0123456789\x7f" "bcdefghijklmnop\n" +
             "0123456789abcdefghijkl\x1fmnopqrstuvwxyz\x7f\n" + "9 fim\r",
         {{"limpa", -1},
          {"a\tb", 1},
          {QByteArray("\0ab", 3), 0},
          {"ab\x7f", 2},
          {"a\rb", 1},
          {"a\r", 1},
          {"a\x1b\x01", 1},
          {"\x80\x9f\xff\xa0\x80\x9f\xff\xa0 \xe9\xe7\xc3\x93\x94\x96\x20", -1},
          {"0123456789\x7f" "bcdefghijklmnop", 10},
          {"0123456789abcdefghijkl\x1fmnopqrstuvwxyz\x7f", 22},
          {"9 fim", -1}}},
        {"CR LF partido entre blocos", longa + "\r\nb\tc\r\n9", {{longa, -1}, {"b\tc", 1}, {"9", -1}}},
        {"CR solto no fim de um bloco", longa + "\rx\r\n9", {{longa + "\rx", Bloco - 1}, {"9", -1}}},
        // The last bytes of a file are tested eight or one at a time.
        {"DEL no fim do arquivo", "0123\x7f" "56789abcd", {{"0123\x7f" "56789abcd", 4}}},
        {"controle no fim do arquivo", "0123456\x1f" "89", {{"0123456\x1f" "89", 7}}},
        {"controle no início do bloco seguinte", longa + "a\x01" "b\r\n9\r\n",
         {{longa + "a\x01" "b", Bloco}, {"9", -1}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        LeitorLinhas l;
        ASSERT_TRUE(l.abre(grava(c.dados)));
        for (const Esperada& e : c.linhas) {
            ASSERT_FALSE(l.fim());
            ASSERT_TRUE(l.linha() == QByteArrayView(e.linha)) << e.linha.left(40).toPercentEncoding().constData();
            EXPECT_EQ(l.controle(), e.controle) << e.linha.left(40).toPercentEncoding().constData();
        }
        EXPECT_TRUE(l.fim());
    }
}

TEST_F(Arquivo, ContagemVaiAteOTrailerInclusiveOuAteOFim)
{
    const QByteArray cab = cabecalho("ANEXO04", "201203", "P001");
    EXPECT_EQ(ContaLinhas(grava(cab + "\r\n1a\r\n1b\r\n1c\r\n1d\r\n1e\r\n9\r\n1 depois do trailer\r\n")), 6);
    EXPECT_EQ(ContaLinhas(grava(cab + "\r\n1a\r\n1b\r\n")), 2);
    EXPECT_EQ(ContaLinhas(grava(cab + "\r\n9\r\n")), 1);
    QList<int> vistos;
    ContaLinhas(grava(cab + "\r\n1a\r\n9\r\n"), [&](int n) { vistos << n; });
    EXPECT_EQ(vistos, (QList<int>{1, 2}));
}

TEST_F(Arquivo, TestesDoCabecalhoNaOrdem)
{
    const ParametrosTeste p{QStringLiteral("ANEXO05"), QStringLiteral("201203"), QStringLiteral("P001"), 160};
    const struct {
        QByteArray dados;
        ResultadoTeste esperado;
    } casos[] = {
        {cabecalho("ANEXO05", "201203", "P001"), ResultadoTeste::Valido},
        {cabecalho("ANEXO05   ", "201203", "P001"), ResultadoTeste::Valido},
        {cabecalho(" ANEXO05  ", "201203", "P001"), ResultadoTeste::Valido},
        {cabecalho("anexo05", "201203", "P001"), ResultadoTeste::Tipo},
        {cabecalho("ANEXO04", "201203", "P001"), ResultadoTeste::Tipo},
        {cabecalho("ANEXO04", "201204", "P001"), ResultadoTeste::Bimestre},
        {cabecalho("ANEXO04", "201203", "C001"), ResultadoTeste::Orgao},
        {cabecalho("ANEXO05", "201203", "P001").left(159), ResultadoTeste::Curto},
    };
    for (const auto& c : casos) {
        const TesteArquivo t = TestaArquivo(grava(c.dados), p);
        EXPECT_EQ(t.resultado, c.esperado) << c.dados.constData();
        EXPECT_EQ(t.cabecalhoLido, c.esperado != ResultadoTeste::Curto);
    }
    // The 160-byte limit counts the whole file, not the header line.
    EXPECT_EQ(TestaArquivo(grava(QByteArray(cabecalho("ANEXO05", "201203", "P001").left(60)) + "\r\n" + QByteArray(98, '1')), p)
                  .resultado,
              ResultadoTeste::Valido);
    // With no bimester open every file is refused for its bimester.
    EXPECT_EQ(TestaArquivo(grava(cabecalho("ANEXO05", "      ", "P001")), {p.palavra, QString(), p.orgao, 160}).resultado,
              ResultadoTeste::Bimestre);
}

TEST(ValoresDosCampos, CampoMonetarioEmCentavos)
{
    const struct {
        const char* campo;
        std::optional<qint64> dezMilesimos;
    } casos[] = {
        {"00000000000001", 100},           {"00000000100000", 10000000},    {"-0000000000750", -75000},
        {"   00000004500", 450000},         {"00000000000000", 0},           {"00000000012345", 1234500},
        {"0000000012345-", -1234500},       {"00000004500   ", 450000},      {"000000000A0000", std::nullopt},
        {"              ", std::nullopt},   {"", std::nullopt},              {"-", std::nullopt},
        {"+-000000012345", std::nullopt},
        // A minus among the digits makes the amount negative, as typed amounts are read; letters
        // or a second minus are still no amount.
        {"0000-000012345", -1234500},       {"0000000-123456", -12345600},   {"0000000-12A456", std::nullopt},
        {"00000-00-12345", std::nullopt},   {"-000000-12345", std::nullopt}, {"   -   ", std::nullopt},
        // Every digit in its place, and bytes beside the digits ("/" and ":") that are none.
        {"12345678901234", 1234567890123400}, {"98765432", 9876543200}, {"0000000:000001", std::nullopt},
        {"0000000/000001", std::nullopt},   {"00000001234567/", std::nullopt},
        // The wide field of Anexo 16: leading zeros are only zeros, but an amount beyond the
        // largest one is not a number.
        {"0000000000000000000000000000000000000000000000000000000000000000000000000000000000001", 100},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : casos) {
        const auto v = LeCampoMonetario(QString::fromLatin1(c.campo));
        ASSERT_EQ(v.has_value(), c.dezMilesimos.has_value()) << c.campo;
        if (v) {
            EXPECT_EQ(v->dezMilesimos(), *c.dezMilesimos) << c.campo;
        }
    }
}

TEST(ValoresDosCampos, CampoMonetarioComVirgulaSinaisEOutrosCaracteres)
{
    // Hundredths with a decimal comma (the fifth decimal rounds), a sign on either side, and the
    // largest amount there is; on the field's bytes and on its text alike.
    const struct {
        const char* campo;
        std::optional<qint64> dezMilesimos;
    } casos[] = {
        {"12,5", 1250},       {"-12,50", -1250},   {" 1,23456 ", 123},  {"0,00005", 0},
        {"- 100", -10000},    {"100 -", -10000},   {"+100", 10000},     {"100+", 10000},
        {"12,", std::nullopt}, {",5", std::nullopt}, {"1 2", std::nullopt}, {"12,3,4", std::nullopt},
        {"-100-", std::nullopt}, {"1.000", std::nullopt}, {"\xA0" "100", std::nullopt}, {"\t100", std::nullopt},
        {"922337203685477", 92233720368547700}, {"922337203685478", std::nullopt},
    };
    for (const auto& c : casos) {
        const QByteArray bytes(c.campo);
        const auto v = LeCampoMonetario(QByteArrayView(bytes));
        ASSERT_EQ(v.has_value(), c.dezMilesimos.has_value()) << c.campo;
        if (v) EXPECT_EQ(v->dezMilesimos(), *c.dezMilesimos) << c.campo;
        EXPECT_EQ(LeCampoMonetario(QString::fromLatin1(bytes)), v) << c.campo;
    }
    // A character outside the code page is no digit.
    EXPECT_FALSE(LeCampoMonetario(QStringLiteral("１２")));
}

TEST(ValoresDosCampos, InteirosNumerosEmTextoEDatas)
{
    EXPECT_EQ(LeInteiro(QStringLiteral("07")), 7);
    EXPECT_EQ(LeInteiro(QStringLiteral(" 7")), 7);
    EXPECT_EQ(LeInteiro(QStringLiteral("7 ")), 7);
    EXPECT_EQ(LeInteiro(QStringLiteral("-3")), -3);
    for (const char* invalido : {"", "  ", "7a", "1.0", "-", "9999999999999999999"})
        EXPECT_FALSE(LeInteiro(QString::fromLatin1(invalido))) << invalido;

    // Number text handed to a numeric column (pt-BR).
    EXPECT_EQ(LeNumeroTexto(QStringLiteral("00000000012345"))->dezMilesimos(), 123450000);
    EXPECT_EQ(LeNumeroTexto(QStringLiteral("000001234,56"))->dezMilesimos(), 12345600);
    EXPECT_EQ(LeNumeroTexto(QStringLiteral("-1.234,56"))->dezMilesimos(), -12345600);
    EXPECT_EQ(LeNumeroTexto(QStringLiteral("  12345  "))->dezMilesimos(), 123450000);
    for (const char* invalido : {"", "    ", "12a45", "1,2,3", "12.34"})
        EXPECT_FALSE(LeNumeroTexto(QString::fromLatin1(invalido))) << invalido;

    EXPECT_EQ(LeData(QStringLiteral("01/02/2012")), QDate(2012, 2, 1));
    EXPECT_EQ(LeData(QStringLiteral(" 31/12/2012 ")), QDate(2012, 12, 31));
    EXPECT_EQ(LeData(QStringLiteral("          ")), QDate());  // blank: no date
    for (const char* invalido : {"31/02/2012", "2012-01-01", "1/2/2012", "00/00/0000", "xx/xx/xxxx"})
        EXPECT_FALSE(LeData(QString::fromLatin1(invalido))) << invalido;
    // Read straight from the file's bytes, a date reads as its decoded text does: the same blanks
    // around (the no-break space 0xA0 included), the same digits (a superscript "²", 0xB2, is
    // none), the same calendar.
    for (const char* bytes : {"01/02/2012", " 31/12/2012 ", "          ", "", "\xA0" "29/02/2012\xA0", "29/02/2011",
                              "31/02/2012", "2012-01-01", "1/2/2012", "00/00/0000", "xx/xx/xxxx", "01/0\xB2/2012",
                              "01/02/2012x", "01/02/ 2012", "01.02.2012", "\x85" "01/02/2012"}) {
        const QByteArray b(bytes);
        EXPECT_EQ(LeData(QByteArrayView(b)), LeData(plataforma::deCp1252(b))) << bytes;
    }

    EXPECT_EQ(Apara(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(Apara(QStringLiteral("\ta ")), QStringLiteral("\ta"));  // blanks only
}

// Keys read from a table, of one part per column, looked up as a line holds them: an exact key
// folds only ASCII letters, counts every blank and never matches a Null; a code of the files
// ignores the case of any letter, matches without its trailing blanks on either side and takes a
// Null as the empty code.
TEST(ChavesDaExecucao, PartesDaLinhaComoAsColunasDaTabela)
{
    using F = ChavesDaExecucao::Forma;
    auto banco = plataforma::db::Banco::cria(QStringLiteral(":memory:"));
    banco.executa(QStringLiteral("CREATE TABLE t (a TEXT, b TEXT)"));
    banco.executa(QStringLiteral("INSERT INTO t VALUES ('01  ', 'Ação'), ('7', NULL), (NULL, 'x')"));
    ChavesDaExecucao exatas(F::Exata), codigos(F::Codigo);
    for (ChavesDaExecucao* c : {&exatas, &codigos}) c->carrega(banco, QStringLiteral("SELECT a, b FROM t"));
    const struct {
        F forma;
        QStringList partes;
        bool contem;
    } casos[] = {
        {F::Codigo, {"01", "Ação"}, true},     {F::Codigo, {"01   ", "ação"}, true}, {F::Codigo, {"01", "AÇÃO"}, true},
        {F::Codigo, {"7", ""}, true},          {F::Codigo, {"", "X"}, true},          {F::Codigo, {"01"}, false},
        {F::Codigo, {" 01", "Ação"}, false},   {F::Exata, {"01  ", "aÇão"}, false},    {F::Exata, {"01", "Ação"}, false},
        {F::Exata, {"01  ", "ação"}, true},    {F::Exata, {"7", ""}, false},          {F::Exata, {"", "x"}, false},
    };
    for (const auto& c : casos) {
        QList<QByteArray> bytes;
        for (const QString& p : c.partes) bytes << plataforma::paraCp1252(p);
        const QList<QByteArrayView> vistas(bytes.begin(), bytes.end());
        EXPECT_EQ((c.forma == F::Exata ? exatas : codigos).contemCp1252(vistas), c.contem) << c.partes.join(u'|').toStdString();
    }
    // What the run writes is found as what it read.
    codigos.limpa();
    const QByteArray programa = "0001  ", projeto = "AB12";
    const QByteArrayView escrito[] = {programa, projeto};
    codigos.acrescentaCp1252(escrito);
    const QByteArray procurado[] = {"0001", "ab12"};
    const QByteArrayView vistas[] = {procurado[0], procurado[1]};
    EXPECT_TRUE(codigos.contemCp1252(vistas));
    EXPECT_FALSE(codigos.contemCp1252(QByteArrayView("0001")));
}

// The keys of a run match as the body's "=" does, whether looked up as text or as the UTF-8 a
// line's field is bound as: ASCII letters without regard to case, nothing else.
TEST(ChavesDaExecucao, TextoEUtf8ComparamComoOIgualDoBanco)
{
    importacao::ChavesDaExecucao chaves;
    chaves.acrescenta(QStringLiteral("Cargo´A"));
    chaves.acrescentaUtf8(QStringLiteral("Lotação").toUtf8());
    const struct {
        const char* chave;
        bool contem;
    } casos[] = {{"Cargo´A", true}, {"CARGO´a", true}, {"cargo´a", true}, {"Cargo'A", false}, {"Cargo´A ", false},
                 {" Cargo´A", false}, {"LOTAÇÃO", false}, {"LOTAçãO", true}, {"lotação", true}, {"Lotacao", false}};
    for (const auto& c : casos) {
        const QString t = QString::fromUtf8(c.chave);
        EXPECT_EQ(chaves.contem(t), c.contem) << c.chave;
        EXPECT_EQ(chaves.contemUtf8(QByteArrayView(c.chave)), c.contem) << c.chave;
    }
}
