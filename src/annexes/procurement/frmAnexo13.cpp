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

using Campo = MatrizLinhas::Campo;
using plataforma::db::Valor;

frmAnexo13::frmAnexo13(QWidget* pai) : RegistroEmAbas(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo13",
                                 QStringLiteral("Anexo 13 - Relação De Procedimentos Licitatórios, De Contratos Administrativos "
                                                "E De Termos Aditivos Formalizados"));
    const QString licitacao = QStringLiteral("Licitação:");
    lblEmpresa = criaRotulo("lblEmpresa", licitacao);
    lblContrato = criaRotulo("lblContrato", licitacao);
    lblAditivo = criaRotulo("lblAditivo", licitacao);

    auto& l = acrescentaNivel(QStringLiteral("Procedimentos Licitatórios"), "GridLicitacao", vinculoLicitacoes(),
                              {Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Texto,
                               Campo::Data, Campo::Data, Campo::Texto, Campo::Texto, Campo::Moeda, Campo::Texto},
                              {QStringLiteral("Erro na exibição dos Dados"), QStringLiteral("Erro na Exibição dos Dados"),
                               QStringLiteral("Erro na Inclusão dados"), QStringLiteral("Erro na Atualização"),
                               QStringLiteral("Erro ao tentar Excluir Dados.")});
    auto& p = acrescentaNivel(QStringLiteral("Participantes/Contratados"), "GridEmpresa", vinculoParticipantes(),
                              {Campo::Inteiro, Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Moeda,
                               Campo::Texto},
                              {QStringLiteral("Erro na exibição dos Dados"), QStringLiteral("Erro na Exibição dos Dados"),
                               QStringLiteral("Erro ao tentar inserir dados."), QStringLiteral("Erro na Atualização"),
                               QStringLiteral("Erro ao tentar Excluir dados.")},
                              lblEmpresa);
    auto& c = acrescentaNivel(QStringLiteral("Contratos Administrativos"), "GridContrato", vinculoContratos(),
                              {Campo::Inteiro, Campo::Texto, Campo::Moeda, Campo::Data, Campo::Data, Campo::Data, Campo::Data,
                               Campo::Texto},
                              {QStringLiteral("Erro na exibição dos Dados"), QStringLiteral("Erro Na Exibição dos Dados do Contrato"),
                               QStringLiteral("Erro Gravando Dados do Contrato"), QStringLiteral("Erro Atualizando Contrato"),
                               QStringLiteral("Erro Deletando Contrato")},
                              lblContrato);
    auto& a = acrescentaNivel(QStringLiteral("Termos Aditivos"), "GridAditivo", vinculoAditivos(),
                              {Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Moeda, Campo::Data, Campo::Data,
                               Campo::Data, Campo::Data, Campo::Texto},
                              {QStringLiteral("Erro na exibição dos Dados."), QStringLiteral("Erro na Exibição dos Dados"),
                               QStringLiteral("Erro ao tentar inserir dados."), QStringLiteral("Erro na Atualização"),
                               QStringLiteral("Erro ao tentar Excluir Dados")},
                              lblAditivo);
    GridLicitacao = l.grade();
    GridEmpresa = p.grade();
    GridContrato = c.grade();
    GridAditivo = a.grade();

    chkBim = caixaBimestres("chkBim", QStringLiteral("Selecionar Licitações de Bimestres Anteriores"), [this] { PreencheGrid(); });
    auto* legenda = LegendaCores(this, {{"Label3", 0xFFFFFF, "Label4", QStringLiteral("Licitações do Bimestre")},
                                        {"Label1", 0xE0E0E0, "Label2", QStringLiteral("Licitações de Bimestres Anteriores")}});
    paginaDe(AbaLicitacoes)->addWidget(legenda);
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
        for (auto* g : {GridAditivo, GridContrato, GridEmpresa, GridLicitacao}) DefineEstilos(g, {"BimAnterior"});
        PreencheGrid();
        SSTab1->setCurrentIndex(AbaLicitacoes);
        FormataGridContrato();
        FormataGridAditivo();
        FormataGridEmpresa();
    });
}

void frmAnexo13::PreencheGridEmpresa(const QString& sql, const QList<Valor>& valores) { participantes().carrega(sql, valores); }
void frmAnexo13::PreencheGridContrato(const QString& sql, const QList<Valor>& valores) { contratos().carrega(sql, valores); }
void frmAnexo13::PreencheGridAditivo(const QString& sql, const QList<Valor>& valores) { aditivos().carrega(sql, valores); }

