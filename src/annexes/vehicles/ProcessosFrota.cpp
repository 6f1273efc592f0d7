/*
 * Builds the declarations that drive the fleet window: one DefinicaoProcesso per kind of process,
 * and the column list of the vehicles' grid. Each kind starts from the shared columns of inicio(),
 * adds its dates and, for two of them, a value, and carries its texts, its row check and the form
 * its document is stored in. Definicao() hands out references to these, while the document
 * functions turn a text between digits and mask. The two lists at the end are derived from the
 * vehicle declaration, so the copy and the row check follow it instead of repeating it.
 */
#include "ProcessosFrota.h"

#include "core/CpfCnpj.h"
#include "core/Mensagens.h"
#include "core/Validacoes.h"

#include <QRegularExpression>

namespace frota {

namespace {
using Campo = MatrizLinhas::Campo;
using C = ColunaNivel;

QString S(const char* t) { return QString::fromUtf8(t); }

// The columns every kind starts with: the hidden key and bimester, the process number (grey,
// typed on the new-row line only), the document and the name. The key and the bimester are
// given by the row check, so the insert writes them as the row holds them; the update never
// writes the bimester or the process number. Acquisitions and leases store the document's
// bare digits.
QList<ColunaNivel> inicio(const char* chave, const char* documento, const char* tituloDocumento, const char* nome,
                          const char* tituloNome, bool documentoMascarado)
{
    auto doc = C::texto(S(documento), S(tituloDocumento), 2000, 20);
    // The grid shows these documents masked, so the text passes through DocumentoSemMascara on its
    // way to the table. Cessions skip this and keep the cell's text.
    if (!documentoMascarado) doc.parte(DocumentoSemMascara);
    // The order is fixed: chave() takes the name of the first column, ColunaProcesso numbers these
    // five, and the copy of the previous bimester drops the first two stored columns with mid(2).
    return {C::texto(S(chave), S("Id"), 500, 20).oculta().naoEditavel().como(Campo::Inteiro),
            C::texto(S("BimReferencia"), S("Bim."), 500, 6).oculta().naoEditavel().soNaInclusao(),
            C::texto(S("ProcessoOrigem"), S("Número Processo"), 1000, 20).cinza().soNaInclusao(),
            doc,
            C::texto(S(nome), S(tituloNome), 3000, 50)};
}

DefinicaoProcesso aquisicao()
{
    DefinicaoProcesso d;
    d.situacao = Aquisicao;
    d.aba = S("Dados da Aquisição");
    d.declaracao = {.nome = S("GridAquisicao"), .tabela = S("tabAnexo28Aquisicao")};
    d.declaracao.colunas = inicio("idAquisicao", "CNPJ", "CNPJ/CPF Contratado", "nomeContratado", "Nome Contratado", false);
    // The window finds date and money cells by these column types (colunasDo), not by number, so a
    // date added here gets its typing and formatting there too.
    d.declaracao.colunas << C::data(S("dataAquisicao"), S("Data Aquisição"), 1500)
                         << C::moeda(S("valorAquisicao"), S("Valor Aquisição"), 2000);
    d.erroFormatar = S("Erro ao tentar Formatar o Grid de Aquisição.");
    d.avisoVeiculos = S("Existem Veículos referentes a Aquisição : ");
    d.textos = {S("Erro ao tentar Inserir Dados da Aquisição no Banco de Dados."),
                S("Erro ao tentar Atualizar Dados da Aquisição no Banco de Dados."),
                S("Erro ao tentar Excluir Dados da Aquisição no Banco de Dados.")};
    d.erroCopia = S("Erro ao tentar Importar Dados das Aquisições do Bimestre Anteriror");
    // The texts come in grid order from column 1, so c[0] is the key, c[5] the date and c[6] the
    // value. A column added above needs its index here as well.
    d.valida = [](const QStringList& c) { return ValidaAquisicao(c[0], c[1], c[2], c[3], c[4], c[5], c[6]); };
    return d;
}

// Nine columns: the five shared ones, three dates (6 to 8) and the contract value (9). The check
// below therefore takes c[0] to c[8].
DefinicaoProcesso locacao()
{
    DefinicaoProcesso d;
    d.situacao = Locacao;
    d.aba = S("Dados da Locação");
    d.declaracao = {.nome = S("GridLocacao"), .tabela = S("tabAnexo28Locacao")};
    d.declaracao.colunas = inicio("idLocacao", "cnpj", "CNPJ/CPF Locatário", "nomeLocatario", "Nome Locatário", false);
    d.declaracao.colunas << C::data(S("dataContrato"), S("Data Contrato"), 1000)
                         << C::data(S("inicioLocacao"), S("Início Contrato"), 1000)
                         << C::data(S("terminoLocacao"), S("Término Contrato"), 1000)
                         << C::moeda(S("valorLocacao"), S("Valor Contrato Locação"), 2500);
    d.erroFormatar = S("Erro ao tentar Formatar o Grid de Locação.");
    d.avisoVeiculos = S("Existem Veículos referentes a Locação : ");
    d.textos = {S("Erro ao tentar Inserir Dados da Locação no Banco de Dados."),
                S("Erro ao tentar Atualizar Dados da Locação no Banco de Dados."),
                S("Erro ao tentar Delete Dados da Locação no Banco de Dados.")};
    d.erroCopia = S("Erro ao tentar Importar Dados das Locações do Bimestre Anteriror");
    d.valida = [](const QStringList& c) {
        return ValidaLocacao(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
    };
    return d;
}

// Seven columns, two of them dates and none a value, so the window's list of money cells is empty
// for this kind.
DefinicaoProcesso cessao()
{
    DefinicaoProcesso d;
    d.situacao = Cessao;
    d.aba = S("Dados da Cessão");
    d.declaracao = {.nome = S("GridCessao"), .tabela = S("tabAnexo28Cessao")};
    d.declaracao.colunas = inicio("idCessao", "CNPJCedente", "CNPJ/CPF Cedente", "orgaoCedente", "Nome Cedente", true);
    d.declaracao.colunas << C::data(S("inicioCessao"), S("Início Cessão"), 1000)
                         << C::data(S("terminoCessao"), S("Término Cessão"), 1000);
    // Must agree with the `true` given to inicio() above: that one leaves the stored text as
    // typed, this one makes the window load the cell without masking it and accept more than
    // digits in it.
    d.documentoMascaradoNaTabela = true;
    d.erroFormatar = S("Erro ao tentar Formatar o Grid de Cessão.");
    d.avisoVeiculos = S("Existem Veículos referentes a Cessão : ");
    d.textos = {S("Erro ao tentar Inserir Dados da Cessão no Banco de Dados."),
                S("Erro ao tentar Atualizar Dados da Cessão no Banco de Dados."),
                S("Erro ao tentar Excluir Dados da Cessão no Banco de Dados.")};
    d.erroCopia = S("Erro ao tentar Importar Dados das Cessão do Bimestre Anteriror");
    d.valida = [](const QStringList& c) { return ValidaCessao(c[0], c[1], c[2], c[3], c[4], c[5], c[6]); };
    return d;
}

// An empty text does not match, so DocumentoParaExibir returns it as it came instead of sending it
// to the formatter.
bool soDigitos(const QString& t)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(t).hasMatch();
}

// A code the picker writes (never typed), and beside it its description from the code's table.
QList<ColunaNivel> codigo(const char* coluna, const char* titulo, const char* descricao, const char* tituloDescricao,
                          const char* expressao)
{
    // Two grid columns, of which the first is stored. The description must stay right after its
    // code, because the picker writes the name into the code's column + 1.
    return {C::texto(S(coluna), S(titulo), 1000, 10).naoEditavel().comBotao().como(Campo::Inteiro),
            C::texto(S(descricao), S(tituloDescricao), 3000).soExibicao().naoGuardada().exibe(S(expressao))};
}
}  // namespace

// The array is built on the first call and lasts until the program ends, so the window may keep
// pointers and references to its entries. The index is not checked: 0, 1 and 2 are the valid
// values.
const DefinicaoProcesso& Definicao(int tipo)
{
    static const DefinicaoProcesso defs[3] = {aquisicao(), locacao(), cessao()};
    return defs[tipo];
}

// Situations count from 1 and kinds from 0: Locacao (2) gives Definicao(1).
const DefinicaoProcesso& DefinicaoDaSituacao(int situacao) { return Definicao(situacao - 1); }

// For leases this gives "WHERE BimReferencia = ? ORDER BY idLocacao".
QString DefinicaoProcesso::ondeDoBimestre() const
{
    return QStringLiteral("WHERE BimReferencia = ? ORDER BY ") + chave();
}

// For a lease the query asks for situacao = 2 with the key from ColId as idOrigem. The rule is
// returned by value, so the window can add its own aoPassar without touching the shared
// definition.
GradeTabela::RegraExclusao DefinicaoProcesso::regraExclusao() const
{
    // Vehicle keys of the whole table: a vehicle of another situation with the same origin key
    // belongs to another kind of process.
    return {.filhos = {{.consulta = QStringLiteral("SELECT IdVeiculo FROM tabAnexo28Veiculo WHERE situacao = %1 AND idOrigem = ?")
                                        .arg(int(situacao)),
                        .coluna = ColId,
                        .aviso = avisoVeiculos,
                        .colunaAviso = ColProcesso}},
            .textoErro = QStringLiteral("Erro ao Tentar Verificar Exclusão.")};
}

// A named function, so that the column declaration can take it as its storing step and the window
// can call it before an edit.
QString DocumentoSemMascara(const QString& texto) { return DesmascaraDocumento(texto); }

// Repeating the call changes nothing: a masked text has signs besides digits and comes back as it
// is, and so does an empty one.
QString DocumentoParaExibir(const QString& guardado)
{
    return soDigitos(guardado) ? FormataCpfCnpj(guardado, true) : guardado;
}

// The length alone decides which check runs: 14 characters are taken for a CNPJ, 11 for a CPF, and
// anything else, an empty text included, is refused. It expects bare digits, because a masked CPF
// also has 14 characters and would be checked as a CNPJ.
QString ConfereDocumento(const QString& texto)
{
    if (texto.size() == 14) {
        // The two checks answer differently: ValidaCNPJ gives a text, empty when it refuses, and
        // ValidaCPF gives a bool.
        if (ValidaCNPJ(texto).isEmpty()) {
            Mensagem(QStringLiteral("Informe o CNPJ Correto."));
            return texto;
        }
    } else if (texto.size() != 11) {
        Mensagem(QStringLiteral("Número de Caracteres insuficiente para determinar se é CPF ou CNPJ."));
        return texto;
    } else if (!ValidaCPF(texto)) {
        Mensagem(QStringLiteral("Informe o CPF Correto."));
        return texto;
    }
    return FormataCpfCnpj(texto, true);
}

DeclaracaoNivel DeclaracaoVeiculos()
{
    // Names such as idEspecie and idCategoria exist both in the vehicle table and in a joined one,
    // hence the alias v for the vehicle's own columns. The other aliases are used by the
    // description expressions below.
    DeclaracaoNivel d{.nome = S("GridVeiculo"), .tabela = S("tabAnexo28Veiculo"),
                      .origem = S("tabAnexo28Veiculo v "
                                  "INNER JOIN tabAnexo28TipoVeiculo t ON t.idTipoVeiculo = v.idTipo "
                                  "INNER JOIN tabAnexo28Especie e ON e.idEspecie = v.idEspecie "
                                  "INNER JOIN tabAnexo28MarcaModelo m ON m.idMarcaModelo = v.idMarcaModelo "
                                  "INNER JOIN tabAnexo28Combustivel c ON c.idCombustivel = v.idCombustivel "
                                  "INNER JOIN tabAnexo28Categoria k ON k.idCategoria = v.idCategoria"),
                      .alias = S("v")};
    // The key, the origin, the bimester, the situation and the process number are given by the
    // row check from the selected process. The situation shows its name.
    d.colunas = {
        C::texto(S("IdVeiculo"), S("Id. Veículo"), 500, 20).oculta().naoEditavel().como(Campo::Inteiro),
        C::texto(S("idOrigem"), S("Id. Origem"), 500, 20).oculta().naoEditavel().como(Campo::Inteiro),
        C::texto(S("bimReferencia"), S("Bim."), 500, 6).oculta().naoEditavel(),
        C::lista(S("situacao"), S("Situação"), 2000,
                 {{QStringLiteral("1"), S("Aquisição")}, {QStringLiteral("2"), S("Locação")}, {QStringLiteral("3"), S("Cessão")}})
            .cinza().como(Campo::Inteiro),
        C::texto(S("processoOrigem"), S("Nº Processo Origem"), 1500, 20).naoEditavel().cinza(),
    };
    // Each codigo() adds two grid columns, which puts the codes at 6, 8, 10, 15 and 18. The
    // pickers and the window's ColunaVeiculo use these numbers, so a column inserted before them
    // must be followed there.
    d.colunas += codigo("idEspecie", "Cód. Espécie", "especie", "Espécie", "e.especie");
    d.colunas += codigo("idTipo", "Cód. Tipo", "tipoVeiculo", "Tipo Veículo", "t.tipoVeiculo");
    d.colunas += codigo("idMarcaModelo", "Cód. Marca/Modelo", "marcaModelo", "Marca/Modelo", "m.marcaModelo");
    d.colunas += {
        C::texto(S("anoFabricacao"), S("Ano Fabricação"), 1000, 10),
        C::texto(S("placa"), S("Placa"), 1500, 7),
        C::texto(S("renavam"), S("Renavam"), 2000, 15),
    };
    d.colunas += codigo("idCombustivel", "Cód. Combustível", "combustivel", "Combustível", "c.combustivel");
    d.colunas << C::texto(S("Tanque"), S("Tanque(em Litros)"), 1000, 10);
    d.colunas += codigo("idCategoria", "Cód. Categoria", "categoria", "Categoria", "k.categoria");
    return d;
}

namespace {
// Grid positions, counted from 1, of the columns that have a table column. For vehicles the
// descriptions drop out, which leaves 14: 1 to 6, 8, 10, 12 to 15, 17 and 18.
QList<int> colunasGuardadasNaGrade(const DeclaracaoNivel& d)
{
    QList<int> r;
    for (int i = 0; i < d.colunas.size(); ++i)
        if (!d.colunas[i].guardada.isEmpty()) r << i + 1;
    return r;
}
}  // namespace

// The two lists run in parallel: entry 6 is idTipo here and grid column 8 below. The copy relies
// on the first three being key, origin and bimester. Both are filled during static initialisation,
// so another file's static initialiser must not read them.
const QStringList ColunasVeiculo = DeclaracaoVeiculos().colunasGuardadas();
const QList<int> ColunasGradeVeiculo = colunasGuardadasNaGrade(DeclaracaoVeiculos());

}  // namespace frota
