// The RREO and RGF receipts of the open bimester.
#include "AdminDeTeste.h"
#include "admin/frmrreorgf.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// Drives the receipts window through its own widgets and then checks both the boxes it raised and
// the bytes left in the body's database. The fixture prepares body P901 with bimester 201203, and
// a test arranges its rows before calling abre(), since a new window reflects the database as it
// stands then. Clicks go through clica(), the texts shown are read with mensagens(), and
// dialogos.limpa() must run between steps, or the boxes of one step would be counted in the next.
class Comprovantes : public AdminDeTeste {
protected:
    // Each test has its own fixture object, so this folder and the files in it go away with the
    // test.
    QTemporaryDir pasta;
    std::unique_ptr<frmrreorgf> janela;

    void SetUp() override
    {
        AdminDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"), QStringLiteral("201203"));
        estado().BimReferencia = QStringLiteral("201203");
    }
    void TearDown() override
    {
        // Members outlive TearDown(), so without this reset the window would still exist while the
        // base fixture is being taken down.
        janela.reset();
        AdminDeTeste::TearDown();
    }
    // Calling it again reopens the window: the new one is built before the old one is destroyed,
    // and widget pointers taken from the old one are then dangling.
    void abre()
    {
        janela = std::make_unique<frmrreorgf>();
        janela->show();
    }
    // The bimester is fixed at 201203, the same one guardado() reads, so the pair only suits tests
    // that stay in that bimester.
    static void linhaDoPreenchimento()
    {
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabResponsavelPreenchimento (BimReferencia, Nome) VALUES ('201203', 'BIA')"));
    }
    // The file is closed, and so flushed, when f goes out of scope, which puts the bytes on disk
    // before the window reads the path. Empty content still creates a file, of zero bytes.
    QString arquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return caminho;
    }
    // The column name is spliced into the SQL because a bound parameter cannot stand for an
    // identifier. Text columns come back as bytes too, so a path needs fromUtf8 before it is
    // compared.
    static QByteArray guardado(const char* coluna)
    {
        return estado()
            .BancoOrgao.consulta(QStringLiteral("SELECT %1 FROM tabResponsavelPreenchimento WHERE BimReferencia = '201203'")
                                     .arg(QString::fromLatin1(coluna)))
            .campo(0)
            .paraBytes();
    }
};
}  // namespace

TEST_F(Comprovantes, GuardaOsBytesExatosDeCadaArquivo)
{
    linhaDoPreenchimento();
    QByteArray pdf("%PDF-1.4\n");
    // Header plus every byte value gives 9 + 256 = 265 bytes. The NUL and the bytes above 127
    // would expose any passage through text on the way to the database.
    for (int i = 0; i < 256; ++i) pdf.append(char(i));
    // The length is 4 escaped bytes plus the 7 of " imagem", 11 in all.
    const QByteArray jpeg("\xff\xd8\xff\xe0 imagem", 11);
    abre();
    janela->txtArquivoComprovacaoREL->setText(arquivo(QStringLiteral("rreo.pdf"), pdf));
    janela->txtArquivoComprovacaoRGF->setText(arquivo(QStringLiteral("rgf.jpeg"), jpeg));
    clica(janela->cmdgravar);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Gravação efetuada com sucesso")});
    EXPECT_EQ(guardado("ArquivoComprovacaoRel"), pdf);
    EXPECT_EQ(guardado("ArquivoComprovacaoRgf"), jpeg);
    EXPECT_EQ(QString::fromUtf8(guardado("CaminhoArquivoComprovacaoRel")), pasta.filePath(QStringLiteral("rreo.pdf")));

    // Reopened, the window tells that files are stored; an emptied box keeps the file.
    abre();
    EXPECT_TRUE(janela->lblrel->isVisible());
    EXPECT_TRUE(janela->lblrgf->isVisible());
    janela->txtArquivoComprovacaoRGF->clear();
    dialogos.limpa();
    clica(janela->cmdgravar);
    // A null and an empty QByteArray compare equal, so this holds whether the path was stored as
    // NULL or as empty text.
    EXPECT_EQ(guardado("CaminhoArquivoComprovacaoRgf"), QByteArray());
    EXPECT_EQ(guardado("ArquivoComprovacaoRgf"), jpeg);
}

TEST_F(Comprovantes, ArquivoVazioOuSemResponsavelNaoGrava)
{
    abre();
    janela->txtArquivoComprovacaoREL->setText(arquivo(QStringLiteral("rreo.pdf"), "x"));
    clica(janela->cmdgravar);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Os dados do responsável pelo preenchimento deve estar "
                                                            "informado antes de anexar o Rrel ou Rgf")});
    dialogos.limpa();

    // The row arrives while the window is already open, and the next click gets past the
    // missing-person refusal: the check is made at each save, not at opening.
    linhaDoPreenchimento();
    janela->txtArquivoComprovacaoREL->setText(arquivo(QStringLiteral("vazio.pdf"), {}));
    // This file is valid, yet it must not be stored either: one empty file refuses the whole save.
    janela->txtArquivoComprovacaoRGF->setText(arquivo(QStringLiteral("rgf.pdf"), "rgf"));
    clica(janela->cmdgravar);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("O arquivo que você está tentando inserir está vazio !!")});
    EXPECT_TRUE(guardado("ArquivoComprovacaoRel").isEmpty());
    EXPECT_TRUE(guardado("ArquivoComprovacaoRgf").isEmpty());
}

