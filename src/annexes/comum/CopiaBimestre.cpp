#include "CopiaBimestre.h"

#include "core/Bimestres.h"
#include "core/Combos.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"

#include <QHash>
#include <stdexcept>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace comum {

namespace {
using Filho = CopiaDeBimestre::Filho;
using Valores = QList<std::pair<QString, Valor>>;   // columns and the values they are set to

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

// "a = ? AND b = ?" over the columns, and their values in the same order.
QString condicao(const Valores& iguais, QList<Valor>& valores)
{
    QStringList partes;
    for (const auto& [coluna, valor] : iguais) {
        partes << nome(coluna) + QStringLiteral(" = ?");
        valores << valor;
    }
    return partes.join(QStringLiteral(" AND "));
}

// One table of a copy as the steps below see it: the copied table itself or a child.
struct Tabela {
    QString tabela, chave, colunaBimestre;
    QStringList colunas;
    const QHash<QString, Leitura>* leituras = nullptr;
    Numeracao numeracao = Numeracao::AntesDaRemocao;
    bool chave16Bits = false;
    Valores filtros;
};

Tabela doTopo(const CopiaDeBimestre& c)
{
    return {c.tabela, c.chave, c.colunaBimestre, c.colunas, &c.leituras, c.numeracao, c.chave16Bits, {}};
}

Tabela doFilho(const Filho& f)
{
    return {f.tabela, f.chave, f.colunaBimestre, f.colunas, nullptr, f.numeracao, f.chave16Bits, f.filtros};
}

// Children find their parent's copy by its id: a table without one can have none.
void semChaveSemFilhos(const Tabela& t, const QList<Filho>& filhos)
{
    if (t.chave.isEmpty() && !filhos.isEmpty())
        throw std::logic_error("CopiaBimestre: filhos de uma tabela sem chave: " + t.tabela.toStdString());
}

// How the copy reads a column of its source row.
QString expressao(const Tabela& t, const QString& coluna)
{
    const QString& c = nome(coluna);
    if (!t.leituras || !t.leituras->contains(coluna)) return c;
    switch (t.leituras->value(coluna)) {
    case Leitura::TextoSemNulo: return QStringLiteral("COALESCE(%1, '')").arg(c);
    case Leitura::DataOuNulo: return QStringLiteral("CASE WHEN date(%1) IS NULL THEN NULL ELSE %1 END").arg(c);
    }
    return c;
}

// The fresh ids of a copy: one count per table, from the largest id it holds plus one, read
// when the table first needs it (before the removal for the tables counted from before it).
class Numeros {
public:
    explicit Numeros(const Banco& banco) : banco_(banco) {}
    void inicia(const Tabela& t)
    {
        if (!t.chave.isEmpty() && !proximo_.contains(t.tabela))
            proximo_.insert(t.tabela,
                            ProximoNumero(banco_, QStringLiteral("SELECT MAX(%1) FROM %2").arg(nome(t.chave), nome(t.tabela))));
    }
    qint64 proximo(const Tabela& t)
    {
        inicia(t);
        qint64& n = proximo_[t.tabela];
        if (t.chave16Bits) Numero16(n);
        return n++;
    }

private:
    const Banco& banco_;
    QHash<QString, qint64> proximo_;
};

void iniciaAntesDaRemocao(Numeros& numeros, const QList<Filho>& filhos)
{
    for (const Filho& f : filhos) {
        if (f.numeracao == Numeracao::AntesDaRemocao) numeros.inicia(doFilho(f));
        iniciaAntesDaRemocao(numeros, f.filhos);
    }
}

// A row of a parent table as its children's copy needs it.
struct Pai {
    Valor antigo;                     // its id in the source
    qint64 novo = 0;                  // its id in the target
    QHash<QString, Valor> valores;    // the columns its children read (codes, values they take)
};

// The parent columns that `filhos` read.
QStringList lidasPelos(const QList<Filho>& filhos)
{
    QStringList r;
    for (const Filho& f : filhos) {
        if (!f.ligacao.first.isEmpty()) r << f.ligacao.first;
        for (const auto& d : f.doPai) r << d.second;
    }
    r.removeDuplicates();
    return r;
}

Pai paiDe(const plataforma::db::Recordset& rs, qint64 novo, const QString& chave, const QStringList& lidas)
{
    Pai p{rs.campo(0), novo, {}};
    for (qsizetype i = 0; i < lidas.size(); ++i)
        p.valores.insert(lidas[i], lidas[i] == chave ? Valor(novo) : rs.campo(int(i) + 1));
    return p;
}

// Copies into the target the rows of `t` that `onde` picks (bound `valoresOnde`), with the
// columns of `fixas` set to their values. A table with an id copies row by row in the order of
// the ids, each copy under the next id, and adds its copies to `copias` (the parent columns
// `lidas` read from the source row). Returns the number of rows copied.
int copiaLinhas(const Banco& banco, Numeros& numeros, const Tabela& t, const QString& onde, const QList<Valor>& valoresOnde,
                const Valores& fixas, const QStringList& lidas, QList<Pai>* copias,
                const std::function<void(const std::exception&)>& aoFalharLeitura = {})
{
    QStringList destino, origem;
    QList<Valor> valores;
    if (!t.chave.isEmpty()) {
        destino << t.chave;
        origem << QStringLiteral("?");
    }
    for (const auto& [coluna, valor] : fixas) {
        destino << coluna;
        origem << QStringLiteral("?");
        valores << valor;
    }
    for (const QString& c : t.colunas) {
        destino << c;
        origem << expressao(t, c);
    }
    const QString tabela = nome(t.tabela);
    if (t.chave.isEmpty())
        return banco.executa(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
                                 .arg(tabela, lista(destino), origem.join(QStringLiteral(", ")), onde),
                             valores + valoresOnde);

    plataforma::db::Recordset rs;
    try {
        rs = banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                                .arg(lista(QStringList{t.chave} + lidas), tabela, onde, nome(t.chave)),
                            valoresOnde);
    } catch (const std::exception& ex) {
        if (aoFalharLeitura) aoFalharLeitura(ex);
        throw;
    }
    const QString insere = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 = ?")
                               .arg(tabela, lista(destino), origem.join(QStringLiteral(", ")), nome(t.chave));
    int n = 0;
    for (; !rs.eof(); rs.proximo(), ++n) {
        const qint64 novo = numeros.proximo(t);
        banco.executa(insere, QList<Valor>{novo} + valores + QList<Valor>{rs.campo(0)});
        if (copias) copias->append(paiDe(rs, novo, t.chave, lidas));
    }
    return n;
}

