// The printed fiscal statements: each report shows the bimester's lines with the form's
// captions, its layout's columns in pt-BR money form, and nothing of another bimester.
#include "reports/RelatoriosDeTeste.h"

#include "platform/report/LinhasDeDemonstrativo.h"

#include <QRegularExpression>
#include <memory>

namespace {

// A test opens a body with abre, fills the table with linhasNumeradas, prints with imprime and
// looks for captions and amounts with linha. As the amounts encode their own position, a value
// printed in the wrong line or column is noticed.
class RelatoriosFiscais : public RelatoriosDeTeste {
protected:
    // Line n of the bimester with the values n × base + column (k = 1, 2, …), so every
    // printed cell tells its line and column.
    void linhasNumeradas(const char* tabela, const QStringList& colunas, int linhas, const char* bimestre, qint64 base)
    {
        // One mark for the bimester, one for the line number and one per value column: four
        // columns give six marks.
        QStringList marcas(colunas.size() + 2, QStringLiteral("?"));
        // Table and column names can't be bound as values, so they are put into the text; the
        // amounts go through the marks.
        const QString sql = QStringLiteral("INSERT INTO %1 (BimReferencia, Campo, %2) VALUES (%3)")
                                .arg(QString::fromLatin1(tabela), colunas.join(QStringLiteral(", ")), marcas.join(u','));
        for (int n = 1; n <= linhas; ++n) {
            QList<plataforma::db::Valor> v{QString::fromLatin1(bimestre), n};
            for (int k = 1; k <= colunas.size(); ++k) v << Moeda::deCentavos(n * base + k);
            estado().BancoOrgao.executa(sql, v);
        }
    }
    static QString dinheiro(qint64 centavos) { return Moeda::deCentavos(centavos).formatado(2); }
    // True when the printed text has the parts on one line, in order (blanks as any blanks).
    static bool linha(const QString& texto, const QStringList& partes)
    {
        // Captions hold parentheses and amounts hold points, which a pattern would read as
        // operators, so each word is escaped. Splitting at blanks lets the report space its
        // columns freely.
        QStringList e;
        for (const QString& p : partes)
            for (const QString& palavra : p.split(u' ', Qt::SkipEmptyParts)) e << QRegularExpression::escape(palavra);
        // Only blanks may stand between the words, so the amounts asked for must be neighbours in
        // the print. The ends are open: a caption may precede them and further columns may follow.
        return QRegularExpression(e.join(QStringLiteral("\\s+")), QRegularExpression::MultilineOption).match(texto).hasMatch();
    }
    QString imprime(const QString& chave)
    {
        auto j = dialogo(chave);
        // The period is fixed, so a test has to store the rows it expects under bimester 201204.
        pede(*j, QStringLiteral("04/2012"));
        // Exactly one output is expected, so a test that prints twice clears impressao.saidas in
        // between. When nothing was printed, the message shows what the dialogs said.
        EXPECT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
        // The empty text lets the caller's checks fail one by one instead of reading an output
        // that isn't there.
        return impressao.saidas.isEmpty() ? QString() : impressao.texto();
    }
};

TEST_F(RelatoriosFiscais, Anexo16QuadrimestralTrintaENoveLinhasNasQuatroColunas)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"), QStringLiteral("PREFEITURA MUNICIPAL DE AURORA DO LESTE"));
    const QStringList colunas{"SaldoExercAnt", "SaldoAte1Quad", "SaldoAte2Quad", "SaldoAte3Quad"};
    linhasNumeradas("tabAnexo16Movimento", colunas, 39, "201204", 100000000);
    linhasNumeradas("tabAnexo16Movimento", colunas, 39, "201203", 777700);
    const QString t = imprime(QStringLiteral("Anexo 16"));
    EXPECT_TRUE(linha(t, {"Anexo 16 - Demonstrativo da Dívida Consolidada Líquida"})) << t.toStdString();
    EXPECT_TRUE(linha(t, {"3º Quadrimestre"})) << t.toStdString();
    for (int n = 1; n <= 39; ++n) {
        QStringList valores;
        for (int k = 1; k <= 4; ++k) valores << dinheiro(n * 100000000LL + k);
        EXPECT_TRUE(linha(t, valores)) << "linha " << n << "\n" << t.toStdString();
    }
    // Captions of the catalogue, among them the two lines that share one.
    EXPECT_TRUE(linha(t, {"DÍVIDA CONSOLIDADA LÍQUIDA (DCL) (III) = ( I - II)", dinheiro(1200000001)}));
    EXPECT_TRUE(linha(t, {"Previdenciárias", dinheiro(2100000001)}));
    EXPECT_TRUE(linha(t, {"Previdenciárias", dinheiro(2200000001)}));
    EXPECT_FALSE(t.contains(QStringLiteral("7.777,01"))) << "nada do bimestre 201203";
}

