/*
 * Lays a report out on pages: wraps texts, places rows, group headings, sums and child lists from
 * top to bottom, and draws them on a DocumentoRelatorio. Diagrama builds a Diagramador for one
 * run; its monta prepares fonts, column positions and the footer, starts the first page, and then
 * draws each row as the data source delivers it. Corpo follows the groups and sums and draws
 * through the Diagramador's methods. They share the height y_: what is drawn advances it, and a
 * line that does not fit starts a new page, which repeats the headings.
 */
#include "Diagramacao.h"

#include "ControleRelatorio.h"
#include "platform/servicos/Progresso.h"

#include <QFontMetricsF>
#include <QLocale>
#include <algorithm>
#include <functional>
#include <map>

namespace plataforma::relatorio {

namespace {

// ARGB values with full opacity. None of them is 0, which linhaCelulas takes to mean that there is
// no band.
constexpr QRgb CorTexto = 0xFF000000;
constexpr QRgb CorSecundaria = 0xFF505050;
constexpr QRgb FaixaTitulos = 0xFFE2E2E2;
constexpr QRgb FaixaGrupo = 0xFFF0F0F0;
constexpr QRgb FaixaTotal = 0xFFE2E2E2;
constexpr QRgb LinhaClara = 0xFFD0D0D0;
constexpr QRgb LinhaEscura = 0xFF606060;

// Taken off both sides, so the printable width is the page's width less 24 mm.
constexpr double MargemLateral = 12 * Milimetro;
constexpr double MargemSuperior = 10 * Milimetro;
constexpr double MargemInferior = 10 * Milimetro;
constexpr double RecuoNivel = 3 * Milimetro;   // one indentation step of a row
constexpr double RecuoFilhos = 6 * Milimetro;  // a child list, per depth

// Where the columns of a list stand on the page.
struct Geometria {
    QList<double> x, w;
    double esquerda = 0, largura = 0;
    // Shares the width in proportion: column widths 2, 1 and 1 over 200 units give 100, 50 and 50.
    // The total is a divisor, so the list needs a column of positive width, which reading the
    // definition ensures.
    static Geometria de(const ListaRelatorio& l, double esquerda, double largura)
    {
        Geometria g;
        g.esquerda = esquerda;
        g.largura = largura;
        double total = 0;
        for (const auto& c : l.colunas) total += c.largura;
        double x = esquerda;
        for (const auto& c : l.colunas) {
            g.x << x;
            g.w << largura * c.largura / total;
            x += g.w.last();
        }
        return g;
    }
};

// A text placed by column index; its position and width come from a Geometria only when it is
// measured or drawn. `recuo` moves the left edge and narrows the cell by the same amount.
struct Celula {
    QString texto;
    int alinhamento = Qt::AlignLeft;
    int coluna = 0;
    int colunas = 1;  // columns the cell spans
    double recuo = 0;
};

// The running sums of the columns that add up.
class Somas {
public:
    // Keeps a pointer to the list, which must outlive the sums. A pointer, unlike a reference,
    // leaves the class assignable, and abreGrupo resets a group's sums by assignment.
    explicit Somas(const ListaRelatorio& l) : lista_(&l), moeda_(l.colunas.size()), inteiro_(l.colunas.size()) {}
    void adiciona(const TabelaDados& t, const RegistroDados& r)
    {
        for (int i = 0; i < lista_->colunas.size(); ++i) {
            const auto& c = lista_->colunas.at(i);
            if (!c.soma) continue;
            // A null in a whole-number column counts as 0. Money goes through MoedaDoValor, which
            // settles the unit of each kind of value.
            const db::Valor& v = t.valor(r, c.campo);
            if (c.formato == Formato::Moeda)
                moeda_[i] += MoedaDoValor(v);
            else
                inteiro_[i] += v.ehNulo() ? 0 : v.paraInteiro();
        }
    }
    // Empty for a column that does not add up, which rotuloEValores reads as no value; a
    // whole-number sum of zero is still the text "0". Whole numbers get Brazilian grouping:
    // 1234567 gives 1.234.567.
    QString texto(int i) const
    {
        const auto& c = lista_->colunas.at(i);
        if (!c.soma) return {};
        if (c.formato == Formato::Moeda) return moeda_.at(i).formatado(2);
        static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
        return brasil.toString(inteiro_.at(i));
    }

private:
    const ListaRelatorio* lista_;
    QList<Moeda> moeda_;
    QList<qint64> inteiro_;
};

// Good for one run of monta, which gives its document away at the end. The arguments are held by
// reference and must outlive that run.
class Diagramador {
public:
    Diagramador(const DefinicaoRelatorio& d, const Marcadores& m, const AvisoDePagina& aviso)
        : d_(d), m_(m), aviso_(aviso)
    {
    }

