/*
 * Turns a DefinicaoBusca into a working search window and, through BuscaAoDigitar, lets a key
 * typed on another grid start a search. Opening leads to aoAbrir, which builds the columns and
 * runs the first query; the buttons and Enter lead to Consultar, which builds a statement from the
 * scope and the filled boxes. Both paths end in PreencheGrid. The rows live in MatrizResultado and
 * the grid draws them through RowRead, so the item count must not exceed what the matrix holds.
 * Escolhe passes the current row to the definition's entrega and closes the dialog if that
 * succeeds.
 */
#include "DialogoBusca.h"

#include "core/Grades.h"
#include "core/Arquivos.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/db/Valor.h"
#include "platform/ui/GradeNaoVinculada.h"

#include "platform/ui/Controles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::ui::GradeNaoVinculada;

namespace {
// The pattern of a "contains" filter. The typed text is searched literally and without regard
// to case, accented letters included ("esperança" finds "NOVA ESPERANÇA"), which the database's
// own LIKE does only for ASCII letters: each letter becomes the class of its two cases and the
// pattern's own wildcards stand inside a class.
QString padraoContem(const QString& texto)
{
    // With "Sã*1" typed the result is "*[sS][ãÃ][*]1*": the letters get a class of both cases, the
    // typed asterisk a class of its own, and the digit stands bare because its two cases are the
    // same character.
    QString p = QStringLiteral("*");
    for (const QChar c : texto) {
        const QChar minuscula = c.toLower();
        const QChar maiuscula = c.toUpper();
        if (minuscula != maiuscula)
            p += u'[' + QString(minuscula) + maiuscula + u']';
        else if (c == u'*' || c == u'?' || c == u'[')
            p += u'[' + QString(c) + u']';
        else
            p += c;
    }
    return p + u'*';
}

// Enter in a filter box runs the search.
class EnterBusca : public QObject {
public:
    EnterBusca(DialogoBusca* d) : QObject(d), d_(d) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                // The key stops here: passed on, Enter would reach the dialog and could press its
                // default button as well.
                d_->Consultar();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    DialogoBusca* d_;
};

// A box given a typed text keeps its caret after it when the dialog's showing hands it the focus
// (which would select the whole text, and the next key typed would replace it). Once.
class CaretNoFim : public QObject {
public:
    explicit CaretNoFim(QLineEdit* caixa) : QObject(caixa), caixa_(caixa) { caixa->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != caixa_ || e->type() != QEvent::FocusIn) return QObject::eventFilter(o, e);
        // The filter comes off before the event is sent again, or the event would come straight
        // back here without end. The box then does its own focus handling, selection included,
        // before the caret is placed; returning true keeps it from handling the event twice.
        caixa_->removeEventFilter(this);
        QCoreApplication::sendEvent(caixa_, e);
        caixa_->deselect();
        caixa_->end(false);
        // Deferred, because the object is still running its own method.
        deleteLater();
        return true;
    }

private:
    QLineEdit* caixa_;
};

// A printable key typed on one of the columns, while no cell is being edited, opens the search.
class BuscaPorTecla : public QObject {
public:
    BuscaPorTecla(GradeNaoVinculada* g, QList<int> colunas, std::function<void(int, const QString&)> abre)
        : QObject(g), grade_(g), colunas_(std::move(colunas)), abre_(std::move(abre))
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || o != grade_ || grade_->editorAtual()) return QObject::eventFilter(o, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString texto = k->text();
        const int coluna = grade_->coluna();
        // Having text is not enough: Backspace and Escape also carry a character, but not a
        // printable one. Row 0 and columns outside the list leave the key to the grid.
        if (texto.isEmpty() || !texto.at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
            grade_->linha() == 0 || !colunas_.contains(coluna))
            return QObject::eventFilter(o, e);
        abre_(coluna, texto);
        return true;
    }

private:
    GradeNaoVinculada* grade_;
    QList<int> colunas_;
    std::function<void(int, const QString&)> abre_;
};
}  // namespace

