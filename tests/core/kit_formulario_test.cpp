// The form kit: the row array, the table binding, the bound grid's row events and the entry
// window, driven through a small window of revenue rows as a user would drive a real one.
#include "core/ColunasGrade.h"
#include "core/GradeTabela.h"
#include "core/JanelaEntrada.h"
#include "core/Janelas.h"
#include "platform/base/Moeda.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/JanelaReceitaDeTeste.h"
#include "support/OrgaoDeTeste.h"
#include "support/RecusaDeValor.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using plataforma::ui::GradeNaoVinculada;
using Campo = MatrizLinhas::Campo;

namespace {

class KitFormulario : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        abreBimestre("P001", "201203");
    }
    static void receita(const char* bim, const char* codigo, const char* fonte, const char* realizado)
    {
        const Moeda zero;
        estado().BancoOrgao.executa("INSERT INTO tabReceitaMovimento VALUES (?, ?, ?, ?, ?, ?, ?)",
                                    {bim, codigo, fonte, zero, zero, *Moeda::deTexto(QString::fromUtf8(realizado)), zero});
    }
    static QStringList gravadas()
    {
        return linhas("SELECT BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos, ValorRealizadoBimestre "
                      "FROM tabReceitaMovimento ORDER BY 1, 2, 3");
    }
};

TEST_F(KitFormulario, MatrizGuardaCadaCampoNoSeuTipoECompartilhaTextosRepetidos)
{
    executa({"CREATE TABLE t (Codigo TEXT, Valor CURRENCY, Quantidade INTEGER, Dia DATE, Outro BLOB)",
             "INSERT INTO t VALUES ('001', 12345000, 3, '2012-03-04', x'01'), ('001', NULL, NULL, NULL, NULL)"});
    MatrizLinhas m({Campo::Texto, Campo::Moeda, Campo::Inteiro, Campo::Data, Campo::Qualquer});
    m.setCamposChave({0});
    m.carrega(estado().BancoOrgao.consulta("SELECT * FROM t"));
    ASSERT_EQ(m.linhas(), 2);
    EXPECT_EQ(m.valor(1, 1).value<Moeda>(), *Moeda::deTexto(u"1.234,5"));
    EXPECT_EQ(m.valor(1, 2).toLongLong(), 3);
    EXPECT_EQ(m.valor(1, 3).toDate(), QDate(2012, 3, 4));
    EXPECT_EQ(m.valor(1, 4).toByteArray(), QByteArray("\x01"));
    // A Null is 0 in a number field, empty in a date or text field.
    EXPECT_EQ(m.moeda(2, 1), Moeda());
    EXPECT_EQ(m.inteiro(2, 2), 0);
    EXPECT_FALSE(m.valor(2, 3).isValid());
    // The same code read twice is one text in memory.
    EXPECT_EQ(m.texto(1, 0).constData(), m.texto(2, 0).constData());

    // Add, update and remove keep the rows in order; the stored key moves only when the row is
    // stored again.
    plataforma::ui::BufferLinha b(-1, 5);
    b.setValor(1, "002");
    b.setValor(2, "1.000,5");
    EXPECT_EQ(m.acrescenta(b), 3);
    EXPECT_FALSE(m.guardada(3));
    EXPECT_EQ(m.moeda(3, 1), *Moeda::deTexto(u"1000,5"));
    m.marcaGuardada(3);
    b.setValor(1, "003");
    m.atualiza(3, b);
    EXPECT_EQ(m.chaveGuardada(3, 0), "002");
    m.marcaGuardada(3);
    EXPECT_EQ(m.chaveGuardada(3, 0), "003");
    m.remove(1);
    ASSERT_EQ(m.linhas(), 2);
    EXPECT_EQ(m.chaveGuardada(2, 0), "003");
    EXPECT_THROW(m.valor(3, 0), std::out_of_range);
}

