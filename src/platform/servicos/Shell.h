#pragma once
// The desktop shell: documents and addresses, other programs, folders and files.
#include <QString>
#include <QStringList>

namespace plataforma {

struct ResultadoExecucao {
    bool iniciado = false;
    QString erro; // why it could not start; empty when started
};

class Shell {
public:
    virtual ~Shell() = default;

    // Opens a local document (a path) or an address ("http://...", "https://...") with the
    // desktop's default application. True when the desktop accepted it.
    virtual bool abreDocumento(const QString& caminhoOuEndereco) = 0;
    // Starts a program detached from this one (it outlives us and we never wait for it).
    virtual ResultadoExecucao executaPrograma(const QString& programa, const QStringList& argumentos = {}) = 0;
    // Creates the folder and any missing parents; true also when it already exists.
    virtual bool criaPasta(const QString& caminho) = 0;
    // Removes the folder with everything in it; true also when it did not exist.
    virtual bool removePasta(const QString& caminho) = 0;
    // Deletes one file; false when it did not exist or could not be removed.
    virtual bool apagaArquivo(const QString& caminho) = 0;
};

} // namespace plataforma
