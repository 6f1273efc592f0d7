#pragma once
// A folder on a disk of its own, to see what the program does when the disk is full or may
// only be read. A small tmpfs is mounted on the folder, which needs the right to mount (the
// test machines run the tests as root); without it a folder can still be made read-only by
// its permissions when the tests do not run as root. A test that cannot get the disk it needs
// says so and is skipped.
#include <QString>

class DiscoDeTeste {
public:
    DiscoDeTeste() = default;
    DiscoDeTeste(const DiscoDeTeste&) = delete;
    DiscoDeTeste& operator=(const DiscoDeTeste&) = delete;
    ~DiscoDeTeste();

    // Mounts a disk of `bytes` on `pasta` (created when missing; it must be empty). False when
    // this machine does not let the tests mount one.
    bool monta(const QString& pasta, qint64 bytes);
    // Makes `pasta` read-only: the mounted disk is remounted read-only, or, with no disk and
    // not running as root, the folder loses its write permission. False when neither works.
    bool somenteLeitura(const QString& pasta);
    // The reason a test is skipped when monta or somenteLeitura fails.
    static const char* motivo();

private:
    QString montada_;
    QString protegida_;
};
