// The hand check of an invoice's authentication code: the boxes checked in order when
// "&Validar" is pressed, what leaving a box does, the verdict labels, and a validator that
// cannot verify or that fails. Driven with the keyboard in an active window.
#include "annexes/procurement/ValidaSet.h"
#include "support/Interacao.h"
#include "support/TesteComServicos.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

using plataforma::VerificacaoNotaFiscal;

class ChecagemManual : public TesteComServicos {
protected:
    std::unique_ptr<ValidaSet> v;

    void SetUp() override { abre(); }
    // A new window, active, the focus in its number box.
    void abre()
    {
        v = std::make_unique<ValidaSet>();
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        v->show();
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    }
    // Focus in the box, its text typed key by key, then Tab to the next box.
    void escreve(QLineEdit* caixa, const QString& texto)
    {
        caixa->setFocus();
        caixa->selectAll();
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Tab);
    }
    // The date box is typed from its first place, its mask giving the slashes.
    void escreveData(const QString& digitos)
    {
        v->txtdataemissaonf->setFocus();
        v->txtdataemissaonf->setCursorPosition(0);
        QTest::keyClicks(v->txtdataemissaonf, digitos);
        QTest::keyClick(v->txtdataemissaonf, Qt::Key_Tab);
    }
    // Every box right, ready for "&Validar".
    void preenche()
    {
        escreve(v->txtnumeronf, QStringLiteral(" 123 "));
        escreve(v->txtserienf, QStringLiteral("A1"));
        escreveData(QStringLiteral("01042011"));
        escreve(v->txtvalornf, QStringLiteral("1234.5"));
        escreve(v->txtcnpjemitentenf, QStringLiteral("11444777000161"));
        escreve(v->txtcodigovalidacaonf, QStringLiteral("  XYZ-9  "));
        ASSERT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    }
};

TEST_F(ChecagemManual, ValidarPedeCadaCaixaVaziaNaOrdemEPoeOFocoNela)
{
    struct Caso {
        QLineEdit* ValidaSet::*caixa;
        const char* aviso;
    };
    const Caso casos[] = {
        {&ValidaSet::txtnumeronf, "Informe o número da Nota Fiscal"},
        {&ValidaSet::txtserienf, "Informe a série da Nota Fiscal"},
        {&ValidaSet::txtdataemissaonf, "Informe a data de emissão da Nota Fiscal"},
        {&ValidaSet::txtvalornf, "Informe o valor da Nota Fiscal"},
        {&ValidaSet::txtcnpjemitentenf, "Informe o CNPJ do emitente da Nota Fiscal"},
        {&ValidaSet::txtcodigovalidacaonf, "Informe o código de validação da Nota Fiscal"},
    };
    for (const auto& c : casos) {
        // A fresh window each time: an empty date box keeps the focus until a date is typed.
        abre();
        preenche();
        QLineEdit* caixa = v.get()->*c.caixa;
        if (caixa == v->txtdataemissaonf) caixa->clear();
        else if (caixa == v->txtvalornf) caixa->setText(QStringLiteral("0,00"));
        else caixa->clear();
        clica(v->cmdValidar);
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.aviso)});
        EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Tuvo")});
        EXPECT_EQ(QApplication::focusWidget(), caixa) << c.aviso;
        EXPECT_TRUE(validador.chamadas.isEmpty());
        dialogos.limpa();
    }
}

