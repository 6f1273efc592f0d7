// The works grid: required cells in order, the city from its lookup, amounts typed with the
// point key, keys after the largest of the table within 16 bits, the RDC mark, deletes refused
// while the work has services.
#include "Anexo23DeTeste.h"
#include "support/CaixasDoPasso.h"

#include <QApplication>

namespace {

class Obras : public Anexo23DeTeste {};

enum { ONome = 3, OObjetivo, OLocal, OLatitude, OLongitude, OCodCidade, OCidade, OFonte1, OValor1, OFonte2, OValor2, OFonte3,
       OValor3, OOrcamento, OProjetos, OObs, ORDC };

TEST_F(Obras, NovaObraPedeOsCamposNaOrdemEGuardaComChaveSeguinte)
{
    obra(40, "201203", "Ponte antiga");   // another bimester: not shown, but its key counts
    abreJanela();
    EXPECT_EQ(j->GridAnexo->itemCount(), 0);
    EXPECT_EQ(j->SSTab1->tabText(4), QStringLiteral("Fotos "));
    teste::DirigeGrade g(j->GridAnexo);

    digitaLinhaNova(j->GridAnexo, {{ONome, "Creche Municipal"}, {OLocal, "Rua A"}});
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Digite a Latitude."});
    digitaLinhaNova(j->GridAnexo, {{OLatitude, "-23.96"}, {OLongitude, "-46.33"}});
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Selecione a Cidade"});
    escolheCidade(2);
    EXPECT_EQ(g.textoExibido(-1, OCodCidade), "9900002");
    EXPECT_EQ(g.textoExibido(-1, OCidade), "Vila Ruvovi de Cima");
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Digite a Fonte(1)."});
    EXPECT_TRUE(linhas("SELECT idObra FROM tabAnexo23Obras WHERE BimReferencia = '201204'").isEmpty());

    // The point key types a comma; the amount is formatted when the cell is left.
    g.clicar(-1, OValor1);
    g.digitar("4800.3");
    EXPECT_EQ(TextoCampo(j->GridAnexo->valor(OValor1)), "4800,3");
    g.tab();
    EXPECT_EQ(g.textoExibido(-1, OValor1), "4.800,30");
    digitaLinhaNova(j->GridAnexo, {{OFonte1, "01"}, {OObs, "Sem'aspas"}});
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT idObra, BimReferencia, Obra, Localizacao, idCidade, Fonte_1, Valor_1, Valor_2, Valor_3, OrcamentoBase, "
                     "Obs, RDC FROM tabAnexo23Obras WHERE BimReferencia = '201204'"),
              QStringList{"41|201204|Creche Municipal|Rua A|9900002|01|4800,3|0|0|0|Semaspas|"});
    EXPECT_EQ(g.textoExibido(1, OValor1), "4.800,30");
}

// Each required cell left blank on a work otherwise complete refuses it with its own text; an
// amount of 0,00 counts as given.
TEST_F(Obras, CadaCampoObrigatorioRecusaComSeuTexto)
{
    obra(1, "201204", "Escola");
    abreJanela();
    const struct {
        int coluna;
        const char* caixa;
    } casos[] = {
        {ONome, "Digite o Nome da Obra."},
        {OLocal, "Digite a Localização."},
        {OLatitude, "Digite a Latitude."},
        {OLongitude, "Digite a Longitude."},
        {OFonte1, "Digite a Fonte(1)."},
        {OValor1, "Digite o Valor da Fonte(1)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        digitaLinhaNova(j->GridAnexo, {{c.coluna, ""}}, 1);
        dialogos.limpa();
        grava();
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.caixa)});
        j->GridAnexo->cancelarLinhaPendente();
    }
    digitaLinhaNova(j->GridAnexo, {{OValor1, "0"}}, 1);
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT Obra, Valor_1 FROM tabAnexo23Obras"), QStringList{"Escola|0"});
}

