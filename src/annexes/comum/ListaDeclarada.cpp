/*
 * Runs one declared grid level whose way of saving is fixed at construction. A filter and the
 * function giving its values are only stored by onde, so a new filter shows at the next preenche;
 * formata defines the columns and empties the rows without loading them.
 */
#include "ListaDeclarada.h"

#include "GradeImediata.h"
#include "core/Mensagens.h"

#include <exception>

using plataforma::db::Valor;
using plataforma::ui::GradeNaoVinculada;

namespace {
std::unique_ptr<GradeTabela> criaNivel(GradeNaoVinculada* grade, const ContextoOrgao& contexto, DeclaracaoNivel declaracao,
                                       TextosGrade textos, ListaDeclarada::Gravacao gravacao)
{
    switch (gravacao) {
    case ListaDeclarada::Gravacao::Imediata:
        return LigaGradeImediata(grade, contexto, std::move(declaracao), std::move(textos));
    case ListaDeclarada::Gravacao::Leitura:
        return std::make_unique<GradeTabela>(grade, contexto, std::move(declaracao), textos.exibicao);
    case ListaDeclarada::Gravacao::Registro:
        // Registro shares the return below, which also takes a value outside the enum.
        break;
    }
    return std::make_unique<GradeTabela>(grade, contexto, std::move(declaracao), std::move(textos));
}
}  // namespace

ListaDeclarada::ListaDeclarada(GradeNaoVinculada* grade, const ContextoOrgao& contexto, DeclaracaoNivel declaracao,
                               TextosGrade textos, Gravacao gravacao)
    : nivel_(criaNivel(grade, contexto, std::move(declaracao), std::move(textos), gravacao)), bimestre_(contexto.BimReferencia)
{
}

GradeNaoVinculada* ListaDeclarada::grade() const { return nivel_->grade(); }

void ListaDeclarada::onde(const QString& resto, std::function<QList<Valor>()> valores)
{
    onde_ = resto;
    valores_ = std::move(valores);
}

bool ListaDeclarada::formata(const std::function<void()>& colunas)
{
    try {
        if (colunas)
            colunas();
        else
            nivel_->defineColunas();
        // Reached only once the columns are defined: if that throws, the rows are left uncleared
        // and the caller gets false.
        nivel_->linhas.limpa();
        return true;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Formatar o Grid."), ex);
        return false;
    }
}

bool ListaDeclarada::preenche()
{
    // The function runs again at each load, so its values are current; without one, the bimester
    // is the single value passed.
    return nivel_->carregaOnde(onde_, valores_ ? valores_() : QList<Valor>{bimestre_});
}
