// The payroll importer (five questions, checks that stop at the first failure with their own
// texts, one transaction) and the older personnel importer (its fixed log, its refusal of a
// file that begins with a movement, its copy of an older collection database).
#include "DedicadoDeTeste.h"
#include "import/frmImpAnexo18.h"
#include "import/frmImpAnexo27Pessoal.h"
#include "platform/db/Banco.h"

namespace {

// Builds the payroll importer's detail lines. Each pair given to linha is a column, counted from
// 1, and the text that starts there. Column 1 carries the record type, 7 for a person, 8 for a
// payroll line and 2 for a role, and the importer's checks depend on the order in which a test
// lists them.
class Folha : public DedicadoDeTeste {
public:
    static QByteArray pessoa(const char* cpf) { return linha(160, {{1, "7"}, {3, QString::fromLatin1(cpf)}, {18, "FULANA"}}); }
    // The pay value is fourteen digits in hundredths, from column 79: the default 00000000004250
    // is 4250 hundredths, which the database is expected to hold as 42,5. Columns 31 (role) and 45
    // (workplace) are left out, so a line built here also shows that blank codes do not refuse a
    // payroll line.
    static QByteArray folha(const char* cpf, const char* valor = "00000000004250")
    {
        return linha(160, {{1, "8"}, {3, QString::fromLatin1(cpf)}, {18, "M-1"}, {28, "01"}, {30, "1"}, {55, "01"},
                           {57, "01/02/2010"}, {79, QString::fromLatin1(valor)}});
    }
    // The code has ten columns, 2 to 11, before the description at 12. The kind of role takes
    // columns 72 and 73 and is given here as one digit and a blank, which must be stored as 01.
    static QByteArray cargo(const char* codigo) { return linha(73, {{1, "2"}, {2, QString::fromLatin1(codigo)}, {12, "PROFESSOR"}, {72, "1 "}}); }
};

// Adds nothing to the base fixture; it only gives the older importer a suite name of its own.
class PessoalAntigo : public DedicadoDeTeste {};

}  // namespace

