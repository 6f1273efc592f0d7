/*
 * Gives a window with one editable grid per tab its common behaviour, along with the cell readers
 * and key filters its grids use. Each level joins a grid to an in-memory row matrix: loading fills
 * the matrix and then the grid's row count, and the grid asks for its cells back through RowRead.
 * A commit passes the checks of antesDeGravar, then the level's own database callback, and changes
 * the matrix last. The window keeps levels in tab order, so an index names both a tab and its
 * level. On closing it stores pending rows from the last level to the first, and a refusal keeps
 * it open.
 */
#include "RegistroEmAbas.h"

#include "core/Combos.h"
#include "core/Conversoes.h"
#include "core/GradeTabela.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EstilosGrade.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;

// Any standard exception from ProximoCodigo leaves as FalhaJaInformada, which grava turns into a
// cancelled row with no message of its own.
int NovaChave(const QString& tabela, const QString& coluna)
{
    try {
        return ProximoCodigo(tabela, coluna);
    } catch (const std::exception&) {
        throw FalhaJaInformada();
    }
}

QString TextoSql(const QVariant& celula) { return TrocaApostrofo(TextoCampo(celula)); }

// Accepts a cell holding a real QDate or typed text. Empty text and an invalid QDate both give
// nullopt, so a caller that must tell empty from wrong tests CelulaVazia first.
std::optional<QDate> DataDaCelula(const QVariant& celula)
{
    if (celula.typeId() == QMetaType::QDate) {
        const QDate d = celula.toDate();
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    const QString t = TextoCampo(celula).trimmed();
    if (t.isEmpty()) return std::nullopt;
    return LeDataDigitada(t);
}

// Whatever DataDaCelula cannot turn into a date is stored as null, not refused; a level that must
// reject it needs its own rule.
Valor DataOuNulo(const QVariant& celula)
{
    const auto d = DataDaCelula(celula);
    return d ? Valor(*d) : Valor();
}

Moeda MoedaDaCelula(const QVariant& celula) { return LeValorOuFalha(celula); }

bool CelulaVazia(const QVariant& celula) { return TextoCampo(celula).trimmed().isEmpty(); }

// Takes the year by position, from the seventh character: "05/04/2011" gives "2011", "05/04/11"
// gives "11", and a text of six characters or fewer gives an empty string.
QString AnoDaCelula(const QVariant& celula) { return TextoCampo(celula).mid(6, 4); }

void TeclaDataNaGrade(GradeNaoVinculada* grade, int& tecla)
{
    // Backspace leaves before the slash is inserted; otherwise deleting a slash could put it
    // straight back.
    if (tecla == 8) return;
    BloqueiaApostrofo(tecla);
    TeclaNumero(tecla);
    const int c = grade->coluna();
    const QString barra = IncluiBarraData(grade->valor(c).toString());
    // An empty result means there is nothing to insert; writing it would erase what was typed.
    if (!barra.isEmpty()) grade->setValor(c, barra);
}

void FiltraTeclaRegistro(GradeNaoVinculada* grade, int& tecla, std::initializer_list<int> datas, int colunaMoeda)
{
    if (tecla == 8) return;
    const int c = grade->coluna();
    // Date columns return here because TeclaDataNaGrade does its own apostrophe blocking.
    if (std::find(datas.begin(), datas.end(), c) != datas.end()) {
        TeclaDataNaGrade(grade, tecla);
        return;
    }
    BloqueiaApostrofo(tecla);
    if (c == colunaMoeda) TeclaValor(tecla);
}

// Row -1 is the new row. The edit mode belongs to the column, not to the row, so this has to run
// again whenever editing starts on another row, for instance from BeforeCellEdit.
void EditavelSoNaLinhaNova(GradeNaoVinculada* grade, int coluna)
{
    grade->setEdicaoColuna(coluna, grade->linha() == -1 ? plataforma::ui::TipoEdicao::Texto : plataforma::ui::TipoEdicao::Nenhuma);
}

// ---------------------------------------------------------------- one level

NivelRegistro::NivelRegistro(GradeNaoVinculada* grade, ContextoOrgao contexto, const QList<MatrizLinhas::Campo>& campos,
                             TextosNivel textos)
    : linhas(campos), grade_(grade), contexto_(std::move(contexto)), textos_(std::move(textos))
{
    // The handlers set here capture this, so a level must keep its address for as long as its grid
    // can raise events.
    liga();
}

// A failure in the query or in aoCarregar empties the matrix, shows the message and returns false,
// so a half-loaded list is not left on screen.
bool NivelRegistro::carrega(const QString& sql, const QList<Valor>& valores)
{
    plataforma::ui::Ampulheta ampulheta;
    bool ok = true;
    try {
        linhas.carrega(contexto_.BancoOrgao, sql, valores);
        if (aoCarregar) aoCarregar();
    } catch (const std::exception& ex) {
        linhas.limpa();
        MensagemErro(textos_.exibicao, ex);
        ok = false;
    }
    // The count passes through 0 even when the old and new lists are equally long. After a failure
    // the matrix is empty and the count stays 0.
    grade_->setItemCount(0);
    grade_->setItemCount(linhas.linhas());
    return ok;
}

// Clears the grid only; linhas keeps its rows until it is next loaded or cleared.
void NivelRegistro::esvazia() { grade_->setItemCount(0); }

// Rows count from 1 and campoBimestre from 0, a negative value turning the test off. The new row
// (-1) and rows outside the matrix give false. The test is for difference, so a later bimester
// counts as another one too.
bool NivelRegistro::outroBimestre(int linha) const
{
    if (campoBimestre < 0 || linha < 1 || linha > linhas.linhas()) return false;
    return linhas.texto(linha, campoBimestre) != contexto_.BimReferencia;
}

// Returns 0 when the cell is empty or not a whole number, so callers can treat 0 as no stored row.
qint64 NivelRegistro::chaveAtual(int coluna) const
{
    bool ok = false;
    const qint64 k = TextoCampo(grade_->valor(coluna)).trimmed().toLongLong(&ok);
    return ok ? k : 0;
}

QString NivelRegistro::textoAtual(int coluna) const { return TextoCampo(grade_->valor(coluna)); }

bool NivelRegistro::naLinhaNova() const { return grade_->linha() == -1; }

// Looks for children first and asks for confirmation only when there are none. A failed query
// cancels the deletion. This and exclusaoConfirmadaSemFilhos set the same BeforeRowDelete, so the
// last one called on a level replaces the other.
void NivelRegistro::exclusaoSemFilhos(const QString& consulta, const QString& aviso, const QString& textoErro)
{
    grade_->BeforeRowDelete = [this, consulta, aviso, textoErro](bool& cancelar) {
        try {
            if (!contexto_.BancoOrgao.consulta(consulta, {Valor(chaveAtual())}).eof()) {
                Mensagem(aviso);
                cancelar = true;
                return;
            }
            cancelar = !plataforma::servicos().dialogos().pergunta(QStringLiteral("Confirma exclusão da Linha ?"),
                                                                   QStringLiteral("Excluir"));
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(textoErro, ex);
        }
    };
}

// Asks first, then runs the child queries in list order and stops at the first that finds a row.
// Each query receives the text of its own coluna, while the warning ends with the text of
// colunaAviso, so the key searched for and the number shown may differ.
void NivelRegistro::exclusaoConfirmadaSemFilhos(const QList<FilhosQueImpedem>& filhos, const QString& textoErro)
{
    grade_->BeforeRowDelete = [this, filhos, textoErro](bool& cancelar) {
        if (!plataforma::servicos().dialogos().pergunta(QStringLiteral("Confirma a Exclusão da Linha ?"),
                                                        QStringLiteral("Atenção"))) {
            cancelar = true;
            return;
        }
        plataforma::ui::Ampulheta ampulheta;
        try {
            for (const auto& f : filhos) {
                if (contexto_.BancoOrgao.consulta(f.consulta, {textoAtual(f.coluna)}).eof()) continue;
                Mensagem(f.aviso + textoAtual(f.colunaAviso));
                cancelar = true;
                return;
            }
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(textoErro, ex);
        }
    };
}

void NivelRegistro::antesDeGravar(bool& cancelar)
{
    const int r = grade_->linha();
    if (r >= 1 && !avisoOutroBimestre.isEmpty() && outroBimestre(r)) {
        Mensagem(avisoOutroBimestre);
        if (focoAoRecusarOutroBimestre) grade_->setFocus();
        cancelar = true;
        // Without avisoInterrompe the rules still run and may show their own message, but the row
        // stays refused.
        if (avisoInterrompe) return;
    }
    // The rules get a fresh flag, so one that sets it to false cannot undo the refusal made above.
    bool recusada = false;
    if (regras) regras(recusada);
    if (recusada || cancelar) {
        cancelar = true;
        return;
    }
    // What the grid's checks let through must still read as an amount: a pasted "abc" never
    // becomes 0 nor reaches the statement.
    if (RecusaMoedaIlegivel(grade_, colunasMoeda)) cancelar = true;
}

// Runs one database step and turns any standard exception into a cancelled grid operation.
// FalhaJaInformada is caught first so that the user does not get a second message.
template <class F>
void NivelRegistro::grava(const QString& texto, bool& cancelar, F&& passo)
{
    plataforma::ui::Ampulheta ampulheta;
    try {
        passo();
    } catch (const FalhaJaInformada&) {
        cancelar = true;
    } catch (const std::exception& ex) {
        cancelar = true;
        MensagemErro(texto, ex);
    }
}

void NivelRegistro::liga()
{
    auto* g = grade_;
    g->RowRead = [this](int r, BufferLinha& b) {
        try {
            linhas.leLinha(r, b);
            if (aoLer) aoLer(r, b);
        } catch (const std::exception& ex) {
            MensagemErro(textos_.leitura, ex);
        }
    };
    g->RowPaint = [this](BufferLinha& b) {
        if (pintaOutroBimestre && b.linha() >= 1 && outroBimestre(b.linha())) b.setEstilo(QStringLiteral("BimAnterior"));
    };
    g->BeforeRowCommit = [this](bool& cancelar) { antesDeGravar(cancelar); };
    g->RowAdd = [this](BufferLinha& b, bool& cancelar) {
        grava(textos_.inclusao, cancelar, [&] {
            // A level without this callback refuses the row: grava shows the error and cancels.
            if (!insere) throw std::logic_error("NivelRegistro: nível sem inclusão");
            // The database comes before the matrix, so a failed insert adds no row to linhas. Both
            // calls share b, so a value insere puts in it, such as a new key, reaches the matrix
            // as well.
            insere(b);
            linhas.acrescenta(b);
        });
    };
    g->RowUpdate = [this](int r, BufferLinha& b, bool& cancelar) {
        grava(textos_.atualizacao, cancelar, [&] {
            if (!atualiza) throw std::logic_error("NivelRegistro: nível sem atualização");
            atualiza(r, b);
            linhas.atualiza(r, b);
        });
    };
    g->RowDelete = [this](int r, bool& cancelar) {
        grava(textos_.exclusao, cancelar, [&] {
            if (!exclui) throw std::logic_error("NivelRegistro: nível sem exclusão");
            // Runs while linhas still holds row r, so the callback can read the row's key there.
            exclui(r);
            linhas.remove(r);
        });
    };
}

// ---------------------------------------------------------------- the window

RegistroEmAbas::RegistroEmAbas(QWidget* pai) : JanelaEntrada(pai)
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int aba) {
        // Tab changes raised while the window closes must not run aoMudarAba.
        if (!fechando_) aoMudarAba(aba);
    });
}

