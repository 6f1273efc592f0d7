/*
 * Lists the open body's bimesters and lets the user open the next one, close one or reopen one,
 * keeping at most one of them not closed. linhas_ holds the table as display text, the grid draws
 * from it on request, and the buttons act on the grid's current row. After each successful write
 * the list is reloaded and Clique() refreshes the boxes below it. Opening or reopening also moves
 * the program's shared BimReferencia, and done() has the rest of the program reread its state if
 * that changed while the window was up.
 */
#include "frmControleMov.h"

#include "RegistroOrgao.h"
#include "core/Arquivos.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "core/Janelas.h"
#include "core/frmAnexosdoBim.h"
#include "core/Menus.h"
#include "core/Mensagens.h"
#include "core/frmMenu.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "platform/ui/LimiteDeTexto.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace plataforma::ui;
using plataforma::Icone;
using plataforma::servicos;

namespace {
// The only situation that counts as closed. "ABERTO" and "REABERTO" are both treated as open by
// comparing against this text, so a further situation would count as open too.
const QString Fechado = QStringLiteral("FECHADO");
const QString DataVazia = QStringLiteral("__/__/____");

// Turns the stored year-first code into the form shown in the grid: "202402" becomes "02/2024".
// bimestreDaLinha() reverses it, so a change of format here must be matched there.
QString bimestreExibido(const QString& codigo)
{
    const QString b = MesAno(codigo);
    return b.left(2) + u'/' + b.mid(2);
}

// A Null date becomes an empty string, which Clique() later tests to choose the blank mask text.
QString dataExibida(const plataforma::db::Valor& v)
{
    return v.ehNulo() ? QString() : v.paraData().toString(QStringLiteral("dd/MM/yyyy"));
}

QLineEdit* caixaData(QWidget* pai, const char* nome)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setInputMask(QStringLiteral("99/99/9999;_"));
    c->setReadOnly(true);
    return c;
}

void erro(const std::exception& ex, Icone icone)
{
    servicos().dialogos().mensagem(Falha::de(ex).descricao, QStringLiteral("Erro"), icone);
}
}  // namespace

frmControleMov::frmControleMov(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmControleMov", QStringLiteral("Controle de Movimento"));
    GridMovimento = criaNomeado<GradeNaoVinculada>("GridMovimento", this);
    cmdNovo = criaNomeado<QPushButton>("cmdNovo", QStringLiteral("&Novo Movimento"), this);
    cmdFecharMov = criaNomeado<QPushButton>("cmdFecharMov", QStringLiteral("Fe&char Movimento"), this);
    cmdReabrir = criaNomeado<QPushButton>("cmdReabrir", QStringLiteral("&Reabrir Movimento"), this);
    cmdAjuda = criaNomeado<QPushButton>("cmdAjuda", QStringLiteral("&Ajuda"), this);
    cmdFechar = criaNomeado<QPushButton>("cmdFechar", QStringLiteral("&Fechar"), this);
    txtDtAbertura = caixaData(this, "txtDtAbertura");
    txtDtFechamento = caixaData(this, "txtDtFechamento");
    txtDtReabertura = caixaData(this, "txtDtReabertura");
    txtMotivo = plataforma::ui::criaCaixa(this, "txtMotivo");
    plataforma::ui::limitaTexto(txtMotivo, 255);

    auto* datas = new QGridLayout;
    datas->addWidget(new QLabel(QStringLiteral("Data Abertura:"), this), 0, 0);
    datas->addWidget(txtDtAbertura, 1, 0);
    datas->addWidget(new QLabel(QStringLiteral("Data Fechamento:"), this), 0, 1);
    datas->addWidget(txtDtFechamento, 1, 1);
    datas->addWidget(new QLabel(QStringLiteral("Data Reabertura:"), this), 0, 2);
    datas->addWidget(txtDtReabertura, 1, 2);
    auto* motivo = new QLabel(QStringLiteral("&Motivo para Reabertura do Movimento:"), this);
    motivo->setBuddy(txtMotivo);
    auto* botoes = new QHBoxLayout;
    for (auto* b : {cmdNovo, cmdFecharMov, cmdReabrir, cmdAjuda, cmdFechar}) botoes->addWidget(b);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(GridMovimento, 1);
    geral->addLayout(datas);
    geral->addWidget(motivo);
    geral->addWidget(txtMotivo);
    geral->addLayout(botoes);
    resize(640, 420);

    // The grid asks for its cells here instead of storing them. Its rows and columns count from 1
    // while linhas_ counts from 0, hence the two subtractions; value() yields an empty string for
    // a column the row lacks.
    GridMovimento->RowRead = [this](int n, BufferLinha& b) {
        try {
            if (GridMovimento->itemCount() == 0 || n < 1 || n > linhas_.size()) return;
            const QStringList& l = linhas_.at(n - 1);
            for (int c = 1; c <= GridMovimento->numeroColunas(); ++c) b.setValor(c, l.value(c - 1));
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro Preenchendo Movimento"), ex);
        }
    };
    // Column 3 is the situation, so moving that column means changing this index. Painting the
    // open row also makes it the current one; the comparison skips the move when it is current
    // already, so a repaint does not set it again.
    GridMovimento->RowPaint = [this](BufferLinha& b) {
        if (b.valor(3).toString() != Fechado) {
            b.setEstilo(QStringLiteral("Verde"));
            if (GridMovimento->linha() != b.linha()) GridMovimento->setLinha(b.linha());
        }
    };
    GridMovimento->Click = [this] { Clique(); };
    connect(cmdNovo, &QPushButton::clicked, this, [this] { NovoMovimento(); });
    connect(cmdFecharMov, &QPushButton::clicked, this, [this] { FecharMovimento(); });
    connect(cmdReabrir, &QPushButton::clicked, this, [this] { ReabrirMovimento(); });
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(10001); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { close(); });

    CentralizaForm(this);
    FormataGrids(this);
    // The columns come before the load because FormataColuna() ends by setting the item count to
    // 0, which would empty a grid already filled.
    FormataColuna();
    // Taken before the user can open or reopen anything, so that done() has the starting bimester
    // to compare with.
    BimReferenciaInicial = estado().BimReferencia;
    CarregaMovimentos();
    Clique();
}

