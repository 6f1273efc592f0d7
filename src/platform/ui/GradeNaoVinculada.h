#pragma once
// The unbound grid: one widget for every grid form of the program. The form owns its rows
// (an array counted from 1); the grid asks for a row through RowRead when it needs one and
// reports every edit through the row and cell events below. Editable grids end in a
// new-row line, whose row number is -1. A new-row line that shows nothing but what a clean one
// shows (its display-only cells aside, which code fills) holds nothing of the user's: leaving it
// or "&Gravar" drops it without raising any row event, so a refusal that emptied what the user
// placed there never keeps the user in it.
//
// Cancellable events take `bool& cancelar`, set to false before the call. For RowAdd,
// RowUpdate and RowDelete it means "not stored": the row stays pending (or is kept). A
// handler that throws is logged and counts as a cancel; nothing reaches Qt's event loop.
//
// Read-only lines: give the line (or cell) a style whose `somenteLeitura` is set, usually from
// RowPaint (b.setEstilo("Cinza")) or with setEstiloLinha; edits there are refused after
// BeforeCellEdit ran.
//
// The keyboard: the current cell is always drawn in a dark frame, and it is the cell that
// receives what is typed. Tab, Enter and the side arrows walk the visible columns and skip
// those set up as display only (Coluna::somenteExibicao: descriptions, totals and locked cells
// that code fills, painted grey so they do not look like cells to type in); a column a form
// unlocks in BeforeCellEdit is not one of those and stays reachable. A
// key typed on a cell that refuses it (display only, no edit kind, read-only style, or turned
// down by BeforeCellEdit) is dropped whole and signalled (teclaRecusada, a beep). A letter an
// input method composes ("Á", "ç" typed with a dead key) is typed as its key would be.
#include "platform/ui/BufferLinha.h"
#include "platform/ui/ColunaGrade.h"
#include "platform/ui/EstilosGrade.h"
#include "platform/ui/EventoGrade.h"

#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <initializer_list>

namespace plataforma::ui {

class ModeloGrade;
class DelegadoGrade;
class VistaFixaGrade;

class GradeNaoVinculada : public QTableView {
    Q_OBJECT
public:
    explicit GradeNaoVinculada(QWidget* pai = nullptr);
    ~GradeNaoVinculada() override;

    // ---- events; an empty one is simply not raised ----
    // A row engine may own some of them (EventoGrade): the form then sets the engine's hooks.
    EventoGrade<void(int linha, BufferLinha&)> RowRead;
    EventoGrade<void(BufferLinha&)> RowPaint;
    EventoGrade<void(int coluna, bool& cancelar)> BeforeCellEdit;
    EventoGrade<void(int& tecla)> KeyPress;                       // 0 drops the key
    EventoGrade<void(int coluna, const QVariant& anterior, bool& cancelar)> BeforeCellCommit;
    EventoGrade<void(int coluna)> CellEdited;
    EventoGrade<void()> AfterCellCommit;
    EventoGrade<void(int linhaAnterior, int colunaAnterior)> CellMove;
    EventoGrade<void(int coluna)> CellButtonClick;
    EventoGrade<void(bool& cancelar)> BeforeRowCommit;
    EventoGrade<void(BufferLinha&, bool& cancelar)> RowAdd;
    EventoGrade<void(int linha, BufferLinha&, bool& cancelar)> RowUpdate;
    EventoGrade<void()> AfterRowCommit;
    EventoGrade<void()> AfterGridChange;
    EventoGrade<void(bool& cancelar)> BeforeRowDelete;            // once per row, row current
    EventoGrade<void(int linha, bool& cancelar)> RowDelete;
    // A pending row was abandoned (Esc, or cancelarLinhaPendente from code): whatever a form
    // kept aside for that row's commit belongs to no row any more. Not raised when a reload
    // (setItemCount, new columns) drops the pending row.
    EventoGrade<void(int linha)> PendingRowCancel;
    EventoGrade<void()> Click;
    EventoGrade<void()> DblClick;
    EventoGrade<void()> GotFocus;
    EventoGrade<void(int coluna)> HeaderClick;

