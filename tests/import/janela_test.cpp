// The generic import window driven as a user would: choosing and testing a file, importing
// it, the boxes, the windows of the annex closed before and opened after a run.
#include "ImportacaoDeTeste.h"
#include "core/Janelas.h"
#include "import/JanelasDoAnexo.h"
#include "import/frmImpAnexoGenerico.h"
#include "support/Interacao.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

// An entry window of an annex, standing in for the real form: what its close handling does
// is up to the test.
class JanelaDoAnexoFalsa : public QWidget {
public:
    std::function<void()> aoFechar;
    bool recusa = false;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (recusa) {
            e->ignore();
            return;
        }
        if (aoFechar) aoFechar();
        e->accept();
    }
};

QStringList pedidas;  // entry windows the import window asked the registry for

void registraFalsas()
{
    for (const char* nome : {"frmAnexo11", "frmAnexo11_mun", "frmAnexo12"})
        RegistraJanela(QString::fromLatin1(nome), [nome](QWidget* pai) -> QWidget* {
            pedidas << QString::fromLatin1(nome);
            auto* w = new JanelaDoAnexoFalsa;
            w->setParent(pai);
            w->setObjectName(QString::fromLatin1(nome));
            return w;
        });
}

class Janela : public ImportacaoDeTeste {
protected:
    std::unique_ptr<frmImpAnexoGenerico> janela;

    void SetUp() override
    {
        ImportacaoDeTeste::SetUp();
        pedidas.clear();
        registraFalsas();
    }
    void TearDown() override
    {
        janela.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<JanelaDoAnexoFalsa*>(w)) delete w;
        ImportacaoDeTeste::TearDown();
    }
    frmImpAnexoGenerico& abre(int tag)
    {
        janela = std::make_unique<frmImpAnexoGenerico>();
        janela->setAnexo(QString::number(tag));
        janela->show();
        return *janela;
    }
    // Chooses the file in the window, as "A&brir Arquivo" and the file chooser do.
    void escolhe(const QString& caminho)
    {
        dialogos.escolhe(caminho);
        clica(janela->cmdAbrir);
    }
    static QByteArray anexo36(int campo, const QString& valor)
    {
        return linha(200, {{1, QStringLiteral("1")}, {3, QString::number(campo).rightJustified(2, u'0')}, {40, valor}});
    }
    static QByteArray fixa(int anexo)
    {
        QByteArray l = linha(160, {{1, QStringLiteral("1")}, {3, QStringLiteral("001")}});
        for (int i = 0; i < 6; ++i) l.replace(11 + 14 * i, 14, centavos(100 * i).toLatin1());
        return l;
    }
};

}  // namespace

