#include "frmAnexo17.h"

#include "CalculoFiscal.h"
#include "ReceitaCorrenteLiquida.h"
#include "core/EstadoTrabalho.h"
#include "platform/ui/Controles.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

using plataforma::db::Valor;

namespace fiscal {

namespace {

constexpr int LinhasAnexo17 = 17;
constexpr int LinhaRcl17 = 8;

struct Linha17 {
    const char* legenda;
    bool calculada;
    bool negrito;
};

const Linha17 Linhas17[LinhasAnexo17] = {
    {"EXTERNAS (I)", true, false},
    {"Aval ou fiança em operações de crédito", false, false},
    {"Outras garantias nos Termos da LRF", false, false},
    {"INTERNAS (II)", true, false},
    {"Aval ou fiança em operações de crédito", false, false},
    {"Outras Garantias nos Termos da LRF", false, false},
    {"TOTAL GARANTIAS CONCEDIDAS (III) = (I+II)", true, true},
    {"RECEITA CORRENTE LÍQUIDA - RCL (IV)", false, true},
    {"% do TOTAL DAS GARANTIAS sobre a RCL", true, true},
    {"LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL", true, true},
    {"EXTERNAS (V)", true, false},
    {"Aval ou Fiança em operações de crédito", false, false},
    {"Outras garantias nos Termos da LRF", false, false},
    {"INTERNAS (VI)", true, false},
    {"Aval ou Fiança em operações de crédito", false, false},
    {"Outras Garantias nos Termos da LRF", false, false},
    {"TOTAL CONTRAGARANTIAS RECEBIDAS (VII) = (V + VI)", true, true},
};

// The semester layout words four counter-guarantee captions its own way.
QString legenda17(int linha, bool semestral)
{
    if (semestral) switch (linha) {
        case 12:
        case 15: return QStringLiteral("Aval ou fiança em operações de crédito");
        case 16: return QStringLiteral("Outras garantias nos Termos da LRF");
        case 17: return QStringLiteral("TOTAL DAS CONTRAGARANTIAS RECEBIDAS (VII) = (V+VI)");
        default: break;
        }
    return QString::fromUtf8(Linhas17[linha - 1].legenda);
}

int secao17(int linha) { return linha <= 10 ? 1 : 2; }

const comum::TabelaFormulas Formulas17 = {
    {1, {2, 3}}, {4, {5, 6}}, {11, {12, 13}}, {14, {15, 16}}, {7, {1, 4}}, {17, {11, 14}},
};

}  // namespace

JanelaAnexo17::JanelaAnexo17(QWidget* pai, bool semestral)
    : DemonstrativoCaixas(pai, LinhasAnexo17, semestral ? 3 : 4, comum::CaixasMoeda::Filtro::DuasCasas,
                          comum::CaixasMoeda::AoSair::FormataPropriaOuZero),
      semestral_(semestral)
{
    montaJanela();
    caixas()->recalcula = [this] { CalculaTotais(); };
    SSTab1->setCurrentIndex(0);
    CarregaMovimento();
}

QLineEdit* JanelaAnexo17::txt(int linha, QChar coluna) const { return caixa(linha, coluna.unicode() - u'a'); }

void JanelaAnexo17::montaJanela()
{
    const QStringList periodos = semestral_ ? QStringList{QStringLiteral("Até o 1o Semestre."), QStringLiteral("Até o 2o Semestre.")}
                                            : QStringList{QStringLiteral("Até o 1o Quadrim."), QStringLiteral("Até o 2o Quadrim."),
                                                          QStringLiteral("Até o 3o Quadrim.")};
    const auto pagina = [&](const QString& aba, const QString& secao, const char* nomeRotulo, int primeira, int ultima) {
        Pagina p = novaPagina(aba);
        titulo(p, secao, 0);
        titulo(p, QStringLiteral("SALDO EXERCÍCIO ANTERIOR"), 1, 1, false);
        titulo(p, QStringLiteral("SALDO DO EXERCÍCIO DE " EXERCICIO_ATUAL), 2, int(periodos.size()), false)
            ->setObjectName(QString::fromLatin1(nomeRotulo));
        pulaLinha(p);
        for (int i = 0; i < periodos.size(); ++i) titulo(p, periodos.at(i), 2 + i, 1, false);
        pulaLinha(p);
        for (int n = primeira; n <= ultima; ++n) {
            QList<DefCaixa> caixas;
            for (int c = 0; c < colunas_; ++c)
                caixas << DefCaixa{QStringLiteral("txt%1%2%3").arg(secao17(n)).arg(QChar(u'a' + c)).arg(n),
                                   Linhas17[n - 1].calculada ? Tipo::Calculada : Tipo::Digitada};
            poeLinha(p, n, legenda17(n, semestral_), caixas, Linhas17[n - 1].negrito);
        }
    };
    pagina(QStringLiteral("Garantias"), QStringLiteral("GARANTIAS CONCEDIDAS"), "Label12", 1, 10);
    pagina(QStringLiteral("Contra-Garantias"),
           semestral_ ? QStringLiteral("CONTRAGARANTIAS RECEBIDAS") : QStringLiteral("CONTRAGARANTIAS"), "Label28", 11, 17);
    montaRodape(semestral_ ? QStringLiteral("LRF, art. 55, inciso I, alínea \"c\" e art. 40, § 1º - Anexo 17")
                           : QStringLiteral("LRF, art. 55, inciso I, alínea \"c\" e art. 40, § 1º - Resolução n° 036/2005 "
                                            "Vesk/LU, art. 6º, §2°, inciso II, \"c\";"),
                10017, [this] { Gravar(); });
    // A double click on a tab takes the keyboard to the tab's first typed box.
    connect(SSTab1, &QTabWidget::tabBarDoubleClicked, this, [this](int aba) {
        if (aba < 0) return;
        SSTab1->setCurrentIndex(aba);
        txt(aba == 0 ? 2 : 12, u'a')->setFocus(Qt::OtherFocusReason);
    });
}

void JanelaAnexo17::CarregaMovimento()
{
    carrega(
        [this] {
            // A row is shown in the box its section and line name: a line of the other section,
            // or one the catalogue lacks, names none.
            const QString colunasBanco = semestral_ ? QStringLiteral("m.SaldoAnterior, m.AteQuadri1, m.AteQuadri2")
                                                    : QStringLiteral("m.SaldoAnterior, m.AteQuadri1, m.AteQuadri2, m.AteQuadri3");
            carregaLinhas(QStringLiteral("SELECT m.Campo, %1 FROM tabAnexo17Movimento m INNER JOIN tabAnexo17Campos c "
                                         "ON c.Campo = m.Campo WHERE m.BimReferencia = ? AND c.TipoCampo = "
                                         "CASE WHEN m.Campo <= 10 THEN 1 ELSE 2 END ORDER BY c.TipoCampo, m.Campo")
                              .arg(colunasBanco),
                          {contexto().BimReferencia}, semestral_ ? QList<int>{0, 1, 2} : QList<int>{0, 1, 2, 3});

            // The bimester that closes a quadrimester (a semester) takes that period's revenue.
            const QString bim = contexto().BimReferencia.mid(4, 2);
            int coluna = -1;
            if (semestral_) {
                if (bim == u"03") coluna = 1;
            } else if (bim == u"02") {
                coluna = 1;
            } else if (bim == u"04") {
                coluna = 2;
            } else if (bim == u"06") {
                coluna = 3;
            }
            if (coluna >= 0)
                if (const auto v = RclDoBimestre(contexto().BancoOrgao, contexto().BimReferencia)) {
                    escreve(LinhaRcl17, coluna, *v);
                    comum::CaixasMoeda::trava(caixa(LinhaRcl17, coluna));
                }
        },
        QStringLiteral("Erro ao tentar Carregar Registro."));
    CalculaTotais();
}

void JanelaAnexo17::CalculaTotais()
{
    for (int c = 0; c < colunas_; ++c) {
        calculaFormulas(Formulas17, c);
        // The Senate's limit is 22 % of the revenue; the share of the guarantees only over a
        // revenue above zero.
        calcula([&] { escreve(10, c, Fracao(valor(LinhaRcl17, c), 22, 100)); });
        calcula([&] {
            const Moeda rcl = valor(LinhaRcl17, c);
            escreve(9, c, rcl > Moeda() ? Percentual(valor(7, c), rcl).formatado(2) : QStringLiteral("0"));
        });
    }
    fimCalculo();
}

void JanelaAnexo17::Gravar()
{
    QStringList colunasBanco{QStringLiteral("Campo"), QStringLiteral("SaldoAnterior"), QStringLiteral("AteQuadri1"),
                             QStringLiteral("AteQuadri2")};
    // By semester the third balance is not written: the column keeps its default.
    if (!semestral_) colunasBanco << QStringLiteral("AteQuadri3");
    comum::GravaInformando(
        [&] {
            gravaLinhas({QStringLiteral("tabAnexo17Movimento"), colunasBanco}, [this](int n) {
                QList<Valor> v{n};
                for (int c = 0; c < colunas_; ++c) v << paraGravar(n, c);
                return v;
            });
            CarregaMovimento();
        },
        QStringLiteral("Erro ao tentar Gravar Dados."));
}

}  // namespace fiscal

frmAnexo17::frmAnexo17(QWidget* pai) : fiscal::JanelaAnexo17(pai, false)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo17",
                                 QStringLiteral("Anexo 17 - Demonstrativo das Garantias e Contragarantias de Valores"));
}

frmAnexo17mn::frmAnexo17mn(QWidget* pai) : fiscal::JanelaAnexo17(pai, true)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo17mn", QStringLiteral("Anexo 17"));
}
