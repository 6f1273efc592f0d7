// Editing, commits and deletes of the unbound grid, and the keyboard and mouse that drive them.
#include "platform/ui/DelegadoGrade.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "platform/ui/ModeloGrade.h"
#include "platform/ui/VistaFixaGrade.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace plataforma::ui {

namespace {
bool ehCaractere(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backspace) return true;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return !e->text().isEmpty() && e->text().at(0).isPrint();
}

int codigoDaTecla(const QKeyEvent* e) { return e->key() == Qt::Key_Backspace ? 8 : e->text().at(0).unicode(); }

// The first item after the current one, going round, whose text begins with the letter.
int itemQueComeca(const QComboBox* combo, const QString& letra)
{
    const int n = combo->count();
    for (int k = 1; k <= n; ++k) {
        const int i = (combo->currentIndex() + k) % n;
        if (combo->itemText(i).startsWith(letra, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

// The item a letter typed on a value list goes to. While the letters typed so far in this edit
// still begin an item, they are one search ("casado" picks "Casado(a)", from the current item
// on); a letter that does not continue them starts again from it alone, so the same letter again
// goes on to the next item it begins.
int itemPelaBusca(const QComboBox* combo, QString& busca, const QString& letra)
{
    if (!busca.isEmpty()) {
        const QString nova = busca + letra;
        const int n = combo->count();
        for (int k = 0; k < n; ++k) {
            const int i = (qMax(0, combo->currentIndex()) + k) % n;
            if (combo->itemText(i).startsWith(nova, Qt::CaseInsensitive)) {
                busca = nova;
                return i;
            }
        }
    }
    busca = letra;
    return itemQueComeca(combo, letra);
}

// Ctrl+Tab and Ctrl+Shift+Tab belong to the window: they change the tab a grid sits on.
bool teclaDeAba(const QKeyEvent* e)
{
    return (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && (e->modifiers() & Qt::ControlModifier);
}
}  // namespace

// ---------------------------------------------------------------- cell editing

bool GradeNaoVinculada::linhaEditavel() const
{
    if (!modelo_->coluna(coluna_) || gravando_ || excluindo_) return false;
    if (linha_ == -1) return modelo_->novaLinha;
    return linha_ >= 1 && permiteEditar_;
}

bool GradeNaoVinculada::focoDentro() const
{
    const QWidget* f = QApplication::focusWidget();
    return f && (f == this || isAncestorOf(f));
}

// BeforeCellEdit runs before editability is judged, even on a column that is read-only now:
// forms switch column kinds per line from it, and the switch must be able to reopen a column.
bool GradeNaoVinculada::portaoEdicao()
{
    if (edicao_.ativa || !linhaEditavel()) return false;
    informarMovimento();
    if (!linhaEditavel()) return false;
    const int r = linha_, c = coluna_;
    if (modelo_->colunas.at(c - 1).somenteExibicao) return false;   // filled by code only
    const bool tinhaFoco = focoDentro();
    bool cancelar = false;
    if (!disparar(Evento::BeforeCellEdit, BeforeCellEdit, c, cancelar) || cancelar) return false;
    if (linha_ != r || coluna_ != c || edicao_.ativa || !linhaEditavel()) return false;
    if (tinhaFoco && !focoDentro()) return false;   // the handler sent the focus elsewhere
    return !modelo_->estiloEfetivo(r, c).somenteLeitura;
}

void GradeNaoVinculada::recusarTecla(int c) { emit teclaRecusada(c); }

bool GradeNaoVinculada::iniciarEdicao(Inicio modo, int tecla)
{
    // A typed key the cell turns down is dropped whole and signalled, unless the handler took
    // the user somewhere else (another cell, another control) meanwhile.
    const int r = linha_, c = coluna_;
    const bool podiaEditar = !edicao_.ativa && linhaEditavel();
    const bool tinhaFoco = focoDentro();
    const auto recusa = [&] {
        if (modo == Inicio::Digitando && podiaEditar && linha_ == r && coluna_ == c && !edicao_.ativa &&
            !(tinhaFoco && !focoDentro()))
            recusarTecla(c);
        return false;
    };
    if (!portaoEdicao()) return recusa();
    const TipoEdicao tipo = modelo_->colunas.at(coluna_ - 1).edicao;
    if (tipo != TipoEdicao::Texto && tipo != TipoEdicao::Lista) return recusa();
    if (!abrirEditor()) return false;
    if (auto* combo = qobject_cast<QComboBox*>(edicao_.editor.data())) {
        // A letter typed on a closed list picks the item it begins, as a list box does; the
        // list opens for F4, Alt+Down, a click or a key that is no letter.
        if (modo == Inicio::ListaFechada) {
            buscaNaLista_.clear();
            const int i = itemPelaBusca(combo, buscaNaLista_, QString(QChar(tecla)));
            if (i >= 0) combo->setCurrentIndex(i);
        } else if (combo->isVisible()) {
            combo->showPopup();
        }
        return true;
    }
    auto* le = qobject_cast<QLineEdit*>(edicao_.editor.data());
    if (!le) return false;
    if (modo == Inicio::EmLugar) {
        le->setText(edicao_.textoInicial);
        // A money cell opened in place (a second click, F2) has its amount selected, as a money
        // box has when it gets the focus: what is typed replaces "0,00" instead of joining it.
        if (modelo_->colunas.at(coluna_ - 1).formato == u"standard")
            le->selectAll();
        else
            le->end(false);
        return true;
    }
    // Typing replaces the cell: the editor opens empty and the key goes through KeyPress.
    // A key dropped there abandons the edit, so one refused letter never blanks a cell.
    le->clear();
    if (!disparar(Evento::KeyPress, KeyPress, tecla) || tecla == 0) {
        if (edicao_.ativa && edicao_.editor == le) fecharEditor();
        return false;
    }
    if (edicao_.ativa && edicao_.editor == le) aplicarTecla(tecla);
    return true;
}

bool GradeNaoVinculada::abrirEditor()
{
    QAbstractItemView* vista = vistaDaColuna(coluna_);
    const int p = modelo_->vistaDaLinha(linha_);
    if (p < 0) return false;
    const QModelIndex indice = modelo_->index(p, coluna_ - 1);
    sincronizarVista();
    const QVariant anterior = valor(coluna_);
    abrindoEditor_ = true;
    const bool ok = vista == this ? QAbstractItemView::edit(indice, AllEditTriggers, nullptr)
                                  : vistaFixa_->abrir(indice);
    abrindoEditor_ = false;
    QWidget* editor = ok ? delegadoDe(vista)->ultimoEditor() : nullptr;
    if (!editor) return false;
    const Coluna& col = modelo_->colunas.at(coluna_ - 1);
    edicao_ = Edicao{};
    edicao_.ativa = true;
    edicao_.coluna = coluna_;
    edicao_.tipo = col.edicao;
    edicao_.editor = editor;
    edicao_.vista = vista;
    edicao_.anterior = anterior;
    edicao_.textoInicial = textoParaEdicao(col, anterior);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(indiceNaLista(col, anterior));
        // Picking an item stores its code at once.
        connect(combo, &QComboBox::activated, this, [this, combo](int) {
            if (edicao_.ativa && edicao_.editor == combo) aceitarCelula();
        });
    }
    return true;
}

void GradeNaoVinculada::fecharEditor()
{
    if (!edicao_.ativa) return;
    QPointer<QWidget> editor = edicao_.editor;
    QPointer<QAbstractItemView> vista = edicao_.vista;
    edicao_ = Edicao{};   // from here on the editor's focus changes are not ours
    if (!editor || !vista) return;
    const bool tinhaFoco = editor->hasFocus();
    if (auto* combo = qobject_cast<QComboBox*>(editor.data())) combo->hidePopup();
    if (tinhaFoco) setFocus(Qt::OtherFocusReason);
    if (DelegadoGrade* d = delegadoDe(vista)) d->fechar(editor);
}

QVariant GradeNaoVinculada::valorDoEditor() const
{
    switch (edicao_.tipo) {
    case TipoEdicao::Texto:
        if (auto* le = qobject_cast<QLineEdit*>(edicao_.editor.data())) return le->text();
        break;
    case TipoEdicao::Lista:
        if (auto* combo = qobject_cast<QComboBox*>(edicao_.editor.data()); combo && combo->currentIndex() >= 0)
            return combo->currentData();
        break;
    case TipoEdicao::Marcacao:
        return edicao_.marcacao;
    case TipoEdicao::Nenhuma:
        break;
    }
    return edicao_.anterior;
}

bool GradeNaoVinculada::editorMudou() const
{
    switch (edicao_.tipo) {
    case TipoEdicao::Texto:
        if (auto* le = qobject_cast<QLineEdit*>(edicao_.editor.data())) return le->text() != edicao_.textoInicial;
        return false;
    case TipoEdicao::Lista: {
        auto* combo = qobject_cast<QComboBox*>(edicao_.editor.data());
        if (!combo || combo->currentIndex() < 0) return false;
        return edicao_.anterior.isNull() || combo->currentData().toString() != edicao_.anterior.toString();
    }
    case TipoEdicao::Marcacao:
        return true;
    case TipoEdicao::Nenhuma:
        break;
    }
    return false;
}

void GradeNaoVinculada::escreverNoEditor(const QVariant& v)
{
    const Coluna& col = modelo_->colunas.at(edicao_.coluna - 1);
    if (auto* le = qobject_cast<QLineEdit*>(edicao_.editor.data())) le->setText(textoParaEdicao(col, v));
    else if (auto* combo = qobject_cast<QComboBox*>(edicao_.editor.data())) combo->setCurrentIndex(indiceNaLista(col, v));
    else if (edicao_.tipo == TipoEdicao::Marcacao) edicao_.marcacao = v;
}

void GradeNaoVinculada::aplicarTecla(int tecla)
{
    auto* le = qobject_cast<QLineEdit*>(edicao_.editor.data());
    if (!le || tecla <= 0 || tecla > 0x10FFFF) return;
    const char32_t caractere = char32_t(tecla);
    if (tecla == 8) le->backspace();
    else le->insert(QString::fromUcs4(&caractere, 1));   // insert() keeps the max length
}

// Accepts the open cell: BeforeCellCommit, then the value goes into the row and CellEdited and
// AfterCellCommit follow. False when the cell was refused (the editor then stays open).
bool GradeNaoVinculada::aceitarCelula()
{
    if (!edicao_.ativa) return true;
    if (aceitandoCelula_) return false;
    if (!editorMudou()) {   // an unchanged edit raises nothing
        fecharEditor();
        return true;
    }
    const int c = edicao_.coluna;
    const QVariant anterior = edicao_.anterior;
    const QPointer<QWidget> editor = edicao_.editor;
    const auto* caixa = qobject_cast<QLineEdit*>(editor.data());
    const QString digitado = caixa ? caixa->text() : QString();
    bool cancelar = false;
    aceitandoCelula_ = true;
    const bool ok = disparar(Evento::BeforeCellCommit, BeforeCellCommit, c, anterior, cancelar);
    aceitandoCelula_ = false;
    if (!edicao_.ativa || edicao_.editor != editor) return ok && !cancelar;   // the handler dropped the edit
    if (!ok || cancelar) {
        if (edicao_.tipo == TipoEdicao::Marcacao) {
            edicao_ = Edicao{};   // the tick is not changed
        } else if (editor && isVisible()) {
            // A refusal that put a value back in the cell (an amount over the balance returns to
            // the one before) leaves that value selected: what the user types next replaces it
            // instead of being appended to it.
            if (auto* le = qobject_cast<QLineEdit*>(editor.data()); le && le->text() != digitado) le->selectAll();
            editor->setFocus();
        }
        return false;
    }
    const QVariant novo = valorDoEditor();   // as the handler left it
    if (edicao_.tipo == TipoEdicao::Marcacao) edicao_ = Edicao{};
    else fecharEditor();
    escreverNaLinha(c, novo);
    disparar(Evento::CellEdited, CellEdited, c);
    disparar(Evento::AfterCellCommit, AfterCellCommit);
    return true;
}

void GradeNaoVinculada::alternarMarcacao()
{
    if (!portaoEdicao()) return;
    if (modelo_->colunas.at(coluna_ - 1).edicao != TipoEdicao::Marcacao) return;
    const QVariant anterior = valor(coluna_);
    edicao_ = Edicao{};
    edicao_.ativa = true;
    edicao_.coluna = coluna_;
    edicao_.tipo = TipoEdicao::Marcacao;
    edicao_.anterior = anterior;
    edicao_.marcacao = !anterior.toBool();
    aceitarCelula();
}

void GradeNaoVinculada::clicarBotao()
{
    if (!modelo_->coluna(coluna_)) return;
    if (edicao_.ativa && !aceitarCelula()) return;
    const int c = coluna_;
    disparar(Evento::CellButtonClick, CellButtonClick, c);
}

void GradeNaoVinculada::criarPendente()
{
    const BufferLinha* atual = linhaParaLeitura(linha_);
    BufferLinha p = atual ? *atual : BufferLinha(linha_, modelo_->numeroColunas());
    p.setLinha(linha_);
    p.limparEstilos();
    modelo_->pendente = p;
    modelo_->temPendente = true;
    linhaLembrada_ = 0;
    modelo_->marcadoresMudaram();
}

void GradeNaoVinculada::escreverNaLinha(int c, const QVariant& v)
{
    if (linha_ == 0) return;
    if (!modelo_->temPendente) criarPendente();
    modelo_->pendente.setValor(c, v);
    modelo_->linhaMudou(linha_);
}

void GradeNaoVinculada::setValorComoDigitado(int c, const QVariant& v)
{
    if (!modelo_->coluna(c) || linha_ == 0) return;
    if (edicao_.ativa && edicao_.coluna == c) fecharEditor();
    if (bufferCommit_) bufferCommit_->setValor(c, v);
    else escreverNaLinha(c, v);
    disparar(Evento::CellEdited, CellEdited, c);
    disparar(Evento::AfterCellCommit, AfterCellCommit);
}

// ---------------------------------------------------------------- row commit

// Writes the pending row: BeforeRowCommit, then RowAdd or RowUpdate, then AfterRowCommit and
// AfterGridChange. The handlers see the row being stored as the current row; what they write
// with setValor reaches the buffer they were given. A refused row stays pending, as typed.
bool GradeNaoVinculada::novaLinhaSemNada() const
{
    if (!modelo_->temPendente || modelo_->pendente.linha() != -1) return false;
    const BufferLinha limpa = modelo_->novaLinhaLimpa();
    for (int c = 1; c <= modelo_->numeroColunas(); ++c) {
        const Coluna& col = modelo_->colunas.at(c - 1);
        if (col.somenteExibicao) continue;
        const QVariant v = modelo_->pendente.valor(c), padrao = limpa.valor(c);
        const bool igual = col.edicao == TipoEdicao::Marcacao ? v.toBool() == padrao.toBool()
                                                                : textoExibido(col, v) == textoExibido(col, padrao);
        if (!igual) return false;
    }
    return true;
}

bool GradeNaoVinculada::gravarLinha()
{
    if (!modelo_->temPendente) return true;
    if (novaLinhaSemNada()) {
        cancelarLinhaPendente();
        return true;
    }
    if (gravando_) {
        qWarning("Grade %s: gravação da linha já em curso", qPrintable(objectName()));
        return false;
    }
    gravando_ = true;
    commitCancelado_ = false;
    const int r = modelo_->pendente.linha();
    BufferLinha b = modelo_->pendente;
    bufferCommit_ = &b;
    auto falhou = [&] {
        // Keep what the handlers wrote, unless the row was abandoned or reloaded meanwhile.
        if (!commitCancelado_ && modelo_->temPendente && modelo_->pendente.linha() == r) {
            modelo_->pendente = b;
            modelo_->linhaMudou(r);
        }
        bufferCommit_ = nullptr;
        gravando_ = false;
        commitCancelado_ = false;
        return false;
    };

    bool cancelar = false;
    if (!disparar(Evento::BeforeRowCommit, BeforeRowCommit, cancelar) || cancelar || commitCancelado_)
        return falhou();

    const quint64 geracao = geracaoContagem_;
    if (r == -1) {
        const int n = modelo_->itemCount;
        if (!disparar(Evento::RowAdd, RowAdd, b, cancelar) || cancelar || commitCancelado_) return falhou();
        modelo_->temPendente = false;
        modelo_->pendente = BufferLinha();
        // A handler that set ItemCount itself has reloaded; otherwise the row is one more.
        if (geracao == geracaoContagem_) modelo_->inserirAoFinal();
        modelo_->linhaMudou(-1);
        bufferCommit_ = nullptr;
        if (n + 1 <= modelo_->itemCount) lerLinha(n + 1, true);
    } else {
        const int linhaCommit = r;
        if (!disparar(Evento::RowUpdate, RowUpdate, linhaCommit, b, cancelar) || cancelar || commitCancelado_)
            return falhou();
        modelo_->temPendente = false;
        modelo_->pendente = BufferLinha();
        bufferCommit_ = nullptr;
        if (r <= modelo_->itemCount) lerLinha(r, true);
    }
    bufferCommit_ = nullptr;
    gravando_ = false;
    modelo_->marcadoresMudaram();
    disparar(Evento::AfterRowCommit, AfterRowCommit);
    disparar(Evento::AfterGridChange, AfterGridChange);
    return true;
}

bool GradeNaoVinculada::gravarLinhaPendente()
{
    if (recusado("gravarLinhaPendente",
                 {Evento::BeforeRowCommit, Evento::RowAdd, Evento::RowUpdate, Evento::RowDelete,
                  Evento::BeforeRowDelete, Evento::RowRead, Evento::RowPaint}))
        return false;
    if (gravando_ || excluindo_) return false;
    edicaoAdiada_.stop();
    if (edicao_.ativa && !aceitarCelula()) return false;
    if (!modelo_->temPendente) return true;
    return gravarLinha();
}

void GradeNaoVinculada::cancelarLinhaPendente()
{
    edicaoAdiada_.stop();
    if (edicao_.ativa) fecharEditor();
    if (gravando_) commitCancelado_ = true;   // inside BeforeRowCommit: the commit is off
    if (!modelo_->temPendente) return;
    const int r = modelo_->pendente.linha();
    modelo_->temPendente = false;
    modelo_->pendente = BufferLinha();
    if (r >= 1) lerLinha(r, true);
    modelo_->linhaMudou(r);
    modelo_->marcadoresMudaram();
    disparar(Evento::PendingRowCancel, PendingRowCancel, r);
}

// ---------------------------------------------------------------- delete

// Each selected row (or the current one) in ascending order is made current, asked with
// BeforeRowDelete and removed with RowDelete; a refusal keeps that row and goes on.
int GradeNaoVinculada::excluirSelecionadas()
{
    if (dentroDeAlgum()) {
        qWarning("Grade %s: excluirSelecionadas recusado dentro de um evento da grade", qPrintable(objectName()));
        return 0;
    }
    if (!permiteExcluir_ || excluindo_ || gravando_) return 0;
    QList<int> linhas = linhasSelecionadas();
    if (linhas.isEmpty() && linha_ >= 1) linhas.append(linha_);
    if (linhas.isEmpty()) return 0;

    edicaoAdiada_.stop();
    if (edicao_.ativa) fecharEditor();
    if (modelo_->temPendente && modelo_->pendente.linha() >= 1) cancelarLinhaPendente();

    const int linhaAntes = linha_;
    excluindo_ = true;
    int removidas = 0;
    for (const int original : std::as_const(linhas)) {
        const int r = original - removidas;
        if (r < 1 || r > modelo_->itemCount) continue;
        linha_ = r;   // current for the handlers, without CellMove
        modelo_->linhaAtual = r;
        sincronizarVista();
        bool cancelar = false;
        if (!disparar(Evento::BeforeRowDelete, BeforeRowDelete, cancelar) || cancelar) continue;
        const quint64 geracao = geracaoContagem_;
        if (!disparar(Evento::RowDelete, RowDelete, r, cancelar) || cancelar) continue;
        if (geracao == geracaoContagem_) modelo_->removerLinha(r);
        ++removidas;
    }
    excluindo_ = false;

    if (removidas > 0) disparar(Evento::AfterGridChange, AfterGridChange);
    // Back to where the command started, clamped to what is left.
    int alvo = linhaAntes;
    if (alvo >= 1) {
        alvo = qMin(alvo, modelo_->itemCount);
        if (alvo < 1) alvo = modelo_->novaLinha ? -1 : 0;
    }
    linha_ = alvo;
    ++versaoPosicao_;
    modelo_->linhaAtual = alvo;
    sincronizarVista();
    selecionarLinha(linha_, {});
    informarMovimento();
    return removidas;
}

// ---------------------------------------------------------------- keyboard

void GradeNaoVinculada::keyPressEvent(QKeyEvent* e)
{
    if (teclaDeAba(e)) {
        e->ignore();
        return;
    }
    if (edicao_.ativa && edicao_.editor) {
        // A key the editor left over, or one sent to the grid itself while a cell is open.
        if (!teclaNoEditor(edicao_.editor, e)) e->ignore();
        return;
    }
    const Qt::KeyboardModifiers mods = e->modifiers();
    const Coluna* col = modelo_->coluna(coluna_);
    const TipoEdicao tipo = col ? col->edicao : TipoEdicao::Nenhuma;
    switch (e->key()) {
    case Qt::Key_Tab:
        navegar(Direcao::Frente);
        break;
    case Qt::Key_Backtab:
        navegar(Direcao::Tras);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:   // Enter moves like Tab
        navegar((mods & Qt::ShiftModifier) ? Direcao::Tras : Direcao::Frente);
        break;
    case Qt::Key_Escape:
        if (!modelo_->temPendente) {
            e->ignore();   // nothing to abandon: a dialog may close on it
            return;
        }
        cancelarLinhaPendente();
        break;
    case Qt::Key_Up:
        moverLinha(-1);
        break;
    case Qt::Key_Down:
        if ((mods & Qt::AltModifier) && tipo == TipoEdicao::Lista) iniciarEdicao(Inicio::EmLugar);
        else moverLinha(1);
        break;
    case Qt::Key_PageUp:
        moverLinha(-linhasPorPagina());
        break;
    case Qt::Key_PageDown:
        moverLinha(linhasPorPagina());
        break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int c = proximaNavegavel(coluna_, e->key() == Qt::Key_Left ? -1 : 1);
        if (c != 0) moverPara(linha_, c, Origem::Usuario);
        break;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool inicio = e->key() == Qt::Key_Home;
        if (mods & Qt::ControlModifier) {
            const int n = modelo_->itemCount;
            const int r = n >= 1 ? (inicio ? 1 : n) : -1;
            if (r != 0 && (r != -1 || modelo_->novaLinha)) moverPara(r, coluna_, Origem::Usuario);
        } else {
            if (moverPara(linha_, inicio ? primeiraNavegavel() : ultimaNavegavel(), Origem::Usuario) && inicio)
                mostrarInicioDaLinha();
        }
        break;
    }
    case Qt::Key_Delete:
        if (permiteExcluir_) excluirSelecionadas();
        break;
    case Qt::Key_F2:
        iniciarEdicao(Inicio::EmLugar);
        break;
    case Qt::Key_F4:   // presses the cell button, or opens the value list
        if (col && col->botao) clicarBotao();
        else if (tipo == TipoEdicao::Lista) iniciarEdicao(Inicio::EmLugar);
        break;
    default:
        if (tipo == TipoEdicao::Marcacao && e->key() == Qt::Key_Space && !(mods & Qt::ControlModifier)) {
            alternarMarcacao();
        } else if (ehCaractere(e)) {
            if (tipo == TipoEdicao::Lista) iniciarEdicao(Inicio::ListaFechada, codigoDaTecla(e));
            else iniciarEdicao(Inicio::Digitando, codigoDaTecla(e));
        } else {
            e->ignore();
            return;
        }
    }
    e->accept();
}

// What an input method composes reaches the focused widget as a commit string, not as keys:
// on a cell not being edited it starts the edit as its first key would (a word that begins with
// "Á" keeps its first letter), and each character goes through KeyPress like a typed one.
void GradeNaoVinculada::inputMethodEvent(QInputMethodEvent* e)
{
    e->accept();
    digitarComposto(e->commitString());
}

bool GradeNaoVinculada::composicaoNoEditor(QWidget* editor, QInputMethodEvent* e)
{
    // A composition still being shown in the editor (its preedit) is the editor's own.
    if (!edicao_.ativa || editor != edicao_.editor || e->commitString().isEmpty() || !e->preeditString().isEmpty())
        return false;
    if (!qobject_cast<QLineEdit*>(editor)) return false;
    e->accept();
    digitarComposto(e->commitString());
    return true;
}

void GradeNaoVinculada::digitarComposto(const QString& texto)
{
    for (const char32_t caractere : texto.toUcs4()) {
        int tecla = int(caractere);
        if (!edicao_.ativa) {
            const Coluna* col = modelo_->coluna(coluna_);
            const TipoEdicao tipo = col ? col->edicao : TipoEdicao::Nenhuma;
            if (tipo == TipoEdicao::Lista) {
                iniciarEdicao(Inicio::ListaFechada, tecla);
                return;
            }
            if (tipo == TipoEdicao::Marcacao || !iniciarEdicao(Inicio::Digitando, tecla)) return;
            continue;
        }
        auto* le = qobject_cast<QLineEdit*>(edicao_.editor.data());
        if (!le) return;
        if (!disparar(Evento::KeyPress, KeyPress, tecla) || tecla == 0) continue;
        if (edicao_.ativa && edicao_.editor == le) aplicarTecla(tecla);
    }
}

bool GradeNaoVinculada::focusNextPrevChild(bool proximo)
{
    // Tab moves between cells; KeyPress never sees it.
    if (edicao_.ativa) return QTableView::focusNextPrevChild(proximo);
    navegar(proximo ? Direcao::Frente : Direcao::Tras);
    return true;
}

bool GradeNaoVinculada::teclaNoEditor(QWidget* editor, QKeyEvent* e)
{
    if (!edicao_.ativa || editor != edicao_.editor || teclaDeAba(e)) return false;
    auto* combo = qobject_cast<QComboBox*>(editor);
    switch (e->key()) {
    case Qt::Key_Tab:
        navegar(Direcao::Frente);
        return true;
    case Qt::Key_Backtab:
        navegar(Direcao::Tras);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        navegar((e->modifiers() & Qt::ShiftModifier) ? Direcao::Tras : Direcao::Frente);
        return true;
    case Qt::Key_Escape:   // abandons the cell; a second Esc abandons the row
        fecharEditor();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (combo && (e->modifiers() & Qt::AltModifier)) {
            combo->showPopup();
            return true;
        }
        moverLinha(e->key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moverLinha(e->key() == Qt::Key_PageUp ? -linhasPorPagina() : linhasPorPagina());
        return true;
    case Qt::Key_F4:
        if (definicaoColuna(edicao_.coluna).botao) clicarBotao();
        else if (combo) combo->showPopup();
        return true;
    case Qt::Key_F2:
        return true;
    default:
        break;
    }
    if (e->matches(QKeySequence::Paste)) return false;   // paste skips KeyPress; the length limit refuses what does not fit
    if (combo && ehCaractere(e) && e->key() != Qt::Key_Backspace) {
        // Each letter goes to the next item it begins; the cell takes it when the user moves on.
        if (const int i = itemPelaBusca(combo, buscaNaLista_, e->text().left(1)); i >= 0) combo->setCurrentIndex(i);
        return true;
    }
    if (!qobject_cast<QLineEdit*>(editor) || !ehCaractere(e)) return false;
    int tecla = codigoDaTecla(e);
    if (!disparar(Evento::KeyPress, KeyPress, tecla) || tecla == 0) return true;
    if (edicao_.ativa && edicao_.editor == editor) aplicarTecla(tecla);
    return true;
}

// ---------------------------------------------------------------- focus

void GradeNaoVinculada::editorPerdeuFoco(QWidget* editor, QFocusEvent* e)
{
    if (!edicao_.ativa || editor != edicao_.editor) return;
    // The value list's popup takes the focus while it is open: still editing.
    if (e->reason() == Qt::PopupFocusReason || QApplication::activePopupWidget()) return;
    if (focoDentro()) return;   // still inside the grid
    focoNaGrade_ = false;
    // A modal box raised by a grid event takes the focus too: that must not accept anything.
    if (e->reason() == Qt::ActiveWindowFocusReason || dentroDeAlgum() || aceitandoCelula_ || gravando_) return;
    // The cell is accepted so that a button can read it; the row stays pending.
    aceitarCelula();
}

void GradeNaoVinculada::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    if (edicao_.ativa && edicao_.editor && e->reason() != Qt::PopupFocusReason) edicao_.editor->setFocus();
    if (focoNaGrade_) return;
    focoNaGrade_ = true;
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        disparar(Evento::GotFocus, GotFocus);
}

void GradeNaoVinculada::focusOutEvent(QFocusEvent* e)
{
    QTableView::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason && !focoDentro()) focoNaGrade_ = false;
}

// ---------------------------------------------------------------- mouse

bool GradeNaoVinculada::edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento)
{
    // Qt's own edit triggers are off; editors open only through BeforeCellEdit.
    return abrindoEditor_ && QAbstractItemView::edit(indice, gatilho, evento);
}

