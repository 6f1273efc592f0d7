// The row engine as a register's level uses it: ids numbered by the binding, columns the
// insert alone writes, a column's own rule for what it stores, rows of other bimesters, the
// order of the row checks, failures already reported, and the events the engine owns.
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/GradeTabela.h"
#include "core/Grades.h"
#include "core/JanelaEntrada.h"
#include "core/Mensagens.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/OrgaoDeTeste.h"

#include <QVBoxLayout>
#include <functional>
#include <memory>

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;
using Campo = MatrizLinhas::Campo;

namespace {

enum Coluna { ColId = 1, ColNumero, ColValor, ColDia, ColNota, ColBim };

// One level of a register: the rows of tabNivel, the key numbered by the binding.
class JanelaNivel : public JanelaEntrada {
public:
    GradeNaoVinculada* grade = nullptr;
    std::unique_ptr<GradeTabela> nivel;

    explicit JanelaNivel(const std::function<void(VinculoTabela&)>& ajusta = {})
    {
        grade = criaGrade("GridNivel");
        auto* l = new QVBoxLayout(this);
        l->addWidget(grade);
        resize(900, 300);
        VinculoTabela v(contexto(), "tabNivel",
                        {{ColId, "idNivel"},
                         CampoTabela(ColNumero, "Numero").soNaInclusao(),
                         {ColValor, "Valor"},
                         CampoTabela(ColDia, "Dia").com(transforma::dataOuNulo),
                         CampoTabela(ColNota, "Nota").com(transforma::vazioComo("-")),
                         CampoTabela(ColBim, "BimReferencia", [this] { return Valor(contexto().BimReferencia); }).soNaInclusao(),
                         CampoTabela("Origem", [] { return Valor(QStringLiteral("pai 9")); }).soNaInclusao()});
        v.numera("idNivel");
        if (ajusta) ajusta(v);
        nivel = std::make_unique<GradeTabela>(grade, std::move(v),
                                              QList{Campo::Inteiro, Campo::Texto, Campo::Moeda, Campo::Data, Campo::Texto, Campo::Texto},
                                              TextosGrade{"Erro na Inclusão", "Erro na Atualização", "Erro na Exclusão"});
        FormataGrids(this);
        DefineColunas(grade, {Colunas::texto("id", 0).oculta().naoEditavel(), Colunas::texto("Número", 1500, 20),
                              Colunas::moeda("Valor"), Colunas::texto("Dia", 1200, 10), Colunas::texto("Nota", 1500, 20),
                              Colunas::texto("Bim", 0).oculta().naoEditavel()});
        DefineEstilos(grade, {"BimAnterior"});
        show();
    }
    void lista(bool anteriores = false)
    {
        nivel->carrega(QStringLiteral("SELECT idNivel, Numero, Valor, Dia, Nota, BimReferencia FROM tabNivel WHERE BimReferencia ") +
                           (anteriores ? "<= ?" : "= ?") + " ORDER BY idNivel",
                       {contexto().BimReferencia});
    }
};

class MotorLinhas : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        abreBimestre("P001", "201203");
        executa({"CREATE TABLE tabNivel (idNivel INTEGER NOT NULL, BimReferencia TEXT NOT NULL, Numero TEXT, Valor CURRENCY, "
                 "Dia DATE, Nota TEXT, Origem TEXT, PRIMARY KEY (idNivel))",
                 "INSERT INTO tabNivel VALUES (7, '201201', 'N-antigo', 50000, NULL, 'x', 'pai 1')"});
    }
    static QStringList gravadas()
    {
        return linhas("SELECT idNivel, BimReferencia, Numero, Valor, Dia IS NULL, Nota, Origem FROM tabNivel ORDER BY idNivel");
    }
    // Types (column, text) pairs into row `linha`, leaving each cell with Tab.
    static void digita(GradeNaoVinculada* g, int linha, const QList<std::pair<int, QString>>& celulas)
    {
        teste::DirigeGrade d(g);
        for (const auto& [coluna, texto] : celulas) {
            d.clicar(linha, coluna);
            d.digitar(texto);
            d.tab();
        }
    }
    // The box a money cell that does not read shows, as every window shows it.
    QString caixaDaMoeda(const QString& texto)
    {
        dialogos.limpa();
        MensagemValorIlegivel(texto);
        const QString t = dialogos.textos().value(0);
        dialogos.limpa();
        return t;
    }
};

