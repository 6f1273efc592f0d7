/*
 * Writes, replaces and removes files so that a crash leaves the old content or the new one under
 * the final name, not a half-written file. New content goes to a temporary file in the
 * destination's folder, is flushed to disk and then renamed over the destination, after which the
 * folder is flushed as well. copiaArquivoDuravel does this in one call, while ArquivoNovo leaves
 * the writing to its user until confirma; both finish in substituiArquivo. Failures of the system
 * calls go through falha, which throws ErroArquivo with the code and a readable text.
 */
#include "ArquivosDuraveis.h"

#include "PontosDeFalha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace plataforma {

namespace falhas {
namespace {
Gancho gancho = nullptr;
}
#ifdef TUVO_INJECAO_FALHAS
bool disponivel() { return true; }
#else
bool disponivel() { return false; }
#endif
void defineGancho(Gancho g) { gancho = g; }
void passa(const char* ponto)
{
    // Without a hook this does nothing. A hook that throws makes the caller fail at that exact
    // step.
    if (gancho) gancho(ponto);
}
}  // namespace falhas

namespace {

// Copies go through a 64 KiB block, so memory use does not grow with the file.
constexpr qint64 TamanhoBlocoCopia = 64 * 1024;

QString caminhoNativo(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

QString textoDoErro(int codigo)
{
    // EDQUOT is not defined on every platform, hence the guard. Codes with no text of their own
    // fall back to the system's message.
    switch (codigo) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return QStringLiteral("não há espaço livre suficiente no disco");
    case EACCES:
    case EPERM: return QStringLiteral("não há permissão para gravar na pasta");
    case EROFS: return QStringLiteral("o disco ou a pasta só permite leitura");
    case ENOENT: return QStringLiteral("o arquivo ou a pasta não existe");
    case EISDIR: return QStringLiteral("há uma pasta com esse nome");
    default: return QString::fromLocal8Bit(std::strerror(codigo));
    }
}

[[noreturn]] void falha(int codigo, const QString& oQue, const QString& caminho)
{
    throw ErroArquivo(codigo, QStringLiteral("%1 %2: %3").arg(oQue, caminhoNativo(caminho), textoDoErro(codigo)));
}

QByteArray caminhoLocal(const QString& caminho) { return QFile::encodeName(caminho); }

// A name beside `destino` that nothing else uses. LimpaTemporarios knows the form.
QString temporarioAoLado(const QString& destino)
{
    // The temporary has to share the destination's folder, because a rename cannot cross file
    // systems. "dados.db" becomes something like ".dados.db.0123456789ab.tmp": a leading dot, the
    // name, twelve hexadecimal digits and the ending.
    const QFileInfo fi(destino);
    return fi.absoluteDir().filePath(u'.' + fi.fileName() + u'.' +
                                     QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".tmp"));
}

const QRegularExpression& formaDoTemporario()
{
    // The first group gives back the destination's name: ".dados.db.0123456789ab.tmp-wal" yields
    // "dados.db". The optional endings cover the side files SQLite creates next to a database. A
    // change in temporarioAoLado must be repeated here, or leftovers stop being recognised.
    static const QRegularExpression forma(QStringLiteral("^\\.(.+)\\.[0-9a-f]{12}\\.tmp(-journal|-wal|-shm)?$"));
    return forma;
}

#ifndef Q_OS_WIN
// An open file descriptor, closed on every path.
struct Descritor {
    int fd = -1;
    ~Descritor()
    {
        if (fd >= 0) ::close(fd);
    }
    // Closes early when the result of close matters. Setting fd to -1 keeps the destructor from
    // closing the same number again, which by then could belong to another file.
    int fecha()
    {
        const int r = ::close(fd);
        fd = -1;
        return r;
    }
};

void sincronizaDescritor(int fd, const QString& caminho)
{
    TUVO_PONTO_DE_FALHA("arquivo:sincroniza");
    // Some file systems cannot flush a folder (EINVAL): nothing more can be done there.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) falha(errno, QStringLiteral("Não foi possível gravar em disco"), caminho);
}
#endif

}  // namespace

ErroArquivo::ErroArquivo(int codigo, const QString& descricao)
    : std::runtime_error(descricao.toStdString()), codigo_(codigo), descricao_(descricao)
{
}

// Groups the same codes that textoDoErro describes as lack of space, so a new code there belongs
// here too.
bool ErroArquivo::semEspaco() const
{
#ifdef EDQUOT
    if (codigo_ == EDQUOT) return true;
#endif
    return codigo_ == ENOSPC || codigo_ == EFBIG;
}

bool ErroArquivo::semPermissao() const { return codigo_ == EACCES || codigo_ == EPERM || codigo_ == EROFS; }

