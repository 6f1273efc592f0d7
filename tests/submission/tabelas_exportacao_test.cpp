// What the submission database holds and which rows of Anexo 03 travel.
#include "platform/db/Banco.h"
#include "submission/TabelasExportacao.h"
#include "support/ProgramaTemporario.h"

#include <gtest/gtest.h>
#include <QSet>

namespace {

// Every table the build empties is one it may fill and one the shipped export.mdb has, and
// the other way round: a table left out of either list would travel stale or not at all.
TEST(TabelasExportacao, AsQueSeEsvaziamSaoAsQueSePreenchemEAsDoBancoDistribuido)
{
    const QStringList esvaziadas = TabelasExportacao();
    EXPECT_EQ(esvaziadas.size(), 76);
    EXPECT_EQ(QSet<QString>(esvaziadas.begin(), esvaziadas.end()).size(), esvaziadas.size()) << "tabela repetida";

    QStringList preenchidas{QStringLiteral("tabChave")};
    preenchidas << TabelasResponsaveis();
    for (const CopiaAnexo& a : CopiasPorAnexo())
        for (const TabelaCopiada& t : a.tabelas) preenchidas << t.nome;
    EXPECT_EQ(QSet<QString>(preenchidas.begin(), preenchidas.end()), QSet<QString>(esvaziadas.begin(), esvaziadas.end()));
    EXPECT_EQ(QSet<QString>(preenchidas.begin(), preenchidas.end()).size(), preenchidas.size()) << "tabela copiada duas vezes";

    ProgramaTemporario programa;
    const auto modelo = plataforma::db::Banco::abre(programa.arquivo(QStringLiteral("data/export.mdb")));
    QSet<QString> distribuidas;
    for (auto rs = modelo.consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")); !rs.eof(); rs.proximo())
        distribuidas << rs.campo(0).paraTexto();
    EXPECT_EQ(distribuidas, QSet<QString>(esvaziadas.begin(), esvaziadas.end()));
}

// The flags each annex follows and the number its list row shows: Anexo 22's two parts both
// show 22, the annexes after them their own number, one below their flag.
TEST(TabelasExportacao, IndicesENumerosDosAnexos)
{
    QStringList pares;
    for (const CopiaAnexo& a : CopiasPorAnexo()) pares << QStringLiteral("%1>%2").arg(a.indice).arg(a.numero);
    QStringList esperados;
    for (int i = 1; i <= 22; ++i) esperados << QStringLiteral("%1>%1").arg(i);
    for (int i = 23; i <= 41; ++i) esperados << QStringLiteral("%1>%2").arg(i).arg(i - 1);
    esperados << QStringLiteral("43>42");
    EXPECT_EQ(pares, esperados);
}

TEST(TabelasExportacao, MesesDoAnexo03PorTipoEBimestre)
{
    const QStringList fixaAF{"022011", "012011", "122010", "112010", "102010", "092010", "082010",
                             "072010", "062010", "052010", "042010", "032010", "TOT03",  "PA03"};
    const QStringList fixaC{"062011", "052011", "042011", "032011", "022011", "012011", "122010",
                            "112010", "102010", "092010", "082010", "072010", "TOT03",  "PA03"};
    struct Caso {
        const char* tipo;
        const char* bimestre;
        QStringList meses;
    };
    const Caso casos[] = {
        {"A", "201201", fixaAF},
        {"F", "201201", fixaAF},
        {"C", "201203", fixaC},
        {"C", "201201", {"012012", "022012", "TOT01", "PA01"}},
        {"A", "201203", {"052012", "062012", "TOT03", "PA03"}},
        {"A", "201204", {"072012", "082012", "TOT04", "PA04"}},
        {"F", "201205", {"092012", "102012", "TOT05", "PA05"}},
        {"C", "201106", {"112011", "122011", "TOT06", "PA06"}},
        // Other kinds, a lower-case letter or no kind at all send nothing.
        {"H", "201204", {}},
        {"D", "201204", {}},
        {"a", "201204", {}},
        {"", "201204", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MesesAnexo03(QString::fromLatin1(c.tipo), QString::fromLatin1(c.bimestre)), c.meses)
            << c.tipo << " " << c.bimestre;
}

}  // namespace
