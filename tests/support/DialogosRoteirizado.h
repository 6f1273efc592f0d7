#pragma once
// Test double of Dialogos. The test queues the answers the user would give, in order; every
// box shown is recorded (text, title, icon, buttons). A box that needs an answer (a question,
// a text input, a file or folder chooser) and finds none of its kind at the head of the queue
// fails the test with the box's text and gets a harmless answer ("Não", "Cancelar", nothing
// typed, nothing chosen). Answers still queued when the double is destroyed fail the test too:
// a box the test expected never appeared. Information and error boxes need no answer.
#include "platform/servicos/Dialogos.h"
#include "support/ImpressaoQt.h"

#include <QList>
#include <QStringList>

class DialogosRoteirizado : public plataforma::Dialogos {
public:
    enum class Tipo { Mensagem, Pergunta, PerguntaComCancelar, EntradaTexto, AbreArquivo, SalvaArquivo, EscolhePasta };

    struct Caixa {
        Tipo tipo = Tipo::Mensagem;
        QString texto;       // as given, "\r" kept; for the file and folder choosers, their title
        QString titulo;
        plataforma::Icone icone = plataforma::Icone::Nenhum;
        QStringList botoes;  // captions in order: {"OK"}, {"Sim", "Não"}, {"Sim", "Não", "Cancelar"}…
        QString botaoPadrao; // caption of the default button of a question
        QString inicial;     // default text of an input; starting path of a chooser
        QString filtro;      // filter of a file chooser
        QString resposta;    // what the box gave back: "OK", "Sim", "Não", "Cancelar", a text or a path
        bool confirmaSubstituicao = false;  // a save chooser that asks before replacing a file
    };

    ~DialogosRoteirizado() override;

    // Queueing the user's answers.
    DialogosRoteirizado& sim();
    DialogosRoteirizado& nao();
    DialogosRoteirizado& cancela();                    // any box that can be cancelled
    DialogosRoteirizado& digita(const QString& texto); // a text input answered with OK
    DialogosRoteirizado& escolhe(const QString& caminho); // a file or folder chooser
    // A file or folder chooser that comes before every answer already queued (a helper that opens
    // the file for a test whose answers, queued first, belong to what the file then asks).
    DialogosRoteirizado& escolheAntes(const QString& caminho);

    // As on screen: each box, while it is answered, takes the activation from the window under
    // it and gives it back when it closes, as a real box does (windows that react to being
    // activated again can then be tested).
    bool comoJanela = false;

    const QList<Caixa>& caixas() const { return caixas_; }
    QStringList textos() const;  // the text of every box, in order
    QStringList titulos() const;
    int respostasPendentes() const { return int(fila_.size()); }
    void limpa() { caixas_.clear(); }

    void mensagem(const QString& texto, const QString& titulo, plataforma::Icone icone) override;
    bool pergunta(const QString& texto, const QString& titulo, plataforma::Icone icone, bool padraoSim) override;
    plataforma::Resposta perguntaComCancelar(const QString& texto, const QString& titulo, plataforma::Icone icone,
                                             plataforma::Resposta padrao) override;
    std::optional<QString> entradaTexto(const QString& pergunta, const QString& titulo, const QString& padrao) override;
    QString abreArquivo(const QString& titulo, const QString& filtro, const QString& inicial) override;
    QString salvaArquivo(const QString& titulo, const QString& filtro, const QString& inicial,
                         bool confirmaSubstituicao = true) override;
    QString escolhePasta(const QString& titulo, const QString& inicial) override;

private:
    enum class Tecla { Sim, Nao, Cancela, Texto, Caminho };
    struct Roteiro {
        Tecla tecla;
        QString valor;
    };
    // Takes the head of the queue when it is one of `aceitas`; otherwise fails the test and
    // gives nothing (a wrongly kinded head is consumed, so one mistake fails once).
    std::optional<Roteiro> proxima(std::initializer_list<Tecla> aceitas, const Caixa& caixa);
    QString escolhaDeArquivo(Tipo tipo, const QString& titulo, const QString& filtro, const QString& inicial,
                             bool confirmaSubstituicao = false);
    void tomaAtivacao() const;

    QList<Roteiro> fila_;
    QList<Caixa> caixas_;
};
