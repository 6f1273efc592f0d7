// The children of an agreement on tabs 1 and 2 of frmAnexo21: its amendment terms (GridAditivos
// over tabAnexo21Aditivos) and its execution records (GridExecucao over tabAnexo21Execucao), of
// the open bimester. Each new row carries the open bimester and the agreement's key; the term
// number of an amendment is fixed once saved; the balance not applied of an execution record
// is not stored but computed by the load and by the grid.
#include "frmAnexo21.h"

#include "CelulasTransferencias.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "core/Validacoes.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;
using plataforma::ui::GradeNaoVinculada;

// Shared first check of both child grids, called from their regraLinha before the field
// validation. Returns true when the change must be refused, after showing the reason and giving
// the grid the focus; the caller then sets its own cancel flag.
bool frmAnexo21::recusaFilho(GradeNaoVinculada* g, int colunaBimestre, const QString& semConvenio,
                             const QString& outroBimestre) const
{
    // An empty text means no objection, so the two tests below only choose a message. The missing
    // agreement comes first, because without its key a child row has no parent to be stored under.
    // Row -1 skips the bimester test.
    QString aviso;
    if (convenioSelecionado() == 0)
        aviso = semConvenio;
    else if (g->linha() != -1 && TextoCampo(g->valor(colunaBimestre)) != contexto().BimReferencia)
        aviso = outroBimestre;
    if (aviso.isEmpty()) return false;
    Mensagem(aviso);
    g->setFocus();
    return true;
}

// ---------------------------------------------------------------- amendments

// The list is in the order of ColAditivo.
DeclaracaoNivel frmAnexo21::declaracaoAditivos() const
{
    using C = ColunaNivel;
    const auto aparado = transferencias::aparado;
    DeclaracaoNivel d{.nome = QStringLiteral("GridAditivos"), .tabela = QStringLiteral("tabAnexo21Aditivos")};
    d.colunas = {
        C::bimestre(QStringLiteral("BimReferencia"), 0, [this] { return bimestre(); }),
        C::id(QStringLiteral("idAditivo")),
        C::texto(QStringLiteral("NumeroTermo"), QStringLiteral("Número Termo Aditivo"), 2000, 20).cinza().com(aparado)
            .soNaInclusao(),
        C::texto(QStringLiteral("Objetivo"), QStringLiteral("Objetivo"), 3500, 150).com(aparado),
        C::moeda(QStringLiteral("ValorAditivo"), QStringLiteral("Valor"), 2000),
        C::data(QStringLiteral("InicioVigencia"), QStringLiteral("Início Vigência"), 1000),
        C::data(QStringLiteral("TerminoVigencia"), QStringLiteral("Término Vigência"), 1000),
        C::data(QStringLiteral("DataAssinatura"), QStringLiteral("Data Assinatura"), 1000).com(transforma::dataOuNulo),
        C::data(QStringLiteral("DataPublicacao"), QStringLiteral("Data Publicação"), 1000).com(transforma::dataOuNulo),
    };
    // The parent key is not a grid column. The lambda reads it when a row is written, not when the
    // grid is declared, so it follows the agreement selected at that moment; being written on
    // insertion only, it cannot move a saved amendment to another agreement.
    d.fixos = {CampoTabela(QStringLiteral("idMovimento"), [this] { return Valor(convenioSelecionado()); }).soNaInclusao()};
    return d;
}

void frmAnexo21::FormataGridAditivos() { formataGrade(aditivos()); }

// Installs the rules of the amendments grid. GridAditivos must already be set, since the lambdas
// keep a copy of the pointer.
void frmAnexo21::ligaAditivos()
{
    auto& nivel = aditivos();
    auto* g = GridAditivos;
    // The rule wants the field's position in the row array, which is one less than the grid
    // column.
    transferencias::pintaOutrosBimestres(nivel, ABimestre - 1);
    // The two lists tell the key filter which columns hold dates and which hold amounts.
    nivel.teclas = [g](int& tecla) {
        FiltraTeclaRegistro(g, tecla, {AInicio, ATermino, AAssinatura, APublicacao}, {AValor});
    };
    // The agreement and bimester check returns early, so a row refused there shows one message and
    // its fields are not validated.
    nivel.regraLinha = [this, g](bool& cancelar) {
        if (recusaFilho(g, ABimestre,
                        QStringLiteral("Selecione uma Transferência ou Salve os dados da Transferência que estava sendo digitada."),
                        QStringLiteral("Aditivo Não Pode Ser Modificado,Pertence a Outro Bimestre"))) {
            cancelar = true;
            return;
        }
        const auto t = [g](int c) { return TextoCampo(g->valor(c)); };
        // The signature and publication dates are not passed: they may stay blank and are then
        // stored as Null.
        transferencias::recusaInvalida(ValidaAditivo(t(ATermo), t(AObjetivo), t(AValor), t(AInicio), t(ATermino)), cancelar);
    };
    // Goes with soNaInclusao on the term number: an update leaves that column out, so a number
    // retyped on a saved row would show in the grid without reaching the table.
    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna == ATermo) EditavelSoNaLinhaNova(g, ATermo);
    };
    // The range test relies on the four date columns standing side by side in ColAditivo. A column
    // of another kind placed between them would have its text reformatted as a date.
    g->CellEdited = [g](int coluna) {
        if (coluna >= AInicio && coluna <= APublicacao) transferencias::formataDataEditada(g, coluna);
    };
    // No child queries are given, as nothing here is declared as depending on an amendment.
    nivel.exclusaoSemFilhos({.textoErro = QStringLiteral("Erro na Exclusão.")});
}

