#include "frmProblemas.h"

#include "core/Arquivos.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace plataforma::ui;

namespace {
const QString TituloProblemas = QStringLiteral("Inconsistências na geração de disquete");
const int LargurasTwips[] = {2200, 5000, 4000};

QTableWidgetItem* celula(const QString& texto)
{
    // The validation messages separate their lines with a carriage return; the list shows
    // them as lines, and the whole text also as the cell's tip when the column cuts it.
    QString visivel = texto;
    visivel.replace(u'\r', u'\n');
    auto* item = new QTableWidgetItem(visivel);
    item->setToolTip(visivel);
    return item;
}

// The width the longest text of a column needs (its first thousand rows are enough to judge).
int larguraTextos(const QTableWidget* grade, int coluna)
{
    const QFontMetrics fm = grade->fontMetrics();
    int w = 0;
    for (int r = 0; r < std::min(grade->rowCount(), 1000); ++r)
        if (const QTableWidgetItem* item = grade->item(r, coluna))
            for (const QString& linha : item->text().split(u'\n')) w = std::max(w, fm.horizontalAdvance(linha));
    return w + 2 * fm.averageCharWidth();
}

// A plain text on A4 sheets in a fixed-width 9-point font, one line under the other.
class TextoImpresso : public plataforma::DocumentoImpresso {
public:
    explicit TextoImpresso(QStringList linhas) : linhas_(std::move(linhas))
    {
        fonte_.setStyleHint(QFont::TypeWriter);
        fonte_.setFixedPitch(true);
        fonte_.setHintingPreference(QFont::PreferNoHinting);
        fonte_.setPixelSize(90);  // 9 points of 10 units
    }
    QString titulo() const override { return QStringLiteral("Tuvo"); }
    int numeroPaginas() const override { return int((linhas_.size() + PorPagina - 1) / PorPagina); }
    bool paisagem() const override { return false; }
    void pintaPagina(QPainter& p, int pagina) const override
    {
        p.save();
        p.setFont(fonte_);
        p.setPen(Qt::black);
        const qsizetype primeira = qsizetype(pagina) * PorPagina;
        for (qsizetype i = primeira; i < std::min(linhas_.size(), primeira + PorPagina); ++i)
            p.drawText(QPointF(Esquerda, Margem + Altura * double(i - primeira + 1)), linhas_.at(i));
        p.restore();
    }

private:
    static constexpr double Margem = 360;    // half an inch above and below
    static constexpr double Esquerda = 144;  // 105 characters of 5.4 points fill the rest of the width
    static constexpr double Altura = 108;  // a 9-point line
    static constexpr qsizetype PorPagina = qsizetype((AlturaA4 - 2 * Margem) / Altura);
    QStringList linhas_;
    QFont fonte_{QStringLiteral("Courier New")};
};
}  // namespace

frmProblemas::frmProblemas(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmProblemas"));
    setWindowTitle(TituloProblemas);

    Grid = plataforma::ui::criaNomeado<QTableWidget>("Grid", 0, 3, this);
    configuraListaSomenteLeitura(Grid);
    Grid->setHorizontalHeaderLabels(
        {QStringLiteral("Problema no(s) Anexo(s)"), QStringLiteral("Descrição do Problema"), QStringLiteral("Como resolvê-lo")});
    for (int c = 0; c < 3; ++c) {
        Grid->setColumnWidth(c, twipsParaPixels(LargurasTwips[c], this));
        Grid->horizontalHeaderItem(c)->setBackground(QColor(255, 255, 128));
    }
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    // The header's light yellow, whatever the style draws headers with.
    Grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: #FFFF80; border: 1px solid #A0A0A0; padding: 2px; }"));
    Grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A text longer than its column's share of the screen (the advice, mostly) wraps in its
    // cell instead of being cut, the row growing to hold it.
    Grid->setWordWrap(true);

    cmdOk = criaBotao(this, "cmdOk", "&Imprimir");
    cmdFechar = criaBotao(this, "cmdFechar", "&Fechar");
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOk, &QPushButton::clicked, this, [this] { ImprimeProblemas(); });
    rpt = plataforma::relatorio::CriaControleRelatorio();

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdFechar);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(Grid, 1);
    geral->addLayout(botoes);

    ajustaTamanho();
}