void GradeNaoVinculada::mousePressEvent(QMouseEvent* e) { tratarPressao(this, e); }

void GradeNaoVinculada::mouseMoveEvent(QMouseEvent*) {}

void GradeNaoVinculada::mouseReleaseEvent(QMouseEvent*) {}

void GradeNaoVinculada::mouseDoubleClickEvent(QMouseEvent* e) { tratarDuploClique(this, e); }

void GradeNaoVinculada::tratarPressao(QAbstractItemView* vista, QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    const QPoint pos = e->position().toPoint();
    const QModelIndex indice = vista->indexAt(pos);
    if (!indice.isValid()) return;
    const int r = modelo_->linhaDaVista(indice.row());
    const int c = indice.column() + 1;
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const bool eraAtual = r == linha_ && c == coluna_;
    edicaoAdiada_.stop();
    if (eraAtual && definicaoColuna(c).botao
        && DelegadoGrade::retanguloBotao(vista->visualRect(indice)).contains(pos)) {
        clicarBotao();
        return;
    }
    modsSelecao_ = mods;
    const bool ok = moverPara(r, c, Origem::Usuario);
    modsSelecao_ = {};
    if (ok && r == linha_ && c == coluna_) {
        if (eraAtual) selecionarLinha(r, mods);
        if (!mods) {
            // A click on a check box ticks it; a click on the current cell edits it, unless
            // it turns out to be a double-click.
            if (definicaoColuna(c).edicao == TipoEdicao::Marcacao) alternarMarcacao();
            else if (eraAtual && !edicao_.ativa) edicaoAdiada_.start();
        }
    }
    disparar(Evento::Click, Click);
}

