// Statement completeness: a statement due has data for the bimester and, when it is made of
// catalogue lines, holds values only on lines of its catalogue. Anexos 15 and 22B also
// compare the net current revenue they store with Anexo 03's.
#include "CriticasComum.h"

#include "core/PerfilOrgao.h"

#include "platform/db/ErroBanco.h"

using plataforma::db::Valor;

namespace {
using D = Demonstrativo;
// clang-format off
const D Demonstrativos[] = {
    {"03", "tabAnexo03Movimento", "tabAnexo03Campos", "III - Rec. Corrente Líquida", D::Presenca},
    {"04", "tabAnexo04Movimento", "tabAnexo04Campos", "IV - Rec. e Desp. Previdenciárias", D::Presenca},
    {"05", "tabAnexo05Movimento", "tabAnexo05Campos", "V - Resultado Nominal", D::Presenca},
    {"06", "tabAnexo06Movimento", "tabAnexo06Campos", "VI - Resultado Primário", D::Presenca},
    {"08", "tabAnexo08Movimento", "tabAnexo08Campos", "VIII - Despesa de Capital", D::Presenca},
    {"09", "tabAnexo09Movimento", nullptr, "IX - Regime de Previdência", D::Pergunta},
    {"10", "tabAnexo10Movimento", "tabAnexo10Campos", "X - Alienação de Ativos", D::Presenca},
    {"12", "tabAnexo12Movimento", nullptr, "XII - Receita de Impostos", D::Presenca},
    {"15", "tabAnexo15Movimento", nullptr, "XV - Despesa com Pessoal", D::Presenca},
    {"16", "tabAnexo16Movimento", "tabAnexo16Campos", "XVI - Dívida Cons. Líquida", D::Presenca},
    {"17", "tabAnexo17Movimento", "tabAnexo17Campos", "XVII - Garantias", D::Presenca},
    {"18", "tabAnexo18Movimento", "tabAnexo18Campos", "XVIII - Operações de Crédito", D::Presenca},
    {"19", "tabAnexo19Movimento", nullptr, "XIX - Disponibilidade de Caixa", D::Presenca},
    {"20", "tabAnexo20Movimento", nullptr, "XX - Dem.Restos a Pagar", D::Pergunta},
    {"22A", "tabAnexo22aMovimento", nullptr, "XXII - RREO", D::Presenca},
    {"22B", "tabAnexo22bMovimento", "tabAnexo22bCampos", "XXII - Limites", D::Presenca},
    {"24", "tabAnexo24Movimento", nullptr, "XXIV - Desp. Legislativo", D::Presenca},
    {"29", "tabAnexo29Movimento", nullptr, "XXIX - Demonstrativo das Metas Anuais", D::Presenca},
    {"30", "tabAnexo30Movimento", nullptr, "XXX - Avaliação do cumprimento das metas fiscais do exerc. Anterior", D::Presenca},
    {"31", "tabAnexo31Movimento", nullptr, "XXXI - Metas fiscais atuais comparadas com as fixadas nos três exerc. anteriores", D::Presenca},
    {"32", "tabAnexo32Movimento", nullptr, "XXXII - Evolução do patrimônio líquido", D::Presenca},
    {"33", "tabAnexo33Movimento", nullptr, "XXXIII - Origem E Aplicação Dos Recursos Obtidos Com A Alienação De Ativos", D::Presenca},
    {"35", "tabAnexo35Movimento", nullptr, "XXXV - Estimativa E Compensação Da Renúncia De Receita", D::Presenca},
    {"36", "tabAnexo36Movimento", nullptr, "XXXVI - Margem de expansão das despesas obrigatórias de caráter continuado", D::Presenca},
    {"37", "tabAnexo37Movimento", nullptr, "XXXVII - Demonstrativo De Riscos Fiscais e Providências", D::Presenca},
};
// clang-format on

const D& demonstrativoDe(const QString& anexo)
{
    // Returns a reference into the constant table, which lives as long as the program, so callers
    // may hold it and capture it by reference. The comparison is exact: "22A" is found, "22a" is
    // not.
    for (const D& d : Demonstrativos)
        if (anexo == QLatin1String(d.anexo)) return d;
    // The callers look up their statement before entering protege, so this exception would leave
    // the check and end the run instead of showing a box. A code passed in must therefore have its
    // row in Demonstrativos.
    throw std::logic_error("demonstrativo desconhecido");
}

const char* const ProblemaAusente = "Movimento do Anexo não informado.";
const char* const SolucaoAusente = "Digitar informações do Anexo.";
}  // namespace

