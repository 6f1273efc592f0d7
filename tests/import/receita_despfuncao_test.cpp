// The revenue importer (sources and revenue lines, a line whose write fails dropped alone) and the
// Anexo 02 importer by function, which no menu opens.
#include "DedicadoDeTeste.h"
#include "import/frmImpAnexo02.h"
#include "import/frmImpAnexo1R.h"

namespace {

// Builds the fixed-width lines of the revenue file. The columns handed to linha count from 1,
// while QByteArray::replace counts from 0, so column 12 is offset 11.
class Receita : public DedicadoDeTeste {
public:
    // The two blanks ahead of the description are there to be trimmed: "  TESOURO  " must reach
    // tabFonte as "TESOURO".
    static QByteArray fonte(const char* codigo, const QString& descricao)
    {
        return linha(60, {{1, "1"}, {2, QString::fromLatin1(codigo)}, {5, QStringLiteral("  ") + descricao}});
    }
    // Four amounts of 14 characters stand at columns 12, 26, 40 and 54, with the source code right
    // after them at 68. An empty noBim means the default of 5000 cents, so a test that wants the
    // field blank has to pass 14 spaces.
    static QByteArray receita(const char* codigo, const char* fonteCodigo, qint64 inicial, const QString& noBim = {},
                              const char* tipo = "2")
    {
        return linha(160, {{1, QString::fromLatin1(tipo)}, {3, QString::fromLatin1(codigo)}, {12, centavos(inicial)},
                           {26, centavos(inicial)}, {40, noBim.isEmpty() ? centavos(5000) : noBim}, {54, centavos(5000)},
                           {68, QString::fromLatin1(fonteCodigo)}});
    }
};

class DespesaPorFuncao : public DedicadoDeTeste {
public:
    // Lays out seven consecutive 14-character amounts, each one cent above the one before, so that
    // two amounts stored in each other's column would show up in the comparison.
    static QByteArray linhaFuncao(const char* funcao, const char* subfuncao, const char* tipo, qint64 base)
    {
        QByteArray l = linha(160, {{1, "1"}, {3, QString::fromLatin1(funcao)}, {5, QString::fromLatin1(subfuncao)},
                                   {107, QString::fromLatin1(tipo)}});
        // Offset 8 is column 9. The seventh amount starts at offset 92 and ends at 105, just
        // before the type at column 107 (offset 106).
        for (int i = 0; i < 7; ++i) l.replace(8 + 14 * i, 14, centavos(base + i).toLatin1());
        return l;
    }
};

}  // namespace

