#pragma once
// Fault injection for the crash tests. In builds made with the CMake option
// TUVO_INJECAO_FALHAS (the test build), every step of the file and database layers that
// changes what is on disk passes a named point; a crash test installs a hook that counts the
// points and ends the process at the Nth one, to check that whatever moment the program dies
// at, nothing is lost. In other builds the points compile to nothing and a hook is never
// called.
namespace plataforma::falhas {

using Gancho = void (*)(const char* ponto);

// Whether this build passes its points at all.
bool disponivel();
// The hook called at every point from now on (nullptr: none).
void defineGancho(Gancho gancho);
void passa(const char* ponto);

}  // namespace plataforma::falhas

#ifdef TUVO_INJECAO_FALHAS
#define TUVO_PONTO_DE_FALHA(nome) ::plataforma::falhas::passa(nome)
#else
#define TUVO_PONTO_DE_FALHA(nome) ((void)0)
#endif
