#pragma once
// The progress box on Qt: a modal QProgressDialog over the active window that shows itself only
// after half a second of work, so a short task does not flash a window.
#include "platform/servicos/Progresso.h"

#include <QElapsedTimer>
#include <QPointer>

class QProgressDialog;

namespace plataforma {

class ProgressoQt : public Progresso {
public:
    explicit ProgressoQt(const QString& titulo);
    ~ProgressoQt() override;
    bool avanca(const QString& texto, int feito, int total) override;
    bool responde() override;

private:
    QPointer<QProgressDialog> janela_;
    QElapsedTimer desde_;  // since the box was asked for
};

}  // namespace plataforma
