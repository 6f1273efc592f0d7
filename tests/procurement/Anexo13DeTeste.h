/*
 * Seeds the tender tables and drives the Anexo 13 window over them. The static helpers insert rows
 * linked by id, from tender to participant to contract to amendment, and each row carries its own
 * bimester, so a child can belong to another bimester than its parent. A test inserts what it
 * needs, calls abreJanela, then works through the tabs and buttons. The inserts go straight to the
 * database, so no rule of the window checks them.
 */
#pragma once
// A body open on bimester 04/2012 and the Anexo 13 window on it, driven as a user would (RegistroDeTeste).
#include "RegistroDeTeste.h"
#include "annexes/procurement/frmAnexo13.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <memory>
#include <utility>

class Anexo13DeTeste : public RegistroDeTeste {
protected:
    std::unique_ptr<frmAnexo13> j;

    void SetUp() override
    {
        RegistroDeTeste::SetUp();
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201204"));
    }
    void TearDown() override
    {
        // gtest destroys the fixture object after TearDown, so without this reset the window would
        // outlive what the base class takes down. A test that never opened it holds a null
        // pointer, and reset does nothing.
        j.reset();
        RegistroDeTeste::TearDown();
    }

    void abreJanela()
    {
        j = std::make_unique<frmAnexo13>();
        j->show();
    }

    // A tender written straight into the table (modality 01, legal basis 01).
    static void licitacao(int id, const char* bim, const char* processo, const char* numero = nullptr)
    {
        // Without a numero the tender number comes from the id: id 5 gives "N-5".
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso, NumeroLicitacao, Objeto, "
                           "Modalidade, FundamentoLegal, DataEmissaoAto, NumeroRecibo, ValorLicitacao, RDC) "
                           "VALUES (?, ?, ?, ?, 'Objeto antigo', '01', '01', '2012-01-10', 'R-1', ?, '0')"),
            {id, QString::fromLatin1(bim), QString::fromUtf8(processo),
             numero ? QString::fromUtf8(numero) : QStringLiteral("N-%1").arg(id), reais("100,00")});
    }
    static void participante(int id, const char* bim, int licitacao, int tipo, const char* numero, const char* nome = "Firma")
    {
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo13ItensMovimento (idParticipante, BimReferencia, idLicitacao, TipoDocumento, "
                           "NumeroDocumento, NomeParticipante, VenceuItens, ValorTotalItensVencidos) VALUES (?, ?, ?, ?, ?, ?, '1', ?)"),
            {id, QString::fromLatin1(bim), licitacao, tipo, QString::fromUtf8(numero), QString::fromUtf8(nome), reais("10,00")});
    }
    static void contrato(int id, const char* bim, int participante, const char* numero)
    {
        // The values follow the column list, not the parameter list: participante comes after bim
        // in the signature but is bound before it.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo13Contratos (idContrato, idParticipante, BimReferencia, NumeroContrato, ValorContrato) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {id, participante, QString::fromLatin1(bim), QString::fromUtf8(numero), reais("50,00")});
    }
    static void aditivo(int id, const char* bim, int contrato, const char* numero, const char* fundamento = "56")
    {
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo13Aditivos (idAditivo, idContrato, BimReferencia, NumeroAditivo, Objeto, "
                           "FundamentoLegal, Valor) VALUES (?, ?, ?, ?, 'Prazo', ?, ?)"),
            {id, contrato, QString::fromLatin1(bim), QString::fromUtf8(numero), QString::fromLatin1(fundamento), reais("1,00")});
    }

    void grava() { clica(j->cmdgravar); }
    void exclui() { clica(j->cmdExcluir); }
    // Tabs count from 0: tenders, participants, contracts, amendments. Asking for the tab already
    // shown emits no currentChanged, so nothing reloads.
    void aba(int n) { j->SSTab1->setCurrentIndex(n); }
};