// Runs two files without trailer in the same window: one against an empty bimester, where no
// written line may stay, and one against a filled bimester, where the accepted deletions must be
// undone as well.
TEST_F(Folha, CincoPerguntasEFalhaSemTrailerDesfazTudo)
{
    // A row of another bimester, which no answer given here may delete; it is counted again among
    // the six rows below.
    executa(QStringLiteral("INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, CPF) VALUES (40, '201201', 'X')"));
    frmImpAnexo27Pessoal j;
    j.show();
    // One Sim for each of the five questions, queued before the run because importa goes through
    // them all before it returns.
    for (int i = 0; i < 5; ++i) dialogos.sim();
    // The last argument, false, leaves the trailer out. The role and the person come before that
    // end is reached, so the zero counts below show that lines already read are taken back.
    importa(j, arquivoDe(QStringLiteral("PESSOAL"), {cargo("C1"), pessoa("86288366757")}, u'R', false));
    // Box 0 comes before the questions, so they are boxes 1 to 5. They are asked although 201204
    // holds nothing yet, and the list is kept to compare with the second run.
    const QStringList perguntas = dialogos.textos().mid(1, 5);
    EXPECT_EQ(perguntas, (QStringList{"Já existem dados desse movimento gravados no Banco de Dados .\rDeseja substituir todos os "
                                      "registros da Folha Bimestre?",
                                      "Deseja substituir todos os registros Bimestral do Cad. de Pessoal ?",
                                      "Deseja substituir todos os Cargos do Bimestre ?",
                                      "Deseja substituir todos as Lotações do Bimestre ?",
                                      "Deseja substituir todos os Níveis Funcionais do Bimestre ?"}));
    // One opening box, five questions and one error box make seven. The size is asserted first
    // because box 6 is read next, and a shorter list would be indexed past its end.
    ASSERT_EQ(dialogos.caixas().size(), 7);
    EXPECT_TRUE(dialogos.caixas()[6].texto.startsWith(QStringLiteral(
        "Erro ao tentar importar Registros.\rVerifique o arquivo de importação e confira se os dados estão de acordo com o layout.")));
    EXPECT_EQ(linhas("SELECT count(*) FROM tabAnexo27Cargo UNION ALL SELECT count(*) FROM tabAnexo27Pessoal"),
              (QStringList{"0", "0"}));

    // The bimester's rows of the five tables, each answered Yes, survive a file without trailer.
    for (const char* sql : {"INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, CPF) VALUES (41, '201204', 'Y')",
                            "INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF) VALUES ('201204', 'Y')",
                            "INSERT INTO tabAnexo27Cargo (Codigo, BimReferencia) VALUES ('C9', '201204')",
                            "INSERT INTO tabAnexo27Lotacao (Codigo, BimReferencia) VALUES ('L9', '201204')",
                            "INSERT INTO tabAnexo27NivelFuncional (Codigo, BimReferencia) VALUES ('N9', '201204')"})
        executa(QString::fromLatin1(sql));
    // One line for each stored row of the five tables. The movement shows its key joined to its
    // bimester, so the two rows read 40201201 and 41201204.
    const char* todas = "SELECT idAnexo27 || BimReferencia FROM tabAnexo27Movimento UNION ALL SELECT CPF FROM tabAnexo27Pessoal "
                        "UNION ALL SELECT Codigo FROM tabAnexo27Cargo UNION ALL SELECT Codigo FROM tabAnexo27Lotacao "
                        "UNION ALL SELECT Codigo FROM tabAnexo27NivelFuncional";
    const QStringList antes = linhas(todas);
    // Two movements, one person, one role, one workplace and one level make six. Without this
    // check, an empty list before and after would pass the final comparison. It also shows that
    // the first run left neither C1 nor its person behind.
    ASSERT_EQ(antes.size(), 6);
    // Drops the boxes of the first run, so that positions 1 to 5 are again the questions of this
    // one.
    dialogos.limpa();
    for (int i = 0; i < 5; ++i) dialogos.sim();
    importa(j, arquivoDe(QStringLiteral("PESSOAL"), {cargo("C1")}, u' ', false));
    EXPECT_EQ(dialogos.textos().mid(1, 5), perguntas);
    EXPECT_TRUE(dialogos.textos().last().startsWith(QStringLiteral("Erro ao tentar importar Registros.\r")));
    // C9 must be back and C1 absent: the deletions and the new role belong to the same
    // transaction.
    EXPECT_EQ(linhas(todas), antes);
}

