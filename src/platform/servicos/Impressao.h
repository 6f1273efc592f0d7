#pragma once
// Showing, printing and writing out a report that is already laid out in pages. The report
// engine hands its pages over through DocumentoImpresso; the Qt implementation shows them in
// the preview window or sends them to the default printer, the test double writes a PDF.
#include <QString>

class QPainter;

namespace plataforma {

// Pages ready to paint, on A4 sheets. Coordinates are in units of 1/720 inch from the sheet's
// top left corner (a portrait sheet is LarguraA4 wide and AlturaA4 tall, a landscape one the
// other way round); whoever paints scales the painter to its device first.
class DocumentoImpresso {
public:
    static constexpr double UnidadesPorPolegada = 720.0;
    static constexpr double LarguraA4 = 210.0 / 25.4 * UnidadesPorPolegada;
    static constexpr double AlturaA4 = 297.0 / 25.4 * UnidadesPorPolegada;

    virtual ~DocumentoImpresso() = default;
    virtual QString titulo() const = 0;
    virtual int numeroPaginas() const = 0;
    virtual bool paisagem() const = 0;
    // Paints page `pagina` (from 0) in the sheet's units.
    virtual void pintaPagina(QPainter& pintor, int pagina) const = 0;

    double largura() const { return paisagem() ? AlturaA4 : LarguraA4; }
    double altura() const { return paisagem() ? LarguraA4 : AlturaA4; }
};

class Impressao {
public:
    virtual ~Impressao() = default;
    // Shows the pages in the preview window (maximized when asked) and returns when the user
    // closes it.
    virtual void visualiza(const DocumentoImpresso& documento, bool maximizada) = 0;
    // Sends the pages to the default printer, `copias` times. Throws std::runtime_error with
    // the reason when nothing could be printed.
    virtual void imprime(const DocumentoImpresso& documento, int copias) = 0;
};

}  // namespace plataforma
