#pragma once
// The columns and named styles of the program's grids, defined once.
//
// Columns: a factory per kind gives the house settings (money: "standard" format, right
// aligned, 20 characters, empty on the new-row line; dates: dd/mm/yyyy, 10 characters), and a
// few modifiers say the rest. A money column shows 0 on the new-row line only where the form
// asks for it (comPadraoZero): an amount nobody typed is no amount, and the row check can name it.
//
//     DefineColunas(GridReceita, {
//         Colunas::texto("Código", 1200, 15).naoEditavel().comBotao(),
//         Colunas::texto("indice", 1500, 15).oculta(),
//         Colunas::interna("idReceita"),                       // hidden and never typed in
//         Colunas::texto("Descrição", 4000, 100).soExibicao(),   // filled by code: Tab skips it
//         Colunas::moeda("Inicial"),
//         Colunas::lista("Tipo", 1500, {{"1", "1-Orçamentária"}, {"2", "2-Intra-Orçamentária"}}),
//     });
//
// naoEditavel() leaves a column the form may unlock in BeforeCellEdit reachable by the keyboard;
// soExibicao() is for cells no one ever types in (descriptions, totals).
//
// Styles: DefineEstilos(grade, {"Cinza"}) gives a grid the styles its form uses, each with one
// look everywhere. "Cinza" and "BimAnterior" only paint grey; a line that must also refuse
// input is locked by the form's BeforeCellEdit rule or painted with "Bloqueada" (grey and
// read-only). A form defines only the styles it uses: a style it references but never defined
// draws the default look.
#include "platform/ui/ColunaGrade.h"

#include <QString>
#include <initializer_list>

namespace plataforma::ui { class GradeNaoVinculada; }

namespace Colunas {

struct Def : plataforma::ui::Coluna {
    Def& comBotao(bool comBotao = true) { botao = comBotao; return *this; }
    Def& oculta() { visivel = false; return *this; }
    Def& naoEditavel() { edicao = plataforma::ui::TipoEdicao::Nenhuma; return *this; }
    Def& editavel(bool sim) { edicao = sim ? plataforma::ui::TipoEdicao::Texto : plataforma::ui::TipoEdicao::Nenhuma; return *this; }
    Def& soExibicao() { somenteExibicao = true; return naoEditavel(); }
    Def& cinza() { estilo = QStringLiteral("Cinza"); return *this; }
    Def& comEstilo(const QString& nome) { estilo = nome; return *this; }
    Def& largura(int twips) { larguraTwips = twips; return *this; }
    Def& comPadrao(const QVariant& valor) { padrao = valor; return *this; }
    Def& comPadraoZero();
    Def& comTamanho(int caracteres) { tamanhoMaximo = caracteres; return *this; }
};

Def texto(const QString& titulo, int larguraTwips, int tamanhoMaximo = 0);
// A text column no one sees or types in: the row's key, its bimester, its parent's key.
Def interna(const QString& titulo, int larguraTwips = 0, int tamanhoMaximo = 0);
Def moeda(const QString& titulo, int larguraTwips = 1500);
Def data(const QString& titulo, int larguraTwips = 1200);
Def lista(const QString& titulo, int larguraTwips, const QList<plataforma::ui::ItemLista>& itens);

}  // namespace Colunas

// Replaces the grid's columns by these, in order, and sets its row count to 0.
void DefineColunas(plataforma::ui::GradeNaoVinculada* grade, std::initializer_list<Colunas::Def> colunas);
void DefineColunas(plataforma::ui::GradeNaoVinculada* grade, const QList<Colunas::Def>& colunas);

// Gives the grid these house styles: "Cinza", "BimAnterior", "Bloqueada", "Verde", "Amarelo",
// "Preenchido", "EmBranco", "CellLink", "OK", "Error". An unknown name is a mistake of the form
// (std::logic_error).
void DefineEstilos(plataforma::ui::GradeNaoVinculada* grade, std::initializer_list<const char*> nomes);
