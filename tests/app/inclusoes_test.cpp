// The layering of the sources, read from their #include lines: the floors stand in one order
// (platform, core, the families of src/annexes/comum, the registries, the annex groups) and no floor
// includes one above it or beside it where the table below forbids it; an annex group builds on
// the core, the registries and the families, never on the administration or on another annex
// group; and no two parts of the core include each other (a header and its source count as one
// part), so the core can be read and changed from the bottom up.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString fontes() { return qEnvironmentVariable("TUVO_FONTE") + QStringLiteral("/src"); }

// Each file below `pasta` (path from src/) with the quoted includes it names.
QHash<QString, QStringList> inclusoes(const QString& pasta)
{
    static const QRegularExpression re(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"));
    QHash<QString, QStringList> r;
    const QDir raiz(fontes());
    QDirIterator it(raiz.filePath(pasta), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QStringList nomes;
        QTextStream in(&f);
        while (!in.atEnd()) {
            const auto m = re.match(in.readLine());
            if (m.hasMatch()) nomes << m.captured(1);
        }
        r.insert(raiz.relativeFilePath(f.fileName()), nomes);
    }
    return r;
}

// The floor of a file or of an include, by its path from src/: its first folder, with
// annexes/comum as "comum" and every other folder of annexes as "grupos". An include without a
// folder names a file beside the one that includes it.
QString andar(const QString& caminho, const QString& doArquivo = {})
{
    if (!caminho.contains(u'/')) return doArquivo;
    const QString primeiro = caminho.section(u'/', 0, 0);
    if (primeiro != u"annexes") return primeiro;
    return caminho.section(u'/', 1, 1) == u"comum" ? QStringLiteral("comum") : QStringLiteral("grupos");
}

// The edges the floor order forbids: a floor never includes one above it.
struct Proibida {
    const char* de;
    const char* para;
};
const Proibida Proibidas[] = {
    {"platform", "core"},
    {"core", "registries"},
    {"core", "comum"},
    {"core", "grupos"},
    {"comum", "grupos"},
    // The registers' list windows stand on the families, so the families never reach up to a
    // register.
    {"comum", "registries"},
    {"grupos", "import"},
    {"reports", "grupos"},
    {"submission", "grupos"},
    // The importers stand beside the annex groups, not above them: what they share with an
    // annex window (the Anexo 02 rebuild) lives in src/annexes/comum.
    {"import", "grupos"},
};

TEST(Inclusoes, NenhumAndarIncluiOQueAOrdemProibe)
{
    const auto todas = inclusoes(QString());
    ASSERT_FALSE(todas.isEmpty()) << fontes().toStdString();
    QStringList erradas;
    for (auto it = todas.cbegin(); it != todas.cend(); ++it) {
        const QString de = andar(it.key());
        for (const QString& inc : it.value()) {
            const QString para = andar(inc, de);
            for (const auto& p : Proibidas)
                if (de == QLatin1String(p.de) && para == QLatin1String(p.para))
                    erradas << QStringLiteral("%1 -> %2 (%3 -> %4)").arg(it.key(), inc, de, para);
        }
    }
    erradas.sort();
    EXPECT_TRUE(erradas.isEmpty()) << erradas.join(u'\n').toStdString();
}

TEST(Inclusoes, GrupoDeAnexosNaoIncluiAdministracaoNemOutroGrupo)
{
    const auto todas = inclusoes(QStringLiteral("annexes"));
    ASSERT_FALSE(todas.isEmpty()) << fontes().toStdString();
    QStringList erradas;
    for (auto it = todas.cbegin(); it != todas.cend(); ++it) {
        const QString grupo = it.key().section(u'/', 1, 1);
        if (grupo == u"comum") continue;
        for (const QString& inc : it.value()) {
            const bool admin = inc.startsWith(u"admin/");
            const QString outro = inc.startsWith(u"annexes/") ? inc.section(u'/', 1, 1) : QString();
            if (admin || (!outro.isEmpty() && outro != grupo && outro != u"comum")) erradas << it.key() + QStringLiteral(" -> ") + inc;
        }
    }
    erradas.sort();
    EXPECT_TRUE(erradas.isEmpty()) << erradas.join(u'\n').toStdString();
}

TEST(Inclusoes, NucleoSemCirculo)
{
    const auto todas = inclusoes(QStringLiteral("core"));
    ASSERT_FALSE(todas.isEmpty()) << fontes().toStdString();
    // Parts of the core: "Janelas" for Janelas.h and Janelas.cpp.
    const auto parte = [](const QString& arquivo) { return QFileInfo(arquivo).completeBaseName(); };
    QSet<QString> partes;
    for (auto it = todas.cbegin(); it != todas.cend(); ++it) partes.insert(parte(it.key()));
    QHash<QString, QSet<QString>> usa;
    for (auto it = todas.cbegin(); it != todas.cend(); ++it)
        for (QString inc : it.value()) {
            if (inc.startsWith(u"core/")) inc = inc.mid(5);
            if (inc.contains(u'/')) continue;
            const QString p = parte(inc);
            if (partes.contains(p) && p != parte(it.key())) usa[parte(it.key())].insert(p);
        }
    // A walk from each part: reaching the part again is a circle.
    QStringList circulos;
    for (const QString& inicio : std::as_const(partes)) {
        QStringList caminho{inicio};
        QSet<QString> vistos;
        std::function<bool(const QString&)> anda = [&](const QString& p) {
            for (const QString& q : usa.value(p)) {
                if (q == inicio) {
                    circulos << (caminho + QStringList{q}).join(QStringLiteral(" -> "));
                    return true;
                }
                if (vistos.contains(q)) continue;
                vistos.insert(q);
                caminho << q;
                if (anda(q)) return true;
                caminho.removeLast();
            }
            return false;
        };
        anda(inicio);
    }
    circulos.sort();
    EXPECT_TRUE(circulos.isEmpty()) << circulos.join(u'\n').toStdString();
}

}  // namespace
