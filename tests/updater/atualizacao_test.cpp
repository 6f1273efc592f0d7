// The updater run over a program folder with bodies set up by an older build: the catalogue's
// list of bodies, the template copies and every body database come out as the installed build
// expects, the main program is started once, and whatever goes wrong stops the run with its
// box, leaves what was done done and what was not untouched, and does not start the program.
#include "platform/db/Banco.h"
#include "platform/db/Recordset.h"
#include "support/TesteComServicos.h"
#include "updater/AtualizaBancoOrgao.h"
#include "updater/ProgramaAtualizacao.h"
#include "updater/frmAtualiza.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace atualizacao_teste;
using plataforma::Icone;
using plataforma::db::Banco;

namespace {
const QStringList ChaveAnexo02 = {"BimReferencia",
                                  "Codigo_TipoOrcamento",
                                  "Codigo_FontedeRecursos",
                                  "Codigo_ClassInstitucional",
                                  "Codigo_tabDespFuncFuncao",
                                  "Codigo_tabDespFuncSubFuncao",
                                  "Codigo_Programa",
                                  "Codigo_Atividade"};

QStringList colunasDaChave(const Banco& b, const QString& tabela)
{
    QStringList r;
    auto rs = b.consulta(QStringLiteral("SELECT ii.name FROM pragma_index_list(?) il, pragma_index_info(il.name) ii "
                                        "WHERE il.origin = 'pk' ORDER BY ii.seqno"),
                         {tabela});
    for (; !rs.eof(); rs.proximo()) r << rs.campo(0).paraTexto();
    return r;
}

bool existeTabela(const Banco& b, const QString& tabela)
{
    return !b.consulta(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {tabela}).eof();
}

class Atualizacao : public TesteComServicos {
protected:
    ProgramaAtualizacao prog;
    QString statusFinal;

    // One run of the updater, as its timer would start it.
    void executa()
    {
        frmAtualiza j(prog.programa().caminho());
        j.Timer1->stop();
        j.Timer1_Timer();
        statusFinal = j.Label2->text();
    }
    QStringList referencia(const QString& tabela) const
    {
        return linhas(Banco::abreSomenteLeitura(prog.arquivo(QStringLiteral("data/Tuvo.mdb"))), tabela);
    }
    QStringList orgaosDoCatalogo() const
    {
        return linhas(Banco::abreSomenteLeitura(prog.arquivo(QStringLiteral("data.mdb"))),
                      QStringLiteral("(SELECT sigla_lrf, Codigo, Nome FROM Orgaos)"));
    }
    QStringList iniciados() const
    {
        QStringList r;
        for (const auto& c : shell.chamadas)
            if (c.operacao == u"executaPrograma") r << c.argumentos.join(u' ');
        return r;
    }
    // The body folder holds the templates of the installed build.
    void temModelos(const QString& pasta) const
    {
        SCOPED_TRACE(pasta.toStdString());
        EXPECT_EQ(bytes(prog.arquivo(pasta + QStringLiteral("/export.mdb"))), bytes(prog.arquivo(QStringLiteral("data/export.mdb"))));
        EXPECT_EQ(bytes(prog.arquivo(pasta + QStringLiteral("/Anexo12Mun.rpt"))),
                  bytes(prog.arquivo(QStringLiteral("data/Anexo12Mun.rpt"))));
    }
    // The body database has the installed build's reference tables and Anexo 02 key.
    void estaAtualizado(const QString& pasta) const
    {
        SCOPED_TRACE(pasta.toStdString());
        const Banco b = Banco::abreSomenteLeitura(prog.bancoDe(pasta));
        for (const char* t : {"tabOrgaos", "tabDespesaModalidadeAplicacao", "tabDespesaElementoDespesa"})
            EXPECT_EQ(linhas(b, QString::fromLatin1(t)), referencia(QString::fromLatin1(t))) << t;
        EXPECT_EQ(colunasDaChave(b, QStringLiteral("tabDespFuncMovimento")), ChaveAnexo02);
    }
    void naoFoiTocado(const QString& pasta) const
    {
        SCOPED_TRACE(pasta.toStdString());
        EXPECT_EQ(bytes(prog.arquivo(pasta + QStringLiteral("/export.mdb"))), QByteArray("exportação de uma versão antiga"));
        const Banco b = Banco::abreSomenteLeitura(prog.bancoDe(pasta));
        EXPECT_EQ(linhas(b, QStringLiteral("tabOrgaos")), QStringList{QStringLiteral("X999|A|ÓRGÃO EXTINTO|M")});
        EXPECT_TRUE(colunasDaChave(b, QStringLiteral("tabDespFuncMovimento")).isEmpty());
    }
};
}  // namespace

