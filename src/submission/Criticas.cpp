/*
 * Runs the checks of the annexes that are due, in a fixed order, and supplies the helpers the
 * checks are built from. ExecutaCriticas creates one Criticas object, so the rows and the failure
 * mark of the whole run gather in its resultado_ and are moved out at the end. A check wraps its
 * work in protege, finds bad records through regraOrfao, regraValidacao or its own query, and
 * reports them through adiciona. Table and column names are pasted into the SQL text, while the
 * bimester and other values are bound.
 */
#include "Criticas.h"

#include "CriticasComum.h"
#include "core/Janelas.h"
#include "core/PerfilOrgao.h"
#include "core/Mensagens.h"
#include "platform/base/Marcadores.h"
#include "platform/servicos/Servicos.h"

using plataforma::db::Valor;

namespace {
// The court's order of the checks: the annex-due flag each one follows. Anexo 28 (flag 29)
// has a check that the order leaves out; Anexos 34, 38 and 39 have none.
struct Passo {
    // The flag number given to PerfilOrgao::devido, which is not always the annex number. Anexo 22
    // takes two flags, 22 and 23, so later annexes sit one higher: Anexo 23 follows flag 24 and
    // Anexo 42 follows flag 43.
    int indice;
    void (Criticas::*critica)();
};
// The sequence here is also the order of the problem rows in the result.
const Passo OrdemCriticas[] = {
    {1, &Criticas::Critica01},   {2, &Criticas::Critica02},   {3, &Criticas::Critica03},
    {4, &Criticas::Critica04},   {5, &Criticas::Critica05},   {6, &Criticas::Critica06},
    {7, &Criticas::Critica07},   {8, &Criticas::Critica08},   {9, &Criticas::Critica09},
    {10, &Criticas::Critica10},  {11, &Criticas::Critica11},  {12, &Criticas::Critica12},
    {13, &Criticas::Critica13},  {14, &Criticas::Critica14},  {15, &Criticas::Critica15},
    {16, &Criticas::Critica16},  {17, &Criticas::Critica17},  {18, &Criticas::Critica18},
    {19, &Criticas::Critica19},  {20, &Criticas::Critica20},  {21, &Criticas::Critica21},
    {22, &Criticas::Critica22a}, {23, &Criticas::Critica22b}, {24, &Criticas::Critica23},
    {25, &Criticas::Critica24},  {26, &Criticas::Critica25},  {27, &Criticas::Critica26},
    {28, &Criticas::Critica27},  {30, &Criticas::Critica29},  {31, &Criticas::Critica30},
    {32, &Criticas::Critica31},  {33, &Criticas::Critica32},  {34, &Criticas::Critica33},
    {36, &Criticas::Critica35},  {37, &Criticas::Critica36},  {38, &Criticas::Critica37},
    {41, &Criticas::Critica40},  {43, &Criticas::Critica42},
};
}  // namespace

ResultadoCriticas ExecutaCriticas(const std::function<void()>& aposCritica)
{
    Criticas criticas;
    const PerfilOrgao perfil = PerfilOrgao::atual();
    for (const Passo& p : OrdemCriticas) {
        // An annex that is not due skips the callback too, so aposCritica counts checks run, not
        // table entries.
        if (!perfil.devido(p.indice)) continue;
        (criticas.*p.critica)();
        if (aposCritica) aposCritica();
    }
    // Runs whatever annexes are due, and after all of them.
    criticas.CriticaResponsaveis();
    if (aposCritica) aposCritica();
    // Moves the rows out of criticas, so nothing may read its result after this.
    return criticas.tomaResultado();
}

QString preencheModelo(const char* modelo, const plataforma::db::Recordset& rs)
{
    // Each column named in the model must be in the query behind rs, as the lambda looks it up by
    // name in the current row.
    return plataforma::PreencheMarcadores(QString::fromUtf8(modelo),
                                          [&](const QString& coluna) { return textoColuna(rs, coluna); });
}

QString dataSuspeita(const QString& coluna)
{
    // IS NOT matters in the last term: date() gives NULL for a text such as '2012-13-01', and <>
    // against NULL would not be true, while IS NOT is. The terms are joined by OR with no outer
    // parentheses, so a caller that adds AND must put them round the whole condition.
    return QStringLiteral("%1 IS NULL OR typeof(%1) <> 'text' OR %1 NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' "
                          "OR %1 < '0001' OR date(%1, '+0 days') IS NOT %1")
        .arg(coluna);
}

