/*
 * Base window that shows one editable grid per tab, with the helpers that filter keys, format
 * cells and refuse rows in those grids. A level is built in two steps, first the tab page with its
 * grid, then the GradeTabela on that grid; pages and levels are kept in separate lists, so both
 * must be added in the same order for one index to serve both. Save and delete act on the current
 * tab's level, while closing first stores the pending rows of all levels and stays open if that
 * fails.
 */
#include "RegistroEmAbas.h"

#include "core/Conversoes.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EstilosGrade.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;

QString TextoSql(const QVariant& celula) { return TrocaApostrofo(TextoCampo(celula)); }

Moeda MoedaDaCelula(const QVariant& celula) { return LeValorOuFalha(celula); }

// A cell holding nothing but spaces counts as empty.
bool CelulaVazia(const QVariant& celula) { return TextoCampo(celula).trimmed().isEmpty(); }

// Expects the date as dd/mm/yyyy: "15/03/2024" gives "2024", and a text of six characters or fewer
// gives an empty one.
QString AnoDaCelula(const QVariant& celula) { return TextoCampo(celula).mid(6, 4); }

void TeclaDataNaGrade(GradeNaoVinculada* grade, int& tecla)
{
    // Backspace leaves before the slash step below, so erasing part of a date does not put a slash
    // back.
    if (tecla == 8) return;
    BloqueiaApostrofo(tecla);
    TeclaNumero(tecla);
    const int c = grade->coluna();
    const QString barra = IncluiBarraData(grade->valor(c).toString());
    if (!barra.isEmpty()) grade->setValor(c, barra);
}

// A column listed under both datas and moedas is filtered as a date, because that branch returns
// first.
void FiltraTeclaRegistro(GradeNaoVinculada* grade, int& tecla, const QList<int>& datas, const QList<int>& moedas)
{
    if (tecla == 8) return;
    const int c = grade->coluna();
    if (datas.contains(c)) {
        TeclaDataNaGrade(grade, tecla);
        return;
    }
    BloqueiaApostrofo(tecla);
    if (moedas.contains(c)) TeclaValor(tecla);
}

void FiltraTeclaRegistro(GradeNaoVinculada* grade, int& tecla, std::initializer_list<int> datas,
                         std::initializer_list<int> moedas)
{
    FiltraTeclaRegistro(grade, tecla, QList<int>(datas), QList<int>(moedas));
}

void FiltraTeclaRegistro(const GradeTabela& nivel, int& tecla)
{
    auto* grade = nivel.grade();
    const auto& d = nivel.declaracao();
    FiltraTeclaRegistro(grade, tecla, d.colunasDo(MatrizLinhas::Campo::Data), d.colunasDo(MatrizLinhas::Campo::Moeda));
    // The call above returns on backspace only for itself, so the key is tested again before the
    // numeric filter.
    if (tecla != 8 && d.colunasNumericas().contains(grade->coluna())) TeclaNumero(tecla);
}

void FormataMoedaDaCelula(const GradeTabela& nivel, int coluna)
{
    auto* grade = nivel.grade();
    const QString texto = TextoCampo(grade->valor(coluna));
    if (texto.trimmed().isEmpty()) return;
    bool valido = true;
    // The cell is rewritten whether or not the text is valid; only `valido` decides if the refusal
    // below follows.
    grade->setValor(coluna, FormataValor(texto, &valido));
    if (valido) return;
    // Refused: the cell takes the cursor back once the grid has moved on, so what is typed
    // after the box corrects it instead of landing in the next cell; a row left by the same
    // key stays pending without a second box for the same text.
    nivel.celulaRecusada(coluna);
    // A zero delay runs this after the current event is done. The grid is the context object, so
    // the call is dropped if the grid is destroyed first.
    QTimer::singleShot(0, grade, [grade, coluna] {
        grade->setColuna(coluna);
        grade->setFocus();
    });
}