TEST_F(MotorLinhas, InclusaoNumeraEscreveNaLinhaOQueGravouEAtualizacaoPoupaAsColunasDaInclusao)
{
    JanelaNivel j;
    j.lista();
    digita(j.grade, -1, {{ColNumero, "N-1"}, {ColValor, "12"}, {ColDia, "31/02/2012"}});
    ASSERT_TRUE(j.grade->gravarLinhaPendente());
    // The largest id of the whole table, other bimesters included, plus one; an impossible date
    // is stored as Null; an empty note takes its default; the bimester and the parent are the
    // binding's.
    EXPECT_EQ(gravadas(), (QStringList{"7|201201|N-antigo|5|1|x|pai 1", "8|201203|N-1|12|1|-|pai 9"}));
    ASSERT_EQ(j.grade->itemCount(), 1);
    EXPECT_EQ(j.grade->valorNaLinha(1, ColId).toLongLong(), 8);
    EXPECT_EQ(j.grade->valorNaLinha(1, ColBim).toString(), "201203");

    // The number is the insert's only: an update leaves it, and finds the row by its id.
    digita(j.grade, 1, {{ColNumero, "N-2"}, {ColValor, "20"}, {ColDia, "05/03/2012"}, {ColNota, "y"}});
    ASSERT_TRUE(j.grade->gravarLinhaPendente());
    EXPECT_EQ(linhas("SELECT idNivel, Numero, Valor, Dia, Nota FROM tabNivel WHERE idNivel = 8"),
              QStringList{"8|N-1|20|05/03/2012|y"});

    teste::DirigeGrade(j.grade).clicar(1, ColNumero);
    EXPECT_EQ(j.grade->excluirSelecionadas(), 1);
    EXPECT_EQ(gravadas(), QStringList{"7|201201|N-antigo|5|1|x|pai 1"});
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(MotorLinhas, InclusaoQueFalhaDeixaALinhaComoDigitadaEUmaSoCaixa)
{
    struct Caso {
        const char* nome;
        std::function<void(VinculoTabela&)> ajusta;
        std::function<void(GradeTabela&)> gancho;
        int caixas;
        const char* comeco;
    };
    const Caso casos[] = {
        // An id that does not fit 16 bits is the insert's own failure, with its box.
        {"16 bits", [](VinculoTabela& v) { v.numera("idNivel", {.limite16 = true}); }, {}, 1, "Erro na Inclusão\r"},
        // A failure already reported (its box shown where it happened) gets no second box.
        {"já informada", {}, [](GradeTabela& t) { t.antesDeIncluir = [](BufferLinha&) { throw FalhaJaInformada(); }; }, 0, ""},
    };
    executa({"INSERT INTO tabNivel (idNivel, BimReferencia) VALUES (32767, '201112')"});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.limpa();
        JanelaNivel j(c.ajusta);
        if (c.gancho) c.gancho(*j.nivel);
        j.lista();
        digita(j.grade, -1, {{ColNumero, "N-9"}, {ColValor, "3"}});
        EXPECT_FALSE(j.grade->gravarLinhaPendente());
        ASSERT_EQ(dialogos.textos().size(), c.caixas) << dialogos.textos().join(u'\n').toStdString();
        if (c.caixas) {
            EXPECT_TRUE(dialogos.textos()[0].startsWith(QString::fromUtf8(c.comeco))) << dialogos.textos()[0].toStdString();
        }
        // Nothing stored; the row is still pending with what was typed, and no id or bimester.
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabNivel"), QStringList{"2"});
        EXPECT_TRUE(j.grade->linhaPendente());
        EXPECT_EQ(j.grade->linha(), -1);
        EXPECT_EQ(j.grade->valor(ColNumero).toString(), "N-9");
        EXPECT_TRUE(TextoCampo(j.grade->valor(ColId)).isEmpty());
        EXPECT_TRUE(TextoCampo(j.grade->valor(ColBim)).isEmpty());
        j.grade->cancelarLinhaPendente();
    }
}

