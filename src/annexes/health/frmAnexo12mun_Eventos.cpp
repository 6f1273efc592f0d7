// The semester layout's recomputation (SomaCampos) and the events of its boxes and labels: what
// entering, leaving and changing each one does, as a table of rules.
#include "platform/ui/AoSair.h"
#include "PercentuaisSaude.h"
#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/Formulas.h"
#include "annexes/comum/RotuloValor.h"
#include "core/Conversoes.h"
#include "core/LeituraValor.h"
#include "frmAnexo12mun.h"

#include <QLineEdit>

namespace {

// ---- reading and writing boxes and labels alike ----

QString textoDe(const QWidget* w)
{
    if (auto* c = qobject_cast<const QLineEdit*>(w)) return c->text();
    if (auto* r = qobject_cast<const QLabel*>(w)) return r->text();
    return {};
}

void escreveEm(QWidget* w, const QString& texto)
{
    if (auto* c = qobject_cast<QLineEdit*>(w)) c->setText(texto);
    else if (auto* r = qobject_cast<comum::RotuloValor*>(w)) r->setText(texto);
}

}  // namespace

// (Named, not anonymous: the form's rule table holds it.)
namespace saude::semestre {
// A percentage P(n, d into t): 100 × n ÷ d with two decimals; a zero d leaves t as it was.
struct Percentagem {
    QWidget* n = nullptr;
    QWidget* d = nullptr;
    QWidget* t = nullptr;
    explicit operator bool() const { return t != nullptr; }
    void aplica() const
    {
        if (!t) return;
        const Moeda parte = ConverteValor(textoDe(n));
        if (const auto p = saude::Percentual(parte, ConverteValor(textoDe(d)))) escreveEm(t, saude::FormataPercentual(*p));
    }
};
}  // namespace saude::semestre

namespace {
using saude::semestre::Percentagem;

// Number of a line's box from its name ("Txt10a" -> 10, "txti(30)" -> 30).
int linhaDoNome(const QString& nome)
{
    QString digitos;
    for (QChar c : nome)
        if (c.isDigit()) digitos += c;
    return digitos.toInt();
}

}  // namespace

// What leaving a box does.
enum class Saida {
    Nenhuma,
    Recalcula,              // FormataCampoAtual, then SomaCampos
    RecalculaPercentagem,   // the same, then the box's percentage
    FormataPropria,         // the box's own text as "##0.00", SomaCampos, then the percentage
    CopiaParaOutras,        // as RecalculaPercentagem, then its text into txt37a
    Compensacao,            // the compensation of cancelled payables, then FormataCampoAtual
};

struct frmAnexo12mun::Regras {
    bool seleciona = false;
    Saida saida = Saida::Nenhuma;
    Percentagem aoSair;     // of RecalculaPercentagem, FormataPropria, CopiaParaOutras
    Percentagem aoMudar;    // on every change of the text
    QWidget* cemAoMudar = nullptr;   // a percentage that reads 100,00 on every change
};

