#include "TabelasExportacao.h"

namespace {
using L = LinhasCopiadas;

// An annex whose only table is its movement table "tabAnexoNNMovimento".
QString tabelaMovimento(int numero) { return QStringLiteral("tabAnexo%1Movimento").arg(numero, 2, 10, QLatin1Char('0')); }

CopiaAnexo movimento(int indice, int numero) { return {indice, numero, {{tabelaMovimento(numero)}}}; }

QList<CopiaAnexo> montaCopias()
{
    QList<CopiaAnexo> c;
    c << CopiaAnexo{1, 1, {{"tabReceitaMovimento"}, {"tabFonte"}, {"tabInstitucional"}, {"tabProjeto"}, {"tabPrograma"},
                           {"tabDespesaMovimento"}}};
    c << CopiaAnexo{2, 2, {{"tabDespFuncMovimento"}}};
    c << CopiaAnexo{3, 3, {{"tabAnexo03Movimento", L::MesesAnexo03}}};
    for (int n = 4; n <= 12; ++n) c << movimento(n, n);
    c << CopiaAnexo{13, 13, {{"tabAnexo13Aditivos"}, {"tabAnexo13ItensMovimento"}, {"tabAnexo13Movimento"}, {"tabAnexo13Contratos"}}};
    c << CopiaAnexo{14, 14, {{"tabAnexo14Anulacoes"}, {"tabAnexo14Pagamentos"}, {"tabAnexo14Movimento"},
                             {"tabAnexo14AnulacaoPagamento"}}};
    for (int n = 15; n <= 20; ++n) c << movimento(n, n);
    c << CopiaAnexo{21, 21, {{"tabAnexo21Aditivos"}, {"tabAnexo21Movimento"}, {"tabAnexo21Execucao"}}};
    c << CopiaAnexo{22, 22, {{"tabAnexo22aMovimento"}}};
    c << CopiaAnexo{23, 22, {{"tabAnexo22bMovimento"}}};
    c << CopiaAnexo{24, 23, {{"tabAnexo23Obras"}, {"tabAnexo23Contratadas"}, {"tabAnexo23Acompanhamentos"},
                             {"tabAnexo23Aditivos"}, {"tabAnexo23Fotos"}}};
    c << movimento(25, 24);
    c << CopiaAnexo{26, 25, {{"tabAnexo25PrestacaoContas"}, {"tabAnexo25Movimento"}}};
    c << CopiaAnexo{27, 26, {{"tabAnexo26Extratos"}}};
    c << CopiaAnexo{28, 27, {{"tabAnexo27Movimento"}, {"tabAnexo27Cargo"}, {"tabAnexo27Lotacao"},
                             {"tabAnexo27NivelFuncional"}, {"tabAnexo27Pessoal"}}};
    c << CopiaAnexo{29, 28, {{"tabAnexo28Aquisicao"}, {"tabAnexo28Locacao"}, {"tabAnexo28Cessao"}, {"tabAnexo28Veiculo"}}};
    for (int n = 29; n <= 33; ++n) c << movimento(n + 1, n);
    c << CopiaAnexo{35, 34, {{"tabAnexo34Movimento"}, {"tabAnexo34MovimentoProjecao"}}};
    for (int n = 35; n <= 39; ++n) c << movimento(n + 1, n);
    // Anexo 40 sends its law of creation whole, every bimester's rows; its figure is the count
    // of the persons in charge alone. Anexo 42 likewise counts only its managers.
    c << CopiaAnexo{41, 40, {{"tabAnexo40ConsideracaoCI", L::DoBimestre, false}, {"tabAnexo40LeiCriacaoCI", L::Todas, false},
                             {"tabAnexo40ResponsavelCI"}}};
    c << CopiaAnexo{43, 42, {{"tabAnexo42UnidadeGestora", L::DoBimestre, false},
                             {"tabAnexo42UnidadeOrcamentaria", L::DoBimestre, false}, {"tabAnexo42ResponsavelGestor"}}};
    return c;
}
}  // namespace

const QList<CopiaAnexo>& CopiasPorAnexo()
{
    static const QList<CopiaAnexo> copias = montaCopias();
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
        for (int n = 3; n <= 12; ++n) t << tabelaMovimento(n);
        t << "tabAnexo13Movimento" << "tabAnexo13ItensMovimento" << "tabAnexo13Aditivos" << "tabAnexo13Contratos"
          << "tabAnexo14Pagamentos" << "tabAnexo14Anulacoes" << "tabAnexo14Movimento" << "tabAnexo14AnulacaoPagamento";
        for (int n = 15; n <= 20; ++n) t << tabelaMovimento(n);
        t << "tabAnexo21Aditivos" << "tabAnexo21Movimento" << "tabAnexo21Execucao" << "tabAnexo22aMovimento"
          << "tabAnexo22bMovimento" << "tabAnexo23Obras" << "tabAnexo23Acompanhamentos" << "tabAnexo23Aditivos"
          << "tabAnexo23Contratadas" << "tabAnexo23Fotos" << "tabAnexo24Movimento" << "tabAnexo25Movimento"
          << "tabAnexo25PrestacaoContas";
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
    const QString bimestre = bimReferencia.mid(4, 2);
    // Two bimesters send a fixed list of months of earlier exercises, whatever the open year.
    if (aOuF && bimestre == u"01")
        return {"022011", "012011", "122010", "112010", "102010", "092010", "082010",
                "072010", "062010", "052010", "042010", "032010", "TOT03",  "PA03"};
    if (c && bimestre == u"03")
        return {"062011", "052011", "042011", "032011", "022011", "012011", "122010",
                "112010", "102010", "092010", "082010", "072010", "TOT03",  "PA03"};
    const int b = bimestre.toInt();
    const QString ano = bimReferencia.left(4);
    const auto mes = [&](int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) + ano; };
    return {mes(2 * b - 1), mes(2 * b), QStringLiteral("TOT") + bimestre, QStringLiteral("PA") + bimestre};
}
