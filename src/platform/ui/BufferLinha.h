#pragma once
// The values of one grid row as the row events see them (RowRead, RowPaint, RowAdd,
// RowUpdate). Columns count from 1. A row read from the form also carries the styles that
// RowPaint gave it.
#include <QString>
#include <QVariant>
#include <QVector>

namespace plataforma::ui {

class BufferLinha {
public:
    BufferLinha() = default;
    BufferLinha(int linha, int numeroColunas);

    int linha() const { return linha_; }            // 1..ItemCount; -1 for the new-row line
    int tipoLinha() const { return 0; }             // 0: plain data row, the only kind there is
    int numeroColunas() const { return int(valores_.size()); }

    QVariant valor(int coluna) const;                // null outside 1..numeroColunas()
    void setValor(int coluna, const QVariant& valor);

    QString estilo() const { return estilo_; }      // row style given by RowPaint
    void setEstilo(const QString& nome) { estilo_ = nome; }
    QString estiloCelula(int coluna) const;
    void setEstiloCelula(int coluna, const QString& nome);

    void setLinha(int linha) { linha_ = linha; }
    void limparEstilos();
    bool valoresIguais(const BufferLinha& outro) const { return valores_ == outro.valores_; }

private:
    int linha_ = 0;
    QVector<QVariant> valores_;
    QString estilo_;
    QVector<QString> estilosCelula_;   // empty until a cell style is set
};

}  // namespace plataforma::ui
