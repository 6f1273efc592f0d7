#include "NivelGrade.h"

#include "Conversoes.h"
#include "platform/base/Moeda.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <stdexcept>

using Campo = MatrizLinhas::Campo;

namespace {
ColunaNivel feita(const QString& nome, Colunas::Def def, Campo tipo)
{
    ColunaNivel c;
    c.nome = nome;
    c.grade = std::move(def);
    c.tipo = tipo;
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
    grade.comPadrao(QVariant::fromValue(Moeda()));
    return *this;
}

ColunaNivel ColunaNivel::bimestre(const QString& titulo, int largura, std::function<plataforma::db::Valor()> fixo)
{
    return interna(QStringLiteral("BimReferencia"), titulo, largura).fixo(std::move(fixo)).soNaInclusao();
}

CampoTabela& ColunaNivel::ultima()
{
    if (guardada.isEmpty()) erroDoNivel(nome, QStringLiteral("a coluna não é guardada"));
    return guardada.last();
}

ColunaNivel& ColunaNivel::guardadaEm(const QString& coluna)
{
    if (guardada.isEmpty())
        guardada = {CampoTabela(0, coluna)};
    else
        guardada.last().nome = coluna;
    return *this;
}

ColunaNivel& ColunaNivel::tambemEm(const QString& coluna)
{
    guardada.append(CampoTabela(0, coluna));
    return *this;
}

int DeclaracaoNivel::coluna(const QString& n) const
{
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
        for (CampoTabela t : colunas[i].guardada) {
            t.coluna = i + 1;
            r << std::move(t);
        }
    }
    r += fixos;
    return r;
}

QStringList DeclaracaoNivel::colunasGuardadas() const
{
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

QString DeclaracaoNivel::listaSelect() const
{
    QStringList lista;
    const QString prefixo = alias.isEmpty() ? QString() : alias + u'.';
    for (const auto& c : colunas) {
        if (!c.expressao.isEmpty())
            lista << c.expressao + QStringLiteral(" AS ") + c.nome;
        else if (c.guardada.isEmpty())
            lista << QStringLiteral("NULL AS ") + c.nome;
        else if (c.guardada.first().nome.compare(c.nome, Qt::CaseInsensitive) == 0)
            lista << prefixo + c.nome;
        else
            lista << prefixo + c.guardada.first().nome + QStringLiteral(" AS ") + c.nome;
    }
    return lista.join(QStringLiteral(", "));
}

void DeclaracaoNivel::confere(const QStringList& lidos) const
{
    const auto n = std::min(lidos.size(), colunas.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (lidos[i].compare(colunas[i].nome, Qt::CaseInsensitive) == 0) continue;
        erroDoNivel(nome, QStringLiteral("o campo %1 da consulta é %2, a coluna declarada é %3")
                              .arg(i + 1)
                              .arg(lidos[i], colunas[i].nome));
    }
    if (lidos.size() < colunas.size())
        erroDoNivel(nome, QStringLiteral("falta à consulta o campo %1 (%2)").arg(n + 1).arg(colunas[n].nome));
    if (lidos.size() > colunas.size())
        erroDoNivel(nome, QStringLiteral("a consulta tem o campo %1 (%2), que não é declarado").arg(n + 1).arg(lidos[n]));
}

std::pair<QString, int> DeclaracaoNivel::faltaObrigatoria(const plataforma::ui::GradeNaoVinculada* grade) const
{
    for (int i = 0; i < colunas.size(); ++i) {
        const auto& c = colunas[i];
        if (c.obrigatoriaDiz.isEmpty()) continue;
        if (TextoCampo(grade->valor(i + 1)).trimmed().isEmpty()) return {c.obrigatoriaDiz, i + 1};
    }
    return {};
}
