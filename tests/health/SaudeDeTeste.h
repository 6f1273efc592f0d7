#pragma once
// A body with an open bimester for the health statement windows, and reading back what they
// stored. Money is written and read as pt-BR text so that the cases read as amounts.
#include "platform/base/Moeda.h"
#include "support/JanelaDeTeste.h"

#include <QApplication>
#include <QWidget>

class SaudeDeTeste : public JanelaDeTeste {
protected:
    // A fresh body database each time, so a case may open several bodies or bimesters one after
    // another (the same body again too).
    void abre(const QString& codigoOrgao, const QString& bimestre)
    {
        if (estado().BancoCadastro.aberto())
            estado().BancoCadastro.executa(QStringLiteral("DELETE FROM OrgaosCad WHERE Codigo_Lrf = ?"), {codigoOrgao});
        abreBimestre(codigoOrgao, bimestre, QStringLiteral("SAU%1").arg(++aberturas_));
    }

    // The bimester's rows of tabAnexo12Movimento: Campo and the columns asked, joined by "|".
    static QStringList gravadas(const char* colunas, const QString& bim)
    {
        return linhas(QStringLiteral("SELECT Campo, %1 FROM tabAnexo12Movimento WHERE BimReferencia = ? ORDER BY Campo")
                          .arg(QLatin1String(colunas)),
                      {bim});
    }

private:
    int aberturas_ = 0;
};
