#include "LinhasSobDemanda.h"

#include "platform/db/Recordset.h"
#include "platform/ui/BufferLinha.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

using plataforma::db::Valor;

namespace {
// Pages held besides those with changed rows: a few screens around each place the user went.
constexpr size_t PaginasGuardadas = 48;
}  // namespace

LinhasSobDemanda::LinhasSobDemanda(const QList<MatrizLinhas::Campo>& campos, const QList<int>& camposChave,
                                   int tamanhoPagina)
    : campos_(campos), camposChave_(camposChave), tamanho_(std::max(1, tamanhoPagina)), novas_(campos)
{
    // Each page also keeps the order column as read (a Null included): its first and last rows
    // are where the pages beside it are read from.
    campos_.append(MatrizLinhas::Campo::Qualquer);
    novas_.setCamposChave(camposChave_);
}

void LinhasSobDemanda::limpa()
{
    paginas_.clear();
    novas_.limpa();
    contadas_ = 0;
    nulos_ = 0;
    chaveMaxima_ = 0;
    completa_ = true;
}

void LinhasSobDemanda::abre(const plataforma::db::Banco& banco, Consulta consulta, int primeiraContagem)
{
    limpa();
    banco_ = banco;
    consulta_ = std::move(consulta);
    try {
        // One statement: the highest key (rows added later are not among the counted ones),
        // the count up to one row past the bound (which tells that there are more) and the
        // rows whose order text is Null (the first ones). The filter's values come twice.
        QList<Valor> v = consulta_.valores;
        v << Valor(primeiraContagem + 1);
        v << consulta_.valores;
        const auto rs = banco_.consulta(
            QStringLiteral("SELECT (SELECT MAX(%1) FROM %2), (SELECT COUNT(*) FROM (SELECT 1 FROM %2 WHERE (%3) LIMIT ?)), "
                           "(SELECT COUNT(*) FROM %2 WHERE (%3) AND %4 IS NULL)")
                .arg(consulta_.colunaChave, consulta_.tabela, consulta_.filtro, consulta_.colunaOrdem),
            v);
        chaveMaxima_ = rs.campo(0).ehNulo() ? 0 : rs.campo(0).paraInteiro();
        const int achadas = int(rs.campo(1).paraInteiro());
        completa_ = achadas <= primeiraContagem;
        contadas_ = std::min(achadas, primeiraContagem);
        nulos_ = int(rs.campo(2).paraInteiro());
    } catch (...) {
        limpa();
        throw;
    }
}

int LinhasSobDemanda::completaContagem()
{
    if (completa_) return 0;
    // No row was added since the opening (adding completes the count first): every row of the
    // filter is one of the list's, the removed ones already gone from both.
    const int todas = int(banco_.consulta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE (%2)").arg(consulta_.tabela, consulta_.filtro),
                                          consulta_.valores)
                              .campo(0)
                              .paraInteiro());
    completa_ = true;
    // The last page read may stop at the bound: it is read again whole.
    if (contadas_ > 0) paginas_.erase((contadas_ - 1) / tamanho_);
    const int mais = std::max(0, todas - contadas_);
    contadas_ += mais;
    return mais;
}

QString LinhasSobDemanda::selecao() const
{
    // The key bound is "+key": the rows' order comes from the index on the filter and the
    // order column, never from a walk of the key.
    return QStringLiteral("SELECT %1, %2 FROM %3 WHERE (%4) AND +%5 <= ?")
        .arg(consulta_.colunas, consulta_.colunaOrdem, consulta_.tabela, consulta_.filtro, consulta_.colunaChave);
}

QString LinhasSobDemanda::depoisDe(const Limite& l, bool depois, QList<Valor>& v) const
{
    const QString& o = consulta_.colunaOrdem;
    const QString& k = consulta_.colunaChave;
    // Null texts come first in the order.
    if (!l.ordem.isValid()) {
        v << Valor(l.chave);
        return depois ? QStringLiteral("((%1 IS NULL AND %2 > ?) OR %1 IS NOT NULL)").arg(o, k)
                      : QStringLiteral("(%1 IS NULL AND %2 < ?)").arg(o, k);
    }
    v << Valor(l.ordem.toString()) << Valor(l.chave);
    // Before a text: the caller only asks past the Null texts, so they need no condition.
    return QStringLiteral("(%1, %2) %3 (?, ?)").arg(o, k, depois ? QStringLiteral(">") : QStringLiteral("<"));
}

