/*
 * Copies the body's registration record and three responsible persons from a previous database
 * into the open one, as rows of the open body and bimester. The entry function at the end checks
 * its preconditions, then runs one import per table and gathers a sentence from each into a single
 * report. Each import reads the old row first and deletes the current one only if there is
 * something to put in its place. The open database, body code and bimester come from the shared
 * working state, so they must be set before the call.
 */
#include "ImportaConfiguracao.h"

#include "BancoAnterior.h"
#include "ValoresAnteriores.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "core/Versao.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"

#include <QStringList>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {
// The body record's columns that come over as they were, after the code, version and revision.
const QStringList ColunasDoRegistro = {"CGC", "Logradouro", "Complemento", "CEP", "Bairro",
                                       "Cidade", "UF", "Email", "Telefone"};

// One table to import, with its two possible report lines. The same column list builds the SELECT
// and the INSERT, so each name must exist in both databases.
struct Responsavel {
    const char* tabela;
    QStringList colunas;  // from the second column of the table on
    const char* importado;
    const char* naoEncontrado;
};

const QList<Responsavel>& responsaveis()
{
    // Shared by two entries below: the third table takes these thirteen columns plus four of its
    // own, so a change here reaches both.
    static const QStringList informacao = {"Nome", "CPF", "Funcao", "ID", "Email", "Telefone",
                                           "Celular", "Logradouro", "Complemento", "CEP", "Bairro", "Cidade", "UF"};
    static const QList<Responsavel> r = {
        {"tabResponsavelContabilidade",
         {"CPF", "Nome", "Profissao", "RG", "Email", "Telefone", "Celular", "Data_Nascimento", "Estado_Civil",
          "Logradouro", "Complemento", "CEP", "Bairro", "Cidade", "UF"},
         "Dados do Responsável pela Contabilidade Importados com Sucesso.",
         "Dados do Responsável pela Contabilidade não encontrados."},
        {"tabResponsavelInformacao", informacao, "Dados Responsável pela Informação Importados com Sucesso.",
         "Dados Responsável pela Informação não encontrados."},
        {"tabResponsavelPreenchimento",
         informacao + QStringList{"CaminhoArquivoComprovacaoRel", "CaminhoArquivoComprovacaoRgf",
                                  "ArquivoComprovacaoRel", "ArquivoComprovacaoRgf"},
         "Dados do Responsável Preenchimento Importados com Sucesso.",
         "Dados do Responsável Preenchimento não encontrados."},
    };
    return r;
}

// Builds the placeholder list of an INSERT: 3 gives "?, ?, ?". Callers pass the size of their
// value list, which keeps marks and values equal in number.
QString marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// The values of `colunas` of the current row, as they are written here.
QList<Valor> carregados(const plataforma::db::Recordset& rs, const QStringList& colunas, const QSet<QString>& deTexto)
{
    QList<Valor> r;
    // The lookup is by lower-case name, so `deTexto` has to hold its names in lower case. Values
    // come out in the order of `colunas`, which the INSERT relies on.
    for (const QString& c : colunas) r << ValorCarregado(rs.campo(c), deTexto.contains(c.toLower()), QString());
    return r;
}

