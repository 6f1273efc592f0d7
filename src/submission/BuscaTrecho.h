#pragma once
// Answers "does any of these texts contain this piece?" quickly for many pieces, letters
// compared without regard to case (accented ones too) and every character taken literally.
// The tender checks ask it once per commitment or contracted firm of the bimester against
// every tender's process number.
#include <QString>
#include <QStringList>
#include <vector>

class BuscaTrecho {
public:
    explicit BuscaTrecho(const QStringList& textos);
    // An empty piece is contained in any text, so it is found as soon as there is one.
    bool contem(const QString& trecho) const;

private:
    QString texto_;                 // the folded texts, each followed by a separator
    std::vector<qsizetype> fim_;    // per position, where its text ends
    std::vector<qsizetype> sufixos_;  // positions, ordered by what follows them up to their text's end
    bool algum_ = false;
};
