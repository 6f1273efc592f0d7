/*
 * Holds the table that ties each menu key to its report file and selection text, and finds entries
 * in it by key. monta puts the table together from three helpers and a loop over the annexes whose
 * names follow one pattern. RelatoriosAnexos keeps the result for the whole run, and
 * RelatorioDaChave points into it. The selections are templates: their "%1" must still be there
 * when the caller fills in the bimester.
 */
#include "SelecaoRelatorios.h"

#include "core/CatalogoAnexos.h"

namespace {

using X = RelatorioAnexo::Extra;

// The usual selection: the bimester column of the annex's movement table.
QString bimestreDe(const char* tabela)
{
    // Joined with +, not arg(), so that "%1" survives: "tabAnexo06Movimento" gives
    // "{tabAnexo06Movimento.BimReferencia} = '%1'".
    return u'{' + QString::fromLatin1(tabela) + QStringLiteral(".BimReferencia} = '%1'");
}

// Leaves leiaute null, which marks the file as the same for every kind of body. The key goes
// through UTF-8 because keys carry accents, as in "Anexo 13 (Licitações)"; file names are plain
// ASCII.
RelatorioAnexo fixo(const char* chave, const char* arquivo, const QString& selecao, X extra = X::Nenhum)
{
    return {QString::fromUtf8(chave), QString::fromLatin1(arquivo), selecao, extra};
}

// An annex whose file the body's kind picks (the catalogue's choice).
RelatorioAnexo escolhe(const char* chave, int anexo, const QString& selecao)
{
    // Needs the annex to be in the catalogue with at least one report choice. The entry stores the
    // address of that choice, not a copy, so the catalogue's element must stay where it is for as
    // long as this table lives.
    const EscolhaPorPerfil& e = AnexoDoCatalogo(anexo)->relatorios.first();
    return {QString::fromUtf8(chave), e.padrao, selecao, X::Nenhum, &e};
}

QList<RelatorioAnexo> monta()
{
    QList<RelatorioAnexo> t;
    // Keys must match the caller's text exactly, blanks included: "Anexo 23(Geral)" has none
    // before the bracket, "Anexo 25 (Prestação de Contas)" has one. Annexes with several reports
    // take one entry each. "Anexo 13 (Contratos e Termos Aditivos)" accepts rows of either table
    // and carries "%1" twice, so both places need filling. The three reports of Anexo 28 are also
    // split by the vehicle's situacao: 1 for Aquisição, 2 for Locação, 3 for Cessão. Anexo 03 has
    // an empty selection because its Extra prepares a scratch table instead.
    t << fixo("Anexo 01 (Despesa)", "Anexo1D.rpt", bimestreDe("tabDespesaMovimento"))
      << fixo("Anexo 02", "Anexo02.rpt", bimestreDe("tabDespFuncMovimento"))
      << fixo("Anexo 03", "Anexo03.rpt", {}, X::TempAnexo03)
      << fixo("Anexo 04", "Anexo04.rpt",
              QStringLiteral("{tabAnexo04Movimento.BimReferencia} = '%1' and {tabAnexo04Movimento.campo}=1"),
              X::ParametroBimestre)
      << fixo("Anexo 05", "Anexo05.rpt", bimestreDe("tabAnexo05Movimento"), X::FormulaBimestre)
      << fixo("Anexo 06", "Anexo06.rpt", bimestreDe("tabAnexo06Movimento"))
      << fixo("Anexo 07", "Anexo07.rpt", bimestreDe("tabAnexo07Movimento"))
      << fixo("Anexo 08", "Anexo08.rpt", bimestreDe("tabAnexo08Movimento"))
      << fixo("Anexo 09", "Anexo09.rpt", bimestreDe("tabAnexo09Movimento"))
      << fixo("Anexo 10", "Anexo10.rpt", bimestreDe("tabAnexo10Movimento"))
      << escolhe("Anexo 11", 11, bimestreDe("tabAnexo11Movimento"))
      << escolhe("Anexo 12", 12, bimestreDe("tabAnexo12Movimento"))
      << fixo("Anexo 13 (Licitações)", "Anexo13b.rpt", bimestreDe("tabAnexo13Movimento"))
      << fixo("Anexo 13 (Contratos e Termos Aditivos)", "Anexo13c.rpt",
              QStringLiteral("{tabAnexo13Contratos.BimReferencia} = '%1' or {tabAnexo13Aditivos.BimReferencia}='%1'"))
      << fixo("Anexo 14 (Empenhos)", "Anexo14.rpt", bimestreDe("tabAnexo14Movimento"))
      << fixo("Anexo 14 (Pagamentos)", "Anexo14P.rpt", bimestreDe("tabAnexo14Pagamentos"))
      << fixo("Anexo 14 (Anulações)", "Anexo14A.rpt", bimestreDe("tabAnexo14Anulacoes"))
      << fixo("Anexo 14 (Anulações de Pagamentos)", "Anexo14AP.rpt", bimestreDe("tabAnexo14AnulacaoPagamento"))
      << fixo("Anexo 15", "Anexo15.rpt", bimestreDe("tabAnexo15Movimento"))
      << escolhe("Anexo 16", 16, bimestreDe("tabAnexo16Movimento"))
      << escolhe("Anexo 17", 17, bimestreDe("tabAnexo17Movimento"))
      << fixo("Anexo 18", "Anexo18.rpt", bimestreDe("tabAnexo18Movimento"))
      << fixo("Anexo 19", "Anexo19.rpt", bimestreDe("tabAnexo19Movimento"))
      << fixo("Anexo 20", "Anexo20.rpt", bimestreDe("tabAnexo20Movimento"))
      << fixo("Anexo 21 (Convênios Firmados)", "Anexo21.rpt", bimestreDe("tabAnexo21Movimento"))
      << fixo("Anexo 21 (Aditivos)", "Anexo21A.rpt", bimestreDe("tabAnexo21Aditivos"))
      << fixo("Anexo 21 (Execução)", "Anexo21E.rpt", bimestreDe("tabAnexo21Movimento"))
      << fixo("Anexo 22A", "Anexo22A.rpt", bimestreDe("tabAnexo22aTemp"))
      << fixo("Anexo 22", "Anexo22.rpt", bimestreDe("tabAnexo22bMovimento"))
      << fixo("Anexo 23", "Anexo23Obras.rpt", bimestreDe("tabAnexo23Obras"))
      << fixo("Anexo 23(Geral)", "Anexo23ObraAcomp.rpt", bimestreDe("tabAnexo23Obras"))
      << fixo("Anexo 24", "Anexo24.rpt", bimestreDe("tabAnexo24Movimento"))
      << fixo("Anexo 25 (Suprimento de Fundos)", "Anexo25.rpt", bimestreDe("tabAnexo25Movimento"))
      << fixo("Anexo 25 (Prestação de Contas)", "Anexo25P.rpt", bimestreDe("tabAnexo25PrestacaoContas"))
      << fixo("Anexo 26", "Anexo26.rpt", bimestreDe("tabAnexo26Extratos"))
      << fixo("Anexo 27", "Anexo27c.rpt", bimestreDe("tabAnexo27Movimento"))
      << fixo("Anexo 28(Aquisição)", "Anexo28Aquisicao.rpt",
              QStringLiteral("{tabAnexo28Aquisicao.bimreferencia}='%1' and {tabAnexo28Veiculo.situacao}=1"))
      << fixo("Anexo 28(Cessão)", "Anexo28Cessao.rpt",
              QStringLiteral("{tabAnexo28Cessao.bimreferencia}='%1' and {tabAnexo28Veiculo.situacao}=3"))
      << fixo("Anexo 28(Locação)", "Anexo28Locacao.rpt",
              QStringLiteral("{tabAnexo28Locacao.bimreferencia}='%1' and {tabAnexo28Veiculo.situacao}=2"));
    // Annexes 29 to 37 differ only in their number, which gives key, file and table: 29 yields
    // "Anexo 29", "Anexo29.rpt" and "tabAnexo29Movimento".
    for (int n = 29; n <= 37; ++n) {
        const QString numero = QString::number(n);
        // The selection is joined from two pieces because arg() replaces every "%1" it finds. In a
        // single text the bimester's place would receive the annex number too, giving "= '29'"
        // instead of "= '%1'".
        t << RelatorioAnexo{QStringLiteral("Anexo ") + numero, QStringLiteral("Anexo%1.rpt").arg(numero),
                            QStringLiteral("{tabAnexo%1Movimento.BimReferencia} = '").arg(numero) + QStringLiteral("%1'"),
                            X::Nenhum};
    }
    // Written out because 40 and 42 select on tables outside the loop's naming pattern. There is
    // no entry for 38 or 41, so looking up those keys gives nullptr.
    t << fixo("Anexo 39", "Anexo39.rpt", QStringLiteral("{tabAnexo39Movimento.BimReferencia}='%1'"))
      << fixo("Anexo 40", "Anexo40.rpt", QStringLiteral("{tabAnexo40ResponsavelCI.BimReferencia}='%1'"))
      << fixo("Anexo 42", "Anexo42.rpt", QStringLiteral("{tabAnexo42UnidadeGestora.BimReferencia}='%1'"));
    return t;
}

}  // namespace

const QList<RelatorioAnexo>& RelatoriosAnexos()
{
    // Built at the first call, which is also when the annex catalogue is read, and never changed
    // afterwards; references and pointers into it stay valid until the program ends.
    static const QList<RelatorioAnexo> t = monta();
    return t;
}

const RelatorioAnexo* RelatorioDaChave(const QString& chave)
{
    // Taken by reference on purpose: the address returned has to be that of the table's own entry,
    // not of a loop copy.
    for (const auto& r : RelatoriosAnexos())
        if (r.chave == chave) return &r;
    return nullptr;
}
