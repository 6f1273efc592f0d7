// The submission receipt: one figure per annex sent, summing up its data of the bimester,
// written to tabResumo and printed through resumo.rpt.
#include "GeracaoSubmissao.h"

#include "core/Conversoes.h"
#include "core/PerfilOrgao.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "core/Versao.h"
#include "platform/db/Banco.h"

#include <optional>

using plataforma::db::Valor;

namespace {
// What a rule's query gives: money (a sum or a stored amount) or a count of records.
enum class Figura { Valor, Contagem };
// When the line is written.
enum class Quando {
    Sempre,            // a Null result counts as 0 (and may choose another label)
    LinhaObrigatoria,  // the query must give a row: its absence is a failure of the receipt
    LinhaExiste,       // only when the query gives a row; a Null value stays Null
    SomaNaoNula        // only when the sum is not Null
};

struct Regra {
    int indice;           // the flag of AnexosObrigatorios
    const char* rotulo;   // the label, exactly as the court's reports read it
    const char* sql;      // "?" is the open bimester, unless `valores` gives the values
    Figura figura = Figura::Valor;
    Quando quando = Quando::Sempre;
    const char* rotuloSemDados = nullptr;  // label of a Null result, when it has its own
    QList<Valor> (*valores)(const EstadoTrabalho&) = nullptr;
    bool centavos = false;  // rounded to two decimals
};

QList<Valor> totalDoBimestre(const EstadoTrabalho& e) { return {QStringLiteral("TOT") + e.BimReferencia.mid(4, 2)}; }
// The state government's education statement keeps its total on another line.
QList<Valor> linhaAnexo11(const EstadoTrabalho& e)
{
    return {e.BimReferencia, PerfilOrgao::atual().governoDoEstado() ? 95 : 90};
}
// The personnel statement gained a line in 2009.
QList<Valor> linhaAnexo15(const EstadoTrabalho& e) { return {e.BimReferencia, e.BimReferencia.toInt() >= 200903 ? 12 : 11}; }

const Regra Regras[] = {
    {1, "Anexo 01 - Balanço Orçamentário - Receitas ",
     "SELECT COALESCE(SUM(CASE WHEN Codigo_tabReceitaCodigo NOT LIKE '9%' THEN ValorRealizadoBimestre END), 0) - "
     "COALESCE(SUM(CASE WHEN Codigo_tabReceitaCodigo LIKE '9%' THEN ValorRealizadoBimestre END), 0) "
     "FROM tabReceitaMovimento WHERE BimReferencia = ?",
     Figura::Valor, Quando::Sempre, nullptr, nullptr, true},
    {1, "Anexo 01 - Balanço Orçamentário - Despesas", "SELECT SUM(ValorLiqBimestre) FROM tabDespesaMovimento WHERE BimReferencia = ?"},
    {2, "Anexo 02- Demonstrativo Da execução das Despesas por Função/Subfunção",
     "SELECT SUM(ValorLiqBimestre) FROM tabDespFuncMovimento WHERE BimReferencia = ?"},
    {3, "Anexo 03 - Demonstr. da Receita Corrente Líquida",
     "SELECT SUM(Valor) FROM tabAnexo03Movimento WHERE Campo = '3' AND AnoMes = ?", Figura::Valor, Quando::Sempre, nullptr,
     totalDoBimestre},
    {4, "Anexo 04 - Demonstrativo das Receitas e Despesas Previdenciárias do Regime Próprio dos Servidores",
     "SELECT SUM(NoBimestre) FROM tabAnexo04Movimento WHERE BimReferencia = ? AND Campo = 1"},
    {5, "Anexo 05 - Demonstrativo do Resultado Nominal",
     "SELECT SUM(BimAtual) FROM tabAnexo05Movimento WHERE BimReferencia = ? AND Campo = 10"},
    {6, "Anexo 06 -Demonstrativo do Resultado Primário",
     "SELECT SUM(ateBimAnoAtual) FROM tabAnexo06Movimento WHERE BimReferencia = ? AND Campo = 41"},
    {7, "Anexo 07 -Demonstrativo dos Restos a Pagar por Poder e Órgão",
     "SELECT SUM(RPPPagos) FROM tabAnexo07Movimento WHERE BimReferencia = ?"},
    {8, "Anexo 08 - Demonstrativo das Receitas de Oper. de Crédito e Despesa de Capital",
     "SELECT SUM(NoBimestre) FROM tabAnexo08Movimento WHERE BimReferencia = ? AND Campo = 5"},
    {9, "Anexo 09 -Demonstrativo da Proj. Atuarial do Regime Próprio de Prev. Social",
     "SELECT SUM(ResultadoValor) FROM tabAnexo09Movimento WHERE BimReferencia = ?"},
    {10, "Anexo 10 -Demonstrativo da Receita de Alienação de Ativos e Aplic. de Recursos",
     "SELECT SUM(Saldo) FROM tabAnexo10Movimento WHERE BimReferencia = ? AND Campo = 8"},
    {11, "Anexo 11 - Demonstrativo das Despesas com Manut. e Desenv. do Ensino",
     "SELECT SUM(ateoBimestre) FROM tabAnexo11Movimento WHERE BimReferencia = ? AND Campo = ?", Figura::Valor,
     Quando::Sempre, nullptr, linhaAnexo11},
    {12, "Anexo 12 - Demonstrativo. das Despesas com Saúde - Municípios",
     "SELECT SUM(ateoBimestre) FROM tabAnexo12Movimento WHERE BimReferencia = ? AND Campo = 1"},
    {13, "Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos",
     "SELECT SUM(ValorTotalItensVencidos) FROM tabAnexo13ItensMovimento WHERE BimReferencia = ?", Figura::Valor,
     Quando::Sempre, "Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos (NI)"},
    {14, "Anexo 14 - Rel. Empenhos Executados/Anulados de Pagamento Emitidas",
     "SELECT SUM(ValorPago) FROM tabAnexo14Pagamentos WHERE BimReferencia = ?"},
    {15, "Anexo 15 - Demonstrativo da Despesa com Pessoal",
     "SELECT SUM(Ult12mes) FROM tabAnexo15Movimento WHERE BimReferencia = ? AND Campo = ?", Figura::Valor, Quando::Sempre,
     nullptr, linhaAnexo15},
    {16, "Anexo 16 - Demonstrativo da Dívida Consolidada Líquida - DCL",
     "SELECT SUM(SaldoExercAnt) FROM tabAnexo16Movimento WHERE BimReferencia = ? AND Campo = 21"},
    {17, "Anexo 17 - Demonstrativo das Garantias e Contragarantias de Valores",
     "SELECT SUM(SaldoAnterior) FROM tabAnexo17Movimento WHERE BimReferencia = ? AND Campo = 7"},
    {18, "Anexo 18 - Demonstrativo das Operações de Crédito",
     "SELECT SUM(AteQuadrimestre) FROM tabAnexo18Movimento WHERE BimReferencia = ? AND Campo = 5"},
    {19, "Anexo 19 - Demonstrativo da Disponibilidade de Caixa",
     "SELECT SUM(Saldo) FROM tabAnexo19Movimento WHERE BimReferencia = ?"},
    // A row with one part empty adds nothing: the parts are added within the row first.
    {20, "Anexo 20 - Demonstrativo dos Restos a Pagar",
     "SELECT SUM(Exercicio_AtualProc + Exercicio_Atual_NP) FROM tabAnexo20Movimento WHERE BimReferencia = ?"},
    {21, "Anexo 21 -Relação de Transferências Voluntárias de Recursos de Terceiros",
     "SELECT SUM(ValorFonte01 + ValorFonte02 + ValorFonte03) FROM tabAnexo21Movimento WHERE BimReferencia = ?",
     Figura::Valor, Quando::Sempre, "Anexo 21 -Relação de Transferências Voluntárias de Recursos de Terceiros (NI)"},
    {22, "Anexo 22A - Demonstrativo Simplificado do RREO",
     "SELECT SaldoExercicioAnteAteBim FROM tabAnexo22aMovimento WHERE BimReferencia = ?", Figura::Valor,
     Quando::LinhaObrigatoria},
    {23, "Anexo 22B - Demonstrativo Simplificado do Relatório de Gestão Fiscal (antigo Demonstrativo dos Limites)",
     "SELECT COUNT(Valor) FROM tabAnexo22bMovimento WHERE BimReferencia = ? AND Campo = 1", Figura::Contagem},
    {24, "Anexo 23 - Rel. de Obras e Serv. de Eng. em Execução e a Executar",
     "SELECT COUNT(*) FROM tabAnexo23Obras WHERE BimReferencia = ?", Figura::Contagem},
    {25, "Anexo 24 -Despesas do Poder Legislativo",
     "SELECT SUM(Despesas_Legislativo) FROM tabAnexo24Movimento WHERE BimReferencia = ?"},
    {26, "Anexo 25 - Rel. de Conc. e Prest. de Contas de Suprimento de Fundos",
     "SELECT SUM(ValorSuprimento) FROM tabAnexo25Movimento WHERE BimReferencia = ?", Figura::Valor, Quando::Sempre,
     "Anexo 25 - Rel. de Conc. e Prest. de Contas de Suprimento de Fundos "},
    {27, "Anexo 26 - Cadastro de Contas Correntes", "SELECT COUNT(*) FROM tabAnexo26Extratos WHERE BimReferencia = ?",
     Figura::Contagem},
    {28, "Anexo 27- Informações do FUNDEB",
     "SELECT COALESCE(SUM(vencimentoBase), 0) + COALESCE(SUM(TotalOutrasVantagens), 0) FROM tabAnexo27Movimento "
     "WHERE BimReferencia = ?"},
    {29, "Anexo 28 - Relação de Veículos Automotores", "SELECT COUNT(*) FROM tabAnexo28Veiculo WHERE BimReferencia = ?",
     Figura::Contagem},
    {30, "Anexo 29 - Metas Anuais",
     "SELECT valor_corrente_2006 FROM tabAnexo29Movimento WHERE BimReferencia = ? AND campo = 1", Figura::Valor,
     Quando::LinhaExiste},
    {31, "Anexo 30 - Avaliação do Cumprimento das Metas do Exercício Anterior",
     "SELECT meta_previstas FROM tabAnexo30Movimento WHERE BimReferencia = ? AND campo = 1", Figura::Valor,
     Quando::LinhaExiste},
    {32, "Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios Anteriores",
     "SELECT v2006 FROM tabAnexo31Movimento WHERE BimReferencia = ? AND campo = 1", Figura::Valor, Quando::LinhaExiste},
    {33, "Anexo 32 - Evolução do Patrimônio Liquido",
     "SELECT SUM(v2004) FROM tabAnexo32Movimento WHERE BimReferencia = ? AND campo <= 3", Figura::Valor,
     Quando::SomaNaoNula},
    {34, "Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos",
     "SELECT v2005 FROM tabAnexo33Movimento WHERE BimReferencia = ? AND campo = 1", Figura::Valor, Quando::LinhaExiste},
    {35, "Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores Públicos",
     "SELECT v2005 FROM tabAnexo34Movimento WHERE BimReferencia = ? AND campo = 20", Figura::Valor, Quando::LinhaExiste},
    {36, "Anexo 35 - Estimativa e Compensação da Renúncia de Receita",
     "SELECT SUM(v2008) FROM tabAnexo35Movimento WHERE BimReferencia = ?", Figura::Valor, Quando::SomaNaoNula},
    {37, "Anexo 36 - Margem de Expansão das Despesas Obrigatórias de Caráter Continuado",
     "SELECT valorPrevisto FROM tabAnexo36Movimento WHERE BimReferencia = ? AND campo = 10", Figura::Valor,
     Quando::LinhaExiste},
    {38, "Anexo 37 - Riscos Fiscais e Providências", "SELECT SUM(valor1) FROM tabAnexo37Movimento WHERE BimReferencia = ?",
     Figura::Valor, Quando::SomaNaoNula},
    {39, "Anexo 38 - Detalhamento da Despesa - QDD", "SELECT SUM(valor) FROM tabAnexo38Movimento WHERE BimReferencia = ?",
     Figura::Valor, Quando::SomaNaoNula},
    {40, "Anexo 39 - Despesas de Caráter Continuado Derivadas das Parcerias Público-Privadas Contratadas",
     "SELECT SUM(ano1) FROM tabAnexo39Movimento WHERE BimReferencia = ? AND idDespesa <> 0", Figura::Valor,
     Quando::SomaNaoNula},
    {41, "Anexo 40 - Situação do Controle Interno Municipal",
     "SELECT COUNT(*) FROM tabAnexo40ResponsavelCI WHERE BimReferencia = ?", Figura::Contagem},
    {43, "Anexo 42- Cadastro de Unidades Gestoras",
     "SELECT COUNT(*) FROM tabAnexo42UnidadeOrcamentaria WHERE BimReferencia = ?", Figura::Contagem},
};

// The line a rule writes, or nothing. A Null money value stays Null.
struct Linha {
    QString rotulo;
    Valor valor;
};
std::optional<Linha> aplica(const Regra& r, const EstadoTrabalho& e)
{
    const QList<Valor> valores = r.valores ? r.valores(e) : QList<Valor>{e.BimReferencia};
    auto rs = e.BancoOrgao.consulta(QString::fromUtf8(r.sql), valores);
    if (rs.eof()) {
        if (r.quando == Quando::LinhaExiste) return std::nullopt;
        // The bimester's only row of the statement is missing: reading it fails, as it must.
        (void)rs.campo(0);
    }
    const Valor& v = rs.campo(0);
    Linha l{QString::fromUtf8(r.rotulo), {}};
    if (v.ehNulo()) {
        if (r.quando == Quando::SomaNaoNula) return std::nullopt;
        if (r.quando == Quando::LinhaExiste) return l;
        if (r.rotuloSemDados) l.rotulo = QString::fromUtf8(r.rotuloSemDados);
        l.valor = Moeda();
        return l;
    }
    Moeda m = r.figura == Figura::Contagem ? Moeda::deDezMilesimos(v.paraInteiro() * Moeda::Escala) : v.paraMoeda();
    if (r.centavos) m = m.arredondado(2);
    l.valor = m;
    return l;
}
}  // namespace

