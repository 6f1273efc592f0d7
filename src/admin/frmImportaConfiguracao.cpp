/*
 * Builds one wizard page in its constructor and decides there which of its two choices the user
 * gets. VerificaInstalacao sets CaminhoBanco; with a path, carregaGridOrgaos copies the bodies
 * into Matriz, and without one just the registering choice stays open. The grid keeps no rows of
 * its own here: its callbacks read from Matriz and write ticks back to it. cmdOk_Click then hands
 * Matriz and CaminhoBanco to frmAssistentePag3, or moves to frmConfSistema.
 */
#include "frmImportaConfiguracao.h"

#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "frmConfSistema.h"
#include "frmAssistentePag01.h"
#include "core/Mensagens.h"
#include "PersistenciaBD.h"
#include "frmAssistentePag3.h"
#include "platform/db/ErroBanco.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "PaginasAssistente.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using plataforma::Icone;
using plataforma::servicos;

namespace {

// Where the previous year's installation keeps its catalogue when it was installed in the
// default folder.
QString caminhoPadraoAnterior()
{
    // The year is joined to the path by literal concatenation, so EXERCICIO_ANTERIOR has to be a
    // string literal macro, not a number.
    return QDir::fromNativeSeparators(QStringLiteral("c:\\Tuvo " EXERCICIO_ANTERIOR "\\data.mdb"));
}
}  // namespace

frmImportaConfiguracao::frmImportaConfiguracao(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmImportaConfiguracao",
                                 QStringLiteral("Importação das Informações do Tuvo " EXERCICIO_ANTERIOR));
    optImporta = plataforma::ui::criaNomeado<QRadioButton>(
        "optImporta",
        QStringLiteral("Desejo importar as informações dos órgãos selecionados abaixo para o Tuvo ") +
            QStringLiteral(EXERCICIO_ATUAL),
        this);
    optRegistra = plataforma::ui::criaNomeado<QRadioButton>(
        "optRegistra", QStringLiteral("Desejo registrar o sistema para outro órgão"), this);
    grdOrgaos = plataforma::ui::criaNomeado<plataforma::ui::GradeNaoVinculada>("grdOrgaos", this);
    grdOrgaos->setMinimumSize(480, 220);
    cmdVoltar = plataforma::ui::criaBotao(this, "cmdVoltar", "< &Voltar");
    cmdOk = plataforma::ui::criaBotao(this, "cmdOk", "&Avançar >");
    cmdSair = plataforma::ui::criaBotao(this, "cmdSair", "&Sair");

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (auto* b : {cmdVoltar, cmdOk, cmdSair}) botoes->addWidget(b);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(optImporta);
    geral->addWidget(grdOrgaos, 1);
    geral->addWidget(optRegistra);
    geral->addLayout(botoes);
    CentralizaForm(this);

    // Grid rows and Matriz rows share the same number, from 1. A row past the end of Matriz is
    // left blank. Columns 1 to 3 are filled; the folder in column 4 is carried along for the next
    // page but not shown.
    grdOrgaos->RowRead = [this](int linha, plataforma::ui::BufferLinha& b) {
        try {
            if (linha > Matriz.size() - 1) return;
            for (int c = 1; c <= 3; ++c) b.setValor(c, Matriz[linha][c]);
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro Lendo Dados da Matriz"), ex);
        }
    };
    // Just the tick goes back to Matriz, so text typed over a code or name does not reach the
    // import.
    grdOrgaos->RowUpdate = [this](int linha, plataforma::ui::BufferLinha& b, bool&) {
        if (linha >= 1 && linha < Matriz.size()) Matriz[linha][1] = b.valor(1);
    };
    connect(optImporta, &QRadioButton::toggled, this, [this](bool marcado) { grdOrgaos->setPermiteEditar(marcado); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdVoltar, &QPushButton::clicked, this, [this] {
        VaiParaPagina<frmAssistentePag01>(
            this, QStringLiteral("Assistente Para Importação do dados do Tuvo " EXERCICIO_ANTERIOR));
    });
    connect(cmdSair, &QPushButton::clicked, this, [this] { reject(); });

    Matriz.append(QList<QVariant>());  // row 0 stays empty
    // Comes after the toggled connection, so the grid learns of the choice through the same
    // handler as a later click.
    optImporta->setChecked(true);
    FormataGrid();
    // May show a message and a file picker while the constructor is still running, before this
    // page is on screen.
    VerificaInstalacao();
    if (!CaminhoBanco.isEmpty()) {
        carregaGridOrgaos();
    } else {
        optImporta->setEnabled(false);
        // The two radio buttons share a parent and exclude each other, so this also unticks
        // optImporta, whose handler then makes the grid read-only.
        optRegistra->setChecked(true);
    }
}

