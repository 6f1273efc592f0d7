/*
 * Carries rows of the previous installation's database into the open body, each member described
 * as data and run by one routine. criaMembros builds the list from small helpers that make the
 * three kinds of step: a table copy, an SQL rewrite of what was copied, and a progress line.
 * ExecutaMembroCopia takes a member, asks its questions, attaches the previous database, then runs
 * the deletion and the steps in list order within one transaction. The order of the steps matters,
 * since a rewrite works on what the copies before it left in the body's tables.
 */
#include "CopiasAnoAnterior.h"

#include "BancoAnteriorAnexado.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <stdexcept>

using plataforma::db::Valor;

namespace {
const QString Continua = QStringLiteral("Todos os registros serão excluidos. Continua?");
const QString Adiciona = QStringLiteral("Todos os registros serão adcionados. Continua?");
// The previous installation's exercise, and the bimesters the members read and write.
const QString Ano2010 = QStringLiteral("2010%");
const QString Bim201006 = QStringLiteral("201006");

// An empty column list and an empty source name are the usual case: only Anexo 03 names its
// columns, and only Anexo 22B reads from a table of another name.
PassoCopia copia(const char* tabela, const QString& filtro, const QList<Valor>& valores, const QStringList& colunas = {},
                 const char* origem = nullptr)
{
    PassoCopia p;
    p.tipo = PassoCopia::Tipo::Copia;
    p.copia = {QString::fromLatin1(tabela), filtro, valores, colunas, {}, {}, origem ? QString::fromLatin1(origem) : QString()};
    return p;
}
PassoCopia doAno(const char* tabela, const char* origem = nullptr)
{
    return copia(tabela, QStringLiteral("BimReferencia LIKE ?"), {Ano2010}, {}, origem);
}
PassoCopia doSextoBimestre(const char* tabela) { return copia(tabela, QStringLiteral("BimReferencia = ?"), {Bim201006}); }
PassoCopia reescrita(const QString& sql, const QList<Valor>& valores)
{
    PassoCopia p;
    p.tipo = PassoCopia::Tipo::Reescrita;
    p.sql = sql;
    p.valores = valores;
    return p;
}
// The text is handed to the caller's function while the transaction is still open, unlike
// linhaFinal, which follows the commit.
PassoCopia linha(const char* texto)
{
    PassoCopia p;
    p.tipo = PassoCopia::Tipo::Linha;
    p.linha = QString::fromUtf8(texto);
    return p;
}

QString pergunta(const char* primeira, const QString& segunda) { return QString::fromUtf8(primeira) + segunda; }
QString todas(const char* tabela) { return QStringLiteral("DELETE FROM main.") + QString::fromLatin1(tabela); }

// A member that empties its table and copies the previous exercise's sixth bimester.
MembroCopia substitui(const char* anexo, const char* tabela, const char* textoAnexo, QList<PassoCopia> depois,
                      const char* linhaFinal)
{
    MembroCopia m;
    m.procedimento = QStringLiteral("ImportaDados_Anexo") + QString::fromLatin1(anexo);
    m.tabelaConferida = QString::fromLatin1(tabela);
    m.pergunta = QStringLiteral("Existem dados cadastrados no ") + QString::fromUtf8(textoAnexo) + u'.' + Continua;
    // The deletion has no condition, so the body's rows of every year go, not only those the copy
    // brings back.
    m.exclusao = todas(tabela);
    // The copy comes first: the steps in depois rewrite or add to the rows it has just brought in.
    m.passos = {doSextoBimestre(tabela)};
    m.passos << depois;
    if (linhaFinal) m.linhaFinal = QString::fromUtf8(linhaFinal);
    return m;
}

// A member that appends the previous exercise's rows of its tables to those the body holds.
MembroCopia acrescenta(const char* anexo, const QString& textoAnexo, QList<PassoCopia> passos,
                       const char* linhaFinal = nullptr)
{
    MembroCopia m;
    m.procedimento = QStringLiteral("ImportaDados_Anexo") + QString::fromLatin1(anexo);
    // The first step must be a copy, as its table is the one looked at before asking; it is read
    // here before passos is moved away below.
    m.tabelaConferida = passos.first().copia.tabela;
    m.pergunta = QStringLiteral("Existem dados cadastrados no ") + textoAnexo + u'.' + Adiciona;
    m.passos = std::move(passos);
    if (linhaFinal) m.linhaFinal = QString::fromUtf8(linhaFinal);
    return m;
}

// The common appending member: one table, its line before the commit.
MembroCopia acrescentaTabela(const char* anexo, const char* tabela, const char* linhaAntes)
{
    return acrescenta(anexo, QStringLiteral("Anexo ") + QString::fromLatin1(anexo), {doAno(tabela), linha(linhaAntes)});
}

QList<MembroCopia> criaMembros()
{
    const Valor zero{Moeda()};
    QList<MembroCopia> r;

    // Only tabReceitaMovimento is looked at for the question; rows in tabDespesaMovimento alone
    // raise none. Both tables are copied in one transaction, so a failure in the second also keeps
    // the first from being stored.
    MembroCopia a01 = acrescenta("01", QStringLiteral("Anexo 1(Receita)"),
                                 {doAno("tabReceitaMovimento"), linha("Anexo 1(Receita)Importado com sucesso."),
                                  doAno("tabDespesaMovimento")},
                                 "Anexo 1(Despesa)Importado com sucesso.");
    r << a01;
    r << acrescentaTabela("02", "tabDespFuncMovimento", "Anexo 02 Importado com sucesso.");

    MembroCopia a03;
    a03.procedimento = QStringLiteral("ImportaDados_Anexo03");
    a03.tabelaConferida = QStringLiteral("tabAnexo03Movimento");
    a03.pergunta = pergunta("Existem dados cadastrados no Anexo 03.", Continua);
    // Asked after the first question, and only when rows of 2010 are there; a no to either ends
    // the member with nothing changed.
    a03.segunda = MembroCopia::SegundaPergunta{
        QStringLiteral("AnoMes LIKE ?"), {QStringLiteral("%2010")},
        QStringLiteral("Atenção! Já existem registros cadastrados para o ano de 2010.\r\n"
                       "Deseja substituir as informações já cadastradas?")};
    // The same condition as the copy's, so the total and forecast lines stay in the body.
    a03.exclusao = QStringLiteral("DELETE FROM main.tabAnexo03Movimento WHERE AnoMes LIKE ?");
    a03.valoresExclusao = {QStringLiteral("%2010")};
    // Only the months of 2010: the total and forecast lines do not end with a year.
    a03.passos = {copia("tabAnexo03Movimento", QStringLiteral("AnoMes LIKE ?"), {QStringLiteral("%2010")},
                        {QStringLiteral("Campo"), QStringLiteral("AnoMes"), QStringLiteral("Valor")})};
    a03.linhaFinal = QStringLiteral("Anexo 03 importado com sucesso.");
    a03.erroProprio = QStringLiteral("Erro ao tentar importar dados do Anexo 3.");
    r << a03;

    r << acrescentaTabela("04", "tabAnexo04Movimento", "Anexo 04 Importado com sucesso.");
    // SQL reads the right-hand sides from the row as it was, so zeroing BimAtual does not reach
    // the other two: a BimAtual of 500 leaves Em31DezAnoAnterior 500, BimAnterior 500 and BimAtual
    // 0. No WHERE is needed, as the emptied table holds only the rows just copied.
    r << substitui("05", "tabAnexo05Movimento", "Anexo 05",
                   {reescrita(QStringLiteral("UPDATE main.tabAnexo05Movimento SET Em31DezAnoAnterior = BimAtual, "
                                             "BimAnterior = BimAtual, BimReferencia = ?, BimAtual = ?"),
                              {QStringLiteral("201001"), zero})},
                   "Anexo 05 importado com sucesso.");
    // The sixth bimester's rows become the first bimester's, then the year's other rows follow;
    // those of the first bimester meet the rows just rewritten and stay out.
    r << substitui("06", "tabAnexo06Movimento", "Anexo 06",
                   {reescrita(QStringLiteral("UPDATE main.tabAnexo06Movimento SET BimReferencia = ?, "
                                             "ateBimAnoAnterior = ateBimAnoAtual"),
                              {QStringLiteral("201001")}),
                    copia("tabAnexo06Movimento", QStringLiteral("substr(BimReferencia, 1, 4) = ?"), {QStringLiteral("2010")})},
                   nullptr);
    r << acrescentaTabela("07", "tabAnexo07Movimento", "Anexo 07 Importado com sucesso.");
    r << substitui("09", "tabAnexo09Movimento", "Anexo 09", {}, "Anexo 09 importado com sucesso.");
    r << acrescentaTabela("11", "tabAnexo11Movimento", "Anexo 11 Importado com sucesso.");
    r << substitui("12Evolucao", "tabAnexo12EvolucaoMovimento", "Anexo 12 (Evolução)", {}, "Anexo 12 importado com sucesso.");
    // Three tables go together; only the first, tabAnexo14Movimento, decides whether the question
    // is asked.
    r << acrescenta("14", QStringLiteral("Anexo 14"),
                    {doAno("tabAnexo14Movimento"), doAno("tabAnexo14Anulacoes"), doAno("tabAnexo14Pagamentos")},
                    "Anexo 14 importado com sucesso.");
    r << acrescentaTabela("15", "tabAnexo15Movimento", "Anexo 15 Importado com sucesso.");
    // A SaldoAte3Quad of 900 becomes a SaldoExercAnt of 900, with SaldoAte1Quad, SaldoAte2Quad and
    // SaldoAte3Quad at 0 and the bimester 201002. The last value, 201006, belongs to the WHERE.
    r << substitui("16", "tabAnexo16Movimento", "Anexo 16",
                   {reescrita(QStringLiteral("UPDATE main.tabAnexo16Movimento SET BimReferencia = ?, SaldoExercAnt = "
                                             "SaldoAte3Quad, SaldoAte1Quad = ?, SaldoAte2Quad = ?, SaldoAte3Quad = ? "
                                             "WHERE BimReferencia = ?"),
                              {QStringLiteral("201002"), zero, zero, zero, Bim201006})},
                   "Anexo 16 importado com sucesso.");
    // The same turn as Anexo 16, with AteQuadri3 carried into SaldoAnterior and the three
    // AteQuadri columns zeroed.
    r << substitui("17", "tabAnexo17Movimento", "Anexo 17",
                   {reescrita(QStringLiteral("UPDATE main.tabAnexo17Movimento SET BimReferencia = ?, SaldoAnterior = "
                                             "AteQuadri3, AteQuadri1 = ?, AteQuadri2 = ?, AteQuadri3 = ? "
                                             "WHERE BimReferencia = ?"),
                              {QStringLiteral("201002"), zero, zero, zero, Bim201006})},
                   "Anexo 17 importado com sucesso.");
    r << acrescentaTabela("18", "tabAnexo18Movimento", "Anexo 18 Importado com sucesso.");

    // The agreements of the last bimester of the exercise before this build's become the
    // first bimester's of this build's exercise.
    const QString ultimoAnterior = QString::number(QStringLiteral(EXERCICIO_ATUAL).toInt() - 1) + QStringLiteral("06");
    // The macro must be a string literal, since it is joined to the "01" written next to it: for
    // "2013" the pair is 201206 and 201301.
    const QString primeiroAtual = QStringLiteral(EXERCICIO_ATUAL "01");
    MembroCopia a21;
    a21.procedimento = QStringLiteral("ImportaDados_Anexo21");
    a21.tabelaConferida = QStringLiteral("tabAnexo21Movimento");
    a21.pergunta = QStringLiteral("Os dados existentes serão excluídos antes da importação do Anexo 21."
                                  "Todos os registros serão excluídos. Continua?");
    a21.exclusao = QStringLiteral("DELETE FROM main.tabAnexo21Movimento WHERE BimReferencia LIKE ?");
    a21.valoresExclusao = {Ano2010};
    // The copied rows must arrive under the old bimester before the rewrite can find them; its
    // WHERE leaves the body's other bimesters alone.
    a21.passos = {copia("tabAnexo21Movimento", QStringLiteral("BimReferencia = ?"), {ultimoAnterior}),
                  reescrita(QStringLiteral("UPDATE main.tabAnexo21Movimento SET BimReferencia = ? WHERE BimReferencia = ?"),
                            {primeiroAtual, ultimoAnterior})};
    r << a21;

    // The older Anexo 22 table of the previous installation holds the rows of today's 22B.
    r << acrescenta("22B", QStringLiteral("Anexo 22"), {doAno("tabAnexo22bMovimento", "tabAnexo22Movimento"), linha("Anexo 22B Importado com sucesso.")});
    r << acrescentaTabela("23", "tabAnexo23Movimento", "Anexo 23 Importado com sucesso.");
    r << acrescentaTabela("24", "tabAnexo24Movimento", "Anexo 24 Importado com sucesso.");
    return r;
}
}  // namespace

