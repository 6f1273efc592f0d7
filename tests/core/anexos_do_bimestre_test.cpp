// The window of the annexes due: which annexes it lists, with which obligation and changes
// texts, which rows it paints as holding data, and the changes window its links open.
#include "core/frmAnexosdoBim.h"
#include "core/frmModificacoes.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QPushButton>

using teste::DirigeGrade;

namespace {
struct LinhaEsperada {
    const char* titulo;
    const char* obrigatoriedade;
    const char* alteracoes;
    const char* estilo;  // of cells 1 and 2
};
}  // namespace

class JanelaAnexosDoBimestre : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));  // kind A, bimester 03 of 2012 open
        auto& b = estado().BancoOrgao;
        // The catalogue of kind A for this test only.
        b.executa(QStringLiteral("DELETE FROM tabMenu WHERE TipoMenu = 'A'"));
        const char* linhas[][2] = {
            {"03", "1,2,3,4,5,6"},  // due, with data
            {"05", "3"},            // due, changes of blanks only
            {"09", "3"},            // due if it occurred
            {"13", "1;3"},          // due, with changes
            {"14", "2"},            // not due
            {"41", "3"},            // Anexo 40: never holds data
            {"42", "3"},            // due, but no annex of that index
        };
        for (const auto& l : linhas)
            b.executa(QStringLiteral("INSERT INTO tabMenu (TipoMenu, Anexo, bimestre) VALUES ('A', ?, ?)"),
                      {QString::fromLatin1(l[0]), QString::fromLatin1(l[1])});
        b.executa(QStringLiteral("UPDATE tabIndice SET alteracoes = '   ' WHERE Anexo = '05'"));
        b.executa(QStringLiteral("UPDATE tabIndice SET alteracoes = 'Novos campos.' WHERE Anexo = '13'"));
        // Anexo 03 keeps months: bimester 03 of 2012 is "032012".
        b.executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('1', '032012', 0)"));
        b.executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('1', '022012', 0)"));
    }
    static QString descricao(const char* anexo)
    {
        auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT descricao FROM tabIndice WHERE Anexo = ?"),
                                               {QString::fromLatin1(anexo)});
        return rs.campo(0).paraTexto().trimmed();
    }
};

