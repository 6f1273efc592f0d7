/*
 * Builds on disk, for one operation at a time, a copy of the program with the data that operation
 * works on, and gives the means to examine the result. prepara() copies the template, reduces the
 * catalogue to one body and adds rows according to the operation. The path functions derive each
 * location from the same run folder, so the setup and its callers agree on where things are.
 * Afterwards retrato() and tabelasProprias() compare databases, integridade() and sobras() look
 * for damage and leftovers, and escolhePontos() picks positions from a recorded list of points.
 */
#include "falhas/Queda.h"

#include "core/Versao.h"
#include "platform/base/Compressao.h"
#include "platform/db/Banco.h"
#include "platform/db/Transacao.h"
#include "support/ProgramaTemporario.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

using plataforma::db::Banco;

namespace queda {

namespace {
// Turns a false result into an exception. Qt's file functions report failure by their return value
// alone, and a setup that went on after one would leave an operation running on incomplete data.
void exige(bool condicao, const QString& oQue)
{
    if (!condicao) throw std::runtime_error(oQue.toStdString());
}

// A body database of P901 with rows of its own in the tables each operation touches.
void preencheOrgao(const Banco& b, const QString& cgc, const QString& responsavel)
{
    // All the rows go in under one transaction, so the database holds the whole set once
    // confirma() has run.
    plataforma::db::Transacao t(b);
    // Records the program's own revision, whereas the databases of older installations built
    // further down carry '0.9'.
    b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, RevisaoAtual, CGC, backup, "
                             "IntegradoSet) VALUES ('P901', '6.0', ?, ?, 0, 0)"),
              {RevisaoPrograma(), cgc});
    b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) VALUES ('201203', 'ABERTO')"));
    // The table name is placed in the text because SQL cannot bind it. Inside this loop t is the
    // table name and hides the transaction, which is why the confirmation has to stand outside.
    for (const char* t : {"tabResponsavelInformacao", "tabResponsavelPreenchimento", "tabResponsavelContabilidade"})
        b.executa(QStringLiteral("INSERT INTO %1 (BimReferencia, Nome, CPF) VALUES ('201203', ?, '11144477735')")
                      .arg(QString::fromLatin1(t)),
                  {responsavel});
    // The CPF is the counter padded to eleven digits, so 7 becomes 00000000007. Two databases
    // filled here share these CPFs, while the names differ by the responsavel given, for example
    // ATUAL7 and DO BACKUP7.
    for (int i = 1; i <= 50; ++i)
        b.executa(QStringLiteral("INSERT INTO tabAnexo40ResponsavelCI (CPF, Nome, BimReferencia) VALUES (?, ?, '201203')"),
                  {QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')), responsavel + QString::number(i)});
    t.confirma();
}
// Two bodies set up by an older build (an Anexo 02 table without its key, reference tables
// of another time, old template copies), a reference catalogue with other bodies, and the
// main program the updater starts at its end.
void preparaAtualizacao(const Banco& cadastro, const QString& prog)
{
    // This is the catalogue in the data folder, not the data.mdb in the program's root that
    // arrives as cadastro.
    Banco::abre(QDir(prog).filePath(QStringLiteral("data/data.mdb")))
        .executa(QStringLiteral("INSERT INTO Orgaos (Codigo, Nome, sigla_lrf) VALUES ('CMB', 'CÂMARA DE BORBA', 'C902')"));
    // copiaPasta() leaves executables behind, so the program file is created here, empty.
    QFile tuvo(QDir(prog).filePath(QStringLiteral("tuvo")));
    exige(tuvo.open(QIODevice::WriteOnly), QStringLiteral("tuvo"));
    for (const auto& [codigo, pasta] : {std::pair{"P901", "PMA"}, std::pair{"C902", "CMB"}}) {
        cadastro.executa(QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"),
                         {QString::fromLatin1(codigo), QString::fromLatin1(pasta)});
        const QDir dir(QDir(prog).filePath(QString::fromLatin1(pasta)));
        QDir().mkpath(dir.path());
        // QFile::copy does not create folders and does not overwrite, so the body's folder is made
        // first and must not hold a database yet.
        exige(QFile::copy(QDir(prog).filePath(QStringLiteral("data/Tuvo.mdb")), dir.filePath(QStringLiteral("Tuvo.mdb"))),
              QStringLiteral("banco do órgão"));
        for (const char* arquivo : {"export.mdb", "Anexo12Mun.rpt"}) {
            QFile f(dir.filePath(QString::fromLatin1(arquivo)));
            // A block of 20000 equal bytes stands in the place of each template copy, so a file
            // that was replaced can be told from one that was not.
            exige(f.open(QIODevice::WriteOnly) && f.write(QByteArray(20000, 'v')) == 20000, QStringLiteral("cópia antiga"));
        }
        const Banco b = Banco::abre(dir.filePath(QStringLiteral("Tuvo.mdb")));
        plataforma::db::Transacao t(b);
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual) VALUES (?, '0.9')"),
                  {QString::fromLatin1(codigo)});
        // Takes two columns away and, in the next statements, the other bodies' rows and the
        // table's key, to give the database its older shape.
        b.executa(QStringLiteral("ALTER TABLE tabChave DROP COLUMN BimReferencia"));
        b.executa(QStringLiteral("ALTER TABLE tabChave DROP COLUMN PlanoContas_1R"));
        b.executa(QStringLiteral("DELETE FROM tabOrgaos WHERE Codigo <> ?"), {QString::fromLatin1(codigo)});
        // SQLite cannot remove a primary key from an existing table, so the table is dropped and
        // created again without one.
        b.executa(QStringLiteral("DROP TABLE tabDespFuncMovimento"));
        b.executa(QStringLiteral("CREATE TABLE tabDespFuncMovimento (BimReferencia TEXT, Codigo_TipoOrcamento TEXT, "
                                 "Codigo_FontedeRecursos TEXT, Codigo_ClassInstitucional TEXT, Codigo_tabDespFuncFuncao TEXT, "
                                 "Codigo_tabDespFuncSubFuncao TEXT, Codigo_Programa TEXT, Codigo_Atividade TEXT, "
                                 "ValorDotInicial CURRENCY, ValorDotAtualizada CURRENCY, ValorEmpBimestre CURRENCY, "
                                 "ValorEmpExercicio CURRENCY, valorLiqBimestre CURRENCY, ValorLiqExercicio CURRENCY, "
                                 "ValorRPNP CURRENCY)"));
        // Odd numbers go to 201201 and even ones to 201202. Codigo_Atividade is the counter in
        // four digits, which keeps all 300 rows distinct even though the table has no key to
        // enforce it. The amount i * 10000 is in ten-thousandths, so row 7 is worth 7,00.
        for (int i = 1; i <= 300; ++i)
            b.executa(QStringLiteral("INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_TipoOrcamento, "
                                     "Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, "
                                     "Codigo_tabDespFuncSubFuncao, Codigo_Programa, Codigo_Atividade, ValorDotInicial) "
                                     "VALUES (?, '1', '001', '0101', '04', '122', '0001', ?, ?)"),
                      {i % 2 ? QStringLiteral("201201") : QStringLiteral("201202"), QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                       Moeda::deDezMilesimos(i * 10000)});
        t.confirma();
    }
}
}  // namespace