void frmAnexo13::aoMudarAba(int aba)
{
    // No trap and no message: a parent that is missing, or still on its new-row line, reads as
    // key 0 and lists nothing.
    auto& l = licitacoes();
    auto& p = participantes();
    auto& c = contratos();
    const QString licitacao = l.textoAtual(2) + QStringLiteral("  - ") + l.textoAtual(4);
    const QString participante = p.textoAtual(3) + QStringLiteral(" - ") + p.textoAtual(4);
    switch (aba) {
    case AbaLicitacoes:
        p.esvazia();
        c.esvazia();
        aditivos().esvazia();
        break;
    case AbaParticipantes:
        c.esvazia();
        aditivos().esvazia();
        lblEmpresa->setText(QStringLiteral("Licitação : ") + licitacao);
        FormataGridEmpresa();
        estado().ChaveSelecionada = l.textoAtual(2);
        LicitacaoSelecionada = l.chaveAtual();
        PreencheGridEmpresa(QStringLiteral("SELECT idParticipante, TipoDocumento, NumeroDocumento, NomeParticipante, VenceuItens, "
                                           "ValorTotalItensVencidos, BimReferencia FROM tabAnexo13ItensMovimento "
                                           "WHERE idLicitacao = ? AND ") +
                                filtroBimestre(),
                            {LicitacaoSelecionada, bimestre()});
        break;
    case AbaContratos:
        aditivos().esvazia();
        lblContrato->setText(QStringLiteral("Licitação: ") + licitacao + QStringLiteral("\nParticipante: ") + participante);
        estado().ChaveSelecionada = l.textoAtual(2);
        LicitacaoSelecionada = l.chaveAtual();
        ParticipanteSelecionado = p.chaveAtual();
        PreencheGridContrato(QStringLiteral("SELECT idContrato, NumeroContrato, ValorContrato, InicioVigencia, TerminoVigencia, "
                                            "DataAssinatura, DataPublicacao, BimReferencia FROM tabAnexo13Contratos "
                                            "WHERE idParticipante = ? AND ") +
                                 filtroBimestre(),
                             {ParticipanteSelecionado, bimestre()});
        break;
    case AbaAditivos:
        lblAditivo->setText(QStringLiteral("Licitação: ") + licitacao + QStringLiteral("\nParticipante: ") + participante +
                            QStringLiteral("\nContrato: ") + c.textoAtual(2));
        FormataGridAditivo();
        LicitacaoSelecionada = l.chaveAtual();
        ParticipanteSelecionado = p.chaveAtual();
        ContratoSelecionado = c.chaveAtual();
        // The tender's key as text here, not its process number as on the other tabs.
        estado().ChaveSelecionada = QString::number(LicitacaoSelecionada);
        // Inner join: an amendment whose legal basis has no row is not listed.
        PreencheGridAditivo(QStringLiteral("SELECT a.idAditivo, a.NumeroAditivo, a.Objeto, "
                                           "a.FundamentoLegal || ' - ' || b.Descricao AS FundLegal, a.Valor, a.DataInicio, "
                                           "a.DataTermino, a.DataAssinatura, a.DataPublicacao, a.BimReferencia "
                                           "FROM tabAnexo13Aditivos a INNER JOIN tabAnexo13BaseLegal b ON b.Codigo = a.FundamentoLegal "
                                           "WHERE a.idContrato = ? AND ") +
                                filtroBimestre(QStringLiteral("a.BimReferencia")),
                            {ContratoSelecionado, bimestre()});
        break;
    default: break;
    }
}

QString frmAnexo13::consultaCodigo(const QString& tabela, const QString& anexo)
{
    frmConsultaGeral consulta(this);
    consulta.tabela = tabela;
    consulta.anexo = anexo;
    consulta.exec();
    return consulta.selecionado;
}

QString frmAnexo13::codigoComDescricao(const QString& tabela, const QString& celula) const
{
    // `tabela` is one of the two code tables named by this window's grids, never typed text.
    auto rs = contexto().BancoOrgao.consulta(
        QStringLiteral("SELECT Codigo || '-' || Descricao FROM %1 WHERE Codigo = ?").arg(tabela), {celula.left(2)});
    return rs.eof() ? QString() : rs.campo(0).paraTexto();
}
