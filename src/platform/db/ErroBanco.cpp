/*
 * Formats the what() text once, at construction, so what() only returns a pointer to stored bytes.
 */
#include "ErroBanco.h"

namespace plataforma::db {

ErroBanco::ErroBanco(int numero, QString descricao, QString origem)
    : numero_(numero), descricao_(std::move(descricao)), origem_(std::move(origem))
{
    what_ = QStringLiteral("%1 %2: %3").arg(origem_).arg(numero_).arg(descricao_).toUtf8();
}

}  // namespace plataforma::db