    std::unique_ptr<DocumentoRelatorio> monta(const PercorreRegistros& percorre)
    {
        // The document comes first because the page measures and the font numbers are taken from
        // it.
        doc_ = std::make_unique<DocumentoRelatorio>(m_.expande(d_.titulo), d_.paisagem);
        largura_ = doc_->largura() - 2 * MargemLateral;
        const double f = d_.fonte;
        fNormal_ = doc_->fonte(f);
        fNegrito_ = doc_->fonte(f, true);
        fItalico_ = doc_->fonte(f, false, true);
        // At a report size of 8, column headings and child rows take 7.5, child column headings
        // and the footer 7.
        fTitulos_ = doc_->fonte(f - 0.5, true);
        fFilhos_ = doc_->fonte(f - 0.5);
        fFilhosTitulos_ = doc_->fonte(f - 1, true);
        fFilhosTitulo_ = doc_->fonte(f - 0.5, true, true);
        fRodape_ = doc_->fonte(f - 1);
        const double alturaRodape = 2 * Milimetro + altura(fRodape_);
        // The lowest point the body may reach: the bottom margin, the footer's line and 2 mm above
        // it stay free. On a page 297 mm high that is 285 mm less one footer line.
        base_ = doc_->altura() - MargemInferior - alturaRodape;
        principal_ = Geometria::de(d_.lista, MargemLateral, largura_);
        for (const auto& c : d_.lista.colunas) titulos_ << m_.expande(c.titulo);
        // Needs base_, largura_ and the footer's font, all set above. It runs before the rows are
        // asked for, so a fault in the footer's text shows before they are read.
        defineRodape();

        novaPagina();
        // Built after the first page, because its constructor takes the y_ of that moment as the
        // position right below the headings.
        Corpo corpo(*this);
        // The rows are drawn during this call. The table it returns carries the field names, which
        // closing the last groups still needs once the rows are gone.
        const TabelaDados tabela = percorre([&](const TabelaDados& t, const RegistroDados& r) { corpo.registro(t, r); });
        corpo.termina(tabela);
        doc_->conclui();
        return std::move(doc_);
    }

private:
    const QFontMetricsF& metricas(quint8 fonte) const
    {
        auto it = metricas_.find(fonte);
        if (it == metricas_.end()) it = metricas_.emplace(fonte, QFontMetricsF(doc_->fonteNumero(fonte))).first;
        return it->second;
    }
    double altura(quint8 fonte) const { return metricas(fonte).lineSpacing(); }
    double folgaV(quint8 fonte) const { return altura(fonte) * 0.18; }
    static constexpr double FolgaH = 1.2 * Milimetro;