void frmControleMov::FormataColuna()
{
    DefineEstilos(GridMovimento, {"Verde"});
    GridMovimento->limparColunas();
    // The order must match the five texts CarregaMovimentos() appends per row, since RowRead pairs
    // them by position.
    const QList<QPair<QString, int>> colunas = {{QStringLiteral("Bimestre"), 1000},
                                                {QStringLiteral("Data Abertura"), 1200},
                                                {QStringLiteral("Situação"), 1300},
                                                {QStringLiteral("Data Fechamento"), 1400},
                                                {QStringLiteral("Data Reabertura"), 1300}};
    for (const auto& [titulo, largura] : colunas) {
        Coluna c;
        c.titulo = titulo;
        c.larguraTwips = largura;
        GridMovimento->adicionarColuna(c);
    }
    GridMovimento->setPermiteIncluir(false);
    GridMovimento->setPermiteEditar(false);
    GridMovimento->setPermiteExcluir(false);
    GridMovimento->setItemCount(0);
}

void frmControleMov::CarregaMovimentos()
{
    try {
        auto rs = estado().BancoOrgao.consulta(
            QStringLiteral("SELECT * FROM tabControleMovimento ORDER BY BimReferencia DESC"));
        // With an empty table the method leaves here, before linhas_ and the grid are touched; on
        // the first load both are still empty.
        if (rs.eof()) return;
        linhas_.clear();
        for (; !rs.eof(); rs.proximo())
            linhas_.append({bimestreExibido(rs.campo(QStringLiteral("BimReferencia")).paraTexto()),
                            dataExibida(rs.campo(QStringLiteral("DataAbertura"))),
                            rs.campo(QStringLiteral("Situacao")).paraTexto(),
                            dataExibida(rs.campo(QStringLiteral("DataFechamento"))),
                            dataExibida(rs.campo(QStringLiteral("DataReabertura")))});
        // Going through 0 makes the count change even when the reload brings as many rows as
        // before, as it does after a closing or reopening that only altered a row's contents.
        GridMovimento->setItemCount(0);
        GridMovimento->setItemCount(int(linhas_.size()));
        // The open row becomes the current one as it is painted; read every row now so a
        // window that is not shown yet has its current row too.
        for (int r = 1; r <= linhas_.size(); ++r)
            if (linhas_.at(r - 1).at(2) != Fechado) GridMovimento->setLinha(r);
    } catch (const std::exception& ex) {
        erro(ex, Icone::Exclamacao);
    }
}

// Gives the database key of the current row, or an empty string when no row is current: "02/2024"
// loses its slash, giving "022024", and is then turned round to "202402".
QString frmControleMov::bimestreDaLinha() const
{
    const int r = GridMovimento->linha();
    if (r < 1 || r > linhas_.size()) return {};
    return InverteAnoMes(SoNumeros(linhas_.at(r - 1).at(0)));
}

