/*
 * Puts an Anexo 42 window on a test bimester and fills the three tables behind it without going
 * through the form. The insert helpers are static and need just the open body, so they can run
 * before the window exists. The helpers that click, delete or change tab go through j, which is
 * null until abreJanela has been called. Units come first, then the budget units and managers that
 * refer to them by id and code.
 */
#pragma once
// A body open on bimester 04/2012 and the Anexo 42 window on it, with helpers that write units,
// budget units and managers straight into the tables.
#include "annexes/structure/frmAnexo42.h"
#include "core/EstadoTrabalho.h"
#include "support/DirigeGrade.h"
#include "JanelaNoBimestre.h"

#include <QPushButton>
#include <QTabWidget>
#include <memory>

class Anexo42DeTeste : public JanelaNoBimestre<frmAnexo42> {
protected:

    // Each list counts on from 3, so UNome is 4 and UData is 11. A name added in the middle shifts
    // those after it.
    enum { UCod = 3, UNome, UCnpj, UPers, UAdm, UNat, USit, UNorma, UData };
    enum { OCod = 3, ONome, OCnpj, OSit, ONorma, OData };
    enum { RCpf = 3, RNome, RCargo, RFuncao, RInicio, RFim };


    static void unidade(int id, const char* bim, const char* codigo, const char* nome = "Secretaria")
    {
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo42UnidadeGestora (IdUnidadeGestora, BimReferencia, CodInstitucional, "
                           "UnidadeGestora, Norma, DataNorma, IdNatureza) VALUES (?, ?, ?, ?, 'Lei 10', '2010-03-01', 1)"),
            {id, QString::fromLatin1(bim), QString::fromLatin1(codigo), QString::fromUtf8(nome)});
    }
    // The unit is given twice, by id and by code, and nothing here compares the two: pass the same
    // pair that went to unidade.
    static void orcamentaria(int id, const char* bim, int ug, const char* codUg, const char* codigo, const char* nome = "Fundo")
    {
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo42UnidadeOrcamentaria (IdUnidadeOrcamentaria, BimReferencia, IdUnidadeGestora, "
                           "CodInstitucionalUG, CodInstitucional, UnidadeOrcamentaria, Norma, DataNorma) "
                           "VALUES (?, ?, ?, ?, ?, ?, 'Dec 5', '2011-05-02')"),
            {id, QString::fromLatin1(bim), ug, QString::fromLatin1(codUg), QString::fromLatin1(codigo), QString::fromUtf8(nome)});
    }
    // A manager of a management unit (`ug` > 0) or of a budget unit (`uo` > 0).
    static void responsavel(int id, const char* bim, int ug, const char* codUg, int uo, const char* codUo, const char* nome)
    {
        // An id of 0 means "not this kind" and is bound as an empty Valor instead of the number 0.
        // The codes are bound as given, even beside a 0 id. Every manager gets the same CPF and
        // start date, and no end date is written.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo42ResponsavelGestor (IdResponsavelGestor, BimReferencia, CPF, Nome, Cargo, Funcao, "
                           "DataInicio, IdUnidadeGestora, CodInstitucionalUG, IdUnidadeOrcamentaria, CodInstitucionalUO) "
                           "VALUES (?, ?, '111.444.777-35', ?, 'Secretário', 'Gestor', '2012-01-01', ?, ?, ?, ?)"),
            {id, QString::fromLatin1(bim), QString::fromUtf8(nome), ug ? plataforma::db::Valor(ug) : plataforma::db::Valor(),
             QString::fromLatin1(codUg), uo ? plataforma::db::Valor(uo) : plataforma::db::Valor(), QString::fromLatin1(codUo)});
    }

    void grava() { clica(j->cmdgravar); }
    void exclui() { clica(j->cmdExcluir); }
    void aba(int n) { j->SSTab1->setCurrentIndex(n); }
    // Column 4 is the second name of all three lists above, so the same click serves the grid of
    // any of them.
    static void seleciona(plataforma::ui::GradeNaoVinculada* g, int linha) { teste::DirigeGrade(g).clicar(linha, 4); }
    static QString mostrado(plataforma::ui::GradeNaoVinculada* g, int linha, int coluna)
    {
        return teste::DirigeGrade(g).textoExibido(linha, coluna);
    }
};
