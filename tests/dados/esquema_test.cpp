// The three template databases against the table lists kept beside the schema, the tables
// the statements and registers name, the submission database's layout and the keys.
#include "ModeloBancos.h"

#include "platform/db/Banco.h"
#include "platform/db/ErroBanco.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dados;
using plataforma::db::Banco;
using plataforma::db::ErroBanco;
using plataforma::db::Valor;

namespace {

// Ties one schema folder, whose tabelas.txt names the expected tables, to the staged database that
// must contain them.
struct Modelo {
    const char* esquema;  // folder under data/schema
    const char* arquivo;  // file in the program folder
};
// Both the table list test and the integrity test loop over this array, so a template added here
// is covered by the two of them. Its folder needs a non-empty tabelas.txt, or the first test stops
// at that entry.
const Modelo kModelos[] = {
    {"catalogo", "data.mdb"},
    {"orgao", "data/Tuvo.mdb"},
    {"exportacao", "data/export.mdb"},
};

// SQLite ignores letter case in table names but QSet does not, so names are folded before any
// comparison. Spellings that differ only in case merge: "tabAnexo11Movimento" and
// "tabanexo11movimento" become one entry.
QSet<QString> minusculas(const QStringList& l)
{
    QSet<QString> r;
    for (const auto& s : l) r << s.toLower();
    return r;
}

// A writable copy of the empty body database, so that tests may insert rows.
class CopiaDoModelo : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so each test starts from a fresh copy and
    // rows inserted by one never reach another. The order matters: the folder must exist before
    // the copy, and the copy must be writable before it is opened. A failed ASSERT here keeps the
    // test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(pasta_.isValid());
        caminho_ = pasta_.filePath(QStringLiteral("Tuvo.mdb"));
        ASSERT_TRUE(QFile::copy(arquivoModelo(QStringLiteral("data/Tuvo.mdb")), caminho_));
        // QFile::copy carries the source's permissions over, so a read-only template would give a
        // read-only copy and the inserts would fail.
        QFile(caminho_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        banco_ = Banco::abre(caminho_);
    }
    // Members are destroyed in reverse order of declaration, so `banco_` goes first and the folder
    // is removed last, together with the database file. Keep `pasta_` declared above `banco_`.
    QTemporaryDir pasta_;
    QString caminho_;
    Banco banco_;
};

}  // namespace

TEST(Esquema, CadaBancoModeloTemExatamenteAsTabelasDaSuaLista)
{
    for (const Modelo& m : kModelos) {
        SCOPED_TRACE(m.arquivo);
        const QStringList lista = leLista(arquivoFonte(QStringLiteral("data/schema/%1/tabelas.txt").arg(m.esquema)));
        // leLista also returns an empty list when the file can't be opened. Stopping here avoids
        // reporting each table in the database as unlisted, when the real trouble is the list.
        ASSERT_FALSE(lista.isEmpty());
        // Folding to lower case merges repeated names, so a repeat makes the set smaller than the
        // list. Two entries "Bancos" and "bancos" give sizes 2 and 1.
        EXPECT_EQ(lista.size(), minusculas(lista).size()) << "a table listed twice";
        Banco b = abreModelo(QString::fromLatin1(m.arquivo));
        const QSet<QString> noBanco = minusculas(tabelas(b));
        const QSet<QString> naLista = minusculas(lista);
        // The difference is taken in both directions, once here and once below, and joined into a
        // string compared with an empty one. A failure then prints the names of the offending
        // tables instead of just two differing counts.
        EXPECT_EQ(QStringList((naLista - noBanco).values()).join(QLatin1Char(' ')).toStdString(), "") << "listed but missing";
        EXPECT_EQ(QStringList((noBanco - naLista).values()).join(QLatin1Char(' ')).toStdString(), "") << "present but not listed";
    }
}

TEST(Esquema, IntegridadeDeCadaBancoModelo)
{
    for (const Modelo& m : kModelos) {
        SCOPED_TRACE(m.arquivo);
        Banco b = abreModelo(QString::fromLatin1(m.arquivo));
        auto rs = b.consulta(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.campo(0).paraTexto().toStdString(), "ok");
    }
}