// ---------------------------------------------------------------- execution records

// The list is in the order of ColExecucao.
DeclaracaoNivel frmAnexo21::declaracaoExecucoes() const
{
    using C = ColunaNivel;
    // Blank transfer and earnings are stored as 0 rather than Null. The balance expression below
    // adds them without IFNULL, and in SQL one Null operand would make the whole balance Null.
    const auto zeroSeVazio = transforma::vazioComo(QStringLiteral("0"), true);
    DeclaracaoNivel d{.nome = QStringLiteral("GridExecucao"), .tabela = QStringLiteral("tabAnexo21Execucao")};
    d.colunas = {
        C::bimestre(QStringLiteral("BimReferencia"), 0, [this] { return bimestre(); }),
        C::id(QStringLiteral("idExecucao")),
        C::texto(QStringLiteral("CodigoContaEspecifica"), QStringLiteral("Código Conta Específica"), 2000, 50)
            .com(transferencias::aparado),
        C::data(QStringLiteral("DataEntregaRecurso"), QStringLiteral("Data Entrega Recursos"), 1500),
        C::moeda(QStringLiteral("ValoRepasse"), QStringLiteral("Valor Repasse"), 1500).com(zeroSeVazio),
        C::moeda(QStringLiteral("RecApliFinanceira"), QStringLiteral("Receita Aplicação Financeira"), 2000).com(zeroSeVazio),
        C::moeda(QStringLiteral("ValorExecutado"), QStringLiteral("Valor Executado"), 2000),
        // Not stored: what was transferred and earned, less what was executed.
        C::moeda(QStringLiteral("SaldoNaoUtilizado"), QStringLiteral("Saldo Não Aplicado"), 2000).soExibicao().naoGuardada()
            .exibe(QStringLiteral("((ValoRepasse + RecApliFinanceira) - ValorExecutado)")),
        C::data(QStringLiteral("DataRecSaldo"), QStringLiteral("Data Recolhimento Saldo"), 1500).com(transforma::dataOuNulo),
        C::data(QStringLiteral("DataPrestContas"), QStringLiteral("Data Prestação Contas"), 1500).com(transforma::dataOuNulo),
    };
    // As for amendments, the parent key is read at the moment of insertion and left untouched by
    // updates.
    d.fixos = {CampoTabela(QStringLiteral("idMovimento"), [this] { return Valor(convenioSelecionado()); }).soNaInclusao()};
    return d;
}

void frmAnexo21::FormataGridExecucao() { formataGrade(execucoes(), QStringLiteral("Erro Ao Formatar Grid de Execuções")); }

// Repeats in the grid the SaldoNaoUtilizado expression of declaracaoExecucoes, so the balance
// follows the typing without a reload. The two formulas must be changed together.
void frmAnexo21::calculaSaldo()
{
    // Display only: what was transferred and earned, less what was executed (each when it reads
    // as an amount, so while the executed value does not, the balance is the sum of the others).
    auto* g = GridExecucao;
    // With 1.000,00 transferred, 50,00 earned and 300,00 executed, the sum reaches 1.050,00 and
    // the balance is 750,00. A balance below zero is shown as it comes.
    Moeda saldo;
    for (int c : {ERepasse, EAplicacao})
        if (const auto v = LeValor(TextoCampo(g->valor(c)))) saldo += *v;
    if (const auto v = LeValor(TextoCampo(g->valor(EExecutado)))) saldo -= *v;
    g->setValor(ESaldo, QVariant::fromValue(saldo));
}

// Installs the rules of the execution grid, in the same order as ligaAditivos; GridExecucao must
// already be set.
void frmAnexo21::ligaExecucoes()
{
    auto& nivel = execucoes();
    auto* g = GridExecucao;
    transferencias::pintaOutrosBimestres(nivel, EBimestre - 1);
    nivel.teclas = [g](int& tecla) {
        FiltraTeclaRegistro(g, tecla, {EEntrega, ERecolhimento, EPrestacao}, {ERepasse, EAplicacao, EExecutado});
    };
    // The parent and bimester are checked before the fields, so only one reason is shown at a
    // time.
    nivel.regraLinha = [this, g](bool& cancelar) {
        if (recusaFilho(g, EBimestre, QStringLiteral("Selecione Uma Transferência,Ou Salve os dados que estavam sendo digitados"),
                        QStringLiteral("Execução Não Pode Ser Modificada,Pertence a Outro Bimestre"))) {
            cancelar = true;
            return;
        }
        // Only the delivery date and the executed value are handed to the validation; the other
        // cells have their blanks turned into 0 or Null by the column transforms, or are stored as
        // typed.
        transferencias::recusaInvalida(ValidaExecucao(TextoCampo(g->valor(EEntrega)), TextoCampo(g->valor(EExecutado))),
                                       cancelar);
    };
    // Dates are normalised and the three amounts feed the balance. The account code needs nothing
    // here, because it is trimmed when stored.
    g->CellEdited = [this, g](int coluna) {
        switch (coluna) {
        case EEntrega:
        case ERecolhimento:
        case EPrestacao: transferencias::formataDataEditada(g, coluna); break;
        case ERepasse:
        case EAplicacao:
        case EExecutado: calculaSaldo(); break;
        default: break;
        }
    };
    nivel.exclusaoSemFilhos({.textoErro = QStringLiteral("Erro na Exclusão.")});
}