// Three runs over one database: a first load, the same file with the rows kept, and another file
// with the rows replaced.
TEST_F(Receita, FonteEReceitaGravadasNaoRepeteESubstituiMantendoAsFontes)
{
    // A source the file does not carry, and another bimester's revenue.
    executa(QStringLiteral("INSERT INTO tabFonte (Fonte, BimReferencia, Descricao) VALUES ('002', '201204', 'CONVENIOS')"));
    executa(QStringLiteral("INSERT INTO tabReceitaMovimento (Codigo_tabReceitaCodigo, FonteRecursos, BimReferencia) "
                           "VALUES ('11120431', '001', '201203')"));
    frmImpAnexo1R j;
    j.show();
    const QString caminho = arquivoDe(QStringLiteral("RECEITA"),
                                      {fonte("001", QStringLiteral("TESOURO  ")), receita("11120431", "001", 12345)});
    importa(j, caminho);
    // No replace question comes up here, although source 002 is already stored for 201204 and
    // revenue for 201203: neither a source nor another bimester's revenue raises it.
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    EXPECT_EQ(linhas("SELECT Fonte, BimReferencia, Descricao FROM tabFonte ORDER BY 1"),
              (QStringList{"001|201204|TESOURO", "002|201204|CONVENIOS"}));
    EXPECT_EQ(linhas("SELECT Codigo_tabReceitaCodigo, FonteRecursos, BimReferencia, ValorPrevistoInicial, ValorRealizadoBimestre "
                     "FROM tabReceitaMovimento WHERE BimReferencia = '201204'"),
              QStringList{"11120431|001|201204|123,45|50"});

    // Again, keeping the rows: the revenue line is refused with 105 and nothing changes.
    executa(QStringLiteral("UPDATE tabReceitaMovimento SET ValorPrevistoInicial = ?"), {Moeda::deCentavos(100)});
    dialogos.limpa();
    // Two answers are queued: the first "Não" keeps the stored revenue, the second declines to
    // open the log of the refused line.
    dialogos.nao().nao();
    importa(j, caminho);
    EXPECT_EQ(dialogos.caixas().size(), 3) << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(log(logs().value(0)).value(0).endsWith(QStringLiteral("RECEITA - Num. Linha : 3 - Erro : 105 - "
                                                                       "Receita já cadastrada no bimestre para este código e "
                                                                       "fonte de recursos.")));
    // The file still says 123,45, so reading 1 proves that the refused line did not overwrite the
    // row.
    EXPECT_EQ(linhas("SELECT ValorPrevistoInicial FROM tabReceitaMovimento WHERE BimReferencia = '201204'"), QStringList{"1"});

    // Replacing: the revenue rows go and come back from the file; the sources stay, updated.
    dialogos.limpa();
    dialogos.sim();
    importa(j, arquivoDe(QStringLiteral("RECEITA"), {fonte("001", QStringLiteral("TESOURO MUNICIPAL")),
                                                     receita("11120434", "001", 700)}));
    EXPECT_EQ(dialogos.textos().last(), sucesso());
    // Only the revenue of 201204 is exchanged; the 201203 row put in at the start has to survive
    // the deletion.
    EXPECT_EQ(linhas("SELECT Codigo_tabReceitaCodigo, BimReferencia FROM tabReceitaMovimento ORDER BY 2"),
              (QStringList{"11120431|201203", "11120434|201204"}));
    EXPECT_EQ(linhas("SELECT Fonte, Descricao FROM tabFonte ORDER BY 1"), (QStringList{"001|TESOURO MUNICIPAL", "002|CONVENIOS"}));
}

