/*
 * Exercises AtualizaEsquema, which brings a database up to a version described by a folder of SQL
 * files and a folder of TSV reference files, and leArquivoTsv, which reads such a reference file.
 * The fixture writes one pair of folders per version, applies it to a single database and compares
 * table contents as joined text. The central tests apply version 1, change data as a user would,
 * then apply version 2 and look at what was added, replaced or kept. Failing updates must leave
 * the database as it was and name what is at fault.
 */
#include "Auxiliar.h"

#include "platform/db/ArquivoTsv.h"
#include "platform/db/AtualizaEsquema.h"

#include <sqlite3.h>

using namespace plataforma::db;
using namespace teste_db;

namespace {

// Schema of an older program version, and of the current one (a new column in tabA, a new
// table tabB, a new index).
const QByteArray esquemaAntigo = R"(
CREATE TABLE tabA (Codigo TEXT COLLATE NOCASE NOT NULL, Nome TEXT COLLATE NOCASE, PRIMARY KEY (Codigo));
CREATE TABLE tabCampos (Campo TEXT COLLATE NOCASE NOT NULL, Descricao TEXT COLLATE NOCASE, PRIMARY KEY (Campo));
CREATE TABLE tabGrupos (Codigo TEXT COLLATE NOCASE NOT NULL, Descricao TEXT COLLATE NOCASE, PRIMARY KEY (Codigo));
)";
// Built on esquemaAntigo, which is defined above and so already initialised. It adds tabB and
// ixANome; the test that needs new tabA columns inserts them by text replacement.
const QByteArray esquemaNovo = esquemaAntigo + R"(
-- a comment between statements
CREATE TABLE tabB (Bim TEXT COLLATE NOCASE, Valor CURRENCY, Data DATE, Ativo BOOLEAN, Qtd INTEGER,
                   Taxa DOUBLE, Obs TEXT COLLATE NOCASE);
CREATE INDEX ixANome ON tabA (Nome);
)";

// Adds versioned schema and reference folders to the temporary database of ComBanco; they go away
// with the temporary folder after each test.
class AtualizaEsquemaTeste : public ComBanco {
protected:
    QString esquema(const QString& versao) const { return caminho("esquema-" + versao); }
    QString referencia(const QString& versao) const { return caminho("referencia-" + versao); }

    // A file directly in the reference folder replaces its table at an update, while one under
    // inicial seeds a new table and later leaves the user's rows alone. Calling this again for a
    // version overwrites these three files but leaves others in the folders.
    void preparaVersao(const QString& versao, const QByteArray& sql, const QByteArray& campos, const QByteArray& grupos)
    {
        gravaArquivo(esquema(versao) + "/00_nucleo.sql", sql);
        gravaArquivo(referencia(versao) + "/tabCampos.tsv", campos);
        gravaArquivo(referencia(versao) + "/inicial/tabGrupos.tsv", grupos);
    }

    AtualizaEsquema::Resultado aplica(const QString& versao)
    {
        return AtualizaEsquema(esquema(versao), referencia(versao)).aplica(banco);
    }

    // Turns each row into its fields joined by a bar. Null becomes the word NULL, so it stays
    // distinct from an empty text, but a text holding that word looks the same.
    QStringList linhas(const QString& sql)
    {
        QStringList r;
        for (auto rs = banco.consulta(sql); !rs.eof(); rs.proximo()) {
            QStringList campos;
            for (int i = 0; i < rs.numeroCampos(); ++i) campos << (rs.campo(i).ehNulo() ? "NULL" : rs.campo(i).paraTexto());
            r << campos.join('|');
        }
        return r;
    }

    QStringList tabelas() { return linhas("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"); }
};

