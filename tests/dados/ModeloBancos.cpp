/*
 * Builds file paths from environment variables, reads text lists, and takes table names and column
 * layouts from SQLite's own catalogue. A test opens a template with abreModelo and passes that
 * connection to tabelas or colunas; expected lists come separately through arquivoFonte and
 * leLista.
 */
#include "ModeloBancos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using plataforma::db::Banco;

namespace dados {

QString arquivoModelo(const QString& relativo)
{
    return QDir(qEnvironmentVariable("TUVO_PROGRAMA_MODELO")).filePath(relativo);
}

QString arquivoFonte(const QString& relativo)
{
    QString raiz = qEnvironmentVariable("TUVO_FONTE");
    if (raiz.isEmpty())
        raiz = QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../.."));
    return QDir(raiz).filePath(relativo);
}

Banco abreModelo(const QString& relativo)
{
    return Banco::abre(arquivoModelo(relativo));
}

QStringList leLista(const QString& caminho)
{
    QFile f(caminho);
    // An unreadable file gives an empty list, just like a blank one, so callers have to check for
    // emptiness.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList r;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString l = in.readLine().trimmed();
        if (!l.isEmpty()) r << l;
    }
    return r;
}

QStringList tabelas(Banco& banco)
{
    QStringList r;
    // The escape keeps the underscore literal; unescaped, LIKE would let it match any one
    // character.
    auto rs = banco.consulta(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    for (; !rs.eof(); rs.proximo()) r << rs.campo(0).paraTexto();
    return r;
}

QList<Coluna> colunas(Banco& banco, const QString& tabela)
{
    QList<Coluna> r;
    auto rs = banco.consulta(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"), {tabela});
    for (; !rs.eof(); rs.proximo())
        r << Coluna{rs.campo(0).paraTexto(), rs.campo(1).paraTexto().toUpper(), int(rs.campo(2).paraInteiro())};
    return r;
}

}  // namespace dados
