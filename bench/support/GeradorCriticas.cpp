// The open bimester's data that the submission checks read: the statements, the registers of
// Anexos 13, 14, 21, 23, 25, 26, 27 and 28, the responsible persons, and a few faults of each
// kind the checks look for (unregistered codes, lines outside a catalogue, orphan children,
// incomplete records, unbalanced commitments, commitments above the tender-free limit without a
// tender, payments without invoice, a net current revenue copy that differs). Every table is
// filled by one INSERT … SELECT over a sequence n = 1..N, its values drawn from n by a fixed
// hash of the seed, so the volumes of 100,000 commitments and 300,000 payments take seconds.
#include "Gerador.h"

#include "platform/base/Moeda.h"
#include "platform/db/Banco.h"

#include <QRegularExpression>
#include <algorithm>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace bancada {

namespace {

// Runs SQL text that may hold H(k) marks, which `expande` turns into plain arithmetic before
// SQLite sees it. A draw depends on the seed, k and the column's value, so a given seed repeats
// the same data, and two statements that use the same k on equal values get the same number.
// `empenhos` relies on that to give a payment the value of its commitment without a join. The
// object keeps a reference to the connection, which must outlive it.
class GeradorSql {
public:
    GeradorSql(const Banco& banco, quint32 semente) : b_(banco), semente_(semente) {}

    // Runs `insercao` (an INSERT … SELECT … FROM s) over s(n) = 1..linhas.
    void insere(int linhas, const QString& insercao, const QList<Valor>& valores = {}) const
    {
        // The sequence is put in front of the INSERT, so the text passed in must begin with INSERT
        // and read its rows FROM s. The first row of s comes out before the WHERE is tested, so a
        // volume of 0 still inserts one row, n = 1.
        b_.executa(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < ") +
                       QString::number(std::max(linhas, 1)) + QStringLiteral(") ") + expande(insercao),
                   valores);
    }
    void executa(const QString& sql, const QList<Valor>& valores = {}) const { b_.executa(expande(sql), valores); }

private:
    // "H(k)" is a pseudo-random whole number 0..1000002 drawn from n, "H(k,c)" from column c;
    // each k gives another draw.
    QString expande(const QString& sql) const
    {
        // The second group is a bare column name: in H(21,c) it is c, and in H(21) it is empty and
        // n is used.
        static const QRegularExpression marca(QStringLiteral(R"(H\((\d+)(?:,(\w+))?\))"));
        QString r;
        qsizetype i = 0;
        for (auto it = marca.globalMatch(sql); it.hasNext();) {
            const auto m = it.next();
            const QString coluna = m.captured(2).isEmpty() ? QStringLiteral("n") : m.captured(2);
            // With seed 1, H(11) becomes ((n * 2654435761 + 1159938) % 1000003), as 7919 + 11 *
            // 104729 = 1159938. The outer brackets let the caller write H(11) % 6 or H(12) * 10000
            // without changing the order of the operations. The numbers go in as text and no "?"
            // is added, so the bound values keep the order they have in the caller's SQL.
            r += sql.mid(i, m.capturedStart() - i) + QStringLiteral("((") + coluna + QStringLiteral(" * 2654435761 + ") +
                 QString::number(qint64(semente_) * 7919 + m.captured(1).toLongLong() * 104729) +
                 QStringLiteral(") % 1000003)");
            i = m.capturedEnd();
        }
        return r + sql.mid(i);
    }

