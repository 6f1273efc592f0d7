#pragma once
// Anexo 14: the register of commitments and, for each commitment, its payments, the annulments
// of the commitment and the annulments of each payment, one grid per level on drill-down tabs.
// The window (tabs, headings, balances, recommendations, the walk between the levels) is here
// and in frmAnexo14.cpp; each grid's columns and rules are in its own file (Anexo14Empenhos.cpp,
// Anexo14Pagamentos.cpp with the invoice checks, Anexo14Anulacoes.cpp for both annulment grids).
#include "annexes/comum/RegistroEmAbas.h"
#include "core/LinhasSobDemanda.h"
#include "platform/base/Moeda.h"

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

class frmAnexo14 : public RegistroEmAbas {
    Q_OBJECT
public:
    explicit frmAnexo14(QWidget* pai = nullptr);

    enum Aba { AbaEmpenhos = 0, AbaPagamentos = 1, AbaAnulacoes = 2, AbaAnulacoesPagamento = 3 };

    plataforma::ui::GradeNaoVinculada *GridAnexo = nullptr, *GridPagamentos = nullptr, *GridAnulacoes = nullptr,
                                      *GridAnulacoesPg = nullptr;
    QCheckBox* chkBimAnteriores = nullptr;
    QLabel *lblEmpenhoP = nullptr, *lblEmpenhoA = nullptr, *lblEmpenhoPG = nullptr;
    QLabel *lbSaldoP = nullptr, *lblSaldoA = nullptr, *lblSaldoAp = nullptr;
    // Never shown: the expense nature of the commitment whose payments are listed, read by the
    // invoice checks of the payments.
    QLabel* lbldespesa = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QPushButton* Command1 = nullptr;   // never shown

    void FormataGrid();
    void PreencheGrid();
    // The commitments are read `linhas` rows at a time, and the opening counts up to
    // `primeiraContagem` of them before the list shows (small figures let the tests reach every
    // way a page is read); the list is read again.
    void setTamanhoPaginaEmpenhos(int linhas, int primeiraContagem = LinhasSobDemanda::PrimeiraContagem);
    void FormatagridPagamentos();
    void PreencheGridPagamentos(const QString& sql, const QList<plataforma::db::Valor>& valores);
    void FormatagridAnulacoes();
    void PreencheGridAnulacoes(const QString& sql, const QList<plataforma::db::Valor>& valores);
    void FormatagridAnulacoesPg();
    void PreencheGridAnulacoesPg(const QString& sql, const QList<plataforma::db::Valor>& valores);

    // The payment's balance: its paid value less its annulments of every bimester. nullopt when
    // it cannot be read (after the box "Erro Verificando Saldo do Pagamento").
    std::optional<Moeda> VerificaSaldoPagt(const QString& idPagamento);

    // Opens the configuration window on its invoice-integration tab.
    void Label8_Click();

protected:
    void aoMudarAba(int aba) override;
    void aoFechar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int primeiraContagem_ = LinhasSobDemanda::PrimeiraContagem;
    GradeTabela& empenhos() const { return nivel(AbaEmpenhos); }
    GradeTabela& pagamentos() const { return nivel(AbaPagamentos); }
    GradeTabela& anulacoes() const { return nivel(AbaAnulacoes); }
    GradeTabela& anulacoesPagamento() const { return nivel(AbaAnulacoesPagamento); }

    // Each grid's table: which column goes where, what the insert alone writes.
    DeclaracaoNivel declaracaoEmpenhos() const;
    DeclaracaoNivel declaracaoPagamentos() const;
    DeclaracaoNivel declaracaoAnulacoes() const;
    DeclaracaoNivel declaracaoAnulacoesPagamento() const;

    void ligaEmpenhos();
    void ligaPagamentos();
    void ligaAnulacoes();
    void ligaAnulacoesPagamento();

    // The selected commitment (the commitments grid's current row): its key, 0 when none, and
    // its number.
    qint64 empenhoSelecionado() const;
    QString numeroEmpenho() const;
    // "Empenho : <number> - Credor : <document as shown>".
    QString cabecalhoEmpenho() const;
    // The selected commitment's balance in the balance label.
    void mostraSaldo(QLabel* rotulo) const;

    // The invoice checks of a new payment: at its amount cell (false: refused, with its box)
    // and just before it is inserted. Both throw on a failure of a check.
    bool verificaNotaNoValor(double valor);
    void verificaNotaNaInclusao(plataforma::ui::BufferLinha& b, double valor);
};
