#include "frmRestauracao.h"

#include "ArquivosBackup.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "core/VerificacaoBanco.h"
#include "core/frmMenu.h"
#include "platform/base/ArquivosDuraveis.h"
#include "platform/base/Caminhos.h"
#include "platform/base/Compressao.h"
#include "platform/db/AtualizaEsquema.h"
#include "platform/db/Banco.h"
#include "platform/db/ErroBanco.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <array>
#include <cstring>
#include <zlib.h>

using plataforma::servicos;
using plataforma::db::Banco;
using plataforma::db::ErroBanco;

namespace {
const QString NaoRealizada = QStringLiteral("A restauração não foi realizada ");


QString pastaDoOrgao() { return QDir::toNativeSeparators(QFileInfo(ArquivoDoOrgao(estado().NomeBanco)).absolutePath()); }

void recusa(const QString& texto)
{
    servicos().dialogos().mensagem(texto, TituloPrograma(), plataforma::Icone::Nenhum);
}

void reabre()
{
    try {
        AbreBancoOrgao();
    } catch (const std::exception&) {
        // The next use of the database reports it; the restore's own outcome is shown.
    }
}

// A failure to write in the body folder: the disk, not the backup, is at fault.
QString falhaLocal(bool semEspaco, bool semPermissao, const QString& descricao)
{
    QString oQue;
    if (semEspaco)
        oQue = QStringLiteral("não há espaço livre suficiente no disco da pasta do órgão (%1)").arg(pastaDoOrgao());
    else if (semPermissao)
        oQue = QStringLiteral("não há permissão para gravar na pasta do órgão (%1)").arg(pastaDoOrgao());
    else
        oQue = QStringLiteral("não foi possível gravar na pasta do órgão (%1): %2").arg(pastaDoOrgao(), descricao);
    return NaoRealizada + u'(' + oQue.left(1).toUpper() + oQue.mid(1) +
           QStringLiteral(". O arquivo de backup não é a causa do problema.)");
}

QString falhaLocal(const plataforma::ErroArquivo& e) { return falhaLocal(e.semEspaco(), e.semPermissao(), e.descricao()); }

QString falhaLocal(const ErroBanco& e)
{
    const int primario = e.numero() & 0xff;
    return falhaLocal(primario == 13 /* SQLITE_FULL */, primario == 8 || primario == 14 || primario == 3, e.descricao());
}

// A backup whose content the database engine cannot read, said in the user's words.
QString ilegivel(const ErroBanco& e)
{
    QString motivo = e.descricao();
    switch (e.numero() & 0xff) {
    case 26: motivo = QStringLiteral("o conteúdo não é um banco de dados"); break;     // SQLITE_NOTADB
    case 11: motivo = QStringLiteral("o banco de dados está danificado"); break;       // SQLITE_CORRUPT
    default: break;
    }
    return NaoRealizada + QStringLiteral("(O arquivo não é um banco de dados do Tuvo legível: ") + motivo + u')';
}

// The size of the database a backup holds, read from the database header at the start of its
// compressed stream (page size times page count); 0 when the start is not a database's.
qint64 tamanhoDoBancoNoBackup(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    QByteArray inicio = f.read(64 * 1024);
    std::array<unsigned char, 100> cabecalho{};
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return 0;
    z.next_in = reinterpret_cast<Bytef*>(inicio.data());
    z.avail_in = uInt(inicio.size());
    z.next_out = cabecalho.data();
    z.avail_out = uInt(cabecalho.size());
    int r = Z_OK;
    while (r == Z_OK && z.avail_out > 0 && z.avail_in > 0) r = inflate(&z, Z_NO_FLUSH);
    const bool lido = z.avail_out == 0;
    inflateEnd(&z);
    if (!lido || std::memcmp(cabecalho.data(), "SQLite format 3", 16) != 0) return 0;
    const quint32 pagina = (quint32(cabecalho[16]) << 8 | cabecalho[17]) == 1 ? 65536u
                                                                             : (quint32(cabecalho[16]) << 8 | cabecalho[17]);
    const quint32 paginas = quint32(cabecalho[28]) << 24 | quint32(cabecalho[29]) << 16 | quint32(cabecalho[30]) << 8 |
                            cabecalho[31];
    return qint64(pagina) * paginas;
}

QString danificado(const QString& motivo)
{
    return NaoRealizada + QStringLiteral("(O arquivo de backup está danificado: ") + motivo + u')';
}
}  // namespace

