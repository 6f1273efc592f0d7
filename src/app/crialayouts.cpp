// Build tool: writes the import layout documents of the folder "Layouts" from the import
// layouts built into the program, one document per annex that has a layout.
//   crialayouts <Layouts folder>
#include "import/DocumentosLayout.h"
#include "platform/base/ArquivosDuraveis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <exception>

namespace {
// Writes beside the destination and swaps the finished file in, so a failed write throws before
// the existing document is touched.
void grava(const QDir& pasta, const QString& nome, const QByteArray& conteudo)
{
    const QString destino = pasta.filePath(nome);
    const QString novo = destino + QStringLiteral(".novo");
    QFile f(novo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        throw plataforma::ErroArquivo(0, QStringLiteral("%1: %2").arg(novo, f.errorString()));
    // Closing flushes Qt's buffer, so the complete content is on file before the swap.
    f.close();
    plataforma::substituiArquivo(novo, destino);
}
}  // namespace

// Exits with 2 on wrong arguments, 1 on a failure and 0 when done. The first failure ends the run;
// documents already written stay.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "uso: crialayouts <pasta Layouts>\n");
        return 2;
    }
    const QDir pasta(app.arguments().at(1));
    try {
        // `mkpath` also succeeds when the folder already exists, so the tool can be run again over
        // it.
        if (!QDir().mkpath(pasta.path())) throw plataforma::ErroArquivo(0, QStringLiteral("mkpath ") + pasta.path());
        // A source with no layout yields a null pointer and is skipped without an error.
        for (const DocumentoLayout& d : DocumentosLayout())
            if (const auto* layout = LayoutDoDocumento(d.fonte))
                grava(pasta, d.documento, DocumentoRtf(*layout, d.legenda, TiposDoCabecalho(d.fonte)));
        for (const DocumentoAvulso& d : DocumentosAvulsos())
            if (const auto* layout = LayoutDoDocumento(d.fonte))
                grava(pasta, d.documento, DocumentoRtf(*layout, d.titulo, TiposDoCabecalho(d.fonte)));
    } catch (const plataforma::ErroArquivo& e) {
        // This error keeps its text in `descricao()`, so it has its own handler ahead of the
        // general one.
        std::fprintf(stderr, "crialayouts: %s\n", e.descricao().toUtf8().constData());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crialayouts: %s\n", e.what());
        return 1;
    }
    return 0;
}
