/*
 * Loads a whole file into memory as column names and rows of optional texts. Bytes are cut into
 * lines, each line is decoded and cut at tabs, and only then are backslash sequences resolved, so
 * an escaped tab or line feed does not act as a separator. The first fault found ends the read
 * with an ErroBanco, and no partial result is returned.
 */
#include "ArquivoTsv.h"

#include "ErroBanco.h"

#include <QFile>
#include <QStringDecoder>

namespace plataforma::db {

namespace {

[[noreturn]] void erroLinha(const QString& caminho, int linha, const QString& texto)
{
    throw ErroBanco(ErroBanco::FormatoInvalido, QStringLiteral("%1, linha %2: %3").arg(caminho).arg(linha).arg(texto));
}

std::optional<QString> campo(const QString& bruto, const QString& caminho, int linha)
{
    // Compared before unescaping, so Null and the text \N stay distinct: the text is written \\N.
    if (bruto == u"\\N") return std::nullopt;
    QString r;
    r.reserve(bruto.size());
    for (qsizetype i = 0; i < bruto.size(); ++i) {
        const QChar c = bruto.at(i);
        if (c != u'\\') {
            r += c;
            continue;
        }
        // A backslash at the end of the field leaves s null, which falls to the default case and
        // gets its own message.
        const QChar s = i + 1 < bruto.size() ? bruto.at(i + 1) : QChar();
        switch (s.unicode()) {
        case 't': r += u'\t'; break;
        case 'n': r += u'\n'; break;
        case 'r': r += u'\r'; break;
        case '\\': r += u'\\'; break;
        default:
            erroLinha(caminho, linha,
                      s.isNull() ? QStringLiteral("barra invertida no fim do campo")
                                 : QStringLiteral("sequência de escape desconhecida \"\\%1\"").arg(s));
        }
        ++i;
    }
    return r;
}

}  // namespace

ArquivoTsv leArquivoTsv(const QString& caminho)
{
    QFile f(caminho);
    if (!f.exists())
        throw ErroBanco(ErroBanco::ArquivoNaoEncontrado, QStringLiteral("Arquivo não encontrado: %1").arg(caminho));
    if (!f.open(QIODevice::ReadOnly))
        throw ErroBanco(ErroBanco::FormatoInvalido, QStringLiteral("%1: %2").arg(caminho, f.errorString()));
    QByteArray dados = f.readAll();
    if (dados.startsWith("\xEF\xBB\xBF")) dados.remove(0, 3);

    QList<QByteArray> brutas = dados.split('\n');
    // Drops a single empty piece. A further blank line counts as a row with one empty field, which
    // fails unless the table has one column.
    if (!brutas.isEmpty() && brutas.last().isEmpty()) brutas.removeLast();  // the final line feed
    if (brutas.isEmpty()) erroLinha(caminho, 1, QStringLiteral("arquivo vazio, falta a linha dos nomes das colunas"));

    ArquivoTsv r;
    r.caminho = caminho;
    for (qsizetype n = 0; n < brutas.size(); ++n) {
        const int numero = int(n + 1);
        QByteArray b = brutas.at(n);
        if (b.endsWith('\r')) b.chop(1);
        // A new decoder for each line carries no state over from the line before.
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString linha = utf8(b);
        if (utf8.hasError()) erroLinha(caminho, numero, QStringLiteral("texto que não é UTF-8"));
        const QStringList partes = linha.split(u'\t');
        if (n == 0) {
            for (const QString& nome : partes) {
                // Column names are trimmed, but field values further down keep their spaces.
                const QString limpo = nome.trimmed();
                if (limpo.isEmpty()) erroLinha(caminho, numero, QStringLiteral("nome de coluna vazio"));
                if (r.colunas.contains(limpo, Qt::CaseInsensitive))
                    erroLinha(caminho, numero, QStringLiteral("coluna \"%1\" repetida").arg(limpo));
                r.colunas << limpo;
            }
            continue;
        }
        if (partes.size() != r.colunas.size())
            erroLinha(caminho, numero,
                      QStringLiteral("%1 campos, o cabeçalho tem %2").arg(partes.size()).arg(r.colunas.size()));
        ArquivoTsv::Linha l;
        l.numero = numero;
        for (const QString& p : partes) l.campos << campo(p, caminho, numero);
        r.linhas << std::move(l);
    }
    return r;
}

}  // namespace plataforma::db
