// The import and statement layouts (and the Anexo 22A sheet's) are part of the program, and a
// body folder's copies of the definitions built from them are brought up to date by "versao": a
// layout edited at the same versao would leave two different files under one number. Each
// shipped (file, versao) is recorded with the hash of its bytes, as the report definitions are;
// the statement and sheet layouts are also held to one written form, so a diff of one shows only
// what changed.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

QString fonte(const QString& relativo) { return qEnvironmentVariable("TUVO_FONTE") + u'/' + relativo; }

QHash<QString, QString> registradas()
{
    QFile tabela(fonte(QStringLiteral("tests/app/versoes_leiautes.tsv")));
    QHash<QString, QString> r;   // "folder/file|versao" -> hash
    if (!tabela.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << tabela.fileName().toStdString();
        return r;
    }
    QTextStream in(&tabela);
    while (!in.atEnd()) {
        const QString l = in.readLine();
        if (l.startsWith(u'#') || l.trimmed().isEmpty()) continue;
        const QStringList c = l.split(u'\t');
        if (c.size() != 3) {
            ADD_FAILURE() << "linha malformada: " << l.toStdString();
            continue;
        }
        r.insert(c[0] + u'|' + c[1], c[2]);
    }
    return r;
}

// What a hand-kept JSON file must look like to be in the one written form: UTF-8 without a
// byte-order mark, lines ending in LF alone, no tab and no blank at a line's end, one newline at
// the end of the file, and "versao" the first key. An empty text means it is.
QString foraDaForma(const QByteArray& b)
{
    if (b.startsWith("\xEF\xBB\xBF")) return QStringLiteral("começa com a marca de ordem de bytes");
    if (b.contains('\r')) return QStringLiteral("tem CR: as linhas terminam só em LF");
    if (b.contains('\t')) return QStringLiteral("tem tabulação");
    if (!b.endsWith('\n') || b.endsWith("\n\n")) return QStringLiteral("não termina em exatamente uma quebra de linha");
    const QList<QByteArray> linhas = b.split('\n');
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].endsWith(' ')) return QStringLiteral("linha %1 termina em branco").arg(i + 1);
    static const QRegularExpression primeira(QStringLiteral(R"(^\{\n  "versao": [0-9]+,\n)"));
    if (!primeira.match(QString::fromUtf8(b)).hasMatch()) return QStringLiteral("\"versao\" não é a primeira chave");
    return {};
}

TEST(VersoesDosLeiautes, LeiauteMudadoSemSubirAVersaoEhRecusado)
{
    const QHash<QString, QString> tabela = registradas();
    int lidos = 0;
    for (const QString& pasta : {QStringLiteral("data/import"), QStringLiteral("data/statements"), QStringLiteral("data/sheets")}) {
        const QDir dir(fonte(pasta));
        const QStringList nomes = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        ASSERT_FALSE(nomes.isEmpty()) << dir.path().toStdString();
        for (const QString& nome : nomes) {
            const QString chave = pasta.mid(5) + u'/' + nome;
            SCOPED_TRACE(chave.toStdString());
            QFile f(dir.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const QJsonDocument doc = QJsonDocument::fromJson(bytes);
            ASSERT_TRUE(doc.isObject());
            const int versao = doc.object().value(QStringLiteral("versao")).toInt();
            ASSERT_GE(versao, 1) << "todo leiaute tem \"versao\", um número inteiro a partir de 1";
            const QString hash = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
            ++lidos;
            const auto registrada = tabela.constFind(chave + u'|' + QString::number(versao));
            if (registrada == tabela.constEnd()) {
                ADD_FAILURE() << "versão nova sem registro: acrescente a tests/app/versoes_leiautes.tsv a linha\n"
                              << chave.toStdString() << '\t' << versao << '\t' << hash.toStdString();
                continue;
            }
            EXPECT_EQ(*registrada, hash) << "o leiaute mudou sem subir \"versao\" (" << versao << ")";
            if (!pasta.endsWith(u"import")) {
                EXPECT_EQ(foraDaForma(bytes), QString()) << "fora da forma única";
            }
        }
    }
    EXPECT_GT(lidos, 40);
}

TEST(VersoesDosLeiautes, FormaUnicaDosDemonstrativos)
{
    // The form check itself: each departure from the one written form is named.
    const struct {
        const char* texto;
        const char* motivo;
    } casos[] = {
        {"{\n  \"versao\": 1,\n  \"a\": 2\n}\n", ""},
        {"\xEF\xBB\xBF{\n  \"versao\": 1\n}\n", "marca de ordem"},
        {"{\r\n  \"versao\": 1\r\n}\r\n", "CR"},
        {"{\n\t\"versao\": 1,\n  \"a\": 2\n}\n", "tabulação"},
        {"{\n  \"versao\": 1,\n  \"a\": 2\n}", "exatamente uma"},
        {"{\n  \"versao\": 1,\n  \"a\": 2\n}\n\n", "exatamente uma"},
        {"{\n  \"versao\": 1,\n  \"a\": 2 \n}\n", "linha 3"},
        {"{\n  \"a\": 2,\n  \"versao\": 1\n}\n", "primeira chave"},
    };
    for (const auto& c : casos) {
        const QString r = foraDaForma(QByteArray(c.texto));
        if (*c.motivo == 0) {
            EXPECT_EQ(r, QString()) << c.texto;
        } else {
            EXPECT_TRUE(r.contains(QString::fromUtf8(c.motivo))) << c.texto << " -> " << r.toStdString();
        }
    }
}

}  // namespace
