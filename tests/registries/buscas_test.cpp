// The search dialogs: columns, filters and scopes, and the hand-back into the opener's row.
#include "CadastroDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/BuscasLocaliza.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using plataforma::ui::GradeNaoVinculada;

namespace {
using Fabrica = std::function<DialogoBusca*()>;

// Lets the case tables name a dialog class without building it. Each call makes a new T, which the
// caller must own; T has to derive from DialogoBusca for the pointer to convert.
template <class T>
Fabrica fabrica()
{
    return [] { return new T; };
}

// Fixture with a small set of rows for every search, at body P001 and open bimester 201203. Each
// expected list in the tests is worked out from these rows, so adding or changing one can alter
// several cases.
class Buscas : public CadastroDeTeste {
protected:
    void SetUp() override
    {
        // The base goes first: it opens the body and the bimester that the rows below are written
        // for.
        CadastroDeTeste::SetUp();
        // Tables that may already hold rows are emptied so that counts are exact. Rows are put in
        // out of order to make sorting visible, and they lie before, in and after 201203 to make
        // the bimester scope visible. The blank in ' 999', the '´' in the holder's name and the
        // '%' in an object each serve a filter case.
        executa({
            "DELETE FROM Cidades", "DELETE FROM Bancos", "DELETE FROM tabReceitaCodigoNovo",
            "INSERT INTO Cidades VALUES (2, 'São Paulo'), (1, 'Santos'), (3, 'Guarujá')",
            "INSERT INTO Bancos VALUES ('237', 'Bradesco'), ('001', 'Banco do Brasil'), ('104', 'Caixa')",
            "INSERT INTO tabAnexo26Extratos (idConta, BimReferencia, Banco, Agencia, Conta_Corrente, Titular_Conta) VALUES "
            "(7, '201201', '001', '0123', '1234-5', 'Prefeitura'), (8, '201203', '104', '0456', ' 999', 'Fundo D´Água'), "
            "(9, '201204', '237', '0789', '555', 'Futuro')",
            "INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, NomeCredor) VALUES "
            "(1, '201202', '100', 'Ana'), (2, '201203', '10', 'Bruno'), (3, '201205', '11', 'Carla')",
            "INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso, Objeto, DataPublicacao) VALUES "
            "(1, '201203', '002/2012', 'Merenda', '2012-05-02'), (2, '201201', '009/2012', 'Obras', '2012-01-10'), "
            "(3, '201203', '001/2012', 'Obras 50% ', '2012-05-01'), (4, '201206', '020/2012', 'Obras', '2012-11-01')",
            "INSERT INTO tabReceitaCodigoNovo (codigo, competencia, IndRecebeMovimento, Descricao, descricao_lrf) VALUES "
            "('1112', 'EM', 1, 'Impostos', 'IMPOSTOS LRF'), ('1113', 'M', 1, 'ISS', 'ISS LRF'), "
            "('1114', 'E', 1, 'ICMS', 'ICMS LRF'), ('1100', 'EM', 0, 'Receita Tributária', 'TRIBUTARIA LRF')",
            "INSERT INTO tabFonte VALUES ('201203', '1', 'Tesouro'), ('201203', '10', 'Convênios'), "
            "('201203', '2', 'Saúde'), ('201202', '3', 'Antiga')",
            "INSERT INTO tabInstitucional VALUES ('201203', '0201', 'Gabinete'), ('201203', '02011', 'Secretaria'), "
            "('201202', '0301', 'Antiga')",
            "INSERT INTO tabProjeto VALUES ('201203', '2001', '0010', 'Manutenção'), ('201203', '1001', '0020', 'Construção'), "
            "('201202', '2001', '0010', 'Manutenção'), ('201202', '1002', '0005', 'Reforma')",
        });
        // The bodies live in another database, BancoCadastro, so they cannot go in the batch
        // above.
        auto& cad = estado().BancoCadastro;
        cad.executa(QStringLiteral("DELETE FROM Orgaos"));
        cad.executa(QStringLiteral("INSERT INTO Orgaos (Codigo, Nome, sigla_lrf) VALUES ('P002', 'Prefeitura B', 'PMB'), "
                                   "('C001', 'Câmara A', 'CMA'), ('P001', 'Prefeitura A', 'PMA')"));
    }

