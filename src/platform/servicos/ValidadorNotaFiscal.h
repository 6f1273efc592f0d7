#pragma once
// The check of an invoice's authentication code: the outside validation component of the
// payments and of the hand check window. It answers whether the code is valid, invalid, or
// could not be verified on this computer; a failure of the check itself throws.
#include <QString>

namespace plataforma {

enum class VerificacaoNotaFiscal { Valida, Invalida, NaoVerificada };

class ValidadorNotaFiscal {
public:
    virtual ~ValidadorNotaFiscal() = default;
    // The six values in this order; texts trimmed by the caller, the date as typed (dd/mm/yyyy).
    virtual VerificacaoNotaFiscal ValidaCodigoAutenticador(const QString& numero, const QString& serie,
                                                           const QString& dataEmissao, double valor, const QString& cnpj,
                                                           const QString& codigo) = 0;
};

// The check this program can make on its own, from what is public: a code of 44 digits is an
// electronic invoice's access key, invalid when its check digit fails or when the issuer's CNPJ,
// the series or the number written in it contradict the values given. It never calls a code
// valid, since only the tax authority can say so; anything else is not verified.
class ValidadorChaveAcesso : public ValidadorNotaFiscal {
public:
    VerificacaoNotaFiscal ValidaCodigoAutenticador(const QString& numero, const QString& serie, const QString& dataEmissao,
                                                   double valor, const QString& cnpj, const QString& codigo) override;

    // The mod-11 check digit of the first 43 digits of an access key.
    static int DigitoChaveAcesso(const QString& primeiros43);
};

} // namespace plataforma
