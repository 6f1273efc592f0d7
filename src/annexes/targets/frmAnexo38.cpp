#include "frmAnexo38.h"

#include "core/ColunasGrade.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/db/Banco.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/CodigosDespesa.h"

#include <QPushButton>
#include <exception>

namespace {
enum { ColId = 1, ColOrgao, ColUnidade, ColFuncional, ColPrograma, ColProjeto, ColFonte, ColNatureza, ColAnexo, ColValor };

// The grid's columns, declared once in the order of the enum above.
DeclaracaoNivel Despesas()
{
    using C = ColunaNivel;
    const QString cinza = QStringLiteral("Cinza");
    const auto texto = [&](const char* nome, const char* titulo, int largura, int tamanho) {
        return C::texto(QString::fromLatin1(nome), QString::fromUtf8(titulo), largura, tamanho).comEstilo(cinza);
    };
    DeclaracaoNivel d{.nome = QStringLiteral("GridDespesas"), .tabela = QStringLiteral("tabAnexo38Movimento"),
                      .chave = {QStringLiteral("id"), QStringLiteral("BimReferencia")}};
    d.colunas = {
        C::interna(QStringLiteral("id"), {}, 500).como(MatrizLinhas::Campo::Inteiro).numerada(),
        texto("orgao", "Órgão", 2000, 100),
        texto("Unidade", "Unidade Orçamentária", 2000, 100),
        // The function and sub-function share one cell: its first two characters are the
        // function, the next three the sub-function, also when typed by hand with fewer. A row
        // missing one of the two codes still shows the other.
        texto("Funcional", "Função/Subprograma", 1250, 5).comBotao()
            .exibe(QStringLiteral("IFNULL(Funcao, '') || IFNULL(SubFuncao, '')"))
            .guardadaEm(QStringLiteral("Funcao")).parte([](const QString& s) { return s.left(2); })
            .tambemEm(QStringLiteral("SubFuncao")).parte([](const QString& s) { return s.mid(2, 3); }),
        texto("programa", "Programa", 2000, 100),
        texto("projeto", "Projeto Atividade/Op. Especial", 2000, 100),
        C::texto(QStringLiteral("fonte"), QStringLiteral("Fonte de Recurso"), 1000, 100),
        C::texto(QStringLiteral("natureza"), QStringLiteral("Natureza da Despesa"), 1000, 10).comBotao(),
        C::texto(QStringLiteral("anexo"), QStringLiteral("Anexo"), 1000, 100),
        C::moeda(QStringLiteral("valor"), QStringLiteral("Valor"), 1500),
    };
    return d;
}
}  // namespace

frmAnexo38::frmAnexo38(QWidget* pai) : JanelaLista(pai, "frmAnexo38", QStringLiteral("Anexo 38 - QDD"))
{
    GridDespesas = poeNivel(Despesas(),
                            TextosGrade{QStringLiteral("Erro ao tentar inserir dados."), QStringLiteral("Erro na Atualização."),
                                        QStringLiteral("Erro na Exclusão"), QStringLiteral("Erro na exibição dos Dados"),
                                        QStringLiteral("Erro na Exibição dos Dados")},
                            Gravacao::Imediata);
    cmdgravar = botaoGravar(GridDespesas);
    cmdExcluir = botaoExcluir(GridDespesas);
    // This window has no help topic: its button answers nothing.
    cmdAjuda = botao("cmdAjuda", "&Ajuda", [] {});
    cmdFechar = botaoFechar();
    dispoe({}, {cmdgravar, cmdExcluir, cmdAjuda, cmdFechar});
    resize(1100, 480);

    // Every cell but the key is required; only then is the value read as money, so an empty
    // row asks to be filled before anything speaks of its amount.
    nivel().regraLinha = [this](bool& cancelar) { cancelar = FaltaPreencherCelulas(GridDespesas, ColOrgao, ColValor); };
    nivel().recusaMoedaAntes = true;
    nivel().ordem = GradeTabela::Ordem::RegraAntesDaMoeda;
    nivel().exclusaoSemFilhos({.pergunta = QStringLiteral("Deseja realmente excluir a linha?"), .titulo = QStringLiteral("Excluir")});
    GridDespesas->CellButtonClick = [this](int coluna) { botaoCelula(coluna); };
    listaOnde(QStringLiteral("WHERE BimReferencia = ? ORDER BY IFNULL(Funcao, '') || IFNULL(SubFuncao, ''), id"));
    abre([this] { DefineEstilos(GridDespesas, {"Cinza"}); });
}

void frmAnexo38::botaoCelula(int coluna)
{
    try {
        // A picker closed without a choice leaves the cell as it was.
        QString codigo;
        if (coluna == ColFuncional) {
            frmAnexo02_Codigo d(this);
            d.exec();
            codigo = d.nCod;
        } else if (coluna == ColNatureza) {
            frmAnexo1D_Codigo d(this);
            d.exec();
            codigo = d.nCod;
        }
        if (!codigo.isEmpty()) GridDespesas->setValor(coluna, codigo);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao clicar no botão."), ex);
    }
}
