/*
 * Builds the world a fuzzed import runs in, and the valid input files it starts from. The single
 * environment is made on first use: it installs the fake services, copies the template database,
 * imports one valid file per annex and then saves that database as the starting point. Digests of
 * table contents let a caller compare the database before and after a run, and restoring puts the
 * saved copy back. Everything goes through the global working state, so the open database there is
 * replaced on each restore.
 */
#include "Ambiente.h"

#include "core/EstadoTrabalho.h"
#include "import/ExecucaoImportacao.h"
#include "import/GeradorLinhas.h"
#include "platform/db/Banco.h"
#include "platform/db/LinhaConsulta.h"
#include "platform/servicos/Servicos.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzzimportacao {
namespace {

using namespace plataforma;

class DialogosDaEntrada : public Dialogos {
public:
    // Used up from the lowest bit, one per question: 5 (binary 101) answers yes, no, yes, and then
    // no to whatever follows, since zeros are shifted in.
    unsigned char bits = 0;
    void mensagem(const QString&, const QString&, Icone) override {}
    bool pergunta(const QString&, const QString&, Icone, bool) override
    {
        const bool sim = bits & 1;
        bits >>= 1;
        return sim;
    }
    Resposta perguntaComCancelar(const QString& t, const QString& ti, Icone i, Resposta) override
    {
        // Takes one bit like a plain question, so Cancel is never the answer.
        return pergunta(t, ti, i, true) ? Resposta::Sim : Resposta::Nao;
    }
    // This and the file choosers below return nothing, as if the user had closed the box without
    // choosing.
    std::optional<QString> entradaTexto(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString abreArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString salvaArquivo(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString escolhePasta(const QString&, const QString&) override { return {}; }
};

// Reports success for each request without touching the disk or starting a process.
class ShellInerte : public Shell {
public:
    bool abreDocumento(const QString&) override { return true; }
    ResultadoExecucao executaPrograma(const QString&, const QStringList&) override { return {true, {}}; }
    bool criaPasta(const QString&) override { return true; }
    bool removePasta(const QString&) override { return true; }
    bool apagaArquivo(const QString&) override { return true; }
};

// A constant time keeps the clock from making two runs of the same input differ.
class RelogioFixo : public Relogio {
public:
    QDateTime agora() const override { return QDateTime(QDate(2012, 6, 15), QTime(9, 30, 5)); }
};

// Used when the environment itself cannot be set up or restored.
[[noreturn]] void desiste(const QString& porque)
{
    std::fprintf(stderr, "%s\n", porque.toLocal8Bit().constData());
    std::abort();
}

class AmbienteReal : public Ambiente {
public:
    AmbienteReal()
    {
        // Must come before the QApplication is made, which is when Qt picks its platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv for as long as it lives, so they cannot
        // be locals of the constructor.
        static int argc = 1;
        static char nome[] = "fuzz_importacao";
        static char* argv[] = {nome, nullptr};
        app_ = new QApplication(argc, argv);
        // Installed before the imports below, which may already ask questions; the services point
        // at members of this object, so the destructor has to take them out.
        servicos().instalaDialogos(&dialogos_);
        servicos().instalaShell(&shell_);
        servicos().instalaRelogio(&relogio_);

        const QString modelo = qEnvironmentVariable("TUVO_PROGRAMA_MODELO");
        if (modelo.isEmpty()) desiste(QStringLiteral("Defina TUVO_PROGRAMA_MODELO com a pasta do programa montada (build/<x>/program)."));
        if (!pasta_.isValid()) desiste(QStringLiteral("Sem pasta temporária."));
        QDir(pasta_.path()).mkpath(QStringLiteral("ORG"));
        const QString banco = pasta_.filePath(QStringLiteral("ORG/Tuvo.mdb"));
        if (!QFile::copy(QDir(modelo).filePath(QStringLiteral("data/Tuvo.mdb")), banco))
            desiste(QStringLiteral("Banco modelo não encontrado em %1.").arg(modelo));
        auto& e = estado();
        e.PastaPrograma = pasta_.path();
        e.PastaDados = QStringLiteral("\\ORG\\");
        e.NomeBanco = QStringLiteral("Tuvo.mdb");
        e.CodigoOrgao = QStringLiteral("P001");
        e.BimReferencia = QStringLiteral("201203");
        e.BimestreAtual = QStringLiteral("03");
        e.BancoOrgao = db::Banco::abre(banco);
        // A row of every record of every annex in the bimester, so that the replace question is
        // asked and a "Sim" has something to undo.
        for (int anexo : importacao::AnexosComLayout()) {
            const QByteArray arquivo = ArquivoValido(anexo, ' ');
            const QString caminho = arquivoDeEntrada();
            QFile f(caminho);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(arquivo) != arquivo.size()) desiste(caminho);
            // Closing writes out what is still buffered, so the import reads the whole file.
            f.close();
            importacao::ParametrosExecucao p;
            p.layout = importacao::LayoutDoAnexo(anexo);
            p.arquivo = caminho;
            if (importacao::ExecucaoImportacao(std::move(p)).executa() != importacao::Desfecho::Sucesso)
                desiste(QStringLiteral("O arquivo válido do anexo %1 não foi importado.").arg(anexo));
        }
        apagaLogs();
        // The body as every input finds it, and another body database of the same body.
        original_ = pasta_.filePath(QStringLiteral("original.mdb"));
        modeloOutro_ = pasta_.filePath(QStringLiteral("outro_modelo.mdb"));
        // The connection is closed while the file is copied, and opened again once both copies are
        // made.
        e.BancoOrgao.fecha();
        if (!QFile::copy(banco, original_) || !QFile::copy(banco, modeloOutro_)) desiste(QStringLiteral("Cópia do banco."));
        {
            db::Banco outro = db::Banco::abre(modeloOutro_);
            // Leaves the key table with a single row holding the same body code as the working
            // state.
            outro.executa(QStringLiteral("DELETE FROM tabChave"));
            outro.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P001')"));
        }
        e.BancoOrgao = db::Banco::abre(banco);
    }

    QString outroBanco() override
    {
        // The path is the same on each call, so a new copy replaces the previous one; a caller
        // must have finished with the earlier file.
        const QString caminho = pasta_.filePath(QStringLiteral("outro.mdb"));
        QFile::remove(caminho);
        if (!QFile::copy(modeloOutro_, caminho)) desiste(caminho);
        QFile(caminho).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return caminho;
    }

    void restauraBanco() override
    {
        auto& e = estado();
        const QString banco = pasta_.filePath(QStringLiteral("ORG/Tuvo.mdb"));
        // The order matters: the connection is closed before its file is replaced, the old file is
        // removed because QFile::copy does not overwrite, and the state gets a new connection at
        // the end.
        e.BancoOrgao.fecha();
        QFile::remove(banco);
        if (!QFile::copy(original_, banco)) desiste(banco);
        QFile(banco).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        e.BancoOrgao = db::Banco::abre(banco);
    }

    ~AmbienteReal() override
    {
        // The database is closed and the services are uninstalled before the members they depend
        // on, including the temporary folder, are destroyed.
        estado().BancoOrgao.fecha();
        servicos().instalaDialogos(nullptr);
        servicos().instalaShell(nullptr);
        servicos().instalaRelogio(nullptr);
        delete app_;
    }

    void respondeCom(unsigned char bits) override { dialogos_.bits = bits; }
    QString arquivoDeEntrada() const override { return pasta_.filePath(QStringLiteral("entrada.txt")); }

    QByteArray retrato(const importacao::LayoutImportacao& layout) const override
    {
        // A set, because a table can be both cleared and written by a layout, or serve several
        // records. The names are then sorted: a set has no fixed order, and the digest depends on
        // it.
        QSet<QString> tabelas(layout.exclusoes.begin(), layout.exclusoes.end());
        for (const importacao::RegistroLayout& r : layout.registros) tabelas.insert(r.tabela);
        QStringList ordem(tabelas.begin(), tabelas.end());
        ordem.sort();
        return retratoDe(ordem);
    }

    QByteArray retratoCompleto() const override
    {
        // The names are read on the first call and kept, so later digests cover the same tables;
        // SQLite's internal ones are left out.
        if (todas_.isEmpty()) {
            auto rs = estado().BancoOrgao.consulta(
                QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
            for (; !rs.eof(); rs.proximo()) todas_ << rs.campo(0).paraTexto();
        }
        return retratoDe(todas_);
    }

    void apagaLogs() override
    {
        QDir d(pasta_.path());
        for (const QString& f : d.entryList({QStringLiteral("*.LOG")}, QDir::Files)) d.remove(f);
    }

private:
    // Each row as SQLite quotes its values, one text per row: a few thousand rows of every table
    // of the body database hash in milliseconds, so a run can be checked against all of them.
    QByteArray retratoDe(const QStringList& tabelas) const
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const QString& t : tabelas) {
            auto it = consultas_.find(t);
            if (it == consultas_.end()) {
                // Quoting keeps types apart (1 against '1') and turns NULL into the word NULL; a
                // bare NULL would make the whole concatenation NULL. A row of 1, NULL and 'a'
                // becomes 1|NULL|'a'. The query is kept per table, so its columns are those of the
                // first call.
                QStringList partes;
                for (const QString& c : estado().BancoOrgao.colunas(t))
                    partes << QStringLiteral("quote(\"%1\")").arg(c);
                it = consultas_.insert(t, QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                              .arg(partes.isEmpty() ? QStringLiteral("1") : partes.join(QStringLiteral(" || '|' || ")), t));
            }
            // The table's name is hashed too, so the same rows in another table give another
            // digest.
            h.addData(t.toUtf8());
            estado().BancoOrgao.percorre(*it, {}, [&](const db::LinhaConsulta& l) {
                if (const auto b = l.utf8(0)) h.addData(*b);
                else h.addData(l.texto(0).toUtf8());
                h.addData("\n");
            });
        }
        return h.result();
    }

