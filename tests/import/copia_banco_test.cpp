// The copy from another body database: only one of this program's databases of the same body is
// read; its rows are appended in one transaction, those the body holds already left out and told.
#include "DedicadoDeTeste.h"
#include "import/frmImpAnexo13.h"
#include "import/frmImpAnexo14.h"
#include "import/frmImpAnexo25.h"
#include "import/frmImpAnexo1D.h"
#include "import/frmImpAnexo1R.h"
#include "platform/db/Banco.h"

namespace {

// Exercises the import windows' copy from another database file of the program. The fixture builds
// that file as a fresh copy of data/Tuvo.mdb, stamped with a body code and filled by SQL. A test
// then shows a window, hands it the path through escolhe and reads back the message boxes and the
// body's own tables. The box at index 1 is the outcome of the copy, so dialogos is cleared before
// another choice is judged. Files stamped P004 are accepted as the same body's; one stamped C001
// is refused.
class CopiaBanco : public DedicadoDeTeste {
protected:
    // Another database of the program, of body `codigo`, with the statements run on it.
    QString outroBanco(const QString& codigo, const QList<const char*>& sqls, const QString& nome = QStringLiteral("outro.mdb"))
    {
        const QString caminho = QDir(programa.caminho()).filePath(nome);
        // QFile::copy refuses to overwrite, so a file of that name has to go first. Two calls in
        // one test need different names, or the second replaces the first file.
        QFile::remove(caminho);
        EXPECT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/Tuvo.mdb")), caminho));
        auto b = plataforma::db::Banco::abre(caminho);
        // The code goes in before the caller's statements, because some of them drop tabChave to
        // imitate the older format and the insert would then fail.
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES (?)"), {codigo});
        for (const char* s : sqls) b.executa(QString::fromUtf8(s));
        return caminho;
    }
};

}  // namespace

TEST_F(CopiaBanco, ReceitaDoMesmoOrgaoAcrescentaEContaAsQueJaHavia)
{
    executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos, "
                           "ValorPrevistoInicial) VALUES ('201204', '11120431', '001', 10000)"));
    // Three rows, three fates: 11120431 matches the body's row in bimester, code and source and is
    // counted as already held; 11120434 is new and copied; 11210100 is of 201203 and is passed
    // over without being counted.
    const QString caminho = outroBanco(
        QStringLiteral("P004"),
        {"INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos, ValorPrevistoInicial) VALUES "
         "('201204', '11120431', '001', 990000), ('201204', '11120434', '001', 20000), ('201203', '11210100', '001', 30000)",
         "INSERT INTO tabFonte (Fonte, BimReferencia, Descricao) VALUES ('001', '201204', 'TESOURO')"});
    frmImpAnexo1R j;
    j.show();
    escolhe(j, caminho);
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas()[1].texto, sucesso() + QStringLiteral("\r1 registro(s) já existente(s) neste banco não foi(ram) copiado(s)."));
    EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Tuvo"));
    EXPECT_FALSE(j.cmdOk->isEnabled());
    // The held row keeps its 1 and does not take the other file's 990000 / 10000 = 99.
    EXPECT_EQ(linhas("SELECT Codigo_tabReceitaCodigo, ValorPrevistoInicial FROM tabReceitaMovimento ORDER BY 1"),
              (QStringList{"11120431|1", "11120434|2"}));  // money columns hold ten-thousandths
    EXPECT_EQ(linhas("SELECT count(*) FROM tabFonte"), QStringList{"0"});
}

