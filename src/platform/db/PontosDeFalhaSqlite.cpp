/*
 * Puts a layer over SQLite's default VFS that forwards calls to the real one, with a named failure
 * point ahead of each write, truncate, sync and delete. The install function keeps the default VFS
 * in vfsReal, fills the two method tables and registers the wrapper as the new default, so
 * connections opened later without naming a VFS go through it. Each open file is a small header
 * followed by the real layer's file, and the file functions step from the first to the second.
 */
#include "PontosDeFalhaSqlite.h"

#ifdef TUVO_INJECAO_FALHAS

#include "platform/base/PontosDeFalha.h"

#include <sqlite3.h>

namespace plataforma::db {

namespace {
// A file of the wrapping layer: our header followed by the real layer's own file.
struct ArquivoComPontos {
    // Must stay the first member: SQLite passes a sqlite3_file pointer, and arquivoReal casts it
    // back to the whole struct.
    sqlite3_file base;
    sqlite3_file* real;
};

// Null until the install function has run, which also uses it to tell a repeated call.
sqlite3_vfs* vfsReal = nullptr;
// Both tables need static storage: SQLite keeps pointers to them, one in its VFS list and the
// other in each open file.
sqlite3_vfs vfsComPontos;
sqlite3_io_methods metodos;

sqlite3_file* arquivoReal(sqlite3_file* f) { return reinterpret_cast<ArquivoComPontos*>(f)->real; }

// Closes the real file only; the memory of both belongs to SQLite, which allocated them as one
// block.
int fClose(sqlite3_file* f) { return arquivoReal(f)->pMethods->xClose(arquivoReal(f)); }
int fRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return arquivoReal(f)->pMethods->xRead(arquivoReal(f), b, n, o); }
int fWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    // The point stands before the real call, so whatever it sets off finds these bytes not yet
    // passed on.
    TUVO_PONTO_DE_FALHA("sqlite:grava");
    return arquivoReal(f)->pMethods->xWrite(arquivoReal(f), b, n, o);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 n)
{
    TUVO_PONTO_DE_FALHA("sqlite:trunca");
    return arquivoReal(f)->pMethods->xTruncate(arquivoReal(f), n);
}
int fSync(sqlite3_file* f, int flags)
{
    TUVO_PONTO_DE_FALHA("sqlite:sincroniza");
    return arquivoReal(f)->pMethods->xSync(arquivoReal(f), flags);
}
int fFileSize(sqlite3_file* f, sqlite3_int64* n) { return arquivoReal(f)->pMethods->xFileSize(arquivoReal(f), n); }
int fLock(sqlite3_file* f, int l) { return arquivoReal(f)->pMethods->xLock(arquivoReal(f), l); }
int fUnlock(sqlite3_file* f, int l) { return arquivoReal(f)->pMethods->xUnlock(arquivoReal(f), l); }
int fCheckReservedLock(sqlite3_file* f, int* r) { return arquivoReal(f)->pMethods->xCheckReservedLock(arquivoReal(f), r); }
int fFileControl(sqlite3_file* f, int op, void* a) { return arquivoReal(f)->pMethods->xFileControl(arquivoReal(f), op, a); }
int fSectorSize(sqlite3_file* f) { return arquivoReal(f)->pMethods->xSectorSize(arquivoReal(f)); }
int fDeviceCharacteristics(sqlite3_file* f) { return arquivoReal(f)->pMethods->xDeviceCharacteristics(arquivoReal(f)); }
int fShmMap(sqlite3_file* f, int i, int s, int e, void volatile** p) { return arquivoReal(f)->pMethods->xShmMap(arquivoReal(f), i, s, e, p); }
int fShmLock(sqlite3_file* f, int o, int n, int fl) { return arquivoReal(f)->pMethods->xShmLock(arquivoReal(f), o, n, fl); }
void fShmBarrier(sqlite3_file* f) { arquivoReal(f)->pMethods->xShmBarrier(arquivoReal(f)); }
int fShmUnmap(sqlite3_file* f, int d) { return arquivoReal(f)->pMethods->xShmUnmap(arquivoReal(f), d); }
int fFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return arquivoReal(f)->pMethods->xFetch(arquivoReal(f), o, n, p); }
int fUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return arquivoReal(f)->pMethods->xUnfetch(arquivoReal(f), o, p); }

