/*
 * Builds column declarations by chained calls and derives from their one list the SELECT, the
 * table binding, the grid's definitions and the sources of the row array. Position ties these
 * together: the column at list index i is grid column i + 1, and the query's fields follow the
 * same order with the registry columns left out. The select list, the check of the fields read and
 * the array's sources all start from camposDaConsulta, so a change there reaches the three at
 * once. Storage modifiers act on the last stored column, so the order of the chained calls
 * matters.
 */
#include "NivelGrade.h"

#include "Conversoes.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <algorithm>
#include <stdexcept>

using Campo = MatrizLinhas::Campo;

namespace {
ColunaNivel feita(const QString& nome, Colunas::Def def, Campo tipo)
{
    ColunaNivel c;
    c.nome = nome;
    c.grade = std::move(def);
    c.tipo = tipo;
    // The 0 is a placeholder: the column does not know its place in the list yet, and camposTabela
    // fills in the real number.
    c.guardada = {CampoTabela(0, nome)};
    return c;
}

[[noreturn]] void erroDoNivel(const QString& nivel, const QString& texto)
{
    throw std::logic_error(QStringLiteral("%1: %2").arg(nivel, texto).toStdString());
}
}  // namespace

ColunaNivel ColunaNivel::id(const QString& nome, NumeracaoChave numeracao)
{
    return feita(nome, Colunas::interna(QString()), Campo::Inteiro).numerada(numeracao);
}

ColunaNivel ColunaNivel::texto(const QString& nome, const QString& titulo, int largura, int tamanho)
{
    return feita(nome, Colunas::texto(titulo, largura, tamanho), Campo::Texto);
}

ColunaNivel ColunaNivel::moeda(const QString& nome, const QString& titulo, int largura)
{
    return feita(nome, Colunas::moeda(titulo, largura).comPadrao(QVariant()), Campo::Moeda);
}

ColunaNivel ColunaNivel::data(const QString& nome, const QString& titulo, int largura)
{
    return feita(nome, Colunas::data(titulo, largura), Campo::Data);
}

ColunaNivel ColunaNivel::lista(const QString& nome, const QString& titulo, int largura,
                               const QList<plataforma::ui::ItemLista>& itens)
{
    return feita(nome, Colunas::lista(titulo, largura, itens), Campo::Texto);
}

ColunaNivel ColunaNivel::interna(const QString& nome, const QString& titulo, int largura)
{
    return feita(nome, Colunas::interna(titulo, largura), Campo::Texto);
}

ColunaNivel& ColunaNivel::zeroNaLinhaNova()
{
    grade.comPadraoZero();
    return *this;
}

ColunaNivel ColunaNivel::bimestre(const QString& titulo, int largura, std::function<plataforma::db::Valor()> fixo)
{
    // The cell is not what gets stored: the value comes from the function, and the insert-only
    // flag keeps a later update from rewriting the row's bimester.
    return interna(QStringLiteral("BimReferencia"), titulo, largura).fixo(std::move(fixo)).soNaInclusao();
}

CampoTabela& ColunaNivel::ultima()
{
    // Calling last() on an empty list is undefined, so a storage modifier chained after
    // naoGuardada() or doRegistro() ends in a logic_error naming the column.
    if (guardada.isEmpty()) erroDoNivel(nome, QStringLiteral("a coluna não é guardada"));
    return guardada.last();
}

ColunaNivel& ColunaNivel::guardadaEm(const QString& coluna)
{
    // After naoGuardada() this gives the column a storage again. Otherwise only the name of the
    // last entry changes and its flags stay: stored in A and B, then guardadaEm("C"), the column
    // is stored in A and C.
    if (guardada.isEmpty())
        guardada = {CampoTabela(0, coluna)};
    else
        guardada.last().nome = coluna;
    return *this;
}

ColunaNivel& ColunaNivel::doRegistro(const QString& consulta, std::function<QList<plataforma::db::Valor>()> valores,
                                     const QStringList& chaves, const QString& ausente)
{
    // The description belongs to the registry, so the column stops being stored; otherwise a save
    // would write the shown text into the level's table.
    guardada.clear();
    // The function is kept, not called: origens calls it each time, so the query's values are
    // those current at that moment.
    registro = DoRegistro{consulta, std::move(valores), chaves, ausente};
    return *this;
}

