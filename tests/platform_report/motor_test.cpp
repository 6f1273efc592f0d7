// The engine: a definition and the body database of its folder become pages; the job is
// consumed by every run.
#include "RelatorioDeTeste.h"
#include "platform/db/ErroBanco.h"
#include "platform/report/DefinicaoRelatorio.h"
#include "platform/report/LinhasDeDemonstrativo.h"

#include <QRegularExpression>

using namespace plataforma::relatorio;

namespace {

// True when one line of the text holds the parts in this order, blanks between them.
bool temLinha(const QString& texto, const QStringList& partes)
{
    // Each part is escaped, so dots and parentheses in amounts and captions match literally. The
    // closing group demands a blank or a line end after the last part, so "0,50" is not found
    // inside "0,505". Nothing anchors the first part, which may start in the middle of a line.
    QStringList escapadas;
    for (const QString& p : partes) escapadas << QRegularExpression::escape(p);
    return QRegularExpression(escapadas.join(QStringLiteral("\\s+")) + QStringLiteral("(\\s|$)"),
                              QRegularExpression::MultilineOption)
        .match(texto)
        .hasMatch();
}

// The empty subclass only gives these tests their own suite name over the shared fixture.
// GoogleTest builds a new fixture object for each test, and the tests count on separate data: one
// fills month 201206 with groups while another expects that same month to have no rows.
class Motor : public RelatorioDeTeste {};

// The totals follow from the rows. Area 01 has 2 + 3 = 5 and 1.234,56 + 100,00 = 1.334,56. Adding
// the single row of area 02 gives 5 + 1 = 6 and 1.334,56 + 0,50 = 1.335,06. A change to the
// fixture's rows for 201204 must be carried through all of these.
TEST_F(Motor, GruposSomasFilhosELinhasFinaisSaemNaOrdemEComValoresEmReais)
{
    const auto doc = MotorRelatorio::gera(trabalho(definicaoCompleta(), QStringLiteral("{tabMov.BimReferencia} = '201204'")));
    ASSERT_EQ(doc->numeroPaginas(), 1);
    EXPECT_EQ(doc->titulo(), QStringLiteral("Relatório de Teste"));
    const QString t = texto(*doc);
    // Each inner list is a run of cells that must stand next to each other, separated only by
    // blanks. The amount beside "Conferência" is not a sum of the rows above it, so it shows that
    // a final line can print a value of its own.
    const QList<QStringList> linhas{
        {"CÂMARA D'OESTE"},
        {"Relatório de Teste - Período 04/2012 - 201204"},
        {"Item", "Qtde", "Valor"},
        {"Área 01 - Educação"},
        {"A1", "2", "1.234,56"},
        {"Fornecedores do item A1"},
        {"Fornecedor", "Valor"},
        {"Fornecedor Dois", "20,00"},
        {"Fornecedor Um", "10,00"},
        {"A2", "3", "100,00"},
        {"Total da área Educação", "5", "1.334,56"},
        {"Área 02 - Saúde"},
        {"B1", "1", "0,50"},
        {"Total da área Saúde", "1", "0,50"},
        {"TOTAL GERAL", "6", "1.335,06"},
        {"Conferência", "9.999,99"},
        {"Emitido em 15/06/2012 09:30 - folha 1/1", "Página 1 de 1"},
    };
    for (const QStringList& l : linhas)
        EXPECT_TRUE(temLinha(t, l)) << l.join(u' ').toStdString() << "\n" << t.toStdString();
    // Starting at -1 lets the first marker sit at position 0. It also makes a missing marker fail,
    // because indexOf then returns -1, which is never greater than the last position.
    qsizetype ultima = -1;
    for (const char* marco : {"Área 01 - Educação", "A1", "Fornecedores do item A1", "Fornecedor Dois", "Fornecedor Um",
                              "A2", "Total da área Educação", "Área 02 - Saúde", "B1", "Total da área Saúde",
                              "TOTAL GERAL", "Conferência", "Página 1 de 1"}) {
        // Only the first occurrence counts. "A1" also appears inside "Fornecedores do item A1", so
        // its own row has to come earlier for the sequence to hold.
        const qsizetype aqui = t.indexOf(QString::fromUtf8(marco));
        EXPECT_GT(aqui, ultima) << "fora de ordem: " << marco;
        // Keeping the furthest position reached means that one misplaced marker is reported
        // without lowering the bar for those that follow.
        ultima = std::max(ultima, aqui);
    }
    EXPECT_FALSE(t.contains(u"ZZ")) << "linha de outro bimestre";
    EXPECT_FALSE(t.contains(u"Fornecedores do item A2")) << "item sem filhos não ganha título";
}

TEST_F(Motor, AsFormasDaSelecaoFiltramALigacaoDeDuasTabelas)
{
    const QString arquivo = definicaoCompleta();
    // Each formula is paired with the item codes expected on the page, in print order. The 'saúde'
    // case finds B1 although the page prints "Saúde", so text compares without regard to letter
    // case, and the TABMOV case shows the same for table and field names. The last formula matches
    // no row and must yield an empty list, not an error.
    const QList<std::pair<const char*, QStringList>> casos{
        {"{tabMov.BimReferencia} = '201204'", {"A1", "A2", "B1"}},
        {"{tabMov.BimReferencia}='201203'", {"ZZ"}},
        {"{tabMov.BimReferencia} = '201204' and {tabCad.Situacao}=2", {"B1"}},
        {"{tabMov.BimReferencia} = '201204' and {tabMov.Item}='A2' or {tabCad.Descricao} = 'saúde'", {"A2", "B1"}},
        {"{TABMOV.bimreferencia} = '201203' OR {tabMov.Qtde} = 1", {"ZZ", "B1"}},
        {"{tabMov.BimReferencia} = '201299'", {}},
    };
    for (const auto& [formula, itens] : casos) {
        const auto doc = MotorRelatorio::gera(trabalho(arquivo, QString::fromUtf8(formula)));
        QStringList vistos;
        // Only operations whose whole text is a capital letter followed by a digit or a Z are
        // collected, which picks A1, A2, B1 and ZZ and leaves out headings, amounts and supplier
        // names. A new fixture item with a longer code would go unseen here.
        for (const auto& o : doc->operacoes(0))
            if (QRegularExpression(QStringLiteral("^[A-Z][0-9Z]$")).match(o.texto).hasMatch()) vistos << o.texto;
        // The lists are compared with their order and repeats, so a join that doubled a row would
        // fail as surely as a filter that let a wrong one through.
        EXPECT_EQ(vistos, itens) << formula;
    }
}

TEST_F(Motor, LinhaEmNegritoERecuadaPeloCampoDaDefinicao)
{
    const auto doc = MotorRelatorio::gera(trabalho(definicaoCompleta(), QStringLiteral("{tabMov.BimReferencia} = '201204'")));
    const DocumentoRelatorio::Operacao* a1 = nullptr;
    const DocumentoRelatorio::Operacao* a2 = nullptr;
    // The pointers are used after the loop ends, so they rely on operacoes giving a list that the
    // document itself keeps. No other page is read before their last use.
    for (const auto& o : doc->operacoes(0)) {
        if (o.texto == u"A1") a1 = &o;
        if (o.texto == u"A2") a2 = &o;
    }
    // The ASSERT form leaves the test here if either item was not drawn. An EXPECT would go on and
    // dereference a null pointer.
    ASSERT_TRUE(a1 && a2);
    EXPECT_FALSE(doc->fonteNumero(a1->fonte).bold());
    EXPECT_TRUE(doc->fonteNumero(a2->fonte).bold());
    // Two indent steps of 3 mm put A2 6 mm to the right of A1. The comparison is between the two
    // rows, so it does not depend on the page margin, and the tolerance absorbs floating-point
    // rounding.
    EXPECT_NEAR(a2->area.left() - a1->area.left(), 2 * 3 * Milimetro, 0.01);
}

// The query returns only item, linha and valor. The fields linha_negrito, linha_recuo, linha_secao
// and linha_secao_titulo are added by the engine, which looks up the style for the number in
// "linha" and names the new fields after it. The definition can then use them for bold, indent and
// grouping like any column of the query.
TEST_F(Motor, LinhasTomamRecuoNegritoESecaoDoLeiauteDoDemonstrativo)
{
    // Qtde stands for the line number: B1 is line 1, A1 line 2, A2 line 3.
    const QString arquivo = definicao(QStringLiteral("linhas.rpt"), R"({
  "versao": 1, "titulo": "Linhas",
  "tabelas": {"tabMov": "m"},
  "consulta": "SELECT m.Item AS item, m.Qtde AS linha, m.Valor AS valor FROM tabMov m WHERE {selecao} ORDER BY m.Qtde",
  "linhasDe": {"leiaute": "exemplo", "variante": "semestral", "campo": "linha"},
  "negrito": "linha_negrito", "recuo": "linha_recuo",
  "colunas": [{"campo": "item", "titulo": "Item"}, {"campo": "valor", "titulo": "Valor", "formato": "moeda"}],
  "grupos": [{"campo": "linha_secao", "cabecalho": "Seção {linha_secao}: {linha_secao_titulo}"}]
})");
    const auto selecao = QStringLiteral("{tabMov.BimReferencia} = '201204'");
    {
        // The reader of layouts is shared state outside the engine, and installing one returns the
        // one it replaces. An empty reader must make a definition with "linhasDe" fail instead of
        // printing unstyled lines. The earlier reader goes back at the end of the block, whose
        // scope also frees the name for reuse below.
        const auto anterior = InstalaFonteLinhas({});
        EXPECT_THROW(MotorRelatorio::gera(trabalho(arquivo, selecao)), ErroRelatorio) << "sem leitor de leiautes";
        InstalaFonteLinhas(anterior);
    }
    QStringList pedidos;
    const auto anterior = InstalaFonteLinhas([&](const QString& leiaute, const QString& variante) {
        pedidos << leiaute + u'/' + variante;
        return QHash<qint64, EstiloLinha>{{1, {0, false, 1, QStringLiteral("DESPESAS")}},
                                          {2, {1, false, 2, QStringLiteral("RECEITAS")}},
                                          {3, {0, true, 2, QStringLiteral("RECEITAS")}}};
    });
    const auto doc = MotorRelatorio::gera(trabalho(arquivo, selecao));
    // The reader holds a reference to the local pedidos, so it must be taken out before this test
    // returns. Doing it ahead of the ASSERT further down matters, since a failed ASSERT returns at
    // once and would leave a dangling reference installed for later tests.
    InstalaFonteLinhas(anterior);
    // Three lines are styled but the layout is asked for once, with the names given in the
    // definition. The reader returns the whole table of styles in that single call.
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("exemplo/semestral")});
    const QString t = texto(*doc);
    EXPECT_TRUE(temLinha(t, {"Seção 1: DESPESAS"})) << t.toStdString();
    EXPECT_TRUE(temLinha(t, {"Seção 2: RECEITAS"})) << t.toStdString();
    // A section's title has to be printed above its first row, so the position of each title is
    // compared with that of an item in its section.
    EXPECT_LT(t.indexOf(u"DESPESAS"), t.indexOf(u"B1"));
    EXPECT_LT(t.indexOf(u"RECEITAS"), t.indexOf(u"A1"));
    const DocumentoRelatorio::Operacao *a1 = nullptr, *a2 = nullptr, *b1 = nullptr;
    for (const auto& o : doc->operacoes(0)) {
        if (o.texto == u"A1") a1 = &o;
        if (o.texto == u"A2") a2 = &o;
        if (o.texto == u"B1") b1 = &o;
    }
    ASSERT_TRUE(a1 && a2 && b1);
    EXPECT_TRUE(doc->fonteNumero(a2->fonte).bold());
    EXPECT_FALSE(doc->fonteNumero(a1->fonte).bold());
    // A1 has indent level 1 and B1 level 0, hence exactly one step of 3 mm between them.
    EXPECT_NEAR(a1->area.left() - b1->area.left(), 3 * Milimetro, 0.01);
}

