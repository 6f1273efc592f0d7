// The common run of every annex: replace question, one transaction, money fields, the
// fatal path, the first-line test, the trailer, and the Anexo 07 log of rejected lines.
#include "GeradorLinhas.h"
#include "ImportacaoDeTeste.h"
#include "core/EstadoTrabalho.h"

#include <QFile>

using importacao::Desfecho;

namespace {
class Execucao : public ImportacaoDeTeste {
protected:
    // An Anexo 04 line: line number and the five amounts.
    static QByteArray anexo04(const QString& campo, const QStringList& valores)
    {
        QByteArray l = linha(160, {{1, QStringLiteral("1")}, {3, campo}, {151, QStringLiteral("0000000001")}});
        for (int i = 0; i < valores.size(); ++i) l.replace(11 + 14 * i, 14, valores[i].toLatin1());
        return l;
    }
    static QByteArray anexo36(int campo, const QString& valor)
    {
        return linha(200, {{1, QStringLiteral("1")}, {3, QString::number(campo).rightJustified(2, u'0')}, {40, valor}});
    }
    // An Anexo 26 account of bank 001.
    static QByteArray conta26(const QString& numero, const QString& descricao)
    {
        return linha(410, {{1, QStringLiteral("1")}, {3, QStringLiteral("001")}, {6, QStringLiteral("0001-9")}, {56, numero},
                           {106, descricao}, {156, QStringLiteral("Prefeitura")}});
    }
    QStringList anexo36Gravado()
    {
        return linhas(QStringLiteral("SELECT BimReferencia, Campo, ValorPrevisto FROM tabAnexo36Movimento ORDER BY 1, 2"));
    }
};
}  // namespace

TEST_F(Execucao, CamposMonetariosGravadosComoValor)
{
    ASSERT_EQ(importa(4, {anexo04(QStringLiteral("01"), {QStringLiteral("00000000000001"), QStringLiteral("00000000100000"),
                                                         QStringLiteral("-0000000000750"), QStringLiteral("   00000004500"),
                                                         QStringLiteral("00000000000000")})}),
              Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia, Campo, Inicial, Atualizada, NoBimestre, ateoBimestre, "
                                    "ateoBimestreAnterior FROM tabAnexo04Movimento")),
              QStringList{QStringLiteral("201203|1|0,01|1000|-7,5|45|0")});
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Execucao, CampoMonetarioQueNaoENumeroEFatalENadaFicaGravado)
{
    const QStringList ok(5, QStringLiteral("00000000012345"));
    QStringList ruim = ok;
    ruim[2] = QStringLiteral("000000000A0000");
    ASSERT_EQ(importa(4, {anexo04(QStringLiteral("01"), ok), anexo04(QStringLiteral("02"), ruim)}), Desfecho::Falha);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(semDetalhes(dialogos.caixas()[0].texto), fatal());
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Critico);
    // The line before the failing one is not kept either: one run, one transaction.
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo04Movimento")).isEmpty());
}

TEST_F(Execucao, FalhaDepoisDeSimDeixaOBimestreComoEstava)
{
    executa(QStringLiteral("INSERT INTO tabAnexo36Movimento VALUES ('201203', 1, ?), ('201203', 5, ?), ('201202', 1, ?)"),
            {Moeda::deCentavos(1100), Moeda::deCentavos(5500), Moeda::deCentavos(700)});
    const QStringList antes = anexo36Gravado();
    dialogos.sim();
    EXPECT_EQ(importa(36, {anexo36(1, centavos(100)), anexo36(2, centavos(200)), anexo36(3, QStringLiteral("              ")),
                           anexo36(4, centavos(400))}),
              Desfecho::Falha);
    EXPECT_EQ(semDetalhes(dialogos.textos()), (QStringList{pergunta(), fatal()}));
    EXPECT_EQ(anexo36Gravado(), antes);

    // The corrected file, answered "Não": one row per line number with the file's values,
    // beside the rows already stored.
    dialogos.limpa();
    dialogos.nao();
    EXPECT_EQ(importa(36, {anexo36(1, centavos(100)), anexo36(2, centavos(200)), anexo36(3, centavos(300)),
                           anexo36(4, centavos(400))}),
              Desfecho::Sucesso);
    EXPECT_EQ(anexo36Gravado(),
              (QStringList{"201202|1|7", "201203|1|1", "201203|2|2", "201203|3|3", "201203|4|4", "201203|5|55"}));
    EXPECT_EQ(dialogos.textos(), QStringList{pergunta()});
}

