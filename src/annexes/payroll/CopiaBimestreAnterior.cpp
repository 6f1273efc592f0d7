/*
 * Copies the rows of the latest earlier bimester into the open one with a single INSERT ... SELECT
 * on the same table. CopiaBimestreAnterior finds the source bimester, asks its questions, then
 * deletes and inserts inside one transaction, with InsercaoDasCopias building the statement. The
 * two must agree on the order of the bound values: open bimester, first key when the copies are
 * numbered, source bimester.
 */
#include "CopiaBimestreAnterior.h"

#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

namespace {
bool Confirma(const QString& texto)
{
    return plataforma::servicos().dialogos().pergunta(texto, QStringLiteral("Atenção"));
}

// The statement that copies bimester `origem` into the open one (both bound), and the key's
// first number bound in front of them when the copies are numbered.
QString InsercaoDasCopias(const CopiaDoAnterior& c)
{
    // The two lists grow in step: the nth expression fills the nth column, so each addition to one
    // needs its partner in the other.
    QStringList destino{QStringLiteral("BimReferencia")};
    QStringList origem{QStringLiteral("?")};
    if (!c.chave.isEmpty()) {
        destino << c.chave;
        // ROW_NUMBER counts from 1, hence the "- 1": with 101 bound, three source rows get the
        // keys 101, 102 and 103.
        origem << QStringLiteral("? + ROW_NUMBER() OVER (ORDER BY %1) - 1").arg(c.chave);
    }
    for (const QString& t : c.textos) {
        destino << t;
        origem << QStringLiteral("COALESCE(%1, '')").arg(t);
    }
    for (const QString& d : c.datas) {
        destino << d;
        origem << QStringLiteral("CASE WHEN date(%1) IS NULL THEN NULL ELSE %1 END").arg(d);
    }
    for (const QString& o : c.outros) {
        destino << o;
        origem << o;
    }
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE BimReferencia = ?")
        .arg(c.tabela, destino.join(QStringLiteral(", ")), origem.join(QStringLiteral(", ")));
}
}  // namespace

bool CopiaBimestreAnterior(const ContextoOrgao& contexto, const CopiaDoAnterior& copia, int linhasNaGrade,
                           const std::function<void()>& recarrega)
{
    const auto& banco = contexto.BancoOrgao;
    const QString bim = contexto.BimReferencia;
    try {
        QString origem;
        {
            auto rs = banco.consulta(QStringLiteral("SELECT MAX(BimReferencia) FROM %1 WHERE BimReferencia < ?").arg(copia.tabela),
                                     {bim});
            // MAX over no rows still gives one row, holding Null, so eof alone would not tell that
            // there is no earlier bimester.
            if (!rs.eof() && !rs.campo(0).ehNulo()) origem = rs.campo(0).paraTexto();
        }
        if (origem.isEmpty()) {
            Mensagem(QStringLiteral("Não há Registro no Bimestre Anterior."));
            return false;
        }
        const bool substitui = linhasNaGrade > 0;
        if (substitui && !Confirma(QStringLiteral("Todos os atuais Cadastros serão substituidas pelos do Bimestre Anterior.\r"
                                                  "Deseja Continuar ?")))
            return false;
        if (copia.lembreteDaFolha &&
            !Confirma(QStringLiteral("Antes de Importar a Folha de Pagamento,\rfaça a importação de Pessoal, Cargo, Lotação e "
                                     "Nível Funcional do Bimestre Anterior.\rDeseja Continuar ?")))
            return false;

        plataforma::ui::Ampulheta ampulheta;
        plataforma::db::Transacao t(banco);
        if (substitui) banco.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(copia.tabela), {bim});
        QList<plataforma::db::Valor> valores{bim};
        if (!copia.chave.isEmpty()) {
            // Read after the deletion, over every bimester: no copy takes a key in use.
            auto rs = banco.consulta(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2").arg(copia.chave, copia.tabela));
            valores << rs.campo(0);
        }
        valores << origem;
        banco.executa(InsercaoDasCopias(copia), valores);
        // An exception before this line goes to the catch with the transaction unconfirmed, so the
        // deletion does not stand without its copies.
        t.confirma();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Importar Dados."), ex);
        return false;
    }
    // Outside the try, so a grid that fails to reload is not reported as a failed import.
    if (recarrega) recarrega();
    Mensagem(QStringLiteral("Importação realizada com Sucesso."));
    return true;
}
