// The report definitions guard their "versao": a body gets a definition again only when the
// template's versao is higher than its own, so a definition edited at the same versao never
// reaches the bodies that already hold it. Each shipped (file, versao) is recorded with the hash
// of its bytes; a definition that no longer matches its line was edited without raising it.
#include "platform/report/DefinicaoRelatorio.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

QString fonte(const QString& relativo) { return qEnvironmentVariable("TUVO_FONTE") + u'/' + relativo; }

TEST(VersoesDasDefinicoes, DefinicaoMudadaSemSubirAVersaoEhRecusada)
{
    QFile tabela(fonte(QStringLiteral("tests/reports/versoes_relatorios.tsv")));
    ASSERT_TRUE(tabela.open(QIODevice::ReadOnly | QIODevice::Text)) << tabela.fileName().toStdString();
    QHash<QString, QString> registradas;   // "file|versao" -> hash
    QTextStream in(&tabela);
    while (!in.atEnd()) {
        const QString l = in.readLine();
        if (l.startsWith(u'#') || l.trimmed().isEmpty()) continue;
        const QStringList c = l.split(u'\t');
        ASSERT_EQ(c.size(), 3) << l.toStdString();
        registradas.insert(c[0] + u'|' + c[1], c[2]);
    }

    const QDir pasta(fonte(QStringLiteral("data/reports")));
    const QStringList nomes = pasta.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(nomes.isEmpty()) << pasta.path().toStdString();
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString hash = QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
        const int versao = plataforma::relatorio::DefinicaoRelatorio::versaoDoArquivo(f.fileName());
        ASSERT_GE(versao, 1);
        const auto registrada = registradas.constFind(nome + u'|' + QString::number(versao));
        if (registrada == registradas.constEnd()) {
            ADD_FAILURE() << "versão nova sem registro: acrescente a tests/reports/versoes_relatorios.tsv a linha\n"
                          << nome.toStdString() << '\t' << versao << '\t' << hash.toStdString();
            continue;
        }
        EXPECT_EQ(*registrada, hash) << "a definição mudou sem subir \"versao\" (" << versao << ")";
    }
}

}  // namespace