TEST_F(Receita, LinhaComLetrasNoValorFalhaAExecucaoEOBimestreFicaComoEstava)
{
    executa(QStringLiteral("INSERT INTO tabFonte (Fonte, BimReferencia, Descricao) VALUES ('001', '201204', 'TESOURO')"));
    executa(QStringLiteral("INSERT INTO tabReceitaMovimento (Codigo_tabReceitaCodigo, FonteRecursos, BimReferencia, "
                           "ValorPrevistoInicial) VALUES ('11120431', '001', '201204', 70000)"));
    // Snapshots both tables, since a failed run must give back the deleted revenue and also drop
    // the source line that came before the bad one.
    const auto bimestre = [] {
        return linhas("SELECT * FROM tabReceitaMovimento ORDER BY 1") + linhas("SELECT * FROM tabFonte ORDER BY 1");
    };
    const QStringList antes = bimestre();
    frmImpAnexo1R j;
    j.show();
    // Line 2 of 3 holds letters in an amount: the run fails, the "Sim" deletion goes with it.
    QByteArray ruim = receita("11120431", "001", 100);
    // Offset 11 is column 12, the initial forecast. The text is exactly 14 characters long, which
    // keeps the later fields in their columns.
    ruim.replace(11, 14, "00000000ABC000");
    dialogos.sim();
    importa(j, arquivoDe(QStringLiteral("RECEITA"), {fonte("002", QStringLiteral("OUTRA")), ruim, receita("11120434", "001", 700)}));
    ASSERT_EQ(dialogos.caixas().size(), 3) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(dialogos.caixas()[1].texto, pergunta());
    // Only the beginning is compared, because the fatal box goes on with details of the error.
    EXPECT_TRUE(dialogos.caixas()[2].texto.startsWith(fatal())) << dialogos.caixas()[2].texto.toStdString();
    EXPECT_EQ(dialogos.caixas()[2].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(dialogos.caixas()[2].icone, plataforma::Icone::Critico);
    EXPECT_FALSE(dialogos.textos().contains(sucesso()));
    EXPECT_EQ(bimestre(), antes);

    // A file that ends without its trailer: the box once, and nothing of the run stays.
    dialogos.limpa();
    dialogos.nao();
    // The final false is what leaves the trailer out. Both lines are well formed, so nothing else
    // can make this run fail.
    importa(j, arquivoDe(QStringLiteral("RECEITA"), {fonte("002", QStringLiteral("OUTRA")), receita("11120431", "001", 100)}, u' ',
                         false));
    EXPECT_EQ(semDetalhes(dialogos.textos().mid(1)), (QStringList{pergunta(), fatal()}));
    EXPECT_EQ(bimestre(), antes);
}

// Each case spoils one thing in a revenue line and lists exactly the codes the log must hold, in
// order, so an extra error fails the test as much as a missing one.
TEST_F(Receita, ChecagensDaLinhaDeReceita)
{
    frmImpAnexo1R j;
    j.show();
    // An empty code is logged twice, hence 100 two times. Source 009 gives 210 because the file
    // brings only 001. In the 109 case the bimester's amount is -9000 against 5000 in the next
    // field, which a plain signed "greater than" would not report.
    const struct {
        const char* caso;
        QByteArray linha;
        QList<int> codigos;
    } casos[] = {
        {"código vazio", receita("", "001", 100), {100, 100}},
        {"código sem movimento", receita("10000000", "001", 100), {104}},
        {"fonte não cadastrada", receita("11120431", "009", 100), {210}},
        {"realizado no bimestre maior", receita("11120431", "001", 100, centavos(-9000)), {109}},
        {"realizado no bimestre em branco", receita("11120431", "001", 100, QStringLiteral("              ")), {107}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Logs of the case before are removed so that logs().value(0) can only be the one this
        // case writes.
        for (const QString& l : logs()) QFile::remove(QDir(programa.caminho()).filePath(l));
        dialogos.limpa();
        // One answer is enough: no case stores revenue, so the replace question never comes and
        // only the offer to open the log is left.
        dialogos.nao();
        importa(j, arquivoDe(QStringLiteral("RECEITA"), {fonte("001", QStringLiteral("TESOURO")), c.linha}));
        QList<int> vistos;
        // Takes the number after the marker: "... - Erro : 105 - Receita..." becomes "105 -
        // Receita...", then "105". A line without the marker gives 0 and breaks the comparison.
        for (const QString& l : log(logs().value(0))) vistos << l.section(QStringLiteral(" - Erro : "), 1).section(u' ', 0, 0).toInt();
        EXPECT_EQ(vistos, c.codigos);
    }
    EXPECT_EQ(linhas("SELECT count(*) FROM tabReceitaMovimento"), QStringList{"0"});
}

TEST_F(DespesaPorFuncao, LinhaGravadaEDeNovoRecusadaCom305)
{
    frmImpAnexo02 j;
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Importação de dados Anexo 02 - Despesa por Função"));
    const QString caminho = arquivoDe(QStringLiteral("DESPFUNC"), {linhaFuncao("10", "301", "2", 10000)});
    importa(j, caminho);
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    const QStringList gravada = linhas(
        "SELECT Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, Codigo_TipoOrcamento, ValorDotInicial, ValorDotAtualizada, "
        "ValorEmpBimestre, ValorEmpExercicio, ValorLiqBimestre, ValorLiqExercicio, ValorRPNP, Codigo_FontedeRecursos, "
        "Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade FROM tabDespFuncMovimento");
    // With a base of 10000 cents the amounts run from 100 to 100,06 in column order. The four
    // empty values at the end are columns the importer does not fill.
    EXPECT_EQ(gravada, QStringList{"10|301|2|100|100,01|100,02|100,03|100,04|100,05|100,06||||"});

    dialogos.limpa();
    // The first "Não" keeps the stored row, which makes the line a duplicate; the second leaves
    // the log closed.
    dialogos.nao().nao();
    importa(j, caminho);
    EXPECT_TRUE(log(logs().value(0)).value(0).contains(QStringLiteral("DESP. FUNÇÃO - Num. Linha : 2 - Erro : 305 - ")));
    EXPECT_EQ(linhas("SELECT Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, Codigo_TipoOrcamento, ValorDotInicial, "
                     "ValorDotAtualizada, ValorEmpBimestre, ValorEmpExercicio, ValorLiqBimestre, ValorLiqExercicio, ValorRPNP, "
                     "Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade FROM tabDespFuncMovimento"),
              gravada);
}

// A run in which every line fails its checks saved nothing: the question says so, and the
// bimester stays as it was, the rows a "Sim" deleted included.
TEST_F(DespesaPorFuncao, NenhumaLinhaGravadaDeixaOBimestreComoEstava)
{
    frmImpAnexo02 j;
    j.show();
    importa(j, arquivoDe(QStringLiteral("DESPFUNC"), {linhaFuncao("10", "301", "2", 10000)}));
    const QStringList antes = linhas("SELECT * FROM tabDespFuncMovimento");
    ASSERT_EQ(antes.size(), 1);
    // Fixes the clock after the first import, so the name of the second run's log is known: day,
    // month, year, then time, 21/06/12 08:15:42 giving DF210612081542.LOG.
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    dialogos.limpa();
    // The first "Sim" deletes the bimester's row, the second opens the log, which is the single
    // shell call expected below.
    dialogos.sim().sim();
    importa(j, arquivoDe(QStringLiteral("DESPFUNC"), {linhaFuncao("10", "301", "3", 100), linhaFuncao("", "301", "1", 100)}));
    // This local hides the log helper the other tests call, so log lines cannot be read through it
    // inside this test.
    const QString log = QDir(programa.caminho()).filePath(QStringLiteral("DF210612081542.LOG"));
    EXPECT_EQ(dialogos.textos().mid(1),
              (QStringList{pergunta(), QStringLiteral("Ocorreu um problema na importação e nenhum registro foi salvo: o bimestre "
                                                      "ficou como estava.\rVerifique o(s) erro(s) no arquivo ") +
                                           log + QStringLiteral(". Deseja abrí-lo ? ")}));
    EXPECT_EQ(shell.chamadas.size(), 1);
    EXPECT_EQ(linhas("SELECT * FROM tabDespFuncMovimento"), antes);
}

TEST_F(DespesaPorFuncao, ChecagensDaLinha)
{
    frmImpAnexo02 j;
    j.show();
    QByteArray empenhoMaior = linhaFuncao("10", "301", "1", 100);
    // Offset 36 is 8 + 14 * 2, the third amount, the bimester's commitment. It becomes 20000 cents
    // while the year's stays at 103, which is what 307 reports.
    empenhoMaior.replace(36, 14, centavos(20000).toLatin1());
    // A blank type gives 309 alone and not 310 as well, whereas an empty function is logged twice.
    const struct {
        const char* caso;
        QByteArray linha;
        QList<int> codigos;
    } casos[] = {
        {"função vazia", linhaFuncao("", "301", "1", 100), {300, 300}},
        {"tipo 3", linhaFuncao("10", "301", "3", 100), {310}},
        {"tipo em branco", linhaFuncao("10", "301", " ", 100), {309}},
        {"empenho do bimestre maior que o do exercício", empenhoMaior, {307}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QString& l : logs()) QFile::remove(QDir(programa.caminho()).filePath(l));
        dialogos.limpa();
        // The table stays empty through all the cases, so this answers the offer to open the log.
        dialogos.nao();
        importa(j, arquivoDe(QStringLiteral("DESPFUNC"), {c.linha}));
        QList<int> vistos;
        for (const QString& l : log(logs().value(0))) vistos << l.section(QStringLiteral(" - Erro : "), 1).section(u' ', 0, 0).toInt();
        EXPECT_EQ(vistos, c.codigos);
    }
}
