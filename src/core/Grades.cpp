/*
 * Styles the grids under a window and reads grid cells as text, with apostrophes replaced for a
 * row buffer or trimmed for the blank check.
 */
#include "Grades.h"

#include "Conversoes.h"
#include "Mensagens.h"
#include "platform/ui/GradeNaoVinculada.h"


using plataforma::ui::GradeNaoVinculada;

void FormataGrids(QWidget* janela)
{
    for (auto* g : janela->findChildren<GradeNaoVinculada*>()) g->aplicarAparenciaPadrao();
}

QString TextoCelula(const plataforma::ui::BufferLinha& linha, int coluna)
{
    return TrocaApostrofo(linha.valor(coluna).toString());
}

bool FaltaPreencherCelulas(plataforma::ui::GradeNaoVinculada* grade, int primeira, int ultima)
{
    // Both ends are included and the first empty column stops the scan, so at most one message
    // appears.
    for (int c = primeira; c <= ultima; ++c) {
        if (TextoCampo(grade->valor(c)).trimmed().isEmpty()) {
            Mensagem(QStringLiteral("Preencha Todos os Campos."));
            grade->setFocus();
            return true;
        }
    }
    return false;
}
