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

// The list is in the order of ColPrestacao. Every accounting row of the grant, whatever the
// bimester it was recorded in.
DeclaracaoNivel frmAnexo25::declaracaoPrestacoes() const
{
    using C = ColunaNivel;
    using Campo = MatrizLinhas::Campo;
    DeclaracaoNivel d{.nome = QStringLiteral("GridPrestacoes"), .tabela = QStringLiteral("tabAnexo25PrestacaoContas")};
    d.colunas = {
        C::id(QStringLiteral("idPrestacao")),
        C::interna(QStringLiteral("idMovimento"), QStringLiteral("idMovimento")).como(Campo::Inteiro)
            .fixo([this] { return Valor(concessoes().chaveAtual(CChave)); }).soNaInclusao(),
        C::interna(QStringLiteral("BimReferencia"), QStringLiteral("Bim."), 1000).comTamanho(6)
            .fixo([this] { return bimestre(); }).soNaInclusao(),
        C::data(QStringLiteral("DataEntrega"), QStringLiteral("Data Entrega Recursos"), 1500),
        C::texto(QStringLiteral("dataprazo"), QStringLiteral("Prazo Aplicação"), 1500, 4).como(Campo::Inteiro)
            .com(transferencias::aparado),
        C::data(QStringLiteral("DataLimite"), QStringLiteral("Data Limite Aplicação"), 1500).soExibicao().naoGuardada()
            .exibe(QStringLiteral("date(DataEntrega, '+' || dataprazo || ' days')")),
        C::moeda(QStringLiteral("valor"), QStringLiteral("Valor Aplicado"), 1500).comTamanho(14),
        C::moeda(QStringLiteral("saldoNaoAplicado"), QStringLiteral("Saldo Não Aplicado"), 1500).comTamanho(14)
            .com(transferencias::moedaOuNulo),
        C::data(QStringLiteral("dataRecolhimento"), QStringLiteral("Data Recolhimento Saldo"), 1500).com(transforma::dataOuNulo),
        C::data(QStringLiteral("dataPrestacao"), QStringLiteral("Data Prestação Contas"), 2000).com(transforma::dataOuNulo),
    };
    d.fixos = {CampoTabela(QStringLiteral("NumeroProcesso"), [this] { return Valor(concessoes().textoAtual(CProcesso).trimmed()); })
                   .soNaInclusao()};
    return d;
}

void frmAnexo25::FormataGridPrestacoes() { formataGrade(prestacoes()); }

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
