/*
 * Lists the annexes a body must send for the bimester, paints whether each already has data and
 * links to its changes for the year. The constructor does the whole load: AnexosChaves fills the
 * annex-to-table map, which PreencheLista then needs when it asks temDados about each annex. The
 * result is linhas_, the one source for the grid: RowRead, RowPaint and clique all take row n from
 * linhas_[n - 1]. Failures in the body check, the data queries and the list are shown in a message
 * and the window still opens with what was read.
 */
#include "frmAnexosdoBim.h"

#include "AnexosObrigatorios.h"
#include "Arquivos.h"
#include "ColunasGrade.h"
#include "EstadoTrabalho.h"
#include "PerfilOrgao.h"
#include "Janelas.h"
#include "Mensagens.h"
#include "frmModificacoes.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::servicos;
using namespace plataforma::ui;

namespace {
// Serves as both the text shown and the test for "no link": RowPaint compares a row's text with
// it, so PreencheLista must store exactly this constant for an annex without changes.
const QString SemModificacoes = QStringLiteral("Sem Modificações");

// Pads to two digits, 4 giving "04" and 22 staying "22"; both the table names and the Anexo values
// looked up in tabIndice use this form.
QString doisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QLabel* amostra(QWidget* pai, const char* nome, quint32 bgr)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFixedSize(24, 14);
    // Without this the label would not paint the palette's Window colour and the legend square
    // would show no fill.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, corBGR(bgr));
    l->setPalette(p);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}
}  // namespace

frmAnexosdoBim::frmAnexosdoBim(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexosdoBim", QStringLiteral("Anexos Obrigatórios no Bimestre"));
    auto* label2 = plataforma::ui::criaNomeado<QLabel>("Label2", QStringLiteral("Órgão:"), this);
    lblorgao = plataforma::ui::criaNomeado<QLabel>("lblorgao", this);
    auto* label3 = plataforma::ui::criaNomeado<QLabel>("Label3", QStringLiteral("Bimestre:"), this);
    lblbimestre = plataforma::ui::criaNomeado<QLabel>("lblbimestre", this);
    for (auto* l : {lblorgao, lblbimestre}) {
        plataforma::ui::poeNegrito(l);
    }
    lblmensagem = plataforma::ui::criaNomeado<QLabel>(
        "lblmensagem",
        QStringLiteral("De acordo com a Resolução do Vesk, que estabele normas para apresentação de demonstrativos da "
                       "Lei de Responsabilidade Fiscal e de prestações de Contas dos Poderes e órgãos do Estado e de "
                       "seus respectivos Municípios ao Pravelis, o Órgão está obrigado a remeter os anexos abaixo."),
        this);
    lblmensagem->setWordWrap(true);
    GridAnexos = plataforma::ui::criaNomeado<GradeNaoVinculada>("GridAnexos", this);
    auto* label4 = plataforma::ui::criaNomeado<QLabel>("Label4", QStringLiteral("Anexo com Dados"), this);
    auto* label8 = plataforma::ui::criaNomeado<QLabel>("Label8", QStringLiteral("Anexo Sem Dados"), this);
    cmdOk = plataforma::ui::criaNomeado<QPushButton>("cmdOk", QStringLiteral("&Ok"), this);

    auto* cabeca = new QGridLayout;
    cabeca->addWidget(label2, 0, 0);
    cabeca->addWidget(lblorgao, 0, 1);
    cabeca->addWidget(label3, 1, 0);
    cabeca->addWidget(lblbimestre, 1, 1);
    cabeca->setColumnStretch(1, 1);
    auto* legenda = new QHBoxLayout;
    legenda->addWidget(amostra(this, "Label1", 0xC0FFC0));
    legenda->addWidget(label4);
    legenda->addSpacing(16);
    legenda->addWidget(amostra(this, "Label5", 0xFFFFFF));
    legenda->addWidget(label8);
    legenda->addStretch();
    legenda->addWidget(cmdOk);
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(cabeca);
    geral->addWidget(lblmensagem);
    geral->addWidget(GridAnexos, 1);
    geral->addLayout(legenda);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    // Grid rows count from 1 and linhas_ from 0. The range test covers a request for a row that
    // linhas_ does not hold, where indexing would go out of bounds.
    GridAnexos->RowRead = [this](int n, BufferLinha& b) {
        if (n < 1 || n > linhas_.size()) return;
        const Linha& l = linhas_[n - 1];
        b.setValor(1, l.titulo);
        b.setValor(2, l.obrigatoriedade);
        b.setValor(3, l.alteracoesTexto);
    };
    GridAnexos->RowPaint = [this](BufferLinha& b) {
        const int n = b.linha();
        if (n < 1 || n > linhas_.size()) return;
        const Linha& l = linhas_[n - 1];
        const QString estilo = l.comDados ? QStringLiteral("Preenchido") : QStringLiteral("EmBranco");
        b.setEstiloCelula(1, estilo);
        b.setEstiloCelula(2, estilo);
        // This style does more than colour the cell: clique reads it back to decide whether a
        // click opens the changes.
        if (l.alteracoesTexto != SemModificacoes) b.setEstiloCelula(3, QStringLiteral("CellLink"));
    };
    GridAnexos->Click = [this] { clique(); };

    // Load, in the order the checks depend on.
    VerificaOrgao();
    GridAnexos->aplicarAparenciaPadrao();
    FormataColuna();
    AnexosChaves();
    CarregaPeriodoAtual();
    PreencheLista();
    const auto& e = estado();
    if (!e.BimestreAtual.isEmpty()) {
        lblorgao->setText(e.NomeOrgao.trimmed());
        // Characters 5 and 6 of BimReferencia are the bimester, and toInt() drops the zero:
        // "201203" shows as 3. The year in the label comes from EXERCICIO_ATUAL, not from
        // BimReferencia.
        lblbimestre->setText(QString::number(e.BimReferencia.mid(4, 2).toInt()) +
                             QStringLiteral("º bimestre do ano " EXERCICIO_ATUAL));
    } else {
        lblmensagem->setText(QStringLiteral(
            "     Sr. Usuário,  não existe nenhum movimento aberto, para abrir um novo movimento, ou reabrir um "
            "movimento já fechado, use na opcão Controlar Movimento, ou consulte o manual do sistema."));
    }
    resize(820, 520);
    CentralizaForm(this);
}

