// Lines that show a build setting (support telephones, e-mail, the court's site) never end on
// a dangling label: an empty setting reads "não informado".
#include "admin/frmBackup.h"
#include "core/InformacoesJanelas.h"
#include "core/SessaoDeTeste.h"

#include <QLabel>
#include <QRegularExpression>

namespace {
class Contatos : public SessaoDeTeste {};

// The texts of every label of the window, as shown.
QStringList rotulos(const QWidget& janela)
{
    QStringList t;
    for (const QLabel* l : janela.findChildren<QLabel*>())
        if (!l->text().isEmpty() && l->pixmap().isNull()) t << l->text().trimmed();
    return t;
}
}  // namespace

TEST_F(Contatos, LinhasDeContatoNaoFicamPelaMetade)
{
    preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
    // A label that ends on its own introduction ("…: ", "… - ", "…endereço") lost its value.
    static const QRegularExpression pendente(QStringLiteral("(:|-|endereço)$"));
    const bool semEmail = QStringLiteral(TUVO_SUPORTE_EMAIL).trimmed().isEmpty();
    const bool semTelefone = QStringLiteral(TUVO_SUPORTE_TELEFONE).trimmed().isEmpty();
    const bool semSite = QStringLiteral(TUVO_SITE_TRIBUNAL).trimmed().isEmpty();

    About sobre;
    frmFaleVesk fale;
    frmInformacoesSuporte suporte;
    frmBackup backup;
    struct Caso {
        const char* nome;
        QStringList linhas;      // the line that shows the setting
        bool vazia;              // whether that setting is empty in this build
    };
    const QList<Caso> casos = {
        {"sobre: telefone", {sobre.findChild<QLabel*>(QStringLiteral("lblTelefone"))->text()}, semTelefone},
        {"sobre: e-mail", {sobre.findChild<QLabel*>(QStringLiteral("lblEmail"))->text()}, semEmail},
        {"sobre: site", {sobre.lblSite->text()}, semSite},
        {"fale com o Vesk", {fale.findChild<QLabel*>(QStringLiteral("Label6"))->text()}, semTelefone},
        {"suporte", {suporte.findChild<QLabel*>(QStringLiteral("lblEmail"))->text()}, semEmail},
        {"backup", rotulos(backup).filter(QStringLiteral("4 - Envie para o endereço")), semEmail},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(c.linhas.size(), 1);
        EXPECT_FALSE(c.linhas[0].trimmed().isEmpty());
        if (c.vazia) EXPECT_TRUE(c.linhas[0].endsWith(QStringLiteral("não informado"))) << qPrintable(c.linhas[0]);
        EXPECT_FALSE(pendente.match(c.linhas[0].trimmed()).hasMatch()) << qPrintable(c.linhas[0]);
    }

    // The layouts message of the import menu.
    entra();
    janela->aciona(QStringLiteral("i"), 97);
    ASSERT_EQ(dialogos.textos().size(), 1);
    const QString aviso = dialogos.textos()[0];
    EXPECT_FALSE(aviso.trimmed().endsWith(u'-')) << qPrintable(aviso);
    if (semSite) EXPECT_TRUE(aviso.endsWith(QStringLiteral("Vesk - não informado")));
}
