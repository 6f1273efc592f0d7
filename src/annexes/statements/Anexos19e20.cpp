// What tells Anexo 19 and Anexo 20 apart: their columns, the computed net column, the required
// cells of GridNVinc, the headings of the totals tab and the numbering of the pension-regime line.
#include "CaixaPorDestinacao.h"
#include "platform/ui/Controles.h"

#include <QGridLayout>
#include <QLabel>

namespace {
// The exercise the program is built for: Anexo 20's year captions name it and the year before.
constexpr int ExercicioCaixa = 2012;

// A heading of the totals tab: bold, centred, wrapped, in a frame as the boxes below it.
QLabel* cabecalhoCaixa(const QString& texto, QWidget* pai, const char* nome = nullptr)
{
    // The frame is what sets a heading apart from the plain captions that montaTotais puts in
    // column 0.
    QLabel* l = plataforma::ui::criaLegenda(pai, texto, true, Qt::AlignCenter);
    // Only a heading given a name can be looked up later; in this code those are the four year
    // captions of Anexo 20.
    if (nome) l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::Box);
    return l;
}

// The order of the amounts matters: they become grid columns 3 to 5, columns 1 to 3 of the totals
// tab and the order of the SQL columns. Because the net is computed as first minus second and put
// in the last, gross, obligations and saldo must keep these places.
CaixaPorDestinacao::Definicao definicao19()
{
    CaixaPorDestinacao::Definicao d;
    d.nome = QStringLiteral("frmAnexo19");
    d.titulo = QStringLiteral("Anexo 19 - Demonstrativo da Disponibilidade de Caixa");
    d.tabela = QStringLiteral("tabAnexo19Movimento");
    d.tituloDescricao = QStringLiteral("Destinação de Recursos");
    // The two numbers are the widths in GridVinc and GridNVinc, so only the gross column differs
    // between the two grids, 1500 against 2000 twips.
    d.valores = {{QStringLiteral("Disp. Bruta(a)"), QStringLiteral("ValorDisponibilidade"), 1500, 2000},
                 {QStringLiteral("Obrigações Financeiras. (b)"), QStringLiteral("ObrigacoesFinanceiras"), 1500, 1500},
                 {QStringLiteral("Disp. Liquida(a - b)"), QStringLiteral("saldo"), 1500, 1500}};
    d.liquidaCalculada = true;
    // Columns 2 to 4 are the description, the gross amount and the obligations. Column 5 is the
    // computed net, so it is not asked for.
    d.ultimaObrigatoria = 4;
    // With the pension-regime line holding the bimester's largest ID, say 7, the number is read
    // while that line still exists and the new line gets 8.
    d.numeroAntesDeExcluir = true;
    d.contextoAjuda = 10019;
    d.nomeExcluirVinc = QStringLiteral("cmdExcluir");
    d.legenda = QStringLiteral("LRF, art. 55, inciso III, alínea \"a\" - Anexo 19");
    d.linhasTotais = {QStringLiteral("TOTAL DE RECURSOS  VINCULADOS(I)"), QStringLiteral("TOTAL DE RECURSOS NÂO  VINCULADOS(II)"),
                      QStringLiteral("TOTAL(III = I + II)"), QStringLiteral("REGIME PRÓPIO DE PREVIDÊNCIA DOS SERVIDORES")};
    // The result is the number of heading rows, which montaTotais uses as the row of the first
    // total. Returning 1 puts the totals in rows 1 to 4.
    d.cabecalhos = [](QGridLayout* g, QWidget* pai) {
        const char* const titulos[] = {"DESTINAÇÃO DE RECURSOS", "DISPONIBILIDADE BRUTA(a)", "OBRIGAÇÕES FINANCEIRAS(b)",
                                       "DISPONIBILIDADE LIQUIDA DE CAIXA (c = a - b)"};
        // Four headings are the caption column plus three amounts, so a change in d.valores needs
        // a matching change here.
        for (int c = 0; c < 4; ++c) g->addWidget(cabecalhoCaixa(QString::fromUtf8(titulos[c]), pai), 0, c);
        return 1;
    };
    return d;
}