// Compares the body code in the first row of tabChave with the one in use and only warns: loading
// goes on either way. It stays silent when tabChave is empty, the codes agree, or the other code
// is not in tabOrgaos.
void frmAnexosdoBim::VerificaOrgao()
{
    const auto& e = estado();
    try {
        auto chave = e.BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabChave"));
        if (chave.eof()) return;
        const QString codigo = chave.campo(QStringLiteral("Codigo_tabOrgaos")).paraTexto();
        if (codigo == e.CodigoOrgao) return;
        auto orgao = e.BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabOrgaos WHERE codigo = ?"), {codigo});
        if (orgao.eof()) return;
        servicos().dialogos().mensagem(
            QStringLiteral("Ha incompatibilida dos dados do orgão, pois o mesmo esta sendo gerado para ") +
                orgao.campo(QStringLiteral("descricao")).paraTexto() +
                QStringLiteral(" entre em contato com Vesk para maiores informações."),
            TituloPrograma(), plataforma::Icone::Nenhum);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Carregando Anexos"), ex);
    }
}

void frmAnexosdoBim::FormataColuna()
{
    DefineEstilos(GridAnexos, {"Preenchido", "EmBranco", "CellLink"});
    GridAnexos->limparColunas();
    Coluna anexo;
    anexo.titulo = QStringLiteral("Anexo");
    // Widths are in twips, 1440 to the inch, so 6800 is about 4.7 inches. The other two columns
    // start as copies of this one and so inherit its ban on editing.
    anexo.larguraTwips = 6800;
    anexo.edicao = TipoEdicao::Nenhuma;
    Coluna obrigatoriedade = anexo;
    obrigatoriedade.titulo = QStringLiteral("Obrigatoriedade");
    obrigatoriedade.larguraTwips = 1500;
    Coluna alteracoes = anexo;
    alteracoes.titulo = QStringLiteral("Alterações para " EXERCICIO_ATUAL);
    alteracoes.larguraTwips = 3100;
    GridAnexos->adicionarColuna(anexo);
    GridAnexos->adicionarColuna(obrigatoriedade);
    GridAnexos->adicionarColuna(alteracoes);
    // A list to read: no line is added, changed or deleted.
    GridAnexos->setPermiteIncluir(false);
    GridAnexos->setPermiteEditar(false);
    GridAnexos->setPermiteExcluir(false);
    // "Obrigatório (se ocorrer)" and the long annex names are read whole.
    GridAnexos->setQuebraLinhas(true);
    GridAnexos->setItemCount(0);
}

void frmAnexosdoBim::AnexosChaves()
{
    const QString chave = QStringLiteral("BimReferencia");
    chaves_.clear();
    // 45 slots let an annex index from 1 to 44 be used directly; slot 0 stays empty.
    chaves_.resize(45);
    // Indices 1 and 3 have queries of their own, and 41 to 44 none (see temDados).
    chaves_[2] = {QStringLiteral("tabDespFuncMovimento"), chave};
    for (int i = 4; i <= 21; ++i) chaves_[i] = {QStringLiteral("tabAnexo%1Movimento").arg(doisDigitos(i)), chave};
    // Annex 22 has two tables and takes two indices, so from here on the number in the table name
    // is one behind the index: 24 goes to tabAnexo23Obras, 30 to tabAnexo29Movimento and 40 to
    // tabAnexo39Movimento.
    chaves_[22] = {QStringLiteral("tabAnexo22aMovimento"), chave};
    chaves_[23] = {QStringLiteral("tabAnexo22bMovimento"), chave};
    chaves_[24] = {QStringLiteral("tabAnexo23Obras"), chave};
    chaves_[25] = {QStringLiteral("tabAnexo24Movimento"), chave};
    chaves_[26] = {QStringLiteral("tabAnexo25Movimento"), chave};
    chaves_[27] = {QStringLiteral("tabAnexo26Extratos"), chave};
    chaves_[28] = {QStringLiteral("tabAnexo27Pessoal"), chave};
    chaves_[29] = {QStringLiteral("tabAnexo28Veiculo"), chave};
    for (int i = 30; i <= 40; ++i) chaves_[i] = {QStringLiteral("tabAnexo%1Movimento").arg(doisDigitos(i - 1)), chave};
}

