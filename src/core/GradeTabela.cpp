/*
 * Binds an on-screen grid to the rows of a table: the grid's events come in here, are checked,
 * become statements through vinculo, and reach the row list only once the statement has succeeded.
 * Rows live either in linhas or, after sobDemanda(), in pages held by sobDemanda_; linha() and
 * total() hide which, so the handlers work on both. Loads go through preenche() and writes through
 * grava(), which turn exceptions into a box and a false return or a cancelled event. The handlers
 * capture this, so the destructor must release them.
 */
#include "GradeTabela.h"

#include "ColunasGrade.h"
#include "Conversoes.h"
#include "LeituraValor.h"
#include "Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QEvent>
#include <QTimer>
#include <stdexcept>

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;

namespace {
// The owner name given with each event installed here; the destructor releases an event only when
// it still carries this name.
constexpr const char* Dono = "GradeTabela";

// Runs `f` once, just after the widget's next paint: what the user sees first is not held up.
class AposPintar : public QObject {
public:
    // The watched widget is the parent, so this object never outlives it.
    AposPintar(QWidget* alvo, std::function<void()> f) : QObject(alvo), f_(std::move(f)) { alvo->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && f_) {
            // An event filter sees the paint before the widget handles it, so the work waits in a
            // zero timer until control is back in the event loop.
            QTimer::singleShot(0, this, [this] {
                const auto f = std::move(f_);
                // Two paints may queue two timers before the first one fires. Emptying f_ leaves
                // the second with nothing to call, and the local copy lets the function finish
                // even if this object is deleted while it runs.
                f_ = {};
                deleteLater();
                if (f) f();
            });
        }
        return false;
    }

private:
    std::function<void()> f_;
};
}  // namespace

CampoTabela ChaveDoPai(const QString& nome, const GradeTabela& pai)
{
    // The parent is captured by reference and its key is read when the value is asked for, so the
    // parent level must outlive this field.
    return CampoTabela(nome, [&pai] { return Valor(pai.chaveAtual()); }).soNaInclusao();
}

CampoTabela TextoDoPai(const QString& nome, const GradeTabela& pai, const QString& coluna)
{
    // The column name is turned into its number here, once, so the parent must already be a
    // declared level; the cell's text is read later, at each use.
    return CampoTabela(nome, [&pai, c = pai.coluna(coluna)] { return Valor(TrocaApostrofo(pai.textoAtual(c))); }).soNaInclusao();
}

void ConfirmaExclusaoDaLinha(bool& cancelar)
{
    cancelar = !plataforma::servicos().dialogos().pergunta(QStringLiteral("Confirma a Exclusão da Linha ?"),
                                                           QStringLiteral("Atenção"));
}

// Members are initialised in the header's order: vinculo comes before contexto_ and moeda_, which
// are read from it after the parameter has been moved away. Moving those declarations would break
// this.
GradeTabela::GradeTabela(GradeNaoVinculada* grade, VinculoTabela v, const QList<MatrizLinhas::Campo>& campos,
                         TextosGrade textos)
    : linhas(campos), vinculo(std::move(v)), grade_(grade), contexto_(vinculo.contexto()), textos_(std::move(textos)),
      moeda_(vinculo.colunasMoeda())
{
    QList<int> chave;
    // Table columns count from 1 and array fields from 0: key column 1 is field 0.
    for (int c : vinculo.colunasChave()) chave.append(c - 1);
    linhas.setCamposChave(chave);
    liga();
}

GradeTabela::GradeTabela(GradeNaoVinculada* grade, ContextoOrgao contexto, const QList<MatrizLinhas::Campo>& campos,
                         const QString& textoExibicao)
    : linhas(campos), grade_(grade), contexto_(std::move(contexto))
{
    textos_.exibicao = textoExibicao;
    ligaLeitura();
}

