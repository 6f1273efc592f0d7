/*
 * Carries the previous exercise's data into a body's new database. ImportaDadosAnoAnterior opens
 * the destination, attaches the previous database to the same connection, asks before overwriting
 * and runs the five copy steps in one transaction, so an exception from one step also undoes the
 * steps before it. The steps describe a table as a Copia and hand it to copia, or write the SQL
 * themselves where keys are shifted. The destination connection is a shared static, and
 * ProximoCodigoDestino reads through it, so it needs AbreBancoDestino to have succeeded first.
 */
#include "PersistenciaBD.h"

#include "core/CopiaTabelas.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"

#include <QStringList>

using plataforma::Icone;
using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {
// The previous exercise and its periods, as this build names them.
const QString UltimoBimAnterior = QStringLiteral(EXERCICIO_ANTERIOR "06");
// A BimReferencia is the year followed by a two-digit bimester: with 2009 as the previous exercise
// these names are 200906, 200901 and 200902. The fixed width is what lets MAX and a LIKE on the
// year work on plain text.
const QString PrimeiroBimAnterior = QStringLiteral(EXERCICIO_ANTERIOR "01");
const QString SegundoBimAnterior = QStringLiteral(EXERCICIO_ANTERIOR "02");
// The previous database is read through this alias for the whole run.
const QString Alias = QStringLiteral("anterior");

// The destination of the carry-over under way. It is closed when the run ends, so the new
// body database is not held open behind the program's back.
Banco& bancoDestino()
{
    // Built on first use and kept between runs; the `b` that the copy steps receive is a reference
    // to this same object.
    static Banco b;
    return b;
}

// The rows of the previous database's table, chosen by `filtro`, join those of the
// destination (see CopiaTabela).
using Vinculo = VinculoCopia;
// `filtro` is SQL text for the condition, so its values are quoted inside it and not bound.
// `chave` is the table's own key column, and each entry of `pais` names a column that points to a
// parent table, with an optional condition on when it does.
struct Copia {
    QString tabela;
    QString filtro;
    QStringList colunas;
    QString chave;
    QList<Vinculo> pais;
};

void copia(const Banco& b, const Copia& c) { CopiaTabela(b, Alias, {c.tabela, c.filtro, {}, c.colunas, c.chave, c.pais, {}}); }

// Builds a filter for the newest bimester in that one table of the previous database, so two
// tables may be read at different bimesters. On an empty table MAX gives null, the comparison
// matches no row and nothing is copied.
QString ultimoBimestre(const QString& tabela)
{
    return QStringLiteral("BimReferencia = (SELECT MAX(BimReferencia) FROM ") + Alias + u'.' + tabela + u')';
}

// Anexos 05, 06, 16 and 17 are replaced wholesale: rows of this exercise that the
// destination already holds would be lost, so the user decides first.
bool confirmaSubstituicao(const Banco& b)
{
    QStringList anexos;
    for (const auto& [anexo, tabela] : {std::pair{"05", "tabAnexo05Movimento"}, std::pair{"06", "tabAnexo06Movimento"},
                                        std::pair{"16", "tabAnexo16Movimento"}, std::pair{"17", "tabAnexo17Movimento"}}) {
        // Both attached databases hold tables of these names, so `main.` pins the question to the
        // destination. One row is enough to know, hence LIMIT 1.
        const QString sql = QStringLiteral("SELECT 1 FROM main.") + QString::fromLatin1(tabela) +
                            QStringLiteral(" WHERE BimReferencia LIKE ? LIMIT 1");
        if (!b.consulta(sql, {QStringLiteral(EXERCICIO_ATUAL "%")}).eof()) anexos << QString::fromLatin1(anexo);
    }
    // With nothing to lose the user is not asked and the run goes on.
    if (anexos.isEmpty()) return true;
    const bool varios = anexos.size() > 1;
    // The last number is joined with "e" and the others with commas: 05, 06 and 17 become "05, 06
    // e 17", and a single one stands alone.
    const QString nomes =
        varios ? anexos.mid(0, anexos.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + anexos.last()
               : anexos.first();
    const QString texto = (varios ? QStringLiteral("Os Anexos ") : QStringLiteral("O Anexo ")) + nomes +
                          (varios ? QStringLiteral(" deste órgão já possuem") : QStringLiteral(" deste órgão já possui")) +
                          QStringLiteral(" informações de " EXERCICIO_ATUAL ", que serão substituídas pelas informações de "
                                         EXERCICIO_ANTERIOR ".\rDeseja substituí-las?");
    return plataforma::servicos().dialogos().pergunta(texto, TituloPrograma(), Icone::Pergunta);
}

void copiaAnexosDeTotais(const Banco& b)
{
    // 03: the twelve months of the previous year.
    b.executa(QStringLiteral("DELETE FROM main.tabAnexo03Movimento WHERE AnoMes LIKE ?"), {QStringLiteral("%" EXERCICIO_ANTERIOR)});
    // In AnoMes the year comes at the end, so the wildcard stands before it, the reverse of the
    // BimReferencia filters. The delete above uses the same pattern, so the copied months replace
    // exactly the ones removed.
    copia(b, {QStringLiteral("tabAnexo03Movimento"), QStringLiteral("AnoMes LIKE '%" EXERCICIO_ANTERIOR "'"),
              {QStringLiteral("Campo"), QStringLiteral("AnoMes"), QStringLiteral("Valor")}, {}, {}});

    // 05: the year-end values become last year's and the first bimester's starting point.
    b.executa(QStringLiteral("DELETE FROM main.tabAnexo05Movimento"));
    copia(b, {QStringLiteral("tabAnexo05Movimento"), QStringLiteral("BimReferencia = '") + UltimoBimAnterior + u'\'', {}, {}, {}});
    // SQL reads the right-hand sides from the row as it was, so zeroing BimAtual here does not
    // spoil the two columns that take its value: 500 in BimAtual ends as 500, 500 and 0. No WHERE
    // is needed because the table holds only the rows just copied.
    b.executa(QStringLiteral("UPDATE main.tabAnexo05Movimento SET Em31DezAnoAnterior = BimAtual, BimAnterior = BimAtual, "
                             "BimAtual = 0, BimReferencia = ?"),
              {PrimeiroBimAnterior});

    // 06: the year-end row under the first bimester, then the other bimesters as they were
    // (the first bimester's own rows meet the key just written and stay out).
    b.executa(QStringLiteral("DELETE FROM main.tabAnexo06Movimento"));
    copia(b, {QStringLiteral("tabAnexo06Movimento"), QStringLiteral("BimReferencia = '") + UltimoBimAnterior + u'\'', {}, {}, {}});
    // This must run before the second copy: having no WHERE, it would otherwise move every
    // bimester's rows to the first one.
    b.executa(QStringLiteral("UPDATE main.tabAnexo06Movimento SET BimReferencia = ?, ateBimAnoAnterior = ateBimAnoAtual"),
              {PrimeiroBimAnterior});
    copia(b, {QStringLiteral("tabAnexo06Movimento"), QStringLiteral("BimReferencia LIKE '" EXERCICIO_ANTERIOR "%'"),
              {}, {}, {}});
}

void copiaLicitacoes(const Banco& b)
{
    // Takes every year of the 2000s and not just the previous exercise, so older bidding processes
    // are carried over as well.
    const QString filtro = QStringLiteral("BimReferencia LIKE '20%'");
    // The order runs from parent to child: process, participant, contract, amendment. Each later
    // table links to the one copied just before it.
    const QList<Copia> copias{
        {QStringLiteral("tabAnexo13Movimento"), filtro,
         QStringLiteral("idLicitacao,BimReferencia,NumeroProcesso,NumeroLicitacao,Objeto,Modalidade,FundamentoLegal,"
                        "DataEmissaoAto,DataPublicacao,NumeroRecibo")
             .split(u','),
         QStringLiteral("idLicitacao"), {}},
        {QStringLiteral("tabAnexo13ItensMovimento"), filtro,
         QStringLiteral("idParticipante,idLicitacao,BimReferencia,TipoDocumento,NumeroDocumento,NomeParticipante,"
                        "VenceuItens,ValorTotalItensVencidos,NumeroProcesso")
             .split(u','),
         QStringLiteral("idParticipante"), {{QStringLiteral("idLicitacao"), QStringLiteral("tabAnexo13Movimento"), {}}}},
        {QStringLiteral("tabAnexo13Contratos"), filtro,
         QStringLiteral("idContrato,idParticipante,BimReferencia,NumeroContrato,ValorContrato,InicioVigencia,"
                        "TerminoVigencia,DataAssinatura,DataPublicacao,NumeroDocumento")
             .split(u','),
         QStringLiteral("idContrato"), {{QStringLiteral("idParticipante"), QStringLiteral("tabAnexo13ItensMovimento"), {}}}},
        {QStringLiteral("tabAnexo13Aditivos"), filtro,
         QStringLiteral("idAditivo,idContrato,BimReferencia,NumeroAditivo,Objeto,FundamentoLegal,Valor,DataInicio,"
                        "DataTermino,DataAssinatura,DataPublicacao,NumeroContrato")
             .split(u','),
         QStringLiteral("idAditivo"), {{QStringLiteral("idContrato"), QStringLiteral("tabAnexo13Contratos"), {}}}},
    };
    for (const auto& c : copias) {
        // Clears the destination's rows of all earlier years but keeps those of the current one:
        // with 2010 as the current exercise, 200906 goes and 201001 stays.
        b.executa(QStringLiteral("DELETE FROM main.") + c.tabela +
                      QStringLiteral(" WHERE substr(BimReferencia, 1, 4) < '" EXERCICIO_ATUAL "'"));
        copia(b, c);
    }
}

void copiaSaldosQuadrimestrais(const Banco& b)
{
    b.executa(QStringLiteral("DELETE FROM main.tabAnexo16Movimento"));
    copia(b, {QStringLiteral("tabAnexo16Movimento"), QStringLiteral("BimReferencia = '") + UltimoBimAnterior + u'\'', {}, {}, {}});
    // The year-end row becomes the second bimester's row, with its third four-month balance as the
    // opening balance: 900 in SaldoAte3Quad ends in SaldoExercAnt, and the three running balances
    // start at zero. The old values are read before any column is set, so the zeroing in the same
    // statement does no harm.
    b.executa(QStringLiteral("UPDATE main.tabAnexo16Movimento SET BimReferencia = ?, SaldoExercAnt = SaldoAte3Quad, "
                             "SaldoAte1Quad = 0, SaldoAte2Quad = 0, SaldoAte3Quad = 0 WHERE BimReferencia = ?"),
              {SegundoBimAnterior, UltimoBimAnterior});

    b.executa(QStringLiteral("DELETE FROM main.tabAnexo17Movimento"));
    copia(b, {QStringLiteral("tabAnexo17Movimento"), QStringLiteral("BimReferencia = '") + UltimoBimAnterior + u'\'', {}, {}, {}});
    // The same shift as for Anexo 16, with this table's own column names.
    b.executa(QStringLiteral("UPDATE main.tabAnexo17Movimento SET BimReferencia = ?, SaldoAnterior = AteQuadri3, "
                             "AteQuadri1 = 0, AteQuadri2 = 0, AteQuadri3 = 0 WHERE BimReferencia = ?"),
              {SegundoBimAnterior, UltimoBimAnterior});
}

// Works and their firms get keys above every key the destination keeps, so they never
// clash; each firm keeps pointing at its own work.
void copiaObras(const Banco& b)
{
    const QString doAno = QStringLiteral(EXERCICIO_ANTERIOR "%");
    b.executa(QStringLiteral("DELETE FROM main.tabAnexo23Obras WHERE BimReferencia LIKE ?"), {doAno});
    // Taken after the delete and before the insert, on the same connection, so it counts only the
    // works that stay. If the highest idObra left is 40 the offset is 41, and the previous work 3
    // becomes 44.
    const long obras = ProximoCodigoDestino(QStringLiteral("tabAnexo23Obras"), QStringLiteral("idObra"));
    const QString colObras = QStringLiteral("BimReferencia, Obra, Objetivo, Localizacao, idCidade, Fonte_1, Valor_1, "
                                            "Fonte_2, Valor_2, Fonte_3, Valor_3, OrcamentoBase, ProjetosExistentes, Obs");
    // The parameters follow the order of the question marks: the key offset first, then the year
    // pattern.
    b.insereOuIgnora(QStringLiteral("INSERT INTO main.tabAnexo23Obras (idObra, ") + colObras +
                         QStringLiteral(") SELECT idObra + ?, ") + colObras + QStringLiteral(" FROM ") + Alias +
                         QStringLiteral(".tabAnexo23Obras WHERE BimReferencia LIKE ?"),
                     {qint64(obras), doAno});

    b.executa(QStringLiteral("DELETE FROM main.tabAnexo23Contratadas WHERE BimReferencia LIKE ?"), {doAno});
    // Firms have a key sequence of their own, so they need a second offset.
    const long firmas = ProximoCodigoDestino(QStringLiteral("tabAnexo23Contratadas"), QStringLiteral("idServico"));
    const QString colFirmas = QStringLiteral("BimReferencia, Servico, ProcessoLicitacao, Empresa, CNPJ, NContrato, "
                                             "ValorContrato, ExecutadoExercicio, AExecutar, InicioContrato, FimContrato, "
                                             "ART, ISS, CMA, INSS, FiscalContrato");
    // idObra gets the very offset the works got, so a firm of work 3 points to 44 when that work
    // became 44. Asking for the next code again at this point would give another number, because
    // the works are already in, and would break the link.
    b.insereOuIgnora(QStringLiteral("INSERT INTO main.tabAnexo23Contratadas (idServico, idObra, ") + colFirmas +
                         QStringLiteral(") SELECT idServico + ?, idObra + ?, ") + colFirmas + QStringLiteral(" FROM ") +
                         Alias + QStringLiteral(".tabAnexo23Contratadas WHERE BimReferencia LIKE ?"),
                     {qint64(firmas), qint64(obras), doAno});
}

void copiaRegistros(const Banco& b)
{
    // This one is a whole SQL condition, used both as a copy filter and after WHERE, unlike the
    // bare pattern bound in copiaObras.
    const QString doAno = QStringLiteral("BimReferencia LIKE '" EXERCICIO_ANTERIOR "%'");
    // 25: fund advances and their accounts.
    copia(b, {QStringLiteral("tabAnexo25Movimento"), doAno, {}, QStringLiteral("idMovimento"), {}});
    // Copied after tabAnexo25Movimento, the parent its idMovimento points to.
    copia(b, {QStringLiteral("tabAnexo25PrestacaoContas"), doAno, {}, QStringLiteral("idPrestacao"),
              {{QStringLiteral("idMovimento"), QStringLiteral("tabAnexo25Movimento"), {}}}});

    // 26: the bank statements of the previous table's latest bimester.
    b.executa(QStringLiteral("DELETE FROM main.tabAnexo26Extratos WHERE BimReferencia LIKE ?"), {QStringLiteral(EXERCICIO_ANTERIOR "0%")});
    copia(b, {QStringLiteral("tabAnexo26Extratos"), ultimoBimestre(QStringLiteral("tabAnexo26Extratos")), {}, {}, {}});

    // 27: the education-fund payroll and its registers.
    for (const char* t : {"tabAnexo27Cargo", "tabAnexo27Lotacao", "tabAnexo27Movimento", "tabAnexo27NivelFuncional",
                          "tabAnexo27Pessoal"}) {
        const QString tabela = QString::fromLatin1(t);
        // Deleting the year's rows first makes a repeated run replace the payroll and not add to
        // it.
        b.executa(QStringLiteral("DELETE FROM main.") + tabela + QStringLiteral(" WHERE ") + doAno);
        copia(b, {tabela, doAno, {}, {}, {}});
    }

    // 28: the fleet; a vehicle hangs from the acquisition, lease or cession its situation names.
    copia(b, {QStringLiteral("tabAnexo28Aquisicao"), ultimoBimestre(QStringLiteral("tabAnexo28Aquisicao")), {},
              QStringLiteral("idAquisicao"), {}});
    copia(b, {QStringLiteral("tabAnexo28Cessao"), ultimoBimestre(QStringLiteral("tabAnexo28Cessao")), {},
              QStringLiteral("idCessao"), {}});
    copia(b, {QStringLiteral("tabAnexo28Locacao"), ultimoBimestre(QStringLiteral("tabAnexo28Locacao")), {},
              QStringLiteral("idLocacao"), {}});
    // idOrigem has no fixed parent table: the condition in each link picks it, so a vehicle with
    // situacao 2 is tied to tabAnexo28Locacao. All three possible parents therefore have to be
    // copied before the vehicles.
    copia(b, {QStringLiteral("tabAnexo28Veiculo"), ultimoBimestre(QStringLiteral("tabAnexo28Veiculo")), {},
              QStringLiteral("IdVeiculo"),
              {{QStringLiteral("idOrigem"), QStringLiteral("tabAnexo28Aquisicao"), QStringLiteral("situacao = 1")},
               {QStringLiteral("idOrigem"), QStringLiteral("tabAnexo28Locacao"), QStringLiteral("situacao = 2")},
               {QStringLiteral("idOrigem"), QStringLiteral("tabAnexo28Cessao"), QStringLiteral("situacao = 3")}}});

    // 40: the internal-control officer.
    copia(b, {QStringLiteral("tabAnexo40ResponsavelCI"), ultimoBimestre(QStringLiteral("tabAnexo40ResponsavelCI")), {}, {}, {}});

    // 42: the administrative units and their managers. Parents are copied before their
    // children here so the children know which parents were left out; each table's copy
    // reads only the previous database, so the order changes nothing else.
    copia(b, {QStringLiteral("tabAnexo42UnidadeGestora"), ultimoBimestre(QStringLiteral("tabAnexo42UnidadeGestora")), {},
              QStringLiteral("IdUnidadeGestora"), {}});
    copia(b, {QStringLiteral("tabAnexo42UnidadeOrcamentaria"),
              ultimoBimestre(QStringLiteral("tabAnexo42UnidadeOrcamentaria")), {}, QStringLiteral("IdUnidadeOrcamentaria"),
              {{QStringLiteral("IdUnidadeGestora"), QStringLiteral("tabAnexo42UnidadeGestora"), {}}}});
    // A manager links to both kinds of unit, so this table comes after the two of them.
    copia(b, {QStringLiteral("tabAnexo42ResponsavelGestor"), ultimoBimestre(QStringLiteral("tabAnexo42ResponsavelGestor")),
              {}, QStringLiteral("IdResponsavelGestor"),
              {{QStringLiteral("IdUnidadeGestora"), QStringLiteral("tabAnexo42UnidadeGestora"), {}},
               {QStringLiteral("IdUnidadeOrcamentaria"), QStringLiteral("tabAnexo42UnidadeOrcamentaria"), {}}}});
}
}  // namespace

bool AbreBancoInformando(const QString& caminho, Banco& banco)
{
    try {
        // When opening throws, the assignment never happens and `banco` stays as it was. Only
        // ErroBanco is turned into a message; other exceptions pass on to the caller.
        banco = Banco::abre(caminho);
        return true;
    } catch (const plataforma::db::ErroBanco& ex) {
        plataforma::servicos().dialogos().mensagem(ex.descricao(), TituloPrograma(), Icone::Nenhum);
        return false;
    }
}

bool AbreBancoDestino(const QString& caminho)
{
    // The former destination is closed first, so a failed opening leaves no older database behind
    // for ProximoCodigoDestino to read.
    bancoDestino().fecha();
    return AbreBancoInformando(caminho, bancoDestino());
}

long ProximoCodigoDestino(const QString& tabela, const QString& coluna)
{
    // Gives the highest code plus one: 58 after 57, and 1 for a table with no codes, where MAX is
    // null. An error is shown to the user here and does not reach the caller as an exception; the
    // result is then 0.
    try {
        auto rs = bancoDestino().consulta(QStringLiteral("SELECT MAX(") + coluna + QStringLiteral(") FROM main.") + tabela);
        const auto& v = rs.campo(0);
        return v.ehNulo() ? 1 : long(v.paraInteiro() + 1);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Carregando Código"), ex);
        return 0;
    }
}

// True only when the copy was committed and the previous database detached. A user who declines
// the replacement also gets false, but with no error message.
bool ImportaDadosAnoAnterior(const QString& caminhoAnterior, const QString& caminhoNovo)
{
    if (!AbreBancoDestino(caminhoNovo)) return false;
    const Banco& b = bancoDestino();
    bool ok = false;
    try {
        b.anexa(caminhoAnterior, Alias);
        try {
            if (confirmaSubstituicao(b)) {
                // The transaction lives inside this block, so it has ended, committed or undone,
                // before the alias is detached on either path below.
                plataforma::db::Transacao t(b);
                copiaAnexosDeTotais(b);
                copiaLicitacoes(b);
                copiaSaldosQuadrimestrais(b);
                copiaObras(b);
                copiaRegistros(b);
                t.confirma();
                ok = true;
            }
        } catch (...) {
            // The alias is released before the exception goes on to the outer handler, which is
            // the one that tells the user.
            b.desanexa(Alias);
            throw;
        }
        b.desanexa(Alias);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Importando Dados dos Anexos"), ex);
        // `ok` may already be true here, when detaching is what failed after the commit.
        ok = false;
    }
    // Reached after success, refusal and error alike; `b` must not be used past this point.
    bancoDestino().fecha();
    return ok;
}
