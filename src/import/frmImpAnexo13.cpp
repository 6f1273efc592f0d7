#include "frmImpAnexo13.h"

#include "ConsultasDaExecucao.h"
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

int copiaComChavesNovas(const Banco& banco, const QString& alias);

// A text field as every statement of this import takes it: apostrophes made "´".
Valor texto(const RegistroLido& r, const char* campo) { return TrocaApostrofo(r.texto(campo)); }

// An amount: above zero it is the field's, zero or below it is 0; a field that holds no amount
// fails the line (a blank total of the items won counts as 0).
Moeda valor(const RegistroLido& r, const char* campo, bool brancoEZero = false)
{
    if (brancoEZero && r.branco(campo)) return {};
    const auto m = r.moeda(campo);
    if (!m) throw importacao::CampoInvalido(QString::fromLatin1(campo), r.texto(campo), importacao::MotivoValorInvalido());
    return *m > Moeda() ? *m : Moeda();
}

// A date the checks made sure of.
Valor dataExigida(const RegistroLido& r, const char* campo)
{
    const auto d = r.data(r.indice(campo));
    if (!d || !d->isValid())
        throw importacao::CampoInvalido(QLatin1String(campo), r.texto(campo), importacao::MotivoDataInvalida());
    return *d;
}

Valor dataSeHouver(const RegistroLido& r, const char* campo) { return importacao::DataSeHouver(r, campo); }
bool ehData(const RegistroLido& r, const char* campo) { return importacao::EhData(r, campo); }

// A record names its row by its own key: the row found takes the line's values in `colunas`;
// without one, a new row takes them under the table's next key, with the columns only a new
// row gets (its parent, bimester and numbers).
void gravaOuAcrescenta(ExecucaoImportacao& e, const char* tabela, const char* chave, std::optional<qint64> id,
                       const QStringList& colunas, const QList<Valor>& valores, const QStringList& colunasNovas,
                       const QList<Valor>& valoresNovos)
{
    // Each table's two statements, made once: a table is always written with the same columns.
    struct Textos {
        QString update, insert;
    };
    static QHash<QByteArray, Textos> porTabela;
    auto it = porTabela.constFind(QByteArray(tabela));
    if (it == porTabela.constEnd()) {
        const QString nomeTabela = QLatin1String(tabela), nomeChave = QLatin1String(chave);
        const QStringList todas = colunas + QStringList{nomeChave} + colunasNovas;
        QStringList marcas;
        for (qsizetype i = 0; i < todas.size(); ++i) marcas << QStringLiteral("?");
        it = porTabela.insert(
            QByteArray(tabela),
            {QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(nomeTabela, colunas.join(QStringLiteral(" = ?, ")), nomeChave),
             QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(nomeTabela, todas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")))});
    }
    if (id) {
        Instrucao(e, it->update, valores + QList<Valor>{*id}).executa();
        return;
    }
    Instrucao(e, it->insert, valores + QList<Valor>{ProximaChave(e, tabela, chave)} + valoresNovos).executa();
}

}  // namespace

frmImpAnexo13::frmImpAnexo13(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo13", .layout = "importa13", .anexo = 13, .copia = {.copiaPropria = copiaComChavesNovas}}, pai)
{
}

void frmImpAnexo13::inicia(ExecucaoImportacao& e, const QByteArray& cabecalho)
{
    JanelaDedicada::inicia(e, cabecalho);
    for (ChavesDaExecucao* c : {&modalidades_, &basesLegais_}) c->limpa();
    modalidades_.carrega(estado().BancoOrgao, QStringLiteral("SELECT Codigo FROM tabAnexo13Modalidade"));
    basesLegais_.carrega(estado().BancoOrgao, QStringLiteral("SELECT Codigo FROM tabAnexo13BaseLegal"));
}

int frmImpAnexo13::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    const QString& bim = estado().BimReferencia;
    importacao::FalhasDaLinha falha(e);
    const auto branco = [&](const char* c) { return r.branco(c); };
    const auto baseLegal = [&](const char* c) { return basesLegais_.contem(texto(r, c).paraTexto()); };
    if (r.tipo() == u"1") {
        if (branco("NumeroProcesso")) falha(600);
        if (branco("NumeroLicitacao")) falha(601);
        if (branco("Objeto")) falha(602);
        if (branco("ValorLicitacao")) falha(670);
        if (!modalidades_.contem(texto(r, "Modalidade").paraTexto()))
            falha(606);
        if (!baseLegal("FundamentoLegal")) falha(607);
    } else if (r.tipo() == u"2") {
        const QString tipo = r.texto("TipoDocumento");
        const QString documento = r.texto("NumeroDocumento");
        if (branco("TipoDocumento")) falha(637);
        if (tipo == u"1" && ValidaCNPJ(documento).isEmpty()) falha(630);
        if (tipo == u"2" && !ValidaCPF(documento)) falha(631);
        if (tipo == u"3" && branco("NumeroDocumento")) falha(638);
        if (tipo != u"1" && tipo != u"2" && tipo != u"3") falha(639);
        if (branco("NomeParticipante")) falha(632);
        if (Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo13ItensMovimento WHERE NumeroProcesso = ? "
                                         "AND NumeroDocumento = ? AND BimReferencia = ? LIMIT 1"),
                   {texto(r, "NumeroProcesso"), texto(r, "NumeroDocumento"), bim}))
            falha(635);
        // The participant is written under its tender of this bimester; one that only another
        // bimester holds cannot be its parent.
        if (!Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo13Movimento WHERE NumeroProcesso = ? AND BimReferencia = ? LIMIT 1"),
                    {texto(r, "NumeroProcesso"), bim}))
            falha(636);
    } else if (r.tipo() == u"3") {
        if (branco("NumeroContrato")) falha(640);
        if (branco("NumeroProcesso")) falha(600);
        if (!Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo13ItensMovimento WHERE NumeroDocumento = ? "
                                          "AND NumeroProcesso = ? AND BimReferencia = ? LIMIT 1"),
                    {texto(r, "NumeroDocumento"), texto(r, "NumeroProcesso"), bim}))
            falha(641);
        if (!ehData(r, "InicioVigencia")) falha(642);
        if (!ehData(r, "TerminoVigencia")) falha(643);
    } else if (r.tipo() == u"4") {
        if (branco("NumeroAditivo")) falha(660);
        // Likewise the contract of an amendment.
        if (!Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo13Contratos WHERE NumeroContrato = ? AND BimReferencia = ? LIMIT 1"),
                    {texto(r, "NumeroContrato"), bim}))
            falha(666);
        if (!baseLegal("FundamentoLegal")) falha(667);
        if (!ehData(r, "DataInicio")) falha(668);
        if (!ehData(r, "DataTermino")) falha(669);
    }
    return falha.ultima();
}

