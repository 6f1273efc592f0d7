/*
 * Walks the machine's drives and folders, lists the .jpg files of one folder and previews the one
 * clicked. A drive change or a folder click ends in mudaPasta, which alone sets pasta_ and refills
 * File1; escolheArquivo then joins pasta_ and the clicked name into txtFigura. Salvar reads that
 * box, not the list, so a path typed by hand counts as well. The opener fills caminhoFoto, alvo
 * and caminhoDoChamador before the showing; either pointer may stay null.
 */
#include "frmLocalizarFigura.h"

#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/ui/Controles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeView>
#include <QVBoxLayout>
#include <stdexcept>

frmLocalizarFigura::frmLocalizarFigura(QWidget* pai) : DialogoAoAbrir(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmLocalizarFigura", QStringLiteral("Selecionar Figura"));
    setModal(true);

    Drive1 = plataforma::ui::criaNomeado<QComboBox>("Drive1", this);
    for (const QFileInfo& d : QDir::drives()) Drive1->addItem(d.absoluteFilePath());
    modelo_ = new QFileSystemModel(this);
    // Folders only: the tree never shows files, which mudaPasta reads by itself into File1.
    modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modelo_->setRootPath(QString());
    Dir1 = plataforma::ui::criaNomeado<QTreeView>("Dir1", this);
    Dir1->setModel(modelo_);
    // Column 0 holds the name; size, type and date are hidden.
    for (int c = 1; c < modelo_->columnCount(); ++c) Dir1->hideColumn(c);
    Dir1->setHeaderHidden(true);
    File1 = plataforma::ui::criaNomeado<QListWidget>("File1", this);
    txtFigura = plataforma::ui::criaCaixa(this, "txtFigura");
    auto* rotulo = new QLabel(QStringLiteral("Arquivo:"), this);
    rotulo->setBuddy(txtFigura);
    imgFotoObra = plataforma::ui::criaNomeado<QLabel>("imgFotoObra", this);
    imgFotoObra->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdOK = plataforma::ui::criaBotao(this, QStringLiteral("cmdOK"), QStringLiteral("&Salvar"));
    cmdFechar = plataforma::ui::criaBotao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));

    auto* quadro = new QGroupBox(this);
    auto* nota = new QLabel(QStringLiteral("Como a foto é mostrada no quadro abaixo em tamanho natural, se a foto for muito "
                                           "grade, é possível que parte dela não seja exibida.  No entanto, isto não "
                                           "incorrerá em problema."),
                            quadro);
    nota->setWordWrap(true);
    auto* rolagem = new QScrollArea(quadro);
    rolagem->setWidget(imgFotoObra);
    // The label keeps its own size inside the scroll area, so the adjustSize calls after each
    // picture change decide how far it scrolls.
    rolagem->setWidgetResizable(false);
    auto* lq = new QVBoxLayout(quadro);
    lq->addWidget(nota);
    lq->addWidget(rolagem, 1);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(Drive1);
    esquerda->addWidget(Dir1, 1);
    esquerda->addWidget(File1, 1);
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(rotulo);
    arquivo->addWidget(txtFigura, 1);
    auto* botoes = plataforma::ui::linhaDeBotoes({cmdOK, cmdFechar});
    auto* direita = new QVBoxLayout;
    direita->addWidget(quadro, 1);
    direita->addLayout(arquivo);
    direita->addLayout(botoes);
    auto* geral = new QHBoxLayout(this);
    geral->addLayout(esquerda, 1);
    geral->addLayout(direita, 2);

    // Connected after the drives were added: the first item added becomes current and would emit
    // this signal, moving the folder while the dialog is still being built.
    connect(Drive1, &QComboBox::currentTextChanged, this, [this] { mudaDrive(); });
    Drive1->installEventFilter(this);
    connect(Dir1, &QTreeView::clicked, this, [this](const QModelIndex& i) { mudaPasta(modelo_->filePath(i)); });
    // The folders above the current one are read in the background: as each arrives the
    // current folder is brought into view again, so the list shows where it stands.
    connect(modelo_, &QFileSystemModel::directoryLoaded, this, [this](const QString& lida) {
        // The closing slash makes whole folder names compare: "C:/Foto" is not above
        // "C:/Fotos/2024", but "C:/Fotos" is.
        const QString acima = lida.endsWith(u'/') ? lida : lida + u'/';
        if (lida != pasta_ && !pasta_.startsWith(acima)) return;
        Dir1->scrollTo(modelo_->index(pasta_));
    });
    // Reacts to clicks only; moving through the list with the arrow keys loads no picture.
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { escolheArquivo(it->text()); });
    connect(cmdOK, &QPushButton::clicked, this, &frmLocalizarFigura::Salvar);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 520);
}

