// Anexo 01 revenue, detail tab: code checks after a search, the previous bimester's values,
// the value to date, the duplicate check and the first bimester's rows shown to a municipality.
#include "ReceitaDeTeste.h"
#include "annexes/budget/frmAnexo1R.h"
#include "registries/DialogoBusca.h"
#include "support/Interacao.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using plataforma::ui::TipoEdicao;

namespace {
class Receita : public ReceitaDeTeste {};

struct CasoCodigo {
    const char* orgao;
    const char* codigo;
    QString mensagem;   // "" when the code is accepted
    QString descricao;  // what the description cell then shows
};

TEST_F(Receita, CodigoColocadoPelaBuscaEVerificado)
{
    const QList<CasoCodigo> casos = {
        {"P001", "11130200", "Código de Receita exclusiva para o Estado", ""},
        {"G001", "11130500", "Codigo de Receita exclusiva para o Município", ""},
        {"P001", "10000000", "Codigo de Receita Sintetico digite o valor em um codigo Analitico", ""},
        {"P001", "11130500", "", "ISS"},
        {"G001", "11130200", "", "ICMS"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EstadoTrabalho::reinicia();
        estado().PastaPrograma = programa.caminho();
        ++n;
        preparaOrgao(QString::fromLatin1(c.orgao).left(1) + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')),
                     QStringLiteral("R%1").arg(n), QStringLiteral("201201"));
        estado().BimReferencia = QStringLiteral("201201");
        plano();
        registros("201201");
        dialogos.limpa();
        frmAnexo1R f;
        f.show();
        busca(f.GridReceita, -1, 1, QString::fromLatin1(c.codigo));
        teste::DirigeGrade g(f.GridReceita);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
            EXPECT_EQ(g.textoExibido(-1, 1), QString::fromLatin1(c.codigo));
            EXPECT_EQ(g.textoExibido(-1, 4), c.descricao);
        } else {
            EXPECT_EQ(dialogos.textos(), QStringList{c.mensagem});
            EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Mensagem do Sistema"));
            EXPECT_EQ(g.textoExibido(-1, 1), QString());
            // A refused code leaves nothing to store the values under.
            busca(f.GridReceita, -1, 2, QStringLiteral("001"));
            g.clicar(-1, 7);
            g.digitar(QStringLiteral("10"));
            dialogos.limpa();
            clica(f.Command2);
            EXPECT_EQ(dialogos.textos(), QStringList{"Preencha Todos os Campos."});
            EXPECT_TRUE(gravadas("201201").isEmpty());
            f.GridReceita->cancelarLinhaPendente();
        }
        f.close();
    }
}

// The code and the source take no typed text: what is typed there opens their search with it,
// the keys typed next go on in the search's box, and the choice is checked as any search's.
TEST_F(Receita, CodigoEFonteDigitadosAbremABuscaComOQueFoiDigitado)
{
    abre(QStringLiteral("P001"), QStringLiteral("201201"));
    plano();
    registros("201201");
    frmAnexo1R f;
    f.show();
    teste::DirigeGrade g(f.GridReceita);
    const auto digitaNaCelula = [&](int coluna, const QString& texto, const char* caixaEsperada) {
        g.clicar(-1, coluna);
        QString primeiraCaixa;
        bool comFoco = false;
        auto m = aoAbrirModal([&](QWidget* w) {
            auto* d = qobject_cast<DialogoBusca*>(w);
            ASSERT_TRUE(d);
            auto* caixa = d->caixas.value(0);
            ASSERT_TRUE(caixa);
            EXPECT_EQ(caixa->objectName(), QString::fromLatin1(caixaEsperada));
            primeiraCaixa = caixa->text();
            comFoco = QApplication::focusWidget() == caixa;
            QTest::keyClicks(caixa, texto.mid(1));
            QTest::keyClick(caixa, Qt::Key_Return);
            ASSERT_EQ(d->grade->itemCount(), 1) << "a busca pelo texto inteiro: " << caixa->text().toStdString();
            d->grade->setLinha(1);
            clica(d->cmdOk);
        });
        QTest::keyClick(f.GridReceita, texto.at(0).toLatin1());
        EXPECT_EQ(primeiraCaixa, texto.left(1));
        EXPECT_TRUE(comFoco);
    };
    digitaNaCelula(1, QStringLiteral("11130500"), "txtCodigo");
    EXPECT_EQ(g.textoExibido(-1, 1), QStringLiteral("11130500"));
    EXPECT_EQ(g.textoExibido(-1, 4), QStringLiteral("ISS"));
    digitaNaCelula(2, QStringLiteral("001"), "txtCodigo");
    EXPECT_EQ(g.textoExibido(-1, 2), QStringLiteral("001"));
    g.clicar(-1, 7);
    g.digitar(QStringLiteral("10"));
    clica(f.Command2);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(gravadas("201201").size(), 1);

    // Closed without a choice: the cell keeps what it held, and the keys of the grid keep their
    // meaning (Tab moves on, no search).
    g.clicar(-1, 1);
    {
        auto m = aoAbrirModal([](QWidget* w) { clica(qobject_cast<DialogoBusca*>(w)->cmdFechar); });
        QTest::keyClick(f.GridReceita, Qt::Key_9);
    }
    EXPECT_EQ(g.textoExibido(-1, 1), QString());
    QTest::keyClick(f.GridReceita, Qt::Key_Tab);
    EXPECT_NE(f.GridReceita->coluna(), 1);
}

// A code the search placed and the window refused leaves the new-row line with the code's
// description alone: nothing of the user's is in it, so clicking a stored row, pressing Up or
// "&Gravar" goes on without "Preencha Todos os Campos." (which came back at every move until
// Esc). Once the user has typed a value there, the row's check keeps the user on it.
TEST_F(Receita, CodigoRecusadoNaoPrendeOUsuarioNaLinhaNova)
{
    abre(QStringLiteral("P001"), QStringLiteral("201202"));
    plano();
    registros("201202");
    receita("201202", "11130500", "001", 0, 0, 0, 0);
    frmAnexo1R f;
    f.show();
    teste::DirigeGrade g(f.GridReceita);
    const auto recusado = [&] {
        dialogos.limpa();
        busca(f.GridReceita, -1, 1, QStringLiteral("10000000"));
        ASSERT_EQ(dialogos.textos(), QStringList{"Codigo de Receita Sintetico digite o valor em um codigo Analitico"});
        EXPECT_EQ(g.textoExibido(-1, 1), QString());
        dialogos.limpa();
    };
    recusado();
    g.clicar(1, 6);
    EXPECT_EQ(f.GridReceita->linha(), 1);
    recusado();
    g.tecla(Qt::Key_Up);
    EXPECT_EQ(f.GridReceita->linha(), 1);
    recusado();
    clica(f.Command2);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_FALSE(f.GridReceita->linhaPendente());
    EXPECT_EQ(gravadas("201202"), QStringList{"11130500|001|0|0|0|0"});

    recusado();
    g.clicar(-1, 7);
    g.digitar(QStringLiteral("10"));
    g.clicar(1, 6);
    EXPECT_EQ(dialogos.textos(), QStringList{"Preencha Todos os Campos."});
    EXPECT_EQ(f.GridReceita->linha(), -1);
    f.GridReceita->cancelarLinhaPendente();
    EXPECT_EQ(gravadas("201202"), QStringList{"11130500|001|0|0|0|0"});
    f.close();
}

TEST_F(Receita, AteOBimestreSomaOsBimestresAnterioresDoExercicio)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    plano();
    receita("201201", "11130500", "001", 500, 500, 100, 100);
    receita("201202", "11130500", "001", 500, 600, 50, 150);
    receita("201106", "11130500", "001", 0, 0, 999, 999);
    frmAnexo1R f;
    f.show();
    teste::DirigeGrade g(f.GridReceita);
    ASSERT_EQ(f.GridReceita->itemCount(), 1);   // carried from bimester 02 at the open
    EXPECT_EQ(g.textoExibido(1, 8), QStringLiteral("150,00"));
    g.clicar(1, 7);
    g.digitar(QStringLiteral("20"));
    g.clicar(1, 6);
    EXPECT_EQ(g.textoExibido(1, 8), QStringLiteral("170,00"));
    // Typing the bimester's value again replaces it.
    g.clicar(1, 7);
    g.digitar(QStringLiteral("30"));
    clica(f.Command2);
    EXPECT_EQ(g.textoExibido(1, 8), QStringLiteral("180,00"));
    EXPECT_EQ(gravadas("201203"), QStringList{"11130500|001|500|600|30|180"});
    // "Inicial" takes no input after bimester 01.
    EXPECT_EQ(f.GridReceita->definicaoColuna(5).edicao, TipoEdicao::Nenhuma);
    f.close();
    EXPECT_EQ(gravadas("201203"), QStringList{"11130500|001|500|600|30|180"});
}

