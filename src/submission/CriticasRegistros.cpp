// Registers of linked records (Anexos 13, 21, 23, 25 and 26): every child record points to
// an existing parent, every contracted firm's tender exists, and the registers have data.
#include "BuscaTrecho.h"
#include "CriticasComum.h"

using plataforma::db::Valor;

namespace {
// clang-format off
const RegraOrfao RegrasOrfas13[] = {
    {"tabAnexo13ItensMovimento", "tabAnexo13Movimento", "p.idLicitacao = c.idLicitacao", false,
     "XIII - Participantes", "Documento do Participante: {NumeroDocumento}", " - Licitação não cadastrada",
     "Cadastrar a Licitação : Processo = {NumeroProcesso}"},
    {"tabAnexo13Contratos", "tabAnexo13ItensMovimento", "p.idParticipante = c.idParticipante", false,
     "XIII - Contratos", "Número do Contrato: {NumeroContrato}", " - Participante Não Cadastrado",
     "Cadastrar o Participante : Numero do Documento = {NumeroDocumento}"},
    {"tabAnexo13Aditivos", "tabAnexo13Contratos", "p.idContrato = c.idContrato", false,
     "XIII - Aditivos", "Número do Aditivo: {NumeroAditivo}", " - Contrato Não Cadastrado",
     "Cadastrar o Contrato : Número do Contrato = {NumeroContrato}"},
};
// Both kinds of child hang from the same parent, the agreement, through idMovimento. In the
// conditions c is the child and p the parent, and names in braces are columns whose values go into
// the text.
const RegraOrfao RegrasOrfas21[] = {
    {"tabAnexo21Aditivos", "tabAnexo21Movimento", "p.idMovimento = c.idMovimento", false,
     "XXI - Convênios", "Número Aditivo: {NumeroTermo}", " - Convênio não cadastrado",
     "Cadastrar o convênio para o aditivo"},
    {"tabAnexo21Execucao", "tabAnexo21Movimento", "p.idMovimento = c.idMovimento", false,
     "XXI - Convênios", "Execução: {idExecucao}", " - Convênio não cadastrado",
     "Cadastrar o convênio para a Execução"},
};
// The links form a tree: works, then contracted firms, then their follow-ups and amendments, then
// the photos of a follow-up. Each rule tests one link only: a photo whose follow-up exists passes,
// even if that follow-up has lost its firm, which the second rule reports.
const RegraOrfao RegrasOrfas23[] = {
    {"tabAnexo23Contratadas", "tabAnexo23Obras", "p.idObra = c.idObra", true,
     "XXIII - Contratadas", "CNPJ Empresa: {CNPJ}", " - Obra/Serviço não cadastrado", "Cadastrar a Obra/Serviço"},
    {"tabAnexo23Acompanhamentos", "tabAnexo23Contratadas", "p.idServico = c.idServico", true,
     "XXIII - Acompanhamento do Serviço",
     "Acompanhamento código: {idAcompanhamento} - Responsáveis : {ResponsaveisEvento}",
     " - Código nº: {idServico} da Contratada da Obra não cadastrado", "Cadastrar a Contratada da Obra"},
    {"tabAnexo23Aditivos", "tabAnexo23Contratadas", "p.idServico = c.idServico", true,
     "XXIII - Aditivos", "Data Aditivo: {DataAditivo}", " - Cód. Contratada da Obra não cadastrado",
     "Cadastrar a Contratada da Obra"},
    {"tabAnexo23Fotos", "tabAnexo23Acompanhamentos", "p.idAcompanhamento = c.idAcompanhamento", true,
     "XXIII - Acompanhamento do Serviço", "Descrição da Foto: {Descricao}", " - Acompanhamento não cadastrado",
     "Cadastrar a Contratada da Obra"},
};
// An accounting record belongs to its fund advance by the process number.
const RegraOrfao RegraOrfa25{
    "tabAnexo25PrestacaoContas", "tabAnexo25Movimento", "p.NumeroProcesso = c.NumeroProcesso", false,
    "XXV - Relação de Concessão/Prestação de Contas Suprimentos e Fundos", ": Número do Processo {NumeroProcesso}",
    " - Processo/Elemento de Despesa não cadastrado",
    "Cadastrar no Anexo XXV o Suprimento de Fundos do Processo {NumeroProcesso}"};
// clang-format on

const QString RotuloConvenios = QStringLiteral("XXI - Convênios");
const QString RotuloObras = QStringLiteral("XXIII - Obras e Serviços");
// Used by both findings of Critica26, the missing movement and the empty field, so that they carry
// the same label.
const QString RotuloContas = QStringLiteral("XXVI - Cadastro de Contas Correntes");
}  // namespace

// Process numbers of the tenders of every bimester, since the query has no bimester filter: a firm
// working now may come from a tender recorded earlier. Null numbers are left out.
BuscaTrecho processosLicitacao()
{
    QStringList processos;
    for (auto rs = estado().BancoOrgao.consulta(
             QStringLiteral("SELECT NumeroProcesso FROM tabAnexo13Movimento WHERE NumeroProcesso IS NOT NULL"));
         !rs.eof(); rs.proximo())
        processos << rs.campo(0).paraTexto();
    // Built from the whole list at once, so a caller can test many processes without a query for
    // each.
    return BuscaTrecho(processos);
}

// The text to look for among the tenders. A Null process becomes "XYZ" and is searched like any
// other text, so it is reported unless the tenders hold that too. Outer spaces are dropped: "
// 12/2009 " is looked for as "12/2009".
QString textoLicitacao(const Valor& processo)
{
    return processo.ehNulo() ? QStringLiteral("XYZ") : processo.paraTexto().trimmed();
}

