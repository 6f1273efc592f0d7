/*
 * Converts BGR numbers to Qt colours and keeps grid styles in a hash, storing and finding them
 * under the same trimmed, case-folded key.
 */
#include "platform/ui/EstilosGrade.h"

#include <QPalette>
#include <QWidget>

namespace plataforma::ui {

QColor corBGR(quint32 bgr)
{
    // Red is the lowest byte: 0xE0A010 gives red 0x10, green 0xA0, blue 0xE0.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void corDoTexto(QWidget* controle, quint32 bgr)
{
    QPalette p = controle->palette();
    p.setColor(QPalette::WindowText, corBGR(bgr));
    controle->setPalette(p);
}

void TabelaEstilos::definir(const QString& nome, const Estilo& estilo)
{
    estilos_.insert(nome.trimmed().toCaseFolded(), estilo);
}

const Estilo* TabelaEstilos::procurar(const QString& nome) const
{
    if (nome.isEmpty()) return nullptr;
    auto it = estilos_.constFind(nome.trimmed().toCaseFolded());
    // Points into the hash, so use it before the next definir() or limpar().
    return it == estilos_.constEnd() ? nullptr : &it.value();
}

}  // namespace plataforma::ui
