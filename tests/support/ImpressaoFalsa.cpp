/*
 * Turns each report into a PDF plus a record in saidas, and reads PDFs back with external tools.
 * visualiza and imprime both call grava for the shared fields, add their own and append the
 * record; texto then finds the file through that record. The tools run through roda, which marks
 * the test as failed and returns empty bytes instead of throwing.
 */
#include "support/ImpressaoFalsa.h"

#include "platform/report/SaidaRelatorio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <stdexcept>

ImpressaoFalsa::Saida ImpressaoFalsa::grava(const plataforma::DocumentoImpresso& d)
{
    Saida s;
    s.paginas = d.numeroPaginas();
    s.titulo = d.titulo();
    // The record is not appended yet, hence the + 1: the first report is relatorio1.pdf. Clearing
    // saidas restarts the numbering.
    s.pdf = dir_.filePath(QStringLiteral("relatorio%1.pdf").arg(saidas.size() + 1));
    plataforma::relatorio::GravaPdf(d, s.pdf);
    // To look at what the tests print: TUVO_PDF_COPIA=<folder> keeps a copy of every report.
    const QString copia = qEnvironmentVariable("TUVO_PDF_COPIA");
    if (!copia.isEmpty()) {
        // Numbered by the run, not by the list a test may clear between its reports.
        static int copias = 0;
        // Null when no test is running, so such copies are named "fora".
        const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        // QFile::copy does not overwrite, so each copy needs its own number.
        QFile::copy(s.pdf, QDir(copia).filePath(QStringLiteral("%1_%2.pdf")
                                                    .arg(QString::fromUtf8(teste ? teste->name() : "fora"))
                                                    .arg(++copias)));
    }
    return s;
}

void ImpressaoFalsa::visualiza(const plataforma::DocumentoImpresso& documento, bool maximizada)
{
    Saida s = grava(documento);
    s.destino = 0;
    s.maximizada = maximizada;
    saidas << s;
}

void ImpressaoFalsa::imprime(const plataforma::DocumentoImpresso& documento, int copias)
{
    // Thrown before grava, so a failed print leaves neither a PDF nor a record.
    if (falhaImpressora) throw std::runtime_error(falhaImpressora->toStdString());
    Saida s = grava(documento);
    s.destino = 1;
    s.copias = copias;
    saidas << s;
}

QString ImpressaoFalsa::texto(int i) const
{
    if (saidas.isEmpty()) {
        ADD_FAILURE() << "nenhum relatório foi produzido";
        return {};
    }
    // Any negative index means the last report: with three records, -1 reads at(2). Other indexes
    // must be below the size.
    return TextoPdf(saidas.at(i < 0 ? saidas.size() - 1 : i).pdf);
}

namespace {
QByteArray roda(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    // waitForFinished is false both when the program cannot start and when it runs past 60
    // seconds.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString() << " falhou: " << p.errorString().toStdString() << " "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}
}  // namespace

QString TextoPdf(const QString& caminho)
{
    // The final "-" sends the text to standard output, which roda returns.
    return QString::fromUtf8(roda(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), caminho, QStringLiteral("-")}));
}

QString PaginaPng(const QString& pdf, int pagina)
{
    const QString base = QFileInfo(pdf).absolutePath() + u'/' + QFileInfo(pdf).completeBaseName() +
                         QStringLiteral("_p%1").arg(pagina);
    // Equal -f and -l limit the run to one page, and -singlefile keeps the tool from adding a page
    // number, so the name is known beforehand: relatorio2.pdf, page 3, becomes relatorio2_p3.png.
    roda(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                      QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                      QString::number(pagina), QStringLiteral("-singlefile"), pdf, base});
    return base + QStringLiteral(".png");
}
