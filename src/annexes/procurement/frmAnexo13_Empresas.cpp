/*
 * Sets up one grid with the participants of the tender in ChaveSelecionada and keeps the CNPJ or
 * CPF in two forms: digits in the row array and the table, masked text in the cells. The
 * constructor gives the row engine the column declaration, the list filter and hooks that convert
 * the document on reading and after storing. The cell events check, unmask and lock that document,
 * while the row routines at the end pass their calls to the grid's handlers.
 */
#include "frmAnexo13_Empresas.h"

#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "core/GradeTabela.h"
#include "core/Mensagens.h"
#include "core/NivelGrade.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QList>

using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;
using plataforma::ui::TipoEdicao;

// Blank text comes back as it is. A masked "11.222.333/0001-81" becomes "11222333000181", and that
// digit form passes through unchanged, so a second call does no harm.
QString DocumentoSemMascara(const QString& numero)
{
    // Digits are already the stored form; taking a "mask" off them would cut them up.
    if (numero.trimmed().isEmpty() || EhNumerico(numero)) return numero;
    return FormataCpfCnpj(numero, false);
}

namespace {
const QString kDocumento = QStringLiteral("CGC_Empresa_Participante");

// The tender's process number, the bimester and the document find the row; they are written by
// the insert only.
DeclaracaoNivel DeclaracaoParticipantes()
{
    using C = ColunaNivel;
    const auto documento = [](const QVariant& celula, const CelulasLinha&) -> QVariant {
        return DocumentoSemMascara(TextoCampo(celula));
    };
    DeclaracaoNivel d{.nome = QStringLiteral("GridEmpresa"), .tabela = QStringLiteral("tabAnexo13ItensMovimento")};
    d.colunas = {
        C::texto(kDocumento, QStringLiteral("CNPJ"), 2500, 18).com(documento).soNaInclusao(),
        C::texto(QStringLiteral("Razao_Social_Participante"), QStringLiteral("Empresa"), 5200, 100),
        C::texto(QStringLiteral("Venceu_Itens"), QStringLiteral("Itens Venc"), 2500, 50),
        // Amount and date take up to 50 characters here, as every text column of this form.
        C::moeda(QStringLiteral("Valor_Total_Itens_Vencidos"), QStringLiteral("Valor Total"), 2000).comTamanho(50),
        C::data(QStringLiteral("Data_Publicacao"), QStringLiteral("Data Publicação"), 1500).com(transforma::dataOuNulo).comTamanho(50),
    };
    // The process number has no grid column, so the insert takes it from the shared state, read
    // when the lambda runs. Apostrophes are changed just as in the list filter, so a stored row is
    // found again by the same text.
    d.fixos = {CampoTabela(QStringLiteral("Numero_Processo"),
                           [] { return plataforma::db::Valor(TrocaApostrofo(estado().ChaveSelecionada)); })
                   .soNaInclusao()};
    // Since the document is part of the key, changing it on a stored row would miss that row;
    // BloqueiaDocumentoEmpresa locks the cell for this reason.
    d.chave = {QStringLiteral("BimReferencia"), QStringLiteral("Numero_Processo"), kDocumento};
    return d;
}
}  // namespace

frmAnexo13_Empresas::frmAnexo13_Empresas(QWidget* pai)
    : JanelaLista(pai, "frmAnexo13_Empresas", QStringLiteral("Anexo XIII - Empresas Participantes")),
      grade_(std::make_unique<GradeNaoVinculada>())
{
    auto* g = grade_.get();
    g->setObjectName(QStringLiteral("GridEmpresa"));
    poeNivel(g, DeclaracaoParticipantes(),
             TextosGrade{QStringLiteral("Erro ao tentar inserir dados."), QStringLiteral("Erro na Atualização"),
                         QStringLiteral("Erro ao tentar Excluir dados."), QStringLiteral("Erro na exibição dos Dados"),
                         QStringLiteral("Erro na Exibição dos Dados")});
    listaOnde(QStringLiteral("WHERE BimReferencia = ? AND Numero_Processo = ?"), [this] {
        return QList<plataforma::db::Valor>{contexto().BimReferencia, TrocaApostrofo(estado().ChaveSelecionada)};
    });
    // No check before the row is stored: an amount that is no money fails the statement.
    nivel().recusaMoedaAntes = false;
    nivel().teclaValorNaMoeda = false;
    nivel().teclas = [this](int& tecla) { FiltraTeclaEmpresa(tecla); };
    // Must come before the two hooks below: they copy documento_ when they are created, and would
    // keep its initial 0 if it were set later.
    documento_ = nivel().coluna(kDocumento);
    // The array keeps the digits; RowRead masks them.
    nivel().aoLer = [d = documento_](int, BufferLinha& b) {
        b.setValor(d, FormataCpfCnpj(TextoCampo(b.valor(d)), true));
    };
    // The buffer may hold the masked text of a new row; putting the digits back keeps the array in
    // the form that aoLer expects to mask.
    nivel().aposGravar = [d = documento_](BufferLinha& b) {
        b.setValor(d, DocumentoSemMascara(TextoCampo(b.valor(d))));
    };
    g->CellEdited = [this](int c) { ValidaDocumentoEmpresa(c); };
    g->BeforeCellEdit = [this](int c, bool& cancelar) { DesformataDocumentoEmpresa(c, cancelar); };
    g->CellMove = [this](int, int) { BloqueiaDocumentoEmpresa(); };
    g->BeforeRowDelete = [this](bool& cancelar) { ConfirmaExclusaoEmpresa(cancelar); };
}

