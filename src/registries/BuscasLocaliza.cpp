#include "BuscasLocaliza.h"

#include "core/EstadoTrabalho.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
QString txt(const QVariant& v) { return v.toString(); }

QList<QVariant> bimestreAberto() { return {estado().BimReferencia}; }

// The searches of the annex registers also list the earlier bimesters of the year.
const QString AteOBimestre = QStringLiteral("BimReferencia <= ?");
const QString DoBimestre = QStringLiteral("BimReferencia = ?");

void escreve(DialogoBusca& d, int coluna, const QVariant& v)
{
    if (d.alvo) d.alvo->setValor(coluna, v);
}

DefinicaoBusca cidade()
{
    DefinicaoBusca d;
    d.nome = S("frmLocalizaCidade");
    d.titulo = S("Consulta à Cidades");
    d.nomeGrade = S("GridCidades");
    d.consultaBusca = S("SELECT idCidade, nome FROM Cidades");
    d.filtros = {{S("Cidade:"), S("txtCidade"), S("nome"), true}};
    d.ordem = S("nome");
    d.colunas = {{S("Código da Cidade"), 1500}, {S("Cidade"), 7000}};
    d.mantemListaEmFalha = true;
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        escreve(b, 8, l[0]);
        escreve(b, 9, l[1]);
    };
    return d;
}

DefinicaoBusca contaCorrente()
{
    DefinicaoBusca d;
    d.nome = S("frmLocalizaContaCorrente");
    d.titulo = S("Localizar Conta Corrente");
    d.nomeGrade = S("Grid");
    d.consultaBusca = S("SELECT idConta, Conta_Corrente, Agencia, Banco, Titular_Conta FROM tabAnexo26Extratos");
    d.escopo = AteOBimestre;
    d.valoresEscopo = bimestreAberto;
    d.filtros = {{S("Titular:"), S("txtTitular"), S("Titular_Conta"), true},
                 {S("Conta Corrente:"), S("txtContaCorrente"), S("Conta_Corrente"), true},
                 {S("Banco:"), S("txtBanco"), S("Banco"), true}};
    d.colunas = {{QString(), 0, false}, {S("Conta Corrente"), 1500}, {S("Agência"), 1000}, {S("Banco"), 2500},
                 {S("Titular"), 3000}};
    d.aparaFiltros = false;
    d.aparenciaPadrao = false;
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        if (b.anexo != 14 || !b.alvo) return;
        b.alvo->setValor(10, txt(l[1]) + u'/' + txt(l[2]) + u'-' + txt(l[3]));
        b.alvo->setValor(b.alvo->numeroColunas(), l[0]);
    };
    return d;
}

DefinicaoBusca empenho()
{
    DefinicaoBusca d;
    d.nome = S("frmLocalizaEmpenho");
    d.titulo = S("Localiza Empenho");
    d.nomeGrade = S("Grid");
    d.consultaBusca = S("SELECT NumeroEmpenho, NomeCredor, ValorEmpenhado FROM tabAnexo14Movimento");
    d.escopo = AteOBimestre;
    d.valoresEscopo = bimestreAberto;
    d.filtros = {{S("Credor:"), S("txtCredor"), S("NomeCredor"), true},
                 {S("Empenho:"), S("txtEmpenho"), S("NumeroEmpenho"), false}};
    d.colunas = {{S("Número do Empenho"), 1500}, {S("Credor"), 3000}, {S("Valor"), 2000}};
    d.mantemListaEmFalha = true;
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        if (b.anexo == 25) escreve(b, 12, l[0]);
    };
    return d;
}

DefinicaoBusca licitacao()
{
    DefinicaoBusca d;
    d.nome = S("frmLocalizaLicitacao");
    d.titulo = S("Consulta Processos de Licitação");
    d.nomeGrade = S("Grid");
    d.consultaBusca = S("SELECT NumeroProcesso, Objeto, DataPublicacao FROM tabAnexo13Movimento");
    d.escopo = AteOBimestre;
    d.valoresEscopo = bimestreAberto;
    d.filtros = {{S("Objeto:"), S("txtObjeto"), S("Objeto"), true},
                 {S("Licitação:"), S("txtLicitacao"), S("NumeroProcesso"), true}};
    d.ordem = S("BimReferencia, NumeroProcesso");
    d.colunas = {{S("Nº Processo"), 1200}, {S("Descrição"), 6200}, {S("Data de Publicação"), 1200}};
    // The commitments grid (14) and the contracted-firms grid (23) both take it in column 5.
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        if (b.anexo == 14 || b.anexo == 23) escreve(b, 5, l[0]);
    };
    return d;
}

DefinicaoBusca orgaos()
{
    DefinicaoBusca d;
    d.nome = S("frmLocalizaOrgaos");
    d.titulo = S("Órgãos");
    d.nomeGrade = S("GridOrgaos");
    d.consultaBusca = S("SELECT Codigo, Nome, sigla_lrf FROM Orgaos");
    d.filtros = {{S("Sigla:"), S("txtCodigo"), S("Codigo"), true}, {S("Órgão:"), S("txtOrgao"), S("Nome"), true}};
    d.ordem = S("Codigo");
    d.colunas = {{S("Sigla"), 1300}, {S("Órgão"), 6000}, {S("Código"), 1300}};
    d.bancoCadastro = true;
    d.erroEntrega = S("Erro ao selecionar órgão.");
    d.entrega = [](DialogoBusca&, const QList<QVariant>& l) {
        auto& e = estado();
        e.ResultadoBusca1 = txt(l[0]);
        e.ResultadoBusca2 = txt(l[1]);
        e.ResultadoBusca3 = txt(l[2]);
        e.ResultadoBusca4 = QString();
        // Set only once every result was read.
        e.BuscaConfirmada = true;
    };
    return d;
}

