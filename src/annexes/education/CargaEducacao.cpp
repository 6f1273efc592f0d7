#include "CargaEducacao.h"

#include "core/PerfilOrgao.h"

#include "platform/base/Moeda.h"
#include "platform/db/Transacao.h"

#include <QHash>
#include <array>

using plataforma::db::Banco;
using plataforma::db::Recordset;
using plataforma::db::Transacao;
using plataforma::db::Valor;

namespace educacao {

namespace {

// The catalogue lines of a grid with the open bimester's row, or with no row in any bimester:
// a line whose rows all belong to other bimesters drops out, as the statement has always
// loaded it. With `inicialAnterior`, Inicial is the previous bimester's (empty without a row).
Recordset consultaGrade(const LayoutEducacao& layout, const GradeEducacao& g, const Banco& banco,
                        const PerfilOrgao& perfil, const QString& bimestre, bool inicialAnterior)
{
    const QString condicao = g.tipoMovimento <= 1 ? QStringLiteral("c.TIPOMOVIMENTO <= 1") : QStringLiteral("c.TIPOMOVIMENTO = ?");
    const QString inicial = inicialAnterior ? QStringLiteral("(SELECT p.Inicial FROM tabAnexo11Movimento p "
                                                             "WHERE p.Campo = m.Campo AND p.BimReferencia = ?)")
                                            : QStringLiteral("m.Inicial");
    const QString sql = QStringLiteral("SELECT c.grupo, c.descricao, %1, m.Atualizada, m.NoBimestre, m.ateoBimestre, "
                                       "m.RPNP, m.Percentual, c.campo FROM %2 c LEFT JOIN tabAnexo11Movimento m "
                                       "ON c.campo = m.Campo WHERE (m.BimReferencia IS NULL OR m.BimReferencia = ?) "
                                       "AND %3 ORDER BY c.campo")
                            .arg(inicial, layout.catalogoDa(g, perfil), condicao);
    QList<Valor> valores;
    if (inicialAnterior) valores << BimestreAnterior(bimestre);
    valores << bimestre;
    if (g.tipoMovimento > 1) valores << g.tipoMovimento;
    return banco.consulta(sql, valores);
}

QList<LinhaEducacao> linhasDe(Recordset rs)
{
    QList<LinhaEducacao> linhas;
    for (; !rs.eof(); rs.proximo()) {
        LinhaEducacao l{rs.campo(0).paraBool(), rs.campo(1).paraTexto()};
        for (int i = CampoInicial; i <= CampoRpnp; ++i) l << QVariant::fromValue(rs.campo(i).paraMoeda());
        l << rs.campo(CampoPercentual).paraReal() << int(rs.campo(CampoNumero).paraInteiro());
        linhas << l;
    }
    return linhas;
}

// The rows of a bimester seen for the first time: campos 1 to n, from the previous bimester's
// row of each campo as the body kind says, 0 elsewhere.
void criaBimestre(const CriacaoBimestre& criacao, const Banco& banco, const QString& bimestre)
{
    QHash<int, std::array<Moeda, 3>> anteriores;
    if (criacao.inicialDaAnterior) {
        auto rs = banco.consulta(QStringLiteral("SELECT Campo, Inicial, Atualizada, ateoBimestre FROM tabAnexo11Movimento "
                                                "WHERE BimReferencia = ?"),
                                 {BimestreAnterior(bimestre)});
        for (; !rs.eof(); rs.proximo())
            anteriores.insert(int(rs.campo(0).paraInteiro()),
                              {rs.campo(1).paraMoeda(), rs.campo(2).paraMoeda(), rs.campo(3).paraMoeda()});
    }
    Transacao t(banco);
    for (int campo = 1; campo <= criacao.linhas; ++campo) {
        const std::array<Moeda, 3> a = anteriores.value(campo);
        const Moeda atualizada = criacao.todosDaAnterior ? a[1] : Moeda();
        const Moeda ate = criacao.todosDaAnterior ? a[2] : Moeda();
        banco.executa(QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, Inicial, Atualizada, "
                                     "NoBimestre, ateoBimestre, RPNP, Percentual) VALUES (?, ?, ?, ?, 0, ?, 0, 0)"),
                      {bimestre, campo, a[0], atualizada, ate});
    }
    t.confirma();
}

// Inicial of campos 1 to `ate` of the open bimester becomes that of the previous bimester's row
// of the same campo. A campo the previous bimester has no row for keeps its own: the initial
// figure typed or imported for it is not lost to an empty bimester.
void transportaIniciais(int ate, const Banco& banco, const QString& bimestre)
{
    Transacao t(banco);
    banco.executa(QStringLiteral("UPDATE tabAnexo11Movimento SET Inicial = (SELECT p.Inicial FROM tabAnexo11Movimento p "
                                 "WHERE p.BimReferencia = ? AND p.Campo = tabAnexo11Movimento.Campo) "
                                 "WHERE BimReferencia = ? AND Campo BETWEEN 1 AND ? AND EXISTS (SELECT 1 FROM "
                                 "tabAnexo11Movimento p WHERE p.BimReferencia = ? AND p.Campo = tabAnexo11Movimento.Campo)"),
                  {BimestreAnterior(bimestre), bimestre, ate, BimestreAnterior(bimestre)});
    t.confirma();
}

}  // namespace

