#pragma once
// What window tests do with a window, in one place: bring it to the front, type into a box and
// move on, paste into a box or a cell, type a row on a grid's new-row line, and write amounts
// as a user reads them. Fixtures of window tests derive from it (it is an OrgaoDeTeste).
//
//     class Anexo99 : public JanelaDeTeste {};
//     TEST_F(Anexo99, ...) {
//         abreBimestre("P001", "201204");
//         frmAnexo99 f; mostra(f);
//         digitaESai(f.txtValor, "1.234,56", f.cmdFechar);
//         digitaLinhaNova(f.GridAnexo, {{2, "Obra"}, {3, "=Concluída"}, {4, "10,00"}});
//         EXPECT_EQ(linhas("SELECT Valor FROM tabAnexo99Movimento"), QStringList{"1234,56"});
//     }
#include "platform/base/Moeda.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>

class JanelaDeTeste : public OrgaoDeTeste {
protected:
    // "1.234,56" as a user writes it; a text that is no amount fails the test where it is written.
    static Moeda reais(const char* texto)
    {
        const auto m = Moeda::deTexto(QString::fromUtf8(texto));
        if (!m) ADD_FAILURE() << "não é um valor: " << texto;
        return m.value_or(Moeda());
    }

    // The window in front, as a user has it: focus moves and keys reach its controls.
    static void mostra(QWidget& w)
    {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }

    // Enters the box as Tab does (its text selected, so typing replaces it), types the text key
    // by key and leaves the box for `proxima`, as a user moving on would.
    static void digitaESai(QLineEdit* caixa, const QString& texto, QWidget* proxima)
    {
        caixa->setFocus(Qt::TabFocusReason);
        caixa->selectAll();
        digita(caixa, texto);
        proxima->setFocus(Qt::TabFocusReason);
    }

    // A text only pasting can bring into a filtered box, then leaves it for `proxima`.
    static void cola(QLineEdit* caixa, const QString& texto, QWidget* proxima)
    {
        caixa->setFocus(Qt::TabFocusReason);
        caixa->setText(texto);
        proxima->setFocus(Qt::TabFocusReason);
    }

    // Replaces what a cell holds by a pasted text, as a user who erases it with Backspace first.
    static void colaNaCelula(plataforma::ui::GradeNaoVinculada* grade, int linha, int coluna, const QString& texto)
    {
        teste::DirigeGrade g(grade);
        g.clicar(linha, coluna);
        const int n = int(g.textoExibido(linha, coluna).size());
        g.f2();
        for (int i = 0; i < n; ++i) g.tecla(Qt::Key_Backspace);
        g.colar(texto);
    }

    // How a typed row is left after its last cell.
    enum class FimDaLinha {
        Tab,        // with Tab, as every cell: from the last column Tab goes on and stores the row
        Pendente,   // as Tab, but the grid's last shown column with Shift+Tab: the row stays pending
        Grava,      // no key after the last cell: the row is then stored as leaving it does (or the test fails)
    };

    // Types each (column, text) into row `linha` (the new-row line by default) and leaves the
    // cell with Tab. A text starting with "=" picks that item of the column's value list; ""
    // erases the cell.
    static void digitaLinhaNova(plataforma::ui::GradeNaoVinculada* grade, const QList<std::pair<int, QString>>& celulas,
                                int linha = -1, FimDaLinha fim = FimDaLinha::Tab)
    {
        teste::DirigeGrade g(grade);
        int ultima = grade->numeroColunas();
        while (ultima > 1 && !grade->definicaoColuna(ultima).visivel) --ultima;
        for (qsizetype i = 0; i < celulas.size(); ++i) {
            const auto& [coluna, texto] = celulas[i];
            g.clicar(linha, coluna);
            if (texto.startsWith(u'=')) {
                g.f4();
                g.escolherNaLista(texto.mid(1));
                continue;
            }
            if (texto.isEmpty()) {
                g.f2();
                for (int k = 0; k < 20; ++k) g.tecla(Qt::Key_Backspace);
            } else {
                g.digitar(texto);
            }
            if (fim == FimDaLinha::Grava && i == celulas.size() - 1) break;
            if (fim == FimDaLinha::Pendente && coluna == ultima) {
                g.tecla(Qt::Key_Backtab, Qt::ShiftModifier);
            } else {
                g.tab();
            }
        }
        if (fim == FimDaLinha::Grava) {
            ASSERT_TRUE(grade->gravarLinhaPendente());
        }
    }

    // Every row the grid shows, the given columns' texts joined by "|".
    static QStringList mostradas(plataforma::ui::GradeNaoVinculada* grade, const QList<int>& colunas)
    {
        return teste::DirigeGrade(grade).linhasExibidas(colunas);
    }
};