// The layout captions the lines; a line whose caption a rule of its window sets takes the
// query's own text in its place, and a query without the field named fails the run.
TEST_F(Motor, LegendaDoLeiauteOuDaPropriaConsulta)
{
    // The query is pasted into a JSON string without escaping, so it must hold no double quote or
    // backslash. Every call writes to the same name, legendas.rpt, so each definition has to be
    // run before the next one is made.
    const auto definicaoCom = [&](const char* consulta) {
        return definicao(QStringLiteral("legendas.rpt"), QStringLiteral(R"({
  "versao": 1, "titulo": "Legendas",
  "tabelas": {"tabMov": "m"},
  "consulta": "%1",
  "linhasDe": {"leiaute": "exemplo", "campo": "linha", "legenda": "propria"},
  "colunas": [{"campo": "linha_legenda", "titulo": "Linha"}, {"campo": "valor", "titulo": "Valor", "formato": "moeda"}]
})").arg(QLatin1String(consulta)).toUtf8());
    };
    // The fifth value of the style is the caption, which reaches the page through the field
    // linha_legenda. Indent, bold and section stay neutral so that the caption alone is under
    // test.
    const auto anterior = InstalaFonteLinhas([](const QString&, const QString&) {
        QHash<qint64, EstiloLinha> r;
        for (qint64 n : {1, 2, 3}) r.insert(n, {0, false, 0, QString(), QStringLiteral("Linha %1 do leiaute").arg(n)});
        return r;
    });
    const auto selecao = QStringLiteral("{tabMov.BimReferencia} = '201204'");
    const QString t = texto(*MotorRelatorio::gera(trabalho(
        definicaoCom("SELECT m.Qtde AS linha, CASE m.Qtde WHEN 3 THEN 'Limite de ' || m.Item WHEN 2 THEN '' END AS propria, "
                     "m.Valor AS valor FROM tabMov m WHERE {selecao} ORDER BY m.Qtde"),
        selecao)));
    EXPECT_TRUE(temLinha(t, {"Linha 1 do leiaute", "0,50"})) << t.toStdString();
    EXPECT_TRUE(temLinha(t, {"Linha 2 do leiaute", "1.234,56"})) << "um texto vazio deixa a do leiaute";
    EXPECT_TRUE(temLinha(t, {"Limite de A2", "100,00"}));
    // The query's own text replaces the caption; it is not printed next to it.
    EXPECT_FALSE(t.contains(u"Linha 3 do leiaute"));
    // This query leaves out the field "propria" that "legenda" names. A missing field is an error
    // in the definition, unlike a field that is present but NULL, which falls back quietly.
    EXPECT_THROW(MotorRelatorio::gera(trabalho(
                     definicaoCom("SELECT m.Qtde AS linha, m.Valor AS valor FROM tabMov m WHERE {selecao} ORDER BY m.Qtde"), selecao)),
                 ErroRelatorio);
    InstalaFonteLinhas(anterior);
}