void CarregaBimestre(const LayoutEducacao& layout, const Banco& banco, const PerfilOrgao& perfil,
                     const QString& bimestre, const DestinoCarga& destino)
{
    const bool primeiro = layout.primeiroBimestre(bimestre);
    const bool inicialAnterior = layout.transportaIniciaisAte == 0 && !primeiro;
    const GradeEducacao& primeira = layout.grades.first();

    Recordset rs = consultaGrade(layout, primeira, banco, perfil, bimestre, inicialAnterior);
    if (rs.eof()) {
        // The table holds rows of other bimesters, none of this one: it is opened for the first time.
        criaBimestre(layout.criacao(perfil), banco, bimestre);
        rs = consultaGrade(layout, primeira, banco, perfil, bimestre, inicialAnterior);
    }
    if (!rs.eof() && layout.transportaIniciaisAte > 0 && !primeiro) {
        transportaIniciais(layout.transportaIniciaisAte, banco, bimestre);
        rs = consultaGrade(layout, primeira, banco, perfil, bimestre, inicialAnterior);
    }
    if (!rs.eof()) destino.grade(0, linhasDe(rs));

    for (int i = 1; i < layout.grades.size(); ++i) {
        const auto linhas = linhasDe(consultaGrade(layout, layout.grades[i], banco, perfil, bimestre, inicialAnterior));
        if (!linhas.isEmpty()) destino.grade(i, linhas);
    }

    int primeiraCaixa = layout.totalCampos;
    for (const CaixaEducacao& c : layout.caixas) primeiraCaixa = qMin(primeiraCaixa, c.campo);
    auto caixas = banco.consulta(QStringLiteral("SELECT c.campo, m.NoBimestre, m.ateoBimestre FROM %1 c "
                                                "LEFT JOIN tabAnexo11Movimento m ON c.campo = m.Campo "
                                                "WHERE (m.BimReferencia IS NULL OR m.BimReferencia = ?) AND c.campo >= ? "
                                                "ORDER BY c.campo")
                                     .arg(layout.catalogo),
                                 {bimestre, primeiraCaixa});
    for (; !caixas.eof(); caixas.proximo()) {
        const int campo = int(caixas.campo(0).paraInteiro());
        for (const CaixaEducacao& c : layout.caixas) {
            if (c.campo != campo || !c.carregada) continue;
            const Valor& v = caixas.campo(c.valor == CampoNoBimestre ? 1 : 2);
            destino.caixa(c.nome, v.paraMoeda().formatado(2));
        }
    }
}

}  // namespace educacao
