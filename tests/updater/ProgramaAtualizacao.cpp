/*
 * Builds a program folder on disk for the updater tests and reads databases back as plain text for
 * comparison. The constructor fills the reference databases under data/, an outdated catalogue and
 * an empty executable; cadastraOrgao then adds bodies to it one at a time, each with a database
 * deliberately taken back to an older shape. Both go through substitui to swap table contents and
 * falha to abort by exception. The free functions at the end hold no state and turn tables, whole
 * databases or files into values that compare with ==.
 */
#include "updater/ProgramaAtualizacao.h"

#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace atualizacao_teste {

// Field order matches the SELECT sigla_lrf, Codigo, Nome used by the tests, so a catalogue row
// joined with "|" compares directly with these strings once both lists are sorted.
const QStringList OrgaosReferencia = {
    QStringLiteral("P901|PMX|PREFEITURA DE XAVANTES"), QStringLiteral("C902|CMY|CÂMARA DE YPUÃ"),
    QStringLiteral("G001|SEPLAN|GOVERNO DO ESTADO"), QStringLiteral("I903|DOE|DEPTO D'OESTE")};

namespace {
void falha(const QString& motivo) { throw std::runtime_error(motivo.toStdString()); }

// A short write counts as failure too, so a test does not go on with a partly written file.
void grava(const QString& arquivo, const QByteArray& conteudo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        falha(QStringLiteral("não foi possível gravar %1").arg(arquivo));
}

// Table and column names are pasted into the SQL while values are bound, so names must come from
// literals in the fixture. Each row needs as many values as there are columns; an empty list of
// rows just empties the table.
void substitui(const Banco& b, const QString& tabela, const QStringList& colunas, const QList<QStringList>& linhas)
{
    b.executa(QStringLiteral("DELETE FROM ") + tabela);
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
    for (const QStringList& l : linhas) {
        QList<Valor> valores;
        for (const QString& v : l) valores << v;
        b.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(tabela, colunas.join(u','), marcas.join(u',')),
                  valores);
    }
}
}  // namespace

ProgramaAtualizacao::ProgramaAtualizacao()
{
    Banco referencia = Banco::abre(arquivo(QStringLiteral("data/data.mdb")));
    QList<QStringList> orgaos;
    for (const QString& o : OrgaosReferencia) {
        const QStringList p = o.split(u'|');
        // Reorders to the column list below: "P901|PMX|PREFEITURA DE XAVANTES" is inserted as PMX,
        // PREFEITURA DE XAVANTES, P901.
        orgaos << QStringList{p[1], p[2], p[0]};
    }
    substitui(referencia, QStringLiteral("Orgaos"), {"Codigo", "Nome", "sigla_lrf"}, orgaos);
    referencia.fecha();

    Banco modelo = Banco::abre(arquivo(QStringLiteral("data/Tuvo.mdb")));
    substitui(modelo, QStringLiteral("tabOrgaos"), {"Codigo", "TipoMenu", "descricao", "esfera"},
              {{"P901", "A", "PREFEITURA DE XAVANTES", "M"},
               {"C902", "C", "CÂMARA DE YPUÃ", "M"},
               {"G001", "F", "GOVERNO DO ESTADO", "E"}});
    substitui(modelo, QStringLiteral("tabDespesaModalidadeAplicacao"), {"Codigo", "Descricao"},
              {{"20", "Transferências à União"}, {"30", "Transferências a Estados"}, {"40", "Transferências a Municípios"},
               {"50", "Transferências a Instituições Privadas"}, {"90", "Aplicações Diretas"}});
    substitui(modelo, QStringLiteral("tabDespesaElementoDespesa"), {"Codigo", "Descricao"},
              {{"01", "Aposentadorias"}, {"03", "Pensões"}, {"04", "Contratação por Tempo Determinado"},
               {"11", "Vencimentos e Vantagens Fixas"}, {"30", "Material de Consumo"}, {"39", "Outros Serviços"}});
    modelo.fecha();

    // The catalogue as an older build left it.
    Banco cadastro = Banco::abre(arquivo(QStringLiteral("data.mdb")));
    // One row has no counterpart in the reference and the other carries an old name for PMX, so a
    // refresh must both remove and replace. The count also tells the states apart: two rows
    // before, four after.
    substitui(cadastro, QStringLiteral("Orgaos"), {"Codigo", "Nome", "sigla_lrf"},
              {{"VELHO", "ÓRGÃO EXTINTO", "X999"}, {"PMX", "PREFEITURA ANTIGA", "P901"}});
    // Leaves cadastraOrgao as the source of registered bodies, so the run visits just those a test
    // asks for.
    cadastro.executa(QStringLiteral("DELETE FROM OrgaosCad"));
    cadastro.fecha();

    // The main program the run starts at its end.
    QFile tuvo(arquivo(QStringLiteral("tuvo")));
    if (!tuvo.open(QIODevice::WriteOnly)) falha(QStringLiteral("não foi possível criar o programa"));
    tuvo.close();
    tuvo.setPermissions(tuvo.permissions() | QFile::ExeOwner);
}

