// Line catalogues of the fixed-line statements: the lines the forms, checks, summaries and
// the receipt address by number exist, with the flags and kinds those readers rely on.
#include "ModeloBancos.h"

#include "platform/db/Banco.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace dados;
using plataforma::db::Banco;

namespace {

// Both ends are included and the result ascends: faixa(1, 3) gives 1, 2, 3. When `de` is greater
// than `ate` the list is empty.
QList<int> faixa(int de, int ate)
{
    QList<int> r;
    for (int i = de; i <= ate; ++i) r << i;
    return r;
}

// Value of `coluna` on every line of `tabela`, keyed by line number.
QMap<int, QString> valores(Banco& b, const QString& tabela, const QString& coluna)
{
    // The map sorts by line number, which LinhasDeCadaCatalogo relies on when it compares keys().
    // Should a number occur on two rows, the later row replaces the earlier one.
    QMap<int, QString> r;
    // Table and column names can't be bound as SQL parameters, so they are put into the text; pass
    // only names fixed in the test code. A null value is stored as an empty string, so the line
    // still counts as present.
    for (auto rs = b.consulta(QStringLiteral("SELECT Campo, %1 FROM %2").arg(coluna, tabela)); !rs.eof(); rs.proximo())
        r[int(rs.campo(0).paraInteiro())] = rs.campo(1).ehNulo() ? QString() : rs.campo(1).paraTexto();
    return r;
}

}  // namespace

// Each catalogue holds exactly the lines its form numbers by position.
TEST(Catalogos, LinhasDeCadaCatalogo)
{
    const struct {
        const char* tabela;
        QList<int> linhas;
    } casos[] = {
        {"tabAnexo04Campos", faixa(1, 86)},    {"tabAnexo05Campos", faixa(1, 22)},   {"tabAnexo06Campos", faixa(1, 43)},
        {"tabAnexo08Campos", faixa(1, 6)},     {"tabAnexo10Campos", faixa(1, 12)},   {"tabAnexo16Campos", faixa(1, 39)},
        {"tabAnexo17Campos", faixa(1, 17)},    {"tabAnexo18Campos", faixa(1, 33)},   {"tabAnexo22bCampos", faixa(1, 13)},
        {"tabAnexo29Campos", faixa(1, 11)},    {"tabAnexo30Campos", faixa(1, 8)},    {"tabAnexo31Campos", faixa(1, 16)},
        {"tabAnexo34Campos", faixa(1, 58)},    {"tabAnexo12CamposMun", faixa(1, 42)}, {"tabAnexo12Campos", faixa(1, 41)},
        {"tabAnexo11Campos", faixa(1, 108)},   {"tabAnexo11MunCampos", faixa(1, 112)}, {"tabAnexo11Campos_06", faixa(1, 42)},
    };
    Banco b = abreModelo(QStringLiteral("data/Tuvo.mdb"));
    for (const auto& c : casos) {
        const QMap<int, QString> d = valores(b, QString::fromLatin1(c.tabela), QStringLiteral("Descricao"));
        EXPECT_EQ(d.keys(), c.linhas) << c.tabela;
        // Trimming makes a description of spaces count as no text, the same as a null one, which
        // `valores` returned as an empty string.
        for (auto it = d.begin(); it != d.end(); ++it)
            EXPECT_FALSE(it.value().trimmed().isEmpty()) << c.tabela << " line " << it.key() << " has no text";
    }
}