TEST_F(Receita, LinhaApagadaEIncluidaDeNovoTomaOBimestreAnterior)
{
    abre(QStringLiteral("P001"), QStringLiteral("201202"));
    plano();
    registros("201202");
    receita("201201", "11130500", "001", 500, 550, 100, 100);
    frmAnexo1R f;
    f.show();
    teste::DirigeGrade g(f.GridReceita);
    ASSERT_EQ(f.GridReceita->itemCount(), 1);
    dialogos.nao();
    f.GridReceita->setLinha(1);
    clica(f.Command1);
    EXPECT_EQ(f.GridReceita->itemCount(), 1);
    dialogos.sim();
    clica(f.Command1);
    EXPECT_EQ(f.GridReceita->itemCount(), 0);
    EXPECT_TRUE(gravadas("201202").isEmpty());
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Confirma a Exclusão da Linha ?"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Atenção"));

    // Source first, then the code: the previous bimester's forecast and value to date come in.
    busca(f.GridReceita, -1, 2, QStringLiteral("001"));
    busca(f.GridReceita, -1, 1, QStringLiteral("11130500"));
    EXPECT_EQ(g.textoExibido(-1, 5), QStringLiteral("500,00"));
    EXPECT_EQ(g.textoExibido(-1, 8), QStringLiteral("100,00"));
    g.clicar(-1, 6);
    g.digitar(QStringLiteral("560"));
    clica(f.Command2);
    EXPECT_EQ(gravadas("201202"), QStringList{"11130500|001|500|560|0|100"});

    // The same code and source again on the new-row line: refused, both cells emptied.
    dialogos.limpa();
    busca(f.GridReceita, -1, 2, QStringLiteral("001"));
    busca(f.GridReceita, -1, 1, QStringLiteral("11130500"));
    EXPECT_EQ(dialogos.textos(), QStringList{"Este código ja existe com essa receita nesse bimestre"});
    EXPECT_EQ(g.textoExibido(-1, 1), QString());
    EXPECT_EQ(g.textoExibido(-1, 2), QString());
    f.GridReceita->cancelarLinhaPendente();
    f.close();
}