// The order of calls fixes the numbering: the first level is tab 0, page 0 and niveis_ 0. A tab
// added by other means before or between levels would break that match for Gravar, Excluir and
// gravaPendentesDoFundo. The returned reference survives later additions because niveis_ holds
// pointers.
NivelRegistro& RegistroEmAbas::acrescentaNivel(const QString& legendaAba, const char* nomeGrade,
                                               const QList<MatrizLinhas::Campo>& campos, TextosNivel textos, QLabel* rotulo)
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
    paginas_.append(layout);
    niveis_.push_back(std::make_unique<NivelRegistro>(grade, contexto(), campos, std::move(textos)));
    return *niveis_.back();
}

QVBoxLayout* RegistroEmAbas::paginaDe(int nivel) const { return paginas_.at(nivel); }

QLabel* RegistroEmAbas::criaRotulo(const char* nome, const QString& texto)
{
    auto* l = new QLabel(texto, this);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Needs level 0 to exist already, since the box goes at the top of its page. It listens to
// clicked, which setChecked does not emit, so ticking the box from code does not run aoClicar.
QCheckBox* RegistroEmAbas::caixaBimestres(const char* nome, const QString& legenda, std::function<void()> aoClicar)
{
    caixaBimestres_ = new QCheckBox(legenda);
    caixaBimestres_->setObjectName(QString::fromLatin1(nome));
    paginaDe(0)->insertWidget(0, caixaBimestres_, 0, Qt::AlignLeft);
    connect(caixaBimestres_, &QCheckBox::clicked, this, [f = std::move(aoClicar)] { f(); });
    return caixaBimestres_;
}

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

// Acts only on the current tab's grid. The bounds skip an empty tab widget (index -1) and any tab
// placed after the levels.
void RegistroEmAbas::Gravar()
{
    const int aba = SSTab1->currentIndex();
    if (aba >= 0 && aba < niveis()) nivel(aba).grade()->gravarLinhaPendente();
}

void RegistroEmAbas::Excluir()
{
    const int aba = SSTab1->currentIndex();
    if (aba >= 0 && aba < niveis()) nivel(aba).grade()->excluirSelecionadas();
}

bool RegistroEmAbas::bimestresAnteriores() const { return caixaBimestres_ && caixaBimestres_->isChecked(); }

// For a column p.Bim it gives "p.Bim = ?", or "p.Bim <= ?" with the box ticked. Both forms have
// one placeholder, so the caller binds bimestre() in either case. A window without the box gets
// the equality.
QString RegistroEmAbas::filtroBimestre(const QString& coluna) const
{
    return coluna + (bimestresAnteriores() ? QStringLiteral(" <= ?") : QStringLiteral(" = ?"));
}

Valor RegistroEmAbas::bimestre() const { return contexto().BimReferencia; }

bool RegistroEmAbas::gravaPendentesDoFundo()
{
    // The deepest level first: storing a parent row first would need its tab, and showing
    // that tab runs the tab switch, which empties the child lists and their pending rows.
    for (int i = niveis() - 1; i >= 0; --i) {
        auto* g = nivel(i).grade();
        // An open editor counts as well, since its text may not have made the row pending yet.
        if (!g->linhaPendente() && !g->editorAtual()) continue;
        {
            const QSignalBlocker bloqueio(SSTab1);
            // Shows the level being stored, so a refused row is left in view; the blocker keeps
            // aoMudarAba from running.
            SSTab1->setCurrentIndex(i);
        }
        if (!g->gravarLinhaPendente()) return false;
    }
    return true;
}

void RegistroEmAbas::closeEvent(QCloseEvent* e)
{
    if (!gravaPendentesDoFundo()) {
        e->ignore();
        return;
    }
    // Set before the base class handles the event, and cleared again below if it refuses to close,
    // or later tab switches would be ignored.
    fechando_ = true;
    JanelaEntrada::closeEvent(e);
    if (!e->isAccepted()) fechando_ = false;
}

QWidget* LegendaCores(QWidget* pai, std::initializer_list<ItemLegenda> itens)
{
    auto* legenda = new QWidget(pai);
    auto* linha = new QHBoxLayout(legenda);
    linha->setContentsMargins(0, 0, 0, 0);
    // A twip is 1/1440 inch, so 255 of them make 17 pixels at 96 dpi.
    const int lado = plataforma::ui::twipsParaPixels(255, pai);
    for (const auto& item : itens) {
        auto* amostra = new QLabel(legenda);
        amostra->setObjectName(QString::fromLatin1(item.nomeAmostra));
        amostra->setFixedSize(lado, lado);
        // Without this the label would not paint the Window colour set below, and the sample would
        // show no colour.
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
    linha->addStretch();
    return legenda;
}