frmRestauracao::frmRestauracao(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmRestauracao", QStringLiteral("Restaurar Banco de Dados"));
    cmdProcurar = plataforma::ui::criaNomeado<QPushButton>("cmdProcurar", QStringLiteral("Procurar Arquivo"), this);
    lblStatus = plataforma::ui::criaNomeado<QLabel>("lblStatus", this);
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

namespace {
// A bimester of this exercise: the year, then 01 to 06.
bool bimestreDoExercicio(const QString& bim)
{
    static const QRegularExpression formato(QStringLiteral("^" EXERCICIO_ATUAL "0[1-6]$"));
    return formato.match(bim).hasMatch();
}
}  // namespace

QString frmRestauracao::motivoRecusa(const QString& arquivo, Conteudo& conteudo) const
{
    Banco banco;
    try {
        banco = Banco::abre(arquivo);
    } catch (const ErroBanco& ex) {
        return ilegivel(ex);
    }
    try {
        // Every page must be sound: a damaged database would lose data the user can no longer
        // restore from anywhere once it replaced the current one. The quick check reads every
        // page and the structure of every table; the full one would also match every index
        // against its table, which costs several times as long on a large body and finds
        // nothing more here: the backup stream carries its own checksum, so a file damaged
        // after the backup was made already fails while it is expanded.
        auto rs = banco.consulta(QStringLiteral("PRAGMA quick_check"));
        if (rs.contaRegistros() != 1 || rs.campo(0).paraTexto() != u"ok")
            return danificado(QStringLiteral("o banco de dados que ele contém não passou na verificação de integridade"));

        const QStringList faltam = TabelasQueFaltam(banco);
        if (!faltam.isEmpty())
            return NaoRealizada +
                   QStringLiteral("(O arquivo não contém o banco de dados completo de um órgão: faltam as tabelas ") +
                   ListaResumida(faltam) + u')';

        // The backup must say whose it is, and be of this body alone: a backup of another body,
        // of no body or of several would put another body's data under this body's name.
        auto chave = banco.consulta(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave"));
        const QString codigo = chave.eof() || chave.campo(0).ehNulo() ? QString() : chave.campo(0).paraTexto().trimmed();
        if (codigo.isEmpty())
            return NaoRealizada + QStringLiteral("(O arquivo de backup não identifica o órgão a que pertence.)");
        if (codigo.compare(estado().CodigoOrgao.trimmed(), Qt::CaseInsensitive) != 0)
            return NaoRealizada + QStringLiteral("(O arquivo é o backup de outro órgão: ") + codigo + QStringLiteral(")");
        for (chave.proximo(); !chave.eof(); chave.proximo()) {
            const QString outro = chave.campo(0).ehNulo() ? QString() : chave.campo(0).paraTexto().trimmed();
            if (outro.compare(codigo, Qt::CaseInsensitive) != 0)
                return NaoRealizada + QStringLiteral("(O arquivo de backup traz o registro de mais de um órgão: ") + codigo +
                       QStringLiteral(" e ") + (outro.isEmpty() ? QStringLiteral("um órgão sem código") : outro) + u')';
        }

        // Only this exercise's bimesters: a backup of another exercise (or of none) would put
        // another year's statements where this year's are expected.
        auto mov = banco.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento ORDER BY BimReferencia"));
        QString ultimo, estranho;
        for (; !mov.eof(); mov.proximo()) {
            const QString bim = mov.campo(0).ehNulo() ? QString() : mov.campo(0).paraTexto().trimmed();
            if (!bimestreDoExercicio(bim) && estranho.isEmpty()) estranho = bim;
            ultimo = bim;
        }
        // A backup whose latest bimester is of an earlier year is one of an earlier year,
        // however many bimesters it holds; the other mixes are told by the bimester at fault.
        if (ultimo.isEmpty() || ultimo.left(4) < QStringLiteral(EXERCICIO_ATUAL))
            return NaoRealizada + QStringLiteral("(Backups de anos anteriores não podem ser restaurados no ano atual!!)");
        if (!estranho.isEmpty())
            return NaoRealizada + QStringLiteral("(O arquivo não é um backup do exercício " EXERCICIO_ATUAL
                                                 ": ele traz o bimestre \"%1\".)")
                                      .arg(estranho);
        auto orgao = banco.consulta(QStringLiteral("SELECT descricao FROM tabOrgaos WHERE Codigo = ?"), {codigo});
        conteudo.codigo = codigo;
        conteudo.nome = orgao.eof() || orgao.campo(0).ehNulo() ? QString() : orgao.campo(0).paraTexto().trimmed();
        conteudo.bimestre = ultimo;
    } catch (const ErroBanco& ex) {
        return ilegivel(ex);
    }
    try {
        // A backup of an older version gets the columns and indexes added since.
        plataforma::db::AtualizaEsquema::peloModelo(CaminhoModeloOrgao()).aplica(banco);
    } catch (const ErroBanco& ex) {
        return falhaLocal(ex);
    }
    banco.fecha();
    return {};
}

QString frmRestauracao::preparaBackup(const QString& origem, const QString& expandido, Conteudo& conteudo) const
{
    try {
        // What an earlier attempt left (a hot journal would be played over the new file).
        plataforma::removeArquivo(expandido);
        plataforma::removeArquivo(expandido + QStringLiteral("-journal"));
        plataforma::testaGravacaoNaPasta(QFileInfo(expandido).absolutePath());
    } catch (const plataforma::ErroArquivo& ex) {
        return falhaLocal(ex);
    }
    // Room for the expanded backup and for the copy of the current database kept aside: a
    // disk without it is said to be full before anything is written.
    const qint64 livre = QStorageInfo(QFileInfo(expandido).absolutePath()).bytesAvailable();
    const qint64 restaurado = tamanhoDoBancoNoBackup(origem);
    const qint64 precisa = restaurado + QFileInfo(ArquivoDoOrgao(estado().NomeBanco)).size() + (qint64(1) << 20);
    if (restaurado > 0 && livre >= 0 && livre < precisa) return falhaLocal(true, false, {});
    try {
        plataforma::expandeArquivo(origem, expandido);
    } catch (const plataforma::ErroCompressao& ex) {
        // A stream fault (negative) is the backup's; a file error is the backup's only when
        // the backup itself cannot be read, otherwise writing here failed.
        if (ex.numero() < 0) return danificado(ex.descricao());
        QFile f(origem);
        if (!f.open(QIODevice::ReadOnly) || ex.numero() == QFileDevice::ReadError)
            return NaoRealizada + QStringLiteral("(Não foi possível ler o arquivo de backup: ") + ex.descricao() + u')';
        return falhaLocal(ex.numero() == QFileDevice::ResourceError ||
                              QStorageInfo(QFileInfo(expandido).absolutePath()).bytesAvailable() < restaurado,
                          ex.numero() == QFileDevice::OpenError || ex.numero() == QFileDevice::PermissionsError,
                          ex.descricao());
    }
    return motivoRecusa(expandido, conteudo);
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
    const QString banco = ArquivoDoOrgao(e.NomeBanco);
    const QString guardado = ArquivoDoOrgao(NomeBancoGuardado());
    const QString expandido = ArquivoDoOrgao(NomeBancoRestaurado());
    const auto descarta = [&] {
        QFile::remove(expandido);
        lblStatus->hide();
    };

    // A copy kept by an earlier restore that was interrupted is settled first, as start-up
    // settles it (the database open now is whole); it is never overwritten.
    if (QFileInfo::exists(guardado)) {
        try {
            RecuperaBancoGuardado();
        } catch (const plataforma::ErroArquivo& ex) {
            recusa(falhaLocal(ex));
            return;
        }
        if (QFileInfo::exists(guardado)) {
            recusa(NaoRealizada + QStringLiteral("(Não foi possível separar o banco de dados atual: o arquivo "
                                                 "tuvoOri.mdb da pasta do órgão não pôde ser removido.)"));
            return;
        }
    }

    // The backup is expanded and checked beside the database, which stays open and
    // untouched meanwhile.
    status(QStringLiteral("Descompactando Banco de Dados ..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Conteudo conteudo;
    const QString motivo = preparaBackup(origem, expandido, conteudo);
    QApplication::restoreOverrideCursor();
    if (!motivo.isEmpty()) {
        descarta();
        recusa(motivo);
        return;
    }
    // The user sees whose data and which bimester replace what is open before anything does.
    const QString bimestre = conteudo.bimestre.mid(4, 2) + u'/' + conteudo.bimestre.left(4);
    if (!servicos().dialogos().pergunta(
            QStringLiteral("O backup é do órgão %1%2, com movimento até o bimestre %3.\rOs dados atuais do órgão serão "
                           "substituídos pelos do backup. Deseja restaurá-lo ?")
                .arg(conteudo.codigo, conteudo.nome.isEmpty() ? QString() : QStringLiteral(" - ") + conteudo.nome, bimestre),
            QStringLiteral("Restaurar Banco de Dados"), plataforma::Icone::Pergunta, false)) {
        descarta();
        return;
    }
    if (!FechaJanelasAbertas()) {
        descarta();
        recusa(NaoRealizada + QStringLiteral("(Feche as janelas abertas e tente novamente.)"));
        return;
    }

    e.BancoOrgao.fecha();
    // The current database is copied aside first, then the checked file takes its name in
    // one rename: whenever the program stops, Tuvo.mdb is the old database or the restored
    // one, and the old one is also kept as tuvoOri.mdb until the restored one is open.
    try {
        plataforma::copiaArquivoDuravel(banco, guardado);
    } catch (const plataforma::ErroArquivo& ex) {
        reabre();
        descarta();
        recusa(falhaLocal(ex));
        return;
    }
    QString falha;
    try {
        plataforma::substituiArquivo(expandido, banco);
        AbreBancoOrgao();
    } catch (const plataforma::ErroArquivo& ex) {
        falha = falhaLocal(ex);
    } catch (const std::exception& ex) {
        falha = NaoRealizada + u'(' + Falha::de(ex).descricao + u')';
    }
    if (!falha.isEmpty()) {
        e.BancoOrgao.fecha();
        try {
            plataforma::substituiArquivo(guardado, banco);
        } catch (const plataforma::ErroArquivo&) {
            // The old database stays as tuvoOri.mdb; start-up puts it back if Tuvo.mdb is gone.
        }
        reabre();
        descarta();
        recusa(falha);
        return;
    }
    status(QStringLiteral("Banco de Dados Restaurado ..."));
    try {
        plataforma::removeArquivo(guardado);
    } catch (const plataforma::ErroArquivo&) {
        // The restore is done; the kept copy only stops the next restore until it is removed.
    }
    accept();
    Mensagem(QStringLiteral("Banco de Dados restaurado com Sucesso !"));
    // The open bimester, the annexes due and the body's name are those of the restored
    // database from now on: nothing goes on working on what the replaced one held.
    ReleEstadoDoOrgao(parentWidget());
}