// "Não" to replacing the roles, and a role of the file already stored: the box names the line and
// says in Portuguese what the database refused, never the database's own text.
TEST_F(Folha, CargoRepetidoNaoMostraOTextoDoBanco)
{
    executa(QStringLiteral("INSERT INTO tabAnexo27Cargo (bimreferencia, codigo, descricao) VALUES ('201204', 'C1', 'VELHO')"));
    frmImpAnexo27Pessoal j;
    j.show();
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    // The answers follow the order of the questions: payroll, persons, roles, workplaces, levels.
    // The third is Não, so the stored C1 stays and the C1 of the file collides with it.
    dialogos.sim().sim().nao().sim().sim();
    importa(j, arquivoDe(QStringLiteral("PESSOAL"), {cargo("C1")}, u'R'));
    // The name is FUNDEF, then day, month and two-digit year, then hour, minute and second:
    // 21/06/2012 08:15:42 gives 210612081542. The clock must therefore be set before importa.
    const QString log = QDir(programa.caminho()).filePath(QStringLiteral("FUNDEF210612081542.LOG"));
    const auto& falha = dialogos.caixas().last();
    EXPECT_EQ(falha.texto, QStringLiteral("Erro ao tentar importar Registros.\rVerifique o arquivo de importação e confira se os "
                                          "dados estão de acordo com o layout.\r\rLinha: 2\rMotivo: o banco de dados já tem "
                                          "um registro com a mesma chave desta linha\r\rNada foi gravado: o bimestre ficou "
                                          "como estava antes da importação.\rO erro foi registrado no arquivo ") +
                              log + u'.');
    EXPECT_EQ(falha.titulo, QStringLiteral("Mensagem do Sistema"));
    EXPECT_EQ(falha.icone, plataforma::Icone::Critico);
    EXPECT_FALSE(falha.texto.contains(QStringLiteral("UNIQUE"))) << falha.texto.toStdString();
    EXPECT_FALSE(falha.texto.contains(QStringLiteral("SQLite")));
    ASSERT_EQ(logs(), QStringList{QStringLiteral("FUNDEF210612081542.LOG")});
    // The local variable log hides the fixture's method, hence this->. A database failure puts its
    // line number between the dashes of the entry; a failed check leaves that place empty and
    // names the line at the end of its text.
    EXPECT_TRUE(this->log(logs().first()).value(0).endsWith(
        QStringLiteral("Importação para FUNDEF - 2 - Erro : o banco de dados já tem um registro com a mesma chave desta linha")))
        << this->log(logs().first()).join(u'|').toStdString();
    // The stored description stays VELHO: the role of the file, PROFESSOR, neither replaces it nor
    // adds a second row.
    EXPECT_EQ(linhas("SELECT codigo, descricao FROM tabAnexo27Cargo"), QStringList{"C1|VELHO"});
}

// A payroll line needs its person to be known when it is read; a person further down the file
// comes too late.
TEST_F(Folha, PessoaDepoisDaFolhaEValoresEChaves)
{
    executa(QStringLiteral("INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, CPF) VALUES (40, '201201', 'X')"));
    frmImpAnexo27Pessoal j;
    j.show();
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    dialogos.nao();
    importa(j, arquivoDe(QStringLiteral("pessoal  "), {cargo("C1"), pessoa("11144477735"), folha("11144477735"),
                                                       folha("86288366757"), pessoa("86288366757")}));
    EXPECT_EQ(log(QStringLiteral("FUNDEF210612081542.LOG")),
              QStringList{QStringLiteral("[21/06/2012 08:15] - Arquivo : Importação para FUNDEF -  - Erro : CPF = 86288366757 "
                                         "Não Cadastrado em Pessoal:  Linha 5")});
    // Key 41 follows the 40 stored under 201201, so keys run on across bimesters.
    EXPECT_EQ(linhas("SELECT idAnexo27, CPF, VencimentoBase, SituacaoFuncional, CodFormaIngresso, CodCargo, DataAfastamento "
                     "FROM tabAnexo27Movimento WHERE BimReferencia = '201204'"),
              QStringList{"41|11144477735|42,5|1|01||"});
    EXPECT_EQ(linhas("SELECT codigo, CodTipoCargo FROM tabAnexo27Cargo"), QStringList{"C1|01"});
    EXPECT_EQ(linhas("SELECT CPF FROM tabAnexo27Pessoal ORDER BY 1"), (QStringList{"11144477735", "86288366757"}));
}

