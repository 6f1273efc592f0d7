#include "frmAnexo12mun.h"

#include "annexes/comum/GravacaoBimestre.h"
#include "annexes/comum/RotuloValor.h"
#include "core/EstadoTrabalho.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/Transacao.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using plataforma::db::Valor;

namespace {
// The layout's lines beyond the statement's own: the totals of the tabs and the constitutional
// limit, shown only, and the fifth tab's total and the compensation, stored as rows 46 and 47.
constexpr int TotalReceita = 101, TotalIV = 102, TotalV = 103, TotalSubfuncoes = 104, Limite = 105;
constexpr int TotalQuintaAba = 46, Compensacao = 47;

// A percentage box or label, read strictly (a text that is no number fails the save).
Valor percentualDe(const QString& texto) { return Valor(LeValorOuFalha(texto, ValorVazio::Ilegivel).paraDouble()); }
}  // namespace

frmAnexo12mun::frmAnexo12mun(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo12mun"))
{
    pegaControles();
    ligaEventos();
    // The realised columns are headed by the semester the bimester closes.
    const QString periodo = (contexto().BimReferencia.mid(5, 1) == u"3" ? QStringLiteral("Jan a Jun/")
                                                                         : QStringLiteral("Jan a Dez/")) +
                            QStringLiteral(EXERCICIO_ATUAL);
    for (QLabel* l : {lblateosem1, lblateosem2, lblateosem3, lblateosem4}) l->setText(periodo);
    abre();
    protege([this] { SomaCampos(); });
}

frmAnexo12mun::~frmAnexo12mun() = default;

void frmAnexo12mun::pegaControles()
{
    const auto rotulo = [this](int campo, int coluna) {
        auto* r = qobject_cast<comum::RotuloValor*>(Demonstrativo::controle(campo, coluna));
        Q_ASSERT(r);
        porNome_.insert(r->objectName().toLower(), r);
        return r;
    };
    const auto guarda = [this](QLineEdit* c) {
        porNome_.insert(c->objectName().toLower(), c);
        return c;
    };
    for (int n = 1; n <= 44; ++n) {
        txti[size_t(n)] = guarda(caixa(n, 0));
        a_[size_t(n)] = guarda(caixa(n, 1));
        b_[size_t(n)] = guarda(caixa(n, 2));
        c_[size_t(n)] = guarda(caixa(n, 3));
        if (n >= 23 && n <= 30) txta[size_t(n)] = a_[size_t(n)];
    }
    txtCompensacao = guarda(caixa(Compensacao, 2));
    lblprevinicrec = rotulo(TotalReceita, 0);
    lbltotalrec_a = rotulo(TotalReceita, 1);
    lbltotalrec_b = rotulo(TotalReceita, 2);
    lbltotalrec_c = rotulo(TotalReceita, 3);
    lblprevinicdesp = rotulo(TotalIV, 0);
    lbldescomSaude_a[0] = rotulo(TotalIV, 1);
    lbldescomSaude_b = rotulo(TotalIV, 2);
    lbldescomSaude_c = rotulo(TotalIV, 3);
    lbldescomSaude_i = rotulo(TotalV, 0);
    lbldescomSaude_a[1] = rotulo(TotalV, 1);
    lbltotaldespropia = rotulo(TotalV, 2);
    lblporcentpropia = rotulo(TotalV, 3);
    lbltotali = rotulo(TotalSubfuncoes, 0);
    lbltotal_c = rotulo(TotalSubfuncoes, 1);
    lbltotal_e = rotulo(TotalSubfuncoes, 2);
    lblpercent_e = rotulo(TotalSubfuncoes, 3);
    lbllimite = rotulo(Limite, 3);
    lbltotalDespPropia_i = rotulo(TotalQuintaAba, 0);
    lbltotalDespPropia_a = rotulo(TotalQuintaAba, 1);
    lbltotalDespPropia_b = rotulo(TotalQuintaAba, 2);
    lbltotalDespPropia_c = rotulo(TotalQuintaAba, 3);
    const std::array<QLabel**, 5> periodos{&lblateosem1, &lblateosem2, &lblateosem3, &lblateosem4, &Label67};
    const std::array<const char*, 5> nomes{"lblateosem1", "lblateosem2", "lblateosem3", "lblateosem4", "Label67"};
    for (size_t t = 0; t < periodos.size(); ++t) *periodos[t] = findChild<QLabel*>(QLatin1String(nomes[t]));
    Label34 = findChild<QLabel*>(QStringLiteral("Label34"));
}

QWidget* frmAnexo12mun::controle(const QString& nome) const { return porNome_.value(nome.toLower()); }

QWidget* frmAnexo12mun::ControleAtual() const { return Demonstrativo::ControleAtual(); }

void frmAnexo12mun::FormataCampoAtual()
{
    FormataControleAtual();
    if (auto* caixa = qobject_cast<QLineEdit*>(ControleAtual()); caixa && caixa->text().isEmpty())
        caixa->setText(QStringLiteral("0,00"));
}

void frmAnexo12mun::protege(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar somar valores."), e);
    }
}

void frmAnexo12mun::PreencheCampos()
{
    // Rows are placed by their campo: for the rows this window stores that is their position
    // too. A campo it does not know is passed over; a missing one leaves "0,00". Box b before
    // box c: a percentage its change computes gives way to the stored one.
    CarregaMovimento();
    protege([this] { SomaCampos(); });
}

bool frmAnexo12mun::Gravar()
{
    const bool gravou = comum::GravaInformando(
        [this] {
            const plataforma::db::Banco& banco = contexto().BancoOrgao;
            const QString& bim = contexto().BimReferencia;
            plataforma::db::Transacao t(banco);
            banco.executa(QStringLiteral("DELETE FROM tabAnexo12EvolucaoMovimento WHERE BimReferencia = ?"), {bim});
            gravaLinhas();
            // The fifth tab's total, as its labels show it; no Inicial, and no row 45.
            banco.executa(QStringLiteral("INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, previsao, ateoBimestre, "
                                         "porcentagem) VALUES (?, ?, ?, ?, ?)"),
                          {bim, TotalQuintaAba, LeValorOuFalha(lbltotalDespPropia_a->text(), ValorVazio::Ilegivel),
                           LeValorOuFalha(lbltotalDespPropia_b->text(), ValorVazio::Ilegivel),
                           percentualDe(lbltotalDespPropia_c->text())});
            t.confirma();
        },
        leiaute().erroGravacao, leiaute().sucessoGravacao, leiaute().caixaSucesso);
    if (gravou) valoresGravados();
    return gravou;
}
