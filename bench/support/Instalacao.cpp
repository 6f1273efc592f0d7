/*
 * Builds and tears down a temporary program installation for the benchmarks. The constructor
 * resets the shared working state, copies the body into place, registers it in the program's own
 * database, then fills the state. The destructor resets that state again.
 */
#include "Instalacao.h"

#include "Bench.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/Banco.h"

#include <QDir>
#include <QFile>

namespace bancada {

namespace {
const QString Pasta = QString::fromLatin1(CodigoOrgao);
}

Instalacao::Instalacao(const QString& corpo, const QString& bimestre)
{
    EstadoTrabalho::reinicia();
    if (!QDir().mkpath(pastaOrgao())) falha(QStringLiteral("não foi possível criar %1").arg(pastaOrgao()));
    if (!QFile::copy(corpo, banco())) falha(QStringLiteral("não foi possível copiar %1").arg(corpo));
    // The copy takes the source's permissions, so a read-only body would otherwise give a database
    // that cannot be written.
    QFile::setPermissions(banco(), QFile::permissions(banco()) | QFile::WriteOwner);
    auto cadastro = plataforma::db::Banco::abre(programa_.arquivo(QStringLiteral("data.mdb")));
    cadastro.executa(QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"), {Pasta, Pasta});
    auto& e = estado();
    e.PastaPrograma = programa_.caminho();
    e.NomeBanco = QStringLiteral("Tuvo.mdb");
    e.BancoCadastro = cadastro;
    e.PastaDados = u'\\' + Pasta + u'\\';
    e.PastaOrgao = Pasta;
    e.CodigoOrgao = Pasta;
    e.BancoOrgao = plataforma::db::Banco::abre(banco());
    e.BimReferencia = bimestre;
    // "201203" gives "03".
    e.BimestreAtual = bimestre.mid(4, 2);
    e.UsuarioAtual = QStringLiteral("ADMIN");
}

// This runs before the members are destroyed, so the state is reset while the folder still exists.
Instalacao::~Instalacao() { EstadoTrabalho::reinicia(); }

QString Instalacao::pastaOrgao() const { return programa_.arquivo(Pasta); }

QString Instalacao::banco() const { return QDir(pastaOrgao()).filePath(QStringLiteral("Tuvo.mdb")); }

}  // namespace bancada