TEST_F(CopiaBanco, RecusasDoOutroBanco)
{
    const QString texto = QDir(programa.caminho()).filePath(QStringLiteral("texto.mdb"));
    // Plain x bytes lack the header SQLite looks for, so reading the file ends in its error 26,
    // SQLITE_NOTADB.
    gravaArquivo(texto, QByteArray(400, 'x'));
    // The new tabColetaChave stays empty, so the older format has to be recognised by its tables,
    // not by a body code stored in them.
    const QString antigo = outroBanco(QStringLiteral("P004"), {"DROP TABLE tabChave", "CREATE TABLE tabColetaChave (Codigo_tabColetaOrgao TEXT)"},
                                      QStringLiteral("antigo.mdb"));
    const struct {
        QString arquivo;
        QString texto;
        QString titulo;
        plataforma::Icone icone;
    } casos[] = {
        {outroBanco(QStringLiteral("C001"), {}, QStringLiteral("c001.mdb")),
         QStringLiteral("O Órgão informado no arquivo não corresponde com o cadastrado no sistema."), QStringLiteral("Erro"),
         plataforma::Icone::Informacao},
        {antigo, QStringLiteral("A opção para importação dos dados do Tuvo 2011 não está habilitada."),
         QStringLiteral("Tuvo Ruvovi 2012"), plataforma::Icone::Exclamacao},
        {texto, QStringLiteral("26 - file is not a database"), QStringLiteral("Erro"), plataforma::Icone::Critico},
    };
    // One window takes all three files in turn, so a refusal must leave it able to handle the next
    // choice.
    frmImpAnexo1R j;
    j.show();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        dialogos.limpa();
        escolhe(j, c.arquivo);
        ASSERT_EQ(dialogos.caixas().size(), 2);
        EXPECT_EQ(dialogos.caixas()[1].texto, c.texto);
        EXPECT_EQ(dialogos.caixas()[1].titulo, c.titulo);
        EXPECT_EQ(dialogos.caixas()[1].icone, c.icone);
    }
    EXPECT_EQ(linhas("SELECT count(*) FROM tabReceitaMovimento"), QStringList{"0"});
}

// The expenditure copy: a name in capitals goes to the copy too; only the open bimester's
// expenditure lines come over, and Anexo 02 is not rebuilt from them. A database of the older
// collection format is refused with this importer's own text.
TEST_F(CopiaBanco, DespesaDoBimestreSemRefazerOAnexo02)
{
    // The two lines differ in bimester and amount only. The one of 201204 is expected as 50000 /
    // 10000 = 5; the one of 201203 must not appear.
    const char* linha = "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
                        "Codigo_Funcao, Codigo_SubFuncao, Codigo_Programa, Codigo_Atividade, Codigo_tabDespesaCategoriaEconomica, "
                        "Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa, "
                        "ValorDotInicial) VALUES ('201204', '001', '001', '04', '122', '0001', '2001', '3', '1', '90', '11', 50000), "
                        "('201203', '001', '001', '04', '122', '0001', '2001', '3', '1', '90', '11', 70000)";
    const QString caminho = outroBanco(QStringLiteral("P004"), {linha}, QStringLiteral("OUTRO.MDB"));
    const QString antigo = outroBanco(QStringLiteral("P004"), {"DROP TABLE tabChave", "CREATE TABLE tabColetaChave (Codigo_tabColetaOrgao TEXT)"},
                                      QStringLiteral("antigo.mdb"));
    frmImpAnexo1D j;
    j.show();
    escolhe(j, caminho);
    // Comparing the whole tail of the list, not just box 1, also proves that no further box came
    // and no left-out rows were reported.
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    EXPECT_EQ(linhas("SELECT BimReferencia, ValorDotInicial FROM tabDespesaMovimento"), QStringList{"201204|5"});
    EXPECT_EQ(linhas("SELECT count(*) FROM tabDespFuncMovimento"), QStringList{"0"});
    EXPECT_FALSE(j.cmdOk->isEnabled());

    dialogos.limpa();
    escolhe(j, antigo);
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas()[1].texto, QStringLiteral("A opção para importação dos dados do Tuvo 2001 não está habilitada."));
    EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Tuvo Ruvovi 2012"));
    EXPECT_EQ(dialogos.caixas()[1].icone, plataforma::Icone::Exclamacao);
}