TEST_F(Execucao, PerguntaDeSubstituicaoPorMovimentoOuPelaMarcaR)
{
    const QList<QByteArray> um{anexo36(1, centavos(100))};
    // No rows and no "R": nothing asked.
    EXPECT_EQ(importa(36, um), Desfecho::Sucesso);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    // Rows of the bimester: asked; "Sim" replaces them.
    executa(QStringLiteral("INSERT INTO tabAnexo36Movimento VALUES ('201203', 9, 99)"));
    dialogos.sim();
    EXPECT_EQ(importa(36, um), Desfecho::Sucesso);
    EXPECT_EQ(anexo36Gravado(), QStringList{QStringLiteral("201203|1|1")});
    // An "R" at position 18 asks even over an empty bimester; a small "r" does not.
    executa(QStringLiteral("DELETE FROM tabAnexo36Movimento"));
    dialogos.limpa();
    dialogos.nao();
    EXPECT_EQ(importa(36, um, u'R'), Desfecho::Sucesso);
    EXPECT_EQ(dialogos.textos(), QStringList{pergunta()});
    EXPECT_EQ(dialogos.caixas()[0].titulo, TituloPrograma());
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Nenhum);
    executa(QStringLiteral("DELETE FROM tabAnexo36Movimento"));
    dialogos.limpa();
    EXPECT_EQ(importa(36, um, u'r'), Desfecho::Sucesso);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Execucao, PrimeiraLinhaQueNaoEDoTipoUmOuArquivoSemTrailer)
{
    executa(QStringLiteral("INSERT INTO tabAnexo31Movimento (BimReferencia, Campo, v2004) VALUES ('201203', 1, 10000)"));
    const QStringList antes = linhas(QStringLiteral("SELECT * FROM tabAnexo31Movimento"));
    QByteArray l = linhaGerada(importacao::LayoutDoAnexo(31)->registros.first());
    l[0] = '3';
    dialogos.sim();
    EXPECT_EQ(importa(31, {l}), Desfecho::Falha);
    EXPECT_EQ(dialogos.textos(), (QStringList{pergunta(), QStringLiteral("O Arquivo selecionado não contém dados do Anexo31.")}));
    EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(dialogos.caixas()[1].icone, plataforma::Icone::Exclamacao);
    EXPECT_EQ(linhas(QStringLiteral("SELECT * FROM tabAnexo31Movimento")), antes);  // the "Sim" undone too

    // The first detail line is the trailer: the same box.
    dialogos.limpa();
    EXPECT_EQ(importa(5, QList<QByteArray>{}), Desfecho::Falha);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O Arquivo selecionado não contém dados do Anexo05.")});

    // A file that ends without its trailer fails when the run reads past its end.
    dialogos.limpa();
    EXPECT_EQ(importaArquivo(36, arquivo(cabecalho(36), {anexo36(1, centavos(1))}, false)), Desfecho::Falha);
    EXPECT_EQ(semDetalhes(dialogos.textos()), QStringList{fatal()});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo36Movimento")).isEmpty());
}

TEST_F(Execucao, NadaDepoisDoTrailerELido)
{
    const QString caminho = arquivo(cabecalho(36), {anexo36(1, centavos(100)), trailer(), anexo36(2, QStringLiteral("lixo"))});
    EXPECT_EQ(importaArquivo(36, caminho), Desfecho::Sucesso);
    EXPECT_EQ(anexo36Gravado(), QStringList{QStringLiteral("201203|1|1")});
}

