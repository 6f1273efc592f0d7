#include "EstadoTrabalho.h"

#include "platform/base/Caminhos.h"
#include "platform/db/ErroBanco.h"
#include "platform/report/AtualizaDefinicoes.h"

#include <QCoreApplication>
#include <memory>

namespace {
std::unique_ptr<EstadoTrabalho>& instancia()
{
    static std::unique_ptr<EstadoTrabalho> e;
    return e;
}
}  // namespace

EstadoTrabalho& estado()
{
    auto& e = instancia();
    if (!e) {
        e = std::make_unique<EstadoTrabalho>();
        if (QCoreApplication::instance()) e->PastaPrograma = QCoreApplication::applicationDirPath();
    }
    return *e;
}

// The profile reads the body from the working state, so it is defined here, with the state:
// the profile itself (PerfilOrgao.cpp) reads only the database it is given.
PerfilOrgao PerfilOrgao::atual()
{
    const auto& e = estado();
    return le(e.BancoOrgao, e.CodigoOrgao, e.AnexosObrigatorios);
}

ContextoOrgao ContextoOrgao::atual()
{
    const auto& e = estado();
    return {e.BancoOrgao, e.CodigoOrgao, e.BimReferencia, PerfilOrgao::atual()};
}

void EstadoTrabalho::reinicia()
{
    instancia().reset();
}

QString CaminhoPrograma(const QString& relativo)
{
    return plataforma::resolveCaminho(plataforma::juntaCaminho(estado().PastaPrograma, relativo));
}

void AbreBancoOrgao()
{
    auto& e = estado();
    // The body folder comes from the machine catalogue, which may come from another machine or
    // an older installation: a name that reaches outside the program folder is never opened.
    QString nome = e.PastaDados.trimmed();
    if (nome.startsWith(u'\\')) nome.remove(0, 1);
    if (nome.endsWith(u'\\')) nome.chop(1);
    if (!plataforma::NomeDePastaValido(nome))
        throw plataforma::db::ErroBanco(
            75, QStringLiteral("A pasta de dados do órgão (\"%1\") não é o nome de uma pasta dentro da pasta do programa.")
                    .arg(nome));
    e.BancoOrgao = plataforma::db::Banco::abre(CaminhoPrograma(e.PastaDados + e.NomeBanco));
    // Report definitions that came with this version reach bodies set up before it.
    plataforma::relatorio::AtualizaDefinicoes(CaminhoPrograma(QStringLiteral("\\data")), CaminhoPrograma(e.PastaDados));
}
