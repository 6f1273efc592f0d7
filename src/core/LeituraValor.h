#pragma once
// The one reading of money text, and the one answer to money that does not read. Every window,
// grid, box and save of the program reads typed or pasted amounts here, so "12,3,4" gets the same
// plain box wherever it is typed and is never stored as something else.
#include "platform/base/Moeda.h"
#include "platform/db/ErroBanco.h"

#include <QString>
#include <QVariant>
#include <optional>

// How a text is read as money.
enum class LeituraValor {
    // What is stored, checked or refused: pt-BR money as it is written. An optional "-", the
    // whole part either without thousands points or with a point before every group of three
    // digits ("1.234.567"), an optional "," followed by at most two digits; blanks around it.
    // "1234,5", "1.234,56", "-0,05", ",5" and "7," read; "1.5", "1234.567", "1,234", "12,3,4",
    // "12a34", "R$ 5" and "1 234" do not.
    Estrita,
    // The reading of figures a window shows while the user types (running totals and the like):
    // the text's digits, "," and "." kept in their order, "," the decimal separator, a "." skipped
    // wherever it stands, a "-" anywhere making it negative ("1.5" is 15, "12-3" is -123). Never
    // used for what is stored: the save reads the same text strictly and refuses it.
    Exibicao,
};

// What an empty or all-blank text is: 0 (an empty grid cell) or not money (a box that must
// hold an amount).
enum class ValorVazio { Zero, Ilegivel };

// nullopt when the text is not money under the reading, or holds more than money holds.
std::optional<Moeda> LeValor(const QString& texto, LeituraValor leitura = LeituraValor::Estrita,
                             ValorVazio vazio = ValorVazio::Zero);
// A grid cell or any value a window holds: a Moeda as it is, a whole number as that many units,
// a real rounded to four places, Null or nothing as an empty text, text through LeValor.
std::optional<Moeda> LeValorCelula(const QVariant& celula, LeituraValor leitura = LeituraValor::Estrita,
                                   ValorVazio vazio = ValorVazio::Zero);

// The error number of money that does not read (the "type mismatch" of the old platform).
inline constexpr int ErroValorIlegivel = 13;
// The refusal, in plain words, with the text that did not read and how to type an amount:
// Valor inválido: "12,3,4". Digite o valor sem pontos de milhar e com no máximo dois dígitos
// após a vírgula: 600000,00.
// (a blank text says only "Valor inválido." before the advice).
QString TextoValorIlegivel(const QString& texto);
// The box of that refusal: the text above, title "Mensagem do Sistema", exclamation icon. The
// same box whatever the window; MensagemErro shows it too for a ValorIlegivel failure, in
// place of its technical lines.
void MensagemValorIlegivel(const QString& texto);
// How many times that box was shown so far, by either routine: a control that was just left
// tells by it whether its text was refused, and takes the user back to it.
int RecusasDeValorMostradas();
void ContaRecusaDeValor();

// The failure of a save or computation that met money that does not read: number
// ErroValorIlegivel, the refusal text as description, source "Tuvo". A database failure, so
// the handlers that catch those catch it too.
class ValorIlegivel : public plataforma::db::ErroBanco {
public:
    explicit ValorIlegivel(const QString& texto);
    const QString& texto() const { return texto_; }

private:
    QString texto_;
};

// Strict reading with the box when the text is not money.
std::optional<Moeda> LeValorOuAvisa(const QString& texto, ValorVazio vazio = ValorVazio::Zero);
// Strict reading of a value that must be money; throws ValorIlegivel when it is not.
Moeda LeValorOuFalha(const QVariant& celula, ValorVazio vazio = ValorVazio::Zero);
