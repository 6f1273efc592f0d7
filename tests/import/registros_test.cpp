// The imports of several record types (Anexos 21, 26, 28 and 42): keys, ids, codes that
// must exist, parents, and all or nothing.
#include "ImportacaoDeTeste.h"

using importacao::Desfecho;

namespace {
class Registros : public ImportacaoDeTeste {
protected:
    // Keeps only the boxes titled "Erro", so tests can compare the failure messages without
    // counting the replace question that may come before them.
    QStringList caixasDeErro() const
    {
        QStringList r;
        for (const auto& c : dialogos.caixas())
            if (c.titulo == u"Erro") r << c.texto;
        return r;
    }
};

// An account line. The bank takes columns 3 to 5, so three blanks make an empty bank, and the
// blank before the agency has to be trimmed on the way to the table.
QByteArray conta(const char* banco, const QString& numero, const QString& agencia = QStringLiteral("0012-3"))
{
    return ImportacaoDeTeste::linha(410, {{1, QStringLiteral("1")}, {3, QString::fromLatin1(banco)}, {6, QStringLiteral(" ") + agencia},
                                          {56, numero}, {106, QStringLiteral("Movimento")}, {156, QStringLiteral("Prefeitura")}});
}
}  // namespace

TEST_F(Registros, Anexo26ContasNumeradasSobreATabelaTodaEBancoConferido)
{
    // An account of another bimester holding number 9. The new ones must become 10 and 11:
    // numbering goes on from the largest id of the whole table, not of the bimester.
    executa(QStringLiteral("INSERT INTO tabAnexo26Extratos (idConta, BimReferencia, Conta_Corrente) VALUES (9, '201201', '77')"));
    EXPECT_EQ(importa(26, {conta("001", QStringLiteral("1001")), conta("104", QStringLiteral("1002"))}), Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT idConta, BimReferencia, Banco, Agencia, Conta_Corrente, Descricao_Conta, "
                                    "Titular_Conta FROM tabAnexo26Extratos WHERE BimReferencia = '201203' ORDER BY 1")),
              (QStringList{"10|201203|001|0012-3|1001|Movimento|Prefeitura", "11|201203|104|0012-3|1002|Movimento|Prefeitura"}));

    // A bank the table does not hold, on the last line: its box, the fatal box, no account.
    executa(QStringLiteral("DELETE FROM tabAnexo26Extratos"));
    // The good account comes first on purpose: it has been read by the time bank 000 fails, and
    // must still be gone from the table afterwards.
    EXPECT_EQ(importa(26, {conta("001", QStringLiteral("1")), conta("000", QStringLiteral("2"))}), Desfecho::Falha);
    EXPECT_EQ(semDetalhes(caixasDeErro()), (QStringList{QStringLiteral(" Código de Banco('000') não existente!"), fatal()}));
    // The bank's box is the very first one recorded, which also shows that the successful import
    // above displayed none.
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Exclamacao);
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo26Extratos")).isEmpty());
    // A blank bank is looked up as it is, and refused as well.
    dialogos.limpa();
    EXPECT_EQ(importa(26, {conta("   ", QStringLiteral("1"))}), Desfecho::Falha);
    // The file holds three blanks, but the message quotes the code trimmed, as ''.
    EXPECT_EQ(caixasDeErro().value(0), QStringLiteral(" Código de Banco('') não existente!"));
}

