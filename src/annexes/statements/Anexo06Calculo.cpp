// Anexo 06: the total lines and the primary result (somavalor), and the whole-bimester save of
// the 43 lines.
#include "frmAnexo06.h"

#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/Formulas.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLineEdit>

using plataforma::db::Valor;

namespace {
const comum::TabelaFormulas FormulasReceita06{
    {3, {4, 5}},           {6, {7, -8}},   {9, {10, 11}},       {12, {13, 14}},
    {1, {2, 3, 6, 9, 12}}, {19, {20, 21}}, {15, {16, 17, 18, 19, 22}},
    {23, {15, -16, -17, -18}}, {24, {1, 23}},
};
const comum::TabelaFormulas FormulasDespesa06{
    {25, {26, 27, 28}}, {29, {25, -27}}, {32, {33, 34, 35}}, {30, {31, 32, 36}}, {37, {30, -33, -34, -36}},
    {40, {29, 37, 38, 39}},
};
// The value fields of each table: revenue Atualizada, NoBimestre, ateBimAnoAtual,
// ateBimAnoAnterior; expenditure the same with both RPNP fields.
const int ValoresReceita06[] = {2, 3, 4, 5};
const int ValoresDespesa06[] = {2, 3, 4, 5, 6, 8};

const comum::MovimentoBimestre MovimentoAnexo06{
    QStringLiteral("tabAnexo06Movimento"),
    {QStringLiteral("Campo"), QStringLiteral("Atualizada"), QStringLiteral("NoBimestre"), QStringLiteral("ateBimAnoAtual"),
     QStringLiteral("ateBimAnoAtualRPNP"), QStringLiteral("ateBimAnoAnterior"), QStringLiteral("ateBimAnoAnteriorRPNP")}};
}  // namespace

Moeda frmAnexo06::valorDaLinha(int linha, int campo) const
{
    const MatrizLinhas& t = linha <= 24 ? LinhasReceita : LinhasDespesa;
    const int r = linha <= 24 ? linha : linha - 24;
    // Lines are addressed by their place: a catalogue short of lines leaves some without one.
    if (r < 1 || r > t.linhas())
        throw plataforma::db::ErroBanco(9, QStringLiteral("Subscrito fora do intervalo"), QStringLiteral("Tuvo"));
    return t.moeda(r, campo);
}

void frmAnexo06::setValorDaLinha(int linha, int campo, Moeda valor)
{
    valorDaLinha(linha, campo);   // the same check
    if (linha <= 24) LinhasReceita.setMoeda(linha, campo, valor);
    else LinhasDespesa.setMoeda(linha - 24, campo, valor);
}

void frmAnexo06::somavalor()
{
    try {
        for (int campo : ValoresReceita06)
            comum::AplicaFormulas(
                FormulasReceita06, [&](int l) { return valorDaLinha(l, campo); },
                [&](int l, Moeda v) { setValorDaLinha(l, campo, v); });
        for (int campo : ValoresDespesa06)
            comum::AplicaFormulas(
                FormulasDespesa06, [&](int l) { return valorDaLinha(l, campo); },
                [&](int l, Moeda v) { setValorDaLinha(l, campo, v); });
        // The primary result: line 24 less line 40, column by column (no RPNP column enters it).
        const std::pair<QLineEdit*, std::pair<int, int>> resultado[] = {
            {txta, {2, 2}}, {txtb, {3, 3}}, {txtc, {4, 4}}, {txtd, {5, 6}}};
        for (const auto& [caixa, campos] : resultado)
            comum::MostraValor(caixa, valorDaLinha(24, campos.first) - valorDaLinha(40, campos.second));
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar somar valores."), e);
    }
}

void frmAnexo06::gravaLinhas()
{
    comum::GravaBimestre(banco_, MovimentoAnexo06, bim_, 43, [this](int k) {
        const int campo = k + 1;
        QList<Valor> v{campo};
        if (campo <= 24) {
            for (int c : {2, 3, 4}) v << valorDaLinha(campo, c);
            v << Moeda() << valorDaLinha(campo, 5) << Moeda();
        } else if (campo <= 40) {
            for (int c : ValoresDespesa06) v << valorDaLinha(campo, c);
        } else if (campo == 41) {
            v << comum::MoedaDaCaixa(txta) << comum::MoedaDaCaixa(txtb) << comum::MoedaDaCaixa(txtc) << Moeda()
              << comum::MoedaDaCaixa(txtd) << Moeda();
        } else {
            v << Moeda() << Moeda() << comum::MoedaDaCaixa(campo == 42 ? txt42 : txt43) << Moeda() << Moeda() << Moeda();
        }
        return v;
    });
}

bool frmAnexo06::gravar()
{
    // The rows being edited are committed first (which recomputes); a refused one stops here,
    // its box said why.
    for (auto* g : {Grid, Griddesp})
        if (!g->gravarLinhaPendente()) return false;
    if (!comum::GravaInformando([this] { gravaLinhas(); }, QStringLiteral("Erro ao tentar gravar dados."))) return false;
    valoresGravados();
    return true;
}
