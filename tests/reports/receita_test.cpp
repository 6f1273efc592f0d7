// The Anexo 01 revenue report: the scratch fill, the sub-totals net of deductions, the two
// models, and the window's own rules.
#include "RelatoriosDeTeste.h"
#include "core/Janelas.h"

namespace {

// Fixture for the revenue report window: it feeds tabReceitaMovimento with a small fixed set of
// lines, and its expected sub-totals serve both the analytic and the synthetic model.
class RelatorioReceita : public RelatoriosDeTeste {
protected:
    // Arguments follow the column order of the table, since the INSERT names no columns. bim is
    // the year followed by the bimester number, so 201203 is what the window shows as 03/2012;
    // amounts are Brazilian-style text converted by reais.
    void receita(const char* bim, const char* codigo, const char* fonte, const char* inicial, const char* atualizada,
                 const char* noBimestre, const char* ate)
    {
        executa("INSERT INTO tabReceitaMovimento VALUES (?, ?, ?, ?, ?, ?, ?)",
                {QString::fromLatin1(bim), QString::fromLatin1(codigo), QString::fromLatin1(fonte), reais(inicial),
                 reais(atualizada), reais(noBimestre), reais(ate)});
    }
    // The bimester's lines of the example: two revenues and one deduction, `sinal` "-" storing
    // the deduction negative; and a line of another bimester.
    void exemplo(const char* sinal = "")
    {
        receita("201203", "11130500", "001", "800,00", "900,00", "250,00", "600,00");
        receita("201203", "17220101", "001", "1.200,50", "1.300,50", "400,00", "1.000,00");
        const QString s = QString::fromLatin1(sinal);
        // With sinal "-" the text becomes "-50,00", otherwise "50,00". The temporary byte arrays
        // live until the end of the full call expression, so the pointers from constData stay
        // valid while receita runs.
        receita("201203", "91130500", "001", (s + "50,00").toLatin1().constData(), (s + "50,00").toLatin1().constData(),
                (s + "10,00").toLatin1().constData(), (s + "30,00").toLatin1().constData());
        // The amounts are far larger than the others, so a leak of this line would show at once in
        // the sub-totals.
        receita("201202", "11130500", "001", "9.999,00", "9.999,00", "9.999,00", "9.999,00");
    }
    // Deductions are subtracted by magnitude: initial 800,00 + 1.200,50 - 50,00 = 1.950,50;
    // updated 900,00 + 1.300,50 - 50,00 = 2.150,50; bimester 250,00 + 400,00 - 10,00 = 640,00;
    // year to date 600,00 + 1.000,00 - 30,00 = 1.570,00. The balance is updated minus year to
    // date, 2.150,50 - 1.570,00 = 580,50.
    static const QStringList& subtotais()
    {
        static const QStringList s{"formula 2: for_SubTotal_ValorPrevistoInicial = ('1.950,50')",
                                   "formula 3: for_SubTotal_ValorPrevistoAtualizado = ('2.150,50')",
                                   "formula 4: for_SubTotal_ValorRealizadoBimestre = ('640,00')",
                                   "formula 5: for_SubTotal_ValorRealizadoExercicio = ('1.570,00')",
                                   "formula 6: for_SubTotal_SaldoaRealizar = ('580,50')"};
        return s;
    }
};

TEST_F(RelatorioReceita, AbreComBimestreAbertoSinteticoTelaEUmaCopia)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    frmRelAnexo1R j;
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Relatório do Anexo 01 (Receita)"));
    EXPECT_EQ(j.txtBimReferencia->text(), QStringLiteral("03/2012"));
    EXPECT_TRUE(j.OptSintetico->isChecked());
    EXPECT_TRUE(j.opttela->isChecked());
    EXPECT_EQ(j.txtCopias->text(), QStringLiteral("1"));
    EXPECT_EQ((QStringList{j.OptAnalitico->text(), j.OptSintetico->text()}),
              (QStringList{"A&nalítico (Vesk/LU)", "&Sintético (STN)"}));
    j.show();
    clica(j.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{555}));
}

