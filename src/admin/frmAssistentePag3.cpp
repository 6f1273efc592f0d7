#include "frmAssistentePag3.h"

#include "PersistenciaBD.h"
#include "core/Arquivos.h"
#include "core/ColunasGrade.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "core/Janelas.h"
#include "frmImportaConfiguracao.h"
#include "core/Mensagens.h"
#include "core/VerificacaoBanco.h"
#include "core/Versao.h"
#include "platform/base/ArquivosDuraveis.h"
#include "platform/base/Caminhos.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "PaginasAssistente.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

using plataforma::Icone;
using plataforma::servicos;
using plataforma::db::Banco;
using plataforma::ui::Coluna;
using plataforma::ui::TipoEdicao;

namespace {
const QString PrimeiroBim = QStringLiteral(EXERCICIO_ATUAL "01");
const QStringList TabelasResponsaveis{QStringLiteral("tabResponsavelContabilidade"),
                                      QStringLiteral("tabResponsavelInformacao"),
                                      QStringLiteral("tabResponsavelPreenchimento")};

QList<plataforma::db::Valor> valoresDaLinha(const plataforma::db::Recordset& rs)
{
    QList<plataforma::db::Valor> v;
    for (int i = 0; i < rs.numeroCampos(); ++i) v << rs.campo(i);
    return v;
}

QString marcadores(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}
}  // namespace

frmAssistentePag3::frmAssistentePag3(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAssistentePag3",
                                 QStringLiteral("Importando Dados para o Tuvo " EXERCICIO_ATUAL));
    lblCopiando = plataforma::ui::criaNomeado<QLabel>("lblCopiando", this);
    lblCopiando->setMinimumWidth(480);
    grdOrgaos = plataforma::ui::criaNomeado<plataforma::ui::GradeNaoVinculada>("grdOrgaos", this);
    grdOrgaos->setMinimumSize(480, 220);
    cmdVoltar = plataforma::ui::criaBotao(this, "cmdVoltar", "< &Voltar");
    cmdConcluir = plataforma::ui::criaBotao(this, "cmdConcluir", "&Concluir");

    auto* botoes = plataforma::ui::linhaDeBotoes({cmdVoltar, cmdConcluir});
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(grdOrgaos, 1);
    geral->addWidget(lblCopiando);
    geral->addLayout(botoes);
    CentralizaForm(this);

    grdOrgaos->RowRead = [this](int linha, plataforma::ui::BufferLinha& b) {
        try {
            if (linha > Matriz.size() - 1) return;
            b.setValor(1, Matriz[linha][1]);
            b.setValor(2, Matriz[linha][2]);
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro Lendo Matriz"), ex);
        }
    };
    connect(cmdConcluir, &QPushButton::clicked, this, [this] { accept(); });
    connect(cmdVoltar, &QPushButton::clicked, this, [this] {
        VaiParaPagina<frmImportaConfiguracao>(
            this, QStringLiteral("Importação das Informações do Tuvo " EXERCICIO_ANTERIOR));
    });
    Matriz.append(QList<QVariant>());
    FormataGrid();
}

void FormataGradeOrgaos(plataforma::ui::GradeNaoVinculada* grade, bool comSelecao, int larguraSigla)
{
    grade->limparColunas();
    grade->aplicarAparenciaPadrao();
    const auto coluna = [grade](const char* titulo, TipoEdicao edicao, int largura) {
        Coluna c;
        c.titulo = QString::fromUtf8(titulo);
        c.edicao = edicao;
        c.larguraTwips = largura;
        grade->adicionarColuna(c);
    };
    if (comSelecao) coluna("Selecionar", TipoEdicao::Marcacao, 1500);
    coluna("Sigla", TipoEdicao::Nenhuma, larguraSigla);
    coluna("Orgão", TipoEdicao::Nenhuma, 3500);
    grade->setPermiteIncluir(false);
    grade->setPermiteExcluir(false);
    DefineEstilos(grade, {"OK", "Error"});
    grade->setItemCount(0);
}

void frmAssistentePag3::FormataGrid()
{
    FormataGradeOrgaos(grdOrgaos, false, 2000);
    grdOrgaos->setPermiteEditar(false);
}

void frmAssistentePag3::CopiaMatriz(const QList<QList<QVariant>>& orgaos)
{
    try {
        Matriz = {QList<QVariant>()};
        for (int r = 1; r < orgaos.size(); ++r)
            if (orgaos[r].size() > 4 && orgaos[r][1].toBool())
                Matriz.append({QVariant(), orgaos[r][2], orgaos[r][3], orgaos[r][4]});
        grdOrgaos->setItemCount(0);
        grdOrgaos->setItemCount(int(Matriz.size()) - 1);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Copiando Matriz"), ex);
    }
}

void frmAssistentePag3::setFile(const QString& caminho) { caminhoCadastro_ = caminho; }

void frmAssistentePag3::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (iniciado_) return;
    iniciado_ = true;
    // Once the page is on screen, so the user sees each body's progress.
    QTimer::singleShot(0, this, [this] { DoImport(); });
}