namespace {
// The ids of SomaCampos' formulas: box k (i, a, b) of line n is 4n + k; a label is 1000 + its index.
enum ColunaId { ColI = 0, ColA = 1, ColB = 2 };
constexpr int id(int linha, int coluna) { return 4 * linha + coluna; }
enum Rotulo {
    PrevInicRec = 1000, TotalRecA, TotalRecB, PrevInicDesp, DesComSaudeA0, DesComSaudeB, DesComSaudeI, DesComSaudeA1,
    TotalDespPropia, TotalI, TotalC, TotalE, TotalDespPropiaI, TotalDespPropiaA, TotalDespPropiaB
};

// Steps 1 to 14 of the recomputation, in their order: each runs on the values the steps before
// it left (a negative id subtracts).
comum::TabelaFormulas monta12mun()
{
    comum::TabelaFormulas f;
    const auto porColuna = [&](int alvo, std::initializer_list<int> termos) {
        for (int c : {ColI, ColA, ColB}) {
            comum::Formula x{id(alvo, c), {}};
            for (int t : termos) x.termos.append(t < 0 ? -id(-t, c) : id(t, c));
            f.append(x);
        }
    };
    const auto totais = [&](std::array<int, 3> rotulos, std::initializer_list<int> termos) {
        for (int c : {ColI, ColA, ColB}) {
            comum::Formula x{rotulos[size_t(c)], {}};
            for (int t : termos) x.termos.append(t < 0 ? -id(-t, c) : id(t, c));
            f.append(x);
        }
    };
    porColuna(4, {5, 6});
    porColuna(1, {2, 3, 4});
    porColuna(7, {8, 9, 10, 11});
    totais({PrevInicRec, TotalRecA, TotalRecB}, {1, 7, 12, 13, -14});
    porColuna(15, {16, 17, 18});
    porColuna(19, {20, 21, 22});
    totais({PrevInicDesp, DesComSaudeA0, DesComSaudeB}, {15, 19});
    // Line 23 takes total IV as it is shown.
    f.append(comum::Formula{id(23, ColI), {PrevInicDesp}});
    f.append(comum::Formula{id(23, ColA), {DesComSaudeA0}});
    f.append(comum::Formula{id(23, ColB), {DesComSaudeB}});
    porColuna(25, {26, 27, 28});
    totais({DesComSaudeI, DesComSaudeA1, TotalDespPropia}, {23, -24, -25, -29});
    totais({TotalI, TotalC, TotalE}, {31, 32, 33, 34, 35, 36, 37});
    porColuna(40, {41, 42, 43});
    totais({TotalDespPropiaI, TotalDespPropiaA, TotalDespPropiaB}, {38, -39, -40, -44});
    // The fifth tab mirrors the realised column of the own-expenditure lines.
    for (int n = 38; n <= 44; ++n) f.append(comum::Formula{id(n, ColB), {id(n - 15, ColB)}});
    return f;
}
}  // namespace

void frmAnexo12mun::SomaCampos()
{
    static const comum::TabelaFormulas formulas = monta12mun();
    const std::array<comum::RotuloValor*, 15> rotulos{
        lblprevinicrec,   lbltotalrec_a, lbltotalrec_b, lblprevinicdesp, lbldescomSaude_a[0],
        lbldescomSaude_b, lbldescomSaude_i, lbldescomSaude_a[1], lbltotaldespropia, lbltotali,
        lbltotal_c,       lbltotal_e,    lbltotalDespPropia_i, lbltotalDespPropia_a, lbltotalDespPropia_b};
    const auto alvo = [&](int x) -> QWidget* {
        if (x >= PrevInicRec) return rotulos.at(size_t(x - PrevInicRec));
        const int n = x / 4;
        switch (x % 4) {
        case ColI: return caixaI(n);
        case ColA: return caixaA(n);
        default: return caixaB(n);
        }
    };
    // A write that changes a total may run change handlers (and, through them, SomaCampos
    // again) before the next step: each step reads the boxes as they stand.
    comum::AplicaFormulas(
        formulas, [&](int x) { return ConverteValor(textoDe(alvo(x))); },
        [&](int x, Moeda v) { escreveEm(alvo(x), v.formatado(2)); });

    // Step 15: the main percentages; a zero divisor leaves its target as it was.
    const Percentagem percentagens[] = {
        {caixaB(4), caixaA(4), caixaC(4)},
        {caixaB(1), caixaA(1), caixaC(1)},
        {caixaB(7), caixaA(7), caixaC(7)},
        {lbltotalrec_b, lbltotalrec_a, lbltotalrec_c},
        {caixaB(15), caixaA(15), caixaC(15)},
        {caixaB(19), caixaA(19), caixaC(19)},
        {lbltotaldespropia, lbldescomSaude_b, lblporcentpropia},
        {lbltotaldespropia, caixaB(1), lbllimite},
        {lbltotalDespPropia_b, lbltotal_e, lbltotalDespPropia_c},
    };
    for (const Percentagem& p : percentagens) p.aplica();
}

