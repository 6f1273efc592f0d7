// Statements kept for reuse by their SQL text: a text run again is not compiled again, and a
// kept statement never carries anything of its previous run (values, an error, a half-read
// result, the columns of a table that has since changed).
#include "Auxiliar.h"

#include "platform/db/Banco.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/InstrucaoPreparada.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"

#include <QDate>
#include <functional>
#include <sqlite3.h>
#include <string>

using namespace plataforma::db;
using namespace teste_db;

namespace {

using Instrucoes = ComBanco;

// Every row of `sql`, its fields as text joined by "|" ("<nulo>" for Null).
QStringList linhas(Banco& b, const QString& sql, const QList<Valor>& v = {})
{
    QStringList r;
    for (auto rs = b.consulta(sql, v); !rs.eof(); rs.proximo()) {
        QStringList campos;
        for (int i = 0; i < rs.numeroCampos(); ++i)
            campos << (rs.campo(i).ehNulo() ? QStringLiteral("<nulo>") : rs.campo(i).paraTexto());
        r << campos.join(u'|');
    }
    return r;
}

TEST_F(Instrucoes, UmLacoQueGravaMuitasLinhasCompilaSuaInstrucaoUmaVez)
{
    banco.executa("CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT, valor CURRENCY, foto BLOB)");
    const qint64 antes = banco.instrucoesCompiladas();
    Transacao tr(banco);
    for (int i = 1; i <= 500; ++i)
        banco.executa("INSERT INTO t (id, nome, valor, foto) VALUES (?, ?, ?, ?)",
                      {i, QStringLiteral("linha %1").arg(i), Moeda::deDezMilesimos(i * 100), QByteArray(i % 7, 'x')});
    for (int i = 1; i <= 500; ++i)
        EXPECT_EQ(banco.consulta("SELECT nome FROM t WHERE id = ?", {i}).campo(0).paraTexto(), QStringLiteral("linha %1").arg(i));
    tr.confirma();
    // One INSERT and one SELECT; the transaction's own statements are not kept.
    EXPECT_EQ(banco.instrucoesCompiladas() - antes, 2);
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM t"), 500);
    EXPECT_EQ(conta(banco, "SELECT sum(valor) FROM t"), 100 * 500 * 501 / 2);
}

TEST_F(Instrucoes, CadaUsoVinculaSoOsSeusValores)
{
    banco.executa("CREATE TABLE t (a, b, c)");
    const QString ins = "INSERT INTO t VALUES (?, ?, ?)";
    // Each row reuses the statement of the row before; nothing of the earlier values may
    // stay behind: a Null after a text, an empty blob after a blob, text after money.
    const QList<QList<Valor>> valores = {
        {1, "texto", QByteArray("\x01\x02", 2)},
        {2, Valor(), QByteArray()},
        {3, Moeda::deDezMilesimos(12345), QDate(2012, 2, 29)},
        {4, "depois do dinheiro", Valor()},
    };
    for (const auto& v : valores) banco.executa(ins, v);
    EXPECT_EQ(linhas(banco, "SELECT a, typeof(b), quote(b), typeof(c), quote(c) FROM t ORDER BY a"),
              (QStringList{"1|text|'texto'|blob|X'0102'", "2|null|NULL|blob|X''",
                           "3|integer|12345|text|'2012-02-29'", "4|text|'depois do dinheiro'|null|NULL"}));
    // A kept statement still counts its parameters.
    EXPECT_EQ(capturaErro([&] { banco.executa(ins, {5, "x"}); }).numero(), ErroBanco::ParametrosIncorretos);
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM t"), 4);
}

TEST_F(Instrucoes, DepoisDeUmErroAMesmaInstrucaoRodaDeNovoENadaFicaPendente)
{
    banco.executa("CREATE TABLE t (id INTEGER PRIMARY KEY, x INTEGER)");
    banco.executa("INSERT INTO t VALUES (?, ?)", {1, 10});
    // The key breaks on the second run; the third, with another key, goes in.
    EXPECT_EQ(capturaErro([&] { banco.executa("INSERT INTO t VALUES (?, ?)", {1, 20}); }).numero(),
              SQLITE_CONSTRAINT_PRIMARYKEY);
    EXPECT_EQ(banco.executa("INSERT INTO t VALUES (?, ?)", {2, 20}), 1);
    for (int i = 3; i <= 5; ++i) banco.executa("INSERT INTO t VALUES (?, ?)", {i, i * 10});

    // A query that fails in the middle of its rows (malformed JSON at id 4) leaves no read
    // in progress: a transaction commits and the database compacts afterwards.
    const QString falhaNoMeio = "SELECT id, json(CASE WHEN id = 4 THEN '{' ELSE x END) FROM t "
                                "WHERE id >= ? ORDER BY id";
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_EQ(capturaErro([&] { banco.consulta(falhaNoMeio, {1}); }).numero(), SQLITE_ERROR) << vez;
    EXPECT_EQ(linhas(banco, falhaNoMeio, {5}), QStringList{"5|50"});
    {
        Transacao tr(banco);
        banco.executa("UPDATE t SET x = x + 1 WHERE id = ?", {1});
        EXPECT_THROW(banco.consulta(falhaNoMeio, {1}), ErroBanco);
        tr.confirma();
    }
    banco.compacta(caminho("compacto.db"));
    auto copia = Banco::abre(caminho("compacto.db"));
    EXPECT_EQ(linhas(copia, "SELECT x FROM t WHERE id = 1"), QStringList{"11"});
}

TEST_F(Instrucoes, MudancaNoEsquemaValeParaAInstrucaoGuardada)
{
    banco.executa("CREATE TABLE t (a INTEGER, Valor CURRENCY)");
    banco.executa("INSERT INTO t VALUES (1, 25000)");
    const QString todas = "SELECT * FROM t";
    auto rs = banco.consulta(todas);
    ASSERT_EQ(rs.numeroCampos(), 2);
    EXPECT_EQ(rs.campo("Valor").tipo(), Valor::Tipo::Moeda);

    // A column added: the kept "SELECT *" now reads three columns, named.
    banco.executa("ALTER TABLE t ADD COLUMN Obs TEXT DEFAULT 'nova'");
    rs = banco.consulta(todas);
    ASSERT_EQ(rs.numeroCampos(), 3);
    EXPECT_EQ(rs.nomeCampo(2), "Obs");
    EXPECT_EQ(rs.campo("Obs").paraTexto(), "nova");

    // The table made again with other columns and types, and empty: the columns are the new
    // ones even without a row, and the declared type of Valor now reads as an integer.
    banco.executa("DROP TABLE t");
    banco.executa("CREATE TABLE t (Valor INTEGER, b TEXT)");
    rs = banco.consulta(todas);
    EXPECT_TRUE(rs.eof());
    ASSERT_EQ(rs.numeroCampos(), 2);
    EXPECT_EQ(rs.nomeCampo(1), "b");
    banco.executa("INSERT INTO t VALUES (?, ?)", {25000, "x"});
    rs = banco.consulta(todas);
    EXPECT_EQ(rs.campo("Valor").tipo(), Valor::Tipo::Inteiro);

    // A kept INSERT follows the table too, and fails plainly once the table is gone.
    const QString ins = "INSERT INTO t (Valor) VALUES (?)";
    banco.executa(ins, {1});
    banco.executa("DROP TABLE t");
    EXPECT_EQ(capturaErro([&] { banco.executa(ins, {2}); }).numero(), SQLITE_ERROR);
    banco.executa("CREATE TABLE t (Valor INTEGER)");
    EXPECT_EQ(banco.executa(ins, {3}), 1);
    EXPECT_EQ(linhas(banco, "SELECT Valor FROM t"), QStringList{"3"});
}

TEST_F(Instrucoes, InstrucaoSobreBancoAnexadoSegueOArquivoAnexadoAgora)
{
    const auto outro = [&](const QString& nome, const QString& valor) {
        auto b = Banco::cria(caminho(nome));
        b.executa("CREATE TABLE x (v TEXT)");
        b.executa("INSERT INTO x VALUES (?)", {valor});
    };
    outro("um.db", "primeiro");
    outro("dois.db", "segundo");
    const QString sql = "SELECT v FROM anexo.x";
    banco.anexa(caminho("um.db"), "anexo");
    EXPECT_EQ(linhas(banco, sql), QStringList{"primeiro"});
    banco.desanexa("anexo");
    EXPECT_EQ(capturaErro([&] { banco.consulta(sql); }).numero(), SQLITE_ERROR);
    banco.anexa(caminho("dois.db"), "anexo");
    EXPECT_EQ(linhas(banco, sql), QStringList{"segundo"});
    banco.desanexa("anexo");
}

TEST_F(Instrucoes, MaisTextosQueACapacidadeContinuamCorretos)
{
    banco.executa("CREATE TABLE t (n INTEGER)");
    banco.executa("INSERT INTO t VALUES (1)");
    // Far more distinct texts than are kept: the oldest are dropped and compiled again when
    // they come back, with the right result every time.
    for (int volta = 0; volta < 2; ++volta)
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(conta(banco, QStringLiteral("SELECT n + %1 FROM t").arg(i)), 1 + i) << volta << " " << i;
    const qint64 antes = banco.instrucoesCompiladas();
    EXPECT_EQ(conta(banco, "SELECT n + 299 FROM t"), 300);  // recently used: still kept
    EXPECT_EQ(banco.instrucoesCompiladas(), antes);
    EXPECT_EQ(conta(banco, "SELECT n + 0 FROM t"), 1);  // long unused: compiled again
    EXPECT_EQ(banco.instrucoesCompiladas(), antes + 1);
}

TEST_F(Instrucoes, FecharComInstrucoesGuardadasLiberaOArquivo)
{
    banco.executa("CREATE TABLE t (n INTEGER)");
    banco.executa("INSERT INTO t VALUES (?)", {1});
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM t"), 1);
    banco.fecha();
    // The file can be replaced and opened again: nothing of the closed connection holds it.
    ASSERT_TRUE(QFile::remove(caminho("teste.db")));
    auto novo = Banco::cria(caminho("teste.db"));
    novo.executa("CREATE TABLE t (n INTEGER)");
    EXPECT_EQ(conta(novo, "SELECT count(*) FROM t"), 0);
}

TEST_F(Instrucoes, PreparadaUmaVezGravaCadaLinhaComTextoJaEmUtf8)
{
    banco.executa("CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT, valor CURRENCY)");
    const qint64 antes = banco.instrucoesCompiladas();
    {
        InstrucaoPreparada insert(banco, QStringLiteral("INSERT INTO t (id, nome, valor) VALUES (?, ?, ?)"));
        InstrucaoPreparada busca(banco, QStringLiteral("SELECT id FROM t WHERE nome = ?"));
        const auto grava = [&](int id, QByteArrayView nome, const Valor& valor) {
            insert.vincula(1, id);
            insert.vinculaUtf8(2, nome);
            insert.vincula(3, valor);
            return insert.executa();
        };
        std::string nome;
        for (int i = 1; i <= 3; ++i) {
            nome = "ação " + std::to_string(i);
            EXPECT_EQ(grava(i, QByteArrayView(nome.data(), qsizetype(nome.size())), Moeda::deCentavos(i)), 1);
        }
        EXPECT_EQ(grava(4, QByteArrayView(), Valor()), 1);  // the empty text stays text

        const QByteArray procurado = QStringLiteral("ação 2").toUtf8();
        busca.vinculaUtf8(1, procurado);
        EXPECT_EQ(busca.primeiroInteiro(), 2);
        busca.vinculaUtf8(1, QByteArrayView("nenhum"));
        EXPECT_EQ(busca.primeiroInteiro(), std::nullopt);

        // A money column takes only money, as in Banco::executa.
        EXPECT_EQ(capturaErro([&] { insert.vincula(3, 5); }).numero(), ErroBanco::ConversaoInvalida);
        EXPECT_EQ(capturaErro([&] { insert.vinculaUtf8(3, QByteArrayView("5")); }).numero(), ErroBanco::ConversaoInvalida);
        // A run that fails (a repeated key) leaves the statement ready for the next values.
        EXPECT_THROW(grava(1, QByteArrayView("de novo"), Moeda()), ErroBanco);
        EXPECT_EQ(grava(5, QByteArrayView("depois"), Moeda()), 1);
    }
    EXPECT_EQ(banco.instrucoesCompiladas() - antes, 2);
    // The insert went back to the connection's kept statements.
    banco.executa("INSERT INTO t (id, nome, valor) VALUES (?, ?, ?)", {6, QStringLiteral("seis"), Moeda()});
    EXPECT_EQ(banco.instrucoesCompiladas() - antes, 2);
    EXPECT_EQ(linhas(banco, "SELECT id, nome, valor FROM t ORDER BY id"),
              (QStringList{QStringLiteral("1|ação 1|0,01"), QStringLiteral("2|ação 2|0,02"), QStringLiteral("3|ação 3|0,03"),
                           QStringLiteral("4||<nulo>"), QStringLiteral("5|depois|0"), QStringLiteral("6|seis|0")}));
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM t WHERE nome = ''"), 1);
}

// A loop that binds every "?" before each run may keep the values bound between runs: each run
// writes its own values, a run after a failed one works, a run without new values writes the last
// ones again (an amount bound as money as well), and the statement goes back to the connection with nothing of them left.
TEST_F(Instrucoes, RodarMantendoOsValoresGravaCadaLinhaENadaSobraParaOProximoUso)
{
    banco.executa("CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT, quando TEXT, valor CURRENCY)");
    const QString sql = QStringLiteral("INSERT INTO t (id, nome, quando, valor) VALUES (?, ?, ?, ?)");
    {
        InstrucaoPreparada insert(banco, sql);
        std::string nome;
        const struct {
            int id;
            const char* nome;
            Valor quando;
            bool grava;
        } casos[] = {
            {1, "um", QDate(2012, 3, 1), true},
            {2, "", Valor(), true},             // an empty text after a text, a Null after a date
            {1, "repetido", Valor(), false},   // fails on its key
            {3, "três", QDate(1999, 12, 31), true},
        };
        for (const auto& c : casos) {
            nome = c.nome;
            insert.vincula(1, c.id);
            insert.vinculaUtf8(2, QByteArrayView(nome.data(), qsizetype(nome.size())));
            insert.vincula(3, c.quando);
            insert.vinculaMoeda(4, Moeda::deCentavos(c.id * 125 - 250));
            if (c.grava)
                EXPECT_EQ(insert.executaMantendoValores(), 1) << c.id;
            else
                EXPECT_THROW(insert.executaMantendoValores(), ErroBanco) << c.id;
        }
        // The values of the last run are still bound: only the key changes.
        insert.vincula(1, 4);
        EXPECT_EQ(insert.executaMantendoValores(), 1);
    }
    // The kept statement taken again carries none of them: what is not bound is Null.
    InstrucaoPreparada outra(banco, sql);
    outra.vincula(1, 5);
    EXPECT_EQ(outra.executa(), 1);
    EXPECT_EQ(linhas(banco, "SELECT id, quote(nome), quote(quando), valor FROM t ORDER BY id"),
              (QStringList{QStringLiteral("1|'um'|'2012-03-01'|-1,25"), QStringLiteral("2|''|NULL|0"),
                           QStringLiteral("3|'três'|'1999-12-31'|1,25"), QStringLiteral("4|'três'|'1999-12-31'|1,25"),
                           QStringLiteral("5|NULL|NULL|<nulo>")}));
}

}  // namespace