TEST_F(Comprovantes, EscolhaRecusaTerminacoesForaDaLista)
{
    struct Caso {
        const char* nome;
        const char* botao;
        QString arquivo;
        bool aceito;
    };
    const QString soPdf = QStringLiteral("O arquivo só é aceito no seguinte formato (PDF)");
    const QString varios = QStringLiteral("O arquivo só é aceito nos seguintes formatos (DOC,PDF,JPG,JPEG)");
    // The order matters because one window serves all cases: "/x/r.PDF" follows an accepted
    // "/x/r.pdf", so the empty box expected there shows that a refusal also clears the earlier
    // path. The endings are matched by case.
    const QList<Caso> casos = {
        {"RREO pdf", "Command1", QStringLiteral("/x/r.pdf"), true},
        {"RREO PDF maiúsculo", "Command1", QStringLiteral("/x/r.PDF"), false},
        {"RREO jpg", "Command1", QStringLiteral("/x/r.jpg"), false},
        {"RGF jpeg", "Command2", QStringLiteral("/x/g.jpeg"), true},
        {"RGF doc", "Command2", QStringLiteral("/x/g.doc"), true},
        {"RGF png", "Command2", QStringLiteral("/x/g.png"), false},
    };
    abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // QByteArray compares the characters; == on two const char* would compare addresses.
        const bool rreo = QByteArray(c.botao) == "Command1";
        QLineEdit* caixa = rreo ? janela->txtArquivoComprovacaoREL : janela->txtArquivoComprovacaoRGF;
        QLineEdit* outra = rreo ? janela->txtArquivoComprovacaoRGF : janela->txtArquivoComprovacaoREL;
        outra->setText(QStringLiteral("/mantido.pdf"));
        // The answer is queued before the click, because the chooser opens and is answered inside
        // it.
        dialogos.escolhe(c.arquivo);
        clica(encontra<QPushButton>(janela.get(), QString::fromLatin1(c.botao)));
        EXPECT_EQ(caixa->text(), c.aceito ? c.arquivo : QString());
        EXPECT_EQ(mensagens(), c.aceito ? QStringList{} : QStringList{rreo ? soPdf : varios});
        EXPECT_EQ(outra->text(), QStringLiteral("/mantido.pdf"));
        dialogos.limpa();
    }
}

TEST_F(Comprovantes, PrimeiroEQuintoBimestreEscondemORgf)
{
    for (const char* bim : {"201201", "201205", "201203"}) {
        SCOPED_TRACE(bim);
        // Only the table changes here; the shared BimReferencia is left at 201203, so the hiding
        // has to follow the table.
        estado().BancoOrgao.executa(QStringLiteral("UPDATE tabControleMovimento SET BimReferencia = ?"),
                                    {QString::fromLatin1(bim)});
        abre();
        const bool esconde = QByteArray(bim) != "201203";
        // isVisible() also needs the parents to be shown, so these checks depend on the show() in
        // abre().
        EXPECT_EQ(janela->txtArquivoComprovacaoRGF->isVisible(), !esconde);
        EXPECT_EQ(janela->Command2->isVisible(), !esconde);
        EXPECT_TRUE(janela->txtArquivoComprovacaoREL->isVisible());
    }
}

TEST_F(Comprovantes, SemBimestreAbertoNadaCarregaEPrimeiroBimestreAindaMostraORgfGravado)
{
    estado().BancoOrgao.executa(
        QStringLiteral("INSERT INTO tabResponsavelPreenchimento (BimReferencia, CaminhoArquivoComprovacaoRel, "
                       "CaminhoArquivoComprovacaoRgf, ArquivoComprovacaoRel, ArquivoComprovacaoRgf) VALUES "
                       "('201201', '/r.pdf', '/g.pdf', X'01', X'02')"));
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabControleMovimento SET Situacao = 'FECHADO'"));
    abre();
    EXPECT_TRUE(janela->txtArquivoComprovacaoREL->text().isEmpty());
    EXPECT_TRUE(janela->txtArquivoComprovacaoRGF->text().isEmpty());
    EXPECT_FALSE(janela->lblrel->isVisible());
    EXPECT_FALSE(janela->lblrgf->isVisible());
    // The list type is spelled out because the pointers are of different widget classes and would
    // not deduce to one type.
    for (QWidget* w : std::initializer_list<QWidget*>{janela->lbl, janela->txtArquivoComprovacaoRGF, janela->Command2,
                                                      janela->txtArquivoComprovacaoREL, janela->Command1})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();

    // In the first bimester the RGF box is hidden, but a stored RGF file is still announced,
    // and the hidden box still carries its path.
    estado().BancoOrgao.executa(QStringLiteral(
        "UPDATE tabControleMovimento SET BimReferencia = '201201', Situacao = 'ABERTO'"));
    // Table and shared state are both moved to 201201 before the window is rebuilt, so they agree
    // on the bimester whose row was inserted above.
    estado().BimReferencia = QStringLiteral("201201");
    abre();
    EXPECT_FALSE(janela->txtArquivoComprovacaoRGF->isVisible());
    EXPECT_TRUE(janela->lblrgf->isVisible());
    EXPECT_TRUE(janela->lblrel->isVisible());
    EXPECT_EQ(janela->txtArquivoComprovacaoRGF->text(), QStringLiteral("/g.pdf"));
}
