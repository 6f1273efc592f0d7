/*
 * Imports fund advances and their accountings, one line at a time. inicia loads the legal bases
 * for the run; then Critica checks a line and grava writes it. For an accounting, Critica also
 * finds the key of its advance and leaves it in achado_, where grava takes it, so the two must see
 * the same line in turn. An advance updates the row of its process number and bimester or adds
 * one; an accounting goes in as a new row. The copy from another database goes through
 * copiaAnexo25 instead.
 */
#include "frmImpAnexo25.h"

#include "ConversaoCampos.h"
#include "CopiaBanco.h"
#include "ValoresDaLinha.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/InstrucaoPreparada.h"

using namespace importacao;
using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {

int copiaAnexo25(const Banco& banco, const QString& alias)
{
    // The advances first: an accounting whose key names, in this body, the advance of another
    // process is left out.
    const int deixadas = importacao::AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo25Movimento"));
    // The EXISTS looks in main, where the advances have just been added, so this step has to come
    // second. An accounting with idMovimento 7 and process 12 comes in if advance 7 in main is
    // also of process 12; if 7 belongs to process 30 here, it stays out.
    return deixadas + importacao::AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo25PrestacaoContas"), {},
                                                   QStringLiteral("EXISTS (SELECT 1 FROM main.tabAnexo25Movimento m WHERE "
                                                                  "m.idMovimento = o.idMovimento AND m.NumeroProcesso = o.NumeroProcesso)"));
}



}  // namespace

frmImpAnexo25::frmImpAnexo25(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo25",
                      .layout = "importa25",
                      .anexo = 25,
                      .copia = {.recusaAntiga = QStringLiteral("A opção para importação dos dados do Tuvo 2004 não está habilitada."),
                                .copiaPropria = copiaAnexo25}},
                     pai)
{
}

namespace {
// The import's statements, by kind, and the tables it numbers.
enum InstrucaoDoSuprimento { SqlEmpenho, SqlMovimento, SqlAtualizaSuprimento, SqlNovoSuprimento, SqlNovaPrestacao };
// Picks the running key in apoio_: Suprimentos numbers idMovimento and Prestacoes numbers
// idPrestacao, so the two values must differ.
enum TabelaDoSuprimento { Suprimentos, Prestacoes };
}  // namespace

void frmImpAnexo25::inicia(ExecucaoImportacao& e, const QByteArray& cabecalho)
{
    JanelaDedicada::inicia(e, cabecalho);
    // The set belongs to the window and outlives a run: without this, a base deleted between two
    // runs would still pass in Critica.
    basesLegais_.limpa();
    basesLegais_.carrega(estado().BancoOrgao, QStringLiteral("SELECT Codigo FROM tabAnexo25BaseLegal"));
}

// No check returns early: a record 1 with a blank process number and a bad CPF reports both 700
// and 707. Types other than 1 and 2 get no checks here, and grava ignores them.
int frmImpAnexo25::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    importacao::FalhasDaLinha falha(e);
    // Drops what an earlier line left, so that grava can't tie this accounting to another line's
    // advance.
    achado_ = {};
    const auto consulta = [&](int qual, const QString& sql, QByteArrayView valor) {
        auto& st = apoio_.instrucao(e, qual, sql);
        st.vinculaUtf8(1, valor);
        return st.primeiroInteiro();
    };
    if (r.tipo() == u"1") {
        if (r.branco("NumeroProcesso")) falha(700);
        if (!EhData(r, "DataConcessao")) falha(702);
        // The commitment is looked up trimmed and in any bimester, though grava stores the field
        // with its blanks.
        if (!consulta(SqlEmpenho, QStringLiteral("SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? LIMIT 1"),
                      apoio_.utf8Aparado(r, r.indice("NumeroEmpenho"))))
            falha(703);
        if (!basesLegais_.contemUtf8(apoio_.utf8(r, r.indice("FundamentoLegal")))) falha(706);
        if (!ValidaCPF(r.texto("CPF"))) falha(707);
    } else if (r.tipo() == u"2") {
        if (!importacao::LeInteiro(r.texto("dataprazo"))) falha(732);
        if (!EhData(r, "DataEntrega")) falha(733);
        // The advance's key is kept for the write of the line.
        const auto movimento =
            consulta(SqlMovimento, QStringLiteral("SELECT idMovimento FROM tabAnexo25Movimento WHERE NumeroProcesso = ? LIMIT 1"),
                     apoio_.utf8(r, r.indice("NumeroProcesso")));
        if (!movimento) falha(736);
        achado_.guarda(e, movimento);
    }
    return falha.ultima();
}

