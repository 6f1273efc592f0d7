/*
 * Builds a GradeTabela from the caller's declaration in two steps: the declaration is adjusted
 * before it is moved in, and the key and money settings are put on the finished object, which the
 * caller then owns.
 */
#include "GradeImediata.h"

#include "core/Conversoes.h"

TextosGrade TextosImediatos()
{
    return TextosGrade{QStringLiteral("Erro na Inclusão dados no Anexo"), QStringLiteral("Erro na Atualização."),
                       QStringLiteral("Erro na Exclusão.")};
}

std::unique_ptr<GradeTabela> LigaGradeImediata(plataforma::ui::GradeNaoVinculada* grade, const ContextoOrgao& contexto,
                                               DeclaracaoNivel declaracao, TextosGrade textos)
{
    // Must precede the move below; it overrides whatever the caller declared.
    declaracao.mantemApostrofos = true;
    auto t = std::make_unique<GradeTabela>(grade, contexto, std::move(declaracao), std::move(textos));
    t->recusaMoedaAntes = false;
    t->teclas = [](int& tecla) {
        // Key code 8 never reaches the apostrophe filter.
        if (tecla != 8) BloqueiaApostrofo(tecla);
    };
    return t;
}

QList<ColunaNivel> ColunasDoExercicio(int larguraExercicio)
{
    using C = ColunaNivel;
    // The two internal columns have a fixed width of 500; only the exercise takes its width from
    // the caller.
    return {C::interna(QStringLiteral("BimReferencia"), QStringLiteral("Bim."), 500).comTamanho(6).naoGuardada(),
            C::interna(QStringLiteral("Seq"), QStringLiteral("Seq."), 500).comTamanho(10).como(MatrizLinhas::Campo::Inteiro)
                .numerada({.limite16 = true, .porBimestre = true}),
            C::texto(QStringLiteral("Exercicio"), QStringLiteral("Exercício"), larguraExercicio, 10).como(MatrizLinhas::Campo::Inteiro)};
}
