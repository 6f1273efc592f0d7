#pragma once
// A body with an open bimester for the statement forms, and reading back what they stored.
// Money is written as Moeda and read back as pt-BR plain text ("1234,5").
#include "platform/base/Moeda.h"
#include "support/OrgaoDeTeste.h"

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
};
