/*
 * Checks the help map against the pages it points to: each line of contextos.tsv pairs a context
 * number with a page file, and the test looks up a list of expected contexts, opens each page and
 * searches it for the subject's text.
 */
#include "support/ProgramaTemporario.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

// Every help context a window can ask for has a page in the staged Manual folder, and the page
// names the window's subject.
TEST(AjudaPaginas, TodoContextoUsadoTemPagina)
{
    ProgramaTemporario programa;
    QFile mapa(programa.arquivo("Manual/contextos.tsv"));
    ASSERT_TRUE(mapa.open(QIODevice::ReadOnly));
    QMap<int, QString> paginas;
    for (const QByteArray& linha : mapa.readAll().split('\n')) {
        // The split also yields an empty piece after a final newline, which this skips along with
        // the '#' lines.
        if (linha.startsWith('#') || linha.trimmed().isEmpty()) continue;
        const auto partes = linha.split('\t');
        ASSERT_EQ(partes.size(), 2) << linha.toStdString();
        paginas.insert(partes[0].toInt(), QString::fromUtf8(partes[1].trimmed()));
    }
    QList<std::pair<int, QString>> esperados = {{10001, "Anexo 01"}, {10022, "Anexo 22A"}, {10038, "Anexo 39"},
                                                {10039, "Anexo 40"},  {10040, "Anexo 42"},  {1200, "Anexo 12"},
                                                {552, "Importação"},  {555, "Anexo 01"},   {556, "Usuários"},
                                                {557, "Grupos"}};
    // Fills in the regular contexts: n = 2 gives 10002 and "Anexo 02". 22 is left out because the
    // list above expects "Anexo 22A" there.
    for (int n = 2; n <= 37; ++n)
        if (n != 22) esperados.append({10000 + n, QStringLiteral("Anexo %1").arg(n, 2, 10, QLatin1Char('0'))});
    for (const auto& [contexto, assunto] : esperados) {
        ASSERT_TRUE(paginas.contains(contexto)) << contexto;
        QFile pagina(programa.arquivo("Manual/" + paginas[contexto]));
        ASSERT_TRUE(pagina.open(QIODevice::ReadOnly)) << contexto;
        EXPECT_TRUE(QString::fromUtf8(pagina.readAll()).contains(assunto)) << contexto << " " << assunto.toStdString();
    }
}