    const Banco& b_;
    quint32 semente_;
};

// The net current revenue of the bimester, as Anexos 03, 15 and 22B hold it (ten-thousandths).
constexpr qint64 Rcl = 98765432100;

// Writes one row in each of the three tables of responsible persons. The CPF given has check
// digits that hold: the weighted sums 162 and 204 leave 8 and 6 when divided by 11, which gives 3
// and 5.
void responsaveis(const GeradorSql& g, const Valor& bim)
{
    g.executa(QStringLiteral("INSERT INTO tabResponsavelInformacao (BimReferencia, Nome, CPF, Funcao) VALUES (?, "
                             "'GOVERNADOR DO ESTADO', '11144477735', 'GOVERNADOR')"),
              {bim});
    g.executa(QStringLiteral("INSERT INTO tabResponsavelPreenchimento (BimReferencia, Nome) VALUES (?, 'TÉCNICO')"), {bim});
    g.executa(QStringLiteral("INSERT INTO tabResponsavelContabilidade (BimReferencia, Nome) VALUES (?, 'CONTADOR')"), {bim});
}

// Anexo 01 lines with a source, a unit, a sub-function and a programme/project pair that the
// registries do not hold, and Anexo 02 one cent off.
void orcamento(const GeradorSql& g, const Valor& bim)
{
    // Each row is the set 001, 010001, 122, 0001 with one code replaced, so a line carries a
    // single unregistered code. The function 04 and the project 2001 are fixed in the SQL, so the
    // last row makes the pair 9999/2001.
    const char* faltas[][4] = {{"999", "010001", "122", "0001"}, {"001", "000000", "122", "0001"},
                               {"001", "010001", "000", "0001"}, {"001", "010001", "122", "9999"}};
    // Goes up with each row, so the four lines carry the expenditure elements 90, 91, 92 and 93.
    int elemento = 90;
    for (const auto& f : faltas)
        g.executa(QStringLiteral("INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_FontedeRecursos, "
                                 "Codigo_ClassInstitucional, Codigo_Funcao, Codigo_SubFuncao, Codigo_Programa, "
                                 "Codigo_Atividade, Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaGrupoDespesa, "
                                 "Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa) "
                                 "VALUES (?, ?, ?, '04', ?, ?, '2001', '3', '3', '90', ?)"),
                  {bim, f[0], f[1], f[2], f[3], QString::number(elemento++)});
    g.executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos) "
                             "VALUES (?, '19999999', '999')"),
              {bim});
    // The 100 is in ten-thousandths, that is 0,01. COALESCE is needed because NULL + 100 would
    // stay NULL. The by-function rows of the bimester must already be there: without them MIN
    // gives NULL, the comparison matches no row and the difference is silently not made.
    g.executa(QStringLiteral("UPDATE tabDespFuncMovimento SET ValorLiqBimestre = COALESCE(ValorLiqBimestre, 0) + 100 "
                             "WHERE rowid = (SELECT MIN(rowid) FROM tabDespFuncMovimento WHERE BimReferencia = ?)"),
              {bim});
}