// The binding and the field kinds are taken from the declaration before the body moves it into
// declaracao_. The check installed on linhas holds a pointer to that heap object, which stays put
// for the life of the level.
GradeTabela::GradeTabela(GradeNaoVinculada* grade, const ContextoOrgao& contexto, DeclaracaoNivel declaracao,
                         TextosGrade textos)
    : GradeTabela(grade, declaracao.vinculo(contexto), declaracao.campos(), std::move(textos))
{
    declaracao_ = std::make_unique<const DeclaracaoNivel>(std::move(declaracao));
    linhas.aoVerCampos = [d = declaracao_.get()](const QStringList& campos) { d->confere(campos); };
}

GradeTabela::GradeTabela(GradeNaoVinculada* grade, const ContextoOrgao& contexto, DeclaracaoNivel declaracao,
                         const QString& textoExibicao)
    : GradeTabela(grade, contexto, declaracao.campos(), textoExibicao)
{
    declaracao_ = std::make_unique<const DeclaracaoNivel>(std::move(declaracao));
    linhas.aoVerCampos = [d = declaracao_.get()](const QStringList& campos) { d->confere(campos); };
}

const DeclaracaoNivel& GradeTabela::declaracao() const
{
    if (!declaracao_) throw std::logic_error("GradeTabela: nível sem declaração");
    return *declaracao_;
}

void GradeTabela::defineColunas()
{
    DefineColunas(grade_, declaracao().definicoes());
    if (declaracao().colunasFixas > 0) grade_->setColunasFixas(declaracao().colunasFixas);
}

bool GradeTabela::carregaOnde(const QString& resto, const QList<Valor>& valores)
{
    return carrega(declaracao().select() + u' ' + resto, valores, true, declaracao().origens());
}

bool GradeTabela::faltaObrigatoria()
{
    if (!declaracao_) return false;
    const auto [mensagem, coluna] = declaracao_->faltaObrigatoria(grade_);
    if (mensagem.isEmpty()) return false;
    Mensagem(mensagem);
    grade_->setFocus();
    return true;
}

GradeTabela::~GradeTabela()
{
    // Deleted at once rather than later, because its pending call captures this.
    delete aposPintar_.data();
    // The grid may have been destroyed first; grade_ is then null and there is nothing to release.
    if (!grade_) return;
    auto* g = grade_.data();
    const auto libera = [](auto& evento) {
        if (evento.dono() == Dono) evento.libera();
    };
    libera(g->RowRead);
    libera(g->RowPaint);
    libera(g->KeyPress);
    libera(g->BeforeRowCommit);
    libera(g->RowAdd);
    libera(g->RowUpdate);
    libera(g->RowDelete);
    libera(g->BeforeRowDelete);
}

bool GradeTabela::carrega(const QString& sql, const QList<Valor>& valores, bool guardadas,
                          const QList<MatrizLinhas::Origem>& origens)
{
    return preenche([&] {
        linhas.carrega(contexto_.BancoOrgao, sql, valores, guardadas, origens);
        if (declaracao_ && !linhas.linhas()) {
            // An empty list was told no field names: the query's statement tells them.
            const auto rs = contexto_.BancoOrgao.consulta(sql, valores);
            QStringList campos;
            for (int i = 0; i < rs.numeroCampos(); ++i) campos << rs.nomeCampo(i);
            declaracao_->confere(campos);
        }
        if (aoCarregar) aoCarregar();
    });
}

bool GradeTabela::carrega(const std::function<plataforma::db::Recordset(bool& guardadas)>& consulta)
{
    return preenche([&] {
        // The query may set this flag to false, so it has to run before the array takes the rows
        // and the flag.
        bool guardadas = true;
        auto rs = consulta(guardadas);
        linhas.carrega(std::move(rs), guardadas);
        if (aoCarregar) aoCarregar();
    });
}

bool GradeTabela::preenche(const std::function<void()>& leitura)
{
    plataforma::ui::Ampulheta ampulheta;
    try {
        leitura();
    } catch (const std::exception& ex) {
        // A load may fail halfway. The rows already read are dropped and the count is set to zero
        // before the box appears, so grid and list agree.
        limpa();
        grade_->setItemCount(0);
        MensagemErro(textos_.exibicao, ex);
        return false;
    }
    // The grid reads every row again at any count, and keeps the cursor's row while it is
    // still there: one relayout, not a first one for an empty list.
    grade_->setItemCount(total());
    return true;
}

