/*
 * Checks the two message helpers through the boxes that dialogos records. An error box joins the
 * caller's text, source, number and description with carriage returns, and both helpers also drop
 * the Qt override cursor, however many times it was set.
 */
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "support/TesteComServicos.h"

#include <QApplication>
#include <stdexcept>

using plataforma::Icone;

namespace {
class Mensagens : public TesteComServicos {};
}  // namespace

TEST_F(Mensagens, MensagemErroMostraOrigemNumeroEDescricaoSeparadosPorUmRetorno)
{
    MensagemErro(QStringLiteral("Erro ao Gravar."), plataforma::db::ErroBanco(3022, QStringLiteral("Chave duplicada"),
                                                                               QStringLiteral("SQLite")));
    // An empty caller text leaves the first line empty.
    MensagemErro(QString(), std::runtime_error("falhou"));
    // Asserted because the boxes are indexed below.
    ASSERT_EQ(dialogos.caixas().size(), 2);
    const auto& c = dialogos.caixas()[0];
    EXPECT_EQ(c.texto, QStringLiteral("Erro ao Gravar.\rOrigem.: SQLite\rNúmero.: 3022\rDescrição.: Chave duplicada"));
    EXPECT_FALSE(c.texto.contains(u'\n'));
    EXPECT_EQ(c.titulo, QStringLiteral("Mensagem do Sistema"));
    EXPECT_EQ(c.icone, Icone::Critico);
    // Only the start and the end are compared for a standard exception; the source and number
    // between them are left open.
    EXPECT_TRUE(dialogos.textos()[1].startsWith(QStringLiteral("\rOrigem.: ")));
    EXPECT_TRUE(dialogos.textos()[1].endsWith(QStringLiteral("\rDescrição.: falhou")));
}

TEST_F(Mensagens, MensagemInformaEDevolveOPonteiroDeSeta)
{
    // A caller that set the hourglass before failing does not have to restore it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack in Qt, so a single restore would leave the second hourglass in place.
    // Setting two shows that Mensagem empties the whole stack.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Mensagem(QStringLiteral("Operação concluída."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MensagemErro(QStringLiteral("x"), std::runtime_error("y"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Operação concluída."));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Mensagem do Sistema"));
    EXPECT_EQ(dialogos.caixas()[0].icone, Icone::Informacao);
}