TEST_F(Obras, ObraSemRDCPodeSerAlteradaEORDCEscolhidoNaLista)
{
    obra(1, "201204", "Escola", nullptr);
    abreJanela();
    ASSERT_EQ(j->GridAnexo->itemCount(), 1);
    digitaLinhaNova(j->GridAnexo, {{OFonte1, "02"}}, 1);
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT Fonte_1, RDC, BimReferencia FROM tabAnexo23Obras"), QStringList{"02||201204"});
    digitaLinhaNova(j->GridAnexo, {{ORDC, "=NÃO"}}, 1);
    grava();
    EXPECT_EQ(linhas("SELECT RDC FROM tabAnexo23Obras"), QStringList{"0"});
    EXPECT_EQ(teste::DirigeGrade(j->GridAnexo).textoExibido(1, ORDC), QStringLiteral("NÃO"));
}

TEST_F(Obras, ChaveAlemDe16BitsRecusaAInclusaoSemDeixarChave)
{
    obra(32767, "201203", "Última");
    abreJanela();
    digitaLinhaNova(j->GridAnexo, {{ONome, "Nova"}, {OLocal, "L"}, {OLatitude, "1"}, {OLongitude, "2"}});
    escolheCidade(2);
    digitaLinhaNova(j->GridAnexo, {{OFonte1, "01"}, {OValor1, "10"}});
    dialogos.limpa();
    grava();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith("Erro na Inclusão dados no Anexo\r")) << dialogos.textos().at(0).toStdString();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo23Obras"), QStringList{"1"});
    EXPECT_TRUE(j->GridAnexo->linhaPendente());
    EXPECT_EQ(TextoCampo(j->GridAnexo->valor(1)), QString());
    EXPECT_EQ(TextoCampo(j->GridAnexo->valor(2)), QString());
}

TEST_F(Obras, ExclusaoRecusadaComServicoDeQualquerBimestre)
{
    obra(1, "201204", "Com serviço");
    obra(2, "201204", "Sem serviço");
    servico(1, 1, "201206", "Terraplenagem");
    abreJanela();
    seleciona(j->GridAnexo, 1, ONome);
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Exitem registros de empresas contratadas para a Obra."});
    seleciona(j->GridAnexo, 2, ONome);
    dialogos.limpa();
    dialogos.sim();
    exclui();
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().at(0).texto, "Confirma a Exclusão da Linha ?");
    EXPECT_EQ(dialogos.caixas().at(0).titulo, "Atenção");
    EXPECT_EQ(linhas("SELECT idObra FROM tabAnexo23Obras"), QStringList{"1"});
}

}  // namespace

namespace {

// An amount typed with thousands points ("1.234,5": the point key types a comma) is refused
// when its cell is left, and the cell keeps the cursor: what is typed after the box corrects
// it, instead of landing in the next cell while the refused text stays behind.
TEST_F(Obras, ValorRecusadoAoSairFicaComOCursorParaSerCorrigido)
{
    abreJanela();
    teste::DirigeGrade g(j->GridAnexo);
    g.clicar(-1, OValor1);
    g.digitar("1.234,5");
    ASSERT_EQ(TextoCampo(j->GridAnexo->valor(OValor1)), "1,234,5");
    dialogos.limpa();
    g.tab();
    QApplication::processEvents();
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos.caixas().at(0).texto.startsWith(QStringLiteral("Valor Inválido."))) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(j->GridAnexo->coluna(), OValor1);
    g.digitar("1234,5");
    g.tab();
    QApplication::processEvents();
    EXPECT_EQ(g.textoExibido(-1, OValor1), "1.234,50");
    EXPECT_EQ(g.textoExibido(-1, OFonte2), "");
    EXPECT_EQ(j->GridAnexo->coluna(), OFonte2);
}

}  // namespace

