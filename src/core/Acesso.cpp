#include "Acesso.h"

#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/servicos/Servicos.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {
const QString Prefixo = QStringLiteral("pbkdf2-sha256");
constexpr int Iteracoes = 20000;
constexpr int TamanhoSal = 16;
constexpr int TamanhoChave = 32;

QByteArray deriva(const QString& senha, const QByteArray& sal, int iteracoes)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, senha.toUtf8(), sal, iteracoes,
                                              TamanhoChave);
}
}  // namespace

QString CodificaSenha(const QString& senha)
{
    if (senha.isEmpty()) return {};
    QByteArray sal(TamanhoSal, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sal.data()), TamanhoSal / 4);
    return Prefixo + u'$' + QString::number(Iteracoes) + u'$' + QString::fromLatin1(sal.toBase64()) + u'$' +
           QString::fromLatin1(deriva(senha, sal, Iteracoes).toBase64());
}

bool SenhaConfere(const QString& senha, const QString& armazenada)
{
    if (armazenada.isEmpty()) return senha.isEmpty();
    const QStringList partes = armazenada.split(u'$');
    if (partes.size() != 4 || partes[0] != Prefixo) return false;
    bool ok = false;
    const int iteracoes = partes[1].toInt(&ok);
    if (!ok || iteracoes <= 0) return false;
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

bool VerificaAcesso(const QString& codigo)
{
    auto& e = estado();
    QString permissoes;
    try {
        auto rs = e.BancoOrgao.consulta(
            QStringLiteral("SELECT tabGrupos.Permissoes FROM tabGrupos INNER JOIN tabUsuarios"
                           " ON tabGrupos.Codigo = tabUsuarios.Codigo_tabGrupos"
                           " WHERE tabUsuarios.Username = ?"),
            {e.UsuarioAtual});
        if (rs.eof()) return false;
        const auto& v = rs.campo(0);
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