// The column that places a line in its grid or part of the form, line by line.
TEST(Catalogos, TipoDeCadaLinha)
{
    // A table takes one row for each run of lines that share a code. Lines left out of the runs
    // are not checked here, such as 56 to 59 and 86 of tabAnexo04Campos.
    const struct {
        const char* tabela;
        const char* coluna;
        QList<int> linhas;
        int tipo;
    } casos[] = {
        {"tabAnexo04Campos", "tipocampo", faixa(1, 27), 1},   {"tabAnexo04Campos", "tipocampo", faixa(28, 46), 2},
        {"tabAnexo04Campos", "tipocampo", faixa(47, 55), 3},  {"tabAnexo04Campos", "tipocampo", faixa(60, 81), 5},
        {"tabAnexo04Campos", "tipocampo", faixa(82, 85), 6},
        {"tabAnexo06Campos", "tipomovimento", faixa(1, 24), 1}, {"tabAnexo06Campos", "tipomovimento", faixa(25, 40), 2},
        {"tabAnexo10Campos", "TipoCampo", faixa(1, 3), 1},    {"tabAnexo10Campos", "TipoCampo", faixa(4, 11), 2},
        {"tabAnexo10Campos", "TipoCampo", {12}, 3},
        {"tabAnexo17Campos", "TipoCampo", faixa(1, 10), 1},   {"tabAnexo17Campos", "TipoCampo", faixa(11, 17), 2},
        {"tabAnexo12CamposMun", "tipocampo", faixa(1, 15), 1}, {"tabAnexo12CamposMun", "tipocampo", faixa(16, 24), 2},
        {"tabAnexo12CamposMun", "tipocampo", faixa(25, 32), 3}, {"tabAnexo12CamposMun", "tipocampo", faixa(35, 42), 6},
        {"tabAnexo12Campos", "tipocampo", faixa(1, 14), 1},   {"tabAnexo12Campos", "tipocampo", faixa(15, 23), 2},
        {"tabAnexo12Campos", "tipocampo", faixa(24, 31), 3},  {"tabAnexo12Campos", "tipocampo", faixa(34, 41), 6},
        {"tabAnexo11Campos", "TIPOMOVIMENTO", faixa(39, 49), 2}, {"tabAnexo11Campos", "TIPOMOVIMENTO", faixa(50, 61), 3},
        {"tabAnexo11Campos", "TIPOMOVIMENTO", faixa(62, 68), 4}, {"tabAnexo11Campos", "TIPOMOVIMENTO", {75}, 7},
        {"tabAnexo11Campos", "TIPOMOVIMENTO", faixa(76, 86), 8}, {"tabAnexo11Campos", "TIPOMOVIMENTO", faixa(97, 102), 10},
        {"tabAnexo11MunCampos", "TIPOMOVIMENTO", faixa(43, 53), 2}, {"tabAnexo11MunCampos", "TIPOMOVIMENTO", faixa(54, 65), 3},
        {"tabAnexo11MunCampos", "TIPOMOVIMENTO", faixa(66, 72), 4}, {"tabAnexo11MunCampos", "TIPOMOVIMENTO", {79}, 7},
        {"tabAnexo11MunCampos", "TIPOMOVIMENTO", faixa(80, 90), 8}, {"tabAnexo11MunCampos", "TIPOMOVIMENTO", faixa(101, 106), 10},
    };
    Banco b = abreModelo(QStringLiteral("data/Tuvo.mdb"));
    for (const auto& c : casos) {
        const auto v = valores(b, QString::fromLatin1(c.tabela), QString::fromLatin1(c.coluna));
        // The code is compared as text, so it must read exactly "1" or "10". A line that is
        // missing from the table yields an empty string and fails here too.
        for (int l : c.linhas) EXPECT_EQ(v.value(l).toStdString(), std::to_string(c.tipo)) << c.tabela << " line " << l;
    }
}

