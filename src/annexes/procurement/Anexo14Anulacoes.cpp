// The two annulment grids of frmAnexo14. GridAnulacoes (tab 2) over tabAnexo14Anulacoes: the
// annulments of the selected commitment, each lowering its balance, bounded by it. GridAnulacoesPg
// (tab 3) over tabAnexo14AnulacaoPagamento: the annulments of the selected payment, each raising
// the commitment's balance, bounded by the payment's own balance (VerificaSaldoPagt). Both list
// the annulments of every bimester; only those of the open bimester can change.
#include "frmAnexo14.h"

#include "annexes/comum/RegistroEmAbas.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Mensagens.h"
#include "core/Somas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <stdexcept>

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;

namespace {
enum ColAnulacao { AnuBimestre = 1, AnuChave, AnuNota, AnuValor, AnuMotivo, AnuData };
enum ColAnulacaoPagamento { APBimestre = 1, APPagamento, APChave, APNota, APValor, APData };

const char* const SemEmpenho = "Selecione um Empenho ou Salve os dados do Empenho que estava sendo digitado.";
}  // namespace

// The list is in the order of ColAnulacao. The note and the bimester are never rewritten; an
// empty reason is stored as one blank by the insert.
DeclaracaoNivel frmAnexo14::declaracaoAnulacoes() const
{
    using C = ColunaNivel;
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnulacoes"), .tabela = QStringLiteral("tabAnexo14Anulacoes")};
    d.colunas = {
        C::bimestre(QStringLiteral("Bim."), 1000, [this] { return bimestre(); }).comTamanho(6),
        C::id(QStringLiteral("idAnulacao")).comTamanho(12),
        C::texto(QStringLiteral("NotaAnulacao"), QStringLiteral("Número Nota Anulação"), 2000, 12).cinza().soNaInclusao(),
        C::moeda(QStringLiteral("ValorAnulado"), QStringLiteral("Valor Anulado"), 2000).zeroNaLinhaNova(),
        C::texto(QStringLiteral("MotivoAnulacao"), QStringLiteral("Motivo da Anulação"), 3000, 50)
            .com(transforma::vazioComo(QStringLiteral(" "))).soNaInclusao()
            .tambemEm(QStringLiteral("MotivoAnulacao")).soNaAtualizacao(),
        C::data(QStringLiteral("DataAnulacao"), QStringLiteral("Data Anulação"), 2000).com(transforma::dataOuNulo),
    };
    d.fixos = {CampoTabela(QStringLiteral("idEmpenho"), [this] { return Valor(empenhoSelecionado()); }).soNaInclusao(),
               CampoTabela(QStringLiteral("NumeroEmpenho"), [this] { return Valor(numeroEmpenho()); }).soNaInclusao()};
    return d;
}

// The list is in the order of ColAnulacaoPagamento. The note, the bimester and the payment are
// never rewritten.
DeclaracaoNivel frmAnexo14::declaracaoAnulacoesPagamento() const
{
    using C = ColunaNivel;
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnulacoesPg"), .tabela = QStringLiteral("tabAnexo14AnulacaoPagamento")};
    d.colunas = {
        C::bimestre(QStringLiteral("Bim."), 1000, [this] { return bimestre(); }).comTamanho(6),
        C::interna(QStringLiteral("idPagamento"), QStringLiteral("Código Pagamento"), 1000).comTamanho(12)
            .como(MatrizLinhas::Campo::Inteiro).fixo([this] { return Valor(pagamentos().chaveAtual(3)); }).soNaInclusao(),
        C::id(QStringLiteral("idAnulacaoPagamento")).comTamanho(12),
        C::texto(QStringLiteral("NotaAnulacao"), QStringLiteral("Número Nota Anulação"), 2000, 12).cinza().soNaInclusao(),
        C::moeda(QStringLiteral("ValorAnulacao"), QStringLiteral("Valor Anulado"), 2000).zeroNaLinhaNova(),
        C::data(QStringLiteral("DataAnulacao"), QStringLiteral("Data Anulação"), 1500).com(transforma::dataOuNulo),
    };
    d.fixos = {CampoTabela(QStringLiteral("NumeroOBCheque"), [this] { return Valor(TrocaApostrofo(pagamentos().textoAtual(9))); })
                   .soNaInclusao()};
    return d;
}