void sincronizaArquivo(const QString& caminho)
{
#ifdef Q_OS_WIN
    QFile f(caminho);
    // Opened for writing although nothing is written, because _commit needs a handle with write
    // access.
    if (!f.open(QIODevice::ReadWrite)) falha(EACCES, QStringLiteral("Não foi possível abrir"), caminho);
    TUVO_PONTO_DE_FALHA("arquivo:sincroniza");
    if (_commit(f.handle()) != 0) falha(errno, QStringLiteral("Não foi possível gravar em disco"), caminho);
#else
    Descritor d;
    // Read access is enough for fsync, which flushes the file's data whichever descriptor wrote
    // it.
    d.fd = ::open(caminhoLocal(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (d.fd < 0) falha(errno, QStringLiteral("Não foi possível abrir"), caminho);
    sincronizaDescritor(d.fd, caminho);
#endif
}

void sincronizaPasta(const QString& pasta)
{
#ifdef Q_OS_WIN
    Q_UNUSED(pasta);  // NTFS makes a rename durable with the file's own metadata
#else
    Descritor d;
    // A rename or removal changes the folder's own entries, so flushing the file alone would not
    // make it survive a power cut.
    d.fd = ::open(caminhoLocal(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.fd < 0) falha(errno, QStringLiteral("Não foi possível abrir a pasta"), pasta);
    sincronizaDescritor(d.fd, pasta);
#endif
}

void substituiArquivo(const QString& origem, const QString& destino)
{
    // The content must reach the disk before the rename; in the other order a crash could leave
    // the final name pointing at incomplete data.
    sincronizaArquivo(origem);
    TUVO_PONTO_DE_FALHA("arquivo:renomeia");
    std::error_code erro;
    // Replaces an existing destination in one step. The error_code form reports failure without
    // throwing, so it can be turned into ErroArquivo with both paths in the text.
    std::filesystem::rename(caminhoLocal(origem).toStdString(), caminhoLocal(destino).toStdString(), erro);
    if (erro) falha(erro.value(), QStringLiteral("Não foi possível colocar %1 no lugar de").arg(caminhoNativo(origem)), destino);
    // The swap is already done here: an exception from this call means its durability is
    // unconfirmed, not that the old file is still in place.
    sincronizaPasta(QFileInfo(destino).absolutePath());
}

void copiaArquivoDuravel(const QString& origem, const QString& destino)
{
    const QString temporario = temporarioAoLado(destino);
    QFile entrada(origem);
    // Opened before the try block, so an unreadable source fails before a temporary exists.
    if (!entrada.open(QIODevice::ReadOnly)) falha(ENOENT, QStringLiteral("Não foi possível ler"), origem);
    try {
#ifdef Q_OS_WIN
        QFile saida(temporario);
        if (!saida.open(QIODevice::NewOnly)) falha(EACCES, QStringLiteral("Não foi possível criar"), temporario);
        QByteArray bloco;
        while (!(bloco = entrada.read(TamanhoBlocoCopia)).isEmpty()) {
            TUVO_PONTO_DE_FALHA("arquivo:grava");
            if (saida.write(bloco) != bloco.size()) falha(ENOSPC, QStringLiteral("Não foi possível gravar"), temporario);
        }
        // read gives an empty block both at the end and on an error; without this test a broken
        // read would pass for a complete, shorter copy.
        if (entrada.error() != QFile::NoError) falha(EIO, QStringLiteral("Não foi possível ler"), origem);
        saida.close();
#else
        Descritor saida;
        // O_EXCL refuses a name that already exists. The copy gets mode 0644 less the process
        // mask, not the source's permissions.
        saida.fd = ::open(caminhoLocal(temporario).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (saida.fd < 0) falha(errno, QStringLiteral("Não foi possível criar"), temporario);
        QByteArray bloco;
        while (!(bloco = entrada.read(TamanhoBlocoCopia)).isEmpty()) {
            TUVO_PONTO_DE_FALHA("arquivo:grava");
            // write may take less than it was given: if 40000 of 65536 bytes go out, the next turn
            // sends the remaining 25536. A call interrupted by a signal is repeated, and a result
            // of zero is treated as a full disk.
            for (qsizetype feito = 0; feito < bloco.size();) {
                const auto n = ::write(saida.fd, bloco.constData() + feito, size_t(bloco.size() - feito));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) falha(n < 0 ? errno : ENOSPC, QStringLiteral("Não foi possível gravar"), temporario);
                feito += n;
            }
        }
        if (entrada.error() != QFile::NoError) falha(EIO, QStringLiteral("Não foi possível ler"), origem);
        sincronizaDescritor(saida.fd, temporario);
        // close can be the first call to report a failed write on some file systems, so its result
        // is checked before the copy replaces anything.
        if (saida.fecha() != 0) falha(errno, QStringLiteral("Não foi possível gravar"), temporario);
#endif
        substituiArquivo(temporario, destino);
    } catch (...) {
        QFile::remove(temporario);
        throw;
    }
}

// The destination is kept as an absolute path, so a later change of the working folder does not
// redirect confirma. arquivo_ is built from temporario_, which therefore has to be declared before
// it in the class.
ArquivoNovo::ArquivoNovo(const QString& destino)
    : destino_(QFileInfo(destino).absoluteFilePath()), temporario_(temporarioAoLado(destino)), arquivo_(temporario_)
{
    // A missing folder is told apart from a refused one, so the message says that the folder does
    // not exist instead of blaming permissions.
    if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        falha(arquivo_.error() == QFileDevice::OpenError && !QFileInfo(temporario_).absoluteDir().exists() ? ENOENT : EACCES,
              QStringLiteral("Não foi possível criar"), temporario_);
}

ArquivoNovo::~ArquivoNovo()
{
    // Leaving without confirma, by exception or early return, discards the temporary and leaves
    // the destination untouched.
    if (confirmado_) return;
    arquivo_.close();
    QFile::remove(temporario_);
}

void ArquivoNovo::confirma()
{
    try {
        TUVO_PONTO_DE_FALHA("arquivo:grava");
        if (!arquivo_.flush()) falha(ENOSPC, QStringLiteral("Não foi possível gravar"), temporario_);
        // Closed before the swap because substituiArquivo reopens the file by name to flush it,
        // and Qt's buffer has to be empty by then.
        arquivo_.close();
        if (arquivo_.error() != QFileDevice::NoError) falha(ENOSPC, QStringLiteral("Não foi possível gravar"), temporario_);
        substituiArquivo(temporario_, destino_);
        confirmado_ = true;
    } catch (...) {
        arquivo_.close();
        QFile::remove(temporario_);
        throw;
    }
}

QStringList LimpaTemporarios(const QString& pasta, const QString& nome)
{
    QStringList removidos;
    const QDir dir(pasta);
    if (!dir.exists()) return removidos;
    // The Hidden filter is needed because the names start with a dot. An empty nome accepts
    // temporaries of every destination, and a file that cannot be removed is merely left out of
    // the result. A leftover looks the same as a temporary still being written, so no write to
    // that name should be in progress.
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto m = formaDoTemporario().match(fi.fileName());
        if (!m.hasMatch() || (!nome.isEmpty() && m.captured(1).compare(nome, Qt::CaseInsensitive) != 0)) continue;
        if (QFile::remove(fi.absoluteFilePath())) removidos << fi.fileName();
    }
    return removidos;
}

void removeArquivo(const QString& caminho)
{
    const QFileInfo fi(caminho);
    // exists() follows links and is false for a broken one; the second test lets the link itself
    // be removed. A path that is not there counts as done.
    if (!fi.exists() && !fi.isSymLink()) return;
    // The standard remove would also delete an empty folder, so folders are refused first.
    if (fi.isDir() && !fi.isSymLink()) falha(EISDIR, QStringLiteral("Não foi possível apagar"), caminho);
    TUVO_PONTO_DE_FALHA("arquivo:remove");
    std::error_code erro;
    std::filesystem::remove(caminhoLocal(caminho).toStdString(), erro);
    if (erro) falha(erro.value(), QStringLiteral("Não foi possível apagar"), caminho);
    sincronizaPasta(QFileInfo(caminho).absolutePath());
}

void testaGravacaoNaPasta(const QString& pasta)
{
    const QString sonda = temporarioAoLado(QDir(pasta).filePath(QStringLiteral("sonda")));
    // Real bytes are written because creating an empty file can succeed on a full disk.
    const QByteArray zeros(4096, '\0');
#ifdef Q_OS_WIN
    QFile f(sonda);
    if (!f.open(QIODevice::NewOnly)) falha(EACCES, QStringLiteral("Não foi possível criar um arquivo na pasta"), pasta);
    const bool gravou = f.write(zeros) == zeros.size() && f.flush();
    f.close();
    QFile::remove(sonda);
    if (!gravou) falha(ENOSPC, QStringLiteral("Não foi possível gravar na pasta"), pasta);
#else
    Descritor d;
    d.fd = ::open(caminhoLocal(sonda).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (d.fd < 0) falha(errno, QStringLiteral("Não foi possível criar um arquivo na pasta"), pasta);
    const auto n = ::write(d.fd, zeros.constData(), size_t(zeros.size()));
    // The error is stored before closing and unlinking, which could overwrite errno. A short
    // write, say 1000 of 4096 bytes, counts as a full disk; fsync runs just after a complete one.
    const int erro = n < 0 ? errno : (n < zeros.size() ? ENOSPC : (::fsync(d.fd) == 0 ? 0 : errno));
    d.fecha();
    ::unlink(caminhoLocal(sonda).constData());
    // EINVAL is accepted because it can come from a file system that does not support fsync, where
    // the write itself did succeed.
    if (erro != 0 && erro != EINVAL) falha(erro, QStringLiteral("Não foi possível gravar na pasta"), pasta);
#endif
}

}  // namespace plataforma