TEST_F(Receita, MunicipioSemLinhasVeOPrimeiroBimestre)
{
    const QList<std::pair<const char*, int>> casos = {{"P001", 1}, {"G001", 0}};
    int n = 0;
    for (const auto& [orgao, linhasVistas] : casos) {
        SCOPED_TRACE(orgao);
        EstadoTrabalho::reinicia();
        estado().PastaPrograma = programa.caminho();
        preparaOrgao(QString::fromLatin1(orgao), QStringLiteral("M%1").arg(++n), QStringLiteral("201203"));
        estado().BimReferencia = QStringLiteral("201203");
        estado().CodigoOrgao = QString::fromLatin1(orgao);
        plano();
        receita("201201", "17210102", "001", 500, 600, 50, 50);
        frmAnexo1R f;
        f.show();
        teste::DirigeGrade g(f.GridReceita);
        ASSERT_EQ(f.GridReceita->itemCount(), linhasVistas);
        if (linhasVistas == 0) continue;
        EXPECT_EQ(g.textoExibido(1, 5), QStringLiteral("500,00"));
        EXPECT_EQ(g.textoExibido(1, 6), QStringLiteral("0,00"));
        EXPECT_EQ(g.textoExibido(1, 8), QStringLiteral("0,00"));
        EXPECT_TRUE(gravadas("201203").isEmpty());
        // Filling one in stores it as the bimester's own row.
        g.clicar(1, 6);
        g.digitar(QStringLiteral("700"));
        clica(f.Command2);
        EXPECT_EQ(gravadas("201203"), QStringList{"17210102|001|500|700|0|0"});
        f.close();
    }
}
TEST_F(Receita, FonteTrocadaNumaLinhaGravadaMoveALinhaGuardada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201201"));
    plano();
    registros("201201");
    receita("201201", "11130500", "001", 500, 500, 10, 10);
    receita("201201", "17210102", "001", 70, 70, 7, 7);
    frmAnexo1R f;
    f.show();
    ASSERT_EQ(f.GridReceita->itemCount(), 2);
    busca(f.GridReceita, 1, 2, QStringLiteral("002"));
    teste::DirigeGrade g(f.GridReceita);
    g.clicar(1, 5);
    g.digitar(QStringLiteral("450"));
    clica(f.Command2);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(gravadas("201201"), (QStringList{"11130500|002|450|500|10|10", "17210102|001|70|70|7|7"}));
    f.close();
}
}  // namespace

