/*
 * Builds the window that attaches the RREO and RGF files to the open bimester's row in
 * tabResponsavelPreenchimento. The constructor lays out the controls and then loads the stored
 * paths and the red "already stored" labels. Picking a file only fills a path box; nothing reaches
 * the database until the save button runs its checks and writes paths and files in one
 * transaction. Loading and saving share the bimester held in the global state, while bimestre_
 * decides whether the RGF half is offered.
 */
#include "frmrreorgf.h"

#include "Comprovantes.h"
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::Icone;
using plataforma::servicos;

namespace {
// A box with the program's title and no icon, used for refusals and for the success message alike.
void aviso(const QString& texto) { servicos().dialogos().mensagem(texto, TituloPrograma(), Icone::Nenhum); }

// One file of the frame, in columns `coluna` and `coluna + 1`: its caption, the path box with
// its "..." picker beside it, and below them the red "Existe um arquivo gravado" (hidden until
// a stored file is found).
void poeArquivo(QGridLayout* g, int coluna, QLabel*& legenda, const char* nomeLegenda, const char* textoLegenda,
                QLineEdit*& caixa, const char* nomeCaixa, QPushButton*& escolhe, const char* nomeEscolhe,
                QLabel*& gravado, const char* nomeGravado)
{
    // The grid must have been created on its frame, because the new widgets take the layout's
    // parent widget as their own parent.
    QWidget* frame = g->parentWidget();
    legenda = new QLabel(QString::fromUtf8(textoLegenda), frame);
    legenda->setObjectName(QString::fromLatin1(nomeLegenda));
    caixa = plataforma::ui::criaCaixa(frame, nomeCaixa, 255);
    escolhe = new QPushButton(QStringLiteral("..."), frame);
    escolhe->setObjectName(QString::fromLatin1(nomeEscolhe));
    gravado = new QLabel(QStringLiteral("Existe um arquivo gravado"), frame);
    gravado->setObjectName(QString::fromLatin1(nomeGravado));
    gravado->setStyleSheet(QStringLiteral("color: red"));
    gravado->hide();
    // The caption and the red label span both columns, while row 1 is split between the path box
    // and its picker.
    g->addWidget(legenda, 0, coluna, 1, 2);
    g->addWidget(caixa, 1, coluna);
    g->addWidget(escolhe, 1, coluna + 1);
    g->addWidget(gravado, 2, coluna, 1, 2);
}
}  // namespace

frmrreorgf::frmrreorgf(QWidget* pai) : QWidget(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmrreorgf", QStringLiteral("Rreo / Rgf"));
    Frame = plataforma::ui::criaNomeado<QGroupBox>("Frame", QStringLiteral("Arquivo no formato (PDF):"), this);
    auto* g = new QGridLayout(Frame);
    // Each file takes two grid columns, so the RREO fills columns 0 and 1 and the RGF starts at 2.
    poeArquivo(g, 0, Label58, "Label58", "Caminho Arq.RREO:", txtArquivoComprovacaoREL, "txtArquivoComprovacaoREL",
               Command1, "Command1", lblrel, "lblrel");
    poeArquivo(g, 2, lbl, "lbl", "Caminho Arq.RGF:", txtArquivoComprovacaoRGF, "txtArquivoComprovacaoRGF", Command2,
               "Command2", lblrgf, "lblrgf");
    cmdgravar = plataforma::ui::criaNomeado<QPushButton>("cmdgravar", QStringLiteral("&Gravar"), this);

    auto* geral = new QVBoxLayout(this);
    geral->addWidget(Frame);
    geral->addWidget(cmdgravar, 0, Qt::AlignRight);

    connect(Command1, &QPushButton::clicked, this, [this] { escolhe(txtArquivoComprovacaoREL, true); });
    connect(Command2, &QPushButton::clicked, this, [this] { escolhe(txtArquivoComprovacaoRGF, false); });
    connect(cmdgravar, &QPushButton::clicked, this, [this] { cmdgravar_Click(); });
    // Loading comes last because it fills, hides and shows the controls created above.
    Form_Load();
}

