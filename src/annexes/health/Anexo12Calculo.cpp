// Anexo 12: each line's percentage and the participation of own health expenditure in the net
// tax revenue, on the statement's figures.
#include "PercentuaisSaude.h"
#include "annexes/comum/ModeloDemonstrativo.h"
#include "core/LeituraValor.h"
#include "frmAnexo12.h"
#include "platform/db/ErroBanco.h"

namespace saude {

namespace {
// Value columns of the layout.
constexpr int Previsao = 1, Realizado = 2, RPNP = 3, ColunaPercentual = 4;
}  // namespace

void PercentuaisAnexo12(comum::ModeloDemonstrativo& m, const comum::NumeracaoAnexo12& l)
{
    const auto soma = [&m](int campo) { return m.valor(campo, Realizado) + m.valor(campo, RPNP); };
    const auto quociente = [](Moeda parte, Moeda todo) {
        const auto p = Percentual(parte, todo);
        if (!p) throw plataforma::db::ErroBanco(11, QStringLiteral("Divisão por zero"), QStringLiteral("Tuvo"));
        return *p;
    };
    // Line number by line number, the grids in their order: a failure leaves the later lines as
    // they were.
    for (int r = 1; r <= l.receita; ++r) {
        const Moeda a = m.valor(r, Previsao);
        m.escreveExato(r, ColunaPercentual, a.zero() ? 0.0 : quociente(m.valor(r, Realizado), a));
        if (r <= 9) {
            const Moeda c = m.valor(l.despesa(r), Previsao);
            m.escreveExato(l.despesa(r), ColunaPercentual, c.zero() ? 0.0 : quociente(soma(l.despesa(r)), c));
        }
        // Own expenditure over its line 1, expenditure by subfunction over its total line 8: the
        // condition looks at the realised amount alone, the divisor adds RPNP.
        if (r <= 8) {
            const bool ha = !m.valor(l.propria(1), Realizado).zero();
            m.escreveExato(l.propria(r), ColunaPercentual, ha ? quociente(soma(l.propria(r)), soma(l.propria(1))) : 0.0);
        }
        if (r <= 8) {
            const bool ha = !m.valor(l.funcao(8), Realizado).zero();
            m.escreveExato(l.funcao(r), ColunaPercentual, ha ? quociente(soma(l.funcao(r)), soma(l.funcao(8))) : 0.0);
        }
    }
    // The participation of own expenditure, net of the restos cancelled, in the net tax revenue:
    // only while that revenue is above zero.
    const Moeda receitaLiquida = m.valor(1, Realizado);
    if (receitaLiquida > Moeda()) {
        const Moeda cancelados = LeValorOuFalha(m.texto(l.restos(), Realizado), ValorVazio::Ilegivel);
        m.escreve(l.participacao(), ColunaPercentual, TextoParticipacao(soma(l.propria(8)) - cancelados, receitaLiquida));
    }
}

}  // namespace saude
