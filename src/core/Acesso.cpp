#include "Acesso.h"

#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/db/Valor.h"
#include "platform/servicos/Servicos.h"

#include <QRandomGenerator>
#include <QStringList>
#include <openssl/evp.h>
#include <optional>
#include <stdexcept>

namespace {
const QString Prefixo = QStringLiteral("pbkdf2-sha256");
int iteracoes_ = IteracoesSenhaPadrao;
constexpr int TamanhoSal = 16;
constexpr int TamanhoChave = 32;

// PBKDF2-HMAC-SHA256 by the system's cryptographic library: hundreds of thousands of rounds take
// a fraction of a second there, where a generic HMAC would keep the user waiting at every login.
QByteArray deriva(const QString& senha, const QByteArray& sal, int iteracoes)
{
    const QByteArray texto = senha.toUtf8();
    QByteArray chave(TamanhoChave, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(texto.constData(), int(texto.size()), reinterpret_cast<const unsigned char*>(sal.constData()),
                          int(sal.size()), iteracoes, EVP_sha256(), TamanhoChave,
                          reinterpret_cast<unsigned char*>(chave.data())) != 1)
        throw std::runtime_error("PBKDF2-SHA256 indisponível");
    return chave;
}

// The iterations of a stored form, 0 when it is not one (a count above the ceiling included).
int iteracoesDe(const QString& armazenada)
{
    const QStringList partes = armazenada.split(u'$');
    if (partes.size() != 4 || partes[0] != Prefixo) return 0;
    bool ok = false;
    const int iteracoes = partes[1].toInt(&ok);
    return ok && iteracoes > 0 && iteracoes <= IteracoesSenhaMaximas ? iteracoes : 0;
}

// The permission list of the current user's group as stored (it may be Null); none when the
// user, or the group, no longer exists. A failure to read it throws.
std::optional<plataforma::db::Valor> permissoesDoGrupo()
{
    const auto& e = estado();
    auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT tabGrupos.Permissoes FROM tabGrupos INNER JOIN tabUsuarios"
                                                   " ON tabGrupos.Codigo = tabUsuarios.Codigo_tabGrupos"
                                                   " WHERE tabUsuarios.Username = ?"),
                                    {e.UsuarioAtual});
    if (rs.eof()) return std::nullopt;
    return rs.campo(0);
}
}  // namespace

int IteracoesSenha() { return iteracoes_; }
void DefineIteracoesSenha(int iteracoes) { iteracoes_ = iteracoes; }

bool SenhaPrecisaRecodificar(const QString& armazenada)
{
    return !armazenada.isEmpty() && iteracoesDe(armazenada) < iteracoes_;
}

QString CodificaSenha(const QString& senha)
{
    if (senha.isEmpty()) return {};
    QByteArray sal(TamanhoSal, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sal.data()), TamanhoSal / 4);
    return Prefixo + u'$' + QString::number(iteracoes_) + u'$' + QString::fromLatin1(sal.toBase64()) + u'$' +
           QString::fromLatin1(deriva(senha, sal, iteracoes_).toBase64());
}

bool SenhaConfere(const QString& senha, const QString& armazenada)
{
    if (armazenada.isEmpty()) return senha.isEmpty();
    const int iteracoes = iteracoesDe(armazenada);
    if (iteracoes == 0) return false;
    const QStringList partes = armazenada.split(u'$');
    const auto sal = QByteArray::fromBase64Encoding(partes[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto digest = QByteArray::fromBase64Encoding(partes[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!sal || !digest || (*digest).size() != TamanhoChave) return false;
    const QByteArray calculado = deriva(senha, *sal, iteracoes);
    // Compare every byte, so the time taken tells nothing about where they differ.
    unsigned char diferenca = 0;
    for (int i = 0; i < TamanhoChave; ++i) diferenca |= static_cast<unsigned char>(calculado[i] ^ (*digest)[i]);
    return diferenca == 0;
}

bool AcessoLiberado(const QString& codigo, const QString& permissoes)
{
    if (permissoes.isEmpty()) return false;
    if (permissoes.contains(QStringLiteral("P00;"), Qt::CaseSensitive)) return true;
    return permissoes.contains(codigo + u';', Qt::CaseSensitive);
}

bool TemAcesso(const QString& codigo)
{
    try {
        const auto permissoes = permissoesDoGrupo();
        return permissoes && !permissoes->ehNulo() && AcessoLiberado(codigo, permissoes->paraTexto());
    } catch (const std::exception&) {
        return false;
    }
}

bool VerificaAcesso(const QString& codigo)
{
    auto& e = estado();
    QString permissoes;
    try {
        const auto lista = permissoesDoGrupo();
        if (!lista) return false;
        const auto& v = *lista;
        if (v.ehNulo()) {
            // A group without a list cannot be tested: reported, and then refused like any other.
            MensagemErro(QStringLiteral("Erro em Acesso Liberado."),
                         Falha{QStringLiteral("Tuvo"), 94, QStringLiteral("Uso inválido de Nulo")});
        } else {
            permissoes = v.paraTexto();
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na operação de Logon."), ex);
        return false;
    }
    if (AcessoLiberado(codigo, permissoes)) return true;
    plataforma::servicos().dialogos().mensagem(
        QStringLiteral("O usuário '") + e.UsuarioAtual + QStringLiteral("' não tem acesso a esta operação."),
        QStringLiteral("Acesso Negado"), plataforma::Icone::Exclamacao);
    return false;
}
