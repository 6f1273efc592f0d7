// The contracts grid GridContrato (tab 2 of frmAnexo13) over tabAnexo13Contratos: the contracts
// signed with the participant that was current when the tab opened (ParticipanteSelecionado).
#include "frmAnexo13.h"

#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;

namespace {
enum ColContrato { ContChave = 1, ContNumero, ContValor, ContInicio, ContTermino, ContAssinatura, ContPublicacao, ContBimestre };
}  // namespace

VinculoTabela frmAnexo13::vinculoContratos() const
{
    using transforma::dataOuNulo;
    return VinculoTabela(contexto(), QStringLiteral("tabAnexo13Contratos"),
                         {CampoTabela(ContChave, QStringLiteral("idContrato")).numerada(),
                          CampoTabela(QStringLiteral("idParticipante"), [this] { return Valor(participantes().chaveAtual()); })
                              .soNaInclusao(),
                          CampoTabela(ContBimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
                          CampoTabela(ContNumero, QStringLiteral("NumeroContrato")).soNaInclusao(),
                          {ContValor, QStringLiteral("ValorContrato")},
                          CampoTabela(ContInicio, QStringLiteral("InicioVigencia")).com(dataOuNulo),
                          CampoTabela(ContTermino, QStringLiteral("TerminoVigencia")).com(dataOuNulo),
                          CampoTabela(ContAssinatura, QStringLiteral("DataAssinatura")).com(dataOuNulo),
                          CampoTabela(ContPublicacao, QStringLiteral("DataPublicacao")).com(dataOuNulo),
                          // The participant's number as its grid shows it, mask included.
                          CampoTabela(QStringLiteral("NumeroDocumento"),
                                      [this] { return Valor(TrocaApostrofo(participantes().textoAtual(3))); })
                              .soNaInclusao()});
}

void frmAnexo13::FormataGridContrato()
{
    DefineColunas(GridContrato, {
        Colunas::interna(QString()),
        Colunas::texto(QStringLiteral("Número Contrato"), 2000, 30),
        Colunas::moeda(QStringLiteral("Valor Contrato"), 2000).comPadrao(QVariant()),
        Colunas::data(QStringLiteral("Início Vigência"), 1500),
        Colunas::data(QStringLiteral("Término Vigência"), 1500),
        Colunas::data(QStringLiteral("Data Assinatura"), 1500),
        Colunas::data(QStringLiteral("Data Publicação"), 1500),
        Colunas::interna(QStringLiteral("Bimestre"), 1500),
    });
}

void frmAnexo13::ligaContratos()
{
    auto& nivel = contratos();
    auto* g = GridContrato;
    const auto banco = contexto().BancoOrgao;
    nivel.outrosBimestres({.campo = ContBimestre - 1,
                           .aviso = QStringLiteral("Contrato Não Pode Ser Modificado,Pertence a Outro Bimestre "),
                           .interrompe = false});

    // The contract number is typed on the new-row line only.
    g->BeforeCellEdit = [g](int, bool&) { EditavelSoNaLinhaNova(g, ContNumero); };
    nivel.teclas = [g](int& tecla) {
        FiltraTeclaRegistro(g, tecla, {ContInicio, ContTermino, ContAssinatura, ContPublicacao}, {ContValor});
    };
    g->CellEdited = [this, g, banco](int coluna) {
        try {
            const QString texto = TextoCampo(g->valor(coluna));
            if (coluna == ContNumero) {
                if (g->linha() != -1 || texto.trimmed().isEmpty()) return;
                // Any bimester; the same number under another participant is accepted.
                if (!banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo13Contratos WHERE idParticipante = ? AND NumeroContrato = ?"),
                                    {ParticipanteSelecionado, TrocaApostrofo(texto)})
                         .eof()) {
                    Mensagem(QStringLiteral("Contrato Já Existente Para O Participante Selecionado"));
                    g->setValor(ContNumero, QString());
                    g->setFocus();
                }
            } else if (coluna == ContValor) {
                g->setValor(coluna, FormataValor(texto));
            } else if (coluna == ContInicio || coluna == ContTermino) {
                // The signature and publication dates are not checked here: a text that is no
                // date stays in the cell and is stored as null.
                g->setValor(coluna, FormataData(texto));
            }
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro Validando Contrato"), ex);
        }
    };
    nivel.regraLinha = [this, g](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        if (licitacoes().naLinhaNova())
            return recusa("Selecione um Processo de Licitação ou Salve os dados da Licitação que estava sendo digitada.");
        if (participantes().chaveAtual() == 0)
            return recusa("Selecione um Participante da Licitação ou Salve os dados do Participante que estava sendo digitado.");
        if (CelulaVazia(g->valor(ContNumero))) return recusa("Informe o Número do Contrato.");
        if (CelulaVazia(g->valor(ContValor))) return recusa("Informe o Valor do Contrato.");
    };
    nivel.exclusaoSemFilhos(QStringLiteral("SELECT 1 FROM tabAnexo13Aditivos WHERE idContrato = ?"),
                            QStringLiteral("Não é possível excluir contrato,Existe(m) Aditivo(s) Relacionado(s)"),
                            QStringLiteral("Erro na Exclusão do Contrato"));
}
