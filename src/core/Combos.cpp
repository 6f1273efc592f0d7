/*
 * Fills combo boxes from two-field queries, selects their items, and works out the next number of
 * a table. The filling functions share preenche, which reads estado().BancoOrgao, and
 * SelecionaCombo finds an item by the integer stored with it or by its text. ProximoCodigo and
 * ProximoNumero16 both rest on ProximoNumero; ProximoCodigo shows a failure before passing it on,
 * while the other two just throw.
 */
#include "Combos.h"

#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/db/Banco.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"

#include <QComboBox>
#include <QRegularExpression>

namespace {
// Rows are appended to what the combo already holds; nothing is cleared here. An error is shown
// and not raised again, so after a failure halfway the combo keeps the rows read until then and
// the caller is not told.
void preenche(QComboBox* combo, const QString& sql, bool comCodigo, const QList<QVariant>& valores = {})
{
    try {
        QList<plataforma::db::Valor> parametros;
        for (const QVariant& v : valores) parametros.append(plataforma::db::Valor(v));
        auto rs = estado().BancoOrgao.consulta(sql, parametros);
        for (; !rs.eof(); rs.proximo()) {
            const QString codigo = rs.campo(0).paraTexto();
            const QString texto = rs.campo(1).paraTexto();
            combo->addItem(comCodigo ? codigo + QStringLiteral(" - ") + texto : texto,
                           QVariant::fromValue<qint32>(qint32(rs.campo(0).paraInteiro())));
        }
    } catch (const std::exception& e) {
        plataforma::servicos().dialogos().mensagem(Falha::de(e).descricao, QStringLiteral("Erro"),
                                                   plataforma::Icone::Exclamacao);
    }
}

// The number value of a leading numeric text ("7a" gives 7, "a7" gives 0).
long long valorInicial(const QString& t)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*([+-]?\d+))"));
    const auto m = re.match(t);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}
}  // namespace

void PreencheCombo(QComboBox* combo, const QString& sql) { preenche(combo, sql, false); }
void PreencheComboCodigo(QComboBox* combo, const QString& sql) { preenche(combo, sql, true); }
void PreencheComboCodigo(QComboBox* combo, const QString& sql, const QList<QVariant>& valores)
{
    preenche(combo, sql, true, valores);
}

void SelecionaCombo(QComboBox* combo, const QString& busca, bool porTexto)
{
    if (busca.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    // A text such as "7 - Obras" searches for 7, and one with no leading number searches for 0.
    // When nothing matches, the loop ends and the earlier selection stays.
    const long long numero = porTexto ? 0 : valorInicial(busca);
    for (int i = 0; i < combo->count(); ++i) {
        const bool achou = porTexto ? combo->itemText(i).contains(busca, Qt::CaseSensitive)
                                    : combo->itemData(i).toLongLong() == numero;
        if (achou) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

int ProximoCodigo(const QString& tabela, const QString& coluna) { return ProximoCodigo(estado().BancoOrgao, tabela, coluna); }

int ProximoCodigo(const plataforma::db::Banco& banco, const QString& tabela, const QString& coluna)
{
    // The name check stands inside the try so that a bad name is also shown before it is raised.
    try {
        // Table and column are the program's own names, never typed text; they cannot be
        // bound, so they are checked to be plain identifiers.
        if (!plataforma::db::EhIdentificador(tabela) || !plataforma::db::EhIdentificador(coluna))
            throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::UsoInvalido,
                                            QStringLiteral("Nome inválido: %1.%2").arg(tabela, coluna));
        return int(ProximoNumero(banco, QStringLiteral("SELECT MAX(%1) AS cod FROM %2").arg(coluna, tabela)));
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro Carregando Código ") + tabela, e);
        throw;
    }
}

qint64 ProximoNumero(const plataforma::db::Banco& banco, const QString& sqlMaximo, const QList<plataforma::db::Valor>& valores)
{
    auto rs = banco.consulta(sqlMaximo, valores);
    // MAX over an empty table still returns one row, holding Null, so both eof and Null mean that
    // no number is in use and give 1; a largest number of 41 gives 42.
    return rs.eof() || rs.campo(0).ehNulo() ? 1 : rs.campo(0).paraInteiro() + 1;
}

int ProximoNumero16(const plataforma::db::Banco& banco, const QString& sqlMaximo, const QList<plataforma::db::Valor>& valores)
{
    return Numero16(ProximoNumero(banco, sqlMaximo, valores));
}

int Numero16(qint64 numero)
{
    // 32767 is the last number accepted: with it already in use, ProximoNumero gives 32768 and
    // this throws.
    if (numero > 32767 || numero < -32768)
        throw plataforma::db::ErroBanco(6, QStringLiteral("Estouro de capacidade: o número %1 não cabe em 16 bits.")
                                               .arg(numero),
                                        QStringLiteral("Tuvo"));
    return int(numero);
}
