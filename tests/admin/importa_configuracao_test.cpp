// The configuration window's import of the previous installation: the body record and the
// latest responsible persons of 2010 come over item by item, with the report of what came and
// what was not found, and the refusals before anything is read.
#include "AdminDeTeste.h"
#include "admin/frmConfSistema.h"
#include "core/Versao.h"
#include "import/BancoAnterior.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {
// The tests press cmdImportar on a frmConfSistema window, then check the dialogs recorded in
// dialogos and the rows left in the current body's database. SetUp first makes P901 the current
// body, then builds and fills a previous installation in a temporary folder, and last creates the
// window and points it there with definePastaPadrao. That old database stays open through
// anterior, so a test can change what the import will find before the click. This string is the
// full report: one sentence for each of the four items, separated by a bare carriage return.
const QString TodosImportados = QStringLiteral(
    "Dados do Órgão Importados com Sucesso.\r"
    "Dados do Responsável pela Contabilidade Importados com Sucesso.\r"
    "Dados Responsável pela Informação Importados com Sucesso.\r"
    "Dados do Responsável Preenchimento Importados com Sucesso.");

class ImportaConfiguracao : public AdminDeTeste {
protected:
    // Removed from disk when the fixture is destroyed, which is after TearDown has closed the
    // database inside it.
    QTemporaryDir fora;
    Banco anterior;
    std::unique_ptr<frmConfSistema> janela;

    void SetUp() override
    {
        AdminDeTeste::SetUp();
        // The open bimester is 201101, so imported persons are expected under that value whatever
        // bimester they had in the old database.
        preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"), QStringLiteral("201101"));
        estado().BimReferencia = QStringLiteral("201101");
        // These values differ from the old record's, so a replacement can be told from a merge:
        // IntegradoSet and NaoMostraTutorial are 1 here and must be empty after the import.
        estado().BancoOrgao.executa(QStringLiteral(
            "INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, CGC, backup, IntegradoSet, NaoMostraTutorial) "
            "VALUES ('P901', '7.0', '00000000000191', 0, 1, 1)"));
        // QFile::copy does not create folders, so PMA has to exist first. It is the current body's
        // folder name, which the window appends to the default folder.
        ASSERT_TRUE(QDir().mkpath(fora.filePath(QStringLiteral("PMA"))));
        const QString caminho = fora.filePath(QStringLiteral("PMA/Tuvo.mdb"));
        ASSERT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/Tuvo.mdb")), caminho));
        anterior = Banco::abre(caminho);
        // The doubled apostrophe is SQL escaping for one. The import is expected to turn that one
        // into an acute accent, and to leave 4.0 and 3.1 behind.
        anterior.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, RevisaoAtual, CGC, "
                                        "Logradouro, Cidade, UF, backup) VALUES ('P901', '4.0', '3.1', '11222333000181', "
                                        "'RUA D''ÁGUA', 'AMORA', 'LU', 0)"));
        // Of the accountant's three rows this one must win: 201004 is older, and 201101 is later
        // but outside 2010. It is inserted first and is the only one with a birth date, so neither
        // insertion order nor a partial copy gives the expected row.
        insere(QStringLiteral("tabResponsavelContabilidade"), {"BimReferencia", "CPF", "Nome", "Data_Nascimento"},
               {"201006", "11144477735", "CONTADOR DE JUNHO", QDate(1970, 5, 2)});
        insere(QStringLiteral("tabResponsavelContabilidade"), {"BimReferencia", "CPF", "Nome"},
               {"201004", "11144477735", "CONTADOR DE ABRIL"});
        insere(QStringLiteral("tabResponsavelContabilidade"), {"BimReferencia", "CPF", "Nome"},
               {"201101", "11144477735", "CONTADOR DE 2011"});
        insere(QStringLiteral("tabResponsavelInformacao"), {"BimReferencia", "Nome", "CPF"},
               {"201004", "MARIA D'OESTE", "52998224725"});
        // The explicit length keeps the bytes after the embedded zero; without it QByteArray would
        // stop at the eighth byte and a truncated copy would go unnoticed.
        insere(QStringLiteral("tabResponsavelPreenchimento"), {"BimReferencia", "Nome", "ArquivoComprovacaoRel"},
               {"201004", "PREENCHEDOR", QByteArray("%PDF-1.4\0binário", 16)});
        janela = std::make_unique<frmConfSistema>();
        janela->bancoAnterior().definePastaPadrao(fora.path());
        janela->show();
    }
    // The window goes first, then the test's own handle on the old database, and the base fixture
    // last.
    void TearDown() override
    {
        janela.reset();
        anterior.fecha();
        AdminDeTeste::TearDown();
    }
    // Writes one placeholder per column, so two columns give "VALUES (?,?)". The values are bound
    // and need no escaping, even MARIA D'OESTE or raw bytes, but they must match colunas in number
    // and order.
    void insere(const QString& tabela, const QStringList& colunas, const QList<Valor>& valores) const
    {
        QStringList marcas;
        for (qsizetype i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
        anterior.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(u','), marcas.join(u',')),
                         valores);
    }
    // Returns each row as its fields joined by a bar. A null becomes empty text, so two empty last
    // columns show as a trailing "||".
    QStringList linhasOrgao(const QString& sql) const
    {
        QStringList r;
        for (auto rs = estado().BancoOrgao.consulta(sql); !rs.eof(); rs.proximo()) {
            QStringList c;
            for (int i = 0; i < rs.numeroCampos(); ++i) c << rs.campo(i).paraTexto();
            r << c.join(u'|');
        }
        return r;
    }
};
}  // namespace