int vOpen(sqlite3_vfs*, sqlite3_filename nome, sqlite3_file* f, int flags, int* saida)
{
    auto* a = reinterpret_cast<ArquivoComPontos*>(f);
    // The real file begins right after our header, in the room szOsFile asks for. With a 16-byte
    // header and a real file of 120 bytes, SQLite allocates 136 and the real one starts at offset
    // 16.
    a->real = reinterpret_cast<sqlite3_file*>(a + 1);
    a->base.pMethods = nullptr;
    const int rc = vfsReal->xOpen(vfsReal, nome, a->real, flags, saida);
    // Without methods SQLite does not close the file: a failed open leaves nothing to close.
    if (a->real->pMethods) a->base.pMethods = &metodos;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* nome, int sincroniza)
{
    // In SQLite's default journal mode, deleting the journal is what commits a transaction, so
    // this point falls between the written database and its commit.
    TUVO_PONTO_DE_FALHA("sqlite:apaga");
    return vfsReal->xDelete(vfsReal, nome, sincroniza);
}
// Here and below vfsReal is passed on instead of the VFS received, since the real layer may keep
// data of its own behind that pointer.
int vAccess(sqlite3_vfs*, const char* n, int fl, int* r) { return vfsReal->xAccess(vfsReal, n, fl, r); }
int vFullPathname(sqlite3_vfs*, const char* n, int t, char* s) { return vfsReal->xFullPathname(vfsReal, n, t, s); }
void* vDlOpen(sqlite3_vfs*, const char* n) { return vfsReal->xDlOpen(vfsReal, n); }
void vDlError(sqlite3_vfs*, int n, char* m) { vfsReal->xDlError(vfsReal, n, m); }
// A function returning a function pointer, the shape xDlSym has.
void (*vDlSym(sqlite3_vfs*, void* p, const char* s))(void) { return vfsReal->xDlSym(vfsReal, p, s); }
void vDlClose(sqlite3_vfs*, void* p) { vfsReal->xDlClose(vfsReal, p); }
int vRandomness(sqlite3_vfs*, int n, char* s) { return vfsReal->xRandomness(vfsReal, n, s); }
int vSleep(sqlite3_vfs*, int us) { return vfsReal->xSleep(vfsReal, us); }
int vCurrentTime(sqlite3_vfs*, double* t) { return vfsReal->xCurrentTime(vfsReal, t); }
int vGetLastError(sqlite3_vfs*, int n, char* s) { return vfsReal->xGetLastError(vfsReal, n, s); }
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return vfsReal->xCurrentTimeInt64(vfsReal, t); }
}  // namespace

bool instalaPontosDeFalhaNoSqlite()
{
    // Looking up the default again would find this wrapper, and with vfsReal pointing to it every
    // call would forward to itself without end.
    if (vfsReal) return true;
    sqlite3_initialize();
    vfsReal = sqlite3_vfs_find(nullptr);
    if (!vfsReal) return false;
    // Filled by position, so the order must follow the fields of sqlite3_io_methods. Version 3 is
    // what makes SQLite look at the last two, xFetch and xUnfetch.
    metodos = {3,         fClose,       fRead,      fWrite,     fTruncate,   fSync,      fFileSize,
               fLock,     fUnlock,      fCheckReservedLock,     fFileControl, fSectorSize, fDeviceCharacteristics,
               fShmMap,   fShmLock,     fShmBarrier, fShmUnmap, fFetch,      fUnfetch};
    vfsComPontos = {};
    // Version 2 covers xCurrentTimeInt64; the system call members of version 3 are left null and
    // SQLite does not use them.
    vfsComPontos.iVersion = 2;
    vfsComPontos.szOsFile = int(sizeof(ArquivoComPontos)) + vfsReal->szOsFile;
    vfsComPontos.mxPathname = vfsReal->mxPathname;
    vfsComPontos.zName = "tuvo-pontos-de-falha";
    vfsComPontos.xOpen = vOpen;
    vfsComPontos.xDelete = vDelete;
    vfsComPontos.xAccess = vAccess;
    vfsComPontos.xFullPathname = vFullPathname;
    vfsComPontos.xDlOpen = vDlOpen;
    vfsComPontos.xDlError = vDlError;
    vfsComPontos.xDlSym = vDlSym;
    vfsComPontos.xDlClose = vDlClose;
    vfsComPontos.xRandomness = vRandomness;
    vfsComPontos.xSleep = vSleep;
    vfsComPontos.xCurrentTime = vCurrentTime;
    vfsComPontos.xGetLastError = vGetLastError;
    vfsComPontos.xCurrentTimeInt64 = vCurrentTimeInt64;
    // The 1 makes it the default VFS.
    return sqlite3_vfs_register(&vfsComPontos, 1) == SQLITE_OK;
}

}  // namespace plataforma::db

#else

namespace plataforma::db {
// A build without the points installs nothing, and false tells the caller so.
bool instalaPontosDeFalhaNoSqlite() { return false; }
}  // namespace plataforma::db

#endif
