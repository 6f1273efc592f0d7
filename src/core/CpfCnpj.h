#pragma once
// Check digits (modulo 11) and display masks of CPF (persons) and CNPJ (legal entities).
#include <QString>

bool ValidaCPF(const QString& texto);
// The two check digits when the text is a valid CNPJ, an empty text otherwise.
QString ValidaCNPJ(const QString& texto);
// mascara True puts the mask on (by length 11 or 14), False takes it off (by length 14 or 18).
QString FormataCpfCnpj(const QString& texto, bool mascara);
// Whether the text is a CPF or a CNPJ written with its mask: the points, the slash and the dash
// where FormataCpfCnpj puts them (14 characters for a CPF, 18 for a CNPJ).
bool DocumentoMascarado(const QString& texto);
// The document as the tables keep it: one written with its mask loses it, exactly as the mask
// was put on; any other text stays as it is (never cut or rearranged).
QString DesmascaraDocumento(const QString& texto);