// Lines kept out of every grid carry a code no grid query selects, and the first grid of
// Anexo 11 (state catalogue, municipal catalogue, catalogue of non-municipal bodies) takes
// the codes up to 1.
TEST(Catalogos, Anexo11LinhasForaDasGradesENaPrimeiraGrade)
{
    // These are the codes that TipoDeCadaLinha expects on the later grids of tabAnexo11Campos and
    // tabAnexo11MunCampos. A new grid code has to be added in both places, or a line carrying it
    // would still pass here as being outside the grids.
    const QSet<int> daGrade = {2, 3, 4, 7, 8, 10};
    // For the first two catalogues these ranges fill exactly the gaps that TipoDeCadaLinha leaves:
    // in tabAnexo11Campos, 1 to 38, 69 to 74, 87 to 96 and 103 to 108 join the typed runs to cover
    // 1 to 108. When a line moves, adjust both tests together.
    const struct {
        const char* tabela;
        QList<int> primeiraGrade;
        QList<int> foraDasGrades;
    } casos[] = {
        {"tabAnexo11Campos", faixa(1, 38), faixa(69, 74) + faixa(87, 96) + faixa(103, 108)},
        {"tabAnexo11MunCampos", faixa(1, 42), faixa(73, 78) + faixa(91, 100) + faixa(107, 112)},
        {"tabAnexo11Campos_06", faixa(1, 42), {}},
    };
    Banco b = abreModelo(QStringLiteral("data/Tuvo.mdb"));
    for (const auto& c : casos) {
        const auto v = valores(b, QString::fromLatin1(c.tabela), QStringLiteral("TIPOMOVIMENTO"));
        // An empty or null code converts to 0 and so belongs to the first grid. Whether the line
        // exists at all is settled by LinhasDeCadaCatalogo, which covers the same three
        // catalogues.
        for (int l : c.primeiraGrade) EXPECT_LE(v.value(l).toInt(), 1) << c.tabela << " line " << l;
        for (int l : c.foraDasGrades) {
            // A missing line would fail the next check as well, because its empty code converts to
            // 0. Testing for presence separately shows which of the two is the cause.
            EXPECT_TRUE(v.contains(l)) << c.tabela << " line " << l;
            // A line outside the grids needs a code above 1 that is not in `daGrade`. A code of 5
            // passes, while 0 would put the line in the first grid and 8 in a later one.
            EXPECT_FALSE(v.value(l).toInt() <= 1 || daGrade.contains(v.value(l).toInt())) << c.tabela << " line " << l;
        }
    }
}

// Lines the forms compute are closed to typing. Each catalogue states it its own way:
// "fechada" is the flag value that closes a line.
TEST(Catalogos, LinhasCalculadasNaoSaoDigitaveis)
{
    // The flag's meaning is reversed between catalogues: "0" closes a line in tabAnexo04Campos,
    // while "1" closes it in tabAnexo06Campos. Take the value from the catalogue's own row here
    // when adding lines, not from a neighbouring one.
    const struct {
        const char* tabela;
        const char* coluna;
        const char* fechada;
        QList<int> calculadas;
    } casos[] = {
        {"tabAnexo04Campos", "Grupo", "0",
         {1, 2, 3, 4, 8, 13, 18, 21, 26, 27, 28, 29, 32, 33, 37, 41, 44, 45, 46, 47, 48, 52, 60, 61, 62, 63, 67, 76, 81, 82, 85}},
        {"tabAnexo06Campos", "grupo", "1", {1, 3, 6, 9, 12, 15, 19, 23, 24, 25, 29, 30, 32, 37, 40}},
        {"tabAnexo12CamposMun", "grupo", "1", {1, 4, 7, 15, 16, 20, 24, 25, 27, 32, 42}},
        {"tabAnexo12Campos", "grupo", "1", {1, 6, 14, 15, 19, 23, 24, 26, 31, 41}},
        {"tabAnexo29Campos", "Grupo", "0", {5, 11}},
        {"tabAnexo30Campos", "Grupo", "0", {5}},
        {"tabAnexo31Campos", "Grupo", "0", {5, 13}},
        {"tabAnexo34Campos", "grupo", "0", {1, 2, 3, 9, 12, 17, 18, 19, 20, 30, 31, 32, 35, 38, 41, 42, 45, 46, 48, 49, 53}},
        {"tabAnexo11Campos", "grupo", "0",
         {1, 2, 10, 16, 22, 28, 33, 34, 35, 36, 37, 38, 40, 44, 49, 50, 57, 61, 62, 65, 68, 77, 80, 86, 101, 102}},
        {"tabAnexo11MunCampos", "grupo", "0",
         {1, 2, 8, 14, 20, 26, 32, 33, 42, 44, 48, 53, 54, 61, 65, 66, 69, 72, 79, 80, 83, 90, 105, 106}},
    };
    Banco b = abreModelo(QStringLiteral("data/Tuvo.mdb"));
    for (const auto& c : casos) {
        const auto v = valores(b, QString::fromLatin1(c.tabela), QString::fromLatin1(c.coluna));
        // The check runs one way: each listed line must be closed, but a closed line absent from
        // the list is not reported. When a form starts computing another line, add its number
        // above.
        for (int l : c.calculadas) EXPECT_EQ(v.value(l).toStdString(), c.fechada) << c.tabela << " line " << l;
    }
}

