// The amendments grid GridAditivo (tab 3 of frmAnexo13) over tabAnexo13Aditivos: the amendments
// of the contract that was current when the tab opened (ContratoSelecionado). Their legal bases
// are the codes of tabAnexo13BaseLegal from "56" up.
#include "frmAnexo13.h"

#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;

// Describes how an amendment is shown and stored. The legal basis is displayed as code, dash and
// description, while esquerda(2) stores the code alone: a cell starting with "57 - " is saved as
// "57".
DeclaracaoNivel frmAnexo13::declaracaoAditivos() const
{
    using C = ColunaNivel;
    using transforma::dataOuNulo;
    // Inner join: an amendment whose legal basis has no row is not listed.
    DeclaracaoNivel d{.nome = QStringLiteral("GridAditivo"), .tabela = QStringLiteral("tabAnexo13Aditivos"),
                      .origem = QStringLiteral("tabAnexo13Aditivos a INNER JOIN tabAnexo13BaseLegal b ON b.Codigo = a.FundamentoLegal"),
                      .alias = QStringLiteral("a")};
    // The four dates are optional: regraLinha does not ask for them, and dataOuNulo stores null
    // where the cell holds no date.
    d.colunas = {
        C::id(QStringLiteral("idAditivo")),
        C::texto(QStringLiteral("NumeroAditivo"), QStringLiteral("Número Termo"), 2000, 18).soNaInclusao(),
        C::texto(QStringLiteral("Objeto"), QStringLiteral("Objetivo"), 3500, 150),
        C::texto(QStringLiteral("FundamentoLegal"), QStringLiteral("Fundamento Legal"), 4500, 150).comBotao()
            .com(transforma::esquerda(2)).exibe(QStringLiteral("a.FundamentoLegal || ' - ' || b.Descricao")),
        C::moeda(QStringLiteral("Valor"), QStringLiteral("Valor"), 2000),
        C::data(QStringLiteral("DataInicio"), QStringLiteral("Início Vigência"), 1500).com(dataOuNulo),
        C::data(QStringLiteral("DataTermino"), QStringLiteral("Término Vigência"), 1500).com(dataOuNulo),
        C::data(QStringLiteral("DataAssinatura"), QStringLiteral("Data Assinatura"), 1500).com(dataOuNulo),
        C::data(QStringLiteral("DataPublicacao"), QStringLiteral("Data Publicação"), 1500).com(dataOuNulo),
        C::bimestre(QStringLiteral("Bimestre"), 1500, [this] { return bimestre(); }),
    };
    // These two fields are not typed by the user. They tie the amendment to its contract by key
    // and also copy the contract's number, which is why regraLinha refuses a row while no saved
    // contract is current.
    d.fixos = {ChaveDoPai(QStringLiteral("idContrato"), contratos()),
               TextoDoPai(QStringLiteral("NumeroContrato"), contratos(), QStringLiteral("NumeroContrato"))};
    return d;
}

void frmAnexo13::FormataGridAditivo() { aditivos().defineColunas(); }

