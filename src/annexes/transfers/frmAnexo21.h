#pragma once
// Anexo 21: the voluntary transfers (agreements) the body formalised (tab 0) and, for the
// current agreement, its amendment terms (tab 1) and execution records (tab 2) of the open
// bimester, one grid per level on drill-down tabs. The window and the agreements grid are in
// frmAnexo21.cpp, the two child grids in Anexo21Filhos.cpp. Agreements of earlier bimesters are
// listed grey when asked for: they cannot be changed, and none with children can be deleted.
#include "annexes/comum/RegistroEmAbas.h"

class QCheckBox;
class QLabel;

class frmAnexo21 : public RegistroEmAbas {
    Q_OBJECT
public:
    explicit frmAnexo21(QWidget* pai = nullptr);

    enum Aba { AbaFormalizacao = 0, AbaAditivos = 1, AbaExecucao = 2 };
    enum ColConvenio { VBimestre = 1, VChave, VProcesso, VCnpj, VNome, VObjeto, VFonte1, VValor1, VFonte2, VValor2, VFonte3,
                       VValor3, VTotal, VInicio, VTermino, VAssinatura, VPublicacao };
    enum ColAditivo { ABimestre = 1, AChave, ATermo, AObjetivo, AValor, AInicio, ATermino, AAssinatura, APublicacao };
    enum ColExecucao { EBimestre = 1, EChave, EConta, EEntrega, ERepasse, EAplicacao, EExecutado, ESaldo, ERecolhimento,
                       EPrestacao };

    plataforma::ui::GradeNaoVinculada *GridAnexo21 = nullptr, *GridAditivos = nullptr, *GridExecucao = nullptr;
    QCheckBox* chkBim = nullptr;
    QLabel *lblProcesso = nullptr, *lblProcessoExe = nullptr;

    void FormataGrid();
    void PreencheGrid();
    void FormataGridAditivos();
    void FormataGridExecucao();

protected:
    void aoMudarAba(int aba) override;
    void aoFechar() override;

private:
    GradeTabela& convenios() const { return nivel(AbaFormalizacao); }
    GradeTabela& aditivos() const { return nivel(AbaAditivos); }
    GradeTabela& execucoes() const { return nivel(AbaExecucao); }

    // Each grid's columns, declared once in the order of its enum: what it shows, where each
    // is stored, what the insert alone writes.
    DeclaracaoNivel declaracaoConvenios() const;
    DeclaracaoNivel declaracaoAditivos() const;
    DeclaracaoNivel declaracaoExecucoes() const;

    void ligaConvenios();
    void ligaAditivos();
    void ligaExecucoes();

    // The selected agreement: the key of the agreements grid's current row, 0 when none.
    qint64 convenioSelecionado() const;
    void cnpjEditado();
    void somaTotal();
    void calculaSaldo();
    // The row check of a child grid: no agreement selected, or a stored row of another bimester,
    // refuses the row with its Mensagem (true when refused).
    bool recusaFilho(plataforma::ui::GradeNaoVinculada* grade, int colunaBimestre, const QString& semConvenio,
                     const QString& outroBimestre) const;
};
