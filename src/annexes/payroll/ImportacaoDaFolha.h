#pragma once
// "&Importar do Bimestre Anterior" of the Anexo 27 windows: the rows of the window's table from
// the latest earlier bimester that has any become rows of the open bimester, replacing those
// the window shows after the question (comum::ImportaDoBimestreAnterior). What the payroll
// family adds is how the values are read: a text or code that is Null is copied as the empty
// text, a date column that holds no date as Null, money as it is.
#include "annexes/comum/ImportacaoDoAnterior.h"

#include <QString>
#include <QStringList>

comum::ImportacaoDoAnterior ImportacaoDaFolha(const QString& tabela, const QStringList& textos, const QStringList& datas = {},
                                              const QStringList& outros = {});
