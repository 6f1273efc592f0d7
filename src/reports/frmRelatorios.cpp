/*
 * Turns a window caption and a bimester into one report run. Each caption change refits the
 * window. Ok then stores the bimester in BimRelatorio before SelecionaRelatorio runs, because the
 * selection, the formulas and the Anexo 03 fill all read that member. Every step writes its
 * settings to the same `rpt`, and the run comes last, after the period and body-name formulas
 * common to these reports. A scratch fill that fails returns false up the chain and stops the run.
 */
#include "frmRelatorios.h"

#include "ComumRelatorios.h"
#include "core/Bimestres.h"
#include "SelecaoRelatorios.h"
#include "core/Arquivos.h"
#include "core/CatalogoAnexos.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "core/PerfilOrgao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/LarguraTitulo.h"
#include "platform/ui/Controles.h"

#include <QDate>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using plataforma::db::ErroBanco;
using plataforma::db::Transacao;
using plataforma::db::Valor;

frmRelatorios::frmRelatorios(QWidget* pai) : QDialog(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmRelatorios", QStringLiteral("Relatório"));
    MontaCamposRelatorio(this);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(10001); });
    adjustSize();
    // The width is raised to at least 340 and the height is kept, so a 300 x 180 layout becomes
    // 340 x 180. changeEvent later uses this size as its minimum width and fixed height.
    tamanhoInicial_ = size().expandedTo(QSize(340, 0));
    setFixedSize(tamanhoInicial_);
    CentralizaForm(this);
}

void frmRelatorios::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // A QSize is invalid until it is assigned, so a caption set before the constructor has
    // measured the window does not resize it.
    if (e->type() != QEvent::WindowTitleChange || !tamanhoInicial_.isValid()) return;
    // The menu names the report in the caption ("Relatório - Anexo 21(Convênios Firmados)"): the
    // title bar shows it whole, beside its icon and buttons, in the face title bars use (the
    // desktop's title font, or the window's own in bold, whichever is wider); the window manager
    // cuts a caption in its middle otherwise.
    const int largura = qMax(plataforma::LarguraDoTitulo(*this, windowTitle()) + 160, tamanhoInicial_.width());
    // The width is worked out from the initial size, not the current one, so the window can shrink
    // again: a title of 300 gives 460, and a later one of 100 falls back to 340. An unchanged
    // width skips the resize and the recentring, leaving the window where the user moved it.
    if (largura == width()) return;
    setFixedSize(largura, tamanhoInicial_.height());
    CentralizaForm(this);
}

frmRelatorios::~frmRelatorios() = default;

void frmRelatorios::Ok()
{
    plataforma::ui::Ampulheta ampulheta;
    try {
        BimRelatorio = InverteAnoMes(DigitosBimestre(txtBimReferencia));
        if (!SelecionaRelatorio()) {
            // Nothing is run on a scratch table that was not filled; the job is dropped.
            rpt->aposExecucao();
            return;
        }
        if (optimpressora->isChecked()) {
            rpt->destino(1);
            rpt->copias(LeCopias(txtCopias->text()));
        }
        // Slots 13 and 14 lie beyond those the selection fills (0 to 11 for Anexo 03, 2 to 4 for
        // the balance annexes), so neither overwrites the other.
        rpt->formula(13, QStringLiteral("for_periodo = '") + PeriodoExibido(BimRelatorio) + u'\'');
        rpt->formula(14, QStringLiteral("for_orgao = '") + estado().NomeOrgao + u'\'');
        rpt->exibicao(true);
        rpt->estadoJanela(2);
        rpt->executa(1);
        rpt->aposExecucao();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Abrir Relatório."), ex);
    }
}

