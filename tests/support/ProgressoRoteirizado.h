#pragma once
// Test double of the progress box: for as long as it lives, every progress box a task opens is
// this one's. It records each box (title, every step as "<texto> [feito/total]") and clicks
// "Cancelar" on the first step the test picks.
#include "platform/servicos/Progresso.h"
#include "support/ImpressaoQt.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class ProgressoRoteirizado {
public:
    struct Caixa {
        QString titulo;
        QStringList passos;
        bool cancelada = false;
        int respostas = 0;  // times the task let the box answer in the middle of a step
    };
    using Quando = std::function<bool(const QString& texto, int feito, int total)>;

    ProgressoRoteirizado();
    ~ProgressoRoteirizado();
    ProgressoRoteirizado(const ProgressoRoteirizado&) = delete;
    ProgressoRoteirizado& operator=(const ProgressoRoteirizado&) = delete;

    // The user clicks "Cancelar" on the first step for which `quando` is true (the task sees
    // that step refused), once.
    void cancela(Quando quando) { estado_->quando = std::move(quando); }
    // The user clicks "Cancelar" while a step is still running, when the task lets the box
    // answer for the `n`th time (from 1) since the box opened; once.
    void cancelaAoResponder(int n) { estado_->respostaQueCancela = n; }
    const QList<Caixa>& caixas() const { return estado_->caixas; }

private:
    struct Estado {
        QList<Caixa> caixas;
        Quando quando;
        int respostaQueCancela = 0;
    };
    std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
    plataforma::FabricaProgresso anterior_;
};
