// Anexo 12: the computed lines, the percentages (somavalor) and the whole-bimester save.
#include "PercentuaisSaude.h"
#include "annexes/comum/Formulas.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "frmAnexo12.h"
#include "platform/db/ErroBanco.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLineEdit>

using plataforma::db::Valor;

namespace {
// Table columns of a line: the four amounts, the percentage and the campo.
constexpr int Inicial = 2, Previsao = 3, Realizado = 4, RPNP = 5, Percentual = 6;

// Line n of the k-th grid (1 revenue, 2 by nature, 3 own, 4 by subfunction) is 100k + n.
constexpr int L(int grade, int linha) { return 100 * grade + linha; }

// The computed lines in an order in which their terms are already computed; own expenditure's
// line 1 is the total of the expenditure by nature. Only the revenue lines differ by catalogue.
const comum::TabelaFormulas FormulasMunicipais{
    {L(1, 4), {L(1, 5), L(1, 6)}},
    {L(1, 1), {L(1, 2), L(1, 3), L(1, 4)}},
    {L(1, 7), {L(1, 8), L(1, 9), L(1, 10), L(1, 11)}},
    {L(1, 15), {L(1, 1), L(1, 7), L(1, 12), L(1, 13), -L(1, 14)}},
};
const comum::TabelaFormulas FormulasOutros{
    {L(1, 1), {L(1, 2), L(1, 3), L(1, 4), -L(1, 5)}},
    {L(1, 6), {L(1, 7), L(1, 8), L(1, 9), L(1, 10)}},
    {L(1, 14), {L(1, 1), L(1, 6), L(1, 11), L(1, 12), -L(1, 13)}},
};
const comum::TabelaFormulas FormulasDespesas{
    {L(2, 1), {L(2, 2), L(2, 3), L(2, 4)}},
    {L(2, 5), {L(2, 6), L(2, 7), L(2, 8)}},
    {L(2, 9), {L(2, 1), L(2, 5)}},
    {L(3, 1), {L(2, 9)}},
    {L(3, 3), {L(3, 4), L(3, 5), L(3, 6)}},
    {L(3, 8), {L(3, 1), -L(3, 2), -L(3, 3), -L(3, 7)}},
    {L(4, 8), {L(4, 1), L(4, 2), L(4, 3), L(4, 4), L(4, 5), L(4, 6), L(4, 7)}},
};

[[noreturn]] void falhaSoma(const QString& descricao)
{
    throw plataforma::db::ErroBanco(11, descricao, QStringLiteral("Tuvo"));
}
}  // namespace

