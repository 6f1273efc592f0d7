// What a user types into the money cells of the revenue and expenditure grids, and into the
// code of a registry, is stored only when it reads: a text that is no amount refuses the row
// with one box and leaves the row pending with what was typed; it is never stored as 0.
#include "ReceitaDeTeste.h"
#include "annexes/budget/Anexo02.h"
#include "annexes/budget/frmAnexo1D.h"
#include "annexes/budget/frmAnexo1R.h"
#include "registries/CadastroBimestral.h"
#include "support/RecusaDeValor.h"

#include <QPushButton>

namespace {
class EntradaDeValores : public ReceitaDeTeste {};

struct Caso {
    const char* digitado;
    bool colado;            // pasted: no key filter sees it
    const char* valor;      // what a money cell stores; "" when the row is refused
    const char* fonte;      // what the registry stores as the code; "" when the row is refused
};

// Types the case into the cell after `preparaLinha` filled the rest of the new row, then
// "&Gravar". Gives the boxes shown.
QStringList digitaEGrava(plataforma::ui::GradeNaoVinculada* grade, int coluna, const Caso& c, QPushButton* gravar,
                         DialogosRoteirizado& dialogos)
{
    teste::DirigeGrade g(grade);
    dialogos.limpa();
    g.clicar(-1, coluna);
    if (c.colado || !*c.digitado) {
        g.f2();
        for (int i = 0; i < 4; ++i) g.tecla(Qt::Key_Backspace);   // the default "0,00" erased
        if (c.colado) g.colar(QString::fromUtf8(c.digitado));
    } else {
        g.digitar(QString::fromUtf8(c.digitado));
    }
    g.tab();
    // Tab leaves the last cell the keyboard reaches and so tries the row already: one attempt,
    // one box; "&Gravar" is the attempt only where Tab stayed in the row.
    if (dialogos.textos().isEmpty()) clica(gravar);
    return dialogos.textos();
}

const Caso Casos[] = {
    {"1,2,3", false, "", "12"},                        // the code takes 3 characters
    {"1.234,56", false, "", "12"},                     // the "." key types ","
    {"-", false, "", ""},
    {"abc", false, "0", ""},                            // no key of it reaches a money cell
    {"abc", true, "", ""},
    {"99999999999999,99", false, "99999999999999,99", "999"},
    {"999999999999999,99", false, "", "999"},           // more than money holds
    {"", false, "0", ""},                               // an empty money cell is 0
};

TEST_F(EntradaDeValores, ValorIlegivelNaoEGravadoEmNenhumaGrade)
{
    abre(QStringLiteral("P001"), QStringLiteral("201201"));
    plano();
    registros("201201");
    const auto recusada = [this](const QStringList& caixas, plataforma::ui::GradeNaoVinculada* grade, const char* erro) {
        EXPECT_EQ(caixas.size(), 1) << caixas.join(u'\n').toStdString();
        EXPECT_TRUE(caixas.value(0).startsWith(QString::fromUtf8(erro))) << caixas.value(0).toStdString();
        EXPECT_TRUE(grade->linhaPendente());
        EXPECT_EQ(grade->linha(), -1);
    };
    for (const Caso& c : Casos) {
        SCOPED_TRACE(std::string("\"") + c.digitado + (c.colado ? "\" colado" : "\""));
        executa({"DELETE FROM tabReceitaMovimento", "DELETE FROM tabDespesaMovimento", "DELETE FROM tabFonte WHERE Fonte <> '001'"});

        {   // revenue, "No Bimestre"
            SCOPED_TRACE("receita");
            frmAnexo1R f;
            f.show();
            busca(f.GridReceita, -1, 1, QStringLiteral("11130500"));
            busca(f.GridReceita, -1, 2, QStringLiteral("001"));
            const QStringList caixas = digitaEGrava(f.GridReceita, 7, c, f.Command2, dialogos);
            const QStringList valor = linhas("SELECT ValorRealizadoBimestre FROM tabReceitaMovimento");
            if (*c.valor) {
                EXPECT_TRUE(caixas.isEmpty()) << caixas.join(u'\n').toStdString();
                EXPECT_EQ(valor, QStringList{QString::fromUtf8(c.valor)});
            } else {
                recusada(caixas, f.GridReceita, "Valor inválido: \"");
                EXPECT_TRUE(valor.isEmpty());
                EXPECT_EQ(f.GridReceita->coluna(), 7);
                EXPECT_EQ(f.GridReceita->texto(7), QString::fromUtf8(c.digitado).replace(u'.', u','));
            }
        }
        {   // expenditure, "Emp. No Bimestre", with room for it in the appropriation
            SCOPED_TRACE("despesa");
            frmAnexo1D f;
            f.show();
            teste::DirigeGrade g(f.GridDespesas);
            for (const auto& [coluna, texto] : QList<QPair<int, QString>>{
                     {1, "001"}, {3, "0101"}, {5, "10301"}, {7, "0010"}, {8, "2001"}, {10, "339030"}, {13, "99999999999999,99"}}) {
                g.clicar(-1, coluna);
                g.digitar(texto);
            }
            const QStringList caixas = digitaEGrava(f.GridDespesas, 15, c, f.cmdgravar, dialogos);
            const QStringList valor = linhas("SELECT ValorEmpBimestre FROM tabDespesaMovimento");
            if (*c.valor) {
                EXPECT_TRUE(caixas.isEmpty()) << caixas.join(u'\n').toStdString();
                EXPECT_EQ(valor, QStringList{QString::fromUtf8(c.valor)});
            } else {
                recusada(caixas, f.GridDespesas, "Valor inválido: \"");
                EXPECT_TRUE(valor.isEmpty());
                EXPECT_EQ(f.GridDespesas->coluna(), 15);
                EXPECT_EQ(f.GridDespesas->texto(16), QString());   // nothing computed from it
            }
        }
        if (!c.colado) {   // the sources registry: the code keeps its digits only
            SCOPED_TRACE("fontes");
            frmCadFontes f;
            f.show();
            teste::DirigeGrade g(f.GridAnexo);
            g.clicar(-1, 2);
            g.digitar(QStringLiteral("Nova"));
            const QStringList caixas = digitaEGrava(f.GridAnexo, 1, c, f.cmdgravar, dialogos);
            const QStringList fonte = linhas("SELECT Fonte FROM tabFonte WHERE Descricao = 'Nova'");
            if (*c.fonte) {
                EXPECT_TRUE(caixas.isEmpty()) << caixas.join(u'\n').toStdString();
                EXPECT_EQ(fonte, QStringList{QString::fromUtf8(c.fonte)});
            } else {
                recusada(caixas, f.GridAnexo, "Preencha Todos os Campos.");
                EXPECT_TRUE(fonte.isEmpty());
            }
        }
    }
}

}  // namespace

