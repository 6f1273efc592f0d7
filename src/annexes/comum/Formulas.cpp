/*
 * Evaluates a table of formulas purely through the caller's read and write callbacks, so the
 * values stay with the caller.
 */
#include "Formulas.h"

#include "CalculoFiscal.h"

namespace comum {

void AplicaFormulas(const TabelaFormulas& formulas, const std::function<Moeda(int linha)>& le,
                    const std::function<void(int linha, Moeda valor)>& escreve)
{
    for (const Formula& f : formulas) {
        Moeda soma;
        for (int t : f.termos) {
            if (t < 0) soma -= le(-t);
            else soma += le(t);
        }
        // Percentage first, then the zero floor, then fator: terms {5, -6} reading 10.00 and 30.00
        // sum to -20.00, which naoNegativo turns into 0.
        if (f.percentual != 0) soma = Fracao(soma, f.percentual, 100);
        if (f.naoNegativo && soma < Moeda()) soma = Moeda();
        escreve(f.alvo, f.fator == 1.0 ? soma : soma.multiplicado(f.fator));
    }
}

QList<int> LinhasCalculadas(const TabelaFormulas& formulas)
{
    QList<int> r;
    for (const Formula& f : formulas) r.append(f.alvo);
    return r;
}

}  // namespace comum
