#pragma once
// A body with an open bimester for the statement forms, and reading back what they stored.
// Money is written as Moeda and read back as pt-BR plain text ("1234,5").
#include "platform/base/Moeda.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "reports/frmRelatorios.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest/QTest>

class DemonstrativoDeTeste : public OrgaoDeTeste {
protected:
    // A folder of its own per body and bimester, so a case may open several one after another.
    void abre(const QString& codigoOrgao, const QString& bimestre)
    {
        abreBimestre(codigoOrgao, bimestre, QStringLiteral("DEM%1%2").arg(codigoOrgao, bimestre));
    }

    using OrgaoDeTeste::executa;
    static void executa(const QString& sql, const QList<plataforma::db::Valor>& valores = {})
    {
        estado().BancoOrgao.executa(sql, valores);
    }

    static Moeda reais(const char* texto) { return *Moeda::deTexto(QString::fromUtf8(texto)); }

    // Replaces what a cell holds by a pasted text, as a user who erases it with Backspace first.
    static void colaNaCelula(plataforma::ui::GradeNaoVinculada* grade, int linha, int coluna, const QString& texto)
    {
        teste::DirigeGrade g(grade);
        g.clicar(linha, coluna);
        const int n = int(g.textoExibido(linha, coluna).size());
        g.f2();
        for (int i = 0; i < n; ++i) g.tecla(Qt::Key_Backspace);
        g.colar(texto);
    }

    // Prints the report of the dialog's annex ("Anexo 07") for a bimester typed as MMYYYY, to
    // the screen, and gives its text; no box may show.
    QString imprimeRelatorio(const char* anexo, const QString& bimestre = QStringLiteral("042012"))
    {
        frmRelatorios d;
        d.setWindowTitle(QStringLiteral("Relatório - %1").arg(QLatin1String(anexo)));
        d.show();
        d.txtBimReferencia->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        d.txtBimReferencia->clear();
        d.txtBimReferencia->setCursorPosition(0);
        QTest::keyClicks(d.txtBimReferencia, bimestre);
        clica(d.opttela);
        clica(d.cmdOk);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_EQ(impressao.saidas.size(), 1);
        return impressao.saidas.isEmpty() ? QString() : impressao.texto();
    }

    static void mostra(QWidget& f)
    {
        f.show();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
    }
    // Types into a box, its whole text replaced, and leaves it for `proxima` as Tab would.
    static void digitaESai(QLineEdit* caixa, const QString& texto, QWidget* proxima)
    {
        digita(caixa, texto);
        proxima->setFocus(Qt::TabFocusReason);
    }
};