TEST_F(AtualizaEsquemaTeste, BancoAntigoGanhaTabelaEColunaNovasEGuardaSuasLinhas)
{
    preparaVersao("1", esquemaAntigo, "Campo\tDescricao\n1\tReceita\n", "Codigo\tDescricao\n01\tADMINISTRADORES\n");
    aplica("1");
    banco.executa("INSERT INTO tabA VALUES (?, ?)", {"P001", "Prefeitura"});

    // The current schema declares tabA with one more column.
    QByteArray novo = esquemaNovo;
    // The searched text, with PRIMARY KEY (Codigo) right after Nome, occurs only in tabA, so no
    // other table changes.
    novo.replace("Nome TEXT COLLATE NOCASE, PRIMARY KEY (Codigo)",
                 "Nome TEXT COLLATE NOCASE, Sigla TEXT COLLATE NOCASE, Limite CURRENCY DEFAULT 0 NOT NULL, "
                 "PRIMARY KEY (Codigo)");
    preparaVersao("2", novo, "Campo\tDescricao\n1\tReceita\n", "Codigo\tDescricao\n01\tADMINISTRADORES\n");
    const auto r = aplica("2");

    EXPECT_EQ(r.tabelasCriadas, QStringList({"tabB"}));
    EXPECT_EQ(r.colunasAcrescentadas, QStringList({"tabA.Sigla", "tabA.Limite"}));
    EXPECT_EQ(r.indicesCriados, QStringList({"ixANome"}));
    // The existing row gets NULL for Sigla and the declared default 0 for Limite; SQLite refuses
    // to add a NOT NULL column without a non-null default.
    EXPECT_EQ(linhas("SELECT Codigo, Nome, Sigla, Limite FROM tabA"), QStringList({"P001|Prefeitura|NULL|0"}));
    // The added column keeps its declared type and collation.
    banco.executa("UPDATE tabA SET Sigla = 'PMX'");
    // Stored as PMX and sought as pmx: one match shows that the NOCASE collation came along.
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM tabA WHERE Sigla = 'pmx'"), 1);
    EXPECT_EQ(banco.consulta("SELECT Limite FROM tabA").campo(0).tipo(), Valor::Tipo::Moeda);

    // Running it again changes nothing more.
    const auto deNovo = aplica("2");
    EXPECT_TRUE(deNovo.tabelasCriadas.isEmpty());
    EXPECT_TRUE(deNovo.colunasAcrescentadas.isEmpty());
    EXPECT_TRUE(deNovo.indicesCriados.isEmpty());
    EXPECT_EQ(banco.consulta("PRAGMA integrity_check").campo(0).paraTexto(), "ok");
}

TEST_F(AtualizaEsquemaTeste, TabelaDeReferenciaEhSubstituidaEASemeadaNaoEhTocada)
{
    preparaVersao("1", esquemaAntigo, "Campo\tDescricao\n1\tReceita\n2\tDespesa\n",
                  "Codigo\tDescricao\n01\tADMINISTRADORES\n02\tDIGITADORES\n");
    const auto r1 = aplica("1");
    EXPECT_EQ(r1.tabelasSemeadas, QStringList({"tabGrupos"}));
    EXPECT_EQ(linhas("SELECT * FROM tabGrupos ORDER BY Codigo"), QStringList({"01|ADMINISTRADORES", "02|DIGITADORES"}));

    // The user works: changes the seeded rows and touches the catalogue.
    banco.executa("UPDATE tabGrupos SET Descricao = 'GESTORES' WHERE Codigo = '01'");
    banco.executa("DELETE FROM tabGrupos WHERE Codigo = '02'");
    banco.executa("INSERT INTO tabCampos VALUES ('99', 'linha do usuário')");

    preparaVersao("2", esquemaAntigo, "Campo\tDescricao\n1\tReceita Corrente\n3\tResultado\n",
                  "Codigo\tDescricao\n01\tADMINISTRADORES\n02\tDIGITADORES\n");
    const auto r2 = aplica("2");
    EXPECT_EQ(r2.tabelasSubstituidas, QStringList({"tabCampos"}));
    // tabGrupos still has a row, so it is not seeded again: the user's renamed 01 stays and the
    // deleted 02 does not return.
    EXPECT_TRUE(r2.tabelasSemeadas.isEmpty());
    // The whole catalogue is replaced, so the user's row 99 and the dropped row 2 both disappear.
    EXPECT_EQ(linhas("SELECT * FROM tabCampos ORDER BY Campo"), QStringList({"1|Receita Corrente", "3|Resultado"}));
    EXPECT_EQ(linhas("SELECT * FROM tabGrupos ORDER BY Codigo"), QStringList({"01|GESTORES"}));
}

