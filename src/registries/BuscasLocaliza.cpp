/*
 * Describes the lookup dialogs as data: each constructor at the end hands DialogoBusca a
 * definition with the queries, filter boxes, order and columns of one search. When a row is
 * chosen, the definition's `entrega` receives its values in the order of the SELECT and writes
 * them into numbered cells of the opener's row through `alvo`; the search for bodies leaves them
 * in estado() instead. The indexes of `l` are therefore tied to the query, and the column numbers
 * to the opener's grid: a change to either has to be followed in `entrega`.
 */
#include "BuscasLocaliza.h"

#include "core/EstadoTrabalho.h"

namespace {
// The literals hold accented letters, so they are read as UTF-8.
QString S(const char* t) { return QString::fromUtf8(t); }
QString txt(const QVariant& v) { return v.toString(); }

// Passed on as a function, not as a value: the bimester is read from estado() when the values are
// asked for. It gives one value, for the one "?" of the scope or of the first query.
QList<QVariant> bimestreAberto() { return {estado().BimReferencia}; }

// The searches of the annex registers also list the earlier bimesters of the year.
const QString AteOBimestre = QStringLiteral("BimReferencia <= ?");
const QString DoBimestre = QStringLiteral("BimReferencia = ?");

void escreve(DialogoBusca& d, int coluna, const QVariant& v)
{
    // Without a target the value is dropped silently, so a dialog opened without one writes
    // nothing.
    if (d.alvo) d.alvo->setValor(coluna, v);
}

// What every search names: window, caption, grid, query, filter boxes, order and columns.
DefinicaoBusca busca(const char* nome, const char* titulo, const char* grade, const char* consulta,
                     QList<FiltroBusca> filtros, const char* ordem, QList<ColunaBusca> colunas)
{
    // Sets only what the searches have in common; the other members keep their defaults until the
    // caller changes them on the definition returned.
    DefinicaoBusca d;
    d.nome = S(nome);
    d.titulo = S(titulo);
    d.nomeGrade = S(grade);
    d.consultaBusca = S(consulta);
    d.filtros = std::move(filtros);
    d.ordem = S(ordem);
    d.colunas = std::move(colunas);
    return d;
}

// A search limited to the open bimester (`escopo`: that bimester only, or up to it).
DefinicaoBusca& doBimestre(DefinicaoBusca& d, const QString& escopo)
{
    // The condition and the function that fills its "?" are set together, since one is of no use
    // without the other.
    d.escopo = escopo;
    d.valoresEscopo = bimestreAberto;
    return d;
}

DefinicaoBusca cidade()
{
    auto d = busca("frmLocalizaCidade", "Consulta à Cidades", "GridCidades", "SELECT idCidade, nome FROM Cidades",
                   {{S("Cidade:"), S("txtCidade"), S("nome"), true}}, "nome", {{S("Código da Cidade"), 1500}, {S("Cidade"), 7000}});
    d.mantemListaEmFalha = true;
    // The code of the city goes to column 8 and its name to column 9.
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        escreve(b, 8, l[0]);
        escreve(b, 9, l[1]);
    };
    return d;
}

DefinicaoBusca contaCorrente()
{
    // idConta has a column without title or width: it is fetched for `entrega`, not for the user
    // to read.
    auto d = busca("frmLocalizaContaCorrente", "Localizar Conta Corrente", "Grid",
                   "SELECT idConta, Conta_Corrente, Agencia, Banco, Titular_Conta FROM tabAnexo26Extratos",
                   {{S("Titular:"), S("txtTitular"), S("Titular_Conta"), true},
                    {S("Conta Corrente:"), S("txtContaCorrente"), S("Conta_Corrente"), true},
                    {S("Banco:"), S("txtBanco"), S("Banco"), true}},
                   "", {{QString(), 0, false}, {S("Conta Corrente"), 1500}, {S("Agência"), 1000}, {S("Banco"), 2500},
                        {S("Titular"), 3000}});
    // An account registered in bimester 2 is still found while bimester 4 is open.
    doBimestre(d, AteOBimestre);
    d.aparaFiltros = false;
    d.aparenciaPadrao = false;
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        // Tests `alvo` itself because the lines below use it directly and not through escreve.
        // Openers of other annexes get nothing.
        if (b.anexo != 14 || !b.alvo) return;
        // Account 1234, agency 56 and bank X become "1234/56-X" in column 10.
        b.alvo->setValor(10, txt(l[1]) + u'/' + txt(l[2]) + u'-' + txt(l[3]));
        // Columns count from 1, so their number is also the index of the last one: the account's
        // key goes there, wherever the grid ends.
        b.alvo->setValor(b.alvo->numeroColunas(), l[0]);
    };
    return d;
}

