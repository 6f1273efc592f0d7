#include "frmAnexo08.h"

#include "annexes/comum/LeituraMoeda.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"

#include <QLabel>
#include <QLineEdit>

frmAnexo08::frmAnexo08(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo08"))
{
    lblateobim1 = findChild<QLabel*>(QStringLiteral("lblateobim1"));
    lblateobim2 = findChild<QLabel*>(QStringLiteral("lblateobim2"));
    lbltotal_a = findChild<QLabel*>(QStringLiteral("lbltotal_a"));
    lbltotal_c = findChild<QLabel*>(QStringLiteral("lbltotal_c"));
    lbltotal_d = findChild<QLabel*>(QStringLiteral("lbltotal_d"));
    // Every key checks and recomputes on the texts as they are before it; a refused value
    // drops the key.
    caixas()->aCadaTecla = [this] {
        recusou_ = false;
        CalculaTotais();
        return recusou_;
    };

    // The period labels name the months only in the exercise 2005.
    static const char* const periodos[] = {"Jan a Fev/2005", "Jan a Abr/2005", "Jan a Jun/2005",
                                           "Jan a Ago/2005", "Jan a Out/2005", "Jan a Dez/2005"};
    const QString& bim = contexto().BimReferencia;
    const int b = bim.mid(4, 2).toInt();
    if (bim.left(4) == u"2005" && b >= 1 && b <= 6)
        for (QLabel* l : {lblateobim1, lblateobim2}) l->setText(QString::fromUtf8(periodos[b - 1]));
    abre();
}

int frmAnexo08::coluna(char letra) const { return leiaute().indiceColuna(QString(QLatin1Char(letra))); }

QLineEdit* frmAnexo08::caixa(int linha, char letra) const
{
    const int c = coluna(letra);
    return c < 0 ? nullptr : Demonstrativo::caixa(linha, c);
}

void frmAnexo08::mousePressEvent(QMouseEvent* e)
{
    caixas()->setControleAtual(focusWidget());
    Demonstrativo::mousePressEvent(e);
}

void frmAnexo08::mouseReleaseEvent(QMouseEvent* e)
{
    caixas()->setControleAtual(focusWidget());
    Demonstrativo::mouseReleaseEvent(e);
}

void frmAnexo08::importaanexo1()
{
    const plataforma::db::Banco& banco = contexto().BancoOrgao;
    const QString& bim = contexto().BimReferencia;
    try {
        // Credit operations: the revenue codes of the bimester that begin with "21".
        for (auto rs = banco.consulta(QStringLiteral("SELECT ValorPrevistoAtualizado, ValorRealizadoExercicio "
                                                     "FROM tabReceitaMovimento WHERE BimReferencia = ? "
                                                     "AND substr(Codigo_tabReceitaCodigo, 1, 2) = '21'"),
                                      {bim});
             !rs.eof(); rs.proximo()) {
            modelo().soma(1, coluna('a'), comum::MoedaGuardada(rs.campo(0)));
            modelo().soma(1, coluna('c'), comum::MoedaGuardada(rs.campo(1)));
        }
        // Capital expenditure: economic category 4 (category 3 is current spending, which the
        // golden rule does not weigh against credit operations).
        for (auto rs = banco.consulta(QStringLiteral("SELECT ValorDotAtualizada, ValorLiqExercicio FROM tabDespesaMovimento "
                                                     "WHERE BimReferencia = ? AND Codigo_tabDespesaCategoriaEconomica = '4'"),
                                      {bim});
             !rs.eof(); rs.proximo()) {
            modelo().soma(2, coluna('a'), comum::MoedaGuardada(rs.campo(0)));
            modelo().soma(2, coluna('c'), comum::MoedaGuardada(rs.campo(1)));
        }
    } catch (const std::exception& e) {
        // The fill is a help: what it could not add is told, and the stored rows still load.
        MensagemErro(QStringLiteral("Erro ao Importar dados do Anexo I."), e);
    }
}

void frmAnexo08::carregaLinhas()
{
    // Anexo 01's figures first: the bimester's stored rows then show over them.
    importaanexo1();
    auto rs = contexto().BancoOrgao.consulta(QStringLiteral("SELECT atualizada, nobimestre, ateBimAtual, Saldo "
                                                            "FROM tabAnexo08Movimento WHERE BimReferencia = ? ORDER BY Campo"),
                                             {contexto().BimReferencia});
    if (rs.eof()) return;
    // Lines 1 to 5 by their rank among the bimester's rows; line 6 is recomputed.
    for (int linha = 1; linha <= 5; ++linha, rs.proximo()) {
        if (rs.eof())
            throw plataforma::db::ErroBanco(plataforma::db::ErroBanco::SemRegistroAtual, QStringLiteral("Nenhum registro atual."),
                                            QStringLiteral("Tuvo"));
        for (char l : {'a', 'b', 'c', 'd'})
            if (caixa(linha, l)) escreve(linha, coluna(l), comum::MoedaGuardada(rs.campo(l - 'a')));
    }
}

bool frmAnexo08::regra(const QString& nome)
{
    if (nome != u"confere") return Demonstrativo::regra(nome);
    // (b)/(e) above (a)/(d) on lines 1 to 4: the first such box goes back to zero and takes the
    // focus, and nothing is recomputed.
    for (int linha = 1; linha <= 4; ++linha) {
        if (valor(linha, coluna('c')) <= valor(linha, coluna('a'))) continue;
        Aviso(QStringLiteral("Valor no Bimestre não pode ser superior ao Atualizado."));
        escreve(linha, coluna('c'), QStringLiteral("0,00"));
        caixa(linha, 'c')->setFocus(Qt::OtherFocusReason);
        recusou_ = true;
        return false;
    }
    return true;
}