// Anexo 07: a line whose power is not registered is logged and skipped; the others are stored.
TEST_F(Execucao, Anexo07RegistraNoLogALinhaDePoderNaoCadastrado)
{
    relogio.momento = QDateTime(QDate(2012, 7, 2), QTime(14, 5, 9));
    const auto linha07 = [](const char* poder, int seq, const QString& orgao) {
        QByteArray l = linha(220, {{1, QStringLiteral("1")}, {3, QString::fromLatin1(poder)},
                                   {5, QString::number(seq).rightJustified(14, u'0')}, {19, orgao}});
        for (int i = 0; i < 10; ++i) l.replace(68 + 14 * i, 14, centavos(100 * (i + 1)).toLatin1());
        return l;
    };
    dialogos.nao();
    EXPECT_EQ(importa(7, {linha07("1", 1, QStringLiteral("Câmara")), linha07("2", 1, QStringLiteral("Tribunal")),
                          linha07("8", 3, QStringLiteral("Órgão X")), linha07("1", 2, QStringLiteral("Prefeitura"))}),
              Desfecho::Sucesso);
    const QString log = programa.caminho() + QStringLiteral("/DF020712140509.LOG");
    const QString texto805 = linhas(QStringLiteral("SELECT descricao FROM tabMensagem WHERE codigo = 805")).value(0);
    ASSERT_FALSE(texto805.isEmpty());
    EXPECT_EQ(QString::fromUtf8(leArquivo(log)),
              QStringLiteral("[02/07/2012 14:05] - Arquivo : Dem. dos Restos a Pagar por Poder e Órgão - Num. Linha : 4 - Erro : "
                             "805 - ") +
                  texto805 + QStringLiteral("\r\n"));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Ocorreu um problema na importação, porém alguns registros já foram salvos.\r"
                                         "Verifique o(s) erro(s) no arquivo ") +
                          log + QStringLiteral(". Deseja abrí-lo ? ")});
    EXPECT_TRUE(shell.chamadas.isEmpty());  // "Não": the log is not opened
    // The body name keeps the blanks of its field.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Codigo_Poder, Seq, trim(Orgao), length(Orgao), RPPInscritosExercAnt, RPNPAPagar "
                                    "FROM tabAnexo07Movimento ORDER BY 1, 2")),
              (QStringList{"1|1|Câmara|6|1|10", "1|2|Prefeitura|10|1|10", "2|1|Tribunal|8|1|10"}));

    // Two runs in the same second write one log; "Sim" opens it. A run whose only line is
    // refused saved nothing, and says so.
    dialogos.limpa();
    dialogos.nao().sim();
    EXPECT_EQ(importa(7, {linha07("9", 1, QStringLiteral("X"))}, u'R'), Desfecho::Falha);
    EXPECT_TRUE(dialogos.textos().last().startsWith(QStringLiteral("Ocorreu um problema na importação e nenhum registro foi salvo")));
    EXPECT_EQ(QString::fromUtf8(leArquivo(log)).count(QStringLiteral("\r\n")), 2);
    EXPECT_TRUE(QString::fromUtf8(leArquivo(log)).contains(QStringLiteral("Num. Linha : 2 - Erro : 805")));
    EXPECT_EQ(shell.chamadas, (QList<ShellFalso::Chamada>{{QStringLiteral("abreDocumento"), {log}}}));
}

TEST_F(Execucao, Anexo07PoderEmBrancoNaoEConferidoEFalhaNaGravacao)
{
    QByteArray l = linha(220, {{1, QStringLiteral("1")}, {5, QStringLiteral("00000000000001")}});
    for (int i = 0; i < 10; ++i) l.replace(68 + 14 * i, 14, centavos(1).toLatin1());
    EXPECT_EQ(importa(7, {l}), Desfecho::Falha);
    EXPECT_EQ(semDetalhes(dialogos.textos()), QStringList{fatal()});
    // The fault is logged beside the box, with its line and field.
    const QStringList logs = QDir(programa.caminho()).entryList({QStringLiteral("*.LOG")});
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(QString::fromUtf8(leArquivo(QDir(programa.caminho()).filePath(logs.first()))).contains(QStringLiteral("Linha 2 - Erro : ")));
}

