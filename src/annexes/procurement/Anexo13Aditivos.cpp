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

namespace {
enum ColAditivo {
    AdChave = 1, AdNumero, AdObjeto, AdFundamento, AdValor, AdInicio, AdTermino, AdAssinatura, AdPublicacao, AdBimestre
};
}  // namespace

VinculoTabela frmAnexo13::vinculoAditivos() const
{
    using transforma::dataOuNulo;
    return VinculoTabela(contexto(), QStringLiteral("tabAnexo13Aditivos"),
                         {CampoTabela(AdChave, QStringLiteral("idAditivo")).numerada(),
                          CampoTabela(QStringLiteral("idContrato"), [this] { return Valor(contratos().chaveAtual()); }).soNaInclusao(),
                          CampoTabela(AdBimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
                          CampoTabela(AdNumero, QStringLiteral("NumeroAditivo")).soNaInclusao(),
                          {AdObjeto, QStringLiteral("Objeto")},
                          CampoTabela(AdFundamento, QStringLiteral("FundamentoLegal")).com(transforma::esquerda(2)),
                          {AdValor, QStringLiteral("Valor")},
                          CampoTabela(AdInicio, QStringLiteral("DataInicio")).com(dataOuNulo),
                          CampoTabela(AdTermino, QStringLiteral("DataTermino")).com(dataOuNulo),
                          CampoTabela(AdAssinatura, QStringLiteral("DataAssinatura")).com(dataOuNulo),
                          CampoTabela(AdPublicacao, QStringLiteral("DataPublicacao")).com(dataOuNulo),
                          CampoTabela(QStringLiteral("NumeroContrato"), [this] { return Valor(TrocaApostrofo(contratos().textoAtual(2))); })
                              .soNaInclusao()});
}

void frmAnexo13::FormataGridAditivo()
{
    DefineColunas(GridAditivo, {
        Colunas::interna(QString()),
        Colunas::texto(QStringLiteral("Número Termo"), 2000, 18),
        Colunas::texto(QStringLiteral("Objetivo"), 3500, 150),
        Colunas::texto(QStringLiteral("Fundamento Legal"), 4500, 150).comBotao(),
        Colunas::moeda(QStringLiteral("Valor"), 2000).comPadrao(QVariant()),
        Colunas::data(QStringLiteral("Início Vigência"), 1500),
        Colunas::data(QStringLiteral("Término Vigência"), 1500),
        Colunas::data(QStringLiteral("Data Assinatura"), 1500),
        Colunas::data(QStringLiteral("Data Publicação"), 1500),
        Colunas::interna(QStringLiteral("Bimestre"), 1500),
    });
}

void frmAnexo13::ligaAditivos()
{
    auto& nivel = aditivos();
    auto* g = GridAditivo;
    const auto banco = contexto().BancoOrgao;
    nivel.outrosBimestres({.campo = AdBimestre - 1,
                           .aviso = QStringLiteral("Aditivo Não Pode Ser Modificado,Pertence a Outro Bimestre "),
                           .interrompe = false});

    g->BeforeCellEdit = [g](int, bool&) { EditavelSoNaLinhaNova(g, AdNumero); };
    nivel.teclas = [g](int& tecla) {
        FiltraTeclaRegistro(g, tecla, {AdInicio, AdTermino, AdAssinatura, AdPublicacao}, {AdValor});
    };
    g->CellEdited = [this, g, banco](int coluna) {
        plataforma::ui::Ampulheta ampulheta;
        try {
            const QString texto = TextoCampo(g->valor(coluna));
            if (coluna == AdNumero) {
                if (g->linha() != -1 || texto.trimmed().isEmpty()) return;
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
                    g->setValor(AdFundamento, achado);
                }
            } else if (coluna == AdValor) {
                g->setValor(coluna, FormataValor(texto));
            } else if (coluna >= AdInicio && coluna <= AdPublicacao) {
                g->setValor(coluna, FormataData(texto));
            }
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao tentar validar celulas."), ex);
        }
    };
    g->CellButtonClick = [this, g](int coluna) {
        if (coluna != AdFundamento) return;
        try {
            const QString escolhido = consultaCodigo(QStringLiteral("tabAnexo13BaseLegal"), QStringLiteral("13B"));
            if (!escolhido.isEmpty()) g->setValor(AdFundamento, escolhido);
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao tenta Localizar Base Legal."), ex);
        }
    };
    nivel.regraLinha = [this, g](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        if (estado().ChaveSelecionada.trimmed().isEmpty() || licitacoes().naLinhaNova())
            return recusa("Selecione um Processo de Licitação ou Salve os dados da Licitação que estava sendo digitada.");
        if (contratos().chaveAtual() == 0) return recusa("Selecione um Contrato Administrativo.");
        if (CelulaVazia(g->valor(AdNumero))) return recusa("Informe o Número do Aditivo.");
        if (CelulaVazia(g->valor(AdObjeto))) return recusa("Informe o Objetivo.");
        if (CelulaVazia(g->valor(AdFundamento))) return recusa("O Fundamento Legal deve ser Informado Corretamente.");
        if (CelulaVazia(g->valor(AdValor))) return recusa("Informe o Valor.");
    };
    g->BeforeRowDelete = [](bool& cancelar) {
        cancelar = !plataforma::servicos().dialogos().pergunta(QStringLiteral("Confirma exclusão da Linha?"), QStringLiteral("Excluir"));
    };
}
