// Loading a bimester: the rows made at its first opening, the initial figures each layout shows
// or carries, and what the grids and boxes receive.
#include "EducacaoDeTeste.h"
#include "annexes/education/CargaEducacao.h"

#include <QHash>

using namespace educacao;

namespace {

// Checks what CarregaBimestre does to the table and what it hands to a window, without building
// one. Each test opens a body and a bimester, stores rows for that bimester or others, runs the
// load through the fixture, then compares the stored rows with the grids and boxes captured by the
// two callbacks. The captured maps describe the latest load only. Rows must be stored before the
// load, since the result depends on which lines exist in the current, the previous and other
// bimesters.
class Carga : public EducacaoDeTeste {
protected:
    QHash<int, QList<LinhaEducacao>> grades;
    QHash<QString, QString> caixas;

    void carrega(const LayoutEducacao& layout)
    {
        // Without clearing, a second load in the same test could pass on grids and boxes left by
        // the first.
        grades.clear();
        caixas.clear();
        // The callbacks record only what is delivered, so caixas.contains() tells a box the load
        // never touched from one it set to "0,00".
        CarregaBimestre(layout, estado().BancoOrgao, PerfilOrgao::atual(), estado().BimReferencia,
                        {[this](int g, const QList<LinhaEducacao>& l) { grades.insert(g, l); },
                         [this](const QString& c, const QString& t) { caixas.insert(c, t); }});
    }
    // The line of grid g that shows campo, its fields as text ("" where absent).
    QString campoNaGrade(int g, int campo) const
    {
        // An unknown grid yields an empty list, so a missing grid and a missing line both end in
        // the empty string.
        for (const LinhaEducacao& l : grades.value(g))
            if (l.at(CampoNumero).toInt() == campo) {
                QStringList t;
                // Five amounts in order: initial, updated, in the bimester, up to the bimester,
                // unpaid commitments. The percentage, sixth in the text of gravada, is left out.
                for (int i = CampoInicial; i <= CampoRpnp; ++i) t << l.at(i).value<Moeda>().formatado(2);
                return t.join(u'|');
            }
        return {};
    }
};

TEST_F(Carga, EstadoPrimeiraAberturaCriaAs108LinhasComOInicialDoBimestreAnterior)
{
    abre("G001", "201204");
    bimestre("201203", 108, "15");
    linha("201201", 1, "900", "900", "900", "900");   // only the bimester just before counts
    carrega(LayoutEstadual());
    EXPECT_EQ(campos("201204"), faixa(1, 108));
    EXPECT_EQ(gravada("201204", 1), "15|0|0|0|0|0");
    EXPECT_EQ(gravada("201204", 108), "15|0|0|0|0|0");
    EXPECT_EQ(grades.value(0).size(), 38);
    EXPECT_EQ(campoNaGrade(0, 3), "15,00|0,00|0,00|0,00|0,00");
    // The seven grids hold 86 lines; with the 22 lines shown in boxes that makes the 108 rows. Of
    // those 22, 16 fill one box and 6 fill two, hence 28 boxes.
    const int tamanhos[] = {38, 11, 12, 7, 1, 11, 6};
    for (int g = 0; g < 7; ++g) EXPECT_EQ(grades.value(g).size(), tamanhos[g]) << g;
    EXPECT_EQ(caixas.size(), 28);   // 22 lines, six of them in two boxes
    EXPECT_EQ(caixas.value(QStringLiteral("txt103a")), "0,00");
}

TEST_F(Carga, EstadoComTabelaVaziaNaoCriaNadaEMostraOCatalogo)
{
    abre("G001", "201201");
    carrega(LayoutEstadual());
    EXPECT_EQ(contaLinhas("201201"), 0);
    EXPECT_EQ(grades.value(0).size(), 38);
    EXPECT_EQ(grades.value(0).at(2).at(CampoDescricao).toString(), "1.1.1- ICMS");
    EXPECT_FALSE(grades.value(0).at(0).at(CampoGrupo).toBool());
    EXPECT_TRUE(grades.value(0).at(2).at(CampoGrupo).toBool());
    EXPECT_EQ(campoNaGrade(0, 3), "0,00|0,00|0,00|0,00|0,00");
    EXPECT_EQ(caixas.value(QStringLiteral("txt69")), "0,00");
}

TEST_F(Carga, EstadoFalhaNaCriacaoNaoDeixaLinhas)
{
    abre("G001", "201204");
    bimestre("201203", 108, "15");
    // The refusal comes in the middle of the 108 lines, so a count of 0 shows that creation is all
    // or nothing. The grids stay empty because the exception leaves before any is delivered.
    recusaCampo(50);
    EXPECT_THROW(carrega(LayoutEstadual()), std::exception);
    EXPECT_EQ(contaLinhas("201204"), 0);
    EXPECT_TRUE(grades.isEmpty());
}

TEST_F(Carga, EstadoMostraOInicialDoBimestreAnteriorENaoODaLinha)
{
    abre("G001", "201202");
    linha("201201", 3, "500");
    bimestre("201202", 108, "400");
    linha("201201", 39, "1");
    carrega(LayoutEstadual());
    EXPECT_EQ(campoNaGrade(0, 3), "500,00|0,00|0,00|0,00|0,00");
    EXPECT_EQ(campoNaGrade(0, 4), "0,00|0,00|0,00|0,00|0,00");   // no row in 201201
    EXPECT_EQ(campoNaGrade(1, 39), "1,00|0,00|0,00|0,00|0,00");
    EXPECT_EQ(gravada("201202", 3), "400|0|0|0|0|0");   // loading writes nothing
}

TEST_F(Carga, EstadoLinhaSoDeOutrosBimestresFicaForaDaGradeECaixaGuardaSeuTexto)
{
    abre("G001", "201203");
    bimestre("201202", 108);
    for (int c = 1; c <= 108; ++c)
        if (c != 5 && c != 70) linha("201203", c, "0", "0", "0", c == 69 ? "1.234,5" : "0");
    // Writes the raw columns: amounts are stored in ten-thousandths, so 30000 shows as 3,00 and
    // -40000 as -4,00. Box "a" takes NoBimestre and box "b" ateoBimestre.
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabAnexo11Movimento SET NoBimestre = 30000, ateoBimestre = -40000 "
                                               "WHERE BimReferencia = '201203' AND Campo = 105"));
    carrega(LayoutEstadual());
    EXPECT_EQ(grades.value(0).size(), 37);
    EXPECT_TRUE(campoNaGrade(0, 5).isEmpty());
    EXPECT_EQ(caixas.value(QStringLiteral("txt69")), "1.234,50");
    EXPECT_FALSE(caixas.contains(QStringLiteral("txt70")));
    EXPECT_EQ(caixas.value(QStringLiteral("txt105a")), "3,00");
    EXPECT_EQ(caixas.value(QStringLiteral("txt105b")), "-4,00");
}

