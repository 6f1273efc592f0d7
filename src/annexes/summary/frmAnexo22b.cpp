#include "frmAnexo22b.h"

#include "annexes/comum/LeituraMoeda.h"
#include "annexes/comum/ReceitaCorrenteLiquida.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

using plataforma::db::Valor;

namespace {

// The only bimester in which a body that does not report by quadrimester reads the second
// quadrimester's balances of Anexos 16 and 17: the first semester of the exercise before.
const QString BimestreSegundoQuadrimestre22b = QStringLiteral("201106");

// The limit percentages of lines 3 (maximum), 4 (prudential) and 6 (debt) by the body's kind;
// a missing one leaves its box as it is.
struct PercentuaisLimite22b {
    std::optional<QString> maximo, prudencial, divida;
};

PercentuaisLimite22b percentuaisDoOrgao22b(const PerfilOrgao& perfil)
{
    const QString& codigo = perfil.codigo();
    const auto t = [](const char* s) { return std::optional<QString>(QString::fromLatin1(s)); };
    switch (codigo.isEmpty() ? 0 : codigo.at(0).unicode()) {
    case u'P': return {t("54,00"), t("51,30"), t("120,00")};
    case u'G': return {t("49,00"), t("46,55"), t("200,00")};
    case u'C':
    case u'J': return {t("6,00"), t("5,70"), std::nullopt};
    case u'D':
        if (codigo == u"D005" || codigo == u"D006") return {t("2,00"), t("1,90"), std::nullopt};
        return {};
    case u'L':
        if (codigo == u"L001") return {t("2,38"), t("2,26"), std::nullopt};
        return {t("0,62"), t("0,59"), std::nullopt};
    default: return {};
    }
}

}  // namespace

