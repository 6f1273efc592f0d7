#include "CopiaBimestre.h"

#include "core/Combos.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"

#include <QHash>
#include <stdexcept>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace comum {

namespace {
// Tables and columns are the program's own names, never typed text: they cannot be bound, so
// they are checked to be plain identifiers.
const QString& nome(const QString& n)
{
    if (!plataforma::db::EhIdentificador(n)) throw std::logic_error("CopiaBimestre: nome inválido: " + n.toStdString());
    return n;
}

QString lista(const QStringList& colunas)
{
    for (const QString& c : colunas) nome(c);
    return colunas.join(QStringLiteral(", "));
}

qint64 proximoId(const Banco& banco, const QString& tabela, const QString& chave)
{
    return ProximoNumero(banco, QStringLiteral("SELECT MAX(%1) FROM %2").arg(nome(chave), nome(tabela)));
}

// Copies the rows of `filho` that hang from the parent ids of `novos` (old id -> new id).
void copiaFilhos(const Banco& banco, const CopiaDeBimestre::Filho& filho, const QList<std::pair<qint64, qint64>>& novos,
                 const QString& para, qint64 id)
{
    QStringList destino = filho.colunas;
    destino.prepend(filho.colunaPai);
    if (!filho.colunaBimestre.isEmpty()) destino.prepend(filho.colunaBimestre);
    if (!filho.chave.isEmpty()) destino.prepend(filho.chave);
    const QString insere = InsercaoComMarcas(filho.tabela, destino);
    const QString leitura = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4")
                                .arg(lista(filho.colunas), nome(filho.tabela), nome(filho.colunaPai),
                                     filho.chave.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + nome(filho.chave));
    for (const auto& [antigo, novo] : novos) {
        for (auto rs = banco.consulta(leitura, {antigo}); !rs.eof(); rs.proximo()) {
            QList<Valor> v;
            if (!filho.chave.isEmpty()) v << id++;
            if (!filho.colunaBimestre.isEmpty()) v << para;
            v << novo;
            for (int i = 0; i < rs.numeroCampos(); ++i) v << rs.campo(i);
            banco.executa(insere, v);
        }
    }
}
}  // namespace

QString UltimoBimestreComLinhas(const Banco& banco, const CopiaDeBimestre& copia, const QString& bimestre)
{
    auto rs = banco.consulta(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %1 < ?").arg(nome(copia.colunaBimestre), nome(copia.tabela)),
                             {bimestre});
    return rs.eof() || rs.campo(0).ehNulo() ? QString() : rs.campo(0).paraTexto();
}

int CopiaLinhasDoBimestre(const Banco& banco, const CopiaDeBimestre& copia, const QString& de, const QString& para)
{
    const QString tabela = nome(copia.tabela), bim = nome(copia.colunaBimestre);
    plataforma::db::Transacao t(banco);
    // The copies are numbered after the largest id the table has held before the target's rows
    // go: an id of a replaced row is never given again, so nothing that still names it (a
    // printed list, an export) can be taken for the copy.
    qint64 id = copia.chave.isEmpty() ? 0 : proximoId(banco, tabela, copia.chave);
    QList<qint64> idsFilhos;
    for (const auto& f : copia.filhos) idsFilhos << (f.chave.isEmpty() ? 0 : proximoId(banco, f.tabela, f.chave));
    if (!copia.chave.isEmpty())
        for (const auto& f : copia.filhos)
            banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT %3 FROM %4 WHERE %5 = ?)")
                              .arg(nome(f.tabela), nome(f.colunaPai), nome(copia.chave), tabela, bim),
                          {para});
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabela, bim), {para});

    int copiadas = 0;
    if (copia.chave.isEmpty()) {
        copiadas = banco.executa(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT ?, %3 FROM %1 WHERE %2 = ?")
                                     .arg(tabela, bim, lista(copia.colunas)),
                                 {para, de});
    } else {
        QStringList destino = copia.colunas;
        destino.prepend(bim);
        destino.prepend(copia.chave);
        const QString insere = InsercaoComMarcas(tabela, destino);
        QList<std::pair<qint64, qint64>> novos;   // old id -> new id, in the order of the old ids
        for (auto rs = banco.consulta(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %1")
                                          .arg(nome(copia.chave), lista(copia.colunas), tabela, bim),
                                      {de});
             !rs.eof(); rs.proximo()) {
            QList<Valor> v{id, para};
            for (int i = 1; i < rs.numeroCampos(); ++i) v << rs.campo(i);
            banco.executa(insere, v);
            novos.append({rs.campo(0).paraInteiro(), id++});
        }
        for (qsizetype i = 0; i < copia.filhos.size(); ++i) copiaFilhos(banco, copia.filhos[i], novos, para, idsFilhos[i]);
        copiadas = int(novos.size());
    }
    t.confirma();
    return copiadas;
}

QString InsercaoComMarcas(const QString& tabela, const QStringList& colunas)
{
    const QStringList marcas(colunas.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(nome(tabela), lista(colunas), marcas.join(QStringLiteral(", ")));
}

}  // namespace comum