ColunaNivel& ColunaNivel::tambemEm(const QString& coluna)
{
    // Modifiers chained after this touch the new entry only:
    // soNaInclusao().tambemEm("B").soNaAtualizacao() leaves the first table column to the insert
    // and B to the update.
    guardada.append(CampoTabela(0, coluna));
    return *this;
}

int DeclaracaoNivel::coluna(const QString& n) const
{
    // The first match wins, so of two columns whose names differ only in case the second cannot be
    // reached by name.
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].nome.compare(n, Qt::CaseInsensitive) == 0) return i + 1;
    erroDoNivel(nome, QStringLiteral("coluna desconhecida ") + n);
}

QList<int> DeclaracaoNivel::colunasDo(Campo t) const
{
    QList<int> r;
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].tipo == t) r << i + 1;
    return r;
}

QList<int> DeclaracaoNivel::colunasNumericas() const
{
    QList<int> r;
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].numerica) r << i + 1;
    return r;
}

QList<Campo> DeclaracaoNivel::campos() const
{
    QList<Campo> r;
    for (const auto& c : colunas) r << c.tipo;
    return r;
}

QList<Colunas::Def> DeclaracaoNivel::definicoes() const
{
    QList<Colunas::Def> r;
    for (const auto& c : colunas) r << c.grade;
    return r;
}

QList<CampoTabela> DeclaracaoNivel::camposTabela() const
{
    QList<CampoTabela> r;
    for (int i = 0; i < colunas.size(); ++i) {
        // Each entry is copied, so the declaration keeps its placeholder. A column stored nowhere
        // still takes up a number: with A stored once, B not stored and C stored twice, the
        // entries carry 1, 3 and 3.
        for (CampoTabela t : colunas[i].guardada) {
            t.coluna = i + 1;
            r << std::move(t);
        }
    }
    // The fixed values go last and keep the column number they were declared with, since no grid
    // column stands behind them.
    r += fixos;
    return r;
}

QStringList DeclaracaoNivel::colunasGuardadas() const
{
    // Starts from the columns alone, so the fixed values are not in the result. A table column
    // written by two grid columns is listed once, at its first place.
    QStringList r;
    for (const auto& c : colunas)
        for (const auto& t : c.guardada)
            if (!r.contains(t.nome)) r << t.nome;
    return r;
}

VinculoTabela DeclaracaoNivel::vinculo(const ContextoOrgao& contexto) const
{
    VinculoTabela v = chave.isEmpty() ? VinculoTabela(contexto, tabela, camposTabela())
                                      : VinculoTabela(contexto, tabela, camposTabela(), chave);
    if (mantemApostrofos) v.mantemApostrofos();
    return v;
}

QString DeclaracaoNivel::select() const
{
    return QStringLiteral("SELECT ") + listaSelect() + QStringLiteral(" FROM ") + (origem.isEmpty() ? tabela : origem);
}

QList<DeclaracaoNivel::CampoConsulta> DeclaracaoNivel::camposDaConsulta() const
{
    QList<CampoConsulta> r;
    const QString prefixo = alias.isEmpty() ? QString() : alias + u'.';
    for (const auto& c : colunas) {
        if (c.registro) continue;
        // The expression goes before the storage, so a column can show a joined text and still be
        // saved. With alias m, column X stored as itself reads "m.X", stored as Y "m.Y AS X", and
        // stored nowhere "NULL AS X", which holds its place in the query.
        if (!c.expressao.isEmpty())
            r << CampoConsulta{c.expressao, c.nome};
        else if (c.guardada.isEmpty())
            r << CampoConsulta{QStringLiteral("NULL"), c.nome};
        else if (c.guardada.first().nome.compare(c.nome, Qt::CaseInsensitive) == 0)
            r << CampoConsulta{prefixo + c.nome, c.nome, true};
        else
            r << CampoConsulta{prefixo + c.guardada.first().nome, c.nome};
    }
    // A second pass, so that the extra keys come after all the declared fields and shift none of
    // them.
    for (const auto& c : colunas) {
        if (!c.registro) continue;
        for (int k = 0; k < c.registro->chaves.size(); ++k) {
            const QString& chave = c.registro->chaves[k];
            // The whole SELECT text is compared, alias included: "d.Codigo" finds the field read
            // as d.Codigo, while a bare "Codigo" is added as a new field. Keys added earlier are
            // in the list too, so two registry columns with the same key share one field.
            const bool lido = std::any_of(r.cbegin(), r.cend(),
                                          [&](const CampoConsulta& f) { return f.texto.compare(chave, Qt::CaseInsensitive) == 0; });
            if (!lido) r << CampoConsulta{chave, QStringLiteral("%1_Chave%2").arg(c.nome).arg(k + 1)};
        }
    }
    return r;
}

