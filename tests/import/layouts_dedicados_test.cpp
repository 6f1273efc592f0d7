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

TEST(LayoutsDedicados, CadaLayoutConfereComOBanco)
{
    ProgramaTemporario programa;
    auto banco = plataforma::db::Banco::abre(programa.arquivo(QStringLiteral("data/Tuvo.mdb")));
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
        {"importa02", 2, "e703ff5abac3"}, {"importa13", 2, "602819bca12a"}, {"importa14", 2, "9b2200132833"},
        {"importa18", 2, "c28711cdb6b6"}, {"importa1D", 2, "164f207be3ab"}, {"importa1R", 2, "2af594d91afe"},
        {"importa23", 2, "3b42b712e63c"}, {"importa25", 2, "ee6a89f8c7be"}, {"importa27", 2, "a0a5f764891c"},
    };
    for (const auto& t : travas) {
        QFile f(QStringLiteral(":/importacao/%1.json").arg(QLatin1String(t.nome)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << t.nome;
        const QByteArray resumo = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex().left(12);
        const int versao = LayoutDedicado(QString::fromLatin1(t.nome)).versao;
        if (resumo != t.resumo)
            EXPECT_GT(versao, t.versao) << t.nome << ": o conteúdo mudou; suba a versão (e anote o novo resumo " << resumo.constData() << ")";
        else
            EXPECT_EQ(versao, t.versao) << t.nome;
    }
}
