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

// The contract number is written on insert and left out of updates. Amendments keep their own copy
// of it, so a later change would make the two disagree.
DeclaracaoNivel frmAnexo13::declaracaoContratos() const
{
    using C = ColunaNivel;
    using transforma::dataOuNulo;
    // Neither origem nor alias is set because the columns all come from the contracts table
    // itself; a column with a joined description would need both.
    DeclaracaoNivel d{.nome = QStringLiteral("GridContrato"), .tabela = QStringLiteral("tabAnexo13Contratos")};
    d.colunas = {
        C::id(QStringLiteral("idContrato")),
        C::texto(QStringLiteral("NumeroContrato"), QStringLiteral("Número Contrato"), 2000, 30).soNaInclusao(),
        C::moeda(QStringLiteral("ValorContrato"), QStringLiteral("Valor Contrato"), 2000),
        C::data(QStringLiteral("InicioVigencia"), QStringLiteral("Início Vigência"), 1500).com(dataOuNulo),
        C::data(QStringLiteral("TerminoVigencia"), QStringLiteral("Término Vigência"), 1500).com(dataOuNulo),
        C::data(QStringLiteral("DataAssinatura"), QStringLiteral("Data Assinatura"), 1500).com(dataOuNulo),
        C::data(QStringLiteral("DataPublicacao"), QStringLiteral("Data Publicação"), 1500).com(dataOuNulo),
        C::bimestre(QStringLiteral("Bimestre"), 1500, [this] { return bimestre(); }),
    };
    // The participant's number as its grid shows it, mask included.
    d.fixos = {ChaveDoPai(QStringLiteral("idParticipante"), participantes()),
               TextoDoPai(QStringLiteral("NumeroDocumento"), participantes(), QStringLiteral("NumeroDocumento"))};
    return d;
}

void frmAnexo13::FormataGridContrato() { contratos().defineColunas(); }

// Wires the checks of the contract row: the cell handlers correct or empty single cells as they
// are typed, while regraLinha decides whether the whole row may be saved. What the handlers
// capture is copied, since they outlive this call.
void frmAnexo13::ligaContratos()
{
    auto& nivel = contratos();
    auto* g = GridContrato;
    const auto banco = contexto().BancoOrgao;
    const int ContNumero = nivel.coluna(QStringLiteral("NumeroContrato"));
    const int ContValor = nivel.coluna(QStringLiteral("ValorContrato"));
    const int ContInicio = nivel.coluna(QStringLiteral("InicioVigencia"));
    const int ContTermino = nivel.coluna(QStringLiteral("TerminoVigencia"));
    // This list holds the four date columns and serves the key filter; the reformatting in
    // CellEdited names its two columns separately.
    const QList<int> datas = nivel.declaracao().colunasDo(MatrizLinhas::Campo::Data);
    nivel.outrosBimestres({.campo = nivel.coluna(QStringLiteral("BimReferencia")) - 1,
                           .aviso = QStringLiteral("Contrato Não Pode Ser Modificado,Pertence a Outro Bimestre "),
                           .interrompe = false});

    // The contract number is typed on the new-row line only.
    g->BeforeCellEdit = [=](int, bool&) { EditavelSoNaLinhaNova(g, ContNumero); };
    // Date and money cells are handed over as separate lists because they accept different keys; a
    // column in neither list is plain text to this call.
    nivel.teclas = [=](int& tecla) { FiltraTeclaRegistro(g, tecla, datas, QList<int>{ContValor}); };
    g->CellEdited = [=, this](int coluna) {
        try {
            const QString texto = TextoCampo(g->valor(coluna));
            if (coluna == ContNumero) {
                // Leaving early on a saved row matters: the query has no condition to exclude the
                // row itself, so it would find its own number and report a duplicate.
                if (g->linha() != -1 || texto.trimmed().isEmpty()) return;
                // Any bimester; the same number under another participant is accepted.
                if (!banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo13Contratos WHERE idParticipante = ? AND NumeroContrato = ?"),
                                    {ParticipanteSelecionado, TrocaApostrofo(texto)})
                         .eof()) {
                    Mensagem(QStringLiteral("Contrato Já Existente Para O Participante Selecionado"));
                    // Emptying the cell also blocks the save, because regraLinha requires a
                    // number; the user has to type another one.
                    g->setValor(ContNumero, QString());
                    g->setFocus();
                }
            } else if (coluna == ContValor) {
                // The level is fetched again through contratos(), as [=] would otherwise store a
                // copy of the object behind nivel.
                FormataMoedaDaCelula(contratos(), coluna);
            } else if (coluna == ContInicio || coluna == ContTermino) {
                // The signature and publication dates are not checked here: a text that is no
                // date stays in the cell and is stored as null.
                g->setValor(coluna, FormataData(texto));
            }
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro Validando Contrato"), ex);
        }
    };
    // A contract hangs from a participant, who hangs from a tender, so both parents are checked
    // before the contract's own cells. Only the number and the value are required here; the dates
    // may stay empty.
    nivel.regraLinha = [=, this](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        // While a tender is being typed it has no saved row, and a contract entered now would
        // belong to none.
        if (licitacoes().naLinhaNova())
            return recusa("Selecione um Processo de Licitação ou Salve os dados da Licitação que estava sendo digitada.");
        // Key 0 covers both cases named in the message: no participant chosen, or one typed but
        // not yet saved. Either way idParticipante would have nothing to point at.
        if (participantes().chaveAtual() == 0)
            return recusa("Selecione um Participante da Licitação ou Salve os dados do Participante que estava sendo digitado.");
        if (CelulaVazia(g->valor(ContNumero))) return recusa("Informe o Número do Contrato.");
        if (CelulaVazia(g->valor(ContValor))) return recusa("Informe o Valor do Contrato.");
    };
    // ChecaAntes puts the search for amendments ahead of the question. The query names no
    // bimester, so an amendment from whichever bimester holds the contract back; deleting it
    // anyway would leave amendments whose idContrato matches no row.
    nivel.exclusaoSemFilhos({.ordem = GradeTabela::RegraExclusao::Ordem::ChecaAntes,
                             .filhos = {{.consulta = QStringLiteral("SELECT 1 FROM tabAnexo13Aditivos WHERE idContrato = ?"),
                                         .aviso = QStringLiteral("Não é possível excluir contrato,Existe(m) Aditivo(s) Relacionado(s)")}},
                             .textoErro = QStringLiteral("Erro na Exclusão do Contrato"),
                             .pergunta = QStringLiteral("Confirma exclusão da Linha ?"),
                             .titulo = QStringLiteral("Excluir")});
}