void frmAssistentePag3::DoImport()
{
    try {
        for (int i = 1; i <= grdOrgaos->itemCount(); ++i) {
            grdOrgaos->setLinha(i);
            lblCopiando->setText(QStringLiteral("O sistema está copiando os dados para  ") + Matriz[i][2].toString());
            // Painted at once, without running the event loop: the page takes no input while
            // the bodies are set up.
            lblCopiando->repaint();
            grdOrgaos->viewport()->repaint();
            const bool ok = ImportarDados(Matriz[i][1].toString(), Matriz[i][3].toString());
            grdOrgaos->setEstiloLinha(i, ok ? QStringLiteral("OK") : QStringLiteral("Error"));
        }
        // With no body ticked nothing was copied, and the page says so rather than that a copy
        // ended.
        lblCopiando->setText(grdOrgaos->itemCount() == 0
                                 ? QStringLiteral("Nenhum órgão foi marcado: nenhum dado foi copiado.")
                                 : QStringLiteral("Processo de Cópia de Dados Concluído."));
        // The highlight of the last body would hide its outcome colour.
        grdOrgaos->clearSelection();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Realizando Importação"), ex);
    }
    concluido_ = true;
}

bool frmAssistentePag3::AbreBancoAtual(const QString& caminho, Banco& banco) { return AbreBancoInformando(caminho, banco); }

// A body new on this machine: its record, its responsible persons of the previous year's
// first bimester (filed under this year's first bimester) and its first bimester, written
// together or not at all.
bool frmAssistentePag3::montaOrgaoNovo(const QString& anterior, const QString& novo)
{
    Banco velho, banco;
    if (!AbreBancoAtual(anterior, velho)) return false;
    if (!AbreBancoAtual(novo, banco)) return false;
    plataforma::db::Transacao t(banco);
    const QString colunasChave = QStringLiteral("Codigo_tabOrgaos, VersaoAtualAplicativo, RevisaoAtual, CGC, Logradouro, "
                                                "Complemento, CEP, Bairro, Cidade, UF, Email, Telefone");
    for (auto rs = velho.consulta(QStringLiteral("SELECT ") + colunasChave + QStringLiteral(" FROM tabChave")); !rs.eof();
         rs.proximo())
        banco.executa(QStringLiteral("INSERT INTO tabChave (") + colunasChave + QStringLiteral(") VALUES (") +
                          marcadores(rs.numeroCampos()) + u')',
                      valoresDaLinha(rs));
    for (const auto& tabela : TabelasResponsaveis) {
        // The new database's columns, each of which the previous one must have (a quoted name
        // that matched none would be read as a text).
        const QString lista = plataforma::db::Identificadores(
            plataforma::db::NomesEsperados(banco.colunas(tabela), velho.colunas(tabela), tabela, true));
        for (auto rs = velho.consulta(QStringLiteral("SELECT ") + lista + QStringLiteral(" FROM ") + tabela +
                                          QStringLiteral(" WHERE BimReferencia = ?"),
                                      {QStringLiteral(EXERCICIO_ANTERIOR "01")});
             !rs.eof(); rs.proximo())
            banco.executa(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + lista +
                              QStringLiteral(") VALUES (") + marcadores(rs.numeroCampos()) + u')',
                          valoresDaLinha(rs));
    }
    velho.fecha();
    banco.executa(QStringLiteral("UPDATE tabChave SET VersaoAtualAplicativo = '0', RevisaoAtual = ?"), {RevisaoPrograma()});
    for (const auto& tabela : TabelasResponsaveis)
        banco.executa(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET BimReferencia = ?"), {PrimeiroBim});
    banco.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, DataAbertura, Situacao) "
                                 "VALUES (?, ?, 'ABERTO')"),
                  {PrimeiroBim, servicos().relogio().hoje()});
    t.confirma();
    return true;
}

namespace {
// The body record of a database: its code, or nullopt when the database holds none (the
// template copied by a set-up that never finished). A file that cannot be read throws.
std::optional<QString> codigoDoRegistro(const QString& caminho)
{
    if (!QFileInfo::exists(caminho)) return std::nullopt;
    Banco b = Banco::abre(caminho);
    if (b.consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'tabChave' "
                                  "COLLATE NOCASE"))
            .eof())
        return std::nullopt;
    auto rs = b.consulta(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave"));
    if (rs.eof()) return std::nullopt;
    return rs.campo(0).paraTexto().trimmed();
}

// The template files the body folder lacks (its database apart), each copied whole or not at
// all; files already there are the body's and stay as they are.
void completaModelos(const QString& pastaNova)
{
    const QDir modelos(plataforma::resolveCaminho(CaminhoPrograma(QStringLiteral("\\data"))));
    const QStringList existentes = QDir(pastaNova).entryList(QDir::Files);
    for (const QFileInfo& fi : modelos.entryInfoList(QDir::Files, QDir::Name)) {
        if (fi.fileName().compare(estado().NomeBanco, Qt::CaseInsensitive) == 0) continue;
        if (existentes.contains(fi.fileName(), Qt::CaseInsensitive)) continue;
        plataforma::copiaArquivoDuravel(fi.absoluteFilePath(), QDir(pastaNova).filePath(fi.fileName()));
    }
}
}  // namespace

