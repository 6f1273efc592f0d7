#include "Inicio.h"

#include "Arquivos.h"
#include "EstadoTrabalho.h"
#include "Janelas.h"
#include "Menus.h"
#include "Mensagens.h"
#include "Sobras.h"
#include "Versao.h"
#include "VerificacaoBanco.h"
#include "frmMenu.h"
#include "platform/base/Caminhos.h"
#include "platform/db/ErroBanco.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Posicionamento.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <memory>

using plataforma::servicos;
using plataforma::db::Banco;

namespace {
// A piece read as a leading number: "1/" gives 1, "2-" gives 2, no leading digit gives 0.
int valorInicial(const QString& t)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)"));
    const auto m = re.match(t);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

void encerra() { servicos().encerramento().encerra(0); }
}  // namespace

Splash::Splash(QWidget* pai) : QWidget(pai, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* titulo = new QLabel(QStringLiteral("Tuvo Ruvovi " EXERCICIO_ATUAL), this);
    QFont f = titulo->font();
    f.setPointSize(22);
    f.setBold(true);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    auto* versao = new QLabel(QStringLiteral("Versão ") + VersaoPrograma(), this);
    versao->setAlignment(Qt::AlignCenter);
    auto* l = new QVBoxLayout(this);
    l->addStretch();
    l->addWidget(titulo);
    l->addWidget(versao);
    l->addStretch();
    setStyleSheet(QStringLiteral("Splash { background: #1f4e79; } QLabel { color: white; }"));
    setAttribute(Qt::WA_StyledBackground);
    resize(420, 220);
    CentralizaForm(this);
}

QString DataCurtaHoje() { return QLocale().toString(servicos().relogio().hoje(), QLocale::ShortFormat); }

bool FormatoDataValido(const QString& d)
{
    return valorInicial(d.mid(0, 2)) <= 31 && valorInicial(d.mid(3, 2)) <= 12 && d.trimmed().size() >= 10;
}

namespace {
// `semOrgao` tells the caller that no body was chosen and the program was ended.
bool abreBancoDados(bool& semOrgao)
{
    semOrgao = false;
    auto& e = estado();
    e.NomeBanco = QStringLiteral("Tuvo.mdb");
    try {
        e.BancoCadastro = Banco::abre(CaminhoPrograma(QStringLiteral("\\data.mdb")));
        auto rs = e.BancoCadastro.consulta(QStringLiteral("SELECT * FROM OrgaosCad"));
        if (rs.contaRegistros() == 0) {
            e.PrimeiraExecucao = true;
            AbreModal(JanelaAssistente(), nullptr, QStringLiteral("Assistente de Configuração"));
        } else if (rs.contaRegistros() == 1) {
            const QString pasta = rs.campo(QStringLiteral("pasta_dados")).paraTexto();
            e.PastaDados = u'\\' + pasta.trimmed() + u'\\';
            e.PastaOrgao = pasta;
            e.CodigoOrgao = rs.campo(QStringLiteral("codigo_lrf")).paraTexto();
        } else {
            AbreModal(JanelaOrgaos(), nullptr, QStringLiteral("Órgãos"));
        }
        if (e.PastaDados.trimmed().isEmpty()) {
            semOrgao = true;
            encerra();
            return false;
        }
        // The catalogue may come from another machine or an older installation: a folder name
        // that reaches outside the program folder is neither opened nor written (a restore's
        // leftovers included).
        const QString pasta = e.PastaDados.trimmed().mid(1).chopped(1);
        if (!PastaDoOrgaoValida(pasta)) {
            servicos().dialogos().mensagem(
                QStringLiteral("A pasta de dados do órgão (\"%1\") não é o nome de uma pasta dentro da pasta do "
                               "programa (não pode ter barras, \"..\" nem unidade de disco). O órgão não foi aberto.")
                    .arg(pasta),
                TituloPrograma(), plataforma::Icone::Exclamacao);
            e.PastaDados.clear();
            e.PastaOrgao.clear();
            semOrgao = true;
            encerra();
            return false;
        }
        // A restore that ended between its steps may have left the database only under
        // the name of the copy it keeps aside.
        RecuperaBancoGuardado();
        // What a step killed half-way left in the program's and the body's folders goes now,
        // before anything is written there again.
        LimpaSobras(CaminhoPrograma(QString()));
        LimpaSobras(CaminhoPrograma(e.PastaDados));
        const QString caminho = plataforma::resolveCaminho(CaminhoPrograma(e.PastaDados + e.NomeBanco));
        try {
            AbreBancoOrgao();
        } catch (const plataforma::db::ErroBanco& ex) {
            if (ex.numero() == plataforma::db::ErroBanco::ArquivoNaoEncontrado) throw;
            throw plataforma::db::ErroBanco(ex.numero(),
                                            QStringLiteral("O banco de dados do órgão não pode ser aberto: %1\r%2")
                                                .arg(QDir::toNativeSeparators(caminho), ex.descricao()),
                                            ex.origem());
        }
        // A body database that cannot be read and written stops here, before the login and
        // before anything is written to it.
        VerificaBancoOrgao(e.BancoOrgao, caminho);
        return true;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Abrir Banco de Dados."), ex);
        return false;
    }
}
}  // namespace

bool AbreBancoDados()
{
    bool semOrgao = false;
    return abreBancoDados(semOrgao);
}

void Main()
{
    auto& sv = servicos();
    // Every window opens inside the screen, whatever size it asks for.
    plataforma::ui::instalaAjusteDeJanelas();
    if (sv.instancia().outraEmExecucao()) return encerra();
    try {
        // The regional settings cannot be opened from here: the message says what to change.
        const QString hoje = DataCurtaHoje();
        if (!FormatoDataValido(hoje)) {
            Mensagem(QStringLiteral("Formato de Data Inválido, ") + hoje +
                     QStringLiteral(", Utilize o painel de Controle para alterar para dd/mm/yyyy"));
            return encerra();
        }
        if (VerificaNovaVersao()) return;

        QPointer<Splash> splash = new Splash;
        splash->show();
        QApplication::processEvents();

        bool semOrgao = false;
        if (!abreBancoDados(semOrgao)) {
            if (splash) splash->close();
            // A body list or wizard closed without a body has already ended the program.
            if (semOrgao) return;
            sv.dialogos().mensagem(QStringLiteral("Ocorreu um erro na abertura do banco de dados.\r\r"
                                                  "O sistema será fechado."),
                                   QStringLiteral("Tuvo Ruvovi " EXERCICIO_ATUAL), plataforma::Icone::Nenhum);
            return encerra();
        }
        if (VerificaRevisao()) return;
        if (splash) splash->close();
        estado().InicioConcluido = true;
        frmMenu::principal();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar abrir Tuvo " EXERCICIO_ATUAL "."), ex);
        encerra();
    }
}
