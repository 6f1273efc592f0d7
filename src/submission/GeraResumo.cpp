// The submission receipt: one figure per annex sent, summing up its data of the bimester,
// written to tabResumo and shown through resumo.rpt in the report preview (print, PDF).
#include "GeracaoSubmissao.h"

#include "core/Conversoes.h"
#include "core/PerfilOrgao.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "core/Versao.h"
#include "platform/db/Banco.h"
#include "platform/db/LinhaConsulta.h"
#include "platform/db/Recordset.h"

#include <cstdint>
#include <optional>

using plataforma::db::Valor;

namespace {
// What a rule's query gives: the money terms of a sum, one stored amount, or a count.
enum class Figura { Soma, Valor, Contagem };
// When the line is written.
enum class Quando {
    Sempre,            // a Null result counts as 0 (and may choose another label)
    LinhaExiste,       // only when the query gives a row; a Null value stays Null
    SomaNaoNula        // only when the sum is not Null
};

// A query of Figura::Soma gives the terms of the figure, one per row (Null terms add
// nothing, no term at all is a Null figure): the receipt adds them itself, exactly, so a
// thousand of the largest amounts a file can carry never overflow the database's integers.
struct Regra {
    int indice;           // the flag of AnexosObrigatorios
    const char* rotulo;   // the label, exactly as the court's reports read it
    const char* sql;      // "?" is the open bimester, unless `valores` gives the values
    Figura figura = Figura::Soma;
    Quando quando = Quando::Sempre;
    const char* rotuloSemDados = nullptr;  // label of a Null result, when it has its own
    QList<Valor> (*valores)(const EstadoTrabalho&) = nullptr;
    bool centavos = false;  // rounded to two decimals
};

QList<Valor> totalDoBimestre(const EstadoTrabalho& e) { return {QStringLiteral("TOT") + e.BimReferencia.mid(4, 2)}; }
// Two columns of the same rows: the bimester once for each.
QList<Valor> bimestreDuasVezes(const EstadoTrabalho& e) { return {e.BimReferencia, e.BimReferencia}; }
// The state government's education statement keeps its total on another line.
QList<Valor> linhaAnexo11(const EstadoTrabalho& e)
{
    return {e.BimReferencia, PerfilOrgao::atual().governoDoEstado() ? 95 : 90};
}
// The personnel statement gained a line in 2009.
QList<Valor> linhaAnexo15(const EstadoTrabalho& e) { return {e.BimReferencia, e.BimReferencia.toInt() >= 200903 ? 12 : 11}; }

const Regra Regras[] = {
    {1, "Anexo 01 - Balanço Orçamentário - Receitas ",
     // The deductions (codes "9...") subtract.
     "SELECT CASE WHEN Codigo_tabReceitaCodigo LIKE '9%' THEN -ValorRealizadoBimestre ELSE ValorRealizadoBimestre END "
     "FROM tabReceitaMovimento WHERE BimReferencia = ?",
     Figura::Soma, Quando::Sempre, nullptr, nullptr, true},
    {1, "Anexo 01 - Balanço Orçamentário - Despesas", "SELECT ValorLiqBimestre FROM tabDespesaMovimento WHERE BimReferencia = ?"},
    {2, "Anexo 02- Demonstrativo Da execução das Despesas por Função/Subfunção",
     "SELECT ValorLiqBimestre FROM tabDespFuncMovimento WHERE BimReferencia = ?"},
    {3, "Anexo 03 - Demonstr. da Receita Corrente Líquida",
     "SELECT Valor FROM tabAnexo03Movimento WHERE Campo = '3' AND AnoMes = ?", Figura::Soma, Quando::Sempre, nullptr,
     totalDoBimestre},
    {4, "Anexo 04 - Demonstrativo das Receitas e Despesas Previdenciárias do Regime Próprio dos Servidores",
     "SELECT NoBimestre FROM tabAnexo04Movimento WHERE BimReferencia = ? AND Campo = 1"},
    {5, "Anexo 05 - Demonstrativo do Resultado Nominal",
     "SELECT BimAtual FROM tabAnexo05Movimento WHERE BimReferencia = ? AND Campo = 10"},
    {6, "Anexo 06 -Demonstrativo do Resultado Primário",
     "SELECT ateBimAnoAtual FROM tabAnexo06Movimento WHERE BimReferencia = ? AND Campo = 41"},
    {7, "Anexo 07 -Demonstrativo dos Restos a Pagar por Poder e Órgão",
     "SELECT RPPPagos FROM tabAnexo07Movimento WHERE BimReferencia = ?"},
    {8, "Anexo 08 - Demonstrativo das Receitas de Oper. de Crédito e Despesa de Capital",
     "SELECT NoBimestre FROM tabAnexo08Movimento WHERE BimReferencia = ? AND Campo = 5"},
    {9, "Anexo 09 -Demonstrativo da Proj. Atuarial do Regime Próprio de Prev. Social",
     "SELECT ResultadoValor FROM tabAnexo09Movimento WHERE BimReferencia = ?"},
    {10, "Anexo 10 -Demonstrativo da Receita de Alienação de Ativos e Aplic. de Recursos",
     "SELECT Saldo FROM tabAnexo10Movimento WHERE BimReferencia = ? AND Campo = 8"},
    {11, "Anexo 11 - Demonstrativo das Despesas com Manut. e Desenv. do Ensino",
     "SELECT ateoBimestre FROM tabAnexo11Movimento WHERE BimReferencia = ? AND Campo = ?", Figura::Soma,
     Quando::Sempre, nullptr, linhaAnexo11},
    {12, "Anexo 12 - Demonstrativo. das Despesas com Saúde - Municípios",
     "SELECT ateoBimestre FROM tabAnexo12Movimento WHERE BimReferencia = ? AND Campo = 1"},
    {13, "Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos",
     "SELECT ValorTotalItensVencidos FROM tabAnexo13ItensMovimento WHERE BimReferencia = ?", Figura::Soma,
     Quando::Sempre, "Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos (NI)"},
    {14, "Anexo 14 - Rel. Empenhos Executados/Anulados de Pagamento Emitidas",
     "SELECT ValorPago FROM tabAnexo14Pagamentos WHERE BimReferencia = ?"},
    {15, "Anexo 15 - Demonstrativo da Despesa com Pessoal",
     "SELECT Ult12mes FROM tabAnexo15Movimento WHERE BimReferencia = ? AND Campo = ?", Figura::Soma, Quando::Sempre,
     nullptr, linhaAnexo15},
    {16, "Anexo 16 - Demonstrativo da Dívida Consolidada Líquida - DCL",
     "SELECT SaldoExercAnt FROM tabAnexo16Movimento WHERE BimReferencia = ? AND Campo = 21"},
    {17, "Anexo 17 - Demonstrativo das Garantias e Contragarantias de Valores",
     "SELECT SaldoAnterior FROM tabAnexo17Movimento WHERE BimReferencia = ? AND Campo = 7"},
    {18, "Anexo 18 - Demonstrativo das Operações de Crédito",
     "SELECT AteQuadrimestre FROM tabAnexo18Movimento WHERE BimReferencia = ? AND Campo = 5"},
    {19, "Anexo 19 - Demonstrativo da Disponibilidade de Caixa",
     "SELECT Saldo FROM tabAnexo19Movimento WHERE BimReferencia = ?"},
    // A row with one part empty adds nothing: the parts are added within the row first.
    {20, "Anexo 20 - Demonstrativo dos Restos a Pagar",
     "SELECT Exercicio_AtualProc + Exercicio_Atual_NP FROM tabAnexo20Movimento WHERE BimReferencia = ?"},
    {21, "Anexo 21 -Relação de Transferências Voluntárias de Recursos de Terceiros",
     "SELECT ValorFonte01 + ValorFonte02 + ValorFonte03 FROM tabAnexo21Movimento WHERE BimReferencia = ?",
     Figura::Soma, Quando::Sempre, "Anexo 21 -Relação de Transferências Voluntárias de Recursos de Terceiros (NI)"},
    {22, "Anexo 22A - Demonstrativo Simplificado do RREO",
     "SELECT SaldoExercicioAnteAteBim FROM tabAnexo22aMovimento WHERE BimReferencia = ?"},
    {23, "Anexo 22B - Demonstrativo Simplificado do Relatório de Gestão Fiscal (antigo Demonstrativo dos Limites)",
     "SELECT COUNT(Valor) FROM tabAnexo22bMovimento WHERE BimReferencia = ? AND Campo = 1", Figura::Contagem},
    {24, "Anexo 23 - Rel. de Obras e Serv. de Eng. em Execução e a Executar",
     "SELECT COUNT(*) FROM tabAnexo23Obras WHERE BimReferencia = ?", Figura::Contagem},
    {25, "Anexo 24 -Despesas do Poder Legislativo",
     "SELECT Despesas_Legislativo FROM tabAnexo24Movimento WHERE BimReferencia = ?"},
    {26, "Anexo 25 - Rel. de Conc. e Prest. de Contas de Suprimento de Fundos",
     "SELECT ValorSuprimento FROM tabAnexo25Movimento WHERE BimReferencia = ?", Figura::Soma, Quando::Sempre,
     "Anexo 25 - Rel. de Conc. e Prest. de Contas de Suprimento de Fundos "},
    {27, "Anexo 26 - Cadastro de Contas Correntes", "SELECT COUNT(*) FROM tabAnexo26Extratos WHERE BimReferencia = ?",
     Figura::Contagem},
    {28, "Anexo 27- Informações do FUNDEB",
     "SELECT vencimentoBase FROM tabAnexo27Movimento WHERE BimReferencia = ? "
     "UNION ALL SELECT TotalOutrasVantagens FROM tabAnexo27Movimento WHERE BimReferencia = ?",
     Figura::Soma, Quando::Sempre, nullptr, bimestreDuasVezes},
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
     "SELECT v2004 FROM tabAnexo32Movimento WHERE BimReferencia = ? AND campo <= 3", Figura::Soma,
     Quando::SomaNaoNula},
    {34, "Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos",
     "SELECT v2005 FROM tabAnexo33Movimento WHERE BimReferencia = ? AND campo = 1", Figura::Valor, Quando::LinhaExiste},
    {35, "Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores Públicos",
     "SELECT v2005 FROM tabAnexo34Movimento WHERE BimReferencia = ? AND campo = 20", Figura::Valor, Quando::LinhaExiste},
    {36, "Anexo 35 - Estimativa e Compensação da Renúncia de Receita",
     "SELECT v2008 FROM tabAnexo35Movimento WHERE BimReferencia = ?", Figura::Soma, Quando::SomaNaoNula},
    {37, "Anexo 36 - Margem de Expansão das Despesas Obrigatórias de Caráter Continuado",
     "SELECT valorPrevisto FROM tabAnexo36Movimento WHERE BimReferencia = ? AND campo = 10", Figura::Valor,
     Quando::LinhaExiste},
    {38, "Anexo 37 - Riscos Fiscais e Providências", "SELECT valor1 FROM tabAnexo37Movimento WHERE BimReferencia = ?",
     Figura::Soma, Quando::SomaNaoNula},
    {39, "Anexo 38 - Detalhamento da Despesa - QDD", "SELECT valor FROM tabAnexo38Movimento WHERE BimReferencia = ?",
     Figura::Soma, Quando::SomaNaoNula},
    {40, "Anexo 39 - Despesas de Caráter Continuado Derivadas das Parcerias Público-Privadas Contratadas",
     "SELECT ano1 FROM tabAnexo39Movimento WHERE BimReferencia = ? AND idDespesa <> 0", Figura::Soma,
     Quando::SomaNaoNula},
    {41, "Anexo 40 - Situação do Controle Interno Municipal",
     "SELECT COUNT(*) FROM tabAnexo40ResponsavelCI WHERE BimReferencia = ?", Figura::Contagem},
    {43, "Anexo 42- Cadastro de Unidades Gestoras",
     "SELECT COUNT(*) FROM tabAnexo42UnidadeOrcamentaria WHERE BimReferencia = ?", Figura::Contagem},
};