// Takes the bimester as text, not only as a bound value, because its last two digits give the
// months of Anexo 03 and the names of its total columns. The lines of most statements are copied
// from the catalogue tables, so those must be filled first; an empty catalogue gives an empty
// statement and no error.
void demonstrativos(const GeradorSql& g, const QString& b)
{
    const Valor bim(b);
    const int bb = b.right(2).toInt();
    // Anexo 03: the twelve months up to the bimester's last, its totals and forecasts.
    for (int i = 0; i < 12; ++i) {
        // Counts back from the second month of the bimester. For 201206 the months are 12 down to
        // 1 of 2012; for 201201 they are 2 and 1 of 2012, then 12 down to 3 of 2011.
        int mes = 2 * bb - i, ano = 2012;
        if (mes < 1) mes += 12, ano = 2011;
        // AnoMes is written month first, as in 122012, whatever the column's name suggests. Each
        // month gets 1000000, or 100,00, and the totals below depend on that amount.
        g.executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) SELECT campo, ?, 1000000 "
                                 "FROM tabAnexo03Campos"),
                  {QStringLiteral("%1%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano)});
    }
    for (const char* prefixo : {"TOT", "PA"})
        g.executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) SELECT campo, ?, "
                                 "CASE WHEN campo = '3' THEN ? ELSE 12000000 END FROM tabAnexo03Campos"),
                  {QLatin1String(prefixo) + b.right(2), Moeda::deDezMilesimos(Rcl)});
    // Pairs the number in a statement's table name with the catalogue its lines come from. Only
    // the bimester and the line are inserted, so the other columns keep their defaults.
    const char* catalogos[][2] = {{"04", "tabAnexo04Campos"}, {"05", "tabAnexo05Campos"}, {"06", "tabAnexo06Campos"},
                                  {"08", "tabAnexo08Campos"}, {"10", "tabAnexo10Campos"}, {"12", "tabAnexo12Campos"},
                                  {"16", "tabAnexo16Campos"}, {"17", "tabAnexo17Campos"}, {"18", "tabAnexo18Campos"},
                                  {"29", "tabAnexo29Campos"}, {"30", "tabAnexo30Campos"}, {"31", "tabAnexo31Campos"}};
    for (const auto& c : catalogos)
        g.executa(QStringLiteral("INSERT INTO tabAnexo%1Movimento (BimReferencia, Campo) SELECT ?, Campo FROM %2")
                      .arg(QLatin1String(c[0]), QLatin1String(c[1])),
                  {bim});
    // The copy in Anexo 22B differs by two cents.
    g.executa(QStringLiteral("INSERT INTO tabAnexo22bMovimento (BimReferencia, Campo, Valor) SELECT ?, Campo, "
                             "CASE WHEN Campo = 1 THEN ? ELSE 0 END FROM tabAnexo22bCampos"),
              {bim, Moeda::deDezMilesimos(Rcl + 200)});
    g.insere(17, QStringLiteral("INSERT INTO tabAnexo15Movimento (BimReferencia, Campo, Ult12Mes) SELECT ?, n, "
                                "CASE WHEN n = 14 THEN ? ELSE 5000000 END FROM s"),
             {bim, Moeda::deDezMilesimos(Rcl)});
    // The years run from 2012 for n = 1 to 2086 for n = 75.
    g.insere(75, QStringLiteral("INSERT INTO tabAnexo09Movimento (BimReferencia, Seq, Exercicio) SELECT ?, n, 2011 + n FROM s"),
             {bim});
    for (const char* t : {"tabAnexo19Movimento", "tabAnexo20Movimento"})
        g.insere(20, QStringLiteral("INSERT INTO %1 (ID, BimReferencia, tipo, descricao) SELECT n, ?, 1, 'Linha ' || n FROM s")
                         .arg(QLatin1String(t)),
                 {bim});
    for (const char* t : {"tabAnexo32Movimento", "tabAnexo33Movimento", "tabAnexo36Movimento"})
        g.insere(10, QStringLiteral("INSERT INTO %1 (BimReferencia, Campo) SELECT ?, n FROM s").arg(QLatin1String(t)), {bim});
    g.executa(QStringLiteral("INSERT INTO tabAnexo22aMovimento (BimReferencia) VALUES (?)"), {bim});
    g.executa(QStringLiteral("INSERT INTO tabAnexo24Movimento (BimReferencia) VALUES (?)"), {bim});
    g.insere(10, QStringLiteral("INSERT INTO tabAnexo35Movimento (ID, BIMREFERENCIA, SETOR) SELECT n, ?, 'Setor' FROM s"), {bim});
    g.insere(10, QStringLiteral("INSERT INTO tabAnexo37Movimento (id, bimreferencia, riscos) SELECT n, ?, 'Risco' FROM s"), {bim});
    // Values on lines outside the catalogues.
    g.executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('9999', ?, 1)"),
              {QStringLiteral("%1%2").arg(bb, 2, 10, QLatin1Char('0')).arg(2012)});
    // Two rows from one statement, so the bimester is bound twice.
    g.executa(QStringLiteral("INSERT INTO tabAnexo16Movimento (BimReferencia, Campo) VALUES (?, 98), (?, 99)"), {bim, bim});
    g.executa(QStringLiteral("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo) VALUES (?, 999)"), {bim});
    g.executa(QStringLiteral("INSERT INTO tabAnexo40ConsideracaoCI (BimReferencia, Consideracao) VALUES (?, "
                             "'Comissão em formação')"),
              {bim});
    g.executa(QStringLiteral("INSERT INTO tabAnexo42UnidadeGestora (BimReferencia, IdUnidadeGestora, UnidadeGestora) "
                             "VALUES (?, 1, 'Gabinete')"),
              {bim});
}

