// The accounting grid GridPrestacoes (tab 1 of frmAnexo25) over tabAnexo25PrestacaoContas: the
// accounting rows of the current grant, of every bimester, each new one recorded in the open
// bimester with the grant's key and process number. The limit date of application is not
// stored: delivery date plus the term in days.
#include "frmAnexo25.h"

#include "CelulasTransferencias.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "core/Validacoes.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;
using transferencias::textoAparado;

VinculoTabela frmAnexo25::vinculoPrestacoes() const
{
    return VinculoTabela(contexto(), QStringLiteral("tabAnexo25PrestacaoContas"),
                         {CampoTabela(PChave, QStringLiteral("idPrestacao")).numerada(),
                          CampoTabela(PConcessao, QStringLiteral("idMovimento"), [this] { return Valor(concessoes().chaveAtual(CChave)); })
                              .soNaInclusao(),
                          CampoTabela(PBimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
                          {PEntrega, QStringLiteral("DataEntrega")},
                          CampoTabela(PPrazo, QStringLiteral("dataprazo")).com(transferencias::aparado),
                          {PValor, QStringLiteral("valor")},
                          CampoTabela(PSaldo, QStringLiteral("saldoNaoAplicado")).com(transferencias::moedaOuNulo),
                          CampoTabela(PRecolhimento, QStringLiteral("dataRecolhimento")).com(transforma::dataOuNulo),
                          CampoTabela(PPrestacao, QStringLiteral("dataPrestacao")).com(transforma::dataOuNulo),
                          CampoTabela(QStringLiteral("NumeroProcesso"),
                                      [this] { return Valor(concessoes().textoAtual(CProcesso).trimmed()); })
                              .soNaInclusao()});
}

void frmAnexo25::FormataGridPrestacoes()
{
    formataGrade(prestacoes(), {
        Colunas::interna(QStringLiteral("idPrestacao")),
        Colunas::interna(QStringLiteral("idMovimento")),
        Colunas::interna(QStringLiteral("Bim."), 1000, 6),
        Colunas::data(QStringLiteral("Data Entrega Recursos"), 1500),
        Colunas::texto(QStringLiteral("Prazo Aplicação"), 1500, 4),
        Colunas::data(QStringLiteral("Data Limite Aplicação"), 1500).soExibicao(),
        Colunas::moeda(QStringLiteral("Valor Aplicado"), 1500).comTamanho(14).comPadrao(QVariant()),
        Colunas::moeda(QStringLiteral("Saldo Não Aplicado"), 1500).comTamanho(14).comPadrao(QVariant()),
        Colunas::data(QStringLiteral("Data Recolhimento Saldo"), 1500),
        Colunas::data(QStringLiteral("Data Prestação Contas"), 2000),
    });
}

void frmAnexo25::calculaDataLimite()
{
    auto* g = GridPrestacoes;
    bool numero = false;
    const int prazo = textoAparado(g, PPrazo).toInt(&numero);
    const auto entrega = DataDaCelula(g->valor(PEntrega));
    if (!numero || prazo < 0 || !entrega) return;
    g->setValor(PLimite, entrega->addDays(prazo));
}

void frmAnexo25::ligaPrestacoes()
{
    auto& nivel = prestacoes();
    auto* g = GridPrestacoes;
    nivel.teclas = [g](int& tecla) {
        if (g->coluna() == PPrazo)
            TeclaNumero(tecla);
        else
            FiltraTeclaRegistro(g, tecla, {PEntrega, PRecolhimento, PPrestacao}, {PValor, PSaldo});
    };
    nivel.regraLinha = [this, g](bool& cancelar) {
        if (concessoes().chaveAtual(CChave) == 0 || concessoes().textoAtual(CProcesso).trimmed().isEmpty()) {
            Mensagem(QStringLiteral("Selecione uma Concessão, Ou salve os dados que estava sendo digitados."));
            cancelar = true;
            return;
        }
        // The balance is not required; the money check after this one refuses one that is no amount.
        transferencias::recusaInvalida(ValidaPrestacao(textoAparado(g, PEntrega), textoAparado(g, PPrazo),
                                                       textoAparado(g, PValor), textoAparado(g, PSaldo)),
                                       cancelar);
    };
    g->CellEdited = [this, g](int coluna) {
        switch (coluna) {
        case PEntrega:
        case PRecolhimento:
        case PPrestacao: transferencias::formataDataEditada(g, coluna); break;
        case PPrazo: calculaDataLimite(); break;
        default: break;
        }
    };
    nivel.exclusaoSemFilhos({.textoErro = QStringLiteral("Erro na Exclusão.")});
}
