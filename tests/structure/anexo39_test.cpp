// Anexo 39: the expenses grid (totals, the net current revenue row stored on first sight, the
// percentage of it) and the seventeen balance lines computed and saved with "&Gravar".
#include "annexes/structure/frmAnexo39.h"
#include "core/EstadoTrabalho.h"
#include "support/DirigeGrade.h"
#include "support/FechamentoComPergunta.h"
#include "JanelaNoBimestre.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

namespace {

class Anexo39 : public JanelaNoBimestre<frmAnexo39> {
protected:

    QString mostrado(int linha, int coluna) const { return teste::DirigeGrade(j->GridAnexo).textoExibido(linha, coluna); }
    QStringList descricoes() const
    {
        QStringList r;
        for (int i = 1; i <= j->GridAnexo->itemCount(); ++i) r << mostrado(i, 2);
        return r;
    }
    // Types into box `coluna` (0 = a) of line `campo` and leaves it for the next box.
    void digitaNaCaixa(int campo, int coluna, const QString& texto)
    {
        QLineEdit* c = j->caixa(campo, coluna);
        ASSERT_NE(c, nullptr);
        digitaESai(c, texto, j->caixa(17, 0));
    }
};

TEST_F(Anexo39, BimestreVazioMostraTotaisEGuardaALinhaDaRcl)
{
    abreJanela();
    EXPECT_EQ(descricoes(), (QStringList{"Total das Despesas", "Receita Corrente Liquida(RCL)", "Total das Despesas/RCL(%)"}));
    EXPECT_EQ(mostrado(1, 3), "0,00");
    EXPECT_EQ(mostrado(3, 3), "0,00%");
    // Grey where nothing is typed: the two computed rows whole, the revenue row's description.
    const auto* g = j->GridAnexo;
    EXPECT_EQ((QStringList{g->estiloDaCelula(1, 2), g->estiloDaCelula(1, 3), g->estiloDaCelula(2, 2),
                           g->estiloDaCelula(2, 3), g->estiloDaCelula(3, 3)}),
              (QStringList{"Cinza", "Cinza", "Cinza", "", "Cinza"}));
    EXPECT_EQ(linhas("SELECT idDespesa, despesa, Ano0, Ano10 FROM tabAnexo39Movimento WHERE BimReferencia = '201204'"),
              QStringList{"0|Receita Corrente Liquida(RCL)|0|0"});
}

TEST_F(Anexo39, DespesaContraARclDaOPercentualDoAno)
{
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, despesa, Ano1) "
                                               "VALUES (0, '201204', 'Receita Corrente Liquida(RCL)', ?), (5, '201203', 'Outra', ?)"),
                                {reais("9.000,00"), reais("1,00")});
    abreJanela();
    j->SSTab1->setCurrentIndex(frmAnexo39::AbaDespesas);
    digitaLinhaNova(j->GridAnexo, {{2, "Contraprestação"}, {4, "450"}});
    clica(j->cmdGravar);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT idDespesa, despesa, Ano0, Ano1 FROM tabAnexo39Movimento WHERE BimReferencia = '201204' AND idDespesa <> 0"),
              QStringList{"6|Contraprestação|0|450"});
    EXPECT_EQ(descricoes(), (QStringList{"Contraprestação", "Total das Despesas", "Receita Corrente Liquida(RCL)",
                                         "Total das Despesas/RCL(%)"}));
    EXPECT_EQ(mostrado(2, 4), "450,00");
    EXPECT_EQ(mostrado(4, 4), "5,00%");
    EXPECT_EQ(mostrado(4, 3), "0,00%");

    // A blank description is refused; the computed lines are neither edited nor deleted.
    dialogos.limpa();
    digitaLinhaNova(j->GridAnexo, {{2, "   "}, {3, "10"}});
    clica(j->cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe a Descrição da Despesa Corretamente"});
    j->GridAnexo->cancelarLinhaPendente();
    dialogos.limpa();
    teste::DirigeGrade(j->GridAnexo).clicar(2, 3);
    clica(j->cmdExcluir);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(j->GridAnexo->itemCount(), 4);
}