void frmImportaConfiguracao::FormataGrid()
{
    FormataGradeOrgaos(grdOrgaos, true, 1500);
    grdOrgaos->setPermiteEditar(optImporta->isChecked());
}

void frmImportaConfiguracao::VerificaInstalacao()
{
    // A file in the default folder wins without asking the user. Otherwise the picker decides, and
    // an empty answer leaves CaminhoBanco empty, which the constructor takes as nothing to import.
    CaminhoBanco.clear();
    if (ExisteArquivo(caminhoPadraoAnterior())) {
        CaminhoBanco = caminhoPadraoAnterior();
        return;
    }
    Mensagem(QStringLiteral("O Tuvo " EXERCICIO_ATUAL
                            " não foi instalado na pasta padrão. Para que todos os dados cadastrais do(s)\r"
                            "órgão(ãos) migrem do Tuvo ") +
             QStringLiteral(EXERCICIO_ANTERIOR) +
             QStringLiteral(" para o Tuvo " EXERCICIO_ATUAL ", selecione agora o arquivo data.mdb na\r"
                            "pasta em que o Tuvo " EXERCICIO_ATUAL " foi instalado."));
    CaminhoBanco = SelecionaBancoDados();
}

QString frmImportaConfiguracao::SelecionaBancoDados()
{
    try {
        return servicos()
            .dialogos()
            .abreArquivo(QStringLiteral("Selecionar Banco de Dados do Tuvo " EXERCICIO_ATUAL),
                         QStringLiteral("Banco de Dados do Access (*.mdb)"), QDir::rootPath())
            .trimmed();
    } catch (const std::exception& ex) {
        // A failing picker ends as an empty path, the same as having no file, so the page still
        // opens.
        servicos().dialogos().mensagem(QString::fromLocal8Bit(ex.what()), QStringLiteral("Erro"), Icone::Exclamacao);
        return {};
    }
}

bool frmImportaConfiguracao::AbreBanco2006(const QString& caminho) { return AbreBancoInformando(caminho, banco2006_); }

void frmImportaConfiguracao::carregaGridOrgaos()
{
    try {
        // A refusal to open is turned into an exception so that it takes the same route as a
        // failing query: close, then report.
        if (!AbreBanco2006(CaminhoBanco))
            throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::BancoFechado,
                                            QStringLiteral("Banco de dados não aberto: ") + CaminhoBanco);
        auto rs = banco2006_.consulta(
            QStringLiteral("SELECT OrgaosCad.codigo_lrf, nome, pasta_dados FROM Orgaos INNER JOIN OrgaosCad ON "
                           "Orgaos.sigla_lrf = OrgaosCad.codigo_lrf"));
        // Index 0 is unused and index 1 is the tick, left null; the query's three fields land in
        // 2, 3 and 4, the layout the callbacks and the next page rely on.
        for (; !rs.eof(); rs.proximo())
            Matriz.append({QVariant(), QVariant(), rs.campo(0).paraTexto(), rs.campo(1).paraTexto(),
                           rs.campo(2).paraTexto()});
        banco2006_.fecha();
        // The empty row 0 is not counted: with three bodies Matriz has four rows and the grid
        // shows three.
        grdOrgaos->setItemCount(int(Matriz.size()) - 1);
    } catch (const std::exception& ex) {
        banco2006_.fecha();
        MensagemErro(QStringLiteral("Erro Carregando Grid"), ex);
    }
}

void frmImportaConfiguracao::Seleciona()
{
    // Walks the grid and makes each row current to read its tick. It sets ticks but clears none;
    // an unticked row reaches Matriz through RowUpdate.
    for (int r = 1; r <= grdOrgaos->itemCount(); ++r) {
        grdOrgaos->setLinha(r);
        if (grdOrgaos->valor(1).toBool() && r < Matriz.size()) Matriz[r][1] = true;
    }
}

void frmImportaConfiguracao::cmdOk_Click()
{
    if (optImporta->isChecked()) {
        Seleciona();
        // Has to precede CopiaMatriz, which passes on Matriz as it stands at that moment.
        grdOrgaos->gravarLinhaPendente();
        hide();
        // Parented to this page's own parent, because this page is hidden by now. It needs its
        // rows and path before exec, which blocks until it closes; this page is then accepted
        // whatever the outcome there.
        frmAssistentePag3 pagina3(parentWidget());
        pagina3.CopiaMatriz(Matriz);
        pagina3.setFile(CaminhoBanco);
        pagina3.exec();
        accept();
    } else {
        VaiParaPagina<frmConfSistema>(this, QStringLiteral("Configuração do Sistema"));
    }
}
