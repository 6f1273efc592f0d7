// Import of generated 100,000-line files of Anexo 26 (a new account each line), Anexo 37 (narrow)
// and Anexo 38 (wide),
// by the program's own run beside the physical-limit twin, alternately run by run: the same
// file read, decoded and checked, and its rows inserted by one prepared statement in one
// transaction. And the Anexo 01 expenditure import of 100,000 expenditure lines beside its twin
// doing the same work directly: the registries written, every line's codes checked against
// registries read once into hash sets, its amounts read and checked, its row inserted, and the
// Anexo 02 rebuilt by one grouped insert.
// Every importer is measured at two sizes (the generic ones and the expenditure import: a tenth
// of the lines, then all of them), the second ten times the first (Anexo 27:
// a tenth of the lines and the lines in persons; Anexo 13: a two-hundredth and a twentieth in tenders;
// Anexo 14: a fortieth and a fourth in commitments, four lines each; Anexo 25: a twentieth and a
// half in advances, two lines each), each beside its twin doing the same checks and writes, with the growth exponent k.
// Anexo 18: a twentieth and a half in persons, two lines each; Anexo 23: a hundred-and-twenty-fifth
// and a twelfth and a half in works, four lines each.
//   bench_importacao [lines, default 100000] [runs, default 5] [case…: 26 37 38 despesa 27 13 14 25 18 23; default all]
#include "ArquivoImportacao.h"
#include "Medicao.h"

#include "core/EstadoTrabalho.h"
#include "import/ExecucaoImportacao.h"
#include "import/Importador.h"
#include "import/Layout.h"
#include "import/frmImpAnexo13.h"
#include "import/frmImpAnexo14.h"
#include "import/frmImpAnexo18.h"
#include "import/frmImpAnexo1D.h"
#include "import/frmImpAnexo23.h"
#include "import/frmImpAnexo25.h"
#include "import/frmImpAnexo27Pessoal.h"
#include "platform/base/Cp1252.h"
#include "platform/db/Banco.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

using namespace plataforma;