namespace {
// "&Fechar" with a value typed in a stored row stores the row first, as leaving the row would;
// a row that is refused keeps the window open with its box, and then nothing else of the close
// runs (the expenditure's Anexo 02 is rebuilt only once the row is in).
TEST_F(EntradaDeValores, FecharGravaALinhaPendenteOuFicaAberta)
{
    abre(QStringLiteral("P001"), QStringLiteral("201201"));
    plano();
    registros("201201");
    receita("201201", "11130500", "001", 0, 0, 10, 10);
    despesa("201201", "001", "0101", "10301", "0010", "2001", "339030", {1000, 0, 1000, 10, 10, 0, 0, 0});
    RecriaAnexo02(estado().BancoOrgao, QStringLiteral("201201"));

    frmAnexo1R receitas;
    frmAnexo1D despesas;
    struct Caso {
        const char* nome;
        QWidget* janela;
        plataforma::ui::GradeNaoVinculada* grade;
        int coluna;
        QPushButton* fechar;
        QString consulta;
    };
    const Caso casos[] = {
        {"receita", &receitas, receitas.GridReceita, 7, receitas.cmdFechar,
         QStringLiteral("SELECT ValorRealizadoBimestre FROM tabReceitaMovimento")},
        {"despesa", &despesas, despesas.GridDespesas, 15, despesas.cmdFechar,
         QStringLiteral("SELECT d.ValorEmpBimestre, f.ValorEmpBimestre FROM tabDespesaMovimento d, "
                        "tabDespFuncMovimento f")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.janela->show();
        const QStringList antes = linhas(c.consulta);
        teste::DirigeGrade g(c.grade);
        dialogos.limpa();
        g.clicar(1, c.coluna);
        g.digitar(QStringLiteral("1,2,3"));
        clica(c.fechar);
        EXPECT_TRUE(c.janela->isVisible());
        ASSERT_EQ(dialogos.caixas().size(), 1);
        EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QStringLiteral("1,2,3")));
        EXPECT_EQ(linhas(c.consulta), antes);

        dialogos.limpa();
        g.clicar(1, c.coluna);
        g.digitar(QStringLiteral("50"));
        clica(c.fechar);
        EXPECT_FALSE(c.janela->isVisible());
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_EQ(linhas(c.consulta), QStringList{c.nome == std::string("receita") ? "50" : "50|50"});
    }
}
}  // namespace
