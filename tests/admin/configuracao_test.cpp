// The configuration window: loading, checks, saving and closing.
#include "AdminDeTeste.h"
#include "PreencheConfiguracao.h"
#include "admin/frmConfSistema.h"
#include "admin/frmOrgaos.h"
#include "core/frmAnexosdoBim.h"
#include "core/Conversoes.h"
#include "platform/ui/AtalhosDeAbas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QListWidget>
#include <optional>

namespace {
const QString Sucesso = QStringLiteral("Configurações Salvas com Sucesso.");

class Configuracao : public AdminDeTeste {
protected:
    std::unique_ptr<frmConfSistema> janela;

    void SetUp() override
    {
        AdminDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"), QStringLiteral("201203"));
        auto& b = estado().BancoOrgao;
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, backup) VALUES ('P901', 1)"));
        estado().BimReferencia = QStringLiteral("201203");
    }
    void TearDown() override
    {
        if (janela) janela->hide();
        janela.reset();
        AdminDeTeste::TearDown();
    }
    void abre()
    {
        janela = std::make_unique<frmConfSistema>();
        janela->show();
    }
    void preencheTudo() { PreencheConfiguracao(*janela); }
};
}  // namespace

TEST_F(Configuracao, SalvaCgcSoDigitosEUmaLinhaPorBimestre)
{
    abre();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Configuração do Sistema 3º Bimestre"));
    EXPECT_EQ(janela->cmbUF->currentText(), QStringLiteral("LU"));
    preencheTudo();
    clica(janela->cmdAplicarConf);
    clica(janela->cmdAplicarConf);
    EXPECT_EQ(dialogos.textos(), (QStringList{Sucesso, Sucesso}));
    EXPECT_EQ(valor(QStringLiteral("SELECT CGC FROM tabChave")), QStringLiteral("11222333000181"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Logradouro FROM tabChave")), QStringLiteral("Rua D´Ajuda, 10"));
    for (const char* t : {"tabResponsavelInformacao", "tabResponsavelPreenchimento", "tabResponsavelContabilidade"})
        EXPECT_EQ(conta(QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = '201203'").arg(QString::fromLatin1(t))), 1)
            << t;
    EXPECT_EQ(valor(QStringLiteral("SELECT CPF || Funcao FROM tabResponsavelInformacao")),
              QStringLiteral("11144477735PREFEITO"));
    EXPECT_EQ(estado().BancoOrgao.consulta(QStringLiteral("SELECT Data_Nascimento FROM tabResponsavelContabilidade"))
                  .campo(0)
                  .paraData(),
              QDate(1970, 3, 4));

    // Loaded again, the window shows what was saved.
    janela->hide();
    abre();
    EXPECT_EQ(janela->txtCGC->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(janela->txtINome->text(), QStringLiteral("ANA"));
    EXPECT_EQ(janela->cmbFuncao->currentText(), QStringLiteral("PREFEITO"));
    EXPECT_EQ(janela->txtCData_Nascimento->text(), QStringLiteral("04/03/1970"));
}

TEST_F(Configuracao, ChecagensRecusamNaOrdemEMostramPorque)
{
    struct Caso {
        const char* nome;
        std::function<void(frmConfSistema&)> estraga;
        QString texto;
        int aba;
    };
    const QList<Caso> casos = {
        {"sem CGC", [](frmConfSistema& j) { j.txtCGC->clear(); },
         QStringLiteral("Campo Obrigatório do cadastro do órgão deve ser informado."), 0},
        {"CGC inválido", [](frmConfSistema& j) { j.txtCGC->setText(QStringLiteral("11222333000182")); },
         QStringLiteral("O número de CGC é inválido."), -1},
        {"sem telefone do dirigente", [](frmConfSistema& j) { j.txtITelefone->clear(); },
         QStringLiteral("Campos Obrigatórios do responsável pelas informações devem ser informados."), 1},
        {"sem CPF do preenchimento", [](frmConfSistema& j) { j.txtPCPF->clear(); },
         QStringLiteral("Campos Obrigatórios do responsável pelo preenchimento devem ser informados."), 2},
        {"bairro do contador em branco", [](frmConfSistema& j) { j.txtCBairro->setText(QStringLiteral("   ")); },
         QStringLiteral("Campos Obrigatórios do responsável pela contabilidade devem ser informados."), 3},
        {"sem nascimento", [](frmConfSistema& j) { j.txtCData_Nascimento->clear(); },
         QStringLiteral("Campos Obrigatórios do responsável pela contabilidade devem ser informados."), 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        abre();
        preencheTudo();
        c.estraga(*janela);
        clica(janela->cmdAplicarConf);
        EXPECT_EQ(dialogos.textos(), QStringList{c.texto});
        if (c.aba >= 0) {
            EXPECT_EQ(janela->TabConf->currentIndex(), c.aba);
        }
        EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tabResponsavelInformacao")), 0);
        EXPECT_EQ(valor(QStringLiteral("SELECT CGC FROM tabChave")), QString());
        dialogos.limpa();
        janela->hide();
    }
}

TEST_F(Configuracao, SairDoCpfInvalidoAvisaELimpa)
{
    abre();
    QApplication::setActiveWindow(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    janela->TabConf->setCurrentIndex(1);
    digita(janela->txtICPF, QStringLiteral("12345678900"));
    digita(janela->txtIRG, QStringLiteral("1"));  // leaving the CPF box
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O número de CPF é inválido.")});
    EXPECT_TRUE(janela->txtICPF->text().isEmpty());
    dialogos.limpa();
    digita(janela->txtICPF, QStringLiteral("11144477735"));
    digita(janela->txtIRG, QStringLiteral("2"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(janela->txtICPF->text(), QStringLiteral("111.444.777-35"));
    // Seven digits of CNPJ come back in the pattern, blanks in front.
    janela->TabConf->setCurrentIndex(0);
    digita(janela->txtCGC, QStringLiteral("1234567"));
    digita(janela->txtEndereco, QStringLiteral("x"));
    EXPECT_EQ(janela->txtCGC->text(), QStringLiteral("  .   .  1/2345-67"));
}

TEST_F(Configuracao, SemBimestreAbertoSoORegistroEGravado)
{
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabControleMovimento SET Situacao = 'FECHADO'"));
    abre();
    preencheTudo();
    clica(janela->cmdAplicarConf);
    EXPECT_EQ(dialogos.textos(), QStringList{Sucesso});
    EXPECT_EQ(valor(QStringLiteral("SELECT CGC FROM tabChave")), QStringLiteral("11222333000181"));
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tabResponsavelInformacao")), 0);
}

TEST_F(Configuracao, ComprovanteGuardaOsBytesEVazioRecusaTudo)
{
    QTemporaryDir d;
    const QString pdf = d.filePath(QStringLiteral("rreo.pdf"));
    static const char bruto[] = "%PDF-1.4\n\0\xff binario";
    const QByteArray conteudo(bruto, sizeof bruto - 1);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    f.close();
    abre();
    preencheTudo();
    janela->txtArquivoComprovacaoREL->setText(pdf);
    clica(janela->cmdAplicarConf);
    EXPECT_EQ(dialogos.textos(), QStringList{Sucesso});
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT ArquivoComprovacaoRel, CaminhoArquivoComprovacaoRel "
                                                          "FROM tabResponsavelPreenchimento"));
    EXPECT_EQ(rs.campo(0).paraBytes(), conteudo);
    EXPECT_EQ(rs.campo(1).paraTexto(), pdf);

    dialogos.limpa();
    const QString vazio = d.filePath(QStringLiteral("rgf.pdf"));
    QFile(vazio).open(QIODevice::WriteOnly);
    janela->txtArquivoComprovacaoRGF->setText(vazio);
    janela->txtcNome->setText(QStringLiteral("OUTRO"));
    clica(janela->cmdAplicarConf);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O arquivo que você está tentando inserir está vazio !!")});
    EXPECT_EQ(valor(QStringLiteral("SELECT Nome FROM tabResponsavelContabilidade")), QStringLiteral("CAIO"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CaminhoArquivoComprovacaoRgf FROM tabResponsavelPreenchimento")), QString());
}

TEST_F(Configuracao, IntegracaoSoPeloBotao)
{
    abre();
    preencheTudo();
    janela->chkSet->setChecked(true);
    clica(janela->cmdAplicarConf);
    EXPECT_EQ(valor(QStringLiteral("SELECT IntegradoSet FROM tabChave")), QStringLiteral("1"));
    janela->chkSet->setChecked(false);
    clica(janela->cmdFechar);
    EXPECT_EQ(valor(QStringLiteral("SELECT IntegradoSet FROM tabChave")), QStringLiteral("1"));
}

TEST_F(Configuracao, IntegracaoNuncaFicaForaDeUmaGravacaoQueFalhou)
{
    // The accountant's row cannot be written: the save fails, and the switch ticked for it is
    // not stored either.
    estado().BancoOrgao.executa(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tabResponsavelContabilidade "
                                               "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"));
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET IntegradoSet = 0"));
    abre();
    preencheTudo();
    janela->chkSet->setChecked(true);
    clica(janela->cmdAplicarConf);
    EXPECT_FALSE(mensagens().contains(Sucesso));
    EXPECT_EQ(valor(QStringLiteral("SELECT IntegradoSet FROM tabChave")), QStringLiteral("0"));
}

TEST_F(Configuracao, EmojiNaUltimaPosicaoDoEnderecoEGravadoInteiro)
{
    const QString emoji = QStringLiteral("\U0001F3E0");
    abre();
    preencheTudo();
    janela->txtEndereco->clear();
    digita(janela->txtEndereco, QString(99, u'R') + emoji + QStringLiteral("XYZ"));
    EXPECT_EQ(janela->txtEndereco->text(), QString(99, u'R') + emoji);
    clica(janela->cmdAplicarConf);
    EXPECT_EQ(valor(QStringLiteral("SELECT Logradouro FROM tabChave")), QString(99, u'R') + emoji);
}

TEST_F(Configuracao, FecharComErroPerguntaENaoApagaOrgaoExistente)
{
    abre();
    preencheTudo();
    janela->txtCCEP->clear();
    dialogos.sim();  // go on typing
    clica(janela->cmdFechar);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(dialogos.textos().at(1), QStringLiteral("Foram encontrados erros na configuração do órgão.\rDeseja "
                                                      "continuar com a digitação dos dados ?"));
    dialogos.limpa();
    // No: the body existed before this window, so no deletion is offered; the fields are saved.
    dialogos.nao();
    clica(janela->cmdFechar);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(dialogos.textos().size(), 2);
    EXPECT_TRUE(QFileInfo::exists(pastaOrgao(QStringLiteral("PMA/Tuvo.mdb"))));
    EXPECT_EQ(valor(QStringLiteral("SELECT Nome FROM tabResponsavelContabilidade")), QStringLiteral("CAIO"));
}

TEST_F(Configuracao, RegistroNovoNaPrimeiraCarga)
{
    estado().BancoOrgao.executa(QStringLiteral("DELETE FROM tabChave"));
    estado().BancoOrgao.executa(QStringLiteral("DELETE FROM tabControleMovimento"));
    estado().BancoOrgao.executa(QStringLiteral("INSERT OR REPLACE INTO tabOrgaos (Codigo, descricao) VALUES ('P901', 'PREF AMORA')"));
    estado().PrimeiraExecucao = true;
    abre();
    EXPECT_EQ(valor(QStringLiteral("SELECT VersaoAtualAplicativo FROM tabChave")), QStringLiteral("7.0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT BimReferencia || Situacao FROM tabControleMovimento")),
              QStringLiteral("201201ABERTO"));
    EXPECT_EQ(estado().BimReferencia, QStringLiteral("201201"));
    EXPECT_FALSE(estado().PrimeiraExecucao);
    EXPECT_EQ(janela->txtCod->text(), QStringLiteral("P901"));
    EXPECT_EQ(janela->txtOrgao->text(), QStringLiteral("PREF AMORA"));
}

TEST_F(Configuracao, PerguntaDoExercicioAnteriorSoComCadastroVazio)
{
    const QString pergunta = QStringLiteral(
        "O Programa Tuvo 2012 foi configurado corretamente.\r\rÉ possível importar dados digitados do exercício "
        "anterior \r\rDeseja importar os dados do exercício anterior?");
    // The previous year's import window belongs to another subsystem: a bare dialog stands for it.
    RegistraJanela(QStringLiteral("frmImpDados2003"), [](QWidget* pai) -> QWidget* { return new QDialog(pai); });
    struct Caso {
        const char* nome;
        bool cadastroVazio;
        int resposta;  // -1 none asked, 0 No, 1 Yes
    };
    const QList<Caso> casos = {{"cadastro com órgão", false, -1}, {"vazio, Não", true, 0}, {"vazio, Sim", true, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.cadastroVazio) cadastro.executa(QStringLiteral("DELETE FROM OrgaosCad"));
        estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET IntegradoSet = 0"));
        abre();
        preencheTudo();
        janela->chkSet->setChecked(true);
        if (c.resposta == 0) dialogos.nao();
        QStringList vistoNaImportacao;
        {
            std::optional<ModalEsperado> importacao;
            if (c.resposta == 1) {
                dialogos.sim();
                importacao.emplace(aoAbrirModal([&](QWidget* w) {
                    vistoNaImportacao = dialogos.textos();
                    static_cast<QDialog*>(w)->accept();
                }));
            }
            clica(janela->cmdAplicarConf);
        }
        if (c.resposta < 0) {
            EXPECT_EQ(dialogos.textos(), QStringList{Sucesso});
        } else {
            EXPECT_EQ(dialogos.textos(), (QStringList{pergunta, Sucesso}));
            const auto& caixa = dialogos.caixas().at(0);
            EXPECT_EQ(caixa.titulo, QStringLiteral("Tuvo Ruvovi 2012"));
            EXPECT_EQ(caixa.icone, plataforma::Icone::Nenhum);
        }
        // The import runs between the question and the success box.
        EXPECT_EQ(vistoNaImportacao, c.resposta == 1 ? QStringList{pergunta} : QStringList{});
        // Whatever the answer, the switch is stored.
        EXPECT_EQ(valor(QStringLiteral("SELECT IntegradoSet FROM tabChave")), QStringLiteral("1"));
        dialogos.limpa();
        janela->hide();
    }
}

TEST_F(Configuracao, BotoesDeArquivoDoComprovanteAceitamSoDocPdfJpg)
{
    // The receipt tab is never shown to the user, but its buttons work once the filler's row
    // is loaded; without that row their frame stays disabled.
    abre();
    EXPECT_FALSE(janela->cmdArquivoREL->isEnabled());
    janela->hide();
    estado().BancoOrgao.executa(
        QStringLiteral("INSERT INTO tabResponsavelPreenchimento (BimReferencia, Nome) VALUES ('201203', 'BIA')"));
    abre();
    ASSERT_TRUE(janela->cmdArquivoREL->isEnabled());
    ASSERT_TRUE(janela->cmdArquivoRGF->isEnabled());
    const QString formatos = QStringLiteral("O arquivo só é aceito nos seguintes formatos (DOC,PDF,JPG,JPEG)");
    struct Caso {
        const char* nome;
        bool rreo;
        QString escolha;  // empty: the chooser is cancelled
        QString fica;     // what the box holds afterwards
        QStringList textos;
    };
    const QString antes = QStringLiteral("/antes/r.pdf");
    const QList<Caso> casos = {
        {"RREO pdf", true, QStringLiteral("/x/r.pdf"), QStringLiteral("/x/r.pdf"), {}},
        {"RREO doc", true, QStringLiteral("/x/r.doc"), QStringLiteral("/x/r.doc"), {}},
        {"RREO PDF maiúsculo", true, QStringLiteral("/x/r.PDF"), QString(), {formatos}},
        {"RREO cancelado", true, QString(), antes, {}},
        {"RGF jpeg", false, QStringLiteral("/x/g.jpeg"), QStringLiteral("/x/g.jpeg"), {}},
        {"RGF jpg", false, QStringLiteral("/x/g.jpg"), QStringLiteral("/x/g.jpg"), {}},
        {"RGF png", false, QStringLiteral("/x/g.png"), QString(), {formatos}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QLineEdit* caixa = c.rreo ? janela->txtArquivoComprovacaoREL : janela->txtArquivoComprovacaoRGF;
        QLineEdit* outra = c.rreo ? janela->txtArquivoComprovacaoRGF : janela->txtArquivoComprovacaoREL;
        caixa->setText(antes);
        outra->setText(QStringLiteral("/mantido.pdf"));
        if (c.escolha.isEmpty())
            dialogos.cancela();
        else
            dialogos.escolhe(c.escolha);
        (c.rreo ? janela->cmdArquivoREL : janela->cmdArquivoRGF)->click();
        EXPECT_EQ(caixa->text(), c.fica);
        EXPECT_EQ(outra->text(), QStringLiteral("/mantido.pdf"));
        EXPECT_EQ(mensagens(), c.textos);
        dialogos.limpa();
    }
}

TEST_F(Configuracao, PrimeiroEQuintoBimestreEscondemORgfEImportarSoEm201101)
{
    estado().BancoOrgao.executa(QStringLiteral(
        "INSERT INTO tabResponsavelPreenchimento (BimReferencia, Nome, ArquivoComprovacaoRel, ArquivoComprovacaoRgf) "
        "VALUES ('201203', 'BIA', X'01', X'02')"));
    for (const char* bim : {"201201", "201205", "201203"}) {
        SCOPED_TRACE(bim);
        const QString b = QString::fromLatin1(bim);
        estado().BancoOrgao.executa(QStringLiteral("UPDATE tabControleMovimento SET BimReferencia = ?"), {b});
        estado().BancoOrgao.executa(QStringLiteral("UPDATE tabResponsavelPreenchimento SET BimReferencia = ?"), {b});
        estado().BimReferencia = b;
        abre();
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Configuração do Sistema %1º Bimestre").arg(b.right(1)));
        EXPECT_FALSE(janela->cmdImportar->isEnabled());
        // The receipt tab is brought forward here only to look at what it holds.
        janela->TabConf->setTabVisible(5, true);
        janela->TabConf->setCurrentIndex(5);
        const bool rgf = b == QStringLiteral("201203");
        EXPECT_EQ(janela->txtArquivoComprovacaoRGF->isVisible(), rgf);
        EXPECT_EQ(janela->cmdArquivoRGF->isVisible(), rgf);
        EXPECT_EQ(janela->lblExisteRGF->isVisible(), rgf);
        EXPECT_TRUE(janela->txtArquivoComprovacaoREL->isVisible());
        EXPECT_TRUE(janela->lblExisteREL->isVisible());
        janela->hide();
    }
    estado().BimReferencia = QStringLiteral("201101");
    abre();
    EXPECT_TRUE(janela->cmdImportar->isEnabled());
}

TEST_F(Configuracao, SalvarQueFalhaNaoDizSucessoENadaGrava)
{
    // The accountant's row cannot be written.
    estado().BancoOrgao.executa(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tabResponsavelContabilidade "
                                               "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"));
    abre();
    preencheTudo();
    clica(janela->cmdAplicarConf);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().at(0).startsWith(QStringLiteral("Erro ao tentar Gravar dados de Configuração do Tuvo 2012.")))
        << mensagens().at(0).toStdString();
    EXPECT_FALSE(mensagens().contains(Sucesso));
    EXPECT_EQ(valor(QStringLiteral("SELECT CGC FROM tabChave")), QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tabResponsavelContabilidade")), 0);
}

TEST_F(Configuracao, NascimentoEmBrancoGravadoComoNuloAoFechar)
{
    abre();
    preencheTudo();
    janela->txtCData_Nascimento->clear();
    dialogos.nao();  // do not go on typing; no deletion is offered for this body
    clica(janela->cmdFechar);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(estado()
                    .BancoOrgao.consulta(QStringLiteral("SELECT Data_Nascimento FROM tabResponsavelContabilidade"))
                    .campo(0)
                    .ehNulo());
    EXPECT_EQ(valor(QStringLiteral("SELECT Nome FROM tabResponsavelContabilidade")), QStringLiteral("CAIO"));
    abre();
    EXPECT_EQ(SoNumeros(janela->txtCData_Nascimento->text()), QString());
    EXPECT_EQ(janela->txtcNome->text(), QStringLiteral("CAIO"));
}

namespace {
// The configuration window opened on PMA, then the body button used to reach another body.
class ConfiguracaoTrocaOrgao : public Configuracao {
protected:
    // Each showing of the annexes-due window records the body it was shown for.
    QStringList anexosMostrados;

    void SetUp() override
    {
        Configuracao::SetUp();
        // The annexes-due window belongs to the core; a dialog that closes itself stands for it.
        RegistraJanela(QStringLiteral("frmAnexosdoBim"), [this](QWidget* pai) -> QWidget* {
            auto* d = new QDialog(pai);
            anexosMostrados << estado().CodigoOrgao;
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        });
    }
    void TearDown() override
    {
        // The registry outlives the test: give the core its own window back.
        RegistraJanela(QStringLiteral("frmAnexosdoBim"), [](QWidget* pai) -> QWidget* { return new frmAnexosdoBim(pai); });
        Configuracao::TearDown();
    }
    // Picks the catalogue body `codigo` through "&Novo" of the body list, which sets it up.
    void novoOrgaoPeloBotao(const QString& codigo)
    {
        auto lista = aoAbrirModal([](QWidget* w) {
            auto* l = qobject_cast<frmOrgaos*>(w);
            ASSERT_TRUE(l);
            clica(l->Command1);
            clica(l->Command2);
        });
        auto busca = aoAbrirModal(respondeBusca(codigo));
        clica(janela->cmdLoc);
    }
};
}  // namespace

TEST_F(ConfiguracaoTrocaOrgao, OrgaoCriadoNaJanelaEAbandonadoPodeSerExcluido)
{
    abre();
    novoOrgaoPeloBotao(QStringLiteral("CMB"));
    ASSERT_EQ(estado().CodigoOrgao, QStringLiteral("C902"));
    EXPECT_EQ(janela->txtCod->text(), QStringLiteral("C902"));
    ASSERT_TRUE(QFileInfo::exists(pastaOrgao(QStringLiteral("CMB/Tuvo.mdb"))));
    dialogos.limpa();

    dialogos.nao().sim();  // do not go on typing; delete the body
    clica(janela->cmdFechar);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("Campo Obrigatório do cadastro do órgão deve ser informado."),
                           QStringLiteral("Foram encontrados erros na configuração do órgão.\rDeseja continuar com a "
                                          "digitação dos dados ?"),
                           QStringLiteral("Você optou por não digitar os dados agora. Deseja excluir o órgão cadastrado "
                                          "?\r\rEsta operação irá apagar qualquer informação que tenha sido cadastrada.")}));
    EXPECT_FALSE(QFileInfo::exists(pastaOrgao(QStringLiteral("CMB"))));
    EXPECT_TRUE(cadastro.consulta(QStringLiteral("SELECT * FROM OrgaosCad WHERE Codigo_Lrf = 'C902'")).eof());
    // The body the window was opened on keeps its folder and its catalogue row.
    EXPECT_TRUE(QFileInfo::exists(pastaOrgao(QStringLiteral("PMA/Tuvo.mdb"))));
    EXPECT_FALSE(cadastro.consulta(QStringLiteral("SELECT * FROM OrgaosCad WHERE Codigo_Lrf = 'P901'")).eof());
    EXPECT_TRUE(anexosMostrados.isEmpty());
}

TEST_F(ConfiguracaoTrocaOrgao, OrgaoCriadoNaJanelaMantidoEGravadoEMostraAnexos)
{
    abre();
    novoOrgaoPeloBotao(QStringLiteral("CMB"));
    dialogos.limpa();
    janela->txtCGC->setText(QStringLiteral("11.222.333/0001-81"));
    dialogos.nao().nao();  // do not go on typing; keep the body
    clica(janela->cmdFechar);
    EXPECT_FALSE(janela->isVisible());
    // Both questions were asked. (Opened here without a main window, the menus' refresh after
    // the body change meets none and ends as on a first run: that box follows.)
    ASSERT_GE(dialogos.textos().size(), 3);
    EXPECT_EQ(dialogos.textos().at(0),
              QStringLiteral("Campos Obrigatórios do responsável pelas informações devem ser informados."));
    EXPECT_TRUE(dialogos.textos().at(2).startsWith(QStringLiteral("Você optou por não digitar os dados agora.")));
    EXPECT_TRUE(QFileInfo::exists(pastaOrgao(QStringLiteral("CMB/Tuvo.mdb"))));
    EXPECT_EQ(anexosMostrados, QStringList{QStringLiteral("C902")});
    auto banco = plataforma::db::Banco::abre(pastaOrgao(QStringLiteral("CMB/Tuvo.mdb")));
    EXPECT_EQ(banco.consulta(QStringLiteral("SELECT Codigo_tabOrgaos || CGC FROM tabChave")).campo(0).paraTexto(),
              QStringLiteral("C90211222333000181"));
}

TEST_F(ConfiguracaoTrocaOrgao, OutroOrgaoExistenteNuncaEOferecidoParaExclusao)
{
    // CMB has a database of its own, with data.
    preparaOrgao(QStringLiteral("C902"), QStringLiteral("CMB"), QStringLiteral("201202"), false);
    {
        auto cmb = plataforma::db::Banco::abre(pastaOrgao(QStringLiteral("CMB/Tuvo.mdb")));
        cmb.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC, backup) VALUES ('C902', '11222333000181', 1)"));
        cmb.executa(QStringLiteral("INSERT INTO tabResponsavelInformacao (BimReferencia, Nome, CPF, Telefone) VALUES "
                                   "('201202', 'DITO', '11144477735', '1133330000')"));
    }
    abre();
    {
        auto lista = aoAbrirModal([](QWidget* w) {
            auto* l = qobject_cast<frmOrgaos*>(w);
            ASSERT_TRUE(l);
            const auto achados = l->List1->findItems(QStringLiteral("CÂMARA DE BORBA"), Qt::MatchExactly);
            ASSERT_EQ(achados.size(), 1);
            l->List1->setCurrentItem(achados.first());
            clica(l->Command2);
        });
        clica(janela->cmdLoc);
    }
    EXPECT_EQ(janela->txtCGC->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Configuração do Sistema 2º Bimestre"));
    // The persons shown are those of CMB's own open bimester, not of the bimester PMA had open.
    EXPECT_EQ(janela->txtINome->text(), QStringLiteral("DITO"));
    janela->txtcNome->clear();
    dialogos.limpa();
    dialogos.nao();  // do not go on typing: only the save follows, never a deletion
    clica(janela->cmdFechar);
    EXPECT_FALSE(janela->isVisible());
    // The continue question and then no deletion question (the first-run box that follows is
    // explained in the test above).
    EXPECT_EQ(dialogos.textos().at(1).left(49), QStringLiteral("Foram encontrados erros na configuração do órgão."));
    EXPECT_FALSE(dialogos.textos().join(QString()).contains(QStringLiteral("Deseja excluir o órgão")));
    EXPECT_TRUE(QFileInfo::exists(pastaOrgao(QStringLiteral("CMB/Tuvo.mdb"))));
    EXPECT_FALSE(cadastro.consulta(QStringLiteral("SELECT * FROM OrgaosCad WHERE Codigo_Lrf = 'C902'")).eof());
    EXPECT_EQ(anexosMostrados, QStringList{QStringLiteral("C902")});
    // The save went to the body now open, not to the one the window was opened on.
    EXPECT_EQ(valor(QStringLiteral("SELECT Codigo_tabOrgaos || CGC FROM tabChave")), QStringLiteral("C90211222333000181"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Nome FROM tabResponsavelInformacao WHERE BimReferencia = '201202'")),
              QStringLiteral("DITO"));
    auto pma = plataforma::db::Banco::abre(pastaOrgao(QStringLiteral("PMA/Tuvo.mdb")));
    EXPECT_TRUE(pma.consulta(QStringLiteral("SELECT CGC FROM tabChave")).campo(0).ehNulo());
}

// A box takes the activation from the window for a while: when it closes, the window is still
// on the tab the box spoke of, with the focus on its field (coming back from a box is not a
// new activation of the window, which would bring the first tab back).
TEST_F(Configuracao, UmaCaixaNaoDevolveAJanelaAoPrimeiroTab)
{
    dialogos.comoJanela = true;
    abre();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    preencheTudo();

    // An invalid CPF on tab 1.
    janela->TabConf->setCurrentIndex(1);
    janela->txtICPF->clear();
    digita(janela->txtICPF, QStringLiteral("123"));
    QTest::keyClick(janela->txtICPF, Qt::Key_Tab);
    EXPECT_EQ(dialogos.textos(), QStringList{"O número de CPF é inválido."});
    QApplication::processEvents();
    EXPECT_EQ(janela->TabConf->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), janela->txtICPF);

    // A missing accountant field when saving: tab 3, the accountant's name.
    dialogos.limpa();
    janela->txtICPF->setText(QStringLiteral("111.444.777-35"));
    janela->txtCBairro->clear();
    clica(janela->cmdAplicarConf);
    EXPECT_EQ(dialogos.textos(),
              QStringList{"Campos Obrigatórios do responsável pela contabilidade devem ser informados."});
    QApplication::processEvents();
    EXPECT_EQ(janela->TabConf->currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), janela->txtcNome);

    // Coming back from another window of the program is a new activation: the first tab.
    QDialog outra;
    outra.show();
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    EXPECT_EQ(janela->TabConf->currentIndex(), 0);
}

// A receipt path carried over from another machine names a file that is not here: the save says
// which, and on "Sim" goes on without it, the path cleared (what was stored before stays); on
// "Não" nothing is saved and the path stays for the user to fix.
TEST_F(Configuracao, ComprovanteQueSumiuPerguntaEGravaSemEleComOCaminhoApagado)
{
    const QByteArray antigo("%PDF-1.4 guardado antes");
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabResponsavelPreenchimento (BimReferencia, Nome, "
                                               "CaminhoArquivoComprovacaoRel, ArquivoComprovacaoRel) VALUES "
                                               "('201203', 'BIA', 'C:\\OUTRA MAQUINA\\rreo.pdf', ?)"),
                                {antigo});
    abre();
    preencheTudo();
    ASSERT_EQ(janela->txtArquivoComprovacaoREL->text(), QStringLiteral("C:\\OUTRA MAQUINA\\rreo.pdf"));
    const QString pergunta = QStringLiteral("O arquivo de comprovação não foi encontrado:\rC:\\OUTRA MAQUINA\\rreo.pdf\r\r"
                                            "Deseja gravar sem ele? O caminho do arquivo será apagado.");
    dialogos.nao();
    janela->txtcNome->setText(QStringLiteral("OUTRO"));
    clica(janela->cmdAplicarConf);
    EXPECT_EQ(dialogos.textos(), QStringList{pergunta});
    EXPECT_EQ(janela->txtArquivoComprovacaoREL->text(), QStringLiteral("C:\\OUTRA MAQUINA\\rreo.pdf"));
    EXPECT_NE(valor(QStringLiteral("SELECT Nome FROM tabResponsavelContabilidade")), QStringLiteral("OUTRO"));

    dialogos.limpa();
    dialogos.sim();
    clica(janela->cmdAplicarConf);
    EXPECT_EQ(dialogos.textos(), (QStringList{pergunta, Sucesso}));
    EXPECT_TRUE(janela->txtArquivoComprovacaoREL->text().isEmpty());
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT CaminhoArquivoComprovacaoRel, ArquivoComprovacaoRel "
                                                          "FROM tabResponsavelPreenchimento"));
    EXPECT_EQ(rs.campo(0).paraTexto(), QString());
    EXPECT_EQ(rs.campo(1).paraBytes(), antigo);
    EXPECT_EQ(valor(QStringLiteral("SELECT Nome FROM tabResponsavelContabilidade")), QStringLiteral("OUTRO"));
}

