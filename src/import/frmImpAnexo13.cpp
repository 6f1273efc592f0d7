/*
 * Checks and writes the four kinds of tender line, and copies the same four tables from another
 * body database. For a line below the tender, Critica finds the parent row in the open bimester
 * and leaves its key in achado_; grava takes that key, or searches again, and then updates the row
 * the line names or inserts a numbered one. Both work through apoio_, which keeps the run's
 * statements by number, so they must give the same SQL for the same number. inicia has to load the
 * two catalogues before the first check. The copy stands apart from the lines.
 */
#include "frmImpAnexo13.h"

#include "CopiaBanco.h"
#include "ValoresDaLinha.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/InstrucaoPreparada.h"
#include "platform/db/Recordset.h"

#include <QHash>

using namespace importacao;
using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {

// Declared ahead because the constructor hands it to the base window; the definition comes at the
// end, in another block of the same unnamed namespace.
int copiaComChavesNovas(const Banco& banco, const QString& alias);

// An amount: above zero it is the field's, zero or below it is 0; a field that holds no amount
// fails the line (a blank total of the items won counts as 0).
Moeda valor(const RegistroLido& r, const char* campo, bool brancoEZero = false)
{
    // Tested before the field is parsed, so a permitted blank never reaches the throw below.
    if (brancoEZero && r.branco(campo)) return {};
    const auto m = r.moeda(campo);
    if (!m) throw importacao::CampoInvalido(QString::fromLatin1(campo), r.texto(campo), importacao::MotivoValorInvalido());
    return *m > Moeda() ? *m : Moeda();
}

// A date the checks made sure of.
Valor dataExigida(const RegistroLido& r, const char* campo)
{
    // Read again here, not kept from Critica, so a write that did not follow the checks still
    // fails on a bad date instead of storing it.
    const auto d = r.data(r.indice(campo));
    if (!d || !d->isValid())
        throw importacao::CampoInvalido(QLatin1String(campo), r.texto(campo), importacao::MotivoDataInvalida());
    return *d;
}

Valor dataSeHouver(const RegistroLido& r, const char* campo) { return importacao::DataSeHouver(r, campo); }
bool ehData(const RegistroLido& r, const char* campo) { return importacao::EhData(r, campo); }

}  // namespace