TEST_F(RelatoriosFiscais, LeiauteSemestralDosAnexos16E17TemDuasColunasDePeriodo)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"), QStringLiteral("CÂMARA MUNICIPAL DE AURORA DO LESTE"));
    // The table has four value columns in either layout, and all are filled here, so the missing
    // fourth one is the layout's doing and not a lack of data.
    linhasNumeradas("tabAnexo16Movimento", {"SaldoExercAnt", "SaldoAte1Quad", "SaldoAte2Quad", "SaldoAte3Quad"}, 39,
                    "201204", 100000000);
    linhasNumeradas("tabAnexo17Movimento", {"SaldoAnterior", "AteQuadri1", "AteQuadri2", "AteQuadri3"}, 17, "201204",
                    100000000);
    const QString t16 = imprime(QStringLiteral("Anexo 16"));
    EXPECT_TRUE(linha(t16, {"2º Semestre"})) << t16.toStdString();
    EXPECT_TRUE(linha(t16, {"DÍVIDA DE PPP", dinheiro(1700000001), dinheiro(1700000002), dinheiro(1700000003)}));
    EXPECT_FALSE(t16.contains(dinheiro(1700000004))) << "sem a coluna do 3º quadrimestre";
    // imprime expects a single output, so the first report is dropped before the second is
    // printed.
    impressao.saidas.clear();
    const QString t17 = imprime(QStringLiteral("Anexo 17"));
    EXPECT_TRUE(linha(t17, {"CONTRAGARANTIAS RECEBIDAS"})) << t17.toStdString();
    EXPECT_TRUE(linha(t17, {"1o Semestre."})) << t17.toStdString();
    EXPECT_TRUE(linha(t17, {"TOTAL DAS CONTRAGARANTIAS RECEBIDAS (VII) = (V+VI)", dinheiro(1700000001),
                            dinheiro(1700000002), dinheiro(1700000003)}))
        << t17.toStdString();
    EXPECT_TRUE(linha(t17, {"Aval ou fiança em operações de crédito", dinheiro(1500000001)}));
    EXPECT_FALSE(t17.contains(dinheiro(1700000004)));
}