// The body record: replaces the open body's record. True when the previous one was found.
bool importaRegistro(const Banco& anterior)
{
    auto& e = estado();
    auto rs = anterior.consulta(QStringLiteral("SELECT Codigo_tabOrgaos, VersaoAtualAplicativo, RevisaoAtual, ") +
                                    ColunasDoRegistro.join(QStringLiteral(", ")) +
                                    QStringLiteral(", backup FROM tabChave WHERE Codigo_tabOrgaos = ?"),
                                {e.CodigoOrgao});
    // Leaving before the DELETE keeps the open body's record when the old database has none for
    // this code.
    if (rs.eof()) return false;
    // The order must follow the INSERT's column list: code, version and revision, the nine copied
    // columns, then backup, 13 values in all. Version and revision are set here, not taken from
    // the old row.
    QList<Valor> valores{e.CodigoOrgao, QStringLiteral("5.0"), RevisaoPrograma()};
    valores << carregados(rs, ColunasDoRegistro, ColunasDeTexto(e.BancoOrgao, QStringLiteral("tabChave")));
    valores << Valor(true);
    // The DELETE and the INSERT share one transaction, so the record is replaced as a unit.
    plataforma::db::Transacao t(e.BancoOrgao);
    e.BancoOrgao.executa(QStringLiteral("DELETE FROM tabChave WHERE Codigo_tabOrgaos = ?"), {e.CodigoOrgao});
    e.BancoOrgao.insereOuIgnora(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, RevisaoAtual, ") +
                                    ColunasDoRegistro.join(QStringLiteral(", ")) + QStringLiteral(", backup) VALUES (") +
                                    marcas(valores.size()) + u')',
                                valores);
    t.confirma();
    return true;
}

// One responsible person: the latest of 2010 becomes the open bimester's.
bool importaResponsavel(const Banco& anterior, const Responsavel& r)
{
    auto& e = estado();
    const QString tabela = QString::fromLatin1(r.tabela);
    // The inner query picks the highest BimReferencia starting with 2010. With no such row MAX
    // gives null, the equality matches nothing and the function returns false with the open
    // bimester untouched.
    auto rs = anterior.consulta(QStringLiteral("SELECT ") + r.colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                                    tabela + QStringLiteral(" WHERE BimReferencia = (SELECT MAX(BimReferencia) FROM ") +
                                    tabela + QStringLiteral(" WHERE BimReferencia LIKE ?)"),
                                {QStringLiteral("2010%")});
    if (rs.eof()) return false;
    // The row is stored under the open bimester, not the one it was read from; the DELETE below
    // uses the same key, so other bimesters stay.
    QList<Valor> valores{e.BimReferencia};
    valores << carregados(rs, r.colunas, ColunasDeTexto(e.BancoOrgao, tabela));
    plataforma::db::Transacao t(e.BancoOrgao);
    e.BancoOrgao.executa(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE BimReferencia = ?"),
                         {e.BimReferencia});
    e.BancoOrgao.insereOuIgnora(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (BimReferencia, ") +
                                    r.colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                    marcas(valores.size()) + u')',
                                valores);
    t.confirma();
    return true;
}
}  // namespace

void ImportaConfiguracaoAnterior(BancoAnterior& anterior, const std::function<void()>& recarrega)
{
    auto& e = estado();
    // Runs before the checks because `caminho` is tested further down.
    anterior.LocalizaBancoAnterior();
    if (e.CodigoOrgao.isEmpty()) {
        Mensagem(QStringLiteral("Para Importar os dados, primeiramente,  selecione um Órgão."));
        return;
    }
    if (anterior.caminho.trimmed().isEmpty()) {
        Mensagem(QStringLiteral("Informe a localização do banco de dados do Tuvo 2010."));
        return;
    }
    if (!anterior.AbreBanco2005()) {
        Mensagem(QStringLiteral("Não foi possível abrir o banco selecionado!"));
        return;
    }
    try {
        if (!anterior.ConfereOrgao()) return;
        // A record not found only changes its report line; the imports after it still run.
        QStringList relatorio{importaRegistro(anterior.dbColeta2005) ? QStringLiteral("Dados do Órgão Importados com Sucesso.")
                                                                    : QStringLiteral("Dados do Órgão não encontrados .")};
        // Each person is committed separately, so an exception here leaves the earlier ones
        // written and goes straight to the error box, past the reload and the report.
        for (const Responsavel& r : responsaveis())
            relatorio << QString::fromUtf8(importaResponsavel(anterior.dbColeta2005, r) ? r.importado : r.naoEncontrado);
        // The callback is optional, and runs before the report so the caller has reloaded by the
        // time the box appears.
        if (recarrega) recarrega();
        Mensagem(relatorio.join(u'\r'));
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar realizar Importação."), ex);
    }
}
