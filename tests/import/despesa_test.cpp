// The dedicated importer frame told on the expenditure importer: the open step's refusals, the
// log of a failed check, the replace question, the fatal end, the Anexo 02 rebuild of a clean run.
#include "DedicadoDeTeste.h"
#include "annexes/budget/frmAnexo1D.h"
#include "import/frmImpAnexo1D.h"

#include <QProgressBar>
#include <QTest>
#include <QTimer>

namespace {

class Despesa : public DedicadoDeTeste {
protected:
    std::unique_ptr<frmImpAnexo1D> janela;

    void SetUp() override
    {
        DedicadoDeTeste::SetUp();
        executa(QStringLiteral("INSERT INTO tabFonte (Fonte, BimReferencia, Descricao) VALUES ('001', '201204', 'TESOURO')"));
        janela = std::make_unique<frmImpAnexo1D>();
        janela->show();
    }
    void TearDown() override
    {
        janela.reset();
        DedicadoDeTeste::TearDown();
    }

public:
    static QByteArray regPrograma(const char* codigo) { return linha(40, {{1, "1"}, {2, QString::fromLatin1(codigo)}, {12, "GESTAO"}}); }
    static QByteArray regProjeto(const char* prog, const char* proj)
    {
        return linha(40, {{1, "2"}, {2, QString::fromLatin1(prog)}, {12, QString::fromLatin1(proj)}, {22, "MANUTENCAO"}});
    }
    static QByteArray regUnidade(const char* codigo, const QString& descricao = QStringLiteral("SECRETARIA"))
    {
        return linha(40, {{1, "3"}, {2, QString::fromLatin1(codigo)}, {12, descricao}});
    }
    // An expenditure line; `valores` are the seven amounts in cents.
    static QByteArray regDespesa(const char* categoria, const char* unidadeCodigo, QList<qint64> valores,
                              const char* elemento = "11", const char* fonte = "001")
    {
        QByteArray l = linha(200, {{1, "4"}, {3, QString::fromLatin1(categoria)}, {4, "1"}, {5, "90"},
                                   {7, QString::fromLatin1(elemento)}, {10, QString::fromLatin1(fonte)},
                                   {13, QString::fromLatin1(unidadeCodigo)}, {23, "04122"}, {28, "0001"}, {38, "2001"},
                                   {191, "0000000001"}});
        for (int i = 0; i < 7; ++i) l.replace(47 + 14 * i, 14, centavos(valores.value(i)).toLatin1());
        return l;
    }
    static QList<qint64> valores(qint64 inicial) { return {inicial, inicial, 1000, 1000, 500, 500, 0}; }
};

}  // namespace

TEST_F(Despesa, PassoDeAberturaRecusaComACaixaDoMotivo)
{
    const QString dados = QStringLiteral("O Arquivo selecionado não contém dados de despesa.");
    const struct {
        QByteArray cabecalho;
        int tamanho;
        const char* nome;
        QString caixa;
    } casos[] = {
        {cabecalhoDe("DESPESA"), 120, "a.txt", QStringLiteral("Arquivo de importação inválido.")},
        {cabecalhoDe("DESPESA"), 159, "a.txt", QStringLiteral("Arquivo de importação inválido.")},
        {cabecalhoDe("DESPESA", u' ', "201203"), 160, "a.txt",
         QStringLiteral("O Bim. de Referência do arquivo não corresponde com o atual.")},
        // Another period is told before another body.
        {cabecalhoDe("DESPESA", u' ', "201203", "P099"), 160, "a.txt",
         QStringLiteral("O Bim. de Referência do arquivo não corresponde com o atual.")},
        {cabecalhoDe("DESPESA", u' ', {}, "P099"), 160, "a.txt",
         QStringLiteral("O Órgão informado no arquivo não corresponde com o cadastrado no sistema.")},
        // Another body is told before another kind.
        {cabecalhoDe("RECEITA", u' ', {}, "P099"), 160, "a.txt",
         QStringLiteral("O Órgão informado no arquivo não corresponde com o cadastrado no sistema.")},
        {cabecalhoDe("RECEITA"), 160, "a.txt", dados},
        // A file named otherwise than "txt" or "mdb" gets the same tests.
        {cabecalhoDe("RECEITA"), 160, "a.dat", dados},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa.toStdString());
        const QString caminho = QDir(programa.caminho()).filePath(QString::fromLatin1(c.nome));
        gravaArquivo(caminho, c.cabecalho.left(c.tamanho - 2) + "\r\n");
        dialogos.limpa();
        escolhe(*janela, caminho);
        ASSERT_EQ(dialogos.caixas().size(), 2);
        EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Localizar arquivo de dados de Despesa"));
        EXPECT_EQ(dialogos.caixas()[1].texto, c.caixa);
        EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Erro"));
        EXPECT_EQ(dialogos.caixas()[1].icone, plataforma::Icone::Informacao);
        EXPECT_FALSE(janela->cmdOk->isEnabled());
    }
    // A file of another name that passes is counted and can be imported.
    const QString dat = arquivo(cabecalhoDe("DESPESA"), {regPrograma("0001")}, true, QStringLiteral("b.dat"));
    escolhe(*janela, dat);
    EXPECT_TRUE(janela->cmdOk->isEnabled());
    EXPECT_EQ(janela->lblTotal->text(), QStringLiteral("2"));
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Importação de dados Anexo 01 - Despesa"));
    clica(janela->cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{552}));
}