TEST_F(AtualizaEsquemaTeste, ValoresDoArquivoSeguemOTipoDaColuna)
{
    gravaArquivo(esquema("1") + "/00.sql", esquemaNovo);
    // Amounts use a decimal point and dates the ISO form. A \N field is Null, an empty field is an
    // empty text, and escapes stand for tab, backslash and line break.
    gravaArquivo(referencia("1") + "/tabB.tsv",
                 "Bim\tValor\tData\tAtivo\tQtd\tTaxa\tObs\r\n"
                 "201201\t1234.56\t2012-01-31\t1\t7\t0.25\tcom\\ttab, \\\\ e\\nduas linhas\r\n"
                 "201202\t-0.0001\t\\N\t0\t\\N\t\\N\t\\N\r\n"
                 "201203\t99999999999.99\t2012-02-29\t0\t0\t1e3\t\r\n");
    aplica("1");
    // quote() shows the stored form: 1234.56 becomes 12345600 ten-thousandths, -0.0001 becomes -1
    // and 1e3 in the DOUBLE column becomes 1000.0.
    EXPECT_EQ(linhas("SELECT Bim, quote(Valor), quote(Data), quote(Ativo), quote(Qtd), quote(Taxa), quote(Obs) FROM tabB ORDER BY Bim"),
              QStringList({"201201|12345600|'2012-01-31'|1|7|0.25|'com\ttab, \\ e\nduas linhas'",
                           "201202|-1|NULL|0|NULL|NULL|NULL",
                           "201203|999999999999900|'2012-02-29'|0|0|1000.0|''"}));
    EXPECT_EQ(banco.consulta("SELECT Valor FROM tabB WHERE Bim = '201203'").campo(0).paraMoeda().formatado(),
              "99.999.999.999,99");
}

