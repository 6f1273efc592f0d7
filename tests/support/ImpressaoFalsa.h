#pragma once
// Test double of the Impressao service: nothing is shown or printed; every report that reaches
// it is recorded (destination, copies, page count, title) and written as a PDF into a
// temporary folder, so a test can read its text back (TextoPdf) or look at a page. With the
// environment variable TUVO_PDF_COPIA naming a folder, every PDF is also copied there.
#include "platform/servicos/Impressao.h"
#include "support/ImpressaoQt.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class ImpressaoFalsa : public plataforma::Impressao {
public:
    struct Saida {
        int destino = 0;  // 0 preview, 1 printer
        int copias = 0;   // printer only
        bool maximizada = false;
        int paginas = 0;
        QString titulo;
        QString pdf;  // the pages as a PDF file
    };
    QList<Saida> saidas;
    // When set, printing fails with this reason (no printer, say).
    std::optional<QString> falhaImpressora;

    void visualiza(const plataforma::DocumentoImpresso& documento, bool maximizada) override;
    void imprime(const plataforma::DocumentoImpresso& documento, int copias) override;
    // The text of the last report (pdftotext -layout), or of report `i`.
    QString texto(int i = -1) const;

private:
    Saida grava(const plataforma::DocumentoImpresso& documento);
    QTemporaryDir dir_;
};

// The text of a PDF as pdftotext lays it out (-layout); a missing tool or a file it cannot
// read fails the test.
QString TextoPdf(const QString& caminho);
// Page `pagina` (from 1) of a PDF as a PNG file next to it (pdftoppm, 60 dpi); gives its path.
QString PaginaPng(const QString& pdf, int pagina);
