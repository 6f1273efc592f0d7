// A movement table of one row per line and key: a write deletes and inserts its row, inside the
// caller's transaction; a read takes a set of keys at once, without regard to letter case.
#include "annexes/comum/MovimentoPorChave.h"
#include "platform/db/Transacao.h"
#include "support/OrgaoDeTeste.h"

#include <stdexcept>

using comum::GravaValorDaChave;
using comum::MovimentoPorChave;
using comum::ValoresPorChave;

namespace {
// Table, key column and value column. The column Campo, which holds the line, is not among them.
const MovimentoPorChave Movimento{QStringLiteral("tabAnexo03Movimento"), QStringLiteral("AnoMes"),
                                  QStringLiteral("Valor")};

// A text that holds no amount throws, so a mistyped value in a case table stops the test instead
// of passing as zero.
Moeda reais(const char* texto)
{
    const auto m = Moeda::deTexto(QString::fromLatin1(texto));
    if (!m) throw std::logic_error(texto);
    return *m;
}

class PorChave : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("ORG"));
        for (const auto& [campo, chave, valor] : {std::tuple{"11", "tot04", "12345"}, {"11", "082012", "5,25"},
                                                 {"12", "TOT04", "7"}, {"11", "PA03", "1"}})
            banco().executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES (?, ?, ?)"),
                            {QString::fromLatin1(campo), QString::fromLatin1(chave), reais(valor)});
        // A row is never changed in place.
        banco().executa(QStringLiteral("CREATE TRIGGER sem_update BEFORE UPDATE ON tabAnexo03Movimento "
                                       "BEGIN SELECT RAISE(ABORT, 'update'); END"));
    }
    static const plataforma::db::Banco& banco() { return estado().BancoOrgao; }
    // The whole table as text, in a fixed order, so a test also sees rows that should not have
    // changed.
    static QStringList tudo()
    {
        QStringList r;
        for (auto rs = banco().consulta(QStringLiteral("SELECT Campo, AnoMes, Valor FROM tabAnexo03Movimento ORDER BY 1, 2"));
             !rs.eof(); rs.proximo())
            r << rs.campo(0).paraTexto() + u'|' + rs.campo(1).paraTexto() + u'|' + rs.campo(2).paraMoeda().formatado();
        return r;
    }
};

TEST_F(PorChave, GravarSubstituiALinhaDaChaveEmQualquerCaixaENadaMais)
{
    const struct {
        const char* campo;
        const char* chave;
        // The first write replaces the 12345 under tot04 and leaves the key in the new capitals;
        // the second stores a zero as a row instead of dropping it; the third finds no row to
        // delete and just inserts.
        const char* valor;
    } escritas[] = {{"11", "TOT04", "15,25"}, {"12", "tot04", "0"}, {"21", "092012", "-3"}};
    {
        // One transaction around all three writes, opened here because GravaValorDaChave leaves
        // that to its caller.
        plataforma::db::Transacao t(banco());
        for (const auto& e : escritas)
            GravaValorDaChave(banco(), Movimento, QString::fromLatin1(e.campo), QString::fromLatin1(e.chave),
                              reais(e.valor));
        t.confirma();
    }
    EXPECT_EQ(tudo(), (QStringList{"11|082012|5,25", "11|PA03|1,00", "11|TOT04|15,25", "12|tot04|0,00", "21|092012|-3,00"}));
}

TEST_F(PorChave, FalhaNoMeioDaMudancaDesfazTudoComATransacaoDeQuemChama)
{
    const QStringList antes = tudo();
    banco().executa(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tabAnexo03Movimento WHEN NEW.Campo = '12' "
                                   "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"));
    // The exception leaves the block before confirma is reached, and the end of the transaction
    // object undoes what was done.
    EXPECT_THROW(
        {
            plataforma::db::Transacao t(banco());
            GravaValorDaChave(banco(), Movimento, QStringLiteral("11"), QStringLiteral("TOT04"), reais("1"));
            GravaValorDaChave(banco(), Movimento, QStringLiteral("12"), QStringLiteral("TOT04"), reais("2"));
            t.confirma();
        },
        std::exception);
    EXPECT_EQ(tudo(), antes);   // the first write's delete and insert are undone with the second's delete
}

TEST_F(PorChave, LeituraDasChavesPedidasSemDistinguirCaixa)
{
    const ValoresPorChave v(banco(), Movimento, {QStringLiteral("TOT04"), QStringLiteral("082012"), QStringLiteral("PA04")});
    const struct {
        const char* campo;
        const char* chave;
        const char* esperado;
    } casos[] = {{"11", "TOT04", "12345"}, {"11", "tot04", "12345"}, {"12", "Tot04", "7"}, {"11", "082012", "5,25"},
                 {"11", "PA04", "0"},      // asked, not stored
                 {"11", "PA03", "0"},      // stored, not asked
                 {"99", "TOT04", "0"}};    // a line with no rows
    // A missing value reads as zero and not as an error, so a caller cannot tell it from a stored
    // zero.
    for (const auto& c : casos)
        EXPECT_EQ(v.valor(QString::fromLatin1(c.campo), QString::fromLatin1(c.chave)), reais(c.esperado))
            << c.campo << " " << c.chave;
    const ValoresPorChave nenhuma(banco(), Movimento, {});
    EXPECT_EQ(nenhuma.valor(QStringLiteral("11"), QStringLiteral("TOT04")), Moeda());
}
}  // namespace