// Every table that a statement, register, check, report or importer reads or writes, in the
// database it lives in; spellings that differ only in letter case name the same table.
TEST(Esquema, TabelasQueOProgramaUsaExistemNoBancoCerto)
{
    const QStringList catalogo = {"Orgaos", "OrgaosCad"};
    const QStringList orgao = {
        "tabChave", "tabUsuarios", "tabGrupos", "tabPermissoes", "tabMenu", "tabIndice", "tabControleMovimento",
        "tabOrgaos", "tabMensagem", "tabResponsavelInformacao", "tabResponsavelPreenchimento",
        "tabResponsavelContabilidade", "tabFonte", "tabInstitucional", "tabPrograma", "tabProjeto",
        "tabDespesaMovimento", "tabDespFuncMovimento", "tabReceitaMovimento", "tabReceitaCodigoNovo",
        "tabDespesaCategoriaEconomica", "tabDespesaGrupoDespesa", "tabDespesaModalidadeAplicacao",
        "tabDespesaElementoDespesa", "tabDespFuncFuncao", "tabDespFuncSubFuncao", "Bancos", "Cidades",
        "tabAnexo03Movimento", "tabAnexo03Campos", "tabAnexo03Temp", "tabAnexo04Movimento", "tabAnexo04Campos",
        "tabAnexo05Movimento", "tabAnexo05Campos", "tabAnexo06Movimento", "tabAnexo06Campos", "tabAnexo07Movimento",
        "tabAnexo07Poderes", "tabAnexo08Movimento", "tabAnexo08Campos", "tabAnexo09Movimento", "tabAnexo10Movimento",
        "tabAnexo10Campos", "tabAnexo11Movimento", "tabanexo11movimento", "tabAnexo11Campos", "tabAnexo11MunCampos",
        "tabAnexo11Campos_06", "tabAnexo12Movimento", "tabAnexo12Campos", "tabAnexo12CamposMun",
        "tabAnexo12EvolucaoMovimento", "tabAnexo13Movimento", "tabAnexo13ItensMovimento", "tabAnexo13Contratos",
        "tabAnexo13Aditivos", "tabAnexo13Modalidade", "tabAnexo13BaseLegal", "tabAnexo14Movimento",
        "tabAnexo14Pagamentos", "tabAnexo14Anulacoes", "tabAnexo14AnulacaoPagamento", "tabAnexo15Movimento",
        "tabAnexo16Movimento", "tabAnexo16Campos", "tabAnexo17Movimento", "tabAnexo17Campos", "tabAnexo18Movimento",
        "tabAnexo18Campos", "tabAnexo19Movimento", "tabAnexo20Movimento", "tabAnexo21Movimento", "tabAnexo21Aditivos",
        "tabAnexo21Execucao", "tabAnexo22aMovimento", "tabAnexo22aTemp", "tabAnexo22bMovimento", "tabAnexo22bCampos",
        "tabAnexo22bTemp", "tabAnexo23Obras", "tabAnexo23Contratadas", "tabAnexo23Acompanhamentos", "tabAnexo23Fotos",
        "tabAnexo23Aditivos", "tabAnexo23Movimento", "tabAnexo24Movimento", "tabAnexo25Movimento",
        "tabAnexo25PrestacaoContas", "tabAnexo25BaseLegal", "tabAnexo26Extratos", "tabAnexo27Movimento",
        "tabAnexo27Cargo", "tabAnexo27Lotacao", "tabAnexo27NivelFuncional", "tabAnexo27Pessoal",
        "tabAnexo27FormaIngresso", "tabAnexo27FormaAfastamento", "tabAnexo27TipoCargo", "tabAnexo27GrauInstrucao",
        "tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao", "tabAnexo28Veiculo", "tabAnexo28Especie",
        "tabAnexo28TipoVeiculo", "tabAnexo28MarcaModelo", "tabAnexo28Combustivel", "tabAnexo28Categoria",
        "tabAnexo29Movimento", "tabAnexo29Campos", "tabAnexo30Movimento", "tabAnexo30Campos", "tabAnexo31Movimento",
        "tabAnexo31Campos", "tabAnexo32Movimento", "tabAnexo33Movimento", "tabAnexo34Movimento", "tabAnexo34Campos",
        "tabAnexo34MovimentoProjecao", "tabAnexo35Movimento", "tabAnexo35movimento", "tabAnexo36Movimento",
        "tabAnexo37Movimento", "tabAnexo37movimento", "tabAnexo38Movimento", "tabanexo38Movimento",
        "tabAnexo39Movimento", "tabAnexo39MovimentoAtivo", "tabAnexo40LeiCriacaoCI", "tabAnexo40ConsideracaoCI",
        "tabAnexo40ResponsavelCI", "tabAnexo42UnidadeGestora", "tabAnexo42UnidadeOrcamentaria",
        "tabAnexo42ResponsavelGestor", "tabAnexo42Natureza", "tabReceitaTemp", "tabResumo", "tabProblemas",
        "tabPessoalFuncionarios", "tabPessoalCargo", "tabPessoalLotacao", "tabPessoalNivelFuncional",
        "tabPessoalMovimento"};
    const struct {
        const char* arquivo;
        // A reference to one of the two lists declared above, not a copy, so those lists have to
        // outlive `casos`.
        const QStringList& nomes;
    } casos[] = {{"data.mdb", catalogo}, {"data/Tuvo.mdb", orgao}};
    for (const auto& c : casos) {
        Banco b = abreModelo(QString::fromLatin1(c.arquivo));
        const QSet<QString> presentes = minusculas(tabelas(b));
        // Only absence is reported here. A table that is in the database but not among these names
        // passes, since CadaBancoModeloTemExatamenteAsTabelasDaSuaLista does the exact comparison.
        for (const QString& t : c.nomes) EXPECT_TRUE(presentes.contains(t.toLower())) << t.toStdString() << " in " << c.arquivo;
    }
}

