#include "frmAnexo17.h"

#include "annexes/comum/CalculoFiscal.h"
#include "annexes/comum/ReceitaCorrenteLiquida.h"

#include <QLineEdit>
#include <QTabWidget>

namespace fiscal {

namespace {
constexpr int LinhaRcl = 8;
}

JanelaAnexo17::JanelaAnexo17(QWidget* pai, const QString& variante)
    : Demonstrativo(pai, QStringLiteral("anexo17"), variante)
{
    // The quadrimester window takes a box as its current control when the box gets the focus.
    caixas()->atualAoEntrar = variante.isEmpty();
    // A double click on a tab takes the keyboard to the tab's first typed box.
    connect(SSTab1, &QTabWidget::tabBarDoubleClicked, this, [this](int aba) {
        if (aba < 0) return;
        SSTab1->setCurrentIndex(aba);
        txt(aba == 0 ? 2 : 12, u'a')->setFocus(Qt::OtherFocusReason);
    });
}

void JanelaAnexo17::aposCarregar()
{
    // The bimester that closes a quadrimester (a semester) takes that period's revenue.
    const QString bim = contexto().BimReferencia.mid(4, 2);
    const bool semestral = leiaute().variante == u"semestral";
    const int coluna = semestral ? (bim == u"03" ? 1 : -1)
                                 : bim == u"02" ? 1 : bim == u"04" ? 2 : bim == u"06" ? 3 : -1;
    if (coluna >= 0)
        if (const auto v = comum::RclDoBimestre(contexto().BancoOrgao, contexto().BimReferencia)) {
            escreve(LinhaRcl, coluna, *v);
            comum::CaixasMoeda::trava(caixa(LinhaRcl, coluna));
        }
}

bool JanelaAnexo17::regra(const QString& nome)
{
    if (nome != u"participacao") return Demonstrativo::regra(nome);
    // The share of the guarantees only over a revenue above zero; otherwise the text "0".
    for (int c = 0; c < leiaute().colunas.size(); ++c)
        calcula([&] {
            const Moeda rcl = valor(LinhaRcl, c);
            escreve(9, c, rcl > Moeda() ? comum::Percentual(valor(7, c), rcl).formatado(2) : QStringLiteral("0"));
        });
    return true;
}

}  // namespace fiscal

frmAnexo17::frmAnexo17(QWidget* pai) : fiscal::JanelaAnexo17(pai, QString()) { abre(); }

frmAnexo17mn::frmAnexo17mn(QWidget* pai) : fiscal::JanelaAnexo17(pai, QStringLiteral("semestral")) { abre(); }
