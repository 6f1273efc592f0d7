#pragma once
// What every fuzzed import runs in: an application on the offscreen platform, a temporary
// program folder with a copy of the empty body database (from the staged template named by
// TUVO_PROGRAMA_MODELO) open as the body's database, and services that answer the run's
// questions from the input.
#include "import/Layout.h"

#include <QByteArray>
#include <QString>

namespace fuzzimportacao {

class Ambiente {
public:
    virtual ~Ambiente() = default;
    // The answers to the questions of the next run: bit 0 for the first, and so on.
    virtual void respondeCom(unsigned char bits) = 0;
    virtual QString arquivoDeEntrada() const = 0;
    // Every row of every table the layout reads or writes.
    virtual QByteArray retrato(const importacao::LayoutImportacao& layout) const = 0;
    // Every row of every table of the body database: a dedicated importer writes registries
    // and tables of its own beyond its layout's.
    virtual QByteArray retratoCompleto() const = 0;
    virtual void apagaLogs() = 0;
    // A fresh copy of another body database of the same body ("P001", the rows of every annex
    // that the body database holds), to be changed and copied from; its path.
    virtual QString outroBanco() = 0;
    // Puts the body database back as it was before the first input (a copy cannot run inside a
    // transaction that could undo it, since the other database is attached).
    virtual void restauraBanco() = 0;
};

// Made on first use and kept until the process ends, or until encerraAmbiente.
Ambiente& ambiente();
void encerraAmbiente();

// A file of the annex that imports: header of the bimester 201203 and body P001 (`marca` at
// position 18), one valid line of each record of the layout, trailer.
QByteArray ArquivoValido(int anexo, char marca);
// The dedicated importers the first byte's high bit picks, and the layout of each.
int NumeroDeDedicados();
QString LayoutDoDedicado(int i);
// The same for a dedicated importer's layout ("importa1D"…): its first header kind.
QByteArray ArquivoValidoDedicado(const QString& layout, char marca);

}  // namespace fuzzimportacao
