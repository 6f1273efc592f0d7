#pragma once
// Query of an invoice's authentication key at the state tax authority's web service.
#include <QString>

// Sends the service's fixed request and gives an empty text: the payment's values are not
// sent and the answer is not used. With no service address configured nothing is sent.
QString ConsultaChaveNotaFiscal(const QString& a1, const QString& a2, const QString& a3, const QString& a4,
                                double valor, const QString& a6, const QString& a7);