// The submission copies "SELECT *" of each body table into the table of the same name, so
// every submission table must have the body table's columns, types and key, in its order.
TEST(Esquema, BancoDeSubmissaoTemAsColunasDoBancoDoOrgao)
{
    const QStringList lista = leLista(arquivoFonte(QStringLiteral("data/schema/exportacao/tabelas.txt")));
    // The fixed count also catches an unreadable list: it would come back empty, and the loop
    // below would then pass without checking anything. Change the number when a table joins or
    // leaves the submission list.
    EXPECT_EQ(lista.size(), 76);
    Banco exportacao = abreModelo(QStringLiteral("data/export.mdb"));
    Banco orgao = abreModelo(QStringLiteral("data/Tuvo.mdb"));
    for (const QString& t : lista) {
        SCOPED_TRACE(t.toStdString());
        const QList<Coluna> noOrgao = colunas(orgao, t);
        // For an unknown table `colunas` returns no rows rather than an error, so an empty list
        // means the table is absent. Once this list is known to have entries, the size check below
        // also catches a table absent from the submission database.
        ASSERT_FALSE(noOrgao.isEmpty()) << "not in the body database";
        const QList<Coluna> naExportacao = colunas(exportacao, t);
        // Must be fatal: the loop indexes both lists up to the size of `noOrgao`, and a shorter
        // submission table would be read past its end.
        ASSERT_EQ(naExportacao.size(), noOrgao.size());
        // Columns are paired by position, not by name, because rows copied with "SELECT *" land by
        // position. Two swapped columns fail even though both names exist. `colunas` has already
        // put the types in upper case, so only the names need folding here.
        for (int i = 0; i < noOrgao.size(); ++i) {
            EXPECT_EQ(naExportacao[i].nome.toLower().toStdString(), noOrgao[i].nome.toLower().toStdString());
            EXPECT_EQ(naExportacao[i].tipo.toStdString(), noOrgao[i].tipo.toStdString()) << noOrgao[i].nome.toStdString();
            EXPECT_EQ(naExportacao[i].chave, noOrgao[i].chave) << noOrgao[i].nome.toStdString();
        }
    }
}

