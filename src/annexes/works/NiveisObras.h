#pragma once
// The columns of the works' two upper levels, the works and their contracted services, declared
// once for the window's grids and for the carry-over of the previous bimester, which runs with
// no window: what a level's insert takes from outside the row (the open bimester, the parent's
// key) is handed in.
#include "core/NivelGrade.h"
#include "platform/db/Valor.h"

#include <QString>
#include <functional>

namespace anexo23 {

// A value the insert of a row writes, given when the row is stored.
using Fornecedor = std::function<plataforma::db::Valor()>;

// The hidden column of the row's key, numbered by the insert.
ColunaNivel ColunaDaChave(const QString& nome, const QString& titulo, int largura, int tamanho, NumeracaoChave numeracao);
// The hidden column of a child level that holds its parent's key, written by the insert only.
ColunaNivel ColunaDoPai(const QString& nome, const QString& titulo, int tamanho, Fornecedor chavePai);
// The hidden column of the row's bimester, written by the insert only.
ColunaNivel ColunaDoBimestre(const QString& titulo, int tamanho, Fornecedor bimestre);

// GridAnexo over tabAnexo23Obras: a work, its city (through the city lookup) and its funding.
DeclaracaoNivel DeclaracaoObras(Fornecedor bimestre);
// GridServicos over tabAnexo23Contratadas: a contracted service of the work `obra` gives.
DeclaracaoNivel DeclaracaoServicos(Fornecedor bimestre, Fornecedor obra);

}  // namespace anexo23
