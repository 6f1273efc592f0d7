// The rows that ship in the template databases: the index of annexes and the annexes due
// per kind of body, permissions, messages, the first user, the sample bodies and the line
// catalogues of the fixed-line statements.
#include "ModeloBancos.h"

#include "platform/db/ArquivoTsv.h"
#include "platform/db/Banco.h"

#include <QCryptographicHash>
#include <algorithm>
#include <QDir>
#include <QMap>
#include <QPasswordDigestor>
#include <QSet>
#include <gtest/gtest.h>

using namespace dados;
using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {

Banco orgao() { return abreModelo(QStringLiteral("data/Tuvo.mdb")); }

// Annex number shown for a list index: the index itself up to 22 (22A), the index minus
// one from 23 (22B) on.
int numeroDoAnexo(int indice) { return indice <= 22 ? indice : indice - 1; }

// The annexes-due flags of one kind of body in one bimester, read from tabMenu the way the
// program reads them: rows in (TipoMenu, Anexo) order, the first two characters of Anexo
// are the list index, the flag is on when bimestre holds the bimester digit.
QMap<int, bool> flags(Banco& b, const QString& tipo, int bimestre)
{
    QMap<int, bool> r;
    auto rs = b.consulta(QStringLiteral("SELECT Anexo, bimestre FROM tabMenu WHERE TipoMenu = ? ORDER BY TipoMenu, Anexo"),
                         {tipo});
    for (; !rs.eof(); rs.proximo()) {
        const int indice = rs.campo(0).paraTexto().left(2).toInt();
        const Valor bim = rs.campo(1);
        r[indice] = !bim.ehNulo() && bim.paraTexto().contains(QString::number(bimestre));
    }
    return r;
}

QSet<int> bimestresDevidos(Banco& b, const QString& tipo, int indice)
{
    QSet<int> r;
    for (int bim = 1; bim <= 6; ++bim)
        if (flags(b, tipo, bim).value(indice)) r << bim;
    return r;
}

const QStringList kTipos = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

}  // namespace

TEST(Indice, TituloTrazONumeroDoAnexoNosCaracteres7e8)
{
    Banco b = orgao();
    QSet<int> indices;
    auto rs = b.consulta(QStringLiteral("SELECT Anexo, descricao FROM tabIndice"));
    for (; !rs.eof(); rs.proximo()) {
        const QString anexo = rs.campo(0).paraTexto();
        const QString titulo = rs.campo(1).paraTexto();
        SCOPED_TRACE(titulo.toStdString());
        ASSERT_EQ(anexo.size(), 2);
        const int indice = anexo.toInt();
        indices << indice;
        EXPECT_TRUE(titulo.startsWith(QLatin1String("Anexo ")));
        EXPECT_EQ(titulo.mid(6, 2).toStdString(), QStringLiteral("%1").arg(numeroDoAnexo(indice), 2, 10, QLatin1Char('0')).toStdString());
    }
    // Every annex of the list numbering has its title; index 42 (no Anexo 41) has none.
    for (int i = 1; i <= 44; ++i) EXPECT_EQ(indices.contains(i), i != 42) << "index " << i;
}

TEST(Menu, CadaTipoDeOrgaoTemAnexoDevidoEmCadaBimestre)
{
    Banco b = orgao();
    for (const QString& tipo : kTipos)
        for (int bim = 1; bim <= 6; ++bim) {
            const QMap<int, bool> f = flags(b, tipo, bim);
            EXPECT_TRUE(f.values().contains(true)) << "kind " << tipo.toStdString() << ", bimester " << bim;
        }
}

TEST(Menu, AnexoComecaPeloIndiceDaLista)
{
    Banco b = orgao();
    auto rs = b.consulta(QStringLiteral("SELECT TipoMenu, Anexo FROM tabMenu"));
    for (; !rs.eof(); rs.proximo()) {
        const QString anexo = rs.campo(1).paraTexto();
        bool ok = false;
        const int indice = anexo.left(2).toInt(&ok);
        EXPECT_TRUE(ok && anexo.at(0).isDigit() && anexo.at(1).isDigit() && indice >= 1 && indice <= 44)
            << anexo.toStdString();
        EXPECT_TRUE(kTipos.contains(rs.campo(0).paraTexto()));
    }
}

