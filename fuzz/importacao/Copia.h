#pragma once
// The copy from another body database, fuzzed: the input changes a good other database before
// the dedicated importer copies from it (copia.cpp).
#include <cstddef>
#include <cstdint>

class JanelaDedicada;

namespace fuzzimportacao {

class Ambiente;
void CopiaDeOutroBancoFuzz(Ambiente& amb, JanelaDedicada& importador, const uint8_t* dados, size_t tamanho);

}  // namespace fuzzimportacao