void GradeNaoVinculada::tratarDuploClique(QAbstractItemView* vista, QMouseEvent* e)
{
    edicaoAdiada_.stop();
    if (e->button() != Qt::LeftButton) return;
    const QModelIndex indice = vista->indexAt(e->position().toPoint());
    if (!indice.isValid()) return;
    const int r = modelo_->linhaDaVista(indice.row());
    const int c = indice.column() + 1;
    if (r != linha_ || c != coluna_) {
        moverPara(r, c, Origem::Usuario);
        disparar(Evento::Click, Click);
    }
    if (r == linha_) disparar(Evento::DblClick, DblClick);   // no editor opens
}

void GradeNaoVinculada::tratarSeletor(int linhaVista, Qt::KeyboardModifiers mods, bool duplo)
{
    const int r = modelo_->linhaDaVista(linhaVista);
    if (r == 0) return;
    edicaoAdiada_.stop();
    const int c = modelo_->coluna(coluna_) ? coluna_ : primeiraNavegavel();
    if (duplo) {
        if (r != linha_) {
            moverPara(r, c, Origem::Usuario);
            disparar(Evento::Click, Click);
        }
        if (r == linha_) disparar(Evento::DblClick, DblClick);
        return;
    }
    mods &= (Qt::ControlModifier | Qt::ShiftModifier);
    const bool eraAtual = r == linha_;
    modsSelecao_ = mods;
    const bool ok = moverPara(r, c, Origem::Usuario);
    modsSelecao_ = {};
    if (ok && eraAtual) selecionarLinha(r, mods);
    disparar(Evento::Click, Click);
}

