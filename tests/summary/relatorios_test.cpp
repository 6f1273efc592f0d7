// The printed summary statements, run from the report dialog over what the windows saved: the
// Anexo 22A sheet in both of its text forms, the thirteen limits of Anexo 22B, the Anexo 24
// row; each with the body and the period in its heading, and nothing of another bimester.
#include "annexes/summary/FolhaAnexo22a.h"
#include "annexes/summary/frmAnexo22a.h"
#include "annexes/summary/frmAnexo22b.h"
#include "annexes/summary/frmAnexo24.h"
#include "reports/RelatoriosDeTeste.h"

#include <QRegularExpression>

namespace {

// Fixture that takes values from the database to the printed page. A test fills the tables
// directly or saves through a window, then imprime runs the report dialog and returns the text of
// that one printout, and linha looks in it for a row. The period asked for in the dialog, as
// 04/2012, has to match the bimester of the stored rows, as 201204.
class RelatoriosResumo : public RelatoriosDeTeste {
protected:
    // True when the printed text has the parts in order on one line, each part whole (its words
    // apart by any blanks), anything between them. A caption that wraps is found by its first
    // words: the row's values stand on its first line.
    static bool linha(const QString& texto, const QStringList& partes)
    {
        QStringList e;
        for (const QString& p : partes) {
            QStringList palavras;
            // Escaping makes points and parentheses literal; otherwise the point in "2.000,00"
            // would match any character.
            for (const QString& palavra : p.split(u' ', Qt::SkipEmptyParts)) palavras << QRegularExpression::escape(palavra);
            // The two lookarounds demand a blank or the edge of the text on both sides, so "0,00"
            // is not found inside "120,00", nor "2000" inside "12000". The blanks between the
            // words of one part may include a line break, so a wrapped title still matches.
            e << QStringLiteral("(?<!\\S)") + palavras.join(QStringLiteral("\\s+")) + QStringLiteral("(?!\\S)");
        }
        // Between parts no line break is allowed, which holds them to one row. An empty list of
        // parts makes an empty pattern, which matches any text.
        return QRegularExpression(e.join(QStringLiteral("[^\\n]*?"))).match(texto).hasMatch();
    }
    QString imprime(const QString& chave, const QString& bimestre = QStringLiteral("04/2012"))
    {
        // Printouts of earlier calls are dropped, so the count and the text below belong to this
        // run.
        impressao.saidas.clear();
        auto j = dialogo(chave);
        pede(*j, bimestre);
        EXPECT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
        // The expectation above does not stop the test, so a run without a printout returns an
        // empty text and the caller's checks fail instead of reading a missing one.
        return impressao.saidas.isEmpty() ? QString() : impressao.texto();
    }
};

TEST_F(RelatoriosResumo, Anexo22AImprimeCadaCelulaDaFolhaSobSuaLinha)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"), QStringLiteral("PREFEITURA MUNICIPAL DE SANTA LUZIA DO VALE"));
    // Every column a text of its own name, so each printed cell tells where it came from.
    QStringList colunas{QStringLiteral("BimReferencia")}, marcas{QStringLiteral("?")};
    // The same columns are filled for two bimesters, with "v" before the column name in the one
    // printed and "x" in the other.
    QList<plataforma::db::Valor> valores{QStringLiteral("201204")}, outros{QStringLiteral("201203")};
    for (const auto& c : resumo::ColunasTemp22a()) {
        // Columns, placeholders and values must grow in step, as the values are bound by position.
        // The quotes let a column name stand that would not be valid bare.
        colunas << u'"' + c.coluna + u'"';
        marcas << QStringLiteral("?");
        valores << QStringLiteral("v") + c.coluna;
        outros << QStringLiteral("x") + c.coluna;
    }
    const QString insere = QStringLiteral("INSERT INTO tabAnexo22aTemp (%1) VALUES (%2)").arg(colunas.join(u','), marcas.join(u','));
    estado().BancoOrgao.executa(insere, valores);
    estado().BancoOrgao.executa(insere, outros);
    const QString t = imprime(QStringLiteral("Anexo 22A"));
    EXPECT_TRUE(linha(t, {"PREFEITURA MUNICIPAL DE SANTA LUZIA DO VALE"})) << t.toStdString();
    EXPECT_TRUE(linha(t, {"Anexo 22A - Demonstrativo Simplificado do Relatório Resumido da Execução Orçamentária"}));
    for (const auto& aba : resumo::LeiauteAnexo22a())
        for (const auto& s : aba.secoes) {
            QStringList cabecalhos;
            // The first word is enough, because a heading may wrap and put the rest on the next
            // line.
            for (const QString& c : s.cabecalhos) cabecalhos << c.section(u' ', 0, 0);
            EXPECT_TRUE(linha(t, cabecalhos)) << s.titulo.toStdString();
            for (const auto& l : s.linhas) {
                QStringList partes{l.legenda.section(u' ', 0, 0)};
                // A cell with a column must print its mark, one without a column is expected just
                // when it holds a dash, and other fixed cells are left out of the check. The order
                // of the parts is that of the cells, so two swapped columns would fail.
                for (const auto& c : l.celulas)
                    if (!c.coluna.isEmpty()) partes << QStringLiteral("v") + c.coluna;
                    else if (c.inicial == u"-") partes << c.inicial;
                EXPECT_TRUE(linha(t, partes)) << partes.join(u' ').toStdString() << "\n" << t.toStdString();
            }
        }
    // This is a substring search, so it covers the marks of any column whose name begins with 11.
    EXPECT_FALSE(t.contains(QStringLiteral("x11"))) << "nada do bimestre 201203";
    // A bimester whose sheet was never saved nor closed prints that it has none.
    EXPECT_TRUE(linha(imprime(QStringLiteral("Anexo 22A"), QStringLiteral("05/2012")),
                      {"O Anexo 22A deste bimestre não foi gravado nem fechado na janela."}));
}