QString DeclaracaoNivel::listaSelect() const
{
    QStringList lista;
    for (const auto& f : camposDaConsulta()) lista << (f.proprio ? f.texto : f.texto + QStringLiteral(" AS ") + f.nome);
    return lista.join(QStringLiteral(", "));
}

QList<MatrizLinhas::Origem> DeclaracaoNivel::origens() const
{
    QList<MatrizLinhas::Origem> r;
    if (std::none_of(colunas.cbegin(), colunas.cend(), [](const ColunaNivel& c) { return c.registro.has_value(); }))
        return r;
    const auto campos = camposDaConsulta();
    // Same comparison as in camposDaConsulta, which has already added the absent keys, so each
    // registry key is found here.
    const auto indice = [&campos](const QString& texto) {
        for (int i = 0; i < campos.size(); ++i)
            if (campos[i].texto.compare(texto, Qt::CaseInsensitive) == 0) return i;
        return -1;
    };
    // Counts query fields, not grid columns. With A, B from a registry and C, A takes field 0, B
    // its key's fields and C field 1.
    int lido = 0;
    for (const auto& c : colunas) {
        if (!c.registro) {
            r << MatrizLinhas::Origem(lido++);
            continue;
        }
        QList<int> chave;
        for (const QString& k : c.registro->chaves) chave << indice(k);
        // An unset function is replaced by an empty list, because calling it would throw
        // bad_function_call.
        r << MatrizLinhas::Origem(c.registro->consulta, c.registro->valores ? c.registro->valores() : QList<plataforma::db::Valor>{},
                                  chave, c.registro->ausente);
    }
    return r;
}

void DeclaracaoNivel::confere(const QStringList& lidos) const
{
    QStringList nomes;
    for (const auto& f : camposDaConsulta()) nomes << f.nome;
    // Only the common length is compared by name; a difference in size is reported after it, so a
    // misplaced field is named before a missing one.
    const auto n = std::min(lidos.size(), nomes.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (lidos[i].compare(nomes[i], Qt::CaseInsensitive) == 0) continue;
        erroDoNivel(nome, QStringLiteral("o campo %1 da consulta é %2, a coluna declarada é %3")
                              .arg(i + 1)
                              .arg(lidos[i], nomes[i]));
    }
    // Here n is the number of fields read, so nomes[n] is the first declared one without a
    // counterpart.
    if (lidos.size() < nomes.size())
        erroDoNivel(nome, QStringLiteral("falta à consulta o campo %1 (%2)").arg(n + 1).arg(nomes[n]));
    if (lidos.size() > nomes.size())
        erroDoNivel(nome, QStringLiteral("a consulta tem o campo %1 (%2), que não é declarado").arg(n + 1).arg(lidos[n]));
}

std::pair<QString, int> DeclaracaoNivel::faltaObrigatoria(const plataforma::ui::GradeNaoVinculada* grade) const
{
    for (int i = 0; i < colunas.size(); ++i) {
        const auto& c = colunas[i];
        if (c.obrigatoriaDiz.isEmpty()) continue;
        // Spaces alone count as blank. The column goes back with the message so that the caller
        // can tell which cell it is; with nothing missing the pair is "" and 0.
        if (TextoCampo(grade->valor(i + 1)).trimmed().isEmpty()) return {c.obrigatoriaDiz, i + 1};
    }
    return {};
}
