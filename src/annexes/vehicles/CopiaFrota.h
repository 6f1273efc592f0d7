#pragma once
// The copy of the previous bimester's processes of one kind, each with its vehicles, into the
// open bimester under new keys. One transaction per copy: a process and its vehicles arrive
// together or not at all, so no vehicle is ever left naming a process that was not copied. The
// open bimester's own rows are neither compared nor removed; when it holds processes of the kind
// already, the user is first told how many, with their vehicles, and a No copies nothing.
#include "ProcessosFrota.h"
#include "core/EstadoTrabalho.h"

namespace frota {

// Copies the kind's rows of BimestreAnterior(contexto.BimReferencia). A failure shows its box
// and leaves the body database as it was; a source bimester without rows changes nothing and
// shows nothing.
void CopiaProcessosBimAnterior(const ContextoOrgao& contexto, const DefinicaoProcesso& def);

inline void CopiaAquisicoesBimAnterior(const ContextoOrgao& c) { CopiaProcessosBimAnterior(c, Definicao(0)); }
inline void CopiaLocacoesBimAnterior(const ContextoOrgao& c) { CopiaProcessosBimAnterior(c, Definicao(1)); }
inline void CopiaCessoesBimAnterior(const ContextoOrgao& c) { CopiaProcessosBimAnterior(c, Definicao(2)); }

}  // namespace frota
