// Fuzzing the import of a text file: the input's first byte picks one of the generic
// importer's layouts or, with its high bit set, one of the dedicated importers (with their own
// checks, writes and closing steps), or with its two high bits set a dedicated importer's copy
// from another body database (copia.cpp); its second byte answers the questions (one bit each),
// and the rest is the file. The file goes through the header test, the line count and the run, on a
// copy of the empty body database. No input may crash the program or upset a sanitizer, and a
// run that fails must leave the database exactly as it found it.
#include "Ambiente.h"
#include "Copia.h"

#include "core/EstadoTrabalho.h"
#include "import/ArquivoImportacao.h"
#include "import/ExecucaoImportacao.h"
#include "import/Layout.h"
#include "import/frmImpAnexo02.h"
#include "import/frmImpAnexo13.h"
#include "import/frmImpAnexo14.h"
#include "import/frmImpAnexo18.h"
#include "import/frmImpAnexo1D.h"
#include "import/frmImpAnexo1R.h"
#include "import/frmImpAnexo23.h"
#include "import/frmImpAnexo25.h"
#include "import/frmImpAnexo27Pessoal.h"
#include "platform/db/Transacao.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The dedicated importers, in a fixed order: an input names one by its place here.
const std::vector<std::function<std::unique_ptr<JanelaDedicada>()>>& dedicados()
{
    static const std::vector<std::function<std::unique_ptr<JanelaDedicada>()>> d{
        [] { return std::make_unique<frmImpAnexo1D>(); },       [] { return std::make_unique<frmImpAnexo1R>(); },
        [] { return std::make_unique<frmImpAnexo02>(); },       [] { return std::make_unique<frmImpAnexo13>(); },
        [] { return std::make_unique<frmImpAnexo14>(); },       [] { return std::make_unique<frmImpAnexo18>(); },
        [] { return std::make_unique<frmImpAnexo23>(); },       [] { return std::make_unique<frmImpAnexo25>(); },
        [] { return std::make_unique<frmImpAnexo27Pessoal>(); },
    };
    return d;
}

}  // namespace

namespace fuzzimportacao {
int NumeroDeDedicados() { return int(dedicados().size()); }
QString LayoutDoDedicado(int i) { return QString::fromLatin1(dedicados().at(size_t(i))()->valores().layout); }
}  // namespace fuzzimportacao

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho < 2) return 0;
    fuzzimportacao::Ambiente& amb = fuzzimportacao::ambiente();
    std::unique_ptr<JanelaDedicada> dedicado;
    const importacao::LayoutImportacao* layout = nullptr;
    QString tipo;
    int anexo = 0;
    if ((dados[0] & 0xC0) == 0xC0) {
        // The copy from another body database, changed by the rest of the input.
        auto importador = dedicados().at((dados[0] & 0x3F) % dedicados().size())();
        amb.respondeCom(dados[1]);
        fuzzimportacao::CopiaDeOutroBancoFuzz(amb, *importador, dados + 2, tamanho - 2);
        return 0;
    }
    if (dados[0] & 0x80) {
        dedicado = dedicados().at((dados[0] & 0x7F) % dedicados().size())();
        layout = &dedicado->leiaute();
        tipo = layout->janela.tipos.first();
        anexo = dedicado->valores().anexo;
    } else {
        const QList<int> anexos = importacao::AnexosComLayout();
        anexo = anexos.at(dados[0] % anexos.size());
        layout = importacao::LayoutDoAnexo(anexo);
        tipo = QStringLiteral("ANEXO%1").arg(anexo, 2, 10, QLatin1Char('0'));
    }
    amb.respondeCom(dados[1]);

    const QString caminho = amb.arquivoDeEntrada();
    {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(dados + 2), qsizetype(tamanho - 2));
    }

    auto& e = estado();
    try {
        importacao::TestaArquivo(caminho, {tipo, e.BimReferencia, e.CodigoOrgao, 160});
        importacao::ContaLinhas(caminho);
    } catch (const std::runtime_error&) {
        // A file without a header line: the window shows why.
    }

    const auto retrato = [&] { return dedicado ? amb.retratoCompleto() : amb.retrato(*layout); };
    // Every input finds the database as the first one did (each run is undone and checked
    // below), so the whole database's picture before a dedicated run is taken once.
    static const QByteArray inicial = amb.retratoCompleto();
    const QByteArray antes = dedicado ? inicial : retrato();
    {
        // Whatever the run does is undone afterwards, so every input starts from the same database.
        plataforma::db::Transacao externa(e.BancoOrgao);
        importacao::ParametrosExecucao p;
        p.layout = layout;
        p.arquivo = caminho;
        p.mensagemSemDados = importacao::MensagemSemDados(anexo);
        if (dedicado) {
            p.importador = dedicado.get();
            p.prefixoLog = layout->janela.prefixoLog;
        }
        importacao::ExecucaoImportacao execucao(std::move(p));
        if (execucao.executa() == importacao::Desfecho::Falha && retrato() != antes) {
            std::fprintf(stderr, "Anexo %d: uma importação que falhou mudou o banco de dados.\n", anexo);
            std::abort();
        }
    }
    if (retrato() != antes) {
        std::fprintf(stderr, "Anexo %d: o banco de dados não voltou ao que era.\n", anexo);
        std::abort();
    }
    amb.apagaLogs();
    return 0;
}