// A key field of a number kind (an integer key, a value, a date) keeps the text the row was
// stored with, as a text field does: an edit leaves it until the row is stored again, a row not
// stored has none, and a field made a key after the load takes the loaded rows' values.
TEST_F(KitFormulario, ChaveNumericaGuardadaComoTextoDaLinhaGuardada)
{
    executa({"CREATE TABLE t (Id INTEGER, Valor CURRENCY, Dia DATE)",
             "INSERT INTO t VALUES (7, 12345000, '2012-03-04'), (8, NULL, NULL)"});
    struct Caso {
        Campo tipo;
        const char* coluna;
        QVariant editado;
    };
    const Caso casos[] = {{Campo::Inteiro, "Id", qint64(41)},
                          {Campo::Moeda, "Valor", QVariant::fromValue(*Moeda::deTexto(u"2,5"))},
                          {Campo::Data, "Dia", QDate(2012, 12, 31)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        const QString sql = QStringLiteral("SELECT %1 FROM t ORDER BY rowid").arg(QLatin1String(c.coluna));
        for (const bool chaveAntes : {true, false}) {
            MatrizLinhas m({c.tipo});
            if (chaveAntes) m.setCamposChave({0});
            m.carrega(estado().BancoOrgao, sql);
            if (!chaveAntes) m.setCamposChave({0});
            ASSERT_EQ(m.linhas(), 2);
            const QString lida1 = m.texto(1, 0), lida2 = m.texto(2, 0);
            EXPECT_FALSE(lida1.isEmpty());
            EXPECT_EQ(m.chaveGuardada(1, 0), lida1);
            EXPECT_EQ(m.chaveGuardada(2, 0), lida2);
            m.setValor(1, 0, c.editado);
            EXPECT_NE(m.texto(1, 0), lida1);
            EXPECT_EQ(m.chaveGuardada(1, 0), lida1) << "a linha ainda está guardada com o valor lido";
            m.marcaGuardada(1);
            EXPECT_EQ(m.chaveGuardada(1, 0), m.texto(1, 0));
            plataforma::ui::BufferLinha b(-1, 1);
            b.setValor(1, c.editado);
            const int nova = m.acrescenta(b);
            EXPECT_EQ(m.chaveGuardada(nova, 0), QString()) << "uma linha não guardada não tem chave guardada";
            m.remove(1);
            EXPECT_EQ(m.chaveGuardada(1, 0), lida2);
            EXPECT_EQ(m.chaveGuardada(2, 0), QString());
        }
    }
}

TEST_F(KitFormulario, MatrizLidaPassoAPassoIgualALidaDeUmaVez)
{
    executa({"CREATE TABLE t (Codigo TEXT, Valor CURRENCY, Quantidade INTEGER, Dia DATE, Outro BLOB, Nome TEXT)",
             "INSERT INTO t VALUES ('001', 12345000, 3, '2012-03-04', x'01', 'Ação'), "
             "('001', NULL, NULL, NULL, NULL, NULL), (7, -5, '8', '2012-12-31', 'x', '001'), ('002', 1, 2, NULL, 2.5, '')"});
    const QString sql = "SELECT Codigo, Valor, Quantidade, Dia, Outro, Nome FROM t ORDER BY rowid";
    const QList<Campo> tipos{Campo::Texto, Campo::Moeda, Campo::Inteiro, Campo::Data, Campo::Qualquer, Campo::Texto};
    for (const bool guardadas : {true, false}) {
        MatrizLinhas lida(tipos), passo(tipos);
        lida.setCamposChave({0, 2});
        passo.setCamposChave({0, 2});
        lida.carrega(estado().BancoOrgao.consulta(sql), guardadas);
        passo.carrega(estado().BancoOrgao, sql, {}, guardadas);
        ASSERT_EQ(passo.linhas(), 4);
        for (int r = 1; r <= 4; ++r) {
            for (int f = 0; f < 6; ++f) EXPECT_EQ(passo.valor(r, f), lida.valor(r, f)) << r << " " << f;
            EXPECT_EQ(passo.guardada(r), guardadas);
            EXPECT_EQ(passo.chaveGuardada(r, 0), guardadas ? lida.texto(r, 0) : QString());
            EXPECT_EQ(passo.chaveGuardada(r, 2), guardadas ? QString::number(lida.inteiro(r, 2)) : QString());
        }
        // The same code read twice is one text in memory, in every field.
        EXPECT_EQ(passo.texto(1, 0).constData(), passo.texto(2, 0).constData());
    }
    // A query with fewer columns fills the fields it has; a value that does not convert leaves
    // the array empty.
    MatrizLinhas curta({Campo::Texto, Campo::Moeda, Campo::Texto});
    curta.carrega(estado().BancoOrgao, "SELECT Codigo, Valor FROM t WHERE rowid = 1");
    ASSERT_EQ(curta.linhas(), 1);
    EXPECT_EQ(curta.texto(1, 2), QString());
    MatrizLinhas falha({Campo::Texto, Campo::Moeda});
    EXPECT_THROW(falha.carrega(estado().BancoOrgao, "SELECT Codigo, Nome FROM t ORDER BY rowid"), plataforma::db::ErroBanco);
    EXPECT_EQ(falha.linhas(), 0);
}

TEST_F(KitFormulario, DescricoesDeCadastroLidasUmaVezPelaChaveSemCaixa)
{
    executa({"CREATE TABLE cad (Bim TEXT, Prog TEXT COLLATE NOCASE, Proj TEXT COLLATE NOCASE, Descricao TEXT)",
             "INSERT INTO cad VALUES ('201203', 'AB', '01', 'Um'), ('201203', 'A', 'B01', 'Colado'), "
             "('201203', 'AB', '02', NULL), ('201202', 'AB', '03', 'Outro bimestre')",
             "CREATE TABLE mov (Prog TEXT, Proj TEXT, Valor CURRENCY)",
             "INSERT INTO mov VALUES ('ab', '01', 10000), ('AB', '02', 20000), ('AB', '03', 30000), ('AB0', '1', 40000), "
             "('A', 'B01', 50000)"});
    const MatrizLinhas::Origem descricao("SELECT Prog, Proj, COALESCE(Descricao, 0) FROM cad WHERE Bim = ?", {"201203"},
                                         {0, 1}, "—");
    MatrizLinhas m({Campo::Texto, Campo::Texto, Campo::Texto, Campo::Moeda});
    m.setCamposChave({0, 1});
    m.carrega(estado().BancoOrgao, "SELECT Prog, Proj, Valor FROM mov ORDER BY Valor", {}, true, {0, 1, descricao, 2});
    ASSERT_EQ(m.linhas(), 5);
    QStringList vistas;
    for (int r = 1; r <= 5; ++r) vistas << m.texto(r, 0) + "/" + m.texto(r, 1) + "=" + m.texto(r, 2) + ":" + m.valor(r, 3).value<Moeda>().formatado();
    // Letters without case; a Null description as the query gives it; a code of another
    // bimester, or one whose parts only glue into a known code, is missing.
    EXPECT_EQ(vistas, (QStringList{"ab/01=Um:1,00", "AB/02=0:2,00", "AB/03=—:3,00", "AB0/1=—:4,00", "A/B01=Colado:5,00"}));
    EXPECT_EQ(m.chaveGuardada(1, 0), "ab");

    // A description asked of a column the query lacks fails the load, and the grid shows nothing.
    EXPECT_THROW(m.carrega(estado().BancoOrgao, "SELECT Prog, Proj, Valor FROM mov", {}, true,
                           {0, 1, MatrizLinhas::Origem("SELECT Prog, Proj, Descricao FROM cad", {}, {0, 7}), 2}),
                 plataforma::db::ErroBanco);
    EXPECT_EQ(m.linhas(), 0);
}

TEST_F(KitFormulario, MatrizDeTextosUnicosGuardaOsBytesNumBufferEMostraOMesmo)
{
    // 2,000 commitment numbers, each its own (accents included), past the first few hundred a
    // Null, an empty text and one number read again; beside them a creditor repeated from row
    // to row, and the key.
    executa({"CREATE TABLE t (Numero TEXT, Credor TEXT, Id INTEGER)",
             "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 2000) "
             "INSERT INTO t SELECT CASE i WHEN 1500 THEN NULL WHEN 1501 THEN '' WHEN 1800 THEN 'Nº 00010-ação' "
             "ELSE printf('Nº %05d-ação', i) END, CASE i % 3 WHEN 0 THEN 'Ana' WHEN 1 THEN 'Bia' ELSE 'Caio' END, i FROM c"});
    const auto numero = [](int i) {
        if (i == 1500 || i == 1501) return QString();
        return QStringLiteral("Nº %1-ação").arg(i == 1800 ? 10 : i, 5, 10, QChar(u'0'));
    };
    const QString sql = "SELECT Numero, Credor, Id FROM t ORDER BY Id";
    const QList<Campo> tipos{Campo::Texto, Campo::Texto, Campo::Inteiro};
    MatrizLinhas passo(tipos), lida(tipos);
    for (MatrizLinhas* m : {&passo, &lida}) {
        m->setCamposChave({0, 2});
        if (m == &passo)
            m->carrega(estado().BancoOrgao, sql);
        else
            m->carrega(estado().BancoOrgao.consulta(sql));
        ASSERT_EQ(m->linhas(), 2000);
        EXPECT_TRUE(m->textosEmBuffer(0));
        EXPECT_FALSE(m->textosEmBuffer(1)) << "o credor se repete: cada nome guardado uma vez";
        for (int i = 1; i <= 2000; ++i) {
            ASSERT_EQ(m->texto(i, 0), numero(i)) << i;
            ASSERT_EQ(m->valor(i, 0).toString(), numero(i)) << i;
            ASSERT_EQ(m->chaveGuardada(i, 0), numero(i)) << i;
            ASSERT_EQ(m->chaveGuardada(i, 2), QString::number(i)) << i;
        }
        EXPECT_EQ(m->texto(3, 1), "Ana");
    }

    // Edits, a new row and a removal work on the buffer as on the list of texts: the stored key
    // moves only when the row is stored again.
    plataforma::ui::BufferLinha b(-1, 3);
    b.setValor(1, "Nº editado-ç");
    b.setValor(2, "Bia");
    b.setValor(3, 7);
    passo.atualiza(7, b);
    EXPECT_EQ(passo.texto(7, 0), "Nº editado-ç");
    EXPECT_EQ(passo.chaveGuardada(7, 0), numero(7));
    passo.marcaGuardada(7);
    EXPECT_EQ(passo.chaveGuardada(7, 0), "Nº editado-ç");
    passo.setValor(8, 0, QString());
    EXPECT_EQ(passo.texto(8, 0), QString());
    EXPECT_EQ(passo.acrescentaValores({"Nº novo", "Caio", 2001}, true), 2001);
    EXPECT_EQ(passo.chaveGuardada(2001, 0), "Nº novo");
    passo.remove(1);
    EXPECT_EQ(passo.texto(1, 0), numero(2));
    EXPECT_EQ(passo.texto(6, 0), "Nº editado-ç");
    EXPECT_EQ(passo.texto(2000, 0), "Nº novo");

    // A new load starts over: the same field read with repeats keeps each text once.
    passo.carrega(estado().BancoOrgao, "SELECT Credor, Numero, Id FROM t ORDER BY Id");
    EXPECT_FALSE(passo.textosEmBuffer(0));
    EXPECT_TRUE(passo.textosEmBuffer(1));
    EXPECT_EQ(passo.texto(3, 0).constData(), passo.texto(6, 0).constData());
    passo.limpa();
    EXPECT_FALSE(passo.textosEmBuffer(1));
}

TEST_F(KitFormulario, VinculoLeTiposEChaveDoEsquema)
{
    const VinculoTabela v(ContextoOrgao::atual(), "tabFonte", {{1, "fonte"}, {2, "Descricao"}});
    EXPECT_EQ(v.colunasChave(), QList<int>{1});
    EXPECT_TRUE(v.colunasMoeda().isEmpty());
    const VinculoTabela r(ContextoOrgao::atual(), "tabReceitaMovimento",
                          {{1, "Codigo_tabReceitaCodigo"}, {2, "FonteRecursos"}, {5, "ValorRealizadoBimestre"}});
    EXPECT_EQ(r.colunasChave(), (QList<int>{1, 2}));
    EXPECT_EQ(r.colunasMoeda(), QList<int>{5});
    // Money goes in only as money: a cell that does not read as an amount is an error, never 0.
    const auto celulas = [](const char* valor) {
        return [valor](int c) { return c == 5 ? QVariant(QString::fromUtf8(valor)) : QVariant(QStringLiteral("x")); };
    };
    EXPECT_EQ(r.converte(r.campos()[2], celulas("1.234,56")).paraMoeda(), *Moeda::deTexto(u"1234,56"));
    EXPECT_THROW(r.converte(r.campos()[2], celulas("1,2,3")), plataforma::db::ErroBanco);
    // A key column the form forgot, or a column the table lacks, is caught when the form is made.
    EXPECT_THROW(VinculoTabela(ContextoOrgao::atual(), "tabReceitaMovimento", {{1, "Codigo_tabReceitaCodigo"}}),
                 std::logic_error);
    EXPECT_THROW(VinculoTabela(ContextoOrgao::atual(), "tabFonte", {{1, "Fonte"}, {2, "Descr"}}), std::logic_error);
}

// A column whose Null keeps the stored value: a change that brings none leaves it as it was,
// one that brings a value replaces it, in the same statement as the other columns.
TEST_F(KitFormulario, ColunaCujoNuloMantemOGuardado)
{
    executa({"CREATE TABLE t (id INTEGER PRIMARY KEY, Descricao TEXT, Foto BLOB)", "INSERT INTO t VALUES (1, 'a', x'00FF0D0A')"});
    QVariant foto;
    const VinculoTabela v(ContextoOrgao::atual(), "t",
                          {{1, "id"}, {2, "Descricao"},
                           CampoTabela(QStringLiteral("Foto"), [&foto] { return plataforma::db::Valor(foto); })
                               .nuloMantemOGuardado()});
    const auto linha = [](const char* descricao) {
        return [descricao](int c) { return c == 1 ? QVariant(1) : QVariant(QString::fromUtf8(descricao)); };
    };
    v.atualiza(linha("b"), linha("a"));
    EXPECT_EQ(linhas("SELECT Descricao, hex(Foto) FROM t"), QStringList{"b|00FF0D0A"});
    foto = QByteArray("\x01\x02", 2);
    v.atualiza(linha("c"), linha("b"));
    EXPECT_EQ(linhas("SELECT Descricao, hex(Foto) FROM t"), QStringList{"c|0102"});
}

TEST_F(KitFormulario, SubstituirBimestreETudoOuNada)
{
    receita("201203", "11120200", "001", "5");
    receita("201202", "11120200", "001", "7");
    const VinculoTabela v(ContextoOrgao::atual(), "tabReceitaMovimento",
                          {{1, "Codigo_tabReceitaCodigo"}, {2, "FonteRecursos"}, {3, "ValorRealizadoBimestre"}});
    MatrizLinhas m({Campo::Texto, Campo::Texto, Campo::Moeda});
    m.acrescentaValores({"17210102", "002", QVariant::fromValue(*Moeda::deTexto(u"10"))}, false);
    m.acrescentaValores({"17210102", "002", QVariant::fromValue(*Moeda::deTexto(u"20"))}, false);  // same key twice
    EXPECT_THROW(v.substituiBimestre(m), plataforma::db::ErroBanco);
    EXPECT_EQ(gravadas(), (QStringList{"201202|11120200|001|7", "201203|11120200|001|5"}));
    m.remove(2);
    v.substituiBimestre(m);
    EXPECT_EQ(gravadas(), (QStringList{"201202|11120200|001|7", "201203|17210102|002|10"}));
}

TEST_F(KitFormulario, LinhaEditadaGravaPelaChaveGuardadaEExcluiAQueEstaNoBanco)
{
    receita("201203", "11120200", "001", "5");
    receita("201203", "11130500", "001", "6");
    JanelaReceitaDeTeste j;
    j.show();
    teste::DirigeGrade g(j.grade);
    ASSERT_EQ(j.grade->itemCount(), 2);
    // Editing the key cells of a stored row moves that row; it does not add one.
    g.clicar(1, 2);
    g.digitar("002");
    clica(j.cmdgravar);
    EXPECT_EQ(gravadas(), (QStringList{"201203|11120200|002|5", "201203|11130500|001|6"}));
    g.clicar(1, 5);
    g.digitar("10");
    clica(j.cmdgravar);
    EXPECT_EQ(gravadas(), (QStringList{"201203|11120200|002|10", "201203|11130500|001|6"}));
    // A new row goes to the window's bimester, with the code as the binding trims it.
    g.clicar(-1, 1);
    g.digitar(" 17210102");
    g.tab();
    g.digitar("001");
    clica(j.cmdgravar);
    EXPECT_EQ(j.grade->itemCount(), 3);
    dialogos.sim();
    j.grade->setLinha(1);
    j.grade->BeforeRowDelete = [](bool& c) { c = !plataforma::servicos().dialogos().pergunta("Excluir?", "Excluir"); };
    j.grade->excluirSelecionadas();
    EXPECT_EQ(gravadas(), (QStringList{"201203|11130500|001|6", "201203|17210102|001|0"}));
    EXPECT_EQ(j.grade->itemCount(), 2);
    EXPECT_EQ(g.textoExibido(1, 1), "11130500");
}

// A money cell that does not read as an amount is never stored as 0: the commit is refused
// with ConverteValor's box, once, the cursor goes to the cell, the row stays pending with what
// was typed. The "." key types "," as in every money cell.
TEST_F(KitFormulario, ValorIlegivelRecusaALinhaUmaVez)
{
    struct Caso {
        const char* digitado;
        bool colado;        // pasted: the key filter does not see it
        const char* exibe;  // what the cell shows after the keys
        const char* gravado;  // "" when nothing may be stored
    };
    const Caso casos[] = {
        {"1,2,3", false, "1,2,3", ""},
        {"1.234,56", false, "1,234,56", ""},
        {"-", false, "-", ""},
        {"abc", true, "abc", ""},
        {"999999999999999,99", false, "999999999999999,99", ""},   // more than money holds
        {"abc", false, "0,00", "0"},                                // no key of it is taken
        {"99999999999999,99", false, "99.999.999.999.999,99", "99999999999999,99"},
        {"", false, "", "0"},                                       // an empty cell is 0
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + (c.colado ? " colado" : ""));
        executa({"DELETE FROM tabReceitaMovimento"});
        dialogos.limpa();
        JanelaReceitaDeTeste j;
        j.show();
        teste::DirigeGrade g(j.grade);
        g.clicar(-1, 1);
        g.digitar("11120200");
        g.tab();
        g.digitar("001");
        g.tab();
        g.tab();
        g.tab();
        if (c.colado || !*c.digitado) {
            g.f2();
            for (int i = 0; i < 4; ++i) g.tecla(Qt::Key_Backspace);   // "0,00" erased
            if (c.colado) g.colar(QString::fromUtf8(c.digitado));
        } else {
            g.digitar(QString::fromUtf8(c.digitado));
        }
        g.tab();
        EXPECT_EQ(g.textoExibido(-1, 5), QString::fromUtf8(c.exibe));
        clica(j.cmdgravar);
        if (*c.gravado) {
            EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join('\n').toStdString();
            EXPECT_EQ(gravadas(), QStringList{QStringLiteral("201203|11120200|001|%1").arg(QString::fromUtf8(c.gravado))});
            continue;
        }
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join('\n').toStdString();
        EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QString::fromUtf8(c.exibe)));
        EXPECT_TRUE(gravadas().isEmpty());
        EXPECT_TRUE(j.grade->linhaPendente());
        EXPECT_EQ(j.grade->linha(), -1);
        EXPECT_EQ(j.grade->coluna(), 5);
        EXPECT_EQ(g.textoExibido(-1, 5), QString::fromUtf8(c.exibe));
        j.grade->cancelarLinhaPendente();
    }
}

