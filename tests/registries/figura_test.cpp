// The picture chooser: folder and file lists, the preview and the hand-over to the photo row.
#include "CadastroDeTeste.h"
#include "registries/frmLocalizarFigura.h"
#include "support/Interacao.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// The pictures are made in a temporary folder that belongs to the test and is removed with it. The
// tests tell one picture from another by its width in the preview.
class Figura : public CadastroDeTeste {
protected:
    QTemporaryDir fotos;
    // The data is PNG unless another format is given, whatever the extension says: boa.jpg holds
    // PNG data and the preview still has to show it. The full path is returned.
    QString foto(const char* nome, int largura, const char* formato = "PNG")
    {
        const QString c = fotos.filePath(QString::fromLatin1(nome));
        QImage img(largura, 10, QImage::Format_RGB32);
        img.fill(Qt::red);
        // An ASSERT cannot be used here, because it returns without a value and this function
        // returns a string.
        EXPECT_TRUE(img.save(c, formato));
        return c;
    }
    static QStringList arquivos(frmLocalizarFigura& d)
    {
        QStringList r;
        for (int i = 0; i < d.File1->count(); ++i) r << d.File1->item(i)->text();
        return r;
    }
};

TEST_F(Figura, AbreNaPastaDoProgramaSemFotoEListaSoJpg)
{
    frmLocalizarFigura d;
    d.show();
    // The paths are compared as QDir objects, so a difference in how the same folder is written
    // does not matter.
    EXPECT_EQ(QDir(d.pasta()), QDir(programa.caminho()));
    EXPECT_TRUE(d.imgFotoObra->pixmap().isNull());
    foto("b.jpg", 20);
    foto("a.JPG", 30);
    foto("c.png", 40);
    d.mudaPasta(fotos.path());
    // The extension is matched without regard to case, so a.JPG is listed, while c.png is left
    // out.
    EXPECT_EQ(arquivos(d), (QStringList{"a.JPG", "b.jpg"}));
    // A folder that does not exist is ignored without a box, and the list stays on the last good
    // one.
    d.mudaPasta(fotos.filePath(QStringLiteral("nao-existe")));
    EXPECT_EQ(QDir(d.pasta()), QDir(fotos.path()));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Figura, ArquivoClicadoMostraEArquivoRuimMantemAAnterior)
{
    foto("boa.jpg", 33);
    // The name passes the jpg filter but the content is plain text, so the failure comes when the
    // picture is loaded.
    QFile ruim(fotos.filePath(QStringLiteral("ruim.jpg")));
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
    ruim.write("não é imagem");
    ruim.close();
    frmLocalizarFigura d;
    d.show();
    d.mudaPasta(fotos.path());
    d.escolheArquivo(QStringLiteral("boa.jpg"));
    EXPECT_EQ(d.txtFigura->text(), fotos.path() + QStringLiteral("/boa.jpg"));
    EXPECT_EQ(d.imgFotoObra->pixmap().width(), 33);
    d.escolheArquivo(QStringLiteral("ruim.jpg"));
    // The path follows the click even when the picture cannot be read. Only the preview keeps the
    // previous one, 33 pixels wide.
    EXPECT_EQ(d.txtFigura->text(), fotos.path() + QStringLiteral("/ruim.jpg"));
    EXPECT_EQ(d.imgFotoObra->pixmap().width(), 33);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Figura, FotoGuardadaAparece_FaltandoAvisa)
{
    frmLocalizarFigura d;
    d.caminhoFoto = foto("fotoObra.jpg", 44);
    d.show();
    EXPECT_EQ(d.imgFotoObra->pixmap().width(), 44);

    frmLocalizarFigura falta;
    falta.caminhoFoto = fotos.filePath(QStringLiteral("sumiu.jpg"));
    falta.show();
    EXPECT_TRUE(falta.imgFotoObra->pixmap().isNull());
    // A stored photo that is missing brings a box, whereas an unreadable file picked from the list
    // brings none.
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar Abrir Imagem.")));
}

TEST_F(Figura, MostradaDeNovoRecomecaEFocoNaUnidadeNaoMudaDePasta)
{
    frmLocalizarFigura d;
    d.caminhoFoto = foto("fotoObra.jpg", 44);
    d.show();
    d.mudaPasta(fotos.path());
    d.escolheArquivo(QStringLiteral("fotoObra.jpg"));
    // The drive list taking the focus keeps a folder that is already on its drive.
    QFocusEvent foco(QEvent::FocusIn);
    // sendEvent delivers the event before it returns, so an event on the stack is enough and no
    // real change of focus is needed.
    QCoreApplication::sendEvent(d.Drive1, &foco);
    EXPECT_EQ(QDir(d.pasta()), QDir(fotos.path()));
    clica(d.cmdFechar);

    // Opened again from the new-row line: program folder, empty path, no picture.
    d.caminhoFoto.clear();
    d.show();
    EXPECT_EQ(QDir(d.pasta()), QDir(programa.caminho()));
    EXPECT_TRUE(d.txtFigura->text().isEmpty());
    EXPECT_TRUE(d.imgFotoObra->pixmap().isNull());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Figura, SalvarEntregaOCaminhoEGravaALinha)
{
    AlvoFalso alvo;
    // The window writes the chosen path through a pointer to this string. It is declared before
    // the window and so outlives it.
    QString caminhoDoChamador;
    frmLocalizarFigura d;
    d.alvo = &alvo;
    d.caminhoDoChamador = &caminhoDoChamador;
    d.show();
    // A path of blanks counts as empty: OK neither closes the window nor saves the row.
    d.txtFigura->setText(QStringLiteral("   "));
    clica(d.cmdOK);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(alvo.gravacoes, 0);
    d.txtFigura->setText(QStringLiteral("  /tmp/x.jpg "));
    clica(d.cmdOK);
    EXPECT_FALSE(d.isVisible());
    // The spaces around the path are trimmed before it is handed over.
    EXPECT_EQ(caminhoDoChamador, QStringLiteral("/tmp/x.jpg"));
    // The cell in column 5 gets a fixed text, not the path, which goes only to the caller's
    // string. The row is then saved once.
    EXPECT_EQ(alvo.celulas.value(5).toString(), QStringLiteral("Foto em Anexo"));
    EXPECT_EQ(alvo.gravacoes, 1);

    AlvoFalso outro;
    frmLocalizarFigura fecha;
    fecha.alvo = &outro;
    fecha.show();
    fecha.txtFigura->setText(QStringLiteral("/tmp/y.jpg"));
    // Closing drops the typed path: the target's row is neither changed nor saved.
    clica(fecha.cmdFechar);
    EXPECT_TRUE(outro.celulas.isEmpty());
    EXPECT_EQ(outro.gravacoes, 0);
}
}  // namespace
