// The configuration window: loading, checks, saving and closing.
#include "AdminDeTeste.h"
#include "PreencheConfiguracao.h"
#include "admin/frmConfSistema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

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
