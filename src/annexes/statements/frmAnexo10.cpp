#include "frmAnexo10.h"

#include "annexes/comum/LeituraMoeda.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {
// The value columns of the layout, and its TOTAL lines.
enum { Ace, Bdf, Efg, Saldo };
constexpr int TotalReceitas = 91, TotalAplicacao = 92;
}  // namespace

frmAnexo10::frmAnexo10(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo10"))
{
    labTotal_A = qobject_cast<QLabel*>(controle(TotalReceitas, Ace));
    labTotal_B = qobject_cast<QLabel*>(controle(TotalReceitas, Bdf));
    labTotal_Saldo1 = qobject_cast<QLabel*>(controle(TotalReceitas, Saldo));
    labTotal_C = qobject_cast<QLabel*>(controle(TotalAplicacao, Ace));
    labTotal_D = qobject_cast<QLabel*>(controle(TotalAplicacao, Bdf));
    lbltotalf = qobject_cast<QLabel*>(controle(TotalAplicacao, Efg));
    labTotal_Saldo2 = qobject_cast<QLabel*>(controle(TotalAplicacao, Saldo));
    // Anexo 01's figures first: the saved rows of the bimester then show over them.
    importaanexo1();
    abre();
}

QLineEdit* frmAnexo10::caixa(const QString& nome) const { return findChild<QLineEdit*>(nome); }

void frmAnexo10::importaanexo1()
{
    const auto& banco = contexto().BancoOrgao;
    const QString bimestre = contexto().BimReferencia;
    try {
        // Asset sales: movable goods under "221", real estate under "222"; other "22" codes
        // add nothing.
        for (auto rs = banco.consulta(QStringLiteral("SELECT Codigo_tabReceitaCodigo, ValorPrevistoAtualizado, "
                                                     "ValorRealizadoExercicio FROM tabReceitaMovimento "
                                                     "WHERE BimReferencia = ? AND substr(Codigo_tabReceitaCodigo, 1, 2) = '22'"),
                                      {bimestre});
             !rs.eof(); rs.proximo()) {
            const QString codigo = rs.campo(0).paraTexto();
            const int linha = codigo.startsWith(u"221") ? 2 : codigo.startsWith(u"222") ? 3 : 0;
            if (linha == 0) continue;
            modelo().soma(linha, Ace, comum::MoedaGuardada(rs.campo(1)));
            modelo().soma(linha, Bdf, comum::MoedaGuardada(rs.campo(2)));
        }
        // Their application in capital expenditure, each group on its own line: investments
        // (group 4), financial inversions (5) and debt amortisation (6).
        for (auto rs = banco.consulta(QStringLiteral("SELECT Codigo_tabDespesaGrupoDespesa, ValorDotAtualizada, "
                                                     "ValorLiqExercicio FROM tabDespesaMovimento WHERE BimReferencia = ? "
                                                     "AND Codigo_tabDespesaGrupoDespesa IN ('4', '5', '6')"),
                                      {bimestre});
             !rs.eof(); rs.proximo()) {
            const int linha = 2 + rs.campo(0).paraTexto().trimmed().toInt();
            modelo().soma(linha, Ace, comum::MoedaGuardada(rs.campo(1)));
            modelo().soma(linha, Bdf, comum::MoedaGuardada(rs.campo(2)));
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao Tentar Importar Dados do Anexo I"), e);
    }
}

bool frmAnexo10::regra(const QString& nome)
{
    if (nome != u"liquidado") return Demonstrativo::regra(nome);
    // Part II: no liquidated value above its appropriation; the first such line goes back to
    // zero and nothing more is recomputed in this run.
    for (int l = 4; l <= 11; ++l) {
        if (valor(l, Bdf) <= valor(l, Ace)) continue;
        Aviso(QStringLiteral(" Valor Liquidado não pode ser maior que o previsto."));
        escreve(l, Bdf, QStringLiteral("0,00"));
        QLineEdit* c = caixa(l, Bdf);
        // A computed line's box, or a window not on screen yet (the check at opening), cannot
        // take the focus.
        if (!c->isEnabled() || !isVisible())
            throw plataforma::db::ErroBanco(5, QStringLiteral("Chamada de procedimento ou argumento inválido."),
                                            QStringLiteral("Tuvo"));
        SSTab1->setCurrentIndex(1);
        c->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
