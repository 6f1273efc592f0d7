/*
 * Opens the consolidated net debt window in its default or "semestral" variant and answers the
 * layout's "razoes" rule through RazoesAnexo16, passing other rule names on to Demonstrativo.
 */
#include "frmAnexo16.h"

#include "RegrasFiscais.h"

namespace fiscal {

JanelaAnexo16::JanelaAnexo16(QWidget* pai, const QString& variante)
    : Demonstrativo(pai, QStringLiteral("anexo16"), variante)
{
}

bool JanelaAnexo16::regra(const QString& nome)
{
    if (nome != u"razoes") return Demonstrativo::regra(nome);
    RazoesAnexo16(modelo());
    return true;
}

}  // namespace fiscal

frmAnexo16::frmAnexo16(QWidget* pai) : fiscal::JanelaAnexo16(pai, QString()) { abre(); }

frmAnexo16mn::frmAnexo16mn(QWidget* pai) : fiscal::JanelaAnexo16(pai, QStringLiteral("semestral")) { abre(); }
