#include "frmAnexo05.h"

#include "annexes/comum/LeituraMoeda.h"
#include "core/Bimestres.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int LinhaResultado = 10, LinhaMeta = 22;

template <class T>
T* filho(const QWidget* janela, const char* nome)
{
    return janela->findChild<T*>(QString::fromLatin1(nome));
}

// Moves a control one column to the left within the grid of its page.
void umaColunaAEsquerda(QWidget* w)
{
    auto* grade = w->parentWidget()->findChild<QGridLayout*>();
    int linha = 0, coluna = 0, altura = 0, extensao = 0;
    grade->getItemPosition(grade->indexOf(w), &linha, &coluna, &altura, &extensao);
    grade->removeWidget(w);
    grade->addWidget(w, linha, coluna - 1, altura, extensao);
}
}  // namespace

frmAnexo05::frmAnexo05(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo05"))
{
    labTitulo_A = filho<QLabel>(this, "labTitulo_A");
    labTitulo_B = filho<QLabel>(this, "labTitulo_B");
    labTitulo_C = filho<QLabel>(this, "labTitulo_C");
    Label10 = filho<QLabel>(this, "Label10");
    Label5 = filho<QLabel>(this, "Label5");
    Label7 = filho<QLabel>(this, "Label7");
    lblesp = filho<QLabel>(this, "lblesp");
    labTotal_A = filho<QLabel>(this, "labTotal_A");
    labTotal_B = filho<QLabel>(this, "labTotal_B");
    labTotal_C = filho<QLabel>(this, "labTotal_C");
    labTotal_D = filho<QLabel>(this, "labTotal_D");
    labTotal_E = filho<QLabel>(this, "labTotal_E");
    labTotal_F = filho<QLabel>(this, "labTotal_F");
    labResultado_Nominal_1 = filho<QLabel>(this, "labResultado_Nominal_1");
    labResultado_Nominal_2 = filho<QLabel>(this, "labResultado_Nominal_2");
    txt9c = caixa(LinhaMeta, 2);
    // The nominal result is stored with the balances (b) and (c) of its line, yet shown under
    // the two period headings, which begin at the first value column.
    umaColunaAEsquerda(labResultado_Nominal_1);
    umaColunaAEsquerda(labResultado_Nominal_2);
    legenda(LinhaMeta)->setWordWrap(true);

    defineTitulos();
    const bool meta = metaAberta();
    abre();
    txt9c->setEnabled(meta);
}

void frmAnexo05::defineTitulos()
{
    const QString& bim = contexto().BimReferencia;
    const QString digitos = bim.mid(4, 2);
    const int b = digitos.toInt();
    QString anterior, atual;
    if (bim.left(4) == u"2012" && b >= 1 && b <= 6) {
        // The same headings as the annex's report.
        anterior = DataDoFimDoBimestre(BimestreAnterior(bim));
        atual = DataDoFimDoBimestre(bim);
    } else {
        // The codes of the previous and the open bimester (bimester 01 follows bimester 06 of
        // the year before).
        anterior = digitos == u"01" ? QString::number(bim.left(4).toInt() - 1) + QStringLiteral("06")
                                    : QString::number(bim.toLongLong() - 1);
        atual = bim;
    }
    for (QLabel* l : {labTitulo_B, Label5}) l->setText(anterior);
    for (QLabel* l : {labTitulo_C, Label7}) l->setText(atual);
    static const QStringList bimestres{"01", "02", "03", "04", "05", "06"};
    if (bimestres.contains(digitos)) lblesp->setText(QStringLiteral("Até o Bimestre"));
}

bool frmAnexo05::metaAberta()
{
    // A body without its row in tabOrgaos opens with the goal box closed.
    bool aberta = false;
    carrega([this, &aberta] {
        const PerfilOrgao& perfil = contexto().Perfil;
        perfil.exigeLeitura();
        if (!perfil.cadastrado()) return;
        const QString digitos = contexto().BimReferencia.mid(4, 2);
        aberta = (digitos == u"01" && perfil.tipoMenu().value_or(QString()) != u"C") || digitos == u"03";
    });
    return aberta;
}

void frmAnexo05::carregaLinhas()
{
    const plataforma::db::Banco& banco = contexto().BancoOrgao;
    const QString& bim = contexto().BimReferencia;
    const QString sql = QStringLiteral("SELECT Campo, Em31DezAnoAnterior, BimAnterior, BimAtual FROM tabAnexo05Movimento "
                                       "WHERE BimReferencia = ? %1 ORDER BY Campo");
    auto rs = banco.consulta(sql.arg(QString()), {bim});
    if (rs.eof()) return;
    // Lines 1 to 8 by their rank among the bimester's rows, whatever their numbers.
    for (int linha = 1; linha <= 8; ++linha, rs.proximo()) {
        if (rs.eof())
            throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::SemRegistroAtual, QStringLiteral("Nenhum registro atual."),
                                            QStringLiteral("Tuvo"));
        for (int c = 0; c < 3; ++c) escreve(linha, c, comum::MoedaGuardada(rs.campo(c + 1)));
    }
    auto meta = banco.consulta(sql.arg(QStringLiteral("AND Campo = 22")), {bim});
    if (meta.eof()) txt9c->setText(QStringLiteral("0,00"));
    else escreve(LinhaMeta, 2, comum::MoedaGuardada(meta.campo(3)));
    // Lines 9 to 21 by their number; line 19 is always recomputed.
    for (auto porCampo = banco.consulta(sql.arg(QStringLiteral("AND Campo <= 22")), {bim}); !porCampo.eof();
         porCampo.proximo()) {
        const int campo = int(porCampo.campo(0).paraInteiro());
        if (campo < 9 || campo == 19 || campo > 21) continue;
        for (int c = campo == LinhaResultado ? 1 : 0; c < 3; ++c) escreve(campo, c, comum::MoedaGuardada(porCampo.campo(c + 1)));
    }
}