void FormataCelulaRegistro(const GradeTabela& nivel, int coluna)
{
    auto* grade = nivel.grade();
    const auto& colunas = nivel.declaracao().colunas;
    // Grid columns count from 1 and the declared ones from 0: grid column 1 is colunas[0]. Column
    // 0 and anything past the last declared column are left alone.
    if (coluna < 1 || coluna > colunas.size()) return;
    const auto tipo = colunas[coluna - 1].tipo;
    const QString texto = TextoCampo(grade->valor(coluna));
    if (texto.trimmed().isEmpty()) return;
    if (tipo == MatrizLinhas::Campo::Moeda)
        FormataMoedaDaCelula(nivel, coluna);
    else if (tipo == MatrizLinhas::Campo::Data)
        grade->setValor(coluna, FormataData(texto));
}

// Only ever raises the cancel flag and never clears it, so a later check that passes cannot undo
// an earlier refusal.
void RecusaLinha::operator()(const char* texto, bool foco) const
{
    Mensagem(QString::fromUtf8(texto));
    if (foco) grade_->setFocus();
    cancelar_ = true;
}

// Row -1 stands for the new row. The setting applies to the whole column, so this has to run again
// each time the current row changes.
void EditavelSoNaLinhaNova(GradeNaoVinculada* grade, int coluna)
{
    grade->setEdicaoColuna(coluna, grade->linha() == -1 ? plataforma::ui::TipoEdicao::Texto : plataforma::ui::TipoEdicao::Nenhuma);
}

// ---------------------------------------------------------------- the window

RegistroEmAbas::RegistroEmAbas(QWidget* pai) : JanelaEntrada(pai)
{
    SSTab1 = plataforma::ui::criaNomeado<QTabWidget>("SSTab1", this);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int aba) {
        // A tab change that arrives while the window is closing is not passed on, so it cannot
        // reload or empty lists at that point.
        if (!fechando_) aoMudarAba(aba);
    });
}

GradeTabela& RegistroEmAbas::acrescentaNivel(const QString& legendaAba, DeclaracaoNivel declaracao, TextosNivel textos,
                                             QLabel* rotulo)
{
    // The name is read here, before the next statement moves the declaration away; the two cannot
    // be swapped.
    auto* grade = paginaNova(legendaAba, declaracao.nome.toLatin1().constData(), rotulo);
    return poeNivel(std::make_unique<GradeTabela>(grade, contexto(), std::move(declaracao), textosGrade(textos)));
}

GradeNaoVinculada* RegistroEmAbas::paginaNova(const QString& legendaAba, const char* nomeGrade, QLabel* rotulo)
{
    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    if (rotulo) layout->addWidget(rotulo);
    auto* grade = criaGrade(nomeGrade, pagina);
    layout->addWidget(grade, 1);
    {
        // Adding the first tab makes it current: that is no tab switch yet.
        const QSignalBlocker bloqueio(SSTab1);
        SSTab1->addTab(pagina, legendaAba);
    }
    // Appended in tab order, which is what lets paginaDe find a page by its level's index.
    paginas_.append(layout);
    return grade;
}

TextosGrade RegistroEmAbas::textosGrade(const TextosNivel& t)
{
    return TextosGrade{t.inclusao, t.atualizacao, t.exclusao, t.exibicao, t.leitura};
}

// Takes ownership of the level and gives it the settings shared by the levels of this window. The
// returned reference stays valid as more are added, since the list holds pointers, not the levels
// themselves.
GradeTabela& RegistroEmAbas::poeNivel(std::unique_ptr<GradeTabela> nivel)
{
    nivel->ordem = GradeTabela::Ordem::RegraAntesDaMoeda;
    nivel->teclaValorNaMoeda = false;
    niveis_.push_back(std::move(nivel));
    return *niveis_.back();
}

QVBoxLayout* RegistroEmAbas::paginaDe(int nivel) const { return paginas_.at(nivel); }

