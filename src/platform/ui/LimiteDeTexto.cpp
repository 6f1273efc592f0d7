#include "LimiteDeTexto.h"

#include <QApplication>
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

class LimiteDeCaracteres : public QValidator {
public:
    LimiteDeCaracteres(QLineEdit* caixa, int caracteres, bool maiusculas)
        : QValidator(caixa), caixa_(caixa), caracteres_(caracteres), maiusculas_(maiusculas)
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
        // A text the program sets (setText: not a change of the user's) is taken as it is, never
        // cut; the user can then shorten it but not lengthen it.
        if (!caixa_->isModified()) return Acceptable;
        const int caracteres = contaCaracteres(texto);
        if (caracteres > caracteres_ && caracteres > contaCaracteres(atual_)) {
            // A key or a paste that would pass the limit is refused whole: the text stays as it
            // was, never shortened to fit (a cut amount or name would be stored as if typed).
            QApplication::beep();
            return Invalid;
        }
        return Acceptable;
    }

    // The box's text as it stands after each change, refused ones excluded.
    void mudou(const QString& texto) { atual_ = texto; }

private:
    const QLineEdit* caixa_;
    int caracteres_;
    bool maiusculas_;
    QString atual_;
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
    auto* limite = new LimiteDeCaracteres(caixa, caracteres, maiusculas);
    QObject::connect(caixa, &QLineEdit::textChanged, limite, &LimiteDeCaracteres::mudou);
    caixa->setValidator(limite);
    const QString atual = caixa->text();
    caixa->setText(QString());
    caixa->setText(atual);
}

}  // namespace plataforma::ui