namespace {

// A stored row's amount retyped as no amount and left by the Down arrow, which leaves the row
// too: the cell's box is the only one, the row stays on the refused cell with what was typed,
// and the correction typed next is what is stored. The same in the works and services grids.
TEST_F(Obras, ValorRecusadoAoSairDaLinhaMostraUmaCaixaSo)
{
    struct Caso {
        const char* grade;
        int aba;
        int coluna;
        const char* consulta;
    };
    const Caso casos[] = {
        {"obras", frmAnexo23::AbaObras, OValor1, "SELECT Valor_1 FROM tabAnexo23Obras WHERE idObra = 1"},
        {"serviços", frmAnexo23::AbaServicos, 9, "SELECT ValorContrato FROM tabAnexo23Contratadas WHERE idServico = 1"},
    };
    for (const Caso& c : casos) {
        // Typed (the point key types a comma) or pasted over the cell's amount.
        for (const auto& [digitado, colado] : {std::pair{"1.234,5", false}, std::pair{"abc", true}}) {
            SCOPED_TRACE(std::string(c.grade) + " " + digitado);
            executa({"DELETE FROM tabAnexo23Contratadas", "DELETE FROM tabAnexo23Obras"});
            obra(1, "201204", "Creche");
            servico(1, 1, "201204", "Fundação");
            abreJanela();
            if (c.aba == frmAnexo23::AbaServicos) teste::DirigeGrade(j->GridAnexo).duploClique(1, 3);
            ASSERT_EQ(j->SSTab1->currentIndex(), c.aba);
            plataforma::ui::GradeNaoVinculada* grade = c.aba == frmAnexo23::AbaObras ? j->GridAnexo : j->GridServicos;
            const QStringList antes = linhas(QString::fromLatin1(c.consulta));
            teste::DirigeGrade g(grade);
            g.clicar(1, c.coluna);
            if (colado) {
                g.f2();
                g.tecla(Qt::Key_A, Qt::ControlModifier);
                g.colar(QString::fromUtf8(digitado));
            } else {
                g.digitar(QString::fromUtf8(digitado));
            }
            teste::SoAsCaixasDe(dialogos, [&] { g.tecla(Qt::Key_Down); });
            ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
            EXPECT_TRUE(dialogos.caixas().at(0).texto.startsWith(QStringLiteral("Valor Inválido.")))
                << dialogos.textos().join(u'|').toStdString();
            EXPECT_EQ(grade->linha(), 1);
            EXPECT_EQ(grade->coluna(), c.coluna);
            EXPECT_TRUE(grade->linhaPendente());
            EXPECT_EQ(linhas(QString::fromLatin1(c.consulta)), antes);
            g.digitar(QStringLiteral("2345,6"));
            teste::SoAsCaixasDe(dialogos, [&] { g.tecla(Qt::Key_Down); });
            EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
            EXPECT_EQ(linhas(QString::fromLatin1(c.consulta)), QStringList{"2345,6"});
            EXPECT_EQ(g.textoExibido(1, c.coluna), "2.345,60");
            j.reset();
        }
    }
}

// The first attempt to leave the row was answered by the cell's box; a later one, the cell
// unchanged, is answered by the row's own money check: the fault is never let through silently.
TEST_F(Obras, ValorRecusadoVoltaASerRecusadoNaTentativaSeguinte)
{
    obra(1, "201204", "Creche");
    const QStringList antes = linhas("SELECT Valor_1 FROM tabAnexo23Obras");
    abreJanela();
    teste::DirigeGrade g(j->GridAnexo);
    g.clicar(1, OValor1);
    g.digitar("12,3,4");
    dialogos.limpa();
    g.tab();
    QApplication::processEvents();
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
    ASSERT_EQ(j->GridAnexo->coluna(), OValor1);
    teste::SoAsCaixasDe(dialogos, [&] { g.tecla(Qt::Key_Down); });
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos.caixas().at(0).texto.startsWith(QStringLiteral("Valor inválido: \"12,3,4\"")))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(j->GridAnexo->linha(), 1);
    EXPECT_EQ(linhas("SELECT Valor_1 FROM tabAnexo23Obras"), antes);
}

}  // namespace