DefinicaoBusca empenho()
{
    auto d = busca("frmLocalizaEmpenho", "Localiza Empenho", "Grid",
                   "SELECT NumeroEmpenho, NomeCredor, ValorEmpenhado FROM tabAnexo14Movimento",
                   {{S("Credor:"), S("txtCredor"), S("NomeCredor"), true},
                    {S("Empenho:"), S("txtEmpenho"), S("NumeroEmpenho"), false}},
                   "", {{S("Número do Empenho"), 1500}, {S("Credor"), 3000}, {S("Valor"), 2000}});
    doBimestre(d, AteOBimestre);
    d.mantemListaEmFalha = true;
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        // Only the number of the commitment is handed over, and only to annex 25; the creditor and
        // the amount merely help the user to choose.
        if (b.anexo == 25) escreve(b, 12, l[0]);
    };
    return d;
}

DefinicaoBusca licitacao()
{
    auto d = busca("frmLocalizaLicitacao", "Consulta Processos de Licitação", "Grid",
                   "SELECT NumeroProcesso, Objeto, DataPublicacao FROM tabAnexo13Movimento",
                   {{S("Objeto:"), S("txtObjeto"), S("Objeto"), true},
                    {S("Licitação:"), S("txtLicitacao"), S("NumeroProcesso"), true}},
                   "BimReferencia, NumeroProcesso",
                   {{S("Nº Processo"), 1200}, {S("Descrição"), 6200}, {S("Data de Publicação"), 1200}});
    doBimestre(d, AteOBimestre);
    // The commitments grid (14) and the contracted-firms grid (23) both take it in column 5.
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        if (b.anexo == 14 || b.anexo == 23) escreve(b, 5, l[0]);
    };
    return d;
}

DefinicaoBusca orgaos()
{
    auto d = busca("frmLocalizaOrgaos", "Órgãos", "GridOrgaos", "SELECT Codigo, Nome, sigla_lrf FROM Orgaos",
                   {{S("Sigla:"), S("txtCodigo"), S("Codigo"), true}, {S("Órgão:"), S("txtOrgao"), S("Nome"), true}},
                   "Codigo", {{S("Sigla"), 1300}, {S("Órgão"), 6000}, {S("Código"), 1300}});
    d.bancoCadastro = true;
    d.erroEntrega = S("Erro ao selecionar órgão.");
    // The dialog is not used here: the opener reads the results from estado(), where a later
    // search overwrites them.
    d.entrega = [](DialogoBusca&, const QList<QVariant>& l) {
        auto& e = estado();
        e.ResultadoBusca1 = txt(l[0]);
        e.ResultadoBusca2 = txt(l[1]);
        e.ResultadoBusca3 = txt(l[2]);
        // Emptied so that a value left by an earlier search is not read as part of this one.
        e.ResultadoBusca4 = QString();
        // Set only once every result was read.
        e.BuscaConfirmada = true;
    };
    return d;
}

DefinicaoBusca bancosDef()
{
    auto d = busca("bancos", "Bancos", "GridBancos", "SELECT CodFebraban, Banco FROM Bancos",
                   {{S("Código:"), S("txtCodigo"), S("CodFebraban"), true}, {S("Banco:"), S("txtBanco"), S("Banco"), true}},
                   "CodFebraban", {{S("Código"), 1000}, {S("Banco"), 7600}});
    // Code 001 and name X are joined as "001-X" in the single column 3.
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) { escreve(b, 3, txt(l[0]) + u'-' + txt(l[1])); };
    return d;
}

DefinicaoBusca receitaCodigo()
{
    auto d = busca("frmAnexo1R_Codigo", "Consulta Receita:", "Grid", "SELECT codigo, descricao_lrf FROM tabReceitaCodigoNovo",
                   {{S("Codigo:"), S("txtCodigo"), S("codigo"), true}, {S("Descrição:"), S("txtOrgao"), S("Descricao"), true}},
                   "codigo", {{S("Codigo"), 1300}, {S("Descrição"), 6000}});
    // The first list offers only the codes that take values, of the body's sphere.
    d.consultaInicial = S("SELECT codigo, Descricao FROM tabReceitaCodigoNovo WHERE IndRecebeMovimento <> 0 AND "
                          "(competencia = 'EM' OR competencia = CASE WHEN substr(?, 1, 1) = 'P' THEN 'M' ELSE 'E' END) "
                          "ORDER BY codigo");
    // Fills the "?" of the first query; no `escopo` is set for this search.
    d.valoresEscopo = [] { return QList<QVariant>{estado().CodigoOrgao}; };
    d.erroEntrega = S("Erro ao selecionar órgão.");
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        // Another opener has a different meaning for columns 1 and 4, so nothing is written there.
        if (b.chamador() != DialogoBusca::Chamador::Receita) return;
        escreve(b, 1, l[0]);
        escreve(b, 4, l[1]);
    };
    return d;
}

