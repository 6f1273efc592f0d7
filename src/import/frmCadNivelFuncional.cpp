/*
 * Keeps the register of functional levels in tabPessoalNivelFuncional: lists it, and adds, changes
 * or deletes one level at a time. The code box carries the state between actions: a click on the
 * grid fills it, the new button clears it, and saving looks it up to choose between an update and
 * an insert. Saving and deleting both reload the grid afterwards, so it shows what the table
 * holds. Their database errors are caught and shown in a message box, while those of the first
 * load and of a grid click pass to the caller.
 */
#include "frmCadNivelFuncional.h"

#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using plataforma::Icone;
using plataforma::servicos;

namespace {
const QString TituloErro = QStringLiteral("Erro");

QString descricaoDe(const std::exception& ex)
{
    // The pointer form of dynamic_cast gives null for other exception types instead of throwing,
    // so those fall back to what().
    const auto* b = dynamic_cast<const plataforma::db::ErroBanco*>(&ex);
    return b ? b->descricao() : QString::fromUtf8(ex.what());
}

// The code after the largest one, in four digits; "0001" for an empty register.
QString proximoCodigo()
{
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT MAX(Codigo) FROM tabPessoalNivelFuncional"));
    // MAX without grouping returns one row even for an empty table, so the field is read without
    // an end-of-rows test.
    if (rs.campo(0).ehNulo()) return QStringLiteral("0001");
    bool numero = false;
    const int maior = rs.campo(0).paraTexto().trimmed().toInt(&numero);
    // A code with letters in it cannot be counted up; throwing here stops the save before anything
    // is written, and cmdOk_Click shows the text.
    if (!numero)
        throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::ConversaoInvalida,
                                        QStringLiteral("Tipos incompatíveis: o código %1 não é um número.")
                                            .arg(rs.campo(0).paraTexto()));
    // Four is a minimum width: 12 gives "0013", and 9999 gives "10000", with five digits.
    return QStringLiteral("%1").arg(maior + 1, 4, 10, QLatin1Char('0'));
}
}  // namespace

frmCadNivelFuncional::frmCadNivelFuncional(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmCadNivelFuncional", QStringLiteral("Cadastro de Nível Funcional"));
    // The boxes are created before the labels because each label is given its box.
    txtCod = plataforma::ui::criaCaixa(this, "txtCod");
    txtDescricao = plataforma::ui::criaCaixa(this, "txtDescricao");
    Label1 = plataforma::ui::criaRotulo(this, "&Código:", txtCod);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = plataforma::ui::criaRotulo(this, "&Descrição:", txtDescricao);
    Label3->setObjectName(QStringLiteral("Label3"));
    grdNivel = plataforma::ui::criaListaSomenteLeitura(this, "grdNivel", {{"Codigo", 1000}, {"Descricao", 2500}});
    grdNivel->horizontalHeader()->setStretchLastSection(true);
    const auto botoes = plataforma::ui::criaBotoesCadastro(this);
    cmdNovo = botoes.novo;
    cmdOk = botoes.ok;
    cmdExcluir = botoes.exclui;
    cmdFechar = botoes.fecha;
    cmdAjuda = botoes.ajuda;
    auto* campos = new QFormLayout;
    campos->addRow(Label1, txtCod);
    campos->addRow(Label3, txtDescricao);
    plataforma::ui::dispoeCadastro(this, campos, botoes, grdNivel);

    connect(grdNivel, &QTableWidget::cellClicked, this, [this](int linha, int) { grdNivel_Click(linha); });
    // Only the screen is cleared here; the new row and its code are made when the user saves.
    connect(cmdNovo, &QPushButton::clicked, this, [this] {
        LimpaTela();
        txtDescricao->setFocus();
    });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { cmdExcluir_Click(); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { reject(); });
    // The help button of this register has no topic.

    CarregaGrid();
    CentralizaForm(this);
}

void frmCadNivelFuncional::CarregaGrid()
{
    auto rs = estado().BancoOrgao.consulta(
        QStringLiteral("SELECT Codigo, Descricao FROM tabPessoalNivelFuncional ORDER BY Codigo"));
    // The levels below the headings, then the empty row.
    grdNivel->setRowCount(0);
    for (; !rs.eof(); rs.proximo()) {
        // The row count before the insertion is the index of the row about to be added.
        const int linha = grdNivel->rowCount();
        grdNivel->insertRow(linha);
        grdNivel->setItem(linha, 0, new QTableWidgetItem(rs.campo(0).paraTexto()));
        grdNivel->setItem(linha, 1, new QTableWidgetItem(rs.campo(1).paraTexto()));
    }
    // This last row gets no items, which is how grdNivel_Click recognizes it.
    grdNivel->insertRow(grdNivel->rowCount());
}