// Fills the chain tender, participant, contract, amendment. An orphan is made by adding the row's
// n to a number no smaller than the count of parents, so the id it points at cannot exist. Tender
// n is numbered n/2012, and `empenhos` and `registros` build their references in that same form.
void licitacoes(const GeradorSql& g, const Volumes& v, const Valor& bim, int bimestres)
{
    const int n = v.licitacoes;
    // Tenders spread over the exercise up to the open bimester.
    g.insere(n, QStringLiteral("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso, NumeroLicitacao, "
                               "Objeto, ValorLicitacao) SELECT n, '2012' || printf('%02d', 1 + H(11) % ?), "
                               "'PROC ' || n || '/2012', n || '/2012', 'Objeto ' || n, H(12) * 10000 FROM s"),
             {bimestres});
    // Participants, contracts and amendments of the bimester; a few orphans.
    const int participantes = std::max(1, 3 * n / 5);
    // With 5,000 tenders there are 3,000 participants, and those at n = 500, 1000 and so on point
    // at tenders 5500, 6000 and up. The process number uses the same draw, H(13), as the tender
    // id, so the two name the same tender in a sound row. The bound values are the bimester, the
    // orphans' offset and the two ranges, in that order.
    g.insere(participantes,
             QStringLiteral("INSERT INTO tabAnexo13ItensMovimento (idParticipante, BimReferencia, idLicitacao, TipoDocumento, "
                            "NumeroDocumento, NomeParticipante, NumeroProcesso) SELECT n, ?, "
                            "CASE WHEN n % 500 = 0 THEN ? + n ELSE 1 + H(13) % ? END, 2, printf('%014d', n), "
                            "'Empresa ' || n, 'PROC ' || (1 + H(13) % ?) || '/2012' FROM s"),
             {bim, n, n, n});
    // Contract n belongs to participant n and repeats that participant's document number. This
    // works because a fifth of the tenders is fewer than the three fifths that set the number of
    // participants. Of 1,000 contracts, 400 and 800 are orphans, pointing at 3400 and 3800.
    g.insere(std::max(1, n / 5),
             QStringLiteral("INSERT INTO tabAnexo13Contratos (idContrato, idParticipante, BimReferencia, NumeroContrato, "
                            "NumeroDocumento) SELECT n, CASE WHEN n % 400 = 0 THEN ? + n ELSE n END, ?, "
                            "'CT ' || n, printf('%014d', n) FROM s"),
             {participantes, bim});
    // Amendment n belongs to contract n, and there are half as many amendments as contracts. The
    // offset is the number of tenders, which is above the number of contracts: amendment 300 of
    // 500 points at contract 5300, while its contract number stays CT 300.
    g.insere(std::max(1, n / 10),
             QStringLiteral("INSERT INTO tabAnexo13Aditivos (idAditivo, idContrato, BimReferencia, NumeroAditivo, "
                            "NumeroContrato) SELECT n, CASE WHEN n % 300 = 0 THEN ? + n ELSE n END, ?, 'AD ' || n, "
                            "'CT ' || n FROM s"),
             {n, bim});
}

