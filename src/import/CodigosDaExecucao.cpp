#include "CodigosDaExecucao.h"

#include "platform/base/Cp1252.h"
#include "platform/db/LinhaConsulta.h"
#include "platform/db/Valor.h"

#include <algorithm>

namespace importacao {

namespace {
constexpr char Separador = 0x1f;

// One part of a key: the text without its trailing blanks, lowered, in UTF-8, closed by the separator.
void juntaParte(QByteArray& k, const QString& parte)
{
    k += SemBrancosAFinal(parte).toLower().toUtf8();
    k += Separador;
}

// The key of a code of several parts.
QByteArray chave(const QStringList& partes)
{
    QByteArray k;
    for (const QString& p : partes) juntaParte(k, p);
    return k;
}
}  // namespace

QString SemBrancosAFinal(const QString& texto)
{
    qsizetype f = texto.size();
    while (f > 0 && texto.at(f - 1) == u' ') --f;
    return texto.left(f);
}

const QByteArray& CodigosDaExecucao::chaveDe(std::span<const QByteArrayView> partes) const
{
    // The key chave() makes of the decoded texts: an ASCII code (all of them, in practice) is
    // its own UTF-8, lowered byte by byte straight into the buffer; any other is decoded and
    // joined as text.
    QByteArray& k = apoio_;
    k.resize(0);
    for (QByteArrayView p : partes) {
        if (!std::all_of(p.begin(), p.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            juntaParte(k, plataforma::deCp1252(p));
            continue;
        }
        qsizetype f = p.size();
        while (f > 0 && p[f - 1] == ' ') --f;
        const qsizetype n = k.size();
        k.resize(n + f);
        char* d = k.data() + n;
        for (qsizetype i = 0; i < f; ++i) d[i] = p[i] >= 'A' && p[i] <= 'Z' ? char(p[i] + ('a' - 'A')) : p[i];
        k += Separador;
    }
    return k;
}

bool CodigosDaExecucao::contem(std::span<const QByteArrayView> partes) const { return codigos_.contains(chaveDe(partes)); }

void CodigosDaExecucao::acrescenta(std::span<const QByteArrayView> partes)
{
    // A copy of its own: the buffer is made again by the next lookup.
    const QByteArray& k = chaveDe(partes);
    codigos_.insert(QByteArray(k.constData(), k.size()));
}

void CodigosDaExecucao::carrega(const plataforma::db::Banco& banco, const QString& sql,
                                const QList<plataforma::db::Valor>& valores)
{
    banco.percorre(sql, valores, [this](const plataforma::db::LinhaConsulta& l) {
        QStringList partes;
        for (int i = 0; i < l.numeroCampos(); ++i) partes << l.texto(i);
        codigos_.insert(chave(partes));
    });
}

}  // namespace importacao
