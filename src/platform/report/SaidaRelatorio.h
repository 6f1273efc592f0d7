#pragma once
// Painting a laid-out report onto paper-like devices: a PDF file or a printer.
#include "platform/servicos/Impressao.h"
#include "platform/servicos/Progresso.h"

#include <QString>

class QPagedPaintDevice;
class QPrinter;

namespace plataforma::relatorio {

// What the user is told after stopping a report (TarefaCancelada) while it was laid out or
// printed, and after stopping an export to PDF.
inline QString TextoRelatorioCancelado() { return QStringLiteral("Relatório cancelado. Nada foi impresso."); }
inline QString TextoExportacaoCancelada() { return QStringLiteral("Exportação cancelada. O arquivo PDF não foi gravado."); }

// Writes every page to a PDF file (replacing it), with a progress box. Throws
// std::runtime_error when the file cannot be written, TarefaCancelada when the user stopped
// it (the file is then left as it was).
void GravaPdf(const DocumentoImpresso& documento, const QString& caminho);
// Paints pages `de` to `ate` (from 1; 0 for both: all) on a printer already set up (copies,
// device); sets A4 and the orientation, with a progress box. Throws std::runtime_error when
// printing cannot start, TarefaCancelada (the job aborted) when the user stopped it.
void ImprimeEm(const DocumentoImpresso& documento, QPrinter& impressora, int de = 0, int ate = 0);

}  // namespace plataforma::relatorio
