#include "Arquivos.h"

#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/base/ArquivosDuraveis.h"
#include "platform/base/Caminhos.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Posicionamento.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProgressDialog>
#include <QWidget>

namespace {
// Splits a path whose last component may hold wildcards into (folder, pattern).
std::pair<QString, QString> pastaEPadrao(const QString& caminho)
{
    const QString local = plataforma::resolveCaminho(caminho);
    const QFileInfo fi(local);
    return {fi.absolutePath(), fi.fileName()};
}

QStringList arquivosQueAtendem(const QString& caminho)
{
    const auto [pasta, padrao] = pastaEPadrao(caminho);
    if (padrao.isEmpty()) return {};
    QDir dir(pasta);
    if (!dir.exists()) return {};
    // As on the desktop the program came from, a pattern ending in ".*" also answers names
    // without an extension: "*.*" is every file of the folder.
    QStringList padroes{padrao};
    if (padrao.endsWith(QStringLiteral(".*")) && padrao.size() > 2) padroes << padrao.chopped(2);
    QStringList r;
    // Hidden and system files are not considered, and neither are folders.
    for (const QFileInfo& fi : dir.entryInfoList(padroes, QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        r << fi.absoluteFilePath();
    return r;
}

bool temCuringa(const QString& s) { return s.contains(u'*') || s.contains(u'?'); }

// Copies one file through a temporary file renamed over the destination, so a failed copy
// never leaves a half-written file or destroys the old one, and nothing but the whole file ever
// appears in the destination folder under a name of its own. What an earlier copy of the same
// name left there when it was killed goes first.
bool copiaUm(const QString& de, const QString& para, QProgressDialog& progresso)
{
    QFile entrada(de);
    if (!entrada.open(QIODevice::ReadOnly)) return false;
    try {
        plataforma::LimpaTemporarios(QFileInfo(para).absolutePath(), QFileInfo(para).fileName());
        plataforma::ArquivoNovo saida(para);
        QByteArray bloco;
        while (!(bloco = entrada.read(1 << 16)).isEmpty()) {
            if (saida.arquivo().write(bloco) != bloco.size()) return false;
            QCoreApplication::processEvents();
            if (progresso.wasCanceled()) return false;
        }
        if (entrada.error() != QFile::NoError) return false;
        saida.confirma();
    } catch (const plataforma::ErroArquivo&) {
        return false;
    }
    return true;
}
}  // namespace

void IniciaAjuda()
{
    const QString pasta = estado().PastaPrograma;
    estado().ArquivoAjuda =
        pasta.trimmed().endsWith(u'/') || pasta.trimmed().endsWith(u'\\') ? pasta + QStringLiteral("Manual.chm")
                                                                          : pasta + QStringLiteral("/Manual.chm");
}

void MostraAjuda(int contexto) { plataforma::servicos().ajuda().mostraContexto(contexto); }
void MostraAjudaIndice() { plataforma::servicos().ajuda().mostraIndice(); }

void CentralizaForm(QWidget* janela)
{
    if (!janela) return;
    // Over the main window when it is on screen, else over the screen; never larger than the
    // screen and never past its edges.
    QRect referencia;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != janela && w->isVisible() && qobject_cast<QMainWindow*>(w)) {
            referencia = w->frameGeometry();
            break;
        }
    plataforma::ui::centralizaEm(janela, referencia);
}

bool PastaDoOrgaoValida(const QString& pasta) { return plataforma::NomeDePastaValido(pasta); }

bool ExisteArquivo(const QString& caminho)
{
    if (caminho.trimmed().isEmpty()) return false;
    if (temCuringa(QFileInfo(caminho).fileName())) return !arquivosQueAtendem(caminho).isEmpty();
    const QFileInfo fi(plataforma::resolveCaminho(caminho));
    return fi.exists() && fi.isFile() && !fi.isHidden();
}

bool CopiaArquivo(const QString& origem, const QString& destino)
{
    auto& dlg = plataforma::servicos().dialogos();
    const auto falhou = [&] {
        dlg.mensagem(QStringLiteral("Operação de cópia falhou."), QStringLiteral("Erro"), plataforma::Icone::Critico);
        return false;
    };
    const QStringList fontes = temCuringa(QFileInfo(origem).fileName())
                                   ? arquivosQueAtendem(origem)
                                   : (ExisteArquivo(origem) ? QStringList{plataforma::resolveCaminho(origem)} : QStringList{});
    if (fontes.isEmpty()) return falhou();

    const QString destinoLocal = plataforma::resolveCaminho(destino);
    const bool paraPasta = QFileInfo(destinoLocal).isDir() || fontes.size() > 1 || temCuringa(origem);
    if (paraPasta && !QFileInfo(destinoLocal).isDir()) {
        if (!dlg.pergunta(QStringLiteral("A pasta \"%1\" não existe.\rDeseja criá-la?").arg(destinoLocal),
                          QStringLiteral("Confirmar criação de pasta")))
            return falhou();
        if (!QDir().mkpath(destinoLocal)) return falhou();
    }

    // Every replace question is answered before the progress window exists: that window comes
    // up on its own after a moment and would cover a question still waiting for the user.
    // A file the user would not have replaced is not copied: the copy as a whole failed, so no
    // caller reports it as made or removes its source. The other files still go.
    bool recusado = false;
    QList<std::pair<QString, QString>> copias;
    for (const QString& fonte : fontes) {
        const QString alvo = paraPasta ? QDir(destinoLocal).filePath(QFileInfo(fonte).fileName()) : destinoLocal;
        if (QFileInfo(alvo).absoluteFilePath() == QFileInfo(fonte).absoluteFilePath()) return falhou();
        if (QFileInfo::exists(alvo)) {
            const auto r = dlg.perguntaComCancelar(
                QStringLiteral("O arquivo \"%1\" já existe.\rDeseja substituí-lo?").arg(QFileInfo(alvo).fileName()),
                QStringLiteral("Confirmar substituição de arquivo"));
            if (r == plataforma::Resposta::Cancelar) return falhou();
            if (r == plataforma::Resposta::Nao) {
                recusado = true;
                continue;
            }
        }
        copias.append({fonte, alvo});
    }

    QProgressDialog progresso(QStringLiteral("Copiando..."), QStringLiteral("Cancelar"), 0, int(copias.size()));
    progresso.setWindowModality(Qt::ApplicationModal);
    progresso.setMinimumDuration(500);
    for (int i = 0; i < copias.size(); ++i) {
        if (!copiaUm(copias[i].first, copias[i].second, progresso)) return falhou();
        progresso.setValue(i + 1);
    }
    return recusado ? falhou() : true;
}

bool AbreDocumento(const QString& caminho, bool /*somenteLeitura*/)
{
    // The desktop's default application opens the document; a document that is not there
    // is a failure the user is told about.
    if (!ExisteArquivo(caminho)) {
        MensagemErro(QStringLiteral("Erro ao tentar Abrir Documento."),
                     Falha{QStringLiteral("Tuvo"), 53, QStringLiteral("Arquivo não encontrado: %1").arg(caminho)});
        return false;
    }
    if (!plataforma::servicos().shell().abreDocumento(plataforma::resolveCaminho(caminho))) {
        MensagemErro(QStringLiteral("Erro ao tentar Abrir Documento."),
                     Falha{QStringLiteral("Tuvo"), 0,
                           QStringLiteral("Nenhum aplicativo abriu o documento: %1").arg(caminho)});
        return false;
    }
    return true;
}

void GravaLogErro(const QString& arquivoLog, const QString& arquivo, const QString& erro)
{
    QFile f(plataforma::resolveCaminho(arquivoLog));
    if (!f.open(QIODevice::Append)) return;  // a lost log line must not stop an import
    const QString linha = u'[' + plataforma::servicos().relogio().agora().toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                          u']' + QStringLiteral(" - Arquivo : ") + arquivo + QStringLiteral(" - Erro : ") + erro +
                          QStringLiteral("\r\n");
    f.write(linha.toUtf8());
}

QString BuscaMensagem(long long codigo)
{
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabMensagem WHERE codigo = ?"),
                                           {plataforma::db::Valor(codigo)});
    if (rs.eof()) return QStringLiteral("Erro não cadastrado");
    return rs.campo(QStringLiteral("descricao")).paraTexto();
}
