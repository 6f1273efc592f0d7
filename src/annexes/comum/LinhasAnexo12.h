#pragma once
// Where Anexo 12 keeps its lines. Its catalogue numbers them in the order of the window's grids,
// the revenue lines first; a municipal executive's catalogue has one revenue line more (15
// against 14), so every later line's number moves with it. Whoever reads a stored Anexo 12
// line asks here instead of writing the number.
#include "core/PerfilOrgao.h"

namespace comum {

inline int LinhasReceitaAnexo12(const PerfilOrgao& perfil) { return perfil.executivoMunicipal() ? 15 : 14; }
// "TOTAL DAS DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (V)", the last of the
// own-expenditure lines.
inline int LinhaTotalDespesasPropriasAnexo12(const PerfilOrgao& perfil) { return LinhasReceitaAnexo12(perfil) + 17; }
// The restos-a-pagar line of the two boxes.
inline int LinhaRestosAnexo12(const PerfilOrgao& perfil) { return LinhasReceitaAnexo12(perfil) + 18; }
// The participation of health expenditure in the tax revenue, in percentage points.
inline int LinhaParticipacaoAnexo12(const PerfilOrgao& perfil) { return LinhasReceitaAnexo12(perfil) + 19; }

}  // namespace comum
