#include "LinhasFixas.h"

#include "core/GradeTabela.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;
using plataforma::ui::TipoEdicao;

namespace comum {

void CopiaLinha(const BufferLinha& b, MatrizLinhas& tabela, int linha, const QList<int>& colunasValor)
{
    QList<QVariant> novos;
    for (int c = 1; c <= tabela.campos(); ++c) {
        const QVariant v = b.valor(c);
        novos.append(colunasValor.contains(c) ? QVariant::fromValue(LeValorOuFalha(v, ValorVazio::Ilegivel)) : v);
    }
    for (int f = 0; f < novos.size(); ++f) {
        if (colunasValor.contains(f + 1)) tabela.setMoeda(linha, f, novos[f].value<Moeda>());
        else tabela.setValor(linha, f, novos[f]);
    }
}

void LigaLinhasFixas(GradeNaoVinculada* grade, MatrizLinhas& tabela, RegrasLinhasFixas regras)
{
    const auto fechada = [regras](int linha) { return regras.linhaFechada && regras.linhaFechada(linha); };

    constexpr const char* dono = "LigaLinhasFixas";
    // A line caption longer than its column is read whole, on as many lines as it needs, instead
    // of ending in "…" ("DESPESA PRIMÁRIA TOTAL (XVIII) = (X + XV + …"): a catalogue holds a few
    // dozen lines, so sizing each to its text costs nothing.
    grade->setQuebraLinhas(true);
    grade->RowRead.instala([&tabela](int r, BufferLinha& b) { tabela.leLinha(r, b); }, dono, "RowRead");
    grade->RowPaint = [fechada](BufferLinha& b) {
        if (fechada(b.linha())) b.setEstilo(QStringLiteral("Cinza"));
    };
    grade->BeforeCellEdit = [grade, regras, fechada](int coluna, bool&) {
        if (!regras.colunasValor.contains(coluna)) return;
        const int r = grade->linha();
        for (int c : regras.colunasValor) {
            const bool aberta = !fechada(r) && (!regras.celulaAberta || regras.celulaAberta(r, c));
            grade->setEdicaoColuna(c, aberta ? TipoEdicao::Texto : TipoEdicao::Nenhuma);
        }
    };
    grade->CellEdited.instala(
        [grade, regras](int coluna) {
            if (regras.zeraVazia && regras.colunasValor.contains(coluna)) {
                const QVariant v = grade->valor(coluna);
                const bool vazia = !v.isValid() || v.isNull() ||
                                   (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
                if (vazia) grade->setValor(coluna, QVariant::fromValue(Moeda()));
            }
            if (regras.aposEditar) regras.aposEditar(coluna);
        },
        dono, "CellEdited");
    // An amount that does not read refuses the line before it is taken, with the refused cell
    // made the current one: the correction typed after the box goes into that cell instead of
    // the one the user was leaving from, which would take it while the refused text stayed.
    grade->BeforeRowCommit.instala(
        [grade, colunas = regras.colunasValor](bool& cancelar) { cancelar = RecusaMoedaIlegivel(grade, colunas); }, dono,
        "BeforeRowCommit");
    grade->RowUpdate.instala([grade, &tabela, regras](int r, BufferLinha& b, bool& cancelar) {
        if (regras.gravaLinha) {
            regras.gravaLinha(r, b, cancelar);
            return;
        }
        plataforma::ui::Ampulheta a;
        try {
            CopiaLinha(b, tabela, r, regras.colunasValor);
        } catch (const std::exception& e) {
            cancelar = true;
            MensagemErro(regras.erroAtualizacao, e);
            return;
        }
        if (regras.recalcula) regras.recalcula();
        const int n = tabela.linhas();
        grade->setItemCount(0);
        grade->setItemCount(n);
    }, dono, "RowUpdate");
}

}  // namespace comum
