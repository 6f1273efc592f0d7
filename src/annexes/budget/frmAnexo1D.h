#pragma once
// Anexo 01, expenditure: the open bimester's rows of tabDespesaMovimento in one unbound grid,
// with the code searches and pickers, the derived values (updated appropriation, amounts to
// date, bimester 01's appropriation) and the row check. Closing the window rebuilds the
// bimester's Anexo 02.
#include "core/Grades.h"
#include "platform/base/Moeda.h"
#include "platform/db/Banco.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPushButton;
namespace plataforma::ui { class GradeNaoVinculada; class BufferLinha; }

class frmAnexo1D : public QWidget {
    Q_OBJECT
public:
    explicit frmAnexo1D(QWidget* pai = nullptr);

    plataforma::ui::GradeNaoVinculada* GridDespesas = nullptr;
    QPushButton* cmdgravar = nullptr;
    QPushButton* cmdExcluir = nullptr;
    QPushButton* cmdFechar = nullptr;
    QPushButton* cmdAjuda = nullptr;

    // 19 fields by rows; row r is grid row r, slot 0 unused.
    MatrizGrade MatrizDespesas;

    // The current row's amounts of the earlier bimesters, and its appropriation in bimester 01.
    Moeda ValorEmpAnterior;
    Moeda ValorLiqAnterior;
    Moeda ValorDotInicialBim01;
    Moeda ValorDotAtualizadaBim01;

    void FormataGrid();
    void PreencheGrid();
    void calculaacumulado();
    void verificainicial();
    // Empty when the current row passes; otherwise the message to show.
    QString Valida();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ligaEventos();
    void celulaEditada(int coluna);
    void antesDeGravar(bool& cancelar);
    void botaoCelula(int coluna);
    void incluiLinha(plataforma::ui::BufferLinha& b, bool& cancelar);
    void atualizaLinha(int linha, plataforma::ui::BufferLinha& b, bool& cancelar);
    void excluiLinha(int linha, bool& cancelar);

    // The window works on the body and bimester it loaded, even if they change meanwhile.
    plataforma::db::Banco banco_;
    QString bim_;
    // The ten classification parts each loaded or saved row is stored under (slot 0 unused),
    // so an update or delete reaches that stored row even after its code cells were edited.
    QList<QStringList> chaves_;
    bool falhaValidacao_ = false;
    bool fechado_ = false;
};
