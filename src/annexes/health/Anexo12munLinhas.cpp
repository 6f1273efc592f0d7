/*
 * Holds the fixed content of the semester form: its 44 lines with their tab and computed boxes,
 * the headings and title of each of the five tabs, and the spelling of the box names. Linhas and
 * CabecalhoAba build their tables on the first call and then return references to the same
 * constant objects, so callers share them. Lines count from 1 and tabs from 0, and the numbers
 * used by the tables, the computed-box cases and the name rule have to agree.
 */
#include "Anexo12munLinhas.h"

#include <array>

namespace saude::semestre {

namespace {
// The bits 1, 2 and 4 together make 7; the percentage bit, 8, is left out because monta adds it
// separately.
constexpr int Totais = int(Coluna::I) | int(Coluna::A) | int(Coluna::B);

QList<Linha> monta()
{
    struct Def {
        int aba;
        const char* legenda;
    };
    // Captions as the form shows them, spelling and blanks included.
    static const Def defs[44] = {
        {0, "RECEITA DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS(I)"},
        {0, "Impostos"},
        {0, "Multas, Juros de Mora,Atualização Monetária e Dívida Ativa dos Impostos"},
        {0, "Receita de Tranferências Constitucionais Legais"},
        {0, "Da União"},
        {0, "Do Estado"},
        {0, "TRANSFERÊNCIA DE RECURSOS DO SISTEMA ÚNICO DE SAÚDE - SUS (II)"},
        {0, "Da União para o Município"},
        {0, "Do Estado  Para o Município"},
        {0, "Demais Municípios para o Município"},
        {0, "Outras Receitas do SUS"},
        {0, "RECEITAS DE OPERAÇÕES DE CRÉDITO VINCULADOS À SAÚDE(III)"},
        {0, "OUTRAS RECEITAS ORÇAMENTÁRIAS"},
        {0, "(-)DEDUÇÃO PARA O FUNDEB"},
        {1, "DESPESAS CORRENTES"},
        {1, "Pessoal e Encargos Sociais"},
        {1, "Juros e Encargos da Dívida"},
        {1, "Outras Despesas Correntes"},
        {1, "DESPESAS DE CAPITAL"},
        {1, "Investimentos"},
        {1, "Inversões Financeiras"},
        {1, "Amortização da Dívida "},
        {2, "DESPESAS COM SAÚDE"},
        {2, "(-)DESPESAS COM INATIVOS E PENSIONISTAS"},
        {2, "(-)DESPESAS CUSTEADAS COM OUTROS RECURSOS DESTINADOS A SAÚDE"},
        {2, "Recursos de Transferência do Sistema Único da Saúde - SUS"},
        {2, "Recursos de Operações de Crédito"},
        {2, "Outros Recursos"},
        {2, "(-)RP INSCRITOS NO EXERCICIO SEM DISPONIBILIDADE FINANCEIRA VINCULADA  DE RECURSOS PRÓPRIOS"},
        {2, "RP DE DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"},
        {3, "Atenção Básica"},
        {3, "Assistência Hospitalar e Ambulatorial"},
        {3, "Suporte Profilático e Terapêutico"},
        {3, "Vigilância Sanitária"},
        {3, "Vigilância Epidemiológica"},
        {3, "Alimentação e Nutrição"},
        {3, "Outras Subfunções"},
        {4, "DESPESAS COM SAÚDE"},
        {4, "(-)DESPESAS COM INATIVOS E PENSIONISTAS"},
        {4, "(-)DESPESAS CUSTEADAS COM OUTROS  RECURSOS DESTINADOS A SAÚDE"},
        {4, "Recursos de trnsferência do Sistema Único da Saúde - SUS"},
        {4, "Recursos de Operações de Crédito"},
        {4, "Outros Recursos"},
        {4, "(-)RP INSCRITOS NO EXERCÍCO  SEM DISPONIBILIDADE FINANCEIRA VINCULADA  DE RECURSOS PRÓPIOS"},
    };
    QList<Linha> r;
    for (int n = 1; n <= 44; ++n) {
        Linha l{n, defs[n - 1].aba, QString::fromUtf8(defs[n - 1].legenda), 0};
        switch (n) {
        case 1: case 4: case 7: case 15: case 19: case 23: case 25: case 40:
            l.calculadas = Totais;
            break;
        case 38:
            l.calculadas = int(Coluna::B);
            break;
        default:
            break;
        }
        // Box c of line 30 is a money value typed by the user, not a percentage.
        if (n != 30) l.calculadas |= int(Coluna::C);
        r.append(l);
    }
    return r;
}
}  // namespace

const QList<Linha>& Linhas()
{
    // Built once, on first use; the reference stays valid until the program ends.
    static const QList<Linha> linhas = monta();
    return linhas;
}

const Cabecalho& CabecalhoAba(int aba)
{
    // The values fill Cabecalho by position: line, initial, updated, realised, its letter,
    // percentage. Reordering the members of the struct would put headings over the wrong columns.
    // A list with two strings keeps the heading and its letter or formula apart.
    static const std::array<Cabecalho, 5> cabecalhos{{
        {{QStringLiteral("RECEITA")}, {QStringLiteral("PREVISÃO  INICIAL")},
         {QStringLiteral("PREVISÃO ATUALIZADA"), QStringLiteral("(a)")}, QStringLiteral("RECEITAS REALIZADAS"),
         QStringLiteral("(b)"), {QStringLiteral("%"), QStringLiteral("(b / a)")}},
        {{QStringLiteral("DESPESAS COM SAÚDE"), QStringLiteral("(Por Grupo de Natureza de Despesa)")},
         {QStringLiteral("DOTAÇÃO INICIAL")}, {QStringLiteral("DOTAÇÃO ATUALIZADA"), QStringLiteral("(c)")},
         QStringLiteral("DESPESAS LIQUIDADAS"), QStringLiteral("(d)"), {QStringLiteral("%"), QStringLiteral("(d / c)")}},
        {{QStringLiteral("DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE")}, {QStringLiteral("DOTAÇÃO INICIAL")},
         {QStringLiteral("DOTAÇÃO ATUALIZADA")}, QStringLiteral("DEPSESAS LIQUIDADAS"), QStringLiteral("(e)"),
         {QStringLiteral("%"), QStringLiteral("(e/desp. saúde)")}},
        {{QStringLiteral("DESPESAS COM SAÚDE"), QStringLiteral("(Por Subfunção)")}, {QStringLiteral("DOTAÇÃO INICIAL")},
         {QStringLiteral("DOTAÇÃO ATUALIZADA")}, QStringLiteral("DEPSESAS LIQUIDADAS"), QStringLiteral("(i)"),
         {QStringLiteral("%"), QStringLiteral("(i / total i)")}},
        {{QStringLiteral("DESPESAS COM SAÚDE"), QStringLiteral("(Por Subfunção)")}, {QStringLiteral("DOTAÇÃO INICIAL")},
         {QStringLiteral("DOTAÇÃO ATUALIZADA")}, QStringLiteral("DEPSESAS LIQUIDADAS"), QStringLiteral("(e)"),
         {QStringLiteral("%"), QStringLiteral("(e/desp. saúde)")}},
    }};
    // at() throws std::out_of_range for a tab above 4, and for a negative one too, since the cast
    // turns it into a huge index.
    return cabecalhos.at(size_t(aba));
}

QString TituloAba(int aba)
{
    static const std::array<const char*, 5> titulos{
        "Receitas", "Despesas com Saúde (por Natureza)", "Despesas Próprias com  Ações e Serviços Públicos de  Saúde",
        "Despesas com Saúde (por Subfunção)", "Evolução do Percentual da Despesa com Saúde"};
    // The titles are UTF-8 bytes, so fromUtf8 is needed to keep their accents; the same range
    // check applies as in CabecalhoAba.
    return QString::fromUtf8(titulos.at(size_t(aba)));
}

QString NomeCaixa(int linha, QChar coluna)
{
    // A few boxes of the form were drawn with a capital T.
    const bool maiuscula = (coluna == u'a' && (linha == 8 || linha == 9 || linha == 10 || linha == 12 || linha == 33)) ||
                           (coluna == u'b' && linha >= 8 && linha <= 12) || (coluna == u'c' && linha >= 8 && linha <= 12);
    return (maiuscula ? QStringLiteral("Txt") : QStringLiteral("txt")) + QString::number(linha) + coluna;
}

}  // namespace saude::semestre
