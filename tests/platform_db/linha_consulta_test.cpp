// Rows read straight from the statement (Banco::percorre) give exactly what a Recordset gives,
// whatever order the fields are asked in.
#include "Auxiliar.h"

#include "platform/db/LinhaConsulta.h"
#include "platform/db/Recordset.h"

using namespace plataforma::db;
using namespace teste_db;

namespace {

using LinhaConsultaTeste = ComBanco;

// What a conversion gives, or that it fails, as one comparable text.
template <class F>
QString resultado(F&& f)
{
    try {
        return QVariant(f()).toString();
    } catch (const ErroBanco& e) {
        return QStringLiteral("erro %1").arg(e.numero());
    }
}

TEST_F(LinhaConsultaTeste, CadaCampoConverteComoNoRecordsetEmQualquerOrdem)
{
    banco.executa("CREATE TABLE r (Valor CURRENCY, Data DATE, Ativo BOOLEAN, Qtd INTEGER, Taxa DOUBLE, Nome TEXT, Bin BLOB)");
    banco.executa("INSERT INTO r VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {*Moeda::deTexto(u"1.234,56"), QDate(2012, 2, 29), true, 7, Valor(0.25), "Prefeitura", QByteArray("\x01")});
    banco.executa("INSERT INTO r VALUES (NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    // Stored otherwise than declared: a real in money, a text that is no date, a boolean 5,
    // a number text in an integer, a text in a double, a number in a text column, a text blob.
    banco.executa("INSERT INTO r VALUES (12.5, 'sem data', 5, '12', 'x', 42, 'abc')");
    const QString sql = "SELECT Valor, Data, Ativo, Qtd, Taxa, Nome, Bin, Nome || Qtd, Qtd + 0.5, Valor * 2 FROM r ORDER BY rowid";

    auto rs = banco.consulta(sql);
    const int campos = rs.numeroCampos();
    int linha = 0;
    const qint64 lidas = banco.percorre(sql, {}, [&](const LinhaConsulta& l) {
        ASSERT_FALSE(rs.eof());
        ASSERT_EQ(l.numeroCampos(), campos);
        for (int i = 0; i < campos; ++i) {
            SCOPED_TRACE(QStringLiteral("linha %1, campo %2").arg(linha).arg(i).toStdString());
            const Valor& esperado = rs.campo(i);
            EXPECT_EQ(l.nomeCampo(i), rs.nomeCampo(i));
            // Money and integers first: the text asked afterwards must not see a converted value.
            EXPECT_EQ(resultado([&] { return l.moeda(i).formatadoFixo(4); }),
                      resultado([&] { return esperado.paraMoeda().formatadoFixo(4); }));
            EXPECT_EQ(resultado([&] { return l.inteiro(i); }), resultado([&] { return esperado.paraInteiro(); }));
            EXPECT_EQ(l.texto(i), esperado.paraTexto());
            EXPECT_EQ(l.ehNulo(i), esperado.ehNulo());
            EXPECT_EQ(l.campo(i), esperado);
            // The bytes as stored only where they are exactly the text.
            const auto bytes = l.utf8(i);
            EXPECT_EQ(bytes.has_value(), esperado.tipo() == Valor::Tipo::Texto && i != 1) ;
            if (bytes) EXPECT_EQ(QString::fromUtf8(*bytes), esperado.paraTexto());
        }
        EXPECT_EQ(capturaErro([&] { l.texto(campos); }).numero(), ErroBanco::ItemNaoEncontrado);
        EXPECT_EQ(capturaErro([&] { l.ehNulo(-1); }).numero(), ErroBanco::ItemNaoEncontrado);
        rs.proximo();
        ++linha;
    });
    EXPECT_EQ(lidas, 3);
    EXPECT_TRUE(rs.eof());
}

TEST_F(LinhaConsultaTeste, CadaLinhaPodeConsultarOBancoEnquantoAOutraAnda)
{
    banco.executa("CREATE TABLE t (a INTEGER, b TEXT)");
    for (int i = 1; i <= 3; ++i) banco.executa("INSERT INTO t VALUES (?, ?)", {i, QString::number(i * 10)});
    const QString sql = "SELECT a, b FROM t WHERE a >= ? ORDER BY a";
    QStringList vistas;
    banco.percorre(sql, {2}, [&](const LinhaConsulta& l) {
        // The same text again runs on a statement of its own, without disturbing this one.
        qint64 dentro = 0;
        banco.percorre(sql, {l.inteiro(0)}, [&](const LinhaConsulta& m) { dentro += m.inteiro(0); });
        vistas << QStringLiteral("%1:%2:%3").arg(l.inteiro(0)).arg(l.texto(1)).arg(dentro);
    });
    EXPECT_EQ(vistas, (QStringList{"2:20:5", "3:30:3"}));
    EXPECT_EQ(banco.percorre(sql, {9}, [](const LinhaConsulta&) { ADD_FAILURE(); }), 0);
    EXPECT_EQ(capturaErro([&] { banco.percorre(sql, {}, [](const LinhaConsulta&) {}); }).numero(),
              ErroBanco::ParametrosIncorretos);
}

}  // namespace
