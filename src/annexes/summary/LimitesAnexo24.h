#pragma once
// The four constitutional and fiscal limits of the legislature, as one table: each limit's
// base box (a revenue), measured box (an expenditure or pay), legal percentage, the labels
// that show the percentage and the limit amount, and the box of the share reached.
#include "platform/base/Moeda.h"

#include <QList>
#include <QString>

namespace resumo {

struct Limite24 {
    QString codigo;          // "DG", "DP", "RTV", "DTP"
    QString aba;             // the tab's caption
    QString base;            // base box
    QString legendaBase;
    QString medido;          // measured box
    QString legendaMedido;
    QString colunaBase;      // the row's columns for the base, the measured amount and the limit amount
    QString colunaMedido;
    QString colunaLimite;
    QString baseLegal;       // the legal-basis label
    QString rotuloPercentual() const { return QStringLiteral("lb%1_Limite_Legal_Perc").arg(codigo); }
    QString rotuloLimite() const { return QStringLiteral("lb%1_Limite_Legal").arg(codigo); }
    QString caixaAtingido() const { return QStringLiteral("txt%1_Limite_Atingido_Perc").arg(codigo); }
};

// In the order of the tabs: DG, DP, RTV, DTP.
const QList<Limite24>& LimitesAnexo24();

// The general-expenditure percentage for a number of inhabitants: 8 up to 100.000, 7 up to
// 300.000, 6 up to 500.000, 5 above; nothing below 1 or between two bands (a fraction).
std::optional<int> PercentualDG(Moeda habitantes);

// The share of a base that an amount reaches, in percent: medido ÷ base rounded to four
// decimals (half to even), times 100, so it has two decimals. 0 for a base not above zero.
Moeda ParticipacaoAtingida(Moeda medido, Moeda base);

// `percentual` % of a base, rounded to the cent.
Moeda LimiteLegal(Moeda base, Moeda percentual);

}  // namespace resumo
