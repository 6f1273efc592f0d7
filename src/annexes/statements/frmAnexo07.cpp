#include "frmAnexo07.h"

#include "annexes/comum/GradeImediata.h"
#include "annexes/comum/ImportacaoDoAnterior.h"
#include "annexes/comum/LeituraMoeda.h"
#include "annexes/comum/ListaDeclarada.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/GradeTabela.h"
#include "core/Grades.h"
#include "core/Janelas.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;

namespace {
// The exercise the program is built for; the captions name the year before it.
constexpr int ExercicioAnexo07 = 2012;

struct PoderAnexo07 {
    const char* aba;
    const char* grade;
    const char* moldura;   // the frame that holds the grid on its tab, or none
};
const PoderAnexo07 PoderesAnexo07[frmAnexo07::Poderes] = {
    {"Executivo", "GridAnexo7", nullptr},
    {"Legislativo", "GridAnexo7Legislativo", nullptr},
    {"Judiciário", "GridAnexo7Judiciario", "fmeJudiciario"},
    {"Min. Público", "GridAnexo7MinPublico", "fmeMinPublico"},
    {"R.P.Intra-Orçamentárias", "GridAnexo7RPIntraOrcamentaria", "fmeRPIntraOrcamentaria"},
};

// The table's columns after BimReferencia, Codigo_Poder and Seq, in table order: grid columns 4 to 13.
const char* const ValoresAnexo07[] = {"RPPInscritosExercAnt", "RPPInscritosExercRef", "RPPCancelados", "RPPPagos",
                                      "RPPAPagar", "RPNPInscritosExercAnt", "RPNPInscritos", "RPNPCancelados",
                                      "RPNPPagos", "RPNPAPagar"};

}  // namespace

frmAnexo07::frmAnexo07(QWidget* pai) : JanelaLista(pai, "frmAnexo07", QStringLiteral("Anexo 07 - Demonstrativo dos Restos a Pagar"))
{
    montaJanela();
    carrega([this] {
        FormataGrids(this);
        for (int p = 1; p <= Poderes; ++p) FormataGrid(p);
        for (int p = 1; p <= Poderes; ++p) PreencheGrid(p);
        FormataTabs();
    });
}

frmAnexo07::~frmAnexo07() = default;

void frmAnexo07::montaJanela()
{
    SSTab1 = plataforma::ui::criaNomeado<QTabWidget>("SSTab1", this);
    GradeNaoVinculada** grades[Poderes] = {&GridAnexo7, &GridAnexo7Legislativo, &GridAnexo7Judiciario,
                                           &GridAnexo7MinPublico, &GridAnexo7RPIntraOrcamentaria};
    for (int i = 0; i < Poderes; ++i) {
        const PoderAnexo07& p = PoderesAnexo07[i];
        auto* pagina = new QWidget(SSTab1);
        auto* l = new QVBoxLayout(pagina);
        QWidget* dono = pagina;
        if (p.moldura) {
            auto* moldura = new QFrame(pagina);
            moldura->setObjectName(QString::fromLatin1(p.moldura));
            auto* lm = new QVBoxLayout(moldura);
            lm->setContentsMargins(0, 0, 0, 0);
            l->addWidget(moldura);
            dono = moldura;
        }
        *grades[i] = criaGrade(p.grade, dono);
        dono->layout()->addWidget(*grades[i]);
        SSTab1->addTab(pagina, QString::fromUtf8(p.aba));
        ligaGrade(i + 1, *grades[i]);
    }

    auto* base = plataforma::ui::criaNomeado<QLabel>(
        "lblBaseLegal", QStringLiteral("LRF, art. 53, inciso V c/c Resolução Vesk/LU n° 036/2005, art. 4°, inciso V"),
        this);
    cmdImportar = botaoCopia("cmdImportar", "&Importar do Bimestre Anterior");
    copiaDoAnterior([this] { Importar(); });
    cmdgravar = botao("cmdgravar", "&Gravar", [this] { Gravar(); });
    cmdExcluir = botao("cmdExcluir", "E&xcluir", [this] { Excluir(); });
    cmdAjuda = botaoAjuda(10007);
    cmdFechar = botaoFechar();
    plataforma::ui::dispoeGrade(this, SSTab1, {base}, {cmdImportar, cmdgravar, cmdExcluir, cmdAjuda, cmdFechar});
    resize(1200, 560);
}

