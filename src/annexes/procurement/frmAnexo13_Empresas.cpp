#include "frmAnexo13_Empresas.h"

#include "RegistroEmAbas.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using Campo = MatrizLinhas::Campo;
using plataforma::db::Valor;
using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;
using plataforma::ui::TipoEdicao;

namespace {
enum ColEmpresa { EmpDocumento = 1, EmpNome, EmpItens, EmpValor, EmpData };
}  // namespace

QString DocumentoSemMascara(const QString& numero)
{
    // Digits are already the stored form; taking a "mask" off them would cut them up.
    if (numero.trimmed().isEmpty() || EhNumerico(numero)) return numero;
    return FormataCpfCnpj(numero, false);
}

frmAnexo13_Empresas::frmAnexo13_Empresas(QWidget* pai)
    : JanelaEntrada(pai), Participantes({Campo::Texto, Campo::Texto, Campo::Texto, Campo::Moeda, Campo::Data}),
      grade_(std::make_unique<GradeNaoVinculada>())
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo13_Empresas", QStringLiteral("Anexo XIII - Empresas Participantes"));
    auto* g = grade_.get();
    g->setObjectName(QStringLiteral("GridEmpresa"));
    g->RowRead = [this](int r, BufferLinha& b) { LeLinhaEmpresa(r, b); };
    g->CellEdited = [this](int c) { ValidaDocumentoEmpresa(c); };
    g->BeforeCellEdit = [this](int c, bool& cancelar) { DesformataDocumentoEmpresa(c, cancelar); };
    g->CellMove = [this](int, int) { BloqueiaDocumentoEmpresa(); };
    g->KeyPress = [this](int& tecla) { FiltraTeclaEmpresa(tecla); };
    g->BeforeRowDelete = [this](bool& cancelar) { ConfirmaExclusaoEmpresa(cancelar); };
    g->RowAdd = [this](BufferLinha& b, bool& cancelar) { InsereEmpresa(b, cancelar); };
    g->RowDelete = [this](int r, bool& cancelar) { ExcluiEmpresa(r, cancelar); };
    g->RowUpdate = [this](int r, BufferLinha& b, bool& cancelar) { AlteraEmpresa(r, b, cancelar); };
}

frmAnexo13_Empresas::~frmAnexo13_Empresas() = default;

void frmAnexo13_Empresas::FormataGridEmpresa()
{
    DefineColunas(grade_.get(), {
        Colunas::texto(QStringLiteral("CNPJ"), 2500, 18),
        Colunas::texto(QStringLiteral("Empresa"), 5200, 100),
        Colunas::texto(QStringLiteral("Itens Venc"), 2500, 50),
        Colunas::moeda(QStringLiteral("Valor Total"), 2000).comPadrao(QVariant()),
        Colunas::data(QStringLiteral("Data Publicação"), 1500),
    });
}

void frmAnexo13_Empresas::PreencheGridEmpresa()
{
    plataforma::ui::Ampulheta ampulheta;
    try {
        Participantes.carrega(contexto().BancoOrgao.consulta(
            QStringLiteral("SELECT CGC_Empresa_Participante, Razao_Social_Participante, Venceu_Itens, Valor_Total_Itens_Vencidos, "
                           "Data_Publicacao FROM tabAnexo13ItensMovimento WHERE BimReferencia = ? AND Numero_Processo = ?"),
            {contexto().BimReferencia, TrocaApostrofo(estado().ChaveSelecionada)}));
        grade_->setItemCount(0);
        grade_->setItemCount(Participantes.linhas());
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados"), ex);
    }
}

void frmAnexo13_Empresas::ValidaDocumentoEmpresa(int coluna)
{
    auto* g = grade_.get();
    const QString numero = TextoCampo(g->valor(EmpDocumento));
    if (coluna != EmpDocumento || g->linha() != -1 || numero.trimmed().isEmpty() || !EhNumerico(numero)) return;
    // The length alone tells a CNPJ (14) from a CPF; a wrong number is reported and kept.
    const bool cnpj = numero.size() == 14;
    if (cnpj ? ValidaCNPJ(numero).isEmpty() : !ValidaCPF(numero)) {
        Mensagem(cnpj ? QStringLiteral("Informe o CNPJ Correto.") : QStringLiteral("Informe o CPF Correto."));
        g->setFocus();
        return;
    }
    g->setValor(EmpDocumento, FormataCpfCnpj(numero, true));
}