TEST_F(RelatoriosResumo, Anexo22AImprimeAFormaExibidaDepoisDeGravarEANumericaDepoisDeFechar)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"), QStringLiteral("PREFEITURA MUNICIPAL DE SANTA LUZIA DO VALE"));
    executa("INSERT INTO tabReceitaMovimento VALUES ('201204', '1113.05.00', '100', ?, ?, ?, ?)",
            {reais("2000"), reais("2400"), reais("350"), reais("900")});
    executa("INSERT INTO tabAnexo03Movimento VALUES ('3', 'TOT04', ?)", {reais("12345,67")});
    // Held by pointer so that the window can be closed and destroyed in the middle of the test,
    // between the two printouts.
    auto j = std::make_unique<frmAnexo22a>();
    mostra(*j);
    digitaESai(j->txt1a4, QStringLiteral("987,6"), j->txt1b4);
    clica(j->cmdgravar);
    // This printout must come before the close, which rewrites the sheet in its numeric form:
    // 987,60 becomes 987,6 and 2.000,00 becomes 2000.
    const QString exibida = imprime(QStringLiteral("Anexo 22A"));
    EXPECT_TRUE(linha(exibida, {"Previsão", "-", "2.000,00"})) << exibida.toStdString();
    EXPECT_TRUE(linha(exibida, {"Saldo", "987,60", "0,00"})) << exibida.toStdString();
    EXPECT_TRUE(linha(exibida, {"Receita", "12.345,67"})) << exibida.toStdString();
    clica(j->cmdFechar);
    j.reset();
    const QString numerica = imprime(QStringLiteral("Anexo 22A"));
    EXPECT_TRUE(linha(numerica, {"Previsão", "-", "2000"})) << numerica.toStdString();
    EXPECT_TRUE(linha(numerica, {"Saldo", "987,6", "0"})) << numerica.toStdString();
    EXPECT_TRUE(linha(numerica, {"Receita", "12345,67"})) << numerica.toStdString();
    // The last printout is also drawn as an image of its first page; the check is that the image
    // file came into being.
    const QString png = PaginaPng(impressao.saidas.last().pdf, 1);
    EXPECT_TRUE(QFileInfo::exists(png));
}

