#pragma once
// Anexo 01, revenue: the detail rows of the open bimester (one per revenue code and funding
// source) on the first tab, and the whole revenue chart of the body's sphere with the
// bimester's sums on the second. Opening (from bimester 02 on) and closing the window carry
// the previous bimester's rows forward (importadados).
#include "annexes/comum/JanelaLista.h"
#include "annexes/comum/ListaDeclarada.h"
#include "core/NivelGrade.h"
#include "platform/base/Moeda.h"

#include <QList>
#include <QString>
#include <memory>

class QPushButton;
class QTabWidget;

// A list window whose level is the detail; the summary is a second declared list, that only
// shows rows. The base's load formats both grids and fills the summary, then the detail.
class frmAnexo1R : public JanelaLista {
    Q_OBJECT
public:
    explicit frmAnexo1R(QWidget* pai = nullptr);

    QTabWidget* SSTab1 = nullptr;
    plataforma::ui::GradeNaoVinculada *GridReceita = nullptr, *GridServicos = nullptr;   // detail, summary
    QPushButton* Command2 = nullptr;   // "&Gravar" of the detail tab
    QPushButton* Command1 = nullptr;   // "&Excluir" of the detail tab
    QPushButton* cmdGravar = nullptr;  // "&Gravar" of the summary tab

    QList<Moeda> MatrizExercicio;  // summary: each line's year-to-date sum as read

    void PreencheGridReceita();
    void verificainicial();
    // The summary's rows, with the totals (the detail's: PreencheGridReceita).
    void PreencheGrid();
    void somavalor();
    void importadados();

protected:
    void aoFechar() override;
    // Both grids' columns, under one trap.
    void formataColunas() override;
    // The summary, then the detail.
    void listaLinhas() override;

private:
    void ligaEventosDetalhe();
    void ligaEventosResumo();
    void celulaEditada(int coluna);
    // The search of the code (1) or source (2) column; `busca`: what was typed to open it.
    void botaoCelula(int coluna, const QString& busca = {});
    bool municipal() const;
    // The revenue grid's columns, declared once; and the summary's.
    DeclaracaoNivel declaracaoReceitas() const;
    static DeclaracaoNivel declaracaoResumo();

    // The window's level is the detail (MatrizReceita): code, source, indicator, description,
    // four amounts, group. A row shown from bimester 01 that the open bimester does not hold yet
    // is not stored: its first update inserts it.
    // Summary (MatrizServicos): code, indicator, description, four sums, group prefix.
    std::unique_ptr<ListaDeclarada> resumo_;
    GradeTabela& resumo() const { return resumo_->nivel(); }
};