bool frmRelatorios::SelecionaRelatorio()
{
    const auto& e = estado();
    try {
        const PerfilOrgao perfil = PerfilOrgao::atual();
        perfil.exigeLeitura();
        // "Relatório - " is 12 characters long, so the caption "Relatório - Anexo 21(Convênios
        // Firmados)" yields the key "Anexo 21(Convênios Firmados)". A change to the prefix must
        // change this number too.
        const RelatorioAnexo* r = RelatorioDaChave(windowTitle().mid(12));
        if (!r) return true;
        if (r->extra == RelatorioAnexo::Extra::ParametroBimestre)
            rpt->campoParametro(0, QStringLiteral("bimestre;") + BimRelatorio + QStringLiteral(";True"));
        // Some annexes print another file for some kinds of body.
        const QString arquivo = r->leiaute ? r->leiaute->para(perfil) : r->arquivo;
        rpt->arquivoRelatorio(CaminhoPrograma(e.PastaDados + arquivo));
        // This report gets no selection formula: its rows are already narrowed to the bimester and
        // sphere while the scratch table is filled.
        if (r->extra == RelatorioAnexo::Extra::TempAnexo03) return CarregaTempAnexo03(perfil);
        // The replacement works on a copy, so the catalogue's text keeps its marker for the next
        // run. Every %1 in it receives the bimester.
        rpt->formulaSelecao(QString(r->selecao).replace(QStringLiteral("%1"), BimRelatorio));
        if (r->extra == RelatorioAnexo::Extra::FormulaBimestre) {
            rpt->formula(2, QStringLiteral("for_bimreferencia = '") + BimRelatorio + u'\'');
            // The balance columns are headed by their dates, as on the annex's window.
            rpt->formula(3, QStringLiteral("for_data_anterior = '") + DataDoFimDoBimestre(BimestreAnterior(BimRelatorio)) + u'\'');
            rpt->formula(4, QStringLiteral("for_data_bimestre = '") + DataDoFimDoBimestre(BimRelatorio) + u'\'');
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar selecionar relatório."), ex);
    }
    return true;
}

namespace {
// The twelve months (MMYYYY) that end with the last month of bimester `bimAno` (YYYYBB),
// oldest first. Throws when no month can be formed from it.
QStringList janelaDeMeses(const QString& bimAno)
{
    // An empty list is turned into an exception so that the caller can index twelve months without
    // checking.
    QStringList meses = MesesDaJanela(bimAno);
    if (meses.isEmpty())
        throw ErroBanco(13, QStringLiteral("Tipo incompatível: bimestre '%1'").arg(bimAno), QStringLiteral("Tuvo"));
    return meses;
}
}  // namespace

bool frmRelatorios::CarregaTempAnexo03(const PerfilOrgao& perfil)
{
    auto& banco = estado().BancoOrgao;
    try {
        perfil.exigeCadastro();
        // The sphere and the months are settled before the transaction opens, so a missing one
        // fails without touching the scratch table.
        if (!perfil.esfera()) throw ErroBanco(94, QStringLiteral("Uso inválido de Nulo"), QStringLiteral("Tuvo"));
        const QString esfera = *perfil.esfera();
        const QStringList meses = janelaDeMeses(BimRelatorio);
        {
            // The block ends the transaction before the formulas are set. Deleting and refilling
            // inside it keeps the earlier rows if a statement fails.
            Transacao t(banco);
            banco.executa(QStringLiteral("DELETE FROM tabAnexo03Temp"));
            banco.executa(QStringLiteral("INSERT INTO tabAnexo03Temp (Campo, Descricao) SELECT campo, Descricao "
                                         "FROM tabAnexo03Campos WHERE esfera = 'EM' OR esfera = ?"),
                          {esfera});
            // Each month column and the forecast take the line's movement value, 0 without one.
            QStringList colunas;
            QList<Valor> valores;
            // Each use of this subquery brings one placeholder, so `valores` must grow in the same
            // order as `colunas`.
            const QString valorDoMes = QStringLiteral(
                "COALESCE((SELECT m.Valor FROM tabAnexo03Movimento m WHERE m.AnoMes = ? AND m.Campo = tabAnexo03Temp.Campo), 0)");
            for (int i = 0; i < 12; ++i) {
                // m1 is the oldest month: for 202403 it takes 072023, and m12 takes 062024.
                colunas << QStringLiteral("m%1 = ").arg(i + 1) + valorDoMes;
                valores << meses.at(i);
            }
            colunas << QStringLiteral("PA = ") + valorDoMes;
            // The forecast is stored among the movements under a key in place of a month: 202403
            // looks up "PA03".
            valores << QStringLiteral("PA") + BimRelatorio.mid(4, 2);
            // One statement without a WHERE fills all thirteen columns of every line just
            // inserted.
            banco.executa(QStringLiteral("UPDATE tabAnexo03Temp SET ") + colunas.join(QStringLiteral(", ")), valores);
            t.confirma();
        }
        // The headings follow the column order, so 072023 in the first position becomes
        // for_m1='07/2023'.
        for (int i = 0; i < 12; ++i)
            rpt->formula(i, QStringLiteral("for_m%1='%2/%3'").arg(i + 1).arg(meses.at(i).left(2), meses.at(i).mid(2)));
        return true;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Carregar temp. anexo 03."), ex);
        return false;
    }
}

bool frmRelatorios::CarregaTempAnexo22b()
{
    auto& banco = estado().BancoOrgao;
    try {
        const QString bim = InverteAnoMes(DigitosBimestre(txtBimReferencia));
        auto rs = banco.consulta(QStringLiteral("SELECT m.Campo, m.Valor, m.Percent, c.Descricao, c.Grupo "
                                                "FROM tabAnexo22bMovimento m INNER JOIN tabAnexo22bCampos c ON c.Campo = m.Campo "
                                                "WHERE m.BimReferencia = ? ORDER BY m.Campo"),
                                 {bim});
        Transacao t(banco);
        banco.executa(QStringLiteral("DELETE FROM tabAnexo22bTemp"));
        const QString insere = QStringLiteral(
            "INSERT INTO tabAnexo22bTemp (BimReferencia, Campo_Numero, Campo_Descricao, Valor, Perc_Sobre_RCL) "
            "VALUES (?, ?, ?, ?, ?)");
        for (; !rs.eof(); rs.proximo()) {
            const qint64 campo = rs.campo(0).paraInteiro();
            QString descricao = rs.campo(3).paraTexto();
            // Lines outside a group heading are indented by four spaces, except those numbered 1
            // or lower.
            if (!rs.campo(4).paraBool() && campo > 1) descricao.prepend(QStringLiteral("    "));
            banco.executa(insere, {bim, campo, descricao, rs.campo(1), rs.campo(2)});
        }
        banco.executa(QStringLiteral("INSERT INTO tabAnexo22bTemp (BimReferencia, Campo_Numero, Campo_Descricao) "
                                     "SELECT ?, Campo, Descricao FROM tabAnexo22bCampos WHERE Grupo = 1"),
                      {bim});
        t.confirma();
        return true;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Carregar temp. anexo 22."), ex);
        return false;
    }
}
