/*
 * Carries rows of tabAnexo13Movimento, tabAnexo25Movimento and tabAnexo26Extratos from a previous
 * database into the open body database under newly numbered keys. Each routine asks first, then
 * works in one transaction: it reads the old rows forwards, builds a value list parallel to the
 * column list and inserts it. The first routine attaches the old database by its path and reads it
 * through an alias, while the other two query a database the caller has already opened. Standard
 * exceptions end in a message box inside the routine, so the caller gets no return value or
 * exception to tell a refusal or failure from success.
 */
#include "CopiasComNovasChaves.h"

#include "BancoAnteriorAnexado.h"
#include "CopiasAnoAnterior.h"
#include "ValoresAnteriores.h"
#include "core/Combos.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"

#include <QStringList>

using plataforma::db::Banco;
using plataforma::db::ErroBanco;
using plataforma::db::Valor;

namespace {
// Writes one "?" per column, so three columns give "?, ?, ?". The caller's value list must have
// the same length and order as `colunas`. The "main." prefix fixes the destination, which matters
// when a table of the same name is also reachable through the attached database's alias.
QString insercao(const QString& tabela, const QStringList& colunas)
{
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
    return QStringLiteral("INSERT INTO main.") + tabela + QStringLiteral(" (") + plataforma::db::Identificadores(colunas) +
           QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + u')';
}

// An amount of the older layout: money as it was stored, or pt-BR number text; anything else
// fails the carry-over instead of becoming another amount.
Valor dinheiro(const Valor& v)
{
    // Null and money pass through unchanged, and blank text becomes null. Other text must parse,
    // so "1.234,56" becomes an amount while "abc" throws. The exception reaches the calling
    // routine before its commit, so one bad amount stops the whole carry-over and not just its
    // row.
    switch (v.tipo()) {
    case Valor::Tipo::Nulo:
    case Valor::Tipo::Moeda: return v;
    case Valor::Tipo::Texto: {
        if (v.paraTexto().trimmed().isEmpty()) return Valor();
        const auto m = Moeda::deTexto(v.paraTexto().trimmed());
        if (!m) throw ErroBanco(ErroBanco::ConversaoInvalida, QStringLiteral("Valor inválido: %1").arg(v.paraTexto()));
        return *m;
    }
    case Valor::Tipo::Inteiro:
    case Valor::Tipo::Real: return Moeda::deDouble(v.paraReal());
    default: throw ErroBanco(ErroBanco::ConversaoInvalida, QStringLiteral("Valor inválido: %1").arg(v.paraTexto()));
    }
}

// A date of the older layout: a date, or its text (empty: no date).
Valor data(const Valor& v)
{
    // Blank text is caught before the conversion, so that an empty date is stored as null and is
    // not handed to paraData as a value to parse.
    if (v.ehNulo() || (v.tipo() == Valor::Tipo::Texto && v.paraTexto().trimmed().isEmpty())) return Valor();
    return v.paraData();
}
}  // namespace

// A refused question returns before the old database is attached and before anything is written.
// `anexado` is declared ahead of the recordset and the transaction, so it is destroyed after both;
// keep that order when moving lines.
void ImportaLicitacoesComNovasChaves(const QString& caminho, const LinhaDeProgresso& linha)
{
    const Banco& b = estado().BancoOrgao;
    plataforma::ui::Ampulheta ampulheta;
    try {
        const QString tabela = QStringLiteral("tabAnexo13Movimento");
        if (!ConfirmaCopiaSeHouverLinhas(
                tabela, QStringLiteral("Existem dados cadastrados no Anexo 13.Todos os registros serão adicionados. Continua?")))
            return;
        BancoAnteriorAnexado anexado(b, caminho);
        // The body's columns in their order; the first is the key, the others are read from the
        // previous row by their names.
        const QStringList colunas = b.colunas(tabela);
        // The lookup below lowercases each column name, so this set has to hold lowercase names.
        const QSet<QString> deTexto = ColunasDeTexto(b, tabela);
        auto rs = b.consulta(QStringLiteral("SELECT * FROM ") + BancoAnteriorAnexado::Alias + u'.' + tabela +
                                 QStringLiteral(" WHERE BimReferencia LIKE ?"),
                             {QStringLiteral("2010%")});
        plataforma::db::Transacao t(b);
        for (; !rs.eof(); rs.proximo()) {
            // The key is asked for again on each row, inside the transaction, so it follows the
            // rows just inserted: with 41 as the largest key, the first row gets 42 and the next
            // 43. The old row's own key is not carried over.
            QList<Valor> valores{qint64(ProximoCodigo(tabela, colunas.first()))};
            // Starts at 1 because column 0 is the key already placed in the list.
            for (qsizetype i = 1; i < colunas.size(); ++i)
                valores << ValorCarregado(rs.campo(colunas[i]), deTexto.contains(colunas[i].toLower()), QString());
            b.insereOuIgnora(insercao(tabela, colunas), valores);
        }
        t.confirma();
        linha(QStringLiteral("Anexo 13 importado com sucesso."));
    } catch (const std::exception& ex) {
        MensagemErroCopia(ex);
    }
}