TEST_F(Janela, TesteDoArquivoRecusaComACaixaDoMotivo)
{
    const QString naoEDo = QStringLiteral("O Arquivo selecionado não contém dados do Anexo ");
    const struct {
        int tag;
        const char* tipo;
        const char* bimArquivo;
        const char* bimAberto;
        const char* orgaoArquivo;
        const char* orgaoAberto;
        int tamanho;
        const char* nome;
        QString caixa;
    } casos[] = {
        {18, "ANEXO17", "201203", "201203", "P001", "P001", 160, "a.txt", naoEDo + QStringLiteral("18.")},
        {9, "ANEXO08", "201203", "201203", "P001", "P001", 160, "a.txt", naoEDo + QStringLiteral("09.")},
        {5, "anexo05", "201203", "201203", "P001", "P001", 160, "a.TXT", naoEDo + QStringLiteral("05.")},
        {12, "ANEXO12", "201204", "201205", "P001", "P001", 160, "a.txt",
         QStringLiteral("O Bim. de Referência do arquivo não corresponde com o atual.")},
        {12, "ANEXO12", "201204", "", "P001", "P001", 160, "a.txt",
         QStringLiteral("O Bim. de Referência do arquivo não corresponde com o atual.")},
        {12, "ANEXO12", "201203", "201203", "C002", "C001", 160, "a.txt",
         QStringLiteral("O Órgão informado no arquivo não corresponde com o cadastrado no sistema.")},
        {12, "ANEXO12", "201203", "201203", "P001", "P001", 150, "a.txt", QStringLiteral("Arquivo de importação inválido.")},
        {12, "ANEXO12", "201203", "201203", "P001", "P001", 160, "a.mdb", QStringLiteral("Arquivo de importação inválido.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa.toStdString());
        estado().BimReferencia = QString::fromLatin1(c.bimAberto);
        estado().CodigoOrgao = QString::fromLatin1(c.orgaoAberto);
        QByteArray cab = linha(c.tamanho - 2, {{2, QString::fromLatin1(c.tipo)}, {12, QString::fromLatin1(c.bimArquivo)},
                                               {37, QString::fromLatin1(c.orgaoArquivo)}});
        const QString caminho = QDir(programa.caminho()).filePath(QString::fromLatin1(c.nome));
        gravaArquivo(caminho, cab + "\r\n");
        abre(c.tag);
        dialogos.limpa();
        escolhe(caminho);
        ASSERT_EQ(dialogos.caixas().size(), 2);
        EXPECT_EQ(dialogos.caixas()[1].texto, c.caixa);
        EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Erro"));
        EXPECT_EQ(dialogos.caixas()[1].icone, plataforma::Icone::Informacao);
        EXPECT_FALSE(janela->cmdOk->isEnabled());
        EXPECT_EQ(janela->lblNomeArquivo->text(), caminho);
    }
}

TEST_F(Janela, ArquivoValidoMostraOCabecalhoContaAsLinhasEHabilitaAImportacao)
{
    abre(36);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Importação de dados Anexo "));
    EXPECT_FALSE(janela->cmdOk->isEnabled());
    const QString caminho = arquivo(cabecalho(36), {anexo36(1, centavos(1)), anexo36(2, centavos(2))});
    escolhe(caminho);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    const auto& chooser = dialogos.caixas()[0];
    EXPECT_EQ(chooser.texto, QStringLiteral("Localizar arquivo de dados de Despesa por Função"));
    EXPECT_EQ(chooser.filtro, QStringLiteral("Todos os documentos  (*.*);; Arquivo Texto (*.txt);; Banco de Dados do Access (*.mdb)"));
    EXPECT_EQ(chooser.inicial, QDir::homePath());
    EXPECT_TRUE(janela->cmdOk->isEnabled());
    EXPECT_EQ(janela->lblTotal->text(), QStringLiteral("3"));
    EXPECT_EQ(janela->txtLinhas->text(), QString::fromLatin1(cabecalho(36)));

    // A cancelled chooser, or a file that is gone, leaves the import disabled and nothing else.
    dialogos.limpa();
    dialogos.cancela();
    clica(janela->cmdAbrir);
    EXPECT_FALSE(janela->cmdOk->isEnabled());
    EXPECT_EQ(janela->lblNomeArquivo->text(), caminho);
    escolhe(caminho + QStringLiteral(".sumiu.txt"));
    EXPECT_FALSE(janela->cmdOk->isEnabled());
    EXPECT_EQ(dialogos.caixas().size(), 2);  // the two choosers, no box
}

// A file whose third line has a blank money field, over a bimester holding rows, answered
// "Sim": the fatal box, the window closes, the rows as they were; the corrected file
// answered "Não" is imported and the window stays open for another run.
TEST_F(Janela, FalhaFechaAJanelaESucessoAMantemAberta)
{
    executa(QStringLiteral("INSERT INTO tabAnexo36Movimento VALUES ('201203', 1, ?), ('201203', 8, ?)"),
            {Moeda::deCentavos(700), Moeda::deCentavos(800)});
    abre(36);
    escolhe(arquivo(cabecalho(36), {anexo36(1, centavos(100)), anexo36(2, centavos(200)), anexo36(3, QString(14, u' ')),
                                    anexo36(4, centavos(400))}));
    dialogos.sim();
    clica(janela->cmdOk);
    EXPECT_EQ(semDetalhes(dialogos.textos().mid(1)), (QStringList{pergunta(), fatal()}));
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->result(), QDialog::Rejected);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, ValorPrevisto FROM tabAnexo36Movimento ORDER BY 1")), (QStringList{"1|7", "8|8"}));

    abre(36);
    dialogos.limpa();
    escolhe(arquivo(cabecalho(36), {anexo36(1, centavos(100)), anexo36(2, centavos(200)), anexo36(3, centavos(300)),
                                    anexo36(4, centavos(400))}));
    dialogos.nao();
    clica(janela->cmdOk);
    ASSERT_EQ(dialogos.caixas().size(), 3);
    EXPECT_EQ(dialogos.caixas()[2].texto, QStringLiteral("Importação efetuada com sucesso."));
    EXPECT_EQ(dialogos.caixas()[2].titulo, TituloPrograma());
    EXPECT_EQ(dialogos.caixas()[2].icone, plataforma::Icone::Informacao);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, ValorPrevisto FROM tabAnexo36Movimento ORDER BY 1")),
              (QStringList{"1|1", "2|2", "3|3", "4|4", "8|8"}));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->cmdOk->isEnabled());
    EXPECT_TRUE(janela->cmdAbrir->isEnabled());
    EXPECT_EQ(janela->lblParcial->text(), QStringLiteral("5"));
    EXPECT_EQ(janela->lblTotal->text(), QStringLiteral("5"));
    EXPECT_EQ(janela->ProgressBar1->value(), 100);
}

