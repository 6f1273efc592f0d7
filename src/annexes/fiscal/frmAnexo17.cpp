#include "frmAnexo17.h"

#include "RegrasFiscais.h"
#include "annexes/comum/ReceitaCorrenteLiquida.h"

#include <QLineEdit>
#include <QTabWidget>

namespace fiscal {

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
    const int coluna = ColunaRclAnexo17(contexto().BimReferencia, leiaute().variante == u"semestral");
    if (coluna >= 0)
        if (const auto v = comum::RclDoBimestre(contexto().BancoOrgao, contexto().BimReferencia)) {
            escreve(LinhaRclAnexo17, coluna, *v);
            comum::CaixasMoeda::trava(caixa(LinhaRclAnexo17, coluna));
        }
}

bool JanelaAnexo17::regra(const QString& nome)
{
    if (nome != u"participacao") return Demonstrativo::regra(nome);
    ParticipacaoAnexo17(modelo());
    return true;
}

}  // namespace fiscal

frmAnexo17::frmAnexo17(QWidget* pai) : fiscal::JanelaAnexo17(pai, QString()) { abre(); }

frmAnexo17mn::frmAnexo17mn(QWidget* pai) : fiscal::JanelaAnexo17(pai, QStringLiteral("semestral")) { abre(); }
