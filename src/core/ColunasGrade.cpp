/*
 * Builds the column definitions and named styles that forms hand to a grid. Each factory starts
 * from texto and changes only what its kind needs, and the modifiers chain on the result, so a
 * later call overrides an earlier one. DefineColunas then rebuilds the grid from the finished
 * list, while DefineEstilos copies looks out of one fixed table by name.
 */
#include "ColunasGrade.h"

#include "platform/base/Moeda.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <stdexcept>

using plataforma::ui::Alinhamento;
using plataforma::ui::corBGR;
using plataforma::ui::Estilo;
using plataforma::ui::TipoEdicao;

namespace Colunas {

Def& Def::comPadraoZero()
{
    padrao = QVariant::fromValue(Moeda());
    return *this;
}

Def texto(const QString& titulo, int larguraTwips, int tamanhoMaximo)
{
    Def c;
    c.titulo = titulo;
    c.larguraTwips = larguraTwips;
    c.tamanhoMaximo = tamanhoMaximo;
    c.edicao = TipoEdicao::Texto;
    return c;
}

// The modifiers return a reference to the temporary made by texto; returning by value copies it
// before that temporary dies.
Def interna(const QString& titulo, int larguraTwips, int tamanhoMaximo)
{
    return texto(titulo, larguraTwips, tamanhoMaximo).oculta().naoEditavel();
}

Def moeda(const QString& titulo, int larguraTwips)
{
    Def c = texto(titulo, larguraTwips, 20);
    c.formato = QStringLiteral("standard");
    c.alinhamento = Alinhamento::Direita;
    return c;
}

Def data(const QString& titulo, int larguraTwips)
{
    Def c = texto(titulo, larguraTwips, 10);
    c.formato = QStringLiteral("dd/mm/yyyy");
    return c;
}

Def lista(const QString& titulo, int larguraTwips, const QList<plataforma::ui::ItemLista>& itens)
{
    Def c = texto(titulo, larguraTwips);
    c.edicao = TipoEdicao::Lista;
    c.lista = itens;
    return c;
}

}  // namespace Colunas

void DefineColunas(plataforma::ui::GradeNaoVinculada* grade, const QList<Colunas::Def>& colunas)
{
    grade->limparColunas();
    // Def adds only functions to Coluna, no fields, so nothing is lost where the grid takes it as
    // a plain column.
    for (const auto& c : colunas) grade->adicionarColuna(c);
    grade->setItemCount(0);
}

void DefineColunas(plataforma::ui::GradeNaoVinculada* grade, std::initializer_list<Colunas::Def> colunas)
{
    DefineColunas(grade, QList<Colunas::Def>(colunas));
}

// Names are matched by exact case. They are added one at a time, so when an unknown name throws,
// the grid keeps the styles listed before it.
void DefineEstilos(plataforma::ui::GradeNaoVinculada* grade, std::initializer_list<const char*> nomes)
{
    // One look per name, with the colours in the platform's BGR notation.
    static const struct {
        const char* nome;
        // In BGR the low byte is red: 255 is pure red, 65280 pure green and 0xFF0000 pure blue.
        Estilo estilo;
    } casa[] = {
        {"Cinza", {corBGR(0xE0E0E0), {}, false, false}},
        {"BimAnterior", {corBGR(0xE0E0E0), {}, false, false}},
        {"Bloqueada", {corBGR(0xE0E0E0), {}, false, true}},
        {"Verde", {corBGR(0xC0FFC0), {}, false, false}},
        {"Amarelo", {corBGR(0xC0FFFF), {}, false, false}},
        {"Preenchido", {corBGR(0xC0FFC0), {}, false, false}},
        {"EmBranco", {corBGR(0xFFFFFF), {}, false, false}},
        {"CellLink", {{}, corBGR(0xFF0000), true, false}},
        {"OK", {corBGR(65280), {}, false, false}},
        {"Error", {corBGR(255), {}, false, false}},
    };
    for (const char* nome : nomes) {
        const auto* fim = std::end(casa);
        const auto* it = std::find_if(std::begin(casa), fim, [nome](const auto& e) { return qstrcmp(e.nome, nome) == 0; });
        if (it == fim) throw std::logic_error(std::string("DefineEstilos: estilo desconhecido ") + nome);
        grade->adicionarEstilo(QString::fromLatin1(it->nome), it->estilo);
    }
}
