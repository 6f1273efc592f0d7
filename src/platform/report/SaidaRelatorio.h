#pragma once
// Painting a laid-out report onto paper-like devices: a PDF file or a printer.
#include "platform/servicos/Impressao.h"

#include <QString>

class QPagedPaintDevice;
class QPrinter;

namespace plataforma::relatorio {

// Writes every page to a PDF file (replacing it). Throws std::runtime_error when the file
// cannot be written.
void GravaPdf(const DocumentoImpresso& documento, const QString& caminho);
// Paints pages `de` to `ate` (from 1; 0 for both: all) on a printer already set up (copies,
// device); sets A4 and the orientation. Throws std::runtime_error when printing cannot start.
void ImprimeEm(const DocumentoImpresso& documento, QPrinter& impressora, int de = 0, int ate = 0);

}  // namespace plataforma::relatorio
