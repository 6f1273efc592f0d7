/*
 * Base fixture for tests that run the report engine on real data. SetUp builds a new database in a
 * temporary folder; a test may add rows with mov(), writes a definition with definicao() or
 * definicaoCompleta(), and turns its path into a job with trabalho(). A laid-out document can then
 * go through texto(), which saves it as PDF and reads the words back. The database, the
 * definitions and the PDFs share the one folder, and a derived fixture must run this SetUp before
 * it uses mov().
 */
#pragma once
// A folder with a small body database (two joined tables and a child table) and report
// definitions written by the test, for the engine's tests.
#include "platform/base/Moeda.h"
#include "platform/db/Banco.h"
#include "platform/report/MotorRelatorio.h"
#include "platform/report/SaidaRelatorio.h"
#include "support/TesteComServicos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class RelatorioDeTeste : public TesteComServicos {
protected:
    // Declared before banco so that it is destroyed after it: the folder is removed only once the
    // database object is gone.
    QTemporaryDir pasta;
    plataforma::db::Banco banco;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        banco = plataforma::db::Banco::cria(pasta.filePath(QStringLiteral("Tuvo.mdb")));
        banco.executa("CREATE TABLE tabMov (BimReferencia TEXT COLLATE NOCASE, Codigo TEXT COLLATE NOCASE, "
                      "Item TEXT COLLATE NOCASE, Valor CURRENCY, Qtde INTEGER)");
        banco.executa("CREATE TABLE tabCad (Codigo TEXT COLLATE NOCASE, Descricao TEXT COLLATE NOCASE, Situacao INTEGER)");
        banco.executa("CREATE TABLE tabFilho (Item TEXT COLLATE NOCASE, Nome TEXT COLLATE NOCASE, Valor CURRENCY)");
        banco.executa("INSERT INTO tabCad VALUES ('01', 'Educação', 1), ('02', 'Saúde', 2)");
        // Three rows belong to 201204 and one to 201203, so a selection that fails to filter shows
        // in the sums. For 201204, area 01 adds up to 1334,56 with quantity 5 and the grand total
        // is 1335,06 with 6; the row of 201203 would make it 2335,05 with 15.
        mov("201204", "01", "A1", "1234,56", 2);
        mov("201204", "01", "A2", "100", 3);
        mov("201204", "02", "B1", "0,5", 1);
        mov("201203", "01", "ZZ", "999,99", 9);
        // Only A1 has children, so the other items exercise an empty child list.
        banco.executa("INSERT INTO tabFilho VALUES ('A1', 'Fornecedor Um', ?), ('A1', 'Fornecedor Dois', ?)",
                      {*Moeda::deTexto(u"10"), *Moeda::deTexto(u"20")});
    }

    void mov(const QString& bim, const QString& codigo, const QString& item, const QString& valor, int qtde)
    {
        // valor must be a valid pt-BR number, as the result of deTexto is dereferenced without a
        // check.
        banco.executa("INSERT INTO tabMov VALUES (?, ?, ?, ?, ?)", {bim, codigo, item, *Moeda::deTexto(valor), qtde});
    }

    // Writes a definition into the folder and gives its path.
    QString definicao(const QString& nome, const QByteArray& json)
    {
        // A name used again replaces the earlier definition. The file is closed when f goes out of
        // scope, so the content is complete by the time the caller has the path.
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
        return caminho;
    }

    // The definition the engine tests share: groups with sums, a child list, bold and indented
    // rows, a fixed final line, header texts from formulas and a parameter.
    QString definicaoCompleta()
    {
        // The CASE columns make A2 the only row that is bold and indented, at level 2. The child
        // query takes :item from the current row. for_nunca is declared here but trabalho() gives
        // it no value, which covers a formula that is never set.
        return definicao(QStringLiteral("teste.rpt"), R"({
  "versao": 1,
  "titulo": "Relatório de Teste",
  "cabecalho": [{"texto": "{for_orgao}", "negrito": true}, "{titulo} - Período {for_periodo} - {pBim}"],
  "formulas": ["for_orgao", "for_periodo", "for_conf", "for_nunca"],
  "parametros": ["pBim"],
  "tabelas": {"tabMov": "m", "tabCad": "c"},
  "consulta": "SELECT m.Codigo AS codigo, c.Descricao AS area, m.Item AS item, m.Valor AS valor, m.Qtde AS qtde, CASE WHEN m.Item = 'A2' THEN 1 ELSE 0 END AS destaque, CASE WHEN m.Item = 'A2' THEN 2 ELSE 0 END AS nivel FROM tabMov m JOIN tabCad c ON c.Codigo = m.Codigo WHERE {selecao} ORDER BY m.Codigo, m.Item",
  "negrito": "destaque",
  "recuo": "nivel",
  "colunas": [
    {"campo": "item", "titulo": "Item", "largura": 3},
    {"campo": "qtde", "titulo": "Qtde", "largura": 1, "formato": "inteiro", "soma": true},
    {"campo": "valor", "titulo": "Valor", "largura": 2, "formato": "moeda", "soma": true}
  ],
  "filhos": {
    "titulo": "Fornecedores do item {item}",
    "consulta": "SELECT Nome AS nome, Valor AS valor FROM tabFilho WHERE Item = :item ORDER BY Nome",
    "colunas": [{"campo": "nome", "titulo": "Fornecedor", "largura": 3}, {"campo": "valor", "titulo": "Valor", "largura": 1, "formato": "moeda"}]
  },
  "grupos": [{"campo": "codigo", "cabecalho": "Área {codigo} - {area}", "rodape": "Total da área {area}"}],
  "total": "TOTAL GERAL",
  "linhasFinais": [{"texto": "Conferência", "valores": {"valor": "{for_conf}"}}],
  "rodape": "Emitido em {data_impressao} - folha {pagina}/{paginas}"
})");
    }

    plataforma::relatorio::TrabalhoRelatorio trabalho(const QString& arquivo, const QString& selecao = {})
    {
        plataforma::relatorio::TrabalhoRelatorio t;
        t.arquivo = arquivo;
        t.selecao = selecao;
        // The value of for_orgao has an undoubled apostrophe inside its quotes, so it cannot be
        // cut at the second quote; for_conf comes wrapped in parentheses. Both shapes must be
        // understood by the engine.
        t.formulas = {{13, QStringLiteral("for_periodo = '04/2012'")},
                      {14, QStringLiteral("for_orgao = 'CÂMARA D'OESTE'")},
                      {2, QStringLiteral("for_conf = ('9.999,99')")}};
        t.parametros = {{0, QStringLiteral("pBim;201204;True")}};
        return t;
    }

    // The text of a laid-out report, as pdftotext reads it back from its PDF.
    QString texto(const plataforma::DocumentoImpresso& d)
    {
        // The counter gives each call a file of its own, so a test can read several documents
        // without one PDF replacing another.
        const QString pdf = pasta.filePath(QStringLiteral("saida%1.pdf").arg(++pdfs_));
        plataforma::relatorio::GravaPdf(d, pdf);
        return TextoPdf(pdf);
    }

private:
    int pdfs_ = 0;
};