TEST_F(AtualizaEsquemaTeste, LinhaMalFormadaEhErroComArquivoELinhaEOBancoFicaComoEstava)
{
    preparaVersao("1", esquemaAntigo, "Campo\tDescricao\n1\tReceita\n", "Codigo\tDescricao\n01\tADMINISTRADORES\n");
    aplica("1");
    banco.executa("INSERT INTO tabA VALUES ('P001', 'Prefeitura')");
    const QStringList antes = tabelas();

    struct Caso {
        const char* arquivo;  // under the version-2 reference folder
        QByteArray conteudo;
        int linha;
        int numero;
    };
    // The tabCampos cases are a field too many, one too few, an unknown escape, a backslash at the
    // end, bytes that are not UTF-8, a repeated key and an unknown column. The tabB cases break
    // the column's type: comma decimals, a date that is not ISO, a word for a boolean, a fraction
    // for an integer.
    const Caso casos[] = {
        {"tabCampos.tsv", "Campo\tDescricao\n1\tReceita\n2\tDespesa\tsobra\n", 3, ErroBanco::FormatoInvalido},
        {"tabCampos.tsv", "Campo\tDescricao\n1\tReceita\n2\n", 3, ErroBanco::FormatoInvalido},
        {"tabCampos.tsv", "Campo\tDescricao\n1\tRec\\eita\n", 2, ErroBanco::FormatoInvalido},
        {"tabCampos.tsv", "Campo\tDescricao\n1\tReceita\\\n", 2, ErroBanco::FormatoInvalido},
        {"tabCampos.tsv", "Campo\tDescricao\n1\tReceita\n\xff\xfe\tx\n", 3, ErroBanco::FormatoInvalido},
        {"tabCampos.tsv", "Campo\tDescricao\n1\tReceita\n1\tRepetida\n", 3, SQLITE_CONSTRAINT_PRIMARYKEY},
        {"tabCampos.tsv", "Campo\tNaoExiste\n1\tReceita\n", 1, ErroBanco::FormatoInvalido},
        {"tabB.tsv", "Bim\tValor\n201201\t1.234,56\n", 2, ErroBanco::FormatoInvalido},
        {"tabB.tsv", "Bim\tData\n201201\t2012-01-01\n201202\t31/01/2012\n", 3, ErroBanco::FormatoInvalido},
        {"tabB.tsv", "Bim\tAtivo\n201201\tsim\n", 2, ErroBanco::FormatoInvalido},
        {"tabB.tsv", "Bim\tQtd\n201201\t1.5\n", 2, ErroBanco::FormatoInvalido},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conteudo.toStdString());
        // Clears the previous case's file; a bad tabB.tsv left behind could fail a later case for
        // the wrong reason.
        QDir(referencia("2")).removeRecursively();
        preparaVersao("2", esquemaNovo, "Campo\tDescricao\n1\tNova\n", "Codigo\tDescricao\n01\tADMINISTRADORES\n");
        // Written after preparaVersao so that a bad tabCampos.tsv takes the place of the good one.
        // In the tabB cases the good one stays, so finding the old Receita row below shows that
        // none of its replacement survived.
        gravaArquivo(referencia("2") + "/" + c.arquivo, c.conteudo);

        const auto e = capturaErro([&] { aplica("2"); });
        EXPECT_EQ(e.numero(), c.numero);
        EXPECT_TRUE(e.descricao().contains(QString("%1/%2, linha %3:").arg(referencia("2"), c.arquivo).arg(c.linha)))
            << e.descricao().toStdString();
        // Nothing of the update stayed: no new table, no new index, the old rows.
        EXPECT_EQ(tabelas(), antes);
        EXPECT_EQ(conta(banco, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'ixANome'"), 0);
        EXPECT_EQ(linhas("SELECT * FROM tabCampos"), QStringList({"1|Receita"}));
        EXPECT_EQ(linhas("SELECT * FROM tabA"), QStringList({"P001|Prefeitura"}));
    }
}

TEST_F(AtualizaEsquemaTeste, ErrosDeEsquemaNomeiamOArquivo)
{
    struct Caso {
        QByteArray sql;
        const char* trecho;
    };
    // Each text starts with a valid CREATE TABLE, so an empty database afterwards shows that
    // statements before the faulty one are not kept. The second text is valid SQL, yet its view is
    // refused by name.
    const Caso casos[] = {
        {"CREATE TABLE ok (x INTEGER);\nCREATE TABEL ruim (x INTEGER);", "syntax error"},
        {"CREATE TABLE t (x INTEGER);\nCREATE VIEW v AS SELECT x FROM t;", "\"v\""},
    };
    for (const Caso& c : casos) {
        QDir(esquema("1")).removeRecursively();
        gravaArquivo(esquema("1") + "/10_area.sql", c.sql);
        QDir().mkpath(referencia("1"));
        const auto e = capturaErro([&] { aplica("1"); });
        EXPECT_TRUE(e.descricao().contains(esquema("1"))) << e.descricao().toStdString();
        EXPECT_TRUE(e.descricao().contains(c.trecho)) << e.descricao().toStdString();
        EXPECT_TRUE(tabelas().isEmpty());
    }

    // A reference file for a table the schema does not have.
    QDir(esquema("1")).removeRecursively();
    gravaArquivo(esquema("1") + "/00.sql", esquemaAntigo);
    gravaArquivo(referencia("1") + "/tabInexistente.tsv", "a\n1\n");
    const auto e = capturaErro([&] { aplica("1"); });
    EXPECT_TRUE(e.descricao().contains("tabInexistente.tsv")) << e.descricao().toStdString();
    EXPECT_TRUE(tabelas().isEmpty());
}

TEST_F(AtualizaEsquemaTeste, ColunaNovaNaChavePrimariaEhRecusada)
{
    gravaArquivo(esquema("1") + "/00.sql", "CREATE TABLE t (a INTEGER, PRIMARY KEY (a));");
    QDir().mkpath(referencia("1"));
    aplica("1");
    // b joins the primary key of an existing table, which SQLite's ALTER TABLE cannot do; the
    // update must fail naming t.b and leave t with a alone.
    gravaArquivo(esquema("2") + "/00.sql", "CREATE TABLE t (a INTEGER, b INTEGER, PRIMARY KEY (a, b));");
    QDir().mkpath(referencia("2"));
    const auto e = capturaErro([&] { aplica("2"); });
    EXPECT_TRUE(e.descricao().contains("t.b")) << e.descricao().toStdString();
    EXPECT_EQ(linhas("SELECT name FROM pragma_table_info('t')"), QStringList({"a"}));
}

TEST_F(AtualizaEsquemaTeste, EsquemaVazioDaUmBancoValido)
{
    QDir().mkpath(esquema("vazio"));
    QDir().mkpath(referencia("vazio"));
    const auto r = aplica("vazio");
    EXPECT_TRUE(r.tabelasCriadas.isEmpty());
    // Closing first makes the check read the file anew instead of through the open connection.
    banco.fecha();
    Banco reaberto = Banco::abre(caminho("teste.db"));
    EXPECT_EQ(reaberto.consulta("PRAGMA integrity_check").campo(0).paraTexto(), "ok");
}

TEST(ArquivoTsv, LeCabecalhoNulosEscapesEFinaisDeLinha)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("t.tsv");
    // The BOM is a separate literal because a is a hexadecimal digit and would be taken into the
    // last \x escape. Line ends are mixed, CRLF then LF, and neither may end up in a field.
    gravaArquivo(arquivo, "\xEF\xBB\xBF" "a\tb\r\nx\\ty\t\\N\n\t\\\\N\n");
    const ArquivoTsv t = leArquivoTsv(arquivo);
    EXPECT_EQ(t.colunas, QStringList({"a", "b"}));
    ASSERT_EQ(t.linhas.size(), 2);
    EXPECT_EQ(t.linhas[0].numero, 2);
    EXPECT_EQ(t.linhas[0].campos[0], QString("x\ty"));
    EXPECT_FALSE(t.linhas[0].campos[1].has_value());
    EXPECT_EQ(t.linhas[1].campos[0], QString(""));
    EXPECT_EQ(t.linhas[1].campos[1], QString("\\N"));  // an escaped backslash, not Null

    // Column names are compared without case, so a and A count as a repeated column.
    gravaArquivo(arquivo, "a\tA\n");
    EXPECT_EQ(capturaErro([&] { leArquivoTsv(arquivo); }).numero(), ErroBanco::FormatoInvalido);
    gravaArquivo(arquivo, "");
    EXPECT_EQ(capturaErro([&] { leArquivoTsv(arquivo); }).numero(), ErroBanco::FormatoInvalido);
}

}  // namespace

