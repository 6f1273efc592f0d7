#pragma once
// A body open on bimester 201204, for the education-fund payroll and its registers, with
// helpers to type a row into a grid as a user does and to read what a grid shows.
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QList>
#include <QPair>
#include <QPushButton>
#include <QString>
#include <QStringList>

// The question before a carry-over replaces the rows a window shows.
inline const char* const PerguntaSubstitui =
    "Todos os atuais Cadastros serão substituidas pelos do Bimestre Anterior.\rDeseja Continuar ?";

class FolhaDeTeste : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201204"), QStringLiteral("PREF"));
    }

    // Types each (column, text) into the grid's new-row line, leaving each cell with Tab (with
    // Shift+Tab from the last column, where Tab would go on to the next row and store this one).
    static void digitaLinhaNova(plataforma::ui::GradeNaoVinculada* grade, const QList<QPair<int, QString>>& celulas)
    {
        digitaNaLinha(grade, -1, celulas);
    }
    static void digitaNaLinha(plataforma::ui::GradeNaoVinculada* grade, int linha, const QList<QPair<int, QString>>& celulas)
    {
        teste::DirigeGrade(grade).digitarLinha(linha, celulas);
    }
    // Picks `item` in the value list of a cell, as F4 opens it.
    static void escolhe(plataforma::ui::GradeNaoVinculada* grade, int linha, int coluna, const QString& item)
    {
        teste::DirigeGrade g(grade);
        g.clicar(linha, coluna);
        g.f4();
        g.escolherNaLista(item);
    }
    // Every row the grid shows, the given columns' texts joined by "|".
    static QStringList mostradas(plataforma::ui::GradeNaoVinculada* grade, const QList<int>& colunas)
    {
        return teste::DirigeGrade(grade).linhasExibidas(colunas);
    }
};
