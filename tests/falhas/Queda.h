#pragma once
// Crash sweeps: an operation runs in a child process (this test binary again, its disabled
// test Filho.DISABLED_Executa) that the fault-injection hook ends with SIGKILL at its Nth
// write, flush, rename or removal; the parent then looks at what is left on disk.
//
// A run folder holds "programa" (the program folder, body PMA = P901), "fora" (where the
// backup goes and where the backup to restore is) and "anterior" (last year's installation).
// For the updater, the program folder holds two bodies set up by an older build, PMA and CMB.
#include <QMap>
#include <QString>
#include <QStringList>

namespace queda {

// Anexo22a and Anexo22b: the saves of the summary statements' windows, on bimester 201203.
// Definicoes: the opening of a body whose report definitions are broken or older.
// ImportaVeiculosVazia: the fleet carry-over from a previous database of 2011 without its sixth
// bimester, which deletes the body's 2011 rows and undoes it, since it copies nothing.
// CopiaFrota: the fleet window's copy of 201202's acquisitions and their vehicles into 201203.
// Anexo33: the whole-bimester save of a fixed-line statement, on bimester 201203.
// CopiaObras: the public works window's carry-over of 201202's works and their services into 201203.
// Estrutura42: Anexo 42's replacement of 201203's structure by 201202's (units, budget units,
// managers).
enum class Operacao {
    Backup, Restauracao, Configuracao, Assistente, CopiaFolha, Anexo22a, Anexo22b, Definicoes, Atualizacao,
    ImportaConfiguracao, ImportaVeiculos, ImportaVeiculosVazia, CopiaFrota, CopiaContas, Anexo33, Importacao, CopiaBanco, CopiaObras,
    Estrutura42, Anexo12mun
};
QString nome(Operacao op);

// The environment variables through which the parent drives the child.
inline constexpr const char* VarOperacao = "TUVO_QUEDA_OPERACAO";
inline constexpr const char* VarPasta = "TUVO_QUEDA_PASTA";
inline constexpr const char* VarPonto = "TUVO_QUEDA_PONTO";        // 0: run to the end
inline constexpr const char* VarRegistro = "TUVO_QUEDA_REGISTRO";  // file that lists every point passed

// The body database of a run folder, and the others.
QString programa(const QString& execucao);
QString bancoDoOrgao(const QString& execucao);
QString backupFora(const QString& execucao);
QString cadastroAnterior(const QString& execucao);
// The body's report definitions that the Definicoes run folder starts with broken (one that does
// not load at a "versao" above the template's, two cut short) and older than the template's.
inline const QStringList& DefinicoesQuebradas()
{
    static const QStringList nomes{QStringLiteral("Anexo03.rpt"), QStringLiteral("Anexo04.rpt"), QStringLiteral("Anexo06.rpt")};
    return nomes;
}
inline constexpr const char* DefinicaoAntiga = "Anexo05.rpt";
// The previous installation's folder, whose PMA/Tuvo.mdb the carry-overs read.
QString instalacaoAnterior(const QString& execucao);
// The updater's second body database, and a file of a body folder ("PMA/export.mdb").
QString bancoDoSegundoOrgao(const QString& execucao);
QString arquivoDoPrograma(const QString& execucao, const QString& relativo);
// The expenditure file the import reads, and the other body database the copy reads.
QString arquivoImportacao(const QString& execucao);
QString outroBanco(const QString& execucao);

// Prepares the run folder `execucao` for the operation, from the program template.
void prepara(Operacao op, const QString& execucao);
// The program's temporary files and work databases left in a folder (not below it).
QStringList sobras(const QString& pasta);
// Copies a folder with everything in it.
void copiaPasta(const QString& de, const QString& para);

// What a database holds, table by table (a digest of its rows in a fixed order), so two
// databases are compared without regard to page layout or row order. `semColunas` lists
// "Tabela.Coluna" to leave out; with `soTabelas` only those tables are read.
using Retrato = QMap<QString, QByteArray>;
Retrato retrato(const QString& banco, const QStringList& semColunas = {}, const QStringList& soTabelas = {});
// The tables whose rows differ from the template body database's in `a` or in `b`: the
// tables a body's own data or an operation touch (the catalogues shipped in the template
// stay as they are).
QStringList tabelasProprias(const Retrato& modelo, const Retrato& a, const Retrato& b);
// "ok" or the first line integrity_check reports.
QString integridade(const QString& banco);

// The points to end the child at: the points that are not plain data writes (flushes,
// renames, removals, the journal's deletion that commits), up to `minimo` of them evenly
// spread, then evenly spread writes until there are `minimo` in all (or every point, when the
// run passes fewer).
QList<int> escolhePontos(const QStringList& pontos, int minimo);

}  // namespace queda
