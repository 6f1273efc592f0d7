#include "SenhasRapidas.h"

#include "core/Acesso.h"

#include <gtest/gtest.h>

namespace {
// Read before any test runs, so it is the count the program itself starts with.
const int iteracoesIniciais = IteracoesSenha();

class SenhasRapidas : public ::testing::Environment {
public:
    void SetUp() override { DefineIteracoesSenha(IteracoesDeTeste); }
};
[[maybe_unused]] const auto* const ambienteSenhas = ::testing::AddGlobalTestEnvironment(new SenhasRapidas);
}  // namespace

int IteracoesSenhaDoPrograma() { return iteracoesIniciais; }
