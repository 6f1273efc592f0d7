// The main window's enabling rules for its entry, report and import items.
#include "frmMenu.h"

#include "EstadoTrabalho.h"
#include "PerfilOrgao.h"

#include <QAction>

namespace {
void habilita(frmMenu& m, const char* arranjo, int indice, bool sim)
{
    // A missing item (there is no Anexo 02 import item) is skipped.
    if (QAction* a = m.item(QString::fromLatin1(arranjo), indice)) a->setEnabled(sim);
}
bool habilitado(frmMenu& m, const char* arranjo, int indice)
{
    QAction* a = m.item(QString::fromLatin1(arranjo), indice);
    return a && a->isEnabled();
}
// The annexes-due flag that drives entry item G n and report item r n (n from 0 to 30; the
// report item r 31 too): from Anexo 23 on the flag is one above the annex number, and the
// Anexo 39 item sits at index 30 while its flag is 40.
int flagDoItem(int n)
{
    if (n <= 29) return n + 1;
    return n == 30 ? 40 : 41;
}
}  // namespace

void HabilitaMenus()
{
    frmMenu* m = frmMenu::principal();
    if (!m) return;
    auto& e = estado();
    const auto devido = [&](int flag) { return e.AnexosObrigatorios[flag] != 0; };

    for (int n = 0; n <= 30; ++n) habilita(*m, "G", n, devido(flagDoItem(n)));
    for (int n = 0; n <= 31; ++n) habilita(*m, "r", n, devido(flagDoItem(n)));
    // The import items that follow their entry item both ways.
    const QPair<int, int> importacoes[] = {{1, 0}, {13, 12}, {14, 13}, {25, 25}, {27, 27}, {29, 29}};
    for (const auto& [i, g] : importacoes) habilita(*m, "i", i, devido(flagDoItem(g)));

    const PerfilOrgao perfil = PerfilOrgao::atual();
    // Kind rule: state bodies of kinds "E" and "G" deliver no Anexo 42. A body without a
    // row, or a kind without menu rows, loses the items too; nothing switches them back.
    bool desliga42 = true;
    try {
        if (perfil.cadastrado() &&
            !e.BancoOrgao.consulta(QStringLiteral("SELECT 1 FROM tabMenu WHERE TipoMenu = ? LIMIT 1"),
                                   {perfil.tipoMenu().value_or(QString()).trimmed()})
                 .eof())
            desliga42 = perfil.tipoMenuEm("EG");
    } catch (const std::exception&) {
        // Failures are not reported here; the items are switched off as for a missing row.
    }
    if (desliga42) {
        habilita(*m, "G", 32, false);
        habilita(*m, "r", 32, false);
    }

    // Sphere rule: municipal bodies, and the planning office, keep the Anexo 40 entry item. A
    // body without a row (no sphere to read) keeps it too.
    const bool liga40 = !perfil.cadastrado() || perfil.esferaMunicipal() || e.PastaOrgao == u"SEPLAN";
    habilita(*m, "G", 31, liga40);
}

void HabilitaMenusImportacao()
{
    frmMenu* m = frmMenu::principal();
    if (!m) return;
    const auto segue = [&](int g, int i) {
        if (!habilitado(*m, "G", g)) habilita(*m, "i", i, false);
    };
    segue(0, 1);
    for (int n = 2; n <= 21; ++n) segue(n - 1, n);
    for (int n = 23; n <= 28; ++n) segue(n, n);
    for (int n = 29; n <= 37; ++n) segue(29, n);
    segue(30, 39);
    segue(32, 42);
}
