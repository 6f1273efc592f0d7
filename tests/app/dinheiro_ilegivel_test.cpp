// Money that does not read, typed or pasted into the windows of every family (grids stored row
// by row, fixed-line grids, registers with tabs, money boxes): the same plain box on every path,
// and nothing of it stored, cut, rounded or turned into digits.
#include "annexes/budget/frmAnexo1D.h"
#include "annexes/education/frmAnexo11.h"
#include "annexes/fiscal/frmAnexo15.h"
#include "annexes/fiscal/frmAnexo16.h"
#include "annexes/fiscal/frmAnexo18.h"
#include "annexes/health/frmAnexo12.h"
#include "annexes/procurement/frmAnexo13.h"
#include "annexes/statements/frmAnexo03.h"
#include "annexes/statements/frmAnexo04.h"
#include "annexes/statements/frmAnexo06.h"
#include "annexes/statements/frmAnexo07.h"
#include "annexes/statements/frmAnexo09.h"
#include "annexes/statements/frmAnexo10.h"
#include "platform/base/Moeda.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "core/JanelaEntrada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/JanelaDeTeste.h"
#include "support/RecusaDeValor.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

using plataforma::ui::GradeNaoVinculada;

namespace {

class DinheiroIlegivel : public JanelaDeTeste {
protected:
    // A folder of its own per case, so each case opens its own body database.
    void abre(const QString& codigo, const QString& bimestre)
    {
        // The catalogue holds a body code once: the case before may have set the same body up.
        plataforma::db::Banco::abre(programa.arquivo(QStringLiteral("data.mdb")))
            .executa(QStringLiteral("DELETE FROM OrgaosCad WHERE Codigo_Lrf = ?"), {codigo});
        abreBimestre(codigo, bimestre, QStringLiteral("DIN%1").arg(++aberturas_));
        estado().NomeOrgao = codigo;
    }
    static void sql(const QString& texto, const QList<plataforma::db::Valor>& valores = {})
    {
        estado().BancoOrgao.executa(texto, valores);
    }
    // Ctrl+V of `texto` over the whole text of a box entered by Tab, then Tab to `depois`.
    static void colaNaCaixa(QLineEdit* caixa, const QString& texto, QWidget* depois)
    {
        caixa->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        caixa->selectAll();
        QApplication::clipboard()->setText(texto);
        caixa->paste();   // what Ctrl+V and the context menu do
        depois->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // The tab that holds `controle` in front.
    static void emVista(QWidget& janela, QWidget* controle)
    {
        for (auto* abas : janela.findChildren<QTabWidget*>())
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i)->isAncestorOf(controle)) abas->setCurrentIndex(i);
    }
    // Every box shown is the refusal of `texto`, and there is one: the plain one, or the error
    // box of the conversion routine that met it (a running total reading the box).
    void soARecusa(const QString& texto) const
    {
        ASSERT_FALSE(dialogos.caixas().isEmpty()) << "nenhuma caixa";
        for (const auto& c : dialogos.caixas())
            EXPECT_TRUE(EhRecusaDeValor(c, texto) || EhErroDeValor(c, "Erro ao formatar valor.", texto) ||
                        EhErroDeValor(c, "Valor Inválido.", texto))
                << c.texto.toStdString();
    }

    // What a table holds, in a fixed order.
    static std::function<QStringList()> tabela(const char* nome)
    {
        return [nome] { return linhas(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(QLatin1String(nome))); };
    }
    // How the text reaches the control: pasted with Ctrl+V, or typed key by key (where the
    // money keys apply: the "." key types ",").
    enum class Entrada { Cola, Digita };

