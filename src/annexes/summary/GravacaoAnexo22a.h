#pragma once
// What the Anexo 22A window stores: the sheet as one row of the report's scratch table (every
// value cell as text) and the two balances of earlier years as the bimester's row of
// tabAnexo22aMovimento, which the submission carries.
#include "FolhaAnexo22a.h"
#include "core/EstadoTrabalho.h"

namespace resumo {

// "Gravar": reads both balances as money first (a text that is no amount throws and nothing is
// written); replaces the bimester's scratch row with the sheet as shown (its own delete and
// insert), then the bimester's balances row in one transaction, so that a failure there leaves
// the balances as they were. Throws whatever stopped it.
void GravaAnexo22a(const FolhaAnexo22a& folha, const ContextoOrgao& contexto);

// The rewrite as the window closes: the bimester's scratch row with every cell in the plain
// number form (1.234,56 -> 1234,56). A cell that holds no amount shows the conversion's box
// and is written as it reads. A database failure throws.
void ReescreveTemp22a(const FolhaAnexo22a& folha, const ContextoOrgao& contexto);

}  // namespace resumo