void BuscaAoDigitar(GradeNaoVinculada* grade, QList<int> colunas, std::function<void(int coluna, const QString& texto)> abre)
{
    // The filter is a child of the grid and is deleted with it, so whatever `abre` captures has to
    // live as long as the grid.
    grade->installEventFilter(new BuscaPorTecla(grade, std::move(colunas), std::move(abre)));
}

DialogoBusca::DialogoBusca(DefinicaoBusca definicao, QWidget* pai) : DialogoAoAbrir(pai), def_(std::move(definicao))
{
    setObjectName(def_.nome);
    setWindowTitle(def_.titulo);
    setModal(true);

    auto* filtros = new QGridLayout;
    auto* enter = new EnterBusca(this);
    for (int i = 0; i < def_.filtros.size(); ++i) {
        const auto& f = def_.filtros[i];
        auto* caixa = new QLineEdit(this);
        caixa->setObjectName(f.nome);
        caixa->installEventFilter(enter);
        auto* rotulo = new QLabel(f.rotulo, this);
        rotulo->setBuddy(caixa);
        filtros->addWidget(rotulo, i, 0);
        filtros->addWidget(caixa, i, 1);
        caixas.append(caixa);
    }
    auto* dica = new QLabel(QStringLiteral("Para filtrar as informações pressione ENTER ou o botão CONSULTAR"), this);

    cmdConsultar = plataforma::ui::criaBotao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    if (def_.novaConsulta) cmdNovo = plataforma::ui::criaBotao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
    cmdOk = plataforma::ui::criaBotao(this, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    cmdFechar = plataforma::ui::criaBotao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));

    grade = new GradeNaoVinculada(this);
    grade->setObjectName(def_.nomeGrade);
    grade->setPermiteIncluir(false);
    grade->setPermiteEditar(false);
    grade->setPermiteExcluir(false);
    grade->RowRead = [this](int r, plataforma::ui::BufferLinha& b) { MatrizResultado.leLinha(r, b); };
    grade->DblClick = [this] { Escolhe(); };

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdConsultar);
    if (cmdNovo) botoes->addWidget(cmdNovo);
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdFechar);
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(filtros);
    geral->addWidget(dica);
    geral->addLayout(botoes);
    geral->addWidget(grade, 1);

    connect(cmdConsultar, &QPushButton::clicked, this, &DialogoBusca::Consultar);
    if (cmdNovo) connect(cmdNovo, &QPushButton::clicked, this, &DialogoBusca::NovaConsulta);
    connect(cmdOk, &QPushButton::clicked, this, &DialogoBusca::Escolhe);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 420);
}

void DialogoBusca::aoAbrir()
{
    // Each showing starts afresh: empty boxes, the initial list.
    for (auto* c : caixas) c->clear();
    const bool digitada = !buscaInicial.isEmpty() && !caixas.isEmpty();
    if (digitada) {
        QLineEdit* caixa = caixas.first();
        caixa->setText(buscaInicial);
        caixa->deselect();
        caixa->end(false);
        // The filter must be in place before setFocus, since the focus event may come at once or
        // only when the window is shown. A box that already has the focus gets no such event, so
        // it needs no filter.
        if (!caixa->hasFocus()) new CaretNoFim(caixa);
        caixa->setFocus(Qt::OtherFocusReason);
    }
    try {
        if (def_.aparenciaPadrao) FormataGrids(this);
        FormataGrid();
        // This flag is shared state, so a confirmation left by an earlier opening is cleared
        // before the user chooses again.
        if (def_.nome == QLatin1String("frmLocalizaOrgaos")) estado().BuscaConfirmada = false;
        // A typed text always takes the search path, even when the definition has an initial list.
        // The initial query receives the same scope values as a search, in the same order, so its
        // placeholders have to match them.
        if (digitada || def_.consultaInicial.isEmpty())
            Consultar();
        else
            PreencheGrid(def_.consultaInicial, def_.valoresEscopo ? def_.valoresEscopo() : QList<QVariant>{});
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
    }
}

void DialogoBusca::FormataGrid()
{
    // This runs at each showing; without the clearing, the columns would be added again after the
    // old ones.
    grade->limparColunas();
    for (const auto& c : def_.colunas) {
        plataforma::ui::Coluna col;
        col.titulo = c.titulo;
        col.larguraTwips = c.larguraTwips;
        col.visivel = c.visivel;
        col.edicao = plataforma::ui::TipoEdicao::Nenhuma;
        grade->adicionarColuna(col);
    }
    grade->setItemCount(0);
}

