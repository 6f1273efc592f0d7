// Fuzzing the import of a text file: the input's first byte picks one of the generic
// importer's layouts, its second byte answers the questions (one bit each), and the rest is
// the file. The file goes through the header test, the line count and the run, on a copy of
// the empty body database. No input may crash the program or upset a sanitizer, and a run
// that fails must leave the database exactly as it found it.
#include "Ambiente.h"

#include "core/EstadoTrabalho.h"
#include "import/ArquivoImportacao.h"
#include "import/ExecucaoImportacao.h"
#include "import/Layout.h"
#include "platform/db/Transacao.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho < 2) return 0;
    fuzzimportacao::Ambiente& amb = fuzzimportacao::ambiente();
    const QList<int> anexos = importacao::AnexosComLayout();
    const int anexo = anexos.at(dados[0] % anexos.size());
    const importacao::LayoutImportacao* layout = importacao::LayoutDoAnexo(anexo);
    amb.respondeCom(dados[1]);

    const QString caminho = amb.arquivoDeEntrada();
    {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(dados + 2), qsizetype(tamanho - 2));
    }

    auto& e = estado();
    try {
        importacao::TestaArquivo(caminho, {QStringLiteral("ANEXO%1").arg(anexo, 2, 10, QLatin1Char('0')), e.BimReferencia,
                                           e.CodigoOrgao, 160});
        importacao::ContaLinhas(caminho);
    } catch (const std::runtime_error&) {
        // A file without a header line: the window shows why.
    }

    const QByteArray antes = amb.retrato(*layout);
    {
        // Whatever the run does is undone afterwards, so every input starts from the same database.
        plataforma::db::Transacao externa(e.BancoOrgao);
        importacao::ParametrosExecucao p;
        p.layout = layout;
        p.arquivo = caminho;
        p.mensagemSemDados = importacao::MensagemSemDados(anexo);
        importacao::ExecucaoImportacao execucao(std::move(p));
        if (execucao.executa() == importacao::Desfecho::Falha && amb.retrato(*layout) != antes) {
            std::fprintf(stderr, "Anexo %d: uma importação que falhou mudou o banco de dados.\n", anexo);
            std::abort();
        }
    }
    if (amb.retrato(*layout) != antes) {
        std::fprintf(stderr, "Anexo %d: o banco de dados não voltou ao que era.\n", anexo);
        std::abort();
    }
    amb.apagaLogs();
    return 0;
}
