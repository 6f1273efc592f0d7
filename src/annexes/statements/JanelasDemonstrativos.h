#pragma once
// Registers the windows of the fixed-line statements with the menu dispatch.
void RegistraJanelasDemonstrativos();