// Commitment c and its payments both take their value from H(21), drawn from the same number, so a
// payment is an exact share of its commitment. Three payments of 30% leave 10% unpaid. In each
// 800th commitment the first payment is the whole value, so the total is 160%. Four payments per
// commitment would bring the ordinary ones to 120% and make them all unbalanced.
void empenhos(const GeradorSql& g, const Volumes& v, const Valor& bim)
{
    // k is at least 1 because the payments divide by it: payment n belongs to commitment (n - 1) /
    // k + 1 in whole numbers, so with k = 3 payments 1 to 3 go to commitment 1 and payment 4 to
    // commitment 2.
    const int n = v.empenhos, k = std::max(1, v.pagamentosPorEmpenho);
    // The value of commitment c (ten-thousandths), 1,00 to 20.000,00.
    const auto valor = [](const char* c) { return QStringLiteral("((1 + H(21,%1) % 2000000) * 100)").arg(QLatin1String(c)); };
    // A piece of SQL joined into the INSERT below; its H(22) is expanded only when the whole text
    // is run. The ELSE takes the remainder 7, so each of the eight remainders has an element.
    const QString elemento =
        QStringLiteral("CASE H(22) % 8 WHEN 0 THEN '33903000' WHEN 1 THEN '44905200' WHEN 2 THEN '31901100' WHEN 3 THEN "
                       "'33903900' WHEN 4 THEN '44504200' WHEN 5 THEN '33901400' WHEN 6 THEN '33903600' ELSE '44903000' END");
    // Faults: no creditor's name; no tender, or a tender that does not exist.
    g.insere(n,
             QStringLiteral("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, NumeroProcesso, Tipo, "
                            "ProcessoLicitacao, ElementoDespesa, FonteRecurso, TipoDocumento, NumeroDocumento, NomeCredor, "
                            "DataEmpenho, ValorEmpenhado) SELECT n, ?, 'NE' || n, 'P ' || n, 'O', "
                            "CASE WHEN n % 700 = 0 THEN NULL WHEN n % 900 = 0 THEN '99999/2012' "
                            "ELSE (1 + H(23) % ?) || '/2012' END, ") +
                 elemento +
                 QStringLiteral(", printf('%03d', 1 + n % 40), '2', printf('%014d', n % 5000), CASE WHEN n % 1000 = 0 "
                                "THEN NULL ELSE 'Credor ' || (n % 5000) END, '2012-09-03', ") +
                 valor("n") + QStringLiteral(" FROM s"),
             {bim, v.licitacoes});
    // k payments per commitment, 30% of its value each; faults: one commitment in 800 paid
    // whole on its first payment, payments without invoice or account.
    g.insere(n * k,
             QStringLiteral("INSERT INTO tabAnexo14Pagamentos (idPagamento, idEmpenho, BimReferencia, NumeroOBCheque, "
                            "DataPagamento, NumeroNotaFiscal, DataEmissaoNFiscal, ValorPago, idContaCorrente, NumeroEmpenho) "
                            "SELECT n, c, ?, 'OB ' || n, '2012-09-10', CASE WHEN n % 600 = 0 THEN NULL ELSE 'NF' || n END, "
                            "'2012-09-09', CASE WHEN c % 800 = 0 AND (n - 1) % ? = 0 THEN ") +
                 valor("c") + QStringLiteral(" ELSE ") + valor("c") +
                 QStringLiteral(" * 3 / 10 END, CASE WHEN n % 5000 = 0 THEN NULL ELSE 1 END, 'NE' || c "
                                "FROM (SELECT n, (n - 1) / ? + 1 AS c FROM s)"),
             {bim, k, k});
    // Annuls 1,00 of each tenth commitment. The id 10 * n never passes the number of commitments
    // when there are at least ten, so these rows are not orphans. Row 80 falls on commitment 800,
    // one of those paid in excess.
    g.insere(std::max(1, n / 10),
             QStringLiteral("INSERT INTO tabAnexo14Anulacoes (idAnulacao, BimReferencia, idEmpenho, NotaAnulacao, "
                            "ValorAnulado, NumeroEmpenho, DataAnulacao) SELECT n, ?, 10 * n, 'AN ' || n, 10000, "
                            "'NE' || (10 * n), '2012-09-12' FROM s"),
             {bim});
    // Annuls 1,00 of each twentieth payment, up to payment number 20 * (commitments / 20). With
    // 100,000 commitments that is 5,000 rows, the last on payment 100000, which belongs to
    // commitment 33334 when k is 3.
    g.insere(std::max(1, n / 20),
             QStringLiteral("INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, "
                            "NotaAnulacao, ValorAnulacao, DataAnulacao, NumeroOBCheque) SELECT n, 20 * n, ?, 'AP ' || n, "
                            "10000, '2012-09-13', 'OB ' || (20 * n) FROM s"),
             {bim});
}

