/*
 * Replaces the previous exercise's fleet rows with those of an older database and moves them to
 * the first bimester of the current exercise. Activation finds the path and shows it in
 * txtArquivo; the import button opens that path, checks the body and runs the copy inside one
 * transaction, then refreshes an open fleet window. The path travels through anterior_, which
 * AbreBanco2005 fills again from the text box, so that call has to come before the copy. The other
 * carry-overs pass their work to outside functions and show progress through adicionaLinha.
 */
#include "frmImpDados2003.h"

#include "BancoAnteriorAnexado.h"
#include "CopiasAnoAnterior.h"
#include "CopiasComNovasChaves.h"
#include "core/Conversoes.h"
#include "core/CopiaTabelas.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/VoltaDeOutraJanela.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using plataforma::Icone;
using plataforma::servicos;
using plataforma::db::Valor;

namespace {
void caixaSimples(const QString& texto) { servicos().dialogos().mensagem(texto, TituloPrograma(), Icone::Nenhum); }

// The last bimester of the previous exercise, whose fleet comes over, and the first of this
// build's exercise, where it lands.
const QString UltimoBimAnterior = QStringLiteral(EXERCICIO_ANTERIOR "06");
// The macros are string literals joined at compile time: with an exercise of "2011" the key is
// "201101", four digits of year and two of bimester.
const QString PrimeiroBimAtual = QStringLiteral(EXERCICIO_ATUAL "01");

// The exercises the attached previous database holds, in order: the years of its bimesters in
// its bimester control and in the four fleet tables.
QStringList exerciciosDoAnterior(const plataforma::db::Banco& b)
{
    // The alias in front of each table name makes the query read the attached database; without it
    // the names could resolve to the body's own tables.
    const QString a = BancoAnteriorAnexado::Alias;
    QStringList partes;
    for (const char* tabela : {"tabControleMovimento", "tabAnexo28Aquisicao", "tabAnexo28Cessao", "tabAnexo28Locacao",
                               "tabAnexo28Veiculo"})
        partes << QStringLiteral("SELECT substr(BimReferencia, 1, 4) AS ano FROM ") + a + u'.' + QString::fromLatin1(tabela);
    QStringList anos;
    // Rows with a null or blank year are dropped, so an empty list means that no table holds a
    // usable bimester. Sorting by the text works because the years have four digits.
    for (auto rs = b.consulta(QStringLiteral("SELECT DISTINCT ano FROM (") + partes.join(QStringLiteral(" UNION ")) +
                              QStringLiteral(") WHERE ano IS NOT NULL AND trim(ano) <> '' ORDER BY ano"));
         !rs.eof(); rs.proximo())
        anos << rs.campo(0).paraTexto();
    return anos;
}

// "2009", "2009 e 2010", "2008, 2009 e 2010".
QString listaDeAnos(const QStringList& anos)
{
    // No years give an empty text and one year gives itself; from two on, the last is joined with
    // " e ".
    if (anos.size() < 2) return anos.join(QString());
    return anos.mid(0, anos.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + anos.last();
}
}  // namespace

frmImpDados2003::frmImpDados2003(QWidget* pai) : QDialog(pai), anterior_(PerfilImportacaoVeiculos())
{
    plataforma::ui::nomeiaJanela(this, "frmImpDados2003", QStringLiteral("Importação dos Dados de 2011"));
    lblNomeArquivo = new QLabel(QStringLiteral("Localização do Banco de Dados do Tuvo 2011:"), this);
    lblNomeArquivo->setObjectName(QStringLiteral("lblNomeArquivo"));
    txtArquivo = plataforma::ui::criaCaixa(this, "txtArquivo");
    lblNomeArquivo->setBuddy(txtArquivo);
    lstProgresso = new QListWidget(this);
    lstProgresso->setObjectName(QStringLiteral("lstProgresso"));
    // The list is output only: its lines can be neither selected nor reached with the keyboard.
    lstProgresso->setSelectionMode(QAbstractItemView::NoSelection);
    lstProgresso->setFocusPolicy(Qt::NoFocus);
    // It shows once a carry-over has a line to put in it.
    lstProgresso->hide();
    cmdImportar = plataforma::ui::criaBotao(this, "cmdImportar", "&Importar");
    cmdSair = plataforma::ui::criaBotao(this, "cmdSair", "&Fechar");

    auto* geral = new QVBoxLayout(this);
    geral->addWidget(lblNomeArquivo);
    geral->addWidget(txtArquivo);
    geral->addWidget(lstProgresso, 1);
    // While the list is hidden it takes no room, and this stretch absorbs the spare height so the
    // path box stays at the top.
    geral->addStretch();
    geral->addLayout(plataforma::ui::linhaDeBotoes({cmdImportar, cmdSair}));
    // The height is measured with the list hidden, so the window starts small; adicionaLinha
    // enlarges it later.
    resize(plataforma::ui::twipsParaPixels(7200, this), sizeHint().height());

    connect(cmdImportar, &QPushButton::clicked, this, [this] { cmdImportar_Click(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { reject(); });
}

void frmImpDados2003::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Showing the window again does not repeat the first lookup. The flag is set before the timer
    // is queued, and it also opens the way for changeEvent.
    if (ativada_) return;
    ativada_ = true;
    // Once the window is on screen, as its activation would.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmImpDados2003::changeEvent(QEvent* e)
{
    // Activation changes that come before the first show are ignored because ativada_ is still
    // false; otherwise the lookup could run twice while the window opens.
    if (e->type() == QEvent::ActivationChange && ativada_ && plataforma::ui::VoltouDeOutraJanela(this, voltaDeOutraJanela_))
        Form_Activate();
    QDialog::changeEvent(e);
}

void frmImpDados2003::Form_Activate()
{
    txtArquivo->clear();
    anterior_.caminho.clear();
    // It starts as true so that an exception in the lookup leaves the window open, with the user
    // free to type a path. Only a false answer from the lookup closes it.
    bool fica = true;
    try {
        fica = anterior_.LocalizaBancoAnterior();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao verificar Pasta padrão do Tuvo 2009."), ex);
    }
    txtArquivo->setText(anterior_.caminho);
    // The choice of the file was cancelled: there is nothing to import from.
    if (!fica) reject();
}

bool frmImpDados2003::AbreBanco2005()
{
    // The text box wins over the path found at activation, so a path typed by the user is the one
    // opened and later attached.
    anterior_.caminho = txtArquivo->text();
    return anterior_.AbreBanco2005();
}

void frmImpDados2003::cmdImportar_Click()
{
    // The checks run from cheapest to dearest, and each failure returns with the window still
    // open, so the user can correct the path and try again.
    if (txtArquivo->text().trimmed().isEmpty()) {
        caixaSimples(QStringLiteral("Informe a localização do banco de dados do Tuvo 2009."));
        return;
    }
    if (!AbreBanco2005()) {
        caixaSimples(QStringLiteral("Não foi possível abrir o banco selecionado!"));
        return;
    }
    try {
        // A false answer ends the import without a message from this method; an exception is
        // reported separately as a failure to identify the body.
        if (!anterior_.ConfereOrgao()) return;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Não foi possível identificar o órgão no banco de dados!"), ex);
        return;
    }
    ImportaDados_Anexo27();
    recarregaVeiculos();
    accept();
}

void frmImpDados2003::ImportaDados_Anexo27()
{
    // The question names the year whose rows go: the previous exercise's.
    if (!servicos().dialogos().pergunta(QStringLiteral("Caso Existir dados cadastrados no Anexo 28, referentes a " EXERCICIO_ANTERIOR
                                                       ", serão apagados.\rTodos os registros " EXERCICIO_ANTERIOR
                                                       " serão adicionados nessa importação. Continua?"),
                                        TituloPrograma(), Icone::Nenhum))
        return;
    const auto& b = estado().BancoOrgao;
    try {
        // Declared outside the transaction's block, so the transaction has ended before this
        // object is destroyed, and the alias stays usable for the queries and copies in between.
        BancoAnteriorAnexado anexado(b, anterior_.caminho);
        // The body's rows of the previous exercise are replaced only by that exercise's: a
        // database of another year is refused before anything is deleted, naming what it holds.
        const QStringList anos = exerciciosDoAnterior(b);
        if (!anos.contains(QStringLiteral(EXERCICIO_ANTERIOR))) {
            caixaSimples(QStringLiteral("O banco de dados selecionado não é do Tuvo " EXERCICIO_ANTERIOR ": ") +
                         (anos.isEmpty() ? QStringLiteral("ele não traz dados de nenhum exercício.")
                                         : QStringLiteral("ele traz dados de %1.").arg(listaDeAnos(anos))) +
                         QStringLiteral("\rNada foi apagado nem importado."));
            return;
        }
        // A vehicle hangs from the acquisition, lease or cession its situation names: one whose
        // origin is left out (its key taken by a row the body keeps) is left out with it.
        const QList<CopiaDeTabela> copias = {
            {QStringLiteral("tabAnexo28Aquisicao"), {}, {}, {}, QStringLiteral("idAquisicao"), {}, {}},
            {QStringLiteral("tabAnexo28Cessao"), {}, {}, {}, QStringLiteral("idCessao"), {}, {}},
            {QStringLiteral("tabAnexo28Locacao"), {}, {}, {}, QStringLiteral("idLocacao"), {}, {}},
            {QStringLiteral("tabAnexo28Veiculo"), {}, {}, {}, QStringLiteral("IdVeiculo"),
             {{QStringLiteral("idOrigem"), QStringLiteral("tabAnexo28Aquisicao"), QStringLiteral("situacao = 1")},
              {QStringLiteral("idOrigem"), QStringLiteral("tabAnexo28Locacao"), QStringLiteral("situacao = 2")},
              {QStringLiteral("idOrigem"), QStringLiteral("tabAnexo28Cessao"), QStringLiteral("situacao = 3")}},
             {}},
        };
        // Counted outside the block because it is read again after the transaction has been
        // confirmed or undone.
        int copiadas = 0;
        {
            plataforma::db::Transacao t(b);
            // Acquisitions, cessions and leases come before vehicles in the list, so the rows a
            // vehicle's idOrigem refers to are settled when its turn comes. The loop variable is a
            // copy because the filter and its value are filled in here.
            for (CopiaDeTabela c : copias) {
                // The pattern removes all bimesters of the previous exercise, for instance
                // "201001" to "201006" when that exercise is 2010, although just the sixth is
                // copied back. The "main." prefix keeps the deletion away from the attached
                // database.
                b.executa(QStringLiteral("DELETE FROM main.") + c.tabela + QStringLiteral(" WHERE BimReferencia LIKE ?"),
                          {QStringLiteral(EXERCICIO_ANTERIOR "%")});
                c.filtro = QStringLiteral("BimReferencia = ?");
                c.valores = {UltimoBimAnterior};
                copiadas += CopiaTabela(b, BancoAnteriorAnexado::Alias, c);
                // The copied rows still carry the old bimester. Since the deletion above emptied
                // that exercise, the rows matching it here are the ones just copied, and they move
                // on, for example from "201006" to "201101". Running this before the copy would
                // leave them under the old key.
                b.executa(QStringLiteral("UPDATE main.") + c.tabela +
                              QStringLiteral(" SET BimReferencia = ? WHERE BimReferencia = ?"),
                          {PrimeiroBimAtual, UltimoBimAnterior});
            }
            // A carry-over that brings nothing takes nothing away: its deletions are undone.
            if (copiadas > 0) t.confirma();
        }
        // Tested after the block, so the deletions are already undone when the message says that
        // nothing was deleted.
        if (copiadas == 0) {
            caixaSimples(QStringLiteral("O banco de dados selecionado não traz veículos do 6º bimestre de " EXERCICIO_ANTERIOR
                                        " que possam ser importados.\rNada foi apagado nem importado."));
            return;
        }
    } catch (const std::exception& ex) {
        // An exception leaves the transaction's block before reaching this point, so an
        // unconfirmed transaction is closed before the error box waits for the user.
        MensagemErro(QStringLiteral("Erro Importando Anexo 28"), ex);
        return;
    }
    caixaSimples(QStringLiteral("Importação executada com sucesso"));
}

void frmImpDados2003::recarregaVeiculos()
{
    // A vehicle-fleet window that is open shows the open bimester's rows again; one opened
    // later reads them as it opens.
    if (auto* veiculos = dynamic_cast<JanelaVeiculos*>(JanelaAberta(QStringLiteral("frmAnexo28")))) {
        veiculos->PreencheGridAquisicao();
        veiculos->PreencheGridLocacao();
        veiculos->PreencheGridCessao();
        veiculos->PreencheGridVeiculo();
    }
}

long frmImpDados2003::BuscaIdLicitacao(const QString& numeroProcesso)
{
    try {
        auto rs = estado().BancoOrgao.consulta(
            QStringLiteral("SELECT idLicitacao FROM tabAnexo13Movimento WHERE NumeroProcesso = ?"),
            {TrocaApostrofo(numeroProcesso)});
        // When several rows share the process number, the first one returned is used; the query
        // asks for no particular order.
        return rs.eof() ? 0 : long(rs.campo(0).paraInteiro());
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Localizando Código da Licitação"), ex);
        return 0;
    }
}

void frmImpDados2003::SelecionaBanco()
{
    anterior_.SelecionaBancoAnterior();
    // The chooser's result lives in anterior_ and has to be copied to the box, because the import
    // reads the path from there.
    txtArquivo->setText(anterior_.caminho);
}

void frmImpDados2003::adicionaLinha(const QString& linha)
{
    // isHidden tells whether the list itself was hidden, even if the window is not on screen yet;
    // isVisible would be false in that case too. The window grows to at least 3600 twips, and one
    // already taller keeps its height.
    if (lstProgresso->isHidden()) {
        lstProgresso->show();
        resize(width(), qMax(height(), plataforma::ui::twipsParaPixels(3600, this)));
    }
    lstProgresso->addItem(linha);
    lstProgresso->scrollToBottom();
}

void frmImpDados2003::executaMembro(const char* procedimento)
{
    // The procedure's name is the key that selects the copy, and the path comes straight from the
    // text box, so AbreBanco2005 is not called on this route.
    ExecutaMembroCopia(MembroCopiaDe(QString::fromLatin1(procedimento)), txtArquivo->text(),
                       [this](const QString& l) { adicionaLinha(l); });
}

// The text passed in each of these methods is a lookup key: renaming a method does not change what
// it runs, while changing the text does.
void frmImpDados2003::ImportaDados_Anexo01() { executaMembro("ImportaDados_Anexo01"); }
void frmImpDados2003::ImportaDados_Anexo02() { executaMembro("ImportaDados_Anexo02"); }
void frmImpDados2003::ImportaDados_Anexo03() { executaMembro("ImportaDados_Anexo03"); }
void frmImpDados2003::ImportaDados_Anexo04() { executaMembro("ImportaDados_Anexo04"); }
void frmImpDados2003::ImportaDados_Anexo05() { executaMembro("ImportaDados_Anexo05"); }
void frmImpDados2003::ImportaDados_Anexo06() { executaMembro("ImportaDados_Anexo06"); }
void frmImpDados2003::ImportaDados_Anexo07() { executaMembro("ImportaDados_Anexo07"); }
void frmImpDados2003::ImportaDados_Anexo09() { executaMembro("ImportaDados_Anexo09"); }
void frmImpDados2003::ImportaDados_Anexo11() { executaMembro("ImportaDados_Anexo11"); }
void frmImpDados2003::ImportaDados_Anexo12Evolucao() { executaMembro("ImportaDados_Anexo12Evolucao"); }
void frmImpDados2003::ImportaDados_Anexo14() { executaMembro("ImportaDados_Anexo14"); }
void frmImpDados2003::ImportaDados_Anexo15() { executaMembro("ImportaDados_Anexo15"); }
void frmImpDados2003::ImportaDados_Anexo16() { executaMembro("ImportaDados_Anexo16"); }
void frmImpDados2003::ImportaDados_Anexo17() { executaMembro("ImportaDados_Anexo17"); }
void frmImpDados2003::ImportaDados_Anexo18() { executaMembro("ImportaDados_Anexo18"); }
void frmImpDados2003::ImportaDados_Anexo21() { executaMembro("ImportaDados_Anexo21"); }
void frmImpDados2003::ImportaDados_Anexo22B() { executaMembro("ImportaDados_Anexo22B"); }
void frmImpDados2003::ImportaDados_Anexo23() { executaMembro("ImportaDados_Anexo23"); }
void frmImpDados2003::ImportaDados_Anexo24() { executaMembro("ImportaDados_Anexo24"); }

void frmImpDados2003::ImportaDados_Anexo13()
{
    ImportaLicitacoesComNovasChaves(txtArquivo->text(), [this](const QString& l) { adicionaLinha(l); });
}

void frmImpDados2003::ImportaDados_Anexo25()
{
    // Works on the database object held by anterior_, not on the path in the box, so a path typed
    // later has no effect until AbreBanco2005 runs again. ImportaDados_Anexo26 does the same.
    ImportaSuprimentosComNovasChaves(anterior_.dbColeta2005, [this](const QString& l) { adicionaLinha(l); });
}

void frmImpDados2003::ImportaDados_Anexo26()
{
    ImportaContasComNovasChaves(anterior_.dbColeta2005, [this](const QString& l) { adicionaLinha(l); });
}