    // The lines a text takes in `limite` width: words are kept whole where they fit, a leading
    // indentation is repeated on the lines that continue a paragraph.
    QStringList quebra(const QString& texto, quint8 fonte, double limite) const
    {
        // The result has at least one line, since an empty text splits into one empty paragraph;
        // callers take last() of it without asking. Runs of spaces between words shrink to one,
        // and only spaces count as indentation.
        QStringList linhas;
        const QFontMetricsF& fm = metricas(fonte);
        const auto cabe = [&](const QString& t) { return fm.horizontalAdvance(t) <= limite; };
        for (const QString& paragrafo : texto.split(u'\n')) {
            qsizetype brancos = 0;
            while (brancos < paragrafo.size() && paragrafo.at(brancos) == u' ') ++brancos;
            const QString recuo = paragrafo.left(brancos);
            const QStringList palavras = paragrafo.mid(brancos).split(u' ', Qt::SkipEmptyParts);
            // Most cells fit whole: one measure settles them (a line only widens word by word).
            if (const QString inteiro = recuo + palavras.join(u' '); palavras.isEmpty() || cabe(inteiro)) {
                linhas << inteiro;
                continue;
            }
            // With room for 10 characters of equal width, "  aaa bbb ccc" gives "  aaa bbb" and "
            // ccc". `temPalavra` tells a line that holds a word from one with only its
            // indentation, where no joining space belongs.
            QString atual = recuo;
            bool temPalavra = false;
            for (const QString& palavra : palavras) {
                const QString junto = temPalavra ? atual + u' ' + palavra : atual + palavra;
                if (cabe(junto)) {
                    atual = junto;
                    temPalavra = true;
                    continue;
                }
                // Closes the line before trying the word on one of its own. If it does not fit
                // there either, `atual` is back to the indentation and the cutting below begins on
                // the fresh line.
                if (temPalavra) {
                    linhas << atual;
                    atual = recuo;
                    if (cabe(recuo + palavra)) {
                        atual = recuo + palavra;
                        continue;
                    }
                }
                // A word wider than the whole width is cut where it has to be.
                for (QChar ch : palavra) {
                    // The size test lets at least one character onto each line, so a width
                    // narrower than a character gives one per line instead of a run of blank
                    // lines.
                    if (!cabe(atual + ch) && atual.size() > recuo.size()) {
                        linhas << atual;
                        atual = recuo;
                    }
                    atual += ch;
                }
                // The rest of a cut word stays open, so the next word may still join it.
                temPalavra = true;
            }
            linhas << atual;
        }
        return linhas;
    }

    // ---- pages ----
    void novaPagina()
    {
        // Passes the number the new page will have, counted from 1. A false answer throws before
        // the page is added, which ends the whole layout; an empty function lets the pages go on.
        if (aviso_ && !aviso_(doc_->numeroPaginas() + 1)) throw TarefaCancelada();
        doc_->novaPagina();
        y_ = MargemSuperior;
        for (int i = 0; i < d_.cabecalho.size(); ++i) {
            const auto& c = d_.cabecalho.at(i);
            // At a report size of 8, a line without a size of its own takes 10.5 in bold and 9.5
            // otherwise.
            const double tamanho = c.tamanho > 0 ? c.tamanho : d_.fonte + (c.negrito ? 2.5 : 1.5);
            const quint8 fonte = doc_->fonte(tamanho, c.negrito);
            const double lh = altura(fonte);
            // Expanded without a row, so a heading line may name defined values but not fields.
            // These lines must come out equally high on each page, because garante measures later
            // pages against the first one.
            for (const QString& l : quebra(m_.expande(c.texto), fonte, largura_)) {
                // Trimmed because an indentation kept by `quebra` would push the centred text off
                // the middle.
                doc_->texto(QRectF(MargemLateral, y_, largura_, lh), l.trimmed(), fonte, Qt::AlignHCenter | Qt::AlignVCenter);
                y_ += lh;
            }
        }
        y_ += 2 * Milimetro;
        titulosColunas(principal_, titulos_, fTitulos_);
        // A page that goes on inside a group says which.
        for (const QString& g : gruposAbertos_)
            if (!g.isEmpty())
                linhaCelulas({Celula{g + QStringLiteral(" (continuação)"), Qt::AlignLeft, 0, int(d_.lista.colunas.size())}},
                             principal_, fNegrito_, FaixaGrupo);
        // Runs last, so that the headings of an interrupted child list stand right above its
        // remaining rows.
        if (continuacao_) continuacao_();
    }