// Writes the registers that hang from agreements, works and advances. Orphans are made as in
// `licitacoes`, by adding n to the number of parents. If a parent's volume changes, the offset
// bound for its children has to follow it, or the orphans would land on existing ids.
void registros(const GeradorSql& g, const Volumes& v, const Valor& bim)
{
    const int c = v.convenios, o = v.obras, s = v.suprimentos;
    g.insere(c, QStringLiteral("INSERT INTO tabAnexo21Movimento (idMovimento, BimReferencia, NumeroProcesso, NomeRecebedor) "
                               "SELECT n, ?, 'CV ' || n, 'Entidade ' || n FROM s"),
             {bim});
    // Of 250 amendments to 500 agreements, 97 and 194 point at the missing agreements 597 and 694.
    g.insere(std::max(1, c / 2), QStringLiteral("INSERT INTO tabAnexo21Aditivos (idAditivo, BimReferencia, NumeroTermo, "
                                                "idMovimento) SELECT n, ?, 'TA ' || n, CASE WHEN n % 97 = 0 THEN ? + n "
                                                "ELSE n END FROM s"),
             {bim, c});
    g.insere(c, QStringLiteral("INSERT INTO tabAnexo21Execucao (idExecucao, BimReferencia, idMovimento) SELECT n, ?, "
                               "CASE WHEN n % 89 = 0 THEN ? + n ELSE n END FROM s"),
             {bim, c});

    g.insere(o, QStringLiteral("INSERT INTO tabAnexo23Obras (idObra, BimReferencia, Obra) SELECT n, ?, 'Obra ' || n FROM s"), {bim});
    // Contractors 1 and 2 belong to work 1, 3 and 4 to work 2, and so on. With 300 works,
    // contractor 103 points at work 403. The two faults use different divisors, 103 and 101, so
    // that they fall on different rows: their first common multiple is 10403, far above 600.
    g.insere(2 * o, QStringLiteral("INSERT INTO tabAnexo23Contratadas (idServico, idObra, BimReferencia, ProcessoLicitacao, "
                                   "Empresa, CNPJ) SELECT n, CASE WHEN n % 103 = 0 THEN ? + n ELSE (n - 1) / 2 + 1 END, ?, "
                                   "CASE WHEN n % 101 = 0 THEN 'SEM/LIC' ELSE (1 + H(31) % ?) || '/2012' END, "
                                   "'Construtora ' || n, printf('%014d', n) FROM s"),
             {o, bim, v.licitacoes});
    // Two follow-ups per contractor, so the parents number 2 * o and that is the offset: with 300
    // works, row 211 points at contractor 811 of 600.
    g.insere(4 * o, QStringLiteral("INSERT INTO tabAnexo23Acompanhamentos (idAcompanhamento, idServico, BimReferencia, "
                                   "DataEvento, ResponsaveisEvento) SELECT n, CASE WHEN n % 211 = 0 THEN ? + n "
                                   "ELSE (n - 1) / 2 + 1 END, ?, '2012-09-20', 'Fiscal ' || n FROM s"),
             {2 * o, bim});
    g.insere(o, QStringLiteral("INSERT INTO tabAnexo23Aditivos (idAditivo, idServico, BimReferencia, DataAditivo) SELECT n, "
                               "CASE WHEN n % 97 = 0 THEN ? + n ELSE n END, ?, '2012-09-21' FROM s"),
             {2 * o, bim});
    g.insere(4 * o, QStringLiteral("INSERT INTO tabAnexo23Fotos (idfoto, idAcompanhamento, BimReferencia, Descricao) SELECT n, "
                                   "CASE WHEN n % 199 = 0 THEN ? + n ELSE n END, ?, 'Foto ' || n FROM s"),
             {4 * o, bim});

    g.insere(s, QStringLiteral("INSERT INTO tabAnexo25Movimento (idMovimento, NumeroProcesso, BimReferencia, Nome) SELECT n, "
                               "'SF ' || n, ?, 'Suprido ' || n FROM s"),
             {bim});
    // The id of the advance is right in each row; the fault is in the process number. Row 97 says
    // SF X97 where its advance says SF 97.
    g.insere(s, QStringLiteral("INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, idMovimento, BimReferencia, NumeroProcesso) "
                               "SELECT n, n, ?, CASE WHEN n % 97 = 0 THEN 'SF X' || n ELSE 'SF ' || n END FROM s"),
             {bim});

    // There is no column list, so the values must keep the number and order of the table's
    // columns. Row 57 gets the branch 0007 and the account 000057-7. The last column is NULL in
    // rows 50, 100, 150 and 200.
    g.insere(200, QStringLiteral("INSERT INTO tabAnexo26Extratos SELECT n, ?, '001', printf('%04d', n % 50), "
                                 "printf('%06d-%d', n, n % 10), 'Conta ' || n, CASE WHEN n % 50 = 0 THEN NULL "
                                 "ELSE 'GOVERNO' END FROM s"),
             {bim});
}

