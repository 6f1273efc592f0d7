// The vehicle fleet: processes (acquisitions, leases, cessions) and the vehicles of the one
// selected last, the copy of the previous bimester and the code pickers.
#include "annexes/vehicles/CopiaFrota.h"
#include "annexes/vehicles/JanelasFrota.h"
#include "annexes/vehicles/SeletoresVeiculo.h"
#include "annexes/vehicles/frmAnexo28.h"
#include "core/Janelas.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/DialogoBusca.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/JanelaDeTeste.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {
using plataforma::ui::GradeNaoVinculada;
using F = frmAnexo28;

class Frota : public JanelaDeTeste {
protected:
    void SetUp() override
    {
        JanelaDeTeste::SetUp();
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201204"), QStringLiteral("PREF"));
        // One code of each kind, so that a vehicle row can be listed.
        executa({"DELETE FROM tabAnexo28Especie", "DELETE FROM tabAnexo28TipoVeiculo", "DELETE FROM tabAnexo28MarcaModelo",
                 "DELETE FROM tabAnexo28Combustivel", "DELETE FROM tabAnexo28Categoria",
                 "INSERT INTO tabAnexo28Especie VALUES (1, 'Passageiro')",
                 "INSERT INTO tabAnexo28TipoVeiculo VALUES (2, 'Automóvel')",
                 "INSERT INTO tabAnexo28MarcaModelo VALUES (4, 'Marca X')",
                 "INSERT INTO tabAnexo28Combustivel VALUES (1, 'Gasolina'), (3, 'Diesel'), (7, 'Biodiesel')",
                 "INSERT INTO tabAnexo28Categoria VALUES (5, 'Oficial')"});
    }

    static void veiculo(const char* valores)
    {
        estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo28Veiculo VALUES (%1)").arg(QString::fromUtf8(valores)));
    }
};

TEST_F(Frota, AquisicaoDigitadaEMostradaEGuardadaSemMascara)
{
    F j;
    j.show();
    digitaLinhaNova(j.GridAquisicao,
                    {{3, QStringLiteral("AQ-7/2012")}, {4, QStringLiteral("33000167000101")}, {5, QStringLiteral("Veículos Norte Ltda")},
                     {6, QStringLiteral("12042012")}, {7, QStringLiteral("84500")}},
                    -1, FimDaLinha::Pendente);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(j.GridAquisicao->texto(4), QStringLiteral("33.000.167/0001-01"));
    EXPECT_EQ(j.GridAquisicao->texto(6), QStringLiteral("12/04/2012"));
    EXPECT_EQ(j.GridAquisicao->texto(7), QStringLiteral("84.500,00"));
    clica(j.cmdgravar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT idAquisicao, BimReferencia, ProcessoOrigem, CNPJ, nomeContratado, dataAquisicao, "
                                    "valorAquisicao FROM tabAnexo28Aquisicao")),
              QStringList{"1|201204|AQ-7/2012|33000167000101|Veículos Norte Ltda|12/04/2012|84500"});
    // Ten-thousandths of a real: the amount is stored as money.
    EXPECT_EQ(linhas(QStringLiteral("SELECT SUM(valorAquisicao) FROM tabAnexo28Aquisicao")), QStringList{"845000000"});

    // Reopened, the stored digits show masked again; the process number of a saved row is locked.
    F k;
    k.show();
    EXPECT_EQ(teste::DirigeGrade(k.GridAquisicao).linhasExibidas({3, 4, 6, 7}),
              QStringList{"AQ-7/2012|33.000.167/0001-01|12/04/2012|84.500,00"});
    teste::DirigeGrade g(k.GridAquisicao);
    g.clicar(1, 3);
    g.digitar(QStringLiteral("X"));
    EXPECT_EQ(g.textoExibido(1, 3), QStringLiteral("AQ-7/2012"));
}