    // Opens the window, pastes (or types) into its box, leaves the box for its save button and
    // presses it.
    template <class J>
    static std::function<void(const QString&)> naCaixa(std::function<QLineEdit*(J&)> caixa,
                                                       std::function<QPushButton*(J&)> gravar,
                                                       Entrada entrada = Entrada::Cola)
    {
        return [=](const QString& texto) {
            J f;
            mostra(f);
            emVista(f, caixa(f));
            if (entrada == Entrada::Cola) colaNaCaixa(caixa(f), texto, gravar(f));
            else digitaESai(caixa(f), texto, gravar(f));
            clica(gravar(f));
        };
    }
    // Opens the window, pastes (or types) into a stored row's cell, leaves it with Enter and saves.
    template <class J>
    std::function<void(const QString&)> naCelula(std::function<GradeNaoVinculada*(J&)> grade, int linha, int coluna,
                                                 std::function<QPushButton*(J&)> gravar,
                                                 Entrada entrada = Entrada::Cola)
    {
        return [=, this](const QString& texto) {
            J f;
            mostra(f);
            emVista(f, grade(f));
            teste::DirigeGrade g(grade(f));
            if (entrada == Entrada::Cola) {
                colaNaCelula(grade(f), linha, coluna, texto);
            } else {
                g.clicar(linha, coluna);
                g.digitar(texto);   // typing replaces the cell's amount
            }
            g.enter();
            if (dialogos.caixas().isEmpty()) clica(gravar(f));
            g.esc();
            g.esc();
        };
    }

    // Anexo 07: a new row named "Secretaria", the text pasted into the money column `coluna`,
    // Tab, "&Gravar".
    static std::function<void(const QString&)> linhaNovaDoAnexo07(int coluna)
    {
        return [coluna](const QString& texto) {
            frmAnexo07 f;
            mostra(f);
            teste::DirigeGrade g(f.GridAnexo7);
            g.clicar(-1, 3);
            g.digitar(QStringLiteral("Secretaria"));
            colaNaCelula(f.GridAnexo7, -1, coluna, texto);
            g.tab();
            clica(f.cmdgravar);
        };
    }

    // The rows a window stores of itself when it first opens on a bimester (its lines, at zero),
    // after `antes`: what a refused value must leave as it was.
    template <class J>
    static std::function<void()> jaAberta(std::function<void()> antes = {})
    {
        return [antes] {
            if (antes) antes();
            J f;
            mostra(f);
        };
    }

    struct Caso {
        const char* janela;
        std::function<void()> prepara;     // the body's rows before the window opens
        std::function<QStringList()> gravado;
        std::function<void(const QString& texto)> usa;   // opens, types, saves, closes
        const char* orgao = "P001";
    };
    // Each case given `texto` shows only the refusal of `recusado` (what the control held: the
    // text itself unless keys changed it) and leaves the stored rows as they were.
    void confere(const QList<Caso>& casos, const QString& texto, const QString& recusado = {})
    {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.janela) + " \"" + texto.toStdString() + "\"");
            abre(QString::fromLatin1(c.orgao), QStringLiteral("201204"));
            if (c.prepara) c.prepara();
            const QStringList antes = c.gravado();
            dialogos.limpa();
            c.usa(texto);
            soARecusa(recusado.isNull() ? texto : recusado);
            EXPECT_EQ(c.gravado(), antes);
        }
    }

private:
    int aberturas_ = 0;
};