// Six amounts fill grid columns 3 to 8. No legend is set, so montaJanela leaves out the whole line
// above the tabs, "em R$" included.
CaixaPorDestinacao::Definicao definicao20()
{
    CaixaPorDestinacao::Definicao d;
    d.nome = QStringLiteral("frmAnexo20");
    d.titulo = QStringLiteral("Anexo 20 - Demonstrativo dos Restos a Pagar");
    d.tabela = QStringLiteral("tabAnexo20Movimento");
    d.tituloDescricao = QStringLiteral("Detinação de Recursos");
    // The two unprocessed columns stand crosswise to their names: what the grid heads as the
    // previous exercise is Exercicio_Atual_NP, as every other reader of the table takes it.
    d.valores = {{QStringLiteral("Liq e não pagos Exercício anterior"), QStringLiteral("Exercicios_AnterioresProc"), 2000, 2000},
                 {QStringLiteral("Liq e não pagos Exercício atual"), QStringLiteral("Exercicio_AtualProc"), 1500, 1500},
                 {QStringLiteral("Empenhados e não Liq. Exerc. anterior"), QStringLiteral("Exercicio_Atual_NP"), 1500, 1500},
                 {QStringLiteral("Empenhados e não Liq. Exerc. atual"), QStringLiteral("Exercicio_Anterior_NP"), 1500, 1500},
                 {QStringLiteral("Disponibilidade de Caixa"), QStringLiteral("disponibilidade"), 1500, 1500},
                 {QStringLiteral("Empenhados e não Liq. cancelados"), QStringLiteral("empenho_cancelado"), 1500, 1500}};
    // With no computed column, all six boxes of the pension-regime line are typed and no grid cell
    // is derived from others.
    d.liquidaCalculada = false;
    // Columns 2 to 7 are the description and the first five amounts; column 8, empenho_cancelado,
    // may stay blank.
    d.ultimaObrigatoria = 7;
    // The old line is gone when the number is read: if it held 7 and the largest other ID is 6,
    // the new line gets 7 again.
    d.numeroAntesDeExcluir = false;
    d.contextoAjuda = 10020;
    d.nomeExcluirVinc = QStringLiteral("CmdExcluir");
    d.caixasEmGrupos = true;
    d.linhasTotais = {QStringLiteral("TOTAL DE RECURSOS  VINCULADOS(I)"), QStringLiteral("TOTAL DE RECURSOS NÃO VINCULADOS(II)"),
                      QStringLiteral("TOTAL(III = I + II)"), QStringLiteral("REGIME PRÓPIO DE REVIDÊNCIA DOS SERVIDORES")};
    // The headings nest in three rows. Columns 0, 5 and 6 each span all three, while columns 1 to
    // 4 share a title in row 0, split into two pairs in row 1 and into years in row 2.
    d.cabecalhos = [](QGridLayout* g, QWidget* pai) {
        // With the constant at 2012 the captions read 2011 and 2012, whatever bimester is open.
        const QString anterior = QString::number(ExercicioCaixa - 1), atual = QString::number(ExercicioCaixa);
        g->addWidget(cabecalhoCaixa(QStringLiteral("RESTOS A PAGAR"), pai), 0, 1, 1, 4);
        g->addWidget(cabecalhoCaixa(QStringLiteral("DISPONIBILIDADE DE CAIXA LÍQUIDA (ANTES DA INSCRIÇÃO EM RESTOS A "
                                                   "PAGAR NÃO PROCESSADOS DO EXERCÍCIO)"),
                                    pai),
                     0, 5, 3, 1);
        g->addWidget(cabecalhoCaixa(QStringLiteral("EMPENHOS NÃO LIQUIDADOS CANCELADOS (NÃO INSCRITOS POR INSUFICIÊNCIA "
                                                   "FINANCEIRA)"),
                                    pai),
                     0, 6, 3, 1);
        g->addWidget(cabecalhoCaixa(QStringLiteral("DESTINAÇÃO DE RECURSOS"), pai), 0, 0, 3, 1);
        g->addWidget(cabecalhoCaixa(QStringLiteral("Liquidados e Não Pagos"), pai), 1, 1, 1, 2);
        g->addWidget(cabecalhoCaixa(QStringLiteral("Empenhados e Não Pagos"), pai), 1, 3, 1, 2);
        g->addWidget(cabecalhoCaixa(anterior, pai, "Label1(5)"), 2, 1);
        g->addWidget(cabecalhoCaixa(atual, pai, "Label1(8)"), 2, 2);
        g->addWidget(cabecalhoCaixa(anterior, pai, "Label1(9)"), 2, 3);
        g->addWidget(cabecalhoCaixa(atual, pai, "Label1(7)"), 2, 4);
        // Must equal the row span of the tall headings, or the first line of totals would land on
        // top of them.
        return 3;
    };
    return d;
}
}  // namespace

// The definition is complete before the base constructor runs, which builds and loads the whole
// window from it.
frmAnexo19::frmAnexo19(QWidget* pai) : CaixaPorDestinacao(pai, definicao19()) {}

frmAnexo20::frmAnexo20(QWidget* pai) : CaixaPorDestinacao(pai, definicao20()) {}
