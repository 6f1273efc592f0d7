#pragma once
// The staff register of the education-fund payroll: the persons of the open bimester, one row
// per CPF, whom that bimester's payroll may name.
#include "annexes/comum/JanelaLista.h"

class QPushButton;
namespace plataforma::ui { class GradeNaoVinculada; }

class frmAnexo27Pessoal : public JanelaLista {
    Q_OBJECT
public:
    explicit frmAnexo27Pessoal(QWidget* pai = nullptr);

    enum Coluna { ColCpf = 1, ColNome, ColRg, ColTitulo, ColNascimento, ColSexo, ColGrau };

    plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;
    QPushButton* cmdImportar = nullptr;

    // True when the open bimester already registers that CPF (eleven digits).
    bool ExisteCPF(const QString& cpf);

protected:
    // The two first columns stay when the grid scrolls.
    void formataColunas() override;

private:
    // The grid's columns, declared once in the order of Coluna.
    static DeclaracaoNivel declaracao();
    void ligaEventos();
    void cpfEditado();
    void grauEditado();
    void escolheGrau();
    void antesDeExcluir(bool& cancelar);
};
