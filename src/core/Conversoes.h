#pragma once
// Money and date conversions, period texts, small text helpers and the keystroke filters
// used by every entry form.
#include "platform/base/Moeda.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

class QLineEdit;
class QWidget;

// Money typed by a user: digits, "," and "." are kept in their order and read with "," as
// the decimal separator and "." as the thousands separator; a "-" anywhere makes it negative;
// an empty or all-blank text is 0. nullopt when the kept characters are no amount ("abc", "-",
// "1,2,3", more digits than money holds): the caller tells "unreadable" from zero.
std::optional<Moeda> LeValor(const QString& texto);
// As LeValor, and an unreadable text shows the box of ConverteValor first.
std::optional<Moeda> LeValorOuAvisa(const QString& texto);
// That box: "Erro ao formatar valor." with the text that could not be read.
void MensagemValorIlegivel(const QString& texto);
// The amount of a grid cell: a Moeda as it is, an empty cell 0, a number as that amount, text
// through LeValor (no box).
std::optional<Moeda> LeValorCelula(const QVariant& celula);
// LeValorOuAvisa, with 0 for an unreadable text (the box was shown). Use it only where the Parts
// let an unreadable text count as 0; anything that stores or refuses reads LeValor.
Moeda ConverteValor(const QString& texto);
QString FormataValor(const QString& texto);
QString FormataData(const QString& texto);
// Reads a typed date: day/month/year with "/", "-" or "." between them, a year of two or four
// digits (or none: this year), an optional time part that is dropped. nullopt when invalid.
std::optional<QDate> LeDataDigitada(const QString& texto);
// True when the text reads as a number with an optional sign, decimal comma and thousands
// points, blanks allowed around it; an empty text is not a number.
bool EhNumerico(const QString& texto);
QString IncluiBarraData(const QString& textoAtual);
QString MesAno(const QString& anoBim);
QString InverteAnoMes(const QString& bimAno);
QString SoNumeros(const QString& texto);
QString TrocaApostrofo(const QString& texto);
QString SeVazio(const QString& valor, const QString& padrao);
// A database field as text: Null gives "", numbers use the decimal comma, dates dd/mm/yyyy.
QString TextoCampo(const QVariant& campo);

// Key filters: the key code is left (accepted) or set to 0 (cancelled).
void TeclaValor(int& tecla);  // "." becomes ","
void TeclaNumero(int& tecla);
void TeclaData(int& tecla);
void BloqueiaApostrofo(int& tecla);
// Money with a fixed count of decimals, judged against the box's text, caret and selection.
int FiltraTeclaValor(int tecla, QLineEdit* caixa, int casas);
// Selects the whole text of a line edit, or of an editable combo box.
void SelecionaTexto(QWidget* controle);
