#pragma once
// The report engine: the control that reads the job's definition and the body database of its
// folder (read-only), lays the report out and sends it to the preview or the printer through
// the Impressao service.
#include "ControleRelatorio.h"
#include "DocumentoRelatorio.h"

#include <QMap>
#include <QString>
#include <memory>

namespace plataforma::relatorio {

struct TrabalhoRelatorio {
    QString arquivo;
    QString selecao;
    QMap<int, QString> formulas;    // by index
    QMap<int, QString> parametros;  // by index
    int destino = ControleRelatorio::Tela;
    int copias = 1;
    bool exibicao = false;
    int estadoJanela = 0;
};

class MotorRelatorio : public ControleRelatorio {
public:
    void arquivoRelatorio(const QString& caminho) override { t_.arquivo = caminho; }
    void formulaSelecao(const QString& formula) override { t_.selecao = formula; }
    void formula(int indice, const QString& texto) override { t_.formulas.insert(indice, texto); }
    void campoParametro(int indice, const QString& texto) override { t_.parametros.insert(indice, texto); }
    void destino(int destino) override { t_.destino = destino; }
    void copias(int copias) override { t_.copias = copias; }
    void exibicao(bool mostrar) override { t_.exibicao = mostrar; }
    void estadoJanela(int estado) override { t_.estadoJanela = estado; }
    void executa(int acao) override;
    void aposExecucao() override { t_ = {}; }

    const TrabalhoRelatorio& trabalho() const { return t_; }

    // The report of a job, laid out and not sent anywhere; with `comProgresso`, a progress box
    // with "Cancelar" follows the pages laid out. Throws ErroRelatorio or ErroBanco, and
    // TarefaCancelada when the user stopped it.
    static std::unique_ptr<DocumentoRelatorio> gera(const TrabalhoRelatorio& trabalho, bool comProgresso = false);

private:
    TrabalhoRelatorio t_;
};

}  // namespace plataforma::relatorio