void GradeNaoVinculada::tratarCabecalho(int c)
{
    const bool editavel = permiteEditar_ || permiteExcluir_ || modelo_->novaLinha;
    if (ordenacao_ && !editavel) ordenarPor(c);
    disparar(Evento::HeaderClick, HeaderClick, c);
}

bool GradeNaoVinculada::eventFilter(QObject* objeto, QEvent* evento)
{
    const auto tipo = evento->type();
    const bool mouse = tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease
                       || tipo == QEvent::MouseButtonDblClick || tipo == QEvent::MouseMove;
    if (mouse && objeto == verticalHeader()->viewport()) {
        // The row selector: our own selection rules, not the header's.
        auto* me = static_cast<QMouseEvent*>(evento);
        if (me->button() == Qt::LeftButton && tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseMove) {
            const int p = verticalHeader()->logicalIndexAt(me->position().toPoint());
            if (p >= 0) tratarSeletor(p, me->modifiers(), tipo == QEvent::MouseButtonDblClick);
        }
        return true;
    }
    QHeaderView* cabecalho = nullptr;
    if (objeto == horizontalHeader()->viewport()) cabecalho = horizontalHeader();
    else if (vistaFixa_ && objeto == vistaFixa_->horizontalHeader()->viewport()) cabecalho = vistaFixa_->horizontalHeader();
    if (mouse && cabecalho) {
        // The header still resizes columns; a press and release in place is a click.
        auto* me = static_cast<QMouseEvent*>(evento);
        const QPoint pos = me->position().toPoint();
        if (tipo == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            pressaoCabecalho_ = pos;
            larguraCabecalho_ = cabecalho->length();
        } else if (tipo == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton && larguraCabecalho_ >= 0) {
            const bool noLugar = (pos - pressaoCabecalho_).manhattanLength() < QApplication::startDragDistance();
            const bool semMudanca = cabecalho->length() == larguraCabecalho_;
            larguraCabecalho_ = -1;
            const int secao = cabecalho->logicalIndexAt(pos);
            if (noLugar && semMudanca && secao >= 0) tratarCabecalho(secao + 1);
        }
        return false;
    }
    return QTableView::eventFilter(objeto, evento);
}

}  // namespace plataforma::ui