TEST_F(RelatoriosResumo, Anexo22ImprimeAsTrezeLinhasGravadas)
{
    abre(QStringLiteral("P002"), QStringLiteral("201205"), QStringLiteral("PREFEITURA MUNICIPAL DE SANTA LUZIA DO VALE"));
    executa("INSERT INTO tabAnexo03Movimento VALUES ('3', 'TOT05', ?)", {reais("50000")});
    // 24.000 is 48% of the revenue of 50.000 stored above, the same 48 that stands under Campo 15.
    executa("INSERT INTO tabAnexo15Movimento (BimReferencia, Campo, Ult12Mes) VALUES ('201205', 12, ?), ('201205', 15, ?)",
            {reais("24000"), reais("48")});
    // Two rows of one bimester, to be added up in the last line of the report: 100 + 250 gives
    // 350,00 and 1000 + 2000 gives 3.000,00.
    executa("INSERT INTO tabAnexo20Movimento (ID, bimreferencia, Exercicio_Anterior_NP, disponibilidade) VALUES "
            "(1, '201205', ?, ?), (2, '201205', ?, ?)",
            {reais("100"), reais("1000"), reais("250"), reais("2000")});
    // A row of the bimester before, with an amount found nowhere else, so that its absence from
    // the printout can be checked.
    executa("INSERT INTO tabAnexo22bMovimento VALUES ('201204', 1, ?, ?)", {reais("777,77"), reais("1")});
    {
        frmAnexo22b j;
        mostra(j);
        // The typed 19,5 must come out as 19,50% in the line under the guarantees.
        digitaESai(j.txtb(8), QStringLiteral("19,5"), j.cmdFechar);
        clica(j.cmdGravar);
    }
    const QString t = imprime(QStringLiteral("Anexo 22"), QStringLiteral("05/2012"));
    EXPECT_TRUE(linha(t, {"PREFEITURA MUNICIPAL DE SANTA LUZIA DO VALE"})) << t.toStdString();
    EXPECT_TRUE(linha(t, {"Anexo 22B - Demonstrativo dos Limites"})) << t.toStdString();
    // Several rows begin with the same caption, so it is the percentage beside it that tells them
    // apart: 120,00% for the debt, 19,50% for the guarantees.
    const QStringList esperadas[] = {
        {"DESPESA COM PESSOAL"},
        {"RECEITA CORRENTE", "50.000,00", "100,00%"},
        {"Despesa Total", "24.000,00", "48,00%"},
        {"Limite Máximo", "0,00", "54,00%"},
        {"Limite Prudencial", "0,00", "51,30%"},
        {"DÍVIDA CONSOLIDADA LIQUIDA"},
        {"Limite Definido por", "0,00", "120,00%"},
        {"GARANTIAS DE VALORES"},
        {"Limite Definido por", "0,00", "19,50%"},
        {"OPERAÇÕES DE CRÉDITO"},
        {"Limite Definido pelo", "0,00", "7,00%"},
        {"RESTOS A PAGAR"},
        {"Valor Total", "350,00", "3.000,00"},
    };
    for (const QStringList& e : esperadas) EXPECT_TRUE(linha(t, e)) << e.join(u' ').toStdString() << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("777,77"))) << "nada do bimestre 201204";
}

TEST_F(RelatoriosResumo, Anexo24ImprimeORegistroGravado)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"), QStringLiteral("CÂMARA MUNICIPAL DE AURORA DO LESTE"));
    {
        frmAnexo24 j;
        mostra(j);
        // Brings the page of the box to the front before typing, since a box on a hidden page
        // cannot take the focus.
        const auto escreve = [&j](const char* caixa, const char* texto) {
            QLineEdit* c = j.caixa(QString::fromLatin1(caixa));
            for (int i = 0; i < j.Tab19->count(); ++i)
                if (j.Tab19->widget(i)->isAncestorOf(c)) j.Tab19->setCurrentIndex(i);
            digitaESai(c, QString::fromLatin1(texto), j.cmdFechar);
        };
        escreve("txtNumero_Habitantes", "750000");
        escreve("txtNumero_Vereadores", "13");
        escreve("txtReceitas_Efetivas", "3500000");
        escreve("txtDespesas_Legislativo", "70000");
        // Small amounts that bring out the decimals: 70% of 3 is 2,10, and 1 / 3 is 33,33%.
        escreve("txtReceita_Legislativo", "3");
        escreve("txtDespesas_Folha_Pagto", "1");
        clica(j.cmdGravar);
        // The report reads the stored row, so a refused save has to show here and not as missing
        // lines further down.
        EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Registro gravado com sucesso!"));
    }
    const QString t = imprime(QStringLiteral("Anexo 24"));
    EXPECT_TRUE(linha(t, {"CÂMARA MUNICIPAL DE AURORA DO LESTE"})) << t.toStdString();
    // The general limit is 5% of 3.500.000, or 175.000,00, and 70.000 of it makes 2,00%. Nothing
    // was typed for the total personnel expenditure, so its limit and share print as zero beside
    // the 6,00% that the law sets. Percentages shown as "5%" in the window carry two decimals on
    // paper.
    const QStringList esperadas[] = {
        {"Nº de Habitantes do Município", "750.000"},
        {"Nº de Vereadores", "13"},
        {"Ato Normativo: Não Informado"},
        {"2 - Despesas Gerais/Poder Legislativo"},
        {"Receitas Efetivas", "3.500.000,00"},
        {"Limite Legal", "175.000,00", "5,00%"},
        {"Limite Atingido", "2,00%"},
        {"3 - Despesas de Pessoal"},
        {"Limite Legal", "2,10", "70,00%"},
        {"Limite Atingido", "33,33%"},
        {"5 - Despesas Total com Pessoal"},
        {"Limite Legal", "0,00", "6,00%"},
        {"Limite Atingido", "0,00%"},
    };
    for (const QStringList& e : esperadas) EXPECT_TRUE(linha(t, e)) << e.join(u' ').toStdString() << "\n" << t.toStdString();
}

}  // namespace
