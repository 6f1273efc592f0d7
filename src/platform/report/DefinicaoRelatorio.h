#pragma once
// A report definition (a ".rpt" file): JSON of our own, described for authors in
// data/reports/README.md. Reading it checks its whole shape, so a definition with a missing
// part, a misspelled key or a value of the wrong kind fails at once with the reason.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

namespace plataforma::relatorio {

enum class Formato { Texto, Inteiro, Moeda, Data, Percentual };

struct ColunaRelatorio {
    QString campo;   // field of the query
    QString titulo;  // heading; may hold {marcadores}
    double largura = 1;  // share of the printable width, in proportion to the other columns
    Formato formato = Formato::Texto;
    int alinhamento = 0;  // Qt::AlignmentFlag (horizontal); numbers default to the right
    bool soma = false;    // added up in group footers and in the total (inteiro, moeda)
};

// The rows of one query and how each is printed; a definition has one, and each row of a list
// may carry a child list (the records that belong to it).
struct ListaRelatorio {
    QString titulo;    // child lists: the line above their rows
    QString consulta;  // SELECT; :nome binds a field of the parent row or a parameter
    QList<ColunaRelatorio> colunas;
    QString campoNegrito;  // a row whose field is true prints in bold
    QString campoRecuo;    // indentation steps of the first column
    std::shared_ptr<ListaRelatorio> filhos;
};

struct LinhaCabecalho {
    QString texto;
    bool negrito = false;
    double tamanho = 0;  // points; 0: the report's size plus one
};

struct GrupoRelatorio {
    QString campo;      // consecutive rows with one value of this field form a group
    QString cabecalho;  // line above the group (fields of its first row); empty: none
    QString rodape;     // label of the group's sums line; empty: none
};

struct LinhaFinal {
    QString texto;
    QMap<QString, QString> valores;  // column field -> text (usually a {formula})
    bool negrito = true;
};

// The statement layout whose lines give the rows their styling (see LinhasDeDemonstrativo.h).
struct LinhasDe {
    QString leiaute;    // empty: none
    QString variante;
    QString campo = QStringLiteral("campo");   // the query field that holds the line number
    // A query field whose text, where it has one, stands for the line's caption in linha_legenda
    // (a caption the statement's window sets by a rule of its own); empty: none.
    QString legenda;
    // A query field that gives the caption of a line the layout leaves to its catalogue (the
    // catalogue's own Descricao), so linha_legenda is the caption the window shows; empty: none.
    QString catalogo;
};

struct DefinicaoRelatorio {
    int versao = 0;
    QString titulo;
    bool paisagem = false;
    double fonte = 8;  // points
    QList<LinhaCabecalho> cabecalho;
    QString rodape;
    QMap<QString, QString> tabelas;  // table a selection formula may name -> its name in the query
    QStringList parametros;          // parameter fields the query or the texts use
    QStringList formulas;            // formulas the texts use
    ListaRelatorio lista;
    QList<GrupoRelatorio> grupos;
    QString total;  // label of the grand total; empty: none
    QList<LinhaFinal> linhasFinais;
    QString semLinhas;
    LinhasDe linhasDe;

    // Throws ErroRelatorio naming the file and the fault.
    static DefinicaoRelatorio le(const QString& caminho);
    static DefinicaoRelatorio deJson(const QByteArray& json, const QString& origem);
    // The "versao" of a definition file, or 0 when it is missing or unreadable.
    static int versaoDoArquivo(const QString& caminho);
};

}  // namespace plataforma::relatorio
