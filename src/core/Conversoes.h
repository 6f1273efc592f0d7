#pragma once
// Money and date conversions, period texts, small text helpers and the keystroke filters
// used by every entry form.
#include "LeituraValor.h"
#include "platform/base/Moeda.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

class QLineEdit;
class QWidget;

// The Part's money conversion: the lenient reading of figures shown while typing
// (LeituraValor::Exibicao); a text that is not money shows the error box "Erro ao formatar
// valor." (source, number, and how to type an amount as its description), counts 0 and sets
// `valido` false. Only what is shown reads money this way; whatever is stored or refused reads
// LeValor.
Moeda ConverteValor(const QString& texto, bool* valido = nullptr);
// A money text shown with two decimals and grouped thousands ("1234,5" -> "1.234,50"); a blank
// text gives an empty text. A text that is not money (strict reading) shows the error box
// "Valor Inválido." in the same form, sets `valido` false and is given back as it was: it is
// never turned into "0,00", so the save refuses it in turn.
QString FormataValor(const QString& texto, bool* valido = nullptr);
QString FormataData(const QString& texto);
// Reads a typed date: day/month/year with "/", "-" or "." between them, a year of two or four
// digits (or none: this year), an optional time part that is dropped. nullopt when invalid.
std::optional<QDate> LeDataDigitada(const QString& texto);
// A grid cell read as a date: the date when it holds a valid one (a QDate, or a typed text as
// LeDataDigitada reads it); nullopt for an empty cell or anything else.
std::optional<QDate> DataDaCelula(const QVariant& celula);
// True when the text reads as a number with an optional sign, decimal comma and thousands
// points, blanks allowed around it; an empty text is not a number.
bool EhNumerico(const QString& texto);
// A number whose digits come with points where pt-BR money puts none, or with a decimal point
// ("9000.5", "1234.567", "1.2,5"): EhNumerico reads it only by skipping its points, and so as
// another amount (90.005,00) than the one typed; the strict money reading refuses it. A text
// whose points all stand before groups of three digits ("1.234,567") is not one: it fails
// for another reason.
bool PontoForaDoLugar(const QString& texto);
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
