/*
 * Assembles a register of four linked lists, tenders, participants, contracts and amendments, each
 * on its own tab. On a tab switch, aoMudarAba reads the current rows of the parent grids, keeps
 * their keys in members and loads the list being opened by its parent's key and the bimester
 * condition. Lists below the open tab are emptied, so the chain is followed from the top down. The
 * selected tender is also written to the shared estado(). Two helpers serve coded columns: one
 * lets the user pick a code in a dialog, the other completes a code with its description.
 */
#include "frmAnexo13.h"

#include "core/ColunasGrade.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/frmConsultaGeral.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;

// The labels come first because acrescentaNivel receives them. The levels follow from the top of
// the chain down, since tabs take their positions from the order of these calls and the Aba
// constants must match it. Events are connected next and the data is loaded last.
frmAnexo13::frmAnexo13(QWidget* pai) : RegistroEmAbas(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo13",
                                 QStringLiteral("Anexo 13 - Relação De Procedimentos Licitatórios, De Contratos Administrativos "
                                                "E De Termos Aditivos Formalizados"));
    const QString licitacao = QStringLiteral("Licitação:");
    lblEmpresa = criaRotulo("lblEmpresa", licitacao);
    lblContrato = criaRotulo("lblContrato", licitacao);
    lblAditivo = criaRotulo("lblAditivo", licitacao);

    // The five texts go by position, in the order of TextosNivel: load, row read, insert, update,
    // delete. This level gets no label, having no parent to name.
    auto& l = acrescentaNivel(QStringLiteral("Procedimentos Licitatórios"), declaracaoLicitacoes(),
                              {QStringLiteral("Erro na exibição dos Dados"), QStringLiteral("Erro na Exibição dos Dados"),
                               QStringLiteral("Erro na Inclusão dados"), QStringLiteral("Erro na Atualização"),
                               QStringLiteral("Erro ao tentar Excluir Dados.")});
    auto& p = acrescentaNivel(QStringLiteral("Participantes/Contratados"), declaracaoParticipantes(),
                              {QStringLiteral("Erro na exibição dos Dados"), QStringLiteral("Erro na Exibição dos Dados"),
                               QStringLiteral("Erro ao tentar inserir dados."), QStringLiteral("Erro na Atualização"),
                               QStringLiteral("Erro ao tentar Excluir dados.")},
                              lblEmpresa);
    auto& c = acrescentaNivel(QStringLiteral("Contratos Administrativos"), declaracaoContratos(),
                              {QStringLiteral("Erro na exibição dos Dados"), QStringLiteral("Erro Na Exibição dos Dados do Contrato"),
                               QStringLiteral("Erro Gravando Dados do Contrato"), QStringLiteral("Erro Atualizando Contrato"),
                               QStringLiteral("Erro Deletando Contrato")},
                              lblContrato);
    auto& a = acrescentaNivel(QStringLiteral("Termos Aditivos"), declaracaoAditivos(),
                              {QStringLiteral("Erro na exibição dos Dados."), QStringLiteral("Erro na Exibição dos Dados"),
                               QStringLiteral("Erro ao tentar inserir dados."), QStringLiteral("Erro na Atualização"),
                               QStringLiteral("Erro ao tentar Excluir Dados")},
                              lblAditivo);
    // Second names for the grids the levels already hold, not separate grids.
    GridLicitacao = l.grade();
    GridEmpresa = p.grade();
    GridContrato = c.grade();
    GridAditivo = a.grade();

    // The child lists follow this box without being told: filtroBimestre reads it when their tab
    // opens.
    chkBim = caixaBimestres("chkBim", QStringLiteral("Selecionar Licitações de Bimestres Anteriores"), [this] { PreencheGrid(); });
    auto* legenda = LegendaCores(this, {{"Label3", 0xFFFFFF, "Label4", QStringLiteral("Licitações do Bimestre")},
                                        {"Label1", 0xE0E0E0, "Label2", QStringLiteral("Licitações de Bimestres Anteriores")}});
    paginaDe(AbaLicitacoes)->addWidget(legenda);
    // Looked up by the names given in the call above; a name changed there alone would leave the
    // pointer null.
    Label1 = legenda->findChild<QLabel*>(QStringLiteral("Label1"));
    Label2 = legenda->findChild<QLabel*>(QStringLiteral("Label2"));
    Label3 = legenda->findChild<QLabel*>(QStringLiteral("Label3"));
    Label4 = legenda->findChild<QLabel*>(QStringLiteral("Label4"));

    // The chain is walked by double-clicks: a tender opens its participants, a participant its
    // contracts, a contract its amendments.
    abreAbaAoDuploClique(AbaLicitacoes, AbaParticipantes);
    abreAbaAoDuploClique(AbaParticipantes, AbaContratos);
    abreAbaAoDuploClique(AbaContratos, AbaAditivos);
    criaBotoes(10013);
    resize(1100, 560);

    ligaLicitacoes();
    ligaParticipantes();
    ligaContratos();
    ligaAditivos();

    carrega([this] {
        FormataGrids(this);
        FormataGrid();
        // RowPaint refers to "BimAnterior" by name, so the style is defined on all four grids
        // before the first rows are shown.
        for (auto* g : {GridAditivo, GridContrato, GridEmpresa, GridLicitacao}) DefineEstilos(g, {"BimAnterior"});
        PreencheGrid();
        // If this tab is already the current one, Qt sends no change signal and aoMudarAba does
        // not run from here.
        SSTab1->setCurrentIndex(AbaLicitacoes);
        FormataGridContrato();
        FormataGridAditivo();
        FormataGridEmpresa();
    });
}


