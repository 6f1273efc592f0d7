/*
 * Prepares commitments with their payments and annulments, and drives the Anexo 14 window over
 * them. Payments and commitment annulments point to a commitment by id, payment annulments to a
 * payment. The helpers insert without any of the window's checks, so a test can build states the
 * grids would refuse. Rows go in first, then abreJanela shows the window, and the tests type, save
 * and delete through its grids and buttons. The column enums are shared by those tests to address
 * cells.
 */
#pragma once
// A body open on bimester 04/2012, with its record and one bank account, and the Anexo 14 window
// on it, driven as a user would (RegistroDeTeste). Commitments, payments and annulments are
// written straight into their tables by the helpers below.
#include "RegistroDeTeste.h"
#include "annexes/procurement/frmAnexo14.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <memory>

class Anexo14DeTeste : public RegistroDeTeste {
protected:
    std::unique_ptr<frmAnexo14> j;

    // Columns of the grids (from 1).
    enum { EBim = 1, EChave, EProcesso, ENumero, ELicitacao, ETipo, EData, EValor, ETipoDoc, EDoc, ECredor, EInst, EFunc,
           EProg, ENatureza, EFonte, EFundef, ERoyalties };
    // The values are grid positions, so the order must stay that of the window's columns: PSerie
    // is 5 and PValor 13. A name added in the middle shifts those after it.
    enum { PBim = 1, PEmpenho, PChave, PNota, PSerie, PModelo, PEmissao, PCodigo, POrdem, PDomicilio, PCredor, PData,
           PValor, PConta };
    enum { ABim = 1, AChave, ANota, AValor, AMotivo, AData };
    enum { APBim = 1, APPagamento, APChave, APNota, APValor, APData };

    void SetUp() override
    {
        RegistroDeTeste::SetUp();
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201204"));
        // Account 1 is the one pagamento uses by default. It dates from 201201, before the open
        // bimester.
        executa({"INSERT INTO tabChave (Codigo_tabOrgaos, CGC, IntegradoSet) VALUES ('P001', '11222333000181', 0)",
                 "INSERT INTO tabAnexo26Extratos (idConta, BimReferencia, Banco, Agencia, Conta_Corrente, Titular_Conta) "
                 "VALUES (1, '201201', 'Banco do Povo', '0001', '12345-6', 'Prefeitura')"});
    }
    void TearDown() override
    {
        // The window goes before the base fixture is taken down; left to the destructor, it would
        // go after.
        j.reset();
        RegistroDeTeste::TearDown();
    }

    void abreJanela()
    {
        j = std::make_unique<frmAnexo14>();
        j->show();
    }

    // A commitment of `valor`, creditor CNPJ 11.444.777/0001-61, nature `natureza`.
    static void empenho(int id, const char* bim, const char* numero, const char* valor, const char* natureza = "339030",
                        const char* tipo = "O")
    {
        // tipo is bound before natureza, the reverse of the parameter list, because the values
        // follow the columns. Classification fields with nothing to say hold one blank, not an
        // empty string.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, NumeroProcesso, Tipo, "
                           "ProcessoLicitacao, ElementoDespesa, FonteRecurso, TipoDocumento, NumeroDocumento, NomeCredor, "
                           "DataEmpenho, ValorEmpenhado, Fundef, Royalties, ClassInsitucional, ClassFuncional, "
                           "ClassProgramatica) VALUES (?, ?, ?, 'PR-1', ?, ' ', ?, '100', '0', '11444777000161', "
                           "'Credor Ltda', '2012-03-01', ?, '0', '00', ' ', ' ', ' ')"),
            {id, QString::fromLatin1(bim), QString::fromUtf8(numero), QString::fromLatin1(tipo), QString::fromLatin1(natureza),
             reais(valor)});
    }
    static void pagamento(int id, int idEmpenho, const char* bim, const char* numeroEmpenho, const char* valor,
                          const char* ordem = nullptr, int conta = 1)
    {
        // The commitment is given twice, by id and by number, and nothing here checks that the two
        // agree. Without ordem, payment 7 gets the order "OB-7".
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo14Pagamentos (idPagamento, idEmpenho, BimReferencia, NumeroOBCheque, "
                           "DataPagamento, ValorPago, idContaCorrente, NumeroEmpenho, DocCredor) "
                           "VALUES (?, ?, ?, ?, '2012-04-02', ?, ?, ?, '11444777000161')"),
            {id, idEmpenho, QString::fromLatin1(bim), ordem ? QString::fromUtf8(ordem) : QStringLiteral("OB-%1").arg(id),
             reais(valor), conta, QString::fromUtf8(numeroEmpenho)});
    }
    static void anulacao(int id, int idEmpenho, const char* bim, const char* numeroEmpenho, const char* nota, const char* valor)
    {
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo14Anulacoes (idAnulacao, BimReferencia, idEmpenho, NotaAnulacao, ValorAnulado, "
                           "NumeroEmpenho, MotivoAnulacao) VALUES (?, ?, ?, ?, ?, ?, 'Motivo')"),
            {id, QString::fromLatin1(bim), idEmpenho, QString::fromUtf8(nota), reais(valor), QString::fromUtf8(numeroEmpenho)});
    }
    static void anulacaoPagamento(int id, int idPagamento, const char* bim, const char* nota, const char* valor)
    {
        // The payment need not exist: a test inserts an annulment of payment 99, which has no row.
        // The order number is a fixed 'OB', unlike rows saved by the window, which carry the
        // payment's own.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, "
                           "NotaAnulacao, ValorAnulacao, NumeroOBCheque) VALUES (?, ?, ?, ?, ?, 'OB')"),
            {id, idPagamento, QString::fromLatin1(bim), QString::fromUtf8(nota), reais(valor)});
    }

    void grava() { clica(j->cmdgravar); }
    void exclui() { clica(j->cmdExcluir); }
    void aba(int n) { j->SSTab1->setCurrentIndex(n); }
    // Commitment row `linha` current, then its payments tab by a double-click.
    void abrePagamentos(int linha = 1)
    {
        teste::DirigeGrade(j->GridAnexo).duploClique(linha, ECredor);
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // the wrong tab open.
        ASSERT_EQ(j->SSTab1->currentIndex(), int(frmAnexo14::AbaPagamentos));
    }
    QString texto(plataforma::ui::GradeNaoVinculada* g, int linha, int coluna) const
    {
        // Gives the text as shown, which can differ from the stored value: type "O" reads
        // "Ordinário".
        return teste::DirigeGrade(g).textoExibido(linha, coluna);
    }
};