frmAnexo13_Empresas::~frmAnexo13_Empresas() = default;

const MatrizLinhas& frmAnexo13_Empresas::Participantes() const { return nivel().linhas; }

void frmAnexo13_Empresas::FormataGridEmpresa() { FormataGrid(); }

void frmAnexo13_Empresas::PreencheGridEmpresa() { PreencheGrid(); }

// Checks a document typed on the new row (row -1) and, when it is valid, shows it masked. 14
// digits are tested as a CNPJ and other lengths as a CPF, so 13 digits go to the CPF check. Blank
// or masked text is left as it is.
void frmAnexo13_Empresas::ValidaDocumentoEmpresa(int coluna)
{
    auto* g = grade_.get();
    const QString numero = TextoCampo(g->valor(documento_));
    if (coluna != documento_ || g->linha() != -1 || numero.trimmed().isEmpty() || !EhNumerico(numero)) return;
    // The length alone tells a CNPJ (14) from a CPF; a wrong number is reported and kept.
    const bool cnpj = numero.size() == 14;
    if (cnpj ? ValidaCNPJ(numero).isEmpty() : !ValidaCPF(numero)) {
        Mensagem(cnpj ? QStringLiteral("Informe o CNPJ Correto.") : QStringLiteral("Informe o CPF Correto."));
        g->setFocus();
        return;
    }
    g->setValor(documento_, FormataCpfCnpj(numero, true));
}

// Takes the mask off as editing starts, because ValidaDocumentoEmpresa skips text that is not
// numeric. The cancel flag is left alone, so editing goes on.
void frmAnexo13_Empresas::DesformataDocumentoEmpresa(int coluna, bool&)
{
    if (coluna != documento_) return;
    const QString numero = TextoCampo(grade_->valor(documento_));
    if (!numero.trimmed().isEmpty() && !EhNumerico(numero)) grade_->setValor(documento_, FormataCpfCnpj(numero, false));
}

void frmAnexo13_Empresas::BloqueiaDocumentoEmpresa()
{
    grade_->setEdicaoColuna(documento_, grade_->linha() == -1 ? TipoEdicao::Texto : TipoEdicao::Nenhuma);
}

void frmAnexo13_Empresas::FiltraTeclaEmpresa(int& tecla)
{
    if (grade_->coluna() == documento_) TeclaNumero(tecla);
}

void frmAnexo13_Empresas::ConfirmaExclusaoEmpresa(bool& cancelar)
{
    cancelar = !plataforma::servicos().dialogos().pergunta(
        QStringLiteral("Confirma exclusão da Empresa ") + TextoCampo(grade_->valor(documento_)) + QStringLiteral(" ?"),
        QStringLiteral("Excluir"));
}

// This and the three routines after it call the handlers on the grid, so a direct call runs the
// same code as the grid's own event.
void frmAnexo13_Empresas::InsereEmpresa(BufferLinha& b, bool& cancelar) { grade_->RowAdd(b, cancelar); }

void frmAnexo13_Empresas::ExcluiEmpresa(int linha, bool& cancelar) { grade_->RowDelete(linha, cancelar); }

void frmAnexo13_Empresas::LeLinhaEmpresa(int linha, BufferLinha& b) { grade_->RowRead(linha, b); }

void frmAnexo13_Empresas::AlteraEmpresa(int linha, BufferLinha& b, bool& cancelar) { grade_->RowUpdate(linha, b, cancelar); }
