#pragma once
// Where Anexo 12 keeps its lines. Its catalogue numbers them in the order of the window's grids,
// the revenue lines first; a municipal executive's catalogue has one revenue line more (15
// against 14), so every later line's number moves with it. Whoever reads a stored Anexo 12
// line asks here instead of writing the number.
#include "core/PerfilOrgao.h"

namespace comum {

// The lines in the window's numbering: the revenue lines first, then 9 lines by nature, 8 of
// own expenditure, the restos-a-pagar line, the percentage line and 8 lines by subfunction,
// each block numbered on from the one before; line k of a block counts from 1.
struct NumeracaoAnexo12 {
    int receita;   // the revenue lines: 15 for a municipal executive, 14 for the others
    int despesa(int k) const { return receita + k; }
    int propria(int k) const { return receita + 9 + k; }
    int restos() const { return receita + 18; }
    int participacao() const { return receita + 19; }
    int funcao(int k) const { return receita + 19 + k; }
};

inline int LinhasReceitaAnexo12(const PerfilOrgao& perfil) { return perfil.executivoMunicipal() ? 15 : 14; }
inline NumeracaoAnexo12 NumeracaoDoAnexo12(const PerfilOrgao& perfil) { return {LinhasReceitaAnexo12(perfil)}; }
// "TOTAL DAS DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (V)", the last of the
// own-expenditure lines.
inline int LinhaTotalDespesasPropriasAnexo12(const PerfilOrgao& perfil) { return NumeracaoDoAnexo12(perfil).propria(8); }
// The restos-a-pagar line of the two boxes.
inline int LinhaRestosAnexo12(const PerfilOrgao& perfil) { return NumeracaoDoAnexo12(perfil).restos(); }
// The participation of health expenditure in the tax revenue, in percentage points.
inline int LinhaParticipacaoAnexo12(const PerfilOrgao& perfil) { return NumeracaoDoAnexo12(perfil).participacao(); }

}  // namespace comum
