// A long list read a page at a time: whatever the page size and whatever order the rows are
// asked in (from the start, from the end, jumping about), each row is the one the whole query
// would give at that place; rows added and removed while the list is open keep the others in
// place; changed rows survive their page being dropped.
#include "core/LinhasSobDemanda.h"
#include "platform/ui/BufferLinha.h"
#include "support/OrgaoDeTeste.h"

#include <algorithm>
#include <numeric>
#include <random>

using Campo = MatrizLinhas::Campo;

namespace {

class ListaSobDemanda : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        abreBimestre("P001", "201204");
        // 40 rows whose numbers do not follow their keys: Nulls and an empty text (which come
        // first), numbers equal but for case (tied, then by key), and another bimester's rows
        // among them.
        executa({"CREATE TABLE t (Id INTEGER NOT NULL, Bim TEXT COLLATE NOCASE, Numero TEXT COLLATE NOCASE, "
                 "Valor CURRENCY, PRIMARY KEY (Id))",
                 "CREATE INDEX tBimNumero ON t (Bim, Numero)", "CREATE INDEX tNumero ON t (Numero)",
                 "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 40) "
                 "INSERT INTO t SELECT i, CASE WHEN i % 6 = 0 THEN '201202' ELSE '201204' END, "
                 "CASE WHEN i IN (7, 22, 31) THEN NULL WHEN i = 13 THEN '' WHEN i = 17 THEN 'ne-010' "
                 "ELSE printf('NE-%03d', (i * 17) % 41) END, i * 10000 FROM c"});
    }

    static LinhasSobDemanda::Consulta consulta(const char* condicao)
    {
        return {.colunas = QStringLiteral("Id, Numero, Valor"),
                .tabela = QStringLiteral("t"),
                .filtro = QString::fromLatin1(condicao),
                .valores = {QStringLiteral("201204")},
                .colunaOrdem = QStringLiteral("Numero"),
                .colunaChave = QStringLiteral("Id"),
                .campoChave = 0};
    }
    static QStringList esperadas(const char* condicao)
    {
        return linhas(QStringLiteral("SELECT Id, ifnull(Numero, '<nulo>') FROM t WHERE ") + QString::fromLatin1(condicao) +
                          QStringLiteral(" ORDER BY Numero, Id"),
                      {QStringLiteral("201204")});
    }
};

// Row r as the list gives it, written as the expected rows are.
QString comoEsperada(LinhasSobDemanda& l, int r, const QStringList& esperadas)
{
    const auto [m, k] = l.localiza(r);
    if (!m) return QStringLiteral("<nenhuma>");
    QString numero = m->texto(k, 1);
    // A Null and an empty number both show empty: the expected row says which one it was.
    if (numero.isEmpty() && esperadas.value(r - 1).endsWith(u"|<nulo>")) numero = QStringLiteral("<nulo>");
    return QString::number(m->inteiro(k, 0)) + u'|' + numero;
}

// The orders rows are asked in: down, up from the end, the two ends alternately, shuffled.
QList<QList<int>> ordensDeLeitura(int n)
{
    QList<int> descendo(n);
    std::iota(descendo.begin(), descendo.end(), 1);
    QList<int> subindo(descendo.rbegin(), descendo.rend());
    QList<int> pontas;
    for (int a = 1, b = n; a <= b; ++a, --b) {
        pontas << a;
        if (a != b) pontas << b;
    }
    QList<int> misturada = descendo;
    std::mt19937 gerador(20120401);
    std::shuffle(misturada.begin(), misturada.end(), gerador);
    return {descendo, subindo, pontas, misturada};
}

TEST_F(ListaSobDemanda, CadaLinhaEAQueAConsultaInteiraDariaNoMesmoLugar)
{
    for (const char* condicao : {"Bim = ?", "Bim <= ?"}) {
        const QStringList esperado = esperadas(condicao);
        ASSERT_EQ(esperado.size(), std::string(condicao) == "Bim = ?" ? 34 : 40);
        for (const int pagina : {1, 2, 3, 7, 200}) {
            const auto ordens = ordensDeLeitura(int(esperado.size()));
            for (int o = 0; o < ordens.size(); ++o) {
                SCOPED_TRACE(QStringLiteral("%1, página de %2, ordem %3").arg(QString::fromLatin1(condicao)).arg(pagina).arg(o).toStdString());
                LinhasSobDemanda l({Campo::Inteiro, Campo::Texto, Campo::Moeda}, {0}, pagina);
                l.abre(estado().BancoOrgao, consulta(condicao));
                ASSERT_EQ(l.linhas(), esperado.size());
                for (int r : ordens[o]) ASSERT_EQ(comoEsperada(l, r, esperado), esperado[r - 1]) << "linha " << r;
                EXPECT_EQ(l.localiza(0).first, nullptr);
                EXPECT_EQ(l.localiza(l.linhas() + 1).first, nullptr);
            }
        }
    }
}

