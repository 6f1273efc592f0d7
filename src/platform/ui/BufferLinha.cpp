/*
 * Stores a grid row's values and style names, shifting column numbers that start at 1 to vector
 * positions that start at 0. Reads outside the row give an empty result; writes there log a
 * warning and change nothing. A negative column count makes a row without columns.
 */
#include "platform/ui/BufferLinha.h"

#include <QtDebug>

namespace plataforma::ui {

BufferLinha::BufferLinha(int linha, int numeroColunas)
    : linha_(linha), valores_(qMax(0, numeroColunas))
{
}

QVariant BufferLinha::valor(int coluna) const
{
    if (coluna < 1 || coluna > valores_.size()) return {};
    return valores_.at(coluna - 1);
}

void BufferLinha::setValor(int coluna, const QVariant& valor)
{
    if (coluna < 1 || coluna > valores_.size()) {
        qWarning("Grade: coluna %d fora da linha (%d colunas)", coluna, int(valores_.size()));
        return;
    }
    valores_[coluna - 1] = valor;
}

QString BufferLinha::estiloCelula(int coluna) const
{
    if (coluna < 1 || coluna > estilosCelula_.size()) return {};
    return estilosCelula_.at(coluna - 1);
}

void BufferLinha::setEstiloCelula(int coluna, const QString& nome)
{
    if (coluna < 1 || coluna > valores_.size()) {
        qWarning("Grade: coluna %d fora da linha (%d colunas)", coluna, int(valores_.size()));
        return;
    }
    // Styles get their full width only on the first one set. Until then, and after limparEstilos,
    // estiloCelula finds a size of 0 and returns an empty name.
    if (estilosCelula_.size() < valores_.size()) estilosCelula_.resize(valores_.size());
    estilosCelula_[coluna - 1] = nome;
}

void BufferLinha::limparEstilos()
{
    estilo_.clear();
    estilosCelula_.clear();
}

}  // namespace plataforma::ui
