#include "ArquivoImportacao.h"

#include <QFile>
#include <sqlite3.h>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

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

// Windows-1252's 0x80–0x9F (0: undefined, kept as the Latin-1 control it stands on).
constexpr char16_t Cp1252Alto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                     0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                     0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 bytes [i, f) as UTF-8 into `saida` (reused from line to line).
void paraUtf8(const char* i, const char* f, std::string& saida)
{
    saida.clear();
    for (; i < f; ++i) {
        const auto b = static_cast<unsigned char>(*i);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0 && Cp1252Alto[b - 0x80]) c = Cp1252Alto[b - 0x80];
        if (c < 0x80) {
            saida += char(c);
        } else if (c < 0x800) {
            saida += char(0xC0 | (c >> 6));
            saida += char(0x80 | (c & 0x3F));
        } else {
            saida += char(0xE0 | (c >> 12));
            saida += char(0x80 | ((c >> 6) & 0x3F));
            saida += char(0x80 | (c & 0x3F));
        }
    }
}

// A money field as the import reads it: spaces, a sign before or after (not both), digits with
// an optional decimal comma, in hundredths. False for anything else.
bool leCentavos(const char* i, const char* f, qint64& centavos)
{
    while (i < f && *i == ' ') ++i;
    while (f > i && f[-1] == ' ') --f;
    bool negativo = false, sinal = false;
    if (i < f && (*i == '-' || *i == '+')) {
        negativo = *i++ == '-';
        sinal = true;
        while (i < f && *i == ' ') ++i;
    }
    if (i < f && (f[-1] == '-' || f[-1] == '+')) {
        if (sinal) return false;
        negativo = f[-1] == '-';
        --f;
        while (f > i && f[-1] == ' ') --f;
    }
    if (i == f) return false;
    qint64 v = 0;
    int digitos = 0;
    bool virgula = false;
    for (; i < f; ++i) {
        if (*i == ',' && !virgula && digitos > 0 && i + 1 < f) {
            virgula = true;
            continue;
        }
        if (*i < '0' || *i > '9' || ++digitos > 18) return false;
        v = v * 10 + (*i - '0');
    }
    centavos = negativo ? -v : v;
    return true;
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
    std::vector<std::string> textos(size_t(colunas.size()));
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
                const char* i = l.constData() + std::min<qsizetype>(k.inicio - 1, l.size());
                const char* fim = l.constData() + std::min<qsizetype>(k.fim, l.size());
                if (k.centavos) {
                    qint64 centavos = 0;
                    if (!leCentavos(i, fim, centavos)) throw std::runtime_error("valor inválido na linha " + std::to_string(n + 2));
                    sqlite3_bind_int64(st, c + 1, centavos * 100);
                } else {
                    while (i < fim && *i == ' ') ++i;
                    while (fim > i && fim[-1] == ' ') --fim;
                    std::string& t = textos[size_t(c)];
                    paraUtf8(i, fim, t);
                    sqlite3_bind_text(st, c + 1, t.data(), int(t.size()), SQLITE_STATIC);
                }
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
