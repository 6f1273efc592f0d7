#pragma once
// A definition may take the styling of its lines from a statement layout ("linhasDe": the
// layout, its variant and the query field that holds the line number) instead of listing the
// lines' indentation, bold lines and sections in its query: every row of its main list then
// has the fields linha_recuo, linha_negrito, linha_secao, linha_secao_titulo and linha_legenda
// (the layout's own caption; where the layout leaves the caption to the catalogue, the text of
// the query's catalogue field, where the definition names one, or ""; and over either the text
// of the query's own caption field, where the definition names one and the row has it) of the
// line it names (0, false, 0, "" and "" for a line the layout lacks).
//
// The layouts belong to the statement windows; the program installs their reader once at
// start-up (InstalaFonteLinhas), and a run that needs it without one fails with its box.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace plataforma::relatorio {

struct TabelaDados;
struct RegistroDados;

struct EstiloLinha {
    int recuo = 0;
    bool negrito = false;
    int secao = 0;
    QString tituloSecao = {};
    QString legenda = {};
};
// The styles of a layout's lines by line number; throws when the layout cannot be read.
using FonteLinhas = std::function<QHash<qint64, EstiloLinha>(const QString& leiaute, const QString& variante)>;

// The fields AcrescentaEstilosDasLinhas adds, in order.
QStringList CamposDasLinhas();

// Installs the reader of the layouts; gives back the one it replaces.
FonteLinhas InstalaFonteLinhas(FonteLinhas fonte);

// Adds the line fields to rows, by the line number in field `campo`, one row at a time as a
// report reads them.
class EstilosDasLinhas {
public:
    // Reads the layout. Throws ErroRelatorio when no reader is installed or the layout cannot be
    // read. `legenda`: the query field whose text, where not empty, is the line's caption;
    // `catalogo`: the query field that gives the caption of a line the layout does not caption.
    EstilosDasLinhas(const QString& leiaute, const QString& variante, QString campo, QString legenda = {},
                     QString catalogo = {});
    // Adds the fields to `registro` (and, the first time, their names to `tabela`). Throws
    // ErroRelatorio when the query lacks the field.
    void acrescenta(TabelaDados& tabela, RegistroDados& registro);

private:
    QHash<qint64, EstiloLinha> estilos_;
    QString campo_, legenda_, catalogo_;
    int indice_ = -1, indiceLegenda_ = -1, indiceCatalogo_ = -1;
};

}  // namespace plataforma::relatorio