// Gives each operation a short text name. The switch has no default, which lets a compiler warn
// when an operation is added without a name.
QString nome(Operacao op)
{
    switch (op) {
    case Operacao::Backup: return QStringLiteral("backup");
    case Operacao::Restauracao: return QStringLiteral("restauracao");
    case Operacao::Configuracao: return QStringLiteral("configuracao");
    case Operacao::Assistente: return QStringLiteral("assistente");
    case Operacao::CopiaFolha: return QStringLiteral("copiafolha");
    case Operacao::Anexo22a: return QStringLiteral("anexo22a");
    case Operacao::Anexo22b: return QStringLiteral("anexo22b");
    case Operacao::Definicoes: return QStringLiteral("definicoes");
    case Operacao::Atualizacao: return QStringLiteral("atualizacao");
    case Operacao::ImportaConfiguracao: return QStringLiteral("importaconfiguracao");
    case Operacao::ImportaVeiculos: return QStringLiteral("importaveiculos");
    case Operacao::ImportaVeiculosVazia: return QStringLiteral("importaveiculosvazia");
    case Operacao::CopiaFrota: return QStringLiteral("copiafrota");
    case Operacao::CopiaContas: return QStringLiteral("copiacontas");
    case Operacao::Anexo33: return QStringLiteral("anexo33");
    case Operacao::Anexo12mun: return QStringLiteral("anexo12mun");
    case Operacao::Importacao: return QStringLiteral("importacao");
    case Operacao::CopiaBanco: return QStringLiteral("copiabanco");
    case Operacao::CopiaObras: return QStringLiteral("copiaobras");
    case Operacao::Estrutura42: return QStringLiteral("estrutura42");
    }
    // Reached by a value that none of the cases names; the result is a null string.
    return {};
}

// The root of the copied program. The folders "fora" and "anterior" lie beside it, not inside, so
// work done in the program folder does not reach them by accident of location.
QString programa(const QString& execucao) { return QDir(execucao).filePath(QStringLiteral("programa")); }
QString bancoDoOrgao(const QString& execucao) { return QDir(execucao).filePath(QStringLiteral("programa/PMA/Tuvo.mdb")); }
QString backupFora(const QString& execucao) { return QDir(execucao).filePath(QStringLiteral("fora/BackupTuvo.lrf")); }
// The previous installation's catalogue. It shares its folder with the earlier body database, in
// PMA below it.
QString cadastroAnterior(const QString& execucao) { return QDir(execucao).filePath(QStringLiteral("anterior/data.mdb")); }
QString instalacaoAnterior(const QString& execucao) { return QDir(execucao).filePath(QStringLiteral("anterior")); }
QString bancoDoSegundoOrgao(const QString& execucao) { return QDir(execucao).filePath(QStringLiteral("programa/CMB/Tuvo.mdb")); }
QString arquivoDoPrograma(const QString& execucao, const QString& relativo)
{
    return QDir(programa(execucao)).filePath(relativo);
}

// Lists what an interrupted operation may leave behind: hidden .tmp files and the intermediate
// export2.mdb and tuvo2.mdb. These two are matched by their beginning, so companions such as
// tuvo2.mdb-journal count as well. Subfolders are not searched.
QStringList sobras(const QString& pasta)
{
    QStringList r;
    // Without QDir::Hidden the list would omit names that begin with a dot, which are the very
    // ones the first condition looks for.
    for (const QString& n : QDir(pasta).entryList(QDir::Files | QDir::Hidden))
        if ((n.startsWith(u'.') && n.endsWith(QStringLiteral(".tmp"))) || n.startsWith(QStringLiteral("export2.mdb"), Qt::CaseInsensitive) ||
            n.startsWith(QStringLiteral("tuvo2.mdb"), Qt::CaseInsensitive))
            r << n;
    return r;
}
QString arquivoImportacao(const QString& execucao) { return QDir(execucao).filePath(QStringLiteral("fora/despesa.txt")); }
QString outroBanco(const QString& execucao) { return QDir(execucao).filePath(QStringLiteral("fora/outro.mdb")); }