TEST_F(Atualizacao, RenovaCatalogoModelosEBancosDeCadaOrgaoEIniciaOPrograma)
{
    prog.cadastraOrgao(QStringLiteral("P901"), QStringLiteral("ORGX"), QStringLiteral("ORGX"));
    // Stored with a trailing blank and written in another case than the folder on disk.
    prog.cadastraOrgao(QStringLiteral("C902"), QStringLiteral("OrgY "), QStringLiteral("ORGY"));
    executa();

    // Before the main program starts, the run says what it did.
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(dialogos.caixas().first().texto,
              QStringLiteral("A atualização do Tuvo 2012 foi concluída.\rÓrgãos atualizados: P901, C902."));
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Atualização do Tuvo 2012"));
    QStringList esperados = OrgaosReferencia;
    esperados.sort();
    EXPECT_EQ(orgaosDoCatalogo(), esperados);
    for (const QString& pasta : {QStringLiteral("ORGX"), QStringLiteral("ORGY")}) {
        temModelos(pasta);
        estaAtualizado(pasta);
    }
    const Banco x = Banco::abreSomenteLeitura(prog.bancoDe(QStringLiteral("ORGX")));
    QStringList anexo02 = ProgramaAtualizacao::linhasAnexo02();
    anexo02.sort();
    EXPECT_EQ(linhas(x, QStringLiteral("tabDespFuncMovimento")), anexo02);
    EXPECT_FALSE(existeTabela(x, QStringLiteral("TESTE2")));
    // The body record gains its bimester column as the seventeenth.
    const QStringList registro = x.colunas(QStringLiteral("tabChave"));
    EXPECT_EQ(registro.size(), 17);
    EXPECT_EQ(registro.value(16), QStringLiteral("BimReferencia"));
    EXPECT_EQ(linhas(x, QStringLiteral("(SELECT Codigo_tabOrgaos, BimReferencia FROM tabChave)")),
              QStringList{QStringLiteral("P901|")});
    // A table the build added since the body was made arrives empty.
    ASSERT_TRUE(existeTabela(x, QStringLiteral("tabAnexo40ResponsavelCI")));
    EXPECT_TRUE(linhas(x, QStringLiteral("tabAnexo40ResponsavelCI")).isEmpty());

    EXPECT_EQ(statusFinal, QStringLiteral("Atualizando banco de dados..."));
    EXPECT_EQ(iniciados(), QStringList{prog.arquivo(QStringLiteral("tuvo"))});
    EXPECT_EQ(encerramento.codigos, QList<int>{0});
}

TEST_F(Atualizacao, SegundaExecucaoNaoMudaNada)
{
    prog.cadastraOrgao(QStringLiteral("P901"), QStringLiteral("ORGX"), QStringLiteral("ORGX"));
    prog.cadastraOrgao(QStringLiteral("C902"), QStringLiteral("ORGY"), QStringLiteral("ORGY"));
    executa();
    const QStringList arquivos = {"data.mdb", "ORGX/tuvo.mdb", "ORGY/tuvo.mdb"};
    QList<Conteudo> antes;
    for (const QString& a : arquivos) antes << conteudo(prog.arquivo(a));
    executa();
    for (qsizetype i = 0; i < arquivos.size(); ++i) EXPECT_EQ(conteudo(prog.arquivo(arquivos[i])), antes[i]) << arquivos[i].toStdString();
    for (const QString& pasta : {QStringLiteral("ORGX"), QStringLiteral("ORGY")}) temModelos(pasta);
    EXPECT_EQ(iniciados().size(), 2);
    const QString concluida = QStringLiteral("A atualização do Tuvo 2012 foi concluída.\rÓrgãos atualizados: P901, C902.");
    EXPECT_EQ(dialogos.textos(), (QStringList{concluida, concluida}));
}

