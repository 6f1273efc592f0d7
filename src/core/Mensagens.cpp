/*
 * Reduces an exception to an origin, a number and a description and shows it, or a caller's plain
 * text, through the platform's dialog service. The exception overload of MensagemErro converts
 * with Falha::de and hands over to the other overload, which picks between the refusal box and the
 * full technical one.
 */
#include "Mensagens.h"

#include "LeituraValor.h"
#include "Titulos.h"
#include "platform/base/ArquivosDuraveis.h"
#include "platform/base/Compressao.h"
#include "platform/db/ErroBanco.h"
#include "platform/servicos/Servicos.h"

#include <QApplication>

namespace {
const QString TituloSistema = QStringLiteral("Mensagem do Sistema");

// A failure can leave the hourglass on; a box is always shown with the arrow.
void restauraPonteiro()
{
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
}  // namespace

Falha Falha::de(const std::exception& e)
{
    // The casts look at the dynamic type, so the exception must arrive by reference: a copy sliced
    // to std::exception would match none of them and lose its number.
    if (const auto* v = dynamic_cast<const ValorIlegivel*>(&e))
        return Falha{v->origem(), v->numero(), v->descricao(), true};
    if (const auto* b = dynamic_cast<const plataforma::db::ErroBanco*>(&e))
        return Falha{b->origem(), b->numero(), b->descricao()};
    if (const auto* a = dynamic_cast<const plataforma::ErroArquivo*>(&e))
        return Falha{QStringLiteral("Tuvo"), a->codigo(), a->descricao()};
    if (const auto* c = dynamic_cast<const plataforma::ErroCompressao*>(&e))
        return Falha{QStringLiteral("Tuvo"), c->numero(), c->descricao()};
    // A type matched by none of the casts still gives a report, with number 0 and what() read as
    // UTF-8.
    return Falha{QStringLiteral("Tuvo"), 0, QString::fromUtf8(e.what())};
}

void MensagemErro(const QString& texto, const Falha& falha)
{
    // Qt stacks override cursors, so the helper pops until none remains: after two nested
    // hourglasses a single restore would still leave one showing.
    restauraPonteiro();
    if (falha.valorIlegivel) {
        ContaRecusaDeValor();
        plataforma::servicos().dialogos().mensagem(falha.descricao, TituloSistema, plataforma::Icone::Exclamacao);
        return;
    }
    const QString corpo = texto + u'\r' + QStringLiteral("Origem.: ") + falha.origem + u'\r' +
                          QStringLiteral("Número.: ") + QString::number(falha.numero) + u'\r' +
                          QStringLiteral("Descrição.: ") + falha.descricao;
    plataforma::servicos().dialogos().mensagem(corpo, TituloSistema, plataforma::Icone::Critico);
}

void MensagemErro(const QString& texto, const std::exception& e) { MensagemErro(texto, Falha::de(e)); }

void Mensagem(const QString& texto)
{
    restauraPonteiro();
    plataforma::servicos().dialogos().mensagem(texto, TituloSistema, plataforma::Icone::Informacao);
}

void Aviso(const QString& texto)
{
    restauraPonteiro();
    plataforma::servicos().dialogos().mensagem(texto, TituloPrograma(), plataforma::Icone::Nenhum);
}