void GradeTabela::sobDemanda(int tamanhoPagina)
{
    // The pages need the same field kinds and key fields as the plain array, so these are
    // collected before linhas is emptied.
    QList<MatrizLinhas::Campo> campos;
    for (int f = 0; f < linhas.campos(); ++f) campos << linhas.tipo(f);
    QList<int> chave;
    for (int c : vinculo.colunasChave()) chave.append(c - 1);
    linhas.limpa();
    sobDemanda_ = std::make_unique<LinhasSobDemanda>(campos, chave, tamanhoPagina);
}

// Needs sobDemanda() to have been called, since that makes sobDemanda_. A wait left by an earlier
// load is dropped first, so that it cannot complete the count of the new list. When the first
// count is partial, the rest is counted after the viewport's next paint.
bool GradeTabela::carregaSobDemanda(const LinhasSobDemanda::Consulta& consulta, int primeiraContagem)
{
    delete aposPintar_.data();
    const bool lida = preenche([&] {
        // The rows are read after the form's step, so they are read as it left them.
        if (aoCarregar) aoCarregar();
        sobDemanda_->abre(contexto_.BancoOrgao, consulta, primeiraContagem);
    });
    if (lida && !sobDemanda_->contagemCompleta())
        aposPintar_ = new AposPintar(grade_->viewport(), [this] { completaContagem(); });
    return lida;
}

void GradeTabela::completaContagem()
{
    // Later: this may run from the waiting object's own call.
    if (aposPintar_) aposPintar_->deleteLater();
    if (!sobDemanda_ || sobDemanda_->contagemCompleta()) return;
    plataforma::ui::Ampulheta ampulheta;
    try {
        grade_->acrescentarLinhas(sobDemanda_->completaContagem());
    } catch (const std::exception& ex) {
        MensagemErro(textos_.exibicao, ex);
    }
}

// Rows count from 1; the new-row line (-1) and anything past the end give a null array. With
// pages, a later call may read another page, so use the result before asking for another row and
// look it up again afterwards.
std::pair<MatrizLinhas*, int> GradeTabela::linha(int r)
{
    if (sobDemanda_) return sobDemanda_->localiza(r);
    if (r < 1 || r > linhas.linhas()) return {nullptr, 0};
    return {&linhas, r};
}

std::pair<const MatrizLinhas*, int> GradeTabela::linha(int r) const
{
    // Reading a page is not a change of the rows the grid shows.
    return const_cast<GradeTabela*>(this)->linha(r);
}

int GradeTabela::total() const { return sobDemanda_ ? sobDemanda_->linhas() : linhas.linhas(); }

void GradeTabela::limpa()
{
    linhas.limpa();
    if (sobDemanda_) sobDemanda_->limpa();
}

GradeNaoVinculada* GradeTabela::grade() const { return grade_.data(); }

void GradeTabela::esvazia() { grade_->setItemCount(0); }

// Gives a reader of the row as stored, which finds the row again for each cell. Key columns come
// from the kept key: if key 10 was retyped as 12, the update receives 12 from the grid and 10 from
// here, and so can still find its record.
VinculoTabela::Celulas GradeTabela::guardadas(int linha) const
{
    return [this, r = linha](int c) -> QVariant {
        const auto [m, k] = this->linha(r);
        if (!m) throw std::out_of_range("GradeTabela: linha fora da lista");
        const auto chave = vinculo.colunasChave();
        return chave.contains(c) ? QVariant(m->chaveGuardada(k, c - 1)) : m->valor(k, c - 1);
    };
}

// A new row, or one shown but not stored yet, counts as changed because its key has never been
// checked against the table. For a stored row the grid's text is compared with the kept key.
bool GradeTabela::chaveMudou() const
{
    const auto [m, k] = linha(grade_->linha());
    if (!m || !m->guardada(k)) return true;
    for (int c : vinculo.colunasChave())
        if (TextoCampo(grade_->valor(c)) != m->chaveGuardada(k, c - 1)) return true;
    return false;
}

bool GradeTabela::outroBimestre(int linha) const
{
    if (outroBimestre_.campo < 0) return false;
    const auto [m, k] = this->linha(linha);
    return m && m->texto(k, outroBimestre_.campo) != contexto_.BimReferencia;
}