    // ---- set-up ----
    void aplicarAparenciaPadrao();                 // the house look every grid gets on load
    void limparColunas();                          // also drops rows, pending state, position
    int adicionarColuna(const Coluna& coluna);     // returns its number (from 1)
    int numeroColunas() const;
    const Coluna& definicaoColuna(int c) const;
    void setTituloColuna(int c, const QString& titulo);
    void setEdicaoColuna(int c, TipoEdicao tipo);  // column-wide and sticky
    void setSomenteExibicaoColuna(int c, bool sim); // grey, skipped by the keyboard, never edited
    void setBotaoColuna(int c, bool botao);
    void setVisivelColuna(int c, bool visivel);
    void setLarguraColuna(int c, int twips);
    void definirPadrao(int c, const QVariant& valor);   // a clean new-row line shows it
    void setPermiteIncluir(bool);                  // the new-row line
    void setPermiteEditar(bool);                   // may change at run time
    void setPermiteExcluir(bool);
    bool permiteIncluir() const;
    bool permiteEditar() const { return permiteEditar_; }
    bool permiteExcluir() const { return permiteExcluir_; }
    void setColunasFixas(int n);
    // Long texts wrap inside their cell and each line grows to show them whole, as the headers
    // do (for grids of a few hundred lines at most: every line is measured).
    void setQuebraLinhas(bool sim);
    int colunasFixas() const { return nFixas_; }
    void setOrdenacaoPorCabecalho(bool);           // sorts only a grid where nothing is editable
    void adicionarEstilo(const QString& nome, const Estilo& estilo);   // names case-insensitive

    // ---- rows and position ----
    int itemCount() const;
    void setItemCount(int n);                      // re-reads always; drops pending edits
    // n more rows at the end, above the new-row line, as a long list learns its full count:
    // nothing is read again, the position, the selection and a pending edit stay.
    void acrescentarLinhas(int n);
    int linha() const { return linha_; }           // 1..N, -1 new-row line, 0 none
    bool setLinha(int r);                          // commits a pending row it leaves
    int coluna() const { return coluna_; }
    bool setColuna(int c);
    QVariant valor(int c) const;                   // current row; the editor's text while editing c
    QString texto(int c) const;                    // what the cell of the current row shows
    void setValor(int c, const QVariant& valor);   // no events; marks the row pending if changed
    void setValorComoDigitado(int c, const QVariant& valor);   // then CellEdited and AfterCellCommit
    QVariant valorNaLinha(int r, int c) const;     // any row (read if needed)
    bool linhaPendente() const;
    QList<int> linhasSelecionadas() const;
    QWidget* editorAtual() const { return edicao_.editor; }   // the open cell editor, or null

    // ---- commands ----
    bool gravarLinhaPendente();                    // "&Gravar": true when nothing is left pending
    int excluirSelecionadas();                     // "E&xcluir" and the Delete key: rows removed
    void cancelarLinhaPendente();                  // as Esc; allowed inside BeforeRowCommit
    void reler();                                  // re-read and repaint the rows
    void setEstiloLinha(int r, const QString& nome);   // cleared by setItemCount
    QString estiloDaCelula(int r, int c) const;

    void scrollTo(const QModelIndex& indice, ScrollHint dica = EnsureVisible) override;

signals:
    // A typed key the current cell refused; the grid beeps.
    void teclaRecusada(int coluna);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool focusNextPrevChild(bool proximo) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento) override;
    void updateGeometries() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class DelegadoGrade;
    friend class VistaFixaGrade;

