/*
 * Shared plumbing for small register dialogs over the body's database: it wires the buttons and
 * the list to the handlers each derived dialog supplies, and offers them helpers to refill the
 * list, delete a record and number a new one. Nothing here reloads the list after a change, so the
 * derived handlers call carregaLista themselves. Reading and deletion failures end in a message
 * box, while proximoCodigo lets its exception reach the caller.
 */
#include "JanelaCadastro.h"

#include "Arquivos.h"
#include "EstadoTrabalho.h"
#include "Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QLayout>
#include <QPushButton>
#include <QTableWidget>

using plataforma::servicos;

void JanelaCadastro::montaCadastro(QLayout* campos, QTableWidget* lista, int contextoAjuda)
{
    const auto botoes = plataforma::ui::criaBotoesCadastro(this);
    cmdNovo = botoes.novo;
    cmdOk = botoes.ok;
    cmdExcluir = botoes.exclui;
    cmdFechar = botoes.fecha;
    cmdAjuda = botoes.ajuda;
    plataforma::ui::dispoeCadastro(this, campos, botoes, lista);

    // The empty last row is clickable too: with three records it arrives as row 3, so escolheLinha
    // must accept an index past the last record.
    connect(lista, &QTableWidget::cellClicked, this, [this](int l, int) { escolheLinha(l); });
    connect(cmdNovo, &QPushButton::clicked, this, [this] { novo(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { grava(); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { exclui(); });
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAjuda, &QPushButton::clicked, this, [contextoAjuda] { MostraAjuda(contextoAjuda); });
}

void JanelaCadastro::carregaLista(QTableWidget* lista, const QString& sql)
{
    lista->setRowCount(0);
    try {
        auto rs = estado().BancoOrgao.consulta(sql);
        for (; !rs.eof(); rs.proximo()) {
            const int l = lista->rowCount();
            lista->insertRow(l);
            // Fields are matched by position, so the list needs its columns set beforehand and the
            // query at least that many fields.
            for (int c = 0; c < lista->columnCount(); ++c)
                lista->setItem(l, c, new QTableWidgetItem(rs.campo(c).paraTexto()));
        }
    } catch (const std::exception& ex) {
        avisaFalha(ex);
    }
    // The empty last row, as in a grid that always offers one more line.
    lista->insertRow(lista->rowCount());
}

bool JanelaCadastro::excluiRegistro(const QString& codigo, const QString& delecao)
{
    if (!servicos().dialogos().pergunta(QStringLiteral("Deseja realmente excluir o registro ") + codigo +
                                            QStringLiteral(" ?"),
                                        QStringLiteral("Excluir"), plataforma::Icone::Pergunta))
        return false;
    try {
        // The code is the only bound value, so `delecao` takes exactly one parameter.
        estado().BancoOrgao.executa(delecao, {codigo});
    } catch (const std::exception& ex) {
        avisaFalha(ex);
        return false;
    }
    return true;
}

QString JanelaCadastro::proximoCodigo(const QString& tabela, int digitos)
{
    auto max = estado().BancoOrgao.consulta(QStringLiteral("SELECT MAX(CAST(Codigo AS INTEGER)) FROM ") + tabela);
    // MAX over no rows is null, which starts the numbering at 1.
    const qint64 proximo = max.campo(0).ehNulo() ? 1 : max.campo(0).paraInteiro() + 1;
    // The width is a minimum: with three digits, 7 leads to "008" but 999 to "1000".
    return QStringLiteral("%1").arg(proximo, digitos, 10, QLatin1Char('0'));
}

void JanelaCadastro::avisaFalha(const std::exception& ex)
{
    servicos().dialogos().mensagem(Falha::de(ex).descricao, QStringLiteral("Erro"), plataforma::Icone::Exclamacao);
}