TEST_F(Motor, CadaPaginaRepeteCabecalhoETitulosEDizPaginaNDeN)
{
    // The number is padded to three digits, L000 to L399, because the count further down looks for
    // an L with exactly three digits as a whole word.
    for (int i = 0; i < 400; ++i) mov("201205", "01", QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0')), "1,01", 1);
    const auto doc = MotorRelatorio::gera(trabalho(definicaoCompleta(), QStringLiteral("{tabMov.BimReferencia} = '201205'")));
    const int n = doc->numeroPaginas();
    ASSERT_GT(n, 3);
    // A form feed separates the pages in the extracted text. One after the last page would leave a
    // blank piece at the end, which is dropped so that the number of pieces can be compared with
    // the page count.
    QStringList paginas = texto(*doc).split(u'\f');
    if (paginas.last().trimmed().isEmpty()) paginas.removeLast();
    ASSERT_EQ(paginas.size(), n);
    for (int p = 0; p < n; ++p) {
        const QString& pg = paginas.at(p);
        EXPECT_TRUE(pg.contains(u"CÂMARA D'OESTE")) << p;
        EXPECT_TRUE(temLinha(pg, {"Item", "Qtde", "Valor"})) << p;
        EXPECT_TRUE(pg.contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(n))) << p;
        EXPECT_TRUE(pg.contains(QStringLiteral("folha %1/%2").arg(p + 1).arg(n))) << p;
    }
    // Every row once, the total on the last page.
    EXPECT_EQ(texto(*doc).count(QRegularExpression(QStringLiteral("\\bL\\d{3}\\b"))), 400);
    // 400 rows of quantity 1 and value 1,01 add up to 400 and 404,00. The odd cent in each value
    // makes a lost or doubled row change the total.
    EXPECT_TRUE(temLinha(paginas.last(), {"TOTAL GERAL", "400", "404,00"}));
}

