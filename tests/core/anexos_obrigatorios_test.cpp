/*
 * Exercises the two loads that fill the shared working state from the body's database:
 * CarregaPeriodoAtual sets the current bimester from tabControleMovimento, and
 * CarregaAnexosBimestre uses that bimester and the body's code to set the AnexosObrigatorios flags
 * and NomeOrgao. The tests write the rows or the state fields themselves, call a load and read the
 * state back, so each load can be checked without the other.
 */
#include "core/AnexosObrigatorios.h"
#include "support/OrgaoDeTeste.h"

class AnexosObrigatoriosTeste : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("X001"), QStringLiteral("ORGAOX"), {});
        auto& b = estado().BancoOrgao;
        // With the catalogue emptied and the made-up kinds 'Z' and 'W' used, only the rows a test
        // adds can raise a flag.
        b.executa(QStringLiteral("DELETE FROM tabMenu"));
        b.executa(QStringLiteral("INSERT INTO tabOrgaos (Codigo, TipoMenu, descricao, esfera) VALUES "
                                 "('X001', 'Z', 'ORGAO X', 'M'), ('Y001', 'W', 'ORGAO Y', 'E')"));
    }
    // A null bimestre is stored as a default-made Valor instead of text, which lets a test add a
    // row with no bimester list.
    void menu(const char* tipo, const char* anexo, const char* bimestre)
    {
        estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabMenu (TipoMenu, Anexo, bimestre) VALUES (?, ?, ?)"),
                                    {QString::fromLatin1(tipo), QString::fromLatin1(anexo),
                                     bimestre ? plataforma::db::Valor(QString::fromLatin1(bimestre))
                                              : plataforma::db::Valor()});
    }
    void movimento(const char* bim, const char* situacao)
    {
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) VALUES (?, ?)"),
            {QString::fromLatin1(bim), QString::fromLatin1(situacao)});
    }
};

TEST_F(AnexosObrigatoriosTeste, PeriodoAtualEOPrimeiroNaoFechado)
{
    CarregaPeriodoAtual();
    EXPECT_EQ(estado().BimReferencia, QString());
    EXPECT_EQ(estado().BimestreAtual, QString());

    // Rows go in out of date order on purpose. 201201 is closed and REABERTO counts as not closed,
    // so the earliest remaining one is 201202, whose last two digits become BimestreAtual "02".
    movimento("201203", "ABERTO");
    movimento("201201", "FECHADO");
    movimento("201202", "REABERTO");
    CarregaPeriodoAtual();
    EXPECT_EQ(estado().BimReferencia, QStringLiteral("201202"));
    EXPECT_EQ(estado().BimestreAtual, QStringLiteral("02"));
}

TEST_F(AnexosObrigatoriosTeste, FlagsSeguemODigitoDoBimestreEAUltimaLinhaDoPrefixo)
{
    menu("Z", "01", "1,2,3,4,5,6");
    menu("Z", "05", "2,4");
    menu("Z", "23", "3");
    menu("Z", "23-22B", "1");  // same index, later in Anexo order: it decides
    menu("Z", "30", nullptr);
    menu("W", "07", "3");      // another kind
    // Bimester "03" is looked up as the digit 3: "1,2,3,4,5,6" holds it and "2,4" does not.
    estado().BimestreAtual = QStringLiteral("03");
    CarregaAnexosBimestre();
    const auto& f = estado().AnexosObrigatorios;
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(f[5], 0);
    EXPECT_EQ(f[23], 0);
    EXPECT_EQ(f[30], 0);
    EXPECT_EQ(f[7], 0);
    EXPECT_EQ(estado().NomeOrgao, QStringLiteral("ORGAO X"));
    EXPECT_TRUE(dialogos.caixas().isEmpty());

    // No bimester open: the digit is "0", which no row holds.
    estado().BimestreAtual.clear();
    CarregaAnexosBimestre();
    EXPECT_EQ(f[1], 0);
}

TEST_F(AnexosObrigatoriosTeste, TrocaDeOrgaoNaoDeixaFlagsDoOutro)
{
    menu("Z", "12", "1");
    menu("W", "07", "1");
    estado().BimestreAtual = QStringLiteral("01");
    CarregaAnexosBimestre();
    EXPECT_EQ(estado().AnexosObrigatorios[12], 1);
    // Only the code changes, so the second load has to clear flag 12 of kind 'Z' as well as set
    // flag 7 of kind 'W'.
    estado().CodigoOrgao = QStringLiteral("Y001");
    CarregaAnexosBimestre();
    EXPECT_EQ(estado().AnexosObrigatorios[12], 0);
    EXPECT_EQ(estado().AnexosObrigatorios[7], 1);
    EXPECT_EQ(estado().NomeOrgao, QStringLiteral("ORGAO Y"));
}

TEST_F(AnexosObrigatoriosTeste, IndiceForaDaTabelaParaALeituraComErro)
{
    menu("Z", "02", "1");
    menu("Z", "45", "1");
    menu("Z", "46", "1");
    // A marker value: it survives because a load that fails on a row leaves the name as it was.
    estado().NomeOrgao = QStringLiteral("ANTES");
    estado().BimestreAtual = QStringLiteral("01");
    CarregaAnexosBimestre();
    EXPECT_EQ(estado().AnexosObrigatorios[2], 1);  // written before the failing row
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar Carregar Anexos.\rOrigem.: ")));
    EXPECT_EQ(estado().NomeOrgao, QStringLiteral("ANTES"));
}
