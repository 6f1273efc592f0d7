// Anexo 04: the computed lines (somavalor) and the whole-bimester save of the 86 lines.
#include "frmAnexo04.h"

#include "annexes/comum/Formulas.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLineEdit>

using plataforma::db::Valor;

namespace {
// Every computed line, in an order in which its inputs are already computed. Lines 26 and
// 81 are both the intra-budget revenue total; 44 takes the intra-budget expenditure total.
const comum::TabelaFormulas FormulasAnexo04{
    {4, {5, 6, 7}},          {8, {9, 10, 11}},    {3, {4, 8}},       {13, {14, 15, 16}},
    {18, {19, 20}},          {2, {3, 12, 13, 17, 18}},               {21, {22, 23, 24}},
    {1, {2, 21, -25}},       {63, {64, 65, 66}},  {67, {68, 69, 70}}, {62, {63, 67}},
    {61, {62, 71, 72}},      {60, {61, 73, 74, 75}},                 {76, {77, 78, 79}},
    {81, {60, 76, -80}},     {26, {60, 76, -80}}, {27, {1, 26}},     {29, {30, 31}},
    {33, {34, 35, 36}},      {37, {38, 39, 40}},  {41, {42, 43}},    {32, {33, 37, 41}},
    {28, {29, 32}},          {82, {83, 84}},      {85, {82}},        {44, {85}},
    {45, {28, 44}},          {46, {27, -45}},     {48, {49, 50, 51}}, {52, {53, 54, 55}},
    {47, {48, 52}},
};

// The five amounts must keep the order in which gravaLinhas appends them after the line number.
const comum::MovimentoBimestre MovimentoAnexo04{
    QStringLiteral("tabAnexo04Movimento"),
    {QStringLiteral("Campo"), QStringLiteral("Inicial"), QStringLiteral("Atualizada"), QStringLiteral("NoBimestre"),
     QStringLiteral("ateoBimestre"), QStringLiteral("ateoBimestreAnterior")}};
}  // namespace

// Finds the grid whose inclusive range holds the line. A line in none of them throws, which
// somavalor turns into its message box.
const frmAnexo04::Grade& frmAnexo04::gradeDaLinha(int linha) const
{
    for (const Grade& g : grades_)
        if (linha >= g.primeiraLinha && linha <= g.ultimaLinha) return g;
    throw plataforma::db::ErroBanco(9, QStringLiteral("Subscrito fora do intervalo"), QStringLiteral("Tuvo"));
}

Moeda frmAnexo04::valorDaLinha(int linha, int i) const
{
    const Grade& g = gradeDaLinha(linha);
    return g.tabela->moeda(linha - g.primeiraLinha + 1, i);
}

void frmAnexo04::setValorDaLinha(int linha, int i, Moeda valor)
{
    const Grade& g = gradeDaLinha(linha);
    g.tabela->setMoeda(linha - g.primeiraLinha + 1, i, valor);
}

void frmAnexo04::somavalor()
{
    try {
        // Column by column: Inicial, Atualizada, NoBimestre, ateoBimestre, ateoBimestreAnterior.
        for (int i = 2; i <= 6; ++i)
            comum::AplicaFormulas(
                FormulasAnexo04, [&](int linha) { return valorDaLinha(linha, i); },
                [&](int linha, Moeda v) { setValorDaLinha(linha, i, v); });
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar somar valores."), e);
    }
}

void frmAnexo04::gravaLinhas()
{
    comum::GravaBimestre(banco_, MovimentoAnexo04, bim_, 86, [this](int k) {
        const int campo = k + 1;
        QList<Valor> v{campo};
        if (campo >= 56 && campo <= 59) {
            v << Moeda() << Moeda();
            for (int c = 0; c < 3; ++c) v << comum::MoedaDaCaixa(caixaSaldo(campo, c));
        } else if (campo == 86) {
            v << Moeda() << Moeda() << Moeda() << Moeda() << comum::MoedaDaCaixa(txt86);
        } else {
            for (int i = 2; i <= 6; ++i) v << valorDaLinha(campo, i);
        }
        return v;
    });
}

// Stops at the first step that fails. Pending entries go first because gravaLinhas reads the grids
// as they stand, and valoresGravados runs only once the save has succeeded.
bool frmAnexo04::gravar()
{
    if (!gravaPendentes()) return false;
    if (!comum::GravaInformando([this] { gravaLinhas(); }, QStringLiteral("Erro ao TenTar Gravar Dados"))) return false;
    valoresGravados();
    return true;
}