// One window of each family: the expenditure grid (1D), a grid stored row by row (07), a
// register with tabs (13), a fixed-line grid written cell by cell (03) and a statement of money
// boxes (16).
TEST_F(DinheiroIlegivel, CadaFamiliaDeJanelaRecusaComAMesmaCaixa)
{
    const QList<Caso> casos{
        {"Anexo 1D",
         [] {
             const QString b = QStringLiteral("201204");
             sql(QStringLiteral("INSERT INTO tabFonte VALUES (?, '001', 'Tesouro')"), {b});
             sql(QStringLiteral("INSERT INTO tabInstitucional VALUES (?, '0101', 'Gabinete')"), {b});
             sql(QStringLiteral("INSERT INTO tabPrograma VALUES (?, '0010', 'Gestão')"), {b});
             sql(QStringLiteral("INSERT INTO tabProjeto VALUES (?, '2001', '0010', 'Manutenção')"), {b});
         },
         [&] { return linhas(QStringLiteral("SELECT * FROM tabDespesaMovimento")); },
         [&](const QString& texto) {
             frmAnexo1D f;
             mostra(f);
             teste::DirigeGrade g(f.GridDespesas);
             for (const auto& [coluna, celula] : QList<QPair<int, QString>>{
                      {1, "001"}, {3, "0101"}, {5, "10301"}, {7, "0010"}, {8, "2001"}, {10, "339030"}, {13, "1000"}}) {
                 g.clicar(-1, coluna);
                 g.digitar(celula);
             }
             colaNaCelula(f.GridDespesas, -1, 15, texto);
             g.tab();
             if (dialogos.caixas().isEmpty()) clica(f.cmdgravar);
         }},
        {"Anexo 07", {}, tabela("tabAnexo07Movimento"), linhaNovaDoAnexo07(4)},
        {"Anexo 13",
         [] {
             sql(QStringLiteral("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso, NumeroLicitacao, "
                                "Objeto, Modalidade, FundamentoLegal, DataEmissaoAto, NumeroRecibo, ValorLicitacao, RDC) "
                                "VALUES (1, '201204', 'PA-1', 'CC-1', 'Pneus', '01', '01', '2012-01-10', 'R-1', ?, '0')"),
                 {reais("100,00")});
         },
         [&] { return linhas(QStringLiteral("SELECT * FROM tabAnexo13Movimento")); },
         [&](const QString& texto) {
             frmAnexo13 f;
             mostra(f);
             colaNaCelula(f.GridLicitacao, 1, 11, texto);
             teste::DirigeGrade(f.GridLicitacao).tab();
             if (dialogos.caixas().isEmpty()) f.GridLicitacao->gravarLinhaPendente();
         }},
        {"Anexo 03",
         jaAberta<frmAnexo03>([] {
             sql(QStringLiteral("DELETE FROM tabAnexo03Campos"));
             for (const auto& [campo, grupo] : QList<QPair<QString, bool>>{{"1", true}, {"11", false}, {"3", true}})
                 sql(QStringLiteral("INSERT INTO tabAnexo03Campos (campo, Descricao, esfera, grupo) VALUES (?, ?, 'EM', ?)"),
                     {campo, QStringLiteral("Linha ") + campo, grupo});
         }),
         [&] { return linhas(QStringLiteral("SELECT * FROM tabAnexo03Movimento ORDER BY 1, 2")); },
         [&](const QString& texto) {
             frmAnexo03 f;
             mostra(f);
             colaNaCelula(f.grid, 2, 14, texto);
             teste::DirigeGrade g(f.grid);
             g.enter();
             g.esc();
             g.esc();
         }},
        {"Anexo 16", {}, tabela("tabAnexo16Movimento"),
         naCaixa<frmAnexo16>([](frmAnexo16& f) { return f.txta(4); }, [](frmAnexo16& f) { return f.cmdGravar; })},
    };
    for (const char* texto : {"12,3,4", "1.234,567", "12a34"}) confere(casos, QString::fromUtf8(texto));
}

