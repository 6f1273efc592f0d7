/*
 * Moves a cursor over rows already held in memory and looks fields up by name or position; a bad
 * position, an unknown name or a read past the last row becomes an ErroBanco.
 */
#include "Recordset.h"

#include "ErroBanco.h"

namespace plataforma::db {

namespace {
[[noreturn]] void semRegistro()
{
    throw ErroBanco(ErroBanco::SemRegistroAtual, QStringLiteral("Nenhum registro atual."));
}
}  // namespace

void Recordset::proximo()
{
    if (eof()) semRegistro();
    ++atual_;
}

QString Recordset::nomeCampo(int i) const
{
    if (i < 0 || i >= nomes_.size())
        throw ErroBanco(ErroBanco::ItemNaoEncontrado,
                        QStringLiteral("Campo %1 não encontrado nesta consulta.").arg(i));
    return nomes_.at(i);
}

int Recordset::indice(const QString& nome) const
{
    for (qsizetype i = 0; i < nomes_.size(); ++i)
        if (nomes_.at(i).compare(nome, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

const Valor& Recordset::campo(int i) const
{
    if (i < 0 || i >= nomes_.size())
        throw ErroBanco(ErroBanco::ItemNaoEncontrado,
                        QStringLiteral("Campo %1 não encontrado nesta consulta.").arg(i));
    // The field is checked first, so an unknown one reports ItemNaoEncontrado even on an empty
    // result.
    if (eof()) semRegistro();
    // Relies on each row holding as many values as nomes_ has names; only the name count was
    // checked above.
    return linhas_.at(atual_).at(i);
}

const Valor& Recordset::campo(const QString& nome) const
{
    const int i = indice(nome);
    if (i < 0)
        throw ErroBanco(ErroBanco::ItemNaoEncontrado,
                        QStringLiteral("Campo \"%1\" não encontrado nesta consulta.").arg(nome));
    return campo(i);
}

}  // namespace plataforma::db
