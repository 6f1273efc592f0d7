#pragma once
// Every service replaced by its double for as long as this object lives; the services
// installed before are put back afterwards. A fixture that derives from TesteComServicos
// gets the doubles as members: dialogos.sim(); … EXPECT_EQ(dialogos.textos(), …).
#include "platform/servicos/Servicos.h"
#include "support/DialogosRoteirizado.h"
#include "support/Falsos.h"
#include "support/ImpressaoFalsa.h"

#include <gtest/gtest.h>

struct ServicosFalsos {
    DialogosRoteirizado dialogos;
    ShellFalso shell;
    HttpFalso http;
    RegistroFalso registro;
    RelogioFalso relogio;
    AjudaFalsa ajuda;
    InstanciaFalsa instancia;
    EncerramentoFalso encerramento;
    ImpressaoFalsa impressao;
    ValidadorFalso validador;

private:
    // Declared last, so the previous services are back before the doubles are destroyed.
    plataforma::ServicosInstalados instalados_{
        {&dialogos, &shell, &http, &registro, &relogio, &ajuda, &instancia, &encerramento, &impressao, &validador}};
};

class TesteComServicos : public ::testing::Test, public ServicosFalsos {};
