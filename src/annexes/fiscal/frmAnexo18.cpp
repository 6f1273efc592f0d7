/*
 * Builds the credit operations window, puts the bimester's net current revenue in its box through
 * aposCarregar and computes the shares when the "percentuais" rule is asked for. Gravar writes the
 * lines and loads the movement again before it reports success; a failed write shows a message and
 * returns false without that reload.
 */
#include "frmAnexo18.h"

#include "RegrasFiscais.h"
#include "annexes/comum/ReceitaCorrenteLiquida.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/ui/Controles.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

frmAnexo18::frmAnexo18(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo18"))
{
    // Tab goes from the buttons to the tab control and then along the lines.
    setTabOrder(cmdGravar, cmdAjuda);
    setTabOrder(cmdAjuda, cmdFechar);
    setTabOrder(cmdFechar, SSTab1);
    QWidget* anterior = SSTab1;
    // setTabOrder links one pair at a time, so anterior carries the last box forward: both columns
    // of a line, then the next line of the layout.
    for (const comum::LinhaLeiaute& l : leiaute().linhas)
        for (int c = 0; c < 2; ++c) {
            setTabOrder(anterior, caixa(l.campo, c));
            anterior = caixa(l.campo, c);
        }
    abre();
    cmdGravar->setFocus(Qt::OtherFocusReason);
}

void frmAnexo18::aposCarregar()
{
    // When no revenue is found for the bimester, the box keeps its content.
    if (const auto v = comum::RclDoBimestre(contexto().BancoOrgao, contexto().BimReferencia)) escreve(fiscal::LinhaRclAnexo18, 0, *v);
}

bool frmAnexo18::regra(const QString& nome)
{
    if (nome != u"percentuais") return Demonstrativo::regra(nome);
    fiscal::PercentuaisAnexo18(modelo());
    return true;
}

bool frmAnexo18::Gravar()
{
    try {
        plataforma::ui::Ampulheta a;
        gravaLinhas();
    } catch (const ValorIlegivel& v) {
        MensagemValorIlegivel(v.texto());
        return false;
    } catch (const std::exception& e) {
        // The statement's own plain box: the error's description alone.
        Aviso(Falha::de(e).descricao);
        return false;
    }
    CarregaMovimento();
    Aviso(QStringLiteral("Valores gravados com sucesso!"));
    return true;
}
