/*
 * Plays the user for the program's dialog boxes: the queueing calls fill fila_, and each question,
 * input or chooser builds a Caixa, draws its answer from the queue through proxima and appends the
 * box with that answer to caixas_. A message is recorded without touching the queue. Nothing here
 * waits for a person, so the answers must be queued before the tested code raises its boxes.
 * Failures are reported without stopping the test, and the tested code carries on with a negative
 * or cancelled answer.
 */
#include "support/DialogosRoteirizado.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

using plataforma::Icone;
using plataforma::Resposta;

namespace {

const char* nomeTipo(DialogosRoteirizado::Tipo t)
{
    using T = DialogosRoteirizado::Tipo;
    switch (t) {
    case T::Mensagem: return "mensagem";
    case T::Pergunta: return "pergunta Sim/Não";
    case T::PerguntaComCancelar: return "pergunta Sim/Não/Cancelar";
    case T::EntradaTexto: return "entrada de texto";
    case T::AbreArquivo: return "abrir arquivo";
    case T::SalvaArquivo: return "salvar arquivo";
    case T::EscolhePasta: return "escolher pasta";
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a Tipo is added.
    return "?";
}

} // namespace

// ADD_FAILURE counts against the running test, so the double has to be destroyed while that test
// still runs. With sim() and digita("abc") left over, the message ends in: Sim, "abc".
DialogosRoteirizado::~DialogosRoteirizado()
{
    if (!fila_.isEmpty()) {
        QStringList sobras;
        for (const Roteiro& r : fila_)
            sobras << (r.tecla == Tecla::Sim       ? QStringLiteral("Sim")
                       : r.tecla == Tecla::Nao     ? QStringLiteral("Não")
                       : r.tecla == Tecla::Cancela ? QStringLiteral("Cancelar")
                                                   : QStringLiteral("\"%1\"").arg(r.valor));
        ADD_FAILURE() << "DialogosRoteirizado: respostas não usadas (nenhuma caixa as pediu): "
                      << sobras.join(QStringLiteral(", ")).toStdString();
    }
}

// Returning the object lets a test chain its answers: sim().nao() gives Sim to the first box and
// Não to the second.
DialogosRoteirizado& DialogosRoteirizado::sim() { fila_.append({Tecla::Sim, {}}); return *this; }
DialogosRoteirizado& DialogosRoteirizado::nao() { fila_.append({Tecla::Nao, {}}); return *this; }
DialogosRoteirizado& DialogosRoteirizado::cancela() { fila_.append({Tecla::Cancela, {}}); return *this; }
DialogosRoteirizado& DialogosRoteirizado::digita(const QString& texto) { fila_.append({Tecla::Texto, texto}); return *this; }
DialogosRoteirizado& DialogosRoteirizado::escolhe(const QString& caminho) { fila_.append({Tecla::Caminho, caminho}); return *this; }
// Repeated calls come out in reverse: escolheAntes(a) followed by escolheAntes(b) hands out b
// first.
DialogosRoteirizado& DialogosRoteirizado::escolheAntes(const QString& caminho) { fila_.prepend({Tecla::Caminho, caminho}); return *this; }

QStringList DialogosRoteirizado::textos() const
{
    QStringList t;
    for (const Caixa& c : caixas_) t << c.texto;
    return t;
}

QStringList DialogosRoteirizado::titulos() const
{
    QStringList t;
    for (const Caixa& c : caixas_) t << c.titulo;
    return t;
}

// The box is passed only to be described in the failure message; its resposta is still empty here,
// and the caller fills it in from what this returns.
std::optional<DialogosRoteirizado::Roteiro> DialogosRoteirizado::proxima(std::initializer_list<Tecla> aceitas,
                                                                         const Caixa& caixa)
{
    const auto falha = [&](const char* motivo) {
        ADD_FAILURE() << "DialogosRoteirizado: " << motivo << " para a caixa (" << nomeTipo(caixa.tipo)
                      << ") de título \"" << caixa.titulo.toStdString() << "\" e texto \""
                      << caixa.texto.toStdString() << "\"";
    };
    if (fila_.isEmpty()) {
        falha("nenhuma resposta na fila");
        return std::nullopt;
    }
    // The entry leaves the queue before its kind is checked. With Sim and then the text "x"
    // queued, a first text input fails and is cancelled, and a second one still gets "x".
    const Roteiro r = fila_.takeFirst();
    if (std::find(aceitas.begin(), aceitas.end(), r.tecla) == aceitas.end()) {
        falha("a próxima resposta da fila não serve");
        return std::nullopt;
    }
    return r;
}

// Shows and hides a real QDialog so that the window under it receives true deactivation and
// activation events. It runs before the answer is taken, and the waits process events, so slots of
// the tested window may run in here.
void DialogosRoteirizado::tomaAtivacao() const
{
    if (!comoJanela) return;
    // Read before the dialog is shown, because afterwards the active window would be the dialog
    // itself.
    QWidget* dono = QApplication::activeWindow();
    QDialog caixa(dono);
    caixa.show();
    caixa.activateWindow();
    if (!QTest::qWaitForWindowActive(&caixa)) ADD_FAILURE() << "DialogosRoteirizado: a caixa não ficou ativa";
    caixa.hide();
    // With no window active beforehand there is nothing to give the activation back to.
    if (!dono) return;
    dono->activateWindow();
    if (!QTest::qWaitForWindowActive(dono)) ADD_FAILURE() << "DialogosRoteirizado: a janela não voltou a ficar ativa";
}

void DialogosRoteirizado::mensagem(const QString& texto, const QString& titulo, Icone icone)
{
    tomaAtivacao();
    caixas_.append({Tipo::Mensagem, texto, titulo, icone, {QStringLiteral("OK")}, QStringLiteral("OK"), {}, {},
                    QStringLiteral("OK")});
}

bool DialogosRoteirizado::pergunta(const QString& texto, const QString& titulo, Icone icone, bool padraoSim)
{
    tomaAtivacao();
    Caixa c{Tipo::Pergunta, texto, titulo, icone, {QStringLiteral("Sim"), QStringLiteral("Não")},
            padraoSim ? QStringLiteral("Sim") : QStringLiteral("Não"), {}, {}, {}};
    const auto r = proxima({Tecla::Sim, Tecla::Nao}, c);
    // A missing or unsuitable answer counts as Não even when padraoSim is true; the default button
    // is only recorded.
    const bool sim = r && r->tecla == Tecla::Sim;
    c.resposta = sim ? QStringLiteral("Sim") : QStringLiteral("Não");
    // Appended even when the answer failed, so the record still shows that the box appeared.
    caixas_.append(c);
    return sim;
}

Resposta DialogosRoteirizado::perguntaComCancelar(const QString& texto, const QString& titulo, Icone icone,
                                                  Resposta padrao)
{
    tomaAtivacao();
    const QStringList botoes{QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Cancelar")};
    // Maps an answer to its position in botoes, so the two must keep the same order; whatever is
    // neither Sim nor Nao falls on 2, Cancelar.
    const auto indice = [](Resposta x) { return x == Resposta::Sim ? 0 : x == Resposta::Nao ? 1 : 2; };
    Caixa c{Tipo::PerguntaComCancelar, texto, titulo, icone, botoes, botoes[indice(padrao)], {}, {}, {}};
    const auto r = proxima({Tecla::Sim, Tecla::Nao, Tecla::Cancela}, c);
    // Without a usable answer the result is Cancelar, whatever padrao says.
    const Resposta resposta = !r ? Resposta::Cancelar
                              : r->tecla == Tecla::Sim ? Resposta::Sim
                              : r->tecla == Tecla::Nao ? Resposta::Nao
                                                       : Resposta::Cancelar;
    c.resposta = botoes[indice(resposta)];
    caixas_.append(c);
    return resposta;
}

std::optional<QString> DialogosRoteirizado::entradaTexto(const QString& pergunta, const QString& titulo,
                                                         const QString& padrao)
{
    tomaAtivacao();
    Caixa c{Tipo::EntradaTexto, pergunta, titulo, Icone::Nenhum, {QStringLiteral("OK"), QStringLiteral("Cancelar")},
            QStringLiteral("OK"), padrao, {}, {}};
    const auto r = proxima({Tecla::Texto, Tecla::Cancela}, c);
    // Empty means cancelled, which differs from OK on an empty field: digita("") returns an
    // optional that holds an empty text. The default text is never returned by itself, so a test
    // that accepts it must queue it.
    std::optional<QString> resposta;
    if (r && r->tecla == Tecla::Texto) resposta = r->valor;
    c.resposta = resposta.value_or(QStringLiteral("Cancelar"));
    caixas_.append(c);
    return resposta;
}

// Common path of the three choosers. The title is also stored as the box's text, so textos() and
// the failure messages have something to show for a chooser.
QString DialogosRoteirizado::escolhaDeArquivo(Tipo tipo, const QString& titulo, const QString& filtro,
                                              const QString& inicial, bool confirmaSubstituicao)
{
    tomaAtivacao();
    // confirmaSubstituicao is only recorded: no file is looked at and no further box is raised for
    // a replacement.
    Caixa c{tipo, titulo, titulo, Icone::Nenhum, {}, {}, inicial, filtro, {}, confirmaSubstituicao};
    const auto r = proxima({Tecla::Caminho, Tecla::Cancela}, c);
    const QString caminho = r && r->tecla == Tecla::Caminho ? r->valor : QString();
    // The caller sees a cancelled chooser as an empty path, so an empty path taken from the queue
    // is recorded as Cancelar too.
    c.resposta = caminho.isEmpty() ? QStringLiteral("Cancelar") : caminho;
    caixas_.append(c);
    return caminho;
}

QString DialogosRoteirizado::abreArquivo(const QString& titulo, const QString& filtro, const QString& inicial)
{
    return escolhaDeArquivo(Tipo::AbreArquivo, titulo, filtro, inicial);
}

QString DialogosRoteirizado::salvaArquivo(const QString& titulo, const QString& filtro, const QString& inicial,
                                          bool confirmaSubstituicao)
{
    return escolhaDeArquivo(Tipo::SalvaArquivo, titulo, filtro, inicial, confirmaSubstituicao);
}

QString DialogosRoteirizado::escolhePasta(const QString& titulo, const QString& inicial)
{
    return escolhaDeArquivo(Tipo::EscolhePasta, titulo, {}, inicial);
}