TEST_F(MotorLinhas, LinhaDeOutroBimestrePintadaERecusadaComOuSemAsRegrasDaJanela)
{
    struct Caso {
        bool interrompe;
        QStringList caixas;
    };
    const Caso casos[] = {
        {true, {"Pertence a Outro Bimestre"}},
        {false, {"Pertence a Outro Bimestre", "Informe a Nota"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.interrompe);
        dialogos.limpa();
        JanelaNivel j;
        j.nivel->outrosBimestres({.campo = ColBim - 1, .aviso = "Pertence a Outro Bimestre", .interrompe = c.interrompe});
        j.nivel->regraLinha = [&j](bool& cancelar) {
            if (!TextoCampo(j.grade->valor(ColNota)).trimmed().isEmpty()) return;
            Mensagem("Informe a Nota");
            cancelar = true;
        };
        j.lista(true);
        ASSERT_EQ(j.grade->itemCount(), 1);
        EXPECT_EQ(j.grade->estiloDaCelula(1, ColNumero), "BimAnterior");
        teste::DirigeGrade d(j.grade);
        d.clicar(1, ColNota);
        d.f2();
        d.tecla(Qt::Key_Backspace);
        EXPECT_FALSE(j.grade->gravarLinhaPendente());
        EXPECT_EQ(dialogos.textos(), c.caixas);
        EXPECT_EQ(gravadas(), QStringList{"7|201201|N-antigo|5|1|x|pai 1"});
        j.grade->cancelarLinhaPendente();
    }
}

TEST_F(MotorLinhas, OrdemDasVerificacoesDecideQualCaixaAparece)
{
    const QString moeda = caixaDaMoeda("1,2,3");
    struct Caso {
        GradeTabela::Ordem ordem;
        bool regraRecusa;
        QStringList caixas;
    };
    const Caso casos[] = {
        {GradeTabela::Ordem::MoedaAntesDaRegra, true, {moeda}},
        {GradeTabela::Ordem::MoedaAntesDaRegra, false, {moeda}},
        {GradeTabela::Ordem::RegraAntesDaMoeda, true, {"regra"}},
        {GradeTabela::Ordem::RegraAntesDaMoeda, false, {moeda}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.ordem) << c.regraRecusa);
        dialogos.limpa();
        JanelaNivel j;
        j.nivel->ordem = c.ordem;
        int regras = 0;
        j.nivel->regraLinha = [&](bool& cancelar) {
            ++regras;
            if (!c.regraRecusa) return;
            Mensagem("regra");
            cancelar = true;
        };
        j.lista();
        teste::DirigeGrade d(j.grade);
        d.clicar(-1, ColNumero);
        d.digitar("N-5");
        d.tab();
        // The amount the new row shows is erased first, as a user pasting over it does.
        const int mostrados = int(d.textoExibido(-1, ColValor).size());
        d.f2();
        for (int i = 0; i < mostrados; ++i) d.tecla(Qt::Key_Backspace);
        d.colar("1,2,3");
        d.tab();
        EXPECT_FALSE(j.grade->gravarLinhaPendente());
        EXPECT_EQ(dialogos.textos(), c.caixas);
        // With the money first, an unreadable amount stops the checks before the form's rule.
        EXPECT_EQ(regras, c.ordem == GradeTabela::Ordem::MoedaAntesDaRegra ? 0 : 1);
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabNivel"), QStringList{"1"});
        j.grade->cancelarLinhaPendente();
    }
}

#ifndef QT_NO_DEBUG
TEST_F(MotorLinhas, JanelaQueTomaUmEventoDoMotorParaOPrograma)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    JanelaNivel j;
    EXPECT_DEATH(j.grade->RowAdd = [](BufferLinha&, bool&) {}, "RowAdd pertence a GradeTabela");
    EXPECT_DEATH(j.grade->KeyPress = nullptr, "KeyPress pertence a GradeTabela");
    // The form's own events stay the form's; an engine that goes gives its events back.
    j.grade->CellEdited = [](int) {};
    j.nivel.reset();
    j.grade->RowAdd = [](BufferLinha&, bool& cancelar) { cancelar = true; };
    EXPECT_TRUE(bool(j.grade->RowAdd));
    EXPECT_FALSE(bool(j.grade->RowRead));
}
#endif

}  // namespace
