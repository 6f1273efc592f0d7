// The works grid GridAnexo (tab 0 of frmAnexo23) over tabAnexo23Obras: the works of the open
// bimester, and the carry-over of the previous bimester's works.
#include "CopiaObras.h"
#include "NiveisObras.h"
#include "frmAnexo23.h"

#include "annexes/comum/ImportacaoDoAnterior.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

DeclaracaoNivel frmAnexo23::declaracaoObras() const
{
    // The lambda reads the bimester when it is called, not now. CopiaDasObras builds on the same
    // declaration with a supplier that returns nothing, so a stored column added there is also
    // carried over by the copy, and the key must stay first.
    return anexo23::DeclaracaoObras([this] { return bimestre(); });
}

void frmAnexo23::FormataGrid() { formataGrade(obras()); }

// The prefix o is the alias the level's SELECT must give the works table.
void frmAnexo23::PreencheGrid() { obras().carregaOnde(QStringLiteral("WHERE o.BimReferencia = ?"), {bimestre()}); }

void frmAnexo23::ligaObras()
{
    auto& nivel = obras();
    auto* g = GridAnexo;
    const int cidade = nivel.coluna(QStringLiteral("idCidade"));
    nivel.teclas = [&nivel](int& tecla) { FiltraTeclaRegistro(nivel, tecla); };
    g->CellEdited = [&nivel](int coluna) { FormataCelulaRegistro(nivel, coluna); };
    g->CellButtonClick = [this, g, cidade](int coluna) {
        if (coluna != cidade) return;
        // exec() blocks until the dialog closes, so the dialog can hold a pointer to this local
        // target.
        AlvoGrade alvo(g);
        frmLocalizaCidade busca(this);
        busca.alvo = &alvo;
        busca.exec();
    };
    nivel.exclusaoSemFilhos({.ordem = GradeTabela::RegraExclusao::Ordem::ChecaAntes,
                             .filhos = {{.consulta = QStringLiteral("SELECT idServico FROM tabAnexo23Contratadas WHERE idObra = ?"),
                                         .coluna = nivel.coluna(QStringLiteral("idObra")),
                                         .aviso = QStringLiteral("Exitem registros de empresas contratadas para a Obra.")}},
                             .textoErro = QStringLiteral("Erro ao verificar Exclusão dos dados no Anexo")});
}

void frmAnexo23::ImportaBimestreAnterior()
{
    // The open bimester is the destination. The works bring their contracted services along, but
    // not amendments, follow-ups or photos.
    comum::ImportacaoDoAnterior importacao{anexo23::CopiaDasObras(contexto().BimReferencia)};
    importacao.modo = comum::ModoDaCopia::Acrescenta;
    importacao.pergunta = QStringLiteral("As obras do Bimestre Anterior serão adicionadas.\rDeseja Continuar ?");
    // Reloading through PreencheGrid shows the copied works under the same bimester filter.
    importacao.recarrega = [this] { PreencheGrid(); };
    comum::ImportaDoBimestreAnterior(contexto(), importacao, GridAnexo->itemCount());
}
