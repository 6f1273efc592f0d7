#pragma once
// The five code pickers of a vehicle row: species, type, make/model, fuel and category. One
// search design (DialogoBusca) with one definition per code table; the choice goes into the
// vehicle row through the opener's AlvoLinha (the code in the button's column, the name in the
// next) when `anexo` is 28, and the row stores it when it is committed.
#include "registries/DialogoBusca.h"

class frmAnexo28Especie : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmAnexo28Especie(QWidget* pai = nullptr);
};
class frmAnexo28TipoVeiculo : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmAnexo28TipoVeiculo(QWidget* pai = nullptr);
};
class frmAnexo28MarcaModelo : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmAnexo28MarcaModelo(QWidget* pai = nullptr);
};
class frmAnexo28Combustivel : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmAnexo28Combustivel(QWidget* pai = nullptr);
};
class frmAnexo28Categoria : public DialogoBusca {
    Q_OBJECT
public:
    explicit frmAnexo28Categoria(QWidget* pai = nullptr);
};

// The picker of a vehicle grid column (6, 8, 10, 15 or 18), or nullptr for any other column.
DialogoBusca* CriaSeletorVeiculo(int coluna, QWidget* pai);