// The persons, posts and keys the checks and writes look up are those of the body after the
// questions, with those the file adds as it goes: any bimester's CPF refuses a person, the
// file's own second line of a CPF too; a post of another bimester, in other letter case, is
// still a registered post; the deleted bimester's persons no longer count.
TEST_F(Folha, ConsultasValemOQueOBancoEOArquivoJaTem)
{
    for (const char* sql : {"INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF) VALUES ('201202', '11144477735')",
                            "INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF) VALUES ('201204', '52998224725')",
                            "INSERT INTO tabAnexo27Cargo (Codigo, BimReferencia) VALUES ('c7', '201201')",
                            "INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, CPF) VALUES (90, '201201', 'X')"})
        executa(QString::fromLatin1(sql));
    // Lets a test choose the role, workplace and form of admission codes, and leaves the pay value
    // blank.
    const auto folhaCom = [](const char* cpf, const char* cargo, const char* lotacao, const char* ingresso) {
        return linha(160, {{1, "8"}, {3, QString::fromLatin1(cpf)}, {18, "M-1"}, {28, "01"}, {30, "2"},
                           {31, QString::fromLatin1(cargo)}, {45, QString::fromLatin1(lotacao)}, {55, QString::fromLatin1(ingresso)},
                           {57, "01/02/2010"}});
    };
    frmImpAnexo27Pessoal j;
    j.show();
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(9, 0, 0));
    // "Sim" to the persons of the bimester alone; then "Não" to the log.
    dialogos.nao().sim().nao().nao().nao().nao();
    importa(j, arquivoDe(QStringLiteral("PESSOAL"),
                         {cargo("C1"), pessoa("11144477735"), pessoa("52998224725"), pessoa("52998224725"),
                          folhaCom("52998224725", "C1", "L9", "01"), folhaCom("11144477735", "C7", "", "77"),
                          folhaCom("86288366757", "C1", "", "01")}));
    EXPECT_EQ(log(QStringLiteral("FUNDEF210612090000.LOG")),
              (QStringList{QStringLiteral("[21/06/2012 09:00] - Arquivo : Importação para FUNDEF -  - Erro : CPF = 11144477735 "
                                          "Já Cadastrado :  Linha 3"),
                           QStringLiteral("[21/06/2012 09:00] - Arquivo : Importação para FUNDEF -  - Erro : CPF = 52998224725 "
                                          "Já Cadastrado :  Linha 5"),
                           QStringLiteral("[21/06/2012 09:00] - Arquivo : Importação para FUNDEF -  - Erro : CPF = 86288366757 "
                                          "Não Cadastrado em Pessoal:  Linha 8")}));
    // Keys go on from 90. C7 matches the stored c7 but keeps the letter case of the file.
    // Workplace L9, registered by neither the seeds nor the file, and admission form 77 are stored
    // empty, without refusing the line or logging it.
    EXPECT_EQ(linhas("SELECT idAnexo27, CPF, CodCargo, CodLotacao, CodFormaIngresso FROM tabAnexo27Movimento "
                     "WHERE BimReferencia = '201204' ORDER BY idAnexo27"),
              (QStringList{"91|52998224725|C1||01", "92|11144477735|C7||"}));
    EXPECT_EQ(linhas("SELECT BimReferencia || ' ' || CPF FROM tabAnexo27Pessoal ORDER BY 1"),
              (QStringList{"201202 11144477735", "201204 52998224725"}));
}