// Anexo 03: the lines with a role in the computations, group lines with children, and no
// line "222" (the Anexo 03 check deletes it).
TEST(Catalogos, Anexo03)
{
    Banco b = abreModelo(QStringLiteral("data/Tuvo.mdb"));
    // Both maps are keyed by the line number as text, because the hierarchy lies in its digits:
    // the loop further down finds a line's children by comparing prefixes, which integers would
    // not allow directly.
    QMap<QString, bool> grupo;
    QMap<QString, QSet<QString>> esferas;
    for (auto rs = b.consulta(QStringLiteral("SELECT campo, esfera, grupo FROM tabAnexo03Campos")); !rs.eof(); rs.proximo()) {
        const QString campo = rs.campo(0).paraTexto();
        grupo[campo] = rs.campo(2).paraBool();
        esferas[campo] << rs.campo(1).paraTexto();
    }
    EXPECT_FALSE(grupo.contains(QStringLiteral("222")));
    for (const char* l : {"1", "11", "2", "22", "3"}) {
        // value() gives false for a line that isn't in the map, so this one check covers both a
        // missing line and a line not marked as a group.
        EXPECT_TRUE(grupo.value(QString::fromLatin1(l))) << "line " << l << " missing or not a group line";
        EXPECT_TRUE(esferas.value(QString::fromLatin1(l)).contains(QStringLiteral("EM"))) << "line " << l;
    }
    for (auto it = grupo.begin(); it != grupo.end(); ++it) {
        // The two maps are filled from the same rows, so every key of `grupo` has an entry in
        // `esferas`, and the lookup with [] adds nothing.
        for (const QString& e : esferas[it.key()]) EXPECT_TRUE(QSet<QString>({"EM", "M", "E"}).contains(e));
        if (!it.value() || it.key() == QLatin1String("3")) continue;  // line 3 is 1 minus 2
        // A child is its parent's number plus exactly one more character. Line "22" therefore
        // counts as a child of "2", whereas "119" counts under "11" but not directly under "1".
        const bool temFilho = std::any_of(grupo.keyBegin(), grupo.keyEnd(), [&](const QString& c) {
            return c.size() == it.key().size() + 1 && c.startsWith(it.key());
        });
        EXPECT_TRUE(temFilho) << "group line " << it.key().toStdString() << " has no line under it";
    }
}

// Lines that other statements, the checks and the receipt read by number.
TEST(Catalogos, LinhasLidasPorOutrosLeitores)
{
    // A number listed here must stay in its catalogue even if the form itself would do without it.
    // These lists are subsets, so surplus lines are left to LinhasDeCadaCatalogo.
    const struct {
        const char* tabela;
        QList<int> linhas;
    } casos[] = {
        {"tabAnexo04Campos", {1, 27, 45, 46}}, {"tabAnexo05Campos", {10, 20}}, {"tabAnexo06Campos", {41, 43}},
        {"tabAnexo08Campos", {1, 2, 5}},       {"tabAnexo10Campos", {2, 5, 8}}, {"tabAnexo16Campos", {21, 24, 25}},
        {"tabAnexo17Campos", {7, 9, 10}},      {"tabAnexo18Campos", {1, 4, 5, 7, 8, 9, 10}},
        {"tabAnexo22bCampos", {1}},            {"tabAnexo29Campos", {1}},       {"tabAnexo30Campos", {1}},
        {"tabAnexo31Campos", {1}},             {"tabAnexo34Campos", {20}},
        {"tabAnexo11Campos", {31, 48, 52, 59, 79, 95}}, {"tabAnexo11MunCampos", {66, 76, 90, 99, 100}},
        {"tabAnexo12CamposMun", {1, 28, 30}}, {"tabAnexo12Campos", {1, 31, 33}},
    };
    Banco b = abreModelo(QStringLiteral("data/Tuvo.mdb"));
    for (const auto& c : casos) {
        const auto v = valores(b, QString::fromLatin1(c.tabela), QStringLiteral("Descricao"));
        // Only presence matters here: `Descricao` is read merely to have a column to fetch, and a
        // line with a null description would still be found.
        for (int l : c.linhas) EXPECT_TRUE(v.contains(l)) << c.tabela << " line " << l;
    }
}