const QList<MembroCopia>& MembrosCopia()
{
    // Built at the first call and kept to the end of the program, so references to its members
    // stay valid.
    static const QList<MembroCopia> membros = criaMembros();
    return membros;
}

// The name must match in full, letter case included, as in ImportaDados_Anexo12Evolucao. An
// unknown name is a mistake in the program, so it throws instead of giving an empty member that
// would do nothing.
const MembroCopia& MembroCopiaDe(const QString& procedimento)
{
    for (const MembroCopia& m : MembrosCopia())
        if (m.procedimento == procedimento) return m;
    throw std::logic_error("carry-over member not found: " + procedimento.toStdString());
}

// True also means that there was nothing to ask about; one row of any year is enough to raise the
// question. The table name goes straight into the SQL, so it must come from the program, never
// from input.
bool ConfirmaCopiaSeHouverLinhas(const QString& tabela, const QString& pergunta)
{
    if (estado().BancoOrgao.consulta(QStringLiteral("SELECT 1 FROM main.") + tabela + QStringLiteral(" LIMIT 1")).eof())
        return true;
    return plataforma::servicos().dialogos().pergunta(pergunta, TituloPrograma(), plataforma::Icone::Nenhum);
}

void MensagemErroCopia(const std::exception& ex)
{
    const auto* b = dynamic_cast<const plataforma::db::ErroBanco*>(&ex);
    plataforma::servicos().dialogos().mensagem(b ? b->descricao() : QString::fromUtf8(ex.what()), TituloPrograma(),
                                               plataforma::Icone::Nenhum);
}

