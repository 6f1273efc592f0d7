/*
 * Joins an importer's own values to the shared import window: texts, file tests and run all follow
 * the layout those values name.
 */
#include "JanelaDedicada.h"

#include "FechaJanelas.h"
#include "core/CatalogoAnexos.h"
#include "platform/ui/Controles.h"

JanelaDedicada::JanelaDedicada(ValoresImportador valores, QWidget* pai) : JanelaImportacao(pai), v_(std::move(valores))
{
    setObjectName(QString::fromLatin1(v_.nome));
    // A layout that cannot be loaded throws here, so no window exists without one.
    setWindowTitle(leiaute().janela.legenda);
    if (v_.copia.tabelas.isEmpty() && !v_.copia.copiaPropria)
        for (const QString& t : leiaute().exclusoes) v_.copia.tabelas << importacao::TabelaDaCopia{t};
}

const importacao::LayoutImportacao& JanelaDedicada::leiaute() const
{
    return importacao::LayoutDedicado(QString::fromLatin1(v_.layout));
}

void JanelaDedicada::copiaBanco(const QString& arquivo)
{
    // Nothing of this body may be on screen with its old rows while they change under it.
    const AnexoCatalogo* a = AnexoDoCatalogo(v_.anexo);
    // One window refusing to close cancels the copy; an annex outside the catalogue has none to
    // close.
    if (a && !FechaJanelasDoAnexo(a->todasAsJanelas())) return;
    importacao::CopiaDeOutroBanco(arquivo, v_.copia);
}

QStringList JanelaDedicada::janelasDoAnexo() const
{
    const AnexoCatalogo* a = AnexoDoCatalogo(v_.anexo);
    return a ? a->todasAsJanelas() : QStringList();
}