frmImpAnexo13::frmImpAnexo13(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo13", .layout = "importa13", .anexo = 13, .copia = {.copiaPropria = copiaComChavesNovas}}, pai)
{
}

void frmImpAnexo13::inicia(ExecucaoImportacao& e, const QByteArray& cabecalho)
{
    JanelaDedicada::inicia(e, cabecalho);
    // The sets belong to the window, not to the run: they are emptied first so that codes of an
    // earlier run do not linger beside those loaded now.
    for (ChavesDaExecucao* c : {&modalidades_, &basesLegais_}) c->limpa();
    modalidades_.carrega(estado().BancoOrgao, QStringLiteral("SELECT Codigo FROM tabAnexo13Modalidade"));
    basesLegais_.carrega(estado().BancoOrgao, QStringLiteral("SELECT Codigo FROM tabAnexo13BaseLegal"));
}

namespace {
// The import's statements, by kind, and the tables it numbers.
enum InstrucaoDaLicitacao {
    // The numbers under which apoio_ keeps the statements. SqlLicitacao, SqlParticipante and
    // SqlContrato are used by Critica and grava alike, with the same text and the same order of
    // values; change one place and the other must follow.
    SqlParticipanteNoBimestre, SqlLicitacao, SqlContrato, SqlParticipante, SqlParticipanteDoProcesso, SqlAditivo, SqlAtualizaLicitacao, SqlNovaLicitacao,
    SqlAtualizaParticipante, SqlNovoParticipante, SqlAtualizaContrato, SqlNovoContrato, SqlAtualizaAditivo, SqlNovoAditivo
};
// Each table that receives new keys has its own value, passed along with the table's name and key
// column.
enum TabelaDaLicitacao { Licitacoes, Participantes, Contratos, Aditivos };
}  // namespace

// The record type picks one group of checks. Nothing returns early, so a line goes through the
// whole group even after a failure, and the result is what falha.ultima() gives. A line of another
// type meets no check here.
int frmImpAnexo13::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    importacao::FalhasDaLinha falha(e);
    // Forgotten first, so that a line whose checks find no parent cannot be written under the
    // parent of the line before.
    achado_ = {};
    const QByteArrayView bim = apoio_.bimestre(e);
    const auto branco = [&](const char* c) { return r.branco(c); };
    // A text field as every statement of this import takes it: apostrophes made "´".
    const auto texto = [&](const char* c) { return apoio_.utf8SemApostrofo(r, r.indice(c)); };
    // Shared by tenders and amendments, which carry the same field and look it up in the same
    // catalogue.
    const auto baseLegal = [&](const char* c) { return basesLegais_.contemUtf8(texto(c)); };
    // Gives the integer of the first row, or nothing when no row matches. The SELECT 1 queries use
    // it as a yes or no, the id queries as the key itself. The values must come in the order of
    // the ? marks.
    const auto consulta = [&](int qual, const QString& sql, std::initializer_list<QByteArrayView> valores) {
        auto& st = apoio_.instrucao(e, qual, sql);
        int n = 0;
        for (const QByteArrayView v : valores) st.vinculaUtf8(++n, v);
        return st.primeiroInteiro();
    };
    // The parent a line is written under, kept for the write of the line.
    const auto pai = [&](const std::optional<qint64>& id) {
        // Keeps the key and answers whether there is one, so that the caller can raise the failure
        // code of its own record type.
        achado_.guarda(e, id);
        return id.has_value();
    };
    if (r.tipo() == u"1") {
        if (branco("NumeroProcesso")) falha(600);
        if (branco("NumeroLicitacao")) falha(601);
        if (branco("Objeto")) falha(602);
        // Only blankness is tested; an amount that cannot be read is caught by valor() when a new
        // tender is written.
        if (branco("ValorLicitacao")) falha(670);
        if (!modalidades_.contemUtf8(texto("Modalidade"))) falha(606);
        if (!baseLegal("FundamentoLegal")) falha(607);
    } else if (r.tipo() == u"2") {
        const QString& tipo = r.texto("TipoDocumento");
        const QString& documento = r.texto("NumeroDocumento");
        if (branco("TipoDocumento")) falha(637);
        // ValidaCNPJ answers with a text, empty when the number fails, while ValidaCPF answers yes
        // or no. For type 3 the number only has to be present.
        if (tipo == u"1" && ValidaCNPJ(documento).isEmpty()) falha(630);
        if (tipo == u"2" && !ValidaCPF(documento)) falha(631);
        if (tipo == u"3" && branco("NumeroDocumento")) falha(638);
        // A blank type is none of the three codes either: it raises 637 above and then 639 here.
        if (tipo != u"1" && tipo != u"2" && tipo != u"3") falha(639);
        if (branco("NomeParticipante")) falha(632);
        // Searched by process, document and bimester: a participant already stored in this
        // bimester is refused, while one that only another bimester holds passes this test and is
        // updated by grava.
        if (consulta(SqlParticipanteNoBimestre,
                     QStringLiteral("SELECT 1 FROM tabAnexo13ItensMovimento WHERE NumeroProcesso = ? "
                                    "AND NumeroDocumento = ? AND BimReferencia = ? LIMIT 1"),
                     {texto("NumeroProcesso"), texto("NumeroDocumento"), bim}))
            falha(635);
        // The participant is written under its tender of this bimester; one that only another
        // bimester holds cannot be its parent.
        if (!pai(consulta(SqlLicitacao,
                          QStringLiteral("SELECT idLicitacao FROM tabAnexo13Movimento WHERE NumeroProcesso = ? AND BimReferencia = ? LIMIT 1"),
                          {texto("NumeroProcesso"), bim})))
            falha(636);
    } else if (r.tipo() == u"3") {
        if (branco("NumeroContrato")) falha(640);
        if (branco("NumeroProcesso")) falha(600);
        // The parent is the participant with this document in this process; its key is what the
        // contract will be linked by.
        if (!pai(consulta(SqlParticipante,
                          QStringLiteral("SELECT idParticipante FROM tabAnexo13ItensMovimento WHERE NumeroDocumento = ? "
                                         "AND NumeroProcesso = ? AND BimReferencia = ? LIMIT 1"),
                          {texto("NumeroDocumento"), texto("NumeroProcesso"), bim})))
            falha(641);
        // grava reads both dates with dataExigida, which throws, so they are refused here first
        // with codes of their own. The signature and publication dates are optional and are not
        // examined.
        if (!ehData(r, "InicioVigencia")) falha(642);
        if (!ehData(r, "TerminoVigencia")) falha(643);
    } else if (r.tipo() == u"4") {
        if (branco("NumeroAditivo")) falha(660);
        // Likewise the contract of an amendment.
        if (!pai(consulta(SqlContrato,
                          QStringLiteral("SELECT idContrato FROM tabAnexo13Contratos WHERE NumeroContrato = ? AND BimReferencia = ? LIMIT 1"),
                          {texto("NumeroContrato"), bim})))
            falha(666);
        if (!baseLegal("FundamentoLegal")) falha(667);
        if (!ehData(r, "DataInicio")) falha(668);
        if (!ehData(r, "DataTermino")) falha(669);
    }
    return falha.ultima();
}

