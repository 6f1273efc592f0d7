// The annex catalogue against what it names: the body database's tables, the help pages, and
// the flags the annexes-due routines set.
#include "core/CatalogoAnexos.h"
#include "platform/db/Banco.h"
#include "platform/db/Recordset.h"
#include "support/ProgramaTemporario.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

TEST(CatalogoAnexos, FlagsCrescentesEBuscaPorNumero)
{
    // Starting from 0 makes the first flag at least 1, and the strict comparison then rules out
    // repeated flags as well as disorder.
    int anterior = 0;
    QSet<QString> numeros;
    for (const AnexoCatalogo& a : CatalogoAnexos()) {
        EXPECT_GT(a.indice, anterior) << a.numero.toStdString();
        EXPECT_LE(a.indice, 43) << a.numero.toStdString();
        anterior = a.indice;
        EXPECT_FALSE(numeros.contains(a.numero)) << a.numero.toStdString();
        numeros << a.numero;
    }
    EXPECT_EQ(CatalogoAnexos().size(), 42);  // 01 to 42, without 41, with 22A and 22B
    // Up to 21 the flag equals the annex number. The split of 22 takes flags 22 and 23, so 23 has
    // 24 and 40 has 41; 42 has 43, which leaves flag 42 with no annex. A leading zero and the case
    // of the letter do not matter to the search.
    const struct {
        QString numero;
        int indice;
    } casos[] = {{"1", 1}, {"01", 1}, {"7", 7}, {"21", 21}, {"22a", 22}, {"22B", 23}, {"23", 24}, {"40", 41}, {"42", 43}};
    for (const auto& c : casos) {
        const AnexoCatalogo* a = AnexoDoCatalogo(c.numero);
        ASSERT_NE(a, nullptr) << c.numero.toStdString();
        EXPECT_EQ(a->indice, c.indice) << c.numero.toStdString();
    }
    // An integer is looked up as an annex number, not as a flag: 22 gives the first of the two
    // halves, and 43 finds nothing although it is the flag of Anexo 42.
    EXPECT_EQ(AnexoDoCatalogo(22)->numero, QStringLiteral("22A"));
    EXPECT_EQ(AnexoDoCatalogo(QStringLiteral("41")), nullptr);
    EXPECT_EQ(AnexoDoCatalogo(43), nullptr);
}

TEST(CatalogoAnexos, TodaTabelaExisteNoBancoDoOrgao)
{
    ProgramaTemporario programa;
    auto banco = plataforma::db::Banco::abre(programa.arquivo(QStringLiteral("data/Tuvo.mdb")));
    QSet<QString> tabelas;
    // SQLite does not tell table names apart by case, so the names are lowered here and again at
    // each lookup.
    for (auto rs = banco.consulta(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'")); !rs.eof();
         rs.proximo())
        tabelas << rs.campo(0).paraTexto();
    for (const AnexoCatalogo& a : CatalogoAnexos()) {
        // An annex must name at least one movement table; its list of catalogues may be empty.
        EXPECT_FALSE(a.movimento.isEmpty()) << a.numero.toStdString();
        for (const TabelaMovimento& t : a.movimento)
            EXPECT_TRUE(tabelas.contains(t.nome.toLower())) << a.numero.toStdString() << ": " << t.nome.toStdString();
        for (const QString& t : a.catalogos)
            EXPECT_TRUE(tabelas.contains(t.toLower())) << a.numero.toStdString() << ": " << t.toStdString();
    }
}

TEST(CatalogoAnexos, ContextoDeAjudaTemPaginaDoAnexo)
{
    ProgramaTemporario programa;
    QFile mapa(programa.arquivo(QStringLiteral("Manual/contextos.tsv")));
    ASSERT_TRUE(mapa.open(QIODevice::ReadOnly));
    QMap<int, QString> paginas;
    for (const QByteArray& linha : mapa.readAll().split('\n')) {
        const auto partes = linha.split('\t');
        // A final newline leaves an empty last piece, which has one column and is skipped here
        // along with the comment lines.
        if (linha.startsWith('#') || partes.size() != 2) continue;
        paginas.insert(partes[0].toInt(), QString::fromUtf8(partes[1].trimmed()));
    }
    for (const AnexoCatalogo& a : CatalogoAnexos()) {
        // Context 0 stands for no help page, so there is nothing to look up.
        if (a.contextoAjuda == 0) continue;
        // Stops the test on a missing context, because the operator[] below would insert an empty
        // page name for it.
        ASSERT_TRUE(paginas.contains(a.contextoAjuda)) << a.numero.toStdString();
        QFile pagina(programa.arquivo(QStringLiteral("Manual/") + paginas[a.contextoAjuda]));
        ASSERT_TRUE(pagina.open(QIODevice::ReadOnly)) << a.numero.toStdString();
        EXPECT_TRUE(QString::fromUtf8(pagina.readAll()).contains(QStringLiteral("Anexo ") + a.numero))
            << a.numero.toStdString();
    }
}
