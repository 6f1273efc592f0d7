// The payments grid GridPagamentos (tab 1 of frmAnexo14) over tabAnexo14Pagamentos: the payments
// of the commitment at the commitments grid's current row, of every bimester. Each payment names
// its bank account (Anexo 26) and the invoice it pays; a new payment's amount is bounded by the
// commitment's balance and its invoice code is checked, at the amount cell and before the
// insert, by the validation component and, when the body asked for it, the tax authority's
// invoice service.
#include "frmAnexo14.h"

#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Mensagens.h"
#include "core/NotaFiscal.h"
#include "core/Somas.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

#include <QLabel>
#include <QTabWidget>
#include <stdexcept>

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;

namespace {
enum ColPagamento {
    PagBimestre = 1, PagEmpenho, PagChave, PagNota, PagSerie, PagModelo, PagEmissao, PagCodigo, PagOrdem, PagDomicilio,
    PagCredor, PagData, PagValor, PagConta
};

// Expense elements whose invoices have their codes checked.
bool ElementoComNotaVerificada(const QString& elemento)
{
    static const QStringList elementos{QStringLiteral("30"), QStringLiteral("32"), QStringLiteral("51"), QStringLiteral("52"),
                                       QStringLiteral("62")};
    return elementos.contains(elemento);
}

// The warning of a code the validator found invalid: the payment is stored all the same.
void AvisaChaveInvalida(plataforma::VerificacaoNotaFiscal verificacao, const QString& aviso)
{
    if (verificacao == plataforma::VerificacaoNotaFiscal::Invalida) Aviso(aviso);
}
}  // namespace

bool frmAnexo14::verificaNotaNoValor(double valor)
{
    auto* g = GridPagamentos;
    const auto texto = [g](int c) { return TextoCampo(g->valor(c)).trimmed(); };
    const auto emissao = DataDaCelula(g->valor(PagEmissao));
    if (emissao && *emissao <= QDate(2011, 4, 1) && valor >= 300 && ElementoComNotaVerificada(lbldespesa->text().trimmed().right(2))) {
        auto chave = contexto().BancoOrgao.consulta(QStringLiteral("SELECT IntegradoSet, CGC FROM tabChave WHERE Codigo_tabOrgaos = ?"),
                                                    {contexto().CodigoOrgao});
        if (chave.eof()) throw std::runtime_error("O registro do órgão (tabChave) não foi encontrado.");
        const bool integrado = !chave.campo(0).ehNulo() && chave.campo(0).paraBool();
        const QString cnpjOrgao = chave.campo(1).paraTexto().trimmed();
        if (integrado && !texto(PagCodigo).isEmpty()) {
            // Only an answer replaces the code: a code the user typed is never erased by a
            // service that gave none.
            const QString resposta = ConsultaChaveNotaFiscal(texto(PagChave), texto(PagNota), texto(PagSerie), texto(PagEmissao),
                                                             valor, texto(PagCredor), cnpjOrgao);
            if (!resposta.trimmed().isEmpty()) g->setValor(PagCodigo, resposta);
        }
        AvisaChaveInvalida(plataforma::servicos().validadorNotaFiscal().ValidaCodigoAutenticador(
                               texto(PagNota), texto(PagSerie), texto(PagEmissao), valor, texto(PagCredor), texto(PagCodigo)),
                           QStringLiteral("Chave validadora invalida, o sistema gravará normalmente."));
    }
    // The one invoice check that refuses: an electronic invoice's key has 44 characters.
    if (TextoCampo(g->valor(PagModelo)) == u"55" && TextoCampo(g->valor(PagCodigo)).size() != 44) {
        Mensagem(QStringLiteral("Tamanho da Chave da Nota Fiscal Eletrônica Invalida"));
        return false;
    }
    return true;
}

void frmAnexo14::verificaNotaNaInclusao(BufferLinha& b, double valor)
{
    if (CelulaVazia(b.valor(PagEmissao))) return;
    const auto emissao = DataDaCelula(b.valor(PagEmissao));
    if (!emissao)
        throw std::runtime_error(QStringLiteral("A data de emissão \"%1\" não é uma data.").arg(TextoCampo(b.valor(PagEmissao))).toStdString());
    if (*emissao < QDate(2009, 9, 1) || valor < 30000 || !ElementoComNotaVerificada(lbldespesa->text().right(2))) return;
    const auto texto = [&b](int c) { return TextoCampo(b.valor(c)).trimmed(); };
    AvisaChaveInvalida(plataforma::servicos().validadorNotaFiscal().ValidaCodigoAutenticador(
                           texto(PagNota), texto(PagSerie), texto(PagEmissao), valor, texto(PagCredor), texto(PagCodigo)),
                       QStringLiteral("Chave validadora inválida, o sistema gravará normalmente."));
}