void GradeTabela::outrosBimestres(OutroBimestre regra)
{
    outroBimestre_ = std::move(regra);
    // Without painting, RowPaint is not installed and stays free for the form.
    if (!outroBimestre_.pinta) return;
    grade_->RowPaint.instala(
        [this](BufferLinha& b) {
            if (b.linha() >= 1 && outroBimestre(b.linha())) b.setEstilo(QStringLiteral("BimAnterior"));
        },
        Dono, "RowPaint");
}

qint64 GradeTabela::chaveAtual(int coluna) const
{
    bool ok = false;
    // " 12 " gives 12, while "12a" fails the conversion and gives 0.
    const qint64 k = TextoCampo(grade_->valor(coluna)).trimmed().toLongLong(&ok);
    return ok ? k : 0;
}

QString GradeTabela::textoAtual(int coluna) const { return TextoCampo(grade_->valor(coluna)); }

bool GradeTabela::naLinhaNova() const { return grade_->linha() == -1; }

bool RecusaMoedaIlegivel(GradeNaoVinculada* grade, const QList<int>& colunas)
{
    for (int c : colunas) {
        const QVariant celula = grade->valor(c);
        if (LeValorCelula(celula)) continue;
        MensagemValorIlegivel(TextoCampo(celula));
        grade->setColuna(c);
        grade->setFocus();
        return true;
    }
    return false;
}

// Remembers a cell whose refusal was already shown, so that a row commit in the same pass does not
// show a second box. The level holds the only strong reference; the zero timer clears the mark
// once the event loop runs again, and does nothing if the mark was used, replaced or destroyed
// with the level.
void GradeTabela::celulaRecusada(int coluna) const
{
    auto recusa = std::make_shared<Recusa>(Recusa{grade_->linha(), coluna, TextoCampo(grade_->valor(coluna))});
    recusada_ = recusa;
    QTimer::singleShot(0, grade_.data(), [this, fraca = std::weak_ptr<Recusa>(recusa)] {
        // Only while the level still holds this very mark (the level may be gone).
        if (!fraca.expired()) recusada_.reset();
    });
}

bool GradeTabela::acabaDeRecusar()
{
    // Taking the mark out makes it good for one commit. Row and text must still match: after "abc"
    // is refused, a commit with "abc" is cancelled silently, but one with "10,00" goes through the
    // full checks.
    const auto recusa = std::move(recusada_);
    return recusa && recusa->linha == grade_->linha() && TextoCampo(grade_->valor(recusa->coluna)) == recusa->texto;
}

void GradeTabela::antesDeGravar(bool& cancelar)
{
    const int r = grade_->linha();
    // The cell's own refusal was the one box for this fault; the cursor is going back to it.
    if (acabaDeRecusar()) {
        cancelar = true;
        return;
    }
    // A new row goes after every row of the list: the list must know them all first.
    if (r == -1) completaContagem();
    if (r >= 1 && !outroBimestre_.aviso.isEmpty() && outroBimestre(r)) {
        Mensagem(outroBimestre_.aviso);
        if (outroBimestre_.foco) grade_->setFocus();
        cancelar = true;
        if (outroBimestre_.interrompe) return;
    }
    const auto moeda = [this] { return recusaMoedaAntes && RecusaMoedaIlegivel(grade_, moeda_); };
    const auto regra = [this] {
        // Its own flag: a rule may write false into it, which must not let a refused row pass.
        bool recusada = false;
        if (regraAntes) regraAntes(recusada);
        // The steps stop at the first refusal, so regraLinha runs only for a row that passed
        // regraAntes and has its required cells filled.
        if (recusada || faltaObrigatoria()) return true;
        if (regraLinha) regraLinha(recusada);
        return recusada;
    };
    // The money is read only while nothing refused the row (its box would follow another);
    // the form's rule runs even after the other-bimester refusal that does not interrupt.
    if (ordem == Ordem::MoedaAntesDaRegra) {
        // In this order the form's rule does not run after an unreadable amount. A row already
        // refused for its bimester skips the money check, still runs the rule, and leaves at the
        // test below with cancelar true.
        if (!cancelar && moeda()) {
            cancelar = true;
            return;
        }
        if (regra()) cancelar = true;
    } else {
        if (regra()) cancelar = true;
        if (!cancelar && moeda()) cancelar = true;
    }
    // An unchanged key is not looked up, because the query would find the row itself and refuse
    // every ordinary edit.
    if (cancelar || avisoChaveRepetida.isEmpty() || !chaveMudou()) return;
    try {
        if (!vinculo.existe([this](int c) { return grade_->valor(c); })) return;
        Aviso(avisoChaveRepetida);
    } catch (const std::exception& ex) {
        // A check that cannot run lets nothing through.
        MensagemErro(QStringLiteral("Erro ao Verificar Chave."), ex);
    }
    // Reached by both a repeated key and a failed check, so either one refuses the row.
    grade_->setFocus();
    cancelar = true;
}

