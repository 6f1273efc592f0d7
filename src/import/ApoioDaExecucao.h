#pragma once
// What a dedicated importer keeps for the lines of one run, so that a line costs little more
// than its own look-ups and writes: its statements by kind (each compiled at its first use in the
// run, then found by its number, no statement text built or hashed per line), the next key of
// each table it numbers (the largest read once, then counted: only the run writes the table
// while it lasts), and its fields' texts in UTF-8, made from the line's bytes in buffers reused
// line after line and bound as they are.
//
// All of it belongs to one run: a new run (another ExecucaoImportacao, or the same one run
// again) starts afresh, with nothing of the last one used.
#include "ExecucaoImportacao.h"
#include "Importador.h"
#include "platform/db/InstrucaoPreparada.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace plataforma::db {
class InstrucaoPreparada;
}

namespace importacao {

// What the checks of a line found (its parent's key…), kept for the write of that same line right
// after them: the write of another line, or of another run, finds nothing and looks it up itself.
template <typename T>
class AchadoDaLinha {
public:
    void guarda(const ExecucaoImportacao& e, std::optional<T> valor)
    {
        serie_ = e.serie();
        linha_ = e.numeroLinha();
        valor_ = std::move(valor);
    }
    // What the checks of the line being written kept, or nothing; forgotten either way.
    std::optional<T> toma(const ExecucaoImportacao& e)
    {
        std::optional<T> valor;
        if (serie_ == e.serie() && linha_ == e.numeroLinha()) valor = std::move(valor_);
        *this = {};
        return valor;
    }

private:
    quint64 serie_ = 0;
    int linha_ = 0;
    std::optional<T> valor_;
};

class ApoioDaExecucao {
public:
    static constexpr int Instrucoes = 24;  // kinds of statement
    static constexpr int Tabelas = 8;      // numbered tables
    static constexpr int Campos = 48;      // fields of a record

    // The run's statement of kind `qual` (0 to Instrucoes - 1), always with the text `sql`.
    plataforma::db::InstrucaoPreparada& instrucao(ExecucaoImportacao& e, int qual, const QString& sql);
    // The key a new row of table `qual` (0 to Tabelas - 1) takes: one above the largest value of
    // the column over the whole table, read at the first use in the run, then one above the last
    // key given.
    qint64 proximaChave(ExecucaoImportacao& e, int qual, const char* tabela, const char* coluna);
    // Writes a line's row: when `id` names a stored row, the UPDATE `atualiza` of kind
    // `qualAtualiza` with the line's values, then the id; else the INSERT `inclui` of kind
    // `qualInclui` with the same values first, then what a new row adds (its key, its parent…).
    // `valores` and `novos` bind from the parameter after `n` on, as st.vincula(++n, v) does.
    template <typename Valores, typename Novos>
    void atualizaOuInclui(ExecucaoImportacao& e, std::optional<qint64> id, int qualAtualiza, const QString& atualiza,
                          int qualInclui, const QString& inclui, const Valores& valores, const Novos& novos)
    {
        int n = 0;
        auto& st = instrucao(e, id ? qualAtualiza : qualInclui, id ? atualiza : inclui);
        valores(st, n);
        if (id)
            st.vincula(++n, *id);
        else
            novos(st, n);
        st.executa();
    }
    // Writes a new row of a table the run numbers: the INSERT `inclui` of kind `qualInclui` takes
    // the row's key (see proximaChave) as its first parameter, then what `campos` binds from the
    // second on, as st.vincula(++n, v) does.
    template <typename Campos>
    void incluiNumerada(ExecucaoImportacao& e, int qualInclui, const QString& inclui, int qualTabela, const char* tabela,
                        const char* coluna, const Campos& campos)
    {
        auto& st = instrucao(e, qualInclui, inclui);
        int n = 0;
        st.vincula(++n, proximaChave(e, qualTabela, tabela, coluna));
        campos(st, n);
        st.executa();
    }
    // The open bimester in UTF-8.
    QByteArrayView bimestre(ExecucaoImportacao& e);
    // The field as RegistroLido::texto gives it, in UTF-8.
    QByteArrayView utf8(const RegistroLido& r, int campo);
    // The same without the blanks around it (as RegistroLido::aparado gives it).
    QByteArrayView utf8Aparado(const RegistroLido& r, int campo);
    // The field as RegistroLido::texto gives it with its apostrophes made "´".
    QByteArrayView utf8SemApostrofo(const RegistroLido& r, int campo);

private:
    void confereExecucao(const ExecucaoImportacao& e);
    std::string& apoio(int campo);

    quint64 serie_ = 0;  // the run the statements and keys are of
    std::array<plataforma::db::InstrucaoPreparada*, Instrucoes> instrucoes_{};
    std::array<std::optional<qint64>, Tabelas> chaves_{};
    QByteArray bimestre_;
    // Per field: a view handed out stays valid while the line does, so these never move.
    std::array<std::string, Campos> utf8_, cp1252_;
};

}  // namespace importacao
