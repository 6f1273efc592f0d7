/*
 * Gives tests of the works window a prepared database, the window itself and short calls for its
 * buttons, tabs and grids. SetUp opens the bimester and adds two cities; a test then writes works,
 * services, follow-ups and addenda straight into the tables, and only afterwards opens the window.
 * The row writers go through the shared state's database and need no window, while the driving
 * helpers use the window held by the fixture. Keys are chosen by the caller and link the rows: a
 * service names its work, a follow-up or addendum its service.
 */
#pragma once
// A body open on bimester 04/2012 and the Anexo 23 window on it, driven as a user would.
#include "annexes/works/frmAnexo23.h"
#include "core/Conversoes.h"
#include "core/Titulos.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/DialogoBusca.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/JanelaDeTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

class Anexo23DeTeste : public JanelaDeTeste {
protected:
    // Null until abreJanela runs, so grava, exclui, aba and escolheCidade may be called only after
    // it.
    std::unique_ptr<frmAnexo23> j;

    // SetUp asks this after construction, so a derived fixture's override is honoured. The default
    // bimester of acompanhamento and aditivo stays 201204 whatever is returned here.
    virtual QString bimestreAberto() const { return QStringLiteral("201204"); }

    void SetUp() override
    {
        JanelaDeTeste::SetUp();
        abreBimestre(QStringLiteral("P001"), bimestreAberto());
        // The shared start "Vila Ruvovi" lets escolheCidade narrow the list to exactly these two;
        // obra files its works under 9900001.
        executa({"INSERT INTO Cidades (idCidade, nome) VALUES (9900001, 'Vila Ruvovi de Baixo')",
                 "INSERT INTO Cidades (idCidade, nome) VALUES (9900002, 'Vila Ruvovi de Cima')"});
    }
    void TearDown() override
    {
        // As a member the window would outlive the base class's teardown, so it is destroyed here
        // first.
        j.reset();
        JanelaDeTeste::TearDown();
    }

    void abreJanela()
    {
        // May be called again in one test: the new window is built before the assignment destroys
        // the old one.
        j = std::make_unique<frmAnexo23>();
        mostra(*j);
    }

    // Rows written straight into the tables.
    static void obra(int id, const char* bim, const char* nome, const char* rdc = "1")
    {
        // A null rdc stores NULL, which is not the same as "0". The doubled quote in the SQL
        // stores D'Ávila, so every work carries an apostrophe that code pasting values into SQL
        // would trip over.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo23Obras (idObra, BimReferencia, Obra, Objetivo, Localizacao, Latitude, Longitude, "
                           "idCidade, Fonte_1, Valor_1, Fonte_2, Valor_2, Fonte_3, Valor_3, OrcamentoBase, ProjetosExistentes, "
                           "Obs, RDC) VALUES (?, ?, ?, 'Atender', 'Centro', '-23.5', '-46.6', 9900001, '01', ?, '', ?, '', ?, ?, "
                           "'', 'D''Ávila', ?)"),
            {id, QString::fromLatin1(bim), QString::fromUtf8(nome), reais("1.000,00"), reais("0,00"), reais("0,00"),
             reais("0,00"), rdc ? plataforma::db::Valor(QString::fromLatin1(rdc)) : plataforma::db::Valor()});
    }
    static void servico(int id, int obra, const char* bim, const char* nome, const char* inicio = "2012-03-01")
    {
        // The service's bimester is given apart from its work's, so the two may differ. A null
        // inicio stores NULL as the start date, and the end date is NULL in every row. The amounts
        // agree with each other: 100,00 executed + 9.700,00 to execute = 9.800,00 of contract.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo23Contratadas (idServico, idObra, BimReferencia, Servico, ProcessoLicitacao, Empresa, "
                           "CNPJ, NContrato, ValorContrato, ExecutadoExercicio, AExecutar, InicioContrato, FimContrato, ART, ISS, "
                           "CMA, INSS, FiscalContrato) VALUES (?, ?, ?, ?, '77/2011', 'Construtora Sol', '60701190000104', 'C-1', "
                           "?, ?, ?, ?, NULL, 'ART-1', ?, '12', ?, 'João')"),
            {id, obra, QString::fromLatin1(bim), QString::fromUtf8(nome), reais("9.800,00"), reais("100,00"), reais("9.700,00"),
             inicio ? plataforma::db::Valor(QDate::fromString(QString::fromLatin1(inicio), Qt::ISODate)) : plataforma::db::Valor(),
             reais("1,00"), reais("2,00")});
    }
    static void acompanhamento(int id, int servico, const char* bim = "201204")
    {
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo23Acompanhamentos (idAcompanhamento, idServico, BimReferencia, DataEvento, "
                           "ResponsaveisEvento, SituacaoObra, Justificativa) VALUES (?, ?, ?, ?, 'Eng. Ana', '3', '')"),
            {id, servico, QString::fromLatin1(bim), QDate(2012, 7, 10)});
    }
    static void aditivo(int id, int servico, const char* bim = "201204")
    {
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo23Aditivos (idAditivo, idServico, BimReferencia, NumeroAditivo, DataAditivo, Prazo, "
                           "PrazoAditado, Valor, ValorAditado, ART, Motivo) VALUES (?, ?, ?, '1', ?, '90 dias', '30 dias', ?, ?, "
                           "'', 'Chuvas')"),
            {id, servico, QString::fromLatin1(bim), QDate(2012, 6, 1), reais("10,00"), reais("5,00")});
    }

    void grava() { clica(j->cmdgravar); }
    void exclui() { clica(j->cmdExcluir); }
    void aba(int n) { j->SSTab1->setCurrentIndex(n); }
    // Rows count from 1, and -1 is the new-row line.
    static void seleciona(plataforma::ui::GradeNaoVinculada* grade, int linha, int coluna)
    {
        teste::DirigeGrade(grade).clicar(linha, coluna);
    }

    // The city lookup of the new-row line, the list narrowed to "Vila Ruvovi", answered with its
    // row `linha` (1: "de Baixo", 2: "de Cima").
    void escolheCidade(int linha)
    {
        // The answer is registered before the click that opens the dialog, and linha is copied
        // into it because it runs later, inside that click. A failed ASSERT leaves only this
        // lambda, not escolheCidade or the test that called it.
        auto busca = aoAbrirModal([linha](QWidget* w) {
            auto* d = qobject_cast<DialogoBusca*>(w);
            ASSERT_NE(d, nullptr);
            d->caixas.at(0)->setText(QStringLiteral("Vila Ruvovi"));
            clica(d->cmdConsultar);
            ASSERT_EQ(d->grade->itemCount(), 2);
            teste::DirigeGrade(d->grade).clicar(linha, 2);
            clica(d->cmdOk);
        });
        teste::DirigeGrade g(j->GridAnexo);
        // clicarBotao takes no position, so the city cell has to be clicked first.
        g.clicar(-1, 8);
        g.clicarBotao();
    }
};
