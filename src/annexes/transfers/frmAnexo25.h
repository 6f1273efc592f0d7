#pragma once
// Anexo 25: fund advances granted to a servant against a commitment of Anexo 14 (tab 0), and
// the accounting of the current advance (tab 1), one grid per level on drill-down tabs. The
// window and the grants grid are in frmAnexo25.cpp, the accounting grid in Anexo25Prestacoes.cpp.
// Advances of earlier bimesters are listed grey when asked for: they cannot be changed, but their
// accounting is recorded in the open bimester, and an advance with accounting cannot be deleted.
#include "annexes/comum/RegistroEmAbas.h"

class QCheckBox;
class QLabel;

class frmAnexo25 : public RegistroEmAbas {
    Q_OBJECT
public:
    explicit frmAnexo25(QWidget* pai = nullptr);

    enum Aba { AbaConcessoes = 0, AbaPrestacoes = 1 };
    enum ColConcessao { CChave = 1, CProcesso, CBimestre, CUnidade, CObjeto, CFundamento, CNome, CCpf, CMatricula, CFuncao,
                        CData, CEmpenho, CValor };
    enum ColPrestacao { PChave = 1, PConcessao, PBimestre, PEntrega, PPrazo, PLimite, PValor, PSaldo, PRecolhimento,
                        PPrestacao };

    plataforma::ui::GradeNaoVinculada *GridAnexo = nullptr, *GridPrestacoes = nullptr;
    QCheckBox* chkBimAnteriores = nullptr;
    QLabel* lblSuprimento = nullptr;

    void FormataGrid();
    void PreencheGrid();
    void FormataGridPrestacoes();

protected:
    void aoMudarAba(int aba) override;
    void aoFechar() override;

private:
    GradeTabela& concessoes() const { return nivel(AbaConcessoes); }
    GradeTabela& prestacoes() const { return nivel(AbaPrestacoes); }

    // Each grid's table: which column goes where, what the insert alone writes (the statements of
    // InsereSuprimento/AlteraSuprimento/ExcluiSuprimento and of their accounting twins).
    DeclaracaoNivel declaracaoConcessoes() const;
    DeclaracaoNivel declaracaoPrestacoes() const;

    void ligaConcessoes();
    void ligaPrestacoes();

    // The row check of a grant; `cancelar` set when it is refused.
    void verificaConcessao(bool& cancelar);
    void cpfEditado();
    void escolheFundamento();
    void escolheEmpenho();
    void antesDeExcluirConcessao(bool& cancelar);
    // The limit date of application: delivery plus the term in days, when both read.
    void calculaDataLimite();
};
