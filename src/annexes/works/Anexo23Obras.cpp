// The works grid GridAnexo (tab 0 of frmAnexo23) over tabAnexo23Obras: the works of the open
// bimester, and the carry-over of the previous bimester's works.
#include "CopiaObras.h"
#include "frmAnexo23.h"

#include "annexes/comum/ImportacaoDoAnterior.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

DeclaracaoNivel frmAnexo23::declaracaoObras() const
{
    using C = ColunaNivel;
    // A work whose city has no row is listed, its city blank.
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo23Obras"),
                      .origem = QStringLiteral("tabAnexo23Obras o LEFT JOIN Cidades c ON c.IdCidade = o.idCidade"),
                      .alias = QStringLiteral("o"), .colunasFixas = 3};
    // The required cells are the row's whole check.
    const auto moeda = [](const char* nome, const char* titulo) {
        return C::moeda(QString::fromLatin1(nome), QString::fromUtf8(titulo), 2000);
    };
    d.colunas = {
        colunaDaChave(QStringLiteral("idObra"), QStringLiteral("Código Obra"), 700, 10, {.limite16 = true}),
        colunaDoBimestre(QStringLiteral("BimReferencia"), 6),
        C::texto(QStringLiteral("Obra"), QStringLiteral("Obra"), 3500, 150).comEstilo(QStringLiteral("Amarelo"))
            .obrigatoria(QStringLiteral("Digite o Nome da Obra.")),
        C::texto(QStringLiteral("Objetivo"), QStringLiteral("Objetivo"), 3000, 50),
        C::texto(QStringLiteral("Localizacao"), QStringLiteral("Localização"), 3000, 50)
            .obrigatoria(QStringLiteral("Digite a Localização.")),
        C::texto(QStringLiteral("Latitude"), QStringLiteral("Latitude"), 1500, 20).obrigatoria(QStringLiteral("Digite a Latitude.")),
        C::texto(QStringLiteral("Longitude"), QStringLiteral("Longitude"), 1500, 20).obrigatoria(QStringLiteral("Digite a Longitude.")),
        // Chosen through the city lookup only.
        C::texto(QStringLiteral("idCidade"), QStringLiteral("Cód Cidade"), 1500).como(MatrizLinhas::Campo::Qualquer).naoEditavel()
            .comBotao(),
        C::texto(QStringLiteral("Cidade"), QStringLiteral("Cidade"), 2500).soExibicao().naoGuardada().exibe(QStringLiteral("c.Nome"))
            .obrigatoria(QStringLiteral("Selecione a Cidade")),
        C::texto(QStringLiteral("Fonte_1"), QStringLiteral("Fonte(1)"), 1500, 3).obrigatoria(QStringLiteral("Digite a Fonte(1).")),
        moeda("Valor_1", "Valor(1)").obrigatoria(QStringLiteral("Digite o Valor da Fonte(1).")),
        C::texto(QStringLiteral("Fonte_2"), QStringLiteral("Fonte(2)"), 1500, 3),
        moeda("Valor_2", "Valor(2)"),
        C::texto(QStringLiteral("Fonte_3"), QStringLiteral("Fonte(3)"), 1500, 3),
        moeda("Valor_3", "Valor(3)"),
        moeda("OrcamentoBase", "Orçamento Base"),
        C::texto(QStringLiteral("ProjetosExistentes"), QStringLiteral("Projetos Existentes"), 4000, 150),
        C::texto(QStringLiteral("Obs"), QStringLiteral("Observações"), 4000, 150),
        // Bound as text: a work whose mark was never chosen is changed like any other.
        C::lista(QStringLiteral("RDC"), QStringLiteral("RDC"), 1000,
                 {{QStringLiteral("1"), QStringLiteral("SIM")}, {QStringLiteral("0"), QStringLiteral("NÃO")}}),
    };
    return d;
}

void frmAnexo23::FormataGrid() { formataGrade(obras()); }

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
    comum::ImportacaoDoAnterior importacao{anexo23::CopiaDasObras(contexto().BimReferencia)};
    importacao.modo = comum::ModoDaCopia::Acrescenta;
    importacao.pergunta = QStringLiteral("As obras do Bimestre Anterior serão adicionadas.\rDeseja Continuar ?");
    importacao.recarrega = [this] { PreencheGrid(); };
    comum::ImportaDoBimestreAnterior(contexto(), importacao, GridAnexo->itemCount());
}