TEST_F(RelatoriosFiscais, LegendasDoAnexo17SemestralVemDoLeiaute)
{
    // The semester captions are the layout's: a caption changed there is the one printed, and a
    // line the layout leaves to the catalogue keeps the catalogue's.
    abre(QStringLiteral("C001"), QStringLiteral("201204"), QStringLiteral("CÂMARA MUNICIPAL DE AURORA DO LESTE"));
    linhasNumeradas("tabAnexo17Movimento", {"SaldoAnterior", "AteQuadri1", "AteQuadri2", "AteQuadri3"}, 17, "201204",
                    100000000);
    using plataforma::relatorio::FonteLinhas;
    // The replacement calls the source it replaces, but that one is known only when
    // InstalaFonteLinhas returns it. The shared holder is therefore captured empty and filled by
    // the assignment; the new source must not be called before that.
    auto original = std::make_shared<FonteLinhas>();
    *original = plataforma::relatorio::InstalaFonteLinhas([original](const QString& leiaute, const QString& variante) {
        // The lines come from the former source and only this copy is changed. The index is the
        // line number: entry 16 is printed with 16.000.000,01.
        auto r = (*original)(leiaute, variante);
        if (leiaute == u"anexo17" && variante == u"semestral") r[16].legenda = QStringLiteral("Outras garantias revistas");
        return r;
    });
    const QString t = imprime(QStringLiteral("Anexo 17"));
    // The source is shared by the whole process. It is put back before the checks, because the
    // ASSERT below may leave the test early and later reports would then print the changed
    // caption.
    plataforma::relatorio::InstalaFonteLinhas(*original);
    EXPECT_TRUE(linha(t, {"Outras garantias revistas", dinheiro(1600000001), dinheiro(1600000002)})) << t.toStdString();
    EXPECT_FALSE(linha(t, {"Outras garantias nos Termos da LRF", dinheiro(1600000001)})) << t.toStdString();
    EXPECT_TRUE(linha(t, {"TOTAL DAS CONTRAGARANTIAS RECEBIDAS (VII) = (V+VI)", dinheiro(1700000001)})) << t.toStdString();
    const QString catalogo =
        estado().BancoOrgao.consulta(QStringLiteral("SELECT Descricao FROM tabAnexo17Campos WHERE Campo = 1")).campo(0).paraTexto();
    // linha skips empty parts, so with an empty caption the next check would pass on the amount
    // alone.
    ASSERT_FALSE(catalogo.isEmpty());
    EXPECT_TRUE(linha(t, {catalogo, dinheiro(100000001)})) << t.toStdString();
}

TEST_F(RelatoriosFiscais, Anexo17QuadrimestralPorSecao)
{
    abre(QStringLiteral("G001"), QStringLiteral("201204"), QStringLiteral("GOVERNO DO ESTADO"));
    linhasNumeradas("tabAnexo17Movimento", {"SaldoAnterior", "AteQuadri1", "AteQuadri2", "AteQuadri3"}, 17, "201204",
                    100000000);
    const QString t = imprime(QStringLiteral("Anexo 17"));
    EXPECT_TRUE(linha(t, {"GARANTIAS CONCEDIDAS"})) << t.toStdString();
    EXPECT_TRUE(linha(t, {"3o Quadrim."})) << t.toStdString();
    // A state body gets the four-month layout: all four amounts stand side by side, where the
    // semester layout stops at the third.
    EXPECT_TRUE(linha(t, {"TOTAL CONTRAGARANTIAS RECEBIDAS (VII) = (V + VI)", dinheiro(1700000001), dinheiro(1700000002),
                          dinheiro(1700000003), dinheiro(1700000004)}))
        << t.toStdString();
}

TEST_F(RelatoriosFiscais, Anexo15ComAsTaxasDoTipoDoOrgao)
{
    abre(QStringLiteral("G001"), QStringLiteral("201204"), QStringLiteral("GOVERNO DO ESTADO"));
    executa("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('G001')");
    linhasNumeradas("tabAnexo15Movimento", {"Ult12Mes", "RestosAPAgar"}, 17, "201204", 100000000);
    const QString t = imprime(QStringLiteral("Anexo 15"));
    EXPECT_TRUE(linha(t, {"DESPESA BRUTA COM PESSOAL (I)", dinheiro(100000001), dinheiro(100000002)})) << t.toStdString();
    EXPECT_TRUE(linha(t, {"DESPESA LÍQUIDA COM PESSOAL (III) = (I - II);", dinheiro(1200000001), dinheiro(1200000002)}));
    // From line 13 on a single value: the second column is not printed.
    EXPECT_TRUE(linha(t, {"RECEITA CORRENTE LÍQUIDA (V)", dinheiro(1400000001)}));
    EXPECT_FALSE(t.contains(dinheiro(1400000002)));
    EXPECT_TRUE(linha(t, {"LIMITE MÁXIMO (incisos I, II e III, art. 20 da LRF) - 49,0 %", dinheiro(1600000001)}))
        << t.toStdString();
    EXPECT_TRUE(linha(t, {"LIMITE PRUDENCIAL Parágrafo Único do art. 22 da LRF)  - 46,55 %", dinheiro(1700000001)}));
}

