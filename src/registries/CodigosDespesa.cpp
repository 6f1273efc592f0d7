/*
 * Two picker dialogs that assemble an expense code from combo box choices and leave it in nCod.
 * Showing a picker empties nCod and refills its lists with nothing chosen; Ok checks the lists
 * from top to bottom, joins the leading characters of the chosen items and accepts. In the first
 * picker the economic category also decides what the other three lists offer, while the second has
 * two independent lists. Both share the helpers that create the lists, lay out the window and
 * refuse a missing choice.
 */
#include "CodigosDespesa.h"

#include "core/Arquivos.h"
#include "core/Combos.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using plataforma::ui::criaBotao;

namespace {
QComboBox* criaLista(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMinimumWidth(420);
    return c;
}

// A list with no item chosen is refused with the picker's own alert.
bool exigeEscolha(QComboBox* lista, const char* texto)
{
    // An index of -1 means nothing is chosen, which is why the code that fills the lists resets
    // them to -1 instead of leaving the first item selected.
    if (lista->currentIndex() >= 0) return true;
    plataforma::servicos().dialogos().mensagem(QString::fromUtf8(texto), QStringLiteral("Alerta"),
                                               plataforma::Icone::Critico);
    lista->setFocus();
    return false;
}

// The pickers' frame: their lists, one per labelled row, above "&Ok", "&Fechar" (closes without
// a choice) and "&Ajuda".
void montaSeletor(QDialog* d, std::initializer_list<std::pair<const char*, QComboBox*>> listas, QPushButton*& ok,
                  QPushButton*& fechar, QPushButton*& ajuda)
{
    // The buttons come back through the reference parameters, so the constructors can connect
    // cmdOk and cmdAjuda only after this call.
    ok = criaBotao(d, "cmdOk", "&Ok");
    fechar = criaBotao(d, "cmdFechar", "&Fechar");
    ajuda = criaBotao(d, "cmdAjuda", "&Ajuda");
    auto* form = new QFormLayout;
    for (const auto& [rotulo, lista] : listas) form->addRow(new QLabel(QString::fromUtf8(rotulo), d), lista);
    auto* geral = new QVBoxLayout(d);
    geral->addLayout(form);
    geral->addLayout(plataforma::ui::linhaDeBotoes({ok, fechar, ajuda}));
    // Rejecting writes no code: nCod stays as emptied when the window was shown, so an empty nCod
    // means no choice was confirmed.
    QObject::connect(fechar, &QPushButton::clicked, d, &QDialog::reject);
}
}  // namespace

frmAnexo1D_Codigo::frmAnexo1D_Codigo(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo1D_Codigo", QStringLiteral("Selecionar Código de Despesa"));
    cmbCatEconom = criaLista(this, "cmbCatEconom");
    cmbGrupoDesp = criaLista(this, "cmbGrupoDesp");
    cmbModalAplic = criaLista(this, "cmbModalAplic");
    cmbElemDesp = criaLista(this, "cmbElemDesp");
    cmbGrupoDesp->setToolTip(QStringLiteral("Antes de selecionar o Grupo de Despesa, indique a Categoria Econômica."));
    montaSeletor(this,
                 {{"Categoria Econômica:", cmbCatEconom}, {"Grupo de Despesa:", cmbGrupoDesp},
                  {"Modalidade Aplicação:", cmbModalAplic}, {"Elemento de Despesa:", cmbElemDesp}},
                 cmdOk, cmdFechar, cmdAjuda);
    // This signal also fires when the program changes the index, not just the user; the blocker in
    // showEvent and the negative index test in the slot exist for that.
    connect(cmbCatEconom, &QComboBox::currentIndexChanged, this, &frmAnexo1D_Codigo::categoriaEscolhida);
    connect(cmdOk, &QPushButton::clicked, this, &frmAnexo1D_Codigo::confirma);
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(10001); });
}

void frmAnexo1D_Codigo::showEvent(QShowEvent* e)
{
    // Every opening starts afresh: lists refilled, nothing chosen, no code.
    nCod.clear();
    // Clearing a category list that had a choice emits index -1, which categoriaEscolhida ignores.
    // The three dependent lists then stay empty until a category is picked.
    for (auto* c : {cmbCatEconom, cmbGrupoDesp, cmbModalAplic, cmbElemDesp}) c->clear();
    {
        // Filling selects the first item by itself; that is not the user choosing it.
        const QSignalBlocker bloqueio(cmbCatEconom);
        PreencheComboCodigo(cmbCatEconom, QStringLiteral("SELECT Codigo, Descricao FROM tabDespesaCategoriaEconomica"));
        cmbCatEconom->setCurrentIndex(-1);
    }
    QDialog::showEvent(e);
}