void frmCadNivelFuncional::LimpaTela()
{
    txtCod->clear();
    txtDescricao->clear();
}

void frmCadNivelFuncional::grdNivel_Click(int linha)
{
    grdNivel->setCurrentCell(linha, 0);
    const QTableWidgetItem* item = grdNivel->item(linha, 0);
    // The empty last row has no item, so a click on it leaves the boxes as they are.
    if (!item) return;
    // The level is read again from the table rather than copied from the grid, so a change made
    // since the last load is seen. If the row is gone, the boxes keep their contents.
    auto rs = estado().BancoOrgao.consulta(
        QStringLiteral("SELECT Codigo, Descricao FROM tabPessoalNivelFuncional WHERE Codigo = ?"), {item->text()});
    if (rs.eof()) return;
    txtCod->setText(rs.campo(0).paraTexto());
    txtDescricao->setText(rs.campo(1).paraTexto());
    txtDescricao->setFocus();
}

void frmCadNivelFuncional::cmdOk_Click()
{
    // A description made only of blanks counts as empty; the check runs before any database
    // access.
    if (txtDescricao->text().trimmed().isEmpty()) {
        servicos().dialogos().mensagem(
            QStringLiteral("Impossível gravar: \rO campo 'Descrição' não pode estar vazio."), TituloErro, Icone::Informacao);
        txtDescricao->setFocus();
        return;
    }
    const auto& b = estado().BancoOrgao;
    try {
        QString codigo = txtCod->text();
        // Only a code already in the table is kept. Any other, typed or blank, is replaced by the
        // next free one: with "0012" as the largest, typing "0050" stores the level as "0013".
        if (b.consulta(QStringLiteral("SELECT 1 FROM tabPessoalNivelFuncional WHERE Codigo = ?"), {codigo}).eof()) {
            codigo = proximoCodigo();
            b.executa(QStringLiteral("INSERT INTO tabPessoalNivelFuncional (Descricao, Codigo) VALUES (?, ?)"),
                      {txtDescricao->text(), codigo});
        } else {
            b.executa(QStringLiteral("UPDATE tabPessoalNivelFuncional SET Descricao = ? WHERE Codigo = ?"),
                      {txtDescricao->text(), codigo});
        }
        servicos().dialogos().mensagem(QStringLiteral("Informações registradas com sucesso."), TituloComExercicio(),
                                       Icone::Informacao);
        // The box takes the code actually stored, so saving again updates this row instead of
        // inserting a second one.
        txtCod->setText(codigo);
        CarregaGrid();
    } catch (const std::exception& ex) {
        servicos().dialogos().mensagem(descricaoDe(ex), TituloErro, Icone::Exclamacao);
    }
}

void frmCadNivelFuncional::cmdExcluir_Click()
{
    const QString codigo = txtCod->text().trimmed();
    // Without a code there is nothing to delete, and no message is shown.
    if (codigo.isEmpty()) return;
    const auto& b = estado().BancoOrgao;
    try {
        // Levels still used by personnel movements are refused before the user is asked to
        // confirm; one such row is enough, hence the LIMIT.
        if (!b.consulta(QStringLiteral("SELECT 1 FROM tabPessoalMovimento WHERE Codigo_tabPessoalNivelFuncional = ? LIMIT 1"),
                        {codigo})
                 .eof()) {
            servicos().dialogos().mensagem(
                QStringLiteral("Existem vínculos de pessoal que utilizam este nível funcional.\rExclusão cancelada."),
                TituloErro, Icone::Critico);
            return;
        }
        if (!servicos().dialogos().pergunta(QStringLiteral("Deseja realmente excluir o registro ") + codigo +
                                                QStringLiteral(" ?"),
                                            QStringLiteral("Excluir"), Icone::Pergunta))
            return;
        b.executa(QStringLiteral("DELETE FROM tabPessoalNivelFuncional WHERE Codigo = ?"), {codigo});
        CarregaGrid();
        // The boxes are cleared because the level they show no longer exists; this also leaves the
        // form ready for a new entry.
        LimpaTela();
        txtDescricao->setFocus();
    } catch (const std::exception& ex) {
        servicos().dialogos().mensagem(descricaoDe(ex), TituloErro, Icone::Exclamacao);
    }
}
