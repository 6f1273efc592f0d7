#pragma once
// The rows of a long list read a page at a time, as the grid comes to show them, instead of all
// at once: opening a register of a million rows counts them in SQL and reads the page in view.
// Counting is linear in the rows, so the opening counts up to a bound (PrimeiraContagem rows)
// and the full count comes once the list is on screen (completaContagem).
// Each page is read by its place in the list's order, from the nearest place already known: the
// start or the end of the list, or the last key of a page read before it (the rows after it) or
// the first key of a page read after it (the rows before it); the keys and the list's filter
// are bound values. Only the pages read last stay in memory, besides pages holding rows changed
// while the list is open.
//
// The list's order is one text column (which may be Null) and then the table's integer key,
// both among the fields. While the list is open its rows keep their places, as in a list read
// whole: rows added afterwards follow the counted rows, in the order they were added, and a
// removal moves the rows below it up. Rows the table gains from elsewhere are not listed until
// the next opening.
//
//     LinhasSobDemanda l({Campo::Texto, Campo::Inteiro, Campo::Texto}, {1});
//     l.abre(banco, {.colunas = "Bim, Id, Numero", .tabela = "tabX", .filtro = "Bim = ?",
//                    .valores = {bim}, .colunaOrdem = "Numero", .colunaChave = "Id", .campoChave = 1});
//     auto [matriz, linha] = l.localiza(250000);   // reads that row's page
#include "MatrizLinhas.h"
#include "platform/db/Banco.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <map>
#include <utility>

namespace plataforma::ui { class BufferLinha; }

class LinhasSobDemanda {
public:
    static constexpr int PaginaPadrao = 200;
    static constexpr int PrimeiraContagem = 10000;

    struct Consulta {
        QString colunas;    // the select list: field f of the array is its column f
        QString tabela;
        QString filtro;     // the condition, with "?"
        QList<plataforma::db::Valor> valores;
        QString colunaOrdem;   // the text column the list is ordered by
        QString colunaChave;   // the table's integer key, the order among equal texts
        int campoChave = 0;    // the field that holds the key
    };

    LinhasSobDemanda(const QList<MatrizLinhas::Campo>& campos, const QList<int>& camposChave,
                     int tamanhoPagina = PaginaPadrao);

    // Counts the rows, up to `primeiraContagem`, and forgets every page; nothing else is read.
    // Throws on a failure, and the list is then empty.
    void abre(const plataforma::db::Banco& banco, Consulta consulta, int primeiraContagem = PrimeiraContagem);
    void limpa();
    // Whether the list knows all its rows; completaContagem counts them all and gives how many
    // rows the list gained (they follow the ones it had). Rows are added to the list only once
    // it is complete.
    bool contagemCompleta() const { return completa_; }
    int completaContagem();

    int linhas() const { return contadas_ + novas_.linhas(); }
    int tamanhoPagina() const { return tamanho_; }
    // How many pages are held now (the benchmark and the tests look at it).
    int paginasEmMemoria() const { return int(paginas_.size()); }

    // The array holding row r (from 1) and the row's number in it; the row's page is read when
    // it is not held. {nullptr, 0} for a row the table no longer has.
    std::pair<MatrizLinhas*, int> localiza(int r);
    // A row added to the list: it follows every other. Its number in the list.
    int acrescenta(const plataforma::ui::BufferLinha& b);
    // Row r was changed in the array: its page stays in memory while the list is open.
    void alterada(int r);
    // Row r is gone: the rows below move up.
    void remove(int r);

private:
    struct Limite {
        QVariant ordem;     // invalid for a Null text
        qint64 chave = 0;
    };
    struct Pagina {
        MatrizLinhas m;
        Limite primeira, ultima;
        quint64 uso = 0;
        bool fixa = false;
    };

    Pagina& pagina(int p);
    void leia(int p, Pagina& pg);
    void libera();
    QString selecao() const;
    // The condition of rows after (or before) a boundary, with its values appended to `v`.
    QString depoisDe(const Limite& l, bool depois, QList<plataforma::db::Valor>& v) const;

    QList<MatrizLinhas::Campo> campos_;
    QList<int> camposChave_;
    int tamanho_;
    plataforma::db::Banco banco_;
    Consulta consulta_;
    qint64 chaveMaxima_ = 0;   // rows added after the opening are not among the counted ones
    int contadas_ = 0;
    int nulos_ = 0;            // rows whose order text is Null: the first ones
    bool completa_ = true;
    std::map<int, Pagina> paginas_;
    quint64 relogio_ = 0;
    MatrizLinhas novas_;
};
