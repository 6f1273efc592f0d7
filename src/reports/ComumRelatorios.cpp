/*
 * Builds the controls that the report windows share and turns their texts into values.
 * MontaCamposRelatorio has to run before a window touches the control pointers or rpt, which are
 * null until then. The bimester is kept as YYYYBB ("202403"), typed as BBYYYY digits and shown as
 * BB/YYYY. The reading functions keep no state and can be called at any time.
 */
#include "ComumRelatorios.h"

#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/ErroBanco.h"
#include "platform/ui/Controles.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

QBoxLayout* CamposRelatorio::MontaCamposRelatorio(QWidget* janela)
{
    CamposRelatorio& c = *this;
    c.txtBimReferencia = new QLineEdit(janela);
    c.txtBimReferencia->setObjectName(QStringLiteral("txtBimReferencia"));
    // Six digits around a fixed slash. The mask places the slash itself, so setText takes the bare
    // digits "032024" and shows "03/2024".
    c.txtBimReferencia->setInputMask(QStringLiteral("99/9999;_"));
    if (!estado().BimReferencia.isEmpty()) c.txtBimReferencia->setText(MesAno(estado().BimReferencia));
    c.opttela = new QRadioButton(QStringLiteral("&Tela"), janela);
    c.opttela->setObjectName(QStringLiteral("opttela"));
    c.opttela->setChecked(true);
    c.optimpressora = new QRadioButton(QStringLiteral("&Impressora"), janela);
    c.optimpressora->setObjectName(QStringLiteral("optimpressora"));
    c.txtCopias = new QLineEdit(QStringLiteral("1"), janela);
    c.txtCopias->setObjectName(QStringLiteral("txtCopias"));
    c.cmdOk = plataforma::ui::criaBotao(janela, "cmdOk", "&Ok");
    c.cmdOk->setDefault(true);
    c.cmdFechar = plataforma::ui::criaBotao(janela, "cmdFechar", "&Fechar");
    c.cmdAjuda = plataforma::ui::criaBotao(janela, "cmdAjuda", "&Ajuda");

    // Adding a widget to the frame's layout makes the frame its parent. Option buttons exclude
    // each other per parent, so those of one frame do not uncheck those of another.
    const auto quadro = [janela](const QString& titulo, std::initializer_list<QWidget*> filhos) {
        auto* q = new QGroupBox(titulo, janela);
        auto* l = new QVBoxLayout(q);
        // Option buttons keep their own width, so a click beside the caption is not taken.
        for (QWidget* w : filhos) l->addWidget(w, 0, qobject_cast<QRadioButton*>(w) ? Qt::AlignLeft : Qt::Alignment());
        return q;
    };
    auto* opcoes = new QVBoxLayout;
    opcoes->addWidget(quadro(QStringLiteral("&Bim. de Referência:"), {c.txtBimReferencia}));
    opcoes->addWidget(quadro(QStringLiteral("Gerar relatório na:"), {c.opttela, c.optimpressora}));
    opcoes->addWidget(quadro(QStringLiteral("Número de &Cópias:"), {c.txtCopias}));
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {c.cmdOk, c.cmdFechar, c.cmdAjuda}) botoes->addWidget(b);
    botoes->addStretch(1);
    auto* geral = new QHBoxLayout(janela);
    geral->addLayout(opcoes, 1);
    geral->addLayout(botoes);
    rpt = plataforma::relatorio::CriaControleRelatorio();
    return opcoes;
}

// An empty masked box still gives "/" as its text, so emptiness must be tested on these digits and
// not on the text.
QString DigitosBimestre(const QLineEdit* caixa) { return SoNumeros(caixa->text()); }

QString PeriodoExibido(const QString& bimAno)
{
    // "202403" becomes "032024", then "03/2024".
    const QString b = MesAno(bimAno);
    return b.left(2) + u'/' + b.mid(2);
}

// Collects the longest numeric beginning and converts it: "1 0x" gives 10, "2,7" gives 2 because
// the comma ends the reading, and "abc" gives 0.
int LeCopias(const QString& texto)
{
    // Blanks are skipped, then an optional sign, digits and a decimal part after ".".
    QString numero;
    bool ponto = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isSpace()) continue;
        // A sign counts only before the first digit or point: "5-3" reads as 5.
        if ((c == u'-' || c == u'+') && numero.isEmpty()) {
            numero += c;
        } else if (c >= u'0' && c <= u'9') {
            numero += c;
        } else if (c == u'.' && !ponto) {
            ponto = true;
            numero += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = numero.toDouble(&ok);
    // Rounded half to even, as a whole-number conversion of the platform does.
    const double inteiro = ok ? std::nearbyint(v) : 0;
    // Tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and throws.
    if (inteiro < -32768 || inteiro > 32767)
        throw plataforma::db::ErroBanco(6, QStringLiteral("Estouro"), QStringLiteral("Tuvo"));
    return int(inteiro);
}