// The Anexo 02 rows that an older updater left in its holding table come back whole, also
// when the table itself had been dropped.
TEST_F(Atualizacao, LinhasDeixadasNaTabelaDePassagemVoltamAoAnexo02)
{
    struct Caso {
        const char* nome;
        bool semTabela;  // the holding table is all that is left
    };
    for (const Caso& caso : {Caso{"só a tabela de passagem", true}, Caso{"as duas tabelas", false}}) {
        SCOPED_TRACE(caso.nome);
        ProgramaAtualizacao p;
        p.cadastraOrgao(QStringLiteral("P901"), QStringLiteral("ORGX"), QStringLiteral("ORGX"));
        {
            const Banco b = Banco::abre(p.bancoDe(QStringLiteral("ORGX")));
            if (caso.semTabela) {
                b.executa(QStringLiteral("ALTER TABLE tabDespFuncMovimento RENAME TO TESTE2"));
            } else {
                b.executa(QStringLiteral("CREATE TABLE TESTE2 AS SELECT * FROM tabDespFuncMovimento WHERE BimReferencia = '201202'"));
                b.executa(QStringLiteral("DELETE FROM tabDespFuncMovimento WHERE BimReferencia = '201202'"));
            }
        }
        atualizador::AtualizaBancoOrgao(p.programa().caminho(), p.arquivo(QStringLiteral("ORGX")));
        const Banco b = Banco::abreSomenteLeitura(p.bancoDe(QStringLiteral("ORGX")));
        QStringList anexo02 = ProgramaAtualizacao::linhasAnexo02();
        anexo02.sort();
        EXPECT_EQ(linhas(b, QStringLiteral("tabDespFuncMovimento")), anexo02);
        EXPECT_EQ(colunasDaChave(b, QStringLiteral("tabDespFuncMovimento")), ChaveAnexo02);
        EXPECT_FALSE(existeTabela(b, QStringLiteral("TESTE2")));
    }
}