// An exact sum of money terms, in ten-thousandths, wide enough for any number of the
// largest amounts; rounded to cents when asked.
struct Soma {
    __int128 total = 0;
    bool algum = false;

    void soma(const Valor& termo)
    {
        if (termo.ehNulo()) return;
        total += termo.paraMoeda().dezMilesimos();
        algum = true;
    }
    void arredondaCentavos()
    {
        const __int128 passo = Moeda::Escala / 100;
        const __int128 resto = total % passo;
        total -= resto;
        if (resto * 2 >= passo) total += passo;
        else if (resto * 2 <= -passo) total -= passo;
    }
    bool cabeEmMoeda() const { return total >= INT64_MIN && total <= INT64_MAX; }
    Valor valor() const { return cabeEmMoeda() ? Valor(Moeda::deDezMilesimos(std::int64_t(total))) : Valor(); }
    // The exact display text of a total beyond the largest money amount; empty otherwise.
    QString exibido() const
    {
        if (cabeEmMoeda()) return {};
        unsigned __int128 resto = total < 0 ? (unsigned __int128)(-(total + 1)) + 1 : (unsigned __int128)total;
        const int centavos = int((resto / 100) % 100);
        resto /= Moeda::Escala;
        QString inteiro;
        for (int n = 0; resto > 0 || n == 0; ++n, resto /= 10) {
            if (n > 0 && n % 3 == 0) inteiro.prepend(u'.');
            inteiro.prepend(QChar(u'0' + int(resto % 10)));
        }
        return (total < 0 ? QStringLiteral("-") : QString()) + inteiro + u',' +
               QStringLiteral("%1").arg(centavos, 2, 10, QLatin1Char('0'));
    }
};