// Person n has n padded to eleven digits as CPF, and payroll row n repeats it, which is how the
// two tables meet without a lookup. Persons whose n is a multiple of 4000 get the schooling code
// ZZ instead of 01 to 05.
void folha(const GeradorSql& g, const Volumes& v, const Valor& bim)
{
    const int n = v.folha;
    g.insere(n, QStringLiteral("INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome, CodGrauInstrucao) SELECT ?, "
                               "printf('%011d', n), 'Servidor ' || n, CASE WHEN n % 4000 = 0 THEN 'ZZ' ELSE "
                               "printf('%02d', 1 + n % 5) END FROM s"),
             {bim});
    // The counts 500, 1000 and 50 of posts, places and levels are also the ranges from which the
    // payroll rows below choose their codes. Lowering a count here alone would leave payroll rows
    // naming codes that do not exist.
    g.insere(500, QStringLiteral("INSERT INTO tabAnexo27Cargo (Codigo, Descricao, CodTipoCargo, BimReferencia) SELECT "
                                 "'C' || n, 'Cargo ' || n, printf('%02d', 1 + n % 2), ? FROM s"),
             {bim});
    g.insere(1000, QStringLiteral("INSERT INTO tabAnexo27Lotacao (Codigo, Descricao, BimReferencia) SELECT 'L' || n, "
                                  "'Escola ' || n, ? FROM s"),
             {bim});
    g.insere(50, QStringLiteral("INSERT INTO tabAnexo27NivelFuncional (Codigo, Descricao, BimReferencia) SELECT 'N' || n, "
                                "'Nível ' || n, ? FROM s"),
             {bim});
    // Faults: an unknown person, a form of leave not in its table, no registration number.
    g.insere(n, QStringLiteral("INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, Matricula, CPF, Vinculo, "
                               "DataAdmissao, CodCargo, CodNivelFuncional, CodLotacao, CodFormaIngresso, CodFormaAfastamento, "
                               "SituacaoFuncional, VencimentoBase) SELECT n, ?, CASE WHEN n % 1500 = 0 THEN '' ELSE 'M' || n "
                               "END, CASE WHEN n % 1000 = 0 THEN '99999999999' ELSE printf('%011d', n) END, '1', "
                               "'2005-03-01', 'C' || (1 + H(41) % 500), 'N' || (1 + n % 50), 'L' || (1 + H(42) % 1000), '01', "
                               "CASE WHEN n % 2000 = 0 THEN '99' WHEN n % 7 = 0 THEN '' ELSE NULL END, 'A', H(43) * 100 FROM s"),
             {bim});
}

// The three origin tables get the same ids, 1 to the number of vehicles, so vehicle n finds its
// origin in whichever of them applies. With 600 vehicles, number 89 points at 689, which none of
// them holds. These INSERTs name no columns and depend on the order in the schema.
void frota(const GeradorSql& g, const Volumes& v, const Valor& bim)
{
    const int n = v.veiculos;
    g.insere(n, QStringLiteral("INSERT INTO tabAnexo28Aquisicao SELECT n, ?, 'AQ ' || n, '11222333000181', 'Loja', "
                               "'2012-09-01', 5000000000 FROM s"),
             {bim});
    g.insere(n, QStringLiteral("INSERT INTO tabAnexo28Locacao SELECT n, ?, 'LC ' || n, '11222333000181', 'Locadora', "
                               "'2012-09-01', '2012-09-01', '2012-12-31', 100000000 FROM s"),
             {bim});
    g.insere(n, QStringLiteral("INSERT INTO tabAnexo28Cessao SELECT n, ?, 'CS ' || n, '11222333000181', 'Órgão', "
                               "'2012-09-01', '2012-12-31' FROM s"),
             {bim});
    // Faults: an unregistered fuel, an origin of another id.
    g.insere(n, QStringLiteral("INSERT INTO tabAnexo28Veiculo SELECT n, CASE WHEN n % 89 = 0 THEN ? + n ELSE n END, ?, "
                               "1 + n % 3, 'PR ' || n, 1, 1, 1, '2010', 'AAA' || n, n, CASE WHEN n % 97 = 0 THEN 77 ELSE 1 "
                               "END, 50, 1 FROM s"),
             {n, bim});
}

}  // namespace

// Fills the open bimester of a body that already has its schema, catalogues and by-function rows.
// The ids start at 1 on each call, so a second call on the same database would write the same ids
// again.
void PreencheCriticas(const Banco& banco, const Volumes& v, const QString& bim, quint32 semente)
{
    const GeradorSql g(banco, semente);
    const Valor b(bim);
    responsaveis(g, b);
    orcamento(g, b);
    demonstrativos(g, bim);
    // The bimester's own number, 6 for 201206, limits the tenders' dates, so none falls after the
    // open bimester.
    licitacoes(g, v, b, bim.right(2).toInt());
    empenhos(g, v, b);
    registros(g, v, b);
    folha(g, v, b);
    frota(g, v, b);
}

}  // namespace bancada