// Budget-execution annexes are due every bimester; fiscal-management annexes at the
// quadrimester ends for kinds A and F and at the semester ends for the others.
TEST(Menu, PeriodicidadeDosAnexos)
{
    Banco b = orgao();
    const QSet<int> todos = {1, 2, 3, 4, 5, 6}, quadrimestres = {2, 4, 6}, semestres = {3, 6};
    const struct {
        const char* tipo;
        int indice;
        QSet<int> bimestres;
    } casos[] = {
        {"A", 1, todos}, {"A", 3, todos}, {"A", 11, todos}, {"A", 12, todos}, {"A", 22, todos},
        {"F", 3, todos}, {"F", 6, todos}, {"C", 5, todos}, {"C", 7, todos},
        {"A", 15, quadrimestres}, {"A", 16, quadrimestres}, {"A", 23, quadrimestres},
        {"F", 15, quadrimestres}, {"F", 17, quadrimestres}, {"F", 18, quadrimestres},
        {"C", 15, semestres}, {"C", 16, semestres}, {"C", 23, semestres}, {"B", 15, semestres},
        {"D", 15, semestres}, {"H", 15, semestres}, {"I", 15, semestres}, {"J", 15, semestres},
        {"A", 19, {6}}, {"F", 8, {6}}, {"F", 10, {6}},
        {"B", 25, todos}, {"D", 25, todos}, {"E", 1, todos}, {"G", 14, todos},
        {"B", 3, {}}, {"E", 15, {}}, {"G", 43, {}}, {"A", 42, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(bimestresDevidos(b, QString::fromLatin1(c.tipo), c.indice), c.bimestres)
            << "kind " << c.tipo << ", index " << c.indice;
}

// The tutorial looks a kind's tabMenu row up by the annex number of the title (characters
// 7 and 8), the flags by the list index. Both readings must name the same annex: a changed
// annex is offered to a kind exactly when that kind delivers it.
TEST(Menu, TutorialEFlagsConcordam)
{
    Banco b = orgao();
    for (const QString& tipo : kTipos) {
        auto rs = b.consulta(QStringLiteral("SELECT Anexo, descricao FROM tabIndice WHERE Anexo <> '44'"));
        for (; !rs.eof(); rs.proximo()) {
            const int indice = rs.campo(0).paraTexto().toInt();
            const QString numero = rs.campo(1).paraTexto().mid(6, 2);
            auto tut = b.consulta(QStringLiteral("SELECT bimestre FROM tabMenu WHERE TipoMenu = ? AND Anexo = ?"),
                                  {tipo, numero});
            const bool topico = !tut.eof() && !tut.campo(0).ehNulo();
            // 22B (index 23) shows under the number 22 and so reads the row of 22A.
            const int lido = indice == 23 ? 22 : indice;
            EXPECT_EQ(topico, !bimestresDevidos(b, tipo, lido).isEmpty())
                << "kind " << tipo.toStdString() << ", index " << indice;
        }
        EXPECT_EQ(bimestresDevidos(b, tipo, 22).isEmpty(), bimestresDevidos(b, tipo, 23).isEmpty())
            << "22A and 22B must be delivered by the same kinds; kind " << tipo.toStdString();
    }
}

TEST(Acesso, PermissoesOferecidasSaoP01aP06)
{
    Banco b = orgao();
    QStringList codigos;
    for (auto rs = b.consulta(QStringLiteral("SELECT Codigo, descricao FROM tabPermissoes ORDER BY Codigo")); !rs.eof();
         rs.proximo()) {
        codigos << rs.campo(0).paraTexto();
        EXPECT_FALSE(rs.campo(1).paraTexto().trimmed().isEmpty());
    }
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), "P01 P02 P03 P04 P05 P06");
}

TEST(Acesso, PrimeiroGrupoEUsuarioAdmin)
{
    Banco b = orgao();
    auto g = b.consulta(QStringLiteral("SELECT Permissoes FROM tabGrupos WHERE Codigo = '01'"));
    ASSERT_FALSE(g.eof());
    EXPECT_EQ(g.campo(0).paraTexto().toStdString(), "P00;");

    auto u = b.consulta(QStringLiteral("SELECT Codigo, Senha, Codigo_tabGrupos FROM tabUsuarios WHERE Username = 'ADMIN'"));
    ASSERT_FALSE(u.eof());
    EXPECT_EQ(u.campo(0).paraTexto().toStdString(), "001");
    EXPECT_EQ(u.campo(2).paraTexto().toStdString(), "01");
    // "pbkdf2-sha256$<iterations>$<salt>$<digest>" of the documented password "ADMIN".
    const QStringList partes = u.campo(1).paraTexto().split(QLatin1Char('$'));
    ASSERT_EQ(partes.size(), 4);
    EXPECT_EQ(partes[0].toStdString(), "pbkdf2-sha256");
    EXPECT_EQ(partes[1].toStdString(), "20000");
    const QByteArray sal = QByteArray::fromBase64(partes[2].toLatin1());
    EXPECT_EQ(sal.size(), 16);
    const QByteArray esperado =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, QByteArrayLiteral("ADMIN"), sal, 20000, 32);
    EXPECT_EQ(QByteArray::fromBase64(partes[3].toLatin1()).toHex().toStdString(), esperado.toHex().toStdString());
}