// The handlers set here run long after this method has returned, so they capture the grid pointer,
// the database and the column numbers by copy; a captured reference to one of these locals would
// dangle.
void frmAnexo13::ligaAditivos()
{
    auto& nivel = aditivos();
    auto* g = GridAditivo;
    const auto banco = contexto().BancoOrgao;
    // Columns are found by field name, so reordering declaracaoAditivos() does not disturb the
    // handlers.
    const int AdNumero = nivel.coluna(QStringLiteral("NumeroAditivo"));
    const int AdObjeto = nivel.coluna(QStringLiteral("Objeto"));
    const int AdFundamento = nivel.coluna(QStringLiteral("FundamentoLegal"));
    const int AdValor = nivel.coluna(QStringLiteral("Valor"));
    // Taken from the declared column type: a date column added to the declaration gets the key
    // filter and the date formatting with no change here. Money columns have to be named by hand.
    const QList<int> datas = nivel.declaracao().colunasDo(MatrizLinhas::Campo::Data);
    // campo takes one less than the number coluna() returns, so keep the subtraction if this
    // lookup is rewritten.
    nivel.outrosBimestres({.campo = nivel.coluna(QStringLiteral("BimReferencia")) - 1,
                           .aviso = QStringLiteral("Aditivo Não Pode Ser Modificado,Pertence a Outro Bimestre "),
                           .interrompe = false});

    // The column argument is ignored on purpose: entering whichever cell sets the number column to
    // suit the current line.
    g->BeforeCellEdit = [=](int, bool&) { EditavelSoNaLinhaNova(g, AdNumero); };
    nivel.teclas = [=](int& tecla) { FiltraTeclaRegistro(g, tecla, datas, QList<int>{AdValor}); };
    g->CellEdited = [=, this](int coluna) {
        plataforma::ui::Ampulheta ampulheta;
        try {
            const QString texto = TextoCampo(g->valor(coluna));
            if (coluna == AdNumero) {
                // The query below does not leave out the row being edited, so a saved amendment
                // would be reported as a duplicate of itself.
                if (g->linha() != -1 || texto.trimmed().isEmpty()) return;
                // The number has to be unique within its contract, whatever the bimester: "01" may
                // exist under two contracts, but not twice under one.
                if (!banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo13Aditivos WHERE idContrato = ? AND NumeroAditivo = ?"),
                                    {ContratoSelecionado, TrocaApostrofo(texto)})
                         .eof()) {
                    Mensagem(QStringLiteral("Número do Aditivo Existente no Contrato."));
                    g->setValor(AdNumero, QString());
                    g->setFocus();
                }
            } else if (coluna == AdFundamento) {
                // Any code of the table, also one the lookup does not offer; an emptied cell finds none.
                const QString achado = codigoComDescricao(QStringLiteral("tabAnexo13BaseLegal"), texto);
                if (achado.isEmpty()) {
                    Mensagem(QStringLiteral("Base Legal inexistente !"));
                    g->setValor(AdFundamento, QString());
                    g->setFocus();
                } else {
                    // The text found replaces the typed code and must begin with it, because the
                    // first two characters are what gets stored.
                    g->setValor(AdFundamento, achado);
                }
            } else if (coluna == AdValor) {
                // aditivos() is called again because capturing nivel with [=] would copy the
                // object it refers to, not the reference.
                FormataMoedaDaCelula(aditivos(), coluna);
            } else if (datas.contains(coluna)) {
                g->setValor(coluna, FormataData(texto));
            }
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao tentar validar celulas."), ex);
        }
    };
    g->CellButtonClick = [=, this](int coluna) {
        if (coluna != AdFundamento) return;
        try {
            // The tenders grid passes "13A" for this same table; the different argument gives
            // amendments their own choice of legal bases.
            const QString escolhido = consultaCodigo(QStringLiteral("tabAnexo13BaseLegal"), QStringLiteral("13B"));
            if (!escolhido.isEmpty()) g->setValor(AdFundamento, escolhido);
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao tenta Localizar Base Legal."), ex);
        }
    };
    // Checks run from the parents down to the row's own cells, and the first refusal ends the
    // rule, so the user sees one message at a time.
    nivel.regraLinha = [=, this](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        // A tender still on its new-row line has not been saved, so nothing below it can be
        // attached yet.
        if (estado().ChaveSelecionada.trimmed().isEmpty() || licitacoes().naLinhaNova())
            return recusa("Selecione um Processo de Licitação ou Salve os dados da Licitação que estava sendo digitada.");
        // Key 0 stands for no saved contract; a row stored then would have no contract to belong
        // to.
        if (contratos().chaveAtual() == 0) return recusa("Selecione um Contrato Administrativo.");
        if (CelulaVazia(g->valor(AdNumero))) return recusa("Informe o Número do Aditivo.");
        if (CelulaVazia(g->valor(AdObjeto))) return recusa("Informe o Objetivo.");
        if (CelulaVazia(g->valor(AdFundamento))) return recusa("O Fundamento Legal deve ser Informado Corretamente.");
        if (CelulaVazia(g->valor(AdValor))) return recusa("Informe o Valor.");
    };
    // No child queries are given: amendments are the last level under tender, participant and
    // contract, so the question is all that is set here.
    nivel.exclusaoSemFilhos({.pergunta = QStringLiteral("Confirma exclusão da Linha?"), .titulo = QStringLiteral("Excluir")});
}