    // Opens a search as its caller would, with the target set before the window shows. The caller
    // of abre owns the dialog; the target is a member of the fixture and outlives it.
    std::unique_ptr<DialogoBusca> abre(const Fabrica& f)
    {
        std::unique_ptr<DialogoBusca> d(f());
        d->alvo = &alvo;
        d->show();
        return d;
    }
    // Grid rows and columns count from 1, hence the inclusive bound. Hidden columns can be read
    // too: for the current accounts, column 1 is the hidden idConta.
    static QStringList lista(DialogoBusca& d, int coluna = 1)
    {
        QStringList r;
        for (int l = 1; l <= d.grade->itemCount(); ++l) r << d.grade->valorNaLinha(l, coluna).toString();
        return r;
    }
    // Shared by every dialog a test opens, so a test that runs several cases has to clear the
    // cells between them.
    AlvoFalso alvo;
};

// What one search's grid must look like. The titles, also counting hidden columns, set how many
// columns are expected.
struct Colunas {
    const char* nome;
    Fabrica fabrica;
    QString grade;
    QStringList titulos;
    QList<int> larguras;
    int ocultas;   // the leading hidden columns
};

// Also holds the grids to being read-only: a search picks a row and never edits, adds or deletes
// one.
TEST_F(Buscas, CadaBuscaMostraAsColunasDaSuaTabela)
{
    const QList<Colunas> casos = {
        {"cidade", fabrica<frmLocalizaCidade>(), "GridCidades", {"Código da Cidade", "Cidade"}, {1500, 7000}, 0},
        {"conta", fabrica<frmLocalizaContaCorrente>(), "Grid", {"", "Conta Corrente", "Agência", "Banco", "Titular"},
         {0, 1500, 1000, 2500, 3000}, 1},
        {"empenho", fabrica<frmLocalizaEmpenho>(), "Grid", {"Número do Empenho", "Credor", "Valor"}, {1500, 3000, 2000}, 0},
        {"licitacao", fabrica<frmLocalizaLicitacao>(), "Grid", {"Nº Processo", "Descrição", "Data de Publicação"},
         {1200, 6200, 1200}, 0},
        {"orgaos", fabrica<frmLocalizaOrgaos>(), "GridOrgaos", {"Sigla", "Órgão", "Código"}, {1300, 6000, 1300}, 0},
        {"bancos", fabrica<bancos>(), "GridBancos", {"Código", "Banco"}, {1000, 7600}, 0},
        {"receita", fabrica<frmAnexo1R_Codigo>(), "Grid", {"Codigo", "Descrição"}, {1300, 6000}, 0},
        {"fonte", fabrica<frmAnexo01_Fonte>(), "Grid", {"Fonte", "Descrição"}, {1300, 6000}, 0},
        {"institucional", fabrica<frmAnexo01_institucional>(), "Grid", {"Codigo", "Descrição"}, {1300, 6000}, 0},
        {"programatica", fabrica<frmAnexo01_Programatica>(), "Grid", {"Codigo Programa", "Codigo Atividade", "Descrição"},
         {1300, 1300, 6000}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto d = abre(c.fabrica);
        auto* g = encontra<GradeNaoVinculada>(d.get(), c.grade);
        // Fatal, because the loop below asks for a definition per expected title. A failure here
        // ends the whole test, and the later searches are not looked at.
        ASSERT_EQ(g->numeroColunas(), c.titulos.size());
        for (int i = 0; i < c.titulos.size(); ++i) {
            EXPECT_EQ(g->definicaoColuna(i + 1).titulo, c.titulos[i]);
            EXPECT_EQ(g->definicaoColuna(i + 1).visivel, i >= c.ocultas);
            // A hidden column's width is not compared. For the accounts ocultas is 1, so i = 0 is
            // skipped and widths are checked from column 2 on.
            if (i >= c.ocultas) {
                EXPECT_EQ(g->definicaoColuna(i + 1).larguraTwips, c.larguras[i]);
            }
        }
        EXPECT_FALSE(g->permiteEditar());
        EXPECT_FALSE(g->permiteIncluir());
        EXPECT_FALSE(g->permiteExcluir());
    }
}

// One query and the list it must give. With no boxes, the case checks the list as the window first
// shows it, without pressing "Consultar".
struct Filtro {
    const char* nome;
    Fabrica fabrica;
    QList<QPair<QString, QString>> caixas;   // box name, text typed
    QStringList esperado;                    // first column of the list, in order
    // Grid column that is compared, from 1. The city and programme cases use 2, where the name and
    // the project code stand.
    int coluna = 1;
};

// Three things are held per search: which bimesters it reaches, whether a box matches a part or
// the whole value, and the order. Accounts and commitments go up to the open bimester, so rows of
// 201204 and 201205 stay out, while the sources take 201203 alone.
TEST_F(Buscas, FiltrosEscoposEOrdemDeCadaBusca)
{
    // Commitment " 10 " is trimmed and matched whole, so 100 is not found; account "5 " keeps its
    // blank and misses 1234-5. Tenders sort by bimester first, which puts 009/2012 of 201201 ahead
    // of 001/2012 of 201203. Sources sort as text: 1, 10, 2. Programme text "a" finds Manutenção
    // twice and Reforma but not Construção, since "ã" does not count as "a".
    const QList<Filtro> casos = {
        {"cidade inicial por nome", fabrica<frmLocalizaCidade>(), {}, {"Guarujá", "Santos", "São Paulo"}, 2},
        {"cidade contém, aparada", fabrica<frmLocalizaCidade>(), {{"txtCidade", "  SANT "}}, {"Santos"}, 2},
        {"cidade: acentuadas sem caixa", fabrica<frmLocalizaCidade>(), {{"txtCidade", "SÃO"}}, {"São Paulo"}, 2},
        {"cidade: acentuadas sem caixa 2", fabrica<frmLocalizaCidade>(), {{"txtCidade", "guarujÁ"}}, {"Guarujá"}, 2},
        {"conta: até o bimestre aberto", fabrica<frmLocalizaContaCorrente>(), {}, {"7", "8"}},
        {"conta: brancos contam", fabrica<frmLocalizaContaCorrente>(), {{"txtContaCorrente", " 9"}}, {"8"}},
        {"conta: sem brancos não acha", fabrica<frmLocalizaContaCorrente>(), {{"txtContaCorrente", "5 "}}, {}},
        {"conta: apóstrofo", fabrica<frmLocalizaContaCorrente>(), {{"txtTitular", "D'Água"}}, {"8"}},
        {"empenho: até o bimestre", fabrica<frmLocalizaEmpenho>(), {}, {"100", "10"}},
        {"empenho: número inteiro", fabrica<frmLocalizaEmpenho>(), {{"txtEmpenho", " 10 "}}, {"10"}},
        {"licitação: ordem bimestre e processo", fabrica<frmLocalizaLicitacao>(), {},
         {"009/2012", "001/2012", "002/2012"}},
        {"licitação: objeto contém", fabrica<frmLocalizaLicitacao>(), {{"txtObjeto", "obras"}}, {"009/2012", "001/2012"}},
        {"licitação: % é literal", fabrica<frmLocalizaLicitacao>(), {{"txtObjeto", "50%"}}, {"001/2012"}},
        {"órgãos do catálogo por sigla", fabrica<frmLocalizaOrgaos>(), {}, {"C001", "P001", "P002"}},
        {"órgãos: nome contém", fabrica<frmLocalizaOrgaos>(), {{"txtOrgao", "prefeitura"}}, {"P001", "P002"}},
        {"bancos: código contém", fabrica<bancos>(), {{"txtCodigo", "0"}}, {"001", "104"}},
        {"bancos: ? e * são literais", fabrica<bancos>(), {{"txtBanco", "Caix?"}}, {}},
        {"bancos: * literal", fabrica<bancos>(), {{"txtBanco", "*"}}, {}},
        {"bancos: dois filtros", fabrica<bancos>(), {{"txtCodigo", "0"}, {"txtBanco", "caixa"}}, {"104"}},
        {"receita: busca sem restrição", fabrica<frmAnexo1R_Codigo>(), {{"txtCodigo", "11"}},
         {"1100", "1112", "1113", "1114"}},
        {"receita: descrição", fabrica<frmAnexo1R_Codigo>(), {{"txtOrgao", "iss"}}, {"1113"}},
        {"fonte inicial do bimestre, ordem de texto", fabrica<frmAnexo01_Fonte>(), {}, {"1", "10", "2"}},
        {"fonte: código inteiro", fabrica<frmAnexo01_Fonte>(), {{"txtCodigo", "1"}}, {"1"}},
        {"fonte: outro bimestre não", fabrica<frmAnexo01_Fonte>(), {{"txtCodigo", "3"}}, {}},
        {"institucional: código inteiro", fabrica<frmAnexo01_institucional>(), {{"txtCodigo", "0201"}}, {"0201"}},
        {"institucional: descrição", fabrica<frmAnexo01_institucional>(), {{"txtOrgao", "secre"}}, {"02011"}},
        {"programática inicial", fabrica<frmAnexo01_Programatica>(), {}, {"2001", "1001"}, 2},
        {"programática: todos os bimestres, por projeto", fabrica<frmAnexo01_Programatica>(), {{"txtOrgao", "a"}},
         {"1002", "2001", "2001"}, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto d = abre(c.fabrica);
        // Opening and querying are different paths. The revenue search opens with only some codes
        // but queries all, and the programme search opens on one bimester but queries every one,
        // so an empty case must not press the button.
        if (!c.caixas.isEmpty()) {
            for (const auto& [nome, texto] : c.caixas) encontra<QLineEdit>(d.get(), nome)->setText(texto);
            clica(d->cmdConsultar);
        }
        EXPECT_EQ(lista(*d, c.coluna), c.esperado);
    }
    // Checked once for all cases: the apostrophe, "%", "?" and "*" must not turn into a query
    // error shown to the user.
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

// The first letter is compared with its case: "p001" gets the same list as "E001". Code 1100 is in
// no opening list, because its IndRecebeMovimento is 0.
TEST_F(Buscas, ReceitaComecaPelosCodigosQueRecebemValorDaEsfera)
{
    // A municipal body ("P...") sees "EM" and "M"; another sees "EM" and "E".
    for (const auto& [orgao, codigos] : QList<QPair<QString, QStringList>>{{"P001", {"1112", "1113"}},
                                                                          {"E001", {"1112", "1114"}},
                                                                          {"p001", {"1112", "1114"}}}) {
        SCOPED_TRACE(orgao.toStdString());
        // Must be set before the window opens, as the opening list depends on it.
        estado().CodigoOrgao = orgao;
        auto d = abre(fabrica<frmAnexo1R_Codigo>());
        EXPECT_EQ(lista(*d), codigos);
        // The opening list takes its description from Descricao; after "cmdNovo" it comes from
        // descricao_lrf.
        EXPECT_EQ(d->grade->valorNaLinha(1, 2).toString(), QStringLiteral("Impostos"));
        clica(d->cmdNovo);
        EXPECT_EQ(lista(*d), (QStringList{"1100", "1112", "1113", "1114"}));
        // Code 1112 has moved from row 1 to row 2, because the unrestricted list starts with 1100.
        EXPECT_EQ(d->grade->valorNaLinha(2, 2).toString(), QStringLiteral("IMPOSTOS LRF"));
    }
}

// Enter in a box must act as "Consultar" and leave the window open, not accept or close the
// dialog.
TEST_F(Buscas, EnterNumaCaixaConsultaENovaConsultaLimpa)
{
    auto d = abre(fabrica<bancos>());
    auto* caixa = encontra<QLineEdit>(d.get(), QStringLiteral("txtBanco"));
    digita(caixa, QStringLiteral("brad"));
    QTest::keyClick(caixa, Qt::Key_Return);
    EXPECT_EQ(lista(*d), QStringList{"237"});
    EXPECT_TRUE(d->isVisible());
    // A new query empties the box and at once lists everything again, here the three banks.
    clica(d->cmdNovo);
    EXPECT_TRUE(caixa->text().isEmpty());
    EXPECT_EQ(lista(*d).size(), 3);
    // The source search has no such button. The temporary dialog lives until the end of this
    // statement, long enough for findChild to look through it.
    EXPECT_FALSE(abre(fabrica<frmAnexo01_Fonte>())->findChild<QPushButton*>(QStringLiteral("cmdNovo")));
}

// One hand-back: prepara tells the dialog who opened it, and esperado maps the target's columns to
// the values written there. An empty map means that the dialog closes and writes nothing.
struct Entrega {
    const char* nome;
    Fabrica fabrica;
    std::function<void(DialogoBusca&)> prepara;
    QMap<int, QVariant> esperado;
};

// The same search writes to different columns, or none, depending on its caller: a source goes to
// column 2 for revenue, but code and name go to columns 1 and 2 for expenditure.
TEST_F(Buscas, DuploCliqueEscreveNaLinhaDoChamadorSemGravar)
{
    using Q = DialogoBusca::Chamador;
    // Both helpers return a function that keeps its argument by value, since it runs later, in the
    // loop, when the helper's own parameter is gone.
    const auto quem = [](Q q) { return [q](DialogoBusca& d) { d.setChamador(q); }; };
    const auto anexo = [](int a) { return [a](DialogoBusca& d) { d.anexo = a; }; };
    // The values come from row 1 of each opening list, so they rest on its sort order. For the
    // accounts that is idConta 7, written as account/agency-bank, 1234-5/0123-001, with the id in
    // column 12. For the banks it is 001, joined to its name with a hyphen.
    const QList<Entrega> casos = {
        {"cidade", fabrica<frmLocalizaCidade>(), {}, {{8, 3}, {9, "Guarujá"}}},
        {"conta anexo 14", fabrica<frmLocalizaContaCorrente>(), anexo(14), {{10, "1234-5/0123-001"}, {12, 7}}},
        {"conta outro anexo", fabrica<frmLocalizaContaCorrente>(), anexo(25), {}},
        {"empenho anexo 25", fabrica<frmLocalizaEmpenho>(), anexo(25), {{12, "100"}}},
        {"empenho outro anexo", fabrica<frmLocalizaEmpenho>(), anexo(14), {}},
        {"licitação anexo 14", fabrica<frmLocalizaLicitacao>(), anexo(14), {{5, "009/2012"}}},
        {"licitação anexo 23", fabrica<frmLocalizaLicitacao>(), anexo(23), {{5, "009/2012"}}},
        {"licitação outro anexo", fabrica<frmLocalizaLicitacao>(), anexo(26), {}},
        {"bancos", fabrica<bancos>(), {}, {{3, "001-Banco do Brasil"}}},
        {"receita da receita", fabrica<frmAnexo1R_Codigo>(), quem(Q::Receita), {{1, "1112"}, {4, "Impostos"}}},
        {"receita da despesa", fabrica<frmAnexo1R_Codigo>(), quem(Q::Despesa), {}},
        {"fonte da receita", fabrica<frmAnexo01_Fonte>(), quem(Q::Receita), {{2, "1"}}},
        {"fonte da despesa", fabrica<frmAnexo01_Fonte>(), quem(Q::Despesa), {{1, "1"}, {2, "Tesouro"}}},
        {"fonte de ninguém", fabrica<frmAnexo01_Fonte>(), quem(Q::Nenhum), {}},
        {"institucional da despesa", fabrica<frmAnexo01_institucional>(), quem(Q::Despesa), {{3, "0201"}, {4, "Gabinete"}}},
        {"institucional da receita", fabrica<frmAnexo01_institucional>(), quem(Q::Receita), {}},
        {"programática da despesa", fabrica<frmAnexo01_Programatica>(), quem(Q::Despesa),
         {{7, "0010"}, {8, "2001"}, {9, "Manutenção"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cells left by the previous case would spoil the size check below. The save counter is
        // left alone, as it must stay 0 through all cases.
        alvo.celulas.clear();
        // Built here and not through abre(), because prepara has to run before the window is
        // shown.
        std::unique_ptr<DialogoBusca> d(c.fabrica());
        d->alvo = &alvo;
        // Some cases have no preparation, and calling an empty std::function throws.
        if (c.prepara) c.prepara(*d);
        d->show();
        teste::DirigeGrade(d->grade).duploClique(1, 2);   // column 1 may be hidden
        EXPECT_FALSE(d->isVisible());
        // Compared as text, so a number and its string form count as equal. A cell that was not
        // written reads as an empty string.
        for (auto it = c.esperado.begin(); it != c.esperado.end(); ++it)
            EXPECT_EQ(alvo.celulas.value(it.key()).toString(), it.value().toString()) << "coluna " << it.key();
        // With the loop above, this catches writes to columns nobody expected; in the cases with
        // an empty map it is the only check on the cells.
        EXPECT_EQ(alvo.celulas.size(), c.esperado.size());
        // The search only fills the row; saving it is left to the window that opened the search.
        EXPECT_EQ(alvo.gravacoes, 0);
    }
}

// With no row to hand back, "OK" must neither close the window nor touch the target; only "Fechar"
// closes it.
TEST_F(Buscas, ListaVaziaOkNaoFazNada)
{
    // Emptied before opening, because the window loads its list when shown.
    executa({"DELETE FROM Bancos"});
    auto d = abre(fabrica<bancos>());
    EXPECT_EQ(d->grade->itemCount(), 0);
    clica(d->cmdOk);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(alvo.celulas.isEmpty());
    clica(d->cmdFechar);
    EXPECT_FALSE(d->isVisible());
}

// The body search returns its choice through the shared state and not through the target: three
// results and a flag saying that a choice was made.
TEST_F(Buscas, OrgaosDevolvemPeloEstadoEFecharNaoConfirma)
{
    auto d = abre(fabrica<frmLocalizaOrgaos>());
    encontra<QLineEdit>(d.get(), QStringLiteral("txtOrgao"))->setText(QStringLiteral("câmara"));
    clica(d->cmdConsultar);
    // "câmara" leaves one body, so row 1 is C001. The row is made current explicitly, as "OK"
    // takes the current row.
    d->grade->setLinha(1);
    clica(d->cmdOk);
    auto& e = estado();
    EXPECT_TRUE(e.BuscaConfirmada);
    // The order is code, name and acronym; the fourth result stays empty.
    EXPECT_EQ(QStringList({e.ResultadoBusca1, e.ResultadoBusca2, e.ResultadoBusca3, e.ResultadoBusca4}),
              QStringList({"C001", "Câmara A", "CMA", ""}));

    // A later showing closed without a choice does not confirm the earlier one.
    auto outra = abre(fabrica<frmLocalizaOrgaos>());
    // Already false once the window is shown, before anything is closed. Without this reset the
    // caller would take the earlier choice, C001, for a new one.
    EXPECT_FALSE(e.BuscaConfirmada);
    clica(outra->cmdFechar);
    EXPECT_FALSE(e.BuscaConfirmada);
}

// Here one dialog object is shown twice, so the reset has to happen on showing and not just on
// construction.
TEST_F(Buscas, MesmaBuscaMostradaDeNovoComecaDoZero)
{
    // No target is set: this search answers through estado().
    frmLocalizaOrgaos d;
    d.show();
    auto* caixa = encontra<QLineEdit>(&d, QStringLiteral("txtOrgao"));
    caixa->setText(QStringLiteral("câmara"));
    clica(d.cmdConsultar);
    teste::DirigeGrade(d.grade).duploClique(1, 2);
    // Fatal, since the check after the second showing proves a reset only if the flag was true
    // before it.
    ASSERT_TRUE(estado().BuscaConfirmada);

    // Shown again: empty boxes, the whole list, and no choice until one is made.
    d.show();
    EXPECT_FALSE(estado().BuscaConfirmada);
    EXPECT_TRUE(caixa->text().isEmpty());
    // All three bodies are back, though the last query had narrowed the list to one.
    EXPECT_EQ(lista(d), (QStringList{"C001", "P001", "P002"}));
    clica(d.cmdFechar);
    EXPECT_FALSE(estado().BuscaConfirmada);
}

// A failed query must not leave the old rows on show, where they could be picked as if they
// answered the new one.
TEST_F(Buscas, ConsultaQueFalhaAvisaEEsvaziaALista)
{
    auto d = abre(fabrica<bancos>());
    ASSERT_EQ(d->grade->itemCount(), 3);
    // Dropped only after the window has loaded its three banks; done earlier, the opening load
    // would fail too and the test would not see rows being cleared.
    executa({"DROP TABLE Bancos"});
    clica(d->cmdConsultar);
    EXPECT_EQ(d->grade->itemCount(), 0);
    // Exactly one message for the failure. The size is asserted first because the next line reads
    // element 0.
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro na Exibição dos Dados")));
}
}  // namespace