frmAnexo22b::frmAnexo22b(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo22b"))
{
    lblDisponibilidade = findChild<QLabel*>(QStringLiteral("lblDisponibilidade"));
    lblDisponibilidade->setText(QStringLiteral("DISPONIBILIDADE DE CAIXA LÍQUIDA (ANTES DA INSCRIÇÃO EM R P " EXERCICIO_ATUAL ")"));
    // The long heads of the last section wrap over their own column, so the statement keeps the
    // width of its boxes.
    for (QLabel* cabeca : {lblDisponibilidade, findChild<QLabel*>(QStringLiteral("lblInscricao"))}) {
        cabeca->setWordWrap(true);
        cabeca->setMaximumWidth(txta(13)->maximumWidth());
    }
    // The statement has no help page of its own: the button stands there and does nothing.
    QObject::disconnect(cmdAjuda, &QPushButton::clicked, nullptr, nullptr);
    // The statement is read by eye: Tab moves through the buttons only; the one typed box
    // takes the focus by a click.
    for (int n = 1; n <= 13; ++n) {
        txta(n)->setFocusPolicy(Qt::NoFocus);
        txtb(n)->setFocusPolicy(n == 8 ? Qt::ClickFocus : Qt::NoFocus);
    }
    txtb(1)->setText(QStringLiteral("100,00"));
    abre();
    cmdGravar->setFocus();
}

void frmAnexo22b::CarregaLimites()
{
    const ContextoOrgao& ctx = contexto();
    // Each source is read on its own: one that fails is told once, and the others still load.
    bool avisou = false;
    const auto le = [&avisou](const std::function<void()>& leitura) {
        try {
            leitura();
        } catch (const std::exception& e) {
            if (!avisou) MensagemErro(QStringLiteral("Erro ao tentar Carregar Dados."), e);
            avisou = true;
        }
    };
    const auto mostra = [](QLineEdit* caixa, const Valor& v, bool milhares = true) {
        const Moeda m = comum::MoedaGuardada(v);
        caixa->setText(milhares ? m.formatado(2) : m.formatadoFixo(2));
    };
    // One value of a line's source: the row of `campo`, when there is one, into `caixa`.
    const auto linha = [&](const QString& tabela, const QString& coluna, int campo, QLineEdit* caixa, bool milhares = true) {
        le([&] {
            const auto rs = ctx.BancoOrgao.consulta(
                QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ? AND Campo = ?").arg(coluna, tabela),
                {ctx.BimReferencia, campo});
            if (!rs.eof()) mostra(caixa, rs.campo(0), milhares);
        });
    };

    // A catalogue that could not be read is told like any other source; the body then counts
    // as one without a menu kind.
    le([&] { ctx.Perfil.exigeLeitura(); });
    const bool porQuadrimestre = ctx.Perfil.tipoMenuEm("AFB");
    const QString q = !porQuadrimestre && ctx.BimReferencia == BimestreSegundoQuadrimestre22b ? QStringLiteral("2")
                                                                                           : QStringLiteral("1");
    const PercentuaisLimite22b limites = percentuaisDoOrgao22b(ctx.Perfil);

    le([&] {
        if (const auto rcl = comum::RclDoBimestre(ctx.BancoOrgao, ctx.BimReferencia)) txta(1)->setText(rcl->formatado(2));
    });
    const QString a15 = QStringLiteral("tabAnexo15Movimento"), ult = QStringLiteral("Ult12Mes");
    linha(a15, ult, 12, txta(2));
    linha(a15, ult, 15, txtb(2));
    linha(a15, ult, 16, txta(3));
    if (limites.maximo) txtb(3)->setText(*limites.maximo);
    linha(a15, ult, 17, txta(4));
    if (limites.prudencial) txtb(4)->setText(*limites.prudencial);

    const QString a16 = QStringLiteral("tabAnexo16Movimento"), saldo = QStringLiteral("SaldoAte%1Quad").arg(q);
    linha(a16, saldo, 21, txta(5));
    linha(a16, saldo, 24, txtb(5), false);
    linha(a16, saldo, 25, txta(6));
    if (limites.divida) txtb(6)->setText(*limites.divida);

    const QString a17 = QStringLiteral("tabAnexo17Movimento"), quadri = QStringLiteral("AteQuadri%1").arg(q);
    linha(a17, quadri, 7, txta(7));
    linha(a17, quadri, 9, txtb(7), false);
    linha(a17, quadri, 10, txta(8));
    txtb(8)->setText(QStringLiteral("22,00"));

    const QString a18 = QStringLiteral("tabAnexo18Movimento"), ate = QStringLiteral("AteQuadrimestre");
    linha(a18, ate, 1, txta(9));
    linha(a18, ate, 7, txtb(9), false);
    linha(a18, ate, 4, txta(10));
    linha(a18, ate, 8, txtb(10), false);
    linha(a18, ate, 9, txta(11));
    linha(a18, ate, 10, txta(12));
    txtb(11)->setText(QStringLiteral("16,00"));
    txtb(12)->setText(QStringLiteral("7,00"));

    // Unpaid commitments against cash: the sums over the bimester's rows, none when it has no
    // row (the boxes then keep their texts).
    le([&] {
        const auto rs = ctx.BancoOrgao.consulta(QStringLiteral("SELECT SUM(Exercicio_Anterior_NP), SUM(disponibilidade) "
                                                               "FROM tabAnexo20Movimento WHERE bimreferencia = ?"),
                                                {ctx.BimReferencia});
        if (rs.campo(0).ehNulo() && rs.campo(1).ehNulo()) return;
        mostra(txta(13), rs.campo(0).ehNulo() ? Valor(Moeda()) : rs.campo(0));
        mostra(txtb(13), rs.campo(1).ehNulo() ? Valor(Moeda()) : rs.campo(1));
    });
}

bool frmAnexo22b::Gravar()
{
    try {
        plataforma::ui::Ampulheta a;
        gravaLinhas();
    } catch (const std::exception& e) {
        MensagemErro(leiaute().erroGravacao, e);
        return false;
    }
    // The rows are stored: a failure of the reload is its own box, after which the success is
    // still told.
    CarregaMovimento();
    Mensagem(leiaute().sucessoGravacao);
    return true;
}
