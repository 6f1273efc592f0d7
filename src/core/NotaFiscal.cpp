#include "NotaFiscal.h"

#include "EstadoTrabalho.h"
#include "platform/servicos/Servicos.h"

#include <QUrl>
#include <QXmlStreamWriter>

namespace {
// The request always carries the same sample values; the two CNPJs are sample numbers.
QByteArray envelope()
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeNamespace(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("soap"));
    w.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Envelope"));
    w.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Body"));
    w.writeStartElement(QStringLiteral("LerChaveAutenticadora"));
    const QString argumentos[] = {QStringLiteral("020946"),   QStringLiteral("1"),
                                  QStringLiteral("0"),        QStringLiteral("01/07/2009"),
                                  QStringLiteral("1897.8"),   QStringLiteral("11222333000181"),
                                  QStringLiteral("11444777000161"), QStringLiteral("NO"),
                                  QString()};
    int n = 1;
    for (const QString& a : argumentos) w.writeTextElement(QStringLiteral("arg%1").arg(n++), a);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}
}  // namespace

QString ConsultaChaveNotaFiscal(const QString&, const QString&, const QString&, const QString&, double,
                                const QString&, const QString&)
{
    const QString endereco = estado().EnderecoNotaFiscal.trimmed();
    if (endereco.isEmpty()) return QString();
    const QUrl url(endereco);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) return QString();
    // Whatever comes back (an answer, an error status, a timeout) the result is the same:
    // the key is not verified and the user is not blocked.
    plataforma::servicos().http().post(url, envelope(),
                                       {{"Content-Type", "text/xml; charset=utf-8"},
                                        {"SOAPAction", "\"LerChaveAutenticadora\""}},
                                       15000);
    return QString();
}
