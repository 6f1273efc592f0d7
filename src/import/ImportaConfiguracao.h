#pragma once
// The configuration window's import of the previous installation: the open body's record and
// its three responsible persons come over from the previous year's body database.
#include <functional>

class BancoAnterior;

// The whole press of the import button: finds, opens and checks the previous database, carries
// each item in a transaction of its own, lets the window reload (`recarrega`) and reports item
// by item what came over and what was not found.
void ImportaConfiguracaoAnterior(BancoAnterior& anterior, const std::function<void()>& recarrega);
