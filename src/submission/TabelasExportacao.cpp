/*
 * Supplies the table, column and month names that decide what goes into a submission. The four
 * list functions each build a static list on their first call and return that same constant list
 * by reference afterwards, so callers must not expect later changes to show. One list is derived
 * from the annex catalogue and the others are written out here, which means a new movement table
 * in the catalogue does not reach the emptying list by itself. The month function keeps no state
 * and works only from its two arguments.
 */
#include "TabelasExportacao.h"

namespace {
// Pads the number to two digits, so 3 gives tabAnexo03Movimento and 15 gives tabAnexo15Movimento.
QString tabelaMovimento(int numero) { return QStringLiteral("tabAnexo%1Movimento").arg(numero, 2, 10, QLatin1Char('0')); }
}  // namespace

const QList<CopiaAnexo>& CopiasPorAnexo()
{
    static const QList<CopiaAnexo> copias = [] {
        QList<CopiaAnexo> c;
        // Catalogue order is kept, and an annex without movement tables gets no entry, so a
        // position in this list is not a flag; use indice for that.
        for (const AnexoCatalogo& a : CatalogoAnexos())
            if (!a.movimento.isEmpty()) c << CopiaAnexo{a.indice, a.numeroLista, a.movimento};
        return c;
    }();
    return copias;
}

const QStringList& ColunasChave()
{
    static const QStringList colunas = {
        QStringLiteral("Codigo_tabOrgaos"), QStringLiteral("VersaoAtualAplicativo"), QStringLiteral("RevisaoAtual"),
        QStringLiteral("CGC"),              QStringLiteral("Logradouro"),            QStringLiteral("Complemento"),
        QStringLiteral("CEP"),              QStringLiteral("Bairro"),                QStringLiteral("Cidade"),
        QStringLiteral("UF"),               QStringLiteral("Email"),                 QStringLiteral("Telefone"),
        QStringLiteral("backup"),           QStringLiteral("bimreferencia")};
    return colunas;
}

const QStringList& TabelasResponsaveis()
{
    static const QStringList tabelas = {QStringLiteral("tabResponsavelInformacao"),
                                        QStringLiteral("tabResponsavelPreenchimento"),
                                        QStringLiteral("tabResponsavelContabilidade")};
    return tabelas;
}

const QStringList& TabelasExportacao()
{
    static const QStringList tabelas = [] {
        QStringList t = {"tabChave",  "tabReceitaMovimento", "tabDespesaMovimento", "tabDespFuncMovimento",
                         "tabFonte",  "tabInstitucional",    "tabProjeto",          "tabPrograma"};
        // The loops cover only runs of annexes with a single table of the regular name; annexes
        // with several tables or other names are spelled out between them.
        for (int n = 3; n <= 12; ++n) t << tabelaMovimento(n);
        t << "tabAnexo13Movimento" << "tabAnexo13ItensMovimento" << "tabAnexo13Aditivos" << "tabAnexo13Contratos"
          << "tabAnexo14Pagamentos" << "tabAnexo14Anulacoes" << "tabAnexo14Movimento" << "tabAnexo14AnulacaoPagamento";
        for (int n = 15; n <= 20; ++n) t << tabelaMovimento(n);
        t << "tabAnexo21Aditivos" << "tabAnexo21Movimento" << "tabAnexo21Execucao" << "tabAnexo22aMovimento"
          << "tabAnexo22bMovimento" << "tabAnexo23Obras" << "tabAnexo23Acompanhamentos" << "tabAnexo23Aditivos"
          << "tabAnexo23Contratadas" << "tabAnexo23Fotos" << "tabAnexo24Movimento" << "tabAnexo25Movimento"
          << "tabAnexo25PrestacaoContas";
        // Taken from the shared list, so a table added there is both copied and emptied.
        t << TabelasResponsaveis();
        t << "tabAnexo26Extratos" << "tabAnexo27Movimento" << "tabAnexo27Pessoal" << "tabAnexo27Cargo"
          << "tabAnexo27Lotacao" << "tabAnexo27NivelFuncional" << "tabAnexo28Aquisicao" << "tabAnexo28Locacao"
          << "tabAnexo28Cessao" << "tabAnexo28Veiculo" << "tabAnexo29Movimento";
        for (int n = 30; n <= 33; ++n) t << tabelaMovimento(n);
        t << "tabAnexo34Movimento" << "tabAnexo34MovimentoProjecao";
        for (int n = 35; n <= 38; ++n) t << tabelaMovimento(n);
        t << "tabAnexo39Movimento" << "tabAnexo40ConsideracaoCI" << "tabAnexo40LeiCriacaoCI" << "tabAnexo40ResponsavelCI"
          << "tabAnexo42ResponsavelGestor" << "tabAnexo42UnidadeGestora" << "tabAnexo42UnidadeOrcamentaria";
        return t;
    }();
    return tabelas;
}

QStringList MesesAnexo03(const QString& tipoMenu, const QString& bimReferencia)
{
    // Letters are compared as they stand: only the upper-case kinds send Anexo 03.
    const bool aOuF = tipoMenu == u"A" || tipoMenu == u"F";
    const bool c = tipoMenu == u"C";
    if (!aOuF && !c) return {};
    // Kept as text with its leading zero, because it is compared with "01" and "03" and later
    // appended to TOT and PA.
    const QString bimestre = bimReferencia.mid(4, 2);
    // Two bimesters send a fixed list of months of earlier exercises, whatever the open year.
    if (aOuF && bimestre == u"01")
        return {"022011", "012011", "122010", "112010", "102010", "092010", "082010",
                "072010", "062010", "052010", "042010", "032010", "TOT03",  "PA03"};
    // The fixed list depends on kind and bimester together: C in bimester 01, or A and F in 03, go
    // on to the computed months below.
    if (c && bimestre == u"03")
        return {"062011", "052011", "042011", "032011", "022011", "012011", "122010",
                "112010", "102010", "092010", "082010", "072010", "TOT03",  "PA03"};
    const int b = bimestre.toInt();
    const QString ano = bimReferencia.left(4);
    // Month comes before year here, the reverse of bimReferencia: 201102 gives b = 2, hence
    // 032011, 042011, TOT02 and PA02.
    const auto mes = [&](int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) + ano; };
    return {mes(2 * b - 1), mes(2 * b), QStringLiteral("TOT") + bimestre, QStringLiteral("PA") + bimestre};
}