void frmAnexo14::FormatagridAnulacoes()
{
    anulacoes().defineColunas();
    anulacoes().linhas.limpa();
}

void frmAnexo14::FormatagridAnulacoesPg()
{
    anulacoesPagamento().defineColunas();
    anulacoesPagamento().linhas.limpa();
}

void frmAnexo14::ligaAnulacoes()
{
    auto& nivel = anulacoes();
    auto* g = GridAnulacoes;
    const auto banco = contexto().BancoOrgao;
    nivel.outrosBimestres({.campo = AnuBimestre - 1,
                           .pinta = false,
                           .aviso = QStringLiteral("Anulação do Empenho Não Pode Ser Modificada,Pertence a Outro Bimestre"),
                           .foco = false});

    nivel.teclas = [g](int& tecla) { FiltraTeclaRegistro(g, tecla, {AnuData}, {AnuValor}); };
    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna == AnuNota) EditavelSoNaLinhaNova(g, AnuNota);
    };
    g->CellEdited = [this, g, banco](int coluna) {
        if (g->linha() != -1) return;
        if (coluna == AnuNota) {
            // A note is unique per commitment number, over every bimester.
            try {
                if (!banco.consulta(QStringLiteral("SELECT NotaAnulacao FROM tabAnexo14Anulacoes "
                                                   "WHERE NumeroEmpenho = ? AND NotaAnulacao = ?"),
                                    {numeroEmpenho(), TextoSql(g->valor(AnuNota))})
                         .eof()) {
                    Mensagem(QStringLiteral("Nota da Anulação Existente no Empenho."));
                    g->setFocus();
                    g->setValor(AnuNota, QString());
                }
            } catch (const std::exception& ex) {
                MensagemErro(QStringLiteral("Erro Localizando Nota"), ex);
            }
        } else if (coluna == AnuValor) {
            FormataMoedaDaCelula(anulacoes(), AnuValor);
        }
    };
    g->BeforeCellCommit = [this, g](int coluna, const QVariant& anterior, bool& cancelar) {
        const auto recusa = [&](const QVariant& volta) {
            g->setValor(coluna, volta);
            cancelar = true;
        };
        if (coluna == AnuData && g->linha() == -1 && !CelulaVazia(g->valor(AnuData))) {
            // Only the year is tested, and only when it is missing or before 1900.
            const QString ano = AnoDaCelula(g->valor(AnuData)).trimmed();
            bool numero = false;
            const int a = ano.toInt(&numero);
            if (ano.isEmpty() || (numero && a < 1900)) {
                Mensagem(QStringLiteral("Informe uma Data Válida "));
                recusa(QString());
                g->setFocus();
            }
            return;
        }
        if (coluna != AnuValor) return;
        const Moeda novo = LeValor(FormataValor(TextoCampo(g->valor(AnuValor)))).value_or(Moeda());
        if (novo <= Moeda()) return recusa(anterior);
        const Moeda antes = LeValorCelula(anterior).value_or(Moeda());
        if (SaldoEmpenho(contexto(), numeroEmpenho()) + antes - novo < Moeda()) {
            Mensagem(QStringLiteral("Saldo insuficiente para o Valor Informado."));
            recusa(anterior);
            g->setFocus();
        }
    };
    nivel.regraLinha = [this, g](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        if (empenhoSelecionado() == 0) return recusa(SemEmpenho);
        if (CelulaVazia(g->valor(AnuNota))) return recusa("Informe a Nota de Anulação ");
        const auto valor = LeValorCelula(g->valor(AnuValor));
        if (!valor || *valor <= Moeda()) return recusa("Informe o Valor de Anulação ");
    };
    // The commitment's balance follows every annulment stored, changed or deleted.
    g->AfterGridChange = [this] { mostraSaldo(lblSaldoA); };
    nivel.exclusaoSemFilhos({});
}

