// Charts of revenue and expenditure and the code tables of the registers, as their readers
// use them.
#include "ModeloBancos.h"

#include "platform/db/Banco.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace dados;
using plataforma::db::Banco;

namespace {

QSet<QString> codigos(Banco& b, const QString& sql)
{
    QSet<QString> r;
    for (auto rs = b.consulta(sql); !rs.eof(); rs.proximo()) r << rs.campo(0).paraTexto();
    return r;
}

}  // namespace

// The pickers force modality 99 and element 99 for categories 7 and 9; modality 91 marks an
// intra-budgetary expenditure; every group belongs to an existing category.
TEST(Planos, ClassificacaoDaDespesa)
{
    Banco b = abreModelo(QStringLiteral("data/Tuvo.mdb"));
    const QSet<QString> categorias = codigos(b, QStringLiteral("SELECT Codigo FROM tabDespesaCategoriaEconomica"));
    for (const char* c : {"3", "4", "7", "9"}) EXPECT_TRUE(categorias.contains(QString::fromLatin1(c))) << c;
    for (auto rs = b.consulta(QStringLiteral("SELECT Codigo, Codigo_tabDespesaCategoriaEconomica FROM tabDespesaGrupoDespesa"));
         !rs.eof(); rs.proximo())
        EXPECT_TRUE(categorias.contains(rs.campo(1).paraTexto())) << "group " << rs.campo(0).paraTexto().toStdString();
    EXPECT_TRUE(codigos(b, QStringLiteral("SELECT Codigo FROM tabDespesaModalidadeAplicacao")).contains(QStringLiteral("91")));
    EXPECT_TRUE(codigos(b, QStringLiteral("SELECT Codigo FROM tabDespesaModalidadeAplicacao")).contains(QStringLiteral("99")));
    EXPECT_TRUE(codigos(b, QStringLiteral("SELECT Codigo FROM tabDespesaElementoDespesa")).contains(QStringLiteral("99")));

    // Codes are taken from fixed positions of a longer code: their width is fixed.
    const struct {
        const char* tabela;
        int largura;
    } larguras[] = {{"tabDespesaCategoriaEconomica", 1}, {"tabDespesaGrupoDespesa", 1}, {"tabDespesaModalidadeAplicacao", 2},
                    {"tabDespesaElementoDespesa", 2},    {"tabDespFuncFuncao", 2},      {"tabDespFuncSubFuncao", 3},
                    {"tabAnexo13Modalidade", 2},         {"tabAnexo13BaseLegal", 2},    {"tabAnexo25BaseLegal", 2},
                    {"tabAnexo27FormaIngresso", 2},      {"tabAnexo27FormaAfastamento", 2}, {"tabAnexo27TipoCargo", 2},
                    {"tabAnexo27GrauInstrucao", 2},      {"Bancos", 3}};
    for (const auto& l : larguras)
        for (const QString& c : codigos(b, QStringLiteral("SELECT * FROM %1").arg(l.tabela)))
            EXPECT_EQ(c.size(), l.largura) << l.tabela << " code " << c.toStdString();
}

// The revenue summary totals, on each synthetic line, the analytic codes that begin with its
// grupo_stn; deductions begin with "9"; the education statement's fill recognises revenue by
// these whole codes.
TEST(Planos, PlanoDaReceita)
{
    Banco b = abreModelo(QStringLiteral("data/Tuvo.mdb"));
    QSet<QString> analiticos;
    QList<std::pair<QString, QString>> sinteticos;
    for (auto rs = b.consulta(QStringLiteral("SELECT codigo, competencia, IndRecebeMovimento, grupo_stn FROM tabReceitaCodigoNovo"));
         !rs.eof(); rs.proximo()) {
        const QString codigo = rs.campo(0).paraTexto();
        EXPECT_TRUE(QSet<QString>({"EM", "M", "E"}).contains(rs.campo(1).paraTexto())) << codigo.toStdString();
        EXPECT_EQ(codigo.size(), codigo.startsWith(QLatin1Char('9')) && rs.campo(2).paraBool() ? 9 : 8) << codigo.toStdString();
        if (rs.campo(2).paraBool())
            analiticos << codigo;
        else
            sinteticos.append({codigo, rs.campo(3).paraTexto()});
    }
    for (const auto& [codigo, grupo] : sinteticos) {
        EXPECT_FALSE(grupo.isEmpty()) << codigo.toStdString();
        EXPECT_TRUE(codigo.startsWith(grupo)) << codigo.toStdString();
        EXPECT_TRUE(std::any_of(analiticos.begin(), analiticos.end(), [&](const QString& a) { return a.startsWith(grupo); }))
            << "synthetic line " << codigo.toStdString() << " totals nothing";
    }
    for (const char* c : {"17210102", "17210901", "17220101", "17220104", "17210112", "17210105", "17210132", "17220102",
                          "17240100", "17240200", "17213500", "17610200", "17620200", "21140100", "21230100", "21230200"})
        EXPECT_TRUE(analiticos.contains(QString::fromLatin1(c))) << c;
    for (const char* p : {"111", "1911", "1913", "1931"})
        EXPECT_TRUE(std::any_of(analiticos.begin(), analiticos.end(), [&](const QString& a) { return a.startsWith(QLatin1String(p)); }))
            << p;
    EXPECT_TRUE(std::any_of(analiticos.begin(), analiticos.end(), [](const QString& a) { return a.startsWith(QLatin1Char('9')); }));
}

// Legal bases: the tender lookup offers codes up to "55" and "76", the amendment lookup codes
// from "56"; modality "13" is the one without a required receipt; the Anexo 07 powers are 1 to 5.
TEST(Planos, TabelasDeCodigosDosRegistros)
{
    Banco b = abreModelo(QStringLiteral("data/Tuvo.mdb"));
    const QSet<QString> bases = codigos(b, QStringLiteral("SELECT Codigo FROM tabAnexo13BaseLegal"));
    EXPECT_TRUE(bases.contains(QStringLiteral("76")));
    EXPECT_TRUE(std::any_of(bases.begin(), bases.end(), [](const QString& c) { return c <= QLatin1String("55"); }));
    EXPECT_TRUE(std::any_of(bases.begin(), bases.end(), [](const QString& c) { return c >= QLatin1String("56") && c != QLatin1String("76"); }));
    EXPECT_TRUE(codigos(b, QStringLiteral("SELECT Codigo FROM tabAnexo13Modalidade")).contains(QStringLiteral("13")));
    EXPECT_EQ(codigos(b, QStringLiteral("SELECT Codigo FROM tabAnexo07Poderes")),
              QSet<QString>({"1", "2", "3", "4", "5"}));
    for (const char* t : {"tabAnexo25BaseLegal", "tabAnexo27FormaIngresso", "tabAnexo27FormaAfastamento", "tabAnexo27TipoCargo",
                          "tabAnexo27GrauInstrucao", "tabAnexo28Especie", "tabAnexo28TipoVeiculo", "tabAnexo28MarcaModelo",
                          "tabAnexo28Combustivel", "tabAnexo28Categoria", "tabAnexo42Natureza", "Bancos", "Cidades"})
        EXPECT_FALSE(codigos(b, QStringLiteral("SELECT * FROM %1").arg(t)).isEmpty()) << t;
}
