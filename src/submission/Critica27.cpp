// Education-fund payroll (Anexo 27): every code of the bimester's registers and payroll is
// in its table, the payroll's required fields are filled, and the bimester has a payroll.
#include "CriticasComum.h"

using plataforma::db::Valor;

namespace {
const char* const Folha = "XXVII - Informações do FUNDEF - Folha de Pagamento";

// A code that holds no value is never reported; the per-bimester registers count only their
// rows of the open bimester, the fixed code tables every row.
struct RegraCodigo {
    const char* tabela;  // rows examined (of the open bimester)
    const char* coluna;  // the code
    const char* condicao;  // what makes the code exist (alias t: the table it must be in)
    const char* alemDisso;  // a further condition on the row for it to be examined, or ""
    const char* anexo;
    const char* item;
    const char* problema;
    const char* solucao;
};
// clang-format off
const RegraCodigo RegrasCodigo27[] = {
    {"tabAnexo27Pessoal", "CodGrauInstrucao",
     "SELECT 1 FROM tabAnexo27GrauInstrucao t WHERE t.Codigo = r.CodGrauInstrucao",
     "", "XXVII - Informações do FUNDEF - Pessoal", "Cód. Grau Instrução: ",
     " - Grau de Instrução não encontrado no cadastro.", "Cadastrar o Grau de Instrução."},
    {"tabAnexo27Cargo", "CodTipoCargo",
     "SELECT 1 FROM tabAnexo27TipoCargo t WHERE t.Codigo = r.CodTipoCargo",
     "", "XXVII - Informações do FUNDEF - Cargos", "Cód. Tipo Cargo: ",
     " - Tipo de Cargo não encontrado no cadastro.", "Cadastrar o Tipo de Cargo."},
    {"tabAnexo27Movimento", "CPF",
     "SELECT 1 FROM tabAnexo27Pessoal t WHERE t.BimReferencia = r.BimReferencia AND t.CPF = r.CPF",
     "", Folha, "CPF: ", " - CPF não existente no cadastro de Pessoal.", "Incluir o CPF no cadastro de pessoal."},
    {"tabAnexo27Movimento", "CodLotacao",
     "SELECT 1 FROM tabAnexo27Lotacao t WHERE t.BimReferencia = r.BimReferencia AND t.Codigo = r.CodLotacao",
     "", Folha, "Cód. Lotação: ", " - Código Lotação não existente no cadastro de Lotações.",
     "Incluir a Lotação no cadastro de Lotações."},
    {"tabAnexo27Movimento", "CodFormaIngresso",
     "SELECT 1 FROM tabAnexo27FormaIngresso t WHERE t.Codigo = r.CodFormaIngresso",
     "", Folha, "Forma Ingresso: ", " - Código Forma Ingresso não existente no cadastro de Formas Ingresso.",
     "Incluir a Forma Ingresso no cadastro de Formas Ingresso."},
    // A servant who has not left holds no form of leave, as a Null or an empty text.
    {"tabAnexo27Movimento", "CodFormaAfastamento",
     "SELECT 1 FROM tabAnexo27FormaAfastamento t WHERE t.Codigo = r.CodFormaAfastamento",
     " AND r.CodFormaAfastamento <> ''", Folha, "Forma Afastamento: ", " - Código Forma Afastamento não existente no cadastro de Formas Afastamento.",
     "Incluir a Forma Afastamento no cadastro de Formas Afastamento."},
    {"tabAnexo27Movimento", "CodCargo",
     "SELECT 1 FROM tabAnexo27Cargo t WHERE t.BimReferencia = r.BimReferencia AND t.Codigo = r.CodCargo",
     "", Folha, "Cargo: ", " - Código Cargo não existente no cadastro de Cargos.", "Incluir a Cargo no cadastro de Cargos."},
    {"tabAnexo27Movimento", "CodNivelFuncional",
     "SELECT 1 FROM tabAnexo27NivelFuncional t WHERE t.BimReferencia = r.BimReferencia AND t.Codigo = r.CodNivelFuncional",
     "", Folha, "Cód. Nível Funcional: ", " - Nível Funcional não existente no cadastro de Níveis Funcionais.",
     "Incluir o Nível Funcional no cadastro de Níveis Funcionais."},
};

// The payroll's required fields, in the order their rows stand for one record.
enum class Exige { Preenchido, Data };
struct RegraCampo {
    const char* coluna;
    Exige exige;
    const char* problema;
    const char* solucao;
};
const RegraCampo RegrasCampo27[] = {
    {"idAnexo27", Exige::Preenchido, "Id do Anexo 27  em Branco.", "Preencher o Id do Anexo 27 na Tabela."},
    {"Matricula", Exige::Preenchido, "Matrícula Branco.", "Preencher a Matrícula na Tabela."},
    {"CPF", Exige::Preenchido, "CPF  em Branco.", "Preencher o CPF na Tabela."},
    {"Vinculo", Exige::Preenchido, "Vínculo  em Branco.", "Preencher o Vínculo na Tabela."},
    {"DataAdmissao", Exige::Data, "Data de Admissão Inválida.", "Preencher Data de Admissão na Tabela."},
    {"SituacaoFuncional", Exige::Preenchido, "Situação Funcional em Branco.", "Preencher a Situação Funcional na Tabela."},
    {"VencimentoBase", Exige::Preenchido, "Vencimento Base em Branco.", "Preencher o VencimentoBase na Tabela."},
};
// clang-format on

// Blank: nothing stored, or the empty text (a number, zero included, is never blank).
bool emBranco(const Valor& v) { return v.ehNulo() || (v.tipo() == Valor::Tipo::Texto && v.paraTexto().isEmpty()); }
// A date column holding text kept it because it is not a date.
bool dataInvalida(const Valor& v) { return v.tipo() != Valor::Tipo::Data || !v.paraData().isValid(); }
}  // namespace

