// The built-in invoice-code check: only an electronic invoice's access key can be judged here,
// and only to be found wrong; it never calls a code valid.
#include "platform/servicos/ValidadorNotaFiscal.h"

#include <gtest/gtest.h>

namespace {
using plataforma::VerificacaoNotaFiscal;

// Issuer 11.222.333/0001-81, model 55, series 1, number 123; check digits worked out by hand.
const char* const ChaveCerta = "35110411222333000181550010000001231123456788";
// Weighted 2 to 9 repeatedly from the right, the first 43 digits sum to 441, and 441 mod 11 is 1;
// 11 - 1 would need two digits, so the check digit is 0.
const char* const ChaveComRestoUm = "35110411222333000181550010000001231123456800";     // remainder 1: digit 0
// Here the same sum is 451, an exact multiple of 11, and 11 - 0 again gives no single digit.
// ChaveCerta sums to 454, remainder 3, hence its final 8.
const char* const ChaveComRestoZero = "35110411222333000181550010000001231123456850";   // remainder 0: digit 0

// One check: numero, serie and cnpj are the invoice's own data, compared with what codigo encodes;
// an empty one is not compared.
struct Caso {
    const char* descricao;
    const char* numero;
    const char* serie;
    const char* cnpj;
    const char* codigo;
    VerificacaoNotaFiscal esperado;
};

TEST(ValidadorChaveAcesso, SoAchaErradaUmaChaveQueSeContradizNuncaValida)
{
    const auto N = VerificacaoNotaFiscal::NaoVerificada;
    const auto I = VerificacaoNotaFiscal::Invalida;
    // Only a code of exactly 44 digits can come out Invalida, through a wrong check digit or a
    // mismatch with the issuer (digits 7 to 20), series (23 to 25) or number (26 to 34). Leading
    // zeros and the CNPJ mask do not count as differences.
    const Caso casos[] = {
        {"chave certa e coerente", "123", "1", "11222333000181", ChaveCerta, N},
        {"número e série com zeros à esquerda, CNPJ com máscara", "000000123", "001", "11.222.333/0001-81", ChaveCerta, N},
        {"sem número, série nem CNPJ para comparar", "", "", "", ChaveCerta, N},
        {"dígito 0 quando o resto é 1", "123", "1", "11222333000181", ChaveComRestoUm, N},
        {"dígito 0 quando o resto é 0", "123", "1", "11222333000181", ChaveComRestoZero, N},
        {"dígito verificador errado", "123", "1", "11222333000181", "35110411222333000181550010000001231123456787", I},
        {"outro emitente", "123", "1", "11444777000161", ChaveCerta, I},
        {"outra série", "123", "2", "11222333000181", ChaveCerta, I},
        {"série que não é número", "123", "A", "11222333000181", ChaveCerta, I},
        {"outro número", "124", "1", "11222333000181", ChaveCerta, I},
        {"43 dígitos: não é chave", "123", "1", "11222333000181", "3511041122233300018155001000000123112345678", N},
        {"45 dígitos: não é chave", "123", "1", "11222333000181", "351104112223330001815500100000012311234567880", N},
        {"44 caracteres com letra", "123", "1", "11222333000181", "3511041122233300018155001000000123112345678X", N},
        {"código de nota em papel", "123", "1", "11222333000181", "ABCD-1234", N},
        {"vazio", "123", "1", "11222333000181", "", N},
    };
    plataforma::ValidadorChaveAcesso v;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // The date matches the key's 1104, April 2011, and the amount has no place in the key, so
        // neither accounts for an Invalida in the table.
        EXPECT_EQ(v.ValidaCodigoAutenticador(QString::fromLatin1(c.numero), QString::fromLatin1(c.serie),
                                             QStringLiteral("01/04/2011"), 300.0, QString::fromLatin1(c.cnpj),
                                             QString::fromLatin1(c.codigo)),
                  c.esperado);
    }
}

}  // namespace
