// The body record of a new database and the persons carried into a new bimester.
#include "AdminDeTeste.h"
#include "admin/RegistroOrgao.h"
#include "core/Versao.h"

namespace {
// Runs the body-record and person-copy routines against a real body database, opened as P901
// before each test. A test seeds person rows with pessoas, then copiaTodos puts the target
// bimester in the shared state and runs the three copies, and nome reads back who ended up there.
// Seeding has to come before copying, because the copies take their source from rows already
// stored.
class RegistroOrgao : public AdminDeTeste {
protected:
    void SetUp() override
    {
        AdminDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"), {});
    }
    // One row of each person table, holding `nome` and an address with an apostrophe.
    static void pessoas(const QString& bim, const QString& nome, bool informacao = true, bool preenchimento = true,
                        bool contabilidade = true)
    {
        // The flags leave chosen tables without a row, so that the three tables can have different
        // latest bimesters. The bimester and name are bound as parameters, so a name with an
        // apostrophe needs no doubling, unlike the address written inside the SQL literal.
        auto& b = estado().BancoOrgao;
        if (informacao)
            b.executa(QStringLiteral("INSERT INTO tabResponsavelInformacao (BimReferencia, Nome, CPF, Funcao, "
                                     "Logradouro, UF) VALUES (?, ?, '11122233396', 'PREFEITO', 'R. D''Ávila', 'SP')"),
                      {bim, nome});
        // This row carries a file path and file bytes so that the copy has something to leave
        // behind; with both null at the source, the null checks on the target would prove nothing.
        if (preenchimento)
            b.executa(QStringLiteral("INSERT INTO tabResponsavelPreenchimento (BimReferencia, Nome, CPF, Funcao, "
                                     "CaminhoArquivoComprovacaoRel, ArquivoComprovacaoRel) VALUES (?, ?, '1', 'X', "
                                     "'/tmp/rreo.pdf', ?)"),
                      {bim, nome, QByteArray("%PDF-1.4")});
        if (contabilidade)
            b.executa(QStringLiteral("INSERT INTO tabResponsavelContabilidade (BimReferencia, Nome, CPF, Profissao, "
                                     "Data_Nascimento, Estado_Civil) VALUES (?, ?, '2', 'CONTADOR', ?, 'Casado (a)')"),
                      {bim, nome, QDate(1970, 3, 4)});
    }
    // The copy routines take no arguments: they learn the target only from BimReferencia, which
    // stays changed after this returns.
    static void copiaTodos(const QString& alvo)
    {
        estado().BimReferencia = alvo;
        CopiaResponsavelInformacao();
        CopiaResponsavelPreenchimento();
        CopiaResponsavelContabilidade();
    }
    static QString nome(const char* tabela, const QString& bim)
    {
        // A placeholder can bind a value but not a table name, hence the name goes in through arg
        // and only the bimester is bound.
        return valor(QStringLiteral("SELECT Nome FROM %1 WHERE BimReferencia = ?").arg(QString::fromLatin1(tabela)),
                     {bim});
    }
};
}  // namespace

TEST_F(RegistroOrgao, BancoNovoGanhaRegistroEPrimeiroBimestreUmaVez)
{
    // The fixed clock makes the expected values exact: bimester 201201 and an opening date of 10
    // February 2012.
    relogio.defineData(QDate(2012, 2, 10));
    auto& b = estado().BancoOrgao;
    ASSERT_TRUE(CriaRegistroOrgao(b, QStringLiteral("P901")));
    auto rs = b.consulta(QStringLiteral("SELECT * FROM tabChave"));
    // ASSERT stops the test here when the row is absent, since the field checks below need one.
    ASSERT_EQ(rs.contaRegistros(), 1);
    EXPECT_EQ(rs.campo(QStringLiteral("Codigo_tabOrgaos")).paraTexto(), QStringLiteral("P901"));
    EXPECT_EQ(rs.campo(QStringLiteral("VersaoAtualAplicativo")).paraTexto(), QStringLiteral("7.0"));
    EXPECT_EQ(rs.campo(QStringLiteral("RevisaoAtual")).paraTexto(), RevisaoPrograma());
    EXPECT_TRUE(rs.campo(QStringLiteral("backup")).paraBool());
    EXPECT_TRUE(rs.campo(QStringLiteral("CGC")).ehNulo());
    auto mov = b.consulta(QStringLiteral("SELECT * FROM tabControleMovimento"));
    ASSERT_EQ(mov.contaRegistros(), 1);
    EXPECT_EQ(mov.campo(QStringLiteral("BimReferencia")).paraTexto(), QStringLiteral("201201"));
    EXPECT_EQ(mov.campo(QStringLiteral("Situacao")).paraTexto(), QStringLiteral("ABERTO"));
    EXPECT_EQ(mov.campo(QStringLiteral("DataAbertura")).paraData(), QDate(2012, 2, 10));

    // A second call on the same database reports false and adds nothing, so both tables still hold
    // one row.
    EXPECT_FALSE(CriaRegistroOrgao(b, QStringLiteral("P901")));
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tabChave")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tabControleMovimento")), 1);
}

