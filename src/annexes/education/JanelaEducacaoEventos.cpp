// The education statement window: the grids' events, the boxes' leave handling, the save and
// the fill from Anexo 01 and 02.
#include "JanelaEducacao.h"

#include "PreenchimentoAnexo1.h"
#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "annexes/comum/LinhasFixas.h"
#include "core/Conversoes.h"
#include "core/Janelas.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "core/Somas.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace educacao;
using plataforma::ui::GradeNaoVinculada;
using plataforma::ui::TipoEdicao;

namespace {

bool celulaVazia(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

QVariant dinheiro(Moeda m) { return QVariant::fromValue(m); }

const comum::MovimentoBimestre MovimentoAnexo11{
    QStringLiteral("tabAnexo11Movimento"),
    {QStringLiteral("Campo"), QStringLiteral("Inicial"), QStringLiteral("Atualizada"), QStringLiteral("NoBimestre"),
     QStringLiteral("ateoBimestre"), QStringLiteral("RPNP"), QStringLiteral("Percentual")}};

}  // namespace

bool JanelaEducacao::linhaAberta(int grade, int linha)
{
    const MatrizLinhas& t = Matriz(grade);
    return linha >= 1 && linha <= t.linhas() && t.valor(linha, CampoGrupo).toBool();
}

void JanelaEducacao::ligaGrades()
{
    for (int i = 0; i < layout_.grades.size(); ++i) {
        const GradeEducacao& d = layout_.grades[i];
        GradeNaoVinculada* g = grade(i);
        comum::RegrasLinhasFixas regras;
        regras.colunasValor = {3, 4, 5, 6, 7};
        regras.linhaFechada = [this, i](int linha) { return !linhaAberta(i, linha); };
        regras.recalcula = [this, g] {
            somavalor();
            // A line of another grid may follow the one committed (line 34 into line 50).
            for (auto* outra : grades_)
                if (outra != g) outra->reler();
        };
        regras.erroAtualizacao = d.erroAtualizacao;
        // Each grid empties and computes its cells its own way.
        regras.zeraVazia = false;
        regras.aposEditar = [this, i](int coluna) { aposEditar(i, coluna); };
        comum::LigaLinhasFixas(g, Matriz(i), regras);
        // Grey only paints here: each grid's own rule decides which cells take typing.
        g->BeforeCellEdit = [this, i](int, bool&) { antesDeEditar(i); };
        g->KeyPress = [g](int& tecla) {
            if (tecla != 8 && g->coluna() >= 3) TeclaValor(tecla);
        };
        if (!d.pinta) g->RowPaint = nullptr;
        if (d.bloqueio == Bloqueio::Sempre)
            g->AfterCellCommit = [g] {
                if (g->coluna() == 8 && g->linha() >= 1 && g->linha() < g->itemCount()) {
                    g->setLinha(g->linha() + 1);
                    g->setColuna(3);
                }
            };
    }
}

void JanelaEducacao::antesDeEditar(int i)
{
    const GradeEducacao& d = layout_.grades[i];
    GradeNaoVinculada* g = grade(i);
    const PerfilOrgao& perfil = contexto().Perfil;
    const bool p = perfil.executivoMunicipal();
    const bool aberta = linhaAberta(i, g->linha());
    const auto define = [g](int de, int ate, bool editavel) {
        for (int c = de; c <= ate; ++c) g->setEdicaoColuna(c, editavel ? TipoEdicao::Texto : TipoEdicao::Nenhuma);
    };
    switch (d.bloqueio) {
    case Bloqueio::Sempre:
        if (g->linha() == g->itemCount()) cmdgravar->setFocus();
        define(3, 7, aberta);
        // The initial forecast is typed in the first bimester and carried into the others.
        if (!layout_.primeiroBimestre(contexto().BimReferencia)) define(3, 3, false);
        break;
    case Bloqueio::SoP:
        if (p) define(3, 7, aberta);
        break;
    case Bloqueio::SoPComDescricao:
        if (!p) break;
        if (aberta) define(2, 2, true);
        define(3, 7, aberta);
        break;
    case Bloqueio::SoPSoFecha:
        if (p && !aberta) define(3, 7, false);
        break;
    case Bloqueio::SoPAteSeis:
        if (p) define(3, aberta ? 6 : 7, aberta);
        break;
    case Bloqueio::ForaDeG:
        if (!perfil.executivoEstadual()) define(3, 7, aberta);
        break;
    }
}

void JanelaEducacao::aposEditar(int i, int coluna)
{
    const GradeEducacao& d = layout_.grades[i];
    GradeNaoVinculada* g = grade(i);
    const QString& bim = contexto().BimReferencia;
    const bool primeiro = layout_.primeiroBimestre(bim);
    try {
        if (d.zeraVaziaAntes && coluna > 2 && celulaVazia(g->valor(coluna))) g->setValor(coluna, dinheiro(Moeda()));
        // The amount to date: the bimester's own plus the line's earlier bimesters as stored.
        Moeda ate = LeValorOuFalha(g->valor(5), ValorVazio::Ilegivel);
        if (!primeiro)
            ate += SomaBimestresAnteriores(contexto(), g->valor(9).toString(), QStringLiteral("0"), QStringLiteral("11"));
        g->setValor(6, dinheiro(ate));
        if (!d.zeraVaziaAntes && coluna >= 4 && celulaVazia(g->valor(coluna))) g->setValor(coluna, dinheiro(Moeda()));

        if (d.aposEdicao == AposEdicao::DespesaConfere && coluna == 6 &&
            LeValorOuFalha(g->valor(6), ValorVazio::Ilegivel) > LeValorOuFalha(g->valor(4), ValorVazio::Ilegivel)) {
            plataforma::servicos().dialogos().mensagem(QStringLiteral("Valor Acumulado não pode ser maior que o Previsto"),
                                                       TituloPrograma(), plataforma::Icone::Nenhum);
            g->setValor(6, dinheiro(Moeda()));
        }

        if (d.aposEdicao == AposEdicao::Percentual) {
            if (coluna > 2) g->gravarLinhaPendente();
            const Moeda atualizada = LeValorOuFalha(g->valor(4), ValorVazio::Ilegivel);
            if (!atualizada.zero()) {
                const Moeda parte =
                    LeValorOuFalha(g->valor(7), ValorVazio::Ilegivel) + LeValorOuFalha(g->valor(6), ValorVazio::Ilegivel);
                const double p = parte.paraDouble() * 100.0 / atualizada.paraDouble();
                g->setValor(8, Moeda::deDouble(p).arredondado(2).paraDouble());
            }
            return;
        }

        const bool despesa = d.aposEdicao == AposEdicao::Despesa || d.aposEdicao == AposEdicao::DespesaConfere;
        const int ultima = despesa && layout_.sextoBimestre(bim) ? 7 : 5;
        if (coluna != ultima || g->linha() < 1 || g->linha() >= g->itemCount()) return;
        int alvo = g->linha() + 1;
        if (d.aposEdicao == AposEdicao::ReceitaPulaFechadas) {
            while (alvo < g->itemCount() && !linhaAberta(i, alvo)) ++alvo;
            if (!linhaAberta(i, alvo)) {
                // No entry line below: the cursor rests on the last line, the edited one stored.
                g->setLinha(alvo);
                return;
            }
        }
        if (g->setLinha(alvo)) g->setColuna(primeiro ? 3 : 4);
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao verificar célula."), e);
    }
}

bool JanelaEducacao::saiDaCaixa(QLineEdit* caixa)
{
    // The box the focus only passed through on its way back to a refused one was not left.
    if (voltando_ && voltando_ != caixa) return true;
    // Text pasted into a box is not filtered: what does not read as money is never taken for
    // another amount. It stays as pasted, for the user to correct, and the save refuses it too.
    if (caixa->text().trimmed().isEmpty()) caixa->setText(QStringLiteral("0,00"));
    const auto valor = LeValor(caixa->text(), LeituraValor::Estrita, ValorVazio::Ilegivel);
    if (!valor) {
        MensagemValorIlegivel(caixa->text());
        comum::VoltaParaRecusada(this, voltando_, caixa);
        return false;
    }
    const QString texto = valor->formatado(2);
    caixa->setText(texto);
    const CaixaEducacao* d = layout_.caixa(caixa->objectName());
    if (d && !d->copiaPara.isEmpty())
        if (QLineEdit* copia = this->caixa(d->copiaPara)) copia->setText(texto);
    totalizaColuna();
    return true;
}

bool JanelaEducacao::saiDaCaixaAtual()
{
    auto* c = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (c && caixas_.value(c->objectName()) == c && c->isEnabled()) return saiDaCaixa(c);
    return true;
}

bool JanelaEducacao::podeFechar() { return saiDaCaixaAtual(); }

void JanelaEducacao::gravar()
{
    if (!saiDaCaixaAtual()) return;
    // Each grid's pending line reaches its array first (and the statement is recomputed); a
    // line refused keeps the save from running, its box said why.
    for (auto* g : {GridRecEduca, GridOutraReceitas, GridRceitaFundeb, gridrecacoes, GridDespEduca, griddespacoes,
                    GridDespCusteada})
        if (!g->gravarLinhaPendente()) return;
    gravarpref();
}

void JanelaEducacao::aoFechar()
{
    // The grids' pending lines were stored by the base and the box in use was left
    // (podeFechar); every close saves, into the bimester the window was opened on.
    gravarpref();
}

void JanelaEducacao::gravarpref()
{
    comum::GravaInformando(
        [this] {
            comum::GravaBimestre(contexto().BancoOrgao, MovimentoAnexo11, contexto().BimReferencia, layout_.totalCampos,
                                 [this](int k) {
                                     QList<plataforma::db::Valor> v{k + 1};
                                     v += ValoresGravados(layout_, acesso_, k + 1);
                                     return v;
                                 });
        },
        QStringLiteral("Erro ao tentar gravar dados."));
}

void JanelaEducacao::importaanexo1()
{
    try {
        plataforma::ui::Ampulheta a;
        PreencheDoAnexo1(contexto().BancoOrgao, contexto().BimReferencia);
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar importar dados do Anexo I."), e);
    }
}

void JanelaEducacao::confirmaImportacao()
{
    if (!plataforma::servicos().dialogos().pergunta(
            QStringLiteral("Todos os dados serão equilvalentes aos preenchidos no Anexo I e II. Deseja continuar."),
            TituloPrograma(), plataforma::Icone::Nenhum))
        return;
    importaanexo1();
    // The window shows what the table holds now, with its own computed lines.
    carrega([this] { carregaTudo(); }, QStringLiteral("Erro ao tentar carregar Formulário."));
}
