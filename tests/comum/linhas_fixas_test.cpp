// The fixed-line grid: typed values reach the form's line table when the row is committed,
// the totals follow, closed lines take no typing, and nothing that is not money gets in.
#include "annexes/comum/Formulas.h"
#include "annexes/comum/LinhasFixas.h"
#include "core/ColunasGrade.h"
#include "support/DirigeGrade.h"
#include "support/TesteComServicos.h"

#include "platform/ui/GradeNaoVinculada.h"
#include "support/RecusaDeValor.h"

using plataforma::ui::GradeNaoVinculada;
using Campo = MatrizLinhas::Campo;

namespace {
// The amounts passed here (1234.5, 10, 0.25, 5, 40) are exact in binary, so the comparisons do not
// hang on how a double is rounded.
Moeda reais(double v) { return Moeda::deDouble(v); }

// Line 1 is the total of lines 2 to 4, line 3 a heading that takes no value of its own.
class LinhasFixas : public TesteComServicos {
protected:
    QWidget janela;
    GradeNaoVinculada* grade = new GradeNaoVinculada(&janela);
    // Table fields count from 0 and grid columns from 1: field 0 is the open flag behind the
    // hidden column 1, and grid columns 3 and 4 are fields 2 and 3. Lines count from 1 on both
    // sides.
    MatrizLinhas tabela{Campo::Qualquer, Campo::Texto, Campo::Moeda, Campo::Moeda};
    int recalculos = 0;

    void SetUp() override
    {
        for (const auto& [grupo, texto] : {std::pair{false, "Total"}, {true, "Ativo"}, {false, "Título"}, {true, "Inativo"}})
            tabela.acrescentaValores({grupo, QString::fromUtf8(texto), QVariant::fromValue(Moeda()), QVariant::fromValue(Moeda())},
                                     true);
        DefineEstilos(grade, {"Cinza"});
        grade->aplicarAparenciaPadrao();
        DefineColunas(grade, {Colunas::texto(QStringLiteral("grupo"), 500).oculta().naoEditavel(),
                              Colunas::texto(QStringLiteral("Descrição"), 3000).soExibicao(),
                              Colunas::moeda(QStringLiteral("A")), Colunas::moeda(QStringLiteral("B"))});
        grade->setPermiteIncluir(false);
        grade->setPermiteExcluir(false);
        comum::RegrasLinhasFixas regras;
        regras.colunasValor = {3, 4};
        regras.linhaFechada = [this](int r) { return !tabela.valor(r, 0).toBool(); };
        regras.recalcula = [this] {
            ++recalculos;
            for (int i : {2, 3})
                comum::AplicaFormulas({{1, {2, 3, 4}}}, [&](int l) { return tabela.moeda(l, i); },
                                      [&](int l, Moeda m) { tabela.setMoeda(l, i, m); });
        };
        comum::LigaLinhasFixas(grade, tabela, regras);
        grade->setItemCount(tabela.linhas());
        janela.resize(700, 300);
        janela.show();
    }
};

TEST_F(LinhasFixas, LinhaGravadaVaiParaATabelaERecalculaOsTotais)
{
    teste::DirigeGrade g(grade);
    g.clicar(2, 3);
    g.digitar(QStringLiteral("1234,5"));
    g.tab();
    g.digitar(QStringLiteral("10"));
    EXPECT_EQ(recalculos, 0);
    EXPECT_EQ(tabela.moeda(2, 2), Moeda());   // nothing reaches the table before the commit
    g.clicar(4, 4);
    g.digitar(QStringLiteral("0,25"));
    ASSERT_TRUE(grade->gravarLinhaPendente());

    EXPECT_EQ(recalculos, 2);
    EXPECT_EQ(tabela.valor(2, 2).value<Moeda>(), reais(1234.5));
    EXPECT_EQ(tabela.moeda(2, 3), reais(10));
    EXPECT_EQ(tabela.moeda(4, 3), reais(0.25));
    EXPECT_EQ(g.textoExibido(1, 3), QStringLiteral("1.234,50"));
    EXPECT_EQ(g.textoExibido(1, 4), QStringLiteral("10,25"));
    EXPECT_EQ(grade->estiloDaCelula(1, 3), QStringLiteral("Cinza"));
    EXPECT_EQ(grade->estiloDaCelula(3, 4), QStringLiteral("Cinza"));
    EXPECT_EQ(grade->estiloDaCelula(2, 3), QString());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(LinhasFixas, LinhaFechadaNaoRecebeDigitacaoELinhaAbertaSim)
{
    teste::DirigeGrade g(grade);
    for (int linha : {1, 3}) {
        for (int coluna : {3, 4}) {
            g.clicar(linha, coluna);
            g.digitar(QStringLiteral("77"));
            // The digits must not even open a pending row, or a later commit could carry them to
            // the table.
            EXPECT_FALSE(grade->linhaPendente()) << linha << "," << coluna;
        }
    }
    // An open line right after a closed one still takes typing in every value column.
    for (int coluna : {3, 4}) {
        g.clicar(4, coluna);
        g.digitar(QStringLiteral("5"));
    }
    ASSERT_TRUE(grade->gravarLinhaPendente());
    EXPECT_EQ(tabela.moeda(4, 2), reais(5));
    EXPECT_EQ(tabela.moeda(4, 3), reais(5));
    EXPECT_EQ(tabela.moeda(1, 2), reais(5));   // the total, never the 77 typed on it
}

TEST_F(LinhasFixas, CelulaEsvaziadaViraZero)
{
    tabela.setMoeda(2, 2, reais(40));
    grade->setItemCount(tabela.linhas());
    teste::DirigeGrade g(grade);
    g.clicar(2, 3);
    g.f2();
    // 40,00 has five characters, so six backspaces empty the cell with one to spare.
    for (int i = 0; i < 6; ++i) g.tecla(Qt::Key_Backspace);
    g.tab();
    // The emptied cell already shows zero once it is left, before the row is committed.
    EXPECT_EQ(g.textoExibido(2, 3), QStringLiteral("0,00"));
    ASSERT_TRUE(grade->gravarLinhaPendente());
    EXPECT_EQ(tabela.moeda(2, 2), Moeda());
    EXPECT_EQ(g.textoExibido(1, 3), QStringLiteral("0,00"));
}

TEST_F(LinhasFixas, TextoQueNaoEDinheiroRecusaALinha)
{
    teste::DirigeGrade g(grade);
    // No digits, two decimal commas, and a sign with no number after it.
    for (const QString& texto : {QStringLiteral("abc"), QStringLiteral("1,2,3"), QStringLiteral("-")}) {
        dialogos.limpa();
        g.clicar(2, 3);
        g.digitar(texto);
        g.tab();
        EXPECT_FALSE(grade->gravarLinhaPendente()) << texto.toStdString();
        EXPECT_TRUE(grade->linhaPendente());
        EXPECT_EQ(grade->valor(3).toString(), texto);   // what the user typed stays
        EXPECT_EQ(tabela.moeda(2, 2), Moeda());
        EXPECT_EQ(recalculos, 0);
        ASSERT_EQ(dialogos.caixas().size(), 1) << texto.toStdString();
        EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], texto));
        // The refused row stays pending with its text, so it is dropped before the next text is
        // typed.
        grade->cancelarLinhaPendente();
    }
}
}  // namespace
