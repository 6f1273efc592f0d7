#pragma once
// Replacing files so that a crash or a power cut leaves the old file or the new one, never
// neither and never a mix: the new content is complete on disk before it takes the old one's
// name in one rename, and the folder is flushed after the rename so the new name survives a
// power cut too.
#include <QFile>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace plataforma {

// A file operation that failed. descricao() is the Portuguese text for the user; codigo() the
// system's error number (errno), 0 when there is none.
class ErroArquivo : public std::runtime_error {
public:
    ErroArquivo(int codigo, const QString& descricao);
    int codigo() const { return codigo_; }
    const QString& descricao() const { return descricao_; }
    // The disk (or the user's quota) is full.
    bool semEspaco() const;
    // The folder or the file may not be written (permissions, a read-only medium).
    bool semPermissao() const;

private:
    int codigo_;
    QString descricao_;
};

// Flushes a file's content to the disk.
void sincronizaArquivo(const QString& caminho);
// Flushes a folder, so names created, renamed or removed in it survive a power cut. Nothing
// to do on systems where a folder cannot be flushed on its own.
void sincronizaPasta(const QString& pasta);

// Puts `origem` in the place of `destino` in one step: `origem` is flushed, renamed over
// `destino` (replacing it when there is one) and the folder is flushed. Both must be in the
// same folder or at least on the same disk. Throws ErroArquivo; `destino` is then untouched.
void substituiArquivo(const QString& origem, const QString& destino);

// Copies `origem` to `destino` through a temporary file beside `destino`, flushed and then
// renamed into place: `destino` is the old file or the complete copy, never part of one.
// Throws ErroArquivo and leaves no temporary file behind.
void copiaArquivoDuravel(const QString& origem, const QString& destino);

// A new file written under a temporary name beside its destination ("." + name + "." + twelve
// hexadecimal digits + ".tmp") and put in the destination's place whole by confirma(): the
// destination is the old file or the complete new one, never part of one, and no file that looks
// finished ever appears under another name. Destroyed without confirma() (a failure, an
// exception), it removes its temporary file.
class ArquivoNovo {
public:
    // Throws ErroArquivo when the temporary file cannot be created.
    explicit ArquivoNovo(const QString& destino);
    ~ArquivoNovo();
    ArquivoNovo(const ArquivoNovo&) = delete;
    ArquivoNovo& operator=(const ArquivoNovo&) = delete;

    // Where to write the content.
    QFile& arquivo() { return arquivo_; }
    const QString& destino() const { return destino_; }
    // Flushes the content to the disk and renames it over the destination. Throws ErroArquivo
    // (the destination then untouched, the temporary file removed).
    void confirma();

private:
    QString destino_;
    QString temporario_;
    QFile arquivo_;
    bool confirmado_ = false;
};

// Removes from `pasta` (not below it) the temporary files of ArquivoNovo, copiaArquivoDuravel
// and testaGravacaoNaPasta that a process killed mid-way left there, with the database journals
// SQLite may have made beside them; with `nome`, only those of that destination. Files that are
// not the program's temporaries are never touched. Gives the names removed; one that cannot be
// removed is left for the next time.
QStringList LimpaTemporarios(const QString& pasta, const QString& nome = {});

// Removes a file when it is there and flushes its folder. Throws ErroArquivo when it stays
// (a folder of that name is never removed).
void removeArquivo(const QString& caminho);

// Whether a new file can be written in the folder: a small probe file is created, flushed
// and removed. Throws ErroArquivo saying why not.
void testaGravacaoNaPasta(const QString& pasta);

}  // namespace plataforma
