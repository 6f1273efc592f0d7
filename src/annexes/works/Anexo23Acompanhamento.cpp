// The grids under a contracted service: its amendments, GridAditivos (tab 2, tabAnexo23Aditivos),
// and its follow-ups, GridAcompanha (tab 3, tabAnexo23Acompanhamentos). Both list the rows of
// every bimester of the service whose key the tab's heading label carries.
#include "frmAnexo23.h"

#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <QTabWidget>

using plataforma::db::Valor;

namespace {
enum ColAditivo { AdChave = 1, AdServico, AdBimestre, AdNumero, AdData, AdPrazo, AdPrazoAditado, AdValor, AdValorAditado, AdART, AdMotivo };
enum ColAcompanha { AcChave = 1, AcServico, AcBimestre, AcData, AcResponsaveis, AcSituacao, AcJustificativa };
}  // namespace

// ---------------------------------------------------------------- amendments

VinculoTabela frmAnexo23::vinculoAditivos() const
{
    VinculoTabela v(contexto(), QStringLiteral("tabAnexo23Aditivos"),
                    {CampoTabela(AdChave, QStringLiteral("idAditivo")).numerada({.limite16 = true}),
                     CampoTabela(AdServico, QStringLiteral("idServico"), [this] { return Valor(anexo23::Chave(Tag(lblObraAd))); })
                         .soNaInclusao(),
                     CampoTabela(AdBimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
                     {AdNumero, QStringLiteral("NumeroAditivo")},
                     CampoTabela(AdData, QStringLiteral("DataAditivo")).com(transforma::dataOuNulo),
                     {AdPrazo, QStringLiteral("Prazo")},
                     {AdPrazoAditado, QStringLiteral("PrazoAditado")},
                     {AdValor, QStringLiteral("Valor")},
                     {AdValorAditado, QStringLiteral("ValorAditado")},
                     {AdART, QStringLiteral("ART")},
                     {AdMotivo, QStringLiteral("Motivo")}});
    return v;
}

void frmAnexo23::FormataGridAditivos()
{
    carrega([&] {
        const auto texto = [](const char* t, int largura, int tamanho) { return Colunas::texto(QString::fromUtf8(t), largura, tamanho); };
        DefineColunas(GridAditivos, {
            texto("IdAditivo", 500, 6).oculta().naoEditavel(),
            texto("IdObra", 500, 6).oculta().naoEditavel(),
            texto("Bim.Referencia", 500, 10).oculta().naoEditavel(),
            texto("Nº", 1000, 10).comEstilo(QStringLiteral("Amarelo")),
            Colunas::data(QStringLiteral("Data Aditivo"), 1200).comEstilo(QStringLiteral("Amarelo")),
            texto("Prazo", 3000, 100),
            texto("Prazo Aditado", 4000, 100),
            Colunas::moeda(QStringLiteral("Valor"), 2000).comPadrao(QVariant()),
            Colunas::moeda(QStringLiteral("Valor Aditado"), 2000).comPadrao(QVariant()),
            texto("ART", 2000, 50),
            texto("Justificativa Técnica", 5000, 255),
        });
        GridAditivos->setColunasFixas(5);
    }, QStringLiteral("Erro ao tentar Formatar o Grid."));
}

void frmAnexo23::PreencheGridAditivos(const QString&)
{
    // The service is the one current on the services tab now; with none the user is sent there.
    const QString servico = servicos().textoAtual(1).trimmed();
    if (servico.isEmpty()) {
        Aviso(QStringLiteral("Selecione um serviço na aba Contratadas da Obra"));
        SSTab1->setCurrentIndex(AbaServicos);
        return;
    }
    aditivos().carrega(QStringLiteral("SELECT idAditivo, idServico, BimReferencia, NumeroAditivo, DataAditivo, Prazo, PrazoAditado, "
                                      "Valor, ValorAditado, ART, Motivo FROM tabAnexo23Aditivos WHERE idServico = ?"),
                       {anexo23::Chave(servico)});
}

void frmAnexo23::ligaAditivos()
{
    auto& nivel = aditivos();
    auto* g = GridAditivos;
    anexo23::LigaDigitacao(nivel, {.datas = {AdData}, .moedas = {AdValor, AdValorAditado}, .numeros = {AdNumero}});
    nivel.regraLinha = [this, g](bool& cancelar) {
        try {
            if (!anexo23::Numerico(Tag(lblObraAd))) {
                cancelar = anexo23::Recusa(g, QStringLiteral("Selecione uma Contrada da Obra."));
                return;
            }
            cancelar = anexo23::RecusaVazia(g, {{AdNumero, "Digite o Número do Aditivo."},
                                                {AdData, "Digite a Data."},
                                                {AdMotivo, "Digite a Justificativa Técnica."}});
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao Tentar Realizar críticas dos Dados"), ex);
            cancelar = true;
        }
    };
    anexo23::ExclusaoSemFilhos(nivel, {});
}

// ---------------------------------------------------------------- follow-ups

VinculoTabela frmAnexo23::vinculoAcompanhamentos() const
{
    VinculoTabela v(contexto(), QStringLiteral("tabAnexo23Acompanhamentos"),
                    {CampoTabela(AcChave, QStringLiteral("idAcompanhamento")).numerada(),
                     CampoTabela(AcServico, QStringLiteral("idServico"), [this] { return Valor(anexo23::Chave(Tag(lblObraA))); })
                         .soNaInclusao(),
                     CampoTabela(AcBimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
                     CampoTabela(AcData, QStringLiteral("DataEvento")).com(transforma::dataOuNulo),
                     {AcResponsaveis, QStringLiteral("ResponsaveisEvento")},
                     {AcSituacao, QStringLiteral("SituacaoObra")},
                     {AcJustificativa, QStringLiteral("Justificativa")}});
    // Follow-up keys are not limited to 16 bits.
    return v;
}

void frmAnexo23::FormataGridAcompanha()
{
    carrega([&] {
        const auto texto = [](const char* t, int largura, int tamanho) { return Colunas::texto(QString::fromUtf8(t), largura, tamanho); };
        QList<plataforma::ui::ItemLista> situacoes;
        const char* nomes[] = {"Contratada aguardando OS", "Emitida OS e aguardando início", "Em andamento normal",
                               "Em andamento lento", "Paralisada", "Concluída", "Inacabada"};
        for (int i = 0; i < 7; ++i) situacoes.append({QString::number(i + 1), QString::fromUtf8(nomes[i])});
        DefineColunas(GridAcompanha, {
            texto("IdAcompanha", 500, 10).oculta().naoEditavel(),
            texto("IdObra", 500, 10).oculta().naoEditavel(),
            texto("Bim.Referencia", 500, 6).oculta().naoEditavel(),
            Colunas::data(QStringLiteral("Data Evento"), 1200).comEstilo(QStringLiteral("Amarelo")),
            texto("Responsáveis Evento", 4000, 255),
            Colunas::lista(QStringLiteral("Situação do Serviço"), 2800, situacoes),
            texto("Justificativa", 5000, 255),
        });
        GridAcompanha->setColunasFixas(4);
    }, QStringLiteral("Erro ao tentar Formatar o Grid."));
}

void frmAnexo23::PreencheGridAcompanha(const QString& idServico)
{
    acompanhamentos().carrega(QStringLiteral("SELECT idAcompanhamento, idServico, BimReferencia, DataEvento, ResponsaveisEvento, "
                                             "SituacaoObra, Justificativa FROM tabAnexo23Acompanhamentos WHERE idServico = ?"),
                              {anexo23::Chave(idServico)});
}

void frmAnexo23::ligaAcompanhamentos()
{
    auto& nivel = acompanhamentos();
    auto* g = GridAcompanha;
    anexo23::LigaDigitacao(nivel, {.datas = {AcData}});
    nivel.regraLinha = [this, g](bool& cancelar) {
        try {
            if (!anexo23::Numerico(Tag(lblObraA))) {
                cancelar = anexo23::Recusa(g, QStringLiteral("Selecione uma Obra."));
                return;
            }
            cancelar = anexo23::RecusaVazia(g, {{AcData, "Digite a data do evento."},
                                                {AcResponsaveis, "Digite os Responsáveis."},
                                                {AcSituacao, "Digite a Situação da Obra."}});
            if (cancelar || !CelulaVazia(g->valor(AcJustificativa))) return;
            const QString situacao = TextoCampo(g->valor(AcSituacao)).trimmed();
            if (situacao == QLatin1String("4") || situacao == QLatin1String("5"))
                cancelar = anexo23::Recusa(g, QStringLiteral("Digite a Justificativa pelo qual o Serviço está : ") +
                                                  (situacao == QLatin1String("4") ? QStringLiteral(" Em Andamento Lento")
                                                                                  : QStringLiteral(" Paralisado")));
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao Tentar Realizar críticas dos Dados"), ex);
            cancelar = true;
        }
    };
    anexo23::ExclusaoSemFilhos(nivel, {{QStringLiteral("SELECT idFoto FROM tabAnexo23Fotos WHERE idAcompanhamento = ?"),
                                        QStringLiteral("Exitem registros de Fotos para o Acompanhamento do Serviço.")}});
}
