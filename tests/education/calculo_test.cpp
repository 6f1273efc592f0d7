// The computed lines, percentages and limit lines of both layouts, and what the save takes from
// each campo, run on lines and boxes held in memory.
#include "EducacaoDeTeste.h"
#include "annexes/education/CalculoEducacao.h"
#include "core/LeituraValor.h"
#include "platform/db/ErroBanco.h"

#include <QHash>
#include <QSet>

using namespace educacao;

namespace {

// The lines of every grid of a layout (all open, amounts 0) and its boxes ("0,00").
struct Memoria {
    // Held by reference, so the layout must outlive this object.
    const LayoutEducacao& layout;
    // Keyed by campo. The position inside each list is the field index the Campo constants stand
    // for, so the order of the initial values in the constructor must match them.
    QHash<int, QList<QVariant>> linhas;
    QHash<QString, QString> caixas;
    // The callbacks capture this object's address, so a copied Memoria would still read and write
    // the original's lines and boxes.
    LinhasECaixas acesso;

    explicit Memoria(const LayoutEducacao& l) : layout(l)
    {
        for (const GradeEducacao& g : l.grades)
            for (int c = g.primeiroCampo; c <= g.ultimoCampo(); ++c)
                linhas.insert(c, {true, QString(), QVariant::fromValue(Moeda()), QVariant::fromValue(Moeda()),
                                  QVariant::fromValue(Moeda()), QVariant::fromValue(Moeda()), QVariant::fromValue(Moeda()),
                                  0.0, c});
        for (const CaixaEducacao& c : l.caixas) caixas.insert(c.nome, QStringLiteral("0,00"));
        // Thrown for an unknown campo or box. Without the check, operator[] of QHash would quietly
        // insert an empty entry and a wrong reference in a layout would go unnoticed.
        const auto falta = [] { throw plataforma::db::ErroBanco(9, QStringLiteral("Subscrito fora do intervalo")); };
        acesso.valor = [this, falta](int campo, int f) -> QVariant {
            if (!linhas.contains(campo)) falta();
            return linhas[campo][f];
        };
        acesso.setValor = [this, falta](int campo, int f, const QVariant& v) {
            if (!linhas.contains(campo)) falta();
            linhas[campo][f] = v;
        };
        acesso.texto = [this, falta](const QString& c) {
            if (!caixas.contains(c)) falta();
            return caixas[c];
        };
        acesso.setTexto = [this, falta](const QString& c, const QString& t) {
            if (!caixas.contains(c)) falta();
            caixas[c] = t;
        };
    }
    // Writes past the checks in acesso, so the campo must belong to a grid of the layout and the
    // text must be a readable amount.
    void poe(int campo, int f, const char* valor) { linhas[campo][f] = QVariant::fromValue(*Moeda::deTexto(QString::fromLatin1(valor))); }
    // Four decimals, so that a quarter of an amount such as 258,3325 is compared without being
    // rounded to cents.
    QString mostra(int campo, int f) const { return LeValorOuFalha(linhas[campo][f], ValorVazio::Ilegivel).formatado(4); }
    double percentual(int campo) const { return linhas[campo][CampoPercentual].toDouble(); }
    void soma() { SomaValores(layout, acesso); }
    // Where a test needs both steps it calls this after soma, so that the box totals are taken
    // from lines already recalculated.
    void totaliza() { TotalizaColuna(layout, acesso); }
};

// Only the catalogue check at the end calls abre; the other tests work on a Memoria alone.
class Calculo : public EducacaoDeTeste {};

TEST_F(Calculo, EstadoLinhasCalculadasEPercentuais)
{
    Memoria e(LayoutEstadual());
    e.poe(3, CampoAtualizada, "400");
    e.poe(8, CampoAtualizada, "60");
    e.poe(9, CampoAtualizada, "20");
    e.poe(23, CampoAtualizada, "40");
    e.poe(24, CampoAtualizada, "10");
    e.poe(25, CampoAtualizada, "5");
    e.poe(27, CampoAtualizada, "15");
    e.poe(16, CampoAtualizada, "99");   // a computed line: replaced
    // Half of 30 gives 15 in campo 35 and a quarter of 10 gives 2,5 in campo 36. Campo 37 adds
    // them to 17,5, and campo 38 is what remains of the 40 in campo 33, that is 22,5.
    e.poe(17, CampoNoBimestre, "30");
    e.poe(31, CampoNoBimestre, "10");
    e.poe(3, CampoAteoBimestre, "100");
    e.poe(41, CampoAtualizada, "200");
    e.poe(41, CampoAteoBimestre, "80");
    e.poe(41, CampoRpnp, "20");
    e.poe(45, CampoAteoBimestre, "7");   // no Atualizada: 0 %
    // Negative amounts keep their sign through the totals: -40 plus 10 is -30 in campo 86, and
    // campo 102 shows the same.
    e.poe(78, CampoInicial, "-40");
    e.poe(83, CampoInicial, "10");
    e.soma();
    const struct {
        int campo;
        int f;
        const char* esperado;
    } casos[] = {
        {2, CampoAtualizada, "440,0000"},  {34, CampoAtualizada, "100,0000"}, {22, CampoAtualizada, "40,0000"},
        {1, CampoAtualizada, "480,0000"},  {16, CampoAtualizada, "0,0000"},   {35, CampoNoBimestre, "15,0000"},
        {36, CampoNoBimestre, "2,5000"},   {37, CampoNoBimestre, "17,5000"},  {33, CampoNoBimestre, "40,0000"},
        {38, CampoNoBimestre, "22,5000"},  {40, CampoAtualizada, "200,0000"}, {49, CampoAtualizada, "200,0000"},
        {77, CampoInicial, "-40,0000"},    {86, CampoInicial, "-30,0000"},    {102, CampoInicial, "-30,0000"},
    };
    for (const auto& c : casos) EXPECT_EQ(e.mostra(c.campo, c.f), QString::fromLatin1(c.esperado)) << "campo " << c.campo;
    // Amount to date over Atualizada: 100 / 400.
    EXPECT_DOUBLE_EQ(e.percentual(3), 25.0);
    // (80 + 20) / 200; without the RPNP it would be 40.
    EXPECT_DOUBLE_EQ(e.percentual(41), 50.0);   // RPNP counts with the amount to date
    EXPECT_DOUBLE_EQ(e.percentual(40), 50.0);   // a total from its own totals
    EXPECT_DOUBLE_EQ(e.percentual(45), 0.0);
    // The one line of the MDE revenue grid is left as it is.
    EXPECT_EQ(e.linhas[75][CampoPercentual].toDouble(), 0.0);
    // A zero could also be a computed result, so a value no sum would produce is planted to show
    // that soma skips this cell.
    e.linhas[75][CampoPercentual] = 12.5;
    e.soma();
    EXPECT_EQ(e.linhas[75][CampoPercentual].toDouble(), 12.5);
}

TEST_F(Calculo, EstadoLinhasLimiteDosQuadros)
{
    Memoria e(LayoutEstadual());
    e.poe(58, CampoAteoBimestre, "500");
    e.poe(63, CampoAteoBimestre, "380");
    e.caixas["txt69"] = "15,00";
    e.caixas["txt70"] = "5,00";
    e.caixas["txt104a"] = "300";
    e.caixas["txt105a"] = "120";
    e.caixas["txt106a"] = "80";
    e.caixas["txt107a"] = "10";
    e.caixas["txt104b"] = "1";
    e.caixas["txt106b"] = "3";
    e.caixas["txt72"] = "99,00";   // typed over a computed box
    e.soma();
    e.totaliza();
    // 15 + 5 = 20, and the limit line takes that off campo 63: (380 - 20) / 500 = 72 %. The 99,00
    // typed into txt72 is overwritten.
    EXPECT_EQ(e.caixas["txt71"], "20,00");
    EXPECT_EQ(e.caixas["txt72"], "72,00");
    // 300 + 120 - 80 + 10 = 350: the third box is subtracted. In column b, 1 - 3 = -2, with the
    // empty parts counting as 0.
    EXPECT_EQ(e.caixas["txt108a"], "350,00");
    EXPECT_EQ(e.caixas["txt108b"], "-2,00");
    EXPECT_EQ(e.caixas["txt87"], "500,00");   // line 17 = 16.1 - 9

    // Line 43 = line 34 less lines 35 to 41; line 44 is its share of line 8.
    Memoria f(LayoutEstadual());
    f.poe(76, CampoAteoBimestre, "500");
    f.poe(29, CampoAteoBimestre, "800");
    for (const char* c : {"txt88", "txt89", "txt90", "txt91"}) f.caixas[c] = "20,00";
    f.caixas["txt92"] = "10,00";
    f.caixas["txt93"] = "10,00";
    f.soma();
    f.totaliza();
    // 4 x 20 + 10 + 10 = 100, then 500 - 100 = 400, and 400 / 800 = 50 %.
    EXPECT_EQ(f.caixas["txt94"], "100,00");
    EXPECT_EQ(f.caixas["txt95"], "400,00");
    EXPECT_EQ(f.caixas["txt96"], "50,00");
    // Campo 29 is the divisor of txt96 and campo 58 that of txt72; a zero divisor must show 0,00
    // instead of failing.
    f.poe(29, CampoAteoBimestre, "0");
    f.poe(58, CampoAteoBimestre, "0");
    f.soma();
    f.totaliza();
    EXPECT_EQ(f.caixas["txt96"], "0,00");
    EXPECT_EQ(f.caixas["txt72"], "0,00");
    f.poe(58, CampoAteoBimestre, "-7,5");
    f.soma();
    // txt87 follows campo 58 after soma alone, so this box does not wait for totaliza.
    EXPECT_EQ(f.caixas["txt87"], "-7,50");
}

TEST_F(Calculo, MunicipioLinhasCalculadas)
{
    Memoria m(LayoutMunicipal());
    m.poe(3, CampoAteoBimestre, "33,33");
    m.poe(27, CampoAteoBimestre, "1.000");   // line 1.5.1, through line 1.5 into line 1
    m.poe(42, CampoRpnp, "0");
    m.poe(34, CampoRpnp, "10");
    m.poe(62, CampoAtualizada, "100");
    m.poe(62, CampoAteoBimestre, "50");
    m.poe(62, CampoRpnp, "25");
    m.poe(81, CampoNoBimestre, "5");
    m.poe(62, CampoNoBimestre, "1");
    m.poe(55, CampoNoBimestre, "4");
    m.soma();
    EXPECT_EQ(m.mostra(26, CampoAteoBimestre), "1.000,0000");
    // Line 1 is the sum of its five sub-lines, the ITR one (1.5) included.
    EXPECT_EQ(m.mostra(1, CampoAteoBimestre), "1.033,3300");
    EXPECT_EQ(m.mostra(42, CampoAteoBimestre), "1.033,3300");
    // A quarter of line 3, to four decimals; its RPNP is a quarter too.
    EXPECT_EQ(m.mostra(79, CampoAteoBimestre), "258,3325");
    EXPECT_EQ(m.mostra(79, CampoRpnp), "2,5000");
    // (50 + 25) / 100, again with the RPNP counted.
    EXPECT_DOUBLE_EQ(m.percentual(62), 75.0);
    EXPECT_EQ(m.mostra(106, CampoNoBimestre), "5,0000");   // through line 29 (campo 90)
    EXPECT_EQ(m.mostra(65, CampoNoBimestre), "-3,0000");   // 11.1 - 10
    EXPECT_EQ(m.caixas["txt91"], "50,00");   // line 12 = 11.1 - 10
    m.poe(62, CampoAteoBimestre, "0");
    m.poe(55, CampoAteoBimestre, "1.234,5");
    m.poe(54, CampoAtualizada, "-100");   // a computed line: replaced by its sub-lines
    m.soma();
    EXPECT_EQ(m.caixas["txt91"], "-1.234,50");
    // The -100 gives way to the sub-lines' total of 0, so there is no divisor and the percentage
    // is 0.
    EXPECT_DOUBLE_EQ(m.percentual(54), 0.0);
    m.poe(55, CampoAtualizada, "-100");
    m.poe(55, CampoAteoBimestre, "50");
    m.soma();
    // Only a zero Atualizada is treated apart; a negative one divides as it is: 50 / -100 = -50 %.
    EXPECT_DOUBLE_EQ(m.percentual(55), -50.0);
}

TEST_F(Calculo, MunicipioLinhasLimite)
{
    Memoria m(LayoutMunicipal());
    m.poe(67, CampoAteoBimestre, "1.300");
    m.poe(62, CampoAteoBimestre, "1.000");
    m.caixas["txt73"] = "400,00";
    m.caixas["txt74"] = "250,00";
    m.caixas["txt108b"] = "10";
    m.caixas["txt109b"] = "5";
    m.caixas["txt110b"] = "2";
    m.caixas["txt111b"] = "1";
    m.caixas["txt112b"] = "999";
    m.soma();
    m.totaliza();
    // 400 + 250 = 650 is deducted from campo 67: (1.300 - 650) / 1.000 = 65 %.
    EXPECT_EQ(m.caixas["txt75"], "650,00");
    EXPECT_EQ(m.caixas["txt76"], "65,00");
    // 10 + 5 - 2 + 1 = 14; the 999 typed into the total is replaced.
    EXPECT_EQ(m.caixas["txt112b"], "14,00");
    EXPECT_EQ(m.caixas["txt100"], "0,00");   // no line 3

    // Deductions above lines 23 + 24 make lines 38 and 39 negative.
    m.poe(62, CampoAteoBimestre, "0");
    m.poe(81, CampoAteoBimestre, "100");
    m.poe(84, CampoAteoBimestre, "50");
    m.poe(3, CampoAteoBimestre, "300");
    m.caixas["txt92"] = "200,00";
    m.caixas["txt97"] = "100,00";
    m.soma();
    m.totaliza();
    EXPECT_EQ(m.caixas["txt98"], "300,00");
    EXPECT_EQ(m.caixas["txt99"], "-150,00");
    EXPECT_EQ(m.caixas["txt100"], "-50,00");
}

TEST_F(Calculo, CelulaQueNaoEhNumeroOuGradeCurtaParamASoma)
{
    Memoria m(LayoutMunicipal());
    m.caixas["txt91"] = "7,00";
    m.linhas[9][CampoNoBimestre] = QStringLiteral("1,2,3");
    EXPECT_THROW(m.soma(), std::exception);
    // A finished sum would have written 0,00 here, since campos 62 and 55 are zero. The old text
    // shows that the failure came before the box was touched.
    EXPECT_EQ(m.caixas["txt91"], "7,00");
    m.linhas[9][CampoNoBimestre] = QStringLiteral("1.234,5");   // text that reads as money is money
    EXPECT_NO_THROW(m.soma());
    EXPECT_EQ(m.mostra(8, CampoNoBimestre), "1.234,5000");
    m.linhas.remove(40);   // a catalogue that gives the first grid fewer lines
    // A campo absent from the grid must stop the sum through the exception in acesso, not count as
    // zero.
    EXPECT_THROW(m.soma(), std::exception);
}

TEST_F(Calculo, OQueASalvaGravaDeCadaCampo)
{
    Memoria e(LayoutEstadual());
    e.poe(5, CampoInicial, "1");
    e.poe(5, CampoRpnp, "2");
    e.linhas[5][CampoPercentual] = 12.5;
    e.linhas[6][CampoPercentual] = QStringLiteral("0,00");
    e.caixas["txt70"] = "1.234,56";
    e.caixas["txt105a"] = "3,00";
    e.caixas["txt105b"] = "4,00";
    // Joins the values in the order Inicial, Atualizada, NoBimestre, ateoBimestre, RPNP,
    // Percentual.
    const auto texto = [&](int campo) {
        QStringList t;
        for (const auto& v : ValoresGravados(e.layout, e.acesso, campo)) t << v.paraTexto();
        return t.join(u'|');
    };
    EXPECT_EQ(texto(5), "1|0|0|0|2|12.5");
    // A percentage held as the text "0,00" is saved as the number 0.
    EXPECT_EQ(texto(6), "0|0|0|0|0|0");
    // A campo with a single box puts its amount in ateoBimestre, the other columns being 0. For
    // campo 105, box a goes to NoBimestre and box b to ateoBimestre.
    EXPECT_EQ(texto(70), "0|0|0|1234,56|0|0");
    EXPECT_EQ(texto(105), "0|0|3|4|0|0");
    e.caixas["txt88"] = "abc";
    // Unreadable box text must make the save fail rather than be stored as 0.
    EXPECT_THROW(ValoresGravados(e.layout, e.acesso, 88), std::exception);
}

// Every campo the save writes comes from exactly one grid line or from its boxes, and the data
// agree with the shipped catalogues: formulas and computed boxes only overwrite locked lines,
// typed boxes are open lines.
TEST_F(Calculo, LayoutsCobremCadaCampoEConcordamComOCatalogo)
{
    // Both catalogues, state and municipal, are read from this one body's database.
    abre("P001", "201201");
    for (const LayoutEducacao* l : {&LayoutEstadual(), &LayoutMunicipal()}) {
        SCOPED_TRACE(l->janela.toStdString());
        // Campo to whether its line is open for typing, which the catalogue marks with grupo 1.
        QHash<int, bool> aberta;
        for (const QString& r : linhas(QStringLiteral("SELECT campo, grupo FROM %1").arg(l->catalogo)))
            aberta.insert(r.section(u'|', 0, 0).toInt(), r.section(u'|', 1, 1) == u"1");
        ASSERT_EQ(aberta.size(), l->totalCampos);
        for (int campo = 1; campo <= l->totalCampos; ++campo) {
            int grades = 0;
            QSet<int> colunas;
            for (const GradeEducacao& g : l->grades) grades += g.contem(campo) ? 1 : 0;
            for (const CaixaEducacao& c : l->caixas)
                if (c.campo == campo) {
                    // Two boxes of one campo must fill different columns, as txt105a and txt105b
                    // do; otherwise one amount would be lost on saving.
                    EXPECT_FALSE(colunas.contains(c.valor)) << c.nome.toStdString();
                    colunas << c.valor;
                    EXPECT_EQ(aberta.value(campo), c.tipo == TipoCaixa::Digitada) << c.nome.toStdString();
                }
            // A sum of 0 would mean a campo with no source for its amounts, and 2 a campo claimed
            // by both a grid and boxes, or by two grids. Several boxes of one campo count once.
            EXPECT_EQ(grades + (colunas.isEmpty() ? 0 : 1), 1) << "campo " << campo;
        }
        for (const comum::Formula& f : l->formulas) EXPECT_FALSE(aberta.value(f.alvo)) << "campo " << f.alvo;
        for (const CaixaEducacao& c : l->caixas)
            if (!c.copiaPara.isEmpty()) {
                EXPECT_NE(l->caixa(c.copiaPara), nullptr) << c.nome.toStdString();
            }
        for (const PassoTotal& p : l->totais) {
            EXPECT_NE(l->caixa(p.alvo), nullptr) << p.alvo.toStdString();
            // Terms without a box name are skipped, since there is no box to look up.
            for (const TermoTotal& t : p.termos)
                if (!t.caixa.isEmpty()) {
                    EXPECT_NE(l->caixa(t.caixa), nullptr) << t.caixa.toStdString();
                }
        }
        int naBlocos = 0;
        for (const BlocoCaixas& b : l->blocos)
            for (const LinhaCaixas& lc : b.linhas) {
                naBlocos += int(lc.caixas.size());
                for (const QString& c : lc.caixas) EXPECT_NE(l->caixa(c), nullptr) << c.toStdString();
            }
        // The placements in the blocks must add up to the number of boxes, so a box added to the
        // layout needs a place in a block too.
        EXPECT_EQ(naBlocos, l->caixas.size());
    }
}

}  // namespace
