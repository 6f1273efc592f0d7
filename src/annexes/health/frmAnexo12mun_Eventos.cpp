// The semester layout's recomputation (SomaCampos: the layout's formulas, then the main
// percentages) and the events of its boxes and labels: what entering, leaving and changing each
// one does, as a table of rules.
#include "platform/ui/AoSair.h"
#include "PercentuaisSaude.h"
#include "annexes/comum/CaixasMoeda.h"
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

void frmAnexo12mun::SomaCampos()
{
    // Steps 1 to 14 are the layout's formulas, each reading the boxes and labels as the steps
    // before it left them; a write that changes a total may run change handlers (and, through
    // them, SomaCampos again) before the next step. Step 15 is the rule below.
    CalculaTotais();
}

bool frmAnexo12mun::regra(const QString& nome)
{
    if (nome != u"percentuais") return Demonstrativo::regra(nome);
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
    return true;
}

void frmAnexo12mun::ligaEventos()
{
    const auto regraDe = [this](const QString& nome) -> Regras& {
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
            Regras& r = regraDe(QString::fromLatin1(n));
            r.seleciona = seleciona;
            r.saida = saida;
            if (saida == Saida::RecalculaPercentagem || saida == Saida::CopiaParaOutras)
                r.aoSair = linhaPct(linhaDoNome(QString::fromLatin1(n)));
        }
    };
    const auto sobreAoSair = [&](std::initializer_list<const char*> nomes, QWidget* d) {
        for (const char* n : nomes) regraDe(QString::fromLatin1(n)).aoSair = sobre(QString::fromLatin1(n), d);
    };
    const auto aoMudar = [&](std::initializer_list<const char*> nomes, QWidget* d) {
        for (const char* n : nomes) regraDe(QString::fromLatin1(n)).aoMudar = sobre(QString::fromLatin1(n), d);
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
    regraDe(QStringLiteral("txt21b")).cemAoMudar = caixaC(21);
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
        Regras& r = regraDe(txti[size_t(n)]->objectName());
        r.seleciona = true;
        r.saida = Saida::Recalcula;
    }
    for (int n = 23; n <= 30; ++n) {
        Regras& r = regraDe(txta[size_t(n)]->objectName());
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