TEST_F(RelatorioReceita, AnaliticoNaImpressoraComSubtotaisLiquidosDasDeducoesEmQualquerSinal)
{
    // The same figures are stored once with a positive and once with a negative deduction, and
    // both passes must give the same sub-totals. A plain sum would fail the first pass and a plain
    // subtraction the second.
    for (const char* sinal : {"", "-"}) {
        // Each pass starts over: the working state is reset, the program folder set again, the
        // body's folder removed and the recorded calls cleared, so chamadas() holds this pass
        // alone. impressao is not cleared and gathers the output of both.
        EstadoTrabalho::reinicia();
        estado().PastaPrograma = programa.caminho();
        QDir(pastaOrgao()).removeRecursively();
        gravados->limpa();
        abre(QString::fromLatin1(*sinal ? "P002" : "P001"));
        exemplo(sinal);
        frmRelAnexo1R j;
        j.show();
        clica(j.OptAnalitico);
        pede(j, QStringLiteral("03/2012"), true, QStringLiteral("2"));
        // The bimester appears in two forms: the selection filters on the stored 201203, while the
        // formula prints 03/2012. Destination 1 goes with the printer choice, and formula 7 is
        // absent because it belongs to the synthetic model.
        const QStringList esperadas =
            QStringList{"copias: 2", "destino: 1", QStringLiteral("arquivo: ") + arquivoOrgao(QStringLiteral("Anexo1R.rpt")),
                        "selecao: {tabReceitaMovimento.BimReferencia} = '201203'", "formula 0: for_periodo = '03/2012'",
                        "formula 1: for_orgao = 'CÂMARA D'OESTE'"} +
            subtotais() + QStringList{"janela: 2", "executa: 1", "aposExecucao"};
        EXPECT_EQ(chamadas(), esperadas) << "dedução com sinal \"" << sinal << "\"";
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    }
    // The shipped analytic definition prints the lines of the bimester and the sub-totals.
    ASSERT_EQ(impressao.saidas.size(), 2);
    EXPECT_EQ(impressao.saidas[1].destino, 1);
    EXPECT_EQ(impressao.saidas[1].copias, 2);
    const QString t = impressao.texto();
    for (const char* s : {"Balanço Orçamentário - Receita", "03/2012", "1113.05.00", "Imposto sobre Serviços",
                          "1722.01.01", "Cota-Parte do ICMS", "9113.05.00", "RECEITAS CORRENTES", "DEDUÇÕES DA RECEITA",
                          "1.200,50", "-50,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("SUBTOTAL DAS RECEITAS \\(deduzidas as deduções\\)\\s+1\\.950,50\\s+"
                                                  "2\\.150,50\\s+640,00\\s+1\\.570,00\\s+580,50"))
                    .match(t)
                    .hasMatch())
        << t.toStdString();
    EXPECT_FALSE(t.contains(u"9.999,00")) << "linha de outro bimestre";
}

TEST_F(RelatorioReceita, SinteticoLeATemporariaDeGruposSemSelecao)
{
    abre(QStringLiteral("P001"));
    exemplo();
    frmRelAnexo1R j;
    j.show();
    pede(j, QStringLiteral("03/2012"));
    // No selection is expected, since tabReceitaTemp is refilled with the requested bimester
    // alone. Formula 7 repeats the balance 580,50 of formula 6 under another name, and the
    // untouched options give one copy to destination 0.
    const QStringList esperadas =
        QStringList{"copias: 1", "destino: 0",
                    QStringLiteral("arquivo: ") + arquivoOrgao(QStringLiteral("Anexo1R_PadraoSTN.rpt")),
                    "formula 0: for_periodo = '03/2012'", "formula 1: for_orgao = 'CÂMARA D'OESTE'"} +
        subtotais() + QStringList{"formula 7: for_totalarealizar=('580,50')", "janela: 2", "executa: 1", "aposExecucao"};
    EXPECT_EQ(chamadas(), esperadas);

    // One group row per catalogue row with a group code, summed by the code's prefix; a group
    // no line begins with holds zeros; then one detail row per line of the bimester.
    const auto grupo = [&](const char* g) {
        return linhas(QStringLiteral("SELECT BimReferencia, Descricao, PrevisaoInicial, PrevisaoAtualizada, "
                                     "RecRel_NoBimestre, RecRel_AteoBim FROM tabReceitaTemp WHERE Grupo = '%1'")
                          .arg(QString::fromLatin1(g))
                          .toUtf8()
                          .constData());
    };
    // Both revenue codes, 11130500 and 17220101, begin with 1, giving 800 + 1200,5 = 2000,5 and
    // 600 + 1000 = 1600. The deduction 91130500 begins with 9 and stays out, so this row is gross,
    // unlike the sub-totals.
    EXPECT_EQ(grupo("1"), (QStringList{"032012|   RECEITAS CORRENTES|2000,5|2200,5|650|1600"}));
    EXPECT_EQ(grupo("1113"), (QStringList{"032012|            Impostos sobre a Produção e a Circulação|800|900|250|600"}));
    EXPECT_EQ(grupo("2"), (QStringList{"032012|   RECEITAS DE CAPITAL|0|0|0|0"}));
    EXPECT_EQ(grupo("9"), (QStringList{"032012|   DEDUÇÕES DA RECEITA|50|50|10|30"}));
    // A full eight-digit code finds the detail row of the line itself, not a group row.
    EXPECT_EQ(grupo("11130500"),
              (QStringList{"032012|                  Imposto sobre Serviços de Qualquer Natureza - ISS|800|900|250|600"}));
    // The 3 are the lines exemplo stores for 201203, one detail row each; the 201202 line adds
    // none. Catalogue rows with an empty or null group code are not counted, as length gives 0 or
    // null.
    EXPECT_EQ(linhas("SELECT count(*) FROM tabReceitaTemp"),
              QStringList{QString::number(
                  linhas("SELECT count(*) FROM tabReceitaCodigoNovo WHERE length(grupo_stn) >= 1").value(0).toInt() + 3)});
    // The scratch table puts the bimester before the year, 032012, unlike the 201203 of the
    // movement table.
    EXPECT_EQ(linhas("SELECT count(*) FROM tabReceitaTemp WHERE BimReferencia <> '032012'"), QStringList{"0"});

    ASSERT_EQ(impressao.saidas.size(), 1);
    EXPECT_EQ(impressao.saidas[0].destino, 0);
    const QString t = impressao.texto();
    for (const char* s : {"Modelo sintético (STN)", "RECEITAS CORRENTES", "Impostos sobre a Produção e a Circulação",
                          "2.000,50", "Cota-Parte do ICMS"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("SUBTOTAL DAS RECEITAS \\(deduzidas as deduções\\)\\s+1\\.950,50\\s+"
                                                  "2\\.150,50\\s+640,00\\s+1\\.570,00\\s+580,50"))
                    .match(t)
                    .hasMatch());
}

