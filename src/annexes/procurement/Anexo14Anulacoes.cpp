// The two annulment grids of frmAnexo14. GridAnulacoes (tab 2) over tabAnexo14Anulacoes: the
// annulments of the selected commitment, each lowering its balance, bounded by it. GridAnulacoesPg
// (tab 3) over tabAnexo14AnulacaoPagamento: the annulments of the selected payment, each raising
// the commitment's balance, bounded by the payment's own balance (VerificaSaldoPagt). Both list
// the annulments of every bimester; only those of the open bimester can change.
#include "frmAnexo14.h"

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

void frmAnexo14::FormatagridAnulacoes()
{
    DefineColunas(GridAnulacoes, {
        Colunas::texto(QStringLiteral("Bim."), 1000, 6).oculta().naoEditavel(),
        Colunas::texto(QStringLiteral("idAnulacao"), 1000, 12).oculta().naoEditavel(),
        Colunas::texto(QStringLiteral("Número Nota Anulação"), 2000, 12).cinza(),
        Colunas::moeda(QStringLiteral("Valor Anulado"), 2000),
        Colunas::texto(QStringLiteral("Motivo da Anulação"), 3000, 50),
        Colunas::data(QStringLiteral("Data Anulação"), 2000),
    });
    anulacoes().linhas.limpa();
}

void frmAnexo14::FormatagridAnulacoesPg()
{
    DefineColunas(GridAnulacoesPg, {
        Colunas::texto(QStringLiteral("Bim."), 1000, 6).oculta().naoEditavel(),
        Colunas::texto(QStringLiteral("Código Pagamento"), 1000, 12).oculta().naoEditavel(),
        Colunas::texto(QStringLiteral("Código Anulação"), 1000, 12).oculta().naoEditavel(),
        Colunas::texto(QStringLiteral("Número Nota Anulação"), 2000, 12).cinza(),
        Colunas::moeda(QStringLiteral("Valor Anulado"), 2000),
        Colunas::data(QStringLiteral("Data Anulação"), 1500),
    });
    anulacoesPagamento().linhas.limpa();
}

void frmAnexo14::ligaAnulacoes()
{
    auto& nivel = anulacoes();
    auto* g = GridAnulacoes;
    const auto banco = contexto().BancoOrgao;
    nivel.campoBimestre = AnuBimestre - 1;
    nivel.pintaOutroBimestre = false;
    nivel.avisoOutroBimestre = QStringLiteral("Anulação do Empenho Não Pode Ser Modificada,Pertence a Outro Bimestre");
    nivel.focoAoRecusarOutroBimestre = false;
    nivel.colunasMoeda = {AnuValor};

    g->KeyPress = [g](int& tecla) { FiltraTeclaRegistro(g, tecla, {AnuData}, AnuValor); };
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
            g->setValor(AnuValor, FormataValor(TextoCampo(g->valor(AnuValor))));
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
    nivel.regras = [this, g](bool& cancelar) {
        const auto recusa = [&](const char* texto) {
            Mensagem(QString::fromUtf8(texto));
            g->setFocus();
            cancelar = true;
        };
        if (empenhoSelecionado() == 0) return recusa(SemEmpenho);
        if (CelulaVazia(g->valor(AnuNota))) return recusa("Informe a Nota de Anulação ");
        const auto valor = LeValorCelula(g->valor(AnuValor));
        if (!valor || *valor <= Moeda()) return recusa("Informe o Valor de Anulação ");
    };
    nivel.insere = [this, banco](BufferLinha& b) {
        const int chave = NovaChave(QStringLiteral("tabAnexo14Anulacoes"), QStringLiteral("idAnulacao"));
        const QString motivo = TextoSql(b.valor(AnuMotivo));
        banco.executa(QStringLiteral("INSERT INTO tabAnexo14Anulacoes (idAnulacao, BimReferencia, idEmpenho, NotaAnulacao, "
                                     "ValorAnulado, NumeroEmpenho, MotivoAnulacao, DataAnulacao) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {chave, bimestre(), empenhoSelecionado(), TextoSql(b.valor(AnuNota)), MoedaDaCelula(b.valor(AnuValor)),
                       numeroEmpenho(), motivo.isEmpty() ? QStringLiteral(" ") : motivo, DataOuNulo(b.valor(AnuData))});
        b.setValor(AnuBimestre, contexto().BimReferencia);
        b.setValor(AnuChave, chave);
        mostraSaldo(lblSaldoA);
    };
    nivel.atualiza = [this, banco](int, BufferLinha& b) {
        // The note and the bimester are never rewritten.
        banco.executa(QStringLiteral("UPDATE tabAnexo14Anulacoes SET ValorAnulado = ?, MotivoAnulacao = ?, DataAnulacao = ? "
                                     "WHERE idAnulacao = ?"),
                      {MoedaDaCelula(b.valor(AnuValor)), TextoSql(b.valor(AnuMotivo)), DataOuNulo(b.valor(AnuData)),
                       Valor(b.valor(AnuChave).toLongLong())});
        mostraSaldo(lblSaldoA);
    };
    nivel.exclui = [this, banco](int r) {
        banco.executa(QStringLiteral("DELETE FROM tabAnexo14Anulacoes WHERE idAnulacao = ?"),
                      {Valor(anulacoes().linhas.inteiro(r, AnuChave - 1))});
        mostraSaldo(lblSaldoA);
    };
    nivel.exclusaoConfirmadaSemFilhos();
}

