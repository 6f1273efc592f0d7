// Internal control (Anexo 40) and administrative units (Anexo 42), each for the kinds of body
// that must deliver them; the responsible persons and the body's CNPJ, on every submission.
#include "CriticasComum.h"

#include "core/CpfCnpj.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "core/PerfilOrgao.h"
#include "platform/db/ErroBanco.h"
#include "platform/servicos/Servicos.h"

using plataforma::db::Valor;

namespace {
// The body's profile; a body the catalogue does not know cannot be checked.
PerfilOrgao perfilCadastrado()
{
    // exigeLeitura is called before cadastrado() is asked, so if it throws, that error is the one
    // told, and not "Órgão não encontrado".
    PerfilOrgao p = PerfilOrgao::atual();
    p.exigeLeitura();
    // Thrown before Critica40 or Critica42 has run any query of its own, so an unknown body ends
    // the whole check and is not taken for one that owes nothing.
    if (!p.cadastrado())
        throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::SemRegistroAtual,
                                        QStringLiteral("Órgão não encontrado: %1").arg(estado().CodigoOrgao));
    return p;
}

// The office the person responsible for the information must hold, by the kind the body's
// code tells; other kinds of body are not examined.
struct Dirigente {
    // Pointer to a const test of PerfilOrgao, called as (perfil.*d.tipo)(); a new kind of body
    // needs only a new row in Dirigentes.
    bool (PerfilOrgao::*tipo)() const;
    // Compared whole, with case and accents, against the stored office after trimming: " PREFEITO
    // " passes, "Prefeito" does not.
    const char* funcao;
    const char* problema;
};
// CriticaResponsaveis tries each row without stopping at the first match, so the kinds must
// exclude one another or a body gets one finding for each row that fits. A body that fits no row
// gets none.
const Dirigente Dirigentes[] = {
    {&PerfilOrgao::executivoMunicipal, "PREFEITO",
     "A função no cadastro de Dirigente do Orgão deve ser Prefeito e os dados devem ser do mesmo."},
    {&PerfilOrgao::administracaoIndireta, "PRESIDENTE DE ÓRGÃO",
     "A função no cadastro de Dirigente do Orgão deve ser Presidente de Órgão e os dados devem ser do mesmo."},
    {&PerfilOrgao::camaraMunicipal, "PRESIDENTE DE CÂMARA",
     "A função no cadastro de Dirigente do Orgão deve ser Presidente de Câmara e os dados devem ser do mesmo."},
};
// Shared by the three checks of CriticaResponsaveis that look for a missing record; the label
// passed beside it tells which one is meant.
const char* const RegistroNaoEncontrado = "Registro não encontrado para o cadastro de responsável.";
}  // namespace

// Two things satisfy this check: a recorded law creating the internal control, or else a written
// consideration for the open bimester. The finding is added only when both are lacking.
void Criticas::Critica40()
{
    protege(QStringLiteral("Erro ao tentar críticar Informações do Anexo 40."), [this] {
        const auto& e = estado();
        // Bodies outside the municipal sphere leave here without a finding; an unregistered one
        // has already thrown inside perfilCadastrado.
        if (!perfilCadastrado().esferaMunicipal()) return;
        // No bimester in the filter: a law recorded once serves every later bimester, and the
        // consideration is then not even read.
        if (!e.BancoOrgao.consulta(QStringLiteral("SELECT 1 FROM tabAnexo40LeiCriacaoCI LIMIT 1")).eof()) return;
        auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT Consideracao FROM tabAnexo40ConsideracaoCI WHERE BimReferencia = ?"),
                                        {Valor(e.BimReferencia)});
        // Two characters or fewer say nothing of the measures taken.
        if (!rs.eof() && rs.campo(0).paraTexto().size() > 2) return;
        // Reached with no row for the bimester or with too short a text: "OK" (2 characters) is
        // reported, "Sim" (3) is not.
        adiciona(QStringLiteral("XL - Comissão de Controle Interno"), {},
                 QStringLiteral(" - Não existe as considerações das providências para a criação da Comissão de "
                                "Controle Interno"),
                 QStringLiteral("Preencher em considerações as providências tomadas para criação da Comissão de "
                                "Controle Interno"));
    });
}

// Two groups of menu types owe this annex. Both go through the same query and differ only in the
// wording of the finding.
void Criticas::Critica42()
{
    protege(QStringLiteral("Erro ao tentar críticar Informações do Anexo 42."), [this] {
        const auto& e = estado();
        const PerfilOrgao perfil = perfilCadastrado();
        // A Null menu type is an error, raised before the groups are tested; otherwise it could
        // pass for a type that does not owe the annex.
        if (!perfil.tipoMenu())
            throw plataforma::db::ErroBanco(94, QStringLiteral("Uso inválido de Nulo"), QStringLiteral("Tuvo"));
        const bool comItem = perfil.tipoMenuEm("DHIJ");
        // Types in neither group are not examined, and this is no error.
        if (!comItem && !perfil.tipoMenuEm("ACF")) return;
        // A row whose IdUnidadeGestora is Null does not count as a registered unit; one row with
        // an identifier is enough.
        auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT 1 FROM tabAnexo42UnidadeGestora WHERE BimReferencia = ? "
                                                       "AND IdUnidadeGestora IS NOT NULL LIMIT 1"),
                                        {Valor(e.BimReferencia)});
        if (!rs.eof()) return;
        // The spaces differ because the texts are split differently: here the item "Anexo XLII "
        // brings the space before the dash, while the other branch has no item and its message
        // starts with " -".
        if (comItem)
            adiciona(QStringLiteral("XLII - Unidades Administrativas Estrutura/Dirigentes "), QStringLiteral("Anexo XLII "),
                     QStringLiteral("- Unidades Administrativas não cadastradas."), QStringLiteral("Preencher Anexo XLII."));
        else
            adiciona(QStringLiteral("XLII - Unidades Administrativas Estrutura/Dirigentes"), {},
                     QStringLiteral(" - Unidades Administrativas não cadastradas."), QStringLiteral("Preencher Anexo XLII."));
    });
}