TEST_F(ChecagemManual, SairDasCaixasFormataValorRecusaDataECnpjEAvisaDaSerie)
{
    escreve(v->txtvalornf, QStringLiteral("12,5"));
    EXPECT_EQ(v->txtvalornf->text(), "12,50");
    escreve(v->txtvalornf, QStringLiteral("1234.5"));   // the "." key types ","
    EXPECT_EQ(v->txtvalornf->text(), "1.234,50");
    EXPECT_TRUE(dialogos.textos().isEmpty());

    for (const char* data : {"29022011", "31022012"}) {
        escreveData(QString::fromLatin1(data));
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Data inválida")}) << data;
        EXPECT_EQ(QApplication::focusWidget(), v->txtdataemissaonf);
        dialogos.limpa();
    }
    // The focus stays in the date box until it holds a date.
    v->txtcnpjemitentenf->setFocus();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Data inválida")});
    EXPECT_EQ(QApplication::focusWidget(), v->txtdataemissaonf);
    dialogos.limpa();
    escreveData(QStringLiteral("28022011"));
    EXPECT_TRUE(dialogos.textos().isEmpty());

    struct Cnpj {
        const char* digitado;
        const char* aviso;   // nullptr: accepted without a word
    };
    const Cnpj cnpjs[] = {
        {"11444777000100", "O número 11444777000100 não é um CNPJ válido"},
        {"1144477700016", "O número 1144477700016 não é um CNPJ válido"},
        {"114447770001.6", "O número 114447770001,6 não é um CNPJ válido"},   // "." types ","
        {"11.444.777", nullptr},   // 10 characters
        {"11444777000161", nullptr},
        {"", nullptr},
        {"123456789012", nullptr},
    };
    for (const auto& c : cnpjs) {
        v->txtcnpjemitentenf->clear();
        escreve(v->txtcnpjemitentenf, QString::fromUtf8(c.digitado));
        if (c.aviso) {
            EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.aviso)}) << c.digitado;
            EXPECT_EQ(QApplication::focusWidget(), v->txtcnpjemitentenf);
        } else {
            EXPECT_TRUE(dialogos.textos().isEmpty()) << c.digitado << dialogos.textos().join(u'|').toStdString();
            EXPECT_NE(QApplication::focusWidget(), v->txtcnpjemitentenf);
        }
        dialogos.limpa();
    }

    escreve(v->txtserienf, QStringLiteral("(Ver Serie)"));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Apenas a série  TAL pode ser validade")});
    EXPECT_EQ(QApplication::focusWidget(), v->txtdataemissaonf);   // the focus goes on
    dialogos.limpa();
    escreve(v->txtserienf, QStringLiteral("(ver serie)"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(ChecagemManual, VereditoNosRotulosEValoresAparadosAoValidador)
{
    preenche();
    validador.resposta = VerificacaoNotaFiscal::Valida;
    clica(v->cmdValidar);
    ASSERT_EQ(validador.chamadas.size(), 1);
    EXPECT_EQ(validador.chamadas.first(),
              (ValidadorFalso::Chamada{"123", "A1", "01/04/2011", 1234.5, "11444777000161", "XYZ-9"}));
    EXPECT_TRUE(v->lblCerto->isVisible());
    EXPECT_EQ(v->lblCerto->text(), "Código validado com sucesso");
    EXPECT_FALSE(v->lblErrado->isVisible());
    // A second answer, with no box entered in between, shows beside the first.
    validador.resposta = VerificacaoNotaFiscal::Invalida;
    clica(v->cmdValidar);
    EXPECT_TRUE(v->lblCerto->isVisible());
    EXPECT_TRUE(v->lblErrado->isVisible());
    EXPECT_EQ(v->lblErrado->text(), "Código não é válido");
    // Entering a box hides both.
    v->txtnumeronf->setFocus();
    EXPECT_FALSE(v->lblCerto->isVisible());
    EXPECT_FALSE(v->lblErrado->isVisible());
    EXPECT_TRUE(dialogos.textos().isEmpty());

    clica(v->cmdlimpar);
    for (auto* c : {v->txtnumeronf, v->txtserienf, v->txtcnpjemitentenf, v->txtcodigovalidacaonf}) EXPECT_EQ(c->text(), "");
    EXPECT_EQ(v->txtdataemissaonf->displayText(), "__/__/____");
    EXPECT_EQ(v->txtvalornf->text(), "0,00");
    EXPECT_EQ(QApplication::focusWidget(), v->txtnumeronf);
}

TEST_F(ChecagemManual, NaoVerificadoFalhaEValorQueNaoENumero)
{
    preenche();
    validador.resposta = VerificacaoNotaFiscal::NaoVerificada;
    clica(v->cmdValidar);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Não foi possível verificar o código: o validador de notas "
                                                            "fiscais não está disponível neste computador.")});
    EXPECT_FALSE(v->lblCerto->isVisible());
    EXPECT_FALSE(v->lblErrado->isVisible());
    dialogos.limpa();

    validador.falha = true;
    clica(v->cmdValidar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Erro ao validar o código da nota fiscal.\rOrigem.: ")))
        << dialogos.textos().first().toStdString();
    EXPECT_FALSE(v->lblCerto->isVisible());
    EXPECT_FALSE(v->lblErrado->isVisible());
    dialogos.limpa();

    // Two commas pass the key filter but make no number: asked for again, never handed over.
    validador.falha = false;
    validador.chamadas.clear();
    v->txtvalornf->setText(QStringLiteral("1,2,3"));
    clica(v->cmdValidar);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Informe o valor da Nota Fiscal")});
    EXPECT_EQ(QApplication::focusWidget(), v->txtvalornf);
    EXPECT_TRUE(validador.chamadas.isEmpty());
}

}  // namespace