// The list is in the order of ColPagamento. The payment order, the bimester and the commitment
// never change. Inner join: a payment whose account is gone is not listed.
DeclaracaoNivel frmAnexo14::declaracaoPagamentos() const
{
    using C = ColunaNivel;
    using transforma::dataOuNulo;
    DeclaracaoNivel d{.nome = QStringLiteral("GridPagamentos"), .tabela = QStringLiteral("tabAnexo14Pagamentos"),
                      .origem = QStringLiteral("tabAnexo26Extratos e INNER JOIN tabAnexo14Pagamentos p ON e.idConta = p.idContaCorrente"),
                      .alias = QStringLiteral("p")};
    d.colunas = {
        C::bimestre(QStringLiteral("Bim."), 1000, [this] { return bimestre(); }).comTamanho(6),
        C::interna(QStringLiteral("NumeroEmpenho"), QStringLiteral("Nº Empenho"), 1000).comTamanho(12)
            .fixo([this] { return Valor(TrocaApostrofo(numeroEmpenho())); }).soNaInclusao(),
        C::id(QStringLiteral("idPagamento")).comTamanho(20),
        C::texto(QStringLiteral("NumeroNotaFiscal"), QStringLiteral("Número Doc Fiscal"), 1200, 12),
        C::texto(QStringLiteral("SerieNotaFiscal"), QStringLiteral("Série Doc Fiscal"), 1500, 12),
        C::texto(QStringLiteral("Modelo"), QStringLiteral("Modelo"), 1500, 3),
        C::data(QStringLiteral("DataEmissaoNFiscal"), QStringLiteral("Data Emissão Doc Fiscal"), 2000).com(dataOuNulo),
        C::texto(QStringLiteral("CodValidacaoNotaFiscal"), QStringLiteral("Código de Validação do Doc Fiscal"), 3000, 50),
        C::texto(QStringLiteral("NumeroOBCheque"), QStringLiteral("Ordem Bancária/CHEQUE"), 1500, 30).cinza().soNaInclusao(),
        // Shown only: the account the payment points to (its key is the last column).
        C::texto(QStringLiteral("DomBancario"), QStringLiteral("Código Domicílo Bancário"), 2000, 50).comBotao().naoGuardada()
            .exibe(QStringLiteral("e.Agencia || ' / ' || e.Conta_Corrente || ' - ' || e.Banco")),
        C::texto(QStringLiteral("DocCredor"), QStringLiteral("Número Documento do Credor"), 1500, 14),
        C::data(QStringLiteral("DataPagamento"), QStringLiteral("Data Pagamento"), 1500).com(dataOuNulo),
        C::moeda(QStringLiteral("ValorPago"), QStringLiteral("Valor Pago"), 1500).zeroNaLinhaNova(),
        C::interna(QStringLiteral("idContaCorrente"), QStringLiteral("CodConta"), 1500).como(MatrizLinhas::Campo::Inteiro)
            .com(transforma::inteiro),
    };
    d.fixos = {CampoTabela(QStringLiteral("idEmpenho"), [this] { return Valor(empenhoSelecionado()); }).soNaInclusao()};
    return d;
}

void frmAnexo14::FormatagridPagamentos()
{
    pagamentos().defineColunas();
    pagamentos().linhas.limpa();
}