TEST_F(JanelaAnexosDoBimestre, ListaOsDevidosComObrigacaoAlteracoesECores)
{
    frmAnexosdoBim w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Anexos Obrigatórios no Bimestre"));
    EXPECT_EQ(w.lblorgao->text(), QStringLiteral("PREFEITURA MUNICIPAL DE AURORA DO LESTE"));
    EXPECT_EQ(w.lblbimestre->text(), QStringLiteral("3º bimestre do ano 2012"));
    EXPECT_TRUE(w.lblmensagem->text().startsWith(QStringLiteral("De acordo com a Resolução do Vesk")));

    const LinhaEsperada esperadas[] = {
        {"03", "Obrigatório", "Sem Modificações", "Preenchido"},
        {"05", "Obrigatório", "Sem Modificações", "EmBranco"},
        {"09", "Obrigatório (se ocorreu no período)", "Sem Modificações", "EmBranco"},
        {"13", "Obrigatório (se ocorreu no período)", "Clique Para Visualizar as Modificações", "EmBranco"},
        {"41", "Obrigatório", "Sem Modificações", "EmBranco"},
        {"44", "Obrigatório", "Sem Modificações", "EmBranco"},  // kind A always lists the last item
    };
    auto* grade = w.GridAnexos;
    DirigeGrade dirige(grade);
    ASSERT_EQ(grade->itemCount(), int(std::size(esperadas)));
    ASSERT_EQ(grade->numeroColunas(), 3);
    EXPECT_EQ(grade->definicaoColuna(1).titulo, QStringLiteral("Anexo"));
    EXPECT_EQ(grade->definicaoColuna(2).titulo, QStringLiteral("Obrigatoriedade"));
    EXPECT_EQ(grade->definicaoColuna(3).titulo, QStringLiteral("Alterações para 2012"));
    for (int n = 1; n <= grade->itemCount(); ++n) {
        const auto& l = esperadas[n - 1];
        SCOPED_TRACE(l.titulo);
        EXPECT_EQ(dirige.textoExibido(n, 1), descricao(l.titulo));
        EXPECT_EQ(dirige.textoExibido(n, 2), QString::fromUtf8(l.obrigatoriedade));
        EXPECT_EQ(dirige.textoExibido(n, 3), QString::fromUtf8(l.alteracoes));
        EXPECT_EQ(grade->estiloDaCelula(n, 1).toLower(), QString::fromLatin1(l.estilo).toLower());
        EXPECT_EQ(grade->estiloDaCelula(n, 2).toLower(), QString::fromLatin1(l.estilo).toLower());
        const bool link = QString::fromUtf8(l.alteracoes) != QStringLiteral("Sem Modificações");
        EXPECT_EQ(grade->estiloDaCelula(n, 3).compare(QStringLiteral("CellLink"), Qt::CaseInsensitive) == 0, link);
    }
    // The load left the flags of the open bimester in the working state, the last item's too.
    const auto& f = estado().AnexosObrigatorios;
    EXPECT_EQ(f[3], 1);
    EXPECT_EQ(f[14], 0);
    EXPECT_EQ(f[44], 1);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(JanelaAnexosDoBimestre, SoATerceiraCelulaComLigacaoAbreAsModificacoes)
{
    frmAnexosdoBim w;
    w.show();
    DirigeGrade dirige(w.GridAnexos);
    const QString titulo = descricao("13");

    // The first cells of a row with changes, and the third cell of a row without, do nothing.
    dirige.clicar(4, 1);
    dirige.clicar(4, 2);
    dirige.clicar(2, 3);

    QString anexo, alteracoes;
    auto modal = aoAbrirModal([&](QWidget* janela) {
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Modificações do Anexo"));
        auto* m = qobject_cast<frmModificacoes*>(janela);
        ASSERT_NE(m, nullptr);
        anexo = m->lblAnexo->text();
        alteracoes = m->txtalteracoes->text();
        clica(m->cmdOk);
    });
    dirige.clicar(4, 3);
    EXPECT_TRUE(modal.atendido());
    EXPECT_EQ(anexo.split(u'\n'),
              (QStringList{QStringLiteral("Modificações para o "), titulo, QStringLiteral(" No Ano de 2012")}));
    EXPECT_EQ(alteracoes, QStringLiteral("Novos campos."));
}

TEST_F(JanelaAnexosDoBimestre, SemBimestreAbertoAvisaENaoPreencheOrgaoEBimestre)
{
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabControleMovimento SET Situacao = 'FECHADO'"));
    frmAnexosdoBim w;
    EXPECT_TRUE(estado().BimReferencia.isEmpty());
    EXPECT_TRUE(w.lblorgao->text().isEmpty());
    EXPECT_TRUE(w.lblbimestre->text().isEmpty());
    EXPECT_EQ(w.lblmensagem->text(),
              QStringLiteral("     Sr. Usuário,  não existe nenhum movimento aberto, para abrir um novo movimento, ou "
                             "reabrir um movimento já fechado, use na opcão Controlar Movimento, ou consulte o manual "
                             "do sistema."));
    // Every row of the kind was computed not due; the last item still shows for kind A.
    ASSERT_EQ(w.GridAnexos->itemCount(), 1);
    EXPECT_EQ(DirigeGrade(w.GridAnexos).textoExibido(1, 1), descricao("44"));
}

TEST_F(JanelaAnexosDoBimestre, RegistroDeOutroOrgaoAvisaEMostraALista)
{
    estado().BancoOrgao.executa(
        QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual) VALUES ('G001', '0.0')"));
    frmAnexosdoBim w;
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.textos()[0],
              QStringLiteral("Ha incompatibilida dos dados do orgão, pois o mesmo esta sendo gerado para GOVERNO DO "
                             "ESTADO entre em contato com Vesk para maiores informações."));
    EXPECT_EQ(dialogos.titulos()[0], QStringLiteral("Tuvo"));
    EXPECT_EQ(w.GridAnexos->itemCount(), 6);
}

TEST_F(JanelaAnexosDoBimestre, TemDadosProcuraOBimestreNaTabelaDeCadaAnexo)
{
    auto& b = estado().BancoOrgao;
    frmAnexosdoBim w;
    EXPECT_TRUE(w.temDados(3));
    EXPECT_FALSE(w.temDados(4));
    b.executa(QStringLiteral("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo) VALUES ('201202', 1)"));
    EXPECT_FALSE(w.temDados(4));  // another bimester's row
    b.executa(QStringLiteral("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo) VALUES ('201203', 1)"));
    EXPECT_TRUE(w.temDados(4));
    b.executa(QStringLiteral("UPDATE tabControleMovimento SET BimReferencia = '201204'"));
    estado().BimReferencia = QStringLiteral("201204");
    EXPECT_FALSE(w.temDados(3));  // the month 042012 has no row
    for (int i : {41, 42, 43, 44}) EXPECT_FALSE(w.temDados(i)) << i;
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

// Enter on the focused "&Ok" closes the window, as Space and a click do.
TEST_F(JanelaAnexosDoBimestre, EnterNoOkComOFocoFechaAJanela)
{
    frmAnexosdoBim w;
    w.show();
    QApplication::setActiveWindow(&w);
    w.cmdOk->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.cmdOk, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}