// A contract value nobody typed is no value: the new-row line starts with it empty, and the row
// check names it instead of storing 0,00.
TEST_F(Frota, ValorNaoDigitadoENomeadoPelaCritica)
{
    const QString cabecalho = QStringLiteral("Por favor, Informe corretamente: \r");
    struct Caso {
        int aba;
        QList<QPair<int, QString>> celulas;
        QString caixa;
    };
    const Caso casos[] = {
        // A blank process number makes a row of the new-row line, with nothing else in it.
        {F::AbaAquisicao,
         {{3, QStringLiteral(" ")}},
         cabecalho + QStringLiteral("*Número do Processo de Origem.\r*Número do CNPJ ou CPF.\r*Nome do Contratado.\r"
                                    "*Data do Contrato de Aquisição.\r*Valor do Contrato de Aquisição.\r")},
        {F::AbaAquisicao,
         {{3, QStringLiteral("AQ-1")}, {4, QStringLiteral("33000167000101")}, {5, QStringLiteral("Norte")},
          {6, QStringLiteral("12042012")}},
         cabecalho + QStringLiteral("*Valor do Contrato de Aquisição.\r")},
        {F::AbaLocacao,
         {{3, QStringLiteral("LO-1")}, {4, QStringLiteral("71428793860")}, {5, QStringLiteral("Sul")},
          {6, QStringLiteral("01022012")}, {7, QStringLiteral("01032012")}, {8, QStringLiteral("01042012")}},
         cabecalho + QStringLiteral("*Valor do Contrato de Locação.\r")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa.toStdString());
        dialogos.limpa();
        F j;
        mostra(j);
        j.SSTab1->setCurrentIndex(c.aba);
        GradeNaoVinculada* g = j.gradeProcesso(c.aba);
        const int valor = c.aba == F::AbaAquisicao ? 7 : 9;
        EXPECT_EQ(teste::DirigeGrade(g).textoExibido(-1, valor), QString());
        digitaLinhaNova(g, c.celulas, -1, FimDaLinha::Pendente);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        clica(j.cmdgravar);
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(dialogos.caixas().at(0).texto, c.caixa);
        EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Mensagem do Sistema"));
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM tabAnexo28Aquisicao")), QStringList{"0"});
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM tabAnexo28Locacao")), QStringList{"0"});
    }
}