// Every layout, from a line made of valid values: one row per record, a second import
// answered "Não" updates the rows found by key and adds the rows of the numbered records,
// and "Sim" leaves the file's rows alone.
TEST_F(Execucao, CadaLayoutGravaUmaLinhaValidaDeCadaRegistro)
{
    for (int anexo : importacao::AnexosComLayout()) {
        SCOPED_TRACE(anexo);
        const importacao::LayoutImportacao* l = importacao::LayoutDoAnexo(anexo);
        QList<QByteArray> detalhes;
        for (const importacao::RegistroLayout& r : l->registros) detalhes << linhaGerada(r);
        const auto contagens = [&] {
            QList<int> n;
            for (const importacao::RegistroLayout& r : l->registros)
                n << linhas(QStringLiteral("SELECT * FROM %1").arg(r.tabela)).size();
            return n;
        };
        const auto esperado = [&](bool dobra) {
            QList<int> n;
            for (const importacao::RegistroLayout& r : l->registros) {
                // The managers of both kinds of unit share one table.
                const int porLinha = (anexo == 42 && r.tabela == u"tabAnexo42ResponsavelGestor") ? 2 : 1;
                n << porLinha * ((dobra && r.escrita != importacao::Escrita::PorChave) ? 2 : 1);
            }
            return n;
        };
        dialogos.limpa();
        ASSERT_EQ(importa(anexo, detalhes), Desfecho::Sucesso) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_EQ(contagens(), esperado(false));
        if (l->pergunta) dialogos.nao();
        ASSERT_EQ(importa(anexo, detalhes, u'R'), Desfecho::Sucesso);
        EXPECT_EQ(contagens(), esperado(true));
        if (l->pergunta) {
            dialogos.sim();
            ASSERT_EQ(importa(anexo, detalhes, u'R'), Desfecho::Sucesso);
            EXPECT_EQ(contagens(), esperado(false));
        }
        EXPECT_EQ(dialogos.respostasPendentes(), 0);
    }
}

// A detail line holding a control character (other than its line end) is a bad line: it is
// logged with its number and the run fails as one transaction, nothing of it stored.
TEST_F(Execucao, LinhaComCaractereDeControleEhLogadaEAExecucaoFalhaInteira)
{
    relogio.momento = QDateTime(QDate(2012, 7, 2), QTime(14, 5, 9));
    const auto linha07 = [](int seq, const QByteArray& orgao) {
        QByteArray l = linha(220, {{1, QStringLiteral("1")}, {3, QStringLiteral("1")},
                                   {5, QString::number(seq).rightJustified(14, u'0')}});
        l.replace(18, orgao.size(), orgao);
        for (int i = 0; i < 10; ++i) l.replace(68 + 14 * i, 14, centavos(100).toLatin1());
        return l;
    };
    struct Caso {
        QByteArray orgao;
        int codigo;
        int posicao;
    };
    const Caso casos[] = {
        {QByteArray("ANTES\0DEPOIS\x01\x1b[31m", 16), 0, 24}, {"A\tB", 9, 20},     {"A\x1b[31mB", 27, 20},
        {"A\rB", 13, 20},                                      {"A\x7f" "B", 127, 20},
    };
    const QString log = programa.caminho() + QStringLiteral("/DF020712140509.LOG");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        QFile::remove(log);
        dialogos.limpa();
        EXPECT_EQ(importa(7, {linha07(1, "CAMARA"), linha07(2, c.orgao), linha07(3, "PREFEITURA")}), Desfecho::Falha);
        EXPECT_EQ(semDetalhes(dialogos.textos()), QStringList{fatal()});
        EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo07Movimento")).isEmpty());
        EXPECT_EQ(QString::fromUtf8(leArquivo(log)),
                  QStringLiteral("[02/07/2012 14:05] - Arquivo : Linha 3 - Erro : caractere de controle (código %1) na "
                                 "posição %2\r\n")
                      .arg(c.codigo)
                      .arg(c.posicao));
    }
}

