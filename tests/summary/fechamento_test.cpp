// Closing a summary statement (Anexos 22A, 22B and 24), whose values reach the database only
// through "&Gravar": values typed and not saved are not lost without a question.
#include "ResumoDeTeste.h"
#include "annexes/summary/frmAnexo22a.h"
#include "annexes/summary/frmAnexo22b.h"
#include "annexes/summary/frmAnexo24.h"
#include "support/FechamentoComPergunta.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

class FechamentoDoResumo : public ResumoDeTeste {
protected:
    static QStringList doBimestre(const char* tabela, const char* bim)
    {
        return linhas(QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = ? ORDER BY 1, 2").arg(QLatin1String(tabela)),
                      {QString::fromLatin1(bim)});
    }
    // The box of Anexo 24 named `nome`, typed into with its tab in front.
    static void digita24(frmAnexo24& j, const char* nome, const QString& texto)
    {
        QLineEdit* c = j.caixa(QString::fromLatin1(nome));
        for (int i = 0; i < j.Tab19->count(); ++i)
            if (j.Tab19->widget(i)->isAncestorOf(c)) j.Tab19->setCurrentIndex(i);
        digita(c, texto, j.cmdFechar);
    }
};

TEST_F(FechamentoDoResumo, ValoresNaoGravadosPerguntamAntesDeFechar)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    const teste::CasoDeFechamento casos[] = {
        {"Anexo 22A", [] { return std::make_unique<frmAnexo22a>(); },
         [](JanelaEntrada& j) { digita(static_cast<frmAnexo22a&>(j).txt1b4, QStringLiteral("250"), j.cmdFechar); },
         [] { return doBimestre("tabAnexo22aMovimento", "201204"); }, QStringLiteral("Valores gravados com sucesso!")},
        {"Anexo 22B", [] { return std::make_unique<frmAnexo22b>(); },
         [](JanelaEntrada& j) { digita(static_cast<frmAnexo22b&>(j).txtb(8), QStringLiteral("19,5"), j.cmdFechar); },
         [] { return doBimestre("tabAnexo22bMovimento", "201204"); }, QStringLiteral("Valores gravados com sucesso!")},
        // The save needs a legal limit: the inhabitants and the revenue it is measured on.
        {"Anexo 24", [] { return std::make_unique<frmAnexo24>(); },
         [](JanelaEntrada& j) {
             auto& a = static_cast<frmAnexo24&>(j);
             digita24(a, "txtNumero_Habitantes", QStringLiteral("42000"));
             digita24(a, "txtReceitas_Efetivas", QStringLiteral("3500000"));
         },
         [] { return doBimestre("tabAnexo24Movimento", "201204"); }, QStringLiteral("Registro gravado com sucesso!")},
    };
    for (const auto& c : casos) teste::ConfereFechamento(dialogos, c);
}

// A balance typed by the keyboard alone and the window closed by its Alt letter: the question,
// and "Sim" stores the balances as "&Gravar" does. Only formatting a box is no change.
TEST_F(FechamentoDoResumo, Anexo22aSaldoDigitadoEFechadoPeloTecladoPerguntaESimGrava)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    insere("INSERT INTO tabAnexo22aMovimento VALUES ('201204', ?, ?)", {"1.000,00", "0,00"});
    {
        frmAnexo22a j;
        mostra(j);
        // Retyping the stored balance in another form changes nothing.
        digita(j.txt1a4, QStringLiteral("1000"), j.txt1b4);
        EXPECT_EQ(j.txt1a4->text(), QStringLiteral("1.000,00"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        // A button pressed by its letter shows itself pressed for a moment before it acts.
        EXPECT_TRUE(QTest::qWaitFor([&j] { return !j.isVisible(); }));
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    }
    frmAnexo22a j;
    mostra(j);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    j.txt1a4->setFocus(Qt::TabFocusReason);
    j.txt1a4->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1500,25"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), j.txt1b4);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("320"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    dialogos.sim();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&j] { return !j.isVisible(); }));
    EXPECT_EQ(dialogos.textos(), (QStringList{teste::PerguntaAoFechar(), "Valores gravados com sucesso!"}));
    EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Anexo 22 - Relatório Resumido da Execução Orçamentária"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT SaldoExercicioAnteNoBim, SaldoExercicioAnteAteBim FROM tabAnexo22aMovimento "
                                    "WHERE BimReferencia = '201204'")),
              QStringList{"1500,25|320"});
}

}  // namespace