    void titulosColunas(const Geometria& g, const QStringList& titulos, quint8 fonte)
    {
        // The headings are wrapped before anything is drawn, since the tallest one sets the height
        // of the band. There is no check for room here: novaPagina calls this at the top of a
        // page.
        QList<QStringList> linhas;
        int maximo = 1;
        for (int i = 0; i < titulos.size(); ++i) {
            linhas << quebra(titulos.at(i), fonte, g.w.at(i) - 2 * FolgaH);
            maximo = std::max(maximo, int(linhas.last().size()));
        }
        const double lh = altura(fonte);
        const double h = maximo * lh + 2 * folgaV(fonte);
        doc_->faixa(QRectF(g.esquerda, y_, g.largura, h), FaixaTitulos);
        doc_->linha(QPointF(g.esquerda, y_), QPointF(g.esquerda + g.largura, y_), 6, LinhaEscura);
        for (int i = 0; i < titulos.size(); ++i) {
            // Headings sit at the bottom of their band, next to the values they name.
            double yl = y_ + h - folgaV(fonte) - linhas.at(i).size() * lh;
            for (const QString& l : linhas.at(i)) {
                doc_->texto(QRectF(g.x.at(i) + FolgaH, yl, g.w.at(i) - 2 * FolgaH, lh), l, fonte,
                            Qt::AlignHCenter | Qt::AlignVCenter);
                yl += lh;
            }
        }
        y_ += h;
        doc_->linha(QPointF(g.esquerda, y_), QPointF(g.esquerda + g.largura, y_), 6, LinhaEscura);
    }

    // Moves to a new page when `h` does not fit below the current position.
    void garante(double h)
    {
        // The second test keeps a line too tall for the body on the fresh page it already has,
        // instead of leaving behind a page with headings only. A break changes y_, so callers must
        // read it after this call.
        if (y_ + h > base_ && y_ > primeiraLinha()) novaPagina();
    }
    // The position right below the headings of a fresh page (nothing to gain by breaking there).
    double primeiraLinha() const { return yPrimeira_; }

    double alturaCelulas(const QList<Celula>& celulas, const Geometria& g, quint8 fonte, QList<QStringList>& linhas) const
    {
        // `linhas` must arrive empty: one entry per cell is appended, and linhaCelulas finds a
        // cell's lines by the cell's own index.
        int maximo = 1;
        for (const Celula& c : celulas) {
            const double w = larguraCelula(c, g) - 2 * FolgaH - c.recuo;
            // The floor of 5 mm keeps a usable width for wrapping when the indentation takes up
            // most of the column.
            linhas << quebra(c.texto, fonte, std::max(w, 5 * Milimetro));
            maximo = std::max(maximo, int(linhas.last().size()));
        }
        return maximo * altura(fonte) + 2 * folgaV(fonte);
    }
    static double larguraCelula(const Celula& c, const Geometria& g)
    {
        double w = 0;
        for (int i = c.coluna; i < c.coluna + c.colunas && i < g.w.size(); ++i) w += g.w.at(i);
        return w;
    }

    // One line of cells: a band behind it when `faixa`, a rule above it when `regraAcima`,
    // a hairline below it.
    void linhaCelulas(const QList<Celula>& celulas, const Geometria& g, quint8 fonte, QRgb faixa = 0,
                      bool regraAcima = false, double reserva = 0)
    {
        // Measuring draws nothing, so a row that does not fit moves to the next page whole.
        // `reserva` is height that must also fit below the row; it is not used up, as y_ advances
        // by `h` alone.
        QList<QStringList> linhas;
        const double h = alturaCelulas(celulas, g, fonte, linhas);
        // y_ may lie on another page after this, and novaPagina may have come back through this
        // very method for its continuation lines. Coordinates are therefore worked out only from
        // here on.
        garante(h + reserva);
        if (faixa) doc_->faixa(QRectF(g.esquerda, y_, g.largura, h), faixa);
        if (regraAcima) doc_->linha(QPointF(g.esquerda, y_), QPointF(g.esquerda + g.largura, y_), 6, LinhaEscura);
        const double lh = altura(fonte);
        for (int i = 0; i < celulas.size(); ++i) {
            const Celula& c = celulas.at(i);
            const double x = g.x.value(c.coluna, g.esquerda) + FolgaH + c.recuo;
            const double w = larguraCelula(c, g) - 2 * FolgaH - c.recuo;
            double yl = y_ + folgaV(fonte);
            for (const QString& l : linhas.at(i)) {
                doc_->texto(QRectF(x, yl, w, lh), l, fonte, c.alinhamento | Qt::AlignVCenter);
                yl += lh;
            }
        }
        y_ += h;
        doc_->linha(QPointF(g.esquerda, y_), QPointF(g.esquerda + g.largura, y_), 3, LinhaClara);
    }

