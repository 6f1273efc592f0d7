#include "LinhasFixas.h"

#include "LeituraMoeda.h"
#include "core/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;
using plataforma::ui::TipoEdicao;

namespace comum {

TabelaLinhas::TabelaLinhas(int linhas, int valores)
    : valores_(valores), entradas_(qMax(0, linhas), QList<QVariant>(valores))
{
}

void TabelaLinhas::confere(int linha, int i) const
{
    if (linha < 1 || linha > linhas() || i < 0 || i >= valores_)
        throw plataforma::db::ErroBanco(9, QStringLiteral("Subscrito fora do intervalo"), QStringLiteral("Tuvo"));
}

const QVariant& TabelaLinhas::valor(int linha, int i) const
{
    confere(linha, i);
    return entradas_[linha - 1][i];
}

void TabelaLinhas::setValor(int linha, int i, const QVariant& v)
{
    confere(linha, i);
    entradas_[linha - 1][i] = v;
}

Moeda TabelaLinhas::moeda(int linha, int i) const { return MoedaEstrita(valor(linha, i)); }

void TabelaLinhas::acrescenta(const QList<QVariant>& entrada)
{
    QList<QVariant> e = entrada.mid(0, valores_);
    e.resize(valores_);
    entradas_.append(e);
}

void DefineEstiloCinza(GradeNaoVinculada* grade)
{
    grade->adicionarEstilo(QString::fromLatin1(EstiloCinza), {plataforma::ui::corBGR(0xE0E0E0), {}, false, false});
}

void CopiaLinha(const BufferLinha& b, TabelaLinhas& tabela, int linha, const QList<int>& colunasValor)
{
    QList<QVariant> novos;
    for (int c = 1; c <= tabela.valores(); ++c) {
        const QVariant v = b.valor(c);
        novos.append(colunasValor.contains(c) ? QVariant::fromValue(MoedaEstrita(v)) : v);
    }
    for (int i = 0; i < novos.size(); ++i) tabela.setValor(linha, i, novos[i]);
}

void LigaLinhasFixas(GradeNaoVinculada* grade, TabelaLinhas& tabela, RegrasLinhasFixas regras)
{
    const auto fechada = [regras](int linha) { return regras.linhaFechada && regras.linhaFechada(linha); };

    grade->RowRead = [&tabela](int r, BufferLinha& b) {
        if (r < 1 || r > tabela.linhas()) return;
        for (int c = 1; c <= b.numeroColunas() && c <= tabela.valores(); ++c) b.setValor(c, tabela.valor(r, c - 1));
    };
    grade->RowPaint = [fechada](BufferLinha& b) {
        if (fechada(b.linha())) b.setEstilo(QString::fromLatin1(EstiloCinza));
    };
    grade->BeforeCellEdit = [grade, regras, fechada](int coluna, bool&) {
        if (!regras.colunasValor.contains(coluna)) return;
        const int r = grade->linha();
        for (int c : regras.colunasValor) {
            const bool aberta = !fechada(r) && (!regras.celulaAberta || regras.celulaAberta(r, c));
            grade->setEdicaoColuna(c, aberta ? TipoEdicao::Texto : TipoEdicao::Nenhuma);
        }
    };
    grade->CellEdited = [grade, regras](int coluna) {
        if (!regras.colunasValor.contains(coluna)) return;
        const QVariant v = grade->valor(coluna);
        const bool vazia = !v.isValid() || v.isNull() ||
                           (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
        if (vazia)
            grade->setValor(coluna, QVariant::fromValue(Moeda()));
    };
    grade->RowUpdate = [grade, &tabela, regras](int r, BufferLinha& b, bool& cancelar) {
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
    };
}

}  // namespace comum
