/*
 * Checks and stores the detail lines of the Anexo 02 spending by function. Critica tests one line
 * against the two code tables, the rows already held for the open bimester and the line's own
 * amounts; grava adds the line as a new row. The two methods share only the line and the open
 * state, and grava repeats none of the checks, so a line has to pass Critica before it is written.
 */
#include "frmImpAnexo02.h"

#include "ValoresDaLinha.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/Recordset.h"

using namespace importacao;
using plataforma::db::Valor;

namespace {
// Names at once the fields of the layout and the columns of the table: grava takes both the SQL
// list and the bound values from here, so their orders cannot drift apart.
const QStringList& colunasValor()
{
    static const QStringList c = {"ValorDotInicial",  "ValorDotAtualizada", "ValorEmpBimestre", "ValorEmpExercicio",
                                  "ValorLiqBimestre", "ValorLiqExercicio",  "ValorRPNP"};
    return c;
}
}  // namespace

frmImpAnexo02::frmImpAnexo02(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo02", .layout = "importa02", .anexo = 2}, pai)
{
}

int frmImpAnexo02::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    const auto& banco = estado().BancoOrgao;
    importacao::FalhasDaLinha falha(e);
    // Function and subfunction are used as read, blanks included.
    const QString funcao = r.texto(QStringLiteral("Codigo_tabDespFuncFuncao"));
    const QString subfuncao = r.texto(QStringLiteral("Codigo_tabDespFuncSubFuncao"));
    const QString tipo = r.texto(QStringLiteral("Codigo_TipoOrcamento"));
    if (r.branco(QStringLiteral("Codigo_tabDespFuncFuncao"))) falha(300);
    if (r.branco(QStringLiteral("Codigo_tabDespFuncSubFuncao"))) falha(301);
    if (r.branco(QStringLiteral("Codigo_TipoOrcamento")))
        falha(309);
    else if (tipo != u"1" && tipo != u"2")
        falha(310);
    if (banco.consulta(QStringLiteral("SELECT 1 FROM tabDespFuncFuncao WHERE Codigo = ? LIMIT 1"), {funcao}).eof()) falha(300);
    if (banco.consulta(QStringLiteral("SELECT 1 FROM tabDespFuncSubFuncao WHERE Codigo = ? LIMIT 1"), {subfuncao}).eof())
        falha(301);
    // grava only inserts, so once a function, type and subfunction is stored for the bimester, a
    // second line for it is refused here rather than updated.
    if (!banco.consulta(QStringLiteral("SELECT 1 FROM tabDespFuncMovimento WHERE Codigo_tabDespFuncFuncao = ? "
                                       "AND Codigo_TipoOrcamento = ? AND Codigo_tabDespFuncSubFuncao = ? "
                                       "AND BimReferencia = ? LIMIT 1"),
                        {funcao, tipo, subfuncao, estado().BimReferencia})
             .eof())
        falha(305);
    if (r.branco(QStringLiteral("ValorDotInicial"))) falha(306);
    // Zero-padded fields of one width: compared as text, they order as numbers.
    if (r.texto(QStringLiteral("ValorEmpExercicio")) < r.texto(QStringLiteral("ValorEmpBimestre"))) falha(307);
    if (r.texto(QStringLiteral("ValorLiqExercicio")) < r.texto(QStringLiteral("ValorLiqBimestre"))) falha(308);
    return falha.ultima();
}

void frmImpAnexo02::grava(ExecucaoImportacao&, const RegistroLido& r)
{
    // The file carries no source, institutional code, programme or project: they are empty.
    QList<Valor> valores{estado().BimReferencia, r.texto(QStringLiteral("Codigo_tabDespFuncFuncao")),
                         r.texto(QStringLiteral("Codigo_tabDespFuncSubFuncao")), r.texto(QStringLiteral("Codigo_TipoOrcamento"))};
    for (const QString& c : colunasValor()) valores << importacao::ValorOuZero(r, c);
    // Eleven placeholders, one written out and ten repeated, for the four keys and the seven
    // amounts. A change in the number of columns of colunasValor() must change the 10 too.
    static const QString sql =
        QStringLiteral("INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
                       "Codigo_TipoOrcamento, %1, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, "
                       "Codigo_Atividade) VALUES (?%2, '', '', '', '')")
            .arg(colunasValor().join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(10));
    estado().BancoOrgao.executa(sql, valores);
}
