#pragma once
// The documents that describe each annex's import file: one per option of the layouts window,
// under the names the program has always used, in the folder "Layouts" beside the program. The
// build writes them from the import layouts themselves (RTF, which word processors open under
// the ".doc" name), so a document never disagrees with the importer it describes.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace importacao {
struct LayoutImportacao;
}

// The layout a document describes: the generic importer's layout of an annex, or a dedicated
// importer's (by its resource name) with the header kinds that importer accepts.
struct FonteDocumento {
    int anexo = 0;          // the generic importer's annex (0: none)
    QString dedicado = {};       // "importa1D"
    QStringList cabecalho = {};  // the dedicated importer's header kinds ("DESPESA")
};

struct DocumentoLayout {
    QString opcao;      // the option button of the layouts window
    QString legenda;    // its caption
    QString documento;  // the file in "Layouts"
    FonteDocumento fonte;
};

// The options of the layouts window, in their order (the order the Exibir button tests them).
const QList<DocumentoLayout>& DocumentosLayout();

// The documents no option names, each opened by a routine of its own, with the message of its
// failure.
struct DocumentoAvulso {
    QString documento;
    QString mensagem;
    QString titulo;  // the document's heading
    FonteDocumento fonte;
};
const QList<DocumentoAvulso>& DocumentosAvulsos();

// The layout the document describes, or nullptr when the program holds none for it.
const importacao::LayoutImportacao* LayoutDoDocumento(const FonteDocumento& fonte);
// The header kinds a file of the layout carries at positions 2 to 11: the dedicated importer's,
// or the generic importer's "ANEXO05".
QStringList TiposDoCabecalho(const FonteDocumento& fonte);

// The document of a layout, as RTF.
QByteArray DocumentoRtf(const importacao::LayoutImportacao& layout, const QString& titulo, const QStringList& tipos);