    // A label over the columns before the first that holds a value, then the values.
    QList<Celula> rotuloEValores(const ListaRelatorio& l, const QString& rotulo,
                                 const std::function<QString(int)>& valor) const
    {
        // With five columns and the first value in column 3, the label spans columns 0 to 2, and
        // cells follow for 3 and 4. Without values the label spans the whole row. Column 0 belongs
        // to the label in each case.
        int primeira = int(l.colunas.size());
        for (int i = 0; i < l.colunas.size(); ++i)
            if (!valor(i).isEmpty()) {
                primeira = i;
                break;
            }
        QList<Celula> r;
        r << Celula{rotulo, Qt::AlignLeft, 0, std::max(1, primeira)};
        for (int i = std::max(1, primeira); i < l.colunas.size(); ++i)
            r << Celula{valor(i), l.colunas.at(i).alinhamento, i, 1};
        return r;
    }

    QList<Celula> celulasDoRegistro(const ListaRelatorio& l, const TabelaDados& t, const RegistroDados& r) const
    {
        QList<Celula> celulas;
        double recuo = 0;
        // Only the first cell is indented: a value of 2 gives 6 mm, and a null or negative one
        // gives nothing.
        if (!l.campoRecuo.isEmpty()) {
            const db::Valor& v = t.valor(r, l.campoRecuo);
            recuo = v.ehNulo() ? 0 : std::max<qint64>(0, v.paraInteiro()) * RecuoNivel;
        }
        for (int i = 0; i < l.colunas.size(); ++i) {
            const auto& c = l.colunas.at(i);
            celulas << Celula{FormataCelula(t.valor(r, c.campo), c.formato), c.alinhamento, i, 1, i == 0 ? recuo : 0};
        }
        return celulas;
    }

    bool negrito(const ListaRelatorio& l, const TabelaDados& t, const RegistroDados& r) const
    {
        return !l.campoNegrito.isEmpty() && ValorVerdadeiro(t.valor(r, l.campoNegrito));
    }

    // The child rows of one row (`pai` in `tabelaPai`), whose fields the child title may name.
    void filhos(const ListaRelatorio& l, const TabelaDados& t, int profundidade, const TabelaDados& tabelaPai,
                const RegistroDados& pai)
    {
        // An empty child list prints nothing, not even its headings.
        if (t.registros.isEmpty()) return;
        const QString tituloLista = l.titulo.isEmpty() ? QString() : m_.expande(l.titulo, &tabelaPai, &pai);
        // Depth 1 starts 6 mm in and depth 2 starts 12 mm in. The width shrinks by the same
        // amount, so the right edge stays in line with the main list.
        const double recuo = RecuoFilhos * profundidade;
        const Geometria g = Geometria::de(l, MargemLateral + recuo, largura_ - recuo);
        QStringList titulos;
        for (const auto& c : l.colunas) titulos << m_.expande(c.titulo);
        // The title asks for two child lines of room below itself, so that it does not end a page
        // alone.
        const auto cabecalho = [&] {
            if (!tituloLista.isEmpty())
                linhaCelulas({Celula{tituloLista, Qt::AlignLeft, 0, int(l.colunas.size())}}, g, fFilhosTitulo_, 0, false,
                             altura(fFilhos_) * 2);
            titulosFilhos(g, titulos);
        };
        // Drawn before continuacao_ is replaced: if the heading itself moves to a new page, the
        // function that runs there is still the outer list's, and this list's headings are not
        // printed twice.
        cabecalho();
        // The new function refers to locals of this call, so the previous one must be put back
        // before returning. The single slot serves the innermost list: a break inside a grandchild
        // list repeats the grandchild's headings, not those of its parent list.
        const auto anterior = std::exchange(continuacao_, [&] {
            if (!tituloLista.isEmpty())
                linhaCelulas({Celula{tituloLista + QStringLiteral(" (continuação)"), Qt::AlignLeft, 0, int(l.colunas.size())}},
                             g, fFilhosTitulo_);
            titulosFilhos(g, titulos);
        });
        for (const auto& r : t.registros) {
            // fTitulos_ serves as the bold face here because it has the size of fFilhos_, the
            // report's size less 0.5.
            linhaCelulas(celulasDoRegistro(l, t, r), g, negrito(l, t, r) ? fTitulos_ : fFilhos_);
            if (l.filhos && r.filhos) filhos(*l.filhos, *r.filhos, profundidade + 1, t, r);
        }
        continuacao_ = anterior;
        y_ += 1 * Milimetro;
    }