    QString original_, modeloOutro_;
    // Caches filled by the const digest methods.
    mutable QStringList todas_;
    mutable QHash<QString, QString> consultas_;
    QApplication* app_ = nullptr;
    DialogosDaEntrada dialogos_;
    ShellInerte shell_;
    RelogioFixo relogio_;
    QTemporaryDir pasta_;
};

}  // namespace

namespace {
AmbienteReal* unico = nullptr;
}

Ambiente& ambiente()
{
    // Kept until the process ends (the fuzzer never returns), or until encerraAmbiente.
    if (!unico) unico = new AmbienteReal;
    return *unico;
}

// References obtained from ambiente() are invalid after this; the next call to it builds a new
// environment.
void encerraAmbiente()
{
    delete unico;
    unico = nullptr;
}

namespace {
// Offsets count from 0. Each replacement is as long as what it replaces, so the header stays 160
// bytes: the kind from 1, the bimester at 11 to 16, the mark at 17, the body at 36 to 39. A kind
// longer than 10 characters would be partly overwritten by the bimester.
QByteArray arquivoCom(const QByteArray& tipo, const importacao::LayoutImportacao& layout, char marca)
{
    QByteArray cab(160, ' ');
    cab.replace(1, tipo.size(), tipo);
    cab.replace(11, 6, "201203");
    cab[17] = marca;
    cab.replace(36, 4, "P001");
    QByteArray r = cab + "\r\n";
    for (const importacao::RegistroLayout& reg : layout.registros) r += linhaGerada(reg) + "\r\n";
    return r + QByteArray("9").leftJustified(160, ' ') + "\r\n";
}
}  // namespace

QByteArray ArquivoValido(int anexo, char marca)
{
    // Annex 1 gives the kind "ANEXO01". The layout is dereferenced directly, so the annex must
    // have one.
    return arquivoCom(QStringLiteral("ANEXO%1").arg(anexo, 2, 10, QLatin1Char('0')).toLatin1(), *importacao::LayoutDoAnexo(anexo),
                      marca);
}

QByteArray ArquivoValidoDedicado(const QString& layout, char marca)
{
    const importacao::LayoutImportacao& l = importacao::LayoutDedicado(layout);
    // Needs a layout with at least one header kind.
    return arquivoCom(l.janela.tipos.first().toLatin1(), l, marca);
}

}  // namespace fuzzimportacao
