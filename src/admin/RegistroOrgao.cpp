/*
 * Gives a body database its starting rows and moves responsible persons forward from one bimester
 * to the next. The creation routine works on the connection it is handed and lets database errors
 * reach its caller. The three copy routines share one helper, which takes the connection and the
 * target bimester from the working state, so both must be set before the call.
 */
#include "RegistroOrgao.h"

#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "core/Versao.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"

#include <QStringList>

using plataforma::db::Banco;
using plataforma::db::Transacao;

bool CriaRegistroOrgao(const Banco& banco, const QString& codigoOrgao)
{
    // Tested before the transaction starts, so a database that already has its record gets neither
    // a second one nor another first bimester.
    if (banco.consulta(QStringLiteral("SELECT * FROM tabChave")).contaRegistros() > 0) return false;
    Transacao t(banco);
    banco.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, RevisaoAtual, backup) "
                                 "VALUES (?, '7.0', ?, 1)"),
                  {codigoOrgao, RevisaoPrograma()});
    banco.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, DataAbertura, Situacao) "
                                 "VALUES (?, ?, 'ABERTO')"),
                  {QStringLiteral(EXERCICIO_ATUAL "01"), plataforma::servicos().relogio().hoje()});
    t.confirma();
    return true;
}

namespace {
// One person table: the row of the latest earlier bimester becomes the target's row. Only
// the listed columns travel; the receipt files of the filler belong to their own bimester.
void copiaResponsavel(const QString& tabela, const QStringList& colunas, const QString& textoErro)
{
    auto& e = estado();
    const Banco& b = e.BancoOrgao;
    const QString alvo = e.BimReferencia;
    try {
        // A row already filed under the target bimester wins, so calling this again changes
        // nothing.
        if (b.consulta(QStringLiteral("SELECT BimReferencia FROM %1 WHERE BimReferencia = ?").arg(tabela), {alvo})
                .contaRegistros() > 0)
            return;
        // Gaps are allowed: with target 201203 and only 201201 on file, 201201 is the source. The
        // strict comparison keeps later bimesters out.
        auto origem = b.consulta(QStringLiteral("SELECT MAX(BimReferencia) FROM %1 WHERE BimReferencia < ?").arg(tabela),
                                 {alvo});
        // MAX without grouping yields one row even when nothing matches, so the null test is what
        // detects that no earlier bimester exists.
        if (origem.eof() || origem.campo(0).ehNulo()) return;
        const QString lista = colunas.join(QStringLiteral(", "));
        Transacao t(b);
        // The same list names the target and source columns, which keeps them paired. The bound
        // target bimester takes the place of the source's own.
        b.executa(QStringLiteral("INSERT INTO %1 (BimReferencia, %2) SELECT ?, %2 FROM %1 WHERE BimReferencia = ?")
                      .arg(tabela, lista),
                  {alvo, origem.campo(0).paraTexto()});
        t.confirma();
    } catch (const std::exception& ex) {
        // The error stops here, so a failure in one table does not keep the caller from going on
        // to the next.
        MensagemErro(textoErro, ex);
    }
}

// Two tables share this list, so a name added here must exist as a column in both.
QStringList colunasPessoa()
{
    return {QStringLiteral("CPF"),         QStringLiteral("Nome"),   QStringLiteral("Funcao"),
            QStringLiteral("ID"),          QStringLiteral("Email"),  QStringLiteral("Telefone"),
            QStringLiteral("Celular"),     QStringLiteral("Logradouro"), QStringLiteral("Complemento"),
            QStringLiteral("CEP"),         QStringLiteral("Bairro"), QStringLiteral("Cidade"),
            QStringLiteral("UF")};
}
}  // namespace

void CopiaResponsavelInformacao()
{
    copiaResponsavel(QStringLiteral("tabResponsavelInformacao"), colunasPessoa(),
                     QStringLiteral("Erro ao tentar realizar Importação Responsável por Informação."));
}

void CopiaResponsavelPreenchimento()
{
    copiaResponsavel(QStringLiteral("tabResponsavelPreenchimento"), colunasPessoa(),
                     QStringLiteral("Erro ao tentar realizar Importação do Responsável por Preenchimento."));
}

void CopiaResponsavelContabilidade()
{
    // This table has its own list: it carries Profissao, RG, Data_Nascimento and Estado_Civil, and
    // has no Funcao or ID.
    copiaResponsavel(QStringLiteral("tabResponsavelContabilidade"),
                     {QStringLiteral("CPF"), QStringLiteral("Nome"), QStringLiteral("Profissao"), QStringLiteral("RG"),
                      QStringLiteral("Email"), QStringLiteral("Telefone"), QStringLiteral("Celular"),
                      QStringLiteral("Data_Nascimento"), QStringLiteral("Estado_Civil"), QStringLiteral("Logradouro"),
                      QStringLiteral("Complemento"), QStringLiteral("CEP"), QStringLiteral("Bairro"),
                      QStringLiteral("Cidade"), QStringLiteral("UF")},
                     QStringLiteral("Erro ao tentar realizar Importação."));
}