void GeracaoSubmissao::GeraResumo()
{
    const auto& e = estado();
    painel_.status(QStringLiteral("Gerando relatório das informações..."));
    auto& rpt = painel_.relatorio();
    try {
        e.BancoOrgao.executa(QStringLiteral("DELETE FROM tabResumo"));
        const PerfilOrgao perfil = PerfilOrgao::atual();
        for (const Regra& r : Regras) {
            if (!perfil.devido(r.indice)) continue;
            if (const auto linha = aplica(r, e))
                e.BancoOrgao.executa(QStringLiteral("INSERT INTO tabResumo (BimReferencia, Anexo, Valor1) VALUES (?, ?, ?)"),
                                     {e.BimReferencia, linha->rotulo, linha->valor});
        }
        const QString bimestre = MesAno(e.BimReferencia);
        const QString revisao = VersaoPrograma().section(u'.', 2, 2);
        rpt.arquivoRelatorio(CaminhoPrograma(e.PastaDados + QStringLiteral("resumo.rpt")));
        rpt.formulaSelecao(QStringLiteral("{tabResumo.BimReferencia} = '") + e.BimReferencia + u'\'');
        rpt.campoParametro(0, QStringLiteral("pOrgao;") + e.NomeOrgao + QStringLiteral(";True"));
        rpt.campoParametro(1, QStringLiteral("pBim;") + bimestre.left(2) + u'/' + bimestre.mid(2) + QStringLiteral(";True"));
        rpt.campoParametro(2, QStringLiteral("pVersion;") + QStringLiteral("%1").arg(revisao.toInt(), 3, 10, QLatin1Char('0')) +
                                  QStringLiteral(";True"));
        rpt.destino(plataforma::relatorio::ControleRelatorio::Impressora);
        rpt.copias(2);
        rpt.executa(1);
        rpt.aposExecucao();
    } catch (const std::exception& ex) {
        rpt.aposExecucao();
        MensagemErro(QStringLiteral("Erro ao Gerar Resumo"), ex);
    }
}
