#include "support/RelatoriosGravados.h"

#include "platform/report/MotorRelatorio.h"

namespace {

using plataforma::relatorio::ControleRelatorio;
using plataforma::relatorio::MotorRelatorio;

class ControleGravado : public ControleRelatorio {
public:
    explicit ControleGravado(std::shared_ptr<QStringList> log) : log_(std::move(log)) {}

    void arquivoRelatorio(const QString& c) override
    {
        anota(QStringLiteral("arquivo: ") + c);
        motor_.arquivoRelatorio(c);
    }
    void formulaSelecao(const QString& f) override
    {
        anota(QStringLiteral("selecao: ") + f);
        motor_.formulaSelecao(f);
    }
    void formula(int i, const QString& t) override
    {
        anota(QStringLiteral("formula %1: %2").arg(i).arg(t));
        motor_.formula(i, t);
    }
    void campoParametro(int i, const QString& t) override
    {
        anota(QStringLiteral("parametro %1: %2").arg(i).arg(t));
        motor_.campoParametro(i, t);
    }
    void destino(int d) override
    {
        anota(QStringLiteral("destino: %1").arg(d));
        motor_.destino(d);
    }
    void copias(int c) override
    {
        anota(QStringLiteral("copias: %1").arg(c));
        motor_.copias(c);
    }
    void exibicao(bool m) override
    {
        anota(QStringLiteral("exibicao: ") + (m ? QStringLiteral("true") : QStringLiteral("false")));
        motor_.exibicao(m);
    }
    void estadoJanela(int e) override
    {
        anota(QStringLiteral("janela: %1").arg(e));
        motor_.estadoJanela(e);
    }
    void executa(int a) override
    {
        anota(QStringLiteral("executa: %1").arg(a));
        motor_.executa(a);
    }
    void aposExecucao() override
    {
        anota(QStringLiteral("aposExecucao"));
        motor_.aposExecucao();
    }

private:
    void anota(const QString& t) { log_->append(t); }
    std::shared_ptr<QStringList> log_;
    MotorRelatorio motor_;
};

}  // namespace

RelatoriosGravados::RelatoriosGravados()
{
    anterior_ = plataforma::relatorio::InstalaFabricaControleRelatorio(
        [log = chamadas_] { return std::make_unique<ControleGravado>(log); });
}

RelatoriosGravados::~RelatoriosGravados() { plataforma::relatorio::InstalaFabricaControleRelatorio(anterior_); }
