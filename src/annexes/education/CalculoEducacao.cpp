#include "CalculoEducacao.h"

#include "core/Conversoes.h"
#include "platform/db/ErroBanco.h"

using plataforma::db::ErroBanco;
using plataforma::db::Valor;

namespace educacao {

namespace {

[[noreturn]] void naoEhNumero(const QVariant& valor)
{
    throw ErroBanco(13, QStringLiteral("Tipo incompatível: '%1'").arg(valor.toString()), QStringLiteral("Tuvo"));
}

// A percentage cell as the save writes it: a number, or the text "0,00" the formulas leave
// where the base is zero.
double percentualDaCelula(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return valor.toDouble();
    default:
        return MoedaDaCelula(valor).paraDouble();
    }
}

// Sums one formula over one value column; the shares are taken to money, half away from zero.
Moeda aplica(const FormulaEducacao& f, const LinhasECaixas& l, int coluna)
{
    Moeda soma;
    for (int t : f.termos) {
        const Moeda v = MoedaDaCelula(l.valor(t < 0 ? -t : t, coluna));
        if (t < 0) soma -= v;
        else soma += v;
    }
    return f.fator == 1.0 ? soma : soma.multiplicado(f.fator);
}

}  // namespace

Moeda MoedaDaCelula(const QVariant& valor)
{
    if (valor.metaType() == QMetaType::fromType<Moeda>()) return valor.value<Moeda>();
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Moeda::deCentavos(valor.toLongLong()) * 100;
    case QMetaType::QString:
        if (const auto m = Moeda::deTexto(valor.toString())) return *m;
        break;
    default:
        break;
    }
    naoEhNumero(valor);
}

double PercentualDaLinha(Moeda atualizada, Moeda ate, Moeda rpnp)
{
    if (atualizada.zero()) return 0.0;
    return 100.0 * ((ate + rpnp).paraDouble() / atualizada.paraDouble());
}

void SomaValores(const LayoutEducacao& layout, const LinhasECaixas& l)
{
    for (int coluna = CampoInicial; coluna <= CampoRpnp; ++coluna)
        for (const FormulaEducacao& f : layout.formulas)
            l.setValor(f.alvo, coluna, QVariant::fromValue(aplica(f, l, coluna)));
    for (const GradeEducacao& g : layout.grades) {
        if (!g.percentual) continue;
        for (int campo = g.primeiroCampo; campo <= g.ultimoCampo(); ++campo)
            l.setValor(campo, CampoPercentual,
                       PercentualDaLinha(MoedaDaCelula(l.valor(campo, CampoAtualizada)),
                                         MoedaDaCelula(l.valor(campo, CampoAteoBimestre)),
                                         MoedaDaCelula(l.valor(campo, CampoRpnp))));
    }
    l.setTexto(layout.caixaResultadoFundeb,
               MoedaDaCelula(l.valor(layout.campoResultadoFundeb, CampoAteoBimestre)).formatado(2));
}

void TotalizaColuna(const LayoutEducacao& layout, const LinhasECaixas& l)
{
    for (const PassoTotal& p : layout.totais) {
        Moeda soma;
        for (const TermoTotal& t : p.termos) {
            // A box is read back from its text, so a total that uses another takes it as shown.
            const Moeda v = t.caixa.isEmpty() ? MoedaDaCelula(l.valor(t.campo, CampoAteoBimestre))
                                              : ConverteValor(l.texto(t.caixa));
            soma += t.sinal < 0 ? -v : v;
        }
        if (p.divisor != 0) {
            const Moeda base = MoedaDaCelula(l.valor(p.divisor, CampoAteoBimestre));
            soma = base.zero() ? Moeda() : Moeda::deDouble(soma.paraDouble() / base.paraDouble() * 100.0);
        }
        l.setTexto(p.alvo, soma.formatado(2));
    }
}

QList<Valor> ValoresGravados(const LayoutEducacao& layout, const LinhasECaixas& l, int campo)
{
    QList<Valor> v;
    if (layout.gradeDoCampo(campo)) {
        for (int c = CampoInicial; c <= CampoRpnp; ++c) v << MoedaDaCelula(l.valor(campo, c));
        v << Valor(percentualDaCelula(l.valor(campo, CampoPercentual)));
        return v;
    }
    v = {Moeda(), Moeda(), Moeda(), Moeda(), Moeda(), Valor(0.0)};
    for (const CaixaEducacao& c : layout.caixas)
        if (c.campo == campo) v[c.valor - CampoInicial] = MoedaDaCelula(l.texto(c.nome));
    return v;
}

}  // namespace educacao