TEST_F(Despesa, LinhaQueFalhaNaChecagemVaiAoLogENaoRefazOAnexo02)
{
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    executa(QStringLiteral("INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_TipoOrcamento, Codigo_FontedeRecursos, "
                           "Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, Codigo_Programa, "
                           "Codigo_Atividade, ValorDotInicial) VALUES ('201204', '1', 'X', 'X', 'X', 'X', 'X', 'X', 10000)"));
    const QString caminho = arquivoDe(QStringLiteral("DESPESA"),
                                      {regPrograma("0001"), regProjeto("0001", "2001"), regUnidade("001"), regDespesa("3", "999", valores(30000))});
    dialogos.sim();
    importa(*janela, caminho);
    const QString nomeLog = QStringLiteral("DE210612081542.LOG");
    const QString caminhoLog = QDir(programa.caminho()).filePath(nomeLog);
    EXPECT_EQ(log(nomeLog), QStringList{QStringLiteral("[21/06/2012 08:15] - Arquivo : DESPESA - Num. Linha : 5 - Erro : 214 - "
                                                       "Classificação institucional não cadastrada.")});
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas()[1].texto, perguntaLog(caminhoLog));
    EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Tuvo"));
    ASSERT_EQ(shell.chamadas.size(), 1);
    EXPECT_EQ(shell.chamadas[0].operacao, QStringLiteral("abreDocumento"));
    EXPECT_EQ(shell.chamadas[0].argumentos.value(0), caminhoLog);
    // The registries are written, the failed line is not, Anexo 02 is as it was.
    // Codes and descriptions without the blanks that pad them in the file.
    EXPECT_EQ(linhas("SELECT Programa, descricao || '|' FROM tabPrograma"), QStringList{"0001|GESTAO|"});
    EXPECT_EQ(linhas("SELECT Programa || '|', Projeto || '|' FROM tabProjeto"), QStringList{"0001||2001|"});
    EXPECT_EQ(linhas("SELECT Codigo FROM tabInstitucional"), QStringList{"001"});
    EXPECT_EQ(linhas("SELECT count(*) FROM tabDespesaMovimento"), QStringList{"0"});
    EXPECT_EQ(linhas("SELECT Codigo_TipoOrcamento, ValorDotInicial FROM tabDespFuncMovimento"), QStringList{"1|1"});
    // The progress reached the last line.
    EXPECT_EQ(janela->lblParcial->text(), janela->lblTotal->text());
    EXPECT_EQ(janela->ProgressBar1->value(), 100);
}