ListaDeclarada& frmAnexo07::listaDo(int poder) const { return poder == 1 ? lista() : *outros_.at(size_t(poder - 2)); }

GradeNaoVinculada* frmAnexo07::grade(int poder) const { return listaDo(poder).grade(); }

const MatrizLinhas& frmAnexo07::Dados(int poder) const { return listaDo(poder).nivel().linhas; }

void frmAnexo07::ligaGrade(int poder, GradeNaoVinculada* g)
{
    auto d = declaracao(poder);
    d.nome = g->objectName();
    ListaDeclarada* t = nullptr;
    if (poder == 1) {
        poeNivel(g, std::move(d), TextosImediatos(), Gravacao::Imediata);
        t = &lista();
    } else {
        t = outros_.emplace_back(std::make_unique<ListaDeclarada>(g, contexto(), std::move(d), TextosImediatos(),
                                                                  Gravacao::Imediata)).get();
    }
    // The rows are listed in the order they were numbered.
    t->onde(QStringLiteral("WHERE m.BimReferencia = ? AND c.Codigo = ? ORDER BY m.Seq"),
            [this, poder] { return QList<Valor>{contexto().BimReferencia, poder}; });
    // Every way a row is stored (leaving it, "&Gravar", closing the window) checks its body.
    t->nivel().regraLinha = [g](bool& cancelar) {
        if (!TextoCampo(g->valor(3)).trimmed().isEmpty()) return;
        Aviso(QStringLiteral("Informe algum Orgão"));
        g->setColuna(3);
        cancelar = true;
    };
    // The question is asked for each row, as it is removed.
    t->nivel().exclusaoSemFilhos({.pergunta = QStringLiteral("Confirma a exclusão do Resto a Pagar ?"),
                                  .titulo = TituloPrograma(),
                                  .icone = plataforma::Icone::Nenhum});
    g->CellEdited = [this, g](int coluna) { celulaEditada(g, coluna); };
}

void frmAnexo07::celulaEditada(GradeNaoVinculada* g, int coluna)
{
    if (coluna <= 3) return;
    const auto v = [g](int c) { return comum::ParcelaDaCelula(g->valor(c)); };
    g->setValor(8, QVariant::fromValue((v(4) + v(5)) - (v(6) + v(7))));
    g->setValor(13, QVariant::fromValue((v(9) + v(10)) - (v(11) + v(12))));
    // The edited amount is shown formatted; a text that is no amount stays as typed, for the
    // row's add or update to refuse.
    const QVariant celula = g->valor(coluna);
    if (celula.typeId() != QMetaType::QString || celula.toString().trimmed().isEmpty()) return;
    if (const auto m = LeValor(celula.toString())) g->setValor(coluna, m->formatado(2));
}

