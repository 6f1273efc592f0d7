/*
 * Turns typed text into money and dates, turns field values back into text, and filters
 * keystrokes. Money goes through LeValor, leniently in ConverteValor and strictly in FormataValor,
 * and both report a refusal through RecusaValor. Dates go through LeDataDigitada, used by
 * FormataData and by DataDaCelula, which first passes other cells through TextoCampo. The simple
 * key filters change the key code in place, while FiltraTeclaValor returns it and may edit the box
 * first.
 */
#include "Conversoes.h"

#include "LeituraValor.h"
#include "Mensagens.h"
#include "platform/servicos/Servicos.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QRegularExpression>
#include <stdexcept>

namespace {
QString hojeTexto() { return plataforma::servicos().relogio().hoje().toString(QStringLiteral("dd/MM/yyyy")); }

// The box these two routines show for money that does not read: the error box with the
// routine's own words, the failure's source and number, and how to type an amount as its
// description. It counts as a refusal, so the control that was just left takes the user back.
void RecusaValor(const char* texto, const QString& valor)
{
    ContaRecusaDeValor();
    MensagemErro(QString::fromUtf8(texto), Falha{QStringLiteral("Tuvo"), ErroValorIlegivel, TextoValorIlegivel(valor)});
}

void informa(bool* valido, bool sim)
{
    if (valido) *valido = sim;
}

}  // namespace

std::optional<QDate> LeDataDigitada(const QString& texto)
{
    // Each separator is matched on its own, so "5/3-24" reads too. Only the shape is checked here;
    // QDate refuses days such as 31/02 further down.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\d{1,2})[/\-.](\d{1,2})(?:[/\-.](\d{1,4}))?(?:\s+\d{1,2}:\d{2}(?::\d{2})?)?\s*$)"));
    const auto m = re.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    const int dia = m.captured(1).toInt(), mes = m.captured(2).toInt();
    int ano;
    if (m.captured(3).isEmpty()) {
        ano = plataforma::servicos().relogio().hoje().year();
    } else {
        ano = m.captured(3).toInt();
        // One- and two-digit years pivot at 30: 29 becomes 2029 and 30 becomes 1930. A longer year
        // is taken as typed.
        if (m.captured(3).size() <= 2) ano += ano < 30 ? 2000 : 1900;
    }
    const QDate d(ano, mes, dia);
    if (!d.isValid()) return std::nullopt;
    return d;
}

