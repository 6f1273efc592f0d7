/*
 * Saves the open body's database as one compressed file at a place the user picks, and asks
 * beforehand whether the user wants such a copy. The backup marks the database, compacts it,
 * compresses it inside the body's folder and copies the result out, each step working on what the
 * one before it left. The database is closed meanwhile, so a backup that has started ends by
 * reopening it, unless the program is to end. The reminder window does no backup itself: it keeps
 * the answer for its caller and can switch itself off in the body's record.
 */
#include "frmBackup.h"

#include "ArquivosBackup.h"
#include "core/Janelas.h"
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/InformacoesJanelas.h"
#include "core/Mensagens.h"
#include "platform/base/ArquivosDuraveis.h"
#include "platform/base/Caminhos.h"
#include "platform/base/Compressao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::servicos;

namespace {


// Called from the catch blocks as well as after a finished backup, so a standard exception from
// the opening must not get out of here.
void reabreBanco()
{
    try {
        AbreBancoOrgao();
    } catch (const std::exception&) {
        // The next use of the database reports it; the backup's own outcome is already shown.
    }
}
}  // namespace

frmBackup::frmBackup(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmBackup", QStringLiteral("Backup do Banco de dados"));
    txtLocal = plataforma::ui::criaCaixa(this, "txtLocal");
    // The path is shown, not typed: cmdLocal_Click fills it once the name has been accepted and
    // the other windows are closed.
    txtLocal->setReadOnly(true);
    lblStatus = plataforma::ui::criaNomeado<QLabel>("lblStatus", this);
    lblStatus->hide();
    cmdLocal = plataforma::ui::criaNomeado<QPushButton>("cmdLocal", QStringLiteral("Local do Backup"), this);

    auto* geral = new QVBoxLayout(this);
    geral->addWidget(new QLabel(QStringLiteral("Local do Backup:"), this));
    geral->addWidget(txtLocal);
    geral->addWidget(lblStatus);
    geral->addWidget(cmdLocal, 0, Qt::AlignLeft);
    const QStringList passos = {
        QStringLiteral("Passo a passo para enviar o backup para o Vesk - LU:"),
        QStringLiteral("1 - Especifique o local onde deseja gerar o arquivo de backup (Tuvo.lrf) ex: C:\\"),
        QStringLiteral("2 - Anexe o arquivo de Backup gerado (Tuvo.lrf) em seu email"),
        QStringLiteral("3 - Descreva detalhadamente, no texto de seu e-mail, o problema que ocorre"),
        QStringLiteral("      o nome do orgão (ao qual o arquivo de backup pertence) e tel. de contato"),
        QStringLiteral("4 - Envie para o endereço ") + ConfiguradoOuNaoInformado(TUVO_SUPORTE_EMAIL)};
    for (const QString& p : passos) geral->addWidget(new QLabel(p, this));

    connect(cmdLocal, &QPushButton::clicked, this, [this] { cmdLocal_Click(); });
}

void frmBackup::status(const QString& texto)
{
    lblStatus->setText(texto);
    lblStatus->show();
    // Draws at once. The whole backup runs inside one click, so an ordinary update would wait for
    // the event loop and the steps in between would never be seen.
    lblStatus->repaint();
}

