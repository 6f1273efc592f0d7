#include "GradeImediata.h"

#include "core/Conversoes.h"

std::unique_ptr<GradeTabela> LigaGradeImediata(plataforma::ui::GradeNaoVinculada* grade, VinculoTabela vinculo,
                                               const QList<MatrizLinhas::Campo>& campos)
{
    return LigaGradeImediata(grade, std::move(vinculo), campos,
                             TextosGrade{QStringLiteral("Erro na Inclusão dados no Anexo"), QStringLiteral("Erro na Atualização."),
                                         QStringLiteral("Erro na Exclusão.")});
}

std::unique_ptr<GradeTabela> LigaGradeImediata(plataforma::ui::GradeNaoVinculada* grade, VinculoTabela vinculo,
                                               const QList<MatrizLinhas::Campo>& campos, TextosGrade textos)
{
    vinculo.mantemApostrofos();
    auto t = std::make_unique<GradeTabela>(grade, std::move(vinculo), campos, std::move(textos));
    t->recusaMoedaAntes = false;
    t->teclas = [](int& tecla) {
        if (tecla != 8) BloqueiaApostrofo(tecla);
    };
    return t;
}
