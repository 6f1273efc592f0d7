#include "MetasEmGrade.h"

#include "core/Conversoes.h"
#include "platform/ui/GradeNaoVinculada.h"

frmAnexo29::frmAnexo29(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo29")) { abre(); }

namespace {
// Grid columns of Anexo 30 (column 1 is the caption): the targets foreseen and achieved, their
// GDP shares, the variation and the share column.
enum ColunaAnexo30 { Prevista = 2, PibPrevista, Realizada, PibRealizada, Variacao, PibVariacao };

Moeda lidoDaCelula(const QVariant& v)
{
    if (v.typeId() == qMetaTypeId<Moeda>()) return v.value<Moeda>();
    return ConverteValor(v.toString());   // an empty cell is 0; an unreadable one tells so and is 0
}
}  // namespace

frmAnexo30::frmAnexo30(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo30")) { abre(); }

void frmAnexo30::aposEditar(plataforma::ui::GradeNaoVinculada*, int coluna)
{
    // The variation is achieved less foreseen; the share column is the foreseen share less the
    // achieved one, in that order, as the statement has always shown it.
    plataforma::ui::GradeNaoVinculada* g = GridMeta();
    const auto diferenca = [g](int de, int menos) {
        return QVariant::fromValue(lidoDaCelula(g->valor(de)) - lidoDaCelula(g->valor(menos)));
    };
    if (coluna == Prevista || coluna == Realizada) g->setValor(Variacao, diferenca(Realizada, Prevista));
    else if (coluna == PibPrevista || coluna == PibRealizada) g->setValor(PibVariacao, diferenca(PibPrevista, PibRealizada));
}

frmAnexo31::frmAnexo31(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo31")) { abre(); }
