#include "ValidadorNotaFiscal.h"

namespace plataforma {

namespace {
bool soDigitos(const QString& t)
{
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Whether a value typed by the user says something else than the key: an empty value says
// nothing; a value of digits is compared as a number (series "1" is the key's "001"); any other
// text cannot be what a key holds.
bool contradiz(const QString& informado, const QString& naChave)
{
    const QString t = informado.trimmed();
    if (t.isEmpty()) return false;
    if (!soDigitos(t)) return true;
    bool ok = false;
    const qulonglong a = t.toULongLong(&ok);
    return !ok || a != naChave.toULongLong();
}

// The issuer's document as digits, the mask of a CNPJ or CPF taken off.
QString digitosDoDocumento(const QString& documento)
{
    QString d;
    for (const QChar c : documento)
        if (c.isDigit()) d += c;
        else if (c != u'.' && c != u'/' && c != u'-' && !c.isSpace()) return documento.trimmed();   // not a document
    return d;
}
}  // namespace

int ValidadorChaveAcesso::DigitoChaveAcesso(const QString& primeiros43)
{
    // Weights 2 to 9 from the rightmost digit leftwards, starting again at 2 after 9.
    int soma = 0, peso = 2;
    for (int i = int(primeiros43.size()) - 1; i >= 0; --i) {
        soma += (primeiros43.at(i).unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

VerificacaoNotaFiscal ValidadorChaveAcesso::ValidaCodigoAutenticador(const QString& numero, const QString& serie,
                                                                     const QString&, double, const QString& cnpj,
                                                                     const QString& codigo)
{
    const QString chave = codigo.trimmed();
    if (chave.size() != 44 || !soDigitos(chave)) return VerificacaoNotaFiscal::NaoVerificada;
    // Layout of the key: state (2), year and month (4), issuer's CNPJ (14), model (2),
    // series (3), number (9), emission kind (1), random code (8), check digit (1).
    if (DigitoChaveAcesso(chave.left(43)) != chave.at(43).unicode() - u'0') return VerificacaoNotaFiscal::Invalida;
    const QString documento = digitosDoDocumento(cnpj);
    if (!documento.isEmpty() && contradiz(documento, chave.mid(6, 14))) return VerificacaoNotaFiscal::Invalida;
    if (contradiz(serie, chave.mid(22, 3)) || contradiz(numero, chave.mid(25, 9))) return VerificacaoNotaFiscal::Invalida;
    return VerificacaoNotaFiscal::NaoVerificada;
}

} // namespace plataforma
