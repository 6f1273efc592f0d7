#pragma once
// The boxes and dialogs through which the program talks to the user. The system's
// multi-line texts separate their lines with a single carriage return "\r"; implementations
// receive them that way (the Qt one shows them as line breaks, the test double records them
// as given).
#include <QString>
#include <optional>

namespace plataforma {

enum class Icone { Nenhum, Informacao, Exclamacao, Critico, Pergunta };
enum class Resposta { Sim, Nao, Cancelar };

class Dialogos {
public:
    virtual ~Dialogos() = default;

    // A box with the text, the icon and an "OK" button; returns when the user closes it.
    virtual void mensagem(const QString& texto, const QString& titulo, Icone icone) = 0;
    void informacao(const QString& texto, const QString& titulo) { mensagem(texto, titulo, Icone::Informacao); }
    void erro(const QString& texto, const QString& titulo) { mensagem(texto, titulo, Icone::Critico); }

    // "Sim"/"Não" box; true for "Sim". `padraoSim` chooses the default button.
    virtual bool pergunta(const QString& texto, const QString& titulo, Icone icone = Icone::Pergunta,
                          bool padraoSim = true) = 0;
    // "Sim"/"Não"/"Cancelar" box; closing it counts as "Cancelar".
    virtual Resposta perguntaComCancelar(const QString& texto, const QString& titulo,
                                         Icone icone = Icone::Pergunta, Resposta padrao = Resposta::Sim) = 0;

    // Text input with "OK"/"Cancelar"; nullopt when cancelled.
    virtual std::optional<QString> entradaTexto(const QString& pergunta, const QString& titulo,
                                                const QString& padrao = {}) = 0;

    // File and folder choosers: the chosen path, or an empty text when cancelled. `filtro` is
    // in Qt's form ("Arquivos LRF (*.lrf);;Todos os arquivos (*.*)"); `inicial` is a folder
    // or a file path to start from. A save chooser that only picks where a file will go (the
    // copy asks later) does not ask about replacing an existing file: `confirmaSubstituicao`.
    virtual QString abreArquivo(const QString& titulo, const QString& filtro, const QString& inicial = {}) = 0;
    virtual QString salvaArquivo(const QString& titulo, const QString& filtro, const QString& inicial = {},
                                 bool confirmaSubstituicao = true) = 0;
    virtual QString escolhePasta(const QString& titulo, const QString& inicial = {}) = 0;
};

} // namespace plataforma