// A line whose key an earlier line (or the bimester) holds updates that row; the key compares as
// the column does (letter case aside), in an empty bimester as in one that holds rows.
TEST_F(Execucao, LinhaDeChaveJaGravadaAtualizaSuaLinhaComOuSemLinhasNoBimestre)
{
    const auto conta = [](const QString& numero, const QString& descricao) {
        return linha(410, {{1, QStringLiteral("1")}, {3, QStringLiteral("001")}, {6, QStringLiteral("0001-9")}, {56, numero},
                           {106, descricao}, {156, QStringLiteral("Prefeitura")}});
    };
    const QString gravado = QStringLiteral("SELECT idConta, Conta_Corrente, Descricao_Conta FROM tabAnexo26Extratos ORDER BY 1");
    const QList<QByteArray> arquivo{conta(QStringLiteral("123-4"), QStringLiteral("A")), conta(QStringLiteral("abc-1"), QStringLiteral("B")),
                                    conta(QStringLiteral("123-4"), QStringLiteral("C")), conta(QStringLiteral("ABC-1"), QStringLiteral("D")),
                                    conta(QStringLiteral("Ação-1"), QStringLiteral("E")), conta(QStringLiteral("AÇÃO-1"), QStringLiteral("F"))};
    ASSERT_EQ(importa(26, arquivo), Desfecho::Sucesso);
    // Only ASCII letters ignore their case: "Ação" and "AÇÃO" are two accounts.
    const QStringList esperado{QStringLiteral("1|123-4|C"), QStringLiteral("2|abc-1|D"), QStringLiteral("3|Ação-1|E"),
                               QStringLiteral("4|AÇÃO-1|F")};
    EXPECT_EQ(linhas(gravado), esperado);
    // The same file over the bimester it wrote, its rows kept ("Não"): every line finds its row.
    dialogos.nao();
    ASSERT_EQ(importa(26, arquivo, u'R'), Desfecho::Sucesso);
    EXPECT_EQ(linhas(gravado), esperado);
    executa(QStringLiteral("UPDATE tabAnexo26Extratos SET Descricao_Conta = 'X'"));
    dialogos.nao();
    ASSERT_EQ(importa(26, {conta(QStringLiteral("ABC-1"), QStringLiteral("G")), conta(QStringLiteral("999"), QStringLiteral("H"))}, u'R'),
              Desfecho::Sucesso);
    EXPECT_EQ(linhas(gravado), (QStringList{QStringLiteral("1|123-4|X"), QStringLiteral("2|abc-1|G"), QStringLiteral("3|Ação-1|X"),
                                            QStringLiteral("4|AÇÃO-1|X"), QStringLiteral("5|999|H")}));
    // The working state keeps the account of the last line read, a failed run's too (its box aside).
    const QString guardado = importacao::ChaveCampoPersistente(26, QStringLiteral("Conta_Corrente"));
    EXPECT_EQ(estado().CamposImportacao.value(guardado), QStringLiteral("999"));
    QByteArray semBanco = conta(QStringLiteral("Ção-7"), QStringLiteral("I"));
    semBanco.replace(2, 3, "998");
    dialogos.nao();
    ASSERT_EQ(importa(26, {conta(QStringLiteral("555"), QStringLiteral("J")), semBanco}, u'R'), Desfecho::Falha);
    EXPECT_EQ(estado().CamposImportacao.value(guardado), QStringLiteral("Ção-7"));
}

// However many keys the run wrote before it, a line whose key (letter case aside) an earlier line
// wrote updates that row, and every other line is a row of its own.
TEST_F(Execucao, ChaveRepetidaDepoisDeMilharesDeOutrasAtualizaSuaLinha)
{
    QList<QByteArray> arquivo;
    for (int i = 0; i < 3000; ++i) arquivo << conta26(QStringLiteral("c%1").arg(i), QStringLiteral("A"));
    arquivo << conta26(QStringLiteral("C0"), QStringLiteral("Z")) << conta26(QStringLiteral("c2999"), QStringLiteral("Y"))
            << conta26(QStringLiteral("c3000"), QStringLiteral("W"));
    ASSERT_EQ(importa(26, arquivo), Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*), count(DISTINCT lower(Conta_Corrente)) FROM tabAnexo26Extratos")),
              QStringList{QStringLiteral("3001|3001")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT idConta, Conta_Corrente, Descricao_Conta FROM tabAnexo26Extratos "
                                    "WHERE Descricao_Conta <> 'A' ORDER BY 1")),
              (QStringList{QStringLiteral("1|c0|Z"), QStringLiteral("3000|c2999|Y"), QStringLiteral("3001|c3000|W")}));
}
