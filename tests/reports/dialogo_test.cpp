// The annex report dialog: what "&Ok" hands the report control, in order, for each report of
// the menu and each body kind, and what a user sees when a report cannot be produced.
#include "RelatoriosDeTeste.h"
#include "core/Menus.h"
#include "reports/SelecaoRelatorios.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

namespace {

// Drives the report dialog as a user would and checks the calls it makes to the report control,
// the printed output and the message boxes. The report is picked by the key in the window caption,
// so a test can switch reports on one open dialog by changing its title. After soGrava the calls
// are recorded and nothing is rendered; without it the engine runs for real and impressao holds
// the output. Calls and boxes accumulate, so tests that press Ok repeatedly clear them when they
// need one run's results alone.
class DialogoRelatorios : public RelatoriosDeTeste {};

TEST_F(DialogoRelatorios, AbreCentradoComOBimestreAbertoTelaEUmaCopia)
{
    abre(QStringLiteral("P001"), QStringLiteral("201202"));
    frmRelatorios j;
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Relatório"));
    EXPECT_EQ(j.txtBimReferencia->text(), QStringLiteral("02/2012"));
    // The mask supplies the slash, which is why pede types the digits without it.
    EXPECT_EQ(j.txtBimReferencia->inputMask(), QStringLiteral("99/9999;_"));
    EXPECT_TRUE(j.opttela->isChecked());
    EXPECT_EQ(j.txtCopias->text(), QStringLiteral("1"));
    EXPECT_TRUE(j.cmdOk->isDefault());
    for (auto* b : {j.cmdOk, j.cmdFechar, j.cmdAjuda}) EXPECT_FALSE(b->text().isEmpty());
    EXPECT_EQ((QStringList{j.cmdOk->text(), j.cmdFechar->text(), j.cmdAjuda->text(), j.opttela->text(),
                           j.optimpressora->text()}),
              (QStringList{"&Ok", "&Fechar", "&Ajuda", "&Tela", "&Impressora"}));
    j.show();
    clica(j.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10001}));

    // The box is filled from the shared state when a dialog is built, so a second dialog is needed
    // to see the effect of no open bimester. Only the mask's slash is left in its text.
    estado().BimReferencia.clear();
    frmRelatorios semBimestre;
    EXPECT_EQ(semBimestre.txtBimReferencia->text(), QStringLiteral("/"));
}

