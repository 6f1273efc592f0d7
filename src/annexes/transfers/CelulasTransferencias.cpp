/*
 * Small cell and row helpers shared by the transfer and fund advance grids: some run as column
 * transforms when a row is stored, others from the grids' edit and validation hooks.
 */
#include "CelulasTransferencias.h"

#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"

namespace transferencias {

QVariant aparado(const QVariant& celula, const CelulasLinha&) { return TextoCampo(celula).trimmed(); }

QVariant moedaOuNulo(const QVariant& celula, const CelulasLinha&)
{
    if (TextoCampo(celula).trimmed().isEmpty()) return {};
    return celula;
}

QString textoAparado(const plataforma::ui::GradeNaoVinculada* grade, int coluna)
{
    return TextoCampo(grade->valor(coluna)).trimmed();
}

bool recusaInvalida(bool valida, bool& cancelar)
{
    if (valida) return false;
    // The text is left in shared state by the validation routine, so this must run right after it,
    // before another validation replaces the message.
    if (!estado().MensagemValidacao.isEmpty()) Mensagem(estado().MensagemValidacao);
    cancelar = true;
    return true;
}

void pintaOutrosBimestres(GradeTabela& nivel, int campo)
{
    GradeTabela::OutroBimestre regra;
    regra.campo = campo;
    nivel.outrosBimestres(regra);
}

void formataDataEditada(plataforma::ui::GradeNaoVinculada* grade, int coluna)
{
    const QString texto = TextoCampo(grade->valor(coluna));
    if (texto.trimmed().isEmpty()) return;
    grade->setValor(coluna, FormataData(texto));
}

}  // namespace transferencias
