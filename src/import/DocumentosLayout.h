#pragma once
// The documents that describe each annex's import file: one per option of the layouts window,
// under the names the program has always used, in the folder "Layouts" beside the program. The
// build writes them from the import layouts themselves (RTF, which word processors open under
// the ".doc" name), so a document never disagrees with the importer it describes.
#include <QByteArray>
#include <QList>
#include <QString>

namespace importacao {
struct LayoutImportacao;
}

struct DocumentoLayout {
    QString opcao;      // the option button of the layouts window
    QString legenda;    // its caption
    QString documento;  // the file in "Layouts"
    int anexo;          // the annex whose layout the document describes (0: a layout of its own)
};

// The options of the layouts window, in their order (the order the Exibir button tests them).
const QList<DocumentoLayout>& DocumentosLayout();

// The documents no option names, each opened by a routine of its own, with the message of its
// failure.
struct DocumentoAvulso {
    QString documento;
    QString mensagem;
    int anexo;  // as in DocumentoLayout
};
const QList<DocumentoAvulso>& DocumentosAvulsos();

// The document of a layout, as RTF.
QByteArray DocumentoRtf(const importacao::LayoutImportacao& layout, const QString& titulo);
