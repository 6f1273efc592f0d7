#include "BuscaTrecho.h"

#include <algorithm>

namespace {
// Never part of a folded piece the checks search for: a piece holding it is searched text by
// text instead.
constexpr char16_t Separador = u'\0';
}  // namespace

BuscaTrecho::BuscaTrecho(const QStringList& textos) : algum_(!textos.isEmpty())
{
    for (const QString& t : textos) {
        const QString dobrado = t.toCaseFolded();
        const qsizetype inicio = texto_.size();
        texto_ += dobrado;
        texto_ += QChar(Separador);
        for (qsizetype i = inicio; i < texto_.size(); ++i) fim_.push_back(texto_.size() - 1);
        for (qsizetype i = inicio; i < texto_.size() - 1; ++i)
            if (texto_.at(i) != QChar(Separador)) sufixos_.push_back(i);
    }
    // Each suffix is cut at the end of its own text, so a piece never runs from one text into
    // the next one.
    const auto sufixo = [this](qsizetype i) { return QStringView(texto_).sliced(i, fim_[size_t(i)] - i); };
    std::sort(sufixos_.begin(), sufixos_.end(),
              [&](qsizetype a, qsizetype b) { return sufixo(a).compare(sufixo(b), Qt::CaseSensitive) < 0; });
}

bool BuscaTrecho::contem(const QString& trecho) const
{
    const QString t = trecho.toCaseFolded();
    if (t.isEmpty()) return algum_;
    if (t.contains(QChar(Separador))) {
        // Rare enough to search each text in turn.
        for (qsizetype inicio = 0; inicio < texto_.size(); inicio = fim_[size_t(inicio)] + 1)
            if (QStringView(texto_).sliced(inicio, fim_[size_t(inicio)] - inicio).contains(t)) return true;
        return false;
    }
    const auto sufixo = [this](qsizetype i) { return QStringView(texto_).sliced(i, fim_[size_t(i)] - i); };
    // The suffixes that begin with the piece stand together, from the first one not below it.
    const auto it = std::lower_bound(sufixos_.begin(), sufixos_.end(), t, [&](qsizetype i, const QString& chave) {
        return sufixo(i).compare(chave, Qt::CaseSensitive) < 0;
    });
    return it != sufixos_.end() && sufixo(*it).startsWith(t);
}
