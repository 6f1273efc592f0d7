#pragma once
// The Qt model behind GradeNaoVinculada. It holds no data of the form: only the rows the grid
// has read (a bounded cache), the pending row being edited, the new-row line and the looks.
// It never asks the form for a row; the grid reads rows before they are drawn.
#include "platform/ui/BufferLinha.h"
#include "platform/ui/ColunaGrade.h"
#include "platform/ui/EstilosGrade.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QVector>
#include <functional>
#include <utility>

namespace plataforma::ui {

// The look one cell ends up with: default < column style < row style < cell style, per
// attribute. `nome` is the most specific style name given to the cell.
struct EstiloEfetivo {
    QString nome;
    QColor fundo;
    QColor texto;
    bool sublinhado = false;
    bool somenteLeitura = false;
};

class ModeloGrade : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PapelSublinhado = Qt::UserRole + 1;

    explicit ModeloGrade(QObject* pai = nullptr);

    // ---- state, driven by the grid ----
    QVector<Coluna> colunas;
    TabelaEstilos estilos;
    int itemCount = 0;
    bool novaLinha = true;                 // the new-row line is shown as the last line
    BufferLinha pendente;                  // overlays its row while temPendente
    bool temPendente = false;
    QHash<int, QString> estilosCodigo;     // row styles set from code
    QVector<int> permutacao;               // view row -> array row after a sort; empty = none
    int linhaAtual = 0;
    int colunaAtual = 0;

    int numeroColunas() const { return int(colunas.size()); }
    const Coluna* coluna(int c) const;     // 1-based; nullptr out of range

    // ---- rows read from the form ----
    const BufferLinha* linhaLida(int r) const;   // nullptr when not cached
    void guardarLinha(const BufferLinha& b);
    void esquecerLinha(int r) { cache_.remove(r); }
    void esquecerTudo() { cache_.clear(); }
    void removerDoCache(int r);                  // row r deleted: rows below move up

    BufferLinha novaLinhaLimpa() const;          // the new-row line with the column defaults
    // What row r shows: the pending buffer, the cached row, or the clean new-row line (r = -1).
    const BufferLinha* bufferExibido(int r) const;
    EstiloEfetivo estiloEfetivo(int r, int c) const;

    int linhaDaVista(int p) const;               // array row (-1: new-row line, 0: none)
    int vistaDaLinha(int r) const;               // view row, -1 when not shown
    int linhasNaVista() const { return itemCount + (novaLinha ? 1 : 0); }

    // ---- change notifications ----
    void reiniciar(const std::function<void()>& mudanca);
    void inserirAoFinal(int n = 1);             // more data rows, above the new-row line
    void removerLinha(int r);
    void linhaMudou(int r);
    void colunaMudou(int c);
    // The row selectors changed (the current row, a pending row): only those in view are told,
    // as `linhasEmVista` gives them (view rows, first and last); the others are drawn afresh
    // when they come into view. Telling a header of every row costs a walk of all its sections.
    void marcadoresMudaram();
    std::function<std::pair<int, int>()> linhasEmVista;
    void tituloMudou(int c);

    // ---- QAbstractItemModel ----
    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    struct Lida {
        BufferLinha b;
        quint64 uso = 0;
    };
    static constexpr int LimiteCache = 4096;
    mutable QHash<int, Lida> cache_;
    mutable quint64 relogio_ = 0;
    mutable BufferLinha novaLinhaCache_;
};

}  // namespace plataforma::ui
