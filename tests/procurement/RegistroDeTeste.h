#pragma once
// What the tests of the registers with tabs share: a body, amounts written as a user reads them,
// and the grids driven as a user would: cells typed key by key, lists picked, rows clicked.
#include "core/EstadoTrabalho.h"
#include "platform/base/Moeda.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

class RegistroDeTeste : public OrgaoDeTeste {
protected:
    static Moeda reais(const char* texto) { return *Moeda::deTexto(QString::fromUtf8(texto)); }

    // Types each (column, text) into the grid's new-row line and leaves the cell with Tab. A
    // text starting with "=" picks that item of the column's value list; "" erases the cell.
    static void digitaLinhaNova(plataforma::ui::GradeNaoVinculada* grade, const QList<std::pair<int, QString>>& celulas,
                                int linha = -1)
    {
        teste::DirigeGrade g(grade);
        for (const auto& [coluna, texto] : celulas) {
            g.clicar(linha, coluna);
            if (texto.startsWith(u'=')) {
                g.f4();
                g.escolherNaLista(texto.mid(1));
                continue;
            }
            if (texto.isEmpty()) {
                g.f2();
                for (int i = 0; i < 20; ++i) g.tecla(Qt::Key_Backspace);
            } else {
                g.digitar(texto);
            }
            g.tab();
        }
    }

    // Makes row `linha` of the grid current with a click on its column `coluna`.
    static void seleciona(plataforma::ui::GradeNaoVinculada* grade, int linha, int coluna = 2)
    {
        teste::DirigeGrade(grade).clicar(linha, coluna);
    }
};
