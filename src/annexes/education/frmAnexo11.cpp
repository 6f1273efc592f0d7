/*
 * Builds the two education statement windows on the shared base, giving it the state or the
 * municipal layout. The base constructor runs first; then the constructor body asks the base for
 * text boxes by name and keeps the pointers in members. The two layouts name their boxes four
 * numbers apart: the state groups 69 to 74, 87 to 96 and 103 to 108 answer to 73 to 78, 91 to 100
 * and 107 to 112.
 */
#include "frmAnexo11.h"

frmAnexo11::frmAnexo11(QWidget* pai) : JanelaEducacao(educacao::LayoutEstadual(), pai)
{
    // These members are null until this body runs, so code running inside the base constructor
    // cannot use them. The string must match the member's name, since the compiler does not check
    // one against the other.
    txt69 = caixa(QStringLiteral("txt69"));
    txt70 = caixa(QStringLiteral("txt70"));
    txt71 = caixa(QStringLiteral("txt71"));
    txt72 = caixa(QStringLiteral("txt72"));
    txt73 = caixa(QStringLiteral("txt73"));
    txt74 = caixa(QStringLiteral("txt74"));
    txt87 = caixa(QStringLiteral("txt87"));
    txt88 = caixa(QStringLiteral("txt88"));
    txt89 = caixa(QStringLiteral("txt89"));
    txt90 = caixa(QStringLiteral("txt90"));
    txt91 = caixa(QStringLiteral("txt91"));
    txt92 = caixa(QStringLiteral("txt92"));
    txt93 = caixa(QStringLiteral("txt93"));
    txt94 = caixa(QStringLiteral("txt94"));
    txt95 = caixa(QStringLiteral("txt95"));
    txt96 = caixa(QStringLiteral("txt96"));
    txt103a = caixa(QStringLiteral("txt103a"));
    txt103b = caixa(QStringLiteral("txt103b"));
    txt104a = caixa(QStringLiteral("txt104a"));
    txt104b = caixa(QStringLiteral("txt104b"));
    txt105a = caixa(QStringLiteral("txt105a"));
    txt105b = caixa(QStringLiteral("txt105b"));
    txt106a = caixa(QStringLiteral("txt106a"));
    txt106b = caixa(QStringLiteral("txt106b"));
    txt107a = caixa(QStringLiteral("txt107a"));
    txt107b = caixa(QStringLiteral("txt107b"));
    txt108a = caixa(QStringLiteral("txt108a"));
    txt108b = caixa(QStringLiteral("txt108b"));
}

frmAnexo11_mun::frmAnexo11_mun(QWidget* pai) : JanelaEducacao(educacao::LayoutMunicipal(), pai)
{
    // Names shared with the state window stand at other places: txt73 opens this group but is
    // fifth in the state's. Copying a rule between the windows by box name alone would therefore
    // shift it by four.
    txt73 = caixa(QStringLiteral("txt73"));
    txt74 = caixa(QStringLiteral("txt74"));
    txt75 = caixa(QStringLiteral("txt75"));
    txt76 = caixa(QStringLiteral("txt76"));
    txt77 = caixa(QStringLiteral("txt77"));
    txt78 = caixa(QStringLiteral("txt78"));
    txt91 = caixa(QStringLiteral("txt91"));
    txt92 = caixa(QStringLiteral("txt92"));
    txt93 = caixa(QStringLiteral("txt93"));
    txt94 = caixa(QStringLiteral("txt94"));
    txt95 = caixa(QStringLiteral("txt95"));
    txt96 = caixa(QStringLiteral("txt96"));
    txt97 = caixa(QStringLiteral("txt97"));
    txt98 = caixa(QStringLiteral("txt98"));
    txt99 = caixa(QStringLiteral("txt99"));
    txt100 = caixa(QStringLiteral("txt100"));
    txt107a = caixa(QStringLiteral("txt107a"));
    txt107b = caixa(QStringLiteral("txt107b"));
    txt108a = caixa(QStringLiteral("txt108a"));
    txt108b = caixa(QStringLiteral("txt108b"));
    txt109a = caixa(QStringLiteral("txt109a"));
    txt109b = caixa(QStringLiteral("txt109b"));
    txt110a = caixa(QStringLiteral("txt110a"));
    txt110b = caixa(QStringLiteral("txt110b"));
    txt111a = caixa(QStringLiteral("txt111a"));
    txt111b = caixa(QStringLiteral("txt111b"));
    txt112a = caixa(QStringLiteral("txt112a"));
    txt112b = caixa(QStringLiteral("txt112b"));
}
