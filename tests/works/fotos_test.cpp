// The photos of a follow-up: pictures stored byte for byte, the preview file written from the
// table, a chosen picture that belongs to its pending row only, a replacement that changes the
// picture alone.
#include "Anexo23DeTeste.h"

#include "registries/frmLocalizarFigura.h"

#include <QDir>
#include <QFile>

namespace {

enum { FDescricao = 4, FFoto };

class Fotos : public Anexo23DeTeste {
protected:
    QString pasta;

    void SetUp() override
    {
        Anexo23DeTeste::SetUp();
        pasta = QDir(programa.caminho()).filePath(QStringLiteral("figuras"));
        ASSERT_TRUE(QDir().mkpath(pasta));
        obra(1, "201204", "Creche");
        servico(7, 1, "201204", "Fundação");
        acompanhamento(9, 7);
    }

    // A picture file of `tamanho` bytes that holds every byte a text reading would spoil.
    QString figura(const char* nome, int tamanho, char semente)
    {
        QByteArray b(tamanho, '\0');
        for (int i = 0; i < tamanho; ++i) b[i] = char((i * 31 + semente) & 0xFF);
        b.replace(0, 6, QByteArray("\x00\xFF\r\n\x00\xFF", 6));
        const QString caminho = QDir(pasta).filePath(QString::fromLatin1(nome));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        return caminho;
    }
    static QByteArray conteudo(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray guardada(int id)
    {
        auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT Foto FROM tabAnexo23Fotos WHERE idfoto = ?"), {id});
        return rs.eof() ? QByteArray() : rs.campo(0).paraBytes();
    }

    // The photos tab of follow-up 9, reached as a user does.
    void abreFotos()
    {
        abreJanela();
        teste::DirigeGrade(j->GridAnexo).duploClique(1, 3);
        seleciona(j->GridServicos, 1, 4);
        aba(frmAnexo23::AbaAcompanhamento);
        teste::DirigeGrade(j->GridAcompanha).duploClique(1, 5);
        ASSERT_EQ(j->SSTab1->currentIndex(), int(frmAnexo23::AbaFotos));
    }

    // The photos tab with photo 1, "Fachada", stored with picture `a` through the dialog.
    void abreComFachada(const QString& a)
    {
        abreFotos();
        digitaLinhaNova(j->GridFotos, {{FDescricao, "Fachada"}});
        escolhe(-1, a);
        ASSERT_EQ(guardada(1), conteudo(a));
    }

    // The cell button of the photo row `linha`; the picture dialog answered with `caminho`
    // ("" closes it); `naAbertura` sees the dialog first.
    void escolhe(int linha, const QString& caminho, std::function<void(frmLocalizarFigura&)> naAbertura = {})
    {
        auto modal = aoAbrirModal([caminho, naAbertura](QWidget* w) {
            auto* d = qobject_cast<frmLocalizarFigura*>(w);
            ASSERT_NE(d, nullptr);
            if (naAbertura) naAbertura(*d);
            if (caminho.isEmpty()) return clica(d->cmdFechar);
            d->txtFigura->setText(caminho);
            clica(d->cmdOK);
        });
        teste::DirigeGrade g(j->GridFotos);
        g.clicar(linha, FFoto);
        g.clicarBotao();
    }
};

TEST_F(Fotos, FotoGuardadaByteAByteEVistaPeloArquivoDePrevia)
{
    const QString a = figura("a.jpg", 300000, 7);
    abreFotos();
    EXPECT_EQ(j->lblAcompanhamento->text(), "Acompanhamento : 10/07/2012");
    digitaLinhaNova(j->GridFotos, {{FDescricao, "Vista d'oeste"}});
    dialogos.limpa();
    escolhe(-1, a);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT idfoto, idAcompanhamento, BimReferencia, Descricao, length(Foto) FROM tabAnexo23Fotos"),
              QStringList{"1|9|201204|Vista d'oeste|300000"});
    EXPECT_EQ(guardada(1), conteudo(a));
    EXPECT_EQ(teste::DirigeGrade(j->GridFotos).textoExibido(1, FFoto), "Foto em Anexo");
    EXPECT_TRUE(j->caminhoFoto().isEmpty());