TEST_F(DialogoRelatorios, TelaPassaArquivoSelecaoPeriodoOrgaoExibicaoJanelaExecucao)
{
    soGrava();
    abre(QStringLiteral("P001"));
    auto j = dialogo(QStringLiteral("Anexo 26"));
    // Asks for bimester 04/2012 while 201203 is open, and for five copies on screen. The typed
    // bimester must win, and the copies must not reach the control.
    pede(*j, QStringLiteral("04/2012"), false, QStringLiteral("5"));
    // The whole list is compared, so an extra, missing or reordered call fails. The apostrophe in
    // the body's name is passed as it is, not doubled.
    EXPECT_EQ(chamadas(), (QStringList{QStringLiteral("arquivo: ") + arquivoOrgao(QStringLiteral("Anexo26.rpt")),
                                       "selecao: {tabAnexo26Extratos.BimReferencia} = '201204'",
                                       "formula 13: for_periodo = '04/2012'",
                                       "formula 14: for_orgao = 'CÂMARA D'OESTE'",
                                       "exibicao: true",
                                       "janela: 2",
                                       "executa: 1",
                                       "aposExecucao"}));
    // The typed month-first text is turned into the year-first form the tables store: "04/2012"
    // becomes "201204".
    EXPECT_EQ(j->BimRelatorio, QStringLiteral("201204"));
    EXPECT_TRUE(j->isVisible()) << "o diálogo fica aberto para outro relatório";
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(DialogoRelatorios, ImpressoraPassaDestinoECopiasEAProximaTelaVaiParaATelaComUmaCopia)
{
    abre(QStringLiteral("P001"));
    // Replaces the shipped definition in the body's folder with the row count, so this has to come
    // after abre has set up that folder.
    definicaoContagem(QStringLiteral("Anexo39.rpt"), {QStringLiteral("tabAnexo39Movimento")});
    executa("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia) VALUES (1, '201204'), (2, '201204'), (3, '201203')");
    auto j = dialogo(QStringLiteral("Anexo 39"));
    pede(*j, QStringLiteral("04/2012"), true, QStringLiteral("2"));
    // Destination and copies come between the selection and the formulas, and only when the
    // printer is chosen.
    EXPECT_EQ(chamadas(), (QStringList{QStringLiteral("arquivo: ") + arquivoOrgao(QStringLiteral("Anexo39.rpt")),
                                       "selecao: {tabAnexo39Movimento.BimReferencia}='201204'",
                                       "destino: 1",
                                       "copias: 2",
                                       "formula 13: for_periodo = '04/2012'",
                                       "formula 14: for_orgao = 'CÂMARA D'OESTE'",
                                       "exibicao: true",
                                       "janela: 2",
                                       "executa: 1",
                                       "aposExecucao"}));
    // Drops the first run's calls; its "destino: 1" would otherwise make the check after the
    // second run fail.
    gravados->limpa();
    pede(*j, QStringLiteral("03/2012"), false, QStringLiteral("7"));
    EXPECT_FALSE(chamadas().join(u'|').contains(u"destino")) << "Tela não define destino nem cópias";
    ASSERT_EQ(impressao.saidas.size(), 2);
    EXPECT_EQ(impressao.saidas[0].destino, 1);
    EXPECT_EQ(impressao.saidas[0].copias, 2);
    // The same dialog printed to the printer just before, so this shows the earlier destination
    // does not carry over to a run on screen.
    EXPECT_EQ(impressao.saidas[1].destino, 0);
    EXPECT_TRUE(impressao.saidas[1].maximizada);
    EXPECT_TRUE(impressao.texto(0).contains(u"04/2012"));
    EXPECT_TRUE(impressao.texto(1).contains(u"03/2012"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(DialogoRelatorios, CadaChaveDoMenuTemSeuArquivoSelecaoEExtras)
{
    soGrava();
    abre(QStringLiteral("P001"));  // municipal executive, TipoMenu "A"
    const auto arquivo = [this](const char* nome) { return QStringLiteral("arquivo: ") + arquivoOrgao(QString::fromLatin1(nome)); };
    // Each case lists only the calls specific to its report; the shared ones are added in the
    // loop. Selections are compared character by character, including the uneven spacing around
    // "=". For Anexo 05, bimester 4 ends in month 4 * 2 = 8, hence 31 de Ago, and the one before
    // it in month 6, hence 30 de Jun. The last keys differ from real ones only by case or a space,
    // or are absent from the menu, and expect no specific calls.
    const QList<std::pair<const char*, QStringList>> casos{
        {"Anexo 01 (Despesa)", {arquivo("Anexo1D.rpt"), "selecao: {tabDespesaMovimento.BimReferencia} = '201204'"}},
        {"Anexo 02", {arquivo("Anexo02.rpt"), "selecao: {tabDespFuncMovimento.BimReferencia} = '201204'"}},
        {"Anexo 04",
         {"parametro 0: bimestre;201204;True", arquivo("Anexo04.rpt"),
          "selecao: {tabAnexo04Movimento.BimReferencia} = '201204' and {tabAnexo04Movimento.campo}=1"}},
        {"Anexo 05",
         {arquivo("Anexo05.rpt"), "selecao: {tabAnexo05Movimento.BimReferencia} = '201204'",
          "formula 2: for_bimreferencia = '201204'", "formula 3: for_data_anterior = 'Em 30 de Jun 2012'",
          "formula 4: for_data_bimestre = 'Em 31 de Ago 2012'"}},
        {"Anexo 11", {arquivo("Anexo11.rpt"), "selecao: {tabAnexo11Movimento.BimReferencia} = '201204'"}},
        {"Anexo 12", {arquivo("Anexo12Mun.rpt"), "selecao: {tabAnexo12Movimento.BimReferencia} = '201204'"}},
        {"Anexo 13 (Contratos e Termos Aditivos)",
         {arquivo("Anexo13c.rpt"),
          "selecao: {tabAnexo13Contratos.BimReferencia} = '201204' or {tabAnexo13Aditivos.BimReferencia}='201204'"}},
        {"Anexo 14 (Anulações de Pagamentos)",
         {arquivo("Anexo14AP.rpt"), "selecao: {tabAnexo14AnulacaoPagamento.BimReferencia} = '201204'"}},
        {"Anexo 16", {arquivo("Anexo16.rpt"), "selecao: {tabAnexo16Movimento.BimReferencia} = '201204'"}},
        {"Anexo 21 (Execução)", {arquivo("Anexo21E.rpt"), "selecao: {tabAnexo21Movimento.BimReferencia} = '201204'"}},
        {"Anexo 22A", {arquivo("Anexo22A.rpt"), "selecao: {tabAnexo22aTemp.BimReferencia} = '201204'"}},
        {"Anexo 22", {arquivo("Anexo22.rpt"), "selecao: {tabAnexo22bMovimento.BimReferencia} = '201204'"}},
        {"Anexo 23(Geral)", {arquivo("Anexo23ObraAcomp.rpt"), "selecao: {tabAnexo23Obras.BimReferencia} = '201204'"}},
        {"Anexo 27", {arquivo("Anexo27c.rpt"), "selecao: {tabAnexo27Movimento.BimReferencia} = '201204'"}},
        {"Anexo 28(Aquisição)",
         {arquivo("Anexo28Aquisicao.rpt"),
          "selecao: {tabAnexo28Aquisicao.bimreferencia}='201204' and {tabAnexo28Veiculo.situacao}=1"}},
        {"Anexo 28(Cessão)",
         {arquivo("Anexo28Cessao.rpt"), "selecao: {tabAnexo28Cessao.bimreferencia}='201204' and {tabAnexo28Veiculo.situacao}=3"}},
        {"Anexo 28(Locação)",
         {arquivo("Anexo28Locacao.rpt"),
          "selecao: {tabAnexo28Locacao.bimreferencia}='201204' and {tabAnexo28Veiculo.situacao}=2"}},
        {"Anexo 29", {arquivo("Anexo29.rpt"), "selecao: {tabAnexo29Movimento.BimReferencia} = '201204'"}},
        {"Anexo 37", {arquivo("Anexo37.rpt"), "selecao: {tabAnexo37Movimento.BimReferencia} = '201204'"}},
        {"Anexo 40", {arquivo("Anexo40.rpt"), "selecao: {tabAnexo40ResponsavelCI.BimReferencia}='201204'"}},
        {"Anexo 42", {arquivo("Anexo42.rpt"), "selecao: {tabAnexo42UnidadeGestora.BimReferencia}='201204'"}},
        // Keys the menu never sets: nothing is chosen, and the run then finds no file.
        {"Anexo 38", {}},
        {"anexo 02", {}},
        {"Anexo 23 (Geral)", {}},
    };
    // One dialog serves all the cases. Nothing may leak from one key to the next, so an unknown
    // key right after a valid one must not reuse its file or selection.
    auto j = dialogo({});
    for (const auto& [chave, esperadas] : casos) {
        gravados->limpa();
        j->setWindowTitle(QStringLiteral("Relatório - ") + QString::fromUtf8(chave));
        pede(*j, QStringLiteral("04/2012"));
        // The calls that follow the choice of report, the same for each key, even one that chose
        // nothing.
        const QStringList depois{"formula 13: for_periodo = '04/2012'", "formula 14: for_orgao = 'CÂMARA D'OESTE'",
                                 "exibicao: true", "janela: 2", "executa: 1", "aposExecucao"};
        EXPECT_EQ(chamadas(), esperadas + depois) << chave;
    }
    // The same number is expected of the menu's report items in the next test, so adding a report
    // on one side only fails one of the two.
    EXPECT_EQ(RelatoriosAnexos().size(), 51);
}

TEST_F(DialogoRelatorios, TodoItemDeRelatorioDoMenuTemSuaChave)
{
    int itens = 0;
    for (const ItemMenu& it : TabelaMenus()) {
        if (it.acao != AcaoMenu::Relatorio) continue;
        ++itens;
        ASSERT_TRUE(it.parametro.startsWith(QStringLiteral("Relatório - "))) << it.parametro.toStdString();
        // The prefix "Relatório - " has 12 characters, so mid(12) leaves the bare key, as in
        // "Anexo 02".
        EXPECT_NE(RelatorioDaChave(it.parametro.mid(12)), nullptr) << it.parametro.toStdString();
    }
    EXPECT_EQ(itens, 51);
}

// The caption the menu item sets names the report: the dialog is wide enough to show it whole
// beside the title bar's icon and buttons, and never narrower than it opened.
TEST_F(DialogoRelatorios, TituloQueOMenuPoeCabeInteiroNaBarra)
{
    abre(QStringLiteral("P001"), QStringLiteral("201202"));
    frmRelatorios j;
    // The width before any menu caption is set; a short caption must not shrink the dialog below
    // it.
    const int inicial = j.width();
    QFont negrito = j.font();
    negrito.setBold(true);
    const QFontMetrics fm(negrito);
    int maisLongo = 0;
    for (const ItemMenu& it : TabelaMenus()) {
        if (it.acao != AcaoMenu::Relatorio) continue;
        j.setWindowTitle(it.parametro);
        // The 100 pixels are the room kept for the title bar's icon and buttons. The dialog is
        // never shown, so the width must already be right once the title is set.
        EXPECT_GE(j.width(), fm.horizontalAdvance(it.parametro) + 100) << it.parametro.toStdString();
        // The window manager draws the caption in the desktop's title font, often the larger.
        QFont daBarra = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        daBarra.setBold(true);
        EXPECT_GE(j.width(), QFontMetrics(daBarra).horizontalAdvance(it.parametro) + 100) << it.parametro.toStdString();
        EXPECT_GE(j.width(), inicial);
        EXPECT_EQ(j.minimumWidth(), j.maximumWidth());   // still a fixed size
        maisLongo = std::max(maisLongo, int(it.parametro.size()));
    }
    // Proves the loop met at least one long caption. With no report items the value would stay 0
    // and the width checks would have passed without running.
    EXPECT_GT(maisLongo, 35);
}

TEST_F(DialogoRelatorios, OTipoDoOrgaoEscolheOArquivo)
{
    soGrava();
    // A body and the files its kind must lead to. tipoMenu counts only when trocaTipo is true,
    // because nullopt already means storing Null.
    struct Caso {
        const char* orgao;
        std::optional<QString> tipoMenu;  // replaces the catalogue's when set; nullopt: Null
        bool trocaTipo;
        QStringList arquivos;  // Anexo 11, 12, 16, 17
    };
    // P003 and C001 share the files of annexes 11, 16 and 17 but differ on 12, while G001 is the
    // one case with its own file for annex 11.
    const QList<Caso> casos{
        {"G001", {}, false, {"Anexo11est.rpt", "Anexo12.rpt", "Anexo16.rpt", "Anexo17.rpt"}},
        {"P003", {}, false, {"Anexo11.rpt", "Anexo12Mun.rpt", "Anexo16mn.rpt", "Anexo17mn.rpt"}},
        {"C001", std::optional<QString>(QStringLiteral("")), true, {"Anexo11.rpt", "Anexo12.rpt", "Anexo16mn.rpt", "Anexo17mn.rpt"}},
        {"I001", std::nullopt, true, {"Anexo11.rpt", "Anexo12.rpt", "Anexo16.rpt", "Anexo17.rpt"}},
    };
    for (const auto& c : casos) {
        // The cases share the "ORG" folder. Resetting the state and deleting the folder makes abre
        // build each body anew, without the previous one's database; the reset also makes it
        // necessary to set the program folder again.
        EstadoTrabalho::reinicia();
        estado().PastaPrograma = programa.caminho();
        QDir(pastaOrgao()).removeRecursively();
        abre(QString::fromLatin1(c.orgao));
        // Done after abre because the update needs the body's database open. The type is read when
        // Ok is pressed, so the change still takes effect.
        if (c.trocaTipo)
            executa("UPDATE tabOrgaos SET TipoMenu = ? WHERE Codigo = ?",
                    {c.tipoMenu ? plataforma::db::Valor(*c.tipoMenu) : plataforma::db::Valor(), QString::fromLatin1(c.orgao)});
        auto j = dialogo({});
        QStringList arquivos;
        for (const char* chave : {"Anexo 11", "Anexo 12", "Anexo 16", "Anexo 17"}) {
            gravados->limpa();
            j->setWindowTitle(QStringLiteral("Relatório - ") + QString::fromLatin1(chave));
            pede(*j, QStringLiteral("04/2012"));
            // The file is the first call recorded, and the part after the last slash is its name.
            // If nothing was recorded, value(0) gives an empty text and the comparison below fails
            // instead of crashing.
            arquivos << chamadas().value(0).section(u'/', -1);
        }
        EXPECT_EQ(arquivos, c.arquivos) << c.orgao;
    }
}

TEST_F(DialogoRelatorios, SelecaoQueFalhaNaoReimprimeORelatorioAnterior)
{
    abre(QStringLiteral("P001"));
    definicaoContagem(QStringLiteral("Anexo16.rpt"), {QStringLiteral("tabAnexo16Movimento")});
    auto j = dialogo(QStringLiteral("Anexo 16"));
    pede(*j, QStringLiteral("04/2012"), true, QStringLiteral("3"));
    // The first report must really print, since the rest of the test is about its file not being
    // used again.
    ASSERT_EQ(impressao.saidas.size(), 1);
    // Annex 17 depends on the body's kind, so without this row the choice of its file fails with
    // error 3021.
    executa("DELETE FROM tabOrgaos WHERE Codigo = 'P001'");
    j->setWindowTitle(QStringLiteral("Relatório - Anexo 17"));
    gravados->limpa();
    pede(*j, QStringLiteral("04/2012"), true, QStringLiteral("3"));
    // Two boxes are expected: one for the failed choice and one for the run that still follows.
    // That run finds no file, which shows the file of Anexo 16 was cleared before the choice.
    EXPECT_EQ(dialogos.textos(),
              (QStringList{"Erro ao tentar selecionar relatório.\rOrigem.: plataforma::db\rNúmero.: 3021\r"
                           "Descrição.: Nenhum registro atual.",
                           "Erro ao tentar Abrir Relatório.\rOrigem.: Tuvo\rNúmero.: 0\r"
                           "Descrição.: Nenhum arquivo de relatório foi informado."}));
    EXPECT_EQ(dialogos.titulos(), (QStringList{"Mensagem do Sistema", "Mensagem do Sistema"}));
    EXPECT_EQ(impressao.saidas.size(), 1) << "nada foi impresso de novo";
    EXPECT_FALSE(chamadas().join(u'|').contains(u"arquivo:"));
    EXPECT_TRUE(j->isVisible());
}

TEST_F(DialogoRelatorios, RelatorioAusenteNaPastaDoOrgaoDizQueNaoAbreEODialogoFica)
{
    abre(QStringLiteral("P001"));
    // Removed after abre, because opening the body puts missing definitions back.
    QFile::remove(arquivoOrgao(QStringLiteral("Anexo02.rpt")));
    auto j = dialogo(QStringLiteral("Anexo 02"));
    pede(*j, QStringLiteral("04/2012"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(dialogos.textos()[0], QStringLiteral("Erro ao tentar Abrir Relatório.\rOrigem.: Tuvo\rNúmero.: 0\r"
                                                   "Descrição.: Arquivo de relatório não encontrado: ") +
                                        arquivoOrgao(QStringLiteral("Anexo02.rpt")));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Critico);
    EXPECT_TRUE(impressao.saidas.isEmpty());
    EXPECT_TRUE(j->isVisible());
}

TEST_F(DialogoRelatorios, CopiasLidasComoNumeroEForaDaFaixaRecusadas)
{
    soGrava();
    abre(QStringLiteral("P001"));
    auto j = dialogo(QStringLiteral("Anexo 02"));
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text is read up to the first
    // character that is not part of a number, so "12abc" gives 12, and text with no number gives
    // 0. 32767 is the largest value accepted.
    const QList<std::pair<const char*, const char*>> casos{
        {"3", "copias: 3"}, {"2.5", "copias: 2"}, {"3.5", "copias: 4"}, {"12abc", "copias: 12"},
        {"abc", "copias: 0"}, {"", "copias: 0"}, {"-2", "copias: -2"}, {"32767", "copias: 32767"},
    };
    for (const auto& [texto, esperado] : casos) {
        gravados->limpa();
        pede(*j, QStringLiteral("04/2012"), true, QString::fromLatin1(texto));
        // Index 3 is the copies call, after the file, the selection and the destination. The
        // printer is chosen because a run on screen passes no copies.
        EXPECT_EQ(chamadas().value(3), QString::fromLatin1(esperado)) << texto;
    }
    gravados->limpa();
    // One above the limit: error 6 is shown and the report does not run. The list of boxes was
    // never cleared, so the single box also shows that none of the values above raised one.
    pede(*j, QStringLiteral("04/2012"), true, QStringLiteral("32768"));
    EXPECT_EQ(dialogos.textos(), (QStringList{"Erro ao tentar Abrir Relatório.\rOrigem.: Tuvo\rNúmero.: 6\rDescrição.: Estouro"}));
    EXPECT_FALSE(chamadas().join(u'|').contains(u"executa"));
}

TEST_F(DialogoRelatorios, OutroBimestreDigitadoEhOQueSai)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    definicaoContagem(QStringLiteral("Anexo26.rpt"), {QStringLiteral("tabAnexo26Extratos")});
    // One row for bimester 201201, two for 201203 and none for 201205, so the three runs must
    // count 1, 2 and 0.
    executa("INSERT INTO tabAnexo26Extratos (idConta, BimReferencia) VALUES (1, '201201'), (2, '201203'), (3, '201203')");
    auto j = dialogo(QStringLiteral("Anexo 26"));
    for (const char* b : {"01/2012", "03/2012", "05/2012"}) pede(*j, QString::fromLatin1(b));
    ASSERT_EQ(impressao.saidas.size(), 3);
    const QStringList contagens{"1", "2", "0"};
    for (int i = 0; i < 3; ++i) {
        const QString t = impressao.texto(i);
        // The word boundary keeps an expected "1" from matching a longer number such as 10.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("Linhas\\s+") + contagens[i] + QStringLiteral("\\b")).match(t).hasMatch())
            << t.toStdString();
    }
    // A box left partly empty selects nothing and still runs.
    pede(*j, QStringLiteral("03"));
    EXPECT_EQ(j->BimRelatorio, QStringLiteral("03"));
    ASSERT_EQ(impressao.saidas.size(), 4);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Linhas\\s+0\\b")).match(impressao.texto()).hasMatch());
}

}  // namespace

// A definition's SQL only reads: a statement that would write the database, copy it elsewhere
// or attach another file is refused with the report's box before it runs, and nothing is
// written anywhere.
TEST_F(DialogoRelatorios, DefinicaoQueEscreveOuCopiaOBancoEhRecusadaENadaGrava)
{
    abre(QStringLiteral("P001"));
    // This row makes the statements below meaningful: the subquery finds it and yields a file
    // path, and DELETE and UPDATE have something to change.
    executa("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia) VALUES (1, '201204')");
    const QString fora = programa.arquivo(QStringLiteral("copia.db"));
    // VACUUM INTO and ATTACH accept an expression as the file name, so this subquery can carry the
    // {selecao} marker and still evaluate to the path of the copy.
    const QString linha = QStringLiteral("(SELECT '%1' FROM tabAnexo39Movimento WHERE {selecao} LIMIT 1)").arg(fora);
    const QStringList consultas{
        QStringLiteral("VACUUM INTO ") + linha,
        QStringLiteral("ATTACH ") + linha + QStringLiteral(" AS copia"),
        QStringLiteral("DELETE FROM tabAnexo39Movimento WHERE {selecao}"),
        QStringLiteral("UPDATE tabAnexo39Movimento SET idDespesa = 2 WHERE {selecao}"),
        QStringLiteral("CREATE TEMP TABLE x AS SELECT * FROM tabAnexo39Movimento WHERE {selecao}"),
    };
    auto j = dialogo(QStringLiteral("Anexo 39"));
    for (const QString& consulta : consultas) {
        SCOPED_TRACE(consulta.toStdString());
        QFile f(arquivoOrgao(QStringLiteral("Anexo39.rpt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral(R"({"versao": 99, "titulo": "Escreve", "formulas": ["for_orgao", "for_periodo"],
            "tabelas": {"tabAnexo39Movimento": "tabAnexo39Movimento"}, "consulta": "%1",
            "colunas": [{"campo": "idDespesa", "titulo": "Id", "formato": "inteiro"}]})")
                    .arg(consulta)
                    .toUtf8());
        // Closing writes out the buffered text before the dialog reads the definition.
        f.close();
        // Leaves only this statement's box to be counted below.
        dialogos.limpa();
        pede(*j, QStringLiteral("04/2012"));
        ASSERT_EQ(dialogos.textos().size(), 1);
        // SQLite's "not authorized" (its wording depends on where the statement was stopped).
        EXPECT_TRUE(dialogos.textos()[0].startsWith(
            QStringLiteral("Erro ao tentar Abrir Relatório.\rOrigem.: SQLite\rNúmero.: 23\rDescrição.: ")))
            << dialogos.textos()[0].toStdString();
        // Checked after each statement, so the trace tells which one created the file.
        EXPECT_FALSE(QFile::exists(fora));
        EXPECT_TRUE(impressao.saidas.isEmpty());
    }
    // Reads the row back: DELETE would have removed it and UPDATE would have made it 2, so a 1
    // means neither took effect.
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT idDespesa FROM tabAnexo39Movimento"));
    EXPECT_EQ(rs.campo(0).paraInteiro(), 1);
}