TEST_F(ListaSobDemanda, IncluidasVemDepoisEExcluidaSobeAsDeBaixo)
{
    for (const int pagina : {1, 3, 200}) {
        SCOPED_TRACE(pagina);
        executa({"DELETE FROM t WHERE Id > 40"});
        LinhasSobDemanda l({Campo::Inteiro, Campo::Texto, Campo::Moeda}, {0}, pagina);
        l.abre(estado().BancoOrgao, consulta("Bim = ?"));
        QStringList esperado = esperadas("Bim = ?");
        for (int r = 1; r <= l.linhas(); ++r) ASSERT_EQ(comoEsperada(l, r, esperado), esperado[r - 1]);

        // Stored and added to the list: it follows the counted rows, though its number sorts
        // before them, and the pages read later do not list it twice.
        executa({"INSERT INTO t VALUES (41, '201204', 'AAA', 0)"});
        plataforma::ui::BufferLinha b(-1, 3);
        b.setValor(1, 41);
        b.setValor(2, "AAA");
        EXPECT_EQ(l.acrescenta(b), int(esperado.size()) + 1);
        esperado << QStringLiteral("41|AAA");

        // Removed from the table and the list: a row of the middle, a Null (among the first),
        // the added one, the last counted one.
        const auto remove = [&](int r) {
            const qint64 id = l.localiza(r).first->inteiro(l.localiza(r).second, 0);
            estado().BancoOrgao.executa(QStringLiteral("DELETE FROM t WHERE Id = ?"), {id});
            l.remove(r);
            esperado.removeAt(r - 1);
        };
        remove(17);
        remove(1);
        remove(int(esperado.size()));
        remove(int(esperado.size()));
        ASSERT_EQ(l.linhas(), esperado.size());
        for (const auto& ordem : ordensDeLeitura(int(esperado.size())))
            for (int r : ordem) ASSERT_EQ(comoEsperada(l, r, esperado), esperado[r - 1]) << "linha " << r;
    }
}

TEST_F(ListaSobDemanda, ContagemEmDoisTemposMostraPrimeiroAsPrimeirasEDepoisTodas)
{
    const QStringList todas = esperadas("Bim = ?");
    for (const int pagina : {3, 4, 200}) {
        SCOPED_TRACE(pagina);
        LinhasSobDemanda l({Campo::Inteiro, Campo::Texto, Campo::Moeda}, {0}, pagina);
        l.abre(estado().BancoOrgao, consulta("Bim = ?"), 10);
        ASSERT_EQ(l.linhas(), 10);
        EXPECT_FALSE(l.contagemCompleta());
        for (int r = 10; r >= 1; --r) ASSERT_EQ(comoEsperada(l, r, todas), todas[r - 1]) << r;
        // Nothing is added before the list knows all its rows.
        EXPECT_THROW(l.acrescenta(plataforma::ui::BufferLinha(-1, 3)), std::logic_error);
        EXPECT_EQ(l.completaContagem(), int(todas.size()) - 10);
        EXPECT_TRUE(l.contagemCompleta());
        EXPECT_EQ(l.completaContagem(), 0);
        for (const auto& ordem : ordensDeLeitura(int(todas.size())))
            for (int r : ordem) ASSERT_EQ(comoEsperada(l, r, todas), todas[r - 1]) << r;
    }
    // A row removed while the first rows alone are known is not counted again.
    LinhasSobDemanda l({Campo::Inteiro, Campo::Texto, Campo::Moeda}, {0}, 3);
    l.abre(estado().BancoOrgao, consulta("Bim = ?"), 10);
    const auto [m, k] = l.localiza(5);
    estado().BancoOrgao.executa(QStringLiteral("DELETE FROM t WHERE Id = ?"), {m->inteiro(k, 0)});
    l.remove(5);
    EXPECT_EQ(l.linhas(), 9);
    EXPECT_EQ(l.completaContagem(), int(todas.size()) - 10);
    QStringList semAQuinta = todas;
    semAQuinta.removeAt(4);
    ASSERT_EQ(l.linhas(), semAQuinta.size());
    for (int r = 1; r <= l.linhas(); ++r) ASSERT_EQ(comoEsperada(l, r, semAQuinta), semAQuinta[r - 1]) << r;
}

TEST_F(ListaSobDemanda, LinhaAlteradaFicaMesmoQuandoSuaPaginaSairia)
{
    // One row a page: going through 114 rows and back drops most pages.
    executa({"WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 80) "
             "INSERT INTO t SELECT 100 + i, '201204', printf('Z%03d', i), 0 FROM c"});
    LinhasSobDemanda l({Campo::Inteiro, Campo::Texto, Campo::Moeda}, {0}, 1);
    l.abre(estado().BancoOrgao, consulta("Bim = ?"));
    const int n = l.linhas();
    for (int volta = 0; volta < 3; ++volta)
        for (int r = 1; r <= n; ++r) ASSERT_NE(l.localiza(r).first, nullptr);
    auto [m, k] = l.localiza(5);
    m->setValor(k, 2, QVariant::fromValue(*Moeda::deTexto(u"123,45")));
    l.alterada(5);
    for (int volta = 0; volta < 3; ++volta)
        for (int r = n; r >= 1; --r) ASSERT_NE(l.localiza(r).first, nullptr);
    EXPECT_LT(l.paginasEmMemoria(), n) << "páginas lidas há muito saem da memória";
    const auto [m5, k5] = l.localiza(5);
    EXPECT_EQ(m5->moeda(k5, 2), *Moeda::deTexto(u"123,45"));
}

TEST_F(ListaSobDemanda, ConsultaQueFalhaDeixaAListaVazia)
{
    LinhasSobDemanda l({Campo::Inteiro, Campo::Texto, Campo::Moeda}, {0}, 3);
    l.abre(estado().BancoOrgao, consulta("Bim = ?"));
    ASSERT_GT(l.linhas(), 0);
    auto ruim = consulta("Bim = ?");
    ruim.tabela = QStringLiteral("naoExiste");
    EXPECT_ANY_THROW(l.abre(estado().BancoOrgao, ruim));
    EXPECT_EQ(l.linhas(), 0);
    EXPECT_EQ(l.localiza(1).first, nullptr);
}

}  // namespace
