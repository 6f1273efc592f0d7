/*
 * Joins an entry window to one ListaDeclarada, which holds the grid, its level and its query. A
 * derived constructor first calls poeNivel, then sets the query and the copy, and finally calls
 * abre to format and fill the grid. The buttons only call the public methods, which act on that
 * list or on the stored copy.
 */
#include "JanelaLista.h"

#include "core/Grades.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QPushButton>

using plataforma::db::Valor;
using plataforma::ui::GradeNaoVinculada;

JanelaLista::JanelaLista(QWidget* pai, const char* nome, const QString& titulo) : JanelaEntrada(pai)
{
    plataforma::ui::nomeiaJanela(this, nome, titulo);
}

JanelaLista::~JanelaLista() = default;

// Dereferences lista_, as nivel(), listaOnde and the load do, so poeNivel must have run before any
// of them.
GradeNaoVinculada* JanelaLista::grade() const { return lista_->grade(); }

GradeNaoVinculada* JanelaLista::poeNivel(DeclaracaoNivel declaracao, TextosGrade textos, Gravacao gravacao, QWidget* dono)
{
    // The grid is created first because it takes its name from the declaration, which the next
    // line moves away.
    auto* g = criaGrade(declaracao.nome.toLatin1().constData(), dono);
    poeNivel(g, std::move(declaracao), std::move(textos), gravacao);
    return g;
}

void JanelaLista::poeNivel(GradeNaoVinculada* g, DeclaracaoNivel declaracao, TextosGrade textos, Gravacao gravacao)
{
    // A second call would destroy the earlier list and put the new one in its place.
    lista_ = std::make_unique<ListaDeclarada>(g, contexto(), std::move(declaracao), std::move(textos), gravacao);
}

QPushButton* JanelaLista::botaoExclusao(const char* nome, const char* legenda)
{
    return botao(nome, legenda, [this] { Excluir(); });
}

QPushButton* JanelaLista::botaoCopia(const char* nome, const char* legenda)
{
    return botao(nome, legenda, [this] { ImportarBimestreAnterior(); });
}

void JanelaLista::dispoe(std::initializer_list<QWidget*> abaixo, std::initializer_list<QWidget*> botoes, bool aDireita,
                         QWidget* principal)
{
    plataforma::ui::dispoeGrade(this, principal ? principal : grade(), abaixo, botoes, aDireita);
}

void JanelaLista::listaOnde(const QString& resto, std::function<QList<Valor>()> valores)
{
    lista_->onde(resto, std::move(valores));
}

void JanelaLista::copiaDoAnterior(comum::ImportacaoDoAnterior importacao)
{
    // A reload supplied by the window wins; otherwise the grid is emptied before it is filled
    // again.
    if (!importacao.recarrega)
        importacao.recarrega = [this] {
            grade()->setItemCount(0);
            PreencheGrid();
        };
    // The row count is read when the copy runs, not when it is registered, so the question depends
    // on the rows shown at that moment.
    copia_ = [this, importacao = std::move(importacao)] {
        comum::ImportaDoBimestreAnterior(contexto(), importacao, grade()->itemCount());
    };
}

void JanelaLista::copiaDoAnterior(std::function<void()> copia) { copia_ = std::move(copia); }

void JanelaLista::abre(std::function<void()> antes)
{
    carrega([this, antes = std::move(antes)] {
        if (antes) antes();
        FormataGrids(this);
        FormataGrid();
        PreencheGrid();
    });
}

void JanelaLista::formataColunas() { nivel().defineColunas(); }

void JanelaLista::FormataGrid() { lista_->formata([this] { formataColunas(); }); }

void JanelaLista::PreencheGrid() { listaLinhas(); }

void JanelaLista::listaLinhas() { lista_->preenche(); }

void JanelaLista::Gravar() { grade()->gravarLinhaPendente(); }

void JanelaLista::Excluir()
{
    if (podeExcluir()) grade()->excluirSelecionadas();
}

void JanelaLista::ImportarBimestreAnterior()
{
    // Calling an empty std::function would throw, so a window without a copy does nothing here.
    if (copia_) copia_();
}