// A database holding a selection of another one's tables is made from that one's schema.
TEST_F(AtualizaEsquemaTeste, SelecaoDeTabelasLevaSoElasESeusIndices)
{
    gravaArquivo(esquema("2") + "/00_nucleo.sql", esquemaNovo);
    gravaArquivo(referencia("2") + "/tabB.tsv", "Bim\tValor\n201201\t1.5\n");
    // The third argument limits the update to the named tables, matched without case: TABA brings
    // tabA, under the spelling of the schema.
    AtualizaEsquema(esquema("2"), referencia("2"), {"TABA", "tabB"}).aplica(banco);
    EXPECT_EQ(tabelas(), QStringList({"tabA", "tabB"}));
    // Indexes that SQLite makes by itself for a primary key have no SQL text; the filter leaves
    // them out.
    EXPECT_EQ(linhas("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"), QStringList({"ixANome"}));
    EXPECT_EQ(linhas("SELECT Bim FROM tabB"), QStringList({"201201"}));

    // One unknown name is enough to refuse the whole selection, rather than being skipped.
    const auto e = capturaErro([&] { AtualizaEsquema(esquema("2"), referencia("2"), {"tabA", "tabX"}).aplica(banco); });
    EXPECT_EQ(e.numero(), ErroBanco::FormatoInvalido);
    EXPECT_TRUE(e.descricao().contains("tabX"));
}
