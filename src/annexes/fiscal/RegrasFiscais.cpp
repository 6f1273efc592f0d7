#include "RegrasFiscais.h"

#include "annexes/comum/CalculoFiscal.h"

#include <exception>

namespace fiscal {

void TotalEPercentualAnexo15(comum::ModeloDemonstrativo& m, Moeda rcl)
{
    const auto a = m.quantia(linha15::Liquida, 0), rp = m.quantia(linha15::Liquida, 1);
    if (!a || !rp) return;
    m.escreve(linha15::Dtp, 0, *a + *rp);
    m.escreve(linha15::Percentual, 0, comum::Percentual(*a + *rp, rcl).formatadoFixo(2));
}

void LimitesAnexo15(comum::ModeloDemonstrativo& m, Moeda rcl, const LimitePessoal& limite)
{
    // The rate is in hundredths of a percent, hence the divisor 10000: 5400 on 1.000,00 gives
    // 540,00.
    if (limite.maximo) m.escreve(linha15::Maximo, 0, comum::Fracao(rcl, *limite.maximo, 10000));
    if (limite.prudencial) m.escreve(linha15::Prudencial, 0, comum::Fracao(rcl, *limite.prudencial, 10000));
}

void AcompanhaLinha12Anexo15(comum::ModeloDemonstrativo& m)
{
    const auto percentual = m.quantia(linha15::Percentual, 0), rcl = m.quantia(linha15::Rcl, 0);
    const auto a = m.quantia(linha15::Liquida, 0), rp = m.quantia(linha15::Liquida, 1);
    if (!percentual || percentual->zero() || !rcl || rcl->zero() || !a || !rp) return;
    try {
        // The percentage is worked out before either line is written, so a result beyond the range
        // leaves both unchanged.
        m.escreve(linha15::Percentual, 0, comum::Percentual(*a + *rp, *rcl).formatadoFixo(2));
        m.escreve(linha15::Dtp, 0, *a + *rp);
    } catch (const std::exception&) {
        // Beyond the money range: the lines keep what they show.
    }
}

void RazoesAnexo16(comum::ModeloDemonstrativo& m)
{
    for (int c = 0; c < m.leiaute().colunas.size(); ++c)
        m.calcula([&] {
            const Moeda rcl = m.valor(13, c);
            if (rcl <= Moeda()) return;
            m.escreve(14, c, comum::Percentual(m.valor(1, c), rcl).formatadoFixo(2));
            m.escreve(15, c, comum::Percentual(m.valor(12, c), rcl).formatadoFixo(2));
        });
}

int ColunaRclAnexo17(const QString& bimestre, bool semestral)
{
    // The bimester's number is at characters 5 and 6: "202304" gives "04", which is column 2 by
    // quadrimester and -1 by semester.
    const QString bim = bimestre.mid(4, 2);
    if (semestral) return bim == u"03" ? 1 : -1;
    return bim == u"02" ? 1 : bim == u"04" ? 2 : bim == u"06" ? 3 : -1;
}

void ParticipacaoAnexo17(comum::ModeloDemonstrativo& m)
{
    for (int c = 0; c < m.leiaute().colunas.size(); ++c)
        m.calcula([&] {
            const Moeda rcl = m.valor(LinhaRclAnexo17, c);
            m.escreve(9, c, rcl > Moeda() ? comum::Percentual(m.valor(7, c), rcl).formatado(2) : QStringLiteral("0"));
        });
}

void PercentuaisAnexo18(comum::ModeloDemonstrativo& m)
{
    m.calcula([&] {
        const Moeda rcl = m.valor(LinhaRclAnexo18, 0);
        m.escreve(30, 1, QStringLiteral("16,00"));
        m.escreve(32, 1, QStringLiteral("7,00"));
        // The fixed shares are already written here, so a zero revenue still shows them and leaves
        // the computed ones as they were.
        if (rcl.zero()) return;
        for (int linha : {29, 28, 31, 33})
            m.calcula([&] { m.escreve(linha, 1, comum::Percentual(m.valor(linha, 0), rcl).formatado(2)); });
    });
}

}  // namespace fiscal
