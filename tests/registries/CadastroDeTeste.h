#pragma once
// A body with an open bimester, for the registry and lookup windows; the cells a lookup
// hands back are caught by AlvoFalso.
#include "core/OrgaoDeTeste.h"
#include "registries/AlvoLinha.h"

#include <QMap>

struct AlvoFalso : AlvoLinha {
    int colunas = 12;
    QMap<int, QVariant> celulas;
    int gravacoes = 0;
    bool aceitaGravar = true;
    void setValor(int coluna, const QVariant& valor) override { celulas[coluna] = valor; }
    int numeroColunas() const override { return colunas; }
    bool gravaLinha() override
    {
        ++gravacoes;
        return aceitaGravar;
    }
};

class CadastroDeTeste : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("PREF"), QStringLiteral("201203"));
        estado().BimReferencia = QStringLiteral("201203");
    }
    // Runs each statement on the body database.
    void executa(const QList<const char*>& sqls)
    {
        for (const char* s : sqls) estado().BancoOrgao.executa(QString::fromUtf8(s));
    }
    QStringList coluna(const QString& sql)
    {
        QStringList r;
        auto rs = estado().BancoOrgao.consulta(sql);
        for (; !rs.eof(); rs.proximo()) r << rs.campo(0).paraTexto();
        return r;
    }
};
