#include "frmAnexo06.h"

#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "core/PerfilOrgao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLineEdit>

namespace {
constexpr int LinhaMeta06 = 43, ColunaAteOBimestre06 = 2, ColunaRPNP06 = 6;
}  // namespace

frmAnexo06::frmAnexo06(QWidget* pai)
    : Demonstrativo(pai, QStringLiteral("anexo06")), LinhasReceita(tabelaDaGrade(QStringLiteral("Grid"))),
      LinhasDespesa(tabelaDaGrade(QStringLiteral("Griddesp")))
{
    Grid = findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("Grid"));
    Griddesp = findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("Griddesp"));
    txta = caixa(41, 0);
    txtb = caixa(41, 1);
    txtc = caixa(41, 2);
    txtd = caixa(41, 4);
    txt42 = caixa(42, ColunaAteOBimestre06);
    txt43 = caixa(LinhaMeta06, ColunaAteOBimestre06);
    // The RPNP column is shown and typed only in the bimester whose statement asked for it.
    if (contexto().BimReferencia != u"200906") Griddesp->setVisivelColuna(ColunaRPNP06, false);
    // Open to typing only once the load found the bimester is one that fixes the target.
    txt43->setEnabled(false);
    abre();
}

void frmAnexo06::aposCarregar()
{
    mostraMeta();
    txt43->setEnabled(metaAberta());
}

void frmAnexo06::aposEditar(plataforma::ui::GradeNaoVinculada*, int)
{
    // The totals follow the lines as they stand (the row being edited reaches them when it is
    // committed).
    try {
        CalculaTotais();
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar verifcar dados da célula."), e);
    }
}

void frmAnexo06::mostraMeta()
{
    // The target of the exercise is the one typed in its first bimester, or in its third (the
    // bimesters in which the box is open); in the first, its own.
    try {
        const QString sql = QStringLiteral("SELECT ateBimAnoAtual FROM tabAnexo06Movimento WHERE BimReferencia = ? AND Campo = ?");
        const QString& bim = contexto().BimReferencia;
        const QStringList origens =
            bim == u"201101" ? QStringList{bim} : QStringList{QStringLiteral("201101"), QStringLiteral("201103")};
        for (const QString& origem : origens) {
            auto rs = contexto().BancoOrgao.consulta(sql, {origem, LinhaMeta06});
            if (rs.eof()) continue;
            escreve(LinhaMeta06, ColunaAteOBimestre06, rs.campo(0).paraMoeda());
            break;
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados"), e);
    }
}

bool frmAnexo06::metaAberta()
{
    const PerfilOrgao& perfil = contexto().Perfil;
    perfil.exigeLeitura();
    if (!perfil.cadastrado())
        throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::SemRegistroAtual, QStringLiteral("Nenhum registro atual."),
                                        QStringLiteral("Tuvo"));
    const QString digitos = contexto().BimReferencia.mid(4, 2);
    return (digitos == u"01" && perfil.tipoMenu().value_or(QString()) != u"C") || digitos == u"03";
}