void frmAnexo13::aoMudarAba(int aba)
{
    // No trap and no message: a parent that is missing, or still on its new-row line, reads as
    // key 0 and lists nothing.
    auto& l = licitacoes();
    auto& p = participantes();
    auto& c = contratos();
    // Columns are found by field name, so moving one in the grid does not break these texts. With
    // no current row textoAtual gives "", and the label keeps only its separators.
    const QString processo = l.textoAtual(l.coluna(QStringLiteral("NumeroProcesso")));
    const QString licitacao = processo + QStringLiteral("  - ") + l.textoAtual(l.coluna(QStringLiteral("Objeto")));
    const QString participante = p.textoAtual(p.coluna(QStringLiteral("NumeroDocumento"))) + QStringLiteral(" - ") +
                                 p.textoAtual(p.coluna(QStringLiteral("NomeParticipante")));
    switch (aba) {
    case AbaLicitacoes:
        // The child lists belong to the tender that was selected before. Emptying them also
        // removes their current rows: going from here straight to the amendments finds no
        // contract, reads key 0 and shows an empty list.
        p.esvazia();
        c.esvazia();
        aditivos().esvazia();
        break;
    case AbaParticipantes:
        c.esvazia();
        aditivos().esvazia();
        lblEmpresa->setText(QStringLiteral("Licitação : ") + licitacao);
        FormataGridEmpresa();
        estado().ChaveSelecionada = processo;
        LicitacaoSelecionada = l.chaveAtual();
        // The values must follow the order of the "?" marks: the parent key first, then the
        // bimester, for which filtroBimestre adds exactly one mark whether the box is ticked or
        // not.
        p.carregaOnde(QStringLiteral("WHERE idLicitacao = ? AND ") + filtroBimestre(), {LicitacaoSelecionada, bimestre()});
        break;
    case AbaContratos:
        aditivos().esvazia();
        lblContrato->setText(QStringLiteral("Licitação: ") + licitacao + QStringLiteral("\nParticipante: ") + participante);
        estado().ChaveSelecionada = processo;
        LicitacaoSelecionada = l.chaveAtual();
        // The participants list is not emptied in this case, because its current row supplies the
        // key for the contracts.
        ParticipanteSelecionado = p.chaveAtual();
        c.carregaOnde(QStringLiteral("WHERE idParticipante = ? AND ") + filtroBimestre(), {ParticipanteSelecionado, bimestre()});
        break;
    case AbaAditivos:
        lblAditivo->setText(QStringLiteral("Licitação: ") + licitacao + QStringLiteral("\nParticipante: ") + participante +
                            QStringLiteral("\nContrato: ") + c.textoAtual(c.coluna(QStringLiteral("NumeroContrato"))));
        FormataGridAditivo();
        // All three keys are read again from the grids, so none is left over from an earlier visit
        // to another tab.
        LicitacaoSelecionada = l.chaveAtual();
        ParticipanteSelecionado = p.chaveAtual();
        ContratoSelecionado = c.chaveAtual();
        // The tender's key as text here, not its process number as on the other tabs.
        estado().ChaveSelecionada = QString::number(LicitacaoSelecionada);
        // Both columns carry the alias "a", which the level's own query must define; the default
        // of filtroBimestre would give the bare column name.
        aditivos().carregaOnde(QStringLiteral("WHERE a.idContrato = ? AND ") + filtroBimestre(QStringLiteral("a.BimReferencia")),
                               {ContratoSelecionado, bimestre()});
        break;
    default: break;
    }
}

// Blocks until the dialog closes. The table and the annex are set before exec, and the result of
// exec is not looked at: the caller gets whatever `selecionado` holds by then.
QString frmAnexo13::consultaCodigo(const QString& tabela, const QString& anexo)
{
    frmConsultaGeral consulta(this);
    consulta.tabela = tabela;
    consulta.anexo = anexo;
    consulta.exec();
    return consulta.selecionado;
}

// Takes a bare code or a cell already completed, since only the first two characters are looked
// up: "05" and "05-Text" both search for code "05" and return "05-" with its description. It
// relies on codes of two characters. The table name is joined into the statement because a name
// cannot be bound; the code is bound.
QString frmAnexo13::codigoComDescricao(const QString& tabela, const QString& celula) const
{
    // `tabela` is one of the two code tables named by this window's grids, never typed text.
    auto rs = contexto().BancoOrgao.consulta(
        QStringLiteral("SELECT Codigo || '-' || Descricao FROM %1 WHERE Codigo = ?").arg(tabela), {celula.left(2)});
    // An unknown code gives an empty text, not an error, so the caller has to tell that case
    // apart.
    return rs.eof() ? QString() : rs.campo(0).paraTexto();
}