void frmAnexo14::ligaAnulacoesPagamento()
{
    auto& nivel = anulacoesPagamento();
    auto* g = GridAnulacoesPg;
    const auto banco = contexto().BancoOrgao;
    nivel.campoBimestre = APBimestre - 1;
    nivel.pintaOutroBimestre = false;
    nivel.avisoOutroBimestre = QStringLiteral("Anulação de Pagamento Não Pode Ser Modificada,Pertence a Outro Bimestre");
    nivel.focoAoRecusarOutroBimestre = false;
    nivel.colunasMoeda = {APValor};

    g->KeyPress = [g](int& tecla) { FiltraTeclaRegistro(g, tecla, {APData}, APValor); };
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
    nivel.regras = [this, g](bool& cancelar) {
        const auto recusa = [&](const char* texto, bool foco = true) {
            Mensagem(QString::fromUtf8(texto));
            if (foco) g->setFocus();
            cancelar = true;
        };
        if (empenhoSelecionado() == 0) return recusa(SemEmpenho);
        if (pagamentos().chaveAtual(3) == 0)
            return recusa("Selecione um Pagamento ou Salve os dados do Pagamento que estava sendo digitado.");
        if (CelulaVazia(g->valor(APNota))) return recusa("Informe A Nota de Anulação");
        if (CelulaVazia(g->valor(APValor)) || !LeValorCelula(g->valor(APValor))) return recusa("Informe o Valor Anulado", false);
    };
    nivel.insere = [this, banco](BufferLinha& b) {
        const int chave = NovaChave(QStringLiteral("tabAnexo14AnulacaoPagamento"), QStringLiteral("idAnulacaoPagamento"));
        const qint64 pagamento = pagamentos().chaveAtual(3);
        banco.executa(QStringLiteral("INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, "
                                     "NotaAnulacao, ValorAnulacao, DataAnulacao, NumeroOBCheque) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {chave, pagamento, bimestre(), TextoSql(b.valor(APNota)), MoedaDaCelula(b.valor(APValor)),
                       DataOuNulo(b.valor(APData)), TrocaApostrofo(pagamentos().textoAtual(9))});
        b.setValor(APBimestre, contexto().BimReferencia);
        b.setValor(APPagamento, pagamento);
        b.setValor(APChave, chave);
        mostraSaldo(lblSaldoAp);
    };
    nivel.atualiza = [this, banco](int, BufferLinha& b) {
        // The note, the bimester and the payment are never rewritten.
        banco.executa(QStringLiteral("UPDATE tabAnexo14AnulacaoPagamento SET ValorAnulacao = ?, DataAnulacao = ? "
                                     "WHERE idAnulacaoPagamento = ?"),
                      {MoedaDaCelula(b.valor(APValor)), DataOuNulo(b.valor(APData)), Valor(b.valor(APChave).toLongLong())});
        mostraSaldo(lblSaldoAp);
    };
    nivel.exclui = [this, banco](int r) {
        banco.executa(QStringLiteral("DELETE FROM tabAnexo14AnulacaoPagamento WHERE idAnulacaoPagamento = ?"),
                      {Valor(anulacoesPagamento().linhas.inteiro(r, APChave - 1))});
        mostraSaldo(lblSaldoAp);
    };
    nivel.exclusaoConfirmadaSemFilhos();
}
