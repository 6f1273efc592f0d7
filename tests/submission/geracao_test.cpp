// The build of a submission: what export.mdb receives, the body record's stamps, the file
// data<BB><YY>.lrf, its copy, and what each failure leaves behind.
#include "GeracaoDeTeste.h"
#include "core/Versao.h"
#include "platform/base/Compressao.h"
#include "submission/TabelasExportacao.h"
#include "support/ArquivosDeTeste.h"

#include <QFileInfo>

using plataforma::db::Valor;

namespace {
class Geracao : public GeracaoDeTeste {
protected:
    static QByteArray bytes(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void grava(const QString& caminho, const QByteArray& conteudo)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    void chaveDoOrgao()
    {
        executa("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, RevisaoAtual, CGC, Logradouro, Complemento, "
                "CEP, Bairro, Cidade, UF, Email, Telefone, backup, IntegradoSet, NaoMostraTutorial, BimReferencia) VALUES "
                "('P001', '6.0', '0.0', '27000001000192', 'RUA A', 'SALA 1', '78000000', 'CENTRO', 'AURORA', 'MT', "
                "'a@b.c', '6533330000', 1, 1, 1, '201204')");
    }
    QStringList caixasDeErro() const
    {
        QStringList r;
        for (const auto& c : dialogos.caixas())
            if (c.icone == plataforma::Icone::Critico) r << c.texto.section(u'\r', 0, 0) + u'|' + c.titulo;
        return r;
    }
};

// Every annex due, and every table of the submission with one row of the open bimester and
// one of the bimester before: only the open bimester's rows travel (Anexo 40's law of
// creation whole), and each annex's row of the list gets the count its tables make.
TEST_F(Geracao, CadaAnexoDevidoLevaAsLinhasDoBimestreEMarcaSuaContagem)
{
    abre();
    chaveDoOrgao();
    for (int i = 1; i <= 44; ++i) devido({i});
    int n = 0;
    for (const QString& t : TabelasExportacao()) {
        if (t == u"tabChave" || t == u"tabAnexo03Movimento") continue;
        linhaGenerica(t, QStringLiteral("201205"), ++n);
        linhaGenerica(t, QStringLiteral("201204"), ++n);
    }
    // A body of kind "A" in bimester 05 sends the months 09 and 10 and the codes TOT05, PA05.
    for (const char* m : {"092012", "102012", "TOT05", "PA05", "082012", "TOT04", "112012", "092011"})
        executa("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('3', ?, 1)", {m});

    gera();

    EXPECT_EQ(caixasDeErro(), QStringList());
    EXPECT_EQ(painel.marcas,
              (QStringList{"1: 6",  "2: 1",  "3: 4",  "4: 1",  "5: 1",  "6: 1",  "7: 1",  "8: 1",  "9: 1",  "10: 1",
                           "11: 1", "12: 1", "13: 4", "14: 4", "15: 1", "16: 1", "17: 1", "18: 1", "19: 1", "20: 1",
                           "21: 3", "22: 1", "22: 1", "23: 5", "24: 1", "25: 2", "26: 1", "27: 5", "28: 4", "29: 1",
                           "30: 1", "31: 1", "32: 1", "33: 1", "34: 2", "35: 1", "36: 1", "37: 1", "38: 1", "39: 1",
                           "40: 1", "42: 1"}));
    QMap<QString, int> esperadas;
    for (const QString& t : TabelasExportacao()) esperadas.insert(t, 1);
    esperadas[QStringLiteral("tabAnexo03Movimento")] = 4;
    esperadas[QStringLiteral("tabAnexo40LeiCriacaoCI")] = 2;
    EXPECT_EQ(tabelasComLinhas(), esperadas);
    for (const QString& t : TabelasExportacao()) {
        if (t == u"tabChave" || t == u"tabAnexo03Movimento" || t == u"tabAnexo40LeiCriacaoCI") continue;
        EXPECT_EQ(linhasExportacao(QStringLiteral("SELECT BimReferencia FROM %1").arg(t)), QStringList{"201205"}) << qPrintable(t);
    }
    EXPECT_EQ(linhasExportacao(QStringLiteral("SELECT AnoMes FROM tabAnexo03Movimento ORDER BY AnoMes")),
              (QStringList{"092012", "102012", "PA05", "TOT05"}));
    // Every column of a row travels, blobs included.
    EXPECT_EQ(linhasExportacao(QStringLiteral("SELECT * FROM tabAnexo23Fotos")),
              linhas(QStringLiteral("SELECT * FROM tabAnexo23Fotos WHERE BimReferencia = '201205'")));
}

// The court's example: Anexos 01 and 26 due, a clean build. export.mdb holds the body record,
// the bimester's rows of those annexes and of the responsible persons, and nothing else; the
// file is export.mdb as one zlib stream, in the body folder and at the destination.
TEST_F(Geracao, ArquivoDoBimestreNaPastaDoOrgaoENoDestino)
{
    abre();
    chaveDoOrgao();
    devido({1, 27});
    int n = 0;
    for (const char* t : {"tabReceitaMovimento", "tabFonte", "tabInstitucional", "tabProjeto", "tabPrograma",
                          "tabDespesaMovimento", "tabAnexo26Extratos", "tabResponsavelInformacao",
                          "tabResponsavelPreenchimento", "tabResponsavelContabilidade", "tabAnexo13Movimento"}) {
        linhaGenerica(QString::fromLatin1(t), QStringLiteral("201205"), ++n);
        linhaGenerica(QString::fromLatin1(t), QStringLiteral("201203"), ++n);
    }
    linhaGenerica(QStringLiteral("tabAnexo26Extratos"), QStringLiteral("201205"), ++n);
    grava(arquivoOrgao(QStringLiteral("export2.mdb")), "restos de uma geração que falhou");

    gera();

    EXPECT_EQ(painel.marcas, (QStringList{"1: 6", "26: 2"}));
    EXPECT_EQ(tabelasComLinhas(),
              (QMap<QString, int>{{"tabChave", 1},        {"tabReceitaMovimento", 1}, {"tabFonte", 1},
                                  {"tabInstitucional", 1}, {"tabProjeto", 1},          {"tabPrograma", 1},
                                  {"tabDespesaMovimento", 1}, {"tabAnexo26Extratos", 2}, {"tabResponsavelInformacao", 1},
                                  {"tabResponsavelPreenchimento", 1}, {"tabResponsavelContabilidade", 1}}));
    // The body record's 14 columns travel, already stamped; its other columns stay home.
    EXPECT_EQ(linhasExportacao(QStringLiteral("SELECT * FROM tabChave")),
              QStringList{"P001|6.0| " + VersaoPrograma() +
                          "|27000001000192|RUA A|SALA 1|78000000|CENTRO|AURORA|MT|a@b.c|6533330000|0|||||201205"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT backup, RevisaoAtual, BimReferencia, IntegradoSet FROM tabChave")),
              QStringList{"0| " + VersaoPrograma() + "|201205|1"});

    const QString arquivo = arquivoOrgao(QStringLiteral("data0512.lrf"));
    const QByteArray lrf = bytes(arquivo);
    ASSERT_FALSE(lrf.isEmpty());
    EXPECT_EQ(lrf.left(2), QByteArray::fromHex("789c"));
    EXPECT_EQ(bytes(QDir(fora.path()).filePath(QStringLiteral("data0512.lrf"))), lrf);
    EXPECT_FALSE(QFileInfo::exists(arquivoOrgao(QStringLiteral("export2.mdb"))));
    // A reader that is not ours expands it into export.mdb, byte for byte.
    EXPECT_EQ(expandeComPython(arquivo), std::optional<QByteArray>(bytes(arquivoOrgao(QStringLiteral("export.mdb")))));

    // The box comes after the compression and before the copy; success is told last.
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("O sistema agora vai fazer a cópia do banco de dados de exportação. Clique em OK"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    const QString copiando = QStringLiteral("Copiando para ") + painel.pasta + QStringLiteral("...");
    EXPECT_EQ(painel.textos(),
              (QStringList{"Gerando banco de dados...", "Copiando dados para o banco...", "Compactando banco de dados...",
                           copiando, "Gerando relatório das informações...", "Informações gravadas com sucesso."}));
    EXPECT_EQ(painel.estados[2].caixasAntes, 0);
    EXPECT_EQ(painel.estados[3].caixasAntes, 1);
    EXPECT_EQ(painel.compressao, (QList<bool>{true, false}));
}

// A body of kind "A" sends the months of its bimester; a kind that sends no Anexo 03 marks
// the annex with 0 all the same.
TEST_F(Geracao, Anexo03PorTipoDeOrgao)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    devido({3});
    for (const char* m : {"062012", "072012", "082012", "092012", "TOT03", "TOT04", "PA04", "072011"})
        executa("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('1', ?, 1)", {m});
    gera();
    EXPECT_EQ(painel.marcas, QStringList{"3: 4"});
    EXPECT_EQ(linhasExportacao(QStringLiteral("SELECT AnoMes FROM tabAnexo03Movimento ORDER BY AnoMes")),
              (QStringList{"072012", "082012", "PA04", "TOT04"}));

    executa("UPDATE tabOrgaos SET TipoMenu = 'H' WHERE Codigo = 'P001'");
    painel.marcas.clear();
    QFile::remove(QDir(fora.path()).filePath(QStringLiteral("data0412.lrf")));
    gera();
    EXPECT_EQ(painel.marcas, QStringList{"3: 0"});
    EXPECT_EQ(linhasExportacao(QStringLiteral("SELECT count(*) FROM tabAnexo03Movimento")), QStringList{"0"});
}

// A second build empties export.mdb first: only its own rows stay.
TEST_F(Geracao, SegundaGeracaoDeixaSoSuasLinhas)
{
    abre();
    devido({1, 27});
    linhaGenerica(QStringLiteral("tabDespesaMovimento"), QStringLiteral("201205"), 1);
    linhaGenerica(QStringLiteral("tabAnexo26Extratos"), QStringLiteral("201205"), 2);
    gera();
    ASSERT_EQ(tabelasComLinhas().value(QStringLiteral("tabDespesaMovimento")), 1);

    estado().AnexosObrigatorios[1] = 0;
    QFile::remove(QDir(fora.path()).filePath(QStringLiteral("data0512.lrf")));
    gera();
    EXPECT_EQ(tabelasComLinhas(), (QMap<QString, int>{{"tabAnexo26Extratos", 1}}));
}

// The new file replaces the bimester's previous one only when it is complete: a compression
// that fails leaves the previous file as it was, and nothing is copied or printed.
TEST_F(Geracao, CompressaoQueFalhaMantemOArquivoAnterior)
{
    abre();
    devido({27});
    const QString arquivo = arquivoOrgao(QStringLiteral("data0512.lrf"));
    grava(arquivo, "arquivo da geração anterior");
    GeracaoSubmissao g(painel);
    g.comprime = [](const QString&, const QString&) {
        throw plataforma::ErroCompressao(4, QStringLiteral("Não há espaço no disco."));
    };
    g.GeraBancoExportacao();

    EXPECT_EQ(dialogos.textos(),
              QStringList{"Erro ao Gravar no Banco de Dados\rOrigem.: Tuvo\rNúmero.: 4\rDescrição.: Não há espaço no disco."});
    EXPECT_EQ(bytes(arquivo), QByteArray("arquivo da geração anterior"));
    EXPECT_TRUE(QDir(fora.path()).isEmpty());
    EXPECT_TRUE(gravados->chamadas().isEmpty());
    EXPECT_EQ(painel.textos().last(), QStringLiteral("Compactando banco de dados..."));
}

// A copy that did not leave this run's file at the destination: the file stays in the body
// folder, the status asks for another disk, and no receipt is printed.
TEST_F(Geracao, CopiaQueFalhaNaoImprimeRecibo)
{
    const auto confere = [this] {
        EXPECT_EQ(caixasDeErro(), QStringList{"Operação de cópia falhou.|Erro"});
        EXPECT_EQ(painel.textos().last(),
                  QStringLiteral("Problemas na Geração de Disquete. Tente novamente, de preferência com outro Disquete"));
        EXPECT_TRUE(gravados->chamadas().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(arquivoOrgao(QStringLiteral("data0512.lrf"))));
        dialogos.limpa();
    };
    abre();
    devido({27});
    {
        SCOPED_TRACE("destino que não se pode gravar");
        // A disk that is not there.
        const QString pasta = painel.pasta;
        painel.pasta = QDir(fora.path()).filePath(QStringLiteral("ausente/envio")) + QDir::separator();
        gera();
        confere();
        painel.pasta = pasta;
    }
    {
        // A folder that is gone: no file takes its name.
        SCOPED_TRACE("pasta que não existe mais");
        const QString pasta = painel.pasta;
        painel.pasta = QDir(fora.path()).filePath(QStringLiteral("retirado")) + QDir::separator();
        gera();
        confere();
        EXPECT_FALSE(QFileInfo::exists(QDir(fora.path()).filePath(QStringLiteral("retirado"))));
        painel.pasta = pasta;
    }
    {
        SCOPED_TRACE("arquivo antigo mantido no destino");
        const QString antigo = QDir(fora.path()).filePath(QStringLiteral("data0512.lrf"));
        grava(antigo, "de outra geração");
        dialogos.nao();
        gera();
        confere();
        EXPECT_EQ(bytes(antigo), QByteArray("de outra geração"));
    }
}

// A receipt that fails does not undo the copy: the file went, and the status says that it did
// and that the receipt did not.
TEST_F(Geracao, ReciboQueFalhaNaoDesfazAGeracao)
{
    abre();
    devido({22});
    ASSERT_TRUE(QFile::remove(arquivoOrgao(QStringLiteral("resumo.rpt"))));
    gera();
    EXPECT_EQ(caixasDeErro(), QStringList{"Erro ao Gerar Resumo|Mensagem do Sistema"});
    EXPECT_TRUE(QFileInfo::exists(QDir(fora.path()).filePath(QStringLiteral("data0512.lrf"))));
    EXPECT_EQ(painel.textos().mid(4),
              (QStringList{"Gerando relatório das informações...",
                           "O arquivo data0512.lrf foi gravado em " + painel.pasta +
                               ", mas o recibo não foi gerado. Clique em \"Recibo\" para gerá-lo novamente."}));
}

// Without export.mdb: the emptying says so, the first copy too; the body record is stamped
// already, and no file is written.
TEST_F(Geracao, SemBancoDeExportacaoDuasCaixasENenhumArquivo)
{
    abre();
    chaveDoOrgao();
    devido({27});
    ASSERT_TRUE(QFile::remove(arquivoOrgao(QStringLiteral("export.mdb"))));
    gera();
    EXPECT_EQ(caixasDeErro(), (QStringList{"Erro ao Limpar Banco de Dados|Mensagem do Sistema",
                                           "Erro ao Gravar no Banco de Dados|Mensagem do Sistema"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT backup, BimReferencia FROM tabChave")), QStringList{"0|201205"});
    EXPECT_TRUE(painel.marcas.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(arquivoOrgao(QStringLiteral("data0512.lrf"))));
}

// A failure while copying Anexo 14: the annexes before it stay marked and copied, nothing of
// Anexo 14's later tables nor of the annexes after it travels, and no file is written.
TEST_F(Geracao, FalhaNoAnexo14ParaAGeracao)
{
    abre();
    devido({13, 14, 15});
    int n = 0;
    for (const CopiaAnexo& a : CopiasPorAnexo())
        if (a.indice >= 13 && a.indice <= 15)
            for (const TabelaCopiada& t : a.tabelas) linhaGenerica(t.nome, QStringLiteral("201205"), ++n);
    // The disk fills up as the payments are written.
    exportacao().executa(QStringLiteral("CREATE TRIGGER cheio BEFORE INSERT ON tabAnexo14Pagamentos "
                                        "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));

    gera();

    EXPECT_EQ(caixasDeErro(), QStringList{"Erro ao Gravar no Banco de Dados|Mensagem do Sistema"});
    EXPECT_EQ(painel.marcas, QStringList{"13: 4"});
    EXPECT_EQ(tabelasComLinhas(), (QMap<QString, int>{{"tabAnexo13Aditivos", 1}, {"tabAnexo13ItensMovimento", 1},
                                                      {"tabAnexo13Movimento", 1}, {"tabAnexo13Contratos", 1},
                                                      {"tabAnexo14Anulacoes", 1}}));
    EXPECT_FALSE(QFileInfo::exists(arquivoOrgao(QStringLiteral("data0512.lrf"))));
    EXPECT_TRUE(QDir(fora.path()).isEmpty());
}

}  // namespace