void frmAnexo13_Empresas::DesformataDocumentoEmpresa(int coluna, bool&)
{
    if (coluna != EmpDocumento) return;
    const QString numero = TextoCampo(grade_->valor(EmpDocumento));
    if (!numero.trimmed().isEmpty() && !EhNumerico(numero)) grade_->setValor(EmpDocumento, FormataCpfCnpj(numero, false));
}

void frmAnexo13_Empresas::BloqueiaDocumentoEmpresa()
{
    grade_->setEdicaoColuna(EmpDocumento, grade_->linha() == -1 ? TipoEdicao::Texto : TipoEdicao::Nenhuma);
}

void frmAnexo13_Empresas::FiltraTeclaEmpresa(int& tecla)
{
    if (grade_->coluna() == EmpDocumento) TeclaNumero(tecla);
}

void frmAnexo13_Empresas::ConfirmaExclusaoEmpresa(bool& cancelar)
{
    cancelar = !plataforma::servicos().dialogos().pergunta(
        QStringLiteral("Confirma exclusão da Empresa ") + TextoCampo(grade_->valor(EmpDocumento)) + QStringLiteral(" ?"),
        QStringLiteral("Excluir"));
}

void frmAnexo13_Empresas::InsereEmpresa(BufferLinha& b, bool& cancelar)
{
    plataforma::ui::Ampulheta ampulheta;
    try {
        const QString documento = DocumentoSemMascara(TextoCampo(b.valor(EmpDocumento)));
        contexto().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo13ItensMovimento (BimReferencia, Numero_Processo, CGC_Empresa_Participante, "
                           "Razao_Social_Participante, Venceu_Itens, Valor_Total_Itens_Vencidos, Data_Publicacao) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {contexto().BimReferencia, TrocaApostrofo(estado().ChaveSelecionada), TrocaApostrofo(documento),
             TextoSql(b.valor(EmpNome)), TextoSql(b.valor(EmpItens)), MoedaDaCelula(b.valor(EmpValor)),
             DataOuNulo(b.valor(EmpData))});
        // The array keeps the digits; RowRead masks them.
        b.setValor(EmpDocumento, documento);
        Participantes.acrescenta(b);
    } catch (const std::exception& ex) {
        cancelar = true;
        MensagemErro(QStringLiteral("Erro ao tentar inserir dados."), ex);
    }
}

void frmAnexo13_Empresas::ExcluiEmpresa(int linha, bool& cancelar)
{
    plataforma::ui::Ampulheta ampulheta;
    try {
        contexto().BancoOrgao.executa(
            QStringLiteral("DELETE FROM tabAnexo13ItensMovimento WHERE Numero_Processo = ? AND BimReferencia = ? "
                           "AND CGC_Empresa_Participante = ?"),
            {TrocaApostrofo(estado().ChaveSelecionada), contexto().BimReferencia,
             TrocaApostrofo(DocumentoSemMascara(TextoCampo(grade_->valor(EmpDocumento))))});
        Participantes.remove(linha);
    } catch (const std::exception& ex) {
        cancelar = true;
        MensagemErro(QStringLiteral("Erro ao tentar Excluir dados."), ex);
    }
}

void frmAnexo13_Empresas::LeLinhaEmpresa(int linha, BufferLinha& b)
{
    try {
        Participantes.leLinha(linha, b);
        b.setValor(EmpDocumento, FormataCpfCnpj(TextoCampo(b.valor(EmpDocumento)), true));
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), ex);
    }
}

void frmAnexo13_Empresas::AlteraEmpresa(int linha, BufferLinha& b, bool& cancelar)
{
    plataforma::ui::Ampulheta ampulheta;
    try {
        const QString documento = DocumentoSemMascara(TextoCampo(b.valor(EmpDocumento)));
        contexto().BancoOrgao.executa(
            QStringLiteral("UPDATE tabAnexo13ItensMovimento SET Razao_Social_Participante = ?, Venceu_Itens = ?, "
                           "Valor_Total_Itens_Vencidos = ?, Data_Publicacao = ? WHERE BimReferencia = ? AND Numero_Processo = ? "
                           "AND CGC_Empresa_Participante = ?"),
            {TextoSql(b.valor(EmpNome)), TextoSql(b.valor(EmpItens)), MoedaDaCelula(b.valor(EmpValor)),
             DataOuNulo(b.valor(EmpData)), contexto().BimReferencia, TrocaApostrofo(estado().ChaveSelecionada),
             TrocaApostrofo(documento)});
        b.setValor(EmpDocumento, documento);
        Participantes.atualiza(linha, b);
    } catch (const std::exception& ex) {
        cancelar = true;
        MensagemErro(QStringLiteral("Erro na Atualização"), ex);
    }
}