    enum class Evento {
        RowRead, RowPaint, BeforeCellEdit, KeyPress, BeforeCellCommit, CellEdited,
        AfterCellCommit, CellMove, CellButtonClick, BeforeRowCommit, RowAdd, RowUpdate,
        AfterRowCommit, AfterGridChange, BeforeRowDelete, RowDelete, Click, DblClick,
        GotFocus, HeaderClick, PendingRowCancel, Total
    };
    enum class Origem { Codigo, Usuario };
    enum class Inicio { Digitando, EmLugar, ListaFechada };
    enum class Direcao { Frente, Tras };

    struct Edicao {
        bool ativa = false;
        int coluna = 0;
        TipoEdicao tipo = TipoEdicao::Nenhuma;
        QPointer<QWidget> editor;
        QPointer<QAbstractItemView> vista;
        QString textoInicial;      // what the editor showed for the stored value
        QVariant anterior;         // the stored value before the edit
        QVariant marcacao;         // the toggled value of a check box being accepted
    };

    template <class... Param, class... Arg>
    bool disparar(Evento e, const std::function<void(Param...)>& f, Arg&&... args);
    bool dentroDe(std::initializer_list<Evento> eventos) const;
    bool dentroDeAlgum() const;
    bool recusado(const char* chamada, std::initializer_list<Evento> eventos) const;

    // reading
    void lerLinha(int r, bool forcar = false);
    void lerPrimeiraPagina();
    int lerVisiveis();   // the number of rows it read
    void garantirLinhasVisiveis();
    const BufferLinha* linhaParaLeitura(int r) const;
    BufferLinha* bufferDaLinhaAtual();
    void aplicarFila();

    // position
    struct Posicao {
        quint64 versao;
        int linha;
        int coluna;
    };
    Posicao posicaoAtual() const;
    bool moveuDesde(const Posicao& antes) const;   // a handler put the cursor somewhere else
    bool moverPara(int r, int c, Origem origem);
    void definirPosicao(int r, int c);
    void informarMovimento();
    void sincronizarVista();
    void selecionarLinha(int r, Qt::KeyboardModifiers mods);
    int limitarLinha(int r) const;
    bool navegavel(int c) const;
    bool paradaDeTeclado(int c) const;
    void recusarTecla(int c);
    int primeiraNavegavel() const;
    int ultimaNavegavel() const;
    int proximaNavegavel(int c, int passo) const;
    void navegar(Direcao d);
    void moverLinha(int delta);
    int linhasPorPagina() const;

    // editing
    bool linhaEditavel() const;
    bool portaoEdicao();
    bool iniciarEdicao(Inicio modo, int tecla = 0);
    bool abrirEditor();
    void fecharEditor();
    QVariant valorDoEditor() const;
    bool editorMudou() const;
    void escreverNoEditor(const QVariant& v);
    void aplicarTecla(int tecla);
    bool aceitarCelula();
    void alternarMarcacao();
    void clicarBotao();
    void criarPendente();
    void escreverNaLinha(int c, const QVariant& v);
    bool gravarLinha();
    bool novaLinhaSemNada() const;
    void descartarPendente(bool reler);
    bool teclaNoEditor(QWidget* editor, QKeyEvent* e);
    bool composicaoNoEditor(QWidget* editor, QInputMethodEvent* e);
    void digitarComposto(const QString& texto);
    void editorPerdeuFoco(QWidget* editor, QFocusEvent* e);

    // mouse and headers
    void tratarPressao(QAbstractItemView* vista, QMouseEvent* e);
    void tratarDuploClique(QAbstractItemView* vista, QMouseEvent* e);
    void tratarSeletor(int linhaVista, Qt::KeyboardModifiers mods, bool duplo);
    void tratarCabecalho(int c);
    void ordenarPor(int c);
    void desfazerOrdenacao();
    bool focoDentro() const;

