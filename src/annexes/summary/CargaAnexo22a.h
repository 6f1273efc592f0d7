#pragma once
// The load of the Anexo 22A sheet: every figure is computed, each time the window opens, from
// the other annexes' tables for the window's bimester, step by step in a fixed order, each
// later step reading the texts the earlier ones left on the sheet.
//
// Any failure (a query, a missing table, an empty value the sheet would show, a text that is
// no amount) stops the load where it happens and throws: the cells filled before it keep
// their texts, the others their initial captions. Sums over no rows show "0,00".
#include "FolhaAnexo22a.h"
#include "core/EstadoTrabalho.h"

namespace resumo {

// The whole load: the budget lines, then the remaining lines.
void carregadados(FolhaAnexo22a& folha, const ContextoOrgao& contexto);

// Budget balance, balances of earlier years, expenditure by function, net current revenue,
// education minimums, pension regime, nominal and primary results.
void CarregaLinhasOrcamento22a(FolhaAnexo22a& folha, const ContextoOrgao& contexto);
// Unpaid commitments by power, credit operations and capital expenditure, actuarial
// projection, asset sales, health minimum, public-private partnerships.
void CarregaDemaisLinhas22a(FolhaAnexo22a& folha, const ContextoOrgao& contexto);

}  // namespace resumo
