#pragma once
// One import run: the file chosen (already tested), its layout, the open body database and
// bimester of the working state. Usable without a window: the window only shows its progress
// and outcome.
//
// The run is one transaction, the deletions of a "Sim" to the replace question included:
// it ends with every line of the file written, or with the database as it was before the
// question. Lines a layout rejects on their own (Anexo 07's power check) are logged, skipped,
// and the other lines are still written.
#include "Layout.h"

#include <QString>
#include <functional>
#include <memory>

namespace importacao {

struct ParametrosExecucao {
    const LayoutImportacao* layout = nullptr;
    QString arquivo;
    // What changes from one importer to another.
    QString prefixoLog = QStringLiteral("DF");  // the error log: <program folder>/<prefix>ddMMyyhhmmss.LOG
    QString mensagemSemDados;                   // the box of a first detail line not of type "1"
    int totalLinhas = 0;                        // the line count of the file test; 0: counted by the run
    // Called after each line with the line number and the count, so a window can repaint.
    std::function<void(int linha, int total)> progresso;
};

enum class Desfecho {
    Sucesso,  // the trailer was reached and the transaction committed
    Falha,    // nothing of the run remains; its boxes have been shown
};

class ExecucaoImportacao {
public:
    explicit ExecucaoImportacao(ParametrosExecucao p);
    ~ExecucaoImportacao();
    ExecucaoImportacao(const ExecucaoImportacao&) = delete;
    ExecucaoImportacao& operator=(const ExecucaoImportacao&) = delete;

    Desfecho executa();

    bool rejeitouLinhas() const { return rejeitou_; }
    const QString& caminhoLog() const { return caminhoLog_; }

private:
    struct Detalhe;
    bool existeMovimento() const;
    // False when the line was rejected and logged; throws on a failure of the run.
    bool processa(const QByteArray& linha);
    // A detail line with a control character is logged with its number and fails the run.
    void recusaCaractereDeControle(const QByteArray& linha);

    ParametrosExecucao p_;
    QString caminhoLog_;
    int numeroLinha_ = 0;
    bool rejeitou_ = false;
    std::unique_ptr<Detalhe> d_;
};

// "O Arquivo selecionado não contém dados do Anexo05.": the box of a file whose first detail
// line is not of type "1", and of an unknown record type where a layout fails on it.
QString MensagemSemDados(int anexo);
// The key under which a kept field lives in the working state between runs.
QString ChaveCampoPersistente(int anexo, const QString& campo);

}  // namespace importacao