TEST_F(Janela, DepoisDosAnexos11E12AJanelaFechaEAbreOFormulario)
{
    const struct {
        int tag;
        const char* orgao;
        const char* formulario;
        bool pergunta;  // the rows of the case before are there
    } casos[] = {{12, "P001", "frmAnexo12", false}, {11, "G001", "frmAnexo11", false}, {11, "P001", "frmAnexo11_mun", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formulario);
        orgao = QString::fromLatin1(c.orgao);
        estado().CodigoOrgao = orgao;
        pedidas.clear();
        abre(c.tag);
        escolhe(arquivo(cabecalho(c.tag), {fixa(c.tag)}));
        dialogos.limpa();
        if (c.pergunta) dialogos.sim();
        clica(janela->cmdOk);
        EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Importação efetuada com sucesso."));
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(pedidas, QStringList{QString::fromLatin1(c.formulario)});
        QWidget* aberto = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(c.formulario) && w->isVisible()) aberto = w;
        EXPECT_NE(aberto, nullptr);
        if (aberto) aberto->close();
    }
    // A run that fails opens no form.
    pedidas.clear();
    abre(12);
    escolhe(arquivo(cabecalho(12), {linha(160, {{1, QStringLiteral("1")}, {3, QStringLiteral("001")}})}));
    dialogos.limpa();
    dialogos.nao();
    clica(janela->cmdOk);
    EXPECT_EQ(semDetalhes(dialogos.textos().last()), fatal());
    EXPECT_TRUE(pedidas.isEmpty());
}

// An entry window of the annex open before the run closes first, through its own close
// handling, so the figures it held cannot be written over the import afterwards.
TEST_F(Janela, JanelaDoAnexoAbertaFechaAntesDaImportacao)
{
    auto* aberta = new JanelaDoAnexoFalsa;
    aberta->setObjectName(QStringLiteral("frmAnexo36"));
    aberta->aoFechar = [this] {
        executa(QStringLiteral("INSERT INTO tabAnexo36Movimento VALUES ('201203', 9, ?)"), {Moeda::deCentavos(9900)});
    };
    aberta->show();
    abre(36);
    escolhe(arquivo(cabecalho(36), {anexo36(1, centavos(100))}));
    // One that refuses to close (a row its user must fix) keeps the run from starting.
    aberta->recusa = true;
    clica(janela->cmdOk);
    EXPECT_TRUE(aberta->isVisible());
    EXPECT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo36Movimento")).isEmpty());
    EXPECT_TRUE(janela->cmdOk->isEnabled());

    aberta->recusa = false;
    dialogos.sim();  // the row the window wrote as it closed is there
    clica(janela->cmdOk);
    EXPECT_FALSE(aberta->isVisible());
    EXPECT_EQ(dialogos.textos().mid(1), (QStringList{pergunta(), QStringLiteral("Importação efetuada com sucesso.")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, ValorPrevisto FROM tabAnexo36Movimento")), QStringList{"1|1"});
    delete aberta;
}

TEST_F(Janela, AjudaEAnexosSemImportacao)
{
    abre(22);
    clica(janela->cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, QList<std::optional<int>>{552});
    // The kind test knows Anexo 22, but no import runs for it.
    escolhe(arquivo(cabecalho(22), {fixa(22)}));
    ASSERT_TRUE(janela->cmdOk->isEnabled());
    clica(janela->cmdOk);
    EXPECT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(janela->isVisible());
    clica(janela->cmdFechar);
    EXPECT_FALSE(janela->isVisible());
}
