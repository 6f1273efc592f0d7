// The first half of the build: export.mdb emptied, the body record stamped, and the body
// record and the bimester's rows of every annex due copied into export.mdb.
#include "GeracaoSubmissao.h"
#include "TabelasExportacao.h"

#include "core/EstadoTrabalho.h"
#include "core/PerfilOrgao.h"
#include "core/Mensagens.h"
#include "core/Versao.h"
#include "platform/base/Compressao.h"
#include "platform/db/Banco.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"

#include <exception>
#include <optional>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {
const QString AliasExportacao = QStringLiteral("exportacao");

QString caminhoExportacao() { return CaminhoPrograma(estado().PastaDados + QStringLiteral("export.mdb")); }

// export.mdb attached to the body connection for as long as this lives, so that one statement
// reads the body's table and writes the submission database's.
class ExportacaoAnexada {
public:
    explicit ExportacaoAnexada(const Banco& banco) : banco_(banco) { banco_.anexa(caminhoExportacao(), AliasExportacao); }
    ~ExportacaoAnexada()
    {
        try {
            banco_.desanexa(AliasExportacao);
        } catch (const std::exception&) {
            // Nothing can be done about it here; the next attach replaces a stale one anyway.
        }
    }
    ExportacaoAnexada(const ExportacaoAnexada&) = delete;
    ExportacaoAnexada& operator=(const ExportacaoAnexada&) = delete;

private:
    Banco banco_;
};

QString entreAspas(const QString& nome) { return u'"' + nome + u'"'; }

// The columns of the body's table that the submission database's table also has, in the
// body's order: an older export.mdb without a newer column still takes the others.
QString colunasComuns(const Banco& banco, const QString& tabela)
{
    QStringList destino;
    for (auto rs = banco.consulta(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {tabela, AliasExportacao});
         !rs.eof(); rs.proximo())
        destino << rs.campo(0).paraTexto().toLower();
    QStringList comuns;
    for (const QString& c : banco.colunas(tabela))
        if (destino.contains(c.toLower())) comuns << entreAspas(c);
    return comuns.join(QStringLiteral(", "));
}

// Copies the rows of `tabela` that `filtro` (with its values) chooses into the table of the
// same name of the submission database; gives the number of rows written. Rows the
// submission database refuses (a repeated key) are left out without an error, as the court's
// program always let them: the count tells the rows that travel.
int copiaLinhas(const Banco& banco, const QString& tabela, const QString& filtro = {}, const QList<Valor>& valores = {})
{
    const QString colunas = colunasComuns(banco, tabela);
    QString sql = QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM main.%2")
                      .arg(AliasExportacao, entreAspas(tabela), colunas);
    if (!filtro.isEmpty()) sql += QStringLiteral(" WHERE ") + filtro;
    return banco.insereOuIgnora(sql, valores);
}

int copiaTabela(const Banco& banco, const TabelaCopiada& t, const QString& tipoMenu)
{
    const auto& e = estado();
    switch (t.linhas) {
    case LinhasCopiadas::DoBimestre:
        return copiaLinhas(banco, t.nome, QStringLiteral("BimReferencia = ?"), {e.BimReferencia});
    case LinhasCopiadas::Todas: return copiaLinhas(banco, t.nome);
    case LinhasCopiadas::MesesAnexo03: {
        const QStringList meses = MesesAnexo03(tipoMenu, e.BimReferencia);
        if (meses.isEmpty()) return 0;
        QList<Valor> valores;
        for (const QString& m : meses) valores << m;
        QStringList marcas(meses.size(), QStringLiteral("?"));
        return copiaLinhas(banco, t.nome, QStringLiteral("AnoMes IN (%1)").arg(marcas.join(QStringLiteral(", "))), valores);
    }
    }
    return 0;
}
}  // namespace

GeracaoSubmissao::GeracaoSubmissao(PainelGeracao& painel)
    : comprime([](const QString& origem, const QString& destino) { plataforma::comprimeArquivo(origem, destino); }),
      painel_(painel)
{
}

QString GeracaoSubmissao::NomeArquivo()
{
    const QString& bim = estado().BimReferencia;
    return QStringLiteral("data") + bim.mid(4, 2) + bim.mid(2, 2) + QStringLiteral(".lrf");
}

void GravaEmUmaTransacao(const Banco& banco, const std::function<void()>& trabalho)
{
    plataforma::db::Transacao transacao(banco);
    std::exception_ptr falha;
    try {
        trabalho();
    } catch (...) {
        falha = std::current_exception();
    }
    try {
        transacao.confirma();
    } catch (...) {
        // The engine may have ended the transaction over the failure itself: that one is told.
        if (!falha) throw;
    }
    if (falha) std::rethrow_exception(falha);
}

void GeracaoSubmissao::LimpaBancoExportacao()
{
    try {
        for (const QString& t : TabelasExportacao())
            estado().BancoOrgao.executa(QStringLiteral("DELETE FROM %1.%2").arg(AliasExportacao, entreAspas(t)));
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao Limpar Banco de Dados"), ex);
    }
}

void GeracaoSubmissao::copiaDados(const QString& tipoMenu)
{
    const auto& e = estado();
    const Banco& banco = e.BancoOrgao;
    QStringList chave;
    for (const QString& c : ColunasChave()) chave << entreAspas(c);
    banco.insereOuIgnora(QStringLiteral("INSERT INTO %1.tabChave (%2) SELECT %2 FROM main.tabChave")
                             .arg(AliasExportacao, chave.join(QStringLiteral(", "))));

    const PerfilOrgao perfil = PerfilOrgao::atual();
    for (const CopiaAnexo& anexo : CopiasPorAnexo()) {
        if (!perfil.devido(anexo.indice)) continue;
        qint32 quantidade = 0;
        for (const TabelaCopiada& t : anexo.tabelas) {
            const int n = copiaTabela(banco, t, tipoMenu);
            if (t.contada) quantidade += n;
        }
        painel_.MarcaAnexoGravado(anexo.numero, quantidade);
    }
    for (const QString& t : TabelasResponsaveis()) copiaTabela(banco, TabelaCopiada{t}, tipoMenu);
}

void GeracaoSubmissao::GeraBancoExportacao()
{
    plataforma::ui::Ampulheta ampulheta;
    try {
        const auto& e = estado();
        const Banco& banco = e.BancoOrgao;
        const PerfilOrgao perfil = PerfilOrgao::atual();
        perfil.exigeLeitura();
        const QString tipoMenu = perfil.tipoMenu().value_or(QString());

        painel_.status(QStringLiteral("Gerando banco de dados..."));
        std::optional<ExportacaoAnexada> anexada;
        try {
            anexada.emplace(banco);
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao Limpar Banco de Dados"), ex);
        }
        painel_.status(QStringLiteral("Copiando dados para o banco..."));
        // The stamps come first and stay whatever happens later: the backup reminder stays off
        // until the next backup, and the next start finds another revision and runs the updater.
        banco.executa(QStringLiteral("UPDATE tabChave SET backup = ?"), {false});
        banco.executa(QStringLiteral("UPDATE tabChave SET RevisaoAtual = ?"), {u' ' + VersaoPrograma()});
        banco.executa(QStringLiteral("UPDATE tabChave SET bimreferencia = ?"), {e.BimReferencia});
        // Without export.mdb this second attempt tells why it cannot be written.
        if (!anexada) anexada.emplace(banco);
        GravaEmUmaTransacao(banco, [&] {
            LimpaBancoExportacao();
            copiaDados(tipoMenu);
        });
        anexada.reset();
        geraArquivo();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao Gravar no Banco de Dados"), ex);
    }
}
