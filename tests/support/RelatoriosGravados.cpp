/*
 * Puts in place a factory of report controls that write each call as a line of text and, when
 * asked to, repeat it on a real engine. The list of lines is shared by the recorder and its
 * controls, so calls from several controls appear in the order they were made. Each control has
 * its own engine, and the recorder's destructor brings the former factory back.
 */
#include "support/RelatoriosGravados.h"

#include "platform/report/MotorRelatorio.h"

namespace {

using plataforma::relatorio::ControleRelatorio;
using plataforma::relatorio::MotorRelatorio;

class ControleGravado : public ControleRelatorio {
public:
    ControleGravado(std::shared_ptr<QStringList> log, bool repassa) : log_(std::move(log))
    {
        // When only recording, the engine pointer stays null and every method ends after its note.
        if (repassa) motor_ = std::make_unique<MotorRelatorio>();
    }

    void arquivoRelatorio(const QString& c) override
    {
        // The note comes before the engine's turn, here and in the other methods, so a call is on
        // the list even if the engine throws while handling it.
        anota(QStringLiteral("arquivo: ") + c);
        if (motor_) motor_->arquivoRelatorio(c);
    }
    void formulaSelecao(const QString& f) override
    {
        anota(QStringLiteral("selecao: ") + f);
        if (motor_) motor_->formulaSelecao(f);
    }
    void formula(int i, const QString& t) override
    {
        // The free text goes in last, so a "%1" inside a formula is kept as written and not taken
        // for a placeholder.
        anota(QStringLiteral("formula %1: %2").arg(i).arg(t));
        if (motor_) motor_->formula(i, t);
    }
    void campoParametro(int i, const QString& t) override
    {
        anota(QStringLiteral("parametro %1: %2").arg(i).arg(t));
        if (motor_) motor_->campoParametro(i, t);
    }
    void destino(int d) override
    {
        anota(QStringLiteral("destino: %1").arg(d));
        if (motor_) motor_->destino(d);
    }
    void copias(int c) override
    {
        anota(QStringLiteral("copias: %1").arg(c));
        if (motor_) motor_->copias(c);
    }
    void exibicao(bool m) override
    {
        anota(QStringLiteral("exibicao: ") + (m ? QStringLiteral("true") : QStringLiteral("false")));
        if (motor_) motor_->exibicao(m);
    }
    void estadoJanela(int e) override
    {
        anota(QStringLiteral("janela: %1").arg(e));
        if (motor_) motor_->estadoJanela(e);
    }
    void executa(int a) override
    {
        anota(QStringLiteral("executa: %1").arg(a));
        if (motor_) motor_->executa(a);
    }
    void aposExecucao() override
    {
        anota(QStringLiteral("aposExecucao"));
        if (motor_) motor_->aposExecucao();
    }

private:
    void anota(const QString& t) { log_->append(t); }
    // Shared ownership lets a control that outlives the recorder go on writing to a valid list.
    std::shared_ptr<QStringList> log_;
    std::unique_ptr<MotorRelatorio> motor_;
};

}  // namespace

RelatoriosGravados::RelatoriosGravados(Modo modo)
{
    // The factory holds the list itself, not the recorder. Clearing empties that same list, so
    // controls already made keep writing where the test reads.
    anterior_ = plataforma::relatorio::InstalaFabricaControleRelatorio(
        [log = chamadas_, repassa = modo == Modo::RepassaAoMotor] { return std::make_unique<ControleGravado>(log, repassa); });
}

RelatoriosGravados::~RelatoriosGravados() { plataforma::relatorio::InstalaFabricaControleRelatorio(anterior_); }
