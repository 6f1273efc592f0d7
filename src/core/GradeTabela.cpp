#include "GradeTabela.h"

#include "Conversoes.h"
#include "LeituraValor.h"
#include "Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;

void ConfirmaExclusaoDaLinha(bool& cancelar)
{
    cancelar = !plataforma::servicos().dialogos().pergunta(QStringLiteral("Confirma a Exclusão da Linha ?"),
                                                           QStringLiteral("Atenção"));
}

GradeTabela::GradeTabela(GradeNaoVinculada* grade, VinculoTabela v, const QList<MatrizLinhas::Campo>& campos,
                         TextosGrade textos)
    : linhas(campos), vinculo(std::move(v)), grade_(grade), contexto_(vinculo.contexto()), textos_(std::move(textos)),
      moeda_(vinculo.colunasMoeda())
{
    QList<int> chave;
    for (int c : vinculo.colunasChave()) chave.append(c - 1);
    linhas.setCamposChave(chave);
    liga();
}

GradeTabela::GradeTabela(GradeNaoVinculada* grade, ContextoOrgao contexto, const QList<MatrizLinhas::Campo>& campos,
                         const QString& textoExibicao)
    : linhas(campos), grade_(grade), contexto_(std::move(contexto))
{
    textos_.exibicao = textoExibicao;
    grade_->RowRead = [this](int r, BufferLinha& b) { linhas.leLinha(r, b); };
}

bool GradeTabela::carrega(const QString& sql, const QList<plataforma::db::Valor>& valores, bool guardadas,
                          const QList<MatrizLinhas::Origem>& origens)
{
    return preenche([&] { linhas.carrega(contexto_.BancoOrgao, sql, valores, guardadas, origens); });
}

bool GradeTabela::carrega(const std::function<plataforma::db::Recordset(bool& guardadas)>& consulta)
{
    return preenche([&] {
        bool guardadas = true;
        auto rs = consulta(guardadas);
        linhas.carrega(std::move(rs), guardadas);
    });
}

bool GradeTabela::preenche(const std::function<void()>& leitura)
{
    plataforma::ui::Ampulheta ampulheta;
    try {
        leitura();
    } catch (const std::exception& ex) {
        linhas.limpa();
        grade_->setItemCount(0);
        MensagemErro(textos_.exibicao, ex);
        return false;
    }
    grade_->setItemCount(0);
    grade_->setItemCount(linhas.linhas());
    return true;
}

VinculoTabela::Celulas GradeTabela::guardadas(int linha) const
{
    return [this, linha](int c) -> QVariant {
        const auto chave = vinculo.colunasChave();
        return chave.contains(c) ? QVariant(linhas.chaveGuardada(linha, c - 1)) : linhas.valor(linha, c - 1);
    };
}

bool GradeTabela::chaveMudou() const
{
    const int r = grade_->linha();
    if (r < 1 || !linhas.guardada(r)) return true;
    for (int c : vinculo.colunasChave())
        if (TextoCampo(grade_->valor(c)) != linhas.chaveGuardada(r, c - 1)) return true;
    return false;
}

bool RecusaMoedaIlegivel(GradeNaoVinculada* grade, const QList<int>& colunas)
{
    for (int c : colunas) {
        const QVariant celula = grade->valor(c);
        if (LeValorCelula(celula)) continue;
        MensagemValorIlegivel(TextoCampo(celula));
        grade->setColuna(c);
        grade->setFocus();
        return true;
    }
    return false;
}

void GradeTabela::antesDeGravar(bool& cancelar)
{
    if (recusaMoedaAntes && RecusaMoedaIlegivel(grade_, moeda_)) {
        cancelar = true;
        return;
    }
    if (regraLinha) {
        regraLinha(cancelar);
        if (cancelar) return;
    }
    if (avisoChaveRepetida.isEmpty() || !chaveMudou()) return;
    try {
        if (!vinculo.existe([this](int c) { return grade_->valor(c); })) return;
        Aviso(avisoChaveRepetida);
    } catch (const std::exception& ex) {
        // A check that cannot run lets nothing through.
        MensagemErro(QStringLiteral("Erro ao Verificar Chave."), ex);
    }
    grade_->setFocus();
    cancelar = true;
}

void GradeTabela::liga()
{
    auto* g = grade_;
    g->RowRead = [this](int r, BufferLinha& b) { linhas.leLinha(r, b); };
    g->KeyPress = [this](int& tecla) {
        if (teclaValorNaMoeda && moeda_.contains(grade_->coluna()))
            TeclaValor(tecla);
        else if (teclas)
            teclas(tecla);
    };
    g->BeforeRowCommit = [this](bool& cancelar) { antesDeGravar(cancelar); };
    g->RowAdd = [this](BufferLinha& b, bool& cancelar) {
        plataforma::ui::Ampulheta ampulheta;
        try {
            if (antesDeIncluir) antesDeIncluir(b);
            vinculo.insere([&b](int c) { return b.valor(c); });
            linhas.marcaGuardada(linhas.acrescenta(b));
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(textos_.inclusao, ex);
        }
    };
    g->RowUpdate = [this](int r, BufferLinha& b, bool& cancelar) {
        plataforma::ui::Ampulheta ampulheta;
        try {
            const auto novas = [&b](int c) { return b.valor(c); };
            if (linhas.guardada(r))
                vinculo.atualiza(novas, guardadas(r));
            else
                vinculo.insere(novas);
            linhas.atualiza(r, b);
            linhas.marcaGuardada(r);
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(textos_.atualizacao, ex);
        }
    };
    g->RowDelete = [this](int r, bool& cancelar) {
        plataforma::ui::Ampulheta ampulheta;
        try {
            if (linhas.guardada(r)) vinculo.exclui(guardadas(r));
            linhas.remove(r);
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(textos_.exclusao, ex);
        }
    };
}
