/*
 * Builds one radio button for each entry of DocumentosLayout() and opens the document of the
 * chosen one. Buttons and documents are tied by position alone: the constructor fills opcoes in
 * list order, and cmdExibir_Click uses the checked button's index to find the document. The
 * AbreLayout methods skip the options and take fixed positions of a second list,
 * DocumentosAvulsos(), through abreAvulso. Both routes open the file read-only and turn an
 * exception into an error box.
 */
#include "frmLayoutArquivos.h"

#include "DocumentosLayout.h"
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using plataforma::ui::twipsParaPixels;

namespace {
// The left column runs from Anexo 01 to Anexo 20, the right one from Anexo 21 on.
constexpr int OpcoesNaEsquerda = 20;

QString caminhoDoDocumento(const QString& documento)
{
    return CaminhoPrograma(QStringLiteral("\\Layouts\\") + documento);
}
}  // namespace

frmLayoutArquivos::frmLayoutArquivos(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmLayoutArquivos", QStringLiteral("Layouts dos Arquivos "));
    const auto px = [this](int twips) { return twipsParaPixels(twips, this); };
    setFixedSize(px(14310), px(8685));
    cmdFechar = plataforma::ui::criaBotao(this, "cmdFechar", "&Fechar");
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(px(120), px(120), px(14310 - 240), px(7920));
    // The group lets one option at most be checked. None is checked at the start, so the display
    // button has to handle an empty choice.
    auto* grupo = new QButtonGroup(this);
    const auto& documentos = DocumentosLayout();
    for (int i = 0; i < documentos.size(); ++i) {
        auto* o = new QRadioButton(documentos[i].legenda, Frame1);
        o->setObjectName(documentos[i].opcao);
        const bool esquerda = i < OpcoesNaEsquerda;
        // The right column starts again at row 0. Index 23 becomes row 3, at 360 + 360 * 3 = 1440
        // twips; index 19 is the last on the left, at 7200 twips, and ends at 7455, inside the
        // frame's 7920.
        const int linha = esquerda ? i : i - OpcoesNaEsquerda;
        o->setGeometry(px(esquerda ? 120 : 6120), px(360 + 360 * linha), px(esquerda ? 5900 : 7800), px(255));
        grupo->addButton(o);
        opcoes << o;
    }
    cmdExibir = plataforma::ui::criaBotao(this, "cmdExibir", "&Exibir");
    cmdExibir->setGeometry(px(11640), px(8160), px(1185), px(435));
    cmdFechar->setGeometry(px(12960), px(8160), px(1185), px(435));
    // "&Fechar" comes first in the tab order, then the options and "&Exibir".
    QWidget::setTabOrder(cmdFechar, opcoes.first());
    // Just the two ends are linked here; the options between them keep their creation order.
    // first() and last() need a list that is not empty, so DocumentosLayout() must supply at least
    // one entry.
    QWidget::setTabOrder(opcoes.last(), cmdExibir);

    connect(cmdExibir, &QPushButton::clicked, this, [this] { cmdExibir_Click(); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { reject(); });
    CentralizaForm(this);
}

void frmLayoutArquivos::cmdExibir_Click()
{
    const auto& documentos = DocumentosLayout();
    // -1 stands for no choice, and the loop stops at the first checked button.
    qsizetype escolhida = -1;
    for (qsizetype i = 0; i < opcoes.size() && escolhida < 0; ++i)
        if (opcoes[i]->isChecked()) escolhida = i;
    if (escolhida < 0) {
        plataforma::servicos().dialogos().mensagem(QStringLiteral("Informe uma opção"), TituloPrograma(),
                                                   plataforma::Icone::Nenhum);
        return;
    }
    try {
        // The document opens read-only; what goes wrong in opening it is told there.
        AbreDocumento(caminhoDoDocumento(documentos[escolhida].documento), true);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar abrir Layout de Importação "), ex);
    }
}

void frmLayoutArquivos::abreAvulso(int indice)
{
    // The entry is fetched outside the try block because the handler needs its message, which
    // differs from document to document.
    const DocumentoAvulso& d = DocumentosAvulsos().at(indice);
    try {
        AbreDocumento(caminhoDoDocumento(d.documento), true);
    } catch (const std::exception& ex) {
        MensagemErro(d.mensagem, ex);
    }
}

// The numbers are positions in DocumentosAvulsos(); reordering that list makes these methods open
// other documents.
void frmLayoutArquivos::AbreLayoutAnexo1Receita() { abreAvulso(0); }
void frmLayoutArquivos::AbreLayoutAnexo1Despesa() { abreAvulso(1); }
void frmLayoutArquivos::AbreLayoutAnexo2() { abreAvulso(2); }
void frmLayoutArquivos::AbreLayoutAnexo13() { abreAvulso(3); }
void frmLayoutArquivos::AbreLayoutAnexo14() { abreAvulso(4); }
void frmLayoutArquivos::AbreLayoutAnexo23() { abreAvulso(5); }
void frmLayoutArquivos::AbreLayoutAnexo25() { abreAvulso(6); }
void frmLayoutArquivos::AbreLayoutAnexo27() { abreAvulso(7); }
void frmLayoutArquivos::AbreLayoutAnexo38() { abreAvulso(8); }