// Runs one write step and reports its failure. A step signals failure only by throwing, and
// cancelar is set to true here but never to false. A delete passes no buffer, so it has nothing to
// restore.
template <class F>
void GradeTabela::grava(const QString& texto, BufferLinha* b, bool& cancelar, F&& passo)
{
    plataforma::ui::Ampulheta ampulheta;
    // What the statement wrote into the row (its new id, the bimester) goes if it fails: the row
    // stays pending with what the user typed.
    const BufferLinha antes = b ? *b : BufferLinha();
    try {
        passo();
        return;
    } catch (const FalhaJaInformada&) {
    } catch (const std::exception& ex) {
        MensagemErro(texto, ex);
    }
    cancelar = true;
    if (b) *b = antes;
}

void GradeTabela::ligaLeitura()
{
    grade_->RowRead.instala(
        [this](int r, BufferLinha& b) {
            const auto le = [&] {
                const auto [m, k] = linha(r);
                // A row number outside the list leaves the buffer as it came, and aoLer is not
                // called for it.
                if (!m) return;
                m->leLinha(k, b);
                if (aoLer) aoLer(r, b);
            };
            // Without a text of its own the failure goes on to the grid, which logs it.
            if (textos_.leitura.isEmpty()) {
                le();
                return;
            }
            try {
                le();
            } catch (const std::exception& ex) {
                MensagemErro(textos_.leitura, ex);
            }
        },
        Dono, "RowRead");
}

// Only a grid built with a binding comes through here; a display-only grid calls ligaLeitura()
// alone and so gets no write events.
void GradeTabela::liga()
{
    auto* g = grade_.data();
    ligaLeitura();
    g->KeyPress.instala(
        [this](int& tecla) {
            if (teclaValorNaMoeda && moeda_.contains(grade_->coluna()))
                TeclaValor(tecla);
            else if (teclas)
                teclas(tecla);
        },
        Dono, "KeyPress");
    g->BeforeRowCommit.instala([this](bool& cancelar) { antesDeGravar(cancelar); }, Dono, "BeforeRowCommit");
    g->RowAdd.instala(
        [this](BufferLinha& b, bool& cancelar) {
            grava(textos_.inclusao, &b, cancelar, [&] {
                if (antesDeIncluir) antesDeIncluir(b);
                // The insert writes generated values back into the buffer. The list takes its copy
                // only after this and aposGravar, so it includes them, and a failure in either
                // adds no row.
                vinculo.insere([&b](int c) { return b.valor(c); }, [&b](int c, const QVariant& v) { b.setValor(c, v); });
                if (aposGravar) aposGravar(b);
                if (sobDemanda_) {
                    const auto [m, k] = linha(sobDemanda_->acrescenta(b));
                    m->marcaGuardada(k);
                } else {
                    linhas.marcaGuardada(linhas.acrescenta(b));
                }
            });
        },
        Dono, "RowAdd");
    g->RowUpdate.instala(
        [this](int r, BufferLinha& b, bool& cancelar) {
            grava(textos_.atualizacao, &b, cancelar, [&] {
                const auto novas = [&b](int c) { return b.valor(c); };
                const auto escreve = [&b](int c, const QVariant& v) { b.setValor(c, v); };
                const auto [antes, k0] = linha(r);
                if (!antes) throw std::out_of_range("GradeTabela: linha fora da lista");
                // The saved mark chooses the statement: a row shown from another bimester has no
                // record of its own yet, so its first edit inserts and later ones update.
                if (antes->guardada(k0))
                    vinculo.atualiza(novas, guardadas(r), escreve);
                else
                    vinculo.insere(novas, escreve);
                if (aposGravar) aposGravar(b);
                // Found again: reading the stored row may have read another page.
                const auto [m, k] = linha(r);
                m->atualiza(k, b);
                m->marcaGuardada(k);
                if (sobDemanda_) sobDemanda_->alterada(r);
            });
        },
        Dono, "RowUpdate");
    g->RowDelete.instala(
        [this](int r, bool& cancelar) {
            grava(textos_.exclusao, nullptr, cancelar, [&] {
                const auto [m, k] = linha(r);
                // An unsaved row has no record to delete, so it only leaves the list.
                const bool guardada = m && m->guardada(k);
                if (antesDeExcluir && guardada) {
                    // Dependent rows and the row itself go together: a throw before confirma()
                    // keeps both, and also skips the removal from the list below.
                    plataforma::db::Transacao t(contexto_.BancoOrgao);
                    antesDeExcluir(guardadas(r));
                    vinculo.exclui(guardadas(r));
                    t.confirma();
                } else if (guardada) {
                    vinculo.exclui(guardadas(r));
                }
                if (sobDemanda_)
                    sobDemanda_->remove(r);
                else
                    linhas.remove(r);
            });
        },
        Dono, "RowDelete");
}

