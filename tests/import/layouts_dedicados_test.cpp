// The dedicated importers' layouts: each read, checked against the body database's schema, and
// locked by its contents, so a change to a layout has to raise its "versao".
#include "import/Layout.h"
#include "platform/db/Banco.h"
#include "platform/db/Recordset.h"
#include "support/ProgramaTemporario.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace importacao;

// Walks the dedicated layouts by name and checks their tables, their bimester columns and the
// order of their fields. The names of the stored columns are not compared here.
TEST(LayoutsDedicados, CadaLayoutConfereComOBanco)
{
    ProgramaTemporario programa;
    auto banco = plataforma::db::Banco::abre(programa.arquivo(QStringLiteral("data/Tuvo.mdb")));
    // The names come back in lower case, so callers must ask in lower case. A table that does not
    // exist gives an empty set, which is how the record check below notices it.
    const auto colunas = [&](const QString& tabela) {
        QSet<QString> c;
        for (auto rs = banco.consulta(QStringLiteral("SELECT lower(name) FROM pragma_table_info(?)"), {tabela}); !rs.eof(); rs.proximo())
            c << rs.campo(0).paraTexto();
        return c;
    };
    const QStringList nomes = LayoutsDedicados();
    EXPECT_EQ(nomes.size(), 9);
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        const LayoutImportacao& l = LayoutDedicado(nome);
        EXPECT_GE(l.versao, 1);
        for (const QString& t : l.exclusoes) EXPECT_TRUE(colunas(t).contains(QStringLiteral("bimreferencia"))) << t.toStdString();
        if (!l.tabelaExistencia.isEmpty()) EXPECT_TRUE(colunas(l.tabelaExistencia).contains(QStringLiteral("bimreferencia")));
        for (const RegistroLayout& r : l.registros) {
            EXPECT_FALSE(colunas(r.tabela).isEmpty()) << r.tabela.toStdString();
            // Starting at 1 keeps position 1 free, so the first field must begin at 2 or later.
            // Each next one must begin after the previous end: after 2-5, a start of 5 fails and 6
            // passes; gaps are allowed.
            int fim = 1;
            for (const CampoLayout& c : r.campos) {
                EXPECT_GT(c.inicio, fim) << c.nome.toStdString() << ": campos fora de ordem ou sobrepostos";
                fim = c.fim;
            }
        }
    }
}

TEST(LayoutsDedicados, MudarUmLayoutExigeNovaVersao)
{
    // Name, version and the first characters of the SHA-1 of the file: change a layout, raise
    // its "versao", then write its new digest here.
    const struct {
        const char* nome;
        int versao;
        const char* resumo;
    } travas[] = {
        {"importa02", 3, "dba70bd711a3"}, {"importa13", 3, "7027db03f389"}, {"importa14", 3, "19e43d0d28f4"},
        {"importa18", 3, "90389ecb5ee4"}, {"importa1D", 3, "b54d0b23d61b"}, {"importa1R", 3, "4bb6c9d7fea5"},
        {"importa23", 3, "ccc251e0c64a"}, {"importa25", 3, "309086e20ef1"}, {"importa27", 3, "cac3bb533f0f"},
    };
    for (const auto& t : travas) {
        QFile f(QStringLiteral(":/importacao/%1.json").arg(QLatin1String(t.nome)));
        // Stops here when the resource is not built in, before an empty read could be taken for a
        // changed layout.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << t.nome;
        // Twelve hex digits stand for the first six bytes of the digest. The hash covers the raw
        // file, so even a change of spacing counts.
        const QByteArray resumo = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex().left(12);
        const int versao = LayoutDedicado(QString::fromLatin1(t.nome)).versao;
        // A changed file still marked version 3 fails, while version 4 passes even before the
        // table is updated. The table must still follow: with the old entry left in place, a
        // further change under version 4 would pass unnoticed.
        if (resumo != t.resumo)
            EXPECT_GT(versao, t.versao) << t.nome << ": o conteúdo mudou; suba a versão (e anote o novo resumo " << resumo.constData() << ")";
        else
            EXPECT_EQ(versao, t.versao) << t.nome;
    }
}
