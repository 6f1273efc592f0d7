// Vehicle fleet (Anexo 28): complete origin and vehicle records, registered codes, each
// vehicle's origin in the same bimester, and vehicles in the bimester.
#include "CriticasComum.h"

#include "core/Validacoes.h"

using plataforma::db::Valor;

namespace {
// The label on this check's problem rows. It holds accents, so it goes through QString::fromUtf8
// before use, while the plain ASCII table and column names go through QLatin1String.
const char* const Frota = "XXVIII - Relação da Frota de Veículos Automotores";

// One record table and the rule that judges its rows. Critica28 builds a SELECT from tabela and
// colunas, and regraValidacao hands each row to valida as texts by position, so a column added,
// dropped or moved in colunas must be matched in the indexes of the lambda beside it.
struct RegraRegistro28 {
    const char* tabela;
    const char* colunas;  // in the order the validation rule takes them
    // A model for preencheModelo, which reads the row of the same query: a name in braces has to
    // be one of colunas.
    const char* item;
    // A plain function pointer, so the lambdas in the table may not capture anything.
    bool (*valida)(const QStringList& v);
};
// clang-format off
const RegraRegistro28 RegrasRegistro28[] = {
    {"tabAnexo28Aquisicao", "idAquisicao, BimReferencia, processoOrigem, cnpj, nomeContratado, dataAquisicao, valorAquisicao",
     "AQUISIÇÃO - Processo Origem:{processoOrigem}",
     [](const QStringList& v) { return ValidaAquisicao(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); }},
    {"tabAnexo28Locacao",
     "idLocacao, BimReferencia, processoOrigem, cnpj, nomeLocatario, dataContrato, inicioLocacao, terminoLocacao, valorLocacao",
     "LOCAÇÃO - Processo Origem:{processoOrigem}",
     [](const QStringList& v) { return ValidaLocacao(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]); }},
    {"tabAnexo28Cessao", "idCessao, BimReferencia, processoOrigem, CNPJCedente, orgaoCedente, inicioCessao, terminoCessao",
     "CESSÃO - Processo Origem:{processoOrigem}",
     [](const QStringList& v) { return ValidaCessao(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); }},
    {"tabAnexo28Veiculo",
     "idVeiculo, idOrigem, BimReferencia, situacao, processoOrigem, idEspecie, idTipo, idMarcaModelo, anoFabricacao, "
     "placa, renavam, idCombustivel, tanque, idCategoria",
     "IdVeiculo={idVeiculo} Processo Origem:{processoOrigem}",
     [](const QStringList& v) {
         // Fourteen columns are selected, so the indexes run from v[0], idVeiculo, to v[13],
         // idCategoria; an index past the last column would read outside the list.
         return ValidaVeiculo(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13]);
     }},
};

// A vehicle's code that its code table does not hold; an empty code is not held either.
struct RegraCodigo28 {
    // The column of tabAnexo28Veiculo that holds the code; chave is the matching column in the
    // code table. The two names can differ, as with idTipo and idTipoVeiculo.
    const char* coluna;
    const char* tabela;
    const char* chave;
    // Written before the offending code, with " não cadastrado" after it, hence the blank that
    // ends each text.
    const char* problema;
    const char* solucao;
};
// Each entry runs as a query of its own, so a vehicle with an unknown type and an unknown category
// gives two problem rows.
const RegraCodigo28 RegrasCodigo28[] = {
    {"idEspecie", "tabAnexo28Especie", "idEspecie", " - Código da especie: ", "Selecionar uma Espécie de Veículo cadastrada"},
    {"idTipo", "tabAnexo28TipoVeiculo", "idTipoVeiculo", " - Código do Tipo: ", "Selecionar um Tipo de Veículo cadastrado"},
    {"idMarcaModelo", "tabAnexo28MarcaModelo", "idMarcaModelo", " - Código da Marca/Modelo: ",
     "Selecionar uma Marca/Modelo de Veículo cadastrado"},
    {"idCombustivel", "tabAnexo28Combustivel", "idCombustivel", " - Código do Combustível: ",
     "Selecionar um Combustivel de Veículo cadastrado"},
    {"idCategoria", "tabAnexo28Categoria", "idCategoria", " - Código da Categoria: ",
     "Selecionar uma Categoria de Veículo cadastrado"},
};

// A vehicle of each origin kind needs its origin record in the same bimester.
struct RegraOrigem28 {
    // The value of the vehicle's situacao that this rule applies to. The numbers have to agree
    // with the cases in origem().
    int situacao;
    const char* tabela;
    const char* chave;
    const char* item;
    const char* problema;
};
// idOrigem is one column for three kinds of origin, and situacao tells which table it points into.
// The same idOrigem value may therefore exist in tabAnexo28Locacao and still be an error for a
// vehicle with situacao 1.
const RegraOrigem28 RegrasOrigem28[] = {
    {1, "tabAnexo28Aquisicao", "idAquisicao", "Situação do Veículo: AQUISIÇÃO - Processo Origem : ", " - Código da Aquisição: "},
    {2, "tabAnexo28Locacao", "idLocacao", "Situação do Veículo: LOCAÇÃO - Processo Origem : ", " - Código da Locação: "},
    {3, "tabAnexo28Cessao", "idCessao", "Situação do Veículo: CESSÃO - Processo Origem : ", " - Código da Cessão: "},
};
// clang-format on