DefinicaoBusca bancosDef()
{
    DefinicaoBusca d;
    d.nome = S("bancos");
    d.titulo = S("Bancos");
    d.nomeGrade = S("GridBancos");
    d.consultaBusca = S("SELECT CodFebraban, Banco FROM Bancos");
    d.filtros = {{S("Código:"), S("txtCodigo"), S("CodFebraban"), true}, {S("Banco:"), S("txtBanco"), S("Banco"), true}};
    d.ordem = S("CodFebraban");
    d.colunas = {{S("Código"), 1000}, {S("Banco"), 7600}};
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) { escreve(b, 3, txt(l[0]) + u'-' + txt(l[1])); };
    return d;
}

DefinicaoBusca receitaCodigo()
{
    DefinicaoBusca d;
    d.nome = S("frmAnexo1R_Codigo");
    d.titulo = S("Consulta Receita:");
    d.nomeGrade = S("Grid");
    // The first list offers only the codes that take values, of the body's sphere.
    d.consultaInicial = S("SELECT codigo, Descricao FROM tabReceitaCodigoNovo WHERE IndRecebeMovimento <> 0 AND "
                          "(competencia = 'EM' OR competencia = CASE WHEN substr(?, 1, 1) = 'P' THEN 'M' ELSE 'E' END) "
                          "ORDER BY codigo");
    d.valoresEscopo = [] { return QList<QVariant>{estado().CodigoOrgao}; };
    d.consultaBusca = S("SELECT codigo, descricao_lrf FROM tabReceitaCodigoNovo");
    d.filtros = {{S("Codigo:"), S("txtCodigo"), S("codigo"), true}, {S("Descrição:"), S("txtOrgao"), S("Descricao"), true}};
    d.ordem = S("codigo");
    d.colunas = {{S("Codigo"), 1300}, {S("Descrição"), 6000}};
    d.erroEntrega = S("Erro ao selecionar órgão.");
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        if (b.chamador() != DialogoBusca::Chamador::Receita) return;
        escreve(b, 1, l[0]);
        escreve(b, 4, l[1]);
    };
    return d;
}

DefinicaoBusca fonte()
{
    DefinicaoBusca d;
    d.nome = S("frmAnexo01_Fonte");
    d.titulo = S("Consulta Fonte de Recursos");
    d.nomeGrade = S("Grid");
    d.consultaBusca = S("SELECT Fonte, Descricao FROM tabFonte");
    d.escopo = DoBimestre;
    d.valoresEscopo = bimestreAberto;
    d.filtros = {{S("Fonte:"), S("txtCodigo"), S("Fonte"), false}, {S("Descrição:"), S("txtOrgao"), S("Descricao"), true}};
    d.ordem = S("Fonte");
    d.colunas = {{S("Fonte"), 1300}, {S("Descrição"), 6000}};
    d.novaConsulta = false;
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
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
    DefinicaoBusca d;
    d.nome = S("frmAnexo01_institucional");
    d.titulo = S("Consulta Classificação Institucional");
    d.nomeGrade = S("Grid");
    d.consultaBusca = S("SELECT Codigo, Descricao FROM tabInstitucional");
    d.escopo = DoBimestre;
    d.valoresEscopo = bimestreAberto;
    d.filtros = {{S("Descrição:"), S("txtOrgao"), S("Descricao"), true},
                 {S("Classificação:"), S("txtCodigo"), S("Codigo"), false}};
    d.ordem = S("Codigo");
    d.colunas = {{S("Codigo"), 1300}, {S("Descrição"), 6000}};
    d.novaConsulta = false;
    d.erroEntrega = S("Erro ao selecionar Unidade.");
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        if (b.chamador() != DialogoBusca::Chamador::Despesa) return;
        escreve(b, 3, l[0]);
        escreve(b, 4, l[1]);
    };
    return d;
}

DefinicaoBusca programatica()
{
    DefinicaoBusca d;
    d.nome = S("frmAnexo01_Programatica");
    d.titulo = S("Cadastro Codigo Programática");
    d.nomeGrade = S("Grid");
    d.consultaInicial =
        S("SELECT Programa, Projeto, Descricao FROM tabProjeto WHERE bimreferencia = ? ORDER BY Programa, Projeto");
    d.valoresEscopo = bimestreAberto;
    // The search looks at every bimester: a project is listed once for each one that has it.
    d.consultaBusca = S("SELECT Programa, Projeto, Descricao FROM tabProjeto");
    d.filtros = {{S("Projeto\\Atividade:"), S("txtOrgao"), S("Descricao"), true},
                 {S("Codigo:"), S("txtCodigo"), S("Projeto"), true}};
    d.ordem = S("Projeto, Programa");
    d.colunas = {{S("Codigo Programa"), 1300}, {S("Codigo Atividade"), 1300}, {S("Descrição"), 6000}};
    d.erroEntrega = S("Erro ao selecionar Projeto/Atividade.");
    d.entrega = [](DialogoBusca& b, const QList<QVariant>& l) {
        if (b.chamador() != DialogoBusca::Chamador::Despesa) return;
        escreve(b, 7, l[0]);
        escreve(b, 8, l[1]);
        escreve(b, 9, l[2]);
    };
    return d;
}
}  // namespace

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