// A second row with the key of an existing one is refused, also when the key texts differ
// only in letter case (the old engine compared text without regard to case).
TEST_F(CopiaDoModelo, ChavePrimariaRecusaSegundaLinhaIgual)
{
    // The second row sometimes differs outside the key, which shows what the key leaves out. For
    // tabAnexo13Movimento both rows have idLicitacao 7 but the bimesters are "201201" and
    // "201202", and the second must still be refused.
    const struct {
        const char* sql;
        QList<Valor> primeira;
        QList<Valor> segunda;
    } casos[] = {
        {"INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES (?, ?, 0)", {"3", "TOT03"}, {"3", "tot03"}},
        // A catalogue line is its number alone: the same number in another sphere would be
        // a second line that the movement rows could not tell apart.
        {"INSERT INTO tabAnexo03Campos (campo, Descricao, esfera, grupo) VALUES (?, ?, ?, 0)", {"119", "Linha A", "M"},
         {"119", "Linha B", "E"}},
        {"INSERT INTO tabAnexo04Movimento (BimReferencia, Campo) VALUES (?, ?)", {"201201", 1}, {"201201", 1}},
        {"INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos) VALUES (?, ?, ?)",
         {"201201", "111202000", "001"}, {"201201", "111202000", "001"}},
        {"INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_TipoOrcamento, Codigo_FontedeRecursos,"
         " Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, Codigo_Programa,"
         " Codigo_Atividade) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
         {"201201", "1", "001", "0201", "12", "361", "0010", "2001"},
         {"201201", "1", "001", "0201", "12", "361", "0010", "2001"}},
        {"INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia) VALUES (?, ?)", {7, "201201"}, {7, "201202"}},
        {"INSERT INTO tabAnexo27Cargo (Codigo, Descricao, CodTipoCargo, BimReferencia) VALUES (?, ?, ?, ?)",
         {"PROF1", "Professor", "01", "201201"}, {"prof1", "Outro", "02", "201201"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        // The first insert has to succeed, so its key must not be in the template already: a
        // catalogue that shipped with line "119" would make this statement throw and fail the test
        // before the real check.
        banco_.executa(QString::fromLatin1(c.sql), c.primeira);
        EXPECT_THROW(banco_.executa(QString::fromLatin1(c.sql), c.segunda), ErroBanco);
    }
}

TEST_F(CopiaDoModelo, RestosNaoProcessadosDoAnexo11ValemZeroQuandoOmitidos)
{
    banco_.executa(QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, Inicial) VALUES ('201201', 1, 0)"));
    // No filter is needed because the insert above is expected to have made the only row of the
    // table. `RPNP` was left out of that insert, so whatever comes back is the column's default.
    auto rs = banco_.consulta(QStringLiteral("SELECT RPNP FROM tabAnexo11Movimento"));
    ASSERT_FALSE(rs.eof());
    // Null is checked apart from the amount, since a column declared without a default would come
    // back null, which is not the same as a stored zero.
    EXPECT_FALSE(rs.campo(0).ehNulo());
    EXPECT_EQ(rs.campo(0).paraMoeda(), Moeda());
}

// The checks find movement rows whose line is not in the catalogue with "Campo NOT IN
// (SELECT Campo FROM catalogue)": that works only when both columns have the same type.
TEST_F(CopiaDoModelo, CampoDoMovimentoEDoCatalogoSaoDoMesmoTipo)
{
    // A movement table shared by several catalogues appears once for each: tabAnexo11Movimento is
    // paired with three and tabAnexo12Movimento with two. Its `Campo` must match the type in all
    // of them.
    const struct {
        const char* movimento;
        const char* catalogo;
        const char* bimestre;  // bimester column, or nullptr for Anexo 03
    } pares[] = {
        {"tabAnexo03Movimento", "tabAnexo03Campos", nullptr},   {"tabAnexo04Movimento", "tabAnexo04Campos", "BimReferencia"},
        {"tabAnexo05Movimento", "tabAnexo05Campos", "BimReferencia"}, {"tabAnexo06Movimento", "tabAnexo06Campos", "BimReferencia"},
        {"tabAnexo08Movimento", "tabAnexo08Campos", "BimReferencia"}, {"tabAnexo10Movimento", "tabAnexo10Campos", "BimReferencia"},
        {"tabAnexo11Movimento", "tabAnexo11Campos", "BimReferencia"}, {"tabAnexo11Movimento", "tabAnexo11MunCampos", "BimReferencia"},
        {"tabAnexo11Movimento", "tabAnexo11Campos_06", "BimReferencia"}, {"tabAnexo12Movimento", "tabAnexo12Campos", "BimReferencia"},
        {"tabAnexo12Movimento", "tabAnexo12CamposMun", "BimReferencia"}, {"tabAnexo16Movimento", "tabAnexo16Campos", "BimReferencia"},
        {"tabAnexo17Movimento", "tabAnexo17Campos", "BimReferencia"}, {"tabAnexo18Movimento", "tabAnexo18Campos", "BimReferencia"},
        {"tabAnexo22bMovimento", "tabAnexo22bCampos", "BimReferencia"}, {"tabAnexo29Movimento", "tabAnexo29Campos", "BimReferencia"},
        {"tabAnexo30Movimento", "tabAnexo30Campos", "BimReferencia"}, {"tabAnexo31Movimento", "tabAnexo31Campos", "BimReferencia"},
        {"tabAnexo34Movimento", "tabAnexo34Campos", "BimReferencia"},
    };
    // Looks the column up without regard to case, as the catalogues don't all spell it alike
    // (tabAnexo03Campos is queried with `campo`). The fallback text is not a declared type, so a
    // column missing on one side shows up as a mismatch.
    const auto tipoDoCampo = [&](const char* tabela) {
        for (const Coluna& c : colunas(banco_, QString::fromLatin1(tabela)))
            if (c.nome.compare(QLatin1String("Campo"), Qt::CaseInsensitive) == 0) return c.tipo;
        return QStringLiteral("(sem Campo)");
    };
    for (const auto& p : pares) {
        SCOPED_TRACE(std::string(p.movimento) + " / " + p.catalogo);
        EXPECT_EQ(tipoDoCampo(p.movimento).toStdString(), tipoDoCampo(p.catalogo).toStdString());

        // A movement row on the catalogue's first line passes the check; one on a line that
        // is not catalogued is found.
        auto primeira = banco_.consulta(QStringLiteral("SELECT Campo FROM %1 ORDER BY Campo").arg(p.catalogo));
        ASSERT_FALSE(primeira.eof()) << "empty catalogue";
        // The value keeps the type it was read with, so the movement row is inserted with a number
        // or a text just as the catalogue holds it. That type also picks the form of the
        // uncatalogued line below.
        const Valor linha = primeira.campo(0);
        const QString tabela = QString::fromLatin1(p.movimento);
        banco_.executa(QStringLiteral("DELETE FROM %1").arg(tabela));
        // Anexo 03 movement rows are keyed by line and `AnoMes` and have no bimester column, hence
        // the second form. Both forms leave exactly one placeholder, the line number, so the same
        // statement serves both inserts below.
        const QString insere = p.bimestre
            ? QStringLiteral("INSERT INTO %1 (%2, Campo) VALUES ('209901', ?)").arg(tabela, QString::fromLatin1(p.bimestre))
            : QStringLiteral("INSERT INTO %1 (Campo, AnoMes) VALUES (?, '012099')").arg(tabela);
        banco_.executa(insere, {linha});
        const QString fora = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Campo NOT IN (SELECT Campo FROM %2)")
                                 .arg(tabela, QString::fromLatin1(p.catalogo));
        EXPECT_EQ(banco_.consulta(fora).campo(0).paraInteiro(), 0);
        // Removes the catalogued row, so that the second count depends on the uncatalogued row
        // alone.
        banco_.executa(QStringLiteral("DELETE FROM %1").arg(tabela));
        // 9999 stands well above the numbered lines, which reach at most 112 in the catalogues
        // LinhasDeCadaCatalogo lists. It is bound as text when the catalogue's line is text, so
        // that the row is found for its number and not for a difference in type.
        banco_.executa(insere, {linha.tipo() == Valor::Tipo::Texto ? Valor("9999") : Valor(9999)});
        EXPECT_EQ(banco_.consulta(fora).campo(0).paraInteiro(), 1);
    }
}