void frmBackup::cmdLocal_Click()
{
    const QString destino = servicos().dialogos().salvaArquivo(
        QStringLiteral("Local do Backup"), QStringLiteral("Arquivo de Backup do Tuvo (BackupTuvo.lrf)"), NomeBackup);
    // No place chosen: leave before any window is closed or the database is touched.
    if (destino.isEmpty()) return;
    // The name is compared with its letter case on purpose: the court's support recognises
    // the file by it.
    if (!destino.endsWith(NomeBackup, Qt::CaseSensitive)) {
        Mensagem(QStringLiteral("Nome do Arquivo inválido.\rNão altere o nome do arquivo, deixe-o como BackupTuvo.LRF."));
        return;
    }
    // The database is closed during the backup: a window that would not close (its pending
    // row refused) must keep its database.
    if (!FechaJanelasAbertas()) {
        Mensagem(QStringLiteral("O backup não foi feito: feche as janelas abertas e tente novamente."));
        return;
    }
    txtLocal->setText(destino);
    status(QStringLiteral("Início do Processo de Backup..."));
    auto& e = estado();
    // Turns true only by the final copy; the closing message depends on it.
    bool copiado = false;
    try {
        // Written while the database is still open, so the flag is in the backup too. It is the
        // column AlterarBackup sets to false, so 1 turns the reminder on again.
        e.BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET backup = 1"));
        const QString banco = ArquivoDoOrgao(e.NomeBanco);
        const QString compactado = ArquivoDoOrgao(QStringLiteral("tuvo2.mdb"));
        // Built beside the database first: the chosen place receives nothing until compression has
        // finished.
        const QString comprimido = ArquivoDoOrgao(NomeBackup);
        // The compacted copy takes the database's place by rename: Tuvo.mdb is never
        // missing, whatever fails, and the rename survives a power cut.
        e.BancoOrgao.compactaNoLugar(compactado);
        status(QStringLiteral("Compactando banco de dados..."));
        QApplication::setOverrideCursor(Qt::BusyCursor);
        plataforma::comprimeArquivo(banco, comprimido);
        status(QStringLiteral("Copiando para ") + destino);
        // When this gives false, the compressed file stays in the body's folder, as it is removed
        // only after a good copy.
        copiado = CopiaArquivo(comprimido, destino);
        if (copiado) {
            try {
                plataforma::removeArquivo(comprimido);
            } catch (const plataforma::ErroArquivo&) {
                // The backup is where the user wanted it; a copy left here harms nothing.
            }
            status(QStringLiteral("Backup realizado com sucesso."));
        } else {
            status(QStringLiteral("Problemas na Geração do Backup. Tente novamente, de preferência com outro Disquete"));
        }
        // An exception jumps over this line, so both catch blocks restore the cursor themselves.
        QApplication::restoreOverrideCursor();
    } catch (const plataforma::ErroCompressao& ex) {
        QApplication::restoreOverrideCursor();
        // This type is caught ahead of the general one because its own number and description go
        // into the message.
        MensagemErro(QStringLiteral("Erro ao tentar fazer Backup do Banco de Dados."),
                     Falha{QStringLiteral("frmBackup"), ex.numero(), ex.descricao()});
        // accept() is not reached, so the window stays open for another try, and that try begins
        // with an UPDATE that needs the database open.
        reabreBanco();
        return;
    } catch (const std::exception& ex) {
        QApplication::restoreOverrideCursor();
        MensagemErro(QStringLiteral("Erro ao tentar fazer Backup do Banco de Dados."), ex);
        reabreBanco();
        return;
    }
    if (copiado) Mensagem(QStringLiteral("Backup Realizado com Sucesso!"));
    accept();
    // When the program is to end, the database is left closed; otherwise the rest of the program
    // needs it back.
    if (fechar) {
        servicos().encerramento().encerra(0);
        return;
    }
    reabreBanco();
}

frmDlgBackup::frmDlgBackup(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmDlgBackup", QStringLiteral("Tuvo"));
    lblQuestion = plataforma::ui::criaNomeado<QLabel>("lblQuestion", this);
    lblQuestion->setText(QStringLiteral("É recomendável, fazer periodicamente cópias de segurança dos Dados do Tuvo.\n"
                                        "Deseja fazer uma Cópia de Segurança agora?"));
    // Alt+S and Alt+N answer as in any question box; the check box takes another letter.
    chkBackup = plataforma::ui::criaNomeado<QCheckBox>("chkBackup",
                                                       QStringLiteral("Não fazer esta &pergunta novamente."), this);
    cmdSim = plataforma::ui::criaNomeado<QPushButton>("cmdSim", QStringLiteral("&Sim"), this);
    cmdNao = plataforma::ui::criaNomeado<QPushButton>("cmdNao", QStringLiteral("&Não"), this);
    auto* botoes = plataforma::ui::linhaDeBotoes({cmdSim, cmdNao});
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(lblQuestion);
    geral->addWidget(chkBackup);
    geral->addLayout(botoes);
    connect(cmdSim, &QPushButton::clicked, this, [this] {
        // Set before accept(), which runs done() and lets a caller waiting in exec() go on to read
        // the answer.
        fMark = true;
        accept();
    });
    connect(cmdNao, &QPushButton::clicked, this, [this] {
        fMark = false;
        reject();
    });
}

// Both buttons and the close box pass through here, so the check box is honoured whatever the
// answer was.
void frmDlgBackup::done(int r)
{
    if (r != QDialog::Accepted) fMark = false;  // the close box counts as "Não"
    if (chkBackup->isChecked()) AlterarBackup();
    QDialog::done(r);
}

void frmDlgBackup::AlterarBackup()
{
    try {
        // The box says "do not ask again" and the column says "ask", hence the negation: a ticked
        // box stores false.
        estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET backup = ?"), {!chkBackup->isChecked()});
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Alterando Configuração de Backup"), ex);
    }
}

// PastaDados and the name are joined as they stand, so PastaDados must bring its own separator at
// the end.
QString ArquivoDoOrgao(const QString& nome)
{
    return plataforma::resolveCaminho(CaminhoPrograma(estado().PastaDados + nome));
}