void frmAnexo14::ligaAnulacoesPagamento()
{
    auto& nivel = anulacoesPagamento();
    auto* g = GridAnulacoesPg;
    const auto banco = contexto().BancoOrgao;
    nivel.outrosBimestres({.campo = APBimestre - 1,
                           .pinta = false,
                           .aviso = QStringLiteral("Anulação de Pagamento Não Pode Ser Modificada,Pertence a Outro Bimestre"),
                           .foco = false});

    nivel.teclas = [g](int& tecla) { FiltraTeclaRegistro(g, tecla, {APData}, {APValor}); };
    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna == APNota) EditavelSoNaLinhaNova(g, APNota);
    };
    g->CellEdited = [this, g, banco](int coluna) {
        if (coluna != APNota) return;
        // A note is unique per commitment within the open bimester.
        try {
            if (!banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo14AnulacaoPagamento a INNER JOIN tabAnexo14Pagamentos p "
                                               "ON p.idPagamento = a.idPagamento WHERE a.BimReferencia = ? "
                                               "AND a.NotaAnulacao = ? AND p.NumeroEmpenho = ?"),
                                {bimestre(), TextoSql(g->valor(APNota)), numeroEmpenho()})
                     .eof()) {
                Mensagem(QStringLiteral("Nota de Anulação já cadastrada para o empenho"));
                g->setValor(APNota, QString());
            }
        } catch (const std::exception&) {
            Mensagem(QStringLiteral("Erro Validando Anulação"));
        }
    };
    g->BeforeCellCommit = [this, g](int coluna, const QVariant& anterior, bool& cancelar) {
        // Whatever cell is committed, a date of the row before 1900 is emptied first.
        if (!CelulaVazia(g->valor(APData))) {
            bool numero = false;
            const int ano = AnoDaCelula(g->valor(APData)).trimmed().toInt(&numero);
            if (!numero) {
                // A check that cannot run lets nothing through.
                MensagemErro(QStringLiteral("Erro Verificando Saldo"),
                             std::runtime_error(QStringLiteral("O ano da data \"%1\" não é um número.")
                                                    .arg(TextoCampo(g->valor(APData)))
                                                    .toStdString()));
                cancelar = true;
                return;
            }
            if (ano < 1900) {
                Mensagem(QStringLiteral("Informe uma Data Válida "));
                g->setValor(APData, QString());
                cancelar = true;
                return;
            }
        }
        const qint64 pagamento = pagamentos().chaveAtual(3);
        if (coluna != APValor || pagamento == 0) return;
        // Zero and negative amounts pass; an amount that is no number is left to the row check.
        const auto novo = LeValor(TextoCampo(g->valor(APValor)));
        if (!novo) return;
        const auto saldo = VerificaSaldoPagt(QString::number(pagamento));
        const Moeda antes = LeValorCelula(anterior).value_or(Moeda());
        if (!saldo || *saldo + antes - *novo < Moeda()) {
            if (saldo) Mensagem(QStringLiteral("Saldo Insuficiente No Pagamento Para Esta Anulação"));
            // The old amount comes back and stays in the cell being edited, so that the row
            // is never stored with it in place of the amount refused.
            g->setValor(APValor, anterior);
            cancelar = true;
        }
    };
    nivel.regraLinha = [this, g](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        if (empenhoSelecionado() == 0) return recusa(SemEmpenho);
        if (pagamentos().chaveAtual(3) == 0)
            return recusa("Selecione um Pagamento ou Salve os dados do Pagamento que estava sendo digitado.");
        if (CelulaVazia(g->valor(APNota))) return recusa("Informe A Nota de Anulação");
        if (CelulaVazia(g->valor(APValor)) || !LeValorCelula(g->valor(APValor))) return recusa("Informe o Valor Anulado", false);
    };
    g->AfterGridChange = [this] { mostraSaldo(lblSaldoAp); };
    nivel.exclusaoSemFilhos({});
}