// A group's heading goes to the next page when its first line does not fit under it, also when
// that line wraps to several lines: a heading never ends a page with its lines on the next one.
TEST_F(Motor, CabecalhoDeGrupoNaoFicaSozinhoNoPeDaPagina)
{
    const QString def = definicao(QStringLiteral("grupos.rpt"), R"({
  "versao": 1,
  "titulo": "Grupos",
  "cabecalho": ["{titulo}"],
  "tabelas": {"tabMov": "m"},
  "consulta": "SELECT m.Codigo AS codigo, m.Item AS item, m.Valor AS valor FROM tabMov m WHERE {selecao} ORDER BY m.Codigo, m.Qtde",
  "colunas": [{"campo": "item", "titulo": "Item", "largura": 1}, {"campo": "valor", "titulo": "Valor", "largura": 5, "formato": "moeda"}],
  "grupos": [{"campo": "codigo", "cabecalho": "Grupo {codigo}"}]
})");
    // Groups of a tall first line (its text wraps in the narrow column) and a few short ones,
    // so that headings fall at every height of a page.
    const int grupos = 60;
    // The number of short rows cycles through 0, 1, 2 and 3, since it is g % 4. The 60 groups thus
    // hold 60 tall rows and 15 × (0 + 1 + 2 + 3) = 90 short ones. The uneven group heights are
    // what move the headings to different places on the page.
    for (int g = 0; g < grupos; ++g) {
        const QString codigo = QStringLiteral("G%1").arg(g, 2, 10, QLatin1Char('0'));
        // Quantity 0 puts the tall row first in its group, because the query orders by code and
        // then by quantity and the short rows start at 1.
        mov("201206", codigo, codigo + QStringLiteral("-inicio com um texto comprido que se quebra em várias linhas"), "1", 0);
        for (int i = 1; i <= g % 4; ++i) mov("201206", codigo, QStringLiteral("x%1").arg(i), "2", i);
    }
    const auto doc = MotorRelatorio::gera(trabalho(def, QStringLiteral("{tabMov.BimReferencia} = '201206'")));
    ASSERT_GT(doc->numeroPaginas(), 2);
    const QStringList paginas = texto(*doc).split(u'\f');
    int cabecalhos = 0;
    for (int p = 0; p < paginas.size(); ++p) {
        // The pattern must fill the whole line, so a row such as "G05-inicio" is not taken for a
        // heading. The captured code tells which first row to look for on the same page.
        const QRegularExpression cabecalho(QStringLiteral("^\\s*Grupo (G\\d\\d)\\s*$"), QRegularExpression::MultilineOption);
        for (auto m = cabecalho.globalMatch(paginas.at(p)); m.hasNext();) {
            const QString codigo = m.next().captured(1);
            ++cabecalhos;
            EXPECT_TRUE(paginas.at(p).contains(codigo + QStringLiteral("-inicio")))
                << "página " << p + 1 << ": o cabeçalho do grupo " << qPrintable(codigo) << " sem a sua primeira linha";
        }
    }
    // Each group must have its heading exactly once. The count also guards the loop above, which
    // would pass without checking anything if no heading matched.
    EXPECT_EQ(cabecalhos, grupos);
}