void frmAnexo14::ligaPagamentos()
{
    auto& nivel = pagamentos();
    auto* g = GridPagamentos;
    const auto banco = contexto().BancoOrgao;
    // Payments of earlier bimesters look like the others; only their commit is refused.
    nivel.outrosBimestres({.campo = PagBimestre - 1,
                           .pinta = false,
                           .aviso = QStringLiteral("Pagamento Não Pode Ser Modificado,Pertence a Outro Bimestre"),
                           .foco = false});

    nivel.teclas = [g](int& tecla) { FiltraTeclaRegistro(g, tecla, {PagEmissao, PagData}, {PagValor}); };
    // The payment order or cheque is typed once, when the payment is added.
    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna == PagOrdem) EditavelSoNaLinhaNova(g, PagOrdem);
    };
    g->CellButtonClick = [this, g](int coluna) {
        if (coluna != PagDomicilio) return;
        AlvoGrade alvo(g);
        frmLocalizaContaCorrente busca(this);
        busca.anexo = 14;
        busca.alvo = &alvo;
        busca.exec();
    };
    g->DblClick = [this] {
        if (pagamentos().chaveAtual(PagChave) != 0) SSTab1->setCurrentIndex(AbaAnulacoesPagamento);
    };
    g->BeforeCellCommit = [this, g, banco](int coluna, const QVariant& anterior, bool& cancelar) {
        const bool nova = g->linha() == -1;
        const auto recusa = [&] {
            cancelar = true;
            g->setFocus();
        };
        try {
            if (nova && (coluna == PagEmissao || coluna == PagData) && !CelulaVazia(g->valor(coluna))) {
                const QString ano = AnoDaCelula(g->valor(coluna)).trimmed();
                bool numero = false;
                const int a = ano.toInt(&numero);
                if (ano.isEmpty() || (numero && a < 1900)) {
                    Mensagem(QStringLiteral("Informe uma Data Válida "));
                    g->setValor(coluna, QString());
                    return recusa();
                }
                if (!numero)
                    throw std::runtime_error(QStringLiteral("O ano da data \"%1\" não é um número.")
                                                 .arg(TextoCampo(g->valor(coluna)))
                                                 .toStdString());
                return;
            }
            if (coluna != PagValor) return;
            // A new payment of a creditor with a 14-character document: its invoice code, then
            // its payment order, which no other payment of the body may have.
            const auto lido = LeValor(TextoCampo(g->valor(PagValor)));
            if (nova && lido && !CelulaVazia(g->valor(PagValor)) && TextoCampo(g->valor(PagCredor)).size() == 14) {
                if (!verificaNotaNoValor(lido->paraDouble())) return recusa();
                const QString ordem = TextoCampo(g->valor(PagOrdem));
                if (!banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo14Pagamentos WHERE NumeroOBCheque = ?"), {ordem}).eof()) {
                    Mensagem(QStringLiteral("Ordem Bancária: ") + ordem + QStringLiteral(" Já Associada a Outro Pagamento"));
                    return recusa();
                }
            }
        } catch (const std::exception& ex) {
            // A check that cannot run lets nothing through: the amount (or date) is refused,
            // and the checks after it do not run.
            MensagemErro(QStringLiteral("Erro a Verificar Dados. "), ex);
            cancelar = true;
            return;
        }
        // The amount, on any row: above 0 and within the commitment's balance, which already
        // counts the payment's stored amount.
        const QString formatado = FormataValor(TextoCampo(g->valor(PagValor)));
        const Moeda novo = LeValor(formatado).value_or(Moeda());
        if (formatado.isEmpty() || novo <= Moeda()) {
            g->setValor(PagValor, anterior);
            return recusa();
        }
        const Moeda antes = LeValorCelula(anterior).value_or(Moeda());
        if (SaldoEmpenho(contexto(), numeroEmpenho()) + antes - novo < Moeda()) {
            Mensagem(QStringLiteral("Saldo insuficiente para o Valor Informado."));
            g->setValor(PagValor, anterior);
            return recusa();
        }
    };
    nivel.regraLinha = [this, g](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        if (empenhoSelecionado() == 0)
            return recusa("Selecione um Empenho ou Salve os dados do Empenho que estava sendo digitado.");
        if (CelulaVazia(g->valor(PagOrdem))) return recusa("Informe Ordem bancária/CHEQUE ");
        if (CelulaVazia(g->valor(PagCredor))) return recusa("Informe o Documento do Beneficiado");
        if (CelulaVazia(g->valor(PagConta))) return recusa("Informe a Conta Corrente");
        bool numero = false;
        const int ano = AnoDaCelula(g->valor(PagData)).trimmed().toInt(&numero);
        if (!numero || ano < 1900 || !DataDaCelula(g->valor(PagData))) return recusa("Informe uma Data Válida de Pagamento ");
        const auto valor = LeValorCelula(g->valor(PagValor));
        if (CelulaVazia(g->valor(PagValor)) || !valor || *valor <= Moeda()) return recusa("Informe o Valor do Pagamento. ");
    };
    // The invoice's code is checked once more just before the insert (a failure is the insert's).
    nivel.antesDeIncluir = [this](BufferLinha& b) { verificaNotaNaInclusao(b, MoedaDaCelula(b.valor(PagValor)).paraDouble()); };
    // The commitment's balance follows every payment stored, changed or deleted.
    g->AfterGridChange = [this] { mostraSaldo(lbSaldoP); };
    // Asked first; then annulments of the payment, of any bimester, keep it.
    nivel.exclusaoSemFilhos({.filhos = {{QStringLiteral("SELECT 1 FROM tabAnexo14AnulacaoPagamento WHERE idPagamento = ?"),
                                         PagChave, QStringLiteral("Existem anulações referentes ao pagamento : "), PagOrdem, true}},
                             .textoErro = QStringLiteral("Erro Ao Tentar Excluir Pagamento")});
}
