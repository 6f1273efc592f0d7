#include "frmAnexo15.h"

#include "LimitesPessoal.h"
#include "ReceitaCorrenteLiquida.h"
#include "RegrasFiscais.h"
#include "annexes/comum/CaixasMoeda.h"
#include "core/EstadoTrabalho.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "core/PerfilOrgao.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <optional>

namespace linha15 = fiscal::linha15;

frmAnexo15::frmAnexo15(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo15"))
{
    for (int n = 1; n <= 11; ++n) {
        txta[n] = caixa(n, 0);
        txtb[n] = caixa(n, 1);
    }
    txt13a = caixa(linha15::Rcl, 0);
    const auto rotulo = [this](int campo, int coluna = 0) { return qobject_cast<QLabel*>(controle(campo, coluna)); };
    labTotal_A = rotulo(linha15::Liquida);
    labTotal_RP = rotulo(linha15::Liquida, 1);
    lbltotalDTP = rotulo(linha15::Dtp);
    labTotal_B = rotulo(linha15::Percentual);
    labTotal_C = rotulo(linha15::Maximo);
    labTotal_D = rotulo(linha15::Prudencial);
    lblAll18 = legenda(11);
    lblAll15 = legenda(linha15::Maximo);
    lblAll16 = legenda(linha15::Prudencial);
    anexo03Devido_ = contexto().Perfil.devido(3);
    nomeOrgao_ = estado().NomeOrgao;
    // The page control getting the focus runs the RCL computation: a click on a tab, or Tab.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this] { CalculaRcl(); });
    SSTab1->tabBar()->installEventFilter(this);

    const QString bimestre = contexto().BimReferencia;
    carrega(
        [&] {
            const QString tipo = tipoMenu();
            // Line 11 is for legislatures; a hidden line still counts and is still saved.
            if (!contexto().Perfil.legislativo())
                for (QWidget* w : {static_cast<QWidget*>(lblAll18), static_cast<QWidget*>(txta[11]),
                                   static_cast<QWidget*>(txtb[11])})
                    w->hide();
            // Column (b) of the entered lines is typed only in the year's last bimester.
            if (bimestre != QStringLiteral(EXERCICIO_ATUAL "06"))
                for (int n = 1; n <= 9; ++n) comum::CaixasMoeda::trava(txtb[n]);
            if (const auto l = fiscal::LimiteDoOrgao(tipo, contexto().CodigoOrgao)) {
                lblAll15->setText(l->legendaMaximo);
                lblAll16->setText(l->legendaPrudencial);
            }
            abre();
            if (bimestre.mid(4, 2) <= QStringLiteral("04")) comum::CaixasMoeda::trava(txtb[10]);
        },
        QStringLiteral("Erro ao tentar Carregar Formulário."));
    // The window opens ready for the first line, not on the page control, whose focus would
    // run the RCL computation before anyone asked for it.
    txta[2]->setFocus(Qt::OtherFocusReason);
}

bool frmAnexo15::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn && objeto == SSTab1->tabBar()) CalculaRcl();
    return Demonstrativo::eventFilter(objeto, evento);
}

QString frmAnexo15::tipoMenu() const
{
    // Read again at every computation, as the limits have always been: the window's own
    // profile is the one it opened with.
    const PerfilOrgao perfil = PerfilOrgao::le(contexto().BancoOrgao, contexto().CodigoOrgao);
    perfil.exigeCadastro();
    return perfil.tipoMenu().value_or(QString());
}

void frmAnexo15::carregaLinhas()
{
    plataforma::ui::Ampulheta ampulheta;
    const auto& banco = contexto().BancoOrgao;
    const QString& bimestre = contexto().BimReferencia;
    const std::optional<Moeda> rclAnexo03 = fiscal::RclDoBimestre(banco, bimestre);
    const bool temLinhas =
        !banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo15Movimento WHERE BimReferencia = ? LIMIT 1"), {bimestre}).eof();
    // Lines 1 to 11 as saved; the lines after them are computed, and the RCL is this form's.
    Demonstrativo::carregaLinhas();
    if (temLinhas) {
        if (anexo03Devido_) {
            // Due, Anexo 03's revenue rules; without it the box keeps what it shows.
            if (rclAnexo03) {
                escreve(linha15::Rcl, 0, *rclAnexo03);
                comum::CaixasMoeda::trava(txt13a);
            }
        } else {
            auto rs = banco.consulta(
                QStringLiteral("SELECT Ult12Mes FROM tabAnexo15Movimento WHERE BimReferencia = ? AND Campo = ?"), {bimestre, linha15::Rcl});
            escreve(linha15::Rcl, 0, rs.eof() ? Moeda() : rs.campo(0).paraMoeda());
        }
        CalculaRcl();
    }
    if (anexo03Devido_) {
        if (rclAnexo03) escreve(linha15::Rcl, 0, *rclAnexo03);
        if (nomeOrgao_.startsWith(QStringLiteral("PREF"))) comum::CaixasMoeda::trava(txt13a);
    }
}

bool frmAnexo15::regra(const QString& nome)
{
    if (nome == u"rcl") {
        CalculaRcl();
        return true;
    }
    if (nome != u"acompanhaLinha12") return Demonstrativo::regra(nome);
    fiscal::AcompanhaLinha12Anexo15(modelo());
    return true;
}

void frmAnexo15::CalculaRcl()
{
    const auto rcl = LeValorOuAvisa(modelo().texto(linha15::Rcl, 0));
    if (!rcl || rcl->zero()) return;
    plataforma::ui::Ampulheta ampulheta;
    try {
        fiscal::TotalEPercentualAnexo15(modelo(), *rcl);
        // The body's kind is read only now: a failure to read it leaves the total as made.
        if (const auto l = fiscal::LimiteDoOrgao(tipoMenu(), contexto().CodigoOrgao)) fiscal::LimitesAnexo15(modelo(), *rcl, *l);
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao realizar cálculos pelo Receita Corrente Líquida."), e);
    }
}

Moeda frmAnexo15::paraGravar(int campo, int coluna) const
{
    // The RCL box keeps the text as typed: the save writes the amount it reads, an emptied box
    // as 0.
    if (campo == linha15::Rcl) return LeValorOuFalha(modelo().texto(linha15::Rcl, 0));
    return Demonstrativo::paraGravar(campo, coluna);
}
