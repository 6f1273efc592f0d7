#pragma once
// Lays a report out in A4 pages, one after the other as the rows arrive: the heading lines and
// the column headings on every page, the rows with their child lists, group headings and sums,
// the grand total, the fixed final lines and, at the foot of every page, the footer text and
// "Página n de N".
#include "DadosRelatorio.h"
#include "DefinicaoRelatorio.h"
#include "DocumentoRelatorio.h"

#include <functional>
#include <memory>

namespace plataforma::relatorio {

// `marcadores` must define every formula and parameter the definition declares, and titulo,
// data_impressao and data. `aCadaPagina`, when given, is told each page begun (from 1) and
// answers whether to go on. Throws ErroRelatorio for a text naming an unknown value,
// TarefaCancelada when told to stop.
using AvisoDePagina = std::function<bool(int pagina)>;
// The rows of the main list: hands each to `linha` as it is read and then gives the table's
// field names (the rows are not kept).
using RecebeRegistro = std::function<void(const TabelaDados& tabela, const RegistroDados& registro)>;
using PercorreRegistros = std::function<TabelaDados(const RecebeRegistro& linha)>;
std::unique_ptr<DocumentoRelatorio> Diagrama(const DefinicaoRelatorio& definicao, const PercorreRegistros& percorre,
                                             const Marcadores& marcadores, const AvisoDePagina& aCadaPagina = {});

}  // namespace plataforma::relatorio
