// The list window: one declared grid level listing the open bimester's rows as the window
// orders them, buttons that take the focus in the order they were made whatever the order
// they are shown in, a delete the window's own check can stop, and the copy from the earlier
// bimester that lists the copies once they are stored.
#include "annexes/comum/JanelaLista.h"
#include "core/Grades.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/JanelaDeTeste.h"

#include "platform/ui/GradeNaoVinculada.h"

#include <QPushButton>

namespace {

// A small window built on JanelaLista: its constructor declares everything and opens the window
// last. It counts the calls of its own delete check, so a test can tell a refusal there from a no
// in the confirmation box.
class Lista : public JanelaLista {
public:
    explicit Lista(bool deixaExcluir = true) : JanelaLista(nullptr, "frmLista", QStringLiteral("Lista")), deixa(deixaExcluir)
    {
        using C = ColunaNivel;
        DeclaracaoNivel d{.nome = QStringLiteral("GridLista"), .tabela = QStringLiteral("tabTesteLista")};
        d.colunas = {C::texto(QStringLiteral("Codigo"), QStringLiteral("Código"), 800, 4).como(MatrizLinhas::Campo::Inteiro),
                     C::texto(QStringLiteral("Nome"), QStringLiteral("Nome"), 3000, 40)};
        GridLista = poeNivel(d, TextosGrade{"Erro na Inclusão.", "Erro na Atualização.", "Erro na Exclusão."});
        // The order of these four calls is the order in which Tab visits the buttons, so moving
        // one changes the focus chain the first test compares.
        cmdgravar = botaoGravar(GridLista);
        cmdExcluir = botaoExclusao();
        cmdCopia = botaoCopia("cmdCopia", "&Importar do Bimestre Anterior");
        cmdFechar = botaoFechar();
        // Shown in another order than made.
        dispoe({}, {cmdCopia, cmdgravar, cmdExcluir, cmdFechar}, false);
        // This puts the confirmation box on the grid's deletion; podeExcluir is asked as well, and
        // its refusal leaves the box unshown.
        GridLista->BeforeRowDelete = ConfirmaExclusaoDaLinha;
        // The one parameter takes the open bimester; ordering by Nome lets the tests tell list
        // order from Codigo order.
        listaOnde(QStringLiteral("WHERE BimReferencia = ? ORDER BY Nome"));
        // BimReferencia is not among the copied columns: the copies are stored under the open
        // bimester, not under the one they come from.
        copiaDoAnterior(comum::ImportacaoDoAnterior{{QStringLiteral("tabTesteLista"), {QStringLiteral("Codigo"), QStringLiteral("Nome")}}});
        abre();
    }