void ExecutaMembroCopia(const MembroCopia& m, const QString& caminho, const std::function<void(const QString&)>& linha)
{
    const auto& b = estado().BancoOrgao;
    plataforma::ui::Ampulheta ampulheta;
    try {
        if (!ConfirmaCopiaSeHouverLinhas(m.tabelaConferida, m.pergunta)) return;
        if (m.segunda && !b.consulta(QStringLiteral("SELECT 1 FROM main.") + m.tabelaConferida + QStringLiteral(" WHERE ") +
                                         m.segunda->condicao + QStringLiteral(" LIMIT 1"),
                                     m.segunda->valores)
                               .eof() &&
            !plataforma::servicos().dialogos().pergunta(m.segunda->texto, TituloPrograma(), plataforma::Icone::Nenhum))
            return;
        // Declared before the transaction, so it outlives it: the attached tables are there for
        // the steps until the transaction object is gone.
        BancoAnteriorAnexado anterior(b, caminho);
        plataforma::db::Transacao t(b);
        // Within the transaction, so the deletion is not committed unless every step after it
        // succeeds.
        if (!m.exclusao.isEmpty()) b.executa(m.exclusao, m.valoresExclusao);
        for (const PassoCopia& p : m.passos) {
            switch (p.tipo) {
            case PassoCopia::Tipo::Copia: CopiaTabela(b, BancoAnteriorAnexado::Alias, p.copia); break;
            case PassoCopia::Tipo::Reescrita: b.executa(p.sql, p.valores); break;
            case PassoCopia::Tipo::Linha: linha(p.linha); break;
            }
        }
        t.confirma();
        // Given only after the commit, so the closing line never announces rows that were not
        // stored.
        if (!m.linhaFinal.isEmpty()) linha(m.linhaFinal);
    } catch (const std::exception& ex) {
        // Errors from the questions, the attach, the steps and the caller's own function all end
        // here in a message; the caller gets no result that tells a failure from a success.
        if (m.erroProprio.isEmpty()) MensagemErroCopia(ex);
        else MensagemErro(m.erroProprio, ex);
    }
}
