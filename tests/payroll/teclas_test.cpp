// The keys each cell of the payroll and its staff register takes: the CPF its digits, the
// identity and voter numbers a date's characters, the link number a number's, the dates their
// digits with the slashes put in, and every other cell anything but the apostrophe.
#include "FolhaDeTeste.h"
#include "annexes/payroll/frmAnexo27.h"
#include "annexes/payroll/frmAnexo27Pessoal.h"
#include "support/DirigeGrade.h"

#include <memory>

namespace {

class Teclas : public FolhaDeTeste {};

TEST_F(Teclas, CadaCelulaDaFolhaEDoPessoalFiltraAsSuasTeclas)
{
    using F = frmAnexo27;
    using P = frmAnexo27Pessoal;
    const struct {
        bool pessoal;
        int coluna;
        const char* digitado;
        const char* fica;
    } casos[] = {
        {true, P::ColCpf, "111.444-777/35x", "111.444.777-35"},
        {true, P::ColNome, "O'Brien 2º", "OBrien 2º"},
        {true, P::ColRg, "12a-3.4/5", "12-3.4/5"},
        {true, P::ColTitulo, "9 8'7", "987"},
        {true, P::ColNascimento, "01a022000", "01/02/2000"},
        {false, F::ColMatricula, "A'1 b", "A1 b"},
        {false, F::ColVinculo, "1a-2.3", "1-23"},
        {false, F::ColAdmissao, "0503x2011", "05/03/2011"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.pessoal ? "Pessoal " : "Folha ") << c.coluna << ' ' << c.digitado);
        dialogos.limpa();
        std::unique_ptr<JanelaEntrada> j;
        plataforma::ui::GradeNaoVinculada* grade = nullptr;
        if (c.pessoal) {
            auto* p = new P;
            grade = p->GridAnexo;
            j.reset(p);
        } else {
            auto* f = new F;
            grade = f->GridAnexo;
            j.reset(f);
        }
        mostra(*j);
        teste::DirigeGrade g(grade);
        g.clicar(-1, c.coluna);
        g.digitar(QString::fromUtf8(c.digitado));
        g.tab();
        EXPECT_EQ(grade->valor(c.coluna).toString(), QString::fromUtf8(c.fica));
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        grade->cancelarLinhaPendente();
    }
}

}  // namespace
