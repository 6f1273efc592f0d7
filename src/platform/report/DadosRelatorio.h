#pragma once
// What a report prints: the rows of its query (and of each row's child list), read once from
// the body database, and the values its texts name in braces ({for_orgao}, {pagina}, a field).
#include "DefinicaoRelatorio.h"
#include "FormulaSelecao.h"
#include "platform/db/Banco.h"
#include "platform/db/Valor.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace plataforma::relatorio {

struct TabelaDados;

struct RegistroDados {
    QList<db::Valor> valores;
    std::shared_ptr<TabelaDados> filhos;  // null when the list has no child list
};

struct TabelaDados {
    QStringList nomes;
    QList<RegistroDados> registros;
    // The position of a field (letter case ignored), or -1.
    int indice(const QString& nome) const;
    // The field of a row; throws ErroRelatorio naming the field when the query lacks it.
    const db::Valor& valor(const RegistroDados& r, const QString& nome) const;
};

// Runs the definition's query (with the compiled selection in place of {selecao}) and hands its
// rows to `linha` one at a time as SQLite steps to them, each with its child lists read; nothing
// of them is kept, so a report of any length reads in the same memory. Values for ":nome" come
// from the parent row's fields, then from `parametros` (lower-case names); `acrescentados` names
// the fields `linha` adds to the rows (and their names to the table) before passing them on,
// which the columns may print. Gives the table's field names. Throws ErroRelatorio or ErroBanco,
// and whatever `linha` throws.
TabelaDados PercorreDados(const db::Banco& banco, const ListaRelatorio& lista, const FiltroSql& selecao,
                          const QMap<QString, QString>& parametros, const QStringList& acrescentados,
                          const std::function<void(TabelaDados& tabela, RegistroDados& registro)>& linha);

// A value as the texts show it: money 1.234,56, dates dd/mm/yyyy, Null as nothing.
QString TextoValor(const db::Valor& v);
// A cell in its column's format.
QString FormataCelula(const db::Valor& v, Formato formato);
// Money of a value that a money or percent column shows: money as it is, a whole number as
// ten-thousandths (a sum over a money column), a real number as units, text as pt-BR.
Moeda MoedaDoValor(const db::Valor& v);
// True for true, a number other than 0, or the texts "1", "S", "Sim", "true" (any case).
bool ValorVerdadeiro(const db::Valor& v);

// The values the braces of a report's texts name: formulas, parameters and the report's own
// (titulo, data_impressao, data, and per page pagina and paginas).
class Marcadores {
public:
    void define(const QString& nome, const QString& valor) { valores_.insert(nome.toLower(), valor); }
    bool contem(const QString& nome) const { return valores_.contains(nome.toLower()); }
    // Replaces each {nome} by a field of the row (when given), else by a defined value. A name
    // that is neither throws ErroRelatorio: a misspelled name is a fault of the definition.
    QString expande(const QString& texto, const TabelaDados* tabela = nullptr, const RegistroDados* registro = nullptr,
                    const QMap<QString, QString>* extras = nullptr) const;

private:
    QMap<QString, QString> valores_;
};

// The name and the value of a formula "nome = 'valor'": the value is the text between the
// first and the last quote (single or double), taken as it stands; without quotes, the text
// after "=". The name is the text before the first "=".
QPair<QString, QString> LeFormula(const QString& texto);
// The name and the value of a parameter field "nome;valor;True".
QPair<QString, QString> LeParametro(const QString& texto);

}  // namespace plataforma::relatorio