// Every error code the importers log has its text (a missing row would log "Erro não
// cadastrado").
TEST(Mensagens, TodoCodigoDosImportadoresTemTexto)
{
    QList<int> codigos = {100, 104, 105, 106, 107, 108, 109, 200, 201, 202, 203, 205, 207, 208, 210, 211, 212, 213, 214,
                          300, 301, 305, 306, 307, 308, 309, 310, 400, 401, 402, 403, 405, 406, 407, 408, 409, 410, 411,
                          430, 431, 436, 437, 460, 466, 470, 471, 495, 496, 500, 501, 502, 503, 504, 505, 506, 507,
                          551, 552, 553, 554, 555, 556, 600, 601, 602, 606, 607, 630, 631, 632, 635, 636, 637, 638,
                          639, 640, 641, 642, 643, 660, 666, 667, 668, 669, 670, 700, 702, 703, 706, 707, 732, 733,
                          736, 805};
    Banco b = orgao();
    for (int c : codigos) {
        auto rs = b.consulta(QStringLiteral("SELECT descricao FROM tabMensagem WHERE codigo = ?"), {c});
        EXPECT_TRUE(!rs.eof() && !rs.campo(0).paraTexto().trimmed().isEmpty()) << "code " << c;
    }
}

// The body catalogue of the body database and the court's catalogue of data.mdb name the
// same bodies; every kind of body has its annexes; the state government is G001.
TEST(Orgaos, CatalogosConcordamECobremOsTipos)
{
    Banco b = orgao();
    Banco cat = abreModelo(QStringLiteral("data.mdb"));
    QSet<QString> noOrgao, noCatalogo, tipos;
    for (auto rs = b.consulta(QStringLiteral("SELECT Codigo, TipoMenu, esfera FROM tabOrgaos")); !rs.eof(); rs.proximo()) {
        noOrgao << rs.campo(0).paraTexto();
        tipos << rs.campo(1).paraTexto();
        EXPECT_TRUE(QSet<QString>({"M", "E"}).contains(rs.campo(2).paraTexto()));
    }
    for (auto rs = cat.consulta(QStringLiteral("SELECT sigla_lrf FROM Orgaos")); !rs.eof(); rs.proximo())
        noCatalogo << rs.campo(0).paraTexto();
    EXPECT_EQ(noOrgao, noCatalogo);
    for (const QString& t : kTipos) EXPECT_TRUE(tipos.contains(t)) << "no sample body of kind " << t.toStdString();
    auto g = b.consulta(QStringLiteral("SELECT TipoMenu, esfera FROM tabOrgaos WHERE Codigo = 'G001'"));
    ASSERT_FALSE(g.eof());
    EXPECT_EQ(g.campo(1).paraTexto().toStdString(), "E");
    for (const char* letra : {"P", "C", "G", "I", "D", "J", "L"})
        EXPECT_TRUE(std::any_of(noOrgao.begin(), noOrgao.end(), [&](const QString& c) { return c.startsWith(QLatin1String(letra)); }))
            << "no sample body code starting " << letra;
}

// The reference files are what the build loaded: each table holds exactly the rows of its file.
TEST(Referencia, CadaArquivoFoiCarregadoNoSeuBanco)
{
    const struct {
        const char* pasta;
        const char* arquivo;
    } bancos[] = {{"catalogo", "data.mdb"}, {"orgao", "data/Tuvo.mdb"}, {"exportacao", "data/export.mdb"}};
    for (const auto& bd : bancos) {
        Banco b = abreModelo(QString::fromLatin1(bd.arquivo));
        for (const QString& sub : {QString(), QStringLiteral("inicial")}) {
            const QDir pasta(arquivoFonte(QStringLiteral("data/reference/%1/%2").arg(bd.pasta, sub)));
            for (const QFileInfo& fi : pasta.entryInfoList({QStringLiteral("*.tsv")}, QDir::Files)) {
                SCOPED_TRACE(fi.filePath().toStdString());
                const auto tsv = plataforma::db::leArquivoTsv(fi.filePath());
                auto rs = b.consulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(fi.baseName()));
                EXPECT_EQ(rs.campo(0).paraInteiro(), tsv.linhas.size());
            }
        }
    }
}
