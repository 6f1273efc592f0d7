#pragma once
// The lines of the semester layout of Anexo 12: what each of its 44 lines is called, on which
// tab it stands and which of its boxes the form computes (shown shaded, not typed).
#include <QList>
#include <QString>
#include <QStringList>

namespace saude::semestre {

enum class Coluna { I = 1, A = 2, B = 4, C = 8 };

struct Linha {
    int numero = 0;
    int aba = 0;
    QString legenda;
    int calculadas = 0;   // Coluna bits of the boxes the form computes
    bool sombreada(Coluna c) const { return (calculadas & int(c)) != 0; }
};

// Lines 1 to 44, in order.
const QList<Linha>& Linhas();

// The column headings of a tab: the line heading and one heading per column.
struct Cabecalho {
    QStringList linha, inicial, atualizada;
    QString realizada, letraRealizada;    // above and below the period heading
    QStringList percentual;
};
const Cabecalho& CabecalhoAba(int aba);
QString TituloAba(int aba);

// The name of box a, b or c of line n as the form spells it ("txt5a", "Txt10b").
QString NomeCaixa(int linha, QChar coluna);

}  // namespace saude::semestre
