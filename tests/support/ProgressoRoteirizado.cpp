/*
 * Swaps the factory that makes progress boxes for one whose boxes log their steps and take their
 * cancel orders from a state shared with the test. The factory adds a record for each box it
 * makes, and the box then updates that record as the task calls it. Destruction puts the previous
 * factory back, so nested instances must end in reverse order.
 */
#include "support/ProgressoRoteirizado.h"

namespace {
class CaixaRoteirizada : public plataforma::Progresso {
public:
    CaixaRoteirizada(std::shared_ptr<void> dono, QList<ProgressoRoteirizado::Caixa>& caixas, ProgressoRoteirizado::Quando& quando,
                     int& respostaQueCancela)
        : dono_(std::move(dono)), caixas_(caixas), indice_(caixas.size() - 1), quando_(quando),
          respostaQueCancela_(respostaQueCancela)
    {
    }
    bool responde() override
    {
        auto& c = caixas_[indice_];
        ++c.respostas;
        // With an order of 2, the first call returns true and the second false. Zeroing the shared
        // order keeps it from cancelling a later box, while this one stays cancelled.
        if (!c.cancelada && respostaQueCancela_ > 0 && c.respostas >= respostaQueCancela_) {
            c.cancelada = true;
            respostaQueCancela_ = 0;
        }
        return !c.cancelada;
    }
    bool avanca(const QString& texto, int feito, int total) override
    {
        auto& c = caixas_[indice_];
        // Noted before the cancel test, so a refused step is in the record too.
        c.passos << QStringLiteral("%1 [%2/%3]").arg(texto).arg(feito).arg(total);
        if (!c.cancelada && quando_ && quando_(texto, feito, total)) {
            c.cancelada = true;
            quando_ = {};
        }
        return !c.cancelada;
    }

private:
    std::shared_ptr<void> dono_;  // keeps the records alive while the box is open
    QList<ProgressoRoteirizado::Caixa>& caixas_;
    // An index, not a reference to the record: a box opened later appends to the list, which may
    // move its elements.
    qsizetype indice_;
    ProgressoRoteirizado::Quando& quando_;
    int& respostaQueCancela_;
};
}  // namespace

ProgressoRoteirizado::ProgressoRoteirizado()
{
    anterior_ = plataforma::InstalaFabricaProgresso([estado = estado_](const QString& titulo) -> std::unique_ptr<plataforma::Progresso> {
        // The record must be in the list before the box is built, since the box takes the last
        // index as its own.
        estado->caixas.append({titulo, {}, false});
        return std::make_unique<CaixaRoteirizada>(estado, estado->caixas, estado->quando, estado->respostaQueCancela);
    });
}

ProgressoRoteirizado::~ProgressoRoteirizado() { plataforma::InstalaFabricaProgresso(std::move(anterior_)); }