// The two parts of the statement head their lines, and a kind without limits prints the
// limit lines' captions without a rate.
TEST_F(RelatoriosFiscais, Anexo15EmDuasPartesETipoSemLimites)
{
    abre(QStringLiteral("G001"), QStringLiteral("201204"), QStringLiteral("GOVERNO DO ESTADO"));
    executa("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('G001')");
    executa("UPDATE tabOrgaos SET TipoMenu = 'Z' WHERE Codigo = 'G001'");
    linhasNumeradas("tabAnexo15Movimento", {"Ult12Mes", "RestosAPAgar"}, 17, "201204", 100000000);
    const QString t = imprime(QStringLiteral("Anexo 15"));
    // Compares the first occurrence of each text, which is enough to show that a heading stands
    // above its lines.
    const auto antes = [&t](const char* a, const char* b) { return t.indexOf(QString::fromUtf8(a)) < t.indexOf(QString::fromUtf8(b)); };
    // This comes before the order checks because indexOf gives -1 for a text not found, which
    // would count as standing before everything.
    ASSERT_TRUE(t.contains(u"APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL")) << t.toStdString();
    EXPECT_TRUE(antes("DESPESA COM PESSOAL", "DESPESA BRUTA COM PESSOAL (I)"));
    EXPECT_TRUE(antes("DESPESA TOTAL COM PESSOAL - DTP", "APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL"));
    EXPECT_TRUE(antes("APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL", "RECEITA CORRENTE LÍQUIDA (V)"));
    EXPECT_TRUE(linha(t, {"Convocação Extraordinária ( Inciso II § 6º, art 57 d CF)", dinheiro(1100000001), dinheiro(1100000002)}));
    // Without limits the mark <%> stands where the rate would be, and the stored amount is still
    // printed.
    EXPECT_TRUE(linha(t, {"LIMITE MÁXIMO (incisos I, II e III, art. 20 da LRF) - <%>", dinheiro(1600000001)}));
    EXPECT_TRUE(linha(t, {"LIMITE PRUDENCIAL Parágrafo Único do art. 22 da LRF)  - <%>", dinheiro(1700000001)}));
}

TEST_F(RelatoriosFiscais, Anexo18SemPercentualNaLinhaDaRcl)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"), QStringLiteral("PREFEITURA MUNICIPAL DE AURORA DO LESTE"));
    linhasNumeradas("tabAnexo18Movimento", {"NoQuadrimestre", "AteQuadrimestre"}, 33, "201204", 100000000);
    const QString t = imprime(QStringLiteral("Anexo 18"));
    EXPECT_TRUE(linha(t, {"SUJEITAS AO LIMITE PARA FINS DE CONTRATAÇÃO (I)", dinheiro(100000001), dinheiro(100000002)}))
        << t.toStdString();
    EXPECT_TRUE(linha(t, {"APURAÇÃO DO CUMPRIMENTO DOS LIMITES"}));
    EXPECT_TRUE(linha(t, {"RECEITA CORRENTE LÍQUIDA", dinheiro(2700000001)}));
    EXPECT_FALSE(t.contains(dinheiro(2700000002)));
    EXPECT_TRUE(linha(t, {"OPERAÇÕES VEDADAS (III)", dinheiro(2800000001), dinheiro(2800000002)}));
}

}  // namespace