TEST_F(Motor, SemLinhasDizQueNaoHaInformacaoETotalizaZero)
{
    // The fixture has no rows for 201206. The notice takes the place of the rows, no group is
    // opened, and the general total is still printed, with the integer column as 0 and the money
    // column as 0,00.
    const auto doc = MotorRelatorio::gera(trabalho(definicaoCompleta(), QStringLiteral("{tabMov.BimReferencia} = '201206'")));
    const QString t = texto(*doc);
    EXPECT_TRUE(t.contains(u"Nenhuma informação encontrada para o período.")) << t.toStdString();
    EXPECT_TRUE(temLinha(t, {"TOTAL GERAL", "0", "0,00"}));
    EXPECT_FALSE(t.contains(u"Área"));
}

TEST_F(Motor, FalhasDoRelatorioDizemOMotivo)
{
    const QString completa = definicaoCompleta();
    // Every call overwrites the same simples.rpt. The extra text is placed raw after the columns
    // array, so it has to bring its own leading comma.
    const auto simples = [this](const char* consulta, const char* extra = "") {
        return definicao(QStringLiteral("simples.rpt"),
                         QStringLiteral(R"({"versao": 1, "titulo": "T", "tabelas": {"tabMov": "m"}, "consulta": "%1",
                                         "colunas": [{"campo": "item"}] %2})")
                             .arg(QString::fromUtf8(consulta), QString::fromUtf8(extra))
                             .toUtf8());
    };
    // A case holds a function and not a finished job because several cases share simples.rpt.
    // Called just before its run, each function writes the file that run reads. Jobs built in
    // advance would all point to whatever the last case wrote.
    struct Caso {
        std::function<TrabalhoRelatorio()> trabalho;
        QString motivo;
    };
    const QString ausente = pasta.filePath(QStringLiteral("Anexo99.rpt"));
    const QList<Caso> casos{
        {[&] { return trabalho(ausente); }, QStringLiteral("Arquivo de relatório não encontrado: ") + ausente},
        {[&] { return trabalho({}); }, QStringLiteral("Nenhum arquivo de relatório foi informado.")},
        {[&] {
             // The helper's job normally carries the parameter pBim, which the complete definition
             // needs, so clearing the list is enough to provoke the message.
             auto t = trabalho(completa);
             t.parametros.clear();
             return t;
         },
         QStringLiteral("Parâmetro não informado: pBim.")},
        {[&] { return trabalho(simples("SELECT Item AS item FROM tabMov m WHERE {selecao}", R"(, "rodape": "{for_x}")")); },
         QStringLiteral("Marcador desconhecido {for_x} no relatório.")},
        {[&] { return trabalho(simples("SELECT Codigo FROM tabMov m WHERE {selecao}")); },
         QStringLiteral("A consulta do relatório não tem o campo item.")},
        {[&] { return trabalho(simples("SELECT Item AS item FROM tabMov"), QStringLiteral("{tabMov.Item} = 'A1'")); },
         QStringLiteral("O relatório não aceita fórmula de seleção (a consulta não tem {selecao}).")},
        {[&] { return trabalho(simples("SELECT Item AS item FROM tabMov m WHERE Codigo = :codigo")); },
         QStringLiteral("Valor não informado para :codigo na consulta do relatório.")},
        {[&] { return trabalho(completa, QStringLiteral("{tabFilho.Item} = 'A1'")); },
         QStringLiteral("Fórmula de seleção inválida (a tabela tabFilho não faz parte do relatório): {tabFilho.Item} = 'A1'")},
    };
    // The full message is compared, not just the exception type, since it is what tells the user
    // the reason. An exception of another type is not caught here and fails the test through
    // GoogleTest.
    for (const auto& c : casos) {
        try {
            MotorRelatorio::gera(c.trabalho());
            ADD_FAILURE() << "gerou: " << c.motivo.toStdString();
        } catch (const ErroRelatorio& e) {
            EXPECT_EQ(e.descricao(), c.motivo);
        }
    }
    // A column the selection names that the tables lack, and a folder without the body
    // database, are the database's own failures.
    EXPECT_THROW(MotorRelatorio::gera(trabalho(completa, QStringLiteral("{tabMov.Inexistente} = '1'"))),
                 plataforma::db::ErroBanco);
    // The definition is copied alone into a new folder. The run fails there although the
    // definition is valid, which shows that the database is looked for beside the definition file.
    QTemporaryDir outra;
    QFile::copy(completa, outra.filePath(QStringLiteral("teste.rpt")));
    EXPECT_THROW(MotorRelatorio::gera(trabalho(outra.filePath(QStringLiteral("teste.rpt")))), plataforma::db::ErroBanco);
}

