/*
 * Drives a carry-over from finding the source bimester, through the questions and the copy, to the
 * reload and the success box. Each early exit returns false before anything is copied.
 */
#include "ImportacaoDoAnterior.h"

#include "core/Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

namespace comum {

namespace {
bool confirma(const QString& texto)
{
    return plataforma::servicos().dialogos().pergunta(texto, QStringLiteral("Atenção"));
}
}  // namespace

bool ImportaDoBimestreAnterior(const ContextoOrgao& contexto, const ImportacaoDoAnterior& importacao, int linhasNaGrade)
{
    const auto& banco = contexto.BancoOrgao;
    const QString& bim = contexto.BimReferencia;
    try {
        const QString de = BimestreDeOrigem(banco, importacao.copia, bim);
        if (de.isEmpty()) {
            Mensagem(importacao.semRegistro);
            return false;
        }
        const bool acrescenta = importacao.modo == ModoDaCopia::Acrescenta;
        // With Substitui and 0 rows shown this is false, so the first question is skipped and the
        // copy below runs as Acrescenta; with 3 rows it asks and replaces.
        const bool substitui = !acrescenta && linhasNaGrade > 0;
        if ((acrescenta || substitui) && !confirma(importacao.pergunta)) return false;
        if (!importacao.lembrete.isEmpty() && !confirma(importacao.lembrete)) return false;
        if (importacao.confere && !importacao.confere()) return false;
        plataforma::ui::Ampulheta ampulheta;
        CopiaLinhasDoBimestre(banco, importacao.copia, de, bim, substitui ? ModoDaCopia::Substitui : ModoDaCopia::Acrescenta);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Importar Dados."), ex);
        return false;
    }
    // Outside the try: the copy is already stored, so an exception from the reload goes to the
    // caller instead of being reported as a failed import.
    if (importacao.recarrega) importacao.recarrega();
    Mensagem(QStringLiteral("Importação realizada com Sucesso."));
    return true;
}

}  // namespace comum
