/*
 * Seeds the open body's database with rows for the Anexo 11 tests and reads back what is stored
 * there. The insert helpers and the readers share the connection in estado().BancoOrgao, so a test
 * calls abre first, then seeds, runs the code under test and reads the rows of the same bimester.
 * Amounts pass through m, which turns typed text into Moeda before it is bound. The readers return
 * plain text or lists of numbers, so an expectation can be written as one literal or as a faixa.
 */
#pragma once
// A body with its Anexo 11 rows, and the Anexo 01 and 02 rows the fill reads. Amounts are
// written as the user types them ("1.234,56", "10,01").
#include "support/OrgaoDeTeste.h"
#include "platform/base/Moeda.h"

#include <QStringList>

class EducacaoDeTeste : public OrgaoDeTeste {
protected:
    // The body of that code, open on that bimester.
    void abre(const char* codigo, const char* bim) { abreBimestre(QString::fromLatin1(codigo), QString::fromLatin1(bim)); }
    // The result of deTexto is dereferenced without a check, so the text must be a readable
    // amount.
    static Moeda m(const char* texto) { return *Moeda::deTexto(QString::fromUtf8(texto)); }

    // One row of the statement.
    static void linha(const char* bim, int campo, const char* inicial = "0", const char* atualizada = "0",
                      const char* noBimestre = "0", const char* ate = "0", const char* rpnp = "0", double percentual = 0)
    {
        // A plain insert: it does not replace a row already stored for the same bimester and
        // campo, so seed each pair once.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, Inicial, Atualizada, NoBimestre, "
                           "ateoBimestre, RPNP, Percentual) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {QString::fromLatin1(bim), campo, m(inicial), m(atualizada), m(noBimestre), m(ate), m(rpnp), plataforma::db::Valor(percentual)});
    }
    // Every campo from 1 to n in the bimester, with the same Inicial.
    static void bimestre(const char* bim, int n, const char* inicial = "0")
    {
        // Only Inicial takes the given text; the other columns keep the zero defaults of linha.
        // With n = 3 and "5", campos 1, 2 and 3 are stored with Inicial 5.
        for (int c = 1; c <= n; ++c) linha(bim, c, inicial);
    }
    static void receita(const char* bim, const char* codigo, const char* fonte, const char* inicial,
                        const char* atualizada, const char* noBimestre, const char* ate)
    {
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos, "
                           "ValorPrevistoInicial, ValorPrevistoAtualizado, ValorRealizadoBimestre, ValorRealizadoExercicio) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {QString::fromLatin1(bim), QString::fromLatin1(codigo), QString::fromLatin1(fonte), m(inicial), m(atualizada),
             m(noBimestre), m(ate)});
    }
    static void despesa(const char* bim, const char* funcao, const char* subfuncao, const char* fonte,
                        const char* inicial, const char* atualizada, const char* liqBimestre, const char* liqExercicio)
    {
        // Budget type, institutional class, programme and activity are fixed, so rows differ only
        // by bimester, source, function, subfunction and amounts.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_TipoOrcamento, Codigo_FontedeRecursos, "
                           "Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
                           "Codigo_Programa, Codigo_Atividade, ValorDotInicial, ValorDotAtualizada, ValorLiqBimestre, "
                           "ValorLiqExercicio) VALUES (?, '1', ?, '01', ?, ?, '0001', '0001', ?, ?, ?, ?)"),
            {QString::fromLatin1(bim), QString::fromLatin1(fonte), QString::fromLatin1(funcao), QString::fromLatin1(subfuncao),
             m(inicial), m(atualizada), m(liqBimestre), m(liqExercicio)});
    }

    // "Inicial|Atualizada|NoBimestre|ateoBimestre|RPNP|Percentual" of a stored row, "" without one.
    static QString gravada(const char* bim, int campo)
    {
        const QStringList r = linhas(QStringLiteral("SELECT Inicial, Atualizada, NoBimestre, ateoBimestre, RPNP, Percentual "
                                                    "FROM tabAnexo11Movimento WHERE BimReferencia = ? AND Campo = ?"),
                                     {QString::fromLatin1(bim), campo});
        // A missing row gives a null QString, which compares equal to "", so a test can expect ""
        // for it.
        return r.isEmpty() ? QString() : r.first();
    }
    static int contaLinhas(const char* bim)
    {
        // COUNT(*) yields one row even for an empty bimester, so first() has an element to read
        // and the result is 0.
        return linhas(QStringLiteral("SELECT COUNT(*) FROM tabAnexo11Movimento WHERE BimReferencia = ?"),
                      {QString::fromLatin1(bim)})
            .first()
            .toInt();
    }
    // The campos stored for the bimester, ascending.
    static QList<int> campos(const char* bim)
    {
        QList<int> r;
        for (const QString& c : linhas(QStringLiteral("SELECT Campo FROM tabAnexo11Movimento WHERE BimReferencia = ? "
                                                      "ORDER BY Campo"),
                                       {QString::fromLatin1(bim)}))
            r << c.toInt();
        return r;
    }
    // Both ends are included: faixa(3, 5) is 3, 4, 5. When de is above ate the list is empty.
    static QList<int> faixa(int de, int ate)
    {
        QList<int> r;
        for (int c = de; c <= ate; ++c) r << c;
        return r;
    }
    // Makes the insert of one campo fail, as a full disk or a refused statement would.
    static void recusaCampo(int campo)
    {
        // The campo is written into the SQL text because SQLite takes no bound parameters inside a
        // trigger. ABORT undoes only the refused statement; rows inserted earlier in the same
        // transaction stay until the caller rolls back. The trigger name is fixed, so a second
        // call on the same database fails.
        estado().BancoOrgao.executa(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tabAnexo11Movimento WHEN NEW.Campo = %1 "
                                                   "BEGIN SELECT RAISE(ABORT, 'recusada'); END")
                                        .arg(campo));
    }
};