TEST(DefinicaoRelatorio, DefinicaoMalFormadaEhRecusadaComOLugarDoErro)
{
    // The outer braces are left out so that a case can append one faulty key to an otherwise valid
    // definition before closing it.
    const QByteArray base = R"("versao": 1, "titulo": "T", "consulta": "SELECT 1 AS a", "colunas": [{"campo": "a"}])";
    // The name passed to deJson is only the start of the reported place; no file is read. Nested
    // parts are added to it with indexes from zero, so the first child column is
    // x.rpt.filhos.colunas[0]. A misspelt key such as "colunsa" is refused rather than ignored,
    // since ignoring it would hide the mistake.
    const QList<std::pair<QByteArray, QString>> casos{
        {"{", QStringLiteral("x.rpt: JSON inválido na posição 1: unterminated object")},
        {"[]", QStringLiteral("x.rpt: a definição deve ser um objeto JSON")},
        {"{" + base + R"(, "colunsa": []})", QStringLiteral("x.rpt: chave desconhecida \"colunsa\"")},
        {R"({"titulo": "T", "consulta": "SELECT 1 AS a", "colunas": [{"campo": "a"}]})",
         QStringLiteral("x.rpt: \"versao\" deve ser um número inteiro a partir de 1")},
        {R"({"versao": 1, "titulo": "T", "colunas": [{"campo": "a"}]})", QStringLiteral("x.rpt: falta \"consulta\"")},
        {R"({"versao": 1, "titulo": "T", "consulta": "SELECT 1", "colunas": []})",
         QStringLiteral("x.rpt: \"colunas\" está vazia")},
        {R"({"versao": 1, "titulo": "T", "consulta": "SELECT 1", "colunas": [{"campo": "a", "formato": "real"}]})",
         QStringLiteral("x.rpt.colunas[0]: formato \"real\" desconhecido (texto, inteiro, moeda, data, percentual)")},
        {R"({"versao": 1, "titulo": "T", "consulta": "SELECT 1", "colunas": [{"campo": "a", "soma": true}]})",
         QStringLiteral("x.rpt.colunas[0]: só colunas de moeda ou inteiro somam")},
        {R"({"versao": 1, "titulo": "T", "pagina": "A3", "consulta": "SELECT 1", "colunas": [{"campo": "a"}]})",
         QStringLiteral("x.rpt: \"pagina\" deve ser \"retrato\" ou \"paisagem\"")},
        {"{" + base + R"(, "linhasFinais": [{"texto": "S", "valores": {"b": "1"}}]})",
         QStringLiteral("x.rpt.linhasFinais[0]: \"b\" não é campo de uma coluna")},
        {"{" + base + R"(, "filhos": {"consulta": "SELECT 1", "colunas": [{"campo": "a", "largura": 0}]}})",
         QStringLiteral("x.rpt.filhos.colunas[0]: \"largura\" deve ser um número a partir de 0.01")},
        {"{" + base + R"(, "grupos": [{"cabecalho": "x"}]})", QStringLiteral("x.rpt.grupos[0]: falta \"campo\"")},
    };
    for (const auto& [json, motivo] : casos) {
        try {
            DefinicaoRelatorio::deJson(json, QStringLiteral("x.rpt"));
            ADD_FAILURE() << "aceita: " << json.toStdString();
        } catch (const ErroRelatorio& e) {
            EXPECT_EQ(e.descricao(), motivo) << json.toStdString();
        }
    }
}

