/*
 * Loads a revenue file into the open bimester: fund sources into tabFonte, revenue lines into
 * tabReceitaMovimento. Critica queries the database for each line instead of keeping sets in
 * memory, so it also sees what grava has written earlier in the same run. A source must therefore
 * be stored already, or come before the revenue lines that name it. Both kinds of record are
 * written by trying an UPDATE first and inserting when no row matched.
 */
#include "frmImpAnexo1R.h"

#include "ChavesDaExecucao.h"
#include "ValoresDaLinha.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/Recordset.h"

using namespace importacao;
using plataforma::db::Valor;

// The fund sources are neither emptied nor copied: the body registers them itself.
frmImpAnexo1R::frmImpAnexo1R(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo1R",
                      .layout = "importa1R",
                      .anexo = 1,
                      .copia = {.recusaAntiga = QStringLiteral("A opção para importação dos dados do Tuvo 2011 não está habilitada.")}},
                     pai)
{
}

int frmImpAnexo1R::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    if (r.tipoDaLinha() != u'2') return 0;
    const auto& banco = estado().BancoOrgao;
    const QString& bim = estado().BimReferencia;
    importacao::FalhasDaLinha falha(e);
    // Codes come padded with blanks; the rows hold them without.
    const QString codigo = SemBrancosAFinal(r.texto(QStringLiteral("Codigo_tabReceitaCodigo")));
    const QString fonte = SemBrancosAFinal(r.texto(QStringLiteral("FonteRecursos")));
    if (r.branco(QStringLiteral("Codigo_tabReceitaCodigo"))) falha(100);
    auto catalogo = banco.consulta(
        QStringLiteral("SELECT IndRecebeMovimento FROM tabReceitaCodigoNovo WHERE codigo = ? LIMIT 1"), {codigo});
    // With no catalogue row there is no flag to read, so the checks stop here and the line's
    // amounts go unexamined.
    if (catalogo.eof()) {
        falha(100);
        return falha.ultima();
    }
    // A code without the flag takes values.
    if (!catalogo.campo(0).ehNulo() && !catalogo.campo(0).paraBool()) falha(104);
    // A row is known by code, source and bimester together: the same code may come again under
    // another source, but a repeated pair gets 105, also when its first line came from this file.
    if (!banco.consulta(QStringLiteral("SELECT 1 FROM tabReceitaMovimento WHERE Codigo_tabReceitaCodigo = ? "
                                       "AND BimReferencia = ? AND FonteRecursos = ? LIMIT 1"),
                        {codigo, bim, fonte})
             .eof())
        falha(105);
    if (banco.consulta(QStringLiteral("SELECT 1 FROM tabFonte WHERE Fonte = ? AND BimReferencia = ? LIMIT 1"), {fonte, bim})
            .eof())
        falha(210);
    // Blank amounts are tested before any is read, so that each gets its own code even though the
    // comparison below may not be reached.
    if (r.branco(QStringLiteral("ValorPrevistoAtualizado"))) falha(106);
    if (r.branco(QStringLiteral("ValorRealizadoBimestre"))) falha(107);
    if (r.branco(QStringLiteral("ValorRealizadoExercicio"))) falha(108);
    // Both realised amounts as plain numbers; the checks end at one that holds none.
    const auto noBimestre = r.moeda(QStringLiteral("ValorRealizadoBimestre"));
    const auto noExercicio = r.moeda(QStringLiteral("ValorRealizadoExercicio"));
    if (!noBimestre || !noExercicio) return falha.ultima();
    // Amounts are compared by size because they can be negative: -500.00 in the bimester and
    // -800.00 in the year pass, though -500 is the greater number. -800.00 against 500.00 gives
    // 109.
    const auto absoluto = [](Moeda m) { return m < Moeda() ? -m : m; };
    if (absoluto(*noBimestre) > absoluto(*noExercicio)) falha(109);
    return falha.ultima();
}

void frmImpAnexo1R::grava(ExecucaoImportacao&, const RegistroLido& r)
{
    const auto& banco = estado().BancoOrgao;
    const QString& bim = estado().BimReferencia;
    if (r.tipo() == u"1") {
        const QString fonte = r.aparado(QStringLiteral("Fonte"));
        const QString descricao = r.aparado(QStringLiteral("Descricao"));
        // The count of rows changed decides: 0 means the bimester lacks this source, which is then
        // inserted. A source repeated in the file keeps the last description.
        if (banco.executa(QStringLiteral("UPDATE tabFonte SET Descricao = ? WHERE Fonte = ? AND BimReferencia = ?"),
                          {descricao, fonte, bim}) == 0)
            banco.executa(QStringLiteral("INSERT INTO tabFonte (Fonte, BimReferencia, Descricao) VALUES (?, ?, ?)"),
                          {fonte, bim, descricao});
        return;
    }
    const QString codigo = r.aparado(QStringLiteral("Codigo_tabReceitaCodigo"));
    const QString fonte = r.aparado(QStringLiteral("FonteRecursos"));
    // The order serves both statements. The UPDATE takes all eight: four amounts and the source to
    // set, then code, source and bimester to find the row, which is why the source appears twice.
    // Reading the amounts here, before either statement, means that one that cannot be read leaves
    // nothing written for the line.
    const QList<Valor> valores{importacao::ValorOuZero(r, QStringLiteral("ValorPrevistoInicial")),
                               importacao::ValorOuZero(r, QStringLiteral("ValorPrevistoAtualizado")),
                               importacao::ValorOuZero(r, QStringLiteral("ValorRealizadoBimestre")),
                               importacao::ValorOuZero(r, QStringLiteral("ValorRealizadoExercicio")),
                               fonte, codigo, fonte, bim};
    // A line of another type than "2" goes unchecked and replaces the values of its row.
    if (banco.executa(QStringLiteral("UPDATE tabReceitaMovimento SET ValorPrevistoInicial = ?, ValorPrevistoAtualizado = ?, "
                                     "ValorRealizadoBimestre = ?, ValorRealizadoExercicio = ?, FonteRecursos = ? "
                                     "WHERE Codigo_tabReceitaCodigo = ? AND FonteRecursos = ? AND BimReferencia = ?"),
                      valores) > 0)
        return;
    // A line that passed check 105 has no row yet, so its UPDATE changes nothing and it arrives
    // here. The first six values already match the first six columns; the bimester completes the
    // seven.
    banco.executa(QStringLiteral("INSERT INTO tabReceitaMovimento (ValorPrevistoInicial, ValorPrevistoAtualizado, "
                                 "ValorRealizadoBimestre, ValorRealizadoExercicio, FonteRecursos, Codigo_tabReceitaCodigo, "
                                 "BimReferencia) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  valores.mid(0, 6) << Valor(bim));
}