QString frmAssistentePag3::nomeDoOrgao(const QString& codigo) const
{
    for (int i = 1; i < Matriz.size(); ++i)
        if (Matriz[i].size() > 2 && Matriz[i][1].toString() == codigo) return Matriz[i][2].toString().trimmed();
    return codigo;
}

bool frmAssistentePag3::ImportarDados(const QString& codigo, const QString& pasta)
{
    auto& e = estado();
    auto& dlg = servicos().dialogos();
    if (!PastaDoOrgaoValida(pasta)) {
        dlg.mensagem(QStringLiteral("O órgão %1 não foi importado: o nome de sua pasta na instalação anterior (\"%2\") "
                                    "não é o nome de uma pasta dentro da pasta do programa (não pode ter barras, \"..\" "
                                    "nem unidade de disco).")
                         .arg(nomeDoOrgao(codigo), pasta),
                     TituloPrograma(), Icone::Exclamacao);
        return false;
    }
    const bool doPrograma = !e.PrimeiraExecucao;
    // The previous installation's folder is the one that holds its catalogue, whatever name
    // the catalogue file was picked under.
    const QString pastaAnterior = QFileInfo(caminhoCadastro_).absolutePath();
    const QString anterior = plataforma::resolveCaminho(
        plataforma::juntaCaminho(pastaAnterior, pasta + QStringLiteral("\\tuvo.mdb")));
    if (!QFileInfo(anterior).isFile()) return false;

    const QString pastaNova = plataforma::resolveCaminho(CaminhoPrograma(u'\\' + pasta.trimmed()));
    const QString novo = plataforma::resolveCaminho(CaminhoPrograma(u'\\' + pasta.trimmed() + u'\\' + e.NomeBanco));
    const QString provisorio = QDir(pastaNova).filePath(QStringLiteral("tuvoNovo.mdb"));
    bool ok = false;
    try {
        // A body is set up here when its database holds its record; a folder that holds only
        // the template, or what a set-up stopped half-way left, is set up again from the
        // start (no such database was ever opened by the program, so nothing typed is in it).
        const auto registro = codigoDoRegistro(novo);
        if (registro && registro->compare(codigo.trimmed(), Qt::CaseInsensitive) != 0) {
            dlg.mensagem(QStringLiteral("O órgão %1 não foi importado: a pasta %2 já guarda o banco de dados de outro "
                                        "órgão (%3).")
                             .arg(nomeDoOrgao(codigo), pasta.trimmed(), *registro),
                         TituloPrograma(), Icone::Exclamacao);
            return false;
        }
        const auto& cadastro = e.BancoCadastro;
        const bool registrado =
            !cadastro.consulta(QStringLiteral("SELECT 1 FROM OrgaosCad WHERE codigo_lrf = ?"), {codigo}).eof();
        if (registro && !registrado) {
            // A set-up stopped after the body's whole database was in place and before it was
            // registered: carrying the data over again would copy some of them twice.
            ok = true;
        } else if (registro) {
            if (doPrograma) e.BancoOrgao.fecha();
            ok = ImportaDadosAnoAnterior(anterior, novo);
        } else {
            if (!QDir().mkpath(pastaNova))
                throw plataforma::db::ErroBanco(75, QStringLiteral("Erro de acesso à arquivo ou pasta: ") + pastaNova,
                                                QStringLiteral("frmAssistentePag3"));
            completaModelos(pastaNova);
            // The new database is built under another name and takes its own only when its
            // record, persons, first bimester and carried data are in it: whenever the set-up
            // stops, the body folder holds a complete body or none.
            plataforma::removeArquivo(provisorio);
            plataforma::removeArquivo(provisorio + QStringLiteral("-journal"));
            plataforma::copiaArquivoDuravel(CaminhoModeloOrgao(), provisorio);
            if (!montaOrgaoNovo(anterior, provisorio)) {
                plataforma::removeArquivo(provisorio);
                return false;
            }
            // A carry-over that fails still leaves the body set up (it is then shown red).
            ok = ImportaDadosAnoAnterior(anterior, provisorio);
            plataforma::substituiArquivo(provisorio, novo);
        }
        // Registered on this machine only now that its database is in place, in one step.
        plataforma::db::Transacao t(cadastro);
        cadastro.executa(QStringLiteral("DELETE FROM OrgaosCad WHERE codigo_lrf = ?"), {codigo});
        cadastro.executa(QStringLiteral("INSERT INTO OrgaosCad (codigo_lrf, pasta_dados) VALUES (?, ?)"), {codigo, pasta});
        t.confirma();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Importando Dados"), ex);
        QFile::remove(provisorio);
        ok = false;
    }
    if (doPrograma && !e.PastaDados.trimmed().isEmpty()) {
        try {
            AbreBancoOrgao();
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro Importando Dados"), ex);
        }
    }
    return ok;
}
