#include "frmAnexo26.h"

#include "annexes/comum/ImportacaoDoAnterior.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

#include <QLabel>
#include <QPushButton>

using plataforma::db::Valor;

namespace {
const QString AvisoPagamentos = QStringLiteral("Existem pagamentos do Anexo 14 vinculados a esta conta corrente.");
}  // namespace

frmAnexo26::frmAnexo26(QWidget* pai) : JanelaLista(pai, "frmAnexo26", QStringLiteral("Anexo 26 - Cadastro de Contas Correntes"))
{
    GridAnexo = poeNivel(declaracao(),
                         TextosGrade{QStringLiteral("Erro na Inclusão dados no Anexo"), QStringLiteral("Erro na Atualização."),
                                     QStringLiteral("Erro na Exclusão."), QStringLiteral("Erro na Exibição dos Dados"),
                                     QStringLiteral("Erro na Exibição dos Dados")});
    cmdImportar = botaoCopia("cmdImportar", "Importar do Bimestre Anterior");
    cmdGravar = botaoGravar(GridAnexo, "cmdGravar");
    cmdExcluir = botaoExcluir(GridAnexo);
    cmdAjuda = botaoAjuda(10026);
    cmdFechar = botaoFechar();
    Label1 = plataforma::ui::criaNomeado<QLabel>(
        "Label1",
        QStringLiteral("OBS: O Campo Conta Corrente é o que deve constar no arquivo de importação para o anexo 14."),
        this);
    dispoe({Label1}, {cmdImportar, cmdGravar, cmdExcluir, cmdAjuda, cmdFechar}, false);
    resize(1000, 480);

    // Accounts of one bank in the order entered.
    listaOnde(QStringLiteral("WHERE e.BimReferencia = ? ORDER BY e.Banco, e.idConta"));
    copiaDoAnterior(importacao());
    ligaEventos();
    abre();
}

DeclaracaoNivel frmAnexo26::declaracao() const
{
    using C = ColunaNivel;
    // Bank, agency and account are fixed once the row is stored (the update writes the
    // description and the holder only), so a row whose bank code has no row in Bancos, shown
    // with an empty bank cell, keeps its code. Texts are stored as typed, apostrophes included.
    // The bank cell joins code and name with the null-propagating "||": an account whose code
    // has no row in Bancos shows an empty bank cell. The list is in the order of the Coluna enum.
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo26Extratos"),
                      .origem = QStringLiteral("tabAnexo26Extratos e LEFT JOIN Bancos b ON e.Banco = b.CodFebraban"),
                      .alias = QStringLiteral("e"), .mantemApostrofos = true};
    d.colunas = {
        C::id(QStringLiteral("idConta")),
        C::interna(QStringLiteral("BimReferencia"), QStringLiteral("Bim."), 500).comTamanho(6)
            .fixo([this] { return Valor(contexto().BimReferencia); }).soNaInclusao(),
        C::texto(QStringLiteral("Banco"), QStringLiteral("Banco"), 3000, 100).naoEditavel().comBotao()
            .exibe(QStringLiteral("e.Banco || '-' || b.Banco")).com(transforma::esquerda(3)).soNaInclusao(),
        C::texto(QStringLiteral("Agencia"), QStringLiteral("Agência"), 1200, 50).soNaInclusao(),
        C::texto(QStringLiteral("Conta_Corrente"), QStringLiteral("Conta Corrente"), 1200, 50).soNaInclusao(),
        C::texto(QStringLiteral("Descricao_Conta"), QStringLiteral("Descrição da Conta"), 3000, 255),
        C::texto(QStringLiteral("Titular_Conta"), QStringLiteral("Titular da Conta"), 3000, 255),
    };
    return d;
}

bool frmAnexo26::ExisteConta() const
{
    plataforma::ui::Ampulheta a;
    auto* g = GridAnexo;
    return !contexto()
                .BancoOrgao
                .consulta(QStringLiteral("SELECT 1 FROM tabAnexo26Extratos WHERE BimReferencia = ? AND Banco = ? "
                                         "AND Agencia = ? AND Conta_Corrente = ?"),
                          {contexto().BimReferencia, TextoCampo(g->valor(ColBanco)).left(3).trimmed(),
                           TextoCampo(g->valor(ColAgencia)), TextoCampo(g->valor(ColConta))})
                .eof();
}

