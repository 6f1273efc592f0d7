#pragma once
// Anexo 37, fiscal risks and provisions: each risk with its value, and the provision taken
// against it with its value.
#include "ListaDeMetas.h"

class frmAnexo37 : public ListaDeMetas {
    Q_OBJECT
public:
    explicit frmAnexo37(QWidget* pai = nullptr);
};