void frmImpAnexo13::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    const Valor bim = estado().BimReferencia;
    const auto pai = [&](const QString& sql, const QList<Valor>& valores) {
        const auto id = PrimeiroInteiro(e, sql, valores);
        // Never a key left from an earlier line, never a zero key.
        if (!id) throw std::runtime_error("o registro pai não está no bimestre");
        return Valor(*id);
    };
    if (r.tipo() == u"1") {
        const QString rdc = r.texto("RDC");
        Valor flag;
        if (!rdc.isEmpty()) {
            if (rdc.size() != 1 || !rdc.at(0).isDigit())
                throw importacao::CampoInvalido(QStringLiteral("RDC"), rdc, QStringLiteral("não é um dígito (1 sim, 0 não)"));
            flag = Valor(qint64(rdc.toInt()));
        }
        const auto id = PrimeiroInteiro(e, QStringLiteral("SELECT idLicitacao FROM tabAnexo13Movimento WHERE NumeroProcesso = ? AND BimReferencia = ?"),
                             {texto(r, "NumeroProcesso"), bim});
        if (id) {
            Instrucao(e, QStringLiteral("UPDATE tabAnexo13Movimento SET Objeto = ?, Modalidade = ?, FundamentoLegal = ?, "
                                         "NumeroRecibo = ?, DataEmissaoAto = ?, DataPublicacao = ?, RDC = COALESCE(?, RDC) "
                                         "WHERE idLicitacao = ?"),
                          {texto(r, "Objeto"), texto(r, "Modalidade"), texto(r, "FundamentoLegal"), texto(r, "NumeroRecibo"),
                           dataSeHouver(r, "DataEmissaoAto"), dataSeHouver(r, "DataPublicacao"), flag, *id})
                .executa();
            return;
        }
        Instrucao(e, QStringLiteral("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso, "
                                     "NumeroLicitacao, ValorLicitacao, Objeto, Modalidade, FundamentoLegal, NumeroRecibo, "
                                     "DataEmissaoAto, DataPublicacao, RDC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {ProximaChave(e, "tabAnexo13Movimento", "idLicitacao"), bim, texto(r, "NumeroProcesso"),
                       texto(r, "NumeroLicitacao"), valor(r, "ValorLicitacao"), texto(r, "Objeto"), texto(r, "Modalidade"),
                       texto(r, "FundamentoLegal"), texto(r, "NumeroRecibo"), dataSeHouver(r, "DataEmissaoAto"),
                       dataSeHouver(r, "DataPublicacao"), flag})
            .executa();
    } else if (r.tipo() == u"2") {
        const Valor licitacao = pai(QStringLiteral("SELECT idLicitacao FROM tabAnexo13Movimento WHERE NumeroProcesso = ? AND BimReferencia = ?"),
                                    {texto(r, "NumeroProcesso"), bim});
        const Moeda vencidos = valor(r, "ValorTotalItensVencidos", true);
        const auto id = PrimeiroInteiro(e, QStringLiteral("SELECT idParticipante FROM tabAnexo13ItensMovimento WHERE NumeroDocumento = ? "
                                            "AND NumeroProcesso = ?"),
                             {texto(r, "NumeroDocumento"), texto(r, "NumeroProcesso")});
        gravaOuAcrescenta(e, "tabAnexo13ItensMovimento", "idParticipante", id,
                          {QStringLiteral("NomeParticipante"), QStringLiteral("VenceuItens"), QStringLiteral("ValorTotalItensVencidos")},
                          {texto(r, "NomeParticipante"), texto(r, "VenceuItens"), vencidos},
                          {QStringLiteral("idLicitacao"), QStringLiteral("BimReferencia"), QStringLiteral("TipoDocumento"),
                           QStringLiteral("NumeroDocumento"), QStringLiteral("NumeroProcesso")},
                          {licitacao, bim, qint64(r.texto("TipoDocumento").toInt()), texto(r, "NumeroDocumento"),
                           texto(r, "NumeroProcesso")});
    } else if (r.tipo() == u"3") {
        const Valor participante =
            pai(QStringLiteral("SELECT idParticipante FROM tabAnexo13ItensMovimento WHERE NumeroDocumento = ? "
                               "AND NumeroProcesso = ? AND BimReferencia = ?"),
                {texto(r, "NumeroDocumento"), texto(r, "NumeroProcesso"), bim});
        const QList<Valor> valores{valor(r, "ValorContrato"), dataExigida(r, "InicioVigencia"), dataExigida(r, "TerminoVigencia"),
                                   dataSeHouver(r, "DataAssinatura"), dataSeHouver(r, "DataPublicacao")};
        const auto id = PrimeiroInteiro(e, QStringLiteral("SELECT idContrato FROM tabAnexo13Contratos WHERE NumeroContrato = ? AND BimReferencia = ?"),
                             {texto(r, "NumeroContrato"), bim});
        gravaOuAcrescenta(e, "tabAnexo13Contratos", "idContrato", id,
                          {QStringLiteral("ValorContrato"), QStringLiteral("InicioVigencia"), QStringLiteral("TerminoVigencia"),
                           QStringLiteral("DataAssinatura"), QStringLiteral("DataPublicacao")},
                          valores,
                          {QStringLiteral("idParticipante"), QStringLiteral("BimReferencia"), QStringLiteral("NumeroContrato"),
                           QStringLiteral("NumeroDocumento")},
                          {participante, bim, texto(r, "NumeroContrato"), texto(r, "NumeroDocumento")});
    } else if (r.tipo() == u"4") {
        const Valor contrato = pai(QStringLiteral("SELECT idContrato FROM tabAnexo13Contratos WHERE NumeroContrato = ? AND BimReferencia = ?"),
                                   {texto(r, "NumeroContrato"), bim});
        const QList<Valor> valores{texto(r, "Objeto"), texto(r, "FundamentoLegal"), valor(r, "Valor"), dataExigida(r, "DataInicio"),
                                   dataExigida(r, "DataTermino"), dataSeHouver(r, "DataAssinatura"), dataSeHouver(r, "DataPublicacao")};
        const auto id = PrimeiroInteiro(e, QStringLiteral("SELECT idAditivo FROM tabAnexo13Aditivos WHERE idContrato = ? AND NumeroAditivo = ?"),
                             {contrato, texto(r, "NumeroAditivo")});
        gravaOuAcrescenta(e, "tabAnexo13Aditivos", "idAditivo", id,
                          {QStringLiteral("Objeto"), QStringLiteral("FundamentoLegal"), QStringLiteral("Valor"),
                           QStringLiteral("DataInicio"), QStringLiteral("DataTermino"), QStringLiteral("DataAssinatura"),
                           QStringLiteral("DataPublicacao")},
                          valores,
                          {QStringLiteral("idContrato"), QStringLiteral("BimReferencia"), QStringLiteral("NumeroAditivo"),
                           QStringLiteral("NumeroContrato")},
                          {contrato, bim, texto(r, "NumeroAditivo"), texto(r, "NumeroContrato")});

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
    struct Nivel {
        const char* tabela;
        const char* chave;
        const char* pai;        // the column that names the parent (nullptr: none)
        const char* tabelaPai;  // the parent's level in the map
    };
    static const Nivel niveis[] = {
        {"tabAnexo13Movimento", "idLicitacao", nullptr, nullptr},
        {"tabAnexo13ItensMovimento", "idParticipante", "idLicitacao", "tabAnexo13Movimento"},
        {"tabAnexo13Contratos", "idContrato", "idParticipante", "tabAnexo13ItensMovimento"},
        {"tabAnexo13Aditivos", "idAditivo", "idContrato", "tabAnexo13Contratos"},
    };
    banco.executa(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS mapaCopia (tabela TEXT, linha INTEGER, antigo INTEGER, "
                                 "novo INTEGER, PRIMARY KEY (tabela, linha))"));
    banco.executa(QStringLiteral("DELETE FROM temp.mapaCopia"));
    int deixadas = 0;
    for (const Nivel& n : niveis) {
        const QString tabela = QString::fromLatin1(n.tabela), chave = QString::fromLatin1(n.chave);
        const QString origem = QStringLiteral("%1.%2").arg(alias, tabela);
        // Only the rows whose parent was copied take part.
        const QString comPai = n.pai ? QStringLiteral(" WHERE o.%1 IN (SELECT antigo FROM temp.mapaCopia WHERE tabela = '%2')")
                                           .arg(QLatin1String(n.pai), QLatin1String(n.tabelaPai))
                                     : QString();
        banco.executa(QStringLiteral("INSERT INTO temp.mapaCopia (tabela, linha, antigo, novo) "
                                     "SELECT ?, o.rowid, o.%1, (SELECT COALESCE(max(%1), 0) FROM main.%2) + "
                                     "row_number() OVER (ORDER BY o.%1, o.rowid) FROM %3 o")
                          .arg(chave, tabela, origem) +
                          comPai,
                      {tabela});
        QStringList colunas, selecao;
        for (const QString& c : importacao::ColunasComuns(banco, alias, tabela)) {
            const QString coluna = u'"' + c + u'"';
            colunas << coluna;
            if (c.compare(chave, Qt::CaseInsensitive) == 0)
                selecao << QStringLiteral("m.novo");
            else if (n.pai && c.compare(QLatin1String(n.pai), Qt::CaseInsensitive) == 0)
                selecao << QStringLiteral("(SELECT p.novo FROM temp.mapaCopia p WHERE p.tabela = '%1' AND p.antigo = o.%2 LIMIT 1)")
                               .arg(QLatin1String(n.tabelaPai), coluna);
            else
                selecao << QStringLiteral("o.") + coluna;
        }
        const int copiadas = banco.executa(
            QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4 o JOIN temp.mapaCopia m ON m.tabela = ? AND m.linha = o.rowid")
                .arg(tabela, colunas.join(u','), selecao.join(u','), origem),
            {tabela});
        deixadas += int(banco.consulta(QStringLiteral("SELECT count(*) FROM %1").arg(origem)).campo(0).paraInteiro()) - copiadas;
    }
    return deixadas;
}

}  // namespace
