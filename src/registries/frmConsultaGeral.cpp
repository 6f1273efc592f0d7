/*
 * Shows one code table as a read-only list and hands back the chosen code and description. The
 * caller sets `tabela`, and `bimestre` and `anexo` where they apply, before showing the dialog;
 * aoAbrir then builds the columns and carrega runs the query. Escolhe fills the result fields
 * before accepting, and done resets what must not leak into the next use.
 */
#include "frmConsultaGeral.h"

#include "core/Grades.h"
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

using plataforma::ui::GradeNaoVinculada;

// The table name is written into the statement's text, since a name cannot be bound as a
// parameter; carrega refuses names not listed here. A new code table has to be added to this list
// before the dialog can show it.
const QStringList& frmConsultaGeral::tabelasPermitidas()
{
    static const QStringList t = {
        QStringLiteral("tabAnexo13Modalidade"),       QStringLiteral("tabAnexo13BaseLegal"),
        QStringLiteral("tabAnexo25BaseLegal"),        QStringLiteral("tabAnexo27Cargo"),
        QStringLiteral("tabAnexo27NivelFuncional"),   QStringLiteral("tabAnexo27Lotacao"),
        QStringLiteral("tabAnexo27FormaIngresso"),    QStringLiteral("tabAnexo27FormaAfastamento"),
        QStringLiteral("tabAnexo27TipoCargo"),        QStringLiteral("tabAnexo27GrauInstrucao")};
    return t;
}

frmConsultaGeral::frmConsultaGeral(QWidget* pai) : DialogoAoAbrir(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmConsultaGeral", QStringLiteral("Consulta"));
    setModal(true);
    GridConsulta = plataforma::ui::criaNomeado<GradeNaoVinculada>("GridConsulta", this);
    GridConsulta->setPermiteIncluir(false);
    GridConsulta->setPermiteEditar(false);
    GridConsulta->setPermiteExcluir(false);
    GridConsulta->setOrdenacaoPorCabecalho(true);
    GridConsulta->RowRead = [this](int r, plataforma::ui::BufferLinha& b) { Matriz.leLinha(r, b); };
    GridConsulta->DblClick = [this] { Escolhe(); };
    cmdOk = plataforma::ui::criaBotao(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"));
    cmdFechar = plataforma::ui::criaBotao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    auto* botoes = plataforma::ui::linhaDeBotoes({cmdOk, cmdFechar});
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(GridConsulta, 1);
    geral->addLayout(botoes);
    connect(cmdOk, &QPushButton::clicked, this, &frmConsultaGeral::Escolhe);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(600, 400);
}

void frmConsultaGeral::aoAbrir()
{
    // Empty after closing means that nothing was chosen. `codigo` and `descricao` are not cleared
    // and may still hold an earlier choice.
    selecionado.clear();
    FormataGrids(this);
    try {
        GridConsulta->limparColunas();
        plataforma::ui::Coluna c1;
        c1.titulo = QStringLiteral("Código");
        c1.larguraTwips = 1000;
        c1.edicao = plataforma::ui::TipoEdicao::Nenhuma;
        auto c2 = c1;
        c2.titulo = QStringLiteral("Descrição");
        c2.larguraTwips = 7000;
        GridConsulta->adicionarColuna(c1);
        GridConsulta->adicionarColuna(c2);
        GridConsulta->setItemCount(0);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Formatar o Grid."), ex);
        // Without its columns the grid could not show the rows, so the query is not run.
        return;
    }
    carrega();
}

void frmConsultaGeral::carrega()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Checked inside the try block, so an unknown or empty name ends like a failed query, with
        // an empty list and the error box.
        if (!tabelasPermitidas().contains(tabela))
            throw std::invalid_argument((QStringLiteral("tabela de códigos desconhecida: ") + tabela).toStdString());
        QStringList condicoes;
        QList<plataforma::db::Valor> valores;
        if (!bimestre.isEmpty()) {
            condicoes << QStringLiteral("BimReferencia = ?");
            valores << plataforma::db::Valor(bimestre);
        }
        // The legal bases of tenders and of amendments; code 76 belongs to both. Codes compare as text.
        if (anexo == QLatin1String("13A"))
            condicoes << QStringLiteral("Codigo <= '55' OR Codigo = '76'");
        else if (anexo == QLatin1String("13B"))
            condicoes << QStringLiteral("Codigo >= '56'");
        QString sql = QStringLiteral("SELECT * FROM \"%1\"").arg(tabela);
        // The parentheses matter for "13A", whose condition contains an OR: "(BimReferencia = ?)
        // AND (Codigo <= '55' OR Codigo = '76')". Without them AND would bind first and code 76 of
        // every bimester would be listed. "13B" needs no such addition, because '76' already sorts
        // after '56'.
        if (!condicoes.isEmpty()) sql += QStringLiteral(" WHERE (") + condicoes.join(QStringLiteral(") AND (")) + u')';
        auto rs = estado().BancoOrgao.consulta(sql, valores);
        // The statement selects all fields, so the matrix takes its width from the result. This
        // has to be read before `rs` is moved into carrega.
        Matriz = MatrizLinhas(QList<MatrizLinhas::Campo>(rs.numeroCampos(), MatrizLinhas::Campo::Qualquer));
        Matriz.carrega(std::move(rs));
        GridConsulta->setItemCount(Matriz.linhas());
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& ex) {
        QApplication::restoreOverrideCursor();
        Matriz.limpa();
        GridConsulta->setItemCount(0);
        MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), ex);
    }
}

void frmConsultaGeral::Escolhe()
{
    if (GridConsulta->linha() < 1) return;
    // The values come from the grid's current row, not from Matriz by number, so the choice does
    // not rely on both having the same order after a sort by heading. Code 12 with "Leilão" gives
    // "12-Leilão".
    codigo = GridConsulta->valor(1).toString();
    descricao = GridConsulta->valor(2).toString();
    selecionado = codigo + u'-' + descricao;
    accept();
}

// Accepting and rejecting both pass through here, so the reset happens on either way out. An
// `anexo` left set would filter the next table by the wrong codes, so the caller sets it before
// each showing. The result fields are left for the caller to read.
void frmConsultaGeral::done(int resultado)
{
    anexo.clear();
    // A caller may show the dialog again with another table, under its own caption or "Consulta".
    setWindowTitle(QStringLiteral("Consulta"));
    DialogoAoAbrir::done(resultado);
}
