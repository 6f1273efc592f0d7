#pragma once
// Grid columns of the statement forms.
#include "platform/base/Moeda.h"
#include "platform/ui/ColunaGrade.h"

namespace demonstrativos {

// A column filled by code only (line number, description, total): never typed, skipped by
// Tab and Enter.
inline plataforma::ui::Coluna colunaExibicao(const QString& titulo, int larguraTwips, const QString& estilo = {})
{
    plataforma::ui::Coluna c;
    c.titulo = titulo;
    c.larguraTwips = larguraTwips;
    c.edicao = plataforma::ui::TipoEdicao::Nenhuma;
    c.somenteExibicao = true;
    c.estilo = estilo;
    return c;
}

// A money column: "standard" format (1.234,56), aligned right, 0 by default.
inline plataforma::ui::Coluna colunaValor(const QString& titulo, int larguraTwips, int tamanhoMaximo)
{
    plataforma::ui::Coluna c;
    c.titulo = titulo;
    c.larguraTwips = larguraTwips;
    c.tamanhoMaximo = tamanhoMaximo;
    c.formato = QStringLiteral("standard");
    c.alinhamento = plataforma::ui::Alinhamento::Direita;
    c.padrao = QVariant::fromValue(Moeda());
    return c;
}

// A column that holds a value the events read but nobody sees.
inline plataforma::ui::Coluna colunaOculta(const QString& titulo, int larguraTwips)
{
    plataforma::ui::Coluna c = colunaExibicao(titulo, larguraTwips);
    c.visivel = false;
    return c;
}

}  // namespace demonstrativos