// The rows of the child `f` for each of `pais`, copied and linked to them.
QList<Pai> copiaFilho(const Banco& banco, Numeros& numeros, const Filho& f, const QList<Pai>& pais, const QString& de,
                      const QString& para)
{
    const Tabela t = doFilho(f);
    semChaveSemFilhos(t, f.filhos);
    const QStringList lidas = lidasPelos(f.filhos);
    QList<Pai> copias;
    for (const Pai& p : pais) {
        Valores iguais;
        if (f.ligacao.first.isEmpty())
            iguais.append({f.colunaPai, p.antigo});
        else
            iguais.append({f.ligacao.second, p.valores.value(f.ligacao.first)});
        if (f.soDaOrigem) iguais.append({f.colunaBimestre, de});
        iguais += f.filtros;
        QList<Valor> valoresOnde;
        const QString onde = condicao(iguais, valoresOnde);

        Valores fixas;
        if (!f.colunaBimestre.isEmpty()) fixas.append({f.colunaBimestre, para});
        fixas.append({f.colunaPai, p.novo});
        for (const auto& [coluna, doPai] : f.doPai) fixas.append({coluna, p.valores.value(doPai)});
        copiaLinhas(banco, numeros, t, onde, valoresOnde, fixas, lidas, &copias, f.aoFalharLeitura);
    }
    return copias;
}

// The parents of code-linked children: every row of the parent table in the target bimester.
QList<Pai> linhasDoAlvo(const Banco& banco, const Tabela& pai, const QStringList& lidas, const QString& para)
{
    Valores iguais{{pai.colunaBimestre, para}};
    iguais += pai.filtros;
    QList<Valor> valores;
    const QString onde = condicao(iguais, valores);
    QList<Pai> r;
    for (auto rs = banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                                      .arg(lista(QStringList{pai.chave} + lidas), nome(pai.tabela), onde, nome(pai.chave)),
                                  valores);
         !rs.eof(); rs.proximo())
        r << paiDe(rs, rs.campo(0).paraInteiro(), pai.chave, lidas);
    return r;
}