// The line a rule writes, or nothing. A Null money value stays Null.
struct Linha {
    QString rotulo;
    Valor valor;
    QString exibido = {};  // a total money cannot hold, or a count of records as a whole number
};
std::optional<Linha> aplica(const Regra& r, const EstadoTrabalho& e)
{
    const QList<Valor> valores = r.valores ? r.valores(e) : QList<Valor>{e.BimReferencia};
    const QString sql = QString::fromUtf8(r.sql);
    Soma soma;
    bool temLinha = false;
    plataforma::db::Recordset rs;
    if (r.figura == Figura::Soma) {
        // A sum may run over every row of a large annex: the rows are added up as SQLite steps
        // to them, none kept, so the receipt takes the same memory whatever the bimester holds.
        temLinha = e.BancoOrgao.percorre(sql, valores, [&](const plataforma::db::LinhaConsulta& linha) {
                       soma.soma(linha.campo(0));
                   }) > 0;
    } else {
        rs = e.BancoOrgao.consulta(sql, valores);
        temLinha = !rs.eof();
    }
    if (!temLinha && r.quando == Quando::LinhaExiste) return std::nullopt;
    Linha l{QString::fromUtf8(r.rotulo), {}};
    if (r.figura == Figura::Contagem) {
        soma.soma(Valor(Moeda::deDezMilesimos(rs.campo(0).paraInteiro() * Moeda::Escala)));
    } else if (r.figura == Figura::Valor) {
        if (temLinha) soma.soma(rs.campo(0));
    }
    if (!soma.algum) {
        // A row of a statement the bimester does not have (Anexo 22A) counts as nothing too.
        if (r.quando == Quando::SomaNaoNula) return std::nullopt;
        if (r.quando == Quando::LinhaExiste) return l;
        if (r.rotuloSemDados) l.rotulo = QString::fromUtf8(r.rotuloSemDados);
        l.valor = Moeda();
        return l;
    }
    if (r.centavos) soma.arredondaCentavos();
    l.valor = soma.valor();
    l.exibido = soma.exibido();
    // A count is kept as money like every figure, and also as its whole number, which the
    // receipt prints in its column of records instead of as an amount ("3", not "3,00").
    if (r.figura == Figura::Contagem) l.exibido = QString::number(rs.campo(0).paraInteiro());
    return l;
}
}  // namespace

