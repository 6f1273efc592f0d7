#pragma once
// Anexo 13: the register of tenders, the participants of each tender, the contracts signed with a
// participant and the amendments of each contract, one grid per level on drill-down tabs. The
// window (tabs, drill-down, check box of earlier bimesters, buttons) is here and in
// frmAnexo13.cpp; each grid's columns and rules are in its own file (Anexo13Licitacoes.cpp,
// Anexo13Participantes.cpp, Anexo13Contratos.cpp, Anexo13Aditivos.cpp).
#include "annexes/comum/RegistroEmAbas.h"

class QCheckBox;
class QLabel;

class frmAnexo13 : public RegistroEmAbas {
    Q_OBJECT
public:
    explicit frmAnexo13(QWidget* pai = nullptr);

    // Tabs and levels, in the order of the chain.
    enum Aba { AbaLicitacoes = 0, AbaParticipantes = 1, AbaContratos = 2, AbaAditivos = 3 };

    plataforma::ui::GradeNaoVinculada *GridLicitacao = nullptr, *GridEmpresa = nullptr, *GridContrato = nullptr,
                                      *GridAditivo = nullptr;
    QCheckBox* chkBim = nullptr;
    QLabel *lblEmpresa = nullptr, *lblContrato = nullptr, *lblAditivo = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;

    // The keys of the selected parents, set by the tab switch only.
    qint64 LicitacaoSelecionada = 0;
    qint64 ParticipanteSelecionado = 0;
    qint64 ContratoSelecionado = 0;

    void FormataGrid();
    void PreencheGrid();
    void FormataGridEmpresa();
    void FormataGridContrato();
    void FormataGridAditivo();

protected:
    void aoMudarAba(int aba) override;

private:
    GradeTabela& licitacoes() const { return nivel(AbaLicitacoes); }
    GradeTabela& participantes() const { return nivel(AbaParticipantes); }
    GradeTabela& contratos() const { return nivel(AbaContratos); }
    GradeTabela& aditivos() const { return nivel(AbaAditivos); }

    // Each grid's columns, declared once: what it shows, where each is stored, what the insert
    // alone writes.
    DeclaracaoNivel declaracaoLicitacoes() const;
    DeclaracaoNivel declaracaoParticipantes() const;
    DeclaracaoNivel declaracaoContratos() const;
    DeclaracaoNivel declaracaoAditivos() const;

    // Each grid's events, set once.
    void ligaLicitacoes();
    void ligaParticipantes();
    void ligaContratos();
    void ligaAditivos();

    // True when the tender of the tenders grid's current row has, in the open bimester, a
    // participant with that document number.
    bool ExisteDocumentoParticipante(const QString& numero);
    // The generic code lookup on `tabela` with the filter `anexo`: "code-description", or "".
    QString consultaCodigo(const QString& tabela, const QString& anexo);
    // The code of the first two characters of `celula` in `tabela` as "code-description", or "".
    QString codigoComDescricao(const QString& tabela, const QString& celula) const;
};
