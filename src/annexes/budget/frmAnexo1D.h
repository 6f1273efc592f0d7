#pragma once
// Anexo 01, expenditure: the open bimester's rows of tabDespesaMovimento in one unbound grid,
// with the code searches and pickers, the derived values (updated appropriation, amounts to
// date, bimester 01's appropriation) and the row check. Closing the window rebuilds the
// bimester's Anexo 02.
#include "annexes/comum/JanelaLista.h"
#include "core/NivelGrade.h"
#include "platform/base/Moeda.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>

// A list window of one level (FormataGrid, PreencheGrid are the base's).
class frmAnexo1D : public JanelaLista {
    Q_OBJECT
public:
    explicit frmAnexo1D(QWidget* pai = nullptr);

    plataforma::ui::GradeNaoVinculada* GridDespesas = nullptr;

    // The current row's amounts of the earlier bimesters, and its appropriation in bimester 01.
    Moeda ValorEmpAnterior;
    Moeda ValorLiqAnterior;
    Moeda ValorDotInicialBim01;
    Moeda ValorDotAtualizadaBim01;

    void calculaacumulado();
    void verificainicial();
    // Empty when the current row passes; otherwise the message to show.
    QString Valida();

protected:
    void aoFechar() override;
    // The declared columns, in a grid that takes new rows, edits and deletes.
    void formataColunas() override;

private:
    DeclaracaoNivel declaracao() const;
    void ligaEventos();
    void celulaEditada(int coluna);
    void antesDeGravar(bool& cancelar);
    void botaoCelula(int coluna);
    // The current row's key parts, for the queries of the earlier bimesters and of bimester 01.
    QList<plataforma::db::Valor> chaveAtual() const;

    // The level holds the 19 columns of MatrizDespesas; the row's key is stored under the ten
    // classification parts, so an edited code cell moves the stored row.
    bool falhaValidacao_ = false;
};