void ImportaSuprimentosComNovasChaves(const Banco& anterior, const LinhaDeProgresso& linha)
{
    const Banco& b = estado().BancoOrgao;
    plataforma::ui::Ampulheta ampulheta;
    try {
        const QString tabela = QStringLiteral("tabAnexo25Movimento");
        if (!ConfirmaCopiaSeHouverLinhas(tabela, QStringLiteral("Todos os registros serão adicionados. Continua?"))) return;
        // The order of this SELECT is a contract with the numbered reads below. Field i lands in
        // colunas[i + 1], since idMovimento comes first there: field 6, valor, goes to
        // ValorSuprimento at index 7. A column added here must be added in both other places.
        auto rs = anterior.consulta(QStringLiteral("SELECT bimreferencia, numero_processo, cpf, nome, funcao, data_concessao, "
                                                   "valor, beneficiado, fundamento_legal, numero_empenho FROM ") +
                                    tabela);
        const QStringList colunas = {"idMovimento", "BimReferencia", "NumeroProcesso", "CPF", "Nome", "Funcao",
                                     "DataConcessao", "ValorSuprimento", "OrgaoBeneficiado", "FundamentoLegal",
                                     "NumeroEmpenho"};
        // Holds the recordset by reference, so each call reads the row the loop currently stands
        // on.
        const auto texto = [&](int i) { return ValorCarregado(rs.campo(i), true, QString()); };
        plataforma::db::Transacao t(b);
        for (; !rs.eof(); rs.proximo()) {
            b.insereOuIgnora(insercao(tabela, colunas),
                             {qint64(ProximoCodigo(tabela, QStringLiteral("idMovimento"))), texto(0), texto(1), texto(2),
                              texto(3), texto(4), data(rs.campo(5)), dinheiro(rs.campo(6)), texto(7), texto(8), texto(9)});
        }
        linha(QStringLiteral("Anexo 25 Importado com sucesso."));
        t.confirma();
    } catch (const std::exception& ex) {
        MensagemErroCopia(ex);
    }
}

void ImportaContasComNovasChaves(const Banco& anterior, const LinhaDeProgresso& linha)
{
    const Banco& b = estado().BancoOrgao;
    plataforma::ui::Ampulheta ampulheta;
    try {
        const QString tabela = QStringLiteral("tabAnexo26Extratos");
        if (!ConfirmaCopiaSeHouverLinhas(tabela, QStringLiteral("Existem dados cadastrados no Anexo 26.Todos os registros "
                                                                "referentes a 2005 serão excluidos. Continua?")))
            return;
        // Opened before the delete, so that the removal of the old accounts and the insertion of
        // the new ones stand or fall together.
        plataforma::db::Transacao t(b);
        b.executa(QStringLiteral("DELETE FROM main.tabAnexo26Extratos WHERE BimReferencia LIKE ?"), {QStringLiteral("2005%")});
        const QStringList colunas = {"BimReferencia", "Banco", "Agencia", "Conta_Corrente", "Descricao_Conta", "Titular_Conta"};
        auto rs = anterior.consulta(QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) +
                                        QStringLiteral(" FROM tabAnexo26Extratos WHERE BimReferencia = ?"),
                                    {QStringLiteral("200506")});
        // One key read, then one more for each account.
        qint64 chave = ProximoCodigo(tabela, QStringLiteral("idConta"));
        // The first key is read after the delete, so it continues from the accounts that remain.
        // From there the counter advances by itself: a start of 12 gives 12, 13 and 14 for three
        // accounts, and a row the insert ignores still uses up its number.
        for (; !rs.eof(); rs.proximo(), ++chave) {
            QList<Valor> valores{chave};
            for (int i = 0; i < colunas.size(); ++i) valores << ValorCarregado(rs.campo(i), true, QStringLiteral("0"));
            b.insereOuIgnora(insercao(tabela, QStringList{QStringLiteral("idConta")} + colunas), valores);
        }
        linha(QStringLiteral("Anexo 26 Importado com sucesso."));
        t.confirma();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Importando Anexo 26"), ex);
    }
}
