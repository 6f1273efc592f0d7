#pragma once
// Check digits (modulo 11) and display masks of CPF (persons) and CNPJ (legal entities).
#include <QString>

bool ValidaCPF(const QString& texto);
// The two check digits when the text is a valid CNPJ, an empty text otherwise.
QString ValidaCNPJ(const QString& texto);
// mascara True puts the mask on (by length 11 or 14), False takes it off (by length 14 or 18).
QString FormataCpfCnpj(const QString& texto, bool mascara);
