#include "LimiteDeTexto.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>

namespace plataforma::ui {

namespace {
// Where each character the user sees starts, and the text's end.
QList<qsizetype> fronteiras(const QString& texto)
{
    QList<qsizetype> r;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, texto);
    for (qsizetype p = 0; p >= 0; p = f.toNextBoundary()) r << p;
    return r;
}

// The largest character boundary at or before `pos`.
qsizetype fronteiraAntes(const QString& texto, qsizetype pos)
{
    qsizetype melhor = 0;
    for (qsizetype f : fronteiras(texto))
        if (f <= pos) melhor = f;
    return melhor;
}

// The smallest character boundary at or after `pos`.
qsizetype fronteiraDepois(const QString& texto, qsizetype pos)
{
    for (qsizetype f : fronteiras(texto))
        if (f >= pos) return f;
    return texto.size();
}

class LimiteDeCaracteres : public QValidator {
public:
    LimiteDeCaracteres(QLineEdit* caixa, int caracteres, bool maiusculas)
        : QValidator(caixa), caracteres_(caracteres), maiusculas_(maiusculas)
    {
    }

    State validate(QString& texto, int& pos) const override
    {
        if (maiusculas_) {
            const QString maiusculo = texto.toUpper();
            if (maiusculo != texto) {
                pos = int(texto.left(pos).toUpper().size());
                texto = maiusculo;
            }
        }
        if (contaCaracteres(texto) > caracteres_) {
            // What differs from the last accepted text is what was typed or pasted: only as
            // much of it is kept as still fits, whole characters only.
            qsizetype prefixo = 0;
            while (prefixo < texto.size() && prefixo < anterior_.size() && texto[prefixo] == anterior_[prefixo]) ++prefixo;
            prefixo = fronteiraAntes(texto, prefixo);
            qsizetype sufixo = 0;
            while (sufixo < texto.size() - prefixo && sufixo < anterior_.size() - prefixo &&
                   texto[texto.size() - 1 - sufixo] == anterior_[anterior_.size() - 1 - sufixo])
                ++sufixo;
            const qsizetype inicioSufixo = fronteiraDepois(texto, texto.size() - sufixo);
            QString inserido = texto.mid(prefixo, inicioSufixo - prefixo);
            const QString resto = texto.left(prefixo) + texto.mid(inicioSufixo);
            const int cabem = std::max(0, caracteres_ - contaCaracteres(resto));
            inserido = cortaEmCaracteres(inserido, cabem);
            texto = cortaEmCaracteres(texto.left(prefixo) + inserido + texto.mid(inicioSufixo), caracteres_);
            pos = int(std::min<qsizetype>(prefixo + inserido.size(), texto.size()));
        }
        anterior_ = texto;
        return Acceptable;
    }

private:
    int caracteres_;
    bool maiusculas_;
    mutable QString anterior_;
};
}  // namespace

int contaCaracteres(const QString& texto) { return int(fronteiras(texto).size()) - 1; }

QString cortaEmCaracteres(const QString& texto, int quantos)
{
    const auto f = fronteiras(texto);
    if (quantos < 0) quantos = 0;
    if (quantos >= f.size() - 1) return texto;
    return texto.left(f[quantos]);
}

void limitaTexto(QLineEdit* caixa, int caracteres, bool maiusculas)
{
    // The units limit stays out of the way: a character of several units at the end must fit.
    caixa->setMaxLength(32767);
    caixa->setValidator(new LimiteDeCaracteres(caixa, caracteres, maiusculas));
    const QString atual = caixa->text();
    caixa->setText(QString());
    caixa->setText(atual);
}

}  // namespace plataforma::ui
