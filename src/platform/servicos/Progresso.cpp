#include "Progresso.h"

#include <utility>

namespace plataforma {

namespace {
FabricaProgresso& fabrica()
{
    static FabricaProgresso f;
    return f;
}

// The progress of a task nobody watches: it always goes on.
class ProgressoMudo : public Progresso {
public:
    bool avanca(const QString&, int, int) override { return true; }
};
}  // namespace

std::unique_ptr<Progresso> CriaProgresso(const QString& titulo)
{
    if (fabrica()) return fabrica()(titulo);
    return std::make_unique<ProgressoMudo>();
}

FabricaProgresso InstalaFabricaProgresso(FabricaProgresso f) { return std::exchange(fabrica(), std::move(f)); }

}  // namespace plataforma
