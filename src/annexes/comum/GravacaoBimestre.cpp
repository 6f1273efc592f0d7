/*
 * Replaces a bimester's rows in one transaction and wraps such saves with their message boxes. The
 * save reports trouble by throwing, and GravaInformando turns the exception into an error box and
 * a false result.
 */
#include "GravacaoBimestre.h"

#include "CaixasMoeda.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"


using plataforma::db::Valor;

namespace comum {

void GravaBimestre(const plataforma::db::Banco& banco, const MovimentoBimestre& movimento, const QString& bimestre,
                   int linhas, const std::function<QList<Valor>(int k)>& linha)
{
    // One mark more than the columns, for BimReferencia: two columns give "?, ?, ?".
    QStringList marcas(movimento.colunas.size() + 1, QStringLiteral("?"));
    const QString insere = QStringLiteral("INSERT INTO %1 (BimReferencia, %2) VALUES (%3)")
                               .arg(movimento.tabela, movimento.colunas.join(QStringLiteral(", ")),
                                    marcas.join(QStringLiteral(", ")));
    plataforma::db::Transacao t(banco);
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(movimento.tabela), {bimestre});
    for (int k = 0; k < linhas; ++k) {
        // The bimester goes first to match the INSERT, so linha(k) must return exactly one value
        // per entry of colunas.
        QList<Valor> valores{Valor(bimestre)};
        valores += linha(k);
        banco.executa(insere, valores);
    }
    t.confirma();
}

Moeda MoedaDaCaixa(const QWidget* caixa) { return LeValorOuFalha(TextoDe(caixa), ValorVazio::Ilegivel); }

bool GravaInformando(const std::function<void()>& grava, const QString& textoErro, const QString& textoSucesso,
                     CaixaSucesso caixa)
{
    try {
        // Scoped to the try block, so the hourglass is gone before either box opens.
        plataforma::ui::Ampulheta a;
        grava();
    } catch (const std::exception& e) {
        MensagemErro(textoErro, e);
        return false;
    }
    if (caixa == CaixaSucesso::Mensagem) Mensagem(textoSucesso);
    else Aviso(textoSucesso);
    return true;
}

}  // namespace comum
