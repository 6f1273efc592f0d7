#pragma once
// A body with an open bimester and the registries the Anexo 01 rows name, for the budget
// windows. Money is written and read in cents so that the cases read as amounts.
#include "platform/base/Moeda.h"
#include "platform/db/Recordset.h"
#include "support/OrgaoDeTeste.h"

#include <QStringList>

class OrcamentoDeTeste : public OrgaoDeTeste {
protected:
    void abre(const QString& codigoOrgao, const QString& bimestre) { abreBimestre(codigoOrgao, bimestre, QStringLiteral("ORC")); }

    static Moeda reais(double v) { return Moeda::deDouble(v); }

    // One expenditure row: the six codes, the nature code and the eight amounts (reais).
    void despesa(const QString& bim, const QString& fonte, const QString& inst, const QString& funcional,
                 const QString& programa, const QString& atividade, const QString& natureza, const QList<double>& v)
    {
        QList<plataforma::db::Valor> p{bim,
                                       fonte,
                                       inst,
                                       funcional.left(2),
                                       funcional.mid(2),
                                       programa,
                                       atividade,
                                       natureza.mid(0, 1),
                                       natureza.mid(1, 1),
                                       natureza.mid(2, 2),
                                       natureza.mid(4, 2)};
        for (int i = 0; i < 8; ++i) p.append(reais(v.value(i)));
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabDespesaMovimento VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            p);
    }

    // One revenue row: bimester, code, source, initial and updated forecast, realised in the
    // bimester and up to it (reais).
    void receita(const QString& bim, const QString& codigo, const QString& fonte, double inicial, double atualizada,
                 double noBimestre, double ate)
    {
        estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabReceitaMovimento VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                    {bim, codigo, fonte, reais(inicial), reais(atualizada), reais(noBimestre), reais(ate)});
    }

    // The registries of bimester `bim` for source 001, unit 0101, programme 0010 / project 2001.
    void registros(const char* bim)
    {
        const QString b = QString::fromLatin1(bim);
        auto& banco = estado().BancoOrgao;
        banco.executa(QStringLiteral("INSERT INTO tabFonte VALUES (?, '001', 'Tesouro'), (?, '002', 'Convênios')"), {b, b});
        banco.executa(QStringLiteral("INSERT INTO tabInstitucional VALUES (?, '0101', 'Gabinete')"), {b});
        banco.executa(QStringLiteral("INSERT INTO tabPrograma VALUES (?, '0010', 'Gestão')"), {b});
        banco.executa(QStringLiteral("INSERT INTO tabProjeto VALUES (?, '2001', '0010', 'Manutenção')"), {b});
    }
};