TEST_F(Carga, MunicipioPNoPrimeiroBimestreCria112LinhasZeradas)
{
    abre("P001", "201201");
    // The previous exercise left its lines: none of the catalogue's lines is new to the table.
    for (int c = 1; c <= 112; ++c) linha("201106", c, "3", "3", "3", "3");
    carrega(LayoutMunicipal());
    EXPECT_EQ(campos("201201"), faixa(1, 112));
    // In the first bimester nothing is carried over, so the 3s stored in 201106 must not appear.
    EXPECT_EQ(gravada("201201", 1), "0|0|0|0|0|0");
    EXPECT_EQ(gravada("201201", 112), "0|0|0|0|0|0");
    EXPECT_EQ(grades.value(0).size(), 42);
    EXPECT_EQ(grades.value(0).at(2).at(CampoDescricao).toString(), "1.1.1- IPTU");
}

TEST_F(Carga, MunicipioPCopiaDoBimestreAnteriorInicialAtualizadaEAteOBimestre)
{
    abre("P001", "201203");
    for (int c = 1; c <= 112; ++c) linha("201202", c, "10", "20", "30", "40");
    carrega(LayoutMunicipal());
    // From 10, 20, 30 and 40, only the 30 of the previous bimester itself restarts at 0; the
    // accumulated 40 goes on.
    EXPECT_EQ(gravada("201203", 5), "10|20|0|40|0|0");
    EXPECT_EQ(gravada("201203", 112), "10|20|0|40|0|0");
    EXPECT_EQ(campoNaGrade(0, 5), "10,00|20,00|0,00|40,00|0,00");
    EXPECT_EQ(caixas.value(QStringLiteral("txt73")), "40,00");
    EXPECT_EQ(caixas.value(QStringLiteral("txt100")), "40,00");
    EXPECT_EQ(caixas.value(QStringLiteral("txt107a")), "0,00");
    EXPECT_EQ(caixas.value(QStringLiteral("txt111b")), "40,00");
    // Line 51 is computed, never loaded.
    EXPECT_FALSE(caixas.contains(QStringLiteral("txt112a")));
    EXPECT_FALSE(caixas.contains(QStringLiteral("txt112b")));
}