    // frozen columns
    QAbstractItemView* vistaDaColuna(int c) const;
    DelegadoGrade* delegadoDe(QAbstractItemView* vista) const;
    int larguraFixa() const;
    void atualizarVistaFixa();
    void atualizarGeometriaFixa();
    // The sideways positions at which a scrolled column starts right where the frozen ones end.
    QList<int> bordasRolaveis() const;
    void encostaNasFixas(int valor);
    void mostrarInicioDaLinha();
    void aplicarColunaNaVista(int c, bool ajustar = true);   // `ajustar`: the header's height too
    void ajustarCabecalho();

    ModeloGrade* modelo_ = nullptr;
    DelegadoGrade* delegado_ = nullptr;
    VistaFixaGrade* vistaFixa_ = nullptr;
    DelegadoGrade* delegadoFixo_ = nullptr;
    int nFixas_ = 0;
    int rolagemAnterior_ = 0;   // the sideways position before the last move
    bool encostando_ = false;

    int dentro_[int(Evento::Total)] = {};
    int linha_ = 0;
    int coluna_ = 0;
    int linhaLembrada_ = 1;        // where a reload puts the cursor back (see setItemCount)
    int linhaInformada_ = 0;       // the cell the last CellMove reported
    int colunaInformada_ = 0;
    quint64 versaoPosicao_ = 0;    // bumped on every move: tells whether a handler moved
    quint64 geracaoContagem_ = 0;  // bumped on every setItemCount
    bool permiteEditar_ = true;
    bool permiteExcluir_ = true;
    bool ordenacao_ = false;
    int colunaOrdenada_ = 0;
    bool ascendente_ = false;
    int ancora_ = 0;               // first row of a Shift-click range
    Qt::KeyboardModifiers modsSelecao_;   // Ctrl/Shift of the click being applied
    int lotes_ = 0;                // > 0 while a batch of rows is read

    Edicao edicao_;
    bool abrindoEditor_ = false;
    QString buscaNaLista_;   // the letters typed so far on the open value list
    bool aceitandoCelula_ = false;
    bool gravando_ = false;
    bool commitCancelado_ = false;
    BufferLinha* bufferCommit_ = nullptr;
    bool excluindo_ = false;
    bool pintando_ = false;
    bool reiniciada_ = false;        // reading the first rows right after a reset
    bool focoNaGrade_ = false;
    bool exibida_ = false;           // shown once already: the first showing places the view
    QList<int> lendo_;
    int linhaEmFila_ = 0;          // setLinha asked from RowPaint, applied after the reads
    int colunaEmFila_ = 0;
    QTimer edicaoAdiada_;          // a click on the current cell edits unless a double-click follows
    QPoint pressaoCabecalho_;
    int larguraCabecalho_ = -1;
};

}  // namespace plataforma::ui

// ---- event dispatch, shared by the grid's source files ----
#include <QtDebug>
#include <exception>

namespace plataforma::ui {

template <class... Param, class... Arg>
bool GradeNaoVinculada::disparar(Evento e, const std::function<void(Param...)>& f, Arg&&... args)
{
    if (!f) return true;
    static const char* const nomes[] = {
        "RowRead", "RowPaint", "BeforeCellEdit", "KeyPress", "BeforeCellCommit", "CellEdited",
        "AfterCellCommit", "CellMove", "CellButtonClick", "BeforeRowCommit", "RowAdd", "RowUpdate",
        "AfterRowCommit", "AfterGridChange", "BeforeRowDelete", "RowDelete", "Click", "DblClick",
        "GotFocus", "HeaderClick", "PendingRowCancel"};
    ++dentro_[int(e)];
    bool ok = true;
    // A handler's failure must never unwind through Qt's event loop: it counts as a cancel.
    try {
        f(std::forward<Arg>(args)...);
    } catch (const std::exception& ex) {
        qWarning("Grade %s: erro em %s: %s", qPrintable(objectName()), nomes[int(e)], ex.what());
        ok = false;
    } catch (...) {
        qWarning("Grade %s: erro em %s", qPrintable(objectName()), nomes[int(e)]);
        ok = false;
    }
    --dentro_[int(e)];
    return ok;
}

}  // namespace plataforma::ui