    // Whatever the preview file held, it now holds the stored bytes when the dialog opens.
    const QString previa = QDir(programa.caminho()).filePath(QStringLiteral("fotoObra.jpg"));
    {
        QFile f(previa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antiga");
    }
    QByteArray vista;
    escolhe(1, QString(), [&](frmLocalizarFigura& d) {
        vista = conteudo(previa);
        EXPECT_EQ(QDir::cleanPath(d.caminhoFoto), QDir::cleanPath(previa));
    });
    EXPECT_EQ(vista, conteudo(a));
    EXPECT_EQ(guardada(1), conteudo(a));
}

// A picture file of no bytes is refused as an empty document is: a plain box, nothing written,
// the new row pending and a stored photo left with its picture.
TEST_F(Fotos, FotoVaziaRecusadaSemGravarNada)
{
    const QString a = figura("a.jpg", 1000, 3);
    const QString vazia = QDir(pasta).filePath(QStringLiteral("vazia.jpg"));
    {
        QFile f(vazia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    abreComFachada(a);
    dialogos.limpa();
    digitaLinhaNova(j->GridFotos, {{FDescricao, "Muro"}});
    escolhe(-1, vazia);
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("A foto que você está tentando inserir está vazia !!"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Nenhum);
    EXPECT_EQ(linhas("SELECT idfoto, Descricao, length(Foto) FROM tabAnexo23Fotos"), QStringList{"1|Fachada|1000"});
    EXPECT_TRUE(j->GridFotos->linhaPendente());
    j->GridFotos->cancelarLinhaPendente();

    // Over the stored photo (the dialog cannot preview these test bytes, and says so), the
    // empty file changes nothing either.
    dialogos.limpa();
    escolhe(1, vazia);
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("A foto que você está tentando inserir está vazia !!"));
    EXPECT_EQ(guardada(1), conteudo(a));
}

TEST_F(Fotos, FiguraEscolhidaParaLinhaAbandonadaNaoVaiParaOutraFoto)
{
    const QString a = figura("a.jpg", 4000, 1), b = figura("b.jpg", 5000, 2);
    ASSERT_NO_FATAL_FAILURE(abreComFachada(a));

    // A picture for a new row without its description: refused, then abandoned with Esc.
    dialogos.limpa();
    escolhe(-1, b);
    EXPECT_EQ(dialogos.textos(), QStringList{"Digite a Descrição."});
    teste::DirigeGrade(j->GridFotos).esc();
    EXPECT_FALSE(j->GridFotos->linhaPendente());

    // Only the description of the stored photo changes.
    digitaLinhaNova(j->GridFotos, {{FDescricao, "Fachada norte"}}, 1);
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT Descricao FROM tabAnexo23Fotos"), QStringList{"Fachada norte"});
    EXPECT_EQ(guardada(1), conteudo(a));

    // The new-row line left without a picture is refused.
    digitaLinhaNova(j->GridFotos, {{FDescricao, "Sem figura"}});
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Selecione uma Foto."});

    // A row abandoned by code loses its picture at once: the new-row line filled afterwards,
    // with no key pressed in between, is refused for want of a picture.
    j->GridFotos->cancelarLinhaPendente();
    dialogos.limpa();
    escolhe(-1, b);
    EXPECT_EQ(dialogos.textos(), QStringList{"Digite a Descrição."});
    j->GridFotos->cancelarLinhaPendente();
    j->GridFotos->setValor(FDescricao, QStringLiteral("Por código"));
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Selecione uma Foto."});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo23Fotos"), QStringList{"1"});
}

// However a pending photo row goes (by the user or by code), the picture chosen for it goes
// with it: filling the row again by code alone, with no key or move between, stores no picture.
TEST_F(Fotos, FiguraEscolhidaVaiEmboraComALinhaPendenteDeQualquerModo)
{
    const QString a = figura("a.jpg", 4000, 1), b = figura("b.jpg", 5000, 2);
    ASSERT_NO_FATAL_FAILURE(abreComFachada(a));
    const auto recarrega = [this] { j->PreencheGridFotos(frmAnexo23::Tag(j->lblAcompanhamento)); };
    const struct {
        const char* como;
        std::function<void()> abandona;
    } casos[] = {
        {"Esc", [this] { teste::DirigeGrade(j->GridFotos).esc(); }},
        {"cancelada por código", [this] { j->GridFotos->cancelarLinhaPendente(); }},
        {"lista relida", recarrega},
        {"colunas refeitas", [this, recarrega] { j->FormataGridFotos(); recarrega(); }},
        {"contagem refeita", [this] { j->GridFotos->setItemCount(j->GridFotos->itemCount()); }},
        {"outra aba e volta", [this] {
             aba(frmAnexo23::AbaAcompanhamento);
             teste::DirigeGrade(j->GridAcompanha).duploClique(1, 5);
         }},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        const QString descricao = QStringLiteral("Fachada %1").arg(++n);
        // A new row given a picture but no description, abandoned, then filled by code.
        dialogos.limpa();
        escolhe(-1, b);
        ASSERT_EQ(dialogos.textos(), QStringList{"Digite a Descrição."});
        ASSERT_EQ(j->caminhoFoto(), b);
        c.abandona();
        EXPECT_TRUE(j->caminhoFoto().isEmpty());
        ASSERT_TRUE(j->GridFotos->setLinha(-1));
        j->GridFotos->setValor(FDescricao, QStringLiteral("Por código"));
        dialogos.limpa();
        grava();
        EXPECT_EQ(dialogos.textos(), QStringList{"Selecione uma Foto."});
        j->GridFotos->cancelarLinhaPendente();

        // The stored photo given another picture with its description erased, abandoned, then
        // only its description changed by code: its picture stays.
        digitaLinhaNova(j->GridFotos, {{FDescricao, ""}}, 1);
        dialogos.limpa();
        escolhe(1, b);
        ASSERT_EQ(dialogos.textos().last(), "Digite a Descrição.");
        c.abandona();
        ASSERT_TRUE(j->GridFotos->setLinha(1));
        j->GridFotos->setValor(FDescricao, descricao);
        dialogos.limpa();
        grava();
        EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_EQ(linhas("SELECT Descricao FROM tabAnexo23Fotos"), QStringList{descricao});
        EXPECT_EQ(guardada(1), conteudo(a));
    }
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo23Fotos"), QStringList{"1"});
}

// A change writes the description and the picture together: a picture that cannot be read
// stores neither. A preview that cannot be written from the table never shows an older photo.
TEST_F(Fotos, FalhaNaTrocaOuNaPreviaNaoDeixaMeiaFoto)
{
    const QString a = figura("a.jpg", 4000, 1);
    ASSERT_NO_FATAL_FAILURE(abreComFachada(a));

    digitaLinhaNova(j->GridFotos, {{FDescricao, "Fachada norte"}}, 1);
    const QString sumiu = QDir(pasta).filePath(QStringLiteral("sumiu.jpg"));
    dialogos.limpa();
    escolhe(1, sumiu);
    ASSERT_EQ(dialogos.textos().size(), 2);   // the stored bytes are no picture the dialog shows
    EXPECT_TRUE(dialogos.textos().at(1).startsWith("Erro na Atualização.\r")) << dialogos.textos().at(1).toStdString();
    EXPECT_EQ(linhas("SELECT Descricao FROM tabAnexo23Fotos"), QStringList{"Fachada"});
    EXPECT_EQ(guardada(1), conteudo(a));
    // The row stays pending with its choice until the user gives it up.
    EXPECT_TRUE(j->GridFotos->linhaPendente());
    EXPECT_EQ(j->caminhoFoto(), sumiu);
    teste::DirigeGrade(j->GridFotos).esc();
    EXPECT_TRUE(j->caminhoFoto().isEmpty());

    // The photo removed behind the window: the old preview is gone before the dialog opens.
    const QString previa = QDir(programa.caminho()).filePath(QStringLiteral("fotoObra.jpg"));
    {
        QFile f(previa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("outra foto");
    }
    executa({"DELETE FROM tabAnexo23Fotos"});
    bool havia = true;
    escolhe(1, QString(), [&](frmLocalizarFigura&) { havia = QFile::exists(previa); });
    EXPECT_FALSE(havia);
}

TEST_F(Fotos, TrocaDeFiguraMudaSoAFotoECincoFotosNoMaximo)
{
    const QString a = figura("a.jpg", 3000, 1), b = figura("b.jpg", 7000, 2);
    abreFotos();
    for (int i = 1; i <= 5; ++i) {
        digitaLinhaNova(j->GridFotos, {{FDescricao, QStringLiteral("Foto %1").arg(i)}});
        escolhe(-1, a);
    }
    ASSERT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo23Fotos"), QStringList{"5"});
    digitaLinhaNova(j->GridFotos, {{FDescricao, "Sexta"}});
    dialogos.limpa();
    escolhe(-1, b);
    EXPECT_EQ(dialogos.textos(), QStringList{"Permitido 5 fotos por Acompanhamento."});
    j->GridFotos->cancelarLinhaPendente();

    // The stored picture is previewed first (these bytes are no image the dialog can show).
    dialogos.limpa();
    escolhe(2, b);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith("Erro ao tentar Abrir Imagem.\r"));
    EXPECT_EQ(guardada(2), conteudo(b));
    EXPECT_EQ(linhas("SELECT idfoto, idAcompanhamento, BimReferencia, Descricao FROM tabAnexo23Fotos WHERE idfoto = 2"),
              QStringList{"2|9|201204|Foto 2"});
    for (int id : {1, 3, 4, 5}) EXPECT_EQ(guardada(id), conteudo(a)) << id;

    // A follow-up with photos cannot be deleted.
    aba(frmAnexo23::AbaAcompanhamento);
    seleciona(j->GridAcompanha, 1, 5);
    dialogos.limpa();
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Exitem registros de Fotos para o Acompanhamento do Serviço."});
}

}  // namespace
