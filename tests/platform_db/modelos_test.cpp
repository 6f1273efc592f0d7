// The template databases staged in the program folder by the build.
#include "Auxiliar.h"

#include <QProcessEnvironment>

using namespace plataforma::db;
using namespace teste_db;

namespace {

// Comes back empty when the variable is not set, so both tests assert on it first: QDir would
// otherwise resolve the file names against the current folder.
QString pastaModelo()
{
    return QProcessEnvironment::systemEnvironment().value("TUVO_PROGRAMA_MODELO");
}

QStringList colunas(Banco& b, const QString& tabela)
{
    QStringList r;
    for (auto rs = b.consulta("SELECT name FROM pragma_table_info(?)", {tabela}); !rs.eof(); rs.proximo())
        r << rs.campo(0).paraTexto();
    return r;
}

TEST(BancosModelo, AbremIntegrosEComAsTabelasDoNucleo)
{
    const QString pasta = pastaModelo();
    ASSERT_FALSE(pasta.isEmpty()) << "TUVO_PROGRAMA_MODELO deve apontar a pasta do programa preparada pela build";
    struct Caso {
        const char* arquivo;
        QStringList tabelas;
    };
    const Caso casos[] = {
        {"data.mdb", {"Orgaos", "OrgaosCad"}},
        {"data/Tuvo.mdb",
         {"tabChave", "tabUsuarios", "tabGrupos", "tabPermissoes", "tabMenu", "tabIndice", "tabControleMovimento",
          "tabOrgaos", "tabMensagem", "tabResponsavelInformacao", "tabResponsavelPreenchimento",
          "tabResponsavelContabilidade"}},
        {"data/export.mdb",
         {"tabChave", "tabResponsavelInformacao", "tabResponsavelPreenchimento", "tabResponsavelContabilidade"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Banco b = Banco::abre(QDir(pasta).filePath(c.arquivo));
        // The check answers a single "ok" row when nothing is wrong; otherwise its first row
        // describes a problem, which then shows in the failure message.
        EXPECT_EQ(b.consulta("PRAGMA integrity_check").campo(0).paraTexto(), "ok");
        // Only the listed tables are required, so extra ones pass. The name must match in case
        // too, and type = 'table' keeps a view or an index from counting.
        for (const QString& t : c.tabelas)
            EXPECT_EQ(conta(b, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {t}), 1)
                << t.toStdString();
    }
}

// Rows of these tables are copied by position (the carry-over of a previous installation,
// the submission), so their column order is part of the format.
TEST(BancosModelo, TabelasCopiadasPorPosicaoTemAOrdemDeColunasCombinada)
{
    const QString pasta = pastaModelo();
    ASSERT_FALSE(pasta.isEmpty());
    Banco b = Banco::abre(QDir(pasta).filePath("data/Tuvo.mdb"));
    // Common to two tables: tabResponsavelInformacao has just these 14 columns and
    // tabResponsavelPreenchimento adds 4 at the end, making 18. tabResponsavelContabilidade is
    // written out because it puts CPF before Nome and has columns of its own.
    const QStringList pessoa{"BimReferencia", "Nome", "CPF", "Funcao", "ID", "Email", "Telefone",
                             "Celular", "Logradouro", "Complemento", "CEP", "Bairro", "Cidade", "UF"};
    struct Caso {
        const char* tabela;
        QStringList colunas;
    };
    const Caso casos[] = {
        {"tabChave",
         {"Codigo_tabOrgaos", "VersaoAtualAplicativo", "RevisaoAtual", "CGC", "Logradouro", "Complemento", "CEP",
          "Bairro", "Cidade", "UF", "Email", "Telefone", "backup", "IntegradoSet", "NaoMostraTutorial",
          "NaoMostraAviso", "PlanoContas_1R", "BimReferencia"}},
        {"tabResponsavelInformacao", pessoa},
        {"tabResponsavelPreenchimento",
         pessoa + QStringList{"CaminhoArquivoComprovacaoRel", "CaminhoArquivoComprovacaoRgf", "ArquivoComprovacaoRel",
                              "ArquivoComprovacaoRgf"}},
        {"tabResponsavelContabilidade",
         {"BimReferencia", "CPF", "Nome", "Profissao", "RG", "Email", "Telefone", "Celular", "Data_Nascimento",
          "Estado_Civil", "Logradouro", "Complemento", "CEP", "Bairro", "Cidade", "UF"}},
    };
    // The lists are equal only with the same names in the same order and number, so even a column
    // added at the end fails here.
    for (const Caso& c : casos) EXPECT_EQ(colunas(b, c.tabela), c.colunas) << c.tabela;
}

}  // namespace