// Removes the target's rows of `filhos` (and theirs first): those hanging from the parents of
// `pais` (a query of their ids, bound `valoresPais`), or the target bimester's.
void removeFilhos(const Banco& banco, const QList<Filho>& filhos, const QString& pais, const QList<Valor>& valoresPais,
                  const QString& para)
{
    for (const Filho& f : filhos) {
        QList<Valor> valores;
        QString onde;
        if (f.soDaOrigem) {
            onde = condicao(Valores{{f.colunaBimestre, para}} + f.filtros, valores);
        } else {
            onde = QStringLiteral("%1 IN (%2)").arg(nome(f.colunaPai), pais);
            valores = valoresPais;
            if (!f.filtros.isEmpty()) onde += QStringLiteral(" AND ") + condicao(f.filtros, valores);
        }
        if (!f.filhos.isEmpty())
            removeFilhos(banco, f.filhos, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(nome(f.chave), nome(f.tabela), onde),
                         valores, para);
        banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2").arg(nome(f.tabela), onde), valores);
    }
}
}  // namespace

QString UltimoBimestreComLinhas(const Banco& banco, const CopiaDeBimestre& copia, const QString& bimestre)
{
    auto rs = banco.consulta(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %1 < ?").arg(nome(copia.colunaBimestre), nome(copia.tabela)),
                             {bimestre});
    return rs.eof() || rs.campo(0).ehNulo() ? QString() : rs.campo(0).paraTexto();
}

QString BimestreDeOrigem(const Banco& banco, const CopiaDeBimestre& copia, const QString& bimestre)
{
    if (copia.origem == Origem::UltimoComLinhas) return UltimoBimestreComLinhas(banco, copia, bimestre);
    const QString anterior = BimestreAnterior(bimestre);
    if (anterior.isEmpty()) return {};
    const QString existe = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(nome(copia.tabela), nome(copia.colunaBimestre));
    return banco.consulta(existe, {anterior}).eof() ? QString() : anterior;
}

int CopiaLinhasDoBimestre(const Banco& banco, const CopiaDeBimestre& copia, const QString& de, const QString& para,
                          ModoDaCopia modo)
{
    const Tabela topo = doTopo(copia);
    semChaveSemFilhos(topo, copia.filhos);
    const QString tabela = nome(copia.tabela), bim = nome(copia.colunaBimestre);
    plataforma::db::Transacao t(banco);
    // Without a removal every count starts when its table first takes a copy.
    Numeros numeros(banco);
    if (modo == ModoDaCopia::Substitui) {
        if (copia.numeracao == Numeracao::AntesDaRemocao) numeros.inicia(topo);
        iniciaAntesDaRemocao(numeros, copia.filhos);
        if (!copia.chave.isEmpty())
            removeFilhos(banco, copia.filhos, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(nome(copia.chave), tabela, bim),
                         {para}, para);
        banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabela, bim), {para});
    }

    QList<Pai> copias;
    const int copiadas = copiaLinhas(banco, numeros, topo, bim + QStringLiteral(" = ?"), {de}, {{copia.colunaBimestre, para}},
                                     lidasPelos(copia.filhos), &copias);
    // Table by table, level by level: each child table takes all its rows before the next.
    struct Nivel {
        Tabela pai;
        const QList<Filho>* filhos;
        QList<Pai> copias;
    };
    QList<Nivel> fila{{topo, &copia.filhos, copias}};
    for (qsizetype i = 0; i < fila.size(); ++i) {
        const Nivel nivel = fila[i];
        for (const Filho& f : *nivel.filhos) {
            const QList<Pai> pais =
                f.ligacao.first.isEmpty() ? nivel.copias : linhasDoAlvo(banco, nivel.pai, lidasPelos({f}), para);
            QList<Pai> filhas = copiaFilho(banco, numeros, f, pais, de, para);
            if (!f.filhos.isEmpty()) fila.append({doFilho(f), &f.filhos, std::move(filhas)});
        }
    }
    t.confirma();
    return copiadas;
}

}  // namespace comum