    void titulosFilhos(const Geometria& g, const QStringList& titulos)
    {
        // Goes through linhaCelulas, unlike the main headings, because it may fall anywhere on a
        // page. The reserve is the height of a one-line child row, so the headings are not left
        // alone at the foot.
        QList<Celula> celulas;
        for (int i = 0; i < titulos.size(); ++i) celulas << Celula{titulos.at(i), Qt::AlignHCenter, i, 1};
        linhaCelulas(celulas, g, fFilhosTitulos_, FaixaGrupo, false, altura(fFilhos_) + 2 * folgaV(fFilhos_));
    }

    // The body: rows arrive one at a time and go to the pages at once; what a group's footer or
    // the grand total needs is kept as it goes (the sums, the first row of each open group).
    class Corpo {
    public:
        explicit Corpo(Diagramador& d)
            : d_(d), l_(d.d_.lista), n_(int(d.d_.grupos.size())), chaves_(n_), somas_(n_, Somas(l_)), primeiros_(n_),
              total_(l_)
        {
            // Taken on the first page and used for the later ones too, which repeat the same
            // headings.
            d_.yPrimeira_ = d_.y_;
            umaLinha_ = d_.altura(d_.fNormal_) + 2 * d_.folgaV(d_.fNormal_);
        }

        void registro(const TabelaDados& dados, const RegistroDados& r)
        {
            // `nivel` becomes the outermost group whose value changed. With groups city and shop,
            // a new city gives 0: shop closes, then city, and both open again; a new shop alone
            // gives 1. Without a change it is n_ and neither loop runs. The first row closes
            // nothing and opens all the groups.
            int nivel = 0;
            if (registros_ > 0) {
                nivel = n_;
                // Values are compared as the text they show, so two that print alike stay in one
                // group.
                for (int g = 0; g < n_; ++g)
                    if (TextoValor(dados.valor(r, d_.d_.grupos.at(g).campo)) != chaves_.at(g)) {
                        nivel = g;
                        break;
                    }
                // Innermost first, so the inner footers stand above the outer ones and fechaGrupo
                // takes the matching heading off the end of gruposAbertos_.
                for (int g = n_ - 1; g >= nivel; --g) fechaGrupo(dados, g);
            }
            for (int g = nivel; g < n_; ++g) abreGrupo(dados, g, r);
            d_.linhaCelulas(d_.celulasDoRegistro(l_, dados, r), d_.principal_,
                            d_.negrito(l_, dados, r) ? d_.fNegrito_ : d_.fNormal_);
            if (l_.filhos && r.filhos) d_.filhos(*l_.filhos, *r.filhos, 1, dados, r);
            // Comes after the groups were closed and reopened, so the row counts in the groups it
            // belongs to. Only the main list's rows are added, not their child rows.
            for (auto& s : somas_) s.adiciona(dados, r);
            total_.adiciona(dados, r);
            ++registros_;
        }