// A date is stored as its ISO text, whatever its year: the short years padded to four digits,
// the first and last days of months, the years ISO text cannot hold left to QDate.
TEST_F(Instrucoes, DataGravadaComoTextoIsoDeQualquerAno)
{
    banco.executa("CREATE TABLE t (a, d DATE)");
    const QDate datas[] = {QDate(1, 1, 1), QDate(999, 12, 31), QDate(2012, 2, 29), QDate(2000, 10, 9), QDate(9999, 12, 31),
                           QDate(10000, 1, 1), QDate(-5, 3, 4)};
    int a = 0;
    for (const QDate& d : datas) banco.executa("INSERT INTO t VALUES (?, ?)", {++a, d});
    QStringList esperadas;
    for (const QDate& d : datas) esperadas << QStringLiteral("'%1'").arg(d.toString(Qt::ISODate));
    EXPECT_EQ(linhas(banco, "SELECT quote(d) FROM t ORDER BY a"), esperadas);
    EXPECT_EQ(esperadas.mid(0, 5), (QStringList{"'0001-01-01'", "'0999-12-31'", "'2012-02-29'", "'2000-10-09'", "'9999-12-31'"}));
}

// The data's version holds while nothing changes, whatever is only read, and moves with any
// row written through this connection or committed through another; inside a transaction it is
// the empty one (what it reads may yet be rolled back), and another connection to the same file
// never shares this one's.
TEST_F(Instrucoes, VersaoMudaSoQuandoUmaLinhaMuda)
{
    banco.executa("CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT)");
    banco.executa("INSERT INTO t VALUES (1, 'a')");
    auto outro = Banco::abre(caminho("teste.db"));
    struct Caso {
        const char* passo;
        std::function<void()> faz;
        bool muda;
    };
    const Caso casos[] = {
        {"só leituras", [&] { (void)linhas(banco, "SELECT * FROM t"); (void)linhas(outro, "SELECT * FROM t"); }, false},
        {"um UPDATE que não acha linha", [&] { banco.executa("UPDATE t SET nome = 'x' WHERE id = 99"); }, false},
        {"uma linha gravada por esta conexão", [&] { banco.executa("UPDATE t SET nome = 'b' WHERE id = 1"); }, true},
        {"uma linha gravada por outra conexão", [&] { outro.executa("INSERT INTO t VALUES (2, 'c')"); }, true},
        {"outra conexão lendo", [&] { (void)linhas(outro, "SELECT * FROM t"); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.passo);
        const Banco::Versao antes = banco.versao();
        ASSERT_NE(antes.conexao, 0u);
        c.faz();
        EXPECT_EQ(banco.versao() == antes, !c.muda);
    }
    EXPECT_NE(outro.versao().conexao, banco.versao().conexao);
    {
        Transacao tr(banco);
        EXPECT_EQ(banco.versao(), Banco::Versao{});
    }
    EXPECT_NE(banco.versao().conexao, 0u);
}