// The keys that change tabs do so from any control of a tab, a combo box included: a combo
// would take Ctrl+PgDn to pick its next item and keep Ctrl+Tab for itself.
TEST_F(Configuracao, TeclasDeAbaTrocamAAbaComOFocoNumaLista)
{
    abre();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    janela->TabConf->setCurrentIndex(0);
    janela->cmbUF->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(janela->cmbUF->hasFocus());
    const int uf = janela->cmbUF->currentIndex();
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        int de, para;
    };
    // Back from the first tab: the last one in view (a tab hidden for this body is passed over).
    int ultima = janela->TabConf->count() - 1;
    while (ultima > 0 && !(janela->TabConf->isTabVisible(ultima) && janela->TabConf->isTabEnabled(ultima))) --ultima;
    const Caso casos[] = {{Qt::Key_PageDown, Qt::ControlModifier, 0, 1},
                          {Qt::Key_PageUp, Qt::ControlModifier, 0, ultima},
                          {Qt::Key_Tab, Qt::ControlModifier, 0, 1},
                          {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0, ultima}};
    for (const Caso& c : casos) {
        janela->TabConf->setCurrentIndex(c.de);
        janela->cmbUF->setFocus();
        QTest::keyClick(janela->cmbUF, c.tecla, c.mods);
        EXPECT_EQ(janela->TabConf->currentIndex(), c.para) << c.tecla;
        EXPECT_EQ(janela->cmbUF->currentIndex(), uf);
    }
}

// Alt+N saves from every tab: no control of a tab takes the letter of "Salvar Co&nfiguração".
TEST_F(Configuracao, AltNSalvaDeQualquerAba)
{
    abre();
    QApplication::setActiveWindow(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    EXPECT_EQ(janela->cmdAplicarConf->text(), QStringLiteral("Salvar Co&nfiguração"));
    preencheTudo();
    int vezes = 0;
    for (int aba = 0; aba < janela->TabConf->count(); ++aba) {
        if (!janela->TabConf->isTabVisible(aba) || !janela->TabConf->isTabEnabled(aba)) continue;
        SCOPED_TRACE(aba);
        janela->TabConf->setCurrentIndex(aba);
        plataforma::ui::focaPrimeiroControle(janela->TabConf);
        dialogos.limpa();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        // The button shows itself pressed for a moment before it clicks.
        QTest::qWaitFor([&] { return !dialogos.textos().isEmpty(); });
        EXPECT_TRUE(dialogos.textos().contains(Sucesso)) << dialogos.textos().join(u'\n').toStdString();
        ++vezes;
    }
    EXPECT_GE(vezes, 4);
}
