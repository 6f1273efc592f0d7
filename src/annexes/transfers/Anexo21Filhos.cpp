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

bool frmAnexo21::recusaFilho(GradeNaoVinculada* g, int colunaBimestre, const QString& semConvenio,
                             const QString& outroBimestre) const
{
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

VinculoTabela frmAnexo21::vinculoAditivos() const
{
    const auto aparado = transferencias::aparado;
    return VinculoTabela(contexto(), QStringLiteral("tabAnexo21Aditivos"),
                         {CampoTabela(ABimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
                          CampoTabela(AChave, QStringLiteral("idAditivo")).numerada(),
                          CampoTabela(ATermo, QStringLiteral("NumeroTermo")).com(aparado).soNaInclusao(),
                          CampoTabela(AObjetivo, QStringLiteral("Objetivo")).com(aparado),
                          {AValor, QStringLiteral("ValorAditivo")},
                          {AInicio, QStringLiteral("InicioVigencia")},
                          {ATermino, QStringLiteral("TerminoVigencia")},
                          CampoTabela(AAssinatura, QStringLiteral("DataAssinatura")).com(transforma::dataOuNulo),
                          CampoTabela(APublicacao, QStringLiteral("DataPublicacao")).com(transforma::dataOuNulo),
                          CampoTabela(QStringLiteral("idMovimento"), [this] { return Valor(convenioSelecionado()); }).soNaInclusao()});
}

void frmAnexo21::FormataGridAditivos()
{
    formataGrade(aditivos(), {
        Colunas::interna(QStringLiteral("BimReferencia")),
        Colunas::interna(QStringLiteral("idAditivo")),
        Colunas::texto(QStringLiteral("Número Termo Aditivo"), 2000, 20).cinza(),
        Colunas::texto(QStringLiteral("Objetivo"), 3500, 150),
        Colunas::moeda(QStringLiteral("Valor"), 2000).comPadrao(QVariant()),
        Colunas::data(QStringLiteral("Início Vigência"), 1000),
        Colunas::data(QStringLiteral("Término Vigência"), 1000),
        Colunas::data(QStringLiteral("Data Assinatura"), 1000),
        Colunas::data(QStringLiteral("Data Publicação"), 1000),
    });
}

void frmAnexo21::ligaAditivos()
{
    auto& nivel = aditivos();
    auto* g = GridAditivos;
    transferencias::pintaOutrosBimestres(nivel, ABimestre - 1);
    nivel.teclas = [g](int& tecla) {
        FiltraTeclaRegistro(g, tecla, {AInicio, ATermino, AAssinatura, APublicacao}, {AValor});
    };
    nivel.regraLinha = [this, g](bool& cancelar) {
        if (recusaFilho(g, ABimestre,
                        QStringLiteral("Selecione uma Transferência ou Salve os dados da Transferência que estava sendo digitada."),
                        QStringLiteral("Aditivo Não Pode Ser Modificado,Pertence a Outro Bimestre"))) {
            cancelar = true;
            return;
        }
        const auto t = [g](int c) { return TextoCampo(g->valor(c)); };
        transferencias::recusaInvalida(ValidaAditivo(t(ATermo), t(AObjetivo), t(AValor), t(AInicio), t(ATermino)), cancelar);
    };
    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna == ATermo) EditavelSoNaLinhaNova(g, ATermo);
    };
    g->CellEdited = [g](int coluna) {
        if (coluna >= AInicio && coluna <= APublicacao) transferencias::formataDataEditada(g, coluna);
    };
    nivel.exclusaoSemFilhos({.textoErro = QStringLiteral("Erro na Exclusão.")});
}

// ---------------------------------------------------------------- execution records

VinculoTabela frmAnexo21::vinculoExecucoes() const
{
    const auto zeroSeVazio = transforma::vazioComo(QStringLiteral("0"), true);
    return VinculoTabela(contexto(), QStringLiteral("tabAnexo21Execucao"),
                         {CampoTabela(EBimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
                          CampoTabela(EChave, QStringLiteral("idExecucao")).numerada(),
                          CampoTabela(EConta, QStringLiteral("CodigoContaEspecifica")).com(transferencias::aparado),
                          {EEntrega, QStringLiteral("DataEntregaRecurso")},
                          CampoTabela(ERepasse, QStringLiteral("ValoRepasse")).com(zeroSeVazio),
                          CampoTabela(EAplicacao, QStringLiteral("RecApliFinanceira")).com(zeroSeVazio),
                          {EExecutado, QStringLiteral("ValorExecutado")},
                          CampoTabela(ERecolhimento, QStringLiteral("DataRecSaldo")).com(transforma::dataOuNulo),
                          CampoTabela(EPrestacao, QStringLiteral("DataPrestContas")).com(transforma::dataOuNulo),
                          CampoTabela(QStringLiteral("idMovimento"), [this] { return Valor(convenioSelecionado()); }).soNaInclusao()});
}

void frmAnexo21::FormataGridExecucao()
{
    formataGrade(execucoes(), {
        Colunas::interna(QStringLiteral("BimReferencia")),
        Colunas::interna(QStringLiteral("idExecucao")),
        Colunas::texto(QStringLiteral("Código Conta Específica"), 2000, 50),
        Colunas::data(QStringLiteral("Data Entrega Recursos"), 1500),
        Colunas::moeda(QStringLiteral("Valor Repasse"), 1500).comPadrao(QVariant()),
        Colunas::moeda(QStringLiteral("Receita Aplicação Financeira"), 2000).comPadrao(QVariant()),
        Colunas::moeda(QStringLiteral("Valor Executado"), 2000).comPadrao(QVariant()),
        Colunas::moeda(QStringLiteral("Saldo Não Aplicado"), 2000).comPadrao(QVariant()).soExibicao(),
        Colunas::data(QStringLiteral("Data Recolhimento Saldo"), 1500),
        Colunas::data(QStringLiteral("Data Prestação Contas"), 1500),
    }, QStringLiteral("Erro Ao Formatar Grid de Execuções"));
}

void frmAnexo21::calculaSaldo()
{
    // Display only: what was transferred and earned, less what was executed (each when it reads
    // as an amount, so while the executed value does not, the balance is the sum of the others).
    auto* g = GridExecucao;
    Moeda saldo;
    for (int c : {ERepasse, EAplicacao})
        if (const auto v = LeValor(TextoCampo(g->valor(c)))) saldo += *v;
    if (const auto v = LeValor(TextoCampo(g->valor(EExecutado)))) saldo -= *v;
    g->setValor(ESaldo, QVariant::fromValue(saldo));
}

void frmAnexo21::ligaExecucoes()
{
    auto& nivel = execucoes();
    auto* g = GridExecucao;
    transferencias::pintaOutrosBimestres(nivel, EBimestre - 1);
    nivel.teclas = [g](int& tecla) {
        FiltraTeclaRegistro(g, tecla, {EEntrega, ERecolhimento, EPrestacao}, {ERepasse, EAplicacao, EExecutado});
    };
    nivel.regraLinha = [this, g](bool& cancelar) {
        if (recusaFilho(g, EBimestre, QStringLiteral("Selecione Uma Transferência,Ou Salve os dados que estavam sendo digitados"),
                        QStringLiteral("Execução Não Pode Ser Modificada,Pertence a Outro Bimestre"))) {
            cancelar = true;
            return;
        }
        transferencias::recusaInvalida(ValidaExecucao(TextoCampo(g->valor(EEntrega)), TextoCampo(g->valor(EExecutado))),
                                       cancelar);
    };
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
