#pragma once
// Anexo 01, revenue: the detail rows of the open bimester (one per revenue code and funding
// source) on the first tab, and the whole revenue chart of the body's sphere with the
// bimester's sums on the second. Opening (from bimester 02 on) and closing the window carry
// the previous bimester's rows forward (importadados).
#include "core/Grades.h"
#include "platform/base/Moeda.h"
#include "platform/db/Banco.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QPushButton;
class QTabWidget;
namespace plataforma::ui { class GradeNaoVinculada; class BufferLinha; }

class frmAnexo1R : public QWidget {
    Q_OBJECT
public:
    explicit frmAnexo1R(QWidget* pai = nullptr);

    QTabWidget* SSTab1 = nullptr;
    plataforma::ui::GradeNaoVinculada* GridReceita = nullptr;
    plataforma::ui::GradeNaoVinculada* GridServicos = nullptr;
    QPushButton* Command2 = nullptr;   // "&Gravar" of the detail tab
    QPushButton* Command1 = nullptr;   // "&Excluir" of the detail tab
    QPushButton* cmdGravar = nullptr;  // "&Gravar" of the summary tab
    QPushButton* cmdFechar = nullptr;
    QPushButton* cmdAjuda = nullptr;

    MatrizGrade MatrizReceita;     // detail: 9 fields by rows, slot 0 unused
    MatrizGrade MatrizServicos;    // summary: 8 fields by rows, slot 0 unused
    QList<Moeda> MatrizExercicio;  // summary: each line's year-to-date sum as read

    void FormataGrid();
    void PreencheGridReceita();
    void verificainicial();
    void PreencheGrid();
    void somavalor();
    void importadados();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ligaEventosDetalhe();
    void ligaEventosResumo();
    void celulaEditada(int coluna);
    void botaoCelula(int coluna);
    void incluiLinha(plataforma::ui::BufferLinha& b, bool& cancelar);
    void atualizaLinha(int linha, plataforma::ui::BufferLinha& b, bool& cancelar);
    void excluiLinha(int linha, bool& cancelar);
    bool municipal() const;

    // The window works on the body, bimester and sphere it loaded.
    plataforma::db::Banco banco_;
    QString bim_;
    QString codigoOrgao_;
    // Per detail row (slot 0 unused): the code and source it is stored under, or an empty
    // pair for a row shown from bimester 01 that the open bimester does not hold yet.
    QList<QPair<QString, QString>> chaves_;
    bool fechado_ = false;
};
