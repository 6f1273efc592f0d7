#pragma once
// One import run: the file chosen (already tested), its layout, the open body database and
// bimester of the working state. Usable without a window: the window only shows its progress
// and outcome.
//
// The run is one transaction, the deletions of a "Sim" to the replace question included:
// it ends with every line of the file written, or with the database as it was before the
// question. Lines a layout rejects on their own (Anexo 07's power check) are logged, skipped,
// and the other lines are still written.
//
// A dedicated importer hands its hooks (Importador): its checks, its own writes, its steps
// before the first line and after the last; the run does the rest the same way for all.
#include "Importador.h"
#include "Layout.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

namespace plataforma::db {
class InstrucaoPreparada;
}

namespace importacao {

struct ParametrosExecucao {
    const LayoutImportacao* layout = nullptr;
    QString arquivo;
    // What changes from one importer to another.
    QString prefixoLog = QStringLiteral("DF");  // the error log: <program folder>/<prefix>ddMMyyhhmmss.LOG
    QString nomeLog;                            // or this file of the program folder, appended to
    QString mensagemSemDados;                   // the box of a first detail line not of type "1"
    int totalLinhas = 0;                        // the line count of the file test; 0: counted by the run
    // Called after each line with the line number and the count, so a window can repaint.
    std::function<void(int linha, int total)> progresso;
    // The dedicated importer's hooks; none for the generic importer. Its layout is then the run's.
    Importador* importador = nullptr;
};

enum class Desfecho {
    Sucesso,     // the trailer was reached and the transaction committed
    Falha,       // nothing of the run remains; its boxes have been shown
    Interrompida // a hook ended the run (ImportacaoInterrompida): nothing of it remains
};

class ExecucaoImportacao {
public:
    explicit ExecucaoImportacao(ParametrosExecucao p);
    ~ExecucaoImportacao();
    ExecucaoImportacao(const ExecucaoImportacao&) = delete;
    ExecucaoImportacao& operator=(const ExecucaoImportacao&) = delete;

    Desfecho executa();

    // Lines were refused, or written with a field left out (logged): the run ends with the
    // question that offers the log, not with the success box.
    bool rejeitouLinhas() const { return rejeitou_ || avisou_; }
    const QString& caminhoLog() const { return caminhoLog_; }

    // ---- for the hooks
    // This run among all the runs of the program (a new number for each object and each time
    // executa starts): what a hook keeps for a run's lines is told from what it kept for another's.
    quint64 serie() const { return serie_; }
    // The line in hand's number in the file (the header is line 1).
    int numeroLinha() const { return numeroLinha_; }
    // Appends the log line of message `codigo` for the line in hand: the importer's label and the
    // line number, the code, " - " and its text.
    void registraErro(int codigo);
    // Logs, for the line in hand, a field its line is written without (an optional date that
    // does not read): the line is written, and the run ends offering the log.
    void avisaCampo(const QString& campo, const QString& valor, const QString& motivo);
    // Appends a log line of the importer's own making.
    void registraLinha(const QString& arquivo, const QString& erro);
    // Asks the replace question when the file asks for it (position 18 "R") or `existe`; true
    // when the user answered "Sim".
    bool perguntaSubstituicao(const QByteArray& cabecalho, bool existe);
    // A statement of the hooks' own, compiled at its first use in the run and kept for the rest
    // of it: a line binds its values and runs it, with nothing compiled or built again.
    plataforma::db::InstrucaoPreparada& instrucao(const QString& sql);
    // The layout's existence test of the replace question.
    bool existeMovimento() const;
    // Deletes the open bimester's rows of each table, in order.
    static void excluiBimestre(const QStringList& tabelas);
    const ParametrosExecucao& parametros() const { return p_; }

private:
    struct Detalhe;
    // False when the line was rejected and logged; throws on a failure of the run.
    bool processa(const QByteArray& linha);
    // A detail line with a control character (the first one at `posicao`, from 0) is logged with
    // its number and fails the run.
    [[noreturn]] void recusaCaractereDeControle(const QByteArray& linha, qsizetype posicao);
    // The run's fatal box, one form for every importer, and the log line of the same fault.
    void mostraFalha(const std::exception& ex);
    QString nomeDoLog() const;
    // Writes the line in hand (cut by processa) as its record's layout says.
    bool gravaPeloLayout(const RegistroLayout& r);
    const RegistroLayout* registroDaLinha(const QByteArray& linha) const;

    ParametrosExecucao p_;
    QString caminhoLog_;
    int numeroLinha_ = 0;
    quint64 serie_ = 0;
    bool rejeitou_ = false;
    bool avisou_ = false;
    bool naLinha_ = false;  // a detail line is in hand
    int gravadas_ = 0;      // the lines written
    std::unique_ptr<Detalhe> d_;
    QHash<int, QString> mensagens_;  // the texts of the codes logged in this run
};

// The failed checks of one record: each logged as it fails (the run's log line of its message
// code, or the importer's own line), and the code of the last one kept — what a record's checks
// give back, 0 when none failed.
class FalhasDaLinha {
public:
    explicit FalhasDaLinha(ExecucaoImportacao& e, std::function<void(int codigo)> registra = {})
        : e_(e), registra_(std::move(registra))
    {
    }
    void operator()(int codigo)
    {
        if (registra_)
            registra_(codigo);
        else
            e_.registraErro(codigo);
        ultima_ = codigo;
    }
    int ultima() const { return ultima_; }

private:
    ExecucaoImportacao& e_;
    std::function<void(int)> registra_;
    int ultima_ = 0;
};

// "O Arquivo selecionado não contém dados do Anexo05.": the box of a file whose first detail
// line is not of type "1", and of an unknown record type where a layout fails on it.
QString MensagemSemDados(int anexo);
// The key under which a kept field lives in the working state between runs.
QString ChaveCampoPersistente(int anexo, const QString& campo);

}  // namespace importacao