// One form of fatal box: the Part's words, then the line, the field, the value and the reason,
// that nothing was saved and where the log holds the same fault.
TEST_F(Despesa, CaixaFatalNomeiaLinhaCampoValorEMotivo)
{
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    QByteArray letras = regDespesa("3", "001", valores(100));
    letras.replace(75, 14, "00000000ABC000");
    importa(*janela, arquivoDe(QStringLiteral("DESPESA"), {regPrograma("0001"), regProjeto("0001", "2001"), regUnidade("001"), letras}));
    const QString log = QDir(programa.caminho()).filePath(QStringLiteral("DE210612081542.LOG"));
    ASSERT_EQ(dialogos.caixas().size(), 2) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(dialogos.caixas()[1].texto,
              fatal() + QStringLiteral("\r\rLinha: 5\rCampo: ValorEmpBimestre\rValor: \"00000000ABC000\"\rMotivo: não é um valor: o "
                                       "campo leva o valor em centavos, só algarismos (e o sinal de menos)\r\rNada foi gravado: "
                                       "o bimestre ficou como estava antes da importação.\rO erro foi registrado no arquivo ") +
                  log + u'.');
    EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(this->log(QStringLiteral("DE210612081542.LOG")),
              QStringList{QStringLiteral("[21/06/2012 08:15] - Arquivo : DESPESA - Num. Linha : 5 - Erro : campo ValorEmpBimestre, "
                                         "valor \"00000000ABC000\": não é um valor: o campo leva o valor em centavos, só "
                                         "algarismos (e o sinal de menos)")});
    EXPECT_EQ(linhas("SELECT count(*) FROM tabPrograma UNION ALL SELECT count(*) FROM tabDespesaMovimento"),
              (QStringList{"0", "0"}));

    // A record of a type the file has no layout for names the position it was read from.
    dialogos.limpa();
    importa(*janela, arquivoDe(QStringLiteral("DESPESA"), {regPrograma("0001"), linha(40, {{1, "5"}})}));
    EXPECT_TRUE(dialogos.textos().last().contains(QStringLiteral("\rLinha: 3\rCampo: tipo do registro (posição 1)\rValor: \"5\"\r"
                                                                 "Motivo: não é um tipo de registro deste arquivo\r")))
        << dialogos.textos().last().toStdString();
}

TEST_F(Despesa, ExecucaoLimpaGravaERefazOAnexo02ComoAJanelaDeDespesa)
{
    executa(QStringLiteral("INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_TipoOrcamento, Codigo_FontedeRecursos, "
                           "Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, Codigo_Programa, "
                           "Codigo_Atividade, ValorDotInicial) VALUES ('201203', '1', 'X', 'X', 'X', 'X', 'X', 'X', 10000)"));
    // Category 4 with additional credits; two category 9 lines, one of modality "91" and one
    // without an updated appropriation.
    const QByteArray credito = regDespesa("4", "001", {12000, 15000, 1000, 1000, 500, 500, 0});
    QByteArray modalidade91 = regDespesa("9", "001", valores(5000));
    modalidade91.replace(4, 2, "91");
    QByteArray semAtualizada = regDespesa("9", "001", valores(2000));
    semAtualizada.replace(61, 14, QByteArray(14, ' '));
    const QString caminho = arquivoDe(QStringLiteral("DESPESA"),
                                      {regPrograma("0001"), regProjeto("0001", "2001"), regUnidade("001"),
                                       regDespesa("3", "001", valores(30000)), credito, modalidade91, semAtualizada});
    importa(*janela, caminho);
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    EXPECT_EQ(dialogos.caixas().last().icone, plataforma::Icone::Informacao);
    EXPECT_TRUE(logs().isEmpty());
    EXPECT_EQ(linhas("SELECT Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaModalidadeAplicacao, ValorDotInicial, "
                     "ValorDotAtualizada, ValorCredAdcionais, ValorCredAdcionais IS NULL FROM tabDespesaMovimento ORDER BY 1, 2"),
              (QStringList{"3|90|300|300|0|0", "4|90|120|150|30|0", "9|90|20|0||1", "9|91|50|50|0|0"}));
    // The codes as the registries hold them: no blanks after them, leading zeros kept.
    EXPECT_EQ(linhas("SELECT DISTINCT Codigo_ClassInstitucional || '|', Codigo_Programa || '|', Codigo_Atividade || '|', "
                     "Codigo_FontedeRecursos FROM tabDespesaMovimento"),
              QStringList{"001||0001||2001||001"});
    // As the expenditure window rebuilds it: the lines of modality "91" make the row of budget
    // type "2", every other line, whatever its category, the row of type "1"; another
    // bimester's row stays.
    const QString anexo02 = QStringLiteral(
        "SELECT BimReferencia, Codigo_TipoOrcamento, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
        "ValorDotInicial, ValorDotAtualizada, ValorEmpBimestre FROM tabDespFuncMovimento ORDER BY 1, 2");
    const QStringList esperado{"201203|1|X|X|1||", "201204|1|04|122|440|450|30", "201204|2|04|122|50|50|10"};
    EXPECT_EQ(linhas(anexo02), esperado);
    // The expenditure window closing over the same lines leaves the same statement.
    {
        frmAnexo1D f;
        f.show();
        f.close();
    }
    EXPECT_EQ(linhas(anexo02), esperado);
}

