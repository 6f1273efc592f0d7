// Import of generated 100,000-line files of Anexo 26 (a new account each line), Anexo 37 (narrow)
// and Anexo 38 (wide),
// by the program's own run beside the physical-limit twin, alternately run by run: the same
// file read, decoded and checked, and its rows inserted by one prepared statement in one
// transaction. And the Anexo 01 expenditure import of 100,000 expenditure lines beside its twin
// doing the same work directly: the registries written, every line's codes checked against
// registries read once into hash sets, its amounts read and checked, its row inserted, and the
// Anexo 02 rebuilt by one grouped insert.
//   bench_importacao [lines, default 100000] [runs, default 5] [case…: 26 37 38 despesa; default all]
#include "ArquivoImportacao.h"
#include "Medicao.h"

#include "core/EstadoTrabalho.h"
#include "import/ExecucaoImportacao.h"
#include "import/Layout.h"
#include "import/frmImpAnexo1D.h"
#include "platform/base/Cp1252.h"
#include "platform/db/Banco.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

using namespace plataforma;

namespace {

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

class RelogioAgora : public Relogio {
public:
    QDateTime agora() const override { return QDateTime::currentDateTime(); }
};

QString montante(qint64 centavos) { return QString::number(centavos).rightJustified(14, u'0'); }

QByteArray linhaCom(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
{
    QByteArray l(tamanho, ' ');
    for (const auto& [pos, t] : campos) l.replace(pos - 1, t.size(), plataforma::paraCp1252(t));
    return l;
}

}  // namespace

int main(int argc, char** argv)
{
    // The expenditure importer is a window (never shown here).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int linhas = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int vezes = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    QStringList escolhidos;
    for (int i = 3; i < argc; ++i) escolhidos << QString::fromLocal8Bit(argv[i]);
    const auto roda = [&](const QString& caso) { return escolhidos.isEmpty() || escolhidos.contains(caso); };
    DialogosNao dialogos;
    RelogioAgora relogio;
    servicos().instalaDialogos(&dialogos);
    servicos().instalaRelogio(&relogio);

    QTemporaryDir pasta;
    const QString modelo = QStringLiteral(TUVO_BANCO_MODELO);
    const QString banco = pasta.filePath(QStringLiteral("ORG/Tuvo.mdb"));
    QDir(pasta.path()).mkpath(QStringLiteral("ORG"));
    auto& e = estado();
    e.PastaPrograma = pasta.path();
    e.BimReferencia = QStringLiteral("201203");
    e.CodigoOrgao = QStringLiteral("P001");

    const auto copiaModelo = [&] {
        e.BancoOrgao.fecha();
        QFile::remove(banco);
        if (!QFile::copy(modelo, banco)) {
            std::fprintf(stderr, "Banco modelo não encontrado: %s\n", qPrintable(modelo));
            std::exit(1);
        }
    };

    struct Caso {
        int anexo;
        std::function<QByteArray(int)> linha;
        QString insert;
        QList<bancada::ColunaDireta> colunas;
        QString contagem;
    };
    const char* bancos[] = {"001", "104", "237", "341"};
    using C = bancada::ColunaDireta;
    const QList<Caso> casos{
        {26,
         [&](int i) {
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
        const QString arquivo = pasta.filePath(QStringLiteral("anexo%1.txt").arg(c.anexo));
        bancada::GravaArquivoImportacao(arquivo, bancada::CabecalhoImportacao(QStringLiteral("ANEXO%1").arg(c.anexo), e.BimReferencia,
                                                                               e.CodigoOrgao),
                                        linhas, c.linha);
        const auto contaLinhas = [&] { return e.BancoOrgao.consulta(c.contagem).campo(0).paraInteiro(); };

        const auto preparaPrograma = [&] {
            copiaModelo();
            e.BancoOrgao = db::Banco::abre(banco);
        };
        const auto importa = [&] {
            importacao::ParametrosExecucao p;
            p.layout = importacao::LayoutDoAnexo(c.anexo);
            p.arquivo = arquivo;
            p.mensagemSemDados = importacao::MensagemSemDados(c.anexo);
            p.totalLinhas = linhas + 1;  // counted by the window's file test, before the run
            if (importacao::ExecucaoImportacao(std::move(p)).executa() != importacao::Desfecho::Sucesso) std::exit(1);
        };
        // One untimed run first: every line is imported.
        preparaPrograma();
        importa();
        if (contaLinhas() != linhas) {
            std::fprintf(stderr, "Anexo %d: a importação gravou %lld linhas\n", c.anexo, contaLinhas());
            return 1;
        }
        // Program and twin alternately, run by run; each starts from a fresh copy of the template.
        const bancada::Par par = bancada::alterna(
            vezes, preparaPrograma, importa, copiaModelo,
            [&] {
                if (bancada::InsereDireto(banco, arquivo, c.insert, c.colunas) != linhas) std::exit(1);
            });
        bancada::imprime(QStringLiteral("Anexo %1 (%2 linhas)").arg(c.anexo).arg(linhas), par.programa, par.gemeo);
    }

    // Anexo 01 expenditure: 1,000 projects and an institutional unit per 1,000 lines (100 at
    // least) registered by the file, then the expenditure lines, each of its own project and
    // unit: the importer refuses a line whose classification the bimester already holds, so no
    // two lines may share one, however many lines are asked for.
    if (roda(QStringLiteral("despesa"))) {
        const int unidades = std::max(100, (linhas + 999) / 1000);
        const auto despesa = [&](int i) {
            QByteArray l = linhaCom(200, {{1, QStringLiteral("4")}, {3, QStringLiteral("3")}, {4, QStringLiteral("1")},
                                          {5, QStringLiteral("90")}, {7, QStringLiteral("11")}, {10, QStringLiteral("001")},
                                          {13, QString::number(100 + i / 1000)}, {23, QStringLiteral("04122")},
                                          {28, QStringLiteral("0001")}, {38, QString::number(10000 + i % 1000)},
                                          {191, QString::number(i + 1).rightJustified(10, u'0')}});
            for (int k = 0; k < 7; ++k) l.replace(47 + 14 * k, 14, montante(1000 + i % 977).toLatin1());
            return l;
        };
        const int registros = 1 + 1000 + unidades;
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
        const auto preparaOrgao = [&] {
            copiaModelo();
            e.BancoOrgao = db::Banco::abre(banco);
            e.BancoOrgao.executa(QStringLiteral("INSERT INTO tabFonte (Fonte, BimReferencia, Descricao) VALUES ('001', ?, 'TESOURO')"),
                                 {e.BimReferencia});
        };
        frmImpAnexo1D importador;
        const auto importaDespesa = [&] {
            importacao::ParametrosExecucao p;
            p.layout = &importador.leiaute();
            p.importador = &importador;
            p.arquivo = arquivo;
            p.prefixoLog = QStringLiteral("DE");
            p.mensagemSemDados = QStringLiteral("O Arquivo selecionado não contém dados de despesa.");
            p.totalLinhas = registros + linhas + 1;
            importacao::ExecucaoImportacao execucao(std::move(p));
            if (execucao.executa() != importacao::Desfecho::Sucesso || execucao.rejeitouLinhas()) {
                std::fprintf(stderr, "Anexo 01 (despesa): a importação não terminou bem ou recusou linhas\n");
                std::exit(1);
            }
        };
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
        // One untimed run of each first: every line is imported, and the twin leaves what the program does.
        preparaOrgao();
        importaDespesa();
        confereGravadas();
        const QString doPrograma = resultado();
        // The twin reads the same file into the same body, on a connection of its own.
        const auto preparaGemeo = [&] {
            preparaOrgao();
            e.BancoOrgao.fecha();
        };
        const auto importaDireto = [&] {
            if (bancada::ImportaDespesaDireto(banco, arquivo, e.BimReferencia) != linhas) std::exit(1);
        };
        preparaGemeo();
        importaDireto();
        e.BancoOrgao = db::Banco::abre(banco);
        if (resultado() != doPrograma) {
            std::fprintf(stderr, "Anexo 01 (despesa): o gêmeo não grava o que o programa grava:\n  %s\n  %s\n",
                         qPrintable(doPrograma), qPrintable(resultado()));
            return 1;
        }
        const bancada::Par par = bancada::alterna(vezes, preparaOrgao, importaDespesa, preparaGemeo, importaDireto);
        confereGravadas();
        bancada::imprime(QStringLiteral("Anexo 01 despesa (%1 linhas)").arg(linhas), par.programa, par.gemeo);
    }
    e.BancoOrgao.fecha();
    return 0;
}