void frmAnexo1D_Codigo::categoriaEscolhida(int indice)
{
    if (indice < 0) return;
    // Choices made under the previous category are dropped, so a confirmed code cannot mix a group
    // of one category with another.
    for (auto* c : {cmbGrupoDesp, cmbElemDesp, cmbModalAplic}) c->clear();
    // Relies on the item text starting with a one-character code: an item beginning with "3"
    // filters the groups by "3".
    const QString categoria = cmbCatEconom->itemText(indice).left(1);
    PreencheComboCodigo(cmbGrupoDesp,
                        QStringLiteral("SELECT Codigo, Descricao FROM tabDespesaGrupoDespesa "
                                       "WHERE Codigo_tabDespesaCategoriaEconomica = ?"),
                        {categoria});
    // The reserves (RPPS and contingency) take modality 99 and element 99 only.
    if (categoria == u"7" || categoria == u"9") {
        PreencheComboCodigo(cmbModalAplic,
                            QStringLiteral("SELECT Codigo, Descricao FROM tabDespesaModalidadeAplicacao WHERE Codigo = '99'"));
        PreencheComboCodigo(cmbElemDesp,
                            QStringLiteral("SELECT Codigo, Descricao FROM tabDespesaElementoDespesa WHERE Codigo = '99'"));
    } else {
        PreencheComboCodigo(cmbModalAplic,
                            QStringLiteral("SELECT Codigo, Descricao FROM tabDespesaModalidadeAplicacao ORDER BY Codigo"));
        // Element 99 is withheld from ordinary categories, whereas the modality list above still
        // offers its 99.
        PreencheComboCodigo(cmbElemDesp, QStringLiteral("SELECT Codigo, Descricao FROM tabDespesaElementoDespesa "
                                                        "WHERE Codigo <> '99' ORDER BY Codigo"));
    }
    // Even a list holding only item 99 is left unchosen, so the user has to pick it before Ok goes
    // through.
    for (auto* c : {cmbGrupoDesp, cmbModalAplic, cmbElemDesp}) c->setCurrentIndex(-1);
}

void frmAnexo1D_Codigo::confirma()
{
    // The first list without a choice gets the alert and the focus, and the window stays open with
    // nCod still empty.
    if (!exigeEscolha(cmbCatEconom, "Por selecione um código no campo Categoria Econômica.")) return;
    if (!exigeEscolha(cmbGrupoDesp, "Por selecione um código no campo Grupo de Despesa.")) return;
    if (!exigeEscolha(cmbModalAplic, "Por selecione um código no campo Modalidade Aplicação.")) return;
    if (!exigeEscolha(cmbElemDesp, "Por selecione um código no campo Elemento de Despesa.")) return;
    // Fixed widths of 1, 1, 2 and 2 characters: items beginning with "3", "1", "90" and "11" give
    // "319011". The item texts must therefore keep their codes in front, at full width.
    nCod = cmbCatEconom->currentText().left(1) + cmbGrupoDesp->currentText().left(1) +
           cmbModalAplic->currentText().left(2) + cmbElemDesp->currentText().left(2);
    accept();
}

frmAnexo02_Codigo::frmAnexo02_Codigo(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo02_Codigo", QStringLiteral("Selecionar código de Despesa por Função"));
    cmbFuncao = criaLista(this, "cmbFuncao");
    cmbSubFuncao = criaLista(this, "cmbSubFuncao");
    montaSeletor(this, {{"Função:", cmbFuncao}, {"Sub-Função:", cmbSubFuncao}}, cmdOk, cmdFechar, cmdAjuda);
    connect(cmdOk, &QPushButton::clicked, this, &frmAnexo02_Codigo::confirma);
    // This picker's help button opens nothing.
}

void frmAnexo02_Codigo::showEvent(QShowEvent* e)
{
    nCod.clear();
    cmbFuncao->clear();
    cmbSubFuncao->clear();
    // Any sub-function may go with any function.
    PreencheComboCodigo(cmbFuncao, QStringLiteral("SELECT Codigo, Descricao FROM tabDespFuncFuncao"));
    PreencheComboCodigo(cmbSubFuncao, QStringLiteral("SELECT Codigo, Descricao FROM tabDespFuncSubFuncao"));
    // No slot listens to these lists, so filling and resetting them needs no signal blocker.
    cmbFuncao->setCurrentIndex(-1);
    cmbSubFuncao->setCurrentIndex(-1);
    QDialog::showEvent(e);
}

void frmAnexo02_Codigo::confirma()
{
    if (!exigeEscolha(cmbFuncao, "Por selecione um código no campo Função.")) return;
    if (!exigeEscolha(cmbSubFuncao, "Por selecione um código no campo Sub-Função.")) return;
    // Two characters of function, then three of sub-function: "12" and "361" give "12361".
    nCod = cmbFuncao->currentText().left(2) + cmbSubFuncao->currentText().left(3);
    accept();
}