// A delete is a change of the table like a commit: the totals follow it at once, and the rows
// keep their kinds, so the revenue row still takes what is typed.
TEST_F(Anexo39, AposExcluirDespesaTotaisSeguemEARclAceitaDigitacao)
{
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, despesa, Ano1) VALUES "
                                               "(0, '201204', 'Receita Corrente Liquida(RCL)', ?), (1, '201204', 'Obra', ?), "
                                               "(2, '201204', 'Via', ?)"),
                                {reais("1.000,00"), reais("100,00"), reais("50,00")});
    abreJanela();
    j->SSTab1->setCurrentIndex(frmAnexo39::AbaDespesas);
    ASSERT_EQ(descricoes(), (QStringList{"Obra", "Via", "Total das Despesas", "Receita Corrente Liquida(RCL)",
                                         "Total das Despesas/RCL(%)"}));
    EXPECT_EQ(mostrado(3, 4), "150,00");
    EXPECT_EQ(mostrado(5, 4), "15,00%");

    dialogos.sim();
    teste::DirigeGrade(j->GridAnexo).clicar(1, 4);
    clica(j->cmdExcluir);
    EXPECT_EQ(dialogos.textos(), QStringList{"Deseja Realmente Excluir?"});
    EXPECT_EQ(descricoes(), (QStringList{"Via", "Total das Despesas", "Receita Corrente Liquida(RCL)", "Total das Despesas/RCL(%)"}));
    EXPECT_EQ(mostrado(2, 4), "50,00");
    EXPECT_EQ(mostrado(4, 4), "5,00%");

    // The revenue row, one line higher now, is typed in and stored; the percentage follows.
    dialogos.limpa();
    teste::DirigeGrade g(j->GridAnexo);
    g.clicar(3, 4);
    g.digitar(QStringLiteral("2000"));
    g.tab();
    clica(j->cmdGravar);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT idDespesa, Ano1 FROM tabAnexo39Movimento WHERE BimReferencia = '201204' ORDER BY idDespesa"),
              (QStringList{"0|2000", "2|50"}));
    EXPECT_EQ(mostrado(3, 4), "2.000,00");
    EXPECT_EQ(mostrado(4, 4), "2,50%");

    // The last expense goes too: nothing is left to total.
    dialogos.limpa();
    dialogos.sim();
    g.clicar(1, 4);
    clica(j->cmdExcluir);
    EXPECT_EQ(descricoes(), (QStringList{"Total das Despesas", "Receita Corrente Liquida(RCL)", "Total das Despesas/RCL(%)"}));
    EXPECT_EQ(mostrado(1, 4), "0,00");
    EXPECT_EQ(mostrado(3, 4), "0,00%");
}

TEST_F(Anexo39, SaldosCalculadosGravadosERelidos)
{
    abreJanela();
    digitaNaCaixa(16, 2, "300");
    EXPECT_EQ(j->caixa(15, 2)->text(), "300,00");
    digitaNaCaixa(2, 0, "1000");
    EXPECT_EQ(j->caixa(2, 3)->text(), "1.000,00");
    EXPECT_EQ(j->caixa(1, 0)->text(), "1.000,00");
    EXPECT_EQ(j->caixa(1, 3)->text(), "1.000,00");
    digitaNaCaixa(6, 2, "20");
    digitaNaCaixa(9, 2, "70");
    EXPECT_EQ(j->caixa(10, 2)->text(), "-50,00");
    EXPECT_EQ(j->caixa(10, 3)->text(), "-50,00");
    digitaNaCaixa(12, 3, "7,5");
    EXPECT_EQ(j->caixa(11, 3)->text(), "7,50");
    clica(j->cmdGravar);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo39MovimentoAtivo WHERE BimReferencia = '201204'"), QStringList{"17"});
    EXPECT_EQ(linhas("SELECT Campo, SaldoAnoAnterior, NoBimestre, ateobimestre, SaldoTotal FROM tabAnexo39MovimentoAtivo "
                     "WHERE Campo IN (10, 15) ORDER BY Campo"),
              (QStringList{"10|0|0|-50|-50", "15|0|0|300|0"}));

    j.reset();
    abreJanela();
    EXPECT_EQ(j->caixa(15, 2)->text(), "300,00");
    EXPECT_EQ(j->caixa(10, 3)->text(), "-50,00");
    EXPECT_EQ(j->caixa(2, 0)->text(), "1.000,00");
}

// The balance lines are kept only by "&Gravar": closing with one typed asks first. The expenses
// are written row by row as they are committed: one committed, nothing is left to ask about.
TEST_F(Anexo39, BalancoNaoGravadoPerguntaAoFecharDespesaConfirmadaNao)
{
    const teste::CasoDeFechamento caso{
        "Anexo 39", [] { return std::make_unique<frmAnexo39>(); },
        [](JanelaEntrada& w) {
            auto& a = static_cast<frmAnexo39&>(w);
            digitaESai(a.caixa(2, 0), QStringLiteral("1000"), a.caixa(17, 0));
        },
        [] { return linhas("SELECT * FROM tabAnexo39MovimentoAtivo WHERE BimReferencia = '201204' ORDER BY Campo"); }, {}};
    teste::ConfereFechamento(dialogos, caso);

    dialogos.limpa();
    abreJanela();
    j->SSTab1->setCurrentIndex(frmAnexo39::AbaDespesas);
    digitaLinhaNova(j->GridAnexo, {{2, "Contraprestação"}, {4, "450"}});
    // Leaving the row stores it.
    teste::DirigeGrade(j->GridAnexo).clicar(1, 2);
    ASSERT_FALSE(j->GridAnexo->linhaPendente());
    ASSERT_EQ(linhas("SELECT count(*) FROM tabAnexo39Movimento WHERE BimReferencia = '201204' AND idDespesa <> 0"),
              QStringList{"1"});
    clica(j->cmdFechar);
    EXPECT_FALSE(j->isVisible());
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT despesa, Ano1 FROM tabAnexo39Movimento WHERE BimReferencia = '201204' AND idDespesa <> 0"),
              QStringList{"Contraprestação|450"});
}

}  // namespace