namespace {
// An expenditure line of the import file (the amounts in cents from `base`).
QByteArray linhaDespesa(int n)
{
    QByteArray l(200, ' ');
    // Positions are counted from 1, as in a record layout, and turned into offsets here. Each text
    // replaces as many characters as it has, so the record keeps its 200 characters.
    const auto poe = [&](int pos, const QByteArray& t) { l.replace(pos - 1, t.size(), t); };
    poe(1, "4");
    poe(3, n % 2 ? "3" : "4");
    poe(4, "1");
    poe(5, "90");
    poe(7, "11");
    poe(10, "001");
    poe(13, QByteArray::number(n % 7 + 1).rightJustified(3, '0'));
    poe(23, "04122");
    poe(28, "0001");
    // Line n uses activity 2000 + n, which needs its own registration record earlier in the file.
    poe(38, QByteArray::number(2000 + n));
    for (int i = 0; i < 7; ++i) poe(48 + 14 * i, QByteArray::number(1000 + n).rightJustified(14, '0'));
    return l;
}
}  // namespace

// Copies a folder with its subfolders, hidden entries included, but leaves executable files out.
// The destination must be new, because QFile::copy refuses a file that already exists and the
// refusal ends in an exception.
void copiaPasta(const QString& de, const QString& para)
{
    const QDir raiz(de);
    QDir().mkpath(para);
    // The iterator reports a folder before what lies in it, so the folder has been created by the
    // time its files are copied.
    QDirIterator it(de, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString destino = QDir(para).filePath(raiz.relativeFilePath(info.filePath()));
        if (info.isDir())
            exige(QDir().mkpath(destino), QStringLiteral("mkpath ") + destino);
        else if (!info.isExecutable())
            exige(QFile::copy(info.filePath(), destino), QStringLiteral("copia ") + destino);
    }
}