TEST_F(Registros, Anexo26ContaJaExistenteEReescritaEMantemSeuNumero)
{
    // Both lines carry account 55 with different banks and agencies. One row results, with the
    // second line's data and the first one's id, so within the bimester the account number alone
    // identifies an account.
    EXPECT_EQ(importa(26, {conta("001", QStringLiteral("55")), conta("237", QStringLiteral("55"), QStringLiteral("9"))}),
              Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT idConta, Banco, Agencia FROM tabAnexo26Extratos")), QStringList{"1|237|9"});
    // Later lines of other types are account lines too.
    QByteArray outra = conta("341", QStringLiteral("56"));
    outra[0] = '2';
    // Account 55, the last one read, is stored in the bimester, so this run does ask. "Não" keeps
    // the row, and the line for 55 then rewrites it under id 1 while 56 takes id 2.
    dialogos.nao();
    EXPECT_EQ(importa(26, {conta("104", QStringLiteral("55")), outra}), Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT idConta, Banco, Conta_Corrente FROM tabAnexo26Extratos ORDER BY 1")),
              (QStringList{"1|104|55", "2|341|56"}));
}

// The replace question of Anexo 26 looks for the account number of the last Anexo 26 record
// the program parsed, kept between runs.
TEST_F(Registros, Anexo26PerguntaPelaUltimaContaLida)
{
    executa(QStringLiteral("INSERT INTO tabAnexo26Extratos (idConta, BimReferencia, Conta_Corrente) VALUES (1, '201203', '500')"));
    // Nothing parsed yet: there is no account to look for, so no question over a bimester
    // that holds accounts.
    EXPECT_EQ(importa(26, {conta("001", QStringLiteral("600"))}), Desfecho::Sucesso);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    // The last account read (600) is no longer in the bimester: no question.
    executa(QStringLiteral("DELETE FROM tabAnexo26Extratos WHERE Conta_Corrente = '600'"));
    // Account 500 is already stored and is also the one in the file, yet nothing is asked: the
    // lookup runs with the number left by the previous run, 600, before this file's line counts.
    // Reading the line leaves 500 behind for the next run.
    EXPECT_EQ(importa(26, {conta("001", QStringLiteral("500"))}), Desfecho::Sucesso);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    // The last account read (500) is there: asked, and "Sim" replaces the bimester's accounts.
    dialogos.sim();
    // The file brings 700, which is not stored; the question comes from 500 alone. The success
    // itself adds no box, so the question is the only text.
    EXPECT_EQ(importa(26, {conta("001", QStringLiteral("700"))}), Desfecho::Sucesso);
    EXPECT_EQ(dialogos.textos(), QStringList{pergunta()});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Conta_Corrente FROM tabAnexo26Extratos")), QStringList{"700"});
}

// Agreements take their id from the file, while executions and amendments are numbered from their
// own tables: 40 and 7 in an older bimester lead to 41, 42 and 8.
TEST_F(Registros, Anexo21TresTiposComIdsDoArquivoEDaTabela)
{
    executa(QStringLiteral("INSERT INTO tabAnexo21Execucao (idExecucao, BimReferencia, CodigoContaEspecifica) VALUES (40, '201201', 'x')"));
    executa(QStringLiteral("INSERT INTO tabAnexo21Aditivos (idAditivo, BimReferencia, NumeroTermo) VALUES (7, '201201', 'y')"));
    // The agreement's id is the zero-padded number at column 412, here 15. The blank date at 402
    // must be stored as no date, and the blanks before the process number must be trimmed.
    const QByteArray acordo = linha(440, {{1, QStringLiteral("1")}, {8, QStringLiteral("  P-2012/1")}, {18, QStringLiteral("12345678000199")},
                                          {32, QStringLiteral("Associação")}, {82, QStringLiteral("Objeto")}, {232, QStringLiteral("Tesouro")},
                                          {270, centavos(12345)}, {314, centavos(0)}, {358, centavos(0)},
                                          {372, QStringLiteral("01/02/2012")}, {382, QStringLiteral("31/12/2012")},
                                          {392, QStringLiteral("15/01/2012")}, {402, QStringLiteral("          ")},
                                          {412, QStringLiteral("0000000015")}});
    // Column 412 names the agreement the execution belongs to. It is padded with blanks here and
    // with zeros in the agreement, and both must read as 15.
    const auto execucao = [](const QString& conta) {
        return linha(440, {{1, QStringLiteral("2")}, {19, conta}, {70, QStringLiteral("10/03/2012")}, {80, centavos(100)},
                           {94, centavos(5)}, {108, centavos(50)}, {412, QStringLiteral("        15")}});
    };
    // An amendment names its agreement at column 244, not at 412 as the other two types do. Its
    // amount is negative, so the sign has to survive: -250 cents is stored as -2,5.
    const QByteArray aditivo = linha(440, {{1, QStringLiteral("3")}, {20, QStringLiteral("T1")}, {40, QStringLiteral("Prazo")},
                                           {190, centavos(-250)}, {204, QStringLiteral("01/04/2012")}, {244, QStringLiteral("0000000015")}});
    const QByteArray ignorada = linha(440, {{1, QStringLiteral("4")}, {8, QStringLiteral("lixo")}});
    // The first execution stands before its agreement, so a child does not need its parent to be
    // read already. The type 4 line and the empty one are skipped without failing the run.
    const QList<QByteArray> arquivo{execucao(QStringLiteral("CC1")), acordo, ignorada, execucao(QStringLiteral("CC2")), aditivo, QByteArray()};
    ASSERT_EQ(importa(21, arquivo), Desfecho::Sucesso) << dialogos.textos().join(u'\n').toStdString();
    // Collects the three tables in a fixed order for comparing whole runs. The texts are trimmed
    // in the query, so the length of the account is read next to it: 3 for CC1 shows that no
    // padding was stored.
    const auto gravado = [&] {
        return linhas(QStringLiteral("SELECT idMovimento, NumeroProcesso, CNPJRecebedor, NomeRecebedor, ValorFonte01, ValorFonte02, "
                                     "InicioVigencia, TerminoVigencia, DataAssinatura, DataPublicacao FROM tabAnexo21Movimento")) +
               linhas(QStringLiteral("SELECT idExecucao, idMovimento, trim(CodigoContaEspecifica), length(CodigoContaEspecifica), "
                                     "DataEntregaRecurso, ValoRepasse, DataRecSaldo FROM tabAnexo21Execucao "
                                     "WHERE BimReferencia = '201203' ORDER BY 1")) +
               linhas(QStringLiteral("SELECT idAditivo, idMovimento, trim(NumeroTermo), ValorAditivo, InicioVigencia "
                                     "FROM tabAnexo21Aditivos WHERE BimReferencia = '201203'"));
    };
    const QStringList esperado{"15|P-2012/1|12345678000199|Associação|123,45|0|01/02/2012|31/12/2012|15/01/2012|",
                               "41|15|CC1|3|10/03/2012|1|", "42|15|CC2|3|10/03/2012|1|", "8|15|T1|-2,5|01/04/2012"};
    EXPECT_EQ(gravado(), esperado);
    // The same file again, answered "Não": rows updated in place, no new ids.
    dialogos.nao();
    EXPECT_EQ(importa(21, arquivo, u'R'), Desfecho::Sucesso);
    EXPECT_EQ(gravado(), esperado);
    // Rows an earlier import stored with the blanks that padded their account in the file are
    // replaced by the lines of their account, not kept beside them.
    executa(QStringLiteral("UPDATE tabAnexo21Execucao SET CodigoContaEspecifica = CodigoContaEspecifica || '      ' "
                           "WHERE BimReferencia = '201203'"));
    dialogos.nao();
    EXPECT_EQ(importa(21, arquivo, u'R'), Desfecho::Sucesso);
    // The bar added after the account makes trailing blanks visible: a row still padded would read
    // "CC1      |".
    EXPECT_EQ(linhas(QStringLiteral("SELECT CodigoContaEspecifica || '|' FROM tabAnexo21Execucao WHERE BimReferencia = '201203' "
                                    "ORDER BY 1")),
              (QStringList{"CC1|", "CC2|"}));
}

TEST_F(Registros, Anexo21UmErroNaUltimaLinhaNaoDeixaNadaEOLimiteDoIdDaExecucao)
{
    const QByteArray acordo = linha(440, {{1, QStringLiteral("1")}, {8, QStringLiteral("P1")}, {270, centavos(1)}, {314, centavos(1)},
                                          {358, centavos(1)}, {412, QStringLiteral("1")}});
    QByteArray ruim = acordo;
    // Offset 269 is column 270, the first amount. The valid line before it has the same id, and
    // the table must be empty all the same.
    ruim.replace(269, 14, "ABCDEFGHIJKLMN");
    EXPECT_EQ(importa(21, {acordo, ruim}), Desfecho::Falha);
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo21Movimento")).isEmpty());

    // A date that is not a date fails the run; a blank one stores none (above).
    QByteArray data = acordo;
    // Offset 371 is column 372, the start date. 31/02 has the right shape but is no day of the
    // calendar, so checking the digits alone would let it pass.
    data.replace(371, 10, "31/02/2012");
    dialogos.limpa();
    EXPECT_EQ(importa(21, {data}), Desfecho::Falha);

    // Once the largest execution id is 32767, every execution line fails, even an update.
    executa(QStringLiteral("INSERT INTO tabAnexo21Execucao (idExecucao, BimReferencia, CodigoContaEspecifica) VALUES (32767, '201203', ?)"),
            {QStringLiteral("CC").leftJustified(50, u' ')});
    const QByteArray execucao = linha(440, {{1, QStringLiteral("2")}, {19, QStringLiteral("CC")}, {80, centavos(1)}, {94, centavos(1)},
                                            {108, centavos(1)}, {412, QStringLiteral("1")}});
    dialogos.limpa();
    dialogos.nao();
    EXPECT_EQ(importa(21, {execucao}, u'R'), Desfecho::Falha);
    EXPECT_EQ(semDetalhes(dialogos.textos().last()), fatal());
}

namespace {
// An acquisition, the origin of vehicles with situation 1. The process number starts with two
// blanks, which must be trimmed for the vehicles' plain "A" to find it.
QByteArray aquisicao(const QString& processo, qint64 valor = 100000)
{
    return ImportacaoDeTeste::linha(109, {{1, QStringLiteral("1")}, {2, QStringLiteral("  ") + processo}, {22, QStringLiteral("12345678000199")},
                                          {36, QStringLiteral("Revenda")}, {86, QStringLiteral("05/03/2012")},
                                          {96, ImportacaoDeTeste::centavos(valor)}});
}
// A rental, the origin of vehicles with situation 2. Its process number is at the same column as
// an acquisition's, but it goes to a table with ids of its own.
QByteArray locacao(const QString& processo)
{
    return ImportacaoDeTeste::linha(129, {{1, QStringLiteral("2")}, {2, processo}, {36, QStringLiteral("Locadora")},
                                          {116, ImportacaoDeTeste::centavos(5000)}});
}
// The parameters do not follow the file: especie is the last one, yet its column, 23, comes before
// tipo at 25 and categoria at 65. To spoil the species alone, the two before it have to be passed
// too.
QByteArray veiculo(const char* situacao, const QString& processo, const QString& placa, const char* tipo = "01",
                   const char* categoria = "01", const char* especie = "01")
{
    return ImportacaoDeTeste::linha(80, {{1, QStringLiteral("4")}, {2, QString::fromLatin1(situacao)}, {3, processo},
                                         {23, QString::fromLatin1(especie)}, {25, QString::fromLatin1(tipo)},
                                         {27, QStringLiteral("000001")}, {33, QStringLiteral("2010")}, {37, placa},
                                         {44, QStringLiteral("123456789012345")}, {59, QStringLiteral("01")},
                                         {61, QStringLiteral("0050")}, {65, QString::fromLatin1(categoria)},
                                         {67, QStringLiteral("ignorado")}});
}
}  // namespace

TEST_F(Registros, Anexo28VeiculoLigadoAoProcessoDeOrigemDoBimestre)
{
    // An older acquisition with the same process number "A". The new vehicles must point to id 11,
    // created in this bimester; a lookup that ignored the bimester could link them to 10.
    executa(QStringLiteral("INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, ProcessoOrigem) VALUES (10, '201201', 'A')"));
    executa(QStringLiteral("INSERT INTO tabAnexo28Veiculo (IdVeiculo, bimReferencia, idOrigem, situacao) VALUES (20, '201201', 10, 1)"));
    // Each origin stands before the vehicles that name it. The situation decides which table is
    // searched: 1 finds "A" among the acquisitions, 2 finds "B" among the rentals.
    const QList<QByteArray> arquivo{aquisicao(QStringLiteral("A")), veiculo("1", QStringLiteral("A"), QStringLiteral("ABC1234")),
                                    locacao(QStringLiteral("B")), veiculo("2", QStringLiteral("B"), QStringLiteral("XYZ9876")),
                                    veiculo("1", QStringLiteral("A"), QStringLiteral("DEF5678"))};
    ASSERT_EQ(importa(28, arquivo), Desfecho::Sucesso) << dialogos.textos().join(u'\n').toStdString();
    const auto gravado = [&] {
        return linhas(QStringLiteral("SELECT idAquisicao, ProcessoOrigem, nomeContratado, dataAquisicao, valorAquisicao FROM "
                                     "tabAnexo28Aquisicao WHERE BimReferencia = '201203'")) +
               linhas(QStringLiteral("SELECT idLocacao, ProcessoOrigem FROM tabAnexo28Locacao")) +
               linhas(QStringLiteral("SELECT IdVeiculo, idOrigem, situacao, processoOrigem, placa, Tanque FROM tabAnexo28Veiculo "
                                     "WHERE bimReferencia = '201203' ORDER BY 1"));
    };
    EXPECT_EQ(gravado(), (QStringList{"11|A|Revenda|05/03/2012|1000", "1|B", "21|11|1|A|ABC1234|50", "22|1|2|B|XYZ9876|50",
                                      "23|11|1|A|DEF5678|50"}));
    // Again, answered "Não": origins and vehicles (by plate and Renavam) updated in place.
    dialogos.nao();
    EXPECT_EQ(importa(28, arquivo), Desfecho::Sucesso);
    // One acquisition, one rental and three vehicles: five rows again means that nothing was added
    // beside the rows of the first run.
    EXPECT_EQ(gravado().size(), 5);
    EXPECT_EQ(gravado().last(), QStringLiteral("23|11|1|A|DEF5678|50"));
}

// Every case reads a valid acquisition and then a last line that fails, after a "Sim" has deleted
// the bimester's rows. The deleted rows must return and the new acquisition must not stay.
TEST_F(Registros, Anexo28CodigoInexistenteOuVeiculoSemProcessoDesfazTudo)
{
    executa(QStringLiteral("INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, ProcessoOrigem) VALUES (3, '201203', 'OLD')"));
    executa(QStringLiteral("INSERT INTO tabAnexo28Veiculo (IdVeiculo, bimReferencia, idOrigem, situacao) VALUES (3, '201203', 3, 1)"));
    const QStringList antes = linhas(QStringLiteral("SELECT * FROM tabAnexo28Aquisicao")) + linhas(QStringLiteral("SELECT * FROM tabAnexo28Veiculo"));
    // With both type and species unknown only the type's box appears, so the first failed check
    // ends the run. Situation 3 is refused although "A" exists as an acquisition, and situation 5
    // has no message of its own. Unlike Anexo 21, an unknown record type or an empty line is an
    // error here.
    const struct {
        QByteArray ultima;
        QStringList caixas;
    } casos[] = {
        {veiculo("1", QStringLiteral("A"), QStringLiteral("P1"), "01", "99"),
         {QStringLiteral("Tentativa de inserir uma Categoria inexistente."), fatal()}},
        {veiculo("1", QStringLiteral("A"), QStringLiteral("P1"), "99", "01", "99"),
         {QStringLiteral("Tentativa de inserir um  Tipo de veículo inexistente."), fatal()}},
        {veiculo("3", QStringLiteral("A"), QStringLiteral("P1")),
         {QStringLiteral("Tentativa de inserir um veículo sem processo (Aquisição/Locação/Cessão)."), fatal()}},
        {veiculo("1", QStringLiteral("Z"), QStringLiteral("P1")),
         {QStringLiteral("Tentativa de inserir um veículo sem processo (Aquisição/Locação/Cessão)."), fatal()}},
        {veiculo("5", QStringLiteral("A"), QStringLiteral("P1")), {fatal()}},
        {linha(80, {{1, QStringLiteral("5")}}), {QStringLiteral("O Arquivo selecionado não contém dados do Anexo28."), fatal()}},
        {QByteArray(), {QStringLiteral("O Arquivo selecionado não contém dados do Anexo28."), fatal()}},
    };
    for (const auto& c : casos) {
        dialogos.limpa();
        // Asked for again in each case, because every failed run puts back the rows that raise the
        // question.
        dialogos.sim();
        EXPECT_EQ(importa(28, {aquisicao(QStringLiteral("A")), c.ultima}), Desfecho::Falha);
        EXPECT_EQ(semDetalhes(caixasDeErro()), c.caixas) << c.ultima.constData();
        EXPECT_EQ(linhas(QStringLiteral("SELECT * FROM tabAnexo28Aquisicao")) + linhas(QStringLiteral("SELECT * FROM tabAnexo28Veiculo")),
                  antes);
    }
}

namespace {
// The three characters of codigos are the personality, the administration and, two columns further
// on, the situation. "212" gives Direito Privado, Direta and Inativa; the nature sits between them
// at column 128.
QByteArray gestora(const QString& codigo, const QString& codigos = QStringLiteral("1 1"), const QString& natureza = QStringLiteral("01"))
{
    return ImportacaoDeTeste::linha(382, {{1, QStringLiteral("1")}, {2, codigo}, {12, QStringLiteral("UG ") + codigo}, {112, QStringLiteral("12345678000199")},
                                          {126, codigos.mid(0, 2)}, {128, natureza}, {130, codigos.mid(2, 1)},
                                          {131, QStringLiteral("Lei 1")}, {151, QStringLiteral("10/01/2012")},
                                          {161, QStringLiteral("Rua A")}, {381, QStringLiteral("LU")}});
}
// A budget unit names its management unit by code at column 379; the importer turns that code into
// the parent's id.
QByteArray orcamentaria(const QString& codigo, const QString& gestoraPai)
{
    return ImportacaoDeTeste::linha(388, {{1, QStringLiteral("3")}, {2, codigo}, {12, QStringLiteral("UO ") + codigo}, {126, QStringLiteral("1")},
                                          {379, gestoraPai}});
}
// The record type decides what unidade means: with '2' it is the code of a management unit, with
// '4' that of a budget unit.
QByteArray responsavel(char tipo, const QString& cpf, const QString& unidade, const char* funcao = "1")
{
    return ImportacaoDeTeste::linha(370, {{1, QString(QChar::fromLatin1(tipo))}, {2, cpf}, {13, QStringLiteral("Gestor ") + cpf},
                                          {143, QString::fromLatin1(funcao)}, {144, QStringLiteral("01/01/2012")}, {361, unidade}});
}
}  // namespace

TEST_F(Registros, Anexo42UnidadesEGestoresLigadosAosPais)
{
    // One old row in each table, with a different id, so that the new ids 8, 13, 31 and 32 show
    // each table being numbered on its own and a parent's id cannot be confused with a child's.
    executa(QStringLiteral("INSERT INTO tabAnexo42UnidadeGestora (BimReferencia, IdUnidadeGestora) VALUES ('201201', 7)"));
    executa(QStringLiteral("INSERT INTO tabAnexo42UnidadeOrcamentaria (BimReferencia, IdUnidadeOrcamentaria) VALUES ('201201', 12)"));
    executa(QStringLiteral("INSERT INTO tabAnexo42ResponsavelGestor (BimReferencia, IdResponsavelGestor) VALUES ('201201', 30)"));
    // Parents come before the lines that name them. The same CPF appears under both units and must
    // give two rows, since a person may answer for each of them.
    const QList<QByteArray> arquivo{gestora(QStringLiteral("0001"), QStringLiteral("212")), orcamentaria(QStringLiteral("0101"), QStringLiteral("0001")),
                                    responsavel('2', QStringLiteral("11111111111"), QStringLiteral("0001"), "2"),
                                    responsavel('4', QStringLiteral("11111111111"), QStringLiteral("0101"), " ")};
    ASSERT_EQ(importa(42, arquivo), Desfecho::Sucesso) << dialogos.textos().join(u'\n').toStdString();
    const auto gravado = [&] {
        return linhas(QStringLiteral("SELECT IdUnidadeGestora, CodInstitucional, UnidadeGestora, Personalidade, Administracao, "
                                     "IdNatureza, Situacao, DataNorma, Logradouro, UF, Bairro FROM tabAnexo42UnidadeGestora "
                                     "WHERE BimReferencia = '201203'")) +
               linhas(QStringLiteral("SELECT IdUnidadeOrcamentaria, IdUnidadeGestora, CodInstitucionalUG, Situacao "
                                     "FROM tabAnexo42UnidadeOrcamentaria WHERE BimReferencia = '201203'")) +
               linhas(QStringLiteral("SELECT IdResponsavelGestor, IdUnidadeGestora, CodInstitucionalUG, IdUnidadeOrcamentaria, "
                                     "CodInstitucionalUO, Funcao, DataInicio, DataFim FROM tabAnexo42ResponsavelGestor "
                                     "WHERE BimReferencia = '201203' ORDER BY 1"));
    };
    // Each manager fills only the pair of columns of its own kind of unit and leaves the other
    // pair empty. A blank function is stored as Ordenador de Despesa.
    const QStringList esperado{"8|0001|UG 0001|Direito Privado|Direta|1|Inativa|10/01/2012|Rua A|LU|", "13|8|0001|Ativa",
                               "31|8|0001|||Gestor e Ordenador|01/01/2012|", "32|||13|0101|Ordenador de Despesa|01/01/2012|"};
    EXPECT_EQ(gravado(), esperado);

    // Again, answered "Não", with the budget unit now naming another management unit: the
    // unit keeps its first parent's id and takes the new code; no new ids.
    dialogos.nao();
    QList<QByteArray> segundo = arquivo;
    segundo.insert(1, gestora(QStringLiteral("0002"), QStringLiteral("3 2"), QStringLiteral("  ")));
    // The insertion above moved the budget unit from index 1 to 2, so this replaces that line and
    // not a management unit.
    segundo[2] = orcamentaria(QStringLiteral("0101"), QStringLiteral("0002"));
    EXPECT_EQ(importa(42, segundo), Desfecho::Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT IdUnidadeOrcamentaria, IdUnidadeGestora, CodInstitucionalUG FROM tabAnexo42UnidadeOrcamentaria "
                                    "WHERE BimReferencia = '201203'")),
              QStringList{"13|8|0002"});
    // In "3 2" the personality 3 has no text, and the administration and the nature are blank, so
    // all three are stored empty. The situation, 2, is still read as Inativa.
    EXPECT_EQ(linhas(QStringLiteral("SELECT IdUnidadeGestora, Personalidade, Administracao, IdNatureza, Situacao FROM "
                                    "tabAnexo42UnidadeGestora WHERE CodInstitucional = '0002'")),
              QStringList{"9||||Inativa"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo42ResponsavelGestor WHERE BimReferencia = '201203'")), QStringList{"2"});
}

TEST_F(Registros, Anexo42PaiAusenteOuIdAlemDoLimiteNaoDeixaNada)
{
    dialogos.sim();
    executa(QStringLiteral("INSERT INTO tabAnexo42UnidadeGestora (BimReferencia, IdUnidadeGestora, CodInstitucional) VALUES ('201203', 1, '0001')"));
    // The parent 0009 is in the file, but after the unit that names it, and that is too late: a
    // parent must be stored or read before its child. "Sim" had deleted unit 0001, which must be
    // back.
    EXPECT_EQ(importa(42, {orcamentaria(QStringLiteral("0300"), QStringLiteral("0009")), gestora(QStringLiteral("0009"))}, u'R'),
              Desfecho::Falha);
    EXPECT_EQ(semDetalhes(caixasDeErro()), (QStringList{QStringLiteral("Unidade Oçamentária ('0300') sem Unidade Gestora cadastrada!"), fatal()}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT IdUnidadeGestora, CodInstitucional FROM tabAnexo42UnidadeGestora")), QStringList{"1|0001"});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo42UnidadeOrcamentaria")).isEmpty());

    // A manager whose unit is unknown fails with a message for its kind: type 2 looks among the
    // management units, type 4 among the budget units.
    const struct {
        QByteArray linha;
        QString caixa;
    } pais[] = {{responsavel('2', QStringLiteral("222"), QStringLiteral("0005")), QStringLiteral("Responsável ('222') sem Unidade Gestora cadastrada!")},
                {responsavel('4', QStringLiteral("333"), QStringLiteral("0101")), QStringLiteral("Responsável ('333') sem Unidade Orçamentária cadastrada!")}};
    for (const auto& p : pais) {
        dialogos.limpa();
        dialogos.nao();
        EXPECT_EQ(importa(42, {p.linha}), Desfecho::Falha);
        EXPECT_EQ(semDetalhes(caixasDeErro()), (QStringList{p.caixa, fatal()}));
    }

    // 32766 is the last id a new unit takes.
    executa(QStringLiteral("UPDATE tabAnexo42UnidadeGestora SET IdUnidadeGestora = 32765"));
    dialogos.limpa();
    dialogos.nao();
    EXPECT_EQ(importa(42, {gestora(QStringLiteral("0002"))}), Desfecho::Sucesso);
    dialogos.nao();
    EXPECT_EQ(importa(42, {gestora(QStringLiteral("0003"))}), Desfecho::Falha);
    EXPECT_EQ(linhas(QStringLiteral("SELECT IdUnidadeGestora FROM tabAnexo42UnidadeGestora ORDER BY 1")), (QStringList{"32765", "32766"}));
}