    plataforma::ui::GradeNaoVinculada* GridLista = nullptr;
    QPushButton* cmdCopia = nullptr;
    int perguntasAJanela = 0;

protected:
    bool podeExcluir() override
    {
        ++perguntasAJanela;
        return deixa;
    }

private:
    bool deixa;
};

class JanelaListaTeste : public JanelaDeTeste {
protected:
    void SetUp() override
    {
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201204"));
        // Codigo is unique only within a bimester, so the same code can be stored in two of them.
        executa({"CREATE TABLE tabTesteLista (BimReferencia TEXT, Codigo INTEGER, Nome TEXT, PRIMARY KEY (BimReferencia, Codigo))"});
    }
    // Reads the stored rows from the database, by Codigo, while mostradas reads the grid; checking
    // both catches a list that no longer matches its table.
    QStringList guardadas(const char* bim = "201204")
    {
        return linhas(QStringLiteral("SELECT Codigo || '=' || Nome FROM tabTesteLista WHERE BimReferencia = '%1' ORDER BY Codigo")
                          .arg(QLatin1String(bim)));
    }
    static QStringList mostradas(const Lista& j)
    {
        QStringList r;
        for (int l = 1; l <= j.GridLista->itemCount(); ++l)
            r << j.GridLista->valorNaLinha(l, 1).toString() + u'=' + j.GridLista->valorNaLinha(l, 2).toString();
        return r;
    }
};

TEST_F(JanelaListaTeste, ListaSoOBimestreNaOrdemDaJanelaEOFocoSegueOsBotoesComoFeitos)
{
    executa({"INSERT INTO tabTesteLista VALUES ('201204', 1, 'Zeta'), ('201204', 2, 'Alfa'), ('201203', 3, 'Beta')"});
    Lista j;
    mostra(j);
    EXPECT_EQ(mostradas(j), (QStringList{"2=Alfa", "1=Zeta"}));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();

    QList<QWidget*> foco;
    // The focus chain is a ring that can also hold widgets other than buttons, so those are
    // skipped and the walk ends at the fourth button.
    for (QWidget* w = j.GridLista->nextInFocusChain(); foco.size() < 4; w = w->nextInFocusChain())
        if (qobject_cast<QPushButton*>(w)) foco << w;
    EXPECT_EQ(foco, (QList<QWidget*>{j.cmdgravar, j.cmdExcluir, j.cmdCopia, j.cmdFechar}));
    const QList<QPushButton*> vistos{j.cmdCopia, j.cmdgravar, j.cmdExcluir, j.cmdFechar};
    for (int i = 1; i < vistos.size(); ++i)
        EXPECT_LT(vistos[i - 1]->x(), vistos[i]->x()) << vistos[i]->objectName().toStdString();
}

TEST_F(JanelaListaTeste, ExcluirPassaPelaJanelaEDepoisPelaPergunta)
{
    // A yes deletes Zeta, a no keeps both rows, and a refusal by the window keeps both with no box
    // at all.
    const struct {
        bool janelaDeixa;
        bool sim;
        QStringList ficam;
        QStringList caixas;
    } casos[] = {
        {true, true, {"2=Alfa"}, {"Confirma a Exclusão da Linha ?"}},
        {true, false, {"1=Zeta", "2=Alfa"}, {"Confirma a Exclusão da Linha ?"}},
        {false, true, {"1=Zeta", "2=Alfa"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.janelaDeixa << c.sim);
        executa({"DELETE FROM tabTesteLista", "INSERT INTO tabTesteLista VALUES ('201204', 1, 'Zeta'), ('201204', 2, 'Alfa')"});
        dialogos.limpa();
        Lista j(c.janelaDeixa);
        mostra(j);
        // An answer is queued only where the question will come; the check for pending answers
        // below shows that it was used.
        if (c.janelaDeixa) (c.sim ? dialogos.sim() : dialogos.nao());
        teste::DirigeGrade g(j.GridLista);
        g.clicar(2, 2);   // Zeta, second in the list
        clica(j.cmdExcluir);
        EXPECT_EQ(j.perguntasAJanela, 1);
        EXPECT_EQ(dialogos.textos(), c.caixas);
        EXPECT_EQ(guardadas(), c.ficam);
        EXPECT_EQ(j.GridLista->itemCount(), c.ficam.size());
        EXPECT_EQ(dialogos.respostasPendentes(), 0);
    }
}

TEST_F(JanelaListaTeste, CopiaDoAnteriorSubstituiEListaAsCopias)
{
    const char* const Substitui = "Todos os atuais Cadastros serão substituidas pelos do Bimestre Anterior.\rDeseja Continuar ?";
    const struct {
        const char* anterior;
        QStringList depois;
        QStringList caixas;
    } casos[] = {
        {"INSERT INTO tabTesteLista VALUES ('201203', 7, 'Sete'), ('201203', 8, 'Oito')",
         {"7=Sete", "8=Oito"},
         {Substitui, "Importação realizada com Sucesso."}},
        {nullptr, {"1=Zeta"}, {"Não há Registro no Bimestre Anterior."}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.anterior ? c.anterior : "sem anterior");
        // Both bimesters are emptied, so the rows 201203 got in the first case are gone when the
        // case without earlier rows runs.
        executa({"DELETE FROM tabTesteLista", "INSERT INTO tabTesteLista VALUES ('201204', 1, 'Zeta')"});
        if (c.anterior) executa({c.anterior});
        dialogos.limpa();
        Lista j;
        mostra(j);
        if (c.anterior) dialogos.sim();
        clica(j.cmdCopia);
        EXPECT_EQ(dialogos.textos(), c.caixas);
        // In the first case Zeta goes although no copy has its code 1: the copy replaces the rows
        // and does not merge them.
        EXPECT_EQ(guardadas(), c.depois);
        // The list shows what is stored now, in its own order.
        QStringList porNome = c.depois;
        // Sorts by the part after the equals sign, as the window orders by Nome: 7=Sete, 8=Oito
        // becomes 8=Oito, 7=Sete.
        std::sort(porNome.begin(), porNome.end(), [](const QString& a, const QString& b) {
            return a.section(u'=', 1) < b.section(u'=', 1);
        });
        EXPECT_EQ(mostradas(j), porNome);
    }
}

}  // namespace