// Each branch reads its amounts and dates into locals before binding, so a field that throws does
// so before the write is begun. Placeholders are numbered by ++n, so the order of the binding
// calls has to match the order of the ? marks.
void frmImpAnexo13::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    using plataforma::db::InstrucaoPreparada;
    const QByteArrayView bim = apoio_.bimestre(e);
    const auto texto = [&](const char* c) { return apoio_.utf8SemApostrofo(r, r.indice(c)); };
    // Same work as the lambda of the checks; with the same statement number and text it reuses the
    // statement they used.
    const auto consultaUtf8 = [&](int qual, const QString& sql, std::initializer_list<QByteArrayView> valores) {
        auto& st = apoio_.instrucao(e, qual, sql);
        int n = 0;
        for (const QByteArrayView v : valores) st.vinculaUtf8(++n, v);
        return st.primeiroInteiro();
    };
    // The parent row the checks of this line found, or (a write not right after them) found now.
    const std::optional<qint64> achado = achado_.toma(e);
    const auto pai = [&](int qual, const QString& sql, std::initializer_list<QByteArrayView> valores) {
        // A key found by the checks saves the query. Without one the query runs here, and if that
        // finds nothing either, the exception keeps a child from being written without its parent.
        const auto id = achado ? achado : consultaUtf8(qual, sql, valores);
        // Never a key left from an earlier line, never a zero key.
        if (!id) throw std::runtime_error("o registro pai não está no bimestre");
        return *id;
    };
    if (r.tipo() == u"1") {
        const QString& rdc = r.texto("RDC");
        Valor flag;
        // An empty RDC leaves flag null. The text "1" becomes 1 and "0" becomes 0, while "S" or
        // "10" throws before the tender is touched.
        if (!rdc.isEmpty()) {
            if (rdc.size() != 1 || !rdc.at(0).isDigit())
                throw importacao::CampoInvalido(QStringLiteral("RDC"), rdc, QStringLiteral("não é um dígito (1 sim, 0 não)"));
            flag = Valor(qint64(rdc.toInt()));
        }
        // The tender is sought directly and not through pai(): its absence is no failure here but
        // leads to the insert below.
        const auto id = consultaUtf8(SqlLicitacao,
                                     QStringLiteral("SELECT idLicitacao FROM tabAnexo13Movimento WHERE NumeroProcesso = ? AND BimReferencia = ? LIMIT 1"),
                                     {texto("NumeroProcesso"), bim});
        // An existing tender keeps its NumeroLicitacao and ValorLicitacao: the update leaves both
        // out, and this branch returns before the amount is read.
        if (id) {
            const Valor emissao = dataSeHouver(r, "DataEmissaoAto");
            const Valor publicacao = dataSeHouver(r, "DataPublicacao");
            // COALESCE(?, RDC) lets a null flag keep the stored value, so a line with an empty RDC
            // changes the other six columns only.
            auto& st = apoio_.instrucao(e, SqlAtualizaLicitacao,
                                        QStringLiteral("UPDATE tabAnexo13Movimento SET Objeto = ?, Modalidade = ?, FundamentoLegal = ?, "
                                                       "NumeroRecibo = ?, DataEmissaoAto = ?, DataPublicacao = ?, RDC = COALESCE(?, RDC) "
                                                       "WHERE idLicitacao = ?"));
            int n = 0;
            for (const char* c : {"Objeto", "Modalidade", "FundamentoLegal", "NumeroRecibo"}) st.vinculaUtf8(++n, texto(c));
            st.vincula(++n, emissao);
            st.vincula(++n, publicacao);
            st.vincula(++n, flag);
            // The eighth value, for the WHERE: four texts, two dates and the flag come before it.
            st.vincula(++n, *id);
            st.executa();
            return;
        }
        const Moeda total = valor(r, "ValorLicitacao");
        const Valor emissao = dataSeHouver(r, "DataEmissaoAto");
        const Valor publicacao = dataSeHouver(r, "DataPublicacao");
        // Twelve placeholders, but eleven bindings in the lambda: the first, idLicitacao, is left
        // to incluiNumerada, and the lambda goes on from the second.
        apoio_.incluiNumerada(e, SqlNovaLicitacao,
                              QStringLiteral("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso, "
                                             "NumeroLicitacao, ValorLicitacao, Objeto, Modalidade, FundamentoLegal, NumeroRecibo, "
                                             "DataEmissaoAto, DataPublicacao, RDC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              Licitacoes, "tabAnexo13Movimento", "idLicitacao", [&](InstrucaoPreparada& st, int& n) {
                                  st.vinculaUtf8(++n, bim);
                                  st.vinculaUtf8(++n, texto("NumeroProcesso"));
                                  st.vinculaUtf8(++n, texto("NumeroLicitacao"));
                                  st.vincula(++n, total);
                                  for (const char* c : {"Objeto", "Modalidade", "FundamentoLegal", "NumeroRecibo"})
                                      st.vinculaUtf8(++n, texto(c));
                                  st.vincula(++n, emissao);
                                  st.vincula(++n, publicacao);
                                  st.vincula(++n, flag);
                              });
    } else if (r.tipo() == u"2") {
        // Asked for even though only the insert uses it, so a line without a tender in this
        // bimester throws whether or not the participant exists.
        const qint64 licitacao =
            pai(SqlLicitacao, QStringLiteral("SELECT idLicitacao FROM tabAnexo13Movimento WHERE NumeroProcesso = ? AND BimReferencia = ? LIMIT 1"),
                {texto("NumeroProcesso"), bim});
        const Moeda vencidos = valor(r, "ValorTotalItensVencidos", true);
        // The participant of the process, in any bimester, takes the line's values.
        const auto id = consultaUtf8(SqlParticipanteDoProcesso,
                                     QStringLiteral("SELECT idParticipante FROM tabAnexo13ItensMovimento WHERE NumeroDocumento = ? "
                                                    "AND NumeroProcesso = ?"),
                                     {texto("NumeroDocumento"), texto("NumeroProcesso")});
        // With an id the UPDATE runs, without one the INSERT. The first lambda binds the three
        // columns common to both; after them comes the id for the WHERE, or the six values of the
        // second lambda. This is why the INSERT lists the common columns first and the key only
        // after them.
        apoio_.atualizaOuInclui(
            e, id, SqlAtualizaParticipante,
            QStringLiteral("UPDATE tabAnexo13ItensMovimento SET NomeParticipante = ?, VenceuItens = ?, "
                           "ValorTotalItensVencidos = ? WHERE idParticipante = ?"),
            SqlNovoParticipante,
            QStringLiteral("INSERT INTO tabAnexo13ItensMovimento (NomeParticipante, VenceuItens, "
                           "ValorTotalItensVencidos, idParticipante, idLicitacao, BimReferencia, TipoDocumento, "
                           "NumeroDocumento, NumeroProcesso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            [&](InstrucaoPreparada& st, int& n) {
                st.vinculaUtf8(++n, texto("NomeParticipante"));
                st.vinculaUtf8(++n, texto("VenceuItens"));
                st.vincula(++n, vencidos);
            },
            [&](InstrucaoPreparada& st, int& n) {
                // Taken inside the lambda of the insert, so an update uses up no key.
                st.vincula(++n, apoio_.proximaChave(e, Participantes, "tabAnexo13ItensMovimento", "idParticipante"));
                st.vincula(++n, licitacao);
                st.vinculaUtf8(++n, bim);
                // Stored as a number: the text "2" becomes 2. The checks accept only 1, 2 and 3.
                st.vincula(++n, qint64(r.texto("TipoDocumento").toInt()));
                st.vinculaUtf8(++n, texto("NumeroDocumento"));
                st.vinculaUtf8(++n, texto("NumeroProcesso"));
            });
    } else if (r.tipo() == u"3") {
        const qint64 participante =
            pai(SqlParticipante,
                QStringLiteral("SELECT idParticipante FROM tabAnexo13ItensMovimento WHERE NumeroDocumento = ? "
                               "AND NumeroProcesso = ? AND BimReferencia = ? LIMIT 1"),
                {texto("NumeroDocumento"), texto("NumeroProcesso"), bim});
        const Moeda total = valor(r, "ValorContrato");
        const Valor inicio = dataExigida(r, "InicioVigencia");
        const Valor termino = dataExigida(r, "TerminoVigencia");
        const Valor assinatura = dataSeHouver(r, "DataAssinatura");
        const Valor publicacao = dataSeHouver(r, "DataPublicacao");
        // Five values, in the order in which both statements name their columns. The id makes six
        // for the UPDATE, and the five of the other lambda make ten for the INSERT.
        const auto valores = [&](InstrucaoPreparada& st, int& n) {
            for (const Valor& v : {Valor(total), inicio, termino, assinatura, publicacao}) st.vincula(++n, v);
        };
        // Not through pai(), which would give back the key the checks kept: for this record type
        // that is the participant's, not the contract's.
        const auto id = consultaUtf8(SqlContrato,
                                     QStringLiteral("SELECT idContrato FROM tabAnexo13Contratos WHERE NumeroContrato = ? AND BimReferencia = ? LIMIT 1"),
                                     {texto("NumeroContrato"), bim});
        // An existing contract gets the new value and dates but keeps its participant and its
        // NumeroDocumento, which only the INSERT writes.
        apoio_.atualizaOuInclui(
            e, id, SqlAtualizaContrato,
            QStringLiteral("UPDATE tabAnexo13Contratos SET ValorContrato = ?, InicioVigencia = ?, "
                           "TerminoVigencia = ?, DataAssinatura = ?, DataPublicacao = ? WHERE idContrato = ?"),
            SqlNovoContrato,
            QStringLiteral("INSERT INTO tabAnexo13Contratos (ValorContrato, InicioVigencia, TerminoVigencia, "
                           "DataAssinatura, DataPublicacao, idContrato, idParticipante, BimReferencia, "
                           "NumeroContrato, NumeroDocumento) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            valores, [&](InstrucaoPreparada& st, int& n) {
                st.vincula(++n, apoio_.proximaChave(e, Contratos, "tabAnexo13Contratos", "idContrato"));
                st.vincula(++n, participante);
                st.vinculaUtf8(++n, bim);
                st.vinculaUtf8(++n, texto("NumeroContrato"));
                st.vinculaUtf8(++n, texto("NumeroDocumento"));
            });
    } else if (r.tipo() == u"4") {
        // The statement that looks for an existing contract in the branch above serves here to
        // find the parent.
        const qint64 contrato =
            pai(SqlContrato, QStringLiteral("SELECT idContrato FROM tabAnexo13Contratos WHERE NumeroContrato = ? AND BimReferencia = ? LIMIT 1"),
                {texto("NumeroContrato"), bim});
        const Moeda total = valor(r, "Valor");
        const Valor inicio = dataExigida(r, "DataInicio");
        const Valor termino = dataExigida(r, "DataTermino");
        const Valor assinatura = dataSeHouver(r, "DataAssinatura");
        const Valor publicacao = dataSeHouver(r, "DataPublicacao");
        // Seven values shared by both statements: two texts, the amount and four dates. The UPDATE
        // ends with the id as its eighth; the INSERT has five more, twelve in all.
        const auto valores = [&](InstrucaoPreparada& st, int& n) {
            st.vinculaUtf8(++n, texto("Objeto"));
            st.vinculaUtf8(++n, texto("FundamentoLegal"));
            for (const Valor& v : {Valor(total), inicio, termino, assinatura, publicacao}) st.vincula(++n, v);
        };
        // Bound by hand because consultaUtf8 takes texts only and idContrato is an integer. The
        // search needs no bimester: the contract found above already belongs to the open one.
        auto& busca = apoio_.instrucao(e, SqlAditivo,
                                       QStringLiteral("SELECT idAditivo FROM tabAnexo13Aditivos WHERE idContrato = ? AND NumeroAditivo = ?"));
        busca.vincula(1, contrato);
        busca.vinculaUtf8(2, texto("NumeroAditivo"));
        apoio_.atualizaOuInclui(
            e, busca.primeiroInteiro(), SqlAtualizaAditivo,
            QStringLiteral("UPDATE tabAnexo13Aditivos SET Objeto = ?, FundamentoLegal = ?, Valor = ?, "
                           "DataInicio = ?, DataTermino = ?, DataAssinatura = ?, DataPublicacao = ? "
                           "WHERE idAditivo = ?"),
            SqlNovoAditivo,
            QStringLiteral("INSERT INTO tabAnexo13Aditivos (Objeto, FundamentoLegal, Valor, DataInicio, "
                           "DataTermino, DataAssinatura, DataPublicacao, idAditivo, idContrato, BimReferencia, "
                           "NumeroAditivo, NumeroContrato) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            valores, [&](InstrucaoPreparada& st, int& n) {
                st.vincula(++n, apoio_.proximaChave(e, Aditivos, "tabAnexo13Aditivos", "idAditivo"));
                st.vincula(++n, contrato);
                st.vinculaUtf8(++n, bim);
                st.vinculaUtf8(++n, texto("NumeroAditivo"));
                st.vinculaUtf8(++n, texto("NumeroContrato"));
            });
    }
}