void frmAnexo12mun::ligaEventos()
{
    const auto regra = [this](const QString& nome) -> Regras& {
        auto* caixa = qobject_cast<QLineEdit*>(controle(nome));
        Q_ASSERT_X(caixa, "frmAnexo12mun", qPrintable(nome));
        std::shared_ptr<Regras>& r = regras_[caixa];
        if (!r) {
            r = std::make_shared<Regras>();
            plataforma::ui::AoSair(caixa, [this, caixa] { protege([this, caixa] { saiDe(caixa); }); });
        }
        return *r;
    };
    const auto linhaPct = [this](int n) { return Percentagem{caixaB(n), caixaA(n), caixaC(n)}; };
    const auto sobre = [this](const QString& nome, QWidget* d) {
        const int n = linhaDoNome(nome);
        return Percentagem{controle(nome), d, caixaC(n)};
    };
    // Rule 1 on entry, and what leaving does.
    const auto entrada = [&](std::initializer_list<const char*> nomes, Saida saida, bool seleciona = true) {
        for (const char* n : nomes) {
            Regras& r = regra(QString::fromLatin1(n));
            r.seleciona = seleciona;
            r.saida = saida;
            if (saida == Saida::RecalculaPercentagem || saida == Saida::CopiaParaOutras)
                r.aoSair = linhaPct(linhaDoNome(QString::fromLatin1(n)));
        }
    };
    const auto sobreAoSair = [&](std::initializer_list<const char*> nomes, QWidget* d) {
        for (const char* n : nomes) regra(QString::fromLatin1(n)).aoSair = sobre(QString::fromLatin1(n), d);
    };
    const auto aoMudar = [&](std::initializer_list<const char*> nomes, QWidget* d) {
        for (const char* n : nomes) regra(QString::fromLatin1(n)).aoMudar = sobre(QString::fromLatin1(n), d);
    };

    // Tab 0, revenue.
    entrada({"txt2a", "txt2b", "txt3b", "txt4a", "txt4b", "txt5a", "txt5b", "txt6b", "txt7a", "txt7b", "Txt8a",
             "Txt8b", "Txt9a", "Txt9b", "Txt10b", "txt11a", "Txt11b", "Txt12a", "Txt12b", "txt13b", "txt14a", "txt14b"},
            Saida::RecalculaPercentagem);
    entrada({"txt3a", "txt6a", "txt13a"}, Saida::Recalcula);
    entrada({"Txt10a"}, Saida::CopiaParaOutras);
    // Tab 1, expenditure by nature.
    entrada({"txt15a", "txt15b", "txt16a", "txt16b", "txt17b", "txt18a", "txt18b", "txt19a", "txt19b", "txt20a",
             "txt20b", "txt22b", "txt21b"},
            Saida::RecalculaPercentagem);
    regra(QStringLiteral("txt21b")).cemAoMudar = caixaC(21);
    entrada({"txt17a", "txt21a", "txt22a"}, Saida::Recalcula);
    // Tab 2, own expenditure and the payables control.
    entrada({"txt23b"}, Saida::Nenhuma);
    entrada({"txt24b", "txt27b", "txt30b"}, Saida::Recalcula);
    aoMudar({"txt24b"}, lbldescomSaude_b);
    entrada({"txt25b"}, Saida::RecalculaPercentagem, false);
    sobreAoSair({"txt25b"}, lbltotal_e);
    entrada({"txt26b"}, Saida::Recalcula, false);
    aoMudar({"txt26b", "txt27b"}, caixaB(23));
    entrada({"txt28b", "txt29b"}, Saida::RecalculaPercentagem);
    sobreAoSair({"txt28b", "txt29b"}, caixaB(23));
    entrada({"txt30c"}, Saida::Compensacao, false);
    // Tab 3, expenditure by subfunction.
    entrada({"txt31a", "txt32a", "Txt33a", "txt34a", "txt36a", "txt37a"}, Saida::Recalcula);
    entrada({"txt35a"}, Saida::Recalcula, false);
    entrada({"txt31b", "txt33b", "txt34b", "txt35b", "txt32b"}, Saida::RecalculaPercentagem);
    sobreAoSair({"txt31b", "txt33b", "txt34b", "txt35b", "txt32b"}, lbltotal_e);
    aoMudar({"txt32b"}, lbltotal_e);
    entrada({"txt36b", "txt37b"}, Saida::FormataPropria);
    sobreAoSair({"txt36b", "txt37b"}, lbltotal_e);
    // Tab 4, evolution of the percentage.
    entrada({"txt38a", "txt39a", "txt40a", "txt41a", "txt42a", "txt43a", "txt44a", "txt39b", "txt40b", "txt41b",
             "txt43b", "txt44b"},
            Saida::Recalcula);
    aoMudar({"txt39b", "txt40b", "txt41b", "txt43b", "txt44b", "txt42b"}, caixaB(38));
    entrada({"txt42b"}, Saida::RecalculaPercentagem);
    sobreAoSair({"txt42b"}, lbldescomSaude_b);
    // Every element of the two control arrays.
    for (int n = 1; n <= 44; ++n) {
        Regras& r = regra(txti[size_t(n)]->objectName());
        r.seleciona = true;
        r.saida = Saida::Recalcula;
    }
    for (int n = 23; n <= 30; ++n) {
        Regras& r = regra(txta[size_t(n)]->objectName());
        r.seleciona = true;
        r.saida = Saida::Recalcula;
    }

    for (auto it = regras_.cbegin(); it != regras_.cend(); ++it) {
        auto* caixa = const_cast<QLineEdit*>(it.key());
        const Regras* r = it.value().get();
        // Entry selection is a rule of some boxes only.
        if (r->seleciona) caixas()->defineSelecaoAoEntrar(caixa, true);
        if (r->aoMudar || r->cemAoMudar)
            connect(caixa, &QLineEdit::textChanged, this, [this, r] {
                protege([r] {
                    // txt21c reads 100,00 whatever its line holds.
                    if (r->cemAoMudar) escreveEm(r->cemAoMudar, saude::FormataPercentual(100));
                    r->aoMudar.aplica();
                });
            });
    }

    connect(lbldescomSaude_b, &comum::RotuloValor::textoAlterado, this, [this] { protege([this] { SomaCampos(); }); });
    connect(lbltotal_e, &comum::RotuloValor::textoAlterado, this, [this] {
        protege([this] {
            for (const char* n : {"txt25b", "txt26b", "txt27b", "txt28b", "txt29b", "txt30b", "txt31b", "txt32b", "txt33b",
                                  "txt37b"})
                saiDe(qobject_cast<QLineEdit*>(controle(QString::fromLatin1(n))));
            Percentagem{lbltotal_e, lbltotal_e, lblpercent_e}.aplica();
        });
    });
    const auto totalReceita = [this] {
        protege([this] { Percentagem{lbltotalrec_b, lbltotalrec_a, lbltotalrec_c}.aplica(); });
    };
    connect(lbltotalrec_a, &comum::RotuloValor::textoAlterado, this, totalReceita);
    connect(lbltotalrec_b, &comum::RotuloValor::textoAlterado, this, totalReceita);
}

