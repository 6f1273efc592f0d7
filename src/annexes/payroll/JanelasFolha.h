#pragma once
// The windows of the education-fund payroll in the window registry.

// Registers frmAnexo27 (the payroll), frmAnexo27Pessoal (staff) and the registers of positions,
// workplaces and functional levels, once at start-up.
void RegistraJanelasFolha();
