/*
 * Decides at start-up whether the program must give way to an update. One path fetches the
 * published version from the web site, asks the user and opens the installer's address; the other
 * compares the program's revision with the one stored in tabChave and may run the updater in the
 * program folder. On both paths true means that the end of the program has been requested and the
 * caller should stop, while false means carry on.
 */
#include "Versao.h"

#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/base/Caminhos.h"
#include "platform/servicos/Servicos.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using plataforma::servicos;
using plataforma::db::Banco;

namespace {
// The version request must not hold start-up for long when the site is slow.
constexpr int LimiteVersaoMs = 10000;

// A published version is a short line of letters, digits and punctuation, possibly followed
// by blanks or a line end; anything else (an error page, binary data) is not an answer.
bool versaoPlausivel(const QByteArray& corpo)
{
    // One letter or digit, then up to 31 more permitted characters, then optional blanks: "6.0.1"
    // followed by a line end fits, while a page beginning with "<" does not. A slash is not
    // permitted either, which matters because the text becomes part of the installer's address.
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._ -]{0,31}[\\r\\n\\t ]*$"));
    return !corpo.isEmpty() && corpo.size() <= 64 && forma.match(QString::fromLatin1(corpo)).hasMatch();
}

QString caminhoAtualizador()
{
#ifdef Q_OS_WIN
    return CaminhoPrograma(QStringLiteral("\\update.exe"));
#else
    return CaminhoPrograma(QStringLiteral("\\update"));
#endif
}

// Returns true so that a caller can request the end and report it in one statement.
bool encerra(int codigo = 0)
{
    servicos().encerramento().encerra(codigo);
    return true;
}
}  // namespace

QString VersaoPrograma()
{
    return QStringLiteral("%1.%2.%3").arg(TUVO_VERSAO_MAJOR).arg(TUVO_VERSAO_MINOR).arg(TUVO_VERSAO_REVISAO);
}

// Leaves out the major number: minor 3 and revision 7 give "3.7", the form kept in RevisaoAtual.
QString RevisaoPrograma() { return QStringLiteral("%1.%2").arg(TUVO_VERSAO_MINOR).arg(TUVO_VERSAO_REVISAO); }

QString PastaDownload()
{
    QString site = QStringLiteral(TUVO_SITE_TRIBUNAL).trimmed();
    // With no site configured the folder is empty, which BaixaNovaVersao takes as nothing to
    // check. Otherwise trailing slashes are removed first, so the joined address has a single one
    // there.
    if (site.isEmpty()) return {};
    while (site.endsWith(u'/')) site.chop(1);
    return site + QStringLiteral("/2009/download/Tuvo" EXERCICIO_ATUAL);
}

bool VerificaNovaVersao()
{
    const QString instalada = servicos().registro().versaoInstalada();
    if (instalada.isEmpty()) return false;
    return BaixaNovaVersao(instalada);
}

bool BaixaNovaVersao(const QString& versaoInstalada) { return BaixaNovaVersao(versaoInstalada, PastaDownload()); }

// A bad address, a failed request, an implausible answer, an equal version or a refusal by the
// user all return false, and the program goes on.
bool BaixaNovaVersao(const QString& versaoInstalada, const QString& pasta)
{
    if (pasta.isEmpty()) return false;
    const QUrl base(pasta);
    if (!base.isValid() || (base.scheme() != u"http" && base.scheme() != u"https") || base.host().isEmpty())
        return false;
    const auto resposta = servicos().http().get(QUrl(pasta + QStringLiteral("/version.txt")), {}, LimiteVersaoMs);
    if (!resposta.sucesso() || !versaoPlausivel(resposta.corpo)) return false;
    const QString publicada = QString::fromLatin1(resposta.corpo);
    if (publicada == versaoInstalada) return false;
    if (!servicos().dialogos().pergunta(QStringLiteral("Existe uma nova versão do Tuvo " EXERCICIO_ATUAL
                                                       " disponivel na WEB.\rDeseja baixa-la?!"),
                                        QStringLiteral("Tuvo " EXERCICIO_ATUAL), plataforma::Icone::Nenhum))
        return false;
    const QUrl instalador(pasta + QStringLiteral("/Atualiza") + publicada + QStringLiteral(".exe"));
    // Only an address on the court's own site is handed to the desktop.
    if (instalador.scheme() == base.scheme() && instalador.host() == base.host())
        servicos().shell().abreDocumento(instalador.toString(QUrl::FullyEncoded));
    return encerra();
}

// Without a row in tabChave, one is inserted and the program goes on. A blank revision is stamped
// in the open database only, a different one in every registered body, and both then lead to
// ExecutaAtualizacao. An exception is shown and gives false.
bool VerificaRevisao()
{
    auto& e = estado();
    const QString r = RevisaoPrograma();
    try {
        auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT RevisaoAtual FROM tabChave"));
        if (rs.eof()) {
            e.BancoOrgao.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, "
                                                "RevisaoAtual) VALUES (?, '6.0', ?)"),
                                 {e.CodigoOrgao, r});
            return false;
        }
        e.RevisaoBanco = rs.campo(0).paraTexto();
        if (e.RevisaoBanco.trimmed().isEmpty()) {
            e.BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET RevisaoAtual = ?"), {r});
            return ExecutaAtualizacao();
        }
        if (e.RevisaoBanco == r) return false;
        // Every body of the machine is stamped, through connections of its own, so the
        // working state keeps describing the body start-up opened.
        e.BancoCadastro = Banco::abre(CaminhoPrograma(QStringLiteral("\\data.mdb")));
        auto orgaos = e.BancoCadastro.consulta(QStringLiteral("SELECT * FROM OrgaosCad"));
        for (; !orgaos.eof(); orgaos.proximo()) {
            const QString pasta = orgaos.campo(QStringLiteral("pasta_dados")).paraTexto().trimmed();
            Banco b = Banco::abre(CaminhoPrograma(u'\\' + pasta + u'\\' + e.NomeBanco));
            b.executa(QStringLiteral("UPDATE tabChave SET RevisaoAtual = ?"), {r});
            b.fecha();
        }
        return ExecutaAtualizacao();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Verificar Versão."), ex);
        return false;
    }
}

bool ExecutaAtualizacao()
{
    const QString programa = caminhoAtualizador();
    // Without an updater in the program folder the program simply continues.
    if (!QFileInfo(programa).isFile()) return false;
    const auto r = servicos().shell().executaPrograma(programa, {});
    if (!r.iniciado)
        MensagemErro(QStringLiteral("Erro ao tentar Executar o programa de atualização."),
                     Falha{QStringLiteral("Tuvo"), 0, r.erro});
    return encerra();
}
