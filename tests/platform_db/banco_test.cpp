/*
 * Exercises the database layer over SQLite: Banco opens, creates, attaches, compacts and runs
 * statements, Recordset walks the rows, Valor carries typed values and ErroBanco reports failures.
 * Three themes run through it: what is stored (money as whole ten-thousandths, dates as ISO text),
 * which operations are refused and with which number, and that a refusal leaves files and tables
 * untouched. Most tests get a fresh database from the ComBanco fixture; those about opening files
 * make their own temporary folder. Errors are usually caught with capturaErro, which also fails
 * the test if nothing is thrown.
 */
#include "Auxiliar.h"

#include "platform/db/Banco.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/LinhaConsulta.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"

#include <QFileInfo>
#include <functional>
#include <stdexcept>
#include <sqlite3.h>

using namespace plataforma::db;
using namespace teste_db;

namespace {

using BancoTeste = ComBanco;

TEST_F(BancoTeste, DezParcelasDeDezCentavosSomamExatamenteUmReal)
{
    banco.executa("CREATE TABLE t (id INTEGER, Valor CURRENCY)");
    const Moeda dezCentavos = *Moeda::deTexto(u"0,10");
    // Each value is stored as the integer 1000, so SQLite's SUM stays in integers and gives
    // exactly 10000, the 1,0000 expected below.
    for (int i = 0; i < 10; ++i) banco.executa("INSERT INTO t VALUES (?, ?)", {i, dezCentavos});

    auto rs = banco.consulta("SELECT SUM(Valor) AS total, typeof(SUM(Valor)) AS tipo FROM t");
    EXPECT_EQ(rs.campo("tipo").paraTexto(), "integer");  // exact: no floating point on the way
    EXPECT_EQ(rs.campo("total").paraMoeda(), Moeda::deDezMilesimos(10000));
    EXPECT_EQ(rs.campo("total").paraMoeda().formatadoFixo(4), "1,0000");
}

TEST_F(BancoTeste, ValoresDeMoedaVoltamIguais)
{
    banco.executa("CREATE TABLE t (id INTEGER, Valor CURRENCY)");
    // Both signs of a large amount and of the smallest unit, and zero. The list position serves as
    // id, so reading in id order gives the texts back in sequence.
    const QStringList textos{"99.999.999.999,99", "-99.999.999.999,99", "0,0001", "-0,0001", "0"};
    for (int i = 0; i < textos.size(); ++i) banco.executa("INSERT INTO t VALUES (?, ?)", {i, *Moeda::deTexto(textos[i])});

    auto rs = banco.consulta("SELECT Valor FROM t ORDER BY id");
    for (const QString& texto : textos) {
        ASSERT_FALSE(rs.eof());
        // The Moeda type comes from the column's CURRENCY declaration; storage holds a plain
        // integer.
        EXPECT_EQ(rs.campo("valor").tipo(), Valor::Tipo::Moeda) << texto.toStdString();
        EXPECT_EQ(rs.campo(0).paraMoeda(), *Moeda::deTexto(texto)) << texto.toStdString();
        rs.proximo();
    }
    EXPECT_EQ(banco.consulta("SELECT Valor FROM t WHERE id = 0").campo(0).paraMoeda().formatado(), "99.999.999.999,99");
}

TEST_F(BancoTeste, TextoNocaseIgnoraCaixaNaComparacaoNaChaveENoLike)
{
    banco.executa("CREATE TABLE cat (Campo TEXT COLLATE NOCASE, Descricao TEXT COLLATE NOCASE, PRIMARY KEY (Campo))");
    banco.executa("INSERT INTO cat VALUES (?, ?)", {"TOT03", "Total"});

    EXPECT_EQ(conta(banco, "SELECT count(*) FROM cat WHERE Campo = ?", {"tot03"}), 1);
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM cat WHERE Campo IN ('tot03', 'pa03')"), 1);
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM cat WHERE Descricao LIKE ?", {"tot%"}), 1);
    // The key ignores case too: 'tot03' is the same key as 'TOT03'.
    const auto e = capturaErro([&] { banco.executa("INSERT INTO cat VALUES (?, ?)", {"tot03", "outro"}); });
    // This is the extended result code, which tells a primary key clash from other constraint
    // failures.
    EXPECT_EQ(e.numero(), SQLITE_CONSTRAINT_PRIMARYKEY);
    EXPECT_EQ(e.origem(), "SQLite");
}

TEST(BancoArquivos, AbrirArquivoInexistenteFalhaENaoCriaNada)
{
    QTemporaryDir dir;
    // Here the folder is missing as well; ausente2 lacks only the file, the case in which SQLite
    // by default would create an empty database.
    const QString ausente = dir.filePath("nao existe/Tuvo.mdb");
    const QString ausente2 = dir.filePath("Tuvo.mdb");
    for (const QString& caminho : {ausente, ausente2}) {
        const auto e = capturaErro([&] { Banco::abre(caminho); });
        EXPECT_EQ(e.numero(), ErroBanco::ArquivoNaoEncontrado);
        EXPECT_EQ(e.descricao(), "Arquivo não encontrado: " + caminho);
        EXPECT_FALSE(QFileInfo::exists(caminho));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(BancoArquivos, SomenteLeituraLeOQueOutraConexaoGravouERecusaEscrever)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("Tuvo.mdb");
    Banco escrita = Banco::cria(caminho);
    escrita.executa("CREATE TABLE t (Valor CURRENCY)");
    // Opened before the insert, so the row it reads must come from the file as the other
    // connection committed it.
    Banco leitura = Banco::abreSomenteLeitura(caminho);
    escrita.executa("INSERT INTO t VALUES (?)", {*Moeda::deTexto(u"12,34")});
    EXPECT_EQ(leitura.consulta("SELECT Valor FROM t").campo(0).paraMoeda(), *Moeda::deTexto(u"12,34"));
    // Only reading runs: a write, a copy of the database elsewhere, another file attached, a
    // pragma that sets or a temporary table are refused before they run.
    const QString copia = dir.filePath("copia.mdb");
    const QStringList escritas{"INSERT INTO t VALUES (1)", "DELETE FROM t", "CREATE TABLE u (x)",
                               "CREATE TEMP TABLE u (x)", "PRAGMA user_version = 3", "VACUUM INTO '" + copia + "'",
                               "ATTACH 'file:" + copia + "?mode=rwc' AS c"};
    // The low byte is the primary result code, so an extended form of SQLITE_AUTH passes too.
    for (const QString& sql : escritas)
        EXPECT_EQ(capturaErro([&] { leitura.executa(sql); }).numero() & 0xFF, SQLITE_AUTH) << sql.toStdString();
    // The schema table cannot be changed either (its first read through a pragma's table form
    // is let through the authorizer; the connection itself still refuses to write).
    capturaErro([&] { leitura.executa("UPDATE sqlite_master SET sql = NULL"); });
    EXPECT_FALSE(QFileInfo::exists(copia));
    EXPECT_EQ(conta(escrita, "SELECT count(*) FROM t"), 1);
    EXPECT_EQ(conta(escrita, "SELECT count(*) FROM sqlite_master WHERE sql IS NULL"), 0);
    EXPECT_EQ(conta(escrita, "PRAGMA user_version"), 0);
    // What only tells is still read.
    EXPECT_EQ(leitura.consulta("SELECT name FROM pragma_table_info('t')").campo(0).paraTexto(), QStringLiteral("Valor"));
    EXPECT_EQ(leitura.consulta("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3) "
                               "SELECT max(i) FROM n").campo(0).paraInteiro(), 3);
    const QString ausente = dir.filePath("outro.mdb");
    EXPECT_EQ(capturaErro([&] { Banco::abreSomenteLeitura(ausente); }).numero(), ErroBanco::ArquivoNaoEncontrado);
    EXPECT_FALSE(QFileInfo::exists(ausente));
}

TEST(BancoArquivos, AnexarArquivoInexistenteFalhaENaoCriaNada)
{
    QTemporaryDir dir;
    Banco b = Banco::cria(dir.filePath("a.db"));
    const QString ausente = dir.filePath("outro.mdb");
    const auto e = capturaErro([&] { b.anexa(ausente, "outro"); });
    EXPECT_EQ(e.numero(), ErroBanco::ArquivoNaoEncontrado);
    EXPECT_FALSE(QFileInfo::exists(ausente));
    // The connection stays usable and nothing is attached under that name.
    EXPECT_EQ(conta(b, "SELECT count(*) FROM pragma_database_list WHERE name = 'outro'"), 0);
}

TEST(BancoArquivos, ArquivoQueNaoEhBancoFalhaAoAbrirEAoAnexar)
{
    QTemporaryDir dir;
    const QString texto = dir.filePath("texto.mdb");
    // The repetition makes the file much larger than SQLite's 100-byte header, so it is judged by
    // its content and not for being short.
    gravaArquivo(texto, QByteArray("isto não é um banco de dados, só um texto qualquer.\n").repeated(100));
    // SQLite reads a file only when first needed; the error here means that abre looks into it
    // instead of leaving the failure to a later query.
    EXPECT_EQ(capturaErro([&] { Banco::abre(texto); }).numero(), SQLITE_NOTADB);
    Banco b = Banco::cria(dir.filePath("a.db"));
    EXPECT_EQ(capturaErro([&] { b.anexa(texto, "x"); }).numero(), SQLITE_NOTADB);
    // A failed attach must be undone, or x would stay in the connection's list of databases.
    EXPECT_EQ(conta(b, "SELECT count(*) FROM pragma_database_list WHERE name = 'x'"), 0);
}

TEST(BancoArquivos, CriarSobreArquivoExistenteFalhaEONaoAltera)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("existe.mdb");
    gravaArquivo(caminho, "conteúdo original");
    EXPECT_EQ(capturaErro([&] { Banco::cria(caminho); }).numero(), ErroBanco::ArquivoJaExiste);
    EXPECT_EQ(leArquivo(caminho), QByteArray("conteúdo original"));
}

TEST(BancoArquivos, CaminhoComEspacosAcentosESinaisFunciona)
{
    QTemporaryDir dir;
    // In an SQLite URI, # starts the fragment, ? the parameters and %20 is a space; unescaped,
    // such a path would reach another file.
    const QString pasta = dir.filePath("Órgão São João #1 ?x=%20");
    QDir().mkpath(pasta);
    const QString a = pasta + "/Tuvo.mdb", b = pasta + "/ano anterior.mdb";
    {
        // The block ends this connection before the file is attached below.
        Banco anterior = Banco::cria(b);
        anterior.executa("CREATE TABLE t (Codigo TEXT COLLATE NOCASE)");
        anterior.executa("INSERT INTO t VALUES ('P001')");
    }
    Banco::cria(a).executa("CREATE TABLE t (Codigo TEXT COLLATE NOCASE)");
    Banco banco = Banco::abre(a);
    banco.anexa(b, "anterior");
    // The return value is the one row copied; anterior.t works because anexa was given that name.
    EXPECT_EQ(banco.executa("INSERT INTO t SELECT Codigo FROM anterior.t"), 1);
    banco.desanexa("anterior");
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM t WHERE Codigo = 'p001'"), 1);
    // Nothing was created beside the two files.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files).size(), 2);
}

TEST_F(BancoTeste, CompactarSobreArquivoExistenteFalhaEONaoAltera)
{
    banco.executa("CREATE TABLE t (x INTEGER)");
    const QString destino = caminho("export2.mdb");
    gravaArquivo(destino, "arquivo do usuário");
    EXPECT_EQ(capturaErro([&] { banco.compacta(destino); }).numero(), ErroBanco::ArquivoJaExiste);
    EXPECT_EQ(leArquivo(destino), QByteArray("arquivo do usuário"));
}

TEST_F(BancoTeste, CompactarGeraBancoValidoComOsMesmosDadosENaoMaior)
{
    banco.executa("CREATE TABLE t (id INTEGER PRIMARY KEY, texto TEXT COLLATE NOCASE, Valor CURRENCY)");
    {
        // One transaction around the 2000 inserts avoids a commit for each; confirma is what
        // commits them.
        Transacao t(banco);
        for (int i = 0; i < 2000; ++i)
            banco.executa("INSERT INTO t VALUES (?, ?, ?)", {i, QString(200, QChar(u'a' + i % 26)), Moeda::deCentavos(i)});
        t.confirma();
    }
    banco.executa("DELETE FROM t WHERE id >= 100");  // leaves free pages behind
    const QString destino = caminho("compactado.mdb");
    banco.compacta(destino);

    EXPECT_LE(QFileInfo(destino).size(), QFileInfo(banco.caminho()).size());
    Banco copia = Banco::abre(destino);
    EXPECT_EQ(copia.consulta("PRAGMA integrity_check").campo(0).paraTexto(), "ok");
    EXPECT_EQ(conta(copia, "SELECT count(*) FROM t"), 100);
    // Rows 0 to 99 remain, holding as many cents as their id: 0 + 1 + ... + 99 = 4950 cents, or
    // 49,50.
    EXPECT_EQ(copia.consulta("SELECT SUM(Valor) FROM t").campo(0).paraMoeda(), Moeda::deCentavos(99 * 100 / 2));
}

// A work file left by an attempt that failed does not stop the next compaction; the compacted
// copy takes the database's own name and nothing else stays behind.
TEST_F(BancoTeste, CompactarNoLugarTrocaOArquivoPeloCompactado)
{
    banco.executa("CREATE TABLE t (id INTEGER PRIMARY KEY, texto TEXT COLLATE NOCASE)");
    for (int i = 0; i < 500; ++i) banco.executa("INSERT INTO t VALUES (?, ?)", {i, QString(300, u'x')});
    banco.executa("DELETE FROM t WHERE id >= 10");
    // Taken before the call, because compactaNoLugar leaves banco closed; the file has to be
    // opened again for the last check.
    const QString arquivo = banco.caminho();
    const qint64 antes = QFileInfo(arquivo).size();
    const QString trabalho = caminho("trabalho.mdb");
    gravaArquivo(trabalho, "restos de uma tentativa anterior");

    banco.compactaNoLugar(trabalho);

    EXPECT_FALSE(banco.aberto());
    EXPECT_FALSE(QFileInfo::exists(trabalho));
    EXPECT_LT(QFileInfo(arquivo).size(), antes);
    Banco compactado = Banco::abre(arquivo);
    EXPECT_EQ(conta(compactado, "SELECT count(*) FROM t"), 10);
}

TEST_F(BancoTeste, BlobsVoltamIguaisEVazioNaoViraNulo)
{
    banco.executa("CREATE TABLE f (id INTEGER, Arquivo BLOB)");
    QByteArray binario;
    // Since 7 and 256 share no factor, the bytes run through all 256 values; i = 73 gives 511 mod
    // 256 = 255, for example.
    for (int i = 0; i < 70000; ++i) binario.append(char(i * 7 % 256));  // zeros and 0xFF included
    // Full, empty and Null: an empty blob must come back as Bytes of length zero, not as Null.
    const QList<Valor> casos{Valor(binario), Valor(QByteArray()), Valor()};
    for (int i = 0; i < casos.size(); ++i) banco.executa("INSERT INTO f VALUES (?, ?)", {i, casos[i]});

    auto rs = banco.consulta("SELECT Arquivo FROM f ORDER BY id");
    EXPECT_EQ(rs.campo(0).tipo(), Valor::Tipo::Bytes);
    EXPECT_EQ(rs.campo(0).paraBytes(), binario);
    rs.proximo();
    EXPECT_EQ(rs.campo(0).tipo(), Valor::Tipo::Bytes);
    EXPECT_TRUE(rs.campo(0).paraBytes().isEmpty());
    rs.proximo();
    EXPECT_TRUE(rs.campo(0).ehNulo());
}

TEST_F(BancoTeste, InsereOuIgnoraPulaSoALinhaQueQuebraAChave)
{
    banco.executa("CREATE TABLE destino (Codigo INTEGER, Nome TEXT COLLATE NOCASE, PRIMARY KEY (Codigo))");
    banco.executa("CREATE TABLE origem (Codigo INTEGER, Nome TEXT COLLATE NOCASE)");
    banco.executa("INSERT INTO destino VALUES (2, 'já existia')");
    for (int i = 1; i <= 3; ++i) banco.executa("INSERT INTO origem VALUES (?, ?)", {i, QString("novo %1").arg(i)});

    // Without the explicit call the key violation fails the whole statement.
    const auto e = capturaErro([&] { banco.executa("INSERT INTO destino SELECT * FROM origem"); });
    EXPECT_EQ(e.numero(), SQLITE_CONSTRAINT_PRIMARYKEY);
    // Row 1 has no clash, yet it is absent: the failed statement is undone as a whole.
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM destino"), 1);

    // Leading spaces and lower case are accepted. Of the three source rows, 1 and 3 go in and 2 is
    // skipped, so the result is 2 and the old name stays.
    EXPECT_EQ(banco.insereOuIgnora("  insert into destino SELECT * FROM origem"), 2);
    auto rs = banco.consulta("SELECT Codigo, Nome FROM destino ORDER BY Codigo");
    QStringList linhas;
    for (; !rs.eof(); rs.proximo()) linhas << rs.campo(0).paraTexto() + "=" + rs.campo(1).paraTexto();
    EXPECT_EQ(linhas, QStringList({"1=novo 1", "2=já existia", "3=novo 3"}));

    // An UPDATE is refused before it runs, as the count below confirms.
    EXPECT_EQ(capturaErro([&] { banco.insereOuIgnora("UPDATE destino SET Nome = 'x'"); }).numero(), ErroBanco::UsoInvalido);
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM destino WHERE Nome = 'x'"), 0);
}

TEST_F(BancoTeste, ColunasSaoAsDaTabelaDoBancoPrincipalEmOrdem)
{
    // Declared out of alphabetical order, so the result can only match if it follows the
    // declaration.
    banco.executa("CREATE TABLE t (b TEXT, a INTEGER, c CURRENCY)");
    EXPECT_EQ(banco.colunas("t"), QStringList({"b", "a", "c"}));
    EXPECT_EQ(banco.colunas("T"), QStringList({"b", "a", "c"}));
    // An unknown table yields an empty list rather than an error, so a caller must check for it.
    EXPECT_TRUE(banco.colunas("nao_existe").isEmpty());
}

TEST_F(BancoTeste, ValoresSoPorParametroEUmaInstrucaoPorChamada)
{
    banco.executa("CREATE TABLE p (Nome TEXT COLLATE NOCASE)");
    // Holds both kinds of quote and a statement of its own; bound as a value, it is stored
    // character for character.
    const QString nome = "D'Ávila\"; DROP TABLE p; --";
    banco.executa("INSERT INTO p VALUES (?)", {nome});
    EXPECT_EQ(banco.consulta("SELECT Nome FROM p").campo(0).paraTexto(), nome);

    struct Caso {
        const char* sql;
        QList<Valor> valores;
        int numero;
    };
    // Too few and too many values, a second statement, nothing but spaces, and a syntax error,
    // which alone carries SQLite's own number.
    const Caso casos[] = {
        {"INSERT INTO p VALUES (?)", {}, ErroBanco::ParametrosIncorretos},
        {"INSERT INTO p VALUES (?)", {"a", "b"}, ErroBanco::ParametrosIncorretos},
        {"DELETE FROM p; DROP TABLE p", {}, ErroBanco::TextoAposInstrucao},
        {"   ", {}, ErroBanco::UsoInvalido},
        {"SELEC * FROM p", {}, SQLITE_ERROR},
    };
    for (const Caso& c : casos) {
        const auto e = capturaErro([&] { banco.executa(c.sql, c.valores); });
        EXPECT_EQ(e.numero(), c.numero) << c.sql;
        EXPECT_FALSE(e.descricao().isEmpty()) << c.sql;
    }
    // The DELETE before the semicolon would have emptied p, so the one remaining row shows that
    // text after a statement is noticed before anything executes.
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM p"), 1);  // nothing ran
}

TEST_F(BancoTeste, ExecutaDevolveLinhasAlteradasEUltimoId)
{
    banco.executa("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, x INTEGER)");
    EXPECT_EQ(banco.executa("INSERT INTO t (x) VALUES (?)", {5}), 1);
    EXPECT_EQ(banco.executa("INSERT INTO t (x) VALUES (?)", {6}), 1);
    // AUTOINCREMENT counts from 1 in a new table, so the second insert gets 2.
    EXPECT_EQ(banco.ultimoId(), 2);
    EXPECT_EQ(banco.executa("UPDATE t SET x = x + 1"), 2);
    EXPECT_EQ(banco.executa("DELETE FROM t WHERE x > 100"), 0);
    EXPECT_EQ(banco.executa("CREATE INDEX ix ON t (x)"), 0);  // not the previous statement's count
}

TEST_F(BancoTeste, RecordsetTipaPelaDeclaracaoDaColunaEExpressoesPeloArmazenamento)
{
    banco.executa("CREATE TABLE r (Valor CURRENCY, Data DATE, Quando DATETIME, Ativo BOOLEAN, Qtd INTEGER, "
                  "Taxa DOUBLE, Nome TEXT COLLATE NOCASE)");
    const QDate data(2012, 2, 29);
    const QDateTime quando(QDate(2012, 3, 1), QTime(13, 45, 6));
    banco.executa("INSERT INTO r VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {*Moeda::deTexto(u"1.234,56"), data, quando, true, 7, Valor(0.25), "Prefeitura"});

    // What is stored: money in ten-thousandths, dates as ISO text, booleans 0/1.
    auto bruto = banco.consulta("SELECT quote(Valor), quote(Data), quote(Quando), quote(Ativo) FROM r");
    // 12345600 is 1234.56 times 10000; quote() returns the stored value as an SQL literal, past
    // the conversion by declared type.
    EXPECT_EQ(bruto.campo(0).paraTexto(), "12345600");
    EXPECT_EQ(bruto.campo(1).paraTexto(), "'2012-02-29'");
    EXPECT_EQ(bruto.campo(2).paraTexto(), "'2012-03-01 13:45:06'");
    EXPECT_EQ(bruto.campo(3).paraTexto(), "1");

    auto rs = banco.consulta("SELECT * FROM r");
    EXPECT_EQ(rs.numeroCampos(), 7);
    EXPECT_EQ(rs.nomeCampo(1), "Data");
    // Fields are found by name without case, and the declared column type decides the kind of
    // Valor.
    EXPECT_EQ(rs.campo("VALOR"), Valor(*Moeda::deTexto(u"1.234,56")));
    EXPECT_EQ(rs.campo("data"), Valor(data));
    EXPECT_EQ(rs.campo("Quando"), Valor(quando));
    EXPECT_EQ(rs.campo("Ativo"), Valor(true));
    EXPECT_EQ(rs.campo("Qtd"), Valor(7));
    EXPECT_EQ(rs.campo("Taxa"), Valor(0.25));
    EXPECT_EQ(rs.campo("Nome"), Valor("Prefeitura"));

    // Expressions carry no declared type: callers convert.
    auto ex = banco.consulta("SELECT MAX(Data) AS d, SUM(Valor) AS s, Nome || '-' || Qtd AS n FROM r");
    EXPECT_EQ(ex.campo("d").tipo(), Valor::Tipo::Texto);
    EXPECT_EQ(ex.campo("d").paraData(), data);
    EXPECT_EQ(ex.campo("s").tipo(), Valor::Tipo::Inteiro);
    // The sum comes back as a bare integer; paraMoeda takes it as ten-thousandths, so 12345600 is
    // 1.234,56 again.
    EXPECT_EQ(ex.campo("s").paraMoeda(), *Moeda::deTexto(u"1.234,56"));
    EXPECT_EQ(ex.campo("n").paraTexto(), "Prefeitura-7");

    // Bound dates compare in calendar order.
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM r WHERE Data BETWEEN ? AND ?", {QDate(2012, 2, 1), QDate(2012, 12, 31)}), 1);
}

TEST_F(BancoTeste, RecordsetCursorECamposErrados)
{
    banco.executa("CREATE TABLE t (a INTEGER, b TEXT)");
    for (int i = 1; i <= 3; ++i) banco.executa("INSERT INTO t VALUES (?, ?)", {i, QString::number(i)});
    auto rs = banco.consulta("SELECT a, b FROM t ORDER BY a");
    EXPECT_EQ(rs.contaRegistros(), 3);
    qint64 soma = 0;
    // contaRegistros has left the cursor on the first row, or the sum 1 + 2 + 3 would fall short
    // of 6.
    for (; !rs.eof(); rs.proximo()) soma += rs.campo("A").paraInteiro();
    EXPECT_EQ(soma, 6);
    // After the last row there is no current record: both reading a field and moving on are
    // errors, so loops must test eof first.
    EXPECT_EQ(capturaErro([&] { rs.campo(0); }).numero(), ErroBanco::SemRegistroAtual);
    EXPECT_EQ(capturaErro([&] { rs.proximo(); }).numero(), ErroBanco::SemRegistroAtual);

    auto vazio = banco.consulta("SELECT a, b FROM t WHERE a > 10");
    EXPECT_TRUE(vazio.eof());
    EXPECT_EQ(vazio.contaRegistros(), 0);
    // The column count is known even without rows.
    EXPECT_EQ(vazio.numeroCampos(), 2);
    auto um = banco.consulta("SELECT a FROM t");
    EXPECT_EQ(capturaErro([&] { um.campo("c"); }).numero(), ErroBanco::ItemNaoEncontrado);
    // Positions start at 0, so 1 is already beyond a one-column result.
    EXPECT_EQ(capturaErro([&] { um.campo(1); }).numero(), ErroBanco::ItemNaoEncontrado);
}

TEST_F(BancoTeste, FecharValeParaTodasAsCopias)
{
    // The copy shares the connection instead of opening another, so closing one closes both.
    Banco copia = banco;
    banco.fecha();
    EXPECT_FALSE(copia.aberto());
    EXPECT_EQ(capturaErro([&] { copia.executa("SELECT 1"); }).numero(), ErroBanco::BancoFechado);
    EXPECT_EQ(capturaErro([] { Banco().consulta("SELECT 1"); }).numero(), ErroBanco::BancoFechado);
}

}  // namespace

// A number written into a CURRENCY column would be read back as ten-thousandths (12.5 as
// 0,00125), text would not be an amount at all: such a column takes only money, in every form of
// INSERT and UPDATE that hands it a "?", and nothing of the statement runs.
TEST_F(BancoTeste, ColunaMonetariaSoAceitaMoeda)
{
    banco.executa("CREATE TABLE m (Codigo TEXT, Quantidade INTEGER, Valor CURRENCY, PRIMARY KEY (Codigo))");
    // The rule concerns bound values: a literal 10000 is taken as it stands, meaning 1,00.
    banco.executa("INSERT INTO m VALUES ('a', 1, 10000)");
    Banco::cria(caminho("outro.db")).executa("CREATE TABLE m2 (Valor CURRENCY)");
    banco.anexa(caminho("outro.db"), "outro");
    const Moeda dez = *Moeda::deTexto(u"10");
    struct Caso {
        const char* sql;
        QList<Valor> valores;
    };
    // Refused whatever the spelling: with or without a column list, several rows, names in quotes,
    // brackets or backticks, different positions of the parameter, and an attached database. In
    // the two-row insert the first amount is money, but the 7 in the second refuses both rows.
    const Caso recusados[] = {
        {"INSERT INTO m (Codigo, Quantidade, Valor) VALUES (?, ?, ?)", {"b", 2, Valor(12.5)}},
        {"INSERT INTO m (Codigo, Valor) VALUES (?, ?)", {"b", 125000}},
        {"INSERT INTO m (Codigo, Valor) VALUES (?, ?)", {"b", "1.234,56"}},
        {"INSERT INTO m VALUES (?, ?, ?)", {"b", 2, 125000}},
        {"INSERT OR IGNORE INTO \"m\" ([Codigo], `Valor`) VALUES (?, ?), (?, ?)", {"b", dez, "c", 7}},
        {"UPDATE m SET Valor = ?, Quantidade = ? WHERE Codigo = ?", {Valor(1.5), 3, "a"}},
        {"UPDATE m SET Quantidade = Quantidade + 1, valor = ? WHERE Codigo = ?", {true, "a"}},
        {"INSERT INTO outro.m2 (Valor) VALUES (?)", {3}},
    };
    for (const Caso& c : recusados) {
        const auto e = capturaErro([&] { banco.executa(QString::fromUtf8(c.sql), c.valores); });
        EXPECT_EQ(e.numero(), ErroBanco::ConversaoInvalida) << c.sql;
        EXPECT_TRUE(e.descricao().contains("guarda dinheiro")) << e.descricao().toStdString();
    }
    EXPECT_EQ(conta(banco, "SELECT COUNT(*) FROM m"), 1);
    EXPECT_EQ(banco.consulta("SELECT Valor, Quantidade FROM m").campo(0).paraMoeda(), *Moeda::deTexto(u"1"));

    // Money and Null go in; other columns and values inside expressions or conditions are not
    // this rule's business.
    const Caso aceitos[] = {
        {"INSERT INTO m (Codigo, Quantidade, Valor) VALUES (?, ?, ?)", {"b", 2, dez}},
        {"INSERT INTO m (Codigo, Valor) VALUES (?, ?)", {"c", Valor()}},
        {"UPDATE m SET Valor = ? WHERE Quantidade = ?", {dez, 1}},
        {"UPDATE m SET Valor = Valor * ? WHERE Codigo = ?", {2, "a"}},
        {"INSERT INTO m (Codigo, Valor) SELECT ? || Codigo, Valor FROM m WHERE Codigo = ?", {"x", "a"}},
        {"INSERT INTO outro.m2 (Valor) VALUES (?)", {dez}},
    };
    // These run in order on the same rows: the first UPDATE matches only a, whose Quantidade is 1,
    // and makes it 10,00; the next doubles it, since 2 is a factor inside an expression and not an
    // amount. Hence the 20 below.
    for (const Caso& c : aceitos) EXPECT_NO_THROW(banco.executa(QString::fromUtf8(c.sql), c.valores)) << c.sql;
    EXPECT_EQ(banco.consulta("SELECT Valor FROM m WHERE Codigo = 'a'").campo(0).paraMoeda(), *Moeda::deTexto(u"20"));
}

TEST_F(BancoTeste, VigiaParaUmaConsultaSemFimEAConexaoSegueUsavel)
{
    // The recursion has no stopping condition, so without a watch this query would never return.
    const QString semFim = "WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) SELECT max(x) FROM r";
    struct Caso {
        const char* nome;
        std::function<void()> roda;
    };
    // The first two cases never yield a row, as the maximum is never reached, while the last
    // yields one after another.
    const QList<Caso> casos{
        {"consulta", [&] { banco.consulta(semFim); }},
        {"percorre", [&] { banco.percorre(semFim, {}, [](const LinhaConsulta&) {}); }},
        // Rows keep coming: the statement is stopped between them too.
        {"linhas sem fim", [&] {
             banco.percorre("WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) SELECT x FROM r", {},
                            [](const LinhaConsulta&) {});
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        int perguntas = 0;
        {
            // The callback answers yes at calls 1 and 2 and no at call 3, which stops the
            // statement and ends the questions.
            VigiaExecucao vigia(banco, [&] { return ++perguntas < 3; });
            EXPECT_EQ(capturaErro(c.roda).numero() & 0xff, SQLITE_INTERRUPT);
            EXPECT_TRUE(vigia.interrompeu());
            EXPECT_EQ(perguntas, 3);
            // While the guard lives, a statement begun after the stop is stopped as well.
            EXPECT_EQ(capturaErro(c.roda).numero() & 0xff, SQLITE_INTERRUPT);
            EXPECT_EQ(perguntas, 3) << "depois de parar, não pergunta de novo";
        }
        // The watch ended with the block above, so an ordinary query of 5000 steps runs to its
        // end.
        EXPECT_EQ(conta(banco, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) SELECT count(*) FROM n"),
                  5000);
    }
    // A guard that always goes on changes nothing, and one that throws stops like a "no".
    {
        VigiaExecucao vigia(banco, [] { return true; });
        EXPECT_EQ(conta(banco, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) SELECT count(*) FROM n"),
                  200000);
        EXPECT_FALSE(vigia.interrompeu());
    }
    {
        // An exception must not pass through SQLite's C code, so it is turned into a stop and the
        // caller sees an ErroBanco with the interrupt number.
        VigiaExecucao vigia(banco, []() -> bool { throw std::runtime_error("falhou"); });
        EXPECT_EQ(capturaErro([&] { banco.consulta(semFim); }).numero() & 0xff, SQLITE_INTERRUPT);
        EXPECT_TRUE(vigia.interrompeu());
    }
}

// Only an explicit Valor(double) is a real: a double never becomes a Valor (nor a bool) on the way.
static_assert(!std::is_convertible_v<double, Valor>);
static_assert(!std::is_convertible_v<float, Valor>);
// Valor(0.25) compiles only because the constructor can be called explicitly.
static_assert(std::is_constructible_v<Valor, double>);
// These conversions are what let value lists such as {i, dezCentavos} be written without naming
// Valor.
static_assert(std::is_convertible_v<bool, Valor> && std::is_convertible_v<int, Valor> && std::is_convertible_v<Moeda, Valor>);

namespace {
// A name read from a database's schema is only ever a name in SQL: quoted, it selects the column
// it names whatever characters it holds, and a list checked against the expected names refuses
// the others (a double-quoted name matching no column would otherwise be read as a text).
TEST_F(BancoTeste, NomeLidoDoEsquemaEntraNoSqlComoNome)
{
    // The name closes a quoted identifier and a parenthesis, then carries a statement of its own;
    // Identificador must quote it so that it stays a name.
    const QString malicioso = QStringLiteral("x\"); DROP TABLE t; --");
    banco.executa("CREATE TABLE t (a INTEGER, " + Identificador(malicioso) + " TEXT, \"b c\" TEXT)");
    banco.executa("INSERT INTO t VALUES (1, 'dois', 'três')");
    const QStringList colunas = banco.colunas(QStringLiteral("t"));
    ASSERT_EQ(colunas, (QStringList{"a", malicioso, "b c"}));
    auto rs = banco.consulta("SELECT " + Identificadores(colunas) + " FROM t");
    EXPECT_EQ(rs.campo(1).paraTexto(), QStringLiteral("dois"));
    EXPECT_EQ(rs.campo(2).paraTexto(), QStringLiteral("três"));
    EXPECT_EQ(banco.colunas(QStringLiteral("t")).size(), 3);  // nothing dropped

    // With false, unexpected columns are left out, and A comes back as a, the spelling in the
    // database.
    EXPECT_EQ(NomesEsperados(colunas, {"A", "b c"}, "t", false), (QStringList{"a", "b c"}));
    try {
        // With true, a column outside the list is an error; the failure line below is reached only
        // if nothing is thrown.
        NomesEsperados(colunas, {"a", "b c"}, "t", true);
        ADD_FAILURE() << "um nome fora dos esperados passou";
    } catch (const ErroBanco& ex) {
        EXPECT_EQ(ex.descricao(), QStringLiteral("A coluna \"%1\" da tabela t não é uma das que a cópia espera.").arg(malicioso));
    }
}
}  // namespace