TEST_F(Despesa, ChecagensDaLinhaDeDespesa)
{
    const auto despesaCom = [](const char* categoria, const char* elemento, const char* fonte, QList<qint64> v) {
        return regDespesa(categoria, "001", v, elemento, fonte);
    };
    const struct {
        const char* caso;
        QByteArray linha;
        QList<int> codigos;
    } casos[] = {
        {"categoria em branco", despesaCom(" ", "11", "001", valores(100)), {200, 200}},
        {"elemento inexistente", despesaCom("3", "AA", "001", valores(100)), {203}},
        {"fonte de outro bimestre", despesaCom("3", "11", "002", valores(100)), {210}},
        {"empenho no exercício menor", despesaCom("3", "11", "001", {100, 100, 500, 400, 0, 0, 0}), {207}},
        {"liquidação no exercício menor", despesaCom("3", "11", "001", {100, 100, 0, 0, 500, 400, 0}), {208}},
    };
    executa(QStringLiteral("INSERT INTO tabFonte (Fonte, BimReferencia, Descricao) VALUES ('002', '201203', 'OUTRA')"));
    executa(QStringLiteral("INSERT INTO tabProjeto (Programa, Projeto, BimReferencia, descricao) VALUES ('0001', '2001', '201201', 'X')"));
    executa(QStringLiteral("INSERT INTO tabInstitucional (Codigo, BimReferencia, descricao) VALUES ('001', '201202', 'X')"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QString& l : logs()) QFile::remove(QDir(programa.caminho()).filePath(l));
        relogio.momento = relogio.momento.addSecs(1);
        dialogos.limpa();
        dialogos.nao();
        importa(*janela, arquivoDe(QStringLiteral("DESPESA"), {regPrograma("0001"), c.linha}));
        QStringList esperado;
        for (int codigo : c.codigos) esperado << QStringLiteral("DESPESA - Num. Linha : 3 - Erro : %1 - ").arg(codigo);
        QStringList vistos;
        for (const QString& l : log(logs().value(0))) vistos << l.section(QStringLiteral(" - Arquivo : "), 1).left(esperado.value(0).size());
        EXPECT_EQ(vistos, esperado);
    }
    EXPECT_EQ(linhas("SELECT count(*) FROM tabDespesaMovimento"), QStringList{"0"});
    // Registries of earlier bimesters pass 211 and 214; a second line of the same key fails 205.
    dialogos.limpa();
    dialogos.nao();
    importa(*janela, arquivoDe(QStringLiteral("DESPESA"), {regPrograma("0001"), despesaCom("3", "11", "001", valores(100)),
                                                          despesaCom("3", "11", "001", valores(200))}));
    EXPECT_EQ(linhas("SELECT ValorDotInicial FROM tabDespesaMovimento"), QStringList{"1"});
    EXPECT_TRUE(log(logs().last()).join(u'\n').contains(QStringLiteral("Num. Linha : 4 - Erro : 205 - ")));
}