        void termina(const TabelaDados& dados)
        {
            const Marcadores& m = d_.m_;
            const DefinicaoRelatorio& def = d_.d_;
            // Once a row has come, one group is open per level; with no row none is, and
            // fechaGrupo would have no heading to take off.
            if (registros_ > 0)
                for (int g = n_ - 1; g >= 0; --g) fechaGrupo(dados, g);
            if (registros_ == 0)
                d_.linhaCelulas({Celula{m.expande(def.semLinhas), Qt::AlignHCenter, 0, int(l_.colunas.size())}},
                                d_.principal_, d_.fItalico_);
            // Does not depend on rows having come, so an empty report prints its total line as
            // well.
            if (!def.total.isEmpty())
                d_.linhaCelulas(d_.rotuloEValores(l_, m.expande(def.total), [&](int i) { return total_.texto(i); }),
                                d_.principal_, d_.fNegrito_, FaixaTotal, true);
            for (const LinhaFinal& f : def.linhasFinais) {
                // A column without an entry, or whose text expands to nothing, counts as having no
                // value, and the label may spread over it.
                const auto valor = [&](int i) {
                    const auto it = f.valores.constFind(l_.colunas.at(i).campo);
                    return it == f.valores.constEnd() ? QString() : m.expande(*it);
                };
                d_.linhaCelulas(d_.rotuloEValores(l_, m.expande(f.texto), valor), d_.principal_,
                                f.negrito ? d_.fNegrito_ : d_.fNormal_);
            }
        }

    private:
        void fechaGrupo(const TabelaDados& dados, int g)
        {
            const auto& grupo = d_.d_.grupos.at(g);
            // Taken off before the footer is drawn: if the footer moves to a new page, this group
            // is not announced there as continued.
            d_.gruposAbertos_.removeLast();
            if (grupo.rodape.isEmpty()) return;
            // The fields come from the group's first row, because a row that causes the closing
            // already belongs to the next group.
            const QString rotulo = d_.m_.expande(grupo.rodape, &dados, &primeiros_.at(g));
            d_.linhaCelulas(d_.rotuloEValores(l_, rotulo, [&](int i) { return somas_.at(g).texto(i); }), d_.principal_,
                            d_.fNegrito_, 0, true);
            d_.y_ += 1 * Milimetro;
        }
        void abreGrupo(const TabelaDados& dados, int g, const RegistroDados& r)
        {
            somas_[g] = Somas(l_);
            // Only the fields: the group's footer names the first row's, never its child lists.
            primeiros_[g].valores = r.valores;
            chaves_[g] = TextoValor(dados.valor(r, d_.d_.grupos.at(g).campo));
            const auto& grupo = d_.d_.grupos.at(g);
            const QString cabecalho = grupo.cabecalho.isEmpty() ? QString() : d_.m_.expande(grupo.cabecalho, &dados, &r);
            // A heading never stays alone at the foot of a page: the headings of the groups it
            // opens and the group's first line, however many lines that one wraps to, go with it.
            if (!cabecalho.isEmpty()) {
                // With a first row of 5 mm and one inner heading of 6 mm, the outer heading asks
                // for 11 mm below itself; linhaCelulas adds the heading's own height.
                double seguem = alturaDaLinha(dados, r);
                for (int h = g + 1; h < n_; ++h) seguem += alturaDoCabecalho(dados, h, r);
                d_.linhaCelulas(celulasDoCabecalho(cabecalho), d_.principal_, d_.fNegrito_, FaixaGrupo, false,
                                std::max(seguem, umaLinha_));
            }
            // Appended after the heading is drawn, so a page break caused by the heading does not
            // announce it as continued. An empty heading is stored too, which keeps one entry per
            // open group; novaPagina passes over it.
            d_.gruposAbertos_ << cabecalho;
        }
        QList<Celula> celulasDoCabecalho(const QString& texto) const
        {
            return {Celula{texto, Qt::AlignLeft, 0, int(l_.colunas.size())}};
        }
        // Must measure with the same cells and font that abreGrupo draws with, or the wrong room
        // is reserved. A group without a heading takes no height.
        double alturaDoCabecalho(const TabelaDados& dados, int g, const RegistroDados& r) const
        {
            const auto& grupo = d_.d_.grupos.at(g);
            if (grupo.cabecalho.isEmpty()) return 0;
            QList<QStringList> linhas;
            return d_.alturaCelulas(celulasDoCabecalho(d_.m_.expande(grupo.cabecalho, &dados, &r)), d_.principal_,
                                    d_.fNegrito_, linhas);
        }
        double alturaDaLinha(const TabelaDados& dados, const RegistroDados& r) const
        {
            QList<QStringList> linhas;
            return d_.alturaCelulas(d_.celulasDoRegistro(l_, dados, r), d_.principal_,
                                    d_.negrito(l_, dados, r) ? d_.fNegrito_ : d_.fNormal_, linhas);
        }

