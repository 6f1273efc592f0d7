/*
 * Scans the text once from left to right, copying plain stretches and appending what valor returns
 * for each marker; returned text is not scanned again, so braces in it stay literal.
 */
#include "Marcadores.h"

namespace plataforma {

QString PreencheMarcadores(const QString& texto, const std::function<QString(const QString& nome)>& valor)
{
    QString r;
    qsizetype i = 0;
    while (i < texto.size()) {
        const qsizetype abre = texto.indexOf(u'{', i);
        const qsizetype fecha = abre < 0 ? -1 : texto.indexOf(u'}', abre);
        if (fecha < 0) {
            r += texto.mid(i);
            break;
        }
        r += texto.mid(i, abre - i);
        r += valor(texto.mid(abre + 1, fecha - abre - 1));
        i = fecha + 1;
    }
    return r;
}

}  // namespace plataforma