void frmControleMov::Clique()
{
    try {
        const int r = GridMovimento->linha();
        if (r <= 0 || r > linhas_.size()) return;
        const QStringList& l = linhas_.at(r - 1);
        // linhas_ keeps an empty string for a missing date, while the masked boxes are given the
        // blank mask. Index 2, the situation, has no box and is skipped.
        txtDtAbertura->setText(l.at(1).isEmpty() ? DataVazia : l.at(1));
        txtDtFechamento->setText(l.at(3).isEmpty() ? DataVazia : l.at(3));
        txtDtReabertura->setText(l.at(4).isEmpty() ? DataVazia : l.at(4));
        // The reason is not among the grid's columns, so it is read from the table for the
        // selected bimester.
        auto rs = estado().BancoOrgao.consulta(
            QStringLiteral("SELECT MotivoReabertura FROM tabControleMovimento WHERE BimReferencia = ?"),
            {bimestreDaLinha()});
        if (!rs.eof()) txtMotivo->setText(rs.campo(0).paraTexto());
    } catch (const std::exception& ex) {
        erro(ex, Icone::Exclamacao);
    }
}

// Works out the next code, asks for confirmation, checks that no bimester is open, and only then
// closes the other windows and writes. Each refusal returns before the insert, so the table and
// the shared bimester stay as they were.
void frmControleMov::NovoMovimento()
{
    auto& dlg = servicos().dialogos();
    auto& e = estado();
    try {
        const auto& b = e.BancoOrgao;
        auto rs = b.consulta(QStringLiteral("SELECT MAX(BimReferencia) FROM tabControleMovimento"));
        // MAX over an empty table still returns one row, holding Null, so testing eof() alone
        // would not detect that there is no bimester yet.
        QString ultimo = rs.eof() || rs.campo(0).ehNulo() ? QString() : rs.campo(0).paraTexto();
        // A last code from another year, or none at all, restarts the numbering. If
        // EXERCICIO_ATUAL is "2024", "202306" is replaced by "202400" and the new bimester becomes
        // "202401"; "202402" is kept and leads to "202403".
        if (ultimo.left(4) != QStringLiteral(EXERCICIO_ATUAL)) ultimo = QStringLiteral(EXERCICIO_ATUAL "00");
        const int numero = ultimo.mid(4).toInt();
        if (numero == 6) {
            dlg.mensagem(QStringLiteral("Impossível abrir novo bimestre, já existem 6 (seis) bimestres cadastrados"),
                         TituloPrograma(), Icone::Exclamacao);
            return;
        }
        // The two-digit padding keeps the codes the same length, so MAX and ORDER BY on the text
        // follow the calendar.
        const QString novo = ultimo.left(4) + QStringLiteral("%1").arg(numero + 1, 2, 10, QLatin1Char('0'));
        if (!dlg.pergunta(QStringLiteral("Confirma abertura do novo movimento (") + bimestreExibido(novo) +
                              QStringLiteral(") ?"),
                          QStringLiteral("Novo Movimento"), Icone::Pergunta))
            return;
        if (b.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento WHERE Situacao <> ?"), {Fechado})
                .contaRegistros() > 0) {
            dlg.mensagem(QStringLiteral("Impossível abrir novo movimento: \rExiste bimestre em Aberto. Após a "
                                        "confirmação dos dados, feche-o, e então abra o novo movimento."),
                         QStringLiteral("Erro"), Icone::Informacao);
            return;
        }
        if (!FechaJanelasAbertas()) return;  // a window refused its pending row: the bimester stays
        b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, DataAbertura, Situacao) "
                                 "VALUES (?, ?, 'ABERTO')"),
                  {novo, servicos().relogio().hoje()});
        // Set after the insert succeeds and before the three copies, which receive no argument
        // naming the bimester they are to serve.
        e.BimReferencia = novo;
        CopiaResponsavelInformacao();
        CopiaResponsavelPreenchimento();
        CopiaResponsavelContabilidade();
        dlg.mensagem(QStringLiteral("O novo bimestre ") + bimestreExibido(novo) +
                         QStringLiteral(" foi aberto com sucesso."),
                     TituloComExercicio(), Icone::Informacao);
        CarregaMovimentos();
        Clique();
    } catch (const std::exception& ex) {
        erro(ex, Icone::Informacao);
    }
}

