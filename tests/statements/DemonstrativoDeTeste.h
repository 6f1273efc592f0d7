#pragma once
// A body with an open bimester for the statement forms, and reading back what they stored.
// Money is written and read as pt-BR text so that the cases read as amounts.
#include "core/OrgaoDeTeste.h"
#include "platform/base/Moeda.h"
#include "platform/db/Recordset.h"

#include <QMap>
#include <QStringList>

class DemonstrativoDeTeste : public OrgaoDeTeste {
protected:
    void abre(const QString& codigoOrgao, const QString& bimestre)
    {
        // A folder of its own, so a case may open several bodies or bimesters one after another.
        preparaOrgao(codigoOrgao, QStringLiteral("DEM%1%2").arg(codigoOrgao, bimestre), bimestre);
        estado().BimReferencia = bimestre;
        estado().BimestreAtual = bimestre.mid(4, 2);
    }

    plataforma::db::Banco& banco() { return estado().BancoOrgao; }

    void executa(const QString& sql, const QList<plataforma::db::Valor>& valores = {}) { banco().executa(sql, valores); }

    // Every row of the query, its fields joined by "|"; money as pt-BR plain text ("1234,5").
    QStringList linhas(const QString& sql, const QList<plataforma::db::Valor>& valores = {})
    {
        QStringList r;
        auto rs = banco().consulta(sql, valores);
        for (; !rs.eof(); rs.proximo()) {
            QStringList campos;
            for (int i = 0; i < rs.numeroCampos(); ++i) campos << rs.campo(i).paraTexto();
            r << campos.join(u'|');
        }
        return r;
    }

    static Moeda reais(const char* texto) { return *Moeda::deTexto(QString::fromUtf8(texto)); }
};
