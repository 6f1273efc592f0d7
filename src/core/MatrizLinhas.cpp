#include "MatrizLinhas.h"

#include "Conversoes.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BufferLinha.h"

#include <QHash>
#include <limits>
#include <stdexcept>

using plataforma::db::Valor;

namespace {
constexpr qint64 DataNula = std::numeric_limits<qint64>::min();

qint64 diaJuliano(const QDate& d) { return d.isValid() ? d.toJulianDay() : DataNula; }
}  // namespace

MatrizLinhas::MatrizLinhas(std::initializer_list<Campo> campos) : MatrizLinhas(QList<Campo>(campos)) {}

MatrizLinhas::MatrizLinhas(const QList<Campo>& campos)
{
    campos_.resize(size_t(campos.size()));
    for (qsizetype f = 0; f < campos.size(); ++f) campos_[size_t(f)].tipo = campos[f];
}

void MatrizLinhas::limpa()
{
    for (auto& c : campos_) {
        c.textos.clear();
        c.numeros.clear();
        c.outros.clear();
        c.guardados.clear();
    }
    guardada_.clear();
    linhas_ = 0;
}

size_t MatrizLinhas::indice(int linha) const
{
    if (linha < 1 || linha > linhas_)
        throw std::out_of_range("MatrizLinhas: linha " + std::to_string(linha) + " fora de 1.." + std::to_string(linhas_));
    return size_t(linha - 1);
}

void MatrizLinhas::cresce(int n)
{
    for (auto& c : campos_) {
        switch (c.tipo) {
        case Campo::Texto: c.textos.resize(size_t(n)); break;
        case Campo::Qualquer: c.outros.resize(size_t(n)); break;
        case Campo::Data: c.numeros.resize(size_t(n), DataNula); break;
        default: c.numeros.resize(size_t(n), 0); break;
        }
        if (c.chave) c.guardados.resize(size_t(n));
    }
    guardada_.resize(size_t(n), false);
    linhas_ = n;
}

void MatrizLinhas::carrega(plataforma::db::Recordset rs, bool guardadas)
{
    limpa();
    const int n = rs.contaRegistros();
    const int usados = std::min(campos(), rs.numeroCampos());
    for (auto& c : campos_) {
        c.textos.reserve(size_t(n));
        c.numeros.reserve(size_t(n));
    }
    cresce(n);
    // Codes and descriptions repeat from row to row: equal texts share one copy.
    std::vector<QHash<QString, QString>> repetidos(static_cast<size_t>(usados));
    for (size_t i = 0; !rs.eof(); rs.proximo(), ++i) {
        for (int f = 0; f < usados; ++f) {
            auto& c = campos_[size_t(f)];
            const Valor& v = rs.campo(f);
            switch (c.tipo) {
            case Campo::Texto: {
                QString t = v.paraTexto();
                auto& pool = repetidos[size_t(f)];
                const auto it = pool.constFind(t);
                if (it != pool.constEnd())
                    t = *it;
                else
                    pool.insert(t, t);
                c.textos[i] = std::move(t);
                break;
            }
            case Campo::Moeda: c.numeros[i] = v.ehNulo() ? 0 : v.paraMoeda().dezMilesimos(); break;
            case Campo::Inteiro: c.numeros[i] = v.ehNulo() ? 0 : v.paraInteiro(); break;
            case Campo::Data: c.numeros[i] = v.ehNulo() ? DataNula : diaJuliano(v.paraData()); break;
            case Campo::Qualquer: c.outros[i] = v.paraQVariant(); break;
            }
            if (c.chave) c.guardados[i] = guardadas ? texto(int(i) + 1, f) : QString();
        }
        guardada_[i] = guardadas;
    }
}

int MatrizLinhas::acrescentaValores(const QList<QVariant>& valores, bool guardada)
{
    cresce(linhas_ + 1);
    const int i = linhas_ - 1;
    for (int f = 0; f < campos(); ++f) guarda(i, f, valores.value(f));
    if (guardada) marcaGuardada(linhas_);
    return linhas_;
}

void MatrizLinhas::guarda(int i, int campo, const QVariant& valor)
{
    auto& c = campos_[size_t(campo)];
    const size_t k = size_t(i);
    switch (c.tipo) {
    case Campo::Texto: c.textos[k] = TextoCampo(valor); break;
    // A money cell reaches the array only after its row was accepted, so it reads; a cell a
    // rule left unreadable counts 0 here, as a Null does.
    case Campo::Moeda: c.numeros[k] = LeValorCelula(valor).value_or(Moeda()).dezMilesimos(); break;
    case Campo::Inteiro: c.numeros[k] = valor.isNull() ? 0 : valor.toLongLong(); break;
    case Campo::Data: {
        QDate d = valor.toDate();
        if (!d.isValid() && valor.typeId() == QMetaType::QString) d = LeDataDigitada(valor.toString()).value_or(QDate());
        c.numeros[k] = diaJuliano(d);
        break;
    }
    case Campo::Qualquer: c.outros[k] = valor; break;
    }
}