importacao::Importador::CaixaDeFalha frmImpAnexo13::caixaDeFalha() const
{
    return {QStringLiteral("Ocorreu um erro na importação dos registros.\r"
                           "Verifique o arquivo de importação e confira se os dados estão de acordo com o layout."),
            QStringLiteral("Mensagem do Sistema")};
}

namespace {

// The copy of the four tables, every bimester's rows: each copied row gets a key after the
// body's largest, and each child the new key of its own copied parent. A child whose parent the
// other database does not hold is left out and counted.
int copiaComChavesNovas(const Banco& banco, const QString& alias)
{
    // One table of the chain, with the two key columns the copy has to rewrite.
    struct Nivel {
        const char* tabela;
        const char* chave;
        const char* pai;        // the column that names the parent (nullptr: none)
        const char* tabelaPai;  // the parent's level in the map
    };
    // Parents come before their children: each level filters and renumbers by the map entries of
    // the level above it, which must be complete by then.
    static const Nivel niveis[] = {
        {"tabAnexo13Movimento", "idLicitacao", nullptr, nullptr},
        {"tabAnexo13ItensMovimento", "idParticipante", "idLicitacao", "tabAnexo13Movimento"},
        {"tabAnexo13Contratos", "idContrato", "idParticipante", "tabAnexo13ItensMovimento"},
        {"tabAnexo13Aditivos", "idAditivo", "idContrato", "tabAnexo13Contratos"},
    };
    // One entry per source row: linha is its rowid there, antigo its old key, novo the key it gets
    // here. The rowid and not the old key identifies the entry, so two source rows with the same
    // key still get one each.
    banco.executa(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS mapaCopia (tabela TEXT, linha INTEGER, antigo INTEGER, "
                                 "novo INTEGER, PRIMARY KEY (tabela, linha))"));
    // The temporary table lasts as long as the connection, so the entries of an earlier copy have
    // to go before this one starts.
    banco.executa(QStringLiteral("DELETE FROM temp.mapaCopia"));
    int deixadas = 0;
    for (const Nivel& n : niveis) {
        const QString tabela = QString::fromLatin1(n.tabela), chave = QString::fromLatin1(n.chave);
        // The other database is reached by its alias on the same connection, which lets one
        // statement read there and write in main.
        const QString origem = QStringLiteral("%1.%2").arg(alias, tabela);
        // Only the rows whose parent was copied take part.
        const QString comPai = n.pai ? QStringLiteral(" WHERE o.%1 IN (SELECT antigo FROM temp.mapaCopia WHERE tabela = '%2')")
                                           .arg(QLatin1String(n.pai), QLatin1String(n.tabelaPai))
                                     : QString();
        // New keys run on from the largest in main, by old key and then by rowid. With 40 as the
        // largest here and old keys 3, 7 and 7 there, the rows get 41, 42 and 43; into an empty
        // table they start at 1. Rows cut by comPai are not numbered and leave no gaps. The map is
        // filled before this level's rows are inserted, so the maximum does not move meanwhile.
        banco.executa(QStringLiteral("INSERT INTO temp.mapaCopia (tabela, linha, antigo, novo) "
                                     "SELECT ?, o.rowid, o.%1, (SELECT COALESCE(max(%1), 0) FROM main.%2) + "
                                     "row_number() OVER (ORDER BY o.%1, o.rowid) FROM %3 o")
                          .arg(chave, tabela, origem) +
                          comPai,
                      {tabela});
        // Two lists kept in step: the target columns, and for each the expression that fills it.
        QStringList colunas, selecao;
        for (const QString& c : importacao::ColunasComuns(banco, alias, tabela)) {
            const QString coluna = u'"' + c + u'"';
            colunas << coluna;
            // The row's own key and its parent's key are exchanged for the new ones; the rest is
            // copied as it is. If participant 7 became 42, the contracts that named 7 now name 42.
            // LIMIT 1 keeps the subquery to one value when an old key occurs twice among the
            // parents.
            if (c.compare(chave, Qt::CaseInsensitive) == 0)
                selecao << QStringLiteral("m.novo");
            else if (n.pai && c.compare(QLatin1String(n.pai), Qt::CaseInsensitive) == 0)
                selecao << QStringLiteral("(SELECT p.novo FROM temp.mapaCopia p WHERE p.tabela = '%1' AND p.antigo = o.%2 LIMIT 1)")
                               .arg(QLatin1String(n.tabelaPai), coluna);
            else
                selecao << QStringLiteral("o.") + coluna;
        }
        // Joined by rowid, so each source row meets its own map entry; a row without an entry
        // drops out of the join.
        const int copiadas = banco.executa(
            QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4 o JOIN temp.mapaCopia m ON m.tabela = ? AND m.linha = o.rowid")
                .arg(tabela, colunas.join(u','), selecao.join(u','), origem),
            {tabela});
        // Source rows minus rows inserted: 10 there and 8 copied add 2. A row left out has no map
        // entry, so its own children are left out and counted at the next level.
        deixadas += int(banco.consulta(QStringLiteral("SELECT count(*) FROM %1").arg(origem)).campo(0).paraInteiro()) - copiadas;
    }
    return deixadas;
}

}  // namespace
