#include "VerificacaoBanco.h"

#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/base/ArquivosDuraveis.h"
#include "platform/base/Caminhos.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using plataforma::db::Banco;
using plataforma::db::ErroBanco;

namespace {
QStringList tabelasDe(const Banco& b, const QString& esquema)
{
    QStringList r;
    for (auto rs = b.consulta(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                             "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid")
                                  .arg(esquema));
         !rs.eof(); rs.proximo())
        r << rs.campo(0).paraTexto();
    return r;
}

// What SQLite's failure to write means for the user.
QString motivoDaGravacao(const ErroBanco& e)
{
    switch (e.numero() & 0xff) {
    case 13: return QStringLiteral("não há espaço livre suficiente no disco");  // SQLITE_FULL
    case 3:                                                                     // SQLITE_PERM
    case 8:                                                                     // SQLITE_READONLY
    case 14: return QStringLiteral("o arquivo ou a sua pasta só permite leitura");  // SQLITE_CANTOPEN
    default: return e.descricao();
    }
}

[[noreturn]] void recusa(int numero, const QString& caminho, const QString& motivo)
{
    throw ErroBanco(numero,
                    QStringLiteral("O banco de dados do órgão não pode ser usado: %1\r%2.")
                        .arg(QDir::toNativeSeparators(caminho), motivo),
                    QStringLiteral("Tuvo"));
}
}  // namespace

QString CaminhoModeloOrgao() { return plataforma::resolveCaminho(CaminhoPrograma(QStringLiteral("\\data\\Tuvo.mdb"))); }

QStringList TabelasQueFaltam(const Banco& banco)
{
    const Banco modelo = Banco::abre(CaminhoModeloOrgao());
    const QStringList existentes = tabelasDe(banco, QStringLiteral("main"));
    QStringList faltam;
    for (const QString& t : tabelasDe(modelo, QStringLiteral("main")))
        if (!existentes.contains(t, Qt::CaseInsensitive)) faltam << t;
    return faltam;
}

QString ListaResumida(const QStringList& nomes, int quantos)
{
    if (nomes.size() <= quantos) return nomes.join(QStringLiteral(", "));
    return nomes.mid(0, quantos).join(QStringLiteral(", ")) + QStringLiteral(" e mais %1").arg(nomes.size() - quantos);
}

void VerificaBancoOrgao(const Banco& banco, const QString& caminho)
{
    QStringList faltam;
    try {
        faltam = TabelasQueFaltam(banco);
    } catch (const ErroBanco& e) {
        recusa(e.numero(), caminho, QStringLiteral("o arquivo não pôde ser lido (%1)").arg(e.descricao()));
    }
    if (!faltam.isEmpty())
        recusa(ErroBanco::FormatoInvalido, caminho,
               tabelasDe(banco, QStringLiteral("main")).isEmpty()
                   ? QStringLiteral("o arquivo está vazio ou não é o banco de dados de um órgão")
                   : QStringLiteral("faltam-lhe tabelas do banco de dados de um órgão: ") + ListaResumida(faltam));
    // A change that is undone at once: it needs everything a real save needs (the file and
    // its folder writable, room for the journal), and leaves the file as it was.
    try {
        plataforma::db::Transacao t(banco);
        banco.executa(QStringLiteral("CREATE TABLE main.tuvo_teste_de_gravacao (x)"));
    } catch (const ErroBanco& e) {
        recusa(e.numero(), caminho, QStringLiteral("o arquivo não pode ser gravado: ") + motivoDaGravacao(e));
    }
}

QString NomeBancoGuardado() { return QStringLiteral("tuvoOri.mdb"); }

QString NomeBancoRestaurado() { return QStringLiteral("tuvoRestaurado.mdb"); }

namespace {
// Whether the file opens as a body database with every table of one.
bool bancoUtilizavel(const QString& caminho)
{
    try {
        const Banco b = Banco::abre(caminho);
        return TabelasQueFaltam(b).isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool mesmoConteudo(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20)) return false;
    return true;
}
}  // namespace

bool RecuperaBancoGuardado()
{
    const auto& e = estado();
    const auto naPasta = [&](const QString& nome) { return plataforma::resolveCaminho(CaminhoPrograma(e.PastaDados + nome)); };
    const QString banco = naPasta(e.NomeBanco);
    const QString guardado = naPasta(NomeBancoGuardado());
    // The backup a restore expanded beside the database is only ever its work file.
    for (const QString& sobra : {naPasta(NomeBancoRestaurado()), naPasta(NomeBancoRestaurado() + QStringLiteral("-journal"))}) {
        try {
            plataforma::removeArquivo(sobra);
        } catch (const plataforma::ErroArquivo&) {
            // It stays until the next restore, which removes it before it starts.
        }
    }
    if (!QFileInfo(guardado).isFile()) return false;
    if (!QFileInfo::exists(banco)) {
        plataforma::substituiArquivo(guardado, banco);
        Mensagem(QStringLiteral("O banco de dados do órgão (%1) não foi encontrado, mas a cópia guardada por uma "
                                "restauração que não terminou (%2) estava na pasta do órgão.\rA cópia foi colocada de "
                                "volta como %1 e o programa continua com ela.")
                     .arg(e.NomeBanco, NomeBancoGuardado()));
        return true;
    }
    // A restore replaces the database in one rename, so the database is the old one or the
    // restored one, whole either way: the restore is over and its copy goes. Only a database
    // that can no longer be used gives way to the copy kept before the restore began.
    const bool bancoBom = bancoUtilizavel(banco);
    const bool copiaBoa = bancoUtilizavel(guardado);
    if (!bancoBom && !copiaBoa) return false;  // nothing sound to keep: opening the database says why
    if (!bancoBom) {
        plataforma::substituiArquivo(guardado, banco);
        Mensagem(QStringLiteral("Uma restauração do banco de dados foi interrompida e o banco de dados do órgão (%1) não "
                                "pôde ser aberto.\rO banco de dados de antes da restauração foi colocado de volta e o "
                                "programa continua com ele.")
                     .arg(e.NomeBanco));
        return true;
    }
    // A copy that is not a database never held the body's data.
    const bool nadaMudou = !copiaBoa || mesmoConteudo(banco, guardado);
    plataforma::removeArquivo(guardado);
    Mensagem(nadaMudou ? QStringLiteral("Uma restauração do banco de dados foi interrompida antes de substituir o banco de "
                                        "dados do órgão: os dados do órgão continuam como estavam.")
                       : QStringLiteral("Uma restauração do banco de dados foi interrompida depois de substituir o banco "
                                        "de dados do órgão: o programa continua com o banco de dados restaurado."));
    return true;
}
