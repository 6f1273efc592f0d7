#include "frmAnexo12.h"

#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/LeituraValor.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using plataforma::ui::GradeNaoVinculada;

namespace {
// The catalogue of the body's kind: the municipal one is the layout itself.
QString variante(const PerfilOrgao& perfil) { return perfil.executivoMunicipal() ? QString() : QStringLiteral("outrosOrgaos"); }

// Grid columns: the four amounts, then the percentage.
constexpr int PrimeiroValor = 3, ColunaRPNP = 6;
}  // namespace

frmAnexo12::frmAnexo12(QWidget* pai)
    : Demonstrativo(pai, QStringLiteral("anexo12"), VariantePorOrgao(variante)),
      MatrizRecSaude(tabelaDaGrade(QStringLiteral("GridRecSaude"))),
      Matrizdesp(tabelaDaGrade(QStringLiteral("Griddesp"))),
      MatrizdespPropia(tabelaDaGrade(QStringLiteral("GriddespPropia"))),
      MatrizDespFuncao(tabelaDaGrade(QStringLiteral("GridDespFuncao"))),
      linhas_(comum::NumeracaoDoAnexo12(contexto().Perfil))
{
    GridRecSaude = grade(1);
    Griddesp = grade(linhas_.despesa(1));
    GriddespPropia = grade(linhas_.propria(1));
    GridDespFuncao = grade(linhas_.funcao(1));
    txtrpa = caixa(linhas_.restos(), 1);
    txtrpb = caixa(linhas_.restos(), 2);
    txtpocentagem = caixa(linhas_.participacao(), 4);
    lblrpa = findChild<QLabel*>(QStringLiteral("lblrpa"));
    lblrpb = findChild<QLabel*>(QStringLiteral("lblrpb"));
    // The participation is shown, never typed, as wide as the restos boxes above it.
    txtpocentagem->setFixedWidth(txtrpb->minimumWidth());
    txtpocentagem->setFocusPolicy(Qt::NoFocus);
    abre();
    abreNaPrimeiraDigitavel();
}

void frmAnexo12::carregaLinhas()
{
    const auto& ctx = contexto();
    auto rs = ctx.BancoOrgao.consulta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo12Movimento WHERE BimReferencia = ?"),
                                      {ctx.BimReferencia});
    if (rs.campo(0).paraInteiro() == 0) {
        // The first opening of a bimester stores its zero lines at once, all or none: the
        // municipal catalogue's 42, and 43 for the others (the first save keeps their 41).
        plataforma::db::Transacao t(ctx.BancoOrgao);
        const int campos = municipal() ? 42 : 43;
        for (int campo = 1; campo <= campos; ++campo)
            ctx.BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, Inicial, previsao, "
                                                  "ateoBimestre, RPNP, porcentagem) VALUES (?, ?, 0, 0, 0, 0, 0)"),
                                   {ctx.BimReferencia, campo});
        t.confirma();
    }
    Demonstrativo::carregaLinhas();
}

bool frmAnexo12::regra(const QString& nome)
{
    if (nome != u"percentuais") return Demonstrativo::regra(nome);
    saude::PercentuaisAnexo12(modelo(), linhas_);
    return true;
}

void frmAnexo12::aposEditar(GradeNaoVinculada* grade, int coluna)
{
    // A typed amount is shown in the money form (an emptied cell already reads 0,00).
    if (coluna >= PrimeiroValor && coluna <= ColunaRPNP) {
        if (const auto v = LeValor(TextoCampo(grade->valor(coluna)))) grade->setValor(coluna, QVariant::fromValue(*v));
    }
    // Typing goes on at the first value of the next line, after the last column that takes it:
    // RPNP where it is shown, the realised amount otherwise.
    const int ultima = grade->definicaoColuna(ColunaRPNP).visivel ? ColunaRPNP : ColunaRPNP - 1;
    const int r = grade->linha();
    if (coluna == ultima && r >= 1 && r < grade->itemCount()) {
        grade->setLinha(r + 1);
        grade->setColuna(PrimeiroValor);
    }
}

void frmAnexo12::abreNaPrimeiraDigitavel()
{
    // Each grid opens on the first amount of its first line that takes typing.
    for (GradeNaoVinculada* g : {GridRecSaude, Griddesp, GriddespPropia, GridDespFuncao}) {
        const MatrizLinhas& t = tabelaDaGrade(g->objectName());
        int r = 1;
        while (r < t.linhas() && t.valor(r, 0).toBool()) ++r;
        if (r <= t.linhas()) {
            g->setLinha(r);
            g->setColuna(PrimeiroValor);
        }
    }
    SSTab1->setCurrentIndex(0);
    GridRecSaude->setFocus();
}
