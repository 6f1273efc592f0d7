#pragma once
// Dialogos on Qt's message boxes, input dialog and file dialogs, with Portuguese captions.
#include "platform/servicos/Dialogos.h"

namespace plataforma {

class DialogosQt : public Dialogos {
public:
    // The system separates lines with "\r"; Qt breaks lines on "\n".
    static QString paraExibicao(const QString& texto);

    void mensagem(const QString& texto, const QString& titulo, Icone icone) override;
    bool pergunta(const QString& texto, const QString& titulo, Icone icone, bool padraoSim) override;
    Resposta perguntaComCancelar(const QString& texto, const QString& titulo, Icone icone,
                                 Resposta padrao) override;
    std::optional<QString> entradaTexto(const QString& pergunta, const QString& titulo,
                                        const QString& padrao) override;
    QString abreArquivo(const QString& titulo, const QString& filtro, const QString& inicial) override;
    QString salvaArquivo(const QString& titulo, const QString& filtro, const QString& inicial,
                         bool confirmaSubstituicao = true) override;
    QString escolhePasta(const QString& titulo, const QString& inicial) override;
};

} // namespace plataforma