void frmAnexo12mun::saiDe(QLineEdit* caixa)
{
    const Regras* r = regras_.value(caixa).get();
    if (!r) return;
    switch (r->saida) {
    case Saida::Nenhuma:
        return;
    case Saida::Recalcula:
        FormataCampoAtual();
        SomaCampos();
        return;
    case Saida::RecalculaPercentagem:
        FormataCampoAtual();
        SomaCampos();
        r->aoSair.aplica();
        return;
    case Saida::CopiaParaOutras:
        FormataCampoAtual();
        SomaCampos();
        r->aoSair.aplica();
        // The updated allocation of "Outras Subfunções" follows this box, counted at the next
        // recomputation.
        caixaA(37)->setText(caixa->text());
        return;
    case Saida::FormataPropria:
        // Its own text with two decimals and no thousands separator; a text that is not money
        // (three decimals included) stays as it is, for the save to refuse it.
        if (const auto v = LeValor(caixa->text(), LeituraValor::Estrita, ValorVazio::Ilegivel))
            caixa->setText(v->formatadoFixo(2));
        SomaCampos();
        r->aoSair.aplica();
        return;
    case Saida::Compensacao: {
        const Moeda f = ConverteValor(caixaI(30)->text());
        const Moeda g = ConverteValor(caixaA(30)->text());
        const Moeda h = ConverteValor(caixaC(30)->text());
        if (g - h > f) {
            txtCompensacao->setText(QStringLiteral("0,00"));
        } else if (g > f) {
            // The shortfall, never negative here, without a zero before the comma under one.
            const Moeda falta = f - (g - h);
            QString texto = falta.formatado(2);
            if (falta.zero()) texto = QStringLiteral("0,00");
            else if (texto.startsWith(QStringLiteral("0,"))) texto.remove(0, 1);
            txtCompensacao->setText(texto);
        } else {
            txtCompensacao->setText(h.formatado(2));
        }
        FormataCampoAtual();
        return;
    }
    }
}
