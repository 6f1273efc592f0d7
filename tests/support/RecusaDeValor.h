#pragma once
// The one box every window shows for money that does not read, as the user sees it.
#include "support/DialogosRoteirizado.h"

#include <QString>
#include <gtest/gtest.h>

inline QString TextoRecusaDeValor(const QString& texto)
{
    const QString conselho =
        QStringLiteral("Digite o valor sem pontos de milhar e com no máximo dois dígitos após a vírgula: 600000,00.");
    if (texto.trimmed().isEmpty()) return QStringLiteral("Valor inválido. ") + conselho;
    return QStringLiteral("Valor inválido: \"%1\". ").arg(texto.trimmed()) + conselho;
}

// True when `caixa` is that box for `texto`: its text, title and icon.
inline ::testing::AssertionResult EhRecusaDeValor(const DialogosRoteirizado::Caixa& caixa, const QString& texto)
{
    if (caixa.texto == TextoRecusaDeValor(texto) && caixa.titulo == QStringLiteral("Mensagem do Sistema") &&
        caixa.icone == plataforma::Icone::Exclamacao)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "box \"" << caixa.texto.toStdString() << "\" titled \""
                                         << caixa.titulo.toStdString() << "\"";
}

// True when `caixa` is the error box of FormataValor ("Valor Inválido.") or ConverteValor
// ("Erro ao formatar valor.") for `texto`: the routine's words, then the source, the number
// and, as description, the refusal above; critical icon, title "Mensagem do Sistema".
inline ::testing::AssertionResult EhErroDeValor(const DialogosRoteirizado::Caixa& caixa, const char* rotina,
                                                const QString& texto)
{
    const QString esperado = QString::fromUtf8(rotina) + QStringLiteral("\rOrigem.: Tuvo\rNúmero.: 13\rDescrição.: ") +
                             TextoRecusaDeValor(texto);
    if (caixa.texto == esperado && caixa.titulo == QStringLiteral("Mensagem do Sistema") &&
        caixa.icone == plataforma::Icone::Critico)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "box \"" << caixa.texto.toStdString() << "\" titled \""
                                         << caixa.titulo.toStdString() << "\", expected \"" << esperado.toStdString() << "\"";
}