// Reports each movement row whose Campo is not in the statement's catalogue and returns how many
// there were. It needs d.catalogo to be set, because the query is built from that name. A row with
// a null Campo matches no line and is reported too.
int Criticas::regraCatalogo(const Demonstrativo& d)
{
    const auto& e = estado();
    // Anexo 03 has no bimester column: a line outside the catalogue is wrong in every period.
    const bool porBimestre = QLatin1String(d.anexo) != u"03";
    // The second column tells a catalogue code stored with blanks around it (an earlier
    // import's): importing the file again replaces that row with one the window shows.
    QString sql = QStringLiteral("SELECT m.Campo, EXISTS (SELECT 1 FROM %2 c WHERE c.Campo = trim(m.Campo)) FROM %1 m "
                                 "WHERE NOT EXISTS (SELECT 1 FROM %2 c WHERE c.Campo = m.Campo)")
                      .arg(QLatin1String(d.movimento), QLatin1String(d.catalogo));
    // Stays empty for Anexo 03, whose query then has no question mark; the list and the
    // placeholders have to agree in number.
    QList<Valor> valores;
    if (porBimestre) {
        // The subquery is already closed, so this condition limits the movement rows; the
        // catalogue is the same for every bimester.
        sql += QStringLiteral(" AND m.BimReferencia = ?");
        valores << Valor(e.BimReferencia);
    }
    int n = 0;
    // If the catalogue holds "12", a row stored as " 12 " fails the exact match but passes the
    // trimmed one, so the user is told to import the file again. A row "99" absent from the
    // catalogue fails both and is to be deleted.
    for (auto rs = e.BancoOrgao.consulta(sql, valores); !rs.eof(); rs.proximo(), ++n)
        adiciona(QString::fromUtf8(d.rotulo), QStringLiteral("Campo: ") + textoColuna(rs, QStringLiteral("Campo")),
                 QStringLiteral(" - Foi digitado um movimento para um campo inválido."),
                 rs.campo(1).paraBool() ? QStringLiteral("Importar novamente o arquivo do Anexo ") + QLatin1String(d.anexo) +
                                              QStringLiteral(": o campo gravado com espaços é substituído.")
                                        : QStringLiteral("Excluir o(s) registro(s) com este campo."));
    return n;
}

// The usual check of a statement: lines outside the catalogue first, then absence of data. It
// leaves at the first answer that settles the matter, so the "not entered" row is added only when
// no wrong line was found, no movement exists, and the user was not asked or declined to go on.
void Criticas::demonstrativo(const QString& anexo)
{
    const D& d = demonstrativoDe(anexo);
    // Capturing d by reference holds because it refers to the constant table and protege runs the
    // body before returning.
    protege(textoErroAnexo(anexo), [this, &d] {
        QtdCritica = 0;
        // Statements without a catalogue skip this, and the count stays at zero.
        if (d.catalogo) QtdCritica += regraCatalogo(d);
        // Rows with a wrong Campo are themselves movement of the bimester, so after finding some
        // it would be false to report that nothing was entered.
        if (QtdCritica != 0 || temMovimento(QLatin1String(d.movimento))) return;
        // The kind is tested first, so the question appears only for statements marked Pergunta.
        // "Sim" ends the check with no row; any other answer falls through to the problem row
        // below, which refuses the submission.
        if (d.ausencia == D::Pergunta && prossegueSemMovimento(QLatin1String(d.anexo))) return;
        if (QLatin1String(d.anexo) == u"20")
            adiciona(QString::fromUtf8(d.rotulo), {}, QStringLiteral("Movimento do Anexo 20 não informado."),
                     QStringLiteral("Digitar informações do Anexo XX"));
        else
            adiciona(QString::fromUtf8(d.rotulo), {}, QString::fromUtf8(ProblemaAusente),
                     QString::fromUtf8(SolucaoAusente));
    });
}