QString textoErroAnexo(const QString& anexo)
{
    // The size test keeps a last digit, so "0" stays "0"; "04" becomes "4" and "22A" is unchanged.
    QString n = anexo;
    while (n.size() > 1 && n.startsWith(u'0')) n.remove(0, 1);
    return QStringLiteral("Erro ao Criticar Anexo ") + n;
}

void Criticas::protege(const QString& textoErro, const std::function<void()>& corpo)
{
    try {
        // An exception stops only the rest of this body. Rows added before it stay in resultado_,
        // and control returns normally to the run.
        corpo();
    } catch (const std::exception& e) {
        resultado_.falhou = true;
        MensagemErro(textoErro, e);
    }
}

void Criticas::adiciona(const QString& anexo, const QString& item, const QString& problema, const QString& solucao)
{
    // Item and problem are joined with no separator, which is why problem texts that follow an
    // item begin with " - ".
    resultado_.problemas.append({anexo, item + problema, solucao});
}

bool Criticas::prossegueSemMovimento(const QString& anexo)
{
    return plataforma::servicos().dialogos().pergunta(QStringLiteral("Movimento não encontrado para o Anexo ") + anexo +
                                                          QStringLiteral(".\rDeseja prosseguir com a geração dos dados ?"),
                                                      TituloPrograma(), plataforma::Icone::Pergunta, true);
}

bool Criticas::temMovimento(const QString& tabela, const QString& coluna, const QString& valor)
{
    const auto& e = estado();
    // A null valor stands for the open bimester; an empty but non-null string is bound as given.
    // One row is enough to answer, hence LIMIT 1.
    auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(tabela, coluna),
                                    {Valor(valor.isNull() ? e.BimReferencia : valor)});
    return !rs.eof();
}

int Criticas::regraOrfao(const RegraOrfao& r)
{
    const auto& e = estado();
    QList<Valor> valores{Valor(e.BimReferencia)};
    // ligacao is an SQL condition over the aliases c and p and is placed inside the subquery,
    // whose parenthesis stays open for now.
    QString sql = QStringLiteral("SELECT c.* FROM %1 c WHERE c.BimReferencia = ? AND NOT EXISTS "
                                 "(SELECT 1 FROM %2 p WHERE %3")
                      .arg(QLatin1String(r.filho), QLatin1String(r.pai), QLatin1String(r.ligacao));
    if (r.mesmoBimestre) {
        // Added before the parenthesis closes, so it narrows the parents and not the children. Its
        // value is appended second, matching the second question mark.
        sql += QStringLiteral(" AND p.BimReferencia = ?");
        valores << Valor(e.BimReferencia);
    }
    sql += u')';
    int n = 0;
    // The query selects c.* only, so the three models can name columns of the child table but none
    // of the parent.
    for (auto rs = e.BancoOrgao.consulta(sql, valores); !rs.eof(); rs.proximo(), ++n)
        adiciona(QString::fromUtf8(r.anexo), preencheModelo(r.item, rs), preencheModelo(r.problema, rs),
                 preencheModelo(r.solucao, rs));
    return n;
}

int Criticas::regraValidacao(const QString& sql, bool (*valida)(const QStringList&), const QString& anexo,
                             const char* item, const QString& solucao)
{
    auto& e = estado();
    int n = 0;
    QStringList valores;
    for (auto rs = e.BancoOrgao.consulta(sql, {Valor(e.BimReferencia)}); !rs.eof(); rs.proximo()) {
        // The list is reused for each record; without clearing it, the next record's values would
        // follow the old ones and the rule would read the old ones again.
        valores.clear();
        for (int i = 0; i < rs.numeroCampos(); ++i) valores << TextoCampo(rs.campo(i).paraQVariant());
        if (valida(valores)) continue;
        ++n;
        // MensagemValidacao is shared state, so it is read straight after the rule refuses and
        // before the next record is judged.
        adiciona(anexo, preencheModelo(item, rs), e.MensagemValidacao, solucao);
    }
    return n;
}

void Criticas::Critica07()
{
    // Anexo 07 is due in some bimesters but the court examines nothing of it.
}

void Criticas::Critica11()
{
    // Likewise Anexo 11.
}
