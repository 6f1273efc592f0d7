/*
 * Turns typed text and cell values into Moeda, or refuses them. LeValor trims the text, settles
 * blanks by ValorVazio and passes the rest to the strict or the display reader; both rebuild it as
 * "whole,fraction" for Moeda::deTexto and apply the sign last. LeValorCelula converts numbers
 * directly and sends text back through LeValor. LeValorOuAvisa and LeValorOuFalha always read
 * strictly and answer a refusal with the counted box or with an exception, worded alike by
 * TextoValorIlegivel.
 */
#include "LeituraValor.h"

#include "platform/servicos/Servicos.h"

#include <QApplication>
#include <stdexcept>

namespace {

bool digito(QChar c) { return c >= u'0' && c <= u'9'; }

// The whole part: digits alone, or groups of three after a first group of one to three.
bool parteInteiraValida(QStringView t)
{
    // An empty whole part passes here, which lets ",5" read; leEstrita has already refused the
    // case where both parts are empty.
    if (!t.contains(u'.')) {
        for (QChar c : t)
            if (!digito(c)) return false;
        return true;
    }
    qsizetype grupo = 0;
    bool primeiro = true;
    for (QChar c : t) {
        if (c == u'.') {
            // Checks the group that this point closes: "1234.567" fails at its point with four
            // digits counted.
            if (primeiro ? (grupo < 1 || grupo > 3) : grupo != 3) return false;
            primeiro = false;
            grupo = 0;
        } else if (digito(c)) {
            ++grupo;
        } else {
            return false;
        }
    }
    // No point closes the last group, so it is checked here: "1.5" ends with a count of 1 and is
    // refused.
    return grupo == 3;
}

std::optional<Moeda> leEstrita(QStringView t)
{
    bool negativo = false;
    if (t.startsWith(u'-')) {
        negativo = true;
        // Blanks after the sign go too, so "- 5" reads as -5.
        t = t.mid(1).trimmed();
    }
    const qsizetype virgula = t.indexOf(u',');
    const QStringView inteira = virgula >= 0 ? t.left(virgula) : t;
    // Cut at the first comma only: "12,3,4" leaves "3,4", three characters, and fails the size
    // check below.
    const QStringView fracao = virgula >= 0 ? t.mid(virgula + 1) : QStringView();
    // A lone "-" or "," stops here, whatever ValorVazio says.
    if (inteira.isEmpty() && fracao.isEmpty()) return std::nullopt;
    if (!parteInteiraValida(inteira) || fracao.size() > 2) return std::nullopt;
    for (QChar c : fracao)
        if (!digito(c)) return std::nullopt;
    const auto valor = Moeda::deTexto(inteira.toString() + u',' + fracao.toString());
    if (!valor) return std::nullopt;  // more digits than money holds
    return negativo ? -*valor : *valor;
}

std::optional<Moeda> leExibicao(QStringView t)
{
    const bool negativo = t.contains(u'-');
    QString inteira, fracao;
    bool virgula = false;
    for (QChar c : t) {
        if (digito(c)) {
            (virgula ? fracao : inteira) += c;
        } else if (c == u',') {
            // Other characters are skipped, but a second comma leaves no single decimal place to
            // choose.
            if (virgula) return std::nullopt;
            virgula = true;
        }
    }
    if (inteira.isEmpty() && fracao.isEmpty()) return std::nullopt;
    const auto valor = Moeda::deTexto(QString(inteira + u',' + fracao));
    if (!valor) return std::nullopt;
    return negativo ? -*valor : *valor;
}

}  // namespace

std::optional<Moeda> LeValor(const QString& texto, LeituraValor leitura, ValorVazio vazio)
{
    const QStringView t = QStringView(texto).trimmed();
    if (t.isEmpty()) return vazio == ValorVazio::Zero ? std::optional<Moeda>(Moeda()) : std::nullopt;
    return leitura == LeituraValor::Estrita ? leEstrita(t) : leExibicao(t);
}

std::optional<Moeda> LeValorCelula(const QVariant& celula, LeituraValor leitura, ValorVazio vazio)
{
    // Null takes the path of an empty text, so `vazio` decides between 0 and a refusal.
    if (!celula.isValid() || celula.isNull()) return LeValor(QString(), leitura, vazio);
    if (celula.metaType() == QMetaType::fromType<Moeda>()) return celula.value<Moeda>();
    try {
        switch (celula.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::LongLong:
        // Scaled up from cents: 5 becomes 5 cents, then times 100 is 5 units.
        case QMetaType::ULongLong: return Moeda::deCentavos(celula.toLongLong()) * 100;
        case QMetaType::Double:
        case QMetaType::Float: return Moeda::deDouble(celula.toDouble());
        case QMetaType::QString: return LeValor(celula.toString(), leitura, vazio);
        default: return std::nullopt;
        }
    } catch (const std::overflow_error&) {
        // An amount too large is refused like unreadable text, so callers have one failure to
        // handle.
        return std::nullopt;
    }
}

QString TextoValorIlegivel(const QString& texto)
{
    const QString conselho =
        QStringLiteral("Digite o valor sem pontos de milhar e com no máximo dois dígitos após a vírgula: 600000,00.");
    if (texto.trimmed().isEmpty()) return QStringLiteral("Valor inválido. ") + conselho;
    return QStringLiteral("Valor inválido: \"%1\". ").arg(texto.trimmed()) + conselho;
}

namespace {
// Only ever goes up, so a caller compares the count before and after an action.
int recusasMostradas = 0;
}

int RecusasDeValorMostradas() { return recusasMostradas; }

void ContaRecusaDeValor() { ++recusasMostradas; }

void MensagemValorIlegivel(const QString& texto)
{
    ContaRecusaDeValor();
    // A failure can leave the hourglass on; a box is always shown with the arrow.
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    plataforma::servicos().dialogos().mensagem(TextoValorIlegivel(texto), QStringLiteral("Mensagem do Sistema"),
                                               plataforma::Icone::Exclamacao);
}

ValorIlegivel::ValorIlegivel(const QString& texto)
    : ErroBanco(ErroValorIlegivel, TextoValorIlegivel(texto), QStringLiteral("Tuvo")), texto_(texto)
{
}

std::optional<Moeda> LeValorOuAvisa(const QString& texto, ValorVazio vazio)
{
    const auto valor = LeValor(texto, LeituraValor::Estrita, vazio);
    if (!valor) MensagemValorIlegivel(texto);
    return valor;
}

Moeda LeValorOuFalha(const QVariant& celula, ValorVazio vazio)
{
    // Tests that a value was read, not its amount: 0 is returned, not thrown.
    if (const auto m = LeValorCelula(celula, LeituraValor::Estrita, vazio)) return *m;
    // The text the user sees in the cell or box.
    QString texto;
    if (celula.metaType() == QMetaType::fromType<Moeda>()) texto = celula.value<Moeda>().formatado(2);
    else if (celula.isValid() && !celula.isNull()) texto = celula.toString();
    throw ValorIlegivel(texto);
}