// Three runs share one window and one database, and the later checks rely on what the earlier runs
// left out.
TEST_F(PessoalAntigo, LogFixoRecusaDeMovimentoECopiaDaColeta)
{
    executa(QStringLiteral("INSERT INTO tabPessoalMovimento (BimReferencia, Matricula, CPF, Vinculo) VALUES ('201204', 'M', 'C', 1)"));
    frmImpAnexo18 j;
    j.show();
    // A first detail line that is a movement: nothing imported, the deletion undone.
    dialogos.sim();
    importa(j, arquivoDe(QStringLiteral("PESSOAL"), {linha(160, {{1, "2"}, {3, "11144477735"}})}));
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("O Arquivo selecionado não contém dados de pessoal."));
    EXPECT_EQ(linhas("SELECT count(*) FROM tabPessoalMovimento"), QStringList{"1"});

    // A person without a name: the fixed log of the bimester.
    dialogos.limpa();
    dialogos.nao().nao();
    // Nothing is given between the CPF and column 78, so the name is blank and the person is
    // refused.
    importa(j, arquivoDe(QStringLiteral("PESSOAL"), {linha(160, {{1, "1"}, {3, "11144477735"}, {78, "RG"}, {108, "01/01/1980"},
                                                                 {118, "F"}, {119, "01"}})}));
    // This log is named after the bimester, 201204 giving 042012, and not after the clock. The
    // clock is not set in this test, so only the part after the time stamp is compared.
    EXPECT_TRUE(log(QStringLiteral("PE042012.LOG")).value(0).contains(QStringLiteral(" - Arquivo : DESP. PESSOAL - Num. Linha : 2 - Erro : 551 - ")))
        << log(QStringLiteral("PE042012.LOG")).join(u'\n').toStdString();

    // An older collection database of the body.
    const QString coleta = QDir(programa.caminho()).filePath(QStringLiteral("coleta.mdb"));
    {
        // The inner block destroys b before escolhe hands the file to the importer.
        auto b = plataforma::db::Banco::cria(coleta);
        for (const char* s :
             {"CREATE TABLE tabColetaChave (Codigo_tabColetaOrgao TEXT)", "INSERT INTO tabColetaChave VALUES ('P004')",
              "CREATE TABLE tabColetaPessoa (CPF TEXT, Nome TEXT, id TEXT, TituloEleitor TEXT, DataNascimento TEXT, Sexo TEXT, "
              "Codigo_tabColetaGrauInstrucao TEXT)",
              "INSERT INTO tabColetaPessoa VALUES ('22233344405', 'JOANA D''ARC', '1', '2', NULL, 'F', '3')",
              "CREATE TABLE tabColetaCargo (codigo TEXT, descricao TEXT, Codigo_tabColetaTipoCargo TEXT)",
              "INSERT INTO tabColetaCargo VALUES ('12', 'CARGO', '1')",
              "CREATE TABLE tabColetaLotacao (codigo TEXT, descricao TEXT)",
              "CREATE TABLE tabColetaNivelFuncional (codigo TEXT, descricao TEXT)",
              "CREATE TABLE tabColetaMovimentoPessoal (MesReferencia_tabColetaControleMovto TEXT, Matricula TEXT, CPF TEXT, "
              "Vinculo INTEGER, DataAdmissao TEXT, DataAfastamento TEXT, Codigo_tabColetaCargo TEXT, Codigo_tabColetaNivFunc TEXT, "
              "Codigo_tabColetaLotacao TEXT, Codigo_tabColetaFormaIng TEXT, Codigo_tabColetaFormaAfast TEXT, "
              "SituacaoFuncional INTEGER, VencimentoBase INTEGER, RemuneracaoTotal INTEGER, DescontoTotal INTEGER)",
              "INSERT INTO tabColetaMovimentoPessoal VALUES ('200106', 'M9', '22233344405', 1, NULL, NULL, '12', '3', '4', NULL, "
              "NULL, 1, 10000, 20000, 0), ('200107', 'M8', '22233344405', 1, NULL, NULL, '12', '3', '4', NULL, NULL, 1, 0, 0, 0)"})
            b.executa(QString::fromUtf8(s));
    }
    dialogos.limpa();
    escolhe(j, coleta);
    EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Importação a partir de banco de dados efetuada com sucesso."));
    // The apostrophe, doubled above only for SQL, is stored as an acute accent. Joana being the
    // sole row also shows that the nameless person was not written.
    EXPECT_EQ(linhas("SELECT Nome FROM tabPessoalFuncionarios"), QStringList{"JOANA D´ARC"});
    // Only the 200106 movement arrives, M9, and it is filed under the open bimester; M8 of 200107
    // does not. Role 12 is padded to 000012, the missing form of admission becomes 0, and the
    // situation, 1 in the source, is expected as 0.
    EXPECT_EQ(linhas("SELECT BimReferencia, Matricula, Codigo_tabPessoalCargo, Codigo_tabPessoalFormaIngresso, SituacaoFuncional "
                     "FROM tabPessoalMovimento WHERE CPF = '22233344405'"),
              QStringList{"201204|M9|000012|0|0"});
}