TEST_F(RegistroOrgao, CopiaDoUltimoBimestreAnteriorDeCadaTabela)
{
    // Each table has its own latest earlier bimester; a bimester of the previous year counts.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString alvo;
        QString informacao, preenchimento, contabilidade;  // names expected in the target
    };
    // Stands for a missing row, which keeps that result apart from a row whose name is empty.
    const QString nada = QStringLiteral("<sem linha>");
    const QList<Caso> casos = {
        {"todos de 201201", [] { pessoas(QStringLiteral("201201"), QStringLiteral("ANA")); }, QStringLiteral("201202"),
         QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("ANA")},
        {"contador de 01, demais de 02",
         [] {
             // ANA is in all three tables for 201201 and BIA in only two for 201202. With target
             // 201203, the first two tables take BIA while accounting has to reach back to 201201
             // for ANA.
             pessoas(QStringLiteral("201201"), QStringLiteral("ANA"));
             pessoas(QStringLiteral("201202"), QStringLiteral("BIA"), true, true, false);
         },
         QStringLiteral("201203"), QStringLiteral("BIA"), QStringLiteral("BIA"), QStringLiteral("ANA")},
        {"ano anterior", [] { pessoas(QStringLiteral("201106"), QStringLiteral("CAIO")); }, QStringLiteral("201201"),
         QStringLiteral("CAIO"), QStringLiteral("CAIO"), QStringLiteral("CAIO")},
        {"alvo já tem os seus",
         [] {
             // The target 201202 already has DITO, so the earlier ANA must not take his place.
             pessoas(QStringLiteral("201201"), QStringLiteral("ANA"));
             pessoas(QStringLiteral("201202"), QStringLiteral("DITO"));
         },
         QStringLiteral("201202"), QStringLiteral("DITO"), QStringLiteral("DITO"), QStringLiteral("DITO")},
        {"nenhum anterior", [] { pessoas(QStringLiteral("201203"), QStringLiteral("EVA")); }, QStringLiteral("201202"),
         nada, nada, nada},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database. Without this, the ANA copied into 201202 by the first case
        // would still be there when the second one seeds BIA in that bimester.
        for (const char* t : {"tabResponsavelInformacao", "tabResponsavelPreenchimento", "tabResponsavelContabilidade"})
            estado().BancoOrgao.executa(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        c.prepara();
        copiaTodos(c.alvo);
        EXPECT_EQ(nome("tabResponsavelInformacao", c.alvo), c.informacao);
        EXPECT_EQ(nome("tabResponsavelPreenchimento", c.alvo), c.preenchimento);
        EXPECT_EQ(nome("tabResponsavelContabilidade", c.alvo), c.contabilidade);
    }
    // Covers every case at once: having no earlier row, or a target already filled, is not an
    // error and shows no box.
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(RegistroOrgao, CopiaLevaOsCamposMasNaoOsComprovantes)
{
    // The apostrophe would break a copy that pasted the name into its SQL text.
    pessoas(QStringLiteral("201201"), QStringLiteral("ANA D'ARC"));
    copiaTodos(QStringLiteral("201202"));
    const QString alvo = QStringLiteral("201202");
    EXPECT_EQ(nome("tabResponsavelInformacao", alvo), QStringLiteral("ANA D'ARC"));
    // Joining the fields checks them in one comparison, and a null in one of them makes the whole
    // result null, so a field left out of the copy fails here.
    EXPECT_EQ(valor(QStringLiteral("SELECT Logradouro || '|' || Funcao || '|' || UF FROM tabResponsavelInformacao "
                                   "WHERE BimReferencia = ?"),
                    {alvo}),
              QStringLiteral("R. D'Ávila|PREFEITO|SP"));
    auto p = estado().BancoOrgao.consulta(
        QStringLiteral("SELECT * FROM tabResponsavelPreenchimento WHERE BimReferencia = ?"), {alvo});
    // The source row had both the path and the bytes; the new bimester must start with neither.
    EXPECT_TRUE(p.campo(QStringLiteral("CaminhoArquivoComprovacaoRel")).ehNulo());
    EXPECT_TRUE(p.campo(QStringLiteral("ArquivoComprovacaoRel")).ehNulo());
    auto c = estado().BancoOrgao.consulta(
        QStringLiteral("SELECT * FROM tabResponsavelContabilidade WHERE BimReferencia = ?"), {alvo});
    EXPECT_EQ(c.campo(QStringLiteral("Data_Nascimento")).paraData(), QDate(1970, 3, 4));
    EXPECT_EQ(c.campo(QStringLiteral("Estado_Civil")).paraTexto(), QStringLiteral("Casado (a)"));
    EXPECT_EQ(c.campo(QStringLiteral("Profissao")).paraTexto(), QStringLiteral("CONTADOR"));
}

TEST_F(RegistroOrgao, FalhaDeUmaTabelaEMostradaEAsOutrasSeguem)
{
    pessoas(QStringLiteral("201201"), QStringLiteral("ANA"));
    // Dropped after seeding, since pessoas writes to this table too. It is the second of the three
    // copies, so the failure falls between two that should work.
    estado().BancoOrgao.executa(QStringLiteral("DROP TABLE tabResponsavelPreenchimento"));
    copiaTodos(QStringLiteral("201202"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the start is compared; what follows the carriage return is left unchecked.
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(
        QStringLiteral("Erro ao tentar realizar Importação do Responsável por Preenchimento.\r")));
    // This copy ran before the failure and the accounting one after it, so together they show that
    // the error neither undoes earlier work nor stops later work.
    EXPECT_EQ(nome("tabResponsavelInformacao", QStringLiteral("201202")), QStringLiteral("ANA"));
    EXPECT_EQ(nome("tabResponsavelContabilidade", QStringLiteral("201202")), QStringLiteral("ANA"));
}