namespace {

// Answers every dialog at once with a refusal or an empty choice, so an unattended run never waits
// for a person. Messages go to stderr, apart from the figures on stdout, and show why an import
// stopped.
class DialogosNao : public Dialogos {
public:
    void mensagem(const QString& t, const QString&, Icone) override { std::fprintf(stderr, "%s\n", t.toUtf8().constData()); }
    bool pergunta(const QString&, const QString&, Icone, bool) override { return false; }
    Resposta perguntaComCancelar(const QString&, const QString&, Icone, Resposta) override { return Resposta::Nao; }
    std::optional<QString> entradaTexto(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString abreArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString salvaArquivo(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString escolhePasta(const QString&, const QString&) override { return {}; }
};

// The importers get the machine's real time through the service interface; nothing here freezes or
// shifts it.
class RelogioAgora : public Relogio {
public:
    QDateTime agora() const override { return QDateTime::currentDateTime(); }
};

// A valid CPF: nine digits from `base` (100,000,000 and above), then its two check digits.
QString cpf(qint64 base)
{
    // The padding keeps nine digits. Example: base 100000000 gives a first sum of 1·10 = 10 and
    // the digit 11 - 10 = 1; the second sum is 1·11 + 1·2 = 13, remainder 2, digit 9. The result
    // is 10000000019.
    QString c = QString::number(base).rightJustified(9, u'0');
    // The second pass must come after the first has appended its digit, as that digit enters the
    // second sum with weight 2.
    for (int n = 9; n <= 10; ++n) {
        int soma = 0;
        for (int k = 0; k < n; ++k) soma += c[k].digitValue() * (n + 1 - k);
        int dv = 11 - soma % 11;
        // Remainders 0 and 1 give 11 and 10, which do not fit in one character. Both become 0, so
        // the text always grows by a single digit.
        if (dv >= 10) dv = 0;
        c += QChar(u'0' + dv);
    }
    return c;
}

// The growth exponent of a routine whose cost went from `t1` to `t10` as its work grew tenfold:
// 1 is linear, 2 quadratic.
double expoente(double t1, double t10) { return std::log10(t10 / t1); }

// A dedicated importer measured at two sizes (the work of the first, then ten times it), each
// against its twin: the lines of both, then the growth exponent of each side (CPU medians).
void medeEmEscalas(const QString& nome, int base, const std::function<bancada::Par(int)>& mede)
{
    // Both pairs are kept until the end, since the exponents need the small and the large
    // measurement of the same side.
    bancada::Par pares[2];
    for (int e = 0; e < 2; ++e) {
        // The second size is ten times the base, not the number asked for: 25 lines with a base of
        // 25 / 10 = 2 are measured at 2 and 20. `expoente` relies on this exact factor of ten.
        const int n = e == 0 ? base : base * 10;
        pares[e] = mede(n);
        bancada::imprime(QStringLiteral("%1 %2× (%3)").arg(nome).arg(e == 0 ? 1 : 10).arg(n), pares[e].programa, pares[e].gemeo);
    }
    // A CPU median that goes from 0.3 to 3.6 is a factor of 12 and prints k = 1.08. Comparing the
    // two exponents shows whether a growth above 1 belongs to the program alone or to the twin's
    // work as well.
    std::printf("%-32s k programa %.2f   k gêmeo %.2f\n", nome.toUtf8().constData(),
                expoente(pares[0].programa.medianaCpu(), pares[1].programa.medianaCpu()),
                expoente(pares[0].gemeo.medianaCpu(), pares[1].gemeo.medianaCpu()));
    // Output sent to a pipe or a file is buffered, so without this the figures of a finished case
    // would not show while the next one runs.
    std::fflush(stdout);
}

// An amount as the files hold it: whole cents, zero-filled to 14 digits, with no separator. 12345
// becomes 00000000012345. A longer number is not cut and would run into the next field.
QString montante(qint64 centavos) { return QString::number(centavos).rightJustified(14, u'0'); }

// Builds a fixed-width line of `tamanho` blanks with fields laid over it. Positions count from 1,
// as in the column ranges of the twins. For example, size 5 with {1, "1"} and {3, "AB"} gives "1
// AB ".
QByteArray linhaCom(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
{
    QByteArray l(tamanho, ' ');
    // Each character is one byte in Windows-1252, so the text's length is also the number of bytes
    // it covers and the line keeps its size even with accents. An empty text replaces nothing and
    // leaves blanks, which is how the generators write an optional field that is absent. A field
    // must end within `tamanho`, or the line grows.
    for (const auto& [pos, t] : campos) l.replace(pos - 1, t.size(), plataforma::paraCp1252(t));
    return l;
}

// One run of the window's import over `arquivo`, as its button starts it. A run that fails or
// refuses a line stops the bench: its figures would not be an import's.
void importaComoJanela(const char* anexo, importacao::Importador& importador, const QString& arquivo, int totalLinhas)
{
    importacao::ParametrosExecucao p;
    // The parameters hold pointers to the importer and its layout, so the importer must live until
    // the run ends. Callers keep it in the scope that surrounds the runs.
    p.layout = &importador.leiaute();
    p.importador = &importador;
    p.arquivo = arquivo;
    p.prefixoLog = importador.leiaute().janela.prefixoLog;
    p.mensagemSemDados = importador.leiaute().janela.recusaTipo;
    p.totalLinhas = totalLinhas;
    importacao::ExecucaoImportacao execucao(std::move(p));
    // The two tests are separate because the outcome alone does not say whether lines were
    // refused. Leaving the process here also keeps an incomplete import out of the timing.
    if (execucao.executa() != importacao::Desfecho::Sucesso || execucao.rejeitouLinhas()) {
        std::fprintf(stderr, "%s: a importação não terminou bem ou recusou linhas\n", anexo);
        std::exit(1);
    }
}

// What a run leaves in the open body: the fields of each query, in order, in one line.
QString resumo(std::initializer_list<const char*> consultas)
{
    // Only the first row of each query is read. The callers pass aggregates without GROUP BY,
    // which yield exactly one row even over an empty table, so a table left empty still shows in
    // the text.
    QStringList r;
    for (const char* sql : consultas) {
        auto rs = estado().BancoOrgao.consulta(QString::fromLatin1(sql));
        for (int i = 0; i < rs.numeroCampos(); ++i) r << rs.campo(i).paraTexto();
    }
    return r.join(u' ');
}

// One untimed run of the program and one of its twin first: the twin, on a connection of its
// own, must leave in the body what the program does (`resultado`; `confereOPrograma` checks the
// program's run first). Then both are timed in turn.
bancada::Par confereEAlterna(const char* anexo, int vezes, const QString& banco, const std::function<QString()>& resultado,
                             const std::function<void()>& preparaPrograma, const std::function<void()>& importaPrograma,
                             const std::function<void()>& preparaOrgao, const std::function<void()>& importaDireto,
                             const std::function<void()>& confereOPrograma = {})
{
    // All the callbacks share the one open body in `estado()`: the program writes through it,
    // `resultado` reads through it, and the twin works on the file at `banco` while it is closed.
    auto& e = estado();
    preparaPrograma();
    importaPrograma();
    if (confereOPrograma) confereOPrograma();
    // Taken before the twin's preparation, which replaces the database file and with it everything
    // the program wrote.
    const QString doPrograma = resultado();
    // `preparaOrgao` may leave rows of its own in a fresh copy and ends with the body open. It is
    // closed again here because the twin opens the same file itself.
    const auto preparaGemeo = [&] {
        preparaOrgao();
        e.BancoOrgao.fecha();
    };
    preparaGemeo();
    importaDireto();
    // The twin has ended with the file and the body is still closed, so it must be reopened before
    // `resultado` can query it.
    e.BancoOrgao = db::Banco::abre(banco);
    // Both texts are printed on a mismatch, the program's first, so that the field that differs
    // can be found by its place in the queries.
    if (const QString doGemeo = resultado(); doGemeo != doPrograma) {
        std::fprintf(stderr, "%s: o gêmeo não grava o que o programa grava:\n  %s\n  %s\n", anexo, qPrintable(doPrograma),
                     qPrintable(doGemeo));
        std::exit(1);
    }
    // The twin's preparation passed here is the closing one, not the bare `preparaOrgao`. Every
    // callback has by now run once, so files and code are already warm for both sides.
    return bancada::alterna(vezes, preparaPrograma, importaPrograma, preparaGemeo, importaDireto);
}

}  // namespace

int main(int argc, char** argv)
{
    // The expenditure importer is a window (never shown here).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set before this object exists, because Qt chooses its
    // platform plugin in the constructor.
    QApplication app(argc, argv);
    // Text that is not a number reads as 0. Each case raises its base to at least 1, so it would
    // still run, at sizes 1 and 10.
    const int linhas = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int vezes = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    QStringList escolhidos;
    for (int i = 3; i < argc; ++i) escolhidos << QString::fromLocal8Bit(argv[i]);
    // With no names on the command line every case runs. A name that matches no case selects
    // nothing and raises no error.
    const auto roda = [&](const QString& caso) { return escolhidos.isEmpty() || escolhidos.contains(caso); };
    DialogosNao dialogos;
    RelogioAgora relogio;
    // The services receive addresses of locals of main, so both objects must stay alive for as
    // long as importers run. They are installed before the first importer is made.
    servicos().instalaDialogos(&dialogos);
    servicos().instalaRelogio(&relogio);

    // The working database and the generated files live in this folder, which is deleted when main
    // returns. Only the template lies outside it, and it is only copied.
    QTemporaryDir pasta;
    const QString modelo = QStringLiteral(TUVO_BANCO_MODELO);
    const QString banco = pasta.filePath(QStringLiteral("ORG/Tuvo.mdb"));
    QDir(pasta.path()).mkpath(QStringLiteral("ORG"));
    auto& e = estado();
    e.PastaPrograma = pasta.path();
    // This bimester goes into every file header and also appears as the literal 201203 in the
    // fixed columns of the generic twins. The two must change together, or program and twin would
    // write different rows.
    e.BimReferencia = QStringLiteral("201203");
    e.CodigoOrgao = QStringLiteral("P001");

    // Puts a fresh copy of the template in place and leaves the body closed. The order matters:
    // the connection is closed before its file is removed, and the removal comes before the copy
    // because QFile::copy does not overwrite an existing file.
    const auto copiaModelo = [&] {
        e.BancoOrgao.fecha();
        QFile::remove(banco);
        if (!QFile::copy(modelo, banco)) {
            std::fprintf(stderr, "Banco modelo não encontrado: %s\n", qPrintable(modelo));
            std::exit(1);
        }
    };

    // A generic annex, described by data alone: what to write into the file, how the twin inserts
    // it, and how to count the outcome. The timing loop below is the same for all of them.
    struct Caso {
        int anexo;
        // Makes the line for a zero-based index. It must depend on the index alone, since the file
        // is generated anew for each size.
        std::function<QByteArray(int)> linha;
        QString insert;
        // One entry for each placeholder of `insert`, in the same order. Ranges are first and last
        // position counted from 1, so they have to agree with the positions given to `linhaCom`.
        QList<bancada::ColunaDireta> colunas;
        QString contagem;
    };
    const char* bancos[] = {"001", "104", "237", "341"};
    using C = bancada::ColunaDireta;
    const QList<Caso> casos{
        {26,
         [&](int i) {
             // The account number 1000000 + i differs on every line, so no line meets an account
             // already registered by an earlier one. The last field starts at 156 and may fill the
             // line up to 410, as in the twin's last range.
             return linhaCom(410, {{1, QStringLiteral("1")}, {3, QString::fromLatin1(bancos[i % 4])}, {6, QStringLiteral("0001-9")},
                                   {56, QString::number(1000000 + i)}, {106, QStringLiteral("Movimento")},
                                   {156, QStringLiteral("Prefeitura Municipal")}});
         },
         QStringLiteral("INSERT INTO tabAnexo26Extratos (idConta, BimReferencia, Banco, Agencia, Conta_Corrente, Descricao_Conta, "
                        "Titular_Conta) VALUES (?, ?, ?, ?, ?, ?, ?)"),
         {C::numerada(), C::fixa(QStringLiteral("201203")), C::texto(3, 5), C::texto(6, 55), C::texto(56, 105),
          C::texto(106, 155), C::texto(156, 410)},
         QStringLiteral("SELECT count(*) FROM tabAnexo26Extratos")},
        {37,
         [](int i) {
             return linhaCom(200, {{1, QStringLiteral("1")}, {3, QStringLiteral("Risco %1").arg(i)}, {53, montante(i * 7)},
                                   {67, QStringLiteral("Providência %1").arg(i)}, {117, montante(i * 3)},
                                   {191, QString::number(i + 1).rightJustified(10, u'0')}});
         },
         QStringLiteral("INSERT INTO tabAnexo37Movimento (bimreferencia, riscos, valor1, Providencias, valor2) VALUES (?, ?, ?, ?, ?)"),
         {C::fixa(QStringLiteral("201203")), C::texto(3, 52), C::moeda(53, 66), C::texto(67, 116), C::moeda(117, 130)},
         QStringLiteral("SELECT count(*) FROM tabAnexo37Movimento")},
        // The wide annex: 641 bytes, nine texts with accented words and a money field.
        {38,
         [](int i) {
             return linhaCom(641, {{1, QStringLiteral("1")}, {3, QStringLiteral("Secretaria Municipal de Educação %1").arg(i % 40)},
                                   {103, QStringLiteral("Fundo de Manutenção do Ensino")}, {203, QStringLiteral("12")},
                                   {205, QStringLiteral("361")}, {208, QStringLiteral("Educação Básica de Qualidade")},
                                   {308, QStringLiteral("Construção de Escola nº %1").arg(i)},
                                   {408, QStringLiteral("Recursos Próprios")}, {508, QStringLiteral("44905100")},
                                   {518, QStringLiteral("Anexo de Metas e Prioridades")}, {618, montante(i * 11 + 5)},
                                   {632, QString::number(i + 1).rightJustified(10, u'0')}});
         },
         QStringLiteral("INSERT INTO tabAnexo38Movimento (id, BimReferencia, Orgao, unidade, funcao, Subfuncao, Programa, projeto, "
                        "fonte, natureza, anexo, valor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {C::numerada(), C::fixa(QStringLiteral("201203")), C::texto(3, 102), C::texto(103, 202), C::texto(203, 204),
          C::texto(205, 207), C::texto(208, 307), C::texto(308, 407), C::texto(408, 507), C::texto(508, 517),
          C::texto(518, 617), C::moeda(618, 631)},
         QStringLiteral("SELECT count(*) FROM tabAnexo38Movimento")},
    };

    std::printf("Importação de %d linhas, %d execuções alternadas (parede mínimo / mediana, CPU mediana)\n", linhas, vezes);
    for (const Caso& c : casos) {
        if (!roda(QString::number(c.anexo))) continue;
        // A tenth of the lines, then all of them.
        const auto mede = [&](int n) {
            // Both sizes use the same path. The file is generated before anything is timed, and
            // program and twin then read the same bytes.
            const QString arquivo = pasta.filePath(QStringLiteral("anexo%1.txt").arg(c.anexo));
            bancada::GravaArquivoImportacao(arquivo, bancada::CabecalhoImportacao(QStringLiteral("ANEXO%1").arg(c.anexo), e.BimReferencia,
                                                                                   e.CodigoOrgao),
                                            n, c.linha);
            // Reads through the body that is open at that moment, so it is only usable after a
            // program run and before the twin's preparation closes it.
            const auto contaLinhas = [&] { return e.BancoOrgao.consulta(c.contagem).campo(0).paraInteiro(); };

            const auto preparaPrograma = [&] {
                copiaModelo();
                e.BancoOrgao = db::Banco::abre(banco);
            };
            const auto importa = [&] {
                // Made anew for each run because the parameters are moved into the execution. No
                // importer is set: these annexes run from their layout alone, unlike those that go
                // through `importaComoJanela`.
                importacao::ParametrosExecucao p;
                p.layout = importacao::LayoutDoAnexo(c.anexo);
                p.arquivo = arquivo;
                p.mensagemSemDados = importacao::MensagemSemDados(c.anexo);
                p.totalLinhas = n + 1;  // counted by the window's file test, before the run
                if (importacao::ExecucaoImportacao(std::move(p)).executa() != importacao::Desfecho::Sucesso) std::exit(1);
            };
            // One untimed run first: every line is imported.
            preparaPrograma();
            importa();
            // A successful outcome is not taken as proof that all lines were stored. Fewer rows
            // than `n` would mean less work than the twin does, and the comparison would be void.
            if (contaLinhas() != n) {
                std::fprintf(stderr, "Anexo %d: a importação gravou %lld linhas\n", c.anexo, contaLinhas());
                std::exit(1);
            }
            // Program and twin alternately, run by run; each starts from a fresh copy of the template.
            return bancada::alterna(
                vezes, preparaPrograma, importa, copiaModelo,
                [&] {
                    // The twin receives a path and opens the database itself, which is why its
                    // preparation is `copiaModelo` alone, with the body left closed. Its count is
                    // checked on every run.
                    if (bancada::InsereDireto(banco, arquivo, c.insert, c.colunas) != n) std::exit(1);
                });
        };
        // With the default 100,000 lines the base is 10,000 and `medeEmEscalas` takes it to
        // 100,000.
        medeEmEscalas(QStringLiteral("Anexo %1").arg(c.anexo), std::max(1, linhas / 10), mede);
    }

    // Anexo 01 expenditure: 1,000 projects and an institutional unit per 1,000 lines (100 at
    // least) registered by the file, then the expenditure lines, each of its own project and
    // unit: the importer refuses a line whose classification the bimester already holds, so no
    // two lines may share one, however many lines are asked for.
    if (roda(QStringLiteral("despesa"))) {
      // This `linhas` hides the one of main: inside the lambda it is the size being measured,
      // first a tenth and then the whole.
      const auto mede = [&](int linhas) {
        // Rounds up, so that a last incomplete thousand still gets its unit: 150,001 lines need
        // 151 units. For 10,000 lines the division gives 10 and the minimum of 100 applies.
        const int unidades = std::max(100, (linhas + 999) / 1000);
        const auto despesa = [&](int i) {
            QByteArray l = linhaCom(200, {{1, QStringLiteral("4")}, {3, QStringLiteral("3")}, {4, QStringLiteral("1")},
                                          {5, QStringLiteral("90")}, {7, QStringLiteral("11")}, {10, QStringLiteral("001")},
                                          {13, QString::number(100 + i / 1000)}, {23, QStringLiteral("04122")},
                                          {28, QStringLiteral("0001")}, {38, QString::number(10000 + i % 1000)},
                                          {191, QString::number(i + 1).rightJustified(10, u'0')}});
            // Seven amounts side by side, 14 characters each, all with the same value. The offset
            // here counts from 0, unlike in `linhaCom`: the first covers positions 48 to 61 and
            // the last 132 to 145.
            for (int k = 0; k < 7; ++k) l.replace(47 + 14 * k, 14, montante(1000 + i % 977).toLatin1());
            return l;
        };
        const int registros = 1 + 1000 + unidades;
        // Maps the line number to its kind. The registries come first because the expenditure
        // lines cite their codes.
        const auto linhaDoPrograma = [&](int i) -> QByteArray {
            if (i == 0) return linhaCom(40, {{1, QStringLiteral("1")}, {2, QStringLiteral("0001")}, {12, QStringLiteral("GESTAO")}});
            if (i <= 1000)
                return linhaCom(60, {{1, QStringLiteral("2")}, {2, QStringLiteral("0001")}, {12, QString::number(10000 + i - 1)},
                                     {22, QStringLiteral("PROJETO")}});
            if (i < registros)
                return linhaCom(40, {{1, QStringLiteral("3")}, {2, QString::number(100 + i - 1001)}, {12, QStringLiteral("UNIDADE")}});
            return despesa(i - registros);
        };
        const QString arquivo = pasta.filePath(QStringLiteral("despesa.txt"));
        const QByteArray cabecalho = bancada::CabecalhoImportacao(QStringLiteral("DESPESA"), e.BimReferencia, e.CodigoOrgao);
        bancada::GravaArquivoImportacao(arquivo, cabecalho, registros + linhas, linhaDoPrograma);
        // Each expenditure line cites source 001, which the file itself does not register. It is
        // inserted beforehand, for program and twin alike, so that both start from the same
        // registries.
        const auto preparaOrgao = [&] {
            copiaModelo();
            e.BancoOrgao = db::Banco::abre(banco);
            e.BancoOrgao.executa(QStringLiteral("INSERT INTO tabFonte (Fonte, BimReferencia, Descricao) VALUES ('001', ?, 'TESOURO')"),
                                 {e.BimReferencia});
        };
        frmImpAnexo1D importador;
        const auto importaDespesa = [&] { importaComoJanela("Anexo 01 (despesa)", importador, arquivo, registros + linhas + 1); };
        // Handed over as the check on the program's first run, while the body still holds its
        // rows. It counts expenditure rows only; the registry lines of the file do not enter the
        // number.
        const auto confereGravadas = [&] {
            const qint64 gravadas =
                e.BancoOrgao.consulta(QStringLiteral("SELECT count(*) FROM tabDespesaMovimento")).campo(0).paraInteiro();
            if (gravadas != linhas) {
                std::fprintf(stderr, "Anexo 01 (despesa): a importação gravou %lld linhas\n", gravadas);
                std::exit(1);
            }
        };
        // What both leave in the body: the rows and sums of the lines, of Anexo 02 and of the registries.
        const auto resultado = [&] {
            // Joins counts, lengths of codes and sums of amounts into one text. In SQLite a
            // concatenation with NULL is NULL and the sum skips it, so a side that stores NULL
            // where the other stores a text gives a different total.
            QStringList r;
            for (const char* sql :
                 {"SELECT count(*), sum(length(Codigo_ClassInstitucional || Codigo_Programa || Codigo_Atividade)), "
                  "sum(ValorDotInicial), sum(ValorDotAtualizada), sum(ValorCredAdcionais), count(ValorCredAdcionais), "
                  "sum(ValorEmpBimestre), sum(ValorEmpExercicio), sum(ValorLiqBimestre), sum(ValorLiqExercicio), sum(ValorRPNP) "
                  "FROM tabDespesaMovimento",
                  "SELECT count(*), sum(ValorDotInicial), sum(ValorDotAtualizada), sum(ValorEmpBimestre), sum(ValorRPNP), "
                  "count(DISTINCT Codigo_TipoOrcamento) FROM tabDespFuncMovimento",
                  "SELECT (SELECT count(*) || '/' || sum(length(Programa || descricao)) FROM tabPrograma), "
                  "(SELECT count(*) || '/' || sum(length(Programa || Projeto || descricao)) FROM tabProjeto), "
                  "(SELECT count(*) || '/' || sum(length(Codigo || descricao)) FROM tabInstitucional)"}) {
                auto rs = e.BancoOrgao.consulta(QString::fromLatin1(sql));
                for (int i = 0; i < rs.numeroCampos(); ++i) r << rs.campo(i).paraTexto();
            }
            return r.join(u' ');
        };
        // The twin returns the number of expenditure lines, without the registry lines, hence the
        // comparison with `linhas` rather than with the length of the file.
        const auto importaDireto = [&] {
            if (bancada::ImportaDespesaDireto(banco, arquivo, e.BimReferencia) != linhas) std::exit(1);
        };
        // Every line is imported by the untimed run too.
        const bancada::Par par = confereEAlterna("Anexo 01 (despesa)", vezes, banco, resultado, preparaOrgao, importaDespesa,
                                                 preparaOrgao, importaDireto, confereGravadas);
        confereGravadas();
        return par;
      };
      medeEmEscalas(QStringLiteral("Anexo 01 despesa"), std::max(1, linhas / 10), mede);
    }
    // Anexo 27 payroll: 100 posts, 50 workplaces, 20 levels, then each person followed by its
    // payroll row (post, level and workplace of the file, an entry form of the catalogue).
    if (roda(QStringLiteral("27"))) {
        const auto mede = [&](int pessoas) {
            const auto linhaDaFolha = [&](int i) -> QByteArray {
                // Posts C0 to C99. The type code comes as "1 " or, on every third post, as "02",
                // so both sides must handle a short code and a zero-filled one. The apostrophe in
                // the description is there for the query in `resultado` that counts descriptions
                // holding ´.
                if (i < 100)
                    return linhaCom(73, {{1, QStringLiteral("2")}, {2, QStringLiteral("C%1").arg(i)},
                                         {12, QStringLiteral("Cargo nº %1 d'Escola").arg(i)}, {72, i % 3 ? QStringLiteral("1 ") : QStringLiteral("02")}});
                // Workplaces L0 to L49; the offset of 100 skips the posts.
                if (i < 150)
                    return linhaCom(71, {{1, QStringLiteral("3")}, {2, QStringLiteral("L%1").arg(i - 100)},
                                         {12, QStringLiteral("Lotação %1").arg(i - 100)}});
                if (i < 170)
                    return linhaCom(45, {{1, QStringLiteral("4")}, {2, QStringLiteral("N%1").arg(i - 150)},
                                         {6, QStringLiteral("Nível %1").arg(i - 150)}});
                const int k = (i - 170) / 2;
                // Every seventh person, starting with the first, has no birth date. `resultado`
                // counts the dates that were stored, so a blank must be treated alike on both
                // sides.
                if ((i - 170) % 2 == 0)
                    return linhaCom(160, {{1, QStringLiteral("7")}, {3, cpf(100000000 + k)}, {18, QStringLiteral("Servidora Nº %1").arg(k)},
                                          {78, QString::number(k)}, {93, QString::number(900000 + k)},
                                          {108, k % 7 ? QStringLiteral("12/03/1975") : QString()}, {118, QStringLiteral("F")},
                                          {119, QStringLiteral("05")}});
                // Levels and workplaces stay within the registered ones, but k % 120 also yields
                // posts C100 to C119, which the file never registers. The import must take them
                // without refusing the line, and `resultado` counts CodCargo by itself to compare
                // what is stored. The leaving code and date are filled together, on every eleventh
                // person. Position 135 onwards stays blank.
                return linhaCom(160, {{1, QStringLiteral("8")}, {3, cpf(100000000 + k)}, {18, QStringLiteral("M%1").arg(k)},
                                      {28, QStringLiteral("01")}, {30, QString::number(k % 5)}, {31, QStringLiteral("C%1").arg(k % 120)},
                                      {41, QStringLiteral("N%1").arg(k % 20)}, {45, QStringLiteral("L%1").arg(k % 50)},
                                      {55, QStringLiteral("01")}, {57, QStringLiteral("01/02/2010")},
                                      {67, k % 11 ? QString() : QStringLiteral("01")}, {69, k % 11 ? QString() : QStringLiteral("31/12/2011")},
                                      {79, montante(250000 + k % 1000)}, {93, montante(k % 3000)}, {107, montante(27500)},
                                      {121, montante(k % 500)}, {135, QString()}});
            };
            const QString arquivo = pasta.filePath(QStringLiteral("pessoal.txt"));
            // 170 registry lines and two for each person: 10,000 persons make 20,170 lines.
            const int total = 170 + 2 * pessoas;
            bancada::GravaArquivoImportacao(arquivo, bancada::CabecalhoImportacao(QStringLiteral("PESSOAL"), e.BimReferencia, e.CodigoOrgao),
                                            total, linhaDaFolha);
            // Nothing is inserted beside the template: posts, workplaces and levels are written by
            // the file's own first lines.
            const auto preparaOrgao = [&] {
                copiaModelo();
                e.BancoOrgao = db::Banco::abre(banco);
            };
            frmImpAnexo27Pessoal importador;
            const auto importaFolha = [&] { importaComoJanela("Anexo 27", importador, arquivo, total + 2); };
            // The twin answers with persons, not lines, so the 170 registry lines and the doubled
            // rows do not count.
            const auto importaDireto = [&] {
                if (bancada::ImportaPessoalDireto(banco, arquivo, e.BimReferencia) != pessoas) std::exit(1);
            };
            // What both leave in the body: every column of the five tables, summed.
            const auto resultado = [] {
                // Beyond sums and lengths, `quote` tells NULL from an empty text, and `typeof`
                // tells a number from text that looks like one. The smallest and largest idAnexo27
                // show that both sides number the rows over the same range.
                return resumo({"SELECT count(*), sum(length(Codigo || Descricao || CodTipoCargo || BimReferencia)), "
                    "group_concat(DISTINCT CodTipoCargo), sum(Descricao LIKE '%´%') FROM tabAnexo27Cargo",
                    "SELECT count(*), sum(length(Codigo || Descricao || BimReferencia)) FROM tabAnexo27Lotacao",
                    "SELECT count(*), sum(length(Codigo || Descricao || BimReferencia)) FROM tabAnexo27NivelFuncional",
                    "SELECT count(*), sum(length(CPF || Nome || id || TituloEleitor || Sexo || CodGrauInstrucao)), "
                    "count(DataNascimento), group_concat(DISTINCT typeof(DataNascimento) || DataNascimento) FROM tabAnexo27Pessoal",
                    "SELECT count(*), min(idAnexo27), max(idAnexo27), sum(length(Matricula || CPF || Vinculo)), "
                    "group_concat(DISTINCT quote(DataAdmissao)), group_concat(DISTINCT quote(DataAfastamento)), "
                    "sum(length(CodCargo)), count(CodCargo), sum(length(CodNivelFuncional)), sum(length(CodLotacao)), "
                    "group_concat(DISTINCT quote(CodFormaIngresso)), group_concat(DISTINCT quote(CodFormaAfastamento)), "
                    "group_concat(DISTINCT quote(SituacaoFuncional)), sum(VencimentoBase), sum(TotalOutrasVantagens), "
                    "sum(INSS), sum(IRRF), sum(TotalOutrosDescontos), group_concat(DISTINCT typeof(TotalOutrosDescontos)) "
                    "FROM tabAnexo27Movimento"});
            };
            return confereEAlterna("Anexo 27", vezes, banco, resultado, preparaOrgao, importaFolha, preparaOrgao, importaDireto);
        };
        medeEmEscalas(QStringLiteral("Anexo 27 folha"), std::max(1, linhas / 10), mede);
    }
    // Anexo 13 tenders: each new tender with three participants, a contract with the first and an
    // amendment of it.
    if (roda(QStringLiteral("13"))) {
        const auto mede = [&](int licitacoes) {
            const auto linhaDaLicitacao = [&](int i) -> QByteArray {
                const int k = i / 6, parte = i % 6;
                // Padded to six digits, so every process number has the same length; tender 7 is
                // PROC 000007/2012. All lines of a tender but the amendment cite it.
                const QString processo = QStringLiteral("PROC %1/2012").arg(k, 6, 10, QLatin1Char('0'));
                const QString contrato = QStringLiteral("CT %1").arg(k, 6, 10, QLatin1Char('0'));
                // The optional fields alternate: every fourth tender has no publication date, and
                // only odd ones fill the last position. Both the filled and the blank form
                // therefore reach each side.
                if (parte == 0)
                    return linhaCom(268, {{1, QStringLiteral("1")}, {8, processo}, {39, QStringLiteral("LIC %1").arg(k)},
                                          {69, QStringLiteral("Aquisição de material d'escritório, lote %1").arg(k)},
                                          {219, QStringLiteral("0%1").arg(1 + k % 5)}, {221, QStringLiteral("0%1").arg(1 + k % 3)},
                                          {223, QStringLiteral("10/01/2012")}, {233, k % 4 ? QStringLiteral("15/01/2012") : QString()},
                                          {243, QStringLiteral("R%1").arg(k)}, {254, montante(100000 + k)},
                                          {268, k % 2 ? QStringLiteral("1") : QString()}});
                // The documents advance by three for each tender, so no participant appears in two
                // of them: tender 2 has bases 100000006 to 100000008. Only the first participant
                // has won items and an amount.
                if (parte <= 3)
                    return linhaCom(167, {{1, QStringLiteral("2")}, {8, processo}, {39, QStringLiteral("2")},
                                          {40, cpf(100000000 + 3 * k + parte - 1)}, {54, QStringLiteral("Participante %1").arg(parte)},
                                          {104, parte == 1 ? QStringLiteral("Itens 1 a 3") : QString()},
                                          {154, parte == 1 ? montante(90000 + k) : QString()}});
                // Cites the first participant's document, base 100000000 + 3·k, and the same
                // amount as that participant's won items. If either formula changes, the contract
                // no longer matches its winner.
                if (parte == 4)
                    return linhaCom(136, {{1, QStringLiteral("3")}, {8, cpf(100000000 + 3 * k)}, {22, processo}, {53, contrato},
                                          {83, montante(90000 + k)}, {97, QStringLiteral("01/02/2012")},
                                          {107, QStringLiteral("31/12/2012")}, {117, QStringLiteral("01/02/2012")}});
                // The amendment is tied to its tender only through the contract number, so the
                // contract line has to come before it.
                return linhaCom(260, {{1, QStringLiteral("4")}, {8, contrato}, {39, QStringLiteral("AD 1")},
                                      {55, QStringLiteral("Prorrogação")}, {205, QStringLiteral("01")}, {207, montante(5000)},
                                      {221, QStringLiteral("01/01/2013")}, {231, QStringLiteral("30/06/2013")}});
            };
            const QString arquivo = pasta.filePath(QStringLiteral("licitacao.txt"));
            const int total = 6 * licitacoes;
            bancada::GravaArquivoImportacao(arquivo, bancada::CabecalhoImportacao(QStringLiteral("LICITACAO"), e.BimReferencia, e.CodigoOrgao),
                                            total, linhaDaLicitacao);
            const auto preparaOrgao = [&] {
                copiaModelo();
                e.BancoOrgao = db::Banco::abre(banco);
            };
            frmImpAnexo13 importador;
            const auto importaLicitacoes = [&] { importaComoJanela("Anexo 13", importador, arquivo, total + 2); };
            const auto importaDireto = [&] {
                if (bancada::ImportaLicitacaoDireto(banco, arquivo, e.BimReferencia) != licitacoes) std::exit(1);
            };
            const auto resultado = [] {
                // The sums of the keys check the links as well as the numbering: a contract tied
                // to another participant would change sum(idParticipante) even with equal texts
                // and amounts.
                return resumo({"SELECT count(*), sum(idLicitacao), sum(length(NumeroProcesso || NumeroLicitacao || Objeto || Modalidade || "
                    "FundamentoLegal || NumeroRecibo)), group_concat(DISTINCT quote(DataEmissaoAto)), "
                    "group_concat(DISTINCT quote(DataPublicacao)), sum(ValorLicitacao), group_concat(DISTINCT quote(RDC)) "
                    "FROM tabAnexo13Movimento",
                    "SELECT count(*), sum(idParticipante), sum(idLicitacao), sum(length(NomeParticipante || NumeroDocumento || "
                    "NumeroProcesso)), group_concat(DISTINCT quote(VenceuItens)), sum(ValorTotalItensVencidos), "
                    "group_concat(DISTINCT quote(TipoDocumento)) FROM tabAnexo13ItensMovimento",
                    "SELECT count(*), sum(idContrato), sum(idParticipante), sum(ValorContrato), group_concat(DISTINCT "
                    "quote(InicioVigencia) || quote(TerminoVigencia) || quote(DataAssinatura) || quote(DataPublicacao)), "
                    "sum(length(NumeroContrato || NumeroDocumento)) FROM tabAnexo13Contratos",
                    "SELECT count(*), sum(idAditivo), sum(idContrato), sum(Valor), group_concat(DISTINCT quote(Objeto) || "
                    "quote(FundamentoLegal) || quote(DataInicio) || quote(DataTermino) || quote(DataAssinatura) || "
                    "quote(DataPublicacao) || quote(NumeroAditivo)), sum(length(NumeroContrato)) FROM tabAnexo13Aditivos"});
            };
            return confereEAlterna("Anexo 13", vezes, banco, resultado, preparaOrgao, importaLicitacoes, preparaOrgao, importaDireto);
        };
        // 100,000 lines give 500 and then 5,000 tenders, that is, files of 3,000 and 30,000 lines.
        medeEmEscalas(QStringLiteral("Anexo 13 licitações"), std::max(1, linhas / 200), mede);
    }
    // Anexo 14 commitments: each new commitment with two payments (the second of the same order,
    // which the importer numbers) and the annulment of the first payment.
    if (roda(QStringLiteral("14"))) {
        const auto mede = [&](int empenhos) {
            const auto linhaDoEmpenho = [&](int i) -> QByteArray {
                const int k = i / 4, parte = i % 4;
                const QString numero = QStringLiteral("2012NE%1").arg(k, 6, 10, QLatin1Char('0'));
                const QString ordem = QStringLiteral("OB%1").arg(k);
                // The tender number is filled only for odd commitments and the text at 174 only
                // for every fifth, so blank and filled fields both occur. The type at 41 runs
                // through 0, 1 and 2.
                if (parte == 0)
                    return linhaCom(263, {{1, QStringLiteral("1")}, {8, numero}, {21, QStringLiteral("PROC %1").arg(k)},
                                          {41, QString::number(k % 3)}, {42, k % 2 ? QStringLiteral("LIC %1").arg(k) : QString()},
                                          {72, QStringLiteral("339039")}, {78, QStringLiteral("001")}, {81, QStringLiteral("1")},
                                          {82, cpf(100000000 + k)}, {96, QStringLiteral("Fornecedora Nº %1").arg(k)},
                                          {146, QStringLiteral("15/04/2012")}, {156, montante(100000 + k)},
                                          {174, k % 5 ? QString() : QStringLiteral("02.01")}});
                // Both payments carry the same order number. They differ in the amount, 5001 and
                // 5002 cents, and only the first has the date at 85 and the creditor's document at
                // 159.
                if (parte <= 2)
                    return linhaCom(225, {{1, QStringLiteral("2")}, {8, numero}, {20, ordem}, {51, QStringLiteral("20/04/2012")},
                                          {61, QStringLiteral("1")}, {73, QString::number(4000 + k)},
                                          {85, parte == 1 ? QStringLiteral("18/04/2012") : QString()}, {145, montante(5000 + parte)},
                                          {159, parte == 1 ? cpf(100000000 + k) : QString()}, {173, QStringLiteral("12345-6")}});
                // Cites the payment by its order and the commitment by its number, so it has to
                // follow both in the file.
                return linhaCom(86, {{1, QStringLiteral("4")}, {8, ordem}, {38, QStringLiteral("AN%1").arg(k)}, {51, montante(700)},
                                     {65, QStringLiteral("30/04/2012")}, {75, numero}});
            };
            const QString arquivo = pasta.filePath(QStringLiteral("empenho.txt"));
            const int total = 4 * empenhos;
            bancada::GravaArquivoImportacao(arquivo, bancada::CabecalhoImportacao(QStringLiteral("EMPENHO"), e.BimReferencia, e.CodigoOrgao),
                                            total, linhaDoEmpenho);
            const auto preparaOrgao = [&] {
                copiaModelo();
                e.BancoOrgao = db::Banco::abre(banco);
                // The payments cite account 12345-6, which this file does not register. It gets
                // key 7 here, and `resultado` sums idContaCorrente to compare the link each side
                // makes.
                e.BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo26Extratos (idConta, BimReferencia, Conta_Corrente) "
                                                    "VALUES (7, ?, '12345-6')"),
                                     {e.BimReferencia});
            };
            // Null until `preparaPrograma` has run. `confereEAlterna` calls the preparation before
            // each import of its own, which makes the dereference in `importaEmpenhos` valid.
            std::unique_ptr<frmImpAnexo14> importador;
            // A new window for each run, made (and the last one closed) before the run is timed:
            // the payment numbering lives as long as the window, and the import is what is measured.
            const auto preparaPrograma = [&] {
                // The old window goes first, while the body it worked on is still in place. The
                // new one is made only after the fresh copy is open.
                importador.reset();
                preparaOrgao();
                importador = std::make_unique<frmImpAnexo14>();
            };
            const auto importaEmpenhos = [&] { importaComoJanela("Anexo 14", *importador, arquivo, total + 2); };
            const auto importaDireto = [&] {
                if (bancada::ImportaEmpenhoDireto(banco, arquivo, e.BimReferencia) != empenhos) std::exit(1);
            };
            const auto resultado = [] {
                return resumo({"SELECT count(*), sum(idEmpenho), sum(length(NumeroEmpenho || NumeroProcesso || Tipo || ProcessoLicitacao || "
                    "ElementoDespesa || FonteRecurso || TipoDocumento || NumeroDocumento || NomeCredor || Fundef || Royalties || "
                    "ClassInsitucional || ClassFuncional || ClassProgramatica)), group_concat(DISTINCT quote(DataEmpenho)), "
                    "sum(ValorEmpenhado), group_concat(DISTINCT Tipo) FROM tabAnexo14Movimento",
                    "SELECT count(*), sum(idPagamento), sum(idEmpenho), sum(length(NumeroOBCheque || SerieNotaFiscal || "
                    "NumeroNotaFiscal || CodValidacaoNotaFiscal || NumeroEmpenho || DocCredor)), group_concat(DISTINCT "
                    "quote(DataPagamento) || quote(DataEmissaoNFiscal)), sum(ValorPago), sum(idContaCorrente) FROM tabAnexo14Pagamentos",
                    "SELECT count(*), sum(idAnulacaoPagamento), sum(idPagamento), sum(length(NotaAnulacao || NumeroOBCheque)), "
                    "sum(ValorAnulacao), group_concat(DISTINCT quote(DataAnulacao)) FROM tabAnexo14AnulacaoPagamento"});
            };
            // The two preparations differ: the program's also makes a new window, while the twin
            // needs nothing but the body.
            return confereEAlterna("Anexo 14", vezes, banco, resultado, preparaPrograma, importaEmpenhos, preparaOrgao, importaDireto);
        };
        // 100,000 lines give 2,500 and then 25,000 commitments, files of 10,000 and 100,000 lines.
        medeEmEscalas(QStringLiteral("Anexo 14 empenhos"), std::max(1, linhas / 40), mede);
    }
    // Anexo 25 cash advances: each new advance (of one commitment, one legal basis) followed by
    // its accounting.
    if (roda(QStringLiteral("25"))) {
        const auto mede = [&](int suprimentos) {
            const auto linhaDoSuprimento = [&](int i) -> QByteArray {
                // An even line opens advance k and the odd line after it is its accounting; both
                // carry the same process number.
                const int k = i / 2;
                const QString processo = QStringLiteral("SF %1/2012").arg(k, 6, 10, QLatin1Char('0'));
                // Every advance cites the one commitment 2012NE000001, while the code at 129
                // alternates between 01 and 02. The amount, 150000 + k cents, is the sum of the
                // two amounts in the accounting line.
                if (i % 2 == 0)
                    return linhaCom(287, {{1, QStringLiteral("1")}, {8, processo}, {29, QStringLiteral("Secretaria de Saúde")},
                                          {79, QStringLiteral("Despesas de pronto pagamento, lote %1").arg(k)},
                                          {129, QStringLiteral("0%1").arg(1 + k % 2)}, {131, QStringLiteral("Servidor nº %1").arg(k)},
                                          {181, cpf(100000000 + k)}, {192, QString::number(5000 + k)},
                                          {212, QStringLiteral("Tesoureiro")}, {252, QStringLiteral("10/03/2012")},
                                          {262, QStringLiteral("2012NE000001")}, {274, montante(150000 + k)}});
                // The two amounts add up to the advance: for k = 5, 140005 + 10000 = 150005 cents.
                // The date at 77 is filled only on every third line.
                return linhaCom(96, {{1, QStringLiteral("2")}, {8, processo}, {29, QStringLiteral("20/04/2012")},
                                     {39, QStringLiteral("0000000030")}, {49, montante(140000 + k)}, {63, montante(10000)},
                                     {77, k % 3 ? QString() : QStringLiteral("25/04/2012")}, {87, QStringLiteral("30/04/2012")}});
            };
            const QString arquivo = pasta.filePath(QStringLiteral("suprimento.txt"));
            const int total = 2 * suprimentos;
            bancada::GravaArquivoImportacao(arquivo, bancada::CabecalhoImportacao(QStringLiteral("SUPFUNDOS"), e.BimReferencia, e.CodigoOrgao),
                                            total, linhaDoSuprimento);
            // Inserts the single commitment that all the advances cite, with key 1, since this
            // file brings no commitments of its own.
            const auto preparaOrgao = [&] {
                copiaModelo();
                e.BancoOrgao = db::Banco::abre(banco);
                e.BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho) "
                                                    "VALUES (1, ?, '2012NE000001')"),
                                     {e.BimReferencia});
            };
            frmImpAnexo25 importador;
            const auto importaSuprimentos = [&] { importaComoJanela("Anexo 25", importador, arquivo, total + 2); };
            const auto importaDireto = [&] {
                if (bancada::ImportaSuprimentoDireto(banco, arquivo, e.BimReferencia) != suprimentos) std::exit(1);
            };
            const auto resultado = [] {
                // Along with sums and key totals, the distinct `typeof` of ValorSuprimento shows
                // whether the twin stores the amount in the same type as the program.
                return resumo({"SELECT count(*), sum(idMovimento), sum(length(NumeroProcesso || OrgaoBeneficiado || ObjetoSolicitacao || "
                    "FundamentoLegal || Nome || CPF || Matricula || Funcao || NumeroEmpenho)), "
                    "group_concat(DISTINCT quote(DataConcessao)), sum(ValorSuprimento), group_concat(DISTINCT typeof(ValorSuprimento)) "
                    "FROM tabAnexo25Movimento",
                    "SELECT count(*), sum(idPrestacao), sum(idMovimento), group_concat(DISTINCT quote(DataEntrega) || "
                    "quote(dataRecolhimento) || quote(dataPrestacao)), sum(dataprazo), sum(valor), sum(saldoNaoAplicado), "
                    "sum(length(NumeroProcesso)), group_concat(DISTINCT BimReferencia) FROM tabAnexo25PrestacaoContas"});
            };
            return confereEAlterna("Anexo 25", vezes, banco, resultado, preparaOrgao, importaSuprimentos, preparaOrgao, importaDireto);
        };
        medeEmEscalas(QStringLiteral("Anexo 25 suprimentos"), std::max(1, linhas / 20), mede);
    }
    // Anexo 18 personnel: each new person followed by its movement row (a post, level and
    // workplace of the body's registries).
    if (roda(QStringLiteral("18"))) {
        const auto mede = [&](int pessoas) {
            // Zero-fills a code to the width of its field. The file and the registries inserted
            // below both use it, so their codes agree character by character: 7 with width 6 is
            // 000007.
            const auto codigo = [](int n, int largura) { return QString::number(n).rightJustified(largura, u'0'); };
            const auto linhaDoPessoal = [&](int i) -> QByteArray {
                const int k = i / 2;
                // The apostrophe in the name serves the query that counts names holding ´, which
                // compares how each side stores it.
                if (i % 2 == 0)
                    return linhaCom(120, {{1, QStringLiteral("1")}, {3, cpf(100000000 + k)}, {18, QStringLiteral("Servidor d'Obra %1").arg(k)},
                                          {78, QString::number(700000 + k)}, {93, QString::number(900000 + k)},
                                          {108, QStringLiteral("12/03/1975")}, {118, k % 2 ? QStringLiteral("F") : QStringLiteral("M")},
                                          {119, QStringLiteral("05")}});
                // The remainders 100, 20 and 50 match the number of posts, levels and workplaces
                // that `preparaOrgao` registers, so every code exists. The code at 57 and the date
                // at 59 are filled together, on every seventh person.
                return linhaCom(111, {{1, QStringLiteral("2")}, {3, cpf(100000000 + k)}, {18, QStringLiteral("M%1").arg(k)},
                                      {28, QString::number(1 + k % 3)}, {30, QString::number(1 + k % 3)}, {31, codigo(k % 100, 6)},
                                      {37, codigo(k % 20, 4)}, {41, codigo(k % 50, 4)}, {45, QStringLiteral("01")},
                                      {47, QStringLiteral("01/02/2010")}, {57, k % 7 ? QString() : QStringLiteral("02")},
                                      {59, k % 7 ? QString() : QStringLiteral("31/12/2011")}, {70, montante(250000 + k % 1000)},
                                      {84, montante(k % 3000)}, {98, montante(300000 + k % 500)}});
            };
            const QString arquivo = pasta.filePath(QStringLiteral("pessoal18.txt"));
            const int total = 2 * pessoas;
            bancada::GravaArquivoImportacao(arquivo, bancada::CabecalhoImportacao(QStringLiteral("PESSOAL"), e.BimReferencia, e.CodigoOrgao),
                                            total, linhaDoPessoal);
            const auto preparaOrgao = [&] {
                copiaModelo();
                e.BancoOrgao = db::Banco::abre(banco);
                // One transaction for the 170 inserts. SQLite would otherwise commit each of them
                // separately, and this preparation is repeated for the runs of both sides.
                db::Transacao t(e.BancoOrgao);
                // The widths 6, 4 and 4 must equal those used in the movement line. The table name
                // is put into the text because a placeholder can only stand for a value.
                for (const auto& [tabela, quantos, largura] : {std::tuple{"tabPessoalCargo", 100, 6}, std::tuple{"tabPessoalNivelFuncional", 20, 4},
                                                               std::tuple{"tabPessoalLotacao", 50, 4}})
                    for (int c = 0; c < quantos; ++c)
                        e.BancoOrgao.executa(QStringLiteral("INSERT INTO %1 (Codigo, Descricao) VALUES (?, ?)").arg(QLatin1String(tabela)),
                                             {codigo(c, largura), QStringLiteral("Registro %1").arg(c)});
                // Committed before the lambda ends, because the twin's preparation closes the body
                // straight afterwards and the twin must find the registries in the file.
                t.confirma();
            };
            frmImpAnexo18 importador;
            const auto importaPessoal = [&] { importaComoJanela("Anexo 18", importador, arquivo, total + 2); };
            const auto importaDireto = [&] {
                if (bancada::ImportaPessoal18Direto(banco, arquivo, e.BimReferencia) != pessoas) std::exit(1);
            };
            const auto resultado = [] {
                return resumo({"SELECT count(*), sum(length(CPF || Nome || ID || TituloEleitor || Sexo || Codigo_tabPessoalGrauInstrucao)), "
                    "group_concat(DISTINCT quote(DataNascimento)), sum(Nome LIKE '%´%') FROM tabPessoalFuncionarios",
                    "SELECT count(*), sum(length(BimReferencia || Matricula || CPF || Codigo_tabPessoalCargo || "
                    "Codigo_tabPessoalNivelFuncional || Codigo_tabPessoalLotacao || Codigo_tabPessoalFormaIngresso || "
                    "Codigo_tabPessoalFormaAfastamento)), sum(Vinculo), group_concat(DISTINCT quote(DataAdmissao)), "
                    "group_concat(DISTINCT quote(DataAfastamento)), group_concat(DISTINCT quote(SituacaoFuncional)), "
                    "sum(VencimentoBase), sum(RemuneracaoTotal), sum(DescontoTotal), group_concat(DISTINCT typeof(DescontoTotal)) "
                    "FROM tabPessoalMovimento"});
            };
            return confereEAlterna("Anexo 18", vezes, banco, resultado, preparaOrgao, importaPessoal, preparaOrgao, importaDireto);
        };
        medeEmEscalas(QStringLiteral("Anexo 18 pessoal"), std::max(1, linhas / 20), mede);
    }
    // Anexo 23 works: each work with one contracted service, a follow-up of it and an amendment
    // (the services' keys have four digits: at most 9,999 works).
    if (roda(QStringLiteral("23"))) {
        const auto mede = [&](int obras) {
            const auto id = [](int n, int largura) { return QString::number(n).rightJustified(largura, u'0'); };
            const auto linhaDaObra = [&](int i) -> QByteArray {
                const int k = i / 4, parte = i % 4;
                // The work's key has six digits and starts at 1. The second source and its amount
                // appear together, on odd works only, and the number at 315 is blank on every
                // third.
                if (parte == 0)
                    return linhaCom(738, {{1, QStringLiteral("1")}, {2, id(k + 1, 6)}, {8, QStringLiteral("Escola Municipal nº %1").arg(k)},
                                          {158, QStringLiteral("Ampliação d'escola")}, {208, QStringLiteral("Bairro %1").arg(k % 30)},
                                          {258, QStringLiteral("2211001")}, {264, QStringLiteral("001")}, {267, montante(500000 + k)},
                                          {281, k % 2 ? QStringLiteral("002") : QString()}, {284, k % 2 ? montante(1000) : QString()},
                                          {315, k % 3 ? id(98765 + k, 14) : QString()}, {329, QStringLiteral("Projeto básico")},
                                          {684, id(1200 + k % 50, 5)}, {689, id(4350 + k % 7 * 10, 14)}});
                // The service key has four digits and is followed at once by the six digits of the
                // work. `rightJustified` does not cut, so a fifth digit would spill over. The
                // amounts agree: 400000 + k is the sum of 100000 and 300000 + k.
                if (parte == 1)
                    return linhaCom(795, {{1, QStringLiteral("2")}, {2, id(k + 1, 4)}, {6, id(k + 1, 6)}, {12, QStringLiteral("Pavimentação")},
                                          {267, QStringLiteral("LIC%1").arg(k)}, {277, QStringLiteral("Construtora %1").arg(k % 40)},
                                          {327, QStringLiteral("12345678000195")}, {341, QStringLiteral("CT %1").arg(k)},
                                          {391, montante(400000 + k)}, {405, montante(100000)}, {419, montante(300000 + k)},
                                          {433, QStringLiteral("01/04/2012")}, {443, QStringLiteral("31/12/2012")},
                                          {453, QStringLiteral("ART %1").arg(k)}, {503, id(250, 14)}, {517, QStringLiteral("CMA")},
                                          {527, k % 4 ? id(110, 14) : QString()}, {541, QStringLiteral("Fiscal %1").arg(k % 9)}});
                // Both four-digit keys are k + 1, as each service has a single follow-up. The text
                // at 276 is filled only on every fifth one.
                if (parte == 2)
                    return linhaCom(530, {{1, QStringLiteral("3")}, {2, id(k + 1, 4)}, {6, id(k + 1, 4)}, {10, QStringLiteral("20/04/2012")},
                                          {20, QStringLiteral("Engenheiro %1").arg(k % 5)}, {275, QString::number(1 + k % 3)},
                                          {276, k % 5 ? QString() : QStringLiteral("Chuvas")}});
                return linhaCom(562, {{1, QStringLiteral("4")}, {2, id(k + 1, 4)}, {6, id(k + 1, 4)}, {10, QStringLiteral("AD1")},
                                      {20, QStringLiteral("01/05/2012")}, {30, QStringLiteral("180 dias")}, {130, QStringLiteral("60 dias")},
                                      {230, id(777, 14)}, {244, montante(1000 + k)}, {258, QStringLiteral("ART-AD")},
                                      {308, QStringLiteral("Serviços extras")}});
            };
            const QString arquivo = pasta.filePath(QStringLiteral("obras.txt"));
            const int total = 4 * obras;
            bancada::GravaArquivoImportacao(arquivo, bancada::CabecalhoImportacao(QStringLiteral("OBRAS"), e.BimReferencia, e.CodigoOrgao),
                                            total, linhaDaObra);
            const auto preparaOrgao = [&] {
                copiaModelo();
                e.BancoOrgao = db::Banco::abre(banco);
            };
            frmImpAnexo23 importador;
            const auto importaObras = [&] { importaComoJanela("Anexo 23", importador, arquivo, total + 2); };
            // Every column of the four tables: the rows compared whole, one text per table.
            const auto resultado = [&] {
                // The column list comes from the database itself, so a column added to the
                // template joins the comparison without a change here.
                QStringList r;
                for (const char* tabela : {"tabAnexo23Obras", "tabAnexo23Contratadas", "tabAnexo23Acompanhamentos", "tabAnexo23Aditivos"}) {
                    QStringList colunas;
                    for (auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {QString::fromLatin1(tabela)});
                         !rs.eof(); rs.proximo())
                        colunas << QStringLiteral("quote(\"%1\")").arg(rs.campo(0).paraTexto());
                    // The lengths cover every column, whereas `mid(1)` leaves the first one out of
                    // the distinct rows, so rows that differ only there appear once.
                    auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT count(*), sum(length(%1)), group_concat(DISTINCT %2) FROM %3")
                                                        .arg(colunas.join(QStringLiteral(" || ")), colunas.mid(1).join(QStringLiteral(" || ")),
                                                             QString::fromLatin1(tabela)));
                    // The list of distinct rows grows with the number of works, so each field is
                    // cut at 4,000 characters. Rows beyond the cut are still compared through the
                    // count and the total length.
                    for (int i = 0; i < rs.numeroCampos(); ++i) r << rs.campo(i).paraTexto().left(4000);
                }
                return r.join(u' ');
            };
            const auto importaDireto = [&] {
                if (bancada::ImportaObrasDireto(banco, arquivo, e.BimReferencia) != obras) std::exit(1);
            };
            return confereEAlterna("Anexo 23", vezes, banco, resultado, preparaOrgao, importaObras, preparaOrgao, importaDireto);
        };
        // 100,000 lines give 800 and then 8,000 works. The cap of 999 makes the larger size at
        // most 9,990, which keeps the four-digit keys within their field.
        medeEmEscalas(QStringLiteral("Anexo 23 obras"), std::max(1, std::min(linhas / 125, 999)), mede);
    }
    // The state outlives main's locals, so the body is closed here, before the temporary folder
    // that holds its file is removed.
    e.BancoOrgao.fecha();
    return 0;
}
