// The whole-bimester save: the bimester's rows are replaced at once, or not at all.
#include "annexes/comum/GravacaoBimestre.h"
#include "support/OrgaoDeTeste.h"
#include "platform/db/ErroBanco.h"

#include <QLineEdit>

using comum::GravaBimestre;
using comum::GravaInformando;
using comum::MovimentoBimestre;
using plataforma::db::Valor;

namespace {
// Saves a bimester through GravaBimestre into a real table and compares the table's rows, as text,
// before and after. The fixture seeds two bimesters; each test then replaces 201203 through a
// callback that builds one row per index, and 201202 must stay as it was. A callback that throws
// must leave the seeded rows intact, and GravaInformando turns either outcome into a return value
// and one dialog.
const MovimentoBimestre Movimento{QStringLiteral("tabAnexo04Movimento"),
                                  {QStringLiteral("Campo"), QStringLiteral("NoBimestre")}};

class Gravacao : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("ORG"));
        auto& b = estado().BancoOrgao;
        // Rows of the bimester (one of them outside the lines the save writes) and of another.
        for (const auto& [bim, campo, valor] : {std::tuple{"201203", 1, 10}, {"201203", 99, 20}, {"201202", 1, 30}})
            b.executa(QStringLiteral("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo, NoBimestre) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(bim), campo, Moeda::deCentavos(valor * 100)});
    }
    // Flattens the table to "bimester|line|value" strings. The ORDER BY makes the comparison
    // independent of insertion order, and money prints without trailing zeros, so 150 cents reads
    // "1,5".
    QStringList linhas()
    {
        QStringList r;
        auto rs = estado().BancoOrgao.consulta(QStringLiteral(
            "SELECT BimReferencia, Campo, NoBimestre FROM tabAnexo04Movimento ORDER BY BimReferencia, Campo"));
        for (; !rs.eof(); rs.proximo())
            r << rs.campo(0).paraTexto() + u'|' + rs.campo(1).paraTexto() + u'|' + rs.campo(2).paraTexto();
        return r;
    }
    // The seeded rows as linhas() prints them; a change to the rows in SetUp must be repeated
    // here.
    const QStringList antes{"201202|1|30", "201203|1|10", "201203|99|20"};
};

TEST_F(Gravacao, SubstituiSoOBimestre)
{
    GravaBimestre(estado().BancoOrgao, Movimento, QStringLiteral("201203"), 3,
                  [](int k) { return QList<Valor>{k + 1, Moeda::deCentavos((k + 1) * 150)}; });
    EXPECT_EQ(linhas(), (QStringList{"201202|1|30", "201203|1|1,5", "201203|2|3", "201203|3|4,5"}));
}

TEST_F(Gravacao, UmValorQueNaoEDinheiroDesfazTudo)
{
    QLineEdit caixa;
    // The bad text is read only for the last row, after two good ones were built, so a partial
    // save would show in the table.
    for (const QString& texto : {QString(), QStringLiteral("12a"), QStringLiteral("1,2,3"), QStringLiteral("-")}) {
        caixa.setText(texto);
        EXPECT_THROW(GravaBimestre(estado().BancoOrgao, Movimento, QStringLiteral("201203"), 3,
                                   [&](int k) {
                                       const Moeda m = k == 2 ? comum::MoedaDaCaixa(&caixa) : Moeda();
                                       return QList<Valor>{k + 1, m};
                                   }),
                     plataforma::db::ErroBanco)
            << texto.toStdString();
        EXPECT_EQ(linhas(), antes);
    }
}

TEST_F(Gravacao, InformaSucessoSoDepoisDeGravar)
{
    const auto grava = [&](bool falha) {
        return GravaInformando(
            [&] {
                // With falha set, the first row is built and the second throws.
                GravaBimestre(estado().BancoOrgao, Movimento, QStringLiteral("201203"), 2, [&](int k) {
                    if (falha && k == 1) throw plataforma::db::ErroBanco(13, QStringLiteral("Tipo incompatível: ''"), QStringLiteral("Tuvo"));
                    return QList<Valor>{k + 1, Moeda()};
                });
            },
            QStringLiteral("Erro ao TenTar Gravar Dados"));
    };
    EXPECT_FALSE(grava(true));
    EXPECT_EQ(linhas(), antes);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto,
              QStringLiteral("Erro ao TenTar Gravar Dados\rOrigem.: Tuvo\rNúmero.: 13\rDescrição.: Tipo incompatível: ''"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Mensagem do Sistema"));
    // Drops the failure box so that the count below covers the successful save alone.
    dialogos.limpa();

    EXPECT_TRUE(grava(false));
    // A default Moeda is stored as a zero row, not skipped.
    EXPECT_EQ(linhas(), (QStringList{"201202|1|30", "201203|1|0", "201203|2|0"}));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Valores gravados com sucesso!"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Nenhum);
    EXPECT_EQ(dialogos.caixas()[0].botoes, QStringList{"OK"});
}
}  // namespace