// The checks are independent: a finding in one does not keep the next from running, so one pass
// can report all the responsible persons and the CNPJ. An exception, however, skips whatever is
// still to come.
void Criticas::CriticaResponsaveis()
{
    protege(QStringLiteral("Erro ao Criticar Responsável."), [this] {
        const auto& e = estado();
        const auto& banco = e.BancoOrgao;
        const QString informacao = QStringLiteral("Resp. pela Informação");
        auto rs = banco.consulta(QStringLiteral("SELECT Funcao FROM tabResponsavelInformacao WHERE BimReferencia = ?"),
                                 {Valor(e.BimReferencia)});
        // Without a record there is no office to compare, so only the missing record is reported.
        if (rs.eof()) {
            adiciona(informacao, QString::fromUtf8(RegistroNaoEncontrado), {}, {});
        } else {
            const QString funcao = rs.campo(0).ehNulo() ? QString() : rs.campo(0).paraTexto().trimmed();
            // Taken straight from atual(), without the registration test of perfilCadastrado, so
            // an unregistered body is not stopped here and the remaining checks still run.
            const PerfilOrgao perfil = PerfilOrgao::atual();
            for (const Dirigente& d : Dirigentes)
                if ((perfil.*d.tipo)() && (rs.campo(0).ehNulo() || funcao != QString::fromUtf8(d.funcao)))
                    adiciona(informacao, QString::fromUtf8(d.problema), {}, {});
        }
        // The filler and the accountant of any bimester will do.
        if (banco.consulta(QStringLiteral("SELECT 1 FROM tabResponsavelPreenchimento LIMIT 1")).eof())
            adiciona(QStringLiteral("Resp. pelo Preenchimento"), QString::fromUtf8(RegistroNaoEncontrado), {}, {});
        if (banco.consulta(QStringLiteral("SELECT 1 FROM tabResponsavelContabilidade LIMIT 1")).eof())
            adiciona(QStringLiteral("Resp. pela Contabilidade"), QString::fromUtf8(RegistroNaoEncontrado), {}, {});

        // An absent tabChave record is an error, not a finding, while a Null or invalid CNPJ is a
        // finding. By this point the findings on the responsible persons have already been added.
        auto chave = banco.consulta(QStringLiteral("SELECT CGC FROM tabChave LIMIT 1"));
        if (chave.eof())
            throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::SemRegistroAtual,
                                            QStringLiteral("Registro atual inexistente (tabChave)."));
        // A CNPJ written with its mask is judged by its digits.
        if (chave.campo(0).ehNulo() || ValidaCNPJ(SoNumeros(chave.campo(0).paraTexto())).isEmpty())
            adiciona(QStringLiteral("Órgão"), QStringLiteral("CGC inválido para o órgão."), {},
                     QStringLiteral("Retornar à tela de Configuração do Sistema."));
    });
}

// Gives true only after telling the user that the data belong to another body. False covers
// matching codes, no tabChave record, a code absent from tabOrgaos and a caught error, so it does
// not prove that the codes match.
bool VerificaOrgao()
{
    const auto& e = estado();
    try {
        auto chave = e.BancoOrgao.consulta(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave LIMIT 1"));
        if (chave.eof()) return false;
        // Unlike a missing record, which returns false in silence, a Null code is raised as an
        // error.
        if (chave.campo(0).ehNulo())
            throw plataforma::db::ErroBanco(94, QStringLiteral("Uso inválido de Nulo"), QStringLiteral("Tuvo"));
        // The record is compared letter for letter; the catalogue finds the body in any case.
        const QString codigo = chave.campo(0).paraTexto();
        if (codigo == e.CodigoOrgao) return false;
        // Looked up for the description shown in the message; without that row no mismatch is
        // told.
        auto orgao = e.BancoOrgao.consulta(QStringLiteral("SELECT descricao FROM tabOrgaos WHERE Codigo = ?"), {Valor(codigo)});
        if (orgao.eof()) return false;
        plataforma::servicos().dialogos().mensagem(
            QStringLiteral("Ha incompatibilida dos dados do orgão, pois o mesmo esta sendo gerado para ") +
                textoColuna(orgao, QStringLiteral("descricao")) +
                QStringLiteral(" entre em contato com Vesk para maiores informações, pois o disquete não poderá ser gerado."),
            TituloPrograma(), plataforma::Icone::Nenhum);
        return true;
    } catch (const std::exception& ex) {
        // The error is shown to the user, and the caller gets the same false as when the codes
        // match.
        MensagemErro(QStringLiteral("Erro Carregando Anexos"), ex);
        return false;
    }
}
