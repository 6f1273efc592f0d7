/*
 * Computes the statement's derived figures through the accessors in LinhasECaixas, holding no
 * state of its own. SomaValores rewrites grid cells and the FUNDEB box; TotalizaColuna then reads
 * ateoBimestre cells and boxes, so it belongs after it. ValoresGravados recomputes nothing: it
 * collects what the lines and boxes hold at that moment.
 */
#include "CalculoEducacao.h"

#include "core/Conversoes.h"
#include "core/LeituraValor.h"

using plataforma::db::Valor;

namespace educacao {

namespace {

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
        // Text goes through the strict money reading, so "0,00" gives 0 and a blank cell fails.
        return LeValorOuFalha(valor, ValorVazio::Ilegivel).paraDouble();
    }
}

}  // namespace

double PercentualDaLinha(Moeda atualizada, Moeda ate, Moeda rpnp)
{
    if (atualizada.zero()) return 0.0;
    // With Atualizada 200, ateoBimestre 90 and RPNP 10 this gives 100 × (100 ÷ 200) = 50.
    return 100.0 * ((ate + rpnp).paraDouble() / atualizada.paraDouble());
}

void SomaValores(const LayoutEducacao& layout, const LinhasECaixas& l)
{
    for (int coluna = CampoInicial; coluna <= CampoRpnp; ++coluna)
        comum::AplicaFormulas(
            layout.formulas, [&](int campo) { return LeValorOuFalha(l.valor(campo, coluna), ValorVazio::Ilegivel); },
            [&](int campo, Moeda v) { l.setValor(campo, coluna, QVariant::fromValue(v)); });
    // Runs after the formulas because the percentages read the amounts those have just written.
    for (const GradeEducacao& g : layout.grades) {
        if (!g.percentual) continue;
        for (int campo = g.primeiroCampo; campo <= g.ultimoCampo(); ++campo)
            l.setValor(campo, CampoPercentual,
                       PercentualDaLinha(LeValorOuFalha(l.valor(campo, CampoAtualizada), ValorVazio::Ilegivel),
                                         LeValorOuFalha(l.valor(campo, CampoAteoBimestre), ValorVazio::Ilegivel),
                                         LeValorOuFalha(l.valor(campo, CampoRpnp), ValorVazio::Ilegivel)));
    }
    l.setTexto(layout.caixaResultadoFundeb,
               LeValorOuFalha(l.valor(layout.campoResultadoFundeb, CampoAteoBimestre), ValorVazio::Ilegivel).formatado(2));
}

void TotalizaColuna(const LayoutEducacao& layout, const LinhasECaixas& l)
{
    // Order matters: a step that names an earlier step's box reads that box's new text, already
    // rounded to two decimals.
    for (const PassoTotal& p : layout.totais) {
        Moeda soma;
        for (const TermoTotal& t : p.termos) {
            // A box is read back from its text, so a total that uses another takes it as shown.
            const Moeda v = t.caixa.isEmpty() ? LeValorOuFalha(l.valor(t.campo, CampoAteoBimestre), ValorVazio::Ilegivel)
                                              : ConverteValor(l.texto(t.caixa));
            soma += t.sinal < 0 ? -v : v;
        }
        // A divisor is a campo, with 0 meaning none: a sum of 30 over a base of 120 becomes 25,
        // shown as "25,00".
        if (p.divisor != 0) {
            const Moeda base = LeValorOuFalha(l.valor(p.divisor, CampoAteoBimestre), ValorVazio::Ilegivel);
            soma = base.zero() ? Moeda() : Moeda::deDouble(soma.paraDouble() / base.paraDouble() * 100.0);
        }
        l.setTexto(p.alvo, soma.formatado(2));
    }
}

QList<Valor> ValoresGravados(const LayoutEducacao& layout, const LinhasECaixas& l, int campo)
{
    QList<Valor> v;
    if (layout.gradeDoCampo(campo)) {
        for (int c = CampoInicial; c <= CampoRpnp; ++c) v << LeValorOuFalha(l.valor(campo, c), ValorVazio::Ilegivel);
        v << Valor(percentualDaCelula(l.valor(campo, CampoPercentual)));
        return v;
    }
    v = {Moeda(), Moeda(), Moeda(), Moeda(), Moeda(), Valor(0.0)};
    // Subtracting CampoInicial turns the column into a list position, so boxes sharing a campo
    // fill different columns of one row.
    for (const CaixaEducacao& c : layout.caixas)
        if (c.campo == campo) v[c.valor - CampoInicial] = LeValorOuFalha(l.texto(c.nome), ValorVazio::Ilegivel);
    return v;
}

}  // namespace educacao
