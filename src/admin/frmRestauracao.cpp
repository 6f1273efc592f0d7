#include "frmRestauracao.h"

#include "JanelasAbertas.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/base/Caminhos.h"
#include "platform/base/Compressao.h"
#include "platform/db/Banco.h"
#include "platform/servicos/Servicos.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::servicos;

namespace {
const QString NomeBackup = QStringLiteral("BackupTuvo.lrf");
const QString NaoRealizada = QStringLiteral("A restauração não foi realizada ");

QString arquivoDoOrgao(const QString& nome)
{
    return plataforma::resolveCaminho(CaminhoPrograma(estado().PastaDados + nome));
}

void recusa(const QString& texto)
{
    servicos().dialogos().mensagem(texto, TituloPrograma(), plataforma::Icone::Nenhum);
}
}  // namespace

frmRestauracao::frmRestauracao(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmRestauracao"));
    setWindowTitle(QStringLiteral("Restaurar Banco de Dados"));
    cmdProcurar = new QPushButton(QStringLiteral("Procurar Arquivo"), this);
    cmdProcurar->setObjectName(QStringLiteral("cmdProcurar"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->hide();
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(cmdProcurar, 0, Qt::AlignLeft);
    geral->addWidget(lblStatus);
    resize(420, 120);
    connect(cmdProcurar, &QPushButton::clicked, this, [this] { cmdProcurar_Click(); });
}

void frmRestauracao::status(const QString& texto)
{
    lblStatus->setText(texto);
    lblStatus->show();
    lblStatus->repaint();
}

QString frmRestauracao::motivoRecusa(const QString& arquivo) const
{
    try {
        auto banco = plataforma::db::Banco::abre(arquivo);
        auto rs = banco.consulta(QStringLiteral("SELECT MAX(BimReferencia) FROM tabControleMovimento"));
        const QString ultimo = rs.eof() || rs.campo(0).ehNulo() ? QString() : rs.campo(0).paraTexto();
        auto chave = banco.consulta(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave"));
        const QString codigo = chave.eof() ? QString() : chave.campo(0).paraTexto().trimmed();
        banco.fecha();
        if (!codigo.isEmpty() && codigo.compare(estado().CodigoOrgao.trimmed(), Qt::CaseInsensitive) != 0)
            return NaoRealizada + QStringLiteral("(O arquivo é o backup de outro órgão: ") + codigo + QStringLiteral(")");
        if (ultimo.isEmpty() || ultimo.left(4) < QStringLiteral(EXERCICIO_ATUAL))
            return NaoRealizada +
                   QStringLiteral("(Backups de anos anteriores não podem ser restaurados no ano atual!!)");
        return {};
    } catch (const std::exception& ex) {
        return NaoRealizada + QStringLiteral("(O arquivo não é um banco de dados do Tuvo legível: ") +
               Falha::de(ex).descricao + u')';
    }
}

void frmRestauracao::cmdProcurar_Click()
{
    const QString origem = servicos().dialogos().abreArquivo(
        QStringLiteral("Procurando por Arquivo Compactado"), QStringLiteral("Arquivo de Backup do Tuvo (BackupTuvo.lrf)"),
        NomeBackup);
    if (origem.isEmpty()) return;
    if (!origem.endsWith(NomeBackup, Qt::CaseSensitive)) {
        Mensagem(QStringLiteral("Arquivo Inválido."));
        return;
    }
    auto& e = estado();
    const QString banco = arquivoDoOrgao(e.NomeBanco);
    const QString guardado = arquivoDoOrgao(QStringLiteral("tuvoOri.mdb"));
    const QString expandido = arquivoDoOrgao(QStringLiteral("tuvoRestaurado.mdb"));

    // The backup is expanded and checked beside the database, which stays open meanwhile.
    status(QStringLiteral("Descompactando Banco de Dados ..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString motivo;
    try {
        plataforma::expandeArquivo(origem, expandido);
        motivo = motivoRecusa(expandido);
    } catch (const plataforma::ErroCompressao& ex) {
        motivo = NaoRealizada + QStringLiteral("(O arquivo de backup está danificado: ") + ex.descricao() + u')';
    }
    QApplication::restoreOverrideCursor();
    if (!motivo.isEmpty()) {
        QFile::remove(expandido);
        lblStatus->hide();
        recusa(motivo);
        return;
    }

    FechaJanelasAbertas();
    e.BancoOrgao.fecha();
    // The current database is set aside by rename and given back by rename when anything
    // after that fails; it is deleted only once the restored one is open.
    if (QFile::exists(guardado) || !QFile::rename(banco, guardado)) {
        QFile::remove(expandido);
        try {
            AbreBancoOrgao();
        } catch (const std::exception&) {
        }
        lblStatus->hide();
        recusa(NaoRealizada + QStringLiteral("(Não foi possível separar o banco de dados atual: verifique se o "
                                             "arquivo tuvoOri.mdb existe na pasta do órgão e remova-o.)"));
        return;
    }
    bool restaurado = false;
    QString falha;
    if (QFile::rename(expandido, banco)) {
        try {
            AbreBancoOrgao();
            restaurado = true;
        } catch (const std::exception& ex) {
            falha = Falha::de(ex).descricao;
        }
    } else {
        falha = QStringLiteral("o arquivo restaurado não pôde ser colocado no lugar do atual");
    }
    if (!restaurado) {
        e.BancoOrgao.fecha();
        QFile::remove(banco);
        QFile::rename(guardado, banco);
        QFile::remove(expandido);
        try {
            AbreBancoOrgao();
        } catch (const std::exception&) {
        }
        lblStatus->hide();
        recusa(NaoRealizada + u'(' + falha + u')');
        return;
    }
    status(QStringLiteral("Banco de Dados Restaurado ..."));
    QFile::remove(guardado);
    accept();
    Mensagem(QStringLiteral("Banco de Dados restaurado com Sucesso !"));
}
