/*
 * Splits an expenditure row into its ten key parts and supplies the matching SQL, both in the same
 * order so that values meet their placeholders.
 */
#include "ChaveDespesa.h"

#include "Celulas.h"
#include "core/Conversoes.h"

namespace orcamento {

const QString& ColunasChave()
{
    static const QString c = QStringLiteral(
        "Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Funcao, Codigo_SubFuncao, Codigo_Programa, "
        "Codigo_Atividade, Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaGrupoDespesa, "
        "Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa");
    return c;
}

const QString& CondicaoChave()
{
    // Each comma becomes " = ? AND" and the last column gets its own " = ?", so "A, B" turns into
    // "A = ? AND B = ?".
    static const QString c =
        QString(ColunasChave()).replace(QStringLiteral(","), QStringLiteral(" = ? AND")) + QStringLiteral(" = ?");
    return c;
}

QStringList ChaveDaLinha(const std::function<QVariant(int)>& celula)
{
    const auto t = [&](int c) { return TrocaApostrofo(texto(celula(c))); };
    // Function and sub-function share one cell: "12361" gives "12" and "361". Likewise nature
    // "339030" gives "3", "3", "90" and "30".
    const QString funcional = t(5);
    const QString natureza = t(10);
    return {t(1), t(3), funcional.left(2), funcional.right(3), t(7), t(8),
            natureza.mid(0, 1), natureza.mid(1, 1), natureza.mid(2, 2), natureza.mid(4, 2)};
}

QList<plataforma::db::Valor> ComoValores(const QStringList& partes)
{
    QList<plataforma::db::Valor> v;
    for (const QString& s : partes) v.append(plataforma::db::Valor(s));
    return v;
}

}  // namespace orcamento
