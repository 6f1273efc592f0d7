#pragma once
// A valid detail line of each record of a layout, made from the layout itself: each field
// gets a value its conversion reads, codes that must exist get one that does, and a field
// that names a parent gets the code its parent line carries.
#include "core/EstadoTrabalho.h"
#include "import/Layout.h"

#include <QByteArray>
#include <QString>

inline QString valorGerado(const importacao::RegistroLayout& r, const importacao::CampoLayout& c)
{
    using importacao::Conversao;
    const int largura = c.fim - c.inicio + 1;
    for (const importacao::ConferenciaLayout& k : r.conferencias)
        if (k.campo == c.nome) {
            auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1 LIMIT 1").arg(k.coluna, k.tabela));
            return rs.campo(0).paraTexto().left(largura);
        }
    QString nome = c.nome;
    if (r.pai && r.pai->campoCodigo == c.nome) nome = r.pai->colunaCodigo;
    switch (c.conversao) {
    case Conversao::Texto: return nome.repeated(largura).left(largura);
    case Conversao::Inteiro: return QString(largura, u'0').replace(largura - 1, 1, u'1');
    case Conversao::Moeda: return QStringLiteral("00000000012345").rightJustified(largura, u' ');
    case Conversao::Numero: return QStringLiteral("12345").rightJustified(largura, u'0');
    case Conversao::Data: return QStringLiteral("15/03/2012");
    case Conversao::Mapa: return c.mapa.keys().first();
    case Conversao::Sequencia: return QStringLiteral("1").rightJustified(largura, u'0');
    }
    return {};
}

inline QByteArray linhaGerada(const importacao::RegistroLayout& r)
{
    int tamanho = 1;
    for (const importacao::CampoLayout& c : r.campos) tamanho = qMax(tamanho, c.fim);
    QByteArray l(tamanho, ' ');
    l[0] = r.tipo.at(0).toLatin1();
    for (const importacao::CampoLayout& c : r.campos)
        l.replace(c.inicio - 1, c.fim - c.inicio + 1, valorGerado(r, c).toLatin1());
    return l;
}
