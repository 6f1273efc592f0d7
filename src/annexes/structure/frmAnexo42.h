#pragma once
// Anexo 42: the body's administrative structure for the open bimester — management units, the
// budget units of each, and the managers of either kind of unit — one grid per tab, the
// children of the unit current on the tab before. The window and the management units are in
// frmAnexo42.cpp, the budget units and both managers grids in Anexo42Filhos.cpp, the carry-over
// from the previous bimester in Anexo42Importacao.cpp.
#include "core/Bimestres.h"
#include "annexes/comum/RegistroEmAbas.h"

class QLabel;
class QPushButton;

class frmAnexo42 : public RegistroEmAbas {
    Q_OBJECT
public:
    explicit frmAnexo42(QWidget* pai = nullptr);

    enum Aba { AbaUnidades = 0, AbaResponsaveis = 1, AbaOrcamentarias = 2, AbaResponsaveisUO = 3 };

    plataforma::ui::GradeNaoVinculada *GridAnexo = nullptr, *GridResponsavel = nullptr, *GridOrcamentaria = nullptr,
                                      *GridResponsavelUO = nullptr;
    QLabel *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QPushButton* Command4 = nullptr;

    void FormataGridAnexo();
    void PreenchegridAnexo();
    void FormataGridOrcamentaria();
    void FormataGridResponsavel();
    void FormataGridResponsavelUO();
    // "&Importar do Bimestre Anterior".
    void ImportaBimestreAnterior();

protected:
    void aoMudarAba(int aba) override;

private:
    GradeTabela& unidades() const { return nivel(AbaUnidades); }
    GradeTabela& responsaveis() const { return nivel(AbaResponsaveis); }
    GradeTabela& orcamentarias() const { return nivel(AbaOrcamentarias); }
    GradeTabela& responsaveisUO() const { return nivel(AbaResponsaveisUO); }

    DeclaracaoNivel declaracaoUnidades() const;
    DeclaracaoNivel declaracaoOrcamentarias() const;
    DeclaracaoNivel declaracaoResponsaveis(bool daOrcamentaria) const;

    void ligaUnidades();
    void ligaOrcamentarias();
    void ligaResponsaveis(bool daOrcamentaria);

    // True when the bimester already holds a row of `tabela` with the institutional code of
    // the grid's column `coluna`: the box, the focus to the grid, and the code cell emptied.
    bool codigoRepetido(const QString& tabela, int coluna, plataforma::ui::GradeNaoVinculada* grade) const;
};