TEST_F(KitFormulario, ChaveQueOBimestreJaTemERecusadaAntesDoBanco)
{
    receita("201203", "11120200", "001", "5");
    JanelaReceitaDeTeste j;
    j.receitas->avisoChaveRepetida = "Este código ja existe";
    j.show();
    teste::DirigeGrade g(j.grade);
    g.clicar(-1, 1);
    g.digitar("11120200");
    g.tab();
    g.digitar("001");
    clica(j.cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Este código ja existe"});
    EXPECT_EQ(dialogos.caixas()[0].titulo, TituloPrograma());
    EXPECT_TRUE(j.grade->linhaPendente());
    EXPECT_EQ(gravadas(), QStringList{"201203|11120200|001|5"});
    // The row's own key, unchanged, is no repetition.
    j.grade->cancelarLinhaPendente();
    dialogos.limpa();
    g.clicar(1, 5);
    g.digitar("8");
    clica(j.cmdgravar);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    EXPECT_EQ(gravadas(), QStringList{"201203|11120200|001|8"});
}

TEST_F(KitFormulario, FecharGravaALinhaPendenteNoContextoDaJanelaEUmaRecusaAMantemAberta)
{
    auto j = new JanelaReceitaDeTeste;
    j->setAttribute(Qt::WA_DeleteOnClose, false);
    j->show();
    // The working state moves on: the window still writes into the bimester it opened with.
    estado().BimReferencia = "201204";
    teste::DirigeGrade g(j->grade);
    g.clicar(-1, 1);
    g.digitar("11120200");
    g.tab();
    g.digitar("001");
    g.tab();
    g.tab();
    g.tab();
    g.digitar("1,2,3");
    clica(j->cmdFechar);
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->fechamentos, 0);
    EXPECT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(gravadas().isEmpty());

    dialogos.limpa();
    g.clicar(-1, 5);
    g.digitar("12,5");
    clica(j->cmdFechar);
    EXPECT_FALSE(j->isVisible());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    EXPECT_EQ(gravadas(), QStringList{"201203|11120200|001|12,5"});
    // The window's close handling ran once, after the row was stored.
    EXPECT_EQ(j->fechamentos, 1);
    EXPECT_EQ(j->linhasAoFechar, 1);
    j->close();
    EXPECT_EQ(j->fechamentos, 1);
    delete j;
}