TEST_F(Despesa, FalhaFatalDeixaOBimestreComoEstava)
{
    executa(QStringLiteral("INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
                           "Codigo_Funcao, Codigo_SubFuncao, Codigo_Programa, Codigo_Atividade, "
                           "Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaGrupoDespesa, "
                           "Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa, ValorDotInicial) "
                           "VALUES ('201204', '001', '001', '04', '122', '0001', '2001', '3', '1', '90', '11', 50000)"));
    const auto guardadas = linhas("SELECT * FROM tabDespesaMovimento");
    // No trailer: the replace deletion goes with the rest.
    dialogos.sim();
    importa(*janela, arquivoDe(QStringLiteral("DESPESA"), {regPrograma("0001"), regProjeto("0001", "2001")}, u'R', false));
    ASSERT_EQ(dialogos.caixas().size(), 3);
    EXPECT_EQ(dialogos.caixas()[1].texto, pergunta());
    EXPECT_EQ(semDetalhes(dialogos.caixas()[2].texto), fatal());
    EXPECT_EQ(dialogos.caixas()[2].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(dialogos.caixas()[2].icone, plataforma::Icone::Critico);
    EXPECT_EQ(linhas("SELECT * FROM tabDespesaMovimento"), guardadas);
    EXPECT_EQ(linhas("SELECT count(*) FROM tabPrograma"), QStringList{"0"});

    // A first detail line of another type writes nothing, the deletion included.
    dialogos.limpa();
    dialogos.sim();
    importa(*janela, arquivoDe(QStringLiteral("DESPESA"), {regProjeto("0001", "2001")}, u'R'));
    ASSERT_EQ(dialogos.caixas().size(), 3);
    EXPECT_EQ(dialogos.caixas()[2].texto, QStringLiteral("O Arquivo selecionado não contém dados de despesa."));
    EXPECT_EQ(dialogos.caixas()[2].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(dialogos.caixas()[2].icone, plataforma::Icone::Exclamacao);
    EXPECT_EQ(linhas("SELECT * FROM tabDespesaMovimento"), guardadas);

    // A record of a type the layout does not have, an amount holding letters, and an Anexo 02
    // rebuild the database refuses end the run as fatally: the lines written before go with it.
    QByteArray letras = regDespesa("4", "001", valores(100));
    letras.replace(131, 14, "000000000ABC00");
    const QByteArray despesaLimpa = regDespesa("4", "001", valores(100));
    const struct {
        const char* caso;
        QList<QByteArray> detalhes;
        bool recusaAnexo02;
    } casos[] = {
        {"registro 5", {regPrograma("0001"), linha(40, {{1, "5"}})}, false},
        {"letras no valor", {regPrograma("0001"), regProjeto("0001", "2001"), regUnidade("001"), letras}, false},
        {"Anexo 02 recusado", {regPrograma("0001"), regProjeto("0001", "2001"), regUnidade("001"), despesaLimpa}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.recusaAnexo02)
            executa(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tabDespFuncMovimento BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
        dialogos.limpa();
        dialogos.nao();
        importa(*janela, arquivoDe(QStringLiteral("DESPESA"), c.detalhes));
        EXPECT_EQ(semDetalhes(dialogos.textos().mid(1)), (QStringList{pergunta(), fatal()}));
        EXPECT_EQ(linhas("SELECT * FROM tabDespesaMovimento"), guardadas);
        EXPECT_EQ(linhas("SELECT count(*) FROM tabPrograma"), QStringList{"0"});
    }
}

// While a file is counted or imported, no button acts and the window does not close; then the
// window is ready for the next file.
TEST_F(Despesa, DuranteAContagemEAExecucaoNadaMaisAge)
{
    QStringList vistos;
    const auto espia = [&] {
        QTimer::singleShot(0, janela.get(), [&] {
            QStringList ativos;
            for (QPushButton* b : {janela->cmdAbrir, janela->cmdOk, janela->cmdAjuda, janela->cmdFechar})
                if (b->isEnabled()) ativos << b->objectName();
            janela->close();
            QTest::keyClick(janela.get(), Qt::Key_Escape);
            vistos << (ativos.join(u',') + (janela->isVisible() ? QStringLiteral("|aberta") : QStringLiteral("|fechada")));
        });
    };
    const QString caminho = arquivoDe(QStringLiteral("DESPESA"), {regPrograma("0001"), regProjeto("0001", "2001")});
    espia();
    escolhe(*janela, caminho);
    ASSERT_EQ(vistos.size(), 1);  // seen while the lines were counted
    espia();
    clica(janela->cmdOk);
    EXPECT_EQ(vistos, (QStringList{"|aberta", "|aberta"}));
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    for (QPushButton* b : {janela->cmdAbrir, janela->cmdOk, janela->cmdAjuda, janela->cmdFechar})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    clica(janela->cmdFechar);
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(Despesa, LeiauteAntigoPerguntaENaoEncerraSemGravar)
{
    const QString caminho = arquivoDe(QStringLiteral("DESPESA"),
                                      {regPrograma("0001"), regUnidade("2001", QStringLiteral("00000000123456 SECRETARIA")),
                                       regUnidade("3001", QStringLiteral("00000000123456 SECRETARIA"))});
    dialogos.nao();
    importa(*janela, caminho);
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas()[1].texto, QStringLiteral("Talvez o Layout esteja com modelo antigo. Deseja continuar com a importação."));
    EXPECT_EQ(linhas("SELECT count(*) FROM tabPrograma UNION ALL SELECT count(*) FROM tabInstitucional"),
              (QStringList{"0", "0"}));
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(Despesa, CodigosDoBancoValemEmOutraCaixaECompletadosDeBrancos)
{
    // The body's codes compare as its text columns do: another letter case (accented letters
    // included) or blanks after the code name the same code, in the registries and in the key
    // of the lines written before.
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(9, 0, 0));
    executa(QStringLiteral("INSERT INTO tabFonte (Fonte, BimReferencia, Descricao) VALUES ('abc', '201204', 'A'), "
                           "('ç1', '201204', 'B')"));
    const auto comFonte = [](const char* fonte) { return regDespesa("3", "001", valores(100), "11", fonte); };
    dialogos.nao();
    importa(*janela, arquivoDe(QStringLiteral("DESPESA"), {regPrograma("0001"), regProjeto("0001", "2001"), regUnidade("001"),
                                                          comFonte("ABC"), comFonte("\xC7" "1 "), comFonte("\xE7" "2"),
                                                          comFonte("abc")}));
    EXPECT_EQ(linhas("SELECT Codigo_FontedeRecursos FROM tabDespesaMovimento ORDER BY rowid"), (QStringList{"ABC", "Ç1"}));
    QStringList vistos;
    for (const QString& l : log(QStringLiteral("DE210612090000.LOG")))
        vistos << l.section(QStringLiteral(" - Arquivo : "), 1).section(QStringLiteral(" - "), 0, 2);
    EXPECT_EQ(vistos, (QStringList{"DESPESA - Num. Linha : 7 - Erro : 210", "DESPESA - Num. Linha : 8 - Erro : 205"}));
}

TEST_F(Despesa, RegistroDoBimestreComBrancosAposOCodigoRecebeADescricaoDoArquivo)
{
    // A registry line describes the bimester's row of its code however many blanks follow the
    // code there, and the row it made itself when a later line names the code again; another
    // bimester's row of the code stays as it was.
    executa(QStringLiteral("INSERT INTO tabPrograma (bimreferencia, Programa, descricao) VALUES ('201204', '0001  ', 'VELHA'), "
                           "('201203', '0001', 'OUTRA')"));
    executa(QStringLiteral("INSERT INTO tabProjeto (bimreferencia, Programa, Projeto, descricao) VALUES ('201204', '0001', '2001', 'VELHA')"));
    executa(QStringLiteral("INSERT INTO tabInstitucional (BimReferencia, Codigo, descricao) VALUES ('201204', '001       ', 'VELHA')"));
    importa(*janela, arquivoDe(QStringLiteral("DESPESA"),
                               {regPrograma("0001"), regProjeto("0001", "2001"), regUnidade("001", QStringLiteral("NOVA")),
                                regPrograma("0002"), linha(40, {{1, "1"}, {2, "0002"}, {12, "SEGUNDA"}})}));
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    EXPECT_EQ(linhas("SELECT bimreferencia, Programa, trim(descricao), length(descricao) FROM tabPrograma ORDER BY 1, 2"),
              (QStringList{"201203|0001|OUTRA|5", "201204|0001  |GESTAO|6", "201204|0002|SEGUNDA|7"}));
    EXPECT_EQ(linhas("SELECT Programa, Projeto, trim(descricao) FROM tabProjeto"), QStringList{"0001|2001|MANUTENCAO"});
    EXPECT_EQ(linhas("SELECT Codigo, trim(descricao) FROM tabInstitucional"), QStringList{"001       |NOVA"});
}

TEST_F(Despesa, LinhaQueTerminaNumCodigoOGravaSemBrancosESemValores)
{
    // A line that ends inside the project code: the code is stored as the registry holds it, the
    // amounts it lacks are 0, and without an updated appropriation no additional credits.
    const QByteArray curta = regDespesa("3", "001", valores(100)).left(44);
    importa(*janela, arquivoDe(QStringLiteral("DESPESA"), {regPrograma("0001"), regProjeto("0001", "2001"), regUnidade("001"), curta}));
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    EXPECT_EQ(linhas("SELECT Codigo_Atividade || '|', ValorDotInicial, ValorDotAtualizada, ValorCredAdcionais IS NULL, ValorRPNP "
                     "FROM tabDespesaMovimento"),
              QStringList{"2001||0|0|1|0"});
}