// Only the links are checked, from participants down to amendments; an annex without movement
// brings no finding here, and QtdCritica is left untouched.
void Criticas::Critica13()
{
    protege(QStringLiteral("Erro Criticando Anexo 13"), [this] {
        for (const RegraOrfao& r : RegrasOrfas13) regraOrfao(r);
    });
}

void Criticas::Critica21()
{
    protege(textoErroAnexo(QStringLiteral("21")), [this] {
        // QtdCritica is a member that other checks also use; a count left from one of them would
        // suppress the finding about missing movement below.
        QtdCritica = 0;
        for (const RegraOrfao& r : RegrasOrfas21) QtdCritica += regraOrfao(r);
        // The order of the tests matters: prossegueSemMovimento is called only when no orphan was
        // found and the bimester has no movement, and a true answer from it drops the finding.
        if (QtdCritica == 0 && !temMovimento(QStringLiteral("tabAnexo21Movimento")) &&
            !prossegueSemMovimento(QStringLiteral("21")))
            adiciona(RotuloConvenios, {}, QStringLiteral("Movimento do Anexo 21 não informado."),
                     QStringLiteral("Digitar informações do Anexo XXI."));
    });
}

// Firms are matched to tenders first, then the links between the records are tested. Both steps
// add to QtdCritica, which decides whether missing movement is still worth reporting.
void Criticas::Critica23()
{
    protege(textoErroAnexo(QStringLiteral("23")), [this] {
        const auto& e = estado();
        QtdCritica = 0;
        // Loaded once, before the loop, and then used for every firm of the bimester.
        const BuscaTrecho licitacoes = processosLicitacao();
        for (auto rs = e.BancoOrgao.consulta(
                 QStringLiteral("SELECT ProcessoLicitacao FROM tabAnexo23Contratadas WHERE BimReferencia = ?"),
                 {Valor(e.BimReferencia)});
             !rs.eof(); rs.proximo()) {
            // Tested per firm, not per process: two firms naming the same missing process give two
            // findings.
            if (licitacoes.contem(textoLicitacao(rs.campo(0)))) continue;
            // Counted by hand because this finding is added directly; for the rules below, the
            // result of regraOrfao is added instead.
            ++QtdCritica;
            // Reads the column itself and not the searched text, so the "XYZ" that textoLicitacao
            // puts in place of Null is not what gets passed on here.
            adiciona(QStringLiteral("XXIII - Obras e Serviços/ XIII - Licitações"),
                     QStringLiteral("Processo ") + textoColuna(rs, QStringLiteral("ProcessoLicitacao")) +
                         QStringLiteral(": "),
                     QStringLiteral("Obra ou Serviço s/ proc. de licitação"),
                     QStringLiteral("Verif. obras e cadastrar licitação destes"));
        }
        for (const RegraOrfao& r : RegrasOrfas23) QtdCritica += regraOrfao(r);
        // With one firm lacking its tender and no works recorded, QtdCritica is at least 1 and the
        // missing movement is not reported on top of it.
        if (QtdCritica == 0 && !temMovimento(QStringLiteral("tabAnexo23Obras")) &&
            !prossegueSemMovimento(QStringLiteral("23")))
            adiciona(RotuloObras, {}, QStringLiteral("Movimento do Anexo 23 não informado."),
                     QStringLiteral("Digitar informações do Anexo XXIII."));
    });
}

// Unlike Anexos 21 and 23, the result of the rule is not counted: an orphan accounting record and
// the missing movement can both be reported in the same run.
void Criticas::Critica25()
{
    protege(textoErroAnexo(QStringLiteral("25")), [this] {
        regraOrfao(RegraOrfa25);
        if (!temMovimento(QStringLiteral("tabAnexo25Movimento")) && !prossegueSemMovimento(QStringLiteral("25")))
            adiciona(QStringLiteral("XXV - Sup. Fundos"), {}, QStringLiteral("Movimento do Anexo 25 não informado."),
                     QStringLiteral("Digitar informações do Anexo XXV."));
    });
}

// Missing movement is reported here without consulting prossegueSemMovimento, so this annex has no
// way to go on without data.
void Criticas::Critica26()
{
    protege(textoErroAnexo(QStringLiteral("26")), [this] {
        const auto& e = estado();
        // All columns are selected because the loop below goes through them by index; a column
        // added to the table is therefore required to be filled as well.
        auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabAnexo26Extratos WHERE BimReferencia = ?"),
                                        {Valor(e.BimReferencia)});
        if (rs.eof()) {
            adiciona(RotuloContas, {}, QStringLiteral("Movimento do Anexo 26 não informado."),
                     QStringLiteral("Digitar informações do Anexo XXVI."));
            // Leaves only the lambda given to protege.
            return;
        }
        // Every column of every account must be filled; each empty one is a row of its own.
        for (; !rs.eof(); rs.proximo())
            for (int i = 0; i < rs.numeroCampos(); ++i) {
                const Valor& v = rs.campo(i);
                // Empty means Null or a text of length zero. The type is tested first, so a number
                // such as 0 counts as filled, and so does a text made of spaces.
                if (!v.ehNulo() && !(v.tipo() == Valor::Tipo::Texto && v.paraTexto().isEmpty())) continue;
                // The finding names the account but not the column: an account with two empty
                // columns gives two rows with the same text.
                adiciona(RotuloContas, QStringLiteral("Conta Corrente: ") + textoColuna(rs, QStringLiteral("Conta_Corrente")),
                         QStringLiteral(" - Registro com Campo vazio"), QStringLiteral("Preencher todos os Campos"));
            }
    });
}