TEST_F(Motor, CadaExecucaoConsomeOTrabalhoMesmoQuandoFalha)
{
    // One engine serves every run in this test, so any setting that survived a run would show up
    // in the next one.
    MotorRelatorio m;
    m.arquivoRelatorio(definicaoCompleta());
    m.formulaSelecao(QStringLiteral("{tabMov.BimReferencia} = '201204'"));
    m.campoParametro(0, QStringLiteral("pBim;201204;True"));
    m.destino(1);
    m.copias(2);
    m.executa(1);
    ASSERT_EQ(impressao.saidas.size(), 1);
    EXPECT_EQ(impressao.saidas[0].destino, 1);
    EXPECT_EQ(impressao.saidas[0].copias, 2);
    EXPECT_EQ(impressao.saidas[0].paginas, 1);
    // After the run the job is back to its defaults: destination 0, one copy and no file.
    EXPECT_EQ(m.trabalho().destino, 0);
    EXPECT_EQ(m.trabalho().copias, 1);
    EXPECT_TRUE(m.trabalho().arquivo.isEmpty());

    // The next job goes to the screen though nothing said so; window setting 2 maximizes.
    m.arquivoRelatorio(definicaoCompleta());
    m.campoParametro(0, QStringLiteral("pBim;201204;True"));
    m.estadoJanela(2);
    m.executa(1);
    ASSERT_EQ(impressao.saidas.size(), 2);
    EXPECT_EQ(impressao.saidas[1].destino, 0);
    EXPECT_TRUE(impressao.saidas[1].maximizada);
    // ZZ belongs to another month and appears although pBim still says 201204. The parameter does
    // not filter rows, and the selection formula of the first run has not carried over.
    EXPECT_TRUE(impressao.texto().contains(u"ZZ")) << "sem seleção, todas as linhas";

    // A failing run (no definition) also drops the printer and the copies it was given.
    m.arquivoRelatorio(pasta.filePath(QStringLiteral("nada.rpt")));
    m.destino(1);
    m.copias(3);
    EXPECT_THROW(m.executa(1), ErroRelatorio);
    EXPECT_EQ(m.trabalho().destino, 0);
    EXPECT_EQ(m.trabalho().copias, 1);
    EXPECT_TRUE(m.trabalho().arquivo.isEmpty());

    // No copies is not a print that succeeded; the printer's own failure reaches the caller.
    for (int copias : {0, -2}) {
        // All settings are given again on each pass because the failed run before it has already
        // cleared them.
        m.arquivoRelatorio(definicaoCompleta());
        m.campoParametro(0, QStringLiteral("pBim;201204;True"));
        m.destino(1);
        m.copias(copias);
        try {
            m.executa(1);
            ADD_FAILURE() << copias;
        } catch (const ErroRelatorio& e) {
            EXPECT_EQ(e.descricao(), QStringLiteral("Número de cópias inválido: %1.").arg(copias));
        }
    }
    impressao.falhaImpressora = QStringLiteral("Nenhuma impressora padrão está configurada neste computador.");
    m.arquivoRelatorio(definicaoCompleta());
    m.campoParametro(0, QStringLiteral("pBim;201204;True"));
    m.destino(1);
    EXPECT_THROW(m.executa(1), std::runtime_error);
    // The count is still the 2 of the successful runs, so neither the missing definition, the
    // invalid copies nor the printer failure recorded an output.
    EXPECT_EQ(impressao.saidas.size(), 2);
}

}  // namespace