void frmImpAnexo25::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    using plataforma::db::InstrucaoPreparada;
    const QByteArrayView bim = apoio_.bimestre(e);
    const auto utf8 = [&](const char* campo) { return apoio_.utf8(r, r.indice(campo)); };
    // The process number with all its characters, trailing blanks included.
    const QByteArrayView processo = utf8("NumeroProcesso");
    const std::optional<qint64> movimento = achado_.toma(e);
    if (r.tipo() == u"1") {
        // The date and the amount first: one that fails fails the line before anything is bound.
        const Valor concessao = DataOuNulo(r, "DataConcessao");
        const Moeda valor = importacao::ValorOuZero(r, "ValorSuprimento");
        // Binds the ten columns both statements share, in the order of colunas, and leaves n at
        // 10. The UPDATE goes on with 11 and 12 for its WHERE, the INSERT with 11 to 13 for key,
        // process and bimester. A new column needs its value here, at the same place, and one more
        // "?" in insere.
        const auto valores = [&](InstrucaoPreparada& st, int& n) {
            for (const char* c : {"OrgaoBeneficiado", "ObjetoSolicitacao", "FundamentoLegal", "CPF", "Nome", "Matricula", "Funcao"})
                st.vinculaUtf8(++n, utf8(c));
            st.vincula(++n, concessao);
            st.vinculaUtf8(++n, utf8("NumeroEmpenho"));
            st.vincula(++n, valor);
        };
        // Both texts made once: the same for every line.
        static const QString colunas = QStringLiteral("OrgaoBeneficiado, ObjetoSolicitacao, FundamentoLegal, CPF, Nome, Matricula, "
                                                      "Funcao, DataConcessao, NumeroEmpenho, ValorSuprimento");
        static const QString atualiza = [] {
            QStringList sets;
            for (const QString& c : colunas.split(QStringLiteral(", "))) sets << c + QStringLiteral(" = ?");
            return QStringLiteral("UPDATE tabAnexo25Movimento SET %1 WHERE NumeroProcesso = ? AND BimReferencia = ?")
                .arg(sets.join(QStringLiteral(", ")));
        }();
        static const QString insere = QStringLiteral("INSERT INTO tabAnexo25Movimento (%1, idMovimento, NumeroProcesso, BimReferencia) "
                                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                          .arg(colunas);
        auto& up = apoio_.instrucao(e, SqlAtualizaSuprimento, atualiza);
        int n = 0;
        valores(up, n);
        up.vinculaUtf8(++n, processo);
        up.vinculaUtf8(++n, bim);
        // The process was already in this bimester: its row keeps its idMovimento, so accountings
        // that point at it still do. When a file repeats a process number, the later line's values
        // stand.
        if (up.executa() > 0) return;
        auto& st = apoio_.instrucao(e, SqlNovoSuprimento, insere);
        n = 0;
        valores(st, n);
        st.vincula(++n, apoio_.proximaChave(e, Suprimentos, "tabAnexo25Movimento", "idMovimento"));
        st.vinculaUtf8(++n, processo);
        st.vinculaUtf8(++n, bim);
        st.executa();
        return;
    }
    if (r.tipo() != u"2") return;
    Valor idMovimento;
    if (movimento) {
        idMovimento = *movimento;
    } else {
        // Same number and same text as the lookup in Critica: the number names the kept statement,
        // so a change to one query must be made in both.
        auto& c = apoio_.instrucao(e, SqlMovimento,
                                   QStringLiteral("SELECT idMovimento FROM tabAnexo25Movimento WHERE NumeroProcesso = ? LIMIT 1"));
        c.vinculaUtf8(1, processo);
        if (const auto id = c.primeiroInteiro()) idMovimento = *id;
    }
    // Every date and amount read before anything is bound, in the order the columns take them.
    const Valor entrega = DataOuNulo(r, "DataEntrega");
    // Needs a number in dataprazo: Critica runs the same LeInteiro on this field and reports 732
    // when it gives none.
    const qint64 prazo = *importacao::LeInteiro(r.texto("dataprazo"));
    const Moeda valor = importacao::ValorOuZero(r, "valor");
    const Moeda saldo = importacao::ValorOuZero(r, "saldoNaoAplicado");
    const Valor recolhimento = DataOuNulo(r, "dataRecolhimento");
    const Valor prestacao = DataOuNulo(r, "dataPrestacao");
    // The lambda binds nine values for ten places: idPrestacao, the first, is left to
    // incluiNumerada, so n must arrive as 1. Nothing looks for an earlier accounting: the same
    // record read twice gives two rows.
    apoio_.incluiNumerada(e, SqlNovaPrestacao,
                          QStringLiteral("INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, idMovimento, BimReferencia, "
                                         "DataEntrega, dataprazo, valor, saldoNaoAplicado, dataRecolhimento, dataPrestacao, "
                                         "NumeroProcesso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          Prestacoes, "tabAnexo25PrestacaoContas", "idPrestacao", [&](InstrucaoPreparada& st, int& n) {
                              st.vincula(++n, idMovimento);
                              st.vinculaUtf8(++n, bim);
                              st.vincula(++n, entrega);
                              st.vincula(++n, prazo);
                              st.vincula(++n, valor);
                              st.vincula(++n, saldo);
                              st.vincula(++n, recolhimento);
                              st.vincula(++n, prestacao);
                              st.vinculaUtf8(++n, processo);
                          });
}

importacao::Importador::CaixaDeFalha frmImpAnexo25::caixaDeFalha() const
{
    return {QStringLiteral("Erro Importando Dados do Anexo 25"), QStringLiteral("Mensagem do Sistema")};
}