// Does not go through demonstrativo because its movement is kept by month: presence is looked up
// in AnoMes with the value MesAno derives from the open bimester.
void Criticas::Critica03()
{
    const D& d = demonstrativoDe(QStringLiteral("03"));
    protege(textoErroAnexo(QStringLiteral("03")), [this, &d] {
        auto& e = estado();
        // Line 222 left the statement; a value still recorded on it must be deleted.
        e.BancoOrgao.executa(QStringLiteral("DELETE FROM tabAnexo03Campos WHERE Campo = '222'"));
        // Has to come after the DELETE. Once 222 is out of the catalogue, a movement still
        // recorded on it finds no line and is listed; run the other way round, it would pass this
        // time. The assignment also replaces any count left by an earlier check.
        QtdCritica = regraCatalogo(d);
        // The month named by the bimester's number always lies within the statement's twelve.
        if (QtdCritica == 0 && !temMovimento(QStringLiteral("tabAnexo03Movimento"), QStringLiteral("AnoMes"),
                                             MesAno(e.BimReferencia)))
            adiciona(QString::fromUtf8(d.rotulo), {}, QString::fromUtf8(ProblemaAusente),
                     QString::fromUtf8(SolucaoAusente));
    });
}

// This and the one-line checks below differ only in the code they pass, and their tables, label
// and treatment of missing data come from the row of Demonstrativos with that code.
void Criticas::Critica04() { demonstrativo(QStringLiteral("04")); }
void Criticas::Critica05() { demonstrativo(QStringLiteral("05")); }
void Criticas::Critica06() { demonstrativo(QStringLiteral("06")); }
void Criticas::Critica08() { demonstrativo(QStringLiteral("08")); }
// Marked Pergunta in the table, as Anexo 20 is, so a bimester without data may be accepted by the
// user.
void Criticas::Critica09() { demonstrativo(QStringLiteral("09")); }
void Criticas::Critica10() { demonstrativo(QStringLiteral("10")); }
void Criticas::Critica12() { demonstrativo(QStringLiteral("12")); }
void Criticas::Critica16() { demonstrativo(QStringLiteral("16")); }
void Criticas::Critica17() { demonstrativo(QStringLiteral("17")); }
void Criticas::Critica18() { demonstrativo(QStringLiteral("18")); }
void Criticas::Critica19() { demonstrativo(QStringLiteral("19")); }
void Criticas::Critica20() { demonstrativo(QStringLiteral("20")); }
// The capital A must be kept to match the table; the code also appears as it is in the error text,
// "Erro ao Criticar Anexo 22A".
void Criticas::Critica22a() { demonstrativo(QStringLiteral("22A")); }
void Criticas::Critica24() { demonstrativo(QStringLiteral("24")); }
void Criticas::Critica29() { demonstrativo(QStringLiteral("29")); }
void Criticas::Critica30() { demonstrativo(QStringLiteral("30")); }
void Criticas::Critica31() { demonstrativo(QStringLiteral("31")); }
void Criticas::Critica32() { demonstrativo(QStringLiteral("32")); }
void Criticas::Critica33() { demonstrativo(QStringLiteral("33")); }
void Criticas::Critica35() { demonstrativo(QStringLiteral("35")); }
void Criticas::Critica36() { demonstrativo(QStringLiteral("36")); }
void Criticas::Critica37() { demonstrativo(QStringLiteral("37")); }

// Loads RclCritica, the member that comparaRcl compares against, so it must run before comparaRcl
// in the same check; otherwise the figure of an earlier check, or the initial one, would be used.
void Criticas::leRcl()
{
    const auto& e = estado();
    auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT Valor FROM tabAnexo03Movimento WHERE AnoMes = ? AND Campo = '3'"),
                                    {Valor(QStringLiteral("TOT") + e.BimReferencia.right(2))});
    if (rs.eof()) {
        // Set explicitly so that a figure read by an earlier check does not survive. A non-zero
        // value stored in the other annex is then reported as different from zero.
        RclCritica = Moeda();
        return;
    }
    // A total row that holds nothing cannot be compared with: the check stops on it.
    if (rs.campo(0).ehNulo())
        throw plataforma::db::ErroBanco(94, QStringLiteral("Uso inválido de Nulo"), QStringLiteral("Tuvo"));
    RclCritica = rs.campo(0).paraMoeda();
}

