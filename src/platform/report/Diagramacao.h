#pragma once
// Lays a report out in A4 pages: the heading lines and the column headings on every page, the
// rows with their child lists, group headings and sums, the grand total, the fixed final lines
// and, at the foot of every page, the footer text and "Página n de N".
#include "DadosRelatorio.h"
#include "DefinicaoRelatorio.h"
#include "DocumentoRelatorio.h"

#include <memory>

namespace plataforma::relatorio {

// `marcadores` must define every formula and parameter the definition declares, and titulo,
// data_impressao and data. Throws ErroRelatorio for a text naming an unknown value.
std::unique_ptr<DocumentoRelatorio> Diagrama(const DefinicaoRelatorio& definicao, const TabelaDados& dados,
                                             const Marcadores& marcadores);

}  // namespace plataforma::relatorio