void Criticas::Critica27()
{
    protege(textoErroAnexo(QStringLiteral("27")), [this] {
        const auto& e = estado();
        const Valor bimestre(e.BimReferencia);
        QtdCritica = 0;
        for (const RegraCodigo& r : RegrasCodigo27) {
            const QString sql = QStringLiteral("SELECT r.%1 FROM %2 r WHERE r.BimReferencia = ? AND r.%1 IS NOT NULL "
                                               "%3 AND NOT EXISTS (%4)")
                                    .arg(QLatin1String(r.coluna), QLatin1String(r.tabela), QLatin1String(r.alemDisso),
                                         QLatin1String(r.condicao));
            for (auto rs = e.BancoOrgao.consulta(sql, {bimestre}); !rs.eof(); rs.proximo()) {
                ++QtdCritica;
                adiciona(QString::fromUtf8(r.anexo), QString::fromUtf8(r.item) + TextoCampo(rs.campo(0).paraQVariant()),
                         QString::fromUtf8(r.problema), QString::fromUtf8(r.solucao));
            }
        }

        // One pass over the payroll; only records with a field that can fail are read.
        QStringList colunas, suspeitas;
        for (const RegraCampo& c : RegrasCampo27) {
            const QString nome = QLatin1String(c.coluna);
            colunas << nome;
            suspeitas << (c.exige == Exige::Data ? dataSuspeita(nome) : QStringLiteral("%1 IS NULL OR %1 = ''").arg(nome));
        }
        auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT %1 FROM tabAnexo27Movimento WHERE BimReferencia = ? AND (%2)")
                                            .arg(colunas.join(QStringLiteral(", ")), suspeitas.join(QStringLiteral(" OR "))),
                                        {bimestre});
        for (; !rs.eof(); rs.proximo())
            for (int i = 0; i < int(std::size(RegrasCampo27)); ++i) {
                const RegraCampo& c = RegrasCampo27[i];
                const Valor& v = rs.campo(i);
                if (c.exige == Exige::Data ? !dataInvalida(v) : !emBranco(v)) continue;
                ++QtdCritica;
                adiciona(QString::fromUtf8(Folha), {}, QString::fromUtf8(c.problema), QString::fromUtf8(c.solucao));
            }

        if (QtdCritica == 0 && !temMovimento(QStringLiteral("tabAnexo27Movimento")))
            adiciona(QStringLiteral("XXVII - Informações do FUNDEF"), {},
                     QStringLiteral("Movimento do Anexo 27 não informado."),
                     QStringLiteral("Digitar informações do Anexo XXVII."));
    });
}