// Closes the current row's bimester with today's date. The shared BimReferencia is left alone, so
// closing by itself does not make done() reread the state.
void frmControleMov::FecharMovimento()
{
    auto& dlg = servicos().dialogos();
    try {
        const int r = GridMovimento->linha();
        if (r < 0) return;
        if (r == 0 || r > linhas_.size()) return;  // no bimester row to act on
        const QStringList& l = linhas_.at(r - 1);
        if (!dlg.pergunta(QStringLiteral("Confirma fechamento do bimestre ") + l.at(0) + QStringLiteral(" ?"),
                          QStringLiteral("Fechar Movimento"), Icone::Pergunta))
            return;
        // Tested on the text loaded in linhas_, and only after the user has confirmed.
        if (l.at(2) == Fechado) {
            dlg.mensagem(QStringLiteral("Impossível fechar: \rO movimento já se encontra fechado."),
                         QStringLiteral("Erro"), Icone::Informacao);
            return;
        }
        // The reopening date and reason are not part of the update, so a bimester that was
        // reopened keeps them when closed again.
        estado().BancoOrgao.executa(
            QStringLiteral("UPDATE tabControleMovimento SET Situacao = ?, DataFechamento = ? WHERE BimReferencia = ?"),
            {Fechado, servicos().relogio().hoje(), bimestreDaLinha()});
        dlg.mensagem(QStringLiteral("Fechamento efetuado com sucesso."), TituloComExercicio(), Icone::Informacao);
        // The reload rebuilds linhas_, so the reference l no longer refers to a valid row after
        // this call and must not be used below it.
        CarregaMovimentos();
        Clique();
    } catch (const std::exception& ex) {
        erro(ex, Icone::Exclamacao);
    }
}

void frmControleMov::ReabrirMovimento()
{
    auto& dlg = servicos().dialogos();
    auto& e = estado();
    try {
        const int r = GridMovimento->linha();
        if (r < 1 || r > linhas_.size()) return;  // no bimester row to act on
        const QStringList& l = linhas_.at(r - 1);
        if (!dlg.pergunta(QStringLiteral("Confirma reabertura do bimestre ") + l.at(0) + QStringLiteral(" ?"),
                          QStringLiteral("Reabrir Movimento"), Icone::Pergunta))
            return;
        if (l.at(2) != Fechado) {
            dlg.mensagem(QStringLiteral("Impossível reabrir: \rO movimento já se encontra aberto."),
                         QStringLiteral("Erro"), Icone::Exclamacao);
            return;
        }
        // A reason made only of spaces is refused. Clique() puts the stored reason in this box, so
        // a bimester reopened earlier arrives with its previous text already filled in.
        if (txtMotivo->text().trimmed().isEmpty()) {
            dlg.mensagem(QStringLiteral("Impossível reabrir: \rO motivo de reabertura deve ser informado."),
                         QStringLiteral("Erro"), Icone::Exclamacao);
            return;
        }
        const auto& b = e.BancoOrgao;
        // The selected row has just been found closed, so a row returned here belongs to another
        // bimester.
        if (b.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento WHERE Situacao <> ?"), {Fechado})
                .contaRegistros() > 0) {
            dlg.mensagem(QStringLiteral("Impossível reabrir: \rJá existe movimento em aberto."),
                         QStringLiteral("Erro"), Icone::Informacao);
            return;
        }
        // Read once, before the other windows are closed, so the update and the shared state name
        // the same bimester even if the grid's current row moves.
        const QString bim = bimestreDaLinha();
        if (!FechaJanelasAbertas()) return;  // a window refused its pending row: the bimester stays
        // Clearing the closing date goes with the new situation; the original opening date is
        // kept, and a later closing fills DataFechamento again.
        b.executa(QStringLiteral("UPDATE tabControleMovimento SET Situacao = 'REABERTO', DataReabertura = ?, "
                                 "DataFechamento = NULL, MotivoReabertura = ? WHERE BimReferencia = ?"),
                  {servicos().relogio().hoje(), txtMotivo->text(), bim});
        e.BimReferencia = bim;
        // As with a new bimester, the copies run once the shared state names the reopened one.
        CopiaResponsavelInformacao();
        CopiaResponsavelPreenchimento();
        CopiaResponsavelContabilidade();
        dlg.mensagem(QStringLiteral("Reabertura efetuada com sucesso.\rApós correção dos dados, faça nova geração do "
                                    "disquete para o Vesk."),
                     TituloComExercicio(), Icone::Informacao);
        CarregaMovimentos();
        Clique();
    } catch (const std::exception& ex) {
        erro(ex, Icone::Exclamacao);
    }
}

void frmControleMov::done(int r)
{
    // QDialog sends close(), accept() and reject() through done(), so the check sits here and not
    // in the button's handler. Opening a bimester and closing it again in the same visit still
    // counts as a change, because the code differs from the initial one.
    if (estado().BimReferencia != BimReferenciaInicial) {
        BimReferenciaInicial = estado().BimReferencia;  // once, whichever way the window closes
        ReleEstadoDoOrgao(this);
    }
    QDialog::done(r);
}
