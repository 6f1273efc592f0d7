#pragma once
// Anexo 35, estimate and compensation of revenue waivers: per tax, its modality, the sector or
// beneficiaries, the waiver foreseen in each of the three coming years and its compensation.
#include "ListaDeMetas.h"

class frmAnexo35 : public ListaDeMetas {
    Q_OBJECT
public:
    explicit frmAnexo35(QWidget* pai = nullptr);
};
