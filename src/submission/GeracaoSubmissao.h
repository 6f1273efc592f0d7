#pragma once
// The build of a submission, once the court's checks found nothing: export.mdb of the body
// folder emptied and filled with the body record and the open bimester's rows of every annex
// due, compacted, compressed into data<BB><YY>.lrf in the body folder, copied to the
// destination the user chose and, after a good copy, acknowledged by a receipt shown in the
// report preview.
//
// The stamps of the body record are written first, each on its own. The emptying and filling
// of export.mdb then run in one transaction (one journal and one sync instead of one per
// statement), as does the receipt's table; what a failure midway had written is still
// committed, as when every statement was its own: export.mdb is left partly filled (its box
// says so), and no file is written. The submission file is put in place by rename only once it is
// complete, so a failure never costs the bimester's previous file.
//
// The stamp the build leaves in the body record (RevisaoAtual " major.minor.revision") never
// equals the revision the start-up check writes, so the next start hands over to the updater.
#include "platform/report/ControleRelatorio.h"

#include <QString>
#include <functional>

namespace plataforma::db {
class Banco;
}

// What the build shows and reads on the submission window.
class PainelGeracao {
public:
    // The status line, then a chance for the window to repaint.
    virtual void status(const QString& texto) = 0;
    // Writes the count beside the first row of the list that shows `numero` and has none yet.
    virtual void MarcaAnexoGravado(int numero, qint32 quantidade) = 0;
    // The busy indicator shown while the file is compressed.
    virtual void mostraCompressao(bool visivel) = 0;
    // The folder that receives the file.
    virtual QString destino() const = 0;
    // The report control the receipt is shown through.
    virtual plataforma::relatorio::ControleRelatorio& relatorio() = 0;
    // The submission file is at the destination: its receipt may be asked for again.
    virtual void arquivoCopiado() {}

protected:
    ~PainelGeracao() = default;
};

class GeracaoSubmissao {
public:
    explicit GeracaoSubmissao(PainelGeracao& painel);

    // The whole build, from emptying export.mdb to the receipt; reports its own failures
    // ("Erro ao Limpar Banco de Dados", "Erro ao Gravar no Banco de Dados", the copy's box,
    // "Erro ao Gerar Resumo") and always returns.
    void GeraBancoExportacao();
    // The receipt alone: tabResumo rewritten with one line per annex due, then resumo.rpt
    // shown in the report preview. A failure shows "Erro ao Gerar Resumo" (the lines written
    // stay) and gives false; the receipt can be asked for again without a new file.
    bool GeraResumo();

    // How the submission file is compressed (plataforma::comprimeArquivo); tests put a failing
    // one in its place.
    std::function<void(const QString& origem, const QString& destino)> comprime;

    // The name of the open bimester's submission file: "data" + BB + YY + ".lrf".
    static QString NomeArquivo();
    // The status once the file is at `destino` and its receipt failed.
    static QString StatusReciboFalhou(const QString& destino);

private:
    // Empties every table of the attached export.mdb; a failure shows its own box and the
    // build goes on (the first copy then says why export.mdb cannot be written).
    void LimpaBancoExportacao();
    // The copies into export.mdb: the body record, every annex due, the responsible persons.
    void copiaDados(const QString& tipoMenu);
    // Compaction, compression, copy to the destination and receipt.
    void geraArquivo();

    PainelGeracao& painel_;
};

// Runs `trabalho` in one transaction of `banco` and commits what it wrote even when it throws
// partway (the exception then goes on): the effect of running each statement on its own,
// with a single commit.
void GravaEmUmaTransacao(const plataforma::db::Banco& banco, const std::function<void()>& trabalho);
