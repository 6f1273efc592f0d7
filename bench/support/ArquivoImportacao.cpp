#include "ArquivoImportacao.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace bancada {

QByteArray CabecalhoImportacao(const QString& palavra, const QString& bimestre, const QString& orgao)
{
    QByteArray c(160, ' ');
    c.replace(1, palavra.size(), palavra.toLatin1());
    c.replace(11, 6, bimestre.toLatin1());
    c.replace(36, 4, orgao.toLatin1());
    return c;
}

void GravaArquivoImportacao(const QString& caminho, const QByteArray& cabecalho, int linhas,
                            const std::function<QByteArray(int)>& linha)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("não foi possível gravar " + caminho.toStdString());
    f.write(cabecalho + "\r\n");
    for (int i = 0; i < linhas; ++i) f.write(linha(i) + "\r\n");
    f.write(QByteArray("9").leftJustified(160, ' ') + "\r\n");
}

namespace {
void confere(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}
}  // namespace

int InsereDireto(const QString& banco, const QString& arquivo, const QString& sqlInsert, const QList<ColunaDireta>& colunas,
                 qint64 primeiroContador)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("não foi possível ler " + arquivo.toStdString());
    sqlite3* db = nullptr;
    confere(sqlite3_open(banco.toUtf8().constData(), &db), db);
    sqlite3_stmt* st = nullptr;
    confere(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    const QByteArray sql = sqlInsert.toUtf8();
    confere(sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr), db);
    f.readLine();  // header
    int n = 0;
    while (!f.atEnd()) {
        QByteArray l = f.readLine();
        if (l.startsWith('9')) break;
        if (l.endsWith('\n')) l.chop(1);
        if (l.endsWith('\r')) l.chop(1);
        for (int c = 0; c < colunas.size(); ++c) {
            const ColunaDireta& k = colunas[c];
            if (k.contador) {
                sqlite3_bind_int64(st, c + 1, primeiroContador + n);
            } else if (k.inicio == 0) {
                if (k.constante.typeId() == QMetaType::QString) {
                    const QByteArray t = k.constante.toString().toUtf8();
                    sqlite3_bind_text(st, c + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_int64(st, c + 1, k.constante.toLongLong());
                }
            } else {
                const QByteArray campo = l.mid(k.inicio - 1, k.fim - k.inicio + 1).trimmed();
                if (k.centavos)
                    sqlite3_bind_int64(st, c + 1, campo.toLongLong() * 100);
                else
                    sqlite3_bind_text(st, c + 1, campo.constData(), int(campo.size()), SQLITE_TRANSIENT);
            }
        }
        confere(sqlite3_step(st), db);
        sqlite3_reset(st);
        ++n;
    }
    sqlite3_finalize(st);
    confere(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    return n;
}

}  // namespace bancada