TEST_F(CopiaBanco, LicitacoesCopiadasTomamChavesNovasEOsFilhosSeguemOPai)
{
    // The body already uses key 1, the key of the incoming DE LA, so the copied process must move
    // to key 2 and its children be pointed there.
    executa(QStringLiteral("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (1, '201204', 'DAQUI')"));
    const QString caminho = outroBanco(
        QStringLiteral("P004"),
        {"INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (1, '201203', 'DE LA')",
         "INSERT INTO tabAnexo13ItensMovimento (idParticipante, BimReferencia, idLicitacao, NumeroDocumento) VALUES "
         "(1, '201203', 1, 'A'), (2, '201203', 1, 'B'), (3, '201203', 99, 'ORFAO')",
         "INSERT INTO tabAnexo13Contratos (idContrato, idParticipante, BimReferencia, NumeroContrato) VALUES (1, 2, '201203', 'C')"});
    frmImpAnexo13 j;
    j.show();
    escolhe(j, caminho);
    // The one row told here is ORFAO, whose idLicitacao 99 has no process in the other database.
    // DE LA is not counted, as it gets a new key instead of being left out. If no second box came,
    // value(1) yields an empty string and the check fails without reading past the list.
    EXPECT_EQ(dialogos.textos().value(1), sucesso() + QStringLiteral("\r1 registro(s) já existente(s) neste banco não foi(ram) copiado(s)."));
    EXPECT_EQ(linhas("SELECT idLicitacao, NumeroProcesso FROM tabAnexo13Movimento ORDER BY 1"), (QStringList{"1|DAQUI", "2|DE LA"}));
    EXPECT_EQ(linhas("SELECT NumeroDocumento, idLicitacao FROM tabAnexo13ItensMovimento ORDER BY 1"), (QStringList{"A|2", "B|2"}));
    // The contract is checked through its participant, not by key: it pointed to participant 2,
    // document B, and must still reach B whatever key B was given.
    EXPECT_EQ(linhas("SELECT c.NumeroContrato, p.NumeroDocumento FROM tabAnexo13Contratos c "
                     "JOIN tabAnexo13ItensMovimento p ON p.idParticipante = c.idParticipante"),
              QStringList{"C|B"});
}

TEST_F(CopiaBanco, ColunaQueSoOOutroBancoTemNaoImpedeACopia)
{
    // A database of a later build: each table has a column this body lacks, named as oddly as SQL
    // allows. The rows come over with the columns both have, parents and children alike.
    const QString nova = QStringLiteral("\"Nova \"\"coluna\"\"\" TEXT");
    const auto acrescenta = [&](const char* tabela) {
        return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QLatin1String(tabela), nova).toUtf8();
    };
    const QByteArray sqls[] = {
        acrescenta("tabAnexo13Movimento"), acrescenta("tabAnexo13ItensMovimento"), acrescenta("tabAnexo14Movimento"),
        acrescenta("tabAnexo14Pagamentos"), acrescenta("tabAnexo25Movimento"), acrescenta("tabAnexo25PrestacaoContas"),
        "INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (1, '201203', 'P1')",
        "INSERT INTO tabAnexo13ItensMovimento (idParticipante, BimReferencia, idLicitacao, NumeroDocumento) VALUES (1, '201203', 1, 'A')",
        "INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho) VALUES (1, '201203', 'E1')",
        "INSERT INTO tabAnexo14Pagamentos (idPagamento, idEmpenho, BimReferencia, NumeroOBCheque, NumeroEmpenho) "
        "VALUES (1, 1, '201203', 'OB1', 'E1')",
        "INSERT INTO tabAnexo25Movimento (idMovimento, BimReferencia, NumeroProcesso) VALUES (1, '201203', 'S1')",
        "INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, idMovimento, BimReferencia, NumeroProcesso) VALUES (1, 1, '201203', 'S1')",
    };
    // The list holds bare pointers into sqls, so that array has to stay alive and unchanged until
    // outroBanco has run them.
    QList<const char*> textos;
    for (const QByteArray& s : sqls) textos << s.constData();
    const QString caminho = outroBanco(QStringLiteral("P004"), textos);

    frmImpAnexo13 licitacoes;
    frmImpAnexo14 empenhos;
    frmImpAnexo25 suprimentos;
    // The windows are of different classes, so the base pointer type is spelled out; the compiler
    // could not deduce one element type from the three.
    for (JanelaImportacao* j : std::initializer_list<JanelaImportacao*>{&licitacoes, &empenhos, &suprimentos}) {
        SCOPED_TRACE(j->objectName().toStdString());
        dialogos.limpa();
        j->show();
        escolhe(*j, caminho);
        // The bare success text means that no row was counted as left out; the dropped column is
        // not reported.
        EXPECT_EQ(dialogos.textos().value(1), sucesso());
        j->close();
    }
    EXPECT_EQ(linhas("SELECT p.NumeroDocumento, l.NumeroProcesso FROM tabAnexo13ItensMovimento p "
                     "JOIN tabAnexo13Movimento l ON l.idLicitacao = p.idLicitacao"),
              QStringList{"A|P1"});
    EXPECT_EQ(linhas("SELECT NumeroOBCheque, NumeroEmpenho FROM tabAnexo14Pagamentos"), QStringList{"OB1|E1"});
    EXPECT_EQ(linhas("SELECT idPrestacao, NumeroProcesso FROM tabAnexo25PrestacaoContas"), QStringList{"1|S1"});
}
