#pragma once
// The older register of a tender's participants, over the former columns of
// tabAnexo13ItensMovimento: a participant is found by the tender's process number
// (ChaveSelecionada), the bimester and its CNPJ or CPF, and carries a publication date. Nothing
// opens this window and it holds no controls: its grid is set up, filled and served by the
// routines below, which are kept (and tested) as they are. Each routine is tied to the grid
// event it serves; the row events are the row engine's (GradeTabela), which the routines call.
// It is a list window of one declared level whose grid is owned by the window, not shown on it.
#include "annexes/comum/JanelaLista.h"

#include <QString>
#include <memory>

class MatrizLinhas;
namespace plataforma::ui { class GradeNaoVinculada; class BufferLinha; }

// A CNPJ or CPF as stored: digits as they are, a masked number without its mask.
QString DocumentoSemMascara(const QString& numero);

class frmAnexo13_Empresas : public JanelaLista {
    Q_OBJECT
public:
    explicit frmAnexo13_Empresas(QWidget* pai = nullptr);
    ~frmAnexo13_Empresas() override;

    // The grid the routines serve; not placed on the window.
    plataforma::ui::GradeNaoVinculada* GridEmpresa() const { return grade_.get(); }
    // The rows behind the grid.
    const MatrizLinhas& Participantes() const;

    void FormataGridEmpresa();
    void PreencheGridEmpresa();

    void ValidaDocumentoEmpresa(int coluna);                         // CellEdited
    void DesformataDocumentoEmpresa(int coluna, bool& cancelar);     // BeforeCellEdit
    void BloqueiaDocumentoEmpresa();                                 // CellMove
    void FiltraTeclaEmpresa(int& tecla);                             // KeyPress
    void ConfirmaExclusaoEmpresa(bool& cancelar);                    // BeforeRowDelete
    void InsereEmpresa(plataforma::ui::BufferLinha& b, bool& cancelar);              // RowAdd
    void ExcluiEmpresa(int linha, bool& cancelar);                                  // RowDelete
    void LeLinhaEmpresa(int linha, plataforma::ui::BufferLinha& b);                 // RowRead
    void AlteraEmpresa(int linha, plataforma::ui::BufferLinha& b, bool& cancelar);  // RowUpdate

private:
    std::unique_ptr<plataforma::ui::GradeNaoVinculada> grade_;
    // The grid column of the CNPJ or CPF, the one the routines check, mask and lock.
    int documento_ = 0;
};