TEST_F(ImportaConfiguracao, RegistroEResponsaveisVemDoBancoAnterior)
{
    ASSERT_TRUE(janela->cmdImportar->isEnabled());
    clica(janela->cmdImportar);
    // Stops the test here when no box came up, because first() on an empty list is invalid.
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(dialogos.caixas().first().texto, TodosImportados);
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Mensagem do Sistema"));
    // The record is replaced: what the import does not write takes the table's defaults.
    EXPECT_EQ(linhasOrgao(QStringLiteral("SELECT Codigo_tabOrgaos, VersaoAtualAplicativo, RevisaoAtual, CGC, Logradouro, UF, "
                                         "backup, IntegradoSet, NaoMostraTutorial FROM tabChave")),
              QStringList{QStringLiteral("P901|5.0|%1|11222333000181|RUA D´ÁGUA|LU|1||").arg(RevisaoPrograma())});
    // Each person is the latest one of 2010 of its own table, now in the open bimester.
    EXPECT_EQ(linhasOrgao(QStringLiteral("SELECT BimReferencia, Nome, Data_Nascimento FROM tabResponsavelContabilidade")),
              QStringList{"201101|CONTADOR DE JUNHO|02/05/1970"});
    EXPECT_EQ(linhasOrgao(QStringLiteral("SELECT BimReferencia, Nome, Email FROM tabResponsavelInformacao")),
              QStringList{"201101|MARIA D´OESTE|"});
    // Read as bytes, because the text form used by linhasOrgao could not prove that the zero byte
    // survived.
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT ArquivoComprovacaoRel FROM tabResponsavelPreenchimento"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.campo(0).paraBytes(), QByteArray("%PDF-1.4\0binário", 16));
    // The window shows what came over.
    EXPECT_EQ(janela->txtCGC->text().remove(QRegularExpression(QStringLiteral("\\D"))), QStringLiteral("11222333000181"));
}

TEST_F(ImportaConfiguracao, ItemQueNaoExisteNoBancoAnteriorEAvisadoEOsOutrosVem)
{
    anterior.executa(QStringLiteral("DELETE FROM tabResponsavelInformacao"));
    // This row must outlive the import: an item that is not found may not clear what the body
    // already has.
    estado().BancoOrgao.executa(
        QStringLiteral("INSERT INTO tabResponsavelInformacao (BimReferencia, Nome) VALUES ('201101', 'QUEM JÁ ESTAVA')"));
    clica(janela->cmdImportar);
    // Only one of the four sentences changes, which shows that a missing item does not stop those
    // after it. The replacement works on a copy because the constant cannot be modified.
    EXPECT_EQ(dialogos.textos(), QStringList{QString(TodosImportados).replace(
                                     QStringLiteral("Dados Responsável pela Informação Importados com Sucesso."),
                                     QStringLiteral("Dados Responsável pela Informação não encontrados."))});
    EXPECT_EQ(linhasOrgao(QStringLiteral("SELECT Nome FROM tabResponsavelInformacao")), QStringList{"QUEM JÁ ESTAVA"});
}

TEST_F(ImportaConfiguracao, RecusasAntesDeLerOBancoAnterior)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QStringList caixas;  // the texts, file choosers included
    };
    // The cases share one window and build on each other. The last runs while the old database
    // still belongs to C902, yet expects the catalogue message, so that check has to come before
    // the ownership one.
    const QList<Caso> casos = {
        {"banco fora da pasta padrão e escolha cancelada",
         [&] {
             janela->bancoAnterior().definePastaPadrao(fora.filePath(QStringLiteral("nada")));
             // Queued before the click, because the file chooser opens while the click is still
             // being handled.
             dialogos.cancela();
         },
         {QStringLiteral("O Banco de Dados do Tuvo 2010 não está na pasta padrão\r\n'%1'.\r\n"
                         "Selecione a localização do banco de dados do Tuvo 2009.")
              .arg(QDir::toNativeSeparators(fora.filePath(QStringLiteral("nada/PMA/Tuvo.mdb")))),
          "Selecionar Banco de Dados do Tuvo 2012", "Informe a localização do banco de dados do Tuvo 2010."}},
        {"banco de outro órgão",
         [&] {
             janela->bancoAnterior().definePastaPadrao(fora.path());
             anterior.executa(QStringLiteral("UPDATE tabChave SET Codigo_tabOrgaos = 'C902'"));
         },
         {"O banco de dados selecionado não pertence ao órgão atual."}},
        {"órgão fora do catálogo",
         [&] { estado().BancoCadastro.executa(QStringLiteral("DELETE FROM OrgaosCad")); },
         {"Para Importar os dados, primeiramente,  selecione um Órgão."}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.prepara();
        clica(janela->cmdImportar);
        EXPECT_EQ(dialogos.textos(), caso.caixas);
        // Version 7.0 is the value from SetUp: after a refusal the record is untouched.
        EXPECT_EQ(linhasOrgao(QStringLiteral("SELECT VersaoAtualAplicativo FROM tabChave")), QStringList{"7.0"});
        // Without this the next case would also see the texts of this one.
        dialogos.limpa();
    }
    // The body forgotten stays forgotten.
    EXPECT_TRUE(estado().CodigoOrgao.isEmpty());
}