void DialogoBusca::PreencheGrid(const QString& sql, const QList<QVariant>& valores)
{
    // Override cursors stack, so both the normal and the failing path restore exactly once, and
    // the failing one does so before its message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        QList<plataforma::db::Valor> parametros;
        for (const QVariant& v : valores) parametros.append(plataforma::db::Valor(v));
        const auto& banco = def_.bancoCadastro ? estado().BancoCadastro : estado().BancoOrgao;
        // Read into a new array first: a query that fails may leave the previous list shown.
        MatrizLinhas lidas(QList<MatrizLinhas::Campo>(def_.colunas.size(), MatrizLinhas::Campo::Qualquer));
        lidas.carrega(banco, sql, parametros);
        MatrizResultado = std::move(lidas);
        // Going through zero means the grid sees a change even when the new list is as long as the
        // old: 20, 0, 20.
        grade->setItemCount(0);
        grade->setItemCount(MatrizResultado.linhas());
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& ex) {
        QApplication::restoreOverrideCursor();
        // Matrix and count are emptied together here. With mantemListaEmFalha neither is touched,
        // and the old list can still be chosen from.
        if (!def_.mantemListaEmFalha) {
            MatrizResultado.limpa();
            grade->setItemCount(0);
        }
        MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), ex);
    }
}

// Conditions and values grow side by side because the placeholders are positional: the scope comes
// first in both. With scope "a = ?" and "rio" typed in a "contains" box on field b, the statement
// ends in "WHERE (a = ?) AND (b GLOB ?)" and the last value is "*[rR][iI][oO]*". The parentheses
// keep an OR inside one condition from spreading over the others.
void DialogoBusca::Consultar()
{
    QStringList condicoes;
    QList<QVariant> valores;
    if (!def_.escopo.isEmpty()) {
        condicoes << def_.escopo;
        if (def_.valoresEscopo) valores << def_.valoresEscopo();
    }
    for (int i = 0; i < def_.filtros.size(); ++i) {
        const QString texto = caixas[i]->text();
        // A box holding only spaces counts as empty, even where aparaFiltros is false and the
        // spaces of other texts are kept.
        if (texto.trimmed().isEmpty()) continue;
        // Stored texts hold "´" where an apostrophe was typed; the filter looks for that form.
        const QString valor = TrocaApostrofo(def_.aparaFiltros ? texto.trimmed() : texto);
        const auto& f = def_.filtros[i];
        if (f.contem) {
            condicoes << f.campo + QStringLiteral(" GLOB ?");
            valores << padraoContem(valor);
        } else {
            condicoes << f.campo + QStringLiteral(" = ?");
            valores << valor;
        }
    }
    QString sql = def_.consultaBusca;
    if (!condicoes.isEmpty()) sql += QStringLiteral(" WHERE (") + condicoes.join(QStringLiteral(") AND (")) + u')';
    if (!def_.ordem.isEmpty()) sql += QStringLiteral(" ORDER BY ") + def_.ordem;
    if (!def_.mantemListaEmFalha) grade->setItemCount(0);
    PreencheGrid(sql, valores);
}

// This returns to the scope's full list through Consultar; the definition's consultaInicial is not
// run again.
void DialogoBusca::NovaConsulta()
{
    for (auto* c : caixas) c->clear();
    Consultar();
}

void DialogoBusca::Escolhe()
{
    if (grade->linha() < 1) return;
    QList<QVariant> linha;
    // Grid columns count from 1 and the list from 0, so column 1 reaches entrega as linha[0].
    for (int c = 1; c <= grade->numeroColunas(); ++c) linha << grade->valor(c);
    try {
        if (def_.entrega) def_.entrega(*this, linha);
    } catch (const std::exception& ex) {
        // The dialog stays open, so the user can choose again or close.
        MensagemErro(def_.erroEntrega.isEmpty() ? QStringLiteral("Erro na Exibição dos Dados") : def_.erroEntrega, ex);
        return;
    }
    accept();
}