// Leaves the run folder ready for one operation. The common part copies the program and resets the
// catalogue; Assistente and Atualizacao then build their own installations and return early, while
// the rest get a body P901 on 201203 and the rows of their own block. The run folder must not
// contain an earlier copy.
void prepara(Operacao op, const QString& execucao)
{
    const QString prog = programa(execucao);
    copiaPasta(ProgramaTemporario::modelo(), prog);
    QDir(QDir(prog).filePath(QStringLiteral("Manual"))).removeRecursively();  // not needed, and copied at every run
    QDir().mkpath(QDir(execucao).filePath(QStringLiteral("fora")));
    auto cadastro = Banco::abre(QDir(prog).filePath(QStringLiteral("data.mdb")));
    // Both tables are emptied so that PMA, inserted next, is the only body the catalogue knows.
    // OrgaosCad stays empty until an operation needs the body registered.
    cadastro.executa(QStringLiteral("DELETE FROM OrgaosCad"));
    cadastro.executa(QStringLiteral("DELETE FROM Orgaos"));
    cadastro.executa(QStringLiteral("INSERT INTO Orgaos (Codigo, Nome, sigla_lrf) VALUES ('PMA', 'PREFEITURA DE AMORA', 'P901')"));
    // The empty template: the body databases of this setup, current or earlier, start as copies of
    // it.
    const QString modeloOrgao = QDir(prog).filePath(QStringLiteral("data/Tuvo.mdb"));

    if (op == Operacao::Assistente) {
        // Last year's installation: its catalogue and the body's database.
        const QString anterior = QDir(execucao).filePath(QStringLiteral("anterior"));
        QDir().mkpath(anterior + QStringLiteral("/PMA"));
        // The earlier catalogue is copied after the reset, so it has the same single body. Its
        // OrgaosCad row is added to the copy alone, which leaves the new program without a
        // registered body.
        exige(QFile::copy(QDir(prog).filePath(QStringLiteral("data.mdb")), cadastroAnterior(execucao)), QStringLiteral("cadastro"));
        Banco::abre(cadastroAnterior(execucao))
            .executa(QStringLiteral("INSERT INTO OrgaosCad (codigo_lrf, pasta_dados) VALUES ('P901', 'PMA')"));
        const QString velho = anterior + QStringLiteral("/PMA/Tuvo.mdb");
        exige(QFile::copy(modeloOrgao, velho), QStringLiteral("banco anterior"));
        auto b = Banco::abre(velho);
        plataforma::db::Transacao t(b);
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual, CGC) VALUES ('P901', '0.9', '11222333000181')"));
        for (const char* t : {"tabResponsavelContabilidade", "tabResponsavelInformacao", "tabResponsavelPreenchimento"})
            b.executa(QStringLiteral("INSERT INTO %1 (BimReferencia, Nome, CPF) VALUES ('201101', 'ANTERIOR', '11144477735')")
                          .arg(QString::fromLatin1(t)));
        // Note the two ways of writing a period: BimReferencia has the year first, 201106, while
        // AnoMes has the month first, 012011.
        for (int i = 1; i <= 200; ++i) {
            b.executa(QStringLiteral("INSERT INTO tabAnexo40ResponsavelCI (CPF, Nome, BimReferencia) VALUES (?, 'CI', '201106')"),
                      {QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0'))});
            b.executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES (?, '012011', ?)"),
                      {qint64(i), Moeda::deDezMilesimos(i * 10000)});
        }
        t.confirma();
        // Returns before the common part, so the new program has neither a PMA folder nor a
        // registration.
        return;
    }

    // Builds two bodies of its own, registered and with older databases, so the common body below
    // must not be added: PMA would be copied twice, and the second copy would fail.
    if (op == Operacao::Atualizacao) {
        preparaAtualizacao(cadastro, prog);
        return;
    }

    // From here on the remaining operations share one registered body, whose database has 201203
    // open.
    cadastro.executa(QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES ('P901', 'PMA')"));
    QDir().mkpath(QDir(prog).filePath(QStringLiteral("PMA")));
    exige(QFile::copy(modeloOrgao, bancoDoOrgao(execucao)), QStringLiteral("banco do órgão"));
    preencheOrgao(Banco::abre(bancoDoOrgao(execucao)), QStringLiteral("11222333000181"), QStringLiteral("ATUAL"));
    if (op == Operacao::Definicoes) {
        // The body folder holds every definition of the template, two of them broken and one of
        // an older version: opening the body repairs and updates only those three.
        const QDir modelo(QDir(prog).filePath(QStringLiteral("data")));
        const QDir orgao(QDir(prog).filePath(QStringLiteral("PMA")));
        for (const QString& n : modelo.entryList({QStringLiteral("*.rpt")}, QDir::Files))
            exige(QFile::copy(modelo.filePath(n), orgao.filePath(n)), QStringLiteral("definição ") + n);
        // Truncating matters because the new text is much shorter than the definition: without it
        // the old ending would remain after it. The comparison of sizes also catches a partial
        // write.
        const auto grava = [&](const QString& n, const QByteArray& conteudo) {
            QFile f(orgao.filePath(n));
            exige(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(conteudo) == conteudo.size(), n);
        };
        // Three kinds of damage. The first is well-formed JSON with a high version and a key
        // spelled consultaa, the second breaks off inside a value and the third inside a key. The
        // last file written is well formed and differs by its version 0.
        grava(DefinicoesQuebradas()[0], R"({"versao": 999, "titulo": "editado à mão", "consultaa": "x"})");
        grava(DefinicoesQuebradas()[1], R"({"versao": 999, "titulo": "cortado)");
        grava(DefinicoesQuebradas()[2], R"({"versao": 1, "ti)");
        grava(QString::fromLatin1(DefinicaoAntiga), R"({"versao": 0})");
    }
    if (op == Operacao::CopiaFolha) {
        // A payroll of 201202 to carry over and one of 201203 (the open bimester) to replace.
        auto b = Banco::abre(bancoDoOrgao(execucao));
        plataforma::db::Transacao t(b);
        // Rows 1 to 290 belong to 201202 and 291 to 300 to 201203. The numbering runs on across
        // both, so ids and Matricula are unique and a carried row can be told from one that was
        // there.
        for (int i = 1; i <= 300; ++i)
            b.executa(QStringLiteral("INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, Matricula, CPF, Vinculo, "
                                     "DataAdmissao, CodCargo, VencimentoBase) VALUES (?, ?, ?, '11144477735', '1', '2001-03-15', "
                                     "'PROF', ?)"),
                      {qint64(i), QString::fromLatin1(i <= 290 ? "201202" : "201203"), QStringLiteral("M%1").arg(i),
                       Moeda::deDezMilesimos(i * 10000)});
        t.confirma();
    }
    if (op == Operacao::CopiaFrota) {
        // Acquisitions of 201202 to copy, each with two vehicles, and one of 201203 that stays.
        auto b = Banco::abre(bancoDoOrgao(execucao));
        plataforma::db::Transacao t(b);
        // Acquisitions 1 to 59 are of 201202 and number 60 is of 201203. The values are multiples
        // of 8.450,00, so each row can be recognised.
        for (int i = 1; i <= 60; ++i) {
            b.executa(QStringLiteral("INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, ProcessoOrigem, "
                                     "CNPJ, nomeContratado, valorAquisicao) VALUES (?, ?, ?, '33000167000101', "
                                     "'Veículos Norte Ltda', ?)"),
                      {qint64(i), QString::fromLatin1(i <= 59 ? "201202" : "201203"), QStringLiteral("AQ-%1/2012").arg(i),
                       Moeda::deCentavos(i * 845000)});
            // The id 2 * i + v gives each acquisition its own pair: 2 and 3 for the first, 120 and
            // 121 for the last. Vehicle and acquisition are tied both by idOrigem and by the
            // process number, so both have to agree.
            for (int v = 0; v < 2; ++v)
                b.executa(QStringLiteral("INSERT INTO tabAnexo28Veiculo (IdVeiculo, idOrigem, bimReferencia, situacao, "
                                         "ProcessoOrigem, placa, Tanque) VALUES (?, ?, ?, 1, ?, ?, 1.5)"),
                          {qint64(2 * i + v), qint64(i), QString::fromLatin1(i <= 59 ? "201202" : "201203"),
                           QStringLiteral("AQ-%1/2012").arg(i), QStringLiteral("AAA%1").arg(2 * i + v, 4, 10, QLatin1Char('0'))});
        }
        t.confirma();
    }
    if (op == Operacao::CopiaObras) {
        // Works of 201202 to carry over, each with two services, and one of 201203 that stays.
        auto b = Banco::abre(bancoDoOrgao(execucao));
        plataforma::db::Transacao t(b);
        // The same split as for the fleet: 59 works in the bimester to copy and one in the open
        // bimester. The latitude and longitude are text, and the value is i times 4.800,30.
        for (int i = 1; i <= 60; ++i) {
            const QString bim = QString::fromLatin1(i <= 59 ? "201202" : "201203");
            b.executa(QStringLiteral("INSERT INTO tabAnexo23Obras (idObra, BimReferencia, Obra, Localizacao, Latitude, Longitude, "
                                     "idCidade, Fonte_1, Valor_1, RDC) VALUES (?, ?, ?, 'Centro', '-23.5', '-46.6', 1, '01', ?, '1')"),
                      {qint64(i), bim, QStringLiteral("Obra %1").arg(i), Moeda::deCentavos(i * 480030)});
            // Two services for each work, with ids 2 * i + k that do not meet those of another
            // work: work 1 has 2 and 3, work 2 has 4 and 5.
            for (int k = 0; k < 2; ++k)
                b.executa(QStringLiteral("INSERT INTO tabAnexo23Contratadas (idServico, idObra, BimReferencia, Servico, Empresa, "
                                         "CNPJ, ValorContrato, InicioContrato) VALUES (?, ?, ?, 'Fundação', 'Construtora Sol', "
                                         "'60701190000104', ?, '2012-03-01')"),
                          {qint64(2 * i + k), qint64(i), bim, Moeda::deCentavos(980000)});
        }
        t.confirma();
    }
    if (op == Operacao::Estrutura42) {
        // 201202: 30 units, each with a budget unit and a manager of either; 201203 holds a unit
        // with a manager, which the copy replaces.
        auto b = Banco::abre(bancoDoOrgao(execucao));
        plataforma::db::Transacao t(b);
        // Units 1 to 30 are of 201202 and unit 31 is of 201203. Codes 1001 onwards are managing
        // units and 5001 onwards budget units, so the two series do not mix.
        for (int i = 1; i <= 31; ++i) {
            const QString bim = QString::fromLatin1(i <= 30 ? "201202" : "201203");
            const QString ug = QString::number(1000 + i), uo = QString::number(5000 + i);
            b.executa(QStringLiteral("INSERT INTO tabAnexo42UnidadeGestora (IdUnidadeGestora, BimReferencia, CodInstitucional, "
                                     "UnidadeGestora, Norma, DataNorma) VALUES (?, ?, ?, ?, 'Lei 1', '2010-01-01')"),
                      {qint64(i), bim, ug, QStringLiteral("Unidade %1").arg(i)});
            // Even ids are managers of a managing unit, and the odd ids below are managers of a
            // budget unit. Each row fills the reference to one kind and leaves the other null;
            // unit 30 gives ids 60 and 61, and unit 31 gives 62.
            b.executa(QStringLiteral("INSERT INTO tabAnexo42ResponsavelGestor (IdResponsavelGestor, BimReferencia, CPF, Nome, "
                                     "IdUnidadeGestora, CodInstitucionalUG) VALUES (?, ?, '111.444.777-35', ?, ?, ?)"),
                      {qint64(2 * i), bim, QStringLiteral("Gestor %1").arg(i), qint64(i), ug});
            // Unit 31 stops here: it has a manager but no budget unit.
            if (i > 30) continue;
            b.executa(QStringLiteral("INSERT INTO tabAnexo42UnidadeOrcamentaria (IdUnidadeOrcamentaria, BimReferencia, "
                                     "IdUnidadeGestora, CodInstitucionalUG, CodInstitucional, UnidadeOrcamentaria) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"),
                      {qint64(i), bim, qint64(i), ug, uo, QStringLiteral("Fundo %1").arg(i)});
            b.executa(QStringLiteral("INSERT INTO tabAnexo42ResponsavelGestor (IdResponsavelGestor, BimReferencia, CPF, Nome, "
                                     "IdUnidadeOrcamentaria, CodInstitucionalUO) VALUES (?, ?, '111.444.777-35', ?, ?, ?)"),
                      {qint64(2 * i + 1), bim, QStringLiteral("Ordenador %1").arg(i), qint64(i), uo});
        }
        t.confirma();
    }
    if (op == Operacao::Anexo22a || op == Operacao::Anexo22b) {
        // What the window finds and what its save replaces: the bimester's stored rows.
        auto b = Banco::abre(bancoDoOrgao(execucao));
        // No columns are named, so the values have to follow the order in which the table declares
        // them; the same holds for the annex 22 tables below.
        b.executa(QStringLiteral("INSERT INTO tabReceitaMovimento VALUES ('201203', '1113', '100', ?, ?, ?, ?)"),
                  {Moeda::deCentavos(200000), Moeda::deCentavos(240000), Moeda::deCentavos(35000), Moeda::deCentavos(90000)});
        b.executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('3', 'TOT03', ?)"),
                  {Moeda::deCentavos(5000000)});
        b.executa(QStringLiteral("INSERT INTO tabAnexo22aMovimento VALUES ('201203', ?, ?)"),
                  {Moeda::deCentavos(2500), Moeda::deCentavos(3000)});
        for (int campo = 1; campo <= 13; ++campo)
            b.executa(QStringLiteral("INSERT INTO tabAnexo22bMovimento VALUES ('201203', ?, ?, ?)"),
                      {campo, Moeda::deCentavos(campo * 111), Moeda::deCentavos(campo)});
    }
    if (op == Operacao::ImportaConfiguracao || op == Operacao::ImportaVeiculos || op == Operacao::ImportaVeiculosVazia) {
        // Decides whether there is a fleet to bring over: 201106 is the last bimester of the
        // earlier year, and with the fleet in 201105 instead the import finds nothing to copy.
        const QString bimFrota = op == Operacao::ImportaVeiculosVazia ? QStringLiteral("201105") : QStringLiteral("201106");
        // Last year's database of the body: its record, its persons of 2010 and its fleet.
        const QString velho = QDir(instalacaoAnterior(execucao)).filePath(QStringLiteral("PMA/Tuvo.mdb"));
        QDir().mkpath(QFileInfo(velho).absolutePath());
        exige(QFile::copy(modeloOrgao, velho), QStringLiteral("banco anterior"));
        const Banco b = Banco::abre(velho);
        plataforma::db::Transacao t(b);
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual, CGC) VALUES ('P901', '0.9', '11222333000181')"));
        for (const char* tabela : {"tabResponsavelContabilidade", "tabResponsavelInformacao", "tabResponsavelPreenchimento"})
            b.executa(QStringLiteral("INSERT INTO %1 (BimReferencia, Nome, CPF) VALUES ('201006', 'ANTERIOR', '11144477735')")
                          .arg(QString::fromLatin1(tabela)));
        // Each of the 150 acquisitions has one vehicle with the same number, and idOrigem ties
        // them.
        for (int i = 1; i <= 150; ++i) {
            b.executa(QStringLiteral("INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, ProcessoOrigem) "
                                     "VALUES (?, ?, ?)"),
                      {qint64(i), bimFrota, QStringLiteral("PA-%1").arg(i)});
            b.executa(QStringLiteral("INSERT INTO tabAnexo28Veiculo (IdVeiculo, idOrigem, bimReferencia, situacao, placa) "
                                     "VALUES (?, ?, ?, 1, ?)"),
                      {qint64(i), qint64(i), bimFrota, QStringLiteral("AAA%1").arg(i)});
        }
        t.confirma();
        // The body: a cession of 2011 that the carry-over removes (or, copying nothing, keeps), and
        // for the empty one a fleet of 2011 it keeps whole.
        const Banco orgao = Banco::abre(bancoDoOrgao(execucao));
        // A cession already in the body in 2011, with an id outside any series used here, so its
        // fate after the import is easy to check.
        orgao.executa(QStringLiteral("INSERT INTO tabAnexo28Cessao (idCessao, BimReferencia) VALUES (9, '201105')"));
        // The body's own fleet is numbered 501 to 600, clear of the 1 to 150 in the earlier
        // database, so a row shows by its id which side it came from.
        if (op == Operacao::ImportaVeiculosVazia)
            for (int i = 1; i <= 100; ++i) {
                orgao.executa(QStringLiteral("INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, ProcessoOrigem) "
                                             "VALUES (?, '201104', ?)"),
                              {qint64(500 + i), QStringLiteral("ORGAO-%1").arg(i)});
                orgao.executa(QStringLiteral("INSERT INTO tabAnexo28Veiculo (IdVeiculo, idOrigem, bimReferencia, situacao) "
                                             "VALUES (?, ?, '201104', 1)"),
                              {qint64(500 + i), qint64(500 + i)});
            }
    }
    if (op == Operacao::CopiaContas) {
        // Bank accounts of 201202 to carry over and of 201203 (the open bimester) to replace.
        auto b = Banco::abre(bancoDoOrgao(execucao));
        plataforma::db::Transacao t(b);
        // Accounts 1 to 100 are of 201202 and 101 to 120 of 201203. The branch and account texts
        // repeat the number, which tells carried accounts from replaced ones. The values go in
        // table order, as no columns are named.
        for (int i = 1; i <= 120; ++i)
            b.executa(QStringLiteral("INSERT INTO tabAnexo26Extratos VALUES (?, ?, '237', ?, ?, 'Movimento', 'Prefeitura')"),
                      {qint64(i), QString::fromLatin1(i <= 100 ? "201202" : "201203"), QStringLiteral("A%1").arg(i),
                       QStringLiteral("C%1").arg(i)});
        t.confirma();
    }
    if (op == Operacao::Anexo33) {
        // The fourteen lines the statement's save replaces.
        auto b = Banco::abre(bancoDoOrgao(execucao));
        for (int campo = 1; campo <= 14; ++campo)
            b.executa(QStringLiteral("INSERT INTO tabAnexo33Movimento VALUES ('201203', ?, ?, ?, ?)"),
                      {campo, Moeda::deCentavos(campo * 100), Moeda::deCentavos(campo * 10), Moeda::deCentavos(campo)});
    }
    if (op == Operacao::Anexo12mun) {
        // Every line of the bimester the save rewrites, and the evolution row it clears.
        auto b = Banco::abre(bancoDoOrgao(execucao));
        plataforma::db::Transacao t(b);
        for (int campo = 1; campo <= 46; ++campo)
            b.executa(QStringLiteral("INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, ateoBimestre) VALUES ('201203', ?, ?)"),
                      {campo, Moeda::deCentavos(campo * 100)});
        b.executa(QStringLiteral("INSERT INTO tabAnexo12EvolucaoMovimento (BimReferencia, Campo, Valor) VALUES ('201203', 1, 10000)"));
        t.confirma();
    }
    if (op == Operacao::Importacao || op == Operacao::CopiaBanco) {
        // Rows of the bimester that a "Sim" to the replace question deletes, and what the
        // file's lines need registered.
        auto b = Banco::abre(bancoDoOrgao(execucao));
        plataforma::db::Transacao t(b);
        b.executa(QStringLiteral("INSERT INTO tabFonte (Fonte, BimReferencia, Descricao) VALUES ('001', '201203', 'TESOURO')"));
        // These rows use programme 0009, while the import file uses 0001, so rows that survive
        // from before cannot be taken for imported ones.
        for (int i = 1; i <= 30; ++i) {
            b.executa(QStringLiteral("INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_FontedeRecursos, "
                                     "Codigo_ClassInstitucional, Codigo_Funcao, Codigo_SubFuncao, Codigo_Programa, "
                                     "Codigo_Atividade, Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaGrupoDespesa, "
                                     "Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa, ValorDotInicial) "
                                     "VALUES ('201203', '001', '001', '04', '122', '0009', ?, '3', '1', '90', '11', ?)"),
                      {QString::number(i), Moeda::deCentavos(i * 100)});
            // Tenders 1 to 30 of the open body. The other database below has tenders 1 to 40, so
            // the copy meets ids that are already in use.
            b.executa(QStringLiteral("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (?, '201203', ?)"),
                      {qint64(i), QStringLiteral("DAQUI%1").arg(i)});
        }
        b.executa(QStringLiteral("INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_TipoOrcamento, Codigo_FontedeRecursos, "
                                 "Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
                                 "Codigo_Programa, Codigo_Atividade, ValorDotInicial) "
                                 "VALUES ('201203', '1', '001', '001', '04', '122', '0009', '1', 0)"));
        t.confirma();
        if (op == Operacao::Importacao) {
            // A header of 160 blanks. Here the offsets count from 0, unlike in linhaDespesa(), and
            // each text has exactly the length it replaces, so the width does not change.
            QByteArray dados(160, ' ');
            dados.replace(1, 7, "DESPESA");
            dados.replace(11, 6, "201203");
            dados.replace(17, 1, "R");
            dados.replace(36, 4, "P901");
            // The code padded to ten characters opens both the programme record and each activity
            // record. Within this block the name hides the function programa().
            const QByteArray programa = QByteArray("0001").leftJustified(10, ' ');
            dados += "\r\n1" + programa + "PROGRAMA\r\n";
            // Registers activities 2001 to 2060, one for each of the sixty expenditure lines. The
            // activity and unit records come before the lines that refer to them.
            for (int n = 1; n <= 60; ++n)
                dados += "2" + programa + QByteArray::number(2000 + n).leftJustified(10, ' ') + "PROJETO\r\n";
            // Units 001 to 007, the full range that linhaDespesa() cycles through.
            for (int u = 1; u <= 7; ++u) dados += "3" + QByteArray::number(u).rightJustified(3, '0').leftJustified(10, ' ') + "UNIDADE\r\n";
            for (int n = 1; n <= 60; ++n) dados += linhaDespesa(n) + "\r\n";
            // The closing record, a 9 followed by blanks to the width of 160.
            dados += QByteArray(160, ' ').replace(0, 1, "9") + "\r\n";
            QFile f(arquivoImportacao(execucao));
            exige(f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size(), QStringLiteral("arquivo de importação"));
        } else {
            // Another database of the same body whose tenders, participants and contracts the copy adds.
            exige(QFile::copy(modeloOrgao, outroBanco(execucao)), QStringLiteral("outro banco"));
            auto o = Banco::abre(outroBanco(execucao));
            plataforma::db::Transacao to(o);
            // The code must be that of the open body, since the other database is meant to belong
            // to the same one.
            o.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P901')"));
            // Each tender has one participant and each participant one contract, all with the same
            // number. An id renumbered by the copy must be followed in the two tables that refer
            // to it for the chain to hold.
            for (int i = 1; i <= 40; ++i) {
                o.executa(QStringLiteral("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (?, '201202', ?)"),
                          {qint64(i), QStringLiteral("DE LA%1").arg(i)});
                o.executa(QStringLiteral("INSERT INTO tabAnexo13ItensMovimento (idParticipante, idLicitacao, BimReferencia, "
                                         "NumeroDocumento) VALUES (?, ?, '201202', 'X')"),
                          {qint64(i), qint64(i)});
                o.executa(QStringLiteral("INSERT INTO tabAnexo13Contratos (idContrato, idParticipante, BimReferencia, "
                                         "NumeroContrato) VALUES (?, ?, '201202', 'C')"),
                          {qint64(i), qint64(i)});
            }
            to.confirma();
        }
    }
    if (op == Operacao::Restauracao) {
        // A backup of the same body with other rows.
        const QString copia = QDir(execucao).filePath(QStringLiteral("fora/copia.mdb"));
        exige(QFile::copy(modeloOrgao, copia), QStringLiteral("cópia"));
        {
            auto b = Banco::abre(copia);
            preencheOrgao(b, QStringLiteral("99888777000166"), QStringLiteral("DO BACKUP"));
            // A second open bimester that the current database lacks. Together with the other CGC
            // and the names, it shows which of the two databases is in place.
            b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) VALUES ('201204', 'ABERTO')"));
        }
        // The block above has ended, and with it b, so the database is no longer open here when
        // its file is read.
        plataforma::comprimeArquivo(copia, backupFora(execucao));
        // Leaves the compressed backup as the only trace of the copied database in the folder.
        QFile::remove(copia);
    }
}

