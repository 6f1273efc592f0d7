#pragma once
// Anexo 03, net current revenue: the monthly values of the catalogue's lines over the twelve
// months that end with the open bimester, their twelve-month totals and the year's updated
// forecast. Every changed cell is written at once (there is no save button of its own): the
// cell, its column's group lines and line '3' (line '1' minus line '2').
#include "core/JanelaEntrada.h"
#include "core/MatrizLinhas.h"

#include <QStringList>

class QPushButton;
namespace plataforma::ui {
class BufferLinha;
class GradeNaoVinculada;
}  // namespace plataforma::ui

class frmAnexo03 : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo03(QWidget* pai = nullptr);

    plataforma::ui::GradeNaoVinculada* grid = nullptr;
    QPushButton* cmdGravar = nullptr;   // with cmdAjuda and cmdFechar of the base

    // One entry per catalogue line of the body's sphere, in line order: 0 campo, 1 Descricao,
    // 2..13 the twelve months (oldest first), 14 the twelve-month total, 15 the forecast,
    // 16 grupo.
    MatrizLinhas Linhas;

    void FormataGrid();
    void Preenche_Cabecalho_Meses_Anteriores();
    // Loads the lines and writes the rows every opening leaves (the bimester's two months,
    // its total and its forecast for every line), all in one transaction. False after its
    // error box when it failed: the stored rows are then as they were.
    bool PreencheGrid();
    void AtualizaColuna(int coluna);

private:
    void ligaEventos();
    void carregaLinhas();
    QString anoMesDaColuna(int coluna) const;
    void gravaValor(const QString& campo, const QString& anoMes, Moeda valor) const;
    void celulaEditada(int coluna);
    void linhaGravada(int linha, plataforma::ui::BufferLinha& b, bool& cancelar);

    // The window works on the body, database and bimester it opened with (contexto()).
    const plataforma::db::Banco& banco_;
    const QString& bim_;
    const QString bimestre_;   // the two bimester digits
    QStringList meses_;  // AnoMes (MMYYYY) of month columns 3 to 14
};