void frmAnexo12::somavalor()
{
    const QList<MatrizLinhas*> tabelas{&MatrizRecSaude, &Matrizdesp, &MatrizdespPropia, &MatrizDespFuncao};
    try {
        const comum::TabelaFormulas& receita = municipal_ ? FormulasMunicipais : FormulasOutros;
        for (int coluna = Inicial; coluna <= RPNP; ++coluna) {
            const auto le = [&](int id) { return tabelas.at(id / 100 - 1)->moeda(id % 100, coluna); };
            const auto escreve = [&](int id, Moeda v) { tabelas.at(id / 100 - 1)->setMoeda(id % 100, coluna, v); };
            comum::AplicaFormulas(receita, le, escreve);
            comum::AplicaFormulas(FormulasDespesas, le, escreve);
        }

        // Each line's percentage, line number by line number, the grids in their order.
        const auto soma = [](const MatrizLinhas* t, int r) { return t->moeda(r, Realizado) + t->moeda(r, RPNP); };
        const auto quociente = [](Moeda parte, Moeda todo) {
            const auto p = saude::Percentual(parte, todo);
            if (!p) falhaSoma(QStringLiteral("Divisão por zero"));
            return *p;
        };
        int maior = 0;
        for (const auto* t : tabelas) maior = qMax(maior, t->linhas());
        for (int r = 1; r <= maior; ++r) {
            if (r <= MatrizRecSaude.linhas()) {
                const Moeda a = MatrizRecSaude.moeda(r, Previsao);
                MatrizRecSaude.setValor(r, Percentual, a.zero() ? 0.0 : quociente(MatrizRecSaude.moeda(r, Realizado), a));
            }
            if (r <= Matrizdesp.linhas()) {
                const Moeda c = Matrizdesp.moeda(r, Previsao);
                Matrizdesp.setValor(r, Percentual, c.zero() ? 0.0 : quociente(soma(&Matrizdesp, r), c));
            }
            // Own expenditure over its line 1, expenditure by subfunction over its total line 8:
            // the condition looks at the realised amount alone, the divisor adds RPNP.
            if (r <= MatrizdespPropia.linhas()) {
                const bool ha = !MatrizdespPropia.moeda(1, Realizado).zero();
                MatrizdespPropia.setValor(
                    r, Percentual, ha ? quociente(soma(&MatrizdespPropia, r), soma(&MatrizdespPropia, 1)) : 0.0);
            }
            if (r <= MatrizDespFuncao.linhas()) {
                const bool ha = !MatrizDespFuncao.moeda(8, Realizado).zero();
                MatrizDespFuncao.setValor(
                    r, Percentual, ha ? quociente(soma(&MatrizDespFuncao, r), soma(&MatrizDespFuncao, 8)) : 0.0);
            }
        }

        // The participation of own expenditure, net of the restos cancelled, in the net tax
        // revenue: only while that revenue is above zero.
        const Moeda receitaLiquida = MatrizRecSaude.moeda(1, Realizado);
        if (receitaLiquida > Moeda()) {
            const Moeda cancelados = LeValorOuFalha(txtrpb->text(), ValorVazio::Ilegivel);
            txtpocentagem->setText(saude::TextoParticipacao(soma(&MatrizdespPropia, 8) - cancelados, receitaLiquida));
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar somar valores."), e);
    }
}

void frmAnexo12::gravaLinhas()
{
    static const comum::MovimentoBimestre movimento{
        QStringLiteral("tabAnexo12Movimento"),
        {QStringLiteral("Campo"), QStringLiteral("Inicial"), QStringLiteral("previsao"), QStringLiteral("ateoBimestre"),
         QStringLiteral("RPNP"), QStringLiteral("porcentagem")}};
    // Lines are numbered by their place: the revenue lines from 1, then 9 lines by nature, 8 of
    // own expenditure, the restos-a-pagar line, the percentage line and 8 lines by subfunction.
    const int n = linhasReceita();
    for (const Grade& g : grades_)
        if (g.tabela->linhas() != g.linhas)
            throw plataforma::db::ErroBanco(
                9,
                QStringLiteral("O catálogo do Anexo 12 dá %1 linhas a %2; a gravação espera %3.")
                    .arg(g.tabela->linhas())
                    .arg(g.grade->objectName())
                    .arg(g.linhas),
                QStringLiteral("Tuvo"));
    const auto daGrade = [](const MatrizLinhas& t, int r, int campo) {
        return QList<Valor>{campo,           t.moeda(r, Inicial), t.moeda(r, Previsao), t.moeda(r, Realizado),
                            t.moeda(r, RPNP), Valor(t.valor(r, Percentual).toDouble())};
    };
    comum::GravaBimestre(contexto().BancoOrgao, movimento, contexto().BimReferencia, n + 27, [&](int k) -> QList<Valor> {
        const int campo = k + 1;
        if (campo <= n) return daGrade(MatrizRecSaude, campo, campo);
        if (campo <= n + 9) return daGrade(Matrizdesp, campo - n, campo);
        if (campo <= n + 17) return daGrade(MatrizdespPropia, campo - n - 9, campo);
        if (campo == n + 18)
            return {campo, Valor(), comum::MoedaDaCaixa(txtrpa), comum::MoedaDaCaixa(txtrpb), Moeda(), Valor(0.0)};
        if (campo == n + 19)
            return {campo, Valor(), Moeda(), Moeda(), Moeda(),
                    Valor(LeValorOuFalha(txtpocentagem->text(), ValorVazio::Ilegivel).paraDouble())};
        return daGrade(MatrizDespFuncao, campo - n - 19, campo);
    });
}