void LinhasSobDemanda::leia(int p, Pagina& pg)
{
    const int inicio = p * tamanho_;
    const int n = std::min(contadas_, inicio + tamanho_) - inicio;
    pg.m = MatrizLinhas(campos_);
    pg.m.setCamposChave(camposChave_);
    if (n <= 0) return;
    pg.m.setPagina(n);

    // From the nearest place known: the start, the end, the page before or the page after.
    enum class De { Inicio, Fim, Depois, Antes };
    De de = De::Inicio;
    int pulo = inicio;
    const Limite* limite = nullptr;
    if (completa_ && contadas_ - (inicio + n) < pulo) {
        de = De::Fim;
        pulo = contadas_ - (inicio + n);
    }
    const auto depois = paginas_.lower_bound(p);
    if (depois != paginas_.begin()) {
        const auto& [q, anterior] = *std::prev(depois);
        const int salto = inicio - (q * tamanho_ + anterior.m.linhas());
        if (anterior.m.linhas() > 0 && salto >= 0 && salto < pulo) {
            de = De::Depois;
            pulo = salto;
            limite = &anterior.ultima;
        }
    }
    if (depois != paginas_.end() && depois->first != p) {
        const auto& [s, seguinte] = *depois;
        const int salto = s * tamanho_ - (inicio + n);
        if (seguinte.m.linhas() > 0 && seguinte.primeira.ordem.isValid() && inicio >= nulos_ && salto >= 0 && salto < pulo) {
            de = De::Antes;
            pulo = salto;
            limite = &seguinte.primeira;
        }
    }

    QList<Valor> v = consulta_.valores;
    v << Valor(chaveMaxima_);
    QString sql = selecao();
    if (limite) sql += QStringLiteral(" AND ") + depoisDe(*limite, de == De::Depois, v);
    const bool descendo = de == De::Fim || de == De::Antes;
    const QString sentido = descendo ? QStringLiteral(" DESC") : QString();
    sql += QStringLiteral(" ORDER BY %1%3, %2%3 LIMIT ? OFFSET ?").arg(consulta_.colunaOrdem, consulta_.colunaChave, sentido);
    v << Valor(n) << Valor(pulo);
    if (!descendo) {
        pg.m.carrega(banco_, sql, v);
    } else {
        // Read from the end backwards: the page takes the rows in the list's order.
        MatrizLinhas lidas(campos_);
        lidas.setPagina(n);
        lidas.carrega(banco_, sql, v);
        QList<QVariant> valores;
        for (int r = lidas.linhas(); r >= 1; --r) {
            valores.clear();
            for (int f = 0; f < lidas.campos(); ++f) valores << lidas.valor(r, f);
            pg.m.acrescentaValores(valores, true);
        }
    }
    if (pg.m.linhas() == 0) return;
    const int ordem = int(campos_.size()) - 1;
    const auto limiteDa = [&](int r) { return Limite{pg.m.valor(r, ordem), pg.m.inteiro(r, consulta_.campoChave)}; };
    pg.primeira = limiteDa(1);
    pg.ultima = limiteDa(pg.m.linhas());
}

void LinhasSobDemanda::libera()
{
    size_t soltas = 0;
    for (const auto& [p, pg] : paginas_) soltas += pg.fixa ? 0 : 1;
    while (soltas > PaginasGuardadas) {
        auto velha = paginas_.end();
        for (auto it = paginas_.begin(); it != paginas_.end(); ++it)
            if (!it->second.fixa && (velha == paginas_.end() || it->second.uso < velha->second.uso)) velha = it;
        paginas_.erase(velha);
        --soltas;
    }
}

LinhasSobDemanda::Pagina& LinhasSobDemanda::pagina(int p)
{
    auto it = paginas_.find(p);
    if (it == paginas_.end()) {
        Pagina pg;
        leia(p, pg);
        it = paginas_.emplace(p, std::move(pg)).first;
        it->second.uso = ++relogio_;
        libera();
        it = paginas_.find(p);
    }
    it->second.uso = ++relogio_;
    return it->second;
}

std::pair<MatrizLinhas*, int> LinhasSobDemanda::localiza(int r)
{
    if (r < 1 || r > linhas()) return {nullptr, 0};
    if (r > contadas_) return {&novas_, r - contadas_};
    Pagina& pg = pagina((r - 1) / tamanho_);
    const int k = (r - 1) % tamanho_ + 1;
    // A page shorter than counted: the table lost rows since the opening.
    if (k > pg.m.linhas()) return {nullptr, 0};
    return {&pg.m, k};
}

int LinhasSobDemanda::acrescenta(const plataforma::ui::BufferLinha& b)
{
    if (!completa_) throw std::logic_error("LinhasSobDemanda: linha acrescentada antes de contar a lista");
    return contadas_ + novas_.acrescenta(b);
}

void LinhasSobDemanda::alterada(int r)
{
    if (r < 1 || r > contadas_) return;
    const auto it = paginas_.find((r - 1) / tamanho_);
    if (it != paginas_.end()) it->second.fixa = true;
}

void LinhasSobDemanda::remove(int r)
{
    if (r < 1 || r > linhas()) return;
    if (r > contadas_) {
        novas_.remove(r - contadas_);
        return;
    }
    // The pages from the row's on now begin one row further on: they are read again (from the
    // page before, whose last key still holds). Null texts come first: a row among them was one.
    paginas_.erase(paginas_.lower_bound((r - 1) / tamanho_), paginas_.end());
    if (r <= nulos_) --nulos_;
    --contadas_;
}
