#include "CpfCnpj.h"

namespace {
// Whether the number value of a leading numeric text is 0, as the old platform's Val read it:
// blanks are skipped, a sign may open the number and one decimal point may stand in it;
// reading stops at the first character that cannot continue the number.
bool valorInicialZero(const QString& t)
{
    bool primeiro = true, ponto = false;
    for (QChar c : t) {
        if (c == u' ' || c == u'\t') continue;
        const bool sinal = primeiro && (c == u'-' || c == u'+');
        primeiro = false;
        if (sinal) continue;
        if (c == u'.' && !ponto) {
            ponto = true;
            continue;
        }
        if (c < u'0' || c > u'9') return true;  // the number ends here
        if (c != u'0') return false;
    }
    return true;
}

int digito(QChar c) { return (c >= u'0' && c <= u'9') ? c.unicode() - '0' : 0; }
}  // namespace

bool ValidaCPF(const QString& texto)
{
    if (texto.size() != 11 || valorInicialZero(texto)) return false;
    int soma = 0;
    for (int i = 0; i < 9; ++i) soma += digito(texto[i]) * (10 - i);
    int dv = 11 - soma % 11;
    if (dv >= 10) dv = 0;
    if (dv != digito(texto[9])) return false;
    soma = 0;
    for (int i = 0; i < 10; ++i) soma += digito(texto[i]) * (11 - i);
    dv = 11 - soma % 11;
    if (dv >= 10) dv = 0;
    return dv == digito(texto[10]);
}

QString ValidaCNPJ(const QString& texto)
{
    if (texto.size() != 14) return {};
    bool todosZero = true;
    for (QChar c : texto) {
        if (c < u'0' || c > u'9') return {};
        if (c != u'0') todosZero = false;
    }
    if (todosZero) return {};
    const auto dv = [&](int n) {  // check digit over the first n digits
        static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        const int inicio = 13 - n;  // 12 digits use weights 5..2,9..2; 13 digits 6..2,9..2
        int soma = 0;
        for (int i = 0; i < n; ++i) soma += digito(texto[i]) * pesos[inicio + i];
        const int r = soma % 11;
        return r < 2 ? 0 : 11 - r;
    };
    const int d1 = dv(12);
    if (d1 != digito(texto[12])) return {};
    const int d2 = dv(13);
    if (d2 != digito(texto[13])) return {};
    return QString::number(d1) + QString::number(d2);
}

QString FormataCpfCnpj(const QString& t, bool mascara)
{
    if (mascara) {
        if (t.size() == 11) return t.mid(0, 3) + '.' + t.mid(3, 3) + '.' + t.mid(6, 3) + '-' + t.mid(9, 2);
        if (t.size() == 14)
            return t.mid(0, 2) + '.' + t.mid(2, 3) + '.' + t.mid(5, 3) + '/' + t.mid(8, 4) + '-' + t.mid(12, 2);
        return {};
    }
    if (t.size() == 14) return t.mid(0, 3) + t.mid(4, 3) + t.mid(8, 3) + t.mid(12, 2);
    if (t.size() == 18) return t.mid(0, 2) + t.mid(3, 3) + t.mid(7, 3) + t.mid(11, 4) + t.mid(16, 2);
    return {};
}

bool DocumentoMascarado(const QString& t)
{
    if (t.size() == 14) return t[3] == u'.' && t[7] == u'.' && t[11] == u'-';
    if (t.size() == 18) return t[2] == u'.' && t[6] == u'.' && t[10] == u'/' && t[15] == u'-';
    return false;
}

QString DesmascaraDocumento(const QString& t) { return DocumentoMascarado(t) ? FormataCpfCnpj(t, false) : t; }