DeclaracaoNivel frmAnexo07::declaracao(int poder) const
{
    using C = ColunaNivel;
    const QString anterior = QString::number(ExercicioAnexo07 - 1);
    const QStringList titulos = {
        QStringLiteral("R.P.Proces. Insc. em Exerc.Anteriores"),
        QStringLiteral("R.P.Proces. Inscritos em 31 de Dezembro de ") + anterior,
        QStringLiteral("R.P.Proces. Cancelados"),
        QStringLiteral("R.P.Proces. Pagos"),
        QStringLiteral("R.P.Proces. A Pagar"),
        QStringLiteral("R.P.não Proces. Inscritos em Exercicios Anteriores"),
        QStringLiteral("R.P.não Proces. Inscritos em 31 de Dezembro de ") + anterior,
        QStringLiteral("R.P.não Proces. Cancelados"),
        QStringLiteral("R.P.não Proces. Pagos"),
        QStringLiteral("R.P.não Proces. A Pagar"),
    };
    // Only powers of the catalogue show; the row's power is the grid's, written by the insert.
    DeclaracaoNivel d{.nome = {}, .tabela = QStringLiteral("tabAnexo07Movimento"),
                      .origem = QStringLiteral("tabAnexo07Movimento m INNER JOIN tabAnexo07Poderes c ON m.Codigo_Poder = c.Codigo"),
                      .alias = QStringLiteral("m")};
    d.colunas = {
        C::lista(QStringLiteral("Poder"), QStringLiteral("Poder"), 0,
                 {{1, QStringLiteral("1-Executivo")},
                  {2, QStringLiteral("2-Legislativo")},
                  {3, QStringLiteral("3-Judiciario")},
                  {4, QStringLiteral("4-Ministério Público")},
                  {5, QStringLiteral("5-RP Intra-Orçamentárias")}})
            .oculta().como(MatrizLinhas::Campo::Qualquer).naoGuardada(),
        // The new row's Seq: the largest of the whole table, every bimester and power, plus one.
        C::texto(QStringLiteral("Seq"), QStringLiteral("seq"), 0, 15).oculta().como(MatrizLinhas::Campo::Inteiro)
            .numerada({.limite16 = true}),
        C::texto(QStringLiteral("Orgao"), QStringLiteral("Orgão."), 4000, 50),
    };
    for (int i = 0; i < 10; ++i) {
        // The two amounts "A Pagar" are computed as the others are typed.
        auto valor = C::moeda(QString::fromLatin1(ValoresAnexo07[i]), titulos[i], i == 5 || i == 6 ? 3000 : 2000)
                         .comTamanho(15).zeroNaLinhaNova();
        if (i == 4 || i == 9) valor.soExibicao();
        d.colunas << valor;
    }
    d.fixos = {CampoTabela(QStringLiteral("Codigo_Poder"), [poder] { return Valor(poder); })};
    return d;
}

void frmAnexo07::FormataGrid(int poder) { listaDo(poder).formata(); }

bool frmAnexo07::PreencheGrid(int poder) { return listaDo(poder).preenche(); }

void frmAnexo07::FormataTabs()
{
    const PerfilOrgao& perfil = contexto().Perfil;
    perfil.exigeLeitura();
    if (!perfil.cadastrado())
        throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::SemRegistroAtual,
                                        QStringLiteral("Nenhum registro atual."), QStringLiteral("Tuvo"));
    // Upper case only: the column compares without case in SQL, the rule does not.
    if (perfil.esferaMunicipal()) {
        SSTab1->setTabVisible(2, false);
        SSTab1->setTabVisible(3, false);
    }
}

void frmAnexo07::Gravar()
{
    // The button asks for the body of the current row of the tab in view, the empty new-row
    // line included: "&Gravar" there names nothing to store, and the pending rows of the other
    // tabs wait until the user is on a named row.
    GradeNaoVinculada* atual = grade(SSTab1->currentIndex() + 1);
    if (TextoCampo(atual->valor(3)).trimmed().isEmpty()) {
        Aviso(QStringLiteral("Informe algum Orgão"));
        return;
    }
    for (int p = 1; p <= Poderes; ++p)
        if (!grade(p)->gravarLinhaPendente()) return;
}

void frmAnexo07::Excluir()
{
    // Only the grid in view: a row left current or selected on another tab would otherwise be
    // removed by a question that does not say which row it asks about.
    grade(SSTab1->currentIndex() + 1)->excluirSelecionadas();
}

void frmAnexo07::Importar()
{
    QStringList colunas{QStringLiteral("Codigo_Poder"), QStringLiteral("Seq"), QStringLiteral("Orgao")};
    for (const char* c : ValoresAnexo07) colunas << QString::fromLatin1(c);
    // Every power at once: the open bimester's statement is replaced whole.
    comum::ImportacaoDoAnterior importacao{{QStringLiteral("tabAnexo07Movimento"), colunas}};
    importacao.semRegistro = QStringLiteral("Não há Registro de Demostrativos de Resto à Pagar no Bimestre Anterior.");
    importacao.pergunta = QStringLiteral("Todas os atuais Demostrativos de Resto à Pagar serão substituidas pelas do Bimestre "
                                         "Anterior.\rDeseja Continuar ?");
    importacao.recarrega = [this] {
        for (int p = 1; p <= Poderes; ++p) {
            grade(p)->setItemCount(0);
            PreencheGrid(p);
        }
    };
    int linhas = 0;
    for (int p = 1; p <= Poderes; ++p) linhas += grade(p)->itemCount();
    comum::ImportaDoBimestreAnterior(contexto(), importacao, linhas);
}
