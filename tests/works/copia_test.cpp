// The carry-over of works: the previous bimester's works and their services are added to the
// open bimester under new keys, all or nothing.
#include "Anexo23DeTeste.h"

#include "annexes/works/CopiaObras.h"
#include "platform/base/Moeda.h"

#include <QDate>
#include <QHash>
#include <QStringList>

namespace {

class CopiaObras : public Anexo23DeTeste {
protected:
    // One bimester after the default, so rows written for 201204 are those of the previous
    // bimester.
    QString bimestreAberto() const override { return QStringLiteral("201205"); }
};

TEST_F(CopiaObras, CopiaObrasEServicosSemAcompanhamentosComChavesNovas)
{
    // Three bimesters too old: only the bimester just before the open one is copied.
    obra(50, "201201", "Antiga");
    obra(10, "201204", "Creche");
    servico(20, 10, "201204", "Fundação");
    // Marked 201203 though its work is of 201204. It must be copied all the same, which shows that
    // services are found by their work's key and not by their own bimester.
    servico(21, 10, "201203", "Projeto", nullptr);
    acompanhamento(30, 20);
    aditivo(31, 20);
    // Holds the highest work key, so the copy of work 10 must become 61. Services 20 and 21
    // likewise become 22 and 23.
    obra(60, "201205", "Já no bimestre");
    abreJanela();
    ASSERT_EQ(j->GridAnexo->itemCount(), 1);
    // The answer is set before the click, since the question comes up while the click is being
    // handled.
    dialogos.sim();
    clica(j->cmdOutroBim);
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas().at(0).texto, "As obras do Bimestre Anterior serão adicionadas.\rDeseja Continuar ?");
    EXPECT_EQ(dialogos.caixas().at(0).titulo, "Atenção");
    EXPECT_EQ(dialogos.caixas().at(1).texto, "Importação realizada com Sucesso.");
    // Work 60 is left as it was, and the copy keeps its apostrophe and RDC mark.
    EXPECT_EQ(linhas("SELECT idObra, Obra, Valor_1, Obs, RDC FROM tabAnexo23Obras WHERE BimReferencia = '201205' ORDER BY 1"),
              (QStringList{"60|Já no bimestre|1000|D'Ávila|1", "61|Creche|1000|D'Ávila|1"}));
    // Both copies take bimester 201205, also the one whose source said 201203. Missing dates stay
    // missing: service 23 ends in two empty fields, service 22 only in one.
    EXPECT_EQ(linhas("SELECT idServico, idObra, BimReferencia, Servico, CNPJ, ValorContrato, InicioContrato, FimContrato "
                     "FROM tabAnexo23Contratadas WHERE idObra = 61 ORDER BY 1"),
              (QStringList{"22|61|201205|Fundação|60701190000104|9800|01/03/2012|", "23|61|201205|Projeto|60701190000104|9800||"}));
    // Service 20, which owns the follow-up and the addendum, was copied, yet both counts stay at
    // 1.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo23Acompanhamentos"), QStringList{"1"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo23Aditivos"), QStringList{"1"});
    EXPECT_EQ(j->GridAnexo->itemCount(), 2);

    // A second run adds the copies again.
    dialogos.limpa();
    dialogos.sim();
    clica(j->cmdOutroBim);
    // Nothing checks whether a work was already carried over: 60, 61 and a second copy of Creche
    // make 3.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo23Obras WHERE BimReferencia = '201205'"), QStringList{"3"});
}

TEST_F(CopiaObras, FalhaNumServicoNaoDeixaObraCopiada)
{
    obra(10, "201204", "Creche");
    servico(20, 10, "201204", "Fundação");
    // Only inserts of services fail; a work can still be written. The empty result below therefore
    // shows that the work does not stay behind without its service.
    executa({"CREATE TRIGGER falha BEFORE INSERT ON tabAnexo23Contratadas BEGIN SELECT RAISE(ABORT, 'falha induzida'); END"});
    abreJanela();
    dialogos.sim();
    clica(j->cmdOutroBim);
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_TRUE(dialogos.textos().at(1).startsWith("Erro ao tentar Importar Dados.\r")) << dialogos.textos().at(1).toStdString();
    EXPECT_TRUE(dialogos.textos().at(1).contains("falha induzida"));
    EXPECT_TRUE(linhas("SELECT idObra FROM tabAnexo23Obras WHERE BimReferencia = '201205'").isEmpty());
    EXPECT_EQ(j->GridAnexo->itemCount(), 0);
}

TEST_F(CopiaObras, SemObrasAnterioresOuRespostaNaoNadaEscrito)
{
    abreJanela();
    clica(j->cmdOutroBim);
    // The text list holds this message alone, so with nothing to copy the question is not even
    // asked.
    EXPECT_EQ(dialogos.textos(), QStringList{"Não há Registro no Bimestre Anterior."});
    obra(10, "201204", "Creche");
    dialogos.limpa();
    dialogos.nao();
    clica(j->cmdOutroBim);
    // The question is the only box: after a no, neither a success nor an error is reported.
    EXPECT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(linhas("SELECT idObra FROM tabAnexo23Obras WHERE BimReferencia = '201205'").isEmpty());
}

