/*
 * Declares the desktop-backed Shell, which holds no state between calls, so its methods can be
 * used in any order.
 */
#pragma once
// Shell on QDesktopServices, QProcess and QDir.
#include "platform/servicos/Shell.h"

namespace plataforma {

class ShellQt : public Shell {
public:
    bool abreDocumento(const QString& caminhoOuEndereco) override;
    // On failure, erro carries the QProcess error text.
    ResultadoExecucao executaPrograma(const QString& programa, const QStringList& argumentos) override;
    bool criaPasta(const QString& caminho) override;
    bool removePasta(const QString& caminho) override;
    bool apagaArquivo(const QString& caminho) override;
};

} // namespace plataforma
