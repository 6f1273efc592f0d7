// The previous exercise's fleet, carried over by the carry-over window, is what the fleet window
// shows when the first bimester of this exercise is open; the window left open during the
// carry-over is reloaded rather than left showing what it held.
#include "annexes/vehicles/frmAnexo28.h"
#include "core/Janelas.h"
#include "import/InstalacaoAnteriorDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QPushButton>
#include <QTabWidget>

namespace {
using plataforma::ui::GradeNaoVinculada;

class CopiaAnoAnterior : public InstalacaoAnteriorDeTeste {
protected:
    static QStringList processos(GradeNaoVinculada* grade)
    {
        QStringList r;
        teste::DirigeGrade g(grade);
        for (int l = 1; l <= grade->itemCount(); ++l) r << g.textoExibido(l, 3);
        return r;
    }
};
}  // namespace

TEST_F(CopiaAnoAnterior, FrotaCopiadaApareceNoPrimeiroBimestre)
{
    insere(anterior, QStringLiteral("tabAnexo28Aquisicao"), {"idAquisicao", "BimReferencia", "ProcessoOrigem"},
           {1, "201106", "PA-1"});
    insere(anterior, QStringLiteral("tabAnexo28Aquisicao"), {"idAquisicao", "BimReferencia", "ProcessoOrigem"},
           {2, "201105", "PA-MAIO"});
    insere(anterior, QStringLiteral("tabAnexo28Locacao"), {"idLocacao", "BimReferencia", "ProcessoOrigem"},
           {1, "201106", "PL-1"});
    insere(anterior, QStringLiteral("tabAnexo28Cessao"), {"idCessao", "BimReferencia", "ProcessoOrigem"},
           {1, "201106", "PC-1"});
    // The acquisition's vehicle, with codes the template's code tables hold.
    insere(anterior, QStringLiteral("tabAnexo28Veiculo"),
           {"IdVeiculo", "idOrigem", "bimReferencia", "situacao", "processoOrigem", "idEspecie", "idTipo", "idMarcaModelo",
            "placa", "idCombustivel", "idCategoria"},
           {1, 1, "201106", 1, "PA-1", 1, 1, 1, "AAA0001", 1, 1});

    // The fleet window is open on the body's bimester while the carry-over runs.
    estado().BimReferencia = QStringLiteral("201201");
    RegistraJanela(QStringLiteral("frmAnexo28"), [](QWidget* pai) -> QWidget* { return new frmAnexo28(pai); });
    auto* aberta = qobject_cast<frmAnexo28*>(AbreNaoModal(QStringLiteral("frmAnexo28"), nullptr, QStringLiteral("Anexo 28")));
    ASSERT_TRUE(aberta);
    EXPECT_TRUE(processos(aberta->GridAquisicao).isEmpty());

    auto j = abreJanela();
    dialogos.sim();
    clica(j->cmdImportar);
    EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Importação executada com sucesso"))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(processos(aberta->GridAquisicao), QStringList{"PA-1"});
    aberta->close();

    // Opened afresh from the menu on 201201: every kind of process of the last bimester is there.
    frmAnexo28 nova;
    nova.show();
    EXPECT_EQ(processos(nova.GridAquisicao), QStringList{"PA-1"});
    EXPECT_EQ(processos(nova.GridLocacao), QStringList{"PL-1"});
    EXPECT_EQ(processos(nova.GridCessao), QStringList{"PC-1"});
    // The acquisition chosen, its vehicle is listed.
    nova.SSTab1->setCurrentIndex(frmAnexo28::AbaAquisicao);
    teste::DirigeGrade(nova.GridAquisicao).clicar(1, 3);
    nova.SSTab1->setCurrentIndex(frmAnexo28::AbaVeiculo);
    EXPECT_EQ(teste::DirigeGrade(nova.GridVeiculo).linhasExibidas({5, 13}), QStringList{"PA-1|AAA0001"});
    EXPECT_EQ(dialogos.caixas().size(), 2) << dialogos.textos().join(u'|').toStdString();
}