// A window that saves as it closes refuses to close when its save failed: it is asked after its
// pending row was stored, and asked again at the next attempt.
TEST_F(KitFormulario, AJanelaQueRecusaFecharFicaAbertaComOQueTem)
{
    auto j = std::make_unique<JanelaReceitaDeTeste>();
    j->setAttribute(Qt::WA_DeleteOnClose, false);
    j->show();
    j->podeFecharAgora = false;
    teste::DirigeGrade g(j->grade);
    g.clicar(-1, 1);
    g.digitar("11120200");
    g.tab();
    g.digitar("001");
    clica(j->cmdFechar);
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->pedidosParaFechar, 1);
    EXPECT_EQ(j->fechamentos, 0);
    EXPECT_EQ(gravadas(), QStringList{"201203|11120200|001|0"});
    j->close();
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->pedidosParaFechar, 2);

    j->podeFecharAgora = true;
    clica(j->cmdFechar);
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(j->pedidosParaFechar, 3);
    EXPECT_EQ(j->fechamentos, 1);
}

}  // namespace

namespace {
TEST_F(KitFormulario, DepoisDaRecusaOTecladoGravaALinhaCorrigida)
{
    receita("201203", "11120200", "001", "5");
    receita("201203", "11130500", "001", "6");
    dialogos.comoJanela = true;
    JanelaReceitaDeTeste j;
    j.show();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    teste::DirigeGrade g(j.grade);
    g.clicar(1, 4);
    g.digitar("1.234,56");
    g.tab();
    g.tecla(Qt::Key_Down);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(j.grade->linha(), 1);
    EXPECT_EQ(j.grade->coluna(), 4);
    g.digitar("1234.56");
    g.tab();
    g.tecla(Qt::Key_Down);
    EXPECT_EQ(dialogos.caixas().size(), 1);
    EXPECT_FALSE(j.grade->linhaPendente());
    EXPECT_EQ(j.grade->linha(), 2);
    EXPECT_EQ(linhas("SELECT ValorPrevistoAtualizado FROM tabReceitaMovimento WHERE Codigo_tabReceitaCodigo = '11120200'"),
              QStringList{"1234,56"});
}
}  // namespace