// A contract value typed with thousands points ("45.000,00": the point key types a comma) is
// refused once as the row is left, by the row's money check, not a second time by the cell
// before it; the cell keeps the cursor and the correction typed next is the one stored.
TEST_F(Frota, ValorComPontosDeMilharRecusadoUmaVezECorrigidoNaCelula)
{
    struct Caso {
        int aba;
        QList<QPair<int, QString>> celulas;
        int valor;
        const char* tabela;
    };
    const Caso casos[] = {
        {F::AbaAquisicao,
         {{3, QStringLiteral("AQ-1")}, {4, QStringLiteral("33000167000101")}, {5, QStringLiteral("Norte")},
          {6, QStringLiteral("12042012")}},
         7, "SELECT valorAquisicao FROM tabAnexo28Aquisicao"},
        {F::AbaLocacao,
         {{3, QStringLiteral("LO-1")}, {4, QStringLiteral("71428793860")}, {5, QStringLiteral("Sul")},
          {6, QStringLiteral("01022012")}, {7, QStringLiteral("01032012")}, {8, QStringLiteral("01042012")}},
         9, "SELECT valorLocacao FROM tabAnexo28Locacao"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        F j;
        mostra(j);
        j.SSTab1->setCurrentIndex(c.aba);
        GradeNaoVinculada* g = j.gradeProcesso(c.aba);
        digitaLinhaNova(g, c.celulas, -1, FimDaLinha::Pendente);
        teste::DirigeGrade d(g);
        d.clicar(-1, c.valor);
        d.digitar(QStringLiteral("45.000,00"));
        dialogos.limpa();
        d.tab();
        QApplication::processEvents();
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
        EXPECT_TRUE(dialogos.caixas().at(0).texto.startsWith(QStringLiteral("Valor inválido: \"45,000,00\"")))
            << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(linhas(QString::fromLatin1(c.tabela)), QStringList());
        EXPECT_EQ(g->coluna(), c.valor);
        d.digitar(QStringLiteral("45000"));
        dialogos.limpa();
        d.tab();
        QApplication::processEvents();
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(linhas(QString::fromLatin1(c.tabela)), QStringList{"45000"});
    }
}

// A stored acquisition's value retyped with thousands points and left by the Down arrow, which
// leaves the row too: one box for the fault (the row's money check; the cell keeps the text as
// typed), the cursor on the cell, the correction typed next stored.
TEST_F(Frota, ValorDeAquisicaoGravadaRecusadoUmaVezAoDescer)
{
    executa({"INSERT INTO tabAnexo28Aquisicao VALUES (1, '201204', 'AQ-1', '33000167000101', 'Norte', '2012-04-01', 1000000)"});
    const auto valor = [] { return linhas(QStringLiteral("SELECT valorAquisicao FROM tabAnexo28Aquisicao")); };
    const QStringList antes = valor();
    F j;
    mostra(j);
    teste::DirigeGrade d(j.GridAquisicao);
    d.clicar(1, 7);
    d.digitar(QStringLiteral("1.234,5"));
    dialogos.limpa();
    d.tecla(Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos.caixas().at(0).texto.startsWith(QStringLiteral("Valor inválido: \"1,234,5\"")))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(j.GridAquisicao->linha(), 1);
    EXPECT_EQ(j.GridAquisicao->coluna(), 7);
    EXPECT_EQ(valor(), antes);
    d.digitar(QStringLiteral("2345,6"));
    dialogos.limpa();
    d.tecla(Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(d.textoExibido(1, 7), QStringLiteral("2.345,60"));
    EXPECT_NE(valor(), antes) << "a correção foi gravada";
}

// The document check informs and never blocks; leases keep the digits, cessions the mask.
TEST_F(Frota, DocumentoDeLocacaoECessao)
{
    struct Caso {
        int aba;
        const char* documento;
        QStringList caixas;
        const char* mostrado;
        const char* guardado;
    };
    const Caso casos[] = {
        {F::AbaLocacao, "71428793861", {"Informe o CPF Correto."}, "71428793861", "71428793861"},
        {F::AbaLocacao, "71428793860", {}, "714.287.938-60", "71428793860"},
        {F::AbaLocacao, "1234567890123", {"Número de Caracteres insuficiente para determinar se é CPF ou CNPJ."},
         "1234567890123", "1234567890123"},
        {F::AbaCessao, "71428793860", {}, "714.287.938-60", "714.287.938-60"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        executa({"DELETE FROM tabAnexo28Locacao", "DELETE FROM tabAnexo28Cessao"});
        dialogos.limpa();
        F j;
        j.show();
        j.SSTab1->setCurrentIndex(c.aba);
        GradeNaoVinculada* g = j.gradeProcesso(c.aba);
        QList<QPair<int, QString>> celulas{{3, QStringLiteral("P-1")}, {4, QString::fromLatin1(c.documento)},
                                           {5, QStringLiteral("Nome")}, {6, QStringLiteral("01022012")},
                                           {7, QStringLiteral("01032012")}};
        if (c.aba == F::AbaLocacao) celulas << qMakePair(8, QStringLiteral("01042012")) << qMakePair(9, QStringLiteral("10"));
        digitaLinhaNova(g, celulas, -1, FimDaLinha::Pendente);
        EXPECT_EQ(dialogos.textos(), c.caixas);
        EXPECT_EQ(g->texto(4), QString::fromUtf8(c.mostrado));
        clica(j.cmdgravar);
        const QString sql = c.aba == F::AbaLocacao ? QStringLiteral("SELECT cnpj FROM tabAnexo28Locacao")
                                                   : QStringLiteral("SELECT CNPJCedente FROM tabAnexo28Cessao");
        EXPECT_EQ(linhas(sql), QStringList{QString::fromUtf8(c.guardado)});
    }
}

TEST_F(Frota, ProcessoComVeiculosDaSuaSituacaoNaoEExcluido)
{
    executa({"INSERT INTO tabAnexo28Locacao (idLocacao, BimReferencia, ProcessoOrigem, cnpj, nomeLocatario) "
             "VALUES (5, '201204', 'LOC-5', '71428793860', 'Locadora'), (6, '201204', 'LOC-6', '71428793860', 'Outra')"});
    veiculo("1, 5, '201204', 2, 'LOC-5', 1, 2, 4, '2010', 'ABC1234', '123', 1, 50, 5");
    veiculo("2, 6, '201204', 3, 'CES-6', 1, 2, 4, '2010', 'ABC1235', '124', 1, 50, 5");
    F j;
    j.show();
    j.SSTab1->setCurrentIndex(F::AbaLocacao);
    teste::DirigeGrade g(j.GridLocacao);
    g.clicar(1, 3);
    dialogos.sim();
    clica(j.cmdExcluir);
    EXPECT_EQ(dialogos.textos(), (QStringList{"Confirma a Exclusão da Linha ?", "Existem Veículos referentes a Locação : LOC-5"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT idLocacao FROM tabAnexo28Locacao")), (QStringList{"5", "6"}));

    // The vehicle of lease 6's key is a cession's: it does not keep the lease.
    dialogos.limpa();
    g.clicar(2, 3);
    dialogos.sim();
    clica(j.cmdExcluir);
    EXPECT_EQ(dialogos.textos(), QStringList{"Confirma a Exclusão da Linha ?"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT idLocacao FROM tabAnexo28Locacao")), QStringList{"5"});
    EXPECT_EQ(teste::DirigeGrade(j.GridLocacao).linhasExibidas({3}), QStringList{"LOC-5"});
}

// A saved process's update writes what can change on it (document, name, dates, value), never
// its bimester or its process number, whatever the row still shows of them.
TEST_F(Frota, AtualizacaoDoProcessoNaoReescreveBimestreNemNumero)
{
    const struct {
        int aba;
        const char* tabela;
        const char* linha;
        const char* nome;
    } casos[] = {
        {F::AbaAquisicao, "tabAnexo28Aquisicao", "(4, '201204', 'P-4', '33000167000101', 'Antes', '01/02/2012', 10)", "nomeContratado"},
        {F::AbaLocacao, "tabAnexo28Locacao",
         "(4, '201204', 'P-4', '71428793860', 'Antes', '01/02/2012', '01/02/2012', '01/03/2012', 10)", "nomeLocatario"},
        {F::AbaCessao, "tabAnexo28Cessao", "(4, '201204', 'P-4', '714.287.938-60', 'Antes', '01/02/2012', '01/03/2012')",
         "orgaoCedente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        const QString tabela = QString::fromLatin1(c.tabela);
        auto& banco = estado().BancoOrgao;
        banco.executa(QStringLiteral("DELETE FROM %1").arg(tabela));
        banco.executa(QStringLiteral("INSERT INTO %1 VALUES %2").arg(tabela, QString::fromLatin1(c.linha)));
        dialogos.limpa();
        F j;
        j.show();
        j.SSTab1->setCurrentIndex(c.aba);
        // Another writer moves the row after the window read it.
        banco.executa(QStringLiteral("UPDATE %1 SET BimReferencia = '201203', ProcessoOrigem = 'P-9'").arg(tabela));
        teste::DirigeGrade g(j.gradeProcesso(c.aba));
        g.clicar(1, frota::ColNome);
        g.digitar(QStringLiteral("Depois"));
        clica(j.cmdgravar);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia, ProcessoOrigem, %1 FROM %2").arg(QString::fromLatin1(c.nome), tabela)),
                  QStringList{"201203|P-9|Depois"});
    }
}

TEST_F(Frota, VeiculosDoProcessoSelecionadoENovoVeiculoComSuaOrigem)
{
    executa({"INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, ProcessoOrigem, CNPJ, nomeContratado) "
             "VALUES (3, '201204', 'AQ-3', '33000167000101', 'Fornecedor')",
             "INSERT INTO tabAnexo28Locacao (idLocacao, BimReferencia, ProcessoOrigem, cnpj, nomeLocatario) "
             "VALUES (3, '201204', 'LOC-3', '71428793860', 'Locadora')"});
    veiculo("1, 3, '201204', 1, 'AQ-3', 1, 2, 4, '2010', 'AAA0001', '1', 1, 50, 5");
    veiculo("2, 3, '201204', 2, 'LOC-3', 1, 2, 4, '2011', 'BBB0002', '2', 1, 50, 5");
    F j;
    j.show();
    EXPECT_EQ(j.GridVeiculo->itemCount(), 0);
    // Before any process is chosen the new-row line names none (no bare "0" for its situation).
    j.SSTab1->setCurrentIndex(F::AbaVeiculo);
    EXPECT_EQ(teste::DirigeGrade(j.GridVeiculo).linhasExibidas({4, 5}), QStringList());
    EXPECT_EQ(teste::DirigeGrade(j.GridVeiculo).textoExibido(-1, 4), QString());
    j.SSTab1->setCurrentIndex(F::AbaAquisicao);
    teste::DirigeGrade a(j.GridAquisicao);
    a.clicar(1, 3);
    j.SSTab1->setCurrentIndex(F::AbaVeiculo);
    EXPECT_EQ(teste::DirigeGrade(j.GridVeiculo).linhasExibidas({4, 5, 13}), QStringList{"Aquisição|AQ-3|AAA0001"});
    EXPECT_EQ(teste::DirigeGrade(j.GridVeiculo).textoExibido(-1, 4), QStringLiteral("Aquisição"));
    EXPECT_FALSE(j.cmdImportar->isEnabled());

    // A new vehicle takes the selected process; the tank is a number with its decimal comma, and
    // a plate with an apostrophe is only text.
    digitaLinhaNova(j.GridVeiculo,
                    {{12, QStringLiteral("2012")}, {13, QStringLiteral("D'A1234")}, {14, QStringLiteral("999")},
                     {17, QStringLiteral("1,5")}},
                    -1, FimDaLinha::Pendente);
    for (auto [coluna, valor] : {qMakePair(6, 1), qMakePair(8, 2), qMakePair(10, 4), qMakePair(15, 3), qMakePair(18, 5)})
        j.GridVeiculo->setValor(coluna, valor);
    clica(j.cmdgravar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT IdVeiculo, idOrigem, bimReferencia, situacao, processoOrigem, placa, Tanque, "
                                    "idCombustivel FROM tabAnexo28Veiculo WHERE IdVeiculo = 3")),
              QStringList{"3|3|201204|1|AQ-3|D´A1234|1.5|3"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT typeof(Tanque) FROM tabAnexo28Veiculo WHERE IdVeiculo = 3")), QStringList{"real"});

    // A double-click on the lease lists the lease's vehicle only.
    j.SSTab1->setCurrentIndex(F::AbaLocacao);
    EXPECT_TRUE(j.cmdImportar->isEnabled());
    EXPECT_EQ(j.GridVeiculo->itemCount(), 0);
    teste::DirigeGrade l(j.GridLocacao);
    l.duploClique(1, 3);
    EXPECT_EQ(j.SSTab1->currentIndex(), F::AbaVeiculo);
    EXPECT_EQ(teste::DirigeGrade(j.GridVeiculo).linhasExibidas({4, 5, 13}), QStringList{"Locação|LOC-3|BBB0002"});
}

// A vehicle can only be given to a process that exists: deleting the selected one clears the
// selection, and the vehicle rule then refuses the row.
TEST_F(Frota, VeiculoNaoFicaComProcessoExcluido)
{
    executa({"INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, ProcessoOrigem, CNPJ, nomeContratado) "
             "VALUES (3, '201204', 'AQ-3', '33000167000101', 'Fornecedor')"});
    F j;
    j.show();
    teste::DirigeGrade a(j.GridAquisicao);
    a.clicar(1, 3);
    dialogos.sim();
    clica(j.cmdExcluir);
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo28Aquisicao")).isEmpty());
    dialogos.limpa();
    j.SSTab1->setCurrentIndex(F::AbaVeiculo);
    digitaLinhaNova(j.GridVeiculo,
                    {{12, QStringLiteral("2012")}, {13, QStringLiteral("AAA0001")}, {14, QStringLiteral("9")},
                     {17, QStringLiteral("50")}},
                    -1, FimDaLinha::Pendente);
    for (auto [coluna, valor] : {qMakePair(6, 1), qMakePair(8, 2), qMakePair(10, 4), qMakePair(15, 3), qMakePair(18, 5)})
        j.GridVeiculo->setValor(coluna, valor);
    clica(j.cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Por favor, Informe corretamente: \r*Código de Identificação (id) da Origem.\r"
                                             "*Situação do Veículo (Aquisição, Locação ou Cessão).\r"
                                             "*Número do Processo de Origem.\r"});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo28Veiculo")).isEmpty());
}

TEST_F(Frota, CopiaDoBimestreAnteriorComSeusVeiculosOuNada)
{
    estado().BimReferencia = QStringLiteral("201205");
    executa({"INSERT INTO tabAnexo28Cessao VALUES (1, '201204', 'C-1', '714.287.938-60', 'Cedente A', '2012-01-01', "
             "'2012-12-31'), (2, '201204', 'C-2', '714.287.938-60', 'Cedente B', '2012-01-01', '2012-12-31')"});
    veiculo("1, 1, '201204', 3, 'C-1', 1, 2, 4, '2010', 'CCC0001', '1', 1, 50, 5");
    veiculo("2, 2, '201204', 3, 'C-2', 1, 2, 4, '2010', 'CCC0002', '2', 1, 50, 5");
    // An acquisition's vehicle under the same key number stays behind.
    veiculo("3, 1, '201204', 1, 'A-1', 1, 2, 4, '2010', 'AAA0003', '3', 1, 50, 5");
    const QStringList antes = linhas(QStringLiteral("SELECT * FROM tabAnexo28Veiculo ORDER BY IdVeiculo"));

    // The second copied vehicle cannot be written: nothing of the copy stays.
    executa({"CREATE TRIGGER recusa BEFORE INSERT ON tabAnexo28Veiculo WHEN NEW.placa = 'CCC0002' "
             "BEGIN SELECT RAISE(ABORT, 'recusado'); END"});
    F j;
    j.show();
    j.SSTab1->setCurrentIndex(F::AbaCessao);
    EXPECT_TRUE(j.cmdImportar->isEnabled());
    clica(j.cmdImportar);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar Importar Dados das Cessão do Bimestre Anteriror")));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo28Cessao WHERE BimReferencia = '201205'")).isEmpty());
    EXPECT_EQ(linhas(QStringLiteral("SELECT * FROM tabAnexo28Veiculo ORDER BY IdVeiculo")), antes);

    dialogos.limpa();
    executa({"DROP TRIGGER recusa"});
    clica(j.cmdImportar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT idCessao, ProcessoOrigem, CNPJCedente FROM tabAnexo28Cessao "
                                    "WHERE BimReferencia = '201205' ORDER BY idCessao")),
              (QStringList{"3|C-1|714.287.938-60", "4|C-2|714.287.938-60"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT IdVeiculo, idOrigem, situacao, placa FROM tabAnexo28Veiculo "
                                    "WHERE bimReferencia = '201205' ORDER BY IdVeiculo")),
              (QStringList{"4|3|3|CCC0001", "5|4|3|CCC0002"}));
    EXPECT_EQ(teste::DirigeGrade(j.GridCessao).linhasExibidas({3}), (QStringList{"C-1", "C-2"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT * FROM tabAnexo28Veiculo WHERE bimReferencia = '201204' ORDER BY IdVeiculo")),
              antes);
}

// Pressed a second time the copy would add the same processes again: it first says how many
// processes and vehicles of the kind the bimester holds, and a No adds nothing.
TEST_F(Frota, CopiaNumBimestreQueJaTemProcessosPerguntaAntes)
{
    estado().BimReferencia = QStringLiteral("201205");
    executa({"INSERT INTO tabAnexo28Aquisicao VALUES (1, '201204', 'AQ-1', '33000167000101', 'Norte', '2012-04-01', 1000000)"});
    veiculo("1, 1, '201204', 1, 'AQ-1', 1, 2, 4, '2010', 'AAA0001', '1', 1, 50, 5");
    veiculo("2, 1, '201204', 1, 'AQ-1', 1, 2, 4, '2010', 'AAA0002', '2', 1, 50, 5");
    // A lease's vehicle in the open bimester is no vehicle of its acquisitions.
    executa({"INSERT INTO tabAnexo28Locacao (idLocacao, BimReferencia, ProcessoOrigem) VALUES (1, '201205', 'L-1')"});
    veiculo("3, 1, '201205', 2, 'L-1', 1, 2, 4, '2010', 'LLL0001', '3', 1, 50, 5");
    const auto aquisicoes = [] {
        return linhas(QStringLiteral("SELECT count(*) FROM tabAnexo28Aquisicao WHERE BimReferencia = '201205'")).value(0);
    };
    F j;
    j.show();
    clica(j.cmdImportar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << "nada no bimestre: copia sem perguntar";
    ASSERT_EQ(aquisicoes(), QStringLiteral("1"));

    dialogos.nao();
    clica(j.cmdImportar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    const auto& caixa = dialogos.caixas().at(0);
    EXPECT_EQ(caixa.texto, QStringLiteral("Este bimestre já tem 1 aquisição e 2 veículos.\rAs aquisições do Bimestre "
                                          "Anterior serão adicionadas.\rDeseja Continuar ?"));
    EXPECT_EQ(caixa.titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(caixa.botoes, (QStringList{"Sim", "Não"}));
    EXPECT_EQ(aquisicoes(), QStringLiteral("1"));
    EXPECT_EQ(j.GridAquisicao->itemCount(), 1);

    dialogos.limpa();
    dialogos.sim();
    clica(j.cmdImportar);
    EXPECT_EQ(aquisicoes(), QStringLiteral("2"));
    EXPECT_EQ(j.GridAquisicao->itemCount(), 2);
    dialogos.limpa();
    dialogos.nao();
    clica(j.cmdImportar);
    EXPECT_EQ(dialogos.textos().value(0).section(u'\r', 0, 0), QStringLiteral("Este bimestre já tem 2 aquisições e 4 veículos."));

    // The leases' copy counts the leases and their vehicles; one without vehicles says so.
    executa({"INSERT INTO tabAnexo28Locacao (idLocacao, BimReferencia, ProcessoOrigem) VALUES (2, '201204', 'L-0')",
             "DELETE FROM tabAnexo28Veiculo WHERE situacao = 2"});
    j.SSTab1->setCurrentIndex(F::AbaLocacao);
    dialogos.limpa();
    dialogos.nao();
    clica(j.cmdImportar);
    EXPECT_EQ(dialogos.textos().value(0).section(u'\r', 0, 0), QStringLiteral("Este bimestre já tem 1 locação e nenhum veículo."));
}

// In bimester 01 the copy reads bimester 06 of the year before, and only it.
TEST_F(Frota, CopiaEmJaneiroLeOSextoBimestreDoAnoAnterior)
{
    estado().BimReferencia = QStringLiteral("201201");
    executa({"INSERT INTO tabAnexo28Aquisicao VALUES (1, '201106', 'AQ-DEZ', '33000167000101', 'Dezembro', '2011-12-01', "
             "1000000), (2, '201105', 'AQ-OUT', '33000167000101', 'Outubro', '2011-10-01', 1000000)"});
    F j;
    j.show();
    clica(j.cmdImportar);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(teste::DirigeGrade(j.GridAquisicao).linhasExibidas({3}), QStringList{"AQ-DEZ"});
}

// A vehicle query that fails says so in its own box, ahead of the copy's: nothing of the copy
// stays, not even the process already written.
TEST_F(Frota, FalhaAoLerOsVeiculosMostraSuaCaixaAntesDaDaCopia)
{
    estado().BimReferencia = QStringLiteral("201205");
    executa({"INSERT INTO tabAnexo28Locacao (idLocacao, BimReferencia, ProcessoOrigem) VALUES (1, '201204', 'L-1')"});
    F j;
    j.show();
    executa({"ALTER TABLE tabAnexo28Veiculo RENAME COLUMN situacao TO situacaoAntiga"});
    j.SSTab1->setCurrentIndex(F::AbaLocacao);
    clica(j.cmdImportar);
    ASSERT_EQ(dialogos.textos().size(), 2) << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar Localizar Dados das Aquisições do Bimestre Anteriror\r")));
    EXPECT_TRUE(dialogos.textos()[1].startsWith(QStringLiteral("Erro ao tentar Importar Dados das Locações do Bimestre Anteriror\r")));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo28Locacao WHERE BimReferencia = '201205'")).isEmpty());
}

TEST_F(Frota, SeletorDeCombustivelEscreveCodigoENomeNaLinhaDoVeiculo)
{
    F j;
    j.show();
    j.SSTab1->setCurrentIndex(F::AbaVeiculo);
    teste::DirigeGrade g(j.GridVeiculo);
    g.clicar(-1, 15);
    AlvoGrade alvo(j.GridVeiculo);

    frmAnexo28Combustivel d;
    d.anexo = 28;
    d.alvo = &alvo;
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Anexo 28 - Combustíveis de Veículos"));
    EXPECT_EQ(d.grade->itemCount(), 3);
    digita(d.caixas[0], QStringLiteral("diesel"));
    d.caixas[0]->setFocus();
    QTest::keyClick(d.caixas[0], Qt::Key_Return);
    EXPECT_EQ(teste::DirigeGrade(d.grade).linhasExibidas({1, 2}), (QStringList{"3|Diesel", "7|Biodiesel"}));
    clica(d.cmdNovo);
    EXPECT_EQ(teste::DirigeGrade(d.grade).linhasExibidas({1, 2}), (QStringList{"1|Gasolina", "3|Diesel", "7|Biodiesel"}));
    teste::DirigeGrade lista(d.grade);
    lista.duploClique(2, 2);
    EXPECT_EQ(j.GridVeiculo->valor(15).toString(), QStringLiteral("3"));
    EXPECT_EQ(j.GridVeiculo->valor(16).toString(), QStringLiteral("Diesel"));

    // "&Fechar" after a search writes nothing.
    frmAnexo28Combustivel e;
    e.anexo = 28;
    e.alvo = &alvo;
    e.show();
    clica(e.cmdFechar);
    EXPECT_EQ(j.GridVeiculo->valor(15).toString(), QStringLiteral("3"));
}
}  // namespace

namespace {
// Every code cell opens its picker from the keyboard: Tab into it from the cell before, F4.
TEST_F(Frota, F4AbreOSeletorDeCadaCodigo)
{
    F j;
    j.show();
    j.SSTab1->setCurrentIndex(F::AbaVeiculo);
    teste::DirigeGrade g(j.GridVeiculo);
    const struct {
        int antes, coluna;
        const char* titulo;
    } casos[] = {{5, 6, "Anexo 28 - Espécies de Veículos"},     {6, 8, "Anexo 28I - Tipo de Veículos"},
                 {8, 10, "Anexo 28 - Marca/Modelo de Veículos"}, {14, 15, "Anexo 28 - Combustíveis de Veículos"},
                 {17, 18, "Anexo 28 - Categorias de Veículos"}};
    for (const auto& [antes, coluna, titulo] : casos) {
        SCOPED_TRACE(coluna);
        g.clicar(-1, antes);
        // A key typed on a code column opens that column's picker (below); elsewhere it is typed.
        if (antes != 6 && antes != 8) g.digitar(QStringLiteral("2"));
        g.tab();
        ASSERT_EQ(j.GridVeiculo->coluna(), coluna);
        QString aberto;
        {
            auto espera = aoAbrirModal([&](QWidget* w) {
                aberto = w->windowTitle();
                static_cast<QDialog*>(w)->reject();
            });
            g.f4();
        }
        EXPECT_EQ(aberto, QString::fromUtf8(titulo));
    }
}
}  // namespace

namespace {
// The copy serves the process tabs alone, by the same rule in the first bimester as in any other.
TEST_F(Frota, ImportarSoNasAbasDeProcessoEmTodoBimestre)
{
    for (const char* bim : {"201201", "201203"}) {
        SCOPED_TRACE(bim);
        estado().BimReferencia = QString::fromLatin1(bim);
        F j;
        j.show();
        QList<bool> habilitado;
        for (int aba : {F::AbaVeiculo, F::AbaAquisicao, F::AbaLocacao, F::AbaVeiculo, F::AbaCessao}) {
            j.SSTab1->setCurrentIndex(aba);
            habilitado << j.cmdImportar->isEnabled();
        }
        EXPECT_EQ(habilitado, (QList<bool>{false, true, true, false, true}));
    }
}

// Each code picker heads its code column with a caption, as the vehicle grid does.
TEST_F(Frota, SeletoresComOsTitulosDasColunas)
{
    for (int coluna : {6, 8, 10, 15, 18}) {
        std::unique_ptr<DialogoBusca> d(CriaSeletorVeiculo(coluna, nullptr));
        ASSERT_TRUE(d);
        d->FormataGrid();
        const QString titulo = d->grade->model()->headerData(0, Qt::Horizontal).toString();
        EXPECT_TRUE(titulo.startsWith(QStringLiteral("Cód. "))) << titulo.toStdString();
    }
}

// The codes of a vehicle are never typed in: a key typed on one opens its picker with what was
// typed as the search, which finds a code as well as a name; keys typed next go on in its box.
TEST_F(Frota, CodigoDigitadoAbreOSeletorComOQueFoiDigitado)
{
    executa({"INSERT INTO tabAnexo28Categoria VALUES (12, 'Representação')"});
    F j;
    j.show();
    j.SSTab1->setCurrentIndex(F::AbaVeiculo);
    teste::DirigeGrade g(j.GridVeiculo);
    const struct {
        const char* digitado;
        QStringList listados;   // what the picker lists for the whole text
        const char* codigo;
        const char* nome;
    } casos[] = {{"5", {"5|Oficial"}, "5", "Oficial"}, {"12", {"12|Representação"}, "12", "Representação"},
                 {"ofi", {"5|Oficial"}, "5", "Oficial"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        const QString texto = QString::fromUtf8(c.digitado);
        g.clicar(-1, 18);
        QString caixa, titulo;
        QStringList listados;
        {
            auto m = aoAbrirModal([&](QWidget* w) {
                auto* d = qobject_cast<DialogoBusca*>(w);
                ASSERT_TRUE(d);
                titulo = d->windowTitle();
                caixa = d->caixas.value(0)->text();
                QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                listados = teste::DirigeGrade(d->grade).linhasExibidas({1, 2});
                if (d->grade->itemCount() > 0) d->grade->setLinha(1);
                clica(d->cmdOk);
            });
            QTest::keyClick(j.GridVeiculo, texto.at(0).toLatin1());
        }
        EXPECT_EQ(titulo, QStringLiteral("Anexo 28 - Categorias de Veículos"));
        EXPECT_EQ(caixa, texto.left(1));
        EXPECT_EQ(listados, c.listados);
        EXPECT_EQ(g.textoExibido(-1, 18), QString::fromUtf8(c.codigo));
        EXPECT_EQ(g.textoExibido(-1, 19), QString::fromUtf8(c.nome));
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

// The carry-over from last year's installation finds the fleet window the menu opened, by its
// name, and has it read the open bimester again: the rows it wrote show on every tab.
TEST_F(Frota, JanelaAbertaReleOsProcessosEVeiculosGravadosPorFora)
{
    RegistraJanelasFrota();
    QWidget* aberta = AbreNaoModal(QStringLiteral("frmAnexo28"), nullptr, QStringLiteral("Anexo 28"));
    ASSERT_TRUE(aberta);
    EXPECT_EQ(AbreNaoModal(QStringLiteral("frmAnexo28"), nullptr, QStringLiteral("Anexo 28")), aberta);
    auto* j = qobject_cast<F*>(aberta);
    ASSERT_TRUE(j);
    teste::DirigeGrade a(j->GridAquisicao);
    a.clicar(-1, 3);   // the new-row line of acquisitions is current: no process selected

    executa({"INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, ProcessoOrigem, CNPJ) "
             "VALUES (1, '201204', 'PA-1', '33000167000101')",
             "INSERT INTO tabAnexo28Locacao (idLocacao, BimReferencia, ProcessoOrigem) VALUES (1, '201204', 'PL-1')",
             "INSERT INTO tabAnexo28Cessao (idCessao, BimReferencia, ProcessoOrigem) VALUES (1, '201204', 'PC-1')"});
    veiculo("1, 1, '201204', 1, 'PA-1', 1, 2, 4, '2010', 'AAA0001', '1', 1, 50, 5");
    auto* veiculos = dynamic_cast<JanelaVeiculos*>(JanelaAberta(QStringLiteral("frmAnexo28")));
    ASSERT_TRUE(veiculos);
    veiculos->PreencheGridAquisicao();
    veiculos->PreencheGridLocacao();
    veiculos->PreencheGridCessao();
    veiculos->PreencheGridVeiculo();
    EXPECT_EQ(teste::DirigeGrade(j->GridAquisicao).linhasExibidas({3, 4}), QStringList{"PA-1|33.000.167/0001-01"});
    EXPECT_EQ(teste::DirigeGrade(j->GridLocacao).linhasExibidas({3}), QStringList{"PL-1"});
    EXPECT_EQ(teste::DirigeGrade(j->GridCessao).linhasExibidas({3}), QStringList{"PC-1"});
    EXPECT_EQ(j->GridVeiculo->itemCount(), 0);   // the vehicles of no process

    a.clicar(1, 3);
    j->SSTab1->setCurrentIndex(F::AbaVeiculo);
    EXPECT_EQ(teste::DirigeGrade(j->GridVeiculo).linhasExibidas({4, 5, 13}), QStringList{"Aquisição|PA-1|AAA0001"});
    aberta->close();
}
}  // namespace