bool GeracaoSubmissao::GeraResumo()
{
    const auto& e = estado();
    painel_.status(QStringLiteral("Gerando relatório das informações..."));
    auto& rpt = painel_.relatorio();
    try {
        GravaEmUmaTransacao(e.BancoOrgao, [&] {
            e.BancoOrgao.executa(QStringLiteral("DELETE FROM tabResumo"));
            const PerfilOrgao perfil = PerfilOrgao::atual();
            for (const Regra& r : Regras) {
                if (!perfil.devido(r.indice)) continue;
                if (const auto linha = aplica(r, e))
                    e.BancoOrgao.executa(
                        QStringLiteral("INSERT INTO tabResumo (BimReferencia, Anexo, Valor1, Valor1Exibido) VALUES (?, ?, ?, ?)"),
                        {e.BimReferencia, linha->rotulo, linha->valor,
                         linha->exibido.isEmpty() ? Valor() : Valor(linha->exibido)});
            }
        });
        const QString bimestre = MesAno(e.BimReferencia);
        const QString revisao = VersaoPrograma().section(u'.', 2, 2);
        rpt.arquivoRelatorio(CaminhoPrograma(e.PastaDados + QStringLiteral("resumo.rpt")));
        rpt.formulaSelecao(QStringLiteral("{tabResumo.BimReferencia} = '") + e.BimReferencia + u'\'');
        rpt.campoParametro(0, QStringLiteral("pOrgao;") + e.NomeOrgao + QStringLiteral(";True"));
        rpt.campoParametro(1, QStringLiteral("pBim;") + bimestre.left(2) + u'/' + bimestre.mid(2) + QStringLiteral(";True"));
        rpt.campoParametro(2, QStringLiteral("pVersion;") + QStringLiteral("%1").arg(revisao.toInt(), 3, 10, QLatin1Char('0')) +
                                  QStringLiteral(";True"));
        // The receipt opens in the preview, as every report does: printed from there (on any
        // printer the user picks) or written to PDF, with no default printer needed.
        rpt.destino(plataforma::relatorio::ControleRelatorio::Tela);
        rpt.executa(1);
        rpt.aposExecucao();
        return true;
    } catch (const std::exception& ex) {
        rpt.aposExecucao();
        MensagemErro(QStringLiteral("Erro ao Gerar Resumo"), ex);
        return false;
    }
}