void frmLocalizarFigura::aoAbrir()
{
    // Each showing starts afresh: no path typed, no picture but the opener's.
    txtFigura->clear();
    imgFotoObra->clear();
    // Shrinks the emptied label, or the scroll area would keep the extent of the last picture.
    imgFotoObra->adjustSize();
    // An unreadable program folder leaves the folder of the previous showing in place.
    mudaPasta(estado().PastaPrograma);
    if (caminhoFoto.isEmpty()) return;
    // The opener's picture is shown without its path entering txtFigura, so "&Salvar" does nothing
    // until a file is chosen or typed. A failure is reported here, unlike in escolheArquivo.
    if (!mostra(caminhoFoto))
        MensagemErro(QStringLiteral("Erro ao tentar Abrir Imagem."),
                     std::runtime_error((QStringLiteral("não foi possível ler a imagem ") + caminhoFoto).toStdString()));
}

// Replaces the preview only after the whole image was read; on failure it returns false and the
// label stays untouched.
bool frmLocalizarFigura::mostra(const QString& caminho)
{
    QImageReader leitor(caminho);
    // The format comes from the file's bytes, not its extension: a PNG named .jpg still shows.
    leitor.setDecideFormatFromContent(true);
    const QImage imagem = leitor.read();
    if (imagem.isNull()) return false;
    imgFotoObra->setPixmap(QPixmap::fromImage(imagem));
    imgFotoObra->adjustSize();
    return true;
}

bool frmLocalizarFigura::eventFilter(QObject* o, QEvent* e)
{
    // The drive list taking the focus brings the folder list onto the drive it shows; a
    // folder already on that drive stays where it is.
    if (o == Drive1 && e->type() == QEvent::FocusIn) {
        const QString drive = QDir(Drive1->currentText()).absolutePath();
        // Covers what currentTextChanged misses: with "C:/" in the box and the tree clicked over
        // to "D:/Fotos", picking "C:/" again changes no text, but the focus brings the folder back
        // to "C:/".
        if (!pasta_.startsWith(drive, Qt::CaseInsensitive)) mudaDrive();
    }
    // The event goes on to the combo box, which still needs its focus handling.
    return QDialog::eventFilter(o, e);
}

void frmLocalizarFigura::mudaDrive()
{
    const QString drive = Drive1->currentText();
    // A drive that cannot be read (no medium) leaves the folder list where it was.
    if (QDir(drive).isReadable()) mudaPasta(drive);
}

void frmLocalizarFigura::mudaPasta(const QString& caminho)
{
    QDir dir(caminho);
    // Tested before anything is touched, so pasta_, the tree and the file list keep agreeing with
    // each other.
    if (!dir.exists() || !dir.isReadable()) return;
    // Set before the tree moves, since the directoryLoaded handler compares the folders it is told
    // of with pasta_.
    pasta_ = dir.absolutePath();
    const QModelIndex i = modelo_->index(pasta_);
    Dir1->setCurrentIndex(i);
    Dir1->scrollTo(i);
    File1->clear();
    // The pattern ignores letter case, so "A.JPG" is listed too; a .jpeg or .png is not, and can
    // only be typed.
    const auto arquivos = dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    File1->addItems(arquivos);
}

void frmLocalizarFigura::escolheArquivo(const QString& nome)
{
    // Override cursors stack: each one set needs its restore, so no return may come between the
    // two.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A root folder already ends in the separator.
    txtFigura->setText(pasta_.endsWith(u'/') ? pasta_ + nome : pasta_ + u'/' + nome);
    mostra(txtFigura->text());   // a file that is no picture keeps the previous one, silently
    QApplication::restoreOverrideCursor();
}

void frmLocalizarFigura::Salvar()
{
    const QString caminho = txtFigura->text().trimmed();
    // With a blank box the dialog stays open and nothing reaches the opener.
    if (caminho.isEmpty()) return;
    // Kept here too, so the same dialog shown again starts with this picture unless the opener
    // sets another.
    caminhoFoto = caminho;
    if (caminhoDoChamador) *caminhoDoChamador = caminho;
    accept();
    // The row is written last, when the opener's path is already in place for whatever gravaLinha
    // sets off.
    if (alvo) {
        alvo->setValor(5, QStringLiteral("Foto em Anexo"));
        alvo->gravaLinha();
    }
}
