#pragma once
// Records, for as long as it lives, every call the report dialogs make on their report
// controls, one text per call in order, and passes each call on to the real engine (so a run
// still reaches the Impressao double and its PDF can be read), unless told to only record
// (then every run succeeds and produces nothing). The texts:
//   "arquivo: <caminho>"  "selecao: <fórmula>"  "formula <i>: <texto>"  "parametro <i>: <texto>"
//   "destino: <n>"  "copias: <n>"  "exibicao: true"  "janela: <n>"  "executa: <n>"  "aposExecucao"
#include "platform/report/ControleRelatorio.h"

#include <QStringList>
#include <memory>

class RelatoriosGravados {
public:
    enum class Modo { RepassaAoMotor, SoGrava };
    explicit RelatoriosGravados(Modo modo = Modo::RepassaAoMotor);
    ~RelatoriosGravados();
    RelatoriosGravados(const RelatoriosGravados&) = delete;
    RelatoriosGravados& operator=(const RelatoriosGravados&) = delete;

    const QStringList& chamadas() const { return *chamadas_; }
    void limpa() { chamadas_->clear(); }

private:
    std::shared_ptr<QStringList> chamadas_ = std::make_shared<QStringList>();
    plataforma::relatorio::FabricaControleRelatorio anterior_;
};
