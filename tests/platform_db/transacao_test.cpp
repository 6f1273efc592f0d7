/*
 * Checks how nested Transacao objects on one connection commit and roll back. An inner one that
 * ends without confirma() undoes only its own work, while a confirmed inner one still depends on
 * the outermost. The tests leave scopes both by exception and by a plain block end, then read the
 * file through a second connection to see what was really committed.
 */
#include "Auxiliar.h"

#include "platform/db/Transacao.h"

#include <sqlite3.h>
#include <stdexcept>

using namespace plataforma::db;
using namespace teste_db;

namespace {

class TransacaoTeste : public ComBanco {
protected:
    void SetUp() override
    {
        ComBanco::SetUp();
        // The primary key is what lets a test make an insert fail on purpose, by repeating an id.
        banco.executa("CREATE TABLE t (id INTEGER, PRIMARY KEY (id))");
    }
    // What another connection sees on the file: only committed work.
    QList<qint64> idsGravados()
    {
        Banco outro = Banco::abre(caminho("teste.db"));
        QList<qint64> r;
        for (auto rs = outro.consulta("SELECT id FROM t ORDER BY id"); !rs.eof(); rs.proximo()) r << rs.campo(0).paraInteiro();
        return r;
    }
};

TEST_F(TransacaoTeste, ErroNaInternaDesfazSoElaEAExternaAindaConfirma)
{
    {
        Transacao externa(banco);
        banco.executa("INSERT INTO t VALUES (1)");
        try {
            Transacao interna(banco);
            banco.executa("INSERT INTO t VALUES (2)");
            // The 1 is still uncommitted in externa, but the same connection sees it, so the key
            // collides. The exception skips confirma(), and interna is destroyed, taking the 2
            // with it, before the catch block runs.
            banco.executa("INSERT INTO t VALUES (1)");  // breaks the key
            interna.confirma();
            FAIL() << "a chave repetida deveria falhar";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.numero(), SQLITE_CONSTRAINT_PRIMARYKEY);
        }
        // The outer transaction must still accept work after the inner rollback; the file ends
        // with 1 and 3.
        banco.executa("INSERT INTO t VALUES (3)");
        externa.confirma();
    }
    EXPECT_EQ(idsGravados(), QList<qint64>({1, 3}));
}

TEST_F(TransacaoTeste, ErroNaExternaNaoDeixaNadaNemDasInternasConfirmadas)
{
    try {
        Transacao externa(banco);
        banco.executa("INSERT INTO t VALUES (1)");
        {
            Transacao interna(banco);
            banco.executa("INSERT INTO t VALUES (2)");
            interna.confirma();
        }
        // Thrown with interna already confirmed and externa not, so the rollback of externa has to
        // take both rows.
        throw std::runtime_error("falha depois da interna");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(idsGravados(), QList<qint64>());
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM t"), 0);
}

TEST_F(TransacaoTeste, NadaFicaGravadoAntesDaConfirmacaoDaExterna)
{
    Transacao externa(banco);
    {
        Transacao interna(banco);
        banco.executa("INSERT INTO t VALUES (1)");
        interna.confirma();
    }
    {
        // Ends its block without confirma(), so row 2 is undone and the count below is 1, not 2.
        Transacao semConfirmar(banco);
        banco.executa("INSERT INTO t VALUES (2)");
    }
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM t"), 1);  // this connection sees its own work
    EXPECT_EQ(idsGravados(), QList<qint64>());
    externa.confirma();
    EXPECT_EQ(idsGravados(), QList<qint64>({1}));

    // The connection is back to autocommit: a new outermost transaction works again.
    Transacao outra(banco);
    banco.executa("INSERT INTO t VALUES (5)");
    outra.confirma();
    EXPECT_EQ(idsGravados(), QList<qint64>({1, 5}));
    // A transaction can be confirmed once; a second call is an error even though the first
    // succeeded.
    EXPECT_EQ(capturaErro([&] { outra.confirma(); }).numero(), ErroBanco::UsoInvalido);
}

}  // namespace
