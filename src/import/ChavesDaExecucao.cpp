#include "ChavesDaExecucao.h"

#include "platform/base/Cp1252.h"
#include "platform/db/LinhaConsulta.h"

#include <cstring>

namespace importacao {

namespace {
constexpr char Separador = 0x1f;
}  // namespace

QString ChavesDaExecucao::Normaliza(const QString& texto)
{
    QString k = texto;
    for (QChar& c : k)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return k;
}

QString SemBrancosAFinal(const QString& texto)
{
    qsizetype f = texto.size();
    while (f > 0 && texto.at(f - 1) == u' ') --f;
    return texto.left(f);
}

// In UTF-8 an ASCII capital or blank is its own byte, and no byte of another character is one:
// lowering the bytes lowers exactly what Normaliza lowers, and the trailing blanks are the
// trailing 0x20 bytes.
void ChavesDaExecucao::juntaParte(QByteArray& k, QByteArrayView utf8) const
{
    if (forma_ == Forma::Codigo)
        for (const char c : utf8)
            if (static_cast<unsigned char>(c) >= 0x80) {
                // A code of the files ignores the case of accented letters too.
                k += SemBrancosAFinal(QString::fromUtf8(utf8)).toLower().toUtf8();
                k += Separador;
                return;
            }
    qsizetype f = utf8.size();
    if (forma_ == Forma::Codigo)
        while (f > 0 && utf8[f - 1] == ' ') --f;
    const qsizetype n = k.size();
    k.resize(n + f + 1);
    char* d = k.data() + n;
    if (f > 0) std::memcpy(d, utf8.data(), size_t(f));
    for (qsizetype i = 0; i < f; ++i)
        if (d[i] >= 'A' && d[i] <= 'Z') d[i] = char(d[i] + ('a' - 'A'));
    d[f] = Separador;
}

const QByteArray& ChavesDaExecucao::chaveUtf8(QByteArrayView utf8) const
{
    apoio_.resize(0);
    juntaParte(apoio_, utf8);
    return apoio_;
}

void ChavesDaExecucao::carrega(const plataforma::db::Banco& banco, const QString& sql, const QList<plataforma::db::Valor>& valores)
{
    QByteArray k;
    banco.percorre(sql, valores, [&](const plataforma::db::LinhaConsulta& l) {
        k.resize(0);
        for (int i = 0; i < l.numeroCampos(); ++i) {
            if (l.ehNulo(i)) {
                if (forma_ == Forma::Exata) return;  // never found
                juntaParte(k, {});
            } else if (const auto bytes = l.utf8(i)) {
                juntaParte(k, *bytes);
            } else {
                juntaParte(k, l.texto(i).toUtf8());
            }
        }
        chaves_.insert(k);
    });
}

bool ChavesDaExecucao::contem(const QString& chave) const { return contemUtf8(chave.toUtf8()); }

void ChavesDaExecucao::acrescenta(const QString& chave) { acrescentaUtf8(chave.toUtf8()); }

bool ChavesDaExecucao::contemUtf8(QByteArrayView chave) const { return chaves_.contains(chaveUtf8(chave)); }

void ChavesDaExecucao::acrescentaUtf8(QByteArrayView chave)
{
    // A copy of its own: the buffer is made again by the next lookup.
    const QByteArray& k = chaveUtf8(chave);
    chaves_.insert(QByteArray(k.constData(), k.size()));
}

bool ChavesDaExecucao::contemCp1252(std::span<const QByteArrayView> partes) const
{
    apoio_.resize(0);
    for (const QByteArrayView p : partes) juntaParte(apoio_, plataforma::emUtf8(p, utf8_));
    return chaves_.contains(apoio_);
}

void ChavesDaExecucao::acrescentaCp1252(std::span<const QByteArrayView> partes)
{
    contemCp1252(partes);
    chaves_.insert(QByteArray(apoio_.constData(), apoio_.size()));
}

}  // namespace importacao