QVariant MatrizLinhas::valor(int linha, int campo) const
{
    const auto& c = campos_.at(size_t(campo));
    const size_t k = indice(linha);
    switch (c.tipo) {
    case Campo::Texto: return c.textos[k];
    case Campo::Moeda: return QVariant::fromValue(Moeda::deDezMilesimos(c.numeros[k]));
    case Campo::Inteiro: return c.numeros[k];
    case Campo::Data: return c.numeros[k] == DataNula ? QVariant() : QVariant(QDate::fromJulianDay(c.numeros[k]));
    case Campo::Qualquer: return c.outros[k];
    }
    return {};
}

QString MatrizLinhas::texto(int linha, int campo) const
{
    const auto& c = campos_.at(size_t(campo));
    return c.tipo == Campo::Texto ? c.textos[indice(linha)] : TextoCampo(valor(linha, campo));
}

Moeda MatrizLinhas::moeda(int linha, int campo) const
{
    const auto& c = campos_.at(size_t(campo));
    if (c.tipo == Campo::Moeda) return Moeda::deDezMilesimos(c.numeros[indice(linha)]);
    return LeValorCelula(valor(linha, campo)).value_or(Moeda());
}

qint64 MatrizLinhas::inteiro(int linha, int campo) const
{
    const auto& c = campos_.at(size_t(campo));
    if (c.tipo == Campo::Inteiro || c.tipo == Campo::Moeda) return c.numeros[indice(linha)];
    return valor(linha, campo).toLongLong();
}

void MatrizLinhas::setValor(int linha, int campo, const QVariant& v) { guarda(int(indice(linha)), campo, v); }

void MatrizLinhas::setMoeda(int linha, int campo, Moeda v)
{
    auto& c = campos_.at(size_t(campo));
    if (c.tipo == Campo::Moeda)
        c.numeros[indice(linha)] = v.dezMilesimos();
    else
        setValor(linha, campo, QVariant::fromValue(v));
}

void MatrizLinhas::leLinha(int linha, plataforma::ui::BufferLinha& b) const
{
    if (linha < 1 || linha > linhas_) return;
    const int n = std::min(b.numeroColunas(), campos());
    for (int f = 0; f < n; ++f) b.setValor(f + 1, valor(linha, f));
}

int MatrizLinhas::acrescenta(const plataforma::ui::BufferLinha& b)
{
    cresce(linhas_ + 1);
    atualiza(linhas_, b);
    return linhas_;
}

void MatrizLinhas::atualiza(int linha, const plataforma::ui::BufferLinha& b)
{
    const int i = int(indice(linha));
    for (int f = 0; f < campos(); ++f) guarda(i, f, b.valor(f + 1));
}

void MatrizLinhas::remove(int linha)
{
    const auto k = std::ptrdiff_t(indice(linha));
    for (auto& c : campos_) {
        if (!c.textos.empty()) c.textos.erase(c.textos.begin() + k);
        if (!c.numeros.empty()) c.numeros.erase(c.numeros.begin() + k);
        if (!c.outros.empty()) c.outros.erase(c.outros.begin() + k);
        if (!c.guardados.empty()) c.guardados.erase(c.guardados.begin() + k);
    }
    guardada_.erase(guardada_.begin() + k);
    --linhas_;
}

void MatrizLinhas::setCamposChave(const QList<int>& campos)
{
    for (int f : campos) {
        auto& c = campos_.at(size_t(f));
        c.chave = true;
        c.guardados.resize(size_t(linhas_));
        for (int r = 1; r <= linhas_; ++r) c.guardados[size_t(r - 1)] = guardada_[size_t(r - 1)] ? texto(r, f) : QString();
    }
}

bool MatrizLinhas::guardada(int linha) const { return guardada_[indice(linha)]; }

void MatrizLinhas::marcaGuardada(int linha)
{
    const size_t k = indice(linha);
    guardada_[k] = true;
    for (int f = 0; f < campos(); ++f)
        if (campos_[size_t(f)].chave) campos_[size_t(f)].guardados[k] = texto(linha, f);
}

QString MatrizLinhas::chaveGuardada(int linha, int campo) const
{
    const auto& c = campos_.at(size_t(campo));
    if (!c.chave) throw std::logic_error("MatrizLinhas: o campo " + std::to_string(campo) + " não é da chave");
    return c.guardados[indice(linha)];
}