// Pasted or typed money the annex windows once changed or lost: a paste longer than a cell's
// limit (cut, then stored), text that is not money over a stored amount (stored as 0), three
// decimals in a money box (stored with them), letters among digits (stored as the digits). Each is
// now refused with the one box and the stored rows stay as they were.
TEST_F(DinheiroIlegivel, ValoresColadosOuDigitadosNuncaSaoMudadosNemPerdidos)
{
    // A paste that does not fit its cell is refused whole: the cell keeps its text, and the save
    // that follows stores what the window showed before the paste.
    struct CasoLimite {
        const char* janela;
        const char* orgao;
        const char* tabela;
        std::function<std::unique_ptr<JanelaEntrada>()> abreJanela;
        std::function<GradeNaoVinculada*(JanelaEntrada&)> grade;
        int linha, coluna;
        const char* texto;   // longer than the cell takes
    };
    const QList<CasoLimite> limites{
        {"Anexo 11 municipal, célula de 10", "C002", "tabAnexo11Movimento",
         [] { return std::make_unique<frmAnexo11_mun>(); },
         [](JanelaEntrada& j) { return static_cast<frmAnexo11_mun&>(j).GridOutraReceitas; }, 2, 3, "12.345.678,90"},
        {"Anexo 04, célula de 15", "P001", "tabAnexo04Movimento", [] { return std::make_unique<frmAnexo04>(); },
         [](JanelaEntrada& j) { return static_cast<frmAnexo04&>(j).GridRecPrev; }, 5, 3, "1.234.567.890,12"},
        {"Anexo 12, célula de 15", "P001", "tabAnexo12Movimento", [] { return std::make_unique<frmAnexo12>(); },
         [](JanelaEntrada& j) { return static_cast<frmAnexo12&>(j).GridRecSaude; }, 2, 5, "1.234.567.890,12"},
    };
    for (const CasoLimite& c : limites) {
        const char* texto = c.texto;
        SCOPED_TRACE(std::string(c.janela) + " " + texto);
        abre(QString::fromLatin1(c.orgao), QStringLiteral("201204"));
        const auto gravado = [&] {
            return linhas(QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = '201204' ORDER BY Campo")
                              .arg(QLatin1String(c.tabela)));
        };
        auto j = c.abreJanela();
        mostra(*j);
        clica(j->cmdgravar);   // what the window shows, stored
        const QStringList antes = gravado();
        dialogos.limpa();
        GradeNaoVinculada* grade = c.grade(*j);
        emVista(*j, grade);
        teste::DirigeGrade g(grade);
        const QString celula = g.textoExibido(c.linha, c.coluna);
        g.clicar(c.linha, c.coluna);
        g.f2();
        g.tecla(Qt::Key_A, Qt::ControlModifier);
        g.colar(QString::fromLatin1(texto));
        g.enter();
        EXPECT_EQ(g.textoExibido(c.linha, c.coluna), celula);
        clica(j->cmdgravar);
        EXPECT_EQ(gravado(), antes);
        for (const auto& caixa : dialogos.caixas())
            EXPECT_FALSE(caixa.texto.contains(u"Valor inválido")) << "recusada inteira, sem caixa de valor";
    }

    // Text that is not money, three decimals, letters among the digits: refused with the one box,
    // in a box or a cell, and nothing stored.
    const QList<Caso> casos{
        {"Anexo 09, célula sobre um valor gravado",
         [] { sql(QStringLiteral("INSERT INTO tabAnexo09Movimento VALUES ('201204', 1, 2013, 1234500, 0, 1234500, 1234500)")); },
         tabela("tabAnexo09Movimento"),
         naCelula<frmAnexo09>([](frmAnexo09& f) { return f.GridAnexo; }, 1, 4, [](frmAnexo09& f) { return f.cmdgravar; })},
        {"Anexo 04, caixa", jaAberta<frmAnexo04>(), tabela("tabAnexo04Movimento"),
         naCaixa<frmAnexo04>([](frmAnexo04& f) { return f.txt58a; }, [](frmAnexo04& f) { return f.cmdgravar; })},
        {"Anexo 10, caixa", {}, tabela("tabAnexo10Movimento"),
         naCaixa<frmAnexo10>([](frmAnexo10& f) { return f.caixa(QStringLiteral("txt1ace2")); },
                             [](frmAnexo10& f) { return f.cmdgravar; })},
        {"Anexo 16, caixa", {}, tabela("tabAnexo16Movimento"),
         naCaixa<frmAnexo16>([](frmAnexo16& f) { return f.txta(4); }, [](frmAnexo16& f) { return f.cmdGravar; })},
        {"Anexo 18, caixa", {}, tabela("tabAnexo18Movimento"),
         naCaixa<frmAnexo18>([](frmAnexo18& f) { return f.txta(4); }, [](frmAnexo18& f) { return f.cmdGravar; })},
        {"Anexo 15, linha 14 (RCL)", {}, tabela("tabAnexo15Movimento"),
         naCaixa<frmAnexo15>([](frmAnexo15& f) { return f.txt13a; }, [](frmAnexo15& f) { return f.cmdGravar; })},
        {"Anexo 12, caixa", jaAberta<frmAnexo12>(), tabela("tabAnexo12Movimento"),
         naCaixa<frmAnexo12>([](frmAnexo12& f) { return f.txtrpb; }, [](frmAnexo12& f) { return f.cmdgravar; })},
        {"Anexo 12, célula", jaAberta<frmAnexo12>(), tabela("tabAnexo12Movimento"),
         naCelula<frmAnexo12>([](frmAnexo12& f) { return f.GridRecSaude; }, 2, 5, [](frmAnexo12& f) { return f.cmdgravar; })},
        {"Anexo 07, célula", {}, tabela("tabAnexo07Movimento"), linhaNovaDoAnexo07(9)},
    };
    for (const char* texto : {"abc", "1.234,567", "12a34"}) confere(casos, QString::fromUtf8(texto));
}

