#include "frmAnexo13_Empresas.h"

#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "core/GradeTabela.h"
#include "core/Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using Campo = MatrizLinhas::Campo;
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
    : JanelaEntrada(pai), grade_(std::make_unique<GradeNaoVinculada>())
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo13_Empresas", QStringLiteral("Anexo XIII - Empresas Participantes"));
    auto* g = grade_.get();
    g->setObjectName(QStringLiteral("GridEmpresa"));
    const auto documento = [](const QVariant& celula, const CelulasLinha&) -> QVariant {
        return DocumentoSemMascara(TextoCampo(celula));
    };
    // The tender's process number, the bimester and the document find the row; they are
    // written by the insert only.
    participantes_ = std::make_unique<GradeTabela>(
        g,
        VinculoTabela(contexto(), QStringLiteral("tabAnexo13ItensMovimento"),
                      {CampoTabela(QStringLiteral("Numero_Processo"),
                                   [] { return plataforma::db::Valor(TrocaApostrofo(estado().ChaveSelecionada)); })
                           .soNaInclusao(),
                       CampoTabela(EmpDocumento, QStringLiteral("CGC_Empresa_Participante")).com(documento).soNaInclusao(),
                       {EmpNome, QStringLiteral("Razao_Social_Participante")},
                       {EmpItens, QStringLiteral("Venceu_Itens")},
                       {EmpValor, QStringLiteral("Valor_Total_Itens_Vencidos")},
                       CampoTabela(EmpData, QStringLiteral("Data_Publicacao")).com(transforma::dataOuNulo)},
                      {QStringLiteral("BimReferencia"), QStringLiteral("Numero_Processo"),
                       QStringLiteral("CGC_Empresa_Participante")}),
        QList{Campo::Texto, Campo::Texto, Campo::Texto, Campo::Moeda, Campo::Data},
        TextosGrade{QStringLiteral("Erro ao tentar inserir dados."), QStringLiteral("Erro na Atualização"),
                    QStringLiteral("Erro ao tentar Excluir dados."), QStringLiteral("Erro na exibição dos Dados"),
                    QStringLiteral("Erro na Exibição dos Dados")});
    // No check before the row is stored: an amount that is no money fails the statement.
    participantes_->recusaMoedaAntes = false;
    participantes_->teclaValorNaMoeda = false;
    participantes_->teclas = [this](int& tecla) { FiltraTeclaEmpresa(tecla); };
    // The array keeps the digits; RowRead masks them.
    participantes_->aoLer = [](int, BufferLinha& b) {
        b.setValor(EmpDocumento, FormataCpfCnpj(TextoCampo(b.valor(EmpDocumento)), true));
    };
    participantes_->aposGravar = [](BufferLinha& b) {
        b.setValor(EmpDocumento, DocumentoSemMascara(TextoCampo(b.valor(EmpDocumento))));
    };
    g->CellEdited = [this](int c) { ValidaDocumentoEmpresa(c); };
    g->BeforeCellEdit = [this](int c, bool& cancelar) { DesformataDocumentoEmpresa(c, cancelar); };
    g->CellMove = [this](int, int) { BloqueiaDocumentoEmpresa(); };
    g->BeforeRowDelete = [this](bool& cancelar) { ConfirmaExclusaoEmpresa(cancelar); };
}

frmAnexo13_Empresas::~frmAnexo13_Empresas() = default;

const MatrizLinhas& frmAnexo13_Empresas::Participantes() const { return participantes_->linhas; }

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
    participantes_->carrega(
        QStringLiteral("SELECT CGC_Empresa_Participante, Razao_Social_Participante, Venceu_Itens, Valor_Total_Itens_Vencidos, "
                       "Data_Publicacao FROM tabAnexo13ItensMovimento WHERE BimReferencia = ? AND Numero_Processo = ?"),
        {contexto().BimReferencia, TrocaApostrofo(estado().ChaveSelecionada)});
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

void frmAnexo13_Empresas::InsereEmpresa(BufferLinha& b, bool& cancelar) { grade_->RowAdd(b, cancelar); }

void frmAnexo13_Empresas::ExcluiEmpresa(int linha, bool& cancelar) { grade_->RowDelete(linha, cancelar); }

void frmAnexo13_Empresas::LeLinhaEmpresa(int linha, BufferLinha& b) { grade_->RowRead(linha, b); }

void frmAnexo13_Empresas::AlteraEmpresa(int linha, BufferLinha& b, bool& cancelar) { grade_->RowUpdate(linha, b, cancelar); }
