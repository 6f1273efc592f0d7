#pragma once
// The expense code pickers as a user drives them from a grid cell's button: a choice in their
// lists confirmed with "OK", or "Fechar" without a choice. Only for test binaries that link the
// registries, where the pickers live.
#include "registries/CodigosDespesa.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QComboBox>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace teste {

// Clicks the current cell's button and hands the picker it opens to `acao`, which must close it.
template <class Seletor>
void usaSeletor(DirigeGrade& g, std::function<void(Seletor*)> acao)
{
    auto m = aoAbrirModal([acao](QWidget* w) {
        auto* d = qobject_cast<Seletor*>(w);
        ASSERT_TRUE(d) << "o botão abriu " << w->metaObject()->className();
        acao(d);
    });
    g.clicarBotao();
}

// The function and sub-function picker: both chosen (by the items' text or its start), then "OK".
inline void escolheFuncao(DirigeGrade& g, const QString& funcao, const QString& subfuncao)
{
    usaSeletor<frmAnexo02_Codigo>(g, [&](frmAnexo02_Codigo* d) {
        escolheNaLista(d->cmbFuncao, funcao);
        escolheNaLista(d->cmbSubFuncao, subfuncao);
        clica(d->cmdOk);
    });
}

// The nature of expense picker: category, group, modality and element chosen, then "OK".
inline void escolheNatureza(DirigeGrade& g, const QString& categoria, const QString& grupo, const QString& modalidade,
                            const QString& elemento)
{
    usaSeletor<frmAnexo1D_Codigo>(g, [&](frmAnexo1D_Codigo* d) {
        escolheNaLista(d->cmbCatEconom, categoria);
        escolheNaLista(d->cmbGrupoDesp, grupo);
        escolheNaLista(d->cmbModalAplic, modalidade);
        escolheNaLista(d->cmbElemDesp, elemento);
        clica(d->cmdOk);
    });
}

// Either picker closed with "Fechar", nothing chosen.
template <class Seletor>
void fechaSeletor(DirigeGrade& g)
{
    usaSeletor<Seletor>(g, [](Seletor* d) { clica(d->cmdFechar); });
}

}  // namespace teste
