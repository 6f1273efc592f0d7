#include "GradeTabela.h"

#include "Conversoes.h"
#include "LeituraValor.h"
#include "Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;

namespace {
constexpr const char* Dono = "GradeTabela";
}  // namespace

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
    ligaLeitura();
}

GradeTabela::~GradeTabela()
{
    if (!grade_) return;
    auto* g = grade_.data();
    const auto libera = [](auto& evento) {
        if (evento.dono() == Dono) evento.libera();
    };
    libera(g->RowRead);
    libera(g->RowPaint);
    libera(g->KeyPress);
    libera(g->BeforeRowCommit);
    libera(g->RowAdd);
    libera(g->RowUpdate);
    libera(g->RowDelete);
    libera(g->BeforeRowDelete);
}

bool GradeTabela::carrega(const QString& sql, const QList<Valor>& valores, bool guardadas,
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
        if (aoCarregar) aoCarregar();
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

GradeNaoVinculada* GradeTabela::grade() const { return grade_.data(); }

void GradeTabela::esvazia() { grade_->setItemCount(0); }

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

bool GradeTabela::outroBimestre(int linha) const
{
    if (outroBimestre_.campo < 0 || linha < 1 || linha > linhas.linhas()) return false;
    return linhas.texto(linha, outroBimestre_.campo) != contexto_.BimReferencia;
}

void GradeTabela::outrosBimestres(OutroBimestre regra)
{
    outroBimestre_ = std::move(regra);
    if (!outroBimestre_.pinta) return;
    grade_->RowPaint.instala(
        [this](BufferLinha& b) {
            if (b.linha() >= 1 && outroBimestre(b.linha())) b.setEstilo(QStringLiteral("BimAnterior"));
        },
        Dono, "RowPaint");
}

qint64 GradeTabela::chaveAtual(int coluna) const
{
    bool ok = false;
    const qint64 k = TextoCampo(grade_->valor(coluna)).trimmed().toLongLong(&ok);
    return ok ? k : 0;
}

QString GradeTabela::textoAtual(int coluna) const { return TextoCampo(grade_->valor(coluna)); }

bool GradeTabela::naLinhaNova() const { return grade_->linha() == -1; }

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
    const int r = grade_->linha();
    if (r >= 1 && !outroBimestre_.aviso.isEmpty() && outroBimestre(r)) {
        Mensagem(outroBimestre_.aviso);
        if (outroBimestre_.foco) grade_->setFocus();
        cancelar = true;
        if (outroBimestre_.interrompe) return;
    }
    const auto moeda = [this] { return recusaMoedaAntes && RecusaMoedaIlegivel(grade_, moeda_); };
    const auto regra = [this] {
        // Its own flag: the rule may write false into it, which must not let a refused row pass.
        bool recusada = false;
        if (regraLinha) regraLinha(recusada);
        return recusada;
    };
    // The money is read only while nothing refused the row (its box would follow another);
    // the form's rule runs even after the other-bimester refusal that does not interrupt.
    if (ordem == Ordem::MoedaAntesDaRegra) {
        if (!cancelar && moeda()) {
            cancelar = true;
            return;
        }
        if (regra()) cancelar = true;
    } else {
        if (regra()) cancelar = true;
        if (!cancelar && moeda()) cancelar = true;
    }
    if (cancelar || avisoChaveRepetida.isEmpty() || !chaveMudou()) return;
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

template <class F>
void GradeTabela::grava(const QString& texto, BufferLinha* b, bool& cancelar, F&& passo)
{
    plataforma::ui::Ampulheta ampulheta;
    // What the statement wrote into the row (its new id, the bimester) goes if it fails: the row
    // stays pending with what the user typed.
    const BufferLinha antes = b ? *b : BufferLinha();
    try {
        passo();
        return;
    } catch (const FalhaJaInformada&) {
    } catch (const std::exception& ex) {
        MensagemErro(texto, ex);
    }
    cancelar = true;
    if (b) *b = antes;
}

void GradeTabela::ligaLeitura()
{
    grade_->RowRead.instala(
        [this](int r, BufferLinha& b) {
            const auto le = [&] {
                linhas.leLinha(r, b);
                if (aoLer) aoLer(r, b);
            };
            // Without a text of its own the failure goes on to the grid, which logs it.
            if (textos_.leitura.isEmpty()) {
                le();
                return;
            }
            try {
                le();
            } catch (const std::exception& ex) {
                MensagemErro(textos_.leitura, ex);
            }
        },
        Dono, "RowRead");
}

void GradeTabela::liga()
{
    auto* g = grade_.data();
    ligaLeitura();
    g->KeyPress.instala(
        [this](int& tecla) {
            if (teclaValorNaMoeda && moeda_.contains(grade_->coluna()))
                TeclaValor(tecla);
            else if (teclas)
                teclas(tecla);
        },
        Dono, "KeyPress");
    g->BeforeRowCommit.instala([this](bool& cancelar) { antesDeGravar(cancelar); }, Dono, "BeforeRowCommit");
    g->RowAdd.instala(
        [this](BufferLinha& b, bool& cancelar) {
            grava(textos_.inclusao, &b, cancelar, [&] {
                if (antesDeIncluir) antesDeIncluir(b);
                vinculo.insere([&b](int c) { return b.valor(c); }, [&b](int c, const QVariant& v) { b.setValor(c, v); });
                if (aposGravar) aposGravar(b);
                linhas.marcaGuardada(linhas.acrescenta(b));
            });
        },
        Dono, "RowAdd");
    g->RowUpdate.instala(
        [this](int r, BufferLinha& b, bool& cancelar) {
            grava(textos_.atualizacao, &b, cancelar, [&] {
                const auto novas = [&b](int c) { return b.valor(c); };
                const auto escreve = [&b](int c, const QVariant& v) { b.setValor(c, v); };
                if (linhas.guardada(r))
                    vinculo.atualiza(novas, guardadas(r), escreve);
                else
                    vinculo.insere(novas, escreve);
                if (aposGravar) aposGravar(b);
                linhas.atualiza(r, b);
                linhas.marcaGuardada(r);
            });
        },
        Dono, "RowUpdate");
    g->RowDelete.instala(
        [this](int r, bool& cancelar) {
            grava(textos_.exclusao, nullptr, cancelar, [&] {
                if (antesDeExcluir && linhas.guardada(r)) {
                    plataforma::db::Transacao t(contexto_.BancoOrgao);
                    antesDeExcluir(guardadas(r));
                    vinculo.exclui(guardadas(r));
                    t.confirma();
                } else if (linhas.guardada(r)) {
                    vinculo.exclui(guardadas(r));
                }
                linhas.remove(r);
            });
        },
        Dono, "RowDelete");
}

void GradeTabela::exclusaoSemFilhos(const QString& consulta, const QString& aviso, const QString& textoErro)
{
    grade_->BeforeRowDelete.instala(
        [this, consulta, aviso, textoErro](bool& cancelar) {
            try {
                if (!contexto_.BancoOrgao.consulta(consulta, {Valor(chaveAtual())}).eof()) {
                    Mensagem(aviso);
                    cancelar = true;
                    return;
                }
                cancelar = !plataforma::servicos().dialogos().pergunta(QStringLiteral("Confirma exclusão da Linha ?"),
                                                                       QStringLiteral("Excluir"));
            } catch (const std::exception& ex) {
                cancelar = true;
                MensagemErro(textoErro, ex);
            }
        },
        Dono, "BeforeRowDelete");
}

void GradeTabela::exclusaoConfirmadaSemFilhos(const QList<FilhosQueImpedem>& filhos, const QString& textoErro)
{
    grade_->BeforeRowDelete.instala(
        [this, filhos, textoErro](bool& cancelar) {
            if (!plataforma::servicos().dialogos().pergunta(QStringLiteral("Confirma a Exclusão da Linha ?"),
                                                            QStringLiteral("Atenção"))) {
                cancelar = true;
                return;
            }
            plataforma::ui::Ampulheta ampulheta;
            try {
                for (const auto& f : filhos) {
                    if (contexto_.BancoOrgao.consulta(f.consulta, {textoAtual(f.coluna)}).eof()) continue;
                    Mensagem(f.aviso + textoAtual(f.colunaAviso));
                    cancelar = true;
                    return;
                }
            } catch (const std::exception& ex) {
                cancelar = true;
                MensagemErro(textoErro, ex);
            }
        },
        Dono, "BeforeRowDelete");
}
