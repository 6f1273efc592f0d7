#pragma once
// A body with an open bimester for the statement forms, and reading back what they stored.
// Money is written as Moeda and read back as pt-BR plain text ("1234,5").
#include "annexes/comum/LeiauteDemonstrativo.h"
#include "platform/base/Moeda.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "reports/frmRelatorios.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/JanelaDeTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest/QTest>

class DemonstrativoDeTeste : public JanelaDeTeste {
protected:
    // The statements' reports take their lines' styling from the layouts, as in the program.
    DemonstrativoDeTeste() { comum::InstalaLinhasNosRelatorios(); }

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
};