// Compares one stored figure with RclCritica and returns 0 or 1, which the caller adds to
// QtdCritica. coluna and tabela become part of the SQL text; campo is the line number and is
// bound.
int Criticas::comparaRcl(const QString& rotulo, const QString& tabela, qint64 campo, const QString& coluna,
                         const QString& solucao)
{
    const auto& e = estado();
    auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ? AND Campo = ?").arg(coluna, tabela),
                                    {Valor(e.BimReferencia), Valor(campo)});
    // With no such line, or no value on it, there is nothing to compare and no row is added; a
    // statement with no rows at all is caught by the caller's temMovimento test.
    if (rs.eof() || rs.campo(0).ehNulo()) return 0;
    const Moeda gravado = rs.campo(0).paraMoeda();
    // The match is exact, with no tolerance for rounding.
    if (gravado == RclCritica) return 0;
    adiciona(rotulo, {},
             QStringLiteral("Valor da RCL gravada (") + gravado.formatado(2) +
                 QStringLiteral(") não confere com o Anexo 3 (") + RclCritica.formatado(2) + QStringLiteral("). "),
             solucao);
    return 1;
}

// Compares the net current revenue first and looks for missing movement only when that found no
// difference. This statement has no catalogue in the table, so lines are not tested against one.
void Criticas::Critica15()
{
    const D& d = demonstrativoDe(QStringLiteral("15"));
    protege(textoErroAnexo(QStringLiteral("15")), [this, &d] {
        const auto& e = estado();
        QtdCritica = 0;
        // Runs even when Anexo 03 is not due, so an empty total row stops this check in that case
        // as well.
        leRcl();
        // Line 14 holds the net current revenue; the 2009 layout of the second bimester had it on 11.
        if (PerfilOrgao::atual().devido(3))
            QtdCritica += comparaRcl(QStringLiteral("XV - Despesa com Pessoal / III - RCL"), QLatin1String(d.movimento),
                                     e.BimReferencia == u"200902" ? 11 : 14, QStringLiteral("Ult12Mes"),
                                     QStringLiteral("Atualizar valor da RCL no Anexo XV."));
        // Reached with a zero count when the figures agree, when the line is missing or empty, or
        // when the comparison was skipped because Anexo 03 is not due.
        if (QtdCritica == 0 && !temMovimento(QLatin1String(d.movimento)))
            adiciona(QString::fromUtf8(d.rotulo), {}, QString::fromUtf8(ProblemaAusente),
                     QString::fromUtf8(SolucaoAusente));
    });
}

void Criticas::Critica22b()
{
    const D& d = demonstrativoDe(QStringLiteral("22B"));
    protege(textoErroAnexo(QStringLiteral("22B")), [this, &d] {
        // Comes before leRcl, so wrong lines are already listed if reading the total throws. Plain
        // assignment starts the count afresh, and the comparison below adds to it.
        QtdCritica = regraCatalogo(d);
        leRcl();
        // Flag 3 is Anexo 03's: when that annex is not due in the bimester, its total is no
        // yardstick and the stored value is left alone.
        if (PerfilOrgao::atual().devido(3))
            QtdCritica += comparaRcl(QStringLiteral("XXII - Limites / III - RCL"), QLatin1String(d.movimento), 1,
                                     QStringLiteral("Valor"), QStringLiteral("Atualizar valor da RCL no Anexo XXII."));
        if (QtdCritica == 0 && !temMovimento(QLatin1String(d.movimento)))
            adiciona(QString::fromUtf8(d.rotulo), {}, QString::fromUtf8(ProblemaAusente),
                     QString::fromUtf8(SolucaoAusente));
    });
}