// The rebuilt Anexo 02 table is the one a new body receives from the template.
TEST_F(Atualizacao, AnexoDoisReconstruidoIgualAoDoModelo)
{
    const QString pasta = prog.arquivo(QStringLiteral("NOVO"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    ASSERT_TRUE(QFile::copy(prog.arquivo(QStringLiteral("data/Tuvo.mdb")), pasta + QStringLiteral("/Tuvo.mdb")));
    atualizador::AtualizaBancoOrgao(prog.programa().caminho(), pasta);
    const QString colunas = QStringLiteral("(SELECT cid, name, type, \"notnull\", pk FROM pragma_table_info('tabDespFuncMovimento'))");
    EXPECT_EQ(linhas(Banco::abreSomenteLeitura(pasta + QStringLiteral("/Tuvo.mdb")), colunas),
              linhas(Banco::abreSomenteLeitura(prog.arquivo(QStringLiteral("data/Tuvo.mdb"))), colunas));
}

TEST_F(Atualizacao, RegistroDoOrgaoGanhaOBimestreSoComDezesseisColunas)
{
    struct Caso {
        const char* nome;
        QStringList tira;     // columns dropped from the template's record (18 columns)
        bool ganhaBimestre;   // BimReferencia is added as the last column
    };
    const QList<Caso> casos = {
        {"dezesseis", {"BimReferencia", "PlanoContas_1R"}, true},
        {"dezoito", {}, false},
        {"dezessete sem o bimestre", {"BimReferencia"}, false},
        {"quinze", {"BimReferencia", "PlanoContas_1R", "NaoMostraAviso"}, false},
        {"dezesseis já com o bimestre", {"PlanoContas_1R", "NaoMostraAviso"}, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString pasta = prog.arquivo(QString::fromUtf8(caso.nome));
        ASSERT_TRUE(QDir().mkpath(pasta));
        ASSERT_TRUE(QFile::copy(prog.arquivo(QStringLiteral("data/Tuvo.mdb")), pasta + QStringLiteral("/tuvo.mdb")));
        QStringList antes;
        {
            const Banco b = Banco::abre(pasta + QStringLiteral("/tuvo.mdb"));
            for (const QString& c : caso.tira) b.executa(QStringLiteral("ALTER TABLE tabChave DROP COLUMN ") + c);
            antes = b.colunas(QStringLiteral("tabChave"));
        }
        atualizador::AtualizaBancoOrgao(prog.programa().caminho(), pasta);
        const QStringList depois = Banco::abreSomenteLeitura(pasta + QStringLiteral("/tuvo.mdb")).colunas(QStringLiteral("tabChave"));
        EXPECT_EQ(depois, caso.ganhaBimestre ? antes + QStringList{QStringLiteral("BimReferencia")} : antes);
    }
}

// Three bodies, the second without its folder: the first is refreshed whole, the second stops
// the run on its missing database and is left as it was (no folder is made for it), the third is
// left alone, the run says where it stopped, and the main program is not started.
TEST_F(Atualizacao, OrgaoSemPastaParaAExecucaoNoMeio)
{
    prog.cadastraOrgao(QStringLiteral("P901"), QStringLiteral("ORGX"), QStringLiteral("ORGX"));
    prog.cadastraOrgao(QStringLiteral("C902"), QStringLiteral("ORGY"), QStringLiteral("ORGY"), true);
    prog.cadastraOrgao(QStringLiteral("I903"), QStringLiteral("ORGZ"), QStringLiteral("ORGZ"));
    executa();

    temModelos(QStringLiteral("ORGX"));
    estaAtualizado(QStringLiteral("ORGX"));
    EXPECT_FALSE(QFileInfo::exists(prog.arquivo(QStringLiteral("ORGY"))));
    naoFoiTocado(QStringLiteral("ORGZ"));
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas()[1].texto, QStringLiteral("A atualização do Tuvo 2012 parou no órgão C902, que ficou como "
                                                         "estava.\rÓrgãos atualizados: P901.\rO Tuvo 2012 não foi iniciado."));
    const auto& caixa = dialogos.caixas().first();
    EXPECT_EQ(caixa.texto, QStringLiteral("3024 - Arquivo não encontrado: ") + prog.arquivo(QStringLiteral("ORGY/tuvo.mdb")));
    EXPECT_EQ(caixa.titulo, QStringLiteral("Erro"));
    EXPECT_EQ(caixa.icone, Icone::Critico);
    EXPECT_TRUE(iniciados().isEmpty());
    EXPECT_EQ(encerramento.codigos, QList<int>{1});
}

// A template that cannot be copied is told and the run goes on: the body keeps its old copy.
TEST_F(Atualizacao, ModeloQueNaoCopiaEAvisadoEAExecucaoSegue)
{
    prog.cadastraOrgao(QStringLiteral("P901"), QStringLiteral("ORGX"), QStringLiteral("ORGX"));
    prog.cadastraOrgao(QStringLiteral("C902"), QStringLiteral("ORGY"), QStringLiteral("ORGY"));
    ASSERT_TRUE(QFile::remove(prog.arquivo(QStringLiteral("data/export.mdb"))));
    executa();

    ASSERT_EQ(dialogos.caixas().size(), 3) << dialogos.textos().join(u'|').toStdString();
    for (const auto& caixa : dialogos.caixas().mid(0, 2)) {
        EXPECT_TRUE(caixa.texto.startsWith(QStringLiteral("Não foi possível copiar ") +
                                           QDir::toNativeSeparators(prog.arquivo(QStringLiteral("data/export.mdb")))))
            << caixa.texto.toStdString();
        EXPECT_EQ(caixa.titulo, QStringLiteral("Erro"));
        EXPECT_EQ(caixa.icone, Icone::Critico);
    }
    for (const QString& pasta : {QStringLiteral("ORGX"), QStringLiteral("ORGY")}) {
        EXPECT_EQ(bytes(prog.arquivo(pasta + QStringLiteral("/export.mdb"))), QByteArray("exportação de uma versão antiga"));
        EXPECT_EQ(bytes(prog.arquivo(pasta + QStringLiteral("/Anexo12Mun.rpt"))),
                  bytes(prog.arquivo(QStringLiteral("data/Anexo12Mun.rpt"))));
        estaAtualizado(pasta);
    }
    EXPECT_EQ(iniciados(), QStringList{prog.arquivo(QStringLiteral("tuvo"))});
}

// A file the run cannot do without stops it with the error's number and description, and the
// main program is not started; what the run had not reached yet is untouched.
TEST_F(Atualizacao, ArquivoIndispensavelAusenteParaAExecucao)
{
    struct Caso {
        const char* arquivo;
        int numero;
        bool orgaosRenovados;
        bool orgaoAtualizado;
    };
    for (const Caso& caso : {Caso{"data/data.mdb", 3024, false, false}, Caso{"data/Tuvo.mdb", 3024, true, false},
                             Caso{"tuvo", 53, true, true}}) {
        SCOPED_TRACE(caso.arquivo);
        ServicosFalsos sv;
        ProgramaAtualizacao p;
        p.cadastraOrgao(QStringLiteral("P901"), QStringLiteral("ORGX"), QStringLiteral("ORGX"));
        ASSERT_TRUE(QFile::remove(p.arquivo(QString::fromLatin1(caso.arquivo))));
        {
            frmAtualiza j(p.programa().caminho());
            j.Timer1->stop();
            j.Timer1_Timer();
        }
        // The error's box, after the run's account of what it did when it had reached a body.
        ASSERT_EQ(sv.dialogos.caixas().size(), caso.orgaosRenovados ? 2 : 1) << sv.dialogos.textos().join(u'|').toStdString();
        const auto& caixa = sv.dialogos.caixas()[caso.orgaoAtualizado ? 1 : 0];
        EXPECT_TRUE(caixa.texto.startsWith(QString::number(caso.numero) + QStringLiteral(" - "))) << caixa.texto.toStdString();
        EXPECT_EQ(caixa.titulo, QStringLiteral("Erro"));
        EXPECT_TRUE(sv.shell.chamadas.isEmpty());
        EXPECT_EQ(sv.encerramento.codigos, QList<int>{1});
        const QStringList orgaos = linhas(Banco::abreSomenteLeitura(p.arquivo(QStringLiteral("data.mdb"))),
                                          QStringLiteral("(SELECT sigla_lrf FROM Orgaos)"));
        EXPECT_EQ(orgaos.size(), caso.orgaosRenovados ? 4 : 2);
        const Banco x = Banco::abreSomenteLeitura(p.bancoDe(QStringLiteral("ORGX")));
        EXPECT_EQ(colunasDaChave(x, QStringLiteral("tabDespFuncMovimento")).size(), caso.orgaoAtualizado ? 8 : 0);
    }
}

// The window shows first; the run starts on the timer's first tick and happens once.
TEST_F(Atualizacao, ExecutaUmaVezNoPrimeiroTiqueDepoisDeAberta)
{
    prog.cadastraOrgao(QStringLiteral("P901"), QStringLiteral("ORGX"), QStringLiteral("ORGX"));
    frmAtualiza j(prog.programa().caminho());
    j.show();
    QCoreApplication::processEvents();
    // The window shows the program's icon (its blue square), not the toolkit's.
    EXPECT_EQ(j.windowIcon().pixmap(32, 32).toImage().pixelColor(3, 16), QColor(0x1f, 0x4e, 0x79));
    EXPECT_TRUE(j.Label2->text().isEmpty());
    EXPECT_TRUE(shell.chamadas.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(encerramento.encerrou(), 10000);
    j.Timer1_Timer();
    QTest::qWait(50);
    EXPECT_EQ(iniciados().size(), 1);
    EXPECT_EQ(encerramento.codigos.size(), 1);
}

// A catalogue whose body folder reaches outside the program folder (from another machine, or
// edited by hand): that body is refused by name and nothing is written or opened out there;
// the other bodies are refreshed and the main program starts.
TEST_F(Atualizacao, PastaDeOrgaoForaDaPastaDoProgramaERecusada)
{
    const QString unico = QFileInfo(prog.programa().caminho()).fileName();
    const QDir acima(QFileInfo(prog.programa().caminho()).absolutePath());
    struct Caso {
        QString pastaDados;
        QString alcancaria;  // where the old run wrote
    };
    const QList<Caso> casos = {
        {QStringLiteral("../FORA-") + unico, acima.filePath(QStringLiteral("FORA-") + unico)},
        {QStringLiteral("/outra/pasta"), QStringLiteral("/outra")},
        {QStringLiteral("C:\\x"), prog.arquivo(QStringLiteral("C:"))},
        {QStringLiteral("a/../../x-") + unico, acima.filePath(QStringLiteral("x-") + unico)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pastaDados.toStdString());
        ServicosFalsos sv;
        ProgramaAtualizacao p;
        p.cadastraOrgao(QStringLiteral("P901"), caso.pastaDados, QString(), true);
        p.cadastraOrgao(QStringLiteral("C902"), QStringLiteral("ORGY"), QStringLiteral("ORGY"));
        const QStringList antes = QDir(p.programa().caminho()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ASSERT_FALSE(QFileInfo::exists(caso.alcancaria));
        {
            frmAtualiza j(p.programa().caminho());
            j.Timer1->stop();
            j.Timer1_Timer();
        }
        EXPECT_FALSE(QFileInfo::exists(caso.alcancaria));
        EXPECT_EQ(QDir(p.programa().caminho()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
        ASSERT_FALSE(sv.dialogos.caixas().isEmpty());
        const auto& caixa = sv.dialogos.caixas().first();
        EXPECT_EQ(caixa.texto, QStringLiteral("O órgão P901 não foi atualizado: sua pasta de dados (\"%1\") não é o nome de "
                                              "uma pasta dentro da pasta do programa (não pode ter barras, \"..\" nem "
                                              "unidade de disco).")
                                   .arg(caso.pastaDados));
        EXPECT_EQ(caixa.titulo, QStringLiteral("Erro"));
        // The other body is refreshed as ever.
        const Banco y = Banco::abreSomenteLeitura(p.bancoDe(QStringLiteral("ORGY")));
        EXPECT_EQ(colunasDaChave(y, QStringLiteral("tabDespFuncMovimento")), ChaveAnexo02);
        EXPECT_EQ(sv.encerramento.codigos, QList<int>{0});
    }
}

// A body database whose reference table has a column the template does not (a restored backup
// made elsewhere, say) is refused by that name: nothing of it reaches SQL as anything but a name,
// the body is left as it was and the main program is not started.
TEST_F(Atualizacao, ColunaEstranhaNoBancoDoOrgaoERecusadaPeloNome)
{
    prog.cadastraOrgao(QStringLiteral("P901"), QStringLiteral("ORGX"), QStringLiteral("ORGX"));
    const QString estranha = QStringLiteral("Codigo) SELECT 1; --\"x");
    {
        const Banco b = Banco::abre(prog.bancoDe(QStringLiteral("ORGX")));
        b.executa(QStringLiteral("ALTER TABLE tabOrgaos ADD COLUMN ") + plataforma::db::Identificador(estranha) +
                  QStringLiteral(" TEXT"));
    }
    const Conteudo antes = conteudo(prog.bancoDe(QStringLiteral("ORGX")));
    executa();
    ASSERT_EQ(dialogos.caixas().size(), 2) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(dialogos.caixas().first().texto,
              QStringLiteral("3274 - A coluna \"%1\" da tabela tabOrgaos não é uma das que a cópia espera.").arg(estranha));
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(conteudo(prog.bancoDe(QStringLiteral("ORGX"))), antes);
    EXPECT_TRUE(iniciados().isEmpty());
    EXPECT_EQ(encerramento.codigos, QList<int>{1});
}

// A body whose database cannot be refreshed (damaged here) keeps its old templates beside its old
// database: a body is refreshed whole or not at all. What a killed run left beside a body's files
// is removed by the next run, and nothing of this run is left there.
TEST_F(Atualizacao, OrgaoQueFalhaFicaComoEstavaESobrasSaem)
{
    prog.cadastraOrgao(QStringLiteral("P901"), QStringLiteral("ORGX"), QStringLiteral("ORGX"));
    prog.cadastraOrgao(QStringLiteral("C902"), QStringLiteral("ORGY"), QStringLiteral("ORGY"));
    const QStringList sobras = {QStringLiteral(".export.mdb.0123456789ab.tmp"), QStringLiteral(".Anexo12Mun.rpt.ba9876543210.tmp")};
    for (const QString& s : sobras) {
        QFile f(prog.arquivo(QStringLiteral("ORGX/") + s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("resto de uma execução interrompida");
    }
    {
        QFile f(prog.bancoDe(QStringLiteral("ORGY")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(100);
        f.write(QByteArray(4096, '\xff'));
    }
    const QByteArray bancoY = bytes(prog.bancoDe(QStringLiteral("ORGY")));
    executa();

    temModelos(QStringLiteral("ORGX"));
    estaAtualizado(QStringLiteral("ORGX"));
    EXPECT_EQ(bytes(prog.arquivo(QStringLiteral("ORGY/export.mdb"))), QByteArray("exportação de uma versão antiga"));
    EXPECT_EQ(bytes(prog.arquivo(QStringLiteral("ORGY/Anexo12Mun.rpt"))), QByteArray("relatório de uma versão antiga"));
    EXPECT_EQ(bytes(prog.bancoDe(QStringLiteral("ORGY"))), bancoY);
    for (const QString& pasta : {QStringLiteral("ORGX"), QStringLiteral("ORGY")})
        EXPECT_EQ(QDir(prog.arquivo(pasta)).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden), QStringList())
            << pasta.toStdString();
    ASSERT_EQ(dialogos.caixas().size(), 2) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(dialogos.caixas()[1].texto, QStringLiteral("A atualização do Tuvo 2012 parou no órgão C902, que ficou como "
                                                         "estava.\rÓrgãos atualizados: P901.\rO Tuvo 2012 não foi iniciado."));
    EXPECT_TRUE(iniciados().isEmpty());
}

// A body refreshed before has nothing to do on the next run: its database is not written at all
// (the Anexo 02 rebuild and the reference tables' rewrite were most of the run's time).
TEST_F(Atualizacao, OrgaoJaAtualizadoNaoEReescrito)
{
    prog.cadastraOrgao(QStringLiteral("P901"), QStringLiteral("ORGX"), QStringLiteral("ORGX"));
    executa();
    const QByteArray depoisDaPrimeira = bytes(prog.bancoDe(QStringLiteral("ORGX")));
    executa();
    EXPECT_EQ(bytes(prog.bancoDe(QStringLiteral("ORGX"))), depoisDaPrimeira);
    estaAtualizado(QStringLiteral("ORGX"));
    // A reference row the body lost since is brought back, and only then is the body written.
    Banco::abre(prog.bancoDe(QStringLiteral("ORGX"))).executa(QStringLiteral("DELETE FROM tabDespesaElementoDespesa WHERE Codigo = '30'"));
    executa();
    estaAtualizado(QStringLiteral("ORGX"));
}
