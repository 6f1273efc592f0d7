#include "CopiaObras.h"

#include "NiveisObras.h"

#include <QStringList>

namespace anexo23 {

namespace {
// The stored columns of a level a copy takes as they are: all but those it writes itself (the
// row's new key, its bimester, its parent's key).
QStringList copiadas(const DeclaracaoNivel& nivel, const QStringList& proprias)
{
    QStringList r = nivel.colunasGuardadas();
    for (const QString& c : proprias) r.removeAll(c);
    return r;
}
}  // namespace

comum::CopiaDeBimestre CopiaDasObras(const QString& para)
{
    // The copy writes its rows itself, not through a grid: the values a grid's insert takes from
    // the window are never asked for.
    const Fornecedor semJanela = [] { return plataforma::db::Valor(); };
    const DeclaracaoNivel obras = DeclaracaoObras(semJanela);
    const DeclaracaoNivel servicos = DeclaracaoServicos(semJanela, semJanela);
    const QString chaveObra = obras.colunas.first().nome;
    const QString chaveServico = servicos.colunas.first().nome;
    const QString bimestre = QStringLiteral("BimReferencia");

    comum::CopiaDeBimestre copia{obras.tabela, copiadas(obras, {chaveObra, bimestre}), chaveObra};
    if (para == QLatin1String(BimestreSemRDC)) copia.colunas.removeAll(QStringLiteral("RDC"));
    copia.origem = comum::Origem::Anterior;
    copia.chave16Bits = true;
    comum::CopiaDeBimestre::Filho filho{servicos.tabela, chaveObra, copiadas(servicos, {chaveServico, chaveObra, bimestre}),
                                        chaveServico, bimestre};
    filho.chave16Bits = true;
    copia.filhos = {filho};
    return copia;
}

}  // namespace anexo23