TEST_F(Carga, CamaraCriaSo106LinhasZeradasComOInicialDoBimestreAnterior)
{
    abre("C002", "201204");
    for (int c = 1; c <= 112; ++c) linha("201203", c, "8", "9", "10", "11");
    carrega(LayoutMunicipal());
    EXPECT_EQ(campos("201204"), faixa(1, 106));
    // Unlike the "P" body, only the initial 8 is carried; 9 and 11 are dropped, which is why
    // txt100 shows 0,00 below.
    EXPECT_EQ(gravada("201204", 1), "8|0|0|0|0|0");
    EXPECT_EQ(gravada("201204", 106), "8|0|0|0|0|0");
    // Its first grid reads the catalogue of the other bodies.
    EXPECT_EQ(grades.value(0).size(), 42);
    // Lines 107 to 112 have rows only in other bimesters until the first save: their boxes keep
    // the text they had.
    EXPECT_FALSE(caixas.contains(QStringLiteral("txt107a")));
    EXPECT_EQ(caixas.value(QStringLiteral("txt100")), "0,00");
}

TEST_F(Carga, MunicipioTransportaOInicialSoOndeOBimestreAnteriorTemALinha)
{
    abre("P001", "201204");
    for (int c = 1; c <= 112; ++c)
        if (c != 45) linha("201203", c, "100");
    for (int c = 1; c <= 112; ++c) linha("201204", c, "250");
    // Here loading does write to rows that already exist, so the second pass proves that repeating
    // it changes nothing.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        carrega(LayoutMunicipal());
        EXPECT_EQ(gravada("201204", 44), "100|0|0|0|0|0");
        EXPECT_EQ(gravada("201204", 45), "250|0|0|0|0|0");
        EXPECT_EQ(gravada("201204", 110), "100|0|0|0|0|0");
        EXPECT_EQ(gravada("201204", 111), "250|0|0|0|0|0");   // beyond the carried lines
        EXPECT_EQ(campoNaGrade(1, 45), "250,00|0,00|0,00|0,00|0,00");
        EXPECT_EQ(campoNaGrade(1, 44), "100,00|0,00|0,00|0,00|0,00");
    }
}

TEST_F(Carga, MunicipioNoPrimeiroBimestreGuardaOInicialDigitado)
{
    abre("P001", "201201");
    for (int c = 1; c <= 112; ++c) linha("201201", c, "77");
    // A decoy: 201201 minus one is 201200, which is no bimester. Its row must not be taken as the
    // previous one, so the typed 77 stays.
    linha("201200", 3, "1");
    carrega(LayoutMunicipal());
    EXPECT_EQ(gravada("201201", 3), "77|0|0|0|0|0");
}

}  // namespace
