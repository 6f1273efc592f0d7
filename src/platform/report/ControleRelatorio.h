#pragma once
// The report control: the operations through which the report dialogs hand a report job over,
// in the order the dialogs call them, and run it. MotorRelatorio is the implementation that
// reads the definition and renders; tests replace the factory with a recording one.
//
// A job is the report file, the selection formula, the formulas, the parameter fields, the
// destination and the number of copies set since the last run. A run consumes the job,
// whether it succeeded or failed: afterwards nothing is set, the destination is the screen and
// one copy is asked, so a later run never reprints an earlier report or reaches the printer
// because an earlier job went there.
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace plataforma::relatorio {

// A report that could not be produced: missing or malformed definition, a selection formula
// that does not compile, a database failure, no printer. The text says why in Portuguese.
class ErroRelatorio : public std::runtime_error {
public:
    explicit ErroRelatorio(const QString& descricao)
        : std::runtime_error(descricao.toStdString()), descricao_(descricao) {}
    const QString& descricao() const { return descricao_; }

private:
    QString descricao_;
};

class ControleRelatorio {
public:
    enum Destino { Tela = 0, Impressora = 1 };

    virtual ~ControleRelatorio() = default;

    // Full path of the report definition (a file of data/reports) in a body folder; the
    // report reads the body database of that folder.
    virtual void arquivoRelatorio(const QString& caminho) = 0;
    // "{Tabela.Coluna} = 'valor' and ..." over the tables the definition names; empty: all rows.
    virtual void formulaSelecao(const QString& formula) = 0;
    // "nome = 'valor'": the value is the text between the first and the last quote.
    virtual void formula(int indice, const QString& texto) = 0;
    // "nome;valor;True".
    virtual void campoParametro(int indice, const QString& texto) = 0;
    virtual void destino(int destino) = 0;
    virtual void copias(int copias) = 0;
    // Kept for the dialogs that set it; the preview always offers printing and export.
    virtual void exibicao(bool mostrar) = 0;
    // 2: the preview opens maximized.
    virtual void estadoJanela(int estado) = 0;
    // 1 produces the report with the job; throws ErroRelatorio (or ErroBanco) when it cannot.
    virtual void executa(int acao) = 0;
    // Called after every run: clears what is left of the job.
    virtual void aposExecucao() = 0;
};

using FabricaControleRelatorio = std::function<std::unique_ptr<ControleRelatorio>()>;

// A new control from the installed factory (the engine unless a test installed another).
std::unique_ptr<ControleRelatorio> CriaControleRelatorio();
// Installs a factory (an empty one puts the engine back) and returns the previous one.
FabricaControleRelatorio InstalaFabricaControleRelatorio(FabricaControleRelatorio fabrica);

}  // namespace plataforma::relatorio
