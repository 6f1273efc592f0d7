#pragma once
// A small entry window made with the form kit, for the tests of the kit and of what closes
// windows: the revenue rows of the window's bimester (code and source are the key, then four
// amounts), "&Gravar" and "&Fechar", and a count of its close handling.
#include "core/ColunasGrade.h"
#include "core/GradeTabela.h"
#include "core/JanelaEntrada.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

class JanelaReceitaDeTeste : public JanelaEntrada {
public:
    plataforma::ui::GradeNaoVinculada* grade = nullptr;
    std::unique_ptr<GradeTabela> receitas;
    int fechamentos = 0;
    int linhasAoFechar = -1;
    // The window's own answer when asked whether it may close, and how often it was asked.
    bool podeFecharAgora = true;
    int pedidosParaFechar = 0;

    JanelaReceitaDeTeste()
    {
        setObjectName("JanelaReceitaDeTeste");
        grade = criaGrade("Grade");
        cmdgravar = botaoGravar(grade);
        cmdFechar = botaoFechar();
        auto* l = new QVBoxLayout(this);
        l->addWidget(grade);
        l->addWidget(cmdgravar);
        l->addWidget(cmdFechar);
        resize(900, 400);
        receitas = std::make_unique<GradeTabela>(
            grade,
            VinculoTabela(contexto(), "tabReceitaMovimento",
                          {{1, "Codigo_tabReceitaCodigo", [](const QString& t) { return t.trimmed(); }},
                           {2, "FonteRecursos"},
                           {3, "ValorPrevistoInicial"},
                           {4, "ValorPrevistoAtualizado"},
                           {5, "ValorRealizadoBimestre"},
                           {6, "ValorRealizadoExercicio"}}),
            QList<MatrizLinhas::Campo>(2, MatrizLinhas::Campo::Texto) + QList<MatrizLinhas::Campo>(4, MatrizLinhas::Campo::Moeda),
            TextosGrade{"Erro ao tentar Incluir dados.", "Erro ao tentar Atualizar dados.", "Erro na Exclusão."});
        receitas->regraLinha = [this](bool& cancelar) { cancelar = grade->valor(1).toString().isEmpty(); };
        carrega([this] {
            // As the revenue grid's amounts, 0 on the new-row line.
            DefineColunas(grade, {Colunas::texto("Código", 1200, 15), Colunas::texto("Fonte", 1000, 3),
                                  Colunas::moeda("Inicial").comPadraoZero(), Colunas::moeda("Atualizada").comPadraoZero(),
                                  Colunas::moeda("No Bimestre").comPadraoZero(),
                                  Colunas::moeda("Até o Bimestre").comPadraoZero()});
            receitas->carrega("SELECT Codigo_tabReceitaCodigo, FonteRecursos, ValorPrevistoInicial, ValorPrevistoAtualizado, "
                              "ValorRealizadoBimestre, ValorRealizadoExercicio FROM tabReceitaMovimento "
                              "WHERE BimReferencia = ? ORDER BY 1, 2",
                              {contexto().BimReferencia});
        });
    }

protected:
    bool podeFechar() override
    {
        ++pedidosParaFechar;
        return podeFecharAgora;
    }
    void aoFechar() override
    {
        ++fechamentos;
        linhasAoFechar = int(contexto().BancoOrgao.consulta("SELECT * FROM tabReceitaMovimento").contaRegistros());
    }
};