// Cancelling is the only way this handler keeps a row. The question comes before or after the
// child checks according to regra.ordem, and a No returns at once.
void GradeTabela::exclusaoSemFilhos(RegraExclusao regra)
{
    grade_->BeforeRowDelete.instala(
        [this, regra = std::move(regra)](bool& cancelar) {
            const auto confirma = [&] {
                cancelar = !plataforma::servicos().dialogos().pergunta(
                    regra.perguntaDaLinha ? regra.perguntaDaLinha() : regra.pergunta, regra.titulo, regra.icone);
                return !cancelar;
            };
            const bool perguntaAntes = regra.ordem == RegraExclusao::Ordem::PerguntaAntes;
            if (perguntaAntes && !confirma()) return;
            QString aviso;
            QString informa;
            {
                plataforma::ui::Ampulheta ampulheta;
                try {
                    for (const auto& f : regra.filhos) {
                        // Only the first informing child is reported, so once one is found the
                        // queries of the others are skipped.
                        if (f.soInforma && !informa.isEmpty()) continue;
                        const Valor chave = f.chaveComoTexto ? Valor(textoAtual(f.coluna)) : Valor(chaveAtual(f.coluna));
                        if (contexto_.BancoOrgao.consulta(f.consulta, {chave}).eof()) continue;
                        const QString texto = f.aviso + (f.colunaAviso > 0 ? textoAtual(f.colunaAviso) : QString());
                        if (f.soInforma) {
                            informa = texto;
                            continue;
                        }
                        // Texts are joined without a separator, so with todasAsLinhas each one has
                        // to bring its own line break.
                        aviso += texto;
                        if (!regra.todasAsLinhas) break;
                    }
                } catch (const std::exception& ex) {
                    cancelar = true;
                    MensagemErro(regra.textoErro, ex);
                    return;
                }
            }
            if (!aviso.isEmpty()) {
                Mensagem(aviso);
                cancelar = true;
                return;
            }
            // With ChecaAntes the notice takes the place of the question; with PerguntaAntes the
            // user has already said Yes and sees the notice as well. A refusing child returned
            // above, so its box is never followed by this one.
            if (!informa.isEmpty())
                Mensagem(informa);
            else if (!perguntaAntes && !confirma())
                return;
            // The row's own delete comes later, in RowDelete, and can still fail after this has
            // run.
            if (regra.aoPassar) regra.aoPassar();
        },
        Dono, "BeforeRowDelete");
}
