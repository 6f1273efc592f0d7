#include "frmProblemas.h"

#include "core/Arquivos.h"
#include "core/Janelas.h"
#include "platform/ui/Controles.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace plataforma::ui;

namespace {
const QString TituloProblemas = QStringLiteral("Inconsistências na geração de disquete");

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
}  // namespace

frmProblemas::frmProblemas(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmProblemas"));
    setWindowTitle(TituloProblemas);

    Grid = new QTableWidget(0, 3, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    configuraListaSomenteLeitura(Grid);
    Grid->setHorizontalHeaderLabels(
        {QStringLiteral("Problema no(s) Anexo(s)"), QStringLiteral("Descrição do Problema"), QStringLiteral("Como resolvê-lo")});
    const int larguras[] = {2200, 5000, 4000};
    for (int c = 0; c < 3; ++c) {
        Grid->setColumnWidth(c, twipsParaPixels(larguras[c], this));
        Grid->horizontalHeaderItem(c)->setBackground(QColor(255, 255, 128));
    }
    // The header's light yellow, whatever the style draws headers with.
    Grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: #FFFF80; border: 1px solid #A0A0A0; padding: 2px; }"));
    Grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setWordWrap(false);

    cmdOk = criaBotao(this, "cmdOk", "&Imprimir");
    cmdFechar = criaBotao(this, "cmdFechar", "&Fechar");
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdFechar);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(Grid, 1);
    geral->addLayout(botoes);

    int largura = Grid->frameWidth() * 2;
    for (int c = 0; c < 3; ++c) largura += Grid->columnWidth(c);
    resize(largura + geral->contentsMargins().left() + geral->contentsMargins().right() + 20, 420);
    CentralizaForm(this);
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
}

void MostraProblemas(const QList<LinhaProblema>& problemas, QWidget* pai)
{
    AbreModal<frmProblemas>(pai, TituloProblemas, [&problemas](frmProblemas& janela) { janela.adicionaProblemas(problemas); });
}
