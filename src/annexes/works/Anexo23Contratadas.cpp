// The contracted-services grid GridServicos (tab 1 of frmAnexo23) over tabAnexo23Contratadas:
// the services of the work that was current when the tab opened (the Tag of lblObraS).
#include "frmAnexo23.h"

#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/Mensagens.h"
#include "platform/base/Moeda.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

#include <QLabel>
#include <QRegularExpression>

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;

namespace {
enum ColServico {
    SvChave = 1, SvObra, SvBimestre, SvServico, SvProcesso, SvEmpresa, SvDocumento, SvContrato, SvValor, SvExecutado,
    SvAExecutar, SvInicio, SvFim, SvART, SvISS, SvCMA, SvINSS, SvFiscal
};

// A document written as a number, a sign before or after its digits included (as the cell's
// keys let it be typed): shown with its mask, edited as it stands.
bool documentoNumerico(const QString& t)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?\\d+[+-]?\\s*$"));
    return numero.match(t).hasMatch();
}

// The document as the table keeps it: a masked number loses its mask, anything else is kept
// as typed.
QVariant documentoSemMascara(const QVariant& celula, const CelulasLinha&) { return DesmascaraDocumento(TextoCampo(celula)); }
}  // namespace

VinculoTabela frmAnexo23::vinculoServicos() const
{
    using transforma::dataOuNulo;
    VinculoTabela v(contexto(), QStringLiteral("tabAnexo23Contratadas"),
                    {CampoTabela(SvChave, QStringLiteral("idServico")).numerada({.limite16 = true}),
                     CampoTabela(SvObra, QStringLiteral("idObra"), [this] { return Valor(anexo23::Chave(Tag(lblObraS))); })
                         .soNaInclusao(),
                     CampoTabela(SvBimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
                     {SvServico, QStringLiteral("Servico")},
                     {SvProcesso, QStringLiteral("ProcessoLicitacao")},
                     {SvEmpresa, QStringLiteral("Empresa")},
                     CampoTabela(SvDocumento, QStringLiteral("CNPJ")).com(documentoSemMascara),
                     {SvContrato, QStringLiteral("NContrato")},
                     {SvValor, QStringLiteral("ValorContrato")},
                     {SvExecutado, QStringLiteral("ExecutadoExercicio")},
                     {SvAExecutar, QStringLiteral("AExecutar")},
                     CampoTabela(SvInicio, QStringLiteral("InicioContrato")).com(dataOuNulo),
                     CampoTabela(SvFim, QStringLiteral("FimContrato")).com(dataOuNulo),
                     {SvART, QStringLiteral("ART")},
                     {SvISS, QStringLiteral("ISS")},
                     {SvCMA, QStringLiteral("CMA")},
                     {SvINSS, QStringLiteral("INSS")},
                     {SvFiscal, QStringLiteral("FiscalContrato")}});
    return v;
}

void frmAnexo23::FormataGridServicos()
{
    carrega([&] {
        const auto texto = [](const char* t, int largura, int tamanho) { return Colunas::texto(QString::fromUtf8(t), largura, tamanho); };
        const auto moeda = [](const char* t) { return Colunas::moeda(QString::fromUtf8(t), 2000).comPadrao(QVariant()); };
        DefineColunas(GridServicos, {
            texto("idServico", 500, 10).oculta().naoEditavel(),
            texto("IdObra", 500, 10).oculta().naoEditavel(),
            texto("Bim Referencia", 500, 6).oculta().naoEditavel(),
            texto("Serviço", 4000, 150).comEstilo(QStringLiteral("Amarelo")),
            texto("Nº Processo Licitação", 2000, 30).comBotao(),
            texto("Contratada", 2000, 50),
            texto("CNPJ/CPF", 2000, 18),
            texto("Nº Contrato", 2000, 20),
            moeda("Valor Contrato"),
            moeda("Valor Executado"),
            moeda("Valor a Executar"),
            Colunas::data(QStringLiteral("Início Contrato"), 2000),
            Colunas::data(QStringLiteral("Fim Contrato"), 2000),
            texto("ART", 2000, 50),
            moeda("ISS"),
            texto("CMA", 2000, 10),
            moeda("INSS"),
            texto("Fiscal Contrato", 4000, 255),
        });
        GridServicos->setColunasFixas(4);
    }, QStringLiteral("Erro ao tentar Formatar o Grid."));
}

void frmAnexo23::PreencheGridServicos(const QString& idObra)
{
    // Found by work alone: the services of every bimester.
    servicos().carrega(QStringLiteral("SELECT idServico, idObra, BimReferencia, Servico, ProcessoLicitacao, Empresa, CNPJ, NContrato, "
                                      "ValorContrato, ExecutadoExercicio, AExecutar, InicioContrato, FimContrato, ART, ISS, CMA, "
                                      "INSS, FiscalContrato FROM tabAnexo23Contratadas WHERE idObra = ?"),
                       {anexo23::Chave(idObra)});
}

void frmAnexo23::ligaServicos()
{
    auto& nivel = servicos();
    auto* g = GridServicos;
    const auto banco = contexto().BancoOrgao;
    nivel.aoLer = [](int, BufferLinha& b) {
        const QString doc = TextoCampo(b.valor(SvDocumento));
        if (documentoNumerico(doc)) b.setValor(SvDocumento, FormataCpfCnpj(doc.trimmed(), true));
    };
    // The user edits the bare digits of a masked document.
    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna != SvDocumento) return;
        const QString doc = TextoCampo(g->valor(SvDocumento));
        if (!doc.trimmed().isEmpty() && !documentoNumerico(doc)) g->setValor(SvDocumento, FormataCpfCnpj(doc, false));
    };
    anexo23::LigaDigitacao(nivel, {.datas = {SvInicio, SvFim}, .moedas = {SvValor, SvExecutado, SvAExecutar, SvISS, SvINSS},
                                   .numeros = {SvDocumento, SvCMA}},
                           [g](int coluna) {
                               if (coluna != SvDocumento) return;
                               // Whatever the cell holds is checked (a minus sign or a pasted
                               // character included), a masked document by its digits: 14
                               // characters as a CNPJ, any other length as a CPF.
                               const QString doc = TextoCampo(g->valor(SvDocumento));
                               if (doc.trimmed().isEmpty()) return;
                               const QString numero = DesmascaraDocumento(doc);
                               const bool cnpj = numero.size() == 14;
                               if (cnpj ? ValidaCNPJ(numero).isEmpty() : !ValidaCPF(numero)) {
                                   Mensagem(cnpj ? QStringLiteral("Informe o CNPJ Correto.") : QStringLiteral("Informe o CPF Correto."));
                                   g->setValor(SvDocumento, QString());
                                   g->setFocus();
                                   return;
                               }
                               g->setValor(SvDocumento, FormataCpfCnpj(numero, true));
                           });
    g->CellButtonClick = [this, g](int coluna) {
        if (coluna != SvProcesso) return;
        AlvoGrade alvo(g);
        frmLocalizaLicitacao busca(this);
        busca.anexo = 23;
        busca.alvo = &alvo;
        busca.exec();
    };
    nivel.regraLinha = [this, g, banco](bool& cancelar) {
        try {
            if (!anexo23::Numerico(Tag(lblObraS))) {
                cancelar = anexo23::Recusa(g, QStringLiteral("Selecione uma Obra."));
                return;
            }
            cancelar = anexo23::RecusaVazia(g, {{SvServico, "Digite Serviço."},
                                                {SvEmpresa, "Digite a Empresa Contratada."},
                                                {SvDocumento, "Digite o CNPJ/CPF."}});
            if (cancelar || CelulaVazia(g->valor(SvValor))) return;
            if (MoedaDaCelula(g->valor(SvValor)) < Moeda::deCentavos(1500000)) return;
            const QString processo = TextoCampo(g->valor(SvProcesso)).trimmed();
            if (processo.isEmpty()) {
                cancelar = anexo23::Recusa(
                    g, QStringLiteral("Para valor do Contrato a partir de R$15.000,00 o Nº do Processo de Licitações é Obrigatório."));
                return;
            }
            // Compared as text: a process number is never a pattern.
            if (banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo13Movimento WHERE NumeroProcesso = ?"), {processo}).eof())
                cancelar = anexo23::Recusa(
                    g, QStringLiteral("Nº do Processo de Licitação Inexistente no Cadastro de Licitações (Anexo 13)."));
        } catch (const std::exception& ex) {
            // A check that cannot run lets nothing through.
            MensagemErro(QStringLiteral("Erro ao Tentar Realizar críticas dos Dados"), ex);
            cancelar = true;
        }
    };
    anexo23::ExclusaoSemFilhos(
        nivel, {{QStringLiteral("SELECT 1 FROM tabAnexo23Aditivos WHERE idServico = ?"),
                 QStringLiteral("Exitem registros de Aditivos para a Contratada da Obra.")},
                {QStringLiteral("SELECT 1 FROM tabAnexo23Acompanhamentos WHERE idServico = ?"),
                 QStringLiteral("Exitem registros de Acompanhamentos para o Serviço da Contratada da Obra.")}});
}