// Bimester 01 reads bimester 06 of the year before; only into 201201 the RDC mark is not copied.
TEST_F(CopiaObras, NoBimestre01CopiaOSextoDoAnoAnteriorSemRDCSoEm201201)
{
    // rdcNulo is text because it is joined to the row expected from RDC IS NULL: "11|Creche|1" for
    // 201201 and "11|Creche|0" for 201301.
    const struct {
        const char* aberto;
        const char* anterior;
        const char* antes;   // bimester 05 of the year before: never copied
        const char* rdcNulo;
    } casos[] = {{"201201", "201106", "201105", "1"}, {"201301", "201206", "201205", "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aberto);
        // Clears the rows of the pass before, so that keys 9, 10 and 20 are free again and the
        // copies are 11 and 21 in both passes.
        executa({"DELETE FROM tabAnexo23Obras", "DELETE FROM tabAnexo23Contratadas"});
        obra(9, c.antes, "Outubro");
        obra(10, c.anterior, "Creche");
        servico(20, 10, c.anterior, "Fundação");
        // SetUp has already opened 201205, so the bimester is switched in the shared state, before
        // a new window is built on it.
        estado().BimReferencia = QString::fromLatin1(c.aberto);
        abreJanela();
        dialogos.limpa();
        dialogos.sim();
        clica(j->cmdOutroBim);
        EXPECT_EQ(dialogos.textos().last(), "Importação realizada com Sucesso.");
        EXPECT_EQ(linhas("SELECT idObra, Obra, RDC IS NULL FROM tabAnexo23Obras WHERE BimReferencia = ?", {QString::fromLatin1(c.aberto)}),
                  QStringList{QStringLiteral("11|Creche|") + QString::fromLatin1(c.rdcNulo)});
        EXPECT_EQ(linhas("SELECT idServico, idObra FROM tabAnexo23Contratadas WHERE BimReferencia = ?", {QString::fromLatin1(c.aberto)}),
                  QStringList{"21|11"});
    }
}

// Every column a work or a service stores, but its key, its bimester and its work's key, reaches
// the copy as it was: the columns are read from the table itself, each given a value of its own.
TEST_F(CopiaObras, CadaColunaGuardadaChegaNaCopia)
{
    obra(10, "201204", "Creche");
    servico(20, 10, "201204", "Fundação");
    const struct {
        const char* tabela;
        const char* chave;
        int fonte;
        QStringList proprias;   // written by the copy itself
    } tabelas[] = {{"tabAnexo23Obras", "idObra", 10, {"idObra", "BimReferencia"}},
                   {"tabAnexo23Contratadas", "idServico", 20, {"idServico", "idObra", "BimReferencia"}}};
    QHash<QString, QStringList> colunas;
    for (const auto& t : tabelas) {
        // Restarts for each table and numbers its columns, so no two columns of a type hold the
        // same value and a swapped pair would show. Column 3 gets 3,25 as currency, 3 January 2012
        // as a date or 9900003 as an integer; a text column gets its own name, an apostrophe and
        // its number. As n is also the day of the month, it must not pass 31.
        int n = 0;
        for (const QString& info : linhas(QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(QLatin1String(t.tabela)))) {
            const QString nome = info.section(u'|', 0, 0), tipo = info.section(u'|', 1, 1);
            // These columns differ in the copy by design, and overwriting the key here would also
            // make the later updates miss the row.
            if (t.proprias.contains(nome)) continue;
            colunas[QLatin1String(t.tabela)] << nome;
            ++n;
            const plataforma::db::Valor v = tipo == u"CURRENCY" ? plataforma::db::Valor(Moeda::deCentavos(n * 100 + 25))
                                            : tipo == u"DATE"    ? plataforma::db::Valor(QDate(2012, 1, n))
                                            : tipo == u"INTEGER" ? plataforma::db::Valor(qint64(9900000 + n))
                                                                 : plataforma::db::Valor(QStringLiteral("%1 d'%2").arg(nome).arg(n));
            estado().BancoOrgao.executa(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(QLatin1String(t.tabela), nome, QLatin1String(t.chave)),
                                        {v, t.fonte});
        }
    }
    // Fails if the column list came back empty or short, which would leave the comparison below
    // with little to prove. A column added to the table changes the count too.
    ASSERT_EQ(colunas.value(QStringLiteral("tabAnexo23Obras")).size(), 16);
    ASSERT_EQ(colunas.value(QStringLiteral("tabAnexo23Contratadas")).size(), 15);
    abreJanela();
    dialogos.sim();
    clica(j->cmdOutroBim);
    ASSERT_EQ(dialogos.textos().last(), "Importação realizada com Sucesso.");
    for (const auto& t : tabelas) {
        SCOPED_TRACE(t.tabela);
        // One list serves both queries, so source and copy are compared column by column in the
        // same order.
        const QString lista = colunas.value(QLatin1String(t.tabela)).join(QStringLiteral(", "));
        const QStringList fonte =
            linhas(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(lista, QLatin1String(t.tabela), QLatin1String(t.chave)), {t.fonte});
        // The source is of 201204, so any row found in 201205 was written by the copy.
        const QStringList copia =
            linhas(QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = '201205'").arg(lista, QLatin1String(t.tabela)));
        // With exactly one source row, the equality below also proves that there is exactly one
        // copy.
        ASSERT_EQ(fonte.size(), 1);
        EXPECT_EQ(copia, fonte);
    }
}

}  // namespace
