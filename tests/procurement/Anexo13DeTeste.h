#pragma once
// A body open on bimester 04/2012 and the Anexo 13 window on it, driven as a user would: cells
// typed key by key, lists picked, "&Gravar" and "E&xcluir" clicked, tabs opened.
#include "annexes/procurement/frmAnexo13.h"
#include "core/EstadoTrabalho.h"
#include "platform/base/Moeda.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <memory>
#include <utility>

class Anexo13DeTeste : public OrgaoDeTeste {
protected:
    std::unique_ptr<frmAnexo13> j;

    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201204"));
    }
    void TearDown() override
    {
        j.reset();
        OrgaoDeTeste::TearDown();
    }

    void abreJanela()
    {
        j = std::make_unique<frmAnexo13>();
        j->show();
    }

    static Moeda reais(const char* texto) { return *Moeda::deTexto(QString::fromUtf8(texto)); }

    // A tender written straight into the table (modality 01, legal basis 01).
    static void licitacao(int id, const char* bim, const char* processo, const char* numero = nullptr)
    {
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

    // Types each (column, text) into the grid's new-row line and leaves the cell with Tab. A
    // text starting with "=" picks that item of the column's value list; "" erases the cell.
    static void digitaLinhaNova(plataforma::ui::GradeNaoVinculada* grade, const QList<std::pair<int, QString>>& celulas,
                                int linha = -1)
    {
        teste::DirigeGrade g(grade);
        for (const auto& [coluna, texto] : celulas) {
            g.clicar(linha, coluna);
            if (texto.startsWith(u'=')) {
                g.f4();
                g.escolherNaLista(texto.mid(1));
                continue;
            }
            if (texto.isEmpty()) {
                g.f2();
                for (int i = 0; i < 20; ++i) g.tecla(Qt::Key_Backspace);
            } else {
                g.digitar(texto);
            }
            g.tab();
        }
    }

    void grava() { clica(j->cmdgravar); }
    void exclui() { clica(j->cmdExcluir); }
    void aba(int n) { j->SSTab1->setCurrentIndex(n); }
    // Makes row `linha` of the grid current with a click on its column `coluna`.
    static void seleciona(plataforma::ui::GradeNaoVinculada* grade, int linha, int coluna = 2)
    {
        teste::DirigeGrade(grade).clicar(linha, coluna);
    }
};
