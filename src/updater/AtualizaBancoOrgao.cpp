#include "AtualizaBancoOrgao.h"

#include "platform/base/Caminhos.h"
#include "platform/db/AtualizaEsquema.h"
#include "platform/db/Transacao.h"

#include <QList>
#include <QStringList>

using plataforma::db::Banco;
using plataforma::db::Identificador;
using plataforma::db::Identificadores;
using plataforma::db::NomesEsperados;
using plataforma::db::Transacao;

namespace atualizador {

namespace {
// How long a statement waits for a lock held by another program before it fails.
constexpr int EsperaBloqueioMs = 5000;

// The reference body database is read under this name.
const QString AliasModelo = QStringLiteral("modelo");

// The Anexo 02 table as the build defines it: eight classification columns that are its key,
// then the seven amounts. The holding table of the rebuild (TESTE2) has the same columns and
// key with the source and the budget type listed the other way round.
struct ColunaDespFunc {
    const char* nome;
    const char* tipo;
};
constexpr ColunaDespFunc ColunasChave[] = {
    {"BimReferencia", "TEXT(6) COLLATE NOCASE NOT NULL"},
    {"Codigo_TipoOrcamento", "TEXT(1) COLLATE NOCASE NOT NULL"},
    {"Codigo_FontedeRecursos", "TEXT(3) COLLATE NOCASE NOT NULL"},
    {"Codigo_ClassInstitucional", "TEXT(10) COLLATE NOCASE NOT NULL"},
    {"Codigo_tabDespFuncFuncao", "TEXT(2) COLLATE NOCASE NOT NULL"},
    {"Codigo_tabDespFuncSubFuncao", "TEXT(3) COLLATE NOCASE NOT NULL"},
    {"Codigo_Programa", "TEXT(10) COLLATE NOCASE NOT NULL"},
    {"Codigo_Atividade", "TEXT(10) COLLATE NOCASE NOT NULL"},
};
constexpr const char* ColunasValor[] = {"ValorDotInicial",   "ValorDotAtualizada", "ValorEmpBimestre", "ValorEmpExercicio",
                                        "valorLiqBimestre", "ValorLiqExercicio",  "ValorRPNP"};

// The columns in the order of the given table: TESTE2 lists the source before the budget type.
QList<ColunaDespFunc> colunasNaOrdem(bool ordemTeste2)
{
    QList<ColunaDespFunc> colunas;
    for (const auto& c : ColunasChave) colunas.append(c);
    if (ordemTeste2) colunas.swapItemsAt(1, 2);
    for (const char* v : ColunasValor) colunas.append(ColunaDespFunc{v, "CURRENCY"});
    return colunas;
}

QString listaColunas(bool ordemTeste2)
{
    QStringList nomes;
    for (const auto& c : colunasNaOrdem(ordemTeste2)) nomes << QString::fromLatin1(c.nome);
    return nomes.join(QStringLiteral(", "));
}

QString criaTabela(const QString& tabela, bool ordemTeste2)
{
    QStringList definicoes;
    for (const auto& c : colunasNaOrdem(ordemTeste2))
        definicoes << QString::fromLatin1(c.nome) + QLatin1Char(' ') + QString::fromLatin1(c.tipo);
    QStringList chave;
    for (const auto& c : ColunasChave) chave << QString::fromLatin1(c.nome);
    return QStringLiteral("CREATE TABLE ") + tabela + QStringLiteral(" (") + definicoes.join(QStringLiteral(", ")) +
           QStringLiteral(", PRIMARY KEY (") + chave.join(QStringLiteral(", ")) + QStringLiteral("))");
}

const QString DespFuncMovimento = criaTabela(QStringLiteral("tabDespFuncMovimento"), false);
const QString Teste2 = criaTabela(QStringLiteral("TESTE2"), true);
const QString ColunasTeste2 = listaColunas(true);
const QString ColunasDespFunc = listaColunas(false);

bool existeTabela(const Banco& b, const QString& tabela)
{
    return !b.consulta(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                       {tabela})
                .eof();
}

// The rows of a reference table become those of the reference database, in one step: the
// body never holds the table half replaced. Rows the table's key refuses are left out, as the
// old engine did for statements not told to fail.
// The body's columns are those of the reference table: a name the reference database does not
// have is refused, never read as something else.
void substituiReferencia(const Banco& b, const QString& tabela)
{
    const QString colunas = Identificadores(
        NomesEsperados(b.colunas(tabela), b.colunas(tabela, AliasModelo), tabela, true));
    const QString nome = Identificador(tabela);
    // Rows already those of the reference database are left alone: a body brought up to date
    // before is not written again.
    const QString deUmSoLado = QStringLiteral("SELECT %1 FROM main.%2 EXCEPT SELECT %1 FROM %3.%2");
    const QString doOutroLado = QStringLiteral("SELECT %1 FROM %3.%2 EXCEPT SELECT %1 FROM main.%2");
    if (b.consulta(deUmSoLado.arg(colunas, nome, AliasModelo)).eof() &&
        b.consulta(doOutroLado.arg(colunas, nome, AliasModelo)).eof() &&
        b.consulta(QStringLiteral("SELECT (SELECT count(*) FROM main.%1) = (SELECT count(*) FROM %2.%1)").arg(nome, AliasModelo))
                .campo(0)
                .paraInteiro() == 1)
        return;
    Transacao t(b);
    b.executa(QStringLiteral("DELETE FROM main.") + nome);
    b.insereOuIgnora(QStringLiteral("INSERT INTO main.") + nome + QStringLiteral(" (") + colunas +
                     QStringLiteral(") SELECT ") + colunas + QStringLiteral(" FROM ") + AliasModelo + u'.' + nome);
    t.confirma();
}

// The Anexo 02 table under its eight-column key, every row kept. The whole rebuild is one
// transaction, so a failure (or the program ending) at any step leaves the table as it was.
// A holding table left by an older updater that stopped half-way is carried back first: its
// rows are the body's Anexo 02 rows that the table may no longer hold.
// Whether the Anexo 02 table already has the build's columns, types and key, in that order:
// then there is nothing to rebuild (on a body refreshed before, the rebuild was nearly all of
// the run's time).
bool despesaPorFuncaoAtual(const Banco& b)
{
    QStringList esperadas;
    int posicao = 0;
    for (const auto& c : colunasNaOrdem(false)) {
        const QString tipo = QString::fromLatin1(c.tipo);
        const bool chave = tipo.contains(QStringLiteral("NOT NULL"));
        esperadas << QStringLiteral("%1|%2|%3|%4")
                         .arg(QString::fromLatin1(c.nome), tipo.section(u' ', 0, 0), chave ? QStringLiteral("1") : QStringLiteral("0"))
                         .arg(chave ? ++posicao : 0);
    }
    QStringList atuais;
    for (auto rs = b.consulta(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info('tabDespFuncMovimento', "
                                             "'main') ORDER BY cid"));
         !rs.eof(); rs.proximo())
        atuais << QStringLiteral("%1|%2|%3|%4").arg(rs.campo(0).paraTexto(), rs.campo(1).paraTexto(), rs.campo(2).paraTexto(),
                                                    rs.campo(3).paraTexto());
    return atuais == esperadas;
}

void reconstroiDespesaPorFuncao(const Banco& b)
{
    if (!existeTabela(b, QStringLiteral("TESTE2")) && despesaPorFuncaoAtual(b)) return;
    Transacao t(b);
    if (existeTabela(b, QStringLiteral("TESTE2"))) {
        if (!existeTabela(b, QStringLiteral("tabDespFuncMovimento"))) b.executa(DespFuncMovimento);
        // Only the Anexo 02 columns come back; the holding table was written by an older
        // updater and any other name in it is refused.
        QStringList conhecidas;
        for (const auto& c : colunasNaOrdem(true)) conhecidas << QString::fromLatin1(c.nome);
        const QString colunas = Identificadores(
            NomesEsperados(b.colunas(QStringLiteral("TESTE2")), conhecidas, QStringLiteral("TESTE2"), true));
        b.insereOuIgnora(QStringLiteral("INSERT INTO tabDespFuncMovimento (") + colunas + QStringLiteral(") SELECT ") +
                         colunas + QStringLiteral(" FROM TESTE2"));
        b.executa(QStringLiteral("DROP TABLE TESTE2"));
    }
    b.executa(Teste2);
    // A plain insert: a row the key cannot hold fails the rebuild rather than being lost.
    b.executa(QStringLiteral("INSERT INTO TESTE2 (") + ColunasTeste2 + QStringLiteral(") SELECT ") + ColunasTeste2 +
              QStringLiteral(" FROM tabDespFuncMovimento"));
    b.executa(QStringLiteral("DROP TABLE tabDespFuncMovimento"));
    b.executa(DespFuncMovimento);
    b.executa(QStringLiteral("INSERT INTO tabDespFuncMovimento (") + ColunasDespFunc + QStringLiteral(") SELECT ") +
              ColunasDespFunc + QStringLiteral(" FROM TESTE2"));
    b.executa(QStringLiteral("DROP TABLE TESTE2"));
    t.confirma();
}

// A body record of sixteen columns is one of before the bimester column: it gains it as its
// seventeenth. Any other width is left alone, and so is a record that has the column already.
void acrescentaBimestreAoRegistro(const Banco& b)
{
    const QStringList colunas = b.colunas(QStringLiteral("tabChave"));
    if (colunas.size() != 16 || colunas.contains(QStringLiteral("BimReferencia"), Qt::CaseInsensitive)) return;
    b.executa(QStringLiteral("ALTER TABLE tabChave ADD COLUMN BimReferencia char(6) COLLATE NOCASE"));
}
}  // namespace

Banco AbreBanco(const QString& caminho)
{
    Banco b = Banco::abre(caminho);
    b.executa(QStringLiteral("PRAGMA busy_timeout = %1").arg(EsperaBloqueioMs));
    return b;
}

QString CaminhoNoPrograma(const QString& pastaPrograma, const QString& relativo)
{
    return plataforma::resolveCaminho(plataforma::juntaCaminho(pastaPrograma, relativo));
}

void AtualizaBancoOrgao(const QString& pastaPrograma, const QString& pastaOrgao)
{
    Banco b = AbreBanco(CaminhoNoPrograma(pastaOrgao, QStringLiteral("tuvo.mdb")));
    const QString modelo = CaminhoNoPrograma(pastaPrograma, QStringLiteral("data/tuvo.mdb"));
    b.anexa(modelo, AliasModelo, true);
    {
        // The refresh is one change of the body: a failure, or the machine stopping, at any
        // step leaves the database as it was, and the next run does it all again.
        Transacao t(b);
        for (const char* tabela : {"tabOrgaos", "tabDespesaModalidadeAplicacao", "tabDespesaElementoDespesa"})
            substituiReferencia(b, QString::fromLatin1(tabela));
        reconstroiDespesaPorFuncao(b);
        acrescentaBimestreAoRegistro(b);
        // What the build added since the body was made: new tables and columns arrive empty,
        // nothing is dropped. The body record grows only by the rule above.
        plataforma::db::AtualizaEsquema::peloModelo(modelo, {QStringLiteral("tabChave")}).aplica(b);
        t.confirma();
    }
    b.desanexa(AliasModelo);
    b.fecha();
}

}  // namespace atualizador
