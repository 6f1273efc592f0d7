#pragma once
// The Anexo 22A sheet as data (data/sheets/anexo22a.json): five tabs of sections, each a small
// table of lines whose value cells are named after the window's controls ("lblrreo1b(3)",
// "txt1a4"); its computation stays in the program (CargaAnexo22a). The sheet keeps its
// figures only as the texts of those cells: later steps of the load and the saves read them
// back, so a sum is always made of amounts already rounded to the cent.
//
// The scratch table of the report (tabAnexo22aTemp) holds one text column per value cell,
// named by block and cell number ("11", "710", "1015"); ColunasTemp22a() is that mapping, in
// the order the columns are written, and the window, its saves and the report all follow it.
#include "platform/base/Moeda.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace resumo {

// One value cell of a line: the control that shows it, the scratch column it is saved in
// (empty: not saved, a fixed caption), its caption before any computation, and whether it is
// a text box (the balances and the goals) rather than a label.
struct Celula22a {
    QString controle;
    QString coluna;
    QString inicial = QStringLiteral("0,00");
    bool caixa = false;
};

struct Linha22a {
    QString legenda;
    QList<Celula22a> celulas;  // one per value column of the section
};

struct Secao22a {
    QString titulo;
    QString subtitulo;        // a heading above the column heads (may be empty)
    QStringList cabecalhos;   // the value columns' heads
    QList<Linha22a> linhas;
    QString sobretitulo;      // a heading above the section's title (may be empty)
    // A heading over the value columns from `grupoDe` on (may be empty).
    QString grupo;
    int grupoDe = 0;
};

struct Aba22a {
    QString legenda;          // "RREO(1)" …
    QList<Secao22a> secoes;
};

// The sheet, tab by tab, in the order the window shows it, read from the program's
// data/sheets/anexo22a.json.
const QList<Aba22a>& LeiauteAnexo22a();
// Reads a sheet layout; a fault throws plataforma::ErroDefinicao naming `origem` and the place
// ("anexo22a.json: abas[0].secoes[1].linhas[2]: 3 células numa seção de 2 colunas").
QList<Aba22a> LeLeiauteAnexo22a(const QByteArray& json, const QString& origem);

// One column of the scratch table and the control whose text goes there.
struct ColunaTemp22a {
    QString coluna;
    QString controle;
};
// The 111 columns, block by block and cell by cell (the order of the insert).
const QList<ColunaTemp22a>& ColunasTemp22a();

// The texts of the sheet's cells, by control name. A new sheet holds every cell at its
// initial caption.
class FolhaAnexo22a {
public:
    FolhaAnexo22a();

    QString texto(const QString& controle) const;
    void define(const QString& controle, const QString& texto);
    // The amount a cell shows, read as the system reads typed money (digits, "," and "." kept;
    // a "-" anywhere makes it negative; a blank text is 0). A text that holds no amount throws
    // ErroBanco 13, so that a computation that needs it stops.
    Moeda valor(const QString& controle) const;
    // Shows an amount in a cell as amount text ("1.234,56").
    void defineValor(const QString& controle, Moeda v);
    QStringList controles() const { return ordem_; }

private:
    QHash<QString, QString> textos_;
    QStringList ordem_;
};

// Amount text: two decimals, "." between thousands, "," before the decimals (-1.234,50).
QString TextoValor(Moeda v);
// Percent text of a ratio worked out in floating point: amount text followed by "%".
QString TextoPercentual(double v);
// The plain decimal text of a floating-point number: "," before the decimals, no thousands
// separator, no fixed count of decimals (1234567,891; 250).
QString TextoDecimal(double v);
// The plain number form of the closing rewrite: no thousands separator, "," only when there are
// decimals, trailing zeros dropped (1.234,56 -> 1234,56; 12,30% -> 12,3; 0,00 -> 0).
QString FormaNumerica(Moeda v);

}  // namespace resumo