std::optional<QDate> DataDaCelula(const QVariant& celula)
{
    if (celula.typeId() == QMetaType::QDate) {
        const QDate d = celula.toDate();
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    // A date-time cell comes back from TextoCampo with its time after the date, and LeDataDigitada
    // drops it.
    const QString t = TextoCampo(celula).trimmed();
    if (t.isEmpty()) return std::nullopt;
    return LeDataDigitada(t);
}

bool EhNumerico(const QString& texto)
{
    // Points may stand anywhere between the first digit and the comma, and the decimals may be
    // missing, so "1.2.3" and "12," both pass: this tests a number's shape, not valid money.
    static const QRegularExpression re(QStringLiteral(R"(^\s*[+-]?\s*(\d[\d.]*(,\d*)?|,\d+)\s*$)"));
    return re.match(texto).hasMatch();
}

bool PontoForaDoLugar(const QString& texto)
{
    if (!texto.contains(u'.') || !EhNumerico(texto) || LeValor(texto, LeituraValor::Estrita)) return false;
    // Not money for another reason (three decimals) when every point is a thousands point.
    QString t = texto.trimmed();
    if (t.startsWith(u'-') || t.startsWith(u'+')) t = t.mid(1).trimmed();
    const qsizetype virgula = t.indexOf(u',');
    if (virgula >= 0 && t.indexOf(u'.', virgula) >= 0) return true;
    // Tests the whole part only: "1.234" from "1.234,567" is grouped and gives false, while
    // "9000.5" and the "1.2" of "1.2,5" are not and give true.
    static const QRegularExpression agrupada(QStringLiteral(R"(^\d{1,3}(\.\d{3})*$)"));
    return !agrupada.match(virgula >= 0 ? t.left(virgula) : t).hasMatch();
}

Moeda ConverteValor(const QString& texto, bool* valido)
{
    if (const auto valor = LeValor(texto, LeituraValor::Exibicao)) {
        informa(valido, true);
        return *valor;
    }
    RecusaValor("Erro ao formatar valor.", texto);
    informa(valido, false);
    return Moeda();
}

QString FormataValor(const QString& texto, bool* valido)
{
    informa(valido, true);
    if (texto.trimmed().isEmpty()) return QString();
    if (const auto valor = LeValor(texto)) return valor->formatado(2);
    RecusaValor("Valor Inválido.", texto);
    informa(valido, false);
    return texto;
}

// A refused date is replaced by today's after the message, so the returned text alone does not
// tell the caller that the typed date was rejected.
QString FormataData(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return QString();
    try {
        const auto d = LeDataDigitada(texto);
        if (!d) {
            Mensagem(QStringLiteral("Data Inválida."));
            return hojeTexto();
        }
        if (*d < QDate(1900, 1, 1)) {
            Mensagem(QStringLiteral("A Data não pode ser Antes de 1900."));
            return hojeTexto();
        }
        return d->toString(QStringLiteral("dd/MM/yyyy"));
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Data Inválida."), e);
        return hojeTexto();
    }
}

// "05" gives "05/" and "05/03" gives "05/03/". Any other length gives an empty text, not the text
// unchanged.
QString IncluiBarraData(const QString& textoAtual)
{
    return (textoAtual.size() == 2 || textoAtual.size() == 5) ? textoAtual + u'/' : QString();
}

QString MesAno(const QString& anoBim) { return anoBim.mid(4, 2) + anoBim.left(4); }
QString InverteAnoMes(const QString& bimAno) { return bimAno.mid(2, 4) + bimAno.left(2); }

QString SoNumeros(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

QString TrocaApostrofo(const QString& texto)
{
    QString r = texto;
    r.replace(u'\'', QChar(0x00B4));
    return r;
}

QString SeVazio(const QString& valor, const QString& padrao) { return valor.isEmpty() ? padrao : valor; }

QString TextoCampo(const QVariant& campo)
{
    if (!campo.isValid() || campo.isNull()) return QString();
    if (campo.metaType() == QMetaType::fromType<Moeda>()) {
        // Written as the platform wrote a currency value by default: no thousands points,
        // decimal comma, no trailing zeros.
        QString t = campo.value<Moeda>().formatadoFixo(4);
        while (t.endsWith(u'0')) t.chop(1);
        // The zero loop stops at the comma, so 1200 goes from "1200,0000" to "1200," and loses the
        // comma here; 1234,50 ends as "1234,5".
        if (t.endsWith(u',')) t.chop(1);
        return t;
    }
    switch (campo.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(campo.toDouble(), 'g', 15).replace(u'.', u',');
    case QMetaType::QDate:
        return campo.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = campo.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Bool:
        return campo.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    default:
        return campo.toString();
    }
}

void TeclaValor(int& tecla)
{
    if (tecla == 46) {
        tecla = 44;
        return;
    }
    if (!(tecla == 8 || tecla == 13 || tecla == 44 || tecla == 45 || (tecla >= 48 && tecla <= 57) || tecla == 127))
        tecla = 0;
}

void TeclaNumero(int& tecla)
{
    if (!(tecla == 8 || tecla == 13 || tecla == 45 || (tecla >= 48 && tecla <= 57) || tecla == 127)) tecla = 0;
}

void TeclaData(int& tecla)
{
    // Codes 45 to 57 are "-", ".", "/" and the digits, which covers the separators LeDataDigitada
    // accepts.
    if (!(tecla == 8 || tecla == 13 || (tecla >= 45 && tecla <= 57) || tecla == 127)) tecla = 0;
}

void BloqueiaApostrofo(int& tecla)
{
    if (tecla == 39) tecla = 0;
}

// Expects the decimal key as a comma (44): a point, a minus sign or Enter reaches the last return
// and is cancelled. Edits made here leave room for the accepted key, which is not inserted by this
// function.
int FiltraTeclaValor(int tecla, QLineEdit* caixa, int casas)
{
    const QString t = caixa->text();
    const int inicioSel = caixa->hasSelectedText() ? caixa->selectionStart() : caixa->cursorPosition();
    const int tamSel = caixa->hasSelectedText() ? int(caixa->selectedText().size()) : 0;
    const int p = int(t.indexOf(u',')) + 1;  // 1-based, 0 when none
    if (tecla == 8) return tecla;
    if (tecla == 44) {
        if (t.isEmpty() || t == u"0" || t == u"0," || t == u"," || tamSel == t.size()) {
            caixa->setText(QStringLiteral("0"));
            caixa->setCursorPosition(1);
            return tecla;
        }
        if (p == 0) {
            // With the caret at the start of "25", the added zero and the accepted comma give
            // "0,25".
            if (t.size() < 3 && inicioSel == 0) {
                caixa->insert(QStringLiteral("0"));  // replaces the selection, caret after it
                return tecla;
            }
            // Whatever stands to the right becomes the decimals: with two places, "1234" takes a
            // comma after "12" but not after "1", which would leave three.
            return (t.size() - inicioSel - tamSel <= casas) ? tecla : 0;
        }
        // A second comma is accepted only when the selection it replaces contains the first one.
        const QString selecionado = t.mid(inicioSel, tamSel);
        if (selecionado.contains(u',')) {
            if (inicioSel == 0) {
                caixa->insert(QStringLiteral("0"));
                caixa->setCursorPosition(1);
            }
            return tecla;
        }
        return 0;
    }
    if (tecla >= 48 && tecla <= 57) {
        if (p == 0) return tecla;
        if (t.size() - p < casas) return tecla;
        // The decimals are full here, as in "12,50" with two places. A digit may still replace a
        // selection or go before the comma: p is 3, so a caret at 2, just before the comma, passes
        // and one at 3, just after it, does not.
        if (tamSel > 0 || inicioSel < p) return tecla;
        return 0;
    }
    return 0;
}

// A combo box that is not editable has no line edit and is left alone, like any other kind of
// widget.
void SelecionaTexto(QWidget* controle)
{
    if (auto* l = qobject_cast<QLineEdit*>(controle)) {
        l->setSelection(0, int(l->text().size()));
    } else if (auto* c = qobject_cast<QComboBox*>(controle); c && c->lineEdit()) {
        c->lineEdit()->setSelection(0, int(c->lineEdit()->text().size()));
    }
}