// Looks only for the existence of a row for the bimester, not at its contents. An index without a
// query, such as 41 to 44, and a query that fails both count as no data, so the annex is painted
// EmBranco.
bool frmAnexosdoBim::temDados(int indice)
{
    const auto& e = estado();
    try {
        QString sql;
        QString valor = e.BimReferencia;
        if (indice == 1) {
            sql = QStringLiteral("SELECT bimreferencia FROM tabDespesaMovimento WHERE bimreferencia = ?");
        } else if (indice == 3) {
            // Anexo 03 keeps months: the bimester's number followed by the year.
            sql = QStringLiteral("SELECT anomes FROM tabAnexo03Movimento WHERE anomes = ?");
            // Swaps the two parts: "201203" becomes "032012".
            valor = e.BimReferencia.mid(4, 2) + e.BimReferencia.left(4);
        } else if (indice >= 2 && indice <= 40 && !chaves_.value(indice).first.isEmpty()) {
            // Table and column names come from the table above, never from typed text.
            const auto& [tabela, coluna] = chaves_[indice];
            sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(coluna, tabela);
        } else {
            return false;
        }
        return !e.BancoOrgao.consulta(sql, {valor}).eof();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Validando Anexo ") + QString::number(indice), ex);
        return false;
    }
}

void frmAnexosdoBim::PreencheLista()
{
    auto& e = estado();
    // Qt stacks override cursors. The loop at the end pops the whole stack, not just this entry,
    // and stands after the catch so that it runs on failure too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        CarregaAnexosBimestre();
        linhas_.clear();
        // These indices change only the wording of the second column; whether an annex is listed
        // depends on AnexosObrigatorios alone.
        static const QList<int> seOcorreu{9, 13, 14, 16, 20, 21, 24, 26, 29};
        for (int indice = 1; indice <= 44; ++indice) {
            // The body's profile can switch index 44 on, and the flag stays set in the shared
            // state after this window closes. As this is the last pass, an exception here still
            // leaves the earlier annexes in linhas_.
            if (indice == 44) {
                const PerfilOrgao perfil = PerfilOrgao::atual();
                perfil.exigeLeitura();
                if (perfil.tipoMenuEm("ACJFHID")) e.AnexosObrigatorios[44] = 1;
            }
            if (e.AnexosObrigatorios[indice] != 1) continue;
            auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabIndice WHERE Anexo = ?"),
                                            {doisDigitos(indice)});
            // A required annex with no row in tabIndice has no title to show and is left out
            // without a message.
            if (rs.eof()) continue;
            Linha l;
            l.titulo = rs.campo(QStringLiteral("descricao")).paraTexto().trimmed();
            l.obrigatoriedade = seOcorreu.contains(indice) ? QStringLiteral("Obrigatório (se ocorreu no período)")
                                                           : QStringLiteral("Obrigatório");
            const auto& alteracoes = rs.campo(QStringLiteral("alteracoes"));
            // Null and blank text both mean no changes, so a link is never offered for an empty
            // text.
            l.alteracoesTexto = alteracoes.ehNulo() || alteracoes.paraTexto().trimmed().isEmpty()
                                    ? SemModificacoes
                                    : QStringLiteral("Clique Para Visualizar as Modificações");
            l.comDados = temDados(indice);
            l.alteracoes = alteracoes.paraQVariant();
            linhas_ << l;
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar lista."), ex);
    }
    // Runs after the catch, so rows gathered before an error are still shown.
    GridAnexos->setItemCount(0);
    GridAnexos->setItemCount(int(linhas_.size()));
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void frmAnexosdoBim::clique()
{
    const int n = GridAnexos->linha();
    // Only the third column can hold a link, and the row range is checked before linhas_ is
    // indexed below.
    if (GridAnexos->coluna() != 3 || n < 1 || n > linhas_.size()) return;
    if (GridAnexos->estiloDaCelula(n, 3).compare(QStringLiteral("CellLink"), Qt::CaseInsensitive) != 0) return;
    frmModificacoes janela(this);
    // The title and text must be set before exec(), which blocks until the window is closed.
    janela.SetConfig(linhas_[n - 1].titulo, linhas_[n - 1].alteracoes.toString());
    janela.exec();
}