DefinicaoBusca fonte()
{
    auto d = busca("frmAnexo01_Fonte", "Consulta Fonte de Recursos", "Grid", "SELECT Fonte, Descricao FROM tabFonte",
                   {{S("Fonte:"), S("txtCodigo"), S("Fonte"), false}, {S("Descrição:"), S("txtOrgao"), S("Descricao"), true}},
                   "Fonte", {{S("Fonte"), 1300}, {S("Descrição"), 6000}});
    // Equality here, unlike the annex searches: a source listed only in an earlier bimester does
    // not appear.
    doBimestre(d, DoBimestre);
    d.novaConsulta = false;
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        // The two openers lay out their rows differently: Receita takes the source's code alone,
        // in column 2, while Despesa takes the code in column 1 and the description in column 2.
        // With any other caller the choice has no effect.
        if (b.chamador() == DialogoBusca::Chamador::Receita) {
            escreve(b, 2, l[0]);
        } else if (b.chamador() == DialogoBusca::Chamador::Despesa) {
            escreve(b, 1, l[0]);
            escreve(b, 2, l[1]);
        }
    };
    return d;
}

DefinicaoBusca institucional()
{
    auto d = busca("frmAnexo01_institucional", "Consulta Classificação Institucional", "Grid",
                   "SELECT Codigo, Descricao FROM tabInstitucional",
                   {{S("Descrição:"), S("txtOrgao"), S("Descricao"), true},
                    {S("Classificação:"), S("txtCodigo"), S("Codigo"), false}},
                   "Codigo", {{S("Codigo"), 1300}, {S("Descrição"), 6000}});
    doBimestre(d, DoBimestre);
    d.novaConsulta = false;
    d.erroEntrega = S("Erro ao selecionar Unidade.");
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        if (b.chamador() != DialogoBusca::Chamador::Despesa) return;
        // Columns 3 and 4 follow the 1 and 2 that the source search fills in a Despesa row, and
        // the programme search fills 7 to 9, so the three dialogs can complete the same row
        // without overwriting each other.
        escreve(b, 3, l[0]);
        escreve(b, 4, l[1]);
    };
    return d;
}

DefinicaoBusca programatica()
{
    // The search looks at every bimester: a project is listed once for each one that has it.
    auto d = busca("frmAnexo01_Programatica", "Cadastro Codigo Programática", "Grid",
                   "SELECT Programa, Projeto, Descricao FROM tabProjeto",
                   {{S("Projeto\\Atividade:"), S("txtOrgao"), S("Descricao"), true},
                    {S("Codigo:"), S("txtCodigo"), S("Projeto"), true}},
                   "Projeto, Programa", {{S("Codigo Programa"), 1300}, {S("Codigo Atividade"), 1300}, {S("Descrição"), 6000}});
    // Only the first list is limited to the open bimester. It is also sorted by programme first,
    // whereas the search sorts by project first, which brings the repeated entries of a project
    // together.
    d.consultaInicial =
        S("SELECT Programa, Projeto, Descricao FROM tabProjeto WHERE bimreferencia = ? ORDER BY Programa, Projeto");
    // Set directly and not through doBimestre, which would give the search a scope as well.
    d.valoresEscopo = bimestreAberto;
    d.erroEntrega = S("Erro ao selecionar Projeto/Atividade.");
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        if (b.chamador() != DialogoBusca::Chamador::Despesa) return;
        // Programme, project and description go to columns 7, 8 and 9, in the order of the SELECT;
        // both queries must keep that order, because the row may come from either list.
        escreve(b, 7, l[0]);
        escreve(b, 8, l[1]);
        escreve(b, 9, l[2]);
    };
    return d;
}
}  // namespace

// The definition is built anew for each dialog, so changing one does not touch another that is
// open.
frmLocalizaCidade::frmLocalizaCidade(QWidget* pai) : DialogoBusca(cidade(), pai) {}
frmLocalizaContaCorrente::frmLocalizaContaCorrente(QWidget* pai) : DialogoBusca(contaCorrente(), pai) {}
frmLocalizaEmpenho::frmLocalizaEmpenho(QWidget* pai) : DialogoBusca(empenho(), pai) {}
frmLocalizaLicitacao::frmLocalizaLicitacao(QWidget* pai) : DialogoBusca(licitacao(), pai) {}
frmLocalizaOrgaos::frmLocalizaOrgaos(QWidget* pai) : DialogoBusca(orgaos(), pai) {}
bancos::bancos(QWidget* pai) : DialogoBusca(bancosDef(), pai) {}
frmAnexo1R_Codigo::frmAnexo1R_Codigo(QWidget* pai) : DialogoBusca(receitaCodigo(), pai) {}
frmAnexo01_Fonte::frmAnexo01_Fonte(QWidget* pai) : DialogoBusca(fonte(), pai) {}
frmAnexo01_institucional::frmAnexo01_institucional(QWidget* pai) : DialogoBusca(institucional(), pai) {}
frmAnexo01_Programatica::frmAnexo01_Programatica(QWidget* pai) : DialogoBusca(programatica(), pai) {}
