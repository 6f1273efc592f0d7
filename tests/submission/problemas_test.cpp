// The problem window: its list as the court draws it and the rows of a refused run.
#include "CriticasDeTeste.h"
#include "submission/JanelasSubmissao.h"
#include "submission/frmProblemas.h"
#include "support/Interacao.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {
class JanelaProblemas : public CriticasDeTeste {};

QStringList textosLinha(QTableWidget* grid, int linha)
{
    QStringList r;
    for (int c = 0; c < grid->columnCount(); ++c) r << grid->item(linha, c)->text();
    return r;
}

TEST_F(JanelaProblemas, ListaAsLinhasNaOrdemComCabecalhoDaCorte)
{
    frmProblemas janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Inconsistências na geração de disquete"));
    auto* grid = encontra<QTableWidget>(&janela, QStringLiteral("Grid"));
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 0);
    QStringList cabecalho;
    for (int c = 0; c < 3; ++c) cabecalho << grid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(cabecalho, (QStringList{QStringLiteral("Problema no(s) Anexo(s)"), QStringLiteral("Descrição do Problema"),
                                      QStringLiteral("Como resolvê-lo")}));
    EXPECT_EQ(encontra<QPushButton>(&janela, QStringLiteral("cmdOk"))->text(), QStringLiteral("&Imprimir"));

    janela.adicionaProblemas({linha("XIV - Empenhos", "Empenho: NE-15*Número do Processo.\r*Nomer do Credor", "Preencha"),
                              linha("Resp. pela Informação", "Registro não encontrado para o cadastro de responsável.")});
    janela.adicionaProblemas({linha("Órgão", "CGC inválido para o órgão.", "Retornar à tela de Configuração do Sistema.")});
    ASSERT_EQ(grid->rowCount(), 3);
    // The validation message's lines show as lines, and the row is tall enough for them.
    EXPECT_EQ(textosLinha(grid, 0), (QStringList{QStringLiteral("XIV - Empenhos"),
                                                 QStringLiteral("Empenho: NE-15*Número do Processo.\n*Nomer do Credor"),
                                                 QStringLiteral("Preencha")}));
    EXPECT_GE(grid->rowHeight(0), 2 * grid->fontMetrics().lineSpacing());
    EXPECT_EQ(textosLinha(grid, 1).last(), QString());
    EXPECT_EQ(textosLinha(grid, 2).first(), QStringLiteral("Órgão"));
    EXPECT_EQ(janela.problemas().size(), 3);
    EXPECT_EQ(janela.problemas()[0].descricao, QStringLiteral("Empenho: NE-15*Número do Processo.\r*Nomer do Credor"));
}

TEST_F(JanelaProblemas, ExecucaoRecusadaMostraAJanelaEFechar)
{
    RegistraJanelasSubmissao();
    abre(QStringLiteral("G001"));
    responsaveisEmOrdem(QString());
    executa("DELETE FROM tabResponsavelContabilidade");
    const ResultadoCriticas r = ExecutaCriticas();
    ASSERT_FALSE(r.podeProsseguir());
    QStringList vistas;
    auto modal = aoAbrirModal([&](QWidget* janela) {
        auto* grid = encontra<QTableWidget>(janela, QStringLiteral("Grid"));
        for (int i = 0; i < grid->rowCount(); ++i) vistas << textosLinha(grid, i).join(u'|');
        clica(encontra<QPushButton>(janela, QStringLiteral("cmdFechar")));
    });
    MostraProblemas(r.problemas, nullptr);
    EXPECT_TRUE(modal.atendido());
    EXPECT_EQ(vistas, QStringList{QStringLiteral("Resp. pela Contabilidade|Registro não encontrado para o cadastro de "
                                                 "responsável.|")});
}
}  // namespace