QLabel* RegistroEmAbas::criaRotulo(const char* nome, const QString& texto)
{
    auto* l = new QLabel(texto, this);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// The first page must already exist, as the box goes at its top, above any label. It reacts to
// `clicked`, so ticking it from code does not run aoClicar.
QCheckBox* RegistroEmAbas::caixaBimestres(const char* nome, const QString& legenda, std::function<void()> aoClicar)
{
    caixaBimestres_ = new QCheckBox(legenda);
    caixaBimestres_->setObjectName(QString::fromLatin1(nome));
    paginaDe(0)->insertWidget(0, caixaBimestres_, 0, Qt::AlignLeft);
    connect(caixaBimestres_, &QCheckBox::clicked, this, [f = std::move(aoClicar)] { f(); });
    return caixaBimestres_;
}

// Replaces any DblClick handler the grid already had.
void RegistroEmAbas::abreAbaAoDuploClique(int n, int aba)
{
    nivel(n).grade()->DblClick = [this, aba] { SSTab1->setCurrentIndex(aba); };
}

void RegistroEmAbas::criaBotoes(int contextoAjuda)
{
    cmdgravar = botao("cmdgravar", "&Gravar", [this] { Gravar(); });
    cmdExcluir = botao("cmdExcluir", "E&xcluir", [this] { Excluir(); });
    cmdFechar = botaoFechar();
    cmdAjuda = botaoAjuda(contextoAjuda);
    plataforma::ui::dispoeGrade(this, SSTab1, {}, {cmdgravar, cmdExcluir, cmdFechar, cmdAjuda});
}

void RegistroEmAbas::Gravar()
{
    const int aba = SSTab1->currentIndex();
    // The current index is -1 when there are no tabs, and a tab may have no level of its own; in
    // both cases nothing is done.
    if (aba >= 0 && aba < niveis()) nivel(aba).grade()->gravarLinhaPendente();
}

void RegistroEmAbas::Excluir()
{
    const int aba = SSTab1->currentIndex();
    if (aba >= 0 && aba < niveis()) nivel(aba).grade()->excluirSelecionadas();
}

bool RegistroEmAbas::bimestresAnteriores() const { return caixaBimestres_ && caixaBimestres_->isChecked(); }

// Both forms take one placeholder, so callers bind bimestre() either way. YYYYBB sorts in time
// order: with 202402 and the box ticked, 202306 and 202401 are included too.
QString RegistroEmAbas::filtroBimestre(const QString& coluna) const
{
    return coluna + (bimestresAnteriores() ? QStringLiteral(" <= ?") : QStringLiteral(" = ?"));
}

Valor RegistroEmAbas::bimestre() const { return contexto().BimReferencia; }

bool RegistroEmAbas::gravaPendentesDoFundo()
{
    // The deepest level first: storing a parent row first would need its tab, and showing
    // that tab runs the tab switch, which empties the child lists and their pending rows.
    QList<GradeNaoVinculada*> grades;
    for (int i = niveis() - 1; i >= 0; --i) grades << nivel(i).grade();
    return gravaLinhasPendentes(grades, AbaDaGrade::MostraSemTroca);
}

void RegistroEmAbas::closeEvent(QCloseEvent* e)
{
    // A pending row that could not be stored keeps the window open, so what was typed is not lost.
    if (!gravaPendentesDoFundo()) {
        e->ignore();
        return;
    }
    // Set before the base class handles the close, so tab changes during it are muted; cleared
    // again if the base refuses, or later tab switches would be ignored.
    fechando_ = true;
    JanelaEntrada::closeEvent(e);
    if (!e->isAccepted()) fechando_ = false;
}

QWidget* LegendaCores(QWidget* pai, std::initializer_list<ItemLegenda> itens)
{
    auto* legenda = new QWidget(pai);
    auto* linha = new QHBoxLayout(legenda);
    linha->setContentsMargins(0, 0, 0, 0);
    // 255 twips are 17 pixels at 96 dpi.
    const int lado = plataforma::ui::twipsParaPixels(255, pai);
    for (const auto& item : itens) {
        auto* amostra = new QLabel(legenda);
        amostra->setObjectName(QString::fromLatin1(item.nomeAmostra));
        amostra->setFixedSize(lado, lado);
        // Without this the label would not paint the palette's Window colour, and the sample would
        // show no colour of its own.
        amostra->setAutoFillBackground(true);
        amostra->setFrameShape(QFrame::Box);
        QPalette p = amostra->palette();
        p.setColor(QPalette::Window, plataforma::ui::corBGR(item.cor));
        amostra->setPalette(p);
        auto* texto = new QLabel(item.texto, legenda);
        texto->setObjectName(QString::fromLatin1(item.nomeTexto));
        plataforma::ui::corDoTexto(texto, 0xC00000);
        linha->addWidget(amostra);
        linha->addWidget(texto);
        linha->addSpacing(lado);
    }
    // The stretch takes up the spare width, keeping samples and texts together at the left.
    linha->addStretch();
    return legenda;
}
