#pragma once
// The three kinds of process through which a body holds vehicles — acquisitions, leases and
// cessions — share one grid design: a hidden key and bimester, the process number (typed on
// the new-row line only), the other party's CPF or CNPJ and name, dates, and for two of them a
// value. What differs is data, given here once per kind; the window, the copy of the previous
// bimester and the tests read the same definitions.
#include "core/GradeTabela.h"
#include "core/NivelGrade.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace frota {

enum Situacao { Aquisicao = 1, Locacao = 2, Cessao = 3 };

// Grid columns common to the three kinds, in the order of their declarations.
enum ColunaProcesso { ColId = 1, ColBim = 2, ColProcesso = 3, ColDocumento = 4, ColNome = 5 };

struct DefinicaoProcesso {
    Situacao situacao;
    QString aba;              // tab caption
    // The grid's columns, their table columns in the table's order (the grid shows them all).
    DeclaracaoNivel declaracao;
    // Leases and acquisitions store the bare digits of the document and show them masked;
    // cessions store and show the document as the cell held it. Readers of the tables rely on
    // each form.
    bool documentoMascaradoNaTabela = false;
    QString erroFormatar;
    QString avisoVeiculos;    // BeforeRowDelete refusal, followed by the process number
    TextosGrade textos;
    QString erroCopia;        // the copy of the previous bimester failed
    // The row check (grid columns 1 … n as texts); leaves its lines in MensagemValidacao.
    std::function<bool(const QStringList&)> valida;

    const QString& tabela() const { return declaracao.tabela; }
    // The key column, the declaration's first.
    const QString& chave() const { return declaracao.colunas.first().nome; }
    // The query of a kind's rows of one bimester in key order (one "?": the bimester), after
    // the declared SELECT.
    QString ondeDoBimestre() const;
    // The refusal of a process that still has vehicles of its situation.
    GradeTabela::RegraExclusao regraExclusao() const;
};

const DefinicaoProcesso& Definicao(int tipo);   // 0 acquisitions, 1 leases, 2 cessions
const DefinicaoProcesso& DefinicaoDaSituacao(int situacao);

// The document as the cell is edited and as acquisitions and leases store it: a masked CPF
// (14 characters) or CNPJ (18) becomes its digits; any other text is left as it is.
QString DocumentoSemMascara(const QString& texto);
// How acquisitions and leases show a stored document: bare digits of a CPF or CNPJ masked, a
// number of any other length as an empty cell, any other text as stored.
QString DocumentoParaExibir(const QString& guardado);
// The check after the document cell was edited: informs only. Returns the text the cell keeps:
// the masked document when it passed, the typed text (after the box) when not.
QString ConfereDocumento(const QString& texto);

// The vehicles' grid: the vehicle's columns and, beside each code, its description read from
// the code's table (only vehicles whose five codes exist are listed).
DeclaracaoNivel DeclaracaoVeiculos();
// The vehicles' table columns in table order, and the grid columns they are shown in.
extern const QStringList ColunasVeiculo;
extern const QList<int> ColunasGradeVeiculo;

}  // namespace frota