QStringList ProgramaAtualizacao::linhasAnexo02()
{
    // Eight text codes, then seven amounts, in the column order of tabDespFuncMovimento. No two
    // rows agree on all eight codes, so the five fit the eight-column key the updated table must
    // have.
    return {QStringLiteral("201201|1|001|0101|04|122|0001|2001|1000|1100|100|100|90|90|0"),
            QStringLiteral("201201|2|001|0101|04|122|0001|2001|500|500|50|50|50|50|0"),
            QStringLiteral("201202|1|001|0101|04|122|0001|2001|1000|1200|150|250|100|190|0"),
            QStringLiteral("201202|2|001|0101|04|122|0001|2001|500|600|25|75|25|75|10"),
            QStringLiteral("201202|1|002|0201|10|301|0002|2002|300|300|30|30|30|30|0")};
}

// The catalogue row is written first, so a body without a folder is still registered. A folder can
// be set up only once, because QFile::copy refuses to overwrite the database already there.
void ProgramaAtualizacao::cadastraOrgao(const QString& codigo, const QString& pastaDados, const QString& pastaNoDisco,
                                        bool semPasta)
{
    Banco cadastro = Banco::abre(arquivo(QStringLiteral("data.mdb")));
    cadastro.executa(QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"), {codigo, pastaDados});
    cadastro.fecha();
    if (semPasta) return;

    const QString pasta = arquivo(pastaNoDisco);
    if (!QDir().mkpath(pasta)) falha(QStringLiteral("não foi possível criar %1").arg(pasta));
    // The body database of an older build: the template as it shipped, made older.
    if (!QFile::copy(QDir(ProgramaTemporario::modelo()).filePath(QStringLiteral("data/Tuvo.mdb")), bancoDe(pastaNoDisco)))
        falha(QStringLiteral("não foi possível copiar o banco do órgão"));
    // QFile::copy carries the source's permissions over; a read-only template would make the
    // changes below fail.
    QFile::setPermissions(bancoDe(pastaNoDisco), QFile::ReadOwner | QFile::WriteOwner);
    Banco b = Banco::abre(bancoDe(pastaNoDisco));
    // A body record of sixteen columns: before the chart and bimester columns.
    b.executa(QStringLiteral("ALTER TABLE tabChave DROP COLUMN BimReferencia"));
    // The template's record has eighteen columns. Dropping two leaves sixteen, without
    // BimReferencia, which is the case where the updater adds that column as the seventeenth.
    b.executa(QStringLiteral("ALTER TABLE tabChave DROP COLUMN PlanoContas_1R"));
    b.executa(QStringLiteral("DELETE FROM tabChave"));
    b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, RevisaoAtual, backup) "
                             "VALUES (?, '6.0', '0.0', 1)"),
              {codigo});
    // X999 is in no reference list, so finding this row after a run shows that the body was not
    // touched.
    substitui(b, QStringLiteral("tabOrgaos"), {"Codigo", "TipoMenu", "descricao", "esfera"},
              {{"X999", "A", "ÓRGÃO EXTINTO", "M"}});
    substitui(b, QStringLiteral("tabDespesaModalidadeAplicacao"), {"Codigo", "Descricao"}, {{"99", "A Definir"}});
    b.executa(QStringLiteral("DELETE FROM tabDespesaElementoDespesa"));
    b.executa(QStringLiteral("DROP TABLE tabAnexo40ResponsavelCI"));
    // Recreated below without a primary key, so the key columns read as an empty list until the
    // updater rebuilds the table.
    b.executa(QStringLiteral("DROP TABLE tabDespFuncMovimento"));
    b.executa(QStringLiteral(
        "CREATE TABLE tabDespFuncMovimento (BimReferencia TEXT, Codigo_TipoOrcamento TEXT, Codigo_FontedeRecursos TEXT, "
        "Codigo_ClassInstitucional TEXT, Codigo_tabDespFuncFuncao TEXT, Codigo_tabDespFuncSubFuncao TEXT, "
        "Codigo_Programa TEXT, Codigo_Atividade TEXT, ValorDotInicial CURRENCY, ValorDotAtualizada CURRENCY, "
        "ValorEmpBimestre CURRENCY, ValorEmpExercicio CURRENCY, valorLiqBimestre CURRENCY, ValorLiqExercicio CURRENCY, "
        "ValorRPNP CURRENCY)"));
    for (const QString& linha : linhasAnexo02()) {
        const QStringList p = linha.split(u'|');
        QList<Valor> valores;
        // Amounts go in as ten-thousandths: "1000" becomes 10000000, which reads back as 1000 and
        // so matches linhasAnexo02 again. The INSERT names no columns, so position alone decides
        // where a value lands.
        for (qsizetype i = 0; i < p.size(); ++i)
            valores << (i < 8 ? Valor(p[i]) : Valor(::Moeda::deDezMilesimos(p[i].toLongLong() * 10000)));
        b.executa(QStringLiteral("INSERT INTO tabDespFuncMovimento VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"), valores);
    }
    b.fecha();
    // Not a real database, only recognisable bytes that tests compare to see whether the template
    // was copied over it.
    grava(QDir(pasta).filePath(QStringLiteral("export.mdb")), "exportação de uma versão antiga");
    grava(QDir(pasta).filePath(QStringLiteral("Anexo12Mun.rpt")), "relatório de uma versão antiga");
}