void frmrreorgf::Form_Load()
{
    CentralizaForm(this);
    const auto& e = estado();
    try {
        // A reopened bimester counts as open, and the ascending order makes the first row the
        // earliest one.
        auto mov = e.BancoOrgao.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento WHERE "
                                                        "Situacao = 'ABERTO' OR Situacao = 'REABERTO' ORDER BY BimReferencia"));
        // With no open bimester the boxes stay empty and the red labels stay hidden.
        if (mov.eof()) return;
        bimestre_ = mov.campo(0).paraTexto();
        // The last digit is the bimester's number: "201101" or "201105" hides the RGF caption, box
        // and picker, while "201106" leaves them in place.
        if (bimestre_.endsWith(u'1') || bimestre_.endsWith(u'5')) {
            lbl->hide();
            txtArquivoComprovacaoRGF->hide();
            Command2->hide();
        }
        // Without a bimester in the global state the query has no filter, and the first row it
        // returns fills the window.
        auto rs = e.BimReferencia.isEmpty()
                      ? e.BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabResponsavelPreenchimento"))
                      : e.BancoOrgao.consulta(
                            QStringLiteral("SELECT * FROM tabResponsavelPreenchimento WHERE BimReferencia = ?"),
                            {e.BimReferencia});
        if (rs.eof()) return;
        txtArquivoComprovacaoREL->setText(rs.campo(QStringLiteral("CaminhoArquivoComprovacaoRel")).paraTexto());
        txtArquivoComprovacaoRGF->setText(rs.campo(QStringLiteral("CaminhoArquivoComprovacaoRgf")).paraTexto());
        // The label depends on the stored file's bytes, not on its path: a row with a path but an
        // empty file column shows no label.
        lblrel->setVisible(!rs.campo(QStringLiteral("ArquivoComprovacaoRel")).paraBytes().isEmpty());
        lblrgf->setVisible(!rs.campo(QStringLiteral("ArquivoComprovacaoRgf")).paraBytes().isEmpty());
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Localizar Dados do Responsável pelo Preenchimento."), ex);
    }
}

void frmrreorgf::escolhe(QLineEdit* caixa, bool soPdf)
{
    // An empty path means nothing was picked, so the box keeps the text it had.
    const QString caminho = servicos().dialogos().abreArquivo({}, {}, QStringLiteral("C:\\"));
    if (caminho.isEmpty()) return;
    caixa->setText(caminho);
    // The endings are compared with their letter case, as the court's instructions name them.
    const bool aceito = soPdf ? caminho.right(3) == QStringLiteral("pdf")
                              : (caminho.right(3) == QStringLiteral("doc") || caminho.right(3) == QStringLiteral("pdf") ||
                                 caminho.right(3) == QStringLiteral("jpg") || caminho.right(4) == QStringLiteral("jpeg"));
    if (aceito) return;
    aviso(soPdf ? QStringLiteral("O arquivo só é aceito no seguinte formato (PDF)")
                : QStringLiteral("O arquivo só é aceito nos seguintes formatos (DOC,PDF,JPG,JPEG)"));
    // The refused path has already replaced the earlier one, so clearing leaves the box empty
    // instead of bringing the old path back.
    caixa->clear();
}

void frmrreorgf::cmdgravar_Click()
{
    const auto& b = estado().BancoOrgao;
    const QString bim = estado().BimReferencia;
    try {
        // The row has to exist beforehand: the UPDATE below creates none, and for a missing
        // bimester it would change nothing without raising an error.
        if (b.consulta(QStringLiteral("SELECT BimReferencia FROM tabResponsavelPreenchimento WHERE BimReferencia = ?"),
                       {bim})
                .eof()) {
            aviso(QStringLiteral("Os dados do responsável pelo preenchimento deve estar informado antes de anexar o Rrel "
                                 "ou Rgf"));
            return;
        }
        // Checked before the transaction opens, so a refusal here ends the save with nothing
        // written.
        if (!ConfereComprovantes({txtArquivoComprovacaoREL, txtArquivoComprovacaoRGF})) return;
        // Paths and files are stored together: an empty or unreadable file keeps the row as it was.
        plataforma::db::Transacao t(b);
        b.executa(QStringLiteral("UPDATE tabResponsavelPreenchimento SET CaminhoArquivoComprovacaoRel = ?, "
                                 "CaminhoArquivoComprovacaoRgf = ? WHERE BimReferencia = ?"),
                  {txtArquivoComprovacaoREL->text(), txtArquivoComprovacaoRGF->text(), bim});
        // Leaving here skips the confirmation, so the paths updated just above are not kept
        // either.
        if (!GravaComprovantes(b, bim, txtArquivoComprovacaoREL, txtArquivoComprovacaoRGF)) return;
        t.confirma();
        aviso(QStringLiteral("Gravação efetuada com sucesso"));
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Gravar dados."), ex);
    }
}