void frmAnexo26::ligaEventos()
{
    auto* g = GridAnexo;
    nivel().teclas = BloqueiaApostrofo;
    nivel().regraLinha = [this, g](bool& cancelar) {
        // A stored row keeps its bank code even when its bank cell shows nothing (a code
        // missing from Bancos), so only a new row needs a bank.
        const bool nova = g->linha() == -1;
        if (FaltaPreencherCelulas(g, nova ? ColBanco : ColAgencia, ColTitular)) {
            cancelar = true;
            return;
        }
        if (!nova) return;
        try {
            if (!ExisteConta()) return;
            Mensagem(QStringLiteral("Conta Corrente,Agência  e Banco Já Cadastrados no Bimestre Corrente."));
        } catch (const std::exception& ex) {
            // A duplicate test that cannot run lets nothing through.
            MensagemErro(QStringLiteral("Erro ao Verificar Chave."), ex);
        }
        cancelar = true;
    };
    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna < ColBanco || coluna > ColConta) return;
        const bool nova = g->linha() == -1;
        g->setEdicaoColuna(coluna, nova ? plataforma::ui::TipoEdicao::Texto : plataforma::ui::TipoEdicao::Nenhuma);
        if (coluna == ColBanco) g->setBotaoColuna(ColBanco, nova);
    };
    g->CellEdited = [this](int coluna) {
        if (coluna == ColBanco) bancoEditado();
    };
    g->CellButtonClick = [this](int coluna) {
        if (coluna == ColBanco) escolheBanco();
    };
    // Asked first; an account a payment points to stays: its payments would lose it.
    nivel().exclusaoSemFilhos({.filhos = {{.consulta = QStringLiteral("SELECT 1 FROM tabAnexo14Pagamentos WHERE idContaCorrente = ?"),
                                            .coluna = ColChave,
                                            .aviso = AvisoPagamentos}},
                                .textoErro = QStringLiteral("Erro na Exclusão.")});
}

void frmAnexo26::bancoEditado()
{
    auto* g = GridAnexo;
    const QString texto = TextoCampo(g->valor(ColBanco));
    if (g->linha() != -1 || texto.trimmed().isEmpty()) return;
    plataforma::ui::Ampulheta a;
    try {
        auto rs = contexto().BancoOrgao.consulta(
            QStringLiteral("SELECT CodFebraban || '-' || Banco FROM Bancos WHERE CodFebraban = ?"), {texto.left(3).trimmed()});
        if (!rs.eof()) {
            g->setValor(ColBanco, rs.campo(0).paraTexto());
            return;
        }
        Mensagem(QStringLiteral("Código do banco Inválido."));
        g->setValor(ColBanco, QString());
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro verificar dados da Célula."), ex);
    }
}

void frmAnexo26::escolheBanco()
{
    AlvoGrade alvo(GridAnexo);
    bancos busca(this);
    busca.alvo = &alvo;
    busca.exec();
}

comum::ImportacaoDoAnterior frmAnexo26::importacao()
{
    // The accounts, every column but the key and the bimester, unchanged, under new keys.
    comum::ImportacaoDoAnterior importacao{{QStringLiteral("tabAnexo26Extratos"),
                                            {QStringLiteral("Banco"), QStringLiteral("Agencia"), QStringLiteral("Conta_Corrente"),
                                             QStringLiteral("Descricao_Conta"), QStringLiteral("Titular_Conta")},
                                            QStringLiteral("idConta")}};
    importacao.semRegistro = QStringLiteral("Não há Registro de Conta Corrente no Bimestre Anterior.");
    importacao.pergunta =
        QStringLiteral("Todas as atuais Contas Correntes serão substituidas pelas do Bimestre Anterior.\rDeseja Continuar ?");
    // The copies take new keys: payments pointing to the accounts they replace would lose
    // them, so such accounts keep the bimester as it is.
    importacao.confere = [this] {
        const bool livres = contexto()
                                .BancoOrgao
                                .consulta(QStringLiteral("SELECT 1 FROM tabAnexo14Pagamentos p JOIN tabAnexo26Extratos e "
                                                         "ON e.idConta = p.idContaCorrente WHERE e.BimReferencia = ?"),
                                          {contexto().BimReferencia})
                                .eof();
        if (!livres) Mensagem(AvisoPagamentos);
        return livres;
    };
    return importacao;
}
