#pragma once
// The record layout of one import: what each detail line holds, where, and how it is
// written. Layouts are data (data/import/*.json, built in as resources under
// ":/importacao/"), read once by CarregaLayout; the run (ExecucaoImportacao) follows them.
//
// A field is cut by byte position (1-based, both ends included) and decoded as
// Windows-1252. Its conversion says what the column receives:
//   texto     the text as cut (or trimmed)
//   inteiro   a whole number, blanks around allowed ("07", " 7", "7 " are 7)
//   moeda     the money field: hundredths, a "-" makes it negative; blank or not a number fails
//   numero    number text handed to a numeric column: pt-BR ("12345", "1.234,56", "-0,5")
//   data      dd/mm/yyyy; blank stores no date, anything else that is not a date fails
//   mapa      a code turned into a text by the layout's table (others: the default text)
//   sequencia the line's sequence number: read, stored nowhere
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace importacao {

enum class Conversao { Texto, Inteiro, Moeda, Numero, Data, Mapa, Sequencia };

struct CampoLayout {
    QString nome;            // the record field; the column's name when it is stored
    QString coluna;          // empty: not stored
    int inicio = 0, fim = 0; // byte positions, 1-based, inclusive
    bool apara = false;      // leading and trailing blanks removed
    Conversao conversao = Conversao::Texto;
    bool chave = false;      // part of the key that finds the line's row
    bool soNovo = false;     // written only when the row is created
    bool opcional = false;   // inteiro/numero: a blank field stores no value
    // The value is kept between runs (in the working state): the Anexo 26 account number
    // that the next run's existence test uses.
    bool persistente = false;
    QHash<QString, QString> mapa;
    QString mapaPadrao;
    // For the layout's document: what the field holds as the importer reads it (a dedicated
    // importer's fields are texts to the run, read by its own code: the conversion by default),
    // and what else the document says of it (its codes and their meaning).
    Conversao formato = Conversao::Texto;
    QString documento;
};

// The next id of a new row: one above the largest of the column, over the whole table or
// within the open bimester. `limite` is the largest value the computation can hold (the
// 16-bit ids: 32767; 0 is no limit) and `maximoNovo` the largest a new row may take; with
// `sempre` the id is computed, and its limit checked, for every line of the record, also
// one that only updates its row.
struct IdLayout {
    QString coluna;
    bool porBimestre = false;
    qint64 limite = 0;
    qint64 maximoNovo = 0;
    bool sempre = false;
};

// A code of the line that must exist in another table. The first one missing ends the run
// with its own box (`mensagem`, "%1" the code) and the fatal box, or, with `registra`, writes
// the log entry of message `codigo` and skips the line. A code that is not a number where a
// number is looked up is not checked: the write then fails on it.
struct ConferenciaLayout {
    QString campo;
    QString tabela;
    QString coluna;
    bool inteiro = false;
    QString mensagem;
    bool registra = false;
    int codigo = 0;
    QString assunto;  // the log subject, followed by the line number
};

// The parent row a line names by a code: found in the open bimester, its id written to
// `coluna` (on a new row; also part of the key with `chave`). The parent table is fixed or
// chosen by the value of `seletor` (a value without a table fails the run). A missing
// parent ends the run with `mensagem` ("%1": the value of `campoMensagem`) and the fatal box.
struct PaiLayout {
    struct Origem {
        QString tabela;
        QString colunaId;
    };
    QString seletor;                 // empty: one parent table, opcoes[""]
    QHash<QString, Origem> opcoes;
    QString campoCodigo;             // the field that holds the parent's code
    QString colunaCodigo;            // the parent's column compared with it
    QString coluna;                  // where the parent's id goes
    bool chave = false;
    QString mensagem;
    QString campoMensagem;
};

enum class Escrita {
    PorChave,  // the row of the open bimester with the line's key, created when missing
               // (no key field: the bimester's one row)
    Numerada,  // always a new row, numbered after the bimester's largest id
    Nova,      // always a new row
    Propria,   // the importer writes it (a dedicated importer's own rules)
};

struct RegistroLayout {
    QString tipo;                    // the record type at position 1 ("1" ... "4")
    QString tabela;
    QString colunaBimestre = QStringLiteral("BimReferencia");  // empty: the table has none
    Escrita escrita = Escrita::PorChave;
    std::optional<IdLayout> id;
    QList<CampoLayout> campos;
    QList<ConferenciaLayout> conferencias;
    std::optional<PaiLayout> pai;
    // Per field, its name's hash with ASCII letters folded, filled by CarregaLayout: a field is
    // then found by name in one pass over the name (the importers ask for several on every
    // line). A record made otherwise, without them, is searched field by field.
    QList<size_t> hashesDosNomes;

    // The position of the field named `nome` (letter case aside) in `campos`; -1 when none.
    int indice(QStringView nome) const;
    // The same for a name that lasts as long as the program (a string literal): found once per
    // name, then remembered by the name's address.
    int indiceDoLiteral(const char* nome) const;
    const CampoLayout* campo(const QString& nome) const;

    // What indiceDoLiteral found, by the name's address.
    mutable QHash<const char*, int> indicesDosLiterais;
    // The same for the names asked last, one slot per address bits: a line's dozens of fields
    // are then found by a comparison each, not a search of the table.
    struct LiteralVisto {
        const char* nome = nullptr;
        int indice = -1;
    };
    mutable std::array<LiteralVisto, 64> literaisVistos{};
};

// What a dedicated importer's window says: its caption, the file chooser's title, the header
// kinds it reads and the refusal of any other, and the name and line label of its log.
struct JanelaLayout {
    QString legenda;        // "Importação de dados Anexo 01 - Despesa"
    QString tituloDialogo;  // "Localizar arquivo de dados de Despesa"
    QStringList tipos;      // "DESPESA"
    QString recusaTipo;     // "O Arquivo selecionado não contém dados de despesa."
    QString prefixoLog;     // "DE": the log <program folder>\DEddmmyyhhmmss.LOG
    QString rotuloLog;      // "DESPESA - Num. Linha : "
};

struct LayoutImportacao {
    int anexo = 0;
    // Existence test of the replace question: rows of the open bimester in `tabelaExistencia`
    // (none: never), only those whose `filtroColuna` equals the kept field `filtroCampo`.
    QString tabelaExistencia;
    QString filtroColuna, filtroCampo;
    bool pergunta = true;            // false: no replace question at all
    QStringList exclusoes;           // tables whose bimester rows a "Sim" deletes, in order
    bool testaPrimeiraLinha = true;  // the first detail line must be of type "1"
    // Several record types, chosen by position 1; otherwise every line is of the one record.
    bool porTipo = false;
    bool tipoDesconhecidoFatal = false;  // an unknown type fails the run instead of being skipped
    QString tipoDesconhecidoComo;        // an unknown type is read as the record of this type
    int versao = 0;                      // raised at every change of a dedicated layout
    QStringList janelas;             // the annex's entry windows (the annex catalogue's), closed before a run
    JanelaLayout janela;             // a dedicated importer's window texts ("janela")
    QList<RegistroLayout> registros;

    const RegistroLayout* registro(QStringView tipo) const;
};

// The layout of the generic importer for an annex, or nullptr when the annex has none.
// A layout resource that cannot be read throws std::runtime_error naming it.
const LayoutImportacao* LayoutDoAnexo(int anexo);
// Every annex with a layout, in order.
QList<int> AnexosComLayout();
// Reads a layout from its JSON text; throws std::runtime_error on any fault of it.
LayoutImportacao CarregaLayout(const QByteArray& json, const QString& nome);
// A dedicated importer's layout, by its resource name ("importa1D" for ":/importacao/importa1D.json"),
// read once. Throws std::runtime_error when it is missing or cannot be read.
const LayoutImportacao& LayoutDedicado(const QString& nome);
// The names of every dedicated importer's layout.
QStringList LayoutsDedicados();

}  // namespace importacao
