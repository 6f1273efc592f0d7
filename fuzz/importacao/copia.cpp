// Fuzzing the copy from another body database that the dedicated importers offer: the other
// database starts as a body database of the same body holding rows of every annex, and the
// input changes it as a damaged or crafted file would: rows of any type in any column, tables
// dropped or rebuilt with other columns, names that are no plain identifiers, another body in
// its key. The copy may refuse or fail with its box, never crash, and a copy that did not
// complete leaves the body database exactly as it was.
#include "Copia.h"

#include "Ambiente.h"

#include "core/EstadoTrabalho.h"
#include "import/CopiaBanco.h"
#include "import/JanelaDedicada.h"
#include "platform/db/Banco.h"

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace fuzzimportacao {
namespace {

using plataforma::db::Banco;
using plataforma::db::Valor;

// Reads the input a byte at a time; past its end, zeros.
class Leitor {
public:
    Leitor(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    bool fim() const { return i_ >= n_; }
    uint8_t byte() { return i_ < n_ ? d_[i_++] : 0; }
    QByteArray bytes(int n)
    {
        QByteArray r;
        for (int k = 0; k < n && !fim(); ++k) r += char(byte());
        return r;
    }

private:
    const uint8_t* d_;
    size_t n_, i_ = 0;
};

// Names as a crafted file could give them: plain, with quotes, brackets, SQL text, accents.
QString nomeEstranho(Leitor& l)
{
    static const char* const nomes[] = {"Extra", "x\"y", "a]b", "c'd", "e; DROP TABLE tabChave; --", "Coluna Com Espaço",
                                        "ç", "1abc", "select", "\"\"", "BimReferencia2"};
    return QString::fromUtf8(nomes[l.byte() % (sizeof nomes / sizeof *nomes)]);
}

QString aspas(const QString& n) { return u'"' + QString(n).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

Valor valorEstranho(Leitor& l)
{
    switch (l.byte() % 7) {
    case 0: return {};
    case 1: return Valor(qint64(qint8(l.byte())) * 1000003LL);
    case 2: return Valor(QString::fromLatin1(l.bytes(l.byte() % 24)));
    case 3: return Valor(double(qint8(l.byte())) / 7.0);
    case 4: return Valor(QStringLiteral("201203"));
    case 5: return Valor(QStringLiteral("P001"));
    default: return Valor(l.bytes(l.byte() % 16));
    }
}

void altera(const Banco& b, const QStringList& tabelas, Leitor& l)
{
    for (int passo = 0; passo < 12 && !l.fim(); ++passo) {
        const QString t = tabelas.at(l.byte() % tabelas.size());
        const QStringList colunas = b.colunas(t);
        try {
            switch (l.byte() % 7) {
            case 0: {  // a row of odd values
                if (colunas.isEmpty()) break;
                QStringList marcas;
                QList<Valor> v;
                QStringList nomes;
                for (const QString& c : colunas) {
                    nomes << aspas(c);
                    marcas << QStringLiteral("?");
                    v << valorEstranho(l);
                }
                b.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(aspas(t), nomes.join(u','), marcas.join(u',')), v);
                break;
            }
            case 1:  // one column of every row set to an odd value
                if (colunas.isEmpty()) break;
                b.executa(QStringLiteral("UPDATE %1 SET %2 = ?").arg(aspas(t), aspas(colunas.at(l.byte() % colunas.size()))),
                          {valorEstranho(l)});
                break;
            case 2: b.executa(QStringLiteral("DROP TABLE %1").arg(aspas(t))); break;
            case 3: b.executa(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(aspas(t), aspas(nomeEstranho(l)))); break;
            case 4:
                if (colunas.isEmpty()) break;
                b.executa(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                              .arg(aspas(t), aspas(colunas.at(l.byte() % colunas.size())), aspas(nomeEstranho(l))));
                break;
            case 5: b.executa(QStringLiteral("DELETE FROM tabChave")); break;
            default: b.executa(QStringLiteral("CREATE TABLE %1 (%2)").arg(aspas(nomeEstranho(l)), aspas(nomeEstranho(l)))); break;
            }
        } catch (const std::exception&) {
            // SQLite refused that change (a name taken, a key broken): the file stays as it was.
        }
    }
}

}  // namespace

void CopiaDeOutroBancoFuzz(Ambiente& amb, JanelaDedicada& importador, const uint8_t* dados, size_t tamanho)
{
    Leitor l(dados, tamanho);
    const QString outro = amb.outroBanco();
    {
        Banco b = Banco::abre(outro);
        QStringList tabelas{QStringLiteral("tabChave")};
        for (const importacao::TabelaDaCopia& t : importador.valores().copia.tabelas) tabelas << t.nome;
        for (const QString& t : importador.leiaute().exclusoes) tabelas << t;
        for (const importacao::RegistroLayout& r : importador.leiaute().registros) tabelas << r.tabela;
        tabelas.removeDuplicates();
        altera(b, tabelas, l);
        b.fecha();
    }
    const QByteArray antes = amb.retratoCompleto();
    const bool copiou = importacao::CopiaDeOutroBanco(outro, importador.valores().copia);
    if (!copiou && amb.retratoCompleto() != antes) {
        std::fprintf(stderr, "%s: uma cópia que não se completou mudou o banco de dados.\n", importador.valores().layout);
        std::abort();
    }
    amb.restauraBanco();
    if (amb.retratoCompleto() != antes) {
        std::fprintf(stderr, "%s: o banco de dados não voltou ao que era.\n", importador.valores().layout);
        std::abort();
    }
}

}  // namespace fuzzimportacao