QString ProgramaAtualizacao::bancoDe(const QString& pastaNoDisco) const
{
    return QDir(arquivo(pastaNoDisco)).filePath(QStringLiteral("tuvo.mdb"));
}

// The name lands right after FROM, so a parenthesised SELECT works as well as a table. Sorting is
// textual and makes up for the missing ORDER BY; duplicate rows are kept.
QStringList linhas(const Banco& b, const QString& tabela)
{
    QStringList r;
    auto rs = b.consulta(QStringLiteral("SELECT * FROM ") + tabela);
    for (; !rs.eof(); rs.proximo()) {
        QStringList valores;
        for (int i = 0; i < rs.numeroCampos(); ++i) valores << rs.campo(i).paraTexto();
        r << valores.join(u'|');
    }
    r.sort();
    return r;
}

Conteudo conteudo(const QString& banco)
{
    Conteudo r;
    Banco b = Banco::abreSomenteLeitura(banco);
    // Indexes SQLite creates by itself for keys have no SQL text and are skipped; the key still
    // shows in the table's own CREATE statement.
    auto rs = b.consulta(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL"));
    for (; !rs.eof(); rs.proximo()) {
        const QString nome = rs.campo(1).paraTexto();
        r.insert(rs.campo(0).paraTexto() + u':' + nome, rs.campo(2).paraTexto().toUtf8());
        // A table yields two entries, such as "table:tabChave" for its schema and
        // "linhas:tabChave" for its rows, so a change in either makes the maps differ.
        if (rs.campo(0).paraTexto() == u"table") r.insert(QStringLiteral("linhas:") + nome, linhas(b, nome).join(u'\n').toUtf8());
    }
    return r;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray bytes(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace atualizacao_teste
