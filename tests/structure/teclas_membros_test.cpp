// The members grid of Anexo 40 typed faster than the window handles it: each key, Tab included,
// reaches the widget that has the focus when it arrives, with nothing else handled between the
// keys, and lands in the cell that has the cursor then, the value lists taking the letters as a
// search. The grid lists the table again after each stored row: the keys that follow the Tab
// that stored a row begin the next one.
#include "annexes/structure/frmAnexo40.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "JanelaNoBimestre.h"

#include <QApplication>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {

class TeclasMembros : public JanelaNoBimestre<frmAnexo40> {
protected:
    static void teclas(const QString& texto)
    {
        for (const QChar ch : texto) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            if (ch == u'\t') QTest::keyClick(foco, Qt::Key_Tab);
            else QTest::keyClick(foco, ch.toLatin1());
        }
    }
    static QStringList membros()
    {
        return linhas("SELECT CPF, RG, Nome, EstadoCivil, Profissao, Email FROM tabAnexo40ResponsavelCI "
                      "WHERE BimReferencia = '201204' ORDER BY CPF");
    }
};

TEST_F(TeclasMembros, CadaTeclaCaiNaCelulaDoCursorMesmoComARecargaAposGravar)
{
    executa({"INSERT INTO tabAnexo40LeiCriacaoCI (Lei, DataPublicacaoDiarioOficial, CaminhoArquivo, BimReferencia) "
             "VALUES ('Lei 1', '2011-03-15', '/lei.pdf', '201204')",
             "INSERT INTO tabAnexo40ResponsavelCI (BimReferencia, CPF, Nome) VALUES ('201204', '52998224725', 'Ana')"});
    abreJanela();
    j->SSTab1->setCurrentIndex(1);
    ASSERT_EQ(j->SSTab1->currentIndex(), 1) << dialogos.textos().join(u'|').toStdString();
    auto* g = j->GridAnexo;
    g->setFocus();
    ASSERT_TRUE(g->setLinha(-1));
    const int cpf = 1;
    ASSERT_TRUE(g->setColuna(cpf));

    // CPF, RG, name, birth date left empty, "casado" searched in the list, profession, e-mail;
    // then Tab through to the last column, which stores the row, and the next member's CPF.
    QString linha = QStringLiteral("11144477735\t123\tJoao\t\tcasado\tProf\tj@x\t");
    for (int c = 8; c <= g->numeroColunas(); ++c) linha += u'\t';
    teclas(linha + QStringLiteral("86288366757"));

    EXPECT_EQ(membros(), (QStringList{"11144477735|123|Joao|Casado(a)|Prof|j@x", "52998224725||Ana|||"}))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(g->linha(), -1);
    EXPECT_EQ(g->coluna(), cpf);
    EXPECT_EQ(g->valor(cpf).toString(), QStringLiteral("86288366757"));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

}  // namespace
