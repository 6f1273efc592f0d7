#pragma once
// The revenue reading moved to the families every annex group shares (the summary statements
// read it too); the fiscal windows still name it here.
#include "annexes/comum/ReceitaCorrenteLiquida.h"

namespace fiscal {
using comum::RclDoBimestre;
}  // namespace fiscal
