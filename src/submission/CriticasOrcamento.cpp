// Budget execution (Anexos 01 and 02): every classification code of the bimester's lines is
// registered for the bimester, and Anexo 02 liquidates what the Anexo 01 expenditure does.
#include "CriticasComum.h"

using plataforma::db::Valor;

namespace {
const char* const Receita = "I - Receita";
const char* const Despesa = "I - Despesa";

// Revenue sources, then the expenditure codes, in the court's order (R2, D2 to D5).
const RegraOrfao RegraFonteReceita{
    "tabReceitaMovimento", "tabFonte", "p.Fonte = c.FonteRecursos", true,
    Receita, "Número da Fonte: {FonteRecursos}", " - Fonte de Recursos Não Cadastrada",
    "Cadastrar a Fonte de Recursos : Fonte = {FonteRecursos}"};
const RegraOrfao RegrasDespesa[] = {
    {"tabDespesaMovimento", "tabFonte", "p.Fonte = c.Codigo_FontedeRecursos", true, Despesa, "Número da Fonte: {Codigo_FontedeRecursos}", " - Fonte de Recursos Não Cadastrada",
     "Cadastrar a Fonte de Recursos : Fonte = {Codigo_FontedeRecursos}"},
    {"tabDespesaMovimento", "tabInstitucional", "p.Codigo = c.Codigo_ClassInstitucional", true, Despesa,
     "Número da Classificação Institucional: {Codigo_ClassInstitucional}",
     " - Classificação Institucional Não Cadastrada",
     "Cadastrar a Classificação Institucional :  = {Codigo_ClassInstitucional}"},
    // The sub-function catalogue is the same for every bimester.
    {"tabDespesaMovimento", "tabDespFuncSubFuncao", "p.Codigo = c.Codigo_SubFuncao", false, Despesa,
     "Número da Sub Função: {Codigo_SubFuncao}", " - Sub Função Não Cadastrada",
     "Cadastrar a Sub Função  : Sub Função = {Codigo_SubFuncao}"},
    // A project counts only under the programme of the line.
    {"tabDespesaMovimento", "tabProjeto",
     "p.Programa = c.Codigo_Programa AND p.Projeto = c.Codigo_Atividade", true,
     Despesa, "Número do Projeto/Atividade: {Codigo_Atividade}", " - Projeto/Atividade Não Cadastrado",
     "Cadastrar o Projeto/Atividade  : programa = {Codigo_Programa} e Projeto/Atividade {Codigo_Atividade}"},
};
}  // namespace

void Criticas::Critica01()
{
    protege(textoErroAnexo(QStringLiteral("01")), [this] {
        if (!temMovimento(QStringLiteral("tabReceitaMovimento")))
            adiciona(QString::fromUtf8(Receita), {}, QStringLiteral("Movimento de Receita não informado."),
                     QStringLiteral("Digitar informações de Receita do Anexo I."));
        regraOrfao(RegraFonteReceita);
        if (!temMovimento(QStringLiteral("tabDespesaMovimento")))
            adiciona(QString::fromUtf8(Despesa), {}, QStringLiteral("Movimento não informado."),
                     QStringLiteral("Digitar informações de Despesa do Anexo I."));
        for (const RegraOrfao& r : RegrasDespesa) regraOrfao(r);
    });
}

void Criticas::Critica02()
{
    protege(textoErroAnexo(QStringLiteral("02")), [this] {
        QtdCritica = 0;
        const auto& e = estado();
        // A sum over no line holds nothing, and nothing is never reported as different.
        auto rs = e.BancoOrgao.consulta(
            QStringLiteral("SELECT (SELECT SUM(ValorLiqBimestre) FROM tabDespFuncMovimento WHERE BimReferencia = ?), "
                           "(SELECT SUM(ValorLiqBimestre) FROM tabDespesaMovimento WHERE BimReferencia = ?)"),
            {Valor(e.BimReferencia), Valor(e.BimReferencia)});
        const Valor& anexo02 = rs.campo(0);
        const Valor& despesa = rs.campo(1);
        if (!anexo02.ehNulo() && !despesa.ehNulo() && anexo02.paraMoeda() != despesa.paraMoeda()) {
            ++QtdCritica;
            adiciona(QStringLiteral("I - Despesa / II - Desp. por Função"), {},
                     QStringLiteral("Valor(es) do Anexo 2 não confere(m) com o(s) de Despesa."),
                     QStringLiteral("Consolidar dados de Despesa com o Anexo II."));
        }
        if (QtdCritica == 0 && !temMovimento(QStringLiteral("tabDespFuncMovimento")))
            adiciona(QStringLiteral("II - Desp. por Função"), {}, QStringLiteral("Movimento do Anexo não informado."),
                     QStringLiteral("Digitar informações do Anexo."));
    });
}
