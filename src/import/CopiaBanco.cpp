/*
 * Copies rows between two body databases inside SQLite itself: the other file is attached to the
 * open connection, and INSERT ... SELECT statements move its rows. CopiaDeOutroBanco sets the
 * order: attach, tell the format, compare the body's code, then copy within one transaction. The
 * importer's own copy functions, or AcrescentaLinhas for a plain list of tables, give back the
 * count of rows left out, which ends up in the closing message.
 */
#include "CopiaBanco.h"

#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QSet>

namespace importacao {

using plataforma::Icone;
using plataforma::servicos;
using plataforma::db::Banco;
using plataforma::db::ErroBanco;

namespace {

QString entreAspas(const QString& nome) { return u'"' + nome + u'"'; }

// Attached for as long as it lives; detached whatever happens.
class OutroAnexado {
public:
    OutroAnexado(const Banco& banco, const QString& arquivo) : banco_(banco)
    {
        banco_.anexa(arquivo, QString::fromLatin1(AliasOutroBanco), true);
    }
    ~OutroAnexado()
    {
        // An exception leaving a destructor would end the program, and this one may run while
        // another error is already on its way to its message.
        try {
            banco_.desanexa(QString::fromLatin1(AliasOutroBanco));
        } catch (const std::exception&) {
            // The next attach under this alias replaces a stale one anyway.
        }
    }
    OutroAnexado(const OutroAnexado&) = delete;
    OutroAnexado& operator=(const OutroAnexado&) = delete;

private:
    Banco banco_;
};

// A schema name cannot be a bound parameter, so the alias goes into the text; it must be a name of
// the program's own.
bool temTabela(const Banco& banco, const QString& alias, const char* tabela)
{
    return !banco
                .consulta(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND lower(name) = lower(?)")
                              .arg(alias),
                          {QString::fromLatin1(tabela)})
                .eof();
}

}  // namespace

QStringList ColunasComuns(const Banco& banco, const QString& alias, const QString& tabela)
{
    QSet<QString> daOrigem;
    for (auto rs = banco.consulta(QStringLiteral("SELECT lower(name) FROM pragma_table_info(?, ?)"), {tabela, alias});
         !rs.eof(); rs.proximo())
        daOrigem << rs.campo(0).paraTexto();
    if (daOrigem.isEmpty())
        throw ErroBanco(3078, QStringLiteral("A tabela '%1' não existe no banco de dados de origem.").arg(tabela),
                        QStringLiteral("Tuvo"));
    QStringList colunas;
    // The body's spelling and order are kept: its "Valor" is taken when the other table has
    // "VALOR".
    for (const QString& c : banco.colunas(tabela))
        if (daOrigem.contains(c.toLower())) colunas << c;
    return colunas;
}

int AcrescentaLinhas(const Banco& banco, const QString& alias, const QString& tabela, const QString& bimestre,
                     const QString& condicao)
{
    QStringList colunas, daOrigem;
    // Both lists grow together, so the nth column named is filled from the nth column selected.
    for (const QString& c : ColunasComuns(banco, alias, tabela)) {
        colunas << entreAspas(c);
        daOrigem << QStringLiteral("o.") + entreAspas(c);
    }
    QString origem = QStringLiteral("FROM %1.%2 o").arg(alias, entreAspas(tabela));
    QList<plataforma::db::Valor> valores;
    if (!bimestre.isEmpty()) {
        origem += QStringLiteral(" WHERE o.BimReferencia = ?");
        valores << bimestre;
    }
    // Counted before the condition joins the query, so refused rows count as left out: of 100
    // rows, with 10 refused and 5 already held, 85 are copied and 15 returned. The condition
    // brings no values of its own, so it cannot hold a parameter mark.
    const qint64 existentes = banco.consulta(QStringLiteral("SELECT count(*) ") + origem, valores).campo(0).paraInteiro();
    if (!condicao.isEmpty()) origem += (bimestre.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condicao;
    // A row whose key the body already holds is left out, as the copy has always done.
    const int copiadas = banco.insereOuIgnora(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 ")
                                                  .arg(entreAspas(tabela), colunas.join(QStringLiteral(", ")),
                                                       daOrigem.join(QStringLiteral(", "))) +
                                                  origem,
                                              valores);
    return int(existentes - copiadas);
}

bool CopiaDeOutroBanco(const QString& arquivo, const ParametrosCopia& p)
{
    const auto& e = estado();
    const Banco& banco = e.BancoOrgao;
    const QString alias = QString::fromLatin1(AliasOutroBanco);
    int deixadas = 0;
    try {
        plataforma::ui::Ampulheta ampulheta;
        OutroAnexado anexado(banco, arquivo);
        // A database with both tables counts as current. One with neither does too, and then fails
        // in the query on tabChave below, which ends in the error box.
        const bool antigo = !temTabela(banco, alias, "tabChave") && temTabela(banco, alias, "tabColetaChave");
        if (antigo && !p.copiaAntiga) {
            servicos().dialogos().mensagem(p.recusaAntiga, TituloComExercicio(), Icone::Exclamacao);
            return false;
        }
        auto chave = banco.consulta(antigo ? QStringLiteral("SELECT Codigo_tabColetaOrgao FROM %1.tabColetaChave LIMIT 1").arg(alias)
                                           : QStringLiteral("SELECT Codigo_tabOrgaos FROM %1.tabChave LIMIT 1").arg(alias));
        if (chave.eof()) throw ErroBanco(ErroBanco::SemRegistroAtual, QStringLiteral("Nenhum registro atual."));
        if (chave.campo(0).paraTexto() != e.CodigoOrgao) {
            servicos().dialogos().mensagem(
                QStringLiteral("O Órgão informado no arquivo não corresponde com o cadastrado no sistema."),
                QStringLiteral("Erro"), Icone::Informacao);
            return false;
        }
        // Opened after the attach, so that it goes out of scope first: SQLite does not detach a
        // database within a transaction.
        plataforma::db::Transacao t(banco);
        if (antigo) {
            deixadas = p.copiaAntiga(banco, alias);
        } else if (p.copiaPropria) {
            deixadas = p.copiaPropria(banco, alias);
        } else {
            // An empty bimester makes AcrescentaLinhas take every row.
            for (const TabelaDaCopia& tab : p.tabelas)
                deixadas += AcrescentaLinhas(banco, alias, tab.nome, tab.soBimestre ? e.BimReferencia : QString());
        }
        t.confirma();
    } catch (const ErroBanco& ex) {
        servicos().dialogos().mensagem(QString::number(ex.numero()) + QStringLiteral(" - ") + ex.descricao(),
                                       QStringLiteral("Erro"), Icone::Critico);
        return false;
    } catch (const std::exception& ex) {
        servicos().dialogos().mensagem(QStringLiteral("0 - ") + QString::fromUtf8(ex.what()), QStringLiteral("Erro"),
                                       Icone::Critico);
        return false;
    }
    // By now the attachment and the hourglass are gone, as both lived in the try block.
    QString texto = p.sucesso;
    if (deixadas > 0)
        texto += QStringLiteral("\r%1 registro(s) já existente(s) neste banco não foi(ram) copiado(s).").arg(deixadas);
    servicos().dialogos().mensagem(texto, TituloPrograma(), Icone::Informacao);
    return true;
}

}  // namespace importacao