// Reduces each table to a digest of its row count and contents, keyed by its name in lower case.
// semColunas takes "table.column" entries to leave out, such as values that differ from run to
// run. An empty soTabelas means all tables. A table whose columns are all left out does not
// appear.
Retrato retrato(const QString& banco, const QStringList& semColunas, const QStringList& soTabelas)
{
    Retrato r;
    const Banco b = Banco::abre(banco);
    // Every column of every table in one reading, then one query that joins the rows of each
    // table, in a fixed order, into one value.
    QMap<QString, QStringList> colunas;
    for (auto rs = b.consulta(QStringLiteral("SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                             "WHERE m.type = 'table' ORDER BY m.name, p.cid"));
         !rs.eof(); rs.proximo()) {
        const QString tabela = rs.campo(0).paraTexto();
        const QString coluna = rs.campo(1).paraTexto();
        if (!soTabelas.isEmpty() && !soTabelas.contains(tabela, Qt::CaseInsensitive)) continue;
        // quote() writes a value as an SQL literal, so a null, the text '1' and the number 1 stay
        // different, and a null does not turn the whole joined row into null.
        if (!semColunas.contains(tabela + u'.' + coluna, Qt::CaseInsensitive))
            colunas[tabela] << QStringLiteral("quote(\"%1\")").arg(coluna);
    }
    QStringList partes;
    // One SELECT for each table. char(31) separates columns and char(10) rows, and the rows are
    // sorted by their own text, so the order of insertion does not affect the digest. Both
    // arguments are passed to one arg() call, so a percent sign in a column name is not taken for
    // a place to fill.
    for (auto it = colunas.begin(); it != colunas.end(); ++it)
        partes << QStringLiteral("SELECT '%2', count(*), group_concat(x, char(10)) FROM (SELECT %1 AS x FROM \"%2\" "
                                 "ORDER BY x)")
                      .arg(it.value().join(QStringLiteral(" || char(31) || ")), it.key());
    for (auto rs = b.consulta(partes.join(QStringLiteral(" UNION ALL "))); !rs.eof(); rs.proximo()) {
        QCryptographicHash h(QCryptographicHash::Sha1);
        // The count goes in first. For an empty table group_concat gives null, and the count of 0
        // still yields a digest, so an empty table differs from an absent one.
        h.addData(rs.campo(1).paraTexto().toUtf8());
        h.addData(rs.campo(2).paraTexto().toUtf8());
        r.insert(rs.campo(0).paraTexto().toLower(), h.result());
    }
    return r;
}

// Names the tables of a where at least one side departs from the template. If the template and a
// agree but b differs, the table is listed; if all three agree it is not. A table found in b alone
// is not listed, since the loop runs over a.
QStringList tabelasProprias(const Retrato& modelo, const Retrato& a, const Retrato& b)
{
    QStringList r;
    for (auto it = a.begin(); it != a.end(); ++it)
        if (modelo.value(it.key()) != it.value() || modelo.value(it.key()) != b.value(it.key())) r << it.key();
    return r;
}

// SQLite answers "ok" when it finds no damage. Otherwise the first of its messages is returned,
// which is enough to tell the cases apart.
QString integridade(const QString& banco)
{
    const Banco b = Banco::abre(banco);
    auto rs = b.consulta(QStringLiteral("PRAGMA integrity_check"));
    return rs.eof() ? QStringLiteral("sem resposta") : rs.campo(0).paraTexto();
}

// Chooses positions, counted from 1, in the list of points, at least minimo of them when the list
// is long enough. Points other than plain writes are preferred; writes fill what is left. The set
// removes repetitions.
QList<int> escolhePontos(const QStringList& pontos, int minimo)
{
    const int total = int(pontos.size());
    std::set<int> escolhidos;
    QList<int> fronteiras;
    for (int i = 0; i < total; ++i)
        if (pontos[i] != u"sqlite:grava" && pontos[i] != u"arquivo:grava") fronteiras << i + 1;
    // At most the minimum of them, evenly spread, so a long run stays quick.
    const int maxFronteiras = minimo;
    // Takes a point each time the scaled quotient moves to the next whole number. With 5 such
    // points and a limit of 2, k = 2 goes from 0 to 1 and k = 4 from 1 to 2, so the third and
    // fifth are taken. The last one is picked whenever the limit is above zero.
    for (int k = 0; k < fronteiras.size(); ++k)
        if (fronteiras.size() <= maxFronteiras || k * maxFronteiras / fronteiras.size() !=
                                                      (k + 1) * maxFronteiras / fronteiras.size())
            escolhidos.insert(fronteiras[k]);
    // Then writes evenly spread over the whole run, until there are enough.
    const int alvo = std::min(minimo, total);
    // Divides the run into 2, 3, 4 parts and so on, taking each division until there are enough.
    // With 10 points, a minimum of 3 and nothing chosen yet, it takes 6, then 4 and 7. By total +
    // 1 parts each position has been offered, so the bound on partes ends the loop without cutting
    // it short. An empty list gives a target of 0, and clamp is not reached with a range that has
    // no values.
    for (int partes = 2; int(escolhidos.size()) < alvo && partes <= 2 * total + 2; ++partes)
        for (int j = 1; j < partes && int(escolhidos.size()) < alvo; ++j)
            escolhidos.insert(std::clamp(int(qint64(total) * j / partes) + 1, 1, total));
    // std::set iterates in ascending order, so the positions come out sorted.
    return QList<int>(escolhidos.begin(), escolhidos.end());
}

}  // namespace queda
