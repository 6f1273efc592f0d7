#pragma once
// Boxes through which every window and module reports to the user.
#include <QString>
#include <exception>

// The failure being handled: where it came from, its number and its description.
struct Falha {
    QString origem;
    long long numero = 0;
    QString descricao;
    // Money that did not read (ValorIlegivel): the boxes answer it with the one plain refusal,
    // whose text is the description.
    bool valorIlegivel = false;

    // A database failure keeps the engine's data; any other exception is reported as ours.
    static Falha de(const std::exception& e);
};

// Error box: the caller's text, then "Origem.: ", "Número.: " and "Descrição.: " lines
// separated by a single carriage return; critical icon, title "Mensagem do Sistema". Money that
// did not read is answered instead by the refusal box of MensagemValorIlegivel, whatever the
// caller's text: a typing mistake is not a technical failure.
void MensagemErro(const QString& texto, const Falha& falha);
void MensagemErro(const QString& texto, const std::exception& e);
// Information box titled "Mensagem do Sistema".
void Mensagem(const QString& texto);
// The plain box of short refusals and warnings: OK only, no icon, the program's title.
void Aviso(const QString& texto);
