#pragma once
// A transaction on a Banco, as a scope: nothing is written unless confirma() is called
// before the object goes away. Transactions nest (each one is a SAVEPOINT): leaving an inner
// one without confirma() undoes only its own work, and the outer one can still confirm; an
// outer one left without confirma() undoes everything, the confirmed inner ones included.
//
//     Transacao t(banco);
//     banco.executa("DELETE FROM tabX WHERE BimReferencia = ?", {bim});
//     banco.executa("INSERT INTO tabX ...", {...});
//     t.confirma();
#include "Banco.h"

#include <QString>
#include <memory>

namespace plataforma::db {

class Transacao {
public:
    explicit Transacao(const Banco& banco);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    // Makes the work permanent (for a nested transaction: hands it to the outer one).
    // Throws ErroBanco when the database refuses the commit; the work is then undone when
    // the object goes away.
    void confirma();

private:
    std::shared_ptr<Banco::Conexao> c_;
    QString nome_;
    bool ativa_ = false;
};

}  // namespace plataforma::db
