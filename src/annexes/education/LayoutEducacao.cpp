/*
 * Describes the two Anexo 11 statements as data, so that one window class and one set of
 * calculations can serve both. Each statement is filled in by its own function, once, on the first
 * call of LayoutEstadual or LayoutMunicipal, and then shared as a constant. Campo numbers tie the
 * parts together: a grid covers a run of them, a box holds a value of one, and formulas and totals
 * name the lines and boxes they add up. Position counts as well, since the window takes grids,
 * titles and blocks by index. The remaining functions look entries up or answer what depends on
 * the bimester or the body's profile.
 */
#include "LayoutEducacao.h"

#include "core/PerfilOrgao.h"

#include <stdexcept>

namespace educacao {

namespace {

const QString Rpnp = QStringLiteral("INSCRITAS EMRESTOS A PAGAR NÃO PROCESSADOS(e)");

// The window reads these titles by position: 0 the description, 1 initial, 2 updated, 3 in the
// bimester, 4 to date, 5 Rpnp, 6 the percentage. The other two title lists keep the same order.
QStringList titulosReceita(const QString& descricao, const QString& percentual)
{
    return {descricao,
            QStringLiteral("Previsão Inicial"),
            QStringLiteral("Previsão Atualizada(a)"),
            QStringLiteral("ReceitaReali. No Bimestre"),
            QStringLiteral("ReceitaReali. Até o Bimestre(b)"),
            Rpnp,
            percentual};
}

// The updated and to-date titles are parameters because their letters change from grid to grid and
// must agree with the letters in the percentage's title: (c) and (d) go with "% (d/c)".
QStringList titulosDespesa(const QString& descricao, const QString& atualizada, const QString& ate,
                           const QString& percentual)
{
    return {descricao,
            QStringLiteral("Dotação Inicial"),
            atualizada,
            QStringLiteral("Despesa  Liq. No Bimestre"),
            ate,
            Rpnp,
            percentual};
}

QStringList titulosAcoes()
{
    return {QStringLiteral("RECEITAS COM AÇÕES TÍPICAS DE MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO"),
            QStringLiteral("Previsão Inicial"),
            QStringLiteral("Previsão Atualizada(a)"),
            QStringLiteral("Receita Liq. No Bimestre"),
            QStringLiteral("Receita Liq. Até o Bimestre(b)"),
            Rpnp,
            QStringLiteral(" %c=(b/a)*100")};
}

// Fills what every grid has to state; the other settings (rpnp, pinta, digitavel, percentual,
// zeraVaziaAntes, erroAtualizacao) keep their defaults and are changed by index after the list is
// built. The grid covers `linhas` campos from `primeiro` on: 39 with 11 lines is 39 to 49, and the
// next grid or box must start after that.
GradeEducacao grade(const char* nome, const char* matriz, int tipo, int primeiro, int linhas, QStringList titulos,
                    Bloqueio bloqueio, AposEdicao apos)
{
    GradeEducacao g;
    g.nome = QString::fromLatin1(nome);
    g.matriz = QString::fromLatin1(matriz);
    g.tipoMovimento = tipo;
    g.primeiroCampo = primeiro;
    g.linhas = linhas;
    g.titulos = std::move(titulos);
    g.bloqueio = bloqueio;
    g.aposEdicao = apos;
    return g;
}

CaixaEducacao caixa(const char* nome, int campo, TipoCaixa tipo = TipoCaixa::Digitada, bool seleciona = true)
{
    CaixaEducacao c;
    c.nome = QString::fromLatin1(nome);
    c.campo = campo;
    c.tipo = tipo;
    // A purely calculated box never selects its text, whatever the caller asks; a
    // CalculadaDigitavel one still may.
    c.selecionaAoEntrar = seleciona && tipo != TipoCaixa::Calculada;
    return c;
}

// The "a" box of a two-value line holds NoBimestre.
CaixaEducacao caixaA(const char* nome, int campo, TipoCaixa tipo = TipoCaixa::Digitada, bool seleciona = true)
{
    CaixaEducacao c = caixa(nome, campo, tipo, seleciona);
    c.valor = CampoNoBimestre;
    return c;
}

// Takes the box by value and returns the changed copy, so it can wrap caixa() inside a list. When
// the user leaves the box, saiDaCaixa writes the same text into `destino`, before the totals that
// may read it.
CaixaEducacao copiando(CaixaEducacao c, const char* destino)
{
    c.copiaPara = QString::fromLatin1(destino);
    return c;
}

// Wraps only the two municipal boxes of campo 112, whose amounts come from the txt112a and txt112b
// totals.
CaixaEducacao naoCarregada(CaixaEducacao c)
{
    c.carregada = false;
    return c;
}

// A term names either a box or a grid line, never both: de() leaves the campo at 0 and linha()
// leaves the name empty. A sign of -1 subtracts the term.
TermoTotal de(const char* caixa, int sinal = 1) { return {QString::fromLatin1(caixa), 0, sinal}; }
TermoTotal linha(int campo, int sinal = 1) { return {QString(), campo, sinal}; }

// Captions carry accents and are read as UTF-8; box names are plain ASCII.
LinhaCaixas uma(const char* rotulo, const char* caixa) { return {QString::fromUtf8(rotulo), {QString::fromLatin1(caixa)}}; }
// Builds both names from the campo: 103 gives txt103a and txt103b, which must exist among the
// layout's caixas.
LinhaCaixas duas(const char* rotulo, int campo)
{
    return {QString::fromUtf8(rotulo), {QStringLiteral("txt%1a").arg(campo), QStringLiteral("txt%1b").arg(campo)}};
}

// The 108 campos are covered without gap or overlap: grids hold 1 to 68, 75 to 86 and 97 to 102,
// and boxes hold 69 to 74, 87 to 96 and 103 to 108. Changing one grid's line count moves every
// campo after it, in the boxes, formulas and totals as well.
LayoutEducacao montaEstadual()
{
    LayoutEducacao l;
    l.janela = QStringLiteral("frmAnexo11");
    l.legenda = QStringLiteral("Anexo 11 - Demonstrativo das Rec. e Desp. c/ Manut. e Desenv. do Ensino");
    l.nomeGravar = QStringLiteral("cmdgravar");
    // gravarpref passes this count on and asks for the values of campo k + 1, so it has to equal
    // the last campo in use.
    l.totalCampos = 108;
    l.catalogo = l.catalogoPrimeiraForaDeP = QStringLiteral("tabAnexo11Campos");
    l.criacaoP = l.criacaoOutros = {108, true, false};
    l.transportaIniciaisAte = 0;
    // Left empty, it makes primeiroBimestre look at the bimester's digits only, so 201001 and
    // 201101 both count as a first bimester.
    l.primeiroFixo.clear();
    l.sextoFixo = QStringLiteral("201006");
    l.erroTotaliza = QStringLiteral("Erro ao tentar totalizar.");

    const QString receitaPercentual = QStringLiteral(" % (b/a)");
    l.grades << grade("GridRecEduca", "MatrizRecEduca", 1, 1, 38,
                      titulosReceita(QStringLiteral("RECEITAS BRUTAS DE IMPOSTOS"), receitaPercentual), Bloqueio::Sempre,
                      AposEdicao::ReceitaPulaFechadas)
             << grade("GridOutraReceitas", "MatrizOutraReceitas", 2, 39, 11,
                      titulosReceita(QStringLiteral("Receitas"), receitaPercentual), Bloqueio::SoPComDescricao,
                      AposEdicao::Receita)
             << grade("GridRceitaFundeb", "MatrizReceitaFundeb", 3, 50, 12,
                      titulosReceita(QStringLiteral("Receitas "), receitaPercentual), Bloqueio::SoP, AposEdicao::Receita)
             << grade("GridDespEduca", "MatrizDespEduca", 4, 62, 7,
                      titulosDespesa(QStringLiteral("Despesas Com Fundeb"), QStringLiteral("Dotação Atualizada(d)"),
                                     QStringLiteral("Despesa  Liq. Até o Bimestre(e)"), QStringLiteral(" %f= (d/e)x100")),
                      Bloqueio::ForaDeG, AposEdicao::DespesaConfere)
             << grade("gridrecacoes", "MatrizRecAcoes", 7, 75, 1, titulosAcoes(), Bloqueio::SoPAteSeis,
                      AposEdicao::Percentual)
             << grade("griddespacoes", "MatrizDespAcoes", 8, 76, 11,
                      titulosDespesa(QStringLiteral("Despesas Com Ações Tipicas de MDE"),
                                     QStringLiteral("Dotação Atualizada(c)"), QStringLiteral("Despesa  Liq. Até o Bimestre(d)"),
                                     QStringLiteral(" % (d/c)")),
                      Bloqueio::SoP, AposEdicao::Despesa)
             << grade("GridDespCusteada", "MatrizDespCusteada", 10, 97, 6,
                      titulosDespesa(QStringLiteral("Despesas Com Ensino Por Vinculação"),
                                     QStringLiteral("Dotação Atualizada(c)"), QStringLiteral("Despesa  Liq. Até o Bimestre(d)"),
                                     QStringLiteral(" % (d/c)")),
                      Bloqueio::SoP, AposEdicao::Despesa);
    // Indexes follow the list above: 3 is GridDespEduca, 5 griddespacoes and 6 GridDespCusteada.
    // The first two show their Rpnp column in sextoFixo alone, the last one in the sixth bimester
    // of any year.
    l.grades[3].rpnp = l.grades[5].rpnp = ColunaRpnp::SextoFixo;
    l.grades[6].rpnp = ColunaRpnp::SextoDoAno;
    l.grades[3].erroAtualizacao = QStringLiteral("Erro na Atualização.");
    // The state's FUNDEB expenditure grid rebuilds the amount to date before it fills an
    // emptied cell: an emptied column 5 is an amount it cannot read.
    l.grades[3].zeraVaziaAntes = false;
    // Makes ligaGrades take the row painting off this one-line grid.
    l.grades[4].pinta = false;
    // aposEditar works out this line's percentage by its own rule, adding Rpnp to the amount to
    // date: updated 200, to date 40 and Rpnp 10 give 50 * 100 / 200 = 25.
    l.grades[4].percentual = false;

    l.caixas << caixa("txt69", 69) << caixa("txt70", 70) << caixa("txt71", 71, TipoCaixa::Calculada)
             << caixa("txt72", 72, TipoCaixa::CalculadaDigitavel)
             // Lines 25, 26, 52 and 53 take the common handlers too: a click into "0,00" selects
             // it, so what is typed replaces the amount instead of joining it.
             << caixa("txt73", 73) << caixa("txt74", 74) << caixa("txt87", 87, TipoCaixa::Calculada);
    // With selection off, criaCaixa builds a plain line edit instead of one from the money-box
    // set.
    l.caixas << caixa("txt88", 88, TipoCaixa::Digitada, false) << caixa("txt89", 89, TipoCaixa::Calculada);
    // The text behind qPrintable lives only until the end of the statement; that is enough because
    // caixa() copies it into a QString.
    for (int c = 90; c <= 93; ++c)
        l.caixas << caixa(qPrintable(QStringLiteral("txt%1").arg(c)), c, TipoCaixa::Digitada, false);
    l.caixas << caixa("txt94", 94, TipoCaixa::Calculada) << caixa("txt95", 95, TipoCaixa::Calculada)
             << caixa("txt96", 96, TipoCaixa::Calculada);
    l.caixas << caixaA("txt103a", 103) << copiando(caixa("txt103b", 103), "txt93");
    for (int c = 104; c <= 106; ++c) {
        const bool seleciona = c != 106;
        l.caixas << caixaA(qPrintable(QStringLiteral("txt%1a").arg(c)), c, TipoCaixa::Digitada, seleciona)
                 << caixa(qPrintable(QStringLiteral("txt%1b").arg(c)), c, TipoCaixa::Digitada, seleciona);
    }
    l.caixas << copiando(caixaA("txt107a", 107), "txt89") << caixa("txt107b", 107)
             << caixaA("txt108a", 108, TipoCaixa::Calculada) << caixa("txt108b", 108, TipoCaixa::Calculada);

    l.formulas = {
        {2, {3, 4, 5, 6, -7, 8, -9}},
        {10, {11, 12, 13, 14, -15}},
        {16, {17, 18, 19, 20, -21}},
        {22, {23, 24, 25, 26, -27}},
        {1, {2, 10, 16, 22}},
        {28, {29, 30, 31, 32}},
        {33, {1, 28}},
        // The transfers to the municipalities: a quarter of the ICMS without the poverty-fund
        // net, half of the IPVA, a quarter of the IPI-export share.
        {34, {2, -8, 9}, 0.25},
        {35, {16}, 0.5},
        {36, {31}, 0.25},
        {37, {34, 35, 36}},
        {38, {33, -37}},
        {40, {41, 42, 43}},
        {44, {45, 46}},
        {49, {39, 40, 44, 47, 48}},
        {50, {51, 52, 53, 54, 55, 56}},
        {57, {58, 59, 60}},
        {61, {58, -50}},
        {62, {63, 64}},
        {65, {66, 67}},
        {68, {62, 65}},
        {77, {78, 79}},
        {80, {81, 82}},
        {86, {76, 77, 80, 83, 84, 85}},
        {101, {97, 98, 99, 100}},
        {102, {101, 86}},
    };
    l.caixaResultadoFundeb = QStringLiteral("txt87");
    l.campoResultadoFundeb = 61;
    l.totais = {
        {QStringLiteral("txt71"), {de("txt69"), de("txt70")}},
        {QStringLiteral("txt72"), {linha(62), de("txt71", -1)}, 57},
        {QStringLiteral("txt94"), {de("txt87"), de("txt88"), de("txt89"), de("txt90"), de("txt91"), de("txt92"), de("txt93")}},
        {QStringLiteral("txt95"), {linha(86), de("txt94", -1)}},
        {QStringLiteral("txt96"), {de("txt95")}, 38},
        {QStringLiteral("txt108a"), {de("txt104a"), de("txt105a"), de("txt106a", -1), de("txt107a")}},
        {QStringLiteral("txt108b"), {de("txt104b"), de("txt105b"), de("txt106b", -1), de("txt107b")}},
    };

    l.titulosGrades = {QStringLiteral("RECEITAS DO ENSINO"),
                       QStringLiteral("OUTRAS RECEITAS DESTINADAS AO ENSINO"),
                       QStringLiteral("RECEITAS DO FUNDEB"),
                       QStringLiteral("DESPESAS DO FUNDEB"),
                       QStringLiteral("CÁLCULO DO LIMITE MÍNIMO COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO"),
                       QStringLiteral("DESPESAS COM AÇÕES TÍPICAS DE MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO")};
    // montaJanela places the blocks by index: 0 and 1 under the FUNDEB expenditure grid, 2 on a
    // tab of its own, 3 and 4 on the last tab. Lines built with uma() go with one column title and
    // those built with duas() with two. The item number in a caption is not the campo: item 21 is
    // txt69.
    l.blocos = {
        {QStringLiteral("DEDUÇÕES PARA FINS DE LIMITE DO FUNDEB PARA PAGAMENTO DOS PROFISSIONAIS DO MAGISTÉRIO"),
         {QStringLiteral("VALOR")},
         {uma("21- RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DO FUNDEB", "txt69"),
          uma("22- DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DO FUNDEB", "txt70"),
          uma("23- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE DO FUNDEB (21 + 22)", "txt71"),
          uma("24- MÍNIMO DE 60% DO FUNDEB NA REMUNERAÇÃO DO MAGISTÉRIO COM ENSINO FUNDAMENTAL E MÉDIO ((18 -23) / (16) "
              "x 100) %",
              "txt72")}},
        {QStringLiteral("CONTROLE DA UTILIZAÇÃO DE RECURSOS NO EXERCÍCIO SUBSEQÜENTE"),
         {QStringLiteral("VALOR")},
         {uma("25-RECURSOS RECEBIDOS DO FUNDEB EM <EXERCÍCIO 2007  QUE NÃO FORAM UTILIZADOS", "txt73"),
          uma("26- DESPESAS CUSTEADAS COM O SALDO DO ITEM 25 ATÉ O 1º TRIMESTRE DE 2009", "txt74")}},
        {QStringLiteral("DEDUÇÕES / ADIÇÕES CONSIDERADAS PARA FINS DE LIMITE CONSTITUCIONAL"),
         {QStringLiteral("VALOR")},
         {uma("35- RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB = (17)", "txt87"),
          uma("36- DESPESAS CUSTEADAS COM A COMPLEMENTAÇÃO DO FUNDEB NO EXERCÍCIO", "txt88"),
          uma("37- RECEITA DE APLICAÇÃO FINANCEIRA DOS RECURSOS DO FUNDEB ATÉ O BIMESTRE = (55 h)", "txt89"),
          uma("38- DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DO FUNDEB", "txt90"),
          uma("39- DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DE OUTROS RECURSOS DE IMPOSTOS",
              "txt91"),
          uma("40- RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS VINCULADOS "
              "AO ENSINO",
              "txt92"),
          uma("41- CANCELAMENTO, NO EXERCÍCIO, DE RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE "
              "IMPOSTOS VINCULADOS AO ENSINO = (51 g)",
              "txt93"),
          uma("42- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DO LIMITE CONSTITUCIONAL (35 + 36 + 37 + 38 + 39 + 40 + 41)",
              "txt94"),
          uma("43- TOTAL DAS DESPESAS PARA FINS DE LIMITE (34 - 42)", "txt95"),
          uma("44- MÍNIMO DE 25% DAS RECEITAS RESULTANTES DE IMPOSTOS EM MDE5 ((43) / (8) x 100) %", "txt96")}},
        {QStringLiteral("RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS VINCULADOS AO ENSINO"),
         {QStringLiteral("Saldo até o Bimestre"), QStringLiteral("Cancelado em 2008 (g)")},
         {duas("51- RESTOS A PAGAR DE DESPESAS COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO ", 103)}},
        {QStringLiteral("FLUXO FINANCEIRO DOS RECURSOS DO FUNDEB"),
         {QStringLiteral("FUNDEB"), QStringLiteral("FUNDEF")},
         {duas("52- SALDO FINANCEIRO DO FUNDEB EM 31 DE DEZEMBRO DE 2009", 104),
          duas("53- (+) INGRESSO DE  RECURSOS DO FUNDEB ATÉ O BIMESTRE", 105),
          duas("54- (-) PAGAMENTOS EFETUADOS ATÉ O BIMESTRE", 106),
          duas("55- (+) RECEITA DE APLICAÇÃO FINANCEIRA DOS RECURSOS ATÉ O BIMESTRE", 107),
          duas("56 (=) SALDO FINANCEIRO NO EXERCÍCIO ATUAL", 108)}},
    };
    return l;
}

// Same seven grids and five blocks as the state's, over 112 campos: grids hold 1 to 72, 79 to 90
// and 101 to 106, and boxes hold 73 to 78, 91 to 100 and 107 to 112. The campo numbers differ from
// the state's, so formulas and totals cannot be carried from one layout to the other.
LayoutEducacao montaMunicipal()
{
    LayoutEducacao l;
    l.janela = QStringLiteral("frmAnexo11_mun");
    l.legenda = QStringLiteral("Anexo 11 - Demonstrativo das Receitas e Despesas com MDE");
    l.nomeGravar = QStringLiteral("cmdGravar");
    l.cinzaSoParaP = true;
    l.totalCampos = 112;
    l.catalogo = QStringLiteral("tabAnexo11MunCampos");
    // catalogoDa picks this one for the first grid alone, when the body is not a municipal
    // executive.
    l.catalogoPrimeiraForaDeP = QStringLiteral("tabAnexo11Campos_06");
    l.criacaoP = {112, true, true};
    l.criacaoOutros = {106, false, false};
    l.transportaIniciaisAte = 110;
    l.primeiroFixo = QStringLiteral("201201");
    l.sextoFixo = QStringLiteral("201206");
    l.erroTotaliza = QStringLiteral("Erro ao tentar totalizar municípios.");

    const QString receitaC = QStringLiteral("% (c)=(b/a)x100");
    l.grades << grade("GridRecEduca", "MatrizRecEduca", 1, 1, 42,
                      titulosReceita(QStringLiteral("RECEITAS RESULTANTES DE IMPOSTOS"), receitaC), Bloqueio::Sempre,
                      AposEdicao::Receita)
             << grade("GridOutraReceitas", "MatrizOutraReceitas", 2, 43, 11,
                      titulosReceita(QStringLiteral("Receitas Adicionais para Financiamento do Ensino"), receitaC),
                      Bloqueio::SoPComDescricao, AposEdicao::Receita)
             << grade("GridRceitaFundeb", "MatrizRceitaFundeb", 3, 54, 12,
                      titulosReceita(QStringLiteral("Receitas"), QStringLiteral(" % (b/a)")), Bloqueio::SoP,
                      AposEdicao::Receita)
             << grade("GridDespEduca", "MatrizDespEduca", 4, 66, 7,
                      titulosDespesa(QStringLiteral("Despesas Com Fundeb"), QStringLiteral("Dotação Atualizada(d)"),
                                     QStringLiteral("Despesa  Liq. Até o Bimestre(e)"), QStringLiteral(" %f= (d/e)x100")),
                      Bloqueio::ForaDeG, AposEdicao::DespesaConfere)
             << grade("gridrecacoes", "MatrizRecAcoes", 7, 79, 1, titulosAcoes(), Bloqueio::SoPSoFecha,
                      AposEdicao::Percentual)
             << grade("griddespacoes", "MatrizDespAcoes", 8, 80, 11,
                      titulosDespesa(QStringLiteral("Despesas Com Ações Tipicas de MDE"),
                                     QStringLiteral("Dotação Atualizada(c)"), QStringLiteral("Despesa  Liq. Até o Bimestre(d)"),
                                     QStringLiteral(" % (d/c)")),
                      Bloqueio::SoP, AposEdicao::Despesa)
             << grade("GridDespCusteada", "MatrizDespCusteada", 10, 101, 6,
                      titulosDespesa(QStringLiteral("Despesas Com Ensino Por Vinculação"),
                                     QStringLiteral("Dotação Atualizada(c)"), QStringLiteral("Despesa  Liq. Até o Bimestre(d)"),
                                     QStringLiteral(" % (d/c)")),
                      Bloqueio::SoP, AposEdicao::Despesa);
    l.grades[3].rpnp = l.grades[5].rpnp = l.grades[6].rpnp = ColunaRpnp::SextoFixo;
    l.grades[3].erroAtualizacao = QStringLiteral("Erro na Atualização.");
    l.grades[4].pinta = false;
    l.grades[4].digitavel = false;
    l.grades[4].percentual = false;

    l.caixas << caixa("txt73", 73) << caixa("txt74", 74) << caixa("txt75", 75, TipoCaixa::Calculada)
             << caixa("txt76", 76, TipoCaixa::Calculada) << caixa("txt77", 77)
             << caixa("txt78", 78, TipoCaixa::Digitada, false) << caixa("txt91", 91, TipoCaixa::Calculada);
    for (int c = 92; c <= 96; ++c) l.caixas << caixa(qPrintable(QStringLiteral("txt%1").arg(c)), c);
    // Calculated, but not all by totais: txt98, txt99 and txt100 have an entry there, while txt97
    // is written when txt107b is left.
    for (int c = 97; c <= 100; ++c)
        l.caixas << caixa(qPrintable(QStringLiteral("txt%1").arg(c)), c, TipoCaixa::Calculada);
    l.caixas << caixaA("txt107a", 107) << copiando(caixa("txt107b", 107), "txt97");
    for (int c = 108; c <= 110; ++c)
        l.caixas << caixaA(qPrintable(QStringLiteral("txt%1a").arg(c)), c)
                 << caixa(qPrintable(QStringLiteral("txt%1b").arg(c)), c);
    // txt93 takes typing here, unlike the box that plays its part in the state's layout, so
    // leaving txt111a replaces whatever was typed in it.
    l.caixas << copiando(caixaA("txt111a", 111, TipoCaixa::Digitada, false), "txt93")
             << caixa("txt111b", 111, TipoCaixa::Digitada, false)
             << naoCarregada(caixaA("txt112a", 112, TipoCaixa::Calculada))
             << naoCarregada(caixa("txt112b", 112, TipoCaixa::CalculadaDigitavel));

    l.formulas = {
        {2, {3, 4, 5, 6, -7}},
        {8, {9, 10, 11, 12, -13}},
        {14, {15, 16, 17, 18, -19}},
        {20, {21, 22, 23, 24, -25}},
        {26, {27, 28, 29, 30, -31}},
        {1, {2, 8, 14, 20, 26}},
        {33, {34, 35}},
        {32, {33, 36, 37, 38, 39, 40, 41}},
        {42, {1, 32}},
        // The revenue set aside for MDE: a quarter of the tax revenue, to four decimals.
        {79, {42}, 0.25},
        {44, {45, 46, 47}},
        {48, {49, 50}},
        {53, {43, 44, 48, 51, 52}},
        {54, {55, 56, 57, 58, 59, 60}},
        {61, {62, 63, 64}},
        {65, {62, -54}},
        {66, {67, 68}},
        {69, {70, 71}},
        {72, {66, 69}},
        {80, {81, 82}},
        {83, {84, 85}},
        {90, {80, 83, 86, 87, 88, 89}},
        {105, {101, 102, 103, 104}},
        {106, {105, 90}},
    };
    l.caixaResultadoFundeb = QStringLiteral("txt91");
    l.campoResultadoFundeb = 65;
    l.totais = {
        {QStringLiteral("txt75"), {de("txt73"), de("txt74")}},
        {QStringLiteral("txt76"), {linha(66), de("txt75", -1)}, 61},
        {QStringLiteral("txt98"), {de("txt91"), de("txt92"), de("txt93"), de("txt94"), de("txt95"), de("txt96"), de("txt97")}},
        {QStringLiteral("txt99"), {linha(80), linha(83), de("txt98", -1)}},
        {QStringLiteral("txt100"), {de("txt99")}, 42},
        {QStringLiteral("txt112a"), {de("txt108a"), de("txt109a"), de("txt110a", -1), de("txt111a")}},
        {QStringLiteral("txt112b"), {de("txt108b"), de("txt109b"), de("txt110b", -1), de("txt111b")}},
    };

    l.titulosGrades = {QStringLiteral("RECEITAS DO ENSINO"),
                       QStringLiteral("OUTRAS RECEITAS DESTINADAS AO ENSINO"),
                       QStringLiteral("RECEITAS DO FUNDEB"),
                       QStringLiteral("DESPESAS DO FUNDEB"),
                       QStringLiteral("MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO – DESPESAS CUSTEADAS COM A RECEITA "
                                      "RESULTANTE DE IMPOSTOS E RECURSOS DO FUNDEB"),
                       QStringLiteral("DESPESAS COM AÇÕES TÍPICAS DE MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO")};
    // The blocks must stay in the same order as the state's, because the window picks them by
    // index whichever layout it has.
    l.blocos = {
        {QStringLiteral("DEDUÇÕES PARA FINS DE LIMITE DO FUNDEB PARA PAGAMENTO DOS PROFISSIONAIS DO MAGISTÉRIO"),
         {QStringLiteral("VALOR")},
         {uma("16- RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DO FUNDEB", "txt73"),
          uma("17 -DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DO FUNDEB", "txt74"),
          uma("18- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE DO FUNDEB (16+ 17)", "txt75"),
          uma("19- MÍNIMO DE 60% DO FUNDEB NA REMUNERAÇÃO DO MAGISTÉRIO COM ENSINO FUNDAMENTAL E MÉDIO1 ((13-18) / (11) x "
              "100) %",
              "txt76")}},
        {QStringLiteral("CONTROLE DA UTILIZAÇÃO DE RECURSOS NO EXERCÍCIO SUBSEQÜENTE"),
         {QStringLiteral("VALOR")},
         {uma("20- RECURSOS RECEBIDOS DO FUNDEB EM 2010 QUE NÃO FORAM UTILIZADOS", "txt77"),
          uma("21-DESPESAS CUSTEADAS COM O SALDO DO ITEM 20 ATÉ O 1º TRIMESTRE DE 2011", "txt78")}},
        {QStringLiteral("DEDUÇÕES / ADIÇÕES CONSIDERADAS PARA FINS DE LIMITE CONSTITUCIONAL"),
         {QStringLiteral("VALOR")},
         {uma("30- RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB = (12)", "txt91"),
          uma("31- DESPESAS CUSTEADAS COM A COMPLEMENTAÇÃO DO FUNDEB NO EXERCÍCIO", "txt92"),
          uma("32- RECEITA DE APLICAÇÃO FINANCEIRA DOS RECURSOS DO FUNDEB ATÉ O BIMESTRE = (50 h)", "txt93"),
          uma("33- DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DO FUNDEB", "txt94"),
          uma("34- DESPESAS CUSTEADAS COM O SUPERÁVIT FINANCEIRO, DO EXERCÍCIO ANTERIOR, DE OUTROS RECURSOS DE IMPOSTOS",
              "txt95"),
          uma("35- RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS VINCULADOS "
              "AO ENSINO",
              "txt96"),
          uma("36- CANCELAMENTO, NO EXERCÍCIO, DE RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE "
              "IMPOSTOS       VINCULADOS AO ENSINO = (46 g)",
              "txt97"),
          uma("37- TOTAL DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE CONSTITUCIONAL (30 + 31 + 32 + 33 + 34 + 35 + 36)",
              "txt98"),
          uma("38- TOTAL DAS DESPESAS PARA FINS DE LIMITE ((23 + 24) - (37))", "txt99"),
          uma("39- MÍNIMO DE 25% DAS RECEITAS RESULTANTES DE IMPOSTOS EM MDE ((38) / (3) x 100) %", "txt100")}},
        {QStringLiteral("RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE FINANCEIRA DE RECURSOS DE IMPOSTOS VINCULADOS AO ENSINO"),
         {QStringLiteral("Saldo até o Bimestre"), QStringLiteral("Cancelado em 2010(g)")},
         {duas("46- RESTOS A PAGAR DE DESPESAS COM MDE", 107)}},
        {QStringLiteral("FLUXO FINANCEIRO DOS RECURSOS DO FUNDEB"),
         {QStringLiteral("FUNDEB"), QStringLiteral("FUNDEF")},
         {duas("47- SALDO FINANCEIRO EM 31 DE DEZEMBRO DE 2010", 108),
          duas("48- (+) INGRESSO DE RECURSOS ATÉ O BIMESTRE", 109),
          duas("49- (-) PAGAMENTOS EFETUADOS ATÉ O BIMESTRE", 110),
          duas("50- (+) RECEITA DE APLICAÇÃO FINANCEIRA DOS RECURSOS ATÉ O BIMESTRE", 111),
          duas("51- (=) SALDO FINANCEIRO NO EXERCÍCIO ATUAL", 112)}},
    };
    return l;
}

}  // namespace

// An unknown name is a programming error here and throws, while gradeDoCampo and caixa answer null
// and leave the case to the caller.
const GradeEducacao& LayoutEducacao::grade(const QString& nome) const
{
    for (const GradeEducacao& g : grades)
        if (g.nome == nome) return g;
    throw std::logic_error("grade desconhecida do Anexo 11");
}

// Null means that no grid holds the campo, as with one kept in a text box. The pointer must lead
// into `grades` itself, not to a copy: the window subtracts the list's start from it to get the
// grid's index.
const GradeEducacao* LayoutEducacao::gradeDoCampo(int campo) const
{
    for (const GradeEducacao& g : grades)
        if (g.contem(campo)) return &g;
    return nullptr;
}

// The pointer leads into the layout's own list and lasts as long as the layout does.
const CaixaEducacao* LayoutEducacao::caixa(const QString& nome) const
{
    for (const CaixaEducacao& c : caixas)
        if (c.nome == nome) return &c;
    return nullptr;
}

// A bimester is written as the year and two digits, so position 4 starts the bimester number. A
// layout with primeiroFixo set accepts that one code only: with 201201, 201301 does not count as a
// first bimester.
bool LayoutEducacao::primeiroBimestre(const QString& bimestre) const
{
    return primeiroFixo.isEmpty() ? bimestre.mid(4, 2) == u"01" : bimestre == primeiroFixo;
}

// For 201106, a SextoDoAno grid shows the column and a SextoFixo grid with 201006 does not. An
// empty bimester hides it in every grid of both layouts, which is what the window's constructor
// passes when it only needs the fields.
bool LayoutEducacao::rpnpVisivel(const GradeEducacao& g, const QString& bimestre) const
{
    switch (g.rpnp) {
    case ColunaRpnp::SextoFixo:
        return bimestre == sextoFixo;
    case ColunaRpnp::SextoDoAno:
        return bimestre.mid(4, 2) == u"06";
    case ColunaRpnp::Nunca:
        break;
    }
    return false;
}

QString LayoutEducacao::catalogoDa(const GradeEducacao& g, const PerfilOrgao& perfil) const
{
    // Compares addresses, not contents: the grid has to be the element of this layout's own list,
    // since a copy of the first grid would get the common catalogue.
    return &g == &grades.first() && !perfil.executivoMunicipal() ? catalogoPrimeiraForaDeP : catalogo;
}

const CriacaoBimestre& LayoutEducacao::criacao(const PerfilOrgao& perfil) const
{
    return perfil.executivoMunicipal() ? criacaoP : criacaoOutros;
}

const LayoutEducacao& LayoutEstadual()
{
    // Built on the first call and kept until the program ends, so the windows may hold a reference
    // to it. Being constant, it can be shared by several windows at once.
    static const LayoutEducacao l = montaEstadual();
    return l;
}

const LayoutEducacao& LayoutMunicipal()
{
    static const LayoutEducacao l = montaMunicipal();
    return l;
}

// Plain arithmetic on the code: 201003 gives 201002. It does not step back a year, so 201001 gives
// 201000, and text that is not a number gives an empty string.
QString BimestreAnterior(const QString& bimestre)
{
    bool ok = false;
    const qint64 n = bimestre.toLongLong(&ok);
    return ok ? QString::number(n - 1) : QString();
}

}  // namespace educacao
