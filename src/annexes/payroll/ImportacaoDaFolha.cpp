/*
 * Describes a payroll table's import by listing its columns and marking how texts and dates are
 * read; the columns in outros get no mark and keep the default reading.
 */
#include "ImportacaoDaFolha.h"

comum::ImportacaoDoAnterior ImportacaoDaFolha(const QString& tabela, const QStringList& textos, const QStringList& datas,
                                              const QStringList& outros)
{
    comum::ImportacaoDoAnterior importacao{{tabela, textos + datas + outros}};
    for (const QString& t : textos) importacao.copia.leituras.insert(t, comum::Leitura::TextoSemNulo);
    for (const QString& d : datas) importacao.copia.leituras.insert(d, comum::Leitura::DataOuNulo);
    return importacao;
}
