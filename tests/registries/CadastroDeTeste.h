#pragma once
// A body with an open bimester, for the registry and lookup windows; the cells a lookup
// hands back are caught by AlvoFalso.
#include "registries/AlvoLinha.h"
#include "support/OrgaoDeTeste.h"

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
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201203"), QStringLiteral("PREF"));
    }
};
