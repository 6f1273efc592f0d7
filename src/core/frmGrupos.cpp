/*
 * Edits the permission groups kept in tabGrupos. Picking a grid row makes escolheLinha read that
 * group again and fill the fields; novo empties them, grava stores them and exclui deletes the
 * group, the last two reloading the grid. A group's permissions are one string of codes such as
 * P01;P05; which is split on loading and rebuilt from the selected items on saving. The controls
 * also hold state that steers saving: txtCod tells an existing group from a new one, and a
 * disabled lstPermissoes marks the total-permission group, which cannot be saved.
 */
#include "frmGrupos.h"

#include "Arquivos.h"
#include "EstadoTrabalho.h"
#include "Janelas.h"
#include "Mensagens.h"
#include "platform/servicos/Servicos.h"

#include "platform/ui/Controles.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using plataforma::servicos;

namespace {
const QString GrupoTotal = QStringLiteral("01");


// Pads to two digits: 3 becomes P03 and 12 becomes P12. Numbers must stay between 0 and 99, since
// 100 would give the four-character P100 and escolheLinha reads codes of exactly three.
QString codigoPermissao(int numero) { return QStringLiteral("P%1").arg(numero, 2, 10, QLatin1Char('0')); }
}  // namespace

frmGrupos::frmGrupos(QWidget* pai) : JanelaCadastro(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmGrupos", QStringLiteral("Grupos"));
    txtCod = plataforma::ui::criaCaixa(this, "txtCod", 2);
    txtCod->setReadOnly(true);
    txtDesc = plataforma::ui::criaCaixa(this, "txtDesc");
    lstPermissoes = plataforma::ui::criaNomeado<QListWidget>("lstPermissoes", this);
    lstPermissoes->setSelectionMode(QAbstractItemView::MultiSelection);
    lstPermissoes->setToolTip(QStringLiteral("Selecione aqui as permissões para o Grupo de Administração."));
    grdGrupos = plataforma::ui::criaListaSomenteLeitura(this, "grdGrupos", {{"Codigo", 1000}, {"Descricao", 2000}});

    auto* campos = new QFormLayout;
    const auto rotulo = [this](const char* texto, QWidget* c) { return plataforma::ui::criaRotulo(this, texto, c); };
    campos->addRow(rotulo("&Código:", txtCod), txtCod);
    campos->addRow(rotulo("&Descrição:", txtDesc), txtDesc);
    campos->addRow(rotulo("&Permissões:", lstPermissoes), lstPermissoes);
    montaCadastro(campos, grdGrupos, 557);

    carregaGrade();
    carregaPermissoes();
    resize(560, 460);
    CentralizaForm(this);
}

void frmGrupos::carregaGrade()
{
    carregaLista(grdGrupos, QStringLiteral("SELECT Codigo, Descricao FROM tabGrupos ORDER BY Codigo"));
}

// Rebuilds the list from nothing, so any selection is lost and the single item shown for group 01
// disappears. Items must therefore be selected after this call, not before.
void frmGrupos::carregaPermissoes()
{
    lstPermissoes->clear();
    try {
        auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT Codigo, descricao FROM tabPermissoes"));
        for (; !rs.eof(); rs.proximo()) {
            auto* it = new QListWidgetItem(rs.campo(1).paraTexto(), lstPermissoes);
            // Keeps just the number: P05 loses its letter and becomes 5, which codigoPermissao
            // turns back into P05 for comparing and saving.
            it->setData(Qt::UserRole, rs.campo(0).paraTexto().mid(1).toInt());
        }
    } catch (const std::exception& ex) {
        avisaFalha(ex);
    }
}