// The origin word of the code rules' item; a situation outside the three names none.
QString origem(const Valor& situacao)
{
    // The type is tested before paraInteiro is called, so a null or a value stored as another type
    // gives an empty word and the problem row is still written.
    if (situacao.ehNulo() || situacao.tipo() != Valor::Tipo::Inteiro) return {};
    switch (situacao.paraInteiro()) {
    case 1: return QStringLiteral("Aquisição");
    case 2: return QStringLiteral("Locação");
    case 3: return QStringLiteral("Cessão");
    default: return {};
    }
}
}  // namespace

// Runs three groups of tests in turn, records, codes, then origins, and adds their findings to one
// count. Absence of vehicles is looked at last and only when that count is zero, so the user is
// not asked about missing data after problems were already listed.
void Criticas::Critica28()
{
    protege(QStringLiteral("Erro ao tentar críticar Informações do Anexo 28."), [this] {
        auto& e = estado();
        const Valor bimestre(e.BimReferencia);
        const QString rotulo = QString::fromUtf8(Frota);
        // The counter is a member shared by the checks, so it must start from zero here; otherwise
        // a count left by an earlier check would suppress the test for missing vehicles.
        QtdCritica = 0;

        for (const RegraRegistro28& r : RegrasRegistro28)
            QtdCritica += regraValidacao(QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ?")
                                             .arg(QLatin1String(r.colunas), QLatin1String(r.tabela)),
                                         r.valida, rotulo, r.item, {});

        for (const RegraCodigo28& r : RegrasCodigo28) {
            // The names come from the constant table above and are written into the text, since
            // SQL cannot bind identifiers; the bimester is bound. A null code equals no key, so
            // NOT EXISTS holds for it and the vehicle is reported. The code tables are searched
            // without regard to bimester.
            auto rs = e.BancoOrgao.consulta(
                QStringLiteral("SELECT v.situacao, v.processoOrigem, v.%1 FROM tabAnexo28Veiculo v WHERE v.BimReferencia = ? "
                               "AND NOT EXISTS (SELECT 1 FROM %2 t WHERE t.%3 = v.%1)")
                    .arg(QLatin1String(r.coluna), QLatin1String(r.tabela), QLatin1String(r.chave)),
                {bimestre});
            for (; !rs.eof(); rs.proximo()) {
                ++QtdCritica;
                // The code is read by position because its column name changes with the rule. For
                // a vehicle with situacao 2, process 15 and species 99 not in the table, the item
                // ends in "Locação - Processo Origem : 15" and the problem is " - Código da
                // especie: 99 não cadastrado".
                adiciona(rotulo,
                         QStringLiteral("Situação do Veículo: ") + origem(rs.campo(0)) +
                             QStringLiteral(" - Processo Origem : ") + textoColuna(rs, QStringLiteral("processoOrigem")),
                         QString::fromUtf8(r.problema) + TextoCampo(rs.campo(2).paraQVariant()) +
                             QStringLiteral(" não cadastrado"),
                         QString::fromUtf8(r.solucao));
            }
        }

        for (const RegraOrigem28& r : RegrasOrigem28) {
            // The bound values follow the order of the question marks: bimester, then situacao.
            // The origin must match in both key and bimester, so a vehicle of 200902 with situacao
            // 1 and idOrigem 7 is reported if acquisition 7 is recorded only under 200901.
            auto rs = e.BancoOrgao.consulta(
                QStringLiteral("SELECT v.processoOrigem, v.idOrigem FROM tabAnexo28Veiculo v "
                               "WHERE v.BimReferencia = ? AND v.situacao = ? "
                               "AND NOT EXISTS (SELECT 1 FROM %1 o WHERE o.BimReferencia = v.BimReferencia AND o.%2 = v.idOrigem)")
                    .arg(QLatin1String(r.tabela), QLatin1String(r.chave)),
                {bimestre, Valor(r.situacao)});
            for (; !rs.eof(); rs.proximo()) {
                ++QtdCritica;
                adiciona(rotulo, QString::fromUtf8(r.item) + textoColuna(rs, QStringLiteral("processoOrigem")),
                         QString::fromUtf8(r.problema) + textoColuna(rs, QStringLiteral("idOrigem")) +
                             QStringLiteral(" não cadastrado"),
                         QStringLiteral("Cadastrar corretamente os Dados do Veículo"));
            }
        }

        // Only vehicles count as the annex's data.
        if (QtdCritica == 0 && !temMovimento(QStringLiteral("tabAnexo28Veiculo")) &&
            !prossegueSemMovimento(QStringLiteral("28")))
            adiciona(rotulo, {}, QStringLiteral("Movimento do Anexo 28 não informado."),
                     QStringLiteral("Digitar informações do Anexo XXVIII."));
    });
}