void frmProblemas::adicionaProblemas(const QList<LinhaProblema>& linhas)
{
    const int linhaAltura = Grid->fontMetrics().lineSpacing();
    int n = Grid->rowCount();
    Grid->setRowCount(n + int(linhas.size()));
    for (const LinhaProblema& l : linhas) {
        Grid->setItem(n, 0, celula(l.anexo));
        Grid->setItem(n, 1, celula(l.descricao));
        Grid->setItem(n, 2, celula(l.solucao));
        // A row whose texts hold several lines shows them all.
        const qsizetype linhasTexto = 1 + std::max({l.anexo.count(u'\r'), l.descricao.count(u'\r'), l.solucao.count(u'\r')});
        if (linhasTexto > 1) Grid->setRowHeight(n, int(linhasTexto) * linhaAltura + 6);
        ++n;
    }
    problemas_ += linhas;
    ajustaTamanho();
    if (isVisible()) ajustaAlturas();
}

void frmProblemas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    ajustaAlturas();
}

// Row heights follow the wrapped texts of the columns as they are now wide; measured when the
// window shows (and for rows added while it shows), not at every batch of rows added.
void frmProblemas::ajustaAlturas()
{
    const int minima = Grid->verticalHeader()->defaultSectionSize();
    for (int r = 0; r < Grid->rowCount(); ++r) {
        const int antes = Grid->rowHeight(r);
        Grid->resizeRowToContents(r);
        Grid->setRowHeight(r, std::max({minima, antes, Grid->rowHeight(r)}));
    }
}

void frmProblemas::ajustaTamanho()
{
    // Each column at least as wide as the court drew it, wider when its texts need it, within
    // its share of the screen; the window as wide as its columns and as tall as there is room.
    const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int disponivel = tela.width() - 100;
    const int somaTwips = LargurasTwips[0] + LargurasTwips[1] + LargurasTwips[2];
    int largura = 2 * Grid->frameWidth() + Grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < 3; ++c) {
        const int minimo = twipsParaPixels(LargurasTwips[c], this);
        const int teto = disponivel * LargurasTwips[c] / somaTwips;
        const int w = std::max({minimo, std::min(larguraTextos(Grid, c), teto), Grid->horizontalHeader()->sectionSizeHint(c)});
        Grid->setColumnWidth(c, w);
        largura += w;
    }
    const QMargins m = layout()->contentsMargins();
    resize(std::min(largura + m.left() + m.right(), tela.width() - 40),
           std::min(Grid->rowCount() > 12 ? 600 : 420, tela.height() - 80));
    CentralizaForm(this);
}

frmProblemas::~frmProblemas() = default;

void frmProblemas::ImprimeProblemas()
{
    plataforma::ui::Ampulheta ampulheta;
    const auto& e = estado();
    try {
        {
            // The printout's copy of the list is rewritten whole or not at all.
            plataforma::db::Transacao t(e.BancoOrgao);
            e.BancoOrgao.executa(QStringLiteral("DELETE FROM tabProblemas"));
            for (const LinhaProblema& l : problemas_)
                e.BancoOrgao.executa(QStringLiteral("INSERT INTO tabProblemas (Anexo, Descricao, Solucao) VALUES (?, ?, ?)"),
                                     {l.anexo, l.descricao, l.solucao});
            t.confirma();
        }
        const QString bimestre = MesAno(e.BimReferencia);
        rpt->arquivoRelatorio(CaminhoPrograma(e.PastaDados + QStringLiteral("problemas.rpt")));
        rpt->formula(0, QStringLiteral("for_periodo = '") + bimestre.left(2) + u'/' + bimestre.mid(2) + u'\'');
        rpt->formula(1, QStringLiteral("for_orgao = '") + e.NomeOrgao + u'\'');
        rpt->executa(1);
        rpt->aposExecucao();
    } catch (const std::exception& ex) {
        rpt->aposExecucao();
        MensagemErro(QStringLiteral("Erro ao tentar Abrir Relatório."), ex);
    }
}

void frmProblemas::Say(const QString& texto)
{
    QStringList linhas;
    if (texto.trimmed().isEmpty()) {
        linhas << QStringLiteral(" ");
    } else {
        for (qsizetype i = 0; i < texto.size(); i += 105) linhas << texto.mid(i, 105);
    }
    plataforma::servicos().impressao().imprime(TextoImpresso(linhas), 1);
}

void MostraProblemas(const QList<LinhaProblema>& problemas, QWidget* pai)
{
    AbreModal<frmProblemas>(pai, TituloProblemas, [&problemas](frmProblemas& janela) { janela.adicionaProblemas(problemas); });
}