namespace {
TEST_F(Receita, CodigoInexistenteESinteticoDaOutraEsfera)
{
    abre(QStringLiteral("P001"), QStringLiteral("201202"));
    plano();
    executa({"INSERT INTO tabReceitaCodigoNovo (codigo, competencia, IndRecebeMovimento, Descricao, grupo_stn) "
             "VALUES ('11130000', 'E', 0, 'IMPOSTOS ESTADUAIS', '1113')"});
    frmAnexo1R f;
    f.show();
    auto* grade = f.GridReceita;
    teste::DirigeGrade g(grade);
    struct Caso {
        const char* codigo;
        QStringList mensagens;
        QString descricao;
    };
    const QList<Caso> casos = {
        {"12345678", {"Codigo de Receita Inexistente"}, ""},
        {"11130000",
         {"Código de Receita exclusiva para o Estado",
          "Codigo de Receita Sintetico digite o valor em um codigo Analitico"},
         "IMPOSTOS ESTADUAIS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogos.limpa();
        grade->setLinha(-1);
        grade->setValor(4, QString());
        grade->setValorComoDigitado(1, QString::fromLatin1(c.codigo));
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        for (const auto& caixa : dialogos.caixas()) EXPECT_EQ(caixa.titulo, QStringLiteral("Mensagem do Sistema"));
        EXPECT_EQ(g.textoExibido(-1, 1), QString());
        EXPECT_EQ(g.textoExibido(-1, 4), c.descricao);
    }
    grade->cancelarLinhaPendente();
    f.close();
}

TEST_F(Receita, ValoresFiltramTeclasEGravarDoResumoGravaODetalhe)
{
    abre(QStringLiteral("P001"), QStringLiteral("201201"));
    plano();
    registros("201201");
    receita("201201", "11130500", "001", 0, 0, 0, 0);
    frmAnexo1R f;
    f.show();
    teste::DirigeGrade g(f.GridReceita);
    // The point types a comma; letters are dropped.
    g.clicar(1, 6);
    g.digitar(QStringLiteral("1a2.5"));
    g.clicar(1, 7);
    g.digitar(QStringLiteral("3.75"));
    g.clicar(1, 6);
    EXPECT_EQ(g.textoExibido(1, 6), QStringLiteral("12,50"));
    EXPECT_EQ(g.textoExibido(1, 8), QStringLiteral("3,75"));
    // The summary tab's "&Gravar" commits the detail row first.
    f.SSTab1->setCurrentIndex(1);
    clica(f.cmdGravar);
    EXPECT_EQ(gravadas("201201"), QStringList{"11130500|001|0|12,5|3,75|3,75"});
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, QList<std::optional<int>>{10001});
    f.close();
}

TEST_F(Receita, LinhaDoPrimeiroBimestreExcluidaNaoApagaNadaGuardado)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    plano();
    receita("201201", "17210102", "001", 500, 600, 50, 50);
    frmAnexo1R f;
    f.show();
    ASSERT_EQ(f.GridReceita->itemCount(), 1);
    dialogos.sim();
    f.GridReceita->setLinha(1);
    clica(f.Command1);
    EXPECT_EQ(f.GridReceita->itemCount(), 0);
    EXPECT_EQ(gravadas("201201"), QStringList{"17210102|001|500|600|50|50"});
    EXPECT_TRUE(gravadas("201203").isEmpty());
    f.close();
}
}  // namespace

// Tab and Enter go from the code and source to the values the user types, past the
// description, the initial forecast (fixed after bimester 01) and the value to date; what is
// typed on the description is refused whole, with a beep, and nothing is stored.
TEST_F(Receita, TecladoPulaDescricaoEAcumulado)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    plano();
    registros("201203");
    receita("201203", "11130500", "001", 0, 0, 0, 0);
    frmAnexo1R f;
    f.show();
    teste::DirigeGrade g(f.GridReceita);
    QSignalSpy bipes(f.GridReceita, &plataforma::ui::GradeNaoVinculada::teclaRecusada);
    g.clicar(1, 1);
    QStringList paradas;
    for (int i = 0; i < 4; ++i) {
        g.tab();
        paradas << QStringLiteral("%1,%2").arg(f.GridReceita->linha()).arg(f.GridReceita->coluna());
    }
    EXPECT_EQ(paradas, (QStringList{"1,2", "1,6", "1,7", "-1,1"}));
    g.clicar(1, 4);
    g.digitar(QStringLiteral("0202"));
    EXPECT_EQ(bipes.size(), 4);
    EXPECT_EQ(g.textoExibido(1, 4), QStringLiteral("ISS"));
    EXPECT_FALSE(f.GridReceita->linhaPendente());
    g.enter();
    EXPECT_EQ(f.GridReceita->coluna(), 6);
    EXPECT_EQ(gravadas("201203"), QStringList{"11130500|001|0|0|0|0"});
    f.close();
}
