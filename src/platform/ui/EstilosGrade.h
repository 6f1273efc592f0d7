#pragma once
// Named looks of grid rows and cells ("Cinza", "Verde", "CellLink"…). Forms give colours as
// BGR numbers (&HBBGGRR), so corBGR(0xFF0000) is blue and corBGR(0xC0FFFF) light yellow.
#include <QColor>
#include <QHash>
#include <QString>

class QWidget;

namespace plataforma::ui {

struct Estilo {
    QColor fundo;                 // invalid: this style leaves the back colour alone
    QColor texto;                 // invalid: this style leaves the fore colour alone
    bool sublinhado = false;
    // A cell drawn with a read-only style refuses edits (BeforeCellEdit still runs first).
    // Forms grey the lines the user may not change with such a style, e.g.
    // adicionarEstilo("Cinza", {corBGR(0xE0E0E0), {}, false, true}).
    bool somenteLeitura = false;
};

QColor corBGR(quint32 bgr);
// The text of a label, check box… in a BGR colour (its palette's WindowText).
void corDoTexto(QWidget* controle, quint32 bgr);

// Style names are case-insensitive ("cinza" and "Cinza" are one style). A name that was never
// defined is not an error: it simply contributes nothing to the look.
class TabelaEstilos {
public:
    void definir(const QString& nome, const Estilo& estilo);
    const Estilo* procurar(const QString& nome) const;   // nullptr: empty or undefined name
    void limpar() { estilos_.clear(); }

private:
    QHash<QString, Estilo> estilos_;
};

}  // namespace plataforma::ui
