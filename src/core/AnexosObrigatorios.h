#pragma once
// The open bimester and the annexes due in it, computed from the body database.
//
// Flag numbering of estado().AnexosObrigatorios: 1..21 Anexos 01..21, 22 Anexo 22A, 23 Anexo
// 22B, 24..41 Anexos 23..40 (index minus one), 42 unused, 43 Anexo 42, 44 the further item
// only the annexes-due window lists.

// The earliest bimester not "FECHADO": sets BimReferencia (trimmed) and BimestreAtual;
// both empty when none is open.
void CarregaPeriodoAtual();
// The flags of the body's kind for the open bimester, and NomeOrgao. Every flag is cleared
// first, so a change of body never leaves another body's flags behind.
void CarregaAnexosBimestre();