        Diagramador& d_;
        // l_ and n_ must stay declared before the lists below, because members are initialised in
        // this order and the lists take their sizes from them.
        const ListaRelatorio& l_;
        const int n_;
        // This list and the two after it are indexed by group level, with 0 as the outermost.
        QStringList chaves_;
        QList<Somas> somas_;
        QList<RegistroDados> primeiros_;
        Somas total_;
        double umaLinha_ = 0;
        qint64 registros_ = 0;
    };

    // The footer of every page, added as each page is read back, once the count is known. A
    // name its text cannot resolve fails now, with the layout, not when a page is painted.
    void defineRodape()
    {
        const double lh = altura(fRodape_);
        // The text starts 1.5 mm below the body and ends 0.5 mm above the bottom margin, within
        // the 2 mm and one line that monta set aside.
        const double y = base_ + 1.5 * Milimetro;
        // Copied into locals because the function handed to the document captures by value and may
        // run after this object is gone. The marcadores and the footer's text are copied for the
        // same reason.
        const double esquerda = MargemLateral, largura = largura_, base = base_;
        const quint8 fonte = fRodape_;
        const auto texto = [m = m_, rodape = d_.rodape](int p, int n) {
            const QMap<QString, QString> pagina{{QStringLiteral("pagina"), QString::number(p)},
                                                {QStringLiteral("paginas"), QString::number(n)}};
            return m.expande(rodape, nullptr, nullptr, &pagina);
        };
        texto(1, 1);
        doc_->defineRodape([=](QList<DocumentoRelatorio::Operacao>& ops, int p, int n) {
            ops << DocumentoRelatorio::opLinha(QPointF(esquerda, base + 0.5 * Milimetro),
                                               QPointF(esquerda + largura, base + 0.5 * Milimetro), 4, LinhaEscura);
            const QString t = texto(p, n);
            if (!t.isEmpty())
                ops << DocumentoRelatorio::opTexto(QRectF(esquerda, y, largura * 0.7, lh), t, fonte,
                                                   Qt::AlignLeft | Qt::AlignVCenter, CorSecundaria);
            // The page count takes the right 30% of the width and the definition's text the left
            // 70%. It prints even when that text is empty.
            ops << DocumentoRelatorio::opTexto(QRectF(esquerda + largura * 0.7, y, largura * 0.3, lh),
                                               QStringLiteral("Página %1 de %2").arg(p).arg(n), fonte,
                                               Qt::AlignRight | Qt::AlignVCenter, CorSecundaria);
        });
    }

    const DefinicaoRelatorio& d_;
    const Marcadores& m_;
    const AvisoDePagina& aviso_;
    std::unique_ptr<DocumentoRelatorio> doc_;
    double largura_ = 0, base_ = 0, y_ = 0, yPrimeira_ = 0;
    quint8 fNormal_ = 0, fNegrito_ = 0, fItalico_ = 0, fTitulos_ = 0, fFilhos_ = 0, fFilhosTitulos_ = 0,
           fFilhosTitulo_ = 0, fRodape_ = 0;
    Geometria principal_;
    QStringList titulos_;
    // Empty while no child list is being printed; `filhos` sets it and puts the previous one back.
    std::function<void()> continuacao_;
    QStringList gruposAbertos_;  // headings of the groups open, outermost first
    // A std::map keeps references to its entries valid as it grows, so what `metricas` hands out
    // survives the adding of another font. It is mutable because const measuring methods fill it
    // on first use.
    mutable std::map<quint8, QFontMetricsF> metricas_;
};

}  // namespace

std::unique_ptr<DocumentoRelatorio> Diagrama(const DefinicaoRelatorio& definicao, const PercorreRegistros& percorre,
                                             const Marcadores& marcadores, const AvisoDePagina& aCadaPagina)
{
    // The Diagramador is a temporary that lives until monta returns, so its references to these
    // arguments do not outlast the call.
    return Diagramador(definicao, marcadores, aCadaPagina).monta(percorre);
}

}  // namespace plataforma::relatorio
