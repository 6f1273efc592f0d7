// The backup file is the compacted body database as one standard zlib stream: Python's zlib
// module, a reader that is not ours, expands it to exactly the bytes of the database the
// backup left in place.
#include "AdminDeTeste.h"
#include "admin/frmBackup.h"

#include "support/ArquivosDeTeste.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
class BackupPython : public AdminDeTeste {};
}  // namespace

TEST_F(BackupPython, PythonExpandeOBackupNoBancoCompactadoByteAByte)
{
    preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"), QStringLiteral("201203"));
    auto& banco = estado().BancoOrgao;
    banco.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC, backup) VALUES ('P901', '11222333000181', 0)"));
    // Enough rows that the database spans several of the parts compressed apart.
    banco.executa(QStringLiteral("CREATE TABLE volume (n INTEGER, texto TEXT)"));
    banco.executa(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 60000) "
                                 "INSERT INTO volume SELECT n, printf('linha %d de um órgão %x', n, n * 7919) FROM s"));
    QTemporaryDir fora;
    const QString destino = fora.filePath(QStringLiteral("BackupTuvo.lrf"));
    frmBackup j;
    j.show();
    dialogos.escolhe(destino);
    clica(j.cmdLocal);
    ASSERT_EQ(mensagens(), QStringList{QStringLiteral("Backup Realizado com Sucesso!")});

    const auto bytes = expandeComPython(destino);
    ASSERT_TRUE(bytes.has_value());
    QFile b(QDir(programa.caminho()).filePath(QStringLiteral("PMA/Tuvo.mdb")));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_GT(bytes->size(), 2 * 1024 * 1024);
    EXPECT_TRUE(*bytes == b.readAll());
}