TEST_F(RelatorioReceita, BimestreSemLinhasDaSubtotaisZeroETelaLevaAsCopias)
{
    soGrava();
    abre(QStringLiteral("P001"));
    frmRelAnexo1R j;
    j.show();
    clica(j.OptAnalitico);
    pede(j, QStringLiteral("05/2012"), false, QStringLiteral("3"));
    EXPECT_EQ(chamadas().mid(0, 2), (QStringList{"copias: 3", "destino: 0"}));
    // With no lines to add, the amounts must still be sent as 0,00 and not left empty, the balance
    // being 0,00 - 0,00.
    EXPECT_TRUE(chamadas().contains(QStringLiteral("formula 2: for_SubTotal_ValorPrevistoInicial = ('0,00')")));
    EXPECT_TRUE(chamadas().contains(QStringLiteral("formula 6: for_SubTotal_SaldoaRealizar = ('0,00')")));
    EXPECT_FALSE(chamadas().join(u'|').contains(u"formula 7"));
    EXPECT_FALSE(chamadas().join(u'|').contains(u"exibicao"));
}

TEST_F(RelatorioReceita, CaixaVaziaPedeOBimestreENadaRoda)
{
    abre(QStringLiteral("P001"));
    exemplo();
    frmRelAnexo1R j;
    j.show();
    pede(j, QString());
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Informe o Bimestre Referência!"));
    // Ruling 13 gives untitled boxes the program's short title.
    EXPECT_EQ(dialogos.caixas()[0].titulo, TituloPrograma());
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Nenhum);
    // Neither recorded calls nor scratch rows: the check on the empty box stops the request before
    // the fill begins.
    EXPECT_TRUE(chamadas().isEmpty());
    EXPECT_EQ(linhas("SELECT count(*) FROM tabReceitaTemp"), QStringList{"0"});
    EXPECT_TRUE(j.txtBimReferencia->hasFocus());
}

TEST_F(RelatorioReceita, FalhaDoPreenchimentoMostraACaixaEManteemAsLinhasSemRodar)
{
    abre(QStringLiteral("P001"));
    exemplo();
    frmRelAnexo1R j;
    j.show();
    // A first successful run leaves rows in the scratch table, the state the failing fill has to
    // preserve.
    pede(j, QStringLiteral("03/2012"));
    ASSERT_EQ(impressao.saidas.size(), 1);
    const QStringList antes = linhas("SELECT * FROM tabReceitaTemp ORDER BY rowid");
    // The detail rows fail after the group rows were written: nothing of the new fill stays.
    executa("CREATE TRIGGER falha BEFORE INSERT ON tabReceitaTemp WHEN length(NEW.Grupo) = 8 "
            "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    gravados->limpa();
    pede(j, QStringLiteral("03/2012"));
    EXPECT_EQ(dialogos.textos(),
              (QStringList{"Erro ao carregar Relatório.\rOrigem.: SQLite\rNúmero.: 1811\rDescrição.: disco cheio"}));
    EXPECT_EQ(linhas("SELECT * FROM tabReceitaTemp ORDER BY rowid"), antes);
    // The closing step still runs after a failed fill, but no file, formula or executa comes
    // before it.
    EXPECT_EQ(chamadas(), QStringList{"aposExecucao"});
    EXPECT_EQ(impressao.saidas.size(), 1);
}

}  // namespace