// An amount written with thousands points, "600.000,00", in the statement windows' cells and
// boxes. Where the "." key types "," (cells, and boxes that take any money key) it becomes
// "600,000,00": the one plain box says how to type the amount and nothing is stored. Boxes that
// allow two decimals drop the "." key, so the amount arrives as 600000,00 and is stored as such.
// Pasted, "600,000,00" is refused, and "600.000,00" is an amount like any other. Never is
// anything else stored: not 600,00, not a cut or shifted figure.
TEST_F(DinheiroIlegivel, MilharesComPontoSaoRecusadosComACaixaSimplesOuGravadosInteiros)
{
    struct CasoMilhar {
        Caso caso;
        bool pontoViraVirgula;      // the control's "." key types ","
        bool recusaColado = true;   // the education boxes show 0,00 for pasted text that is not
                                    // money when left (their own rule, tested with them)
    };
    const auto casos = [this](Entrada e) {
        return QList<CasoMilhar>{
            {{"Anexo 06, célula", jaAberta<frmAnexo06>(), tabela("tabAnexo06Movimento"),
              naCelula<frmAnexo06>([](frmAnexo06& f) { return f.Grid; }, 2, 3, [](frmAnexo06& f) { return f.cmdgravar; }, e)},
             true},
            {{"Anexo 06, caixa", jaAberta<frmAnexo06>(), tabela("tabAnexo06Movimento"),
              naCaixa<frmAnexo06>([](frmAnexo06& f) { return f.txt42; }, [](frmAnexo06& f) { return f.cmdgravar; }, e)},
             false},
            {{"Anexo 11, célula", jaAberta<frmAnexo11_mun>(), tabela("tabAnexo11Movimento"),
              naCelula<frmAnexo11_mun>([](frmAnexo11_mun& f) { return f.GridOutraReceitas; }, 2, 3,
                                       [](frmAnexo11_mun& f) { return f.cmdgravar; }, e),
              "C002"},
             true},
            {{"Anexo 11, caixa", jaAberta<frmAnexo11_mun>(), tabela("tabAnexo11Movimento"),
              naCaixa<frmAnexo11_mun>([](frmAnexo11_mun& f) { return f.txt73; },
                                      [](frmAnexo11_mun& f) { return f.cmdgravar; }, e),
              "C002"},
             false, false},
            {{"Anexo 12, célula", jaAberta<frmAnexo12>(), tabela("tabAnexo12Movimento"),
              naCelula<frmAnexo12>([](frmAnexo12& f) { return f.GridRecSaude; }, 2, 5,
                                   [](frmAnexo12& f) { return f.cmdgravar; }, e)},
             true},
            {{"Anexo 12, caixa", jaAberta<frmAnexo12>(), tabela("tabAnexo12Movimento"),
              naCaixa<frmAnexo12>([](frmAnexo12& f) { return f.txtrpb; }, [](frmAnexo12& f) { return f.cmdgravar; }, e)},
             true},
        };
    };
    // How many stored fields hold exactly 600.000,00.
    const auto seiscentosMil = [](const QStringList& linhas) {
        qsizetype n = 0;
        for (const QString& l : linhas) n += l.split(u'|').count(QStringLiteral("600000"));
        return n;
    };
    const auto gravaInteiro = [&](const Caso& c, const QString& texto) {
        SCOPED_TRACE(std::string(c.janela) + " \"" + texto.toStdString() + "\" gravado");
        abre(QString::fromLatin1(c.orgao), QStringLiteral("201204"));
        if (c.prepara) c.prepara();
        ASSERT_EQ(seiscentosMil(c.gravado()), 0);
        dialogos.limpa();
        c.usa(texto);
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        EXPECT_GE(seiscentosMil(c.gravado()), 1);
    };

    for (const CasoMilhar& c : casos(Entrada::Digita)) {
        if (c.pontoViraVirgula) confere({c.caso}, QStringLiteral("600.000,00"), QStringLiteral("600,000,00"));
        else gravaInteiro(c.caso, QStringLiteral("600.000,00"));
    }
    for (const CasoMilhar& c : casos(Entrada::Cola))
        if (c.recusaColado) confere({c.caso}, QStringLiteral("600,000,00"));
    gravaInteiro(casos(Entrada::Cola).at(1).caso, QStringLiteral("600.000,00"));   // the Anexo 06 box
}

}  // namespace