void frmGrupos::escolheLinha(int linha)
{
    const QTableWidgetItem* celula = grdGrupos->item(linha, 0);
    if (!celula) return;
    try {
        auto& banco = estado().BancoOrgao;
        auto rs = banco.consulta(QStringLiteral("SELECT * FROM tabGrupos WHERE Codigo = ?"), {celula->text()});
        if (rs.eof()) return;
        const QString codigo = rs.campo(QStringLiteral("Codigo")).paraTexto();
        const QString descricao = rs.campo(QStringLiteral("Descricao")).paraTexto();
        txtCod->setText(codigo);
        txtDesc->setText(descricao);
        // Group 01 gets one fixed item in place of the real permissions. Its Permissoes column is
        // not read here, and both the description and the list are locked.
        if (codigo == GrupoTotal) {
            txtDesc->setEnabled(false);
            lstPermissoes->clear();
            auto* total = new QListWidgetItem(QStringLiteral("Permissão Total"), lstPermissoes);
            total->setSelected(true);
            lstPermissoes->setEnabled(false);
            return;
        }
        txtDesc->setEnabled(true);
        carregaPermissoes();
        const QString permissoes = rs.campo(QStringLiteral("Permissoes")).paraTexto();
        // Each code takes four characters with its semicolon. For P01;P05; the loop reads P01 at 0
        // and P05 at 4, then stops at 8.
        for (int p = 0; p < permissoes.size(); p += 4) {
            const QString cod = permissoes.mid(p, 3);
            auto existe = banco.consulta(QStringLiteral("SELECT Codigo FROM tabPermissoes WHERE Codigo = ?"), {cod});
            if (existe.eof()) {
                servicos().dialogos().mensagem(QStringLiteral("O Cód. de Permissão ") + cod +
                                                   QStringLiteral(" para o Grupo '") + descricao +
                                                   QStringLiteral("' não foi encontrado."),
                                               QStringLiteral("Erro"), plataforma::Icone::Informacao);
                // A code absent from tabPermissoes ends the loop, so the codes after it stay
                // unselected.
                break;
            }
            // Items are matched by code, not by position, because the query that fills the list
            // sets no order.
            for (int i = 0; i < lstPermissoes->count(); ++i)
                if (codigoPermissao(lstPermissoes->item(i)->data(Qt::UserRole).toInt()) == cod)
                    lstPermissoes->item(i)->setSelected(true);
        }
        // If a query above fails after group 01 was shown, this line is not reached: the list
        // stays disabled and grava keeps refusing to save.
        lstPermissoes->setEnabled(true);
        txtDesc->setFocus();
    } catch (const std::exception& ex) {
        avisaFalha(ex);
    }
}

// Writes nothing to the database: the empty txtCod is what makes the next grava insert a group.
// Both controls are enabled again because group 01 may have locked them.
void frmGrupos::novo()
{
    txtCod->clear();
    txtDesc->clear();
    txtDesc->setEnabled(true);
    carregaPermissoes();
    lstPermissoes->setEnabled(true);
}

void frmGrupos::grava()
{
    if (!lstPermissoes->isEnabled()) return;  // the total-permission group is shown
    auto& dlg = servicos().dialogos();
    if (txtDesc->text().trimmed().isEmpty()) {
        dlg.mensagem(QStringLiteral("Impossível gravar: \rO campo 'Descrição' não pode estar vazio."),
                     QStringLiteral("Erro"), plataforma::Icone::Informacao);
        txtDesc->setFocus();
        return;
    }
    QString permissoes;
    for (int i = 0; i < lstPermissoes->count(); ++i)
        if (lstPermissoes->item(i)->isSelected())
            permissoes += codigoPermissao(lstPermissoes->item(i)->data(Qt::UserRole).toInt()) + u';';
    if (permissoes.isEmpty()) {
        dlg.mensagem(QStringLiteral("Impossível gravar: \rNenhuma permissão foi selecionada para este Grupo."),
                     QStringLiteral("Erro"), plataforma::Icone::Informacao);
        return;
    }
    try {
        auto& banco = estado().BancoOrgao;
        // An empty txtCod finds no row and leads to the insert, as does a code whose row has been
        // deleted meanwhile. The insert takes its code from proximoCodigo, not from the field.
        auto rs = banco.consulta(QStringLiteral("SELECT Codigo FROM tabGrupos WHERE Codigo = ?"), {txtCod->text()});
        if (rs.eof()) {
            banco.executa(QStringLiteral("INSERT INTO tabGrupos (Codigo, Descricao, Permissoes) VALUES (?, ?, ?)"),
                          {proximoCodigo(QStringLiteral("tabGrupos"), 2), txtDesc->text(), permissoes});
        } else {
            banco.executa(QStringLiteral("UPDATE tabGrupos SET Descricao = ?, Permissoes = ? WHERE Codigo = ?"),
                          {txtDesc->text(), permissoes, txtCod->text()});
        }
    } catch (const std::exception& ex) {
        avisaFalha(ex);
        return;
    }
    dlg.mensagem(QStringLiteral("Informações registradas com sucesso."), TituloComExercicio(),
                 plataforma::Icone::Informacao);
    carregaGrade();
}

void frmGrupos::exclui()
{
    const QString codigo = txtCod->text();
    if (codigo.trimmed().isEmpty()) return;
    auto& dlg = servicos().dialogos();
    if (codigo == GrupoTotal) {
        // Without the total-permission group nobody could administer users and groups again.
        dlg.mensagem(QStringLiteral("Impossível excluir: \rO Grupo '01' (Permissão Total) não pode ser excluído."),
                     QStringLiteral("Erro"), plataforma::Icone::Informacao);
        return;
    }
    if (!excluiRegistro(codigo, QStringLiteral("DELETE FROM tabGrupos WHERE Codigo = ?"))) return;
    carregaGrade();
    // Without this the fields would still show the deleted group, and the next grava would insert
    // it again under a code from proximoCodigo.
    novo();
    txtDesc->setFocus();
}
